# The engines of the main program, layer by layer (docs/ARCHITECTURE.md): the
# case's records and the project file (data/), the plane geometry they all
# share (geometry/), then the CAD link, the section input, the layout search,
# the results and the quantities. Engine code only; their windows come with
# the section input and the layout search.
# Terrain exchange files are XML.
find_package(pugixml REQUIRED)
file(GLOB CASE_ENGINE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/geometry/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section/engine/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout/engine/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cadlink/engine/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results/engine/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quantity/engine/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data/*.cpp)
# Two list builders of the quantity engine share file-scope names.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/quantity/engine/QuantityOverview.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
tarvek_engine_library(tarvek_case SOURCES ${CASE_ENGINE_SOURCES} LIBS tarvek_common tarvek_anchorcalc tarvek_reaction
  tarvek_estimate tarvek_xlsx tarvek_mdb pugixml::pugixml)
if(TARGET tarvek_polygon)
  target_link_libraries(tarvek_case PUBLIC tarvek_polygon)
endif()

file(GLOB CASE_TESTS CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/geometry/tests/*_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section/engine/tests/*_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout/engine/tests/*_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cadlink/engine/tests/*_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results/engine/tests/*_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quantity/engine/tests/*_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data/tests/*_test.cpp)
tarvek_test(case_tests SOURCES ${CASE_TESTS} LIBS tarvek_case tarvek_report_gallery tarvek_jet_writer)
# The tendon patch is tried on copies of the factory catalogue.
if(TARGET case_tests AND TARGET factory_catalogs)
  add_dependencies(case_tests factory_catalogs)
endif()
