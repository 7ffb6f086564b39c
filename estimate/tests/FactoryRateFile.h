#pragma once
// The shipped labour-rate file "Bugakari.b140" of the factory data, for the
// tests that start from what the program ships.

#include "estimate/engine/BugaFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarvek::estimate::test {

// The file's bytes as shipped; empty when the build laid out no factory data.
inline std::string FactoryRateFileBytes()
{
    std::ifstream in(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Bugakari.b140", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file read as the program reads it; a failed read fails the test.
inline typBUGA_DATA FactoryRateRecord()
{
    typBUGA_DATA data;
    BugaHistoryList history;
    EXPECT_EQ(ReadBugaFile(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov", "Bugakari.b140", data, history),
              0);
    return data;
}

} // namespace tarvek::estimate::test
