#pragma once
// Where tests and benchmarks find the source tree and the build tree's factory
// data. The folders are compiled into one small generated file per build tree
// (TestPaths.cpp.in), so that no other object depends on where the tree was
// checked out and the compiler cache can share them between checkouts. Every
// test and benchmark sees this header without including it.

namespace tarvek::test_support {

const char* sourceDir();
const char* factoryDataDir();

} // namespace tarvek::test_support

#define TARVEK_SOURCE_DIR (::tarvek::test_support::sourceDir())
#define TARVEK_FACTORY_DATA_DIR (::tarvek::test_support::factoryDataDir())
