# Shared helpers for declaring the project's targets the same way everywhere.

set(TARVEK_WARNINGS -Wall -Wextra)

# tarvek_engine_library(name SOURCES ... LIBS ...)
# An engine library: plain C++, never links Qt, so that tests and benchmarks
# run without a display.
function(tarvek_engine_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TARVEK_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  get_target_property(_libs ${name} LINK_LIBRARIES)
  foreach(_lib IN LISTS _libs)
    if(_lib MATCHES "^Qt6?::")
      message(FATAL_ERROR "engine library ${name} must not link ${_lib}")
    endif()
  endforeach()
endfunction()

# tarvek_forms_library(name SOURCES ... LIBS ...)
# A window library: Qt Widgets on top of an engine library.
function(tarvek_forms_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TARVEK_WARNINGS})
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport ${ARG_LIBS})
endfunction()

# tarvek_test(name SOURCES ... LIBS ... [QT])
# A GoogleTest executable registered with CTest. QT tests run on the
# offscreen platform so that they need no display.
function(tarvek_test name)
  if(NOT TARVEK_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TARVEK_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ARG_QT)
    set(_main tarvek_qt_gtest_main)
  else()
    set(_main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${_main} tarvek_test_paths)
  set(_env "")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set(_env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
endfunction()
