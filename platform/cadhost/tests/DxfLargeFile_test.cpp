// A file of tens of thousands of entities is formatted and read in chunks
// side by side: its text must be the one a single pass writes, handle after
// handle, what is read the same as read in turn, and a failure must be the
// first one, leaving the old file as it was.

#include "platform/cadhost/engine/DxfDatabase.h"
#include "platform/cadhost/engine/DxfReader.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tarvek::cad {
namespace {

constexpr int kLargeBlocks = 12000;
constexpr int kLargeEntities = 12000;

// A LINE from (x, 0) to (x, 1): x tells the entities apart in the file.
DxfEntity DxfLargeLine(double x)
{
    DxfEntity e;
    e.type = "LINE";
    e.Add(100, "AcDbLine");
    e.AddPoint3(10, x, 0.0, 0.0);
    e.AddPoint3(11, x, 1.0, 0.0);
    return e;
}

// 12,000 blocks of one line each (x 0.25 to 11999.25) and 12,000 lines in
// the model space (x 50000.5 to 61999.5): 24,000 entities.
DxfDatabase DxfLargeDatabase()
{
    DxfDatabase db;
    for (int i = 0; i < kLargeBlocks; ++i) {
        DxfBlock b;
        b.name = "B" + std::to_string(i);
        b.entities.push_back(DxfLargeLine(i + 0.25));
        db.blocks.push_back(std::move(b));
    }
    for (int i = 0; i < kLargeEntities; ++i) {
        db.entities.push_back(DxfLargeLine(50000.5 + i));
    }
    return db;
}

struct DxfLargeLineSeen {
    unsigned long long handle;
    std::string x;
};

// Every LINE of the text in file order: its handle (group 5) and its x
// (the first group 10).
std::vector<DxfLargeLineSeen> DxfLargeLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        lines.push_back(l);
    }
    std::vector<DxfLargeLineSeen> seen;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] != "  0" || lines[i + 1] != "LINE") {
            continue;
        }
        DxfLargeLineSeen s{0, {}};
        for (std::size_t j = i + 2; j + 1 < lines.size() && lines[j] != "  0"; j += 2) {
            if (lines[j] == "  5") {
                s.handle = std::stoull(lines[j + 1], nullptr, 16);
            }
            if (lines[j] == " 10" && s.x.empty()) {
                s.x = lines[j + 1];
            }
        }
        seen.push_back(s);
    }
    return seen;
}

unsigned long long DxfLargeHandSeed(const std::string& text)
{
    const std::size_t at = text.find("$HANDSEED\r\n  5\r\n");
    return std::stoull(text.substr(at + 16, text.find('\r', at + 16) - at - 16), nullptr, 16);
}

TEST(DxfLargeFile, EntitiesKeepTheirOrderAndHandlesRunOnWithoutAGap)
{
    const DxfDatabase db = DxfLargeDatabase();
    const std::string text = FormatDxf(db, DxfVersion::AC1021);
    const std::vector<DxfLargeLineSeen> seen = DxfLargeLines(text);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kLargeBlocks + kLargeEntities));
    // The blocks' lines first (x 0.25, 1.25, ...), then the model space's
    // (x 50000.5, ...); each takes the handle after the one before, and
    // $HANDSEED is the one after the last.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const int n = static_cast<int>(i);
        const std::string x =
            i < kLargeBlocks ? std::to_string(n) + ".25" : std::to_string(50000 + n - kLargeBlocks) + ".5";
        ASSERT_EQ(seen[i].x, x) << "entity " << i;
        ASSERT_EQ(seen[i].handle, seen[0].handle + i) << "entity " << i;
    }
    EXPECT_EQ(DxfLargeHandSeed(text), seen.back().handle + 1);
    const std::string end = "  0\r\nEOF\r\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << "the chunks are all there, the last one last";
}

TEST(DxfLargeFile, ATextThatCannotBeWrittenLateInTheFileLeavesTheOldFile)
{
    DxfDatabase db = DxfLargeDatabase();
    // Not UTF-8, in the last of the model space's entities, written in the
    // release whose texts are turned into CP932.
    db.entities.back().Add(1000, "\xFF");
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir.path() / "large.dxf").string();
    {
        std::ofstream old(path, std::ios::binary);
        old << "old";
    }
    try {
        WriteDxfFile(db, DxfVersion::AC1018, path);
        ADD_FAILURE() << "written";
    } catch (const CadFileError& e) {
        EXPECT_NE(std::string(e.what()).find("UTF-8 でない文字は書き出せません"), std::string::npos) << e.what();
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

constexpr int kLargeReadLines = 60000;

// 60,000 LINEs of 4 pairs each after the section's 2: 240,002 pairs, read
// side by side. Line i has x i + 0.5; the i-th entity's pairs are 2 + 4i to
// 5 + 4i, so its x stands on line 8i + 10 and its y on line 8i + 12.
std::string DxfLargeText(int badX = -1, int badColour = -1, const std::string& layer = "0")
{
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (int i = 0; i < kLargeReadLines; ++i) {
        text += "  0\r\nLINE\r\n  8\r\n" + layer + "\r\n 10\r\n";
        text += i == badX ? std::string("abc") : std::to_string(i) + ".5";
        text += i == badColour ? "\r\n 62\r\n1.5\r\n" : "\r\n 20\r\n0.0\r\n";
    }
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

TEST(DxfLargeFile, ALargeFileReadSideBySideKeepsEveryEntityInOrder)
{
    // With a layer name of 150 letters the file is over 10 MB, so that its
    // line ends are counted side by side too.
    const std::string layer(150, 'L');
    for (const std::string& name : {std::string("0"), layer}) {
        const std::string text = DxfLargeText(-1, -1, name);
        SCOPED_TRACE(text.size());
        const auto db = ReadDxfText(text, "large.dxf");
        ASSERT_EQ(db->entities.size(), static_cast<std::size_t>(kLargeReadLines));
        for (int i = 0; i < kLargeReadLines; ++i) {
            const DxfEntity& e = db->entities[static_cast<std::size_t>(i)];
            ASSERT_EQ(e.GetString(10), std::to_string(i) + ".5") << i;
            ASSERT_EQ(e.layer, name) << i;
        }
    }
}

TEST(DxfLargeFile, TheFirstDamageOfALargeFileIsTheOneNamed)
{
    struct Row {
        const char* what;
        int badX;
        int badColour;
        const char* expect;
    };
    for (const Row& r : {Row{"an x of entity 40,000", 40000, -1, "320010 行目"},
                         Row{"a colour of entity 55,000", -1, 55000, "440012 行目"},
                         Row{"both: the first named", 40000, 55000, "320010 行目"},
                         Row{"the very first entity's x", 0, 55000, "10 行目"}}) {
        SCOPED_TRACE(r.what);
        try {
            ReadDxfText(DxfLargeText(r.badX, r.badColour), "large.dxf");
            ADD_FAILURE() << "read";
        } catch (const CadFileError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("の ") + r.expect), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace tarvek::cad
