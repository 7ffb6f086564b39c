#pragma once
// The window tests of the price and material editors: a scratch data folder
// holding the shipped Tanka.t140, its files read back, a file a save cannot
// replace, and a save-as dialog that answers `saveAsName`.

#include "common/MessageSink.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "testsupport/ScratchDir.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace tarvek::estimate::forms::test_fixture {

class PriceFileForm : public ::testing::Test {
protected:
    template <class W> static W* find(QWidget& parent, const char* name)
    {
        W* w = parent.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static std::string FactoryBytes()
    {
        std::ifstream in(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Tanka.t140", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void SetUp() override
    {
        dir.put("DirOrov/Tanka.t140", FactoryBytes());
        state.MainEXEPath = dir.path();
    }

    std::filesystem::path file(const char* name) const { return dir / "DirOrov" / name; }

    PriceFileImage read(const char* name) const
    {
        PriceFileImage image;
        EXPECT_EQ(ReadPriceInfoFile(file(name), image.info, image.history), 0) << name;
        return image;
    }

    // Replaces a file by a folder that holds a file, so a save over it
    // fails whoever runs the test.
    void blockSavesTo(const char* name)
    {
        std::filesystem::remove(file(name));
        dir.put(std::filesystem::path("DirOrov") / name / "keep", "x");
    }

    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
    std::optional<std::string> saveAsName;
    std::function<std::optional<std::string>()> ask = [this] { return saveAsName; };
};

} // namespace tarvek::estimate::forms::test_fixture
