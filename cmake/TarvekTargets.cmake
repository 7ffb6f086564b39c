# Shared helpers for declaring the project's targets the same way everywhere.
# Declaring a target through them also makes it build fast (see "Build" in
# docs/ARCHITECTURE.md): a shared precompiled header per kind of target, and
# unity batches (several source files compiled as one).

set(TARVEK_WARNINGS -Wall -Wextra)

# Precompiled headers, one per kind of target, built once and shared by every
# target of that kind. A header belongs here when many files of the kind
# include it and it is expensive to parse: system, Qt and GoogleTest headers,
# never project headers (editing one would rebuild everything). Check that each
# file still includes what it uses with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# -DTARVEK_UNITY_BUILD=OFF. A target of a kind must keep the compile options of
# its kind's holder target (no extra definitions), or GCC ignores the header
# (-Winvalid-pch says so) and the target compiles slowly.
# Engine libraries have none: with the standard headers precompiled, GCC 12
# reports false -Warray-bounds/-Wstringop-overflow inside std::string for
# engine code (never when the headers are read as text), and the unity batches
# already take most of what a precompiled header would save there.
set(TARVEK_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <stdexcept> <string> <string_view> <utility> <vector>)
set(TARVEK_PCH_QT
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QGroupBox> <QHBoxLayout>
  <QLabel> <QLineEdit> <QPushButton> <QRadioButton> <QString> <QTableView> <QVBoxLayout>
  <QWidget>)
set(TARVEK_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)
# Tests see TARVEK_SOURCE_DIR and TARVEK_FACTORY_DATA_DIR through this header;
# it has to come in with the precompiled header, since nothing may precede it.
set(TARVEK_PCH_TEST_PATHS <testsupport/TestPaths.h>)

# Unity batches: each batch of this many files of a target is compiled as one
# file, so the headers they share are read and their templates instantiated
# once. Four keeps the rebuild after editing one file short; eight saves a
# little more on a full build. Names at file scope (anonymous namespaces,
# statics) must then differ between the files of a target; a file that cannot
# follow that is marked SKIP_UNITY_BUILD_INCLUSION in its component's
# CMakeLists.txt.
option(TARVEK_UNITY_BUILD "Compile the files of a target in unity batches" ON)
set(TARVEK_UNITY_BATCH_SIZE 4 CACHE STRING "Files per unity batch")

set(TARVEK_PCH_HEADERS_forms ${TARVEK_PCH_STD} ${TARVEK_PCH_QT})
set(TARVEK_PCH_LIBS_forms Qt6::Widgets Qt6::PrintSupport)
set(TARVEK_PCH_HEADERS_test ${TARVEK_PCH_STD} ${TARVEK_PCH_GTEST} ${TARVEK_PCH_TEST_PATHS})
set(TARVEK_PCH_LIBS_test GTest::gtest GTest::gmock tarvek_test_paths)
set(TARVEK_PCH_HEADERS_qt_test ${TARVEK_PCH_STD} ${TARVEK_PCH_QT} <QSignalSpy> <QTest> ${TARVEK_PCH_GTEST}
  ${TARVEK_PCH_TEST_PATHS})
set(TARVEK_PCH_LIBS_qt_test Qt6::Widgets Qt6::PrintSupport tarvek_qt_test GTest::gtest GTest::gmock
  tarvek_test_paths)

# _tarvek_use_pch(name kind)
# Gives target `name` the shared precompiled header of `kind` (forms, test,
# qt_test). The header is built by a small holder target that has the
# same compile options as the targets of its kind, which GCC requires.
function(_tarvek_use_pch name kind)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  set(_holder tarvek_pch_${kind})
  if(NOT TARGET ${_holder})
    set(_src ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
    file(CONFIGURE OUTPUT ${_src} CONTENT "// Holds the precompiled header that the ${kind} targets share.\n")
    add_library(${_holder} OBJECT ${_src})
    target_include_directories(${_holder} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${_holder} PRIVATE ${TARVEK_WARNINGS})
    target_link_libraries(${_holder} PRIVATE ${TARVEK_PCH_LIBS_${kind}})
    target_precompile_headers(${_holder} PRIVATE ${TARVEK_PCH_HEADERS_${kind}})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${_holder})
endfunction()

# _tarvek_use_unity(name)
function(_tarvek_use_unity name)
  set_target_properties(${name} PROPERTIES
    UNITY_BUILD ${TARVEK_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${TARVEK_UNITY_BATCH_SIZE})
endfunction()

# tarvek_use_test_paths(name)
# Lets target `name` use TARVEK_SOURCE_DIR and TARVEK_FACTORY_DATA_DIR
# (testsupport/TestPaths.h) without including anything.
function(tarvek_use_test_paths name)
  target_link_libraries(${name} PRIVATE tarvek_test_paths)
  get_target_property(_pch ${name} PRECOMPILE_HEADERS_REUSE_FROM)
  if(NOT _pch)
    target_compile_options(${name} PRIVATE "SHELL:-include ${PROJECT_SOURCE_DIR}/testsupport/TestPaths.h")
  endif()
endfunction()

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
  _tarvek_use_unity(${name})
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
  _tarvek_use_pch(${name} forms)
  _tarvek_use_unity(${name})
endfunction()

# Qt Test without the absolute QT_TESTCASE_SOURCEDIR/BUILDDIR definitions that
# Qt6::Test gives every file that links it (only QFINDTESTDATA uses them, and
# they would make each checkout's test objects different for the compiler
# cache). tarvek_test uses it in place of Qt6::Test.
if(NOT TARGET tarvek_qt_test)
  add_library(tarvek_qt_test INTERFACE)
  target_include_directories(tarvek_qt_test SYSTEM INTERFACE
    $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(tarvek_qt_test INTERFACE QT_TESTLIB_LIB)
  target_link_libraries(tarvek_qt_test INTERFACE $<TARGET_FILE:Qt6::Test> Qt6::Widgets)
endif()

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
  list(TRANSFORM ARG_LIBS REPLACE "^Qt6::Test$" tarvek_qt_test)
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TARVEK_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ARG_QT)
    set(_main tarvek_qt_gtest_main)
  else()
    set(_main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${_main})
  set(_env "")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set(_env "QT_QPA_PLATFORM=offscreen")
    target_link_libraries(${name} PRIVATE tarvek_qt_test)
    _tarvek_use_pch(${name} qt_test)
  else()
    _tarvek_use_pch(${name} test)
  endif()
  tarvek_use_test_paths(${name})
  _tarvek_use_unity(${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
endfunction()
