#include "main/data/ProjectFileReader.h"

#include "common/BinaryFile.h"
#include "common/VbError.h"
#include "main/data/ProjectFileWriter.h"
#include "main/data/ProjectSignatures.h"
#include "main/data/tests/FullCase.h"
#include "main/data/tests/ProjectFileReaderSupport.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cctype>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace tarvek::casedata {
namespace {

namespace fs = std::filesystem;
using test_fixture::FullCase;
using test_fixture::RecordingReadServices;
using test_support::ScratchDir;

// Reads `bytes` into a fresh case; the case is returned only when loaded.
struct ReadOutcome {
    ProjectReadResult result;
    DesignCase loaded;
};

ReadOutcome readBytes(std::string bytes, RecordingReadServices& services)
{
    ReadOutcome out{ProjectReadResult{}, NewDesignCase(nullptr)};
    BinaryFile file = BinaryFile::fromBytes(std::move(bytes));
    out.result = ReadProjectData(file, "case.tw14", out.loaded, services);
    return out;
}

void putInt16(std::string& bytes, std::size_t at, std::int16_t v)
{
    std::memcpy(bytes.data() + at, &v, sizeof v);
}

void putInt32(std::string& bytes, std::size_t at, std::int32_t v)
{
    std::memcpy(bytes.data() + at, &v, sizeof v);
}

void putDouble(std::string& bytes, std::size_t at, double v)
{
    std::memcpy(bytes.data() + at, &v, sizeof v);
}

// ---- The current version ------------------------------------------------------------

TEST(ProjectFileReader, AFullCaseReadsBackEqualAndSavesByteIdentical)
{
    const DesignCase original = FullCase();
    const std::string bytes = ProjectFileBytes(original);
    if (const char* seeds = std::getenv("TARVEK_FUZZ_SEEDS")) {
        // The fuzz target's seed: first byte 0 keeps the signature.
        std::ofstream out(fs::path(seeds) / "v14.021", std::ios::binary);
        out << '\0' << bytes;
    }
    RecordingReadServices services;
    ReadOutcome read = readBytes(bytes, services);
    ASSERT_EQ(read.result.Status, ProjectReadStatus::Loaded);
    EXPECT_FALSE(read.result.OldFormat);
    EXPECT_EQ(read.result.Version, "14.021");
    EXPECT_EQ(services.oldFileNotices, 0);

    const DesignCase& c = read.loaded;
    EXPECT_EQ(c.SaveInfo, original.SaveInfo);
    EXPECT_EQ(c.UnitSystem, original.UnitSystem);
    EXPECT_EQ(c.AnchorDesign, original.AnchorDesign);
    EXPECT_EQ(c.RetainingDesign, original.RetainingDesign);
    EXPECT_EQ(c.Section.SectionLines, original.Section.SectionLines);
    EXPECT_EQ(c.Section.StrataSettings, original.Section.StrataSettings);
    EXPECT_EQ(c.Section.SlopeRanges, original.Section.SlopeRanges);
    EXPECT_EQ(c.Layout, original.Layout);
    EXPECT_EQ(c.RodoChoice, original.RodoChoice);
    EXPECT_EQ(c.HanDesign, original.HanDesign);
    for (int i = 1; i <= 16; ++i) // each Variant keeps its type, not only its value
        EXPECT_EQ(c.HanDesign.G_Select[i].index(), original.HanDesign.G_Select[i].index()) << "G_Select " << i;
    EXPECT_EQ(c.HanDesign2, original.HanDesign2);
    EXPECT_EQ(c.DesignGenbaFrameList->Count(), 10);
    EXPECT_EQ(c.DesignThicknessList->Count(), 33);
    EXPECT_EQ(c.DrawingTitle, "標準断面図（A区間）");
    EXPECT_EQ(ProjectFileBytes(c), bytes);
}

TEST(ProjectFileReader, ACoordinateIsKeptToThreeDecimals)
{
    DesignCase c = FullCase();
    std::string bytes = ProjectFileBytes(c);
    const std::size_t linesAt = ProjectFileBlockEnds(c)[5];
    putDouble(bytes, linesAt, 1.23456);     // point 0 of line 0, X
    putDouble(bytes, linesAt + 8, -4.5355); // its Y
    RecordingReadServices services;
    ReadOutcome read = readBytes(bytes, services);
    ASSERT_EQ(read.result.Status, ProjectReadStatus::Loaded);
    EXPECT_DOUBLE_EQ(read.loaded.Section.SectionLines(0, 0).X, 1.235);
    EXPECT_DOUBLE_EQ(read.loaded.Section.SectionLines(0, 0).Y, -4.536);
}

TEST(ProjectFileReader, AWaleTendonForceAbove9999Point9IsCapped)
{
    DesignCase c = FullCase();
    c.HanDesign.KH_Td = 12000.0f;
    RecordingReadServices services;
    ReadOutcome read = readBytes(ProjectFileBytes(c), services);
    ASSERT_EQ(read.result.Status, ProjectReadStatus::Loaded);
    EXPECT_FLOAT_EQ(read.loaded.HanDesign.KH_Td, 9999.9f);
}

TEST(ProjectFileReader, AGravitationalFileDeclinedIsRefusedAndAcceptedIsConverted)
{
    DesignCase c = FullCase();
    c.UnitSystem = 0;
    const std::string bytes = ProjectFileBytes(c);
    {
        RecordingReadServices services;
        services.messages.answerWith = MessageAnswer::No;
        ReadOutcome read = readBytes(bytes, services);
        EXPECT_EQ(read.result.Status, ProjectReadStatus::UnitsRefused);
        ASSERT_EQ(services.messages.messages.size(), 1u);
        EXPECT_NE(services.messages.messages[0].text.find("ファイル名 ： case.tw14\rこれは重力単位で保存された"),
                  std::string::npos);
        EXPECT_EQ(services.messages.messages[0].buttons, MessageButtons::YesNo);
    }
    {
        RecordingReadServices services;
        services.messages.answerWith = MessageAnswer::Yes;
        ReadOutcome read = readBytes(bytes, services);
        EXPECT_EQ(read.result.Status, ProjectReadStatus::Loaded);
        EXPECT_TRUE(read.result.ConvertedToSI);
        EXPECT_EQ(read.loaded.UnitSystem, 0); // ReadProjectFile runs the conversion
    }
}

// ---- Opening from disk ------------------------------------------------------------------

TEST(ProjectFileReader, OpeningFromDiskChecksPathAccessAndSignature)
{
    ScratchDir dir;
    const fs::path good = dir.path() / "good.tw14";
    {
        std::ofstream out(good, std::ios::binary);
        out << ProjectFileBytes(FullCase());
    }
    {
        RecordingReadServices services;
        DesignCase fresh = NewDesignCase(nullptr);
        EXPECT_EQ(ReadProjectFile("", fresh, services).Status, ProjectReadStatus::NoPath);
        EXPECT_EQ(services.messages.messages.at(0).text, "ファイルを指定してください");
    }
    {
        RecordingReadServices services;
        DesignCase fresh = NewDesignCase(nullptr);
        const std::string missing = (dir.path() / "none.tw14").string();
        EXPECT_EQ(ReadProjectFile(missing, fresh, services).Status, ProjectReadStatus::NotFound);
        EXPECT_EQ(services.messages.messages.at(0).text, "フォルダが見つかりませんでした\rファイル名：" + missing);
    }
    {
        RecordingReadServices services;
        DesignCase fresh = NewDesignCase(nullptr);
        const ProjectReadResult r = ReadProjectFile(good.string(), fresh, services);
        EXPECT_EQ(r.Status, ProjectReadStatus::Loaded);
        EXPECT_EQ(r.Result(), -1);
        EXPECT_FALSE(r.ReadOnly);
        EXPECT_EQ(fresh.AnchorDesign.strDistName, "○○地区");
    }
    const fs::path other = dir.path() / "other.tw14";
    {
        std::string bytes = ProjectFileBytes(FullCase());
        bytes[40] = 'X'; // inside the year: no signature
        std::ofstream out(other, std::ios::binary);
        out << bytes;
    }
    {
        RecordingReadServices services;
        DesignCase fresh = NewDesignCase(nullptr);
        EXPECT_EQ(ReadProjectFile(other.string(), fresh, services).Status, ProjectReadStatus::NotProjectFile);
        EXPECT_EQ(services.messages.messages.at(0).text,
                  "TARVEK のデータではありません。ファイル形式が違います。\r\r     " + other.string());
    }
}

TEST(ProjectFileReader, OpeningRunsTheAcceptedUnitConversionThenTheChecksOnTheLoadedCase)
{
    ScratchDir dir;
    DesignCase c = FullCase();
    c.UnitSystem = 0;
    c.AnchorDesign.intTendonNum = 2;
    c.AnchorDesign.usrTENDON[0].intCode = 3; // PCねじこん, no longer offered
    c.AnchorDesign.usrTENDON[0].intMeCode = 2;
    c.AnchorDesign.usrTENDON[1].intCode = 1;
    c.AnchorDesign.usrTENDON[1].intMeCode = 5;
    const fs::path path = dir.put("si.tw14", ProjectFileBytes(c));
    RecordingReadServices services;
    services.messages.answerWith = MessageAnswer::Yes;
    DesignCase fresh = NewDesignCase(nullptr);
    const ProjectReadResult r = ReadProjectFile(path.string(), fresh, services);
    EXPECT_EQ(r.Status, ProjectReadStatus::Loaded);
    EXPECT_TRUE(r.ConvertedToSI);
    EXPECT_EQ(services.siConversions, 1);
    EXPECT_EQ(fresh.UnitSystem, 1);
    EXPECT_EQ(fresh.AnchorDesign.intTendonNum, 1);
    EXPECT_EQ(fresh.AnchorDesign.usrTENDON[0].intMeCode, 5);
    // The units question, then the removed anchors of each design (the
    // retaining design of the full case holds one too).
    ASSERT_EQ(services.messages.messages.size(), 3u);
    EXPECT_EQ(services.messages.messages[1].text.rfind("のり面アンカー工で選択されてるアンカーで", 0), 0u);
    EXPECT_NE(services.messages.messages[1].text.find("　・PCねじこん"), std::string::npos);
    EXPECT_EQ(services.messages.messages[2].text.rfind("土留めアンカー工で選択されてるアンカーで", 0), 0u);
}

TEST(ProjectFileReader, AFileWithoutWriteAccessLoadsAsReadOnly)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user may write any file";
    ScratchDir dir;
    const fs::path path = dir.path() / "locked.tw14";
    {
        std::ofstream out(path, std::ios::binary);
        out << ProjectFileBytes(FullCase());
    }
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    RecordingReadServices services;
    DesignCase fresh = NewDesignCase(nullptr);
    const ProjectReadResult r = ReadProjectFile(path.string(), fresh, services);
    EXPECT_EQ(r.Status, ProjectReadStatus::Loaded);
    EXPECT_TRUE(r.ReadOnly);
    EXPECT_EQ(services.messages.messages.at(0).text,
              "このファイルは読み取り専用ファイルです\r保存する場合は別のファイル名で行ってください");
}

// ---- Damaged files -------------------------------------------------------------------

struct Damage {
    std::string name;
    std::string bytes;
};

// The damage table: every way the file can be cut or spoiled, from a full
// case, with a fixed seed.
std::vector<Damage> DamageTable()
{
    const DesignCase c = FullCase();
    const std::string base = ProjectFileBytes(c);
    const std::vector<std::size_t> ends = ProjectFileBlockEnds(c);
    std::vector<Damage> table;
    // Cut at every block boundary before the last (block 1 only: a signature
    // and nothing after it), at the start, and inside the signature.
    for (std::size_t i = 0; i + 1 < ends.size(); ++i)
        table.push_back({"cut after block " + std::to_string(i + 1), base.substr(0, ends[i])});
    std::mt19937 random(20261217u);
    for (int i = 0; i < 40; ++i) {
        const std::size_t length = 64 + random() % (base.size() - 64);
        table.push_back({"cut at " + std::to_string(length), base.substr(0, length)});
    }
    // Counts: the first mark count of the method filter (block 31), the
    // site-frame count (block 34, after 12 + 6 + 10 bytes) and the
    // thickness-list count (block 43).
    const std::size_t countsAt[] = {ends[29] + 2, ends[32] + 28, ends[41]};
    for (std::size_t at : countsAt)
        for (std::int32_t count : {-1, 32767, 2147483647}) {
            std::string b = base;
            putInt32(b, at, count);
            table.push_back({"count " + std::to_string(count) + " at " + std::to_string(at), b});
        }
    // Text lengths: the last title running past the end, a negative first
    // saved-file text.
    {
        std::string b = base;
        putInt16(b, ends[46], 32767);
        table.push_back({"title length past the end", b});
        b = base;
        putInt16(b, 64, -1);
        table.push_back({"negative text length", b});
    }
    // Variant type codes the format does not have, on the Long of G_Select(5).
    {
        const std::string longVariant("\x03\x00\xa0\x86\x01\x00", 6);
        const std::size_t at = base.find(longVariant, ends[25]);
        for (std::int16_t code : {9, 10, 12, 36, -1}) {
            std::string b = base;
            putInt16(b, at, code);
            table.push_back({"variant code " + std::to_string(code), b});
        }
    }
    // A unit system that is neither.
    {
        std::string b = base;
        putInt16(b, ends[1], 7);
        table.push_back({"unit system 7", b});
    }
    // Signatures: one character off, a known but refused one, and the
    // current one in lower case.
    {
        std::string b = base;
        b[20] = 'X';
        table.push_back({"signature one character off", b});
        b = base;
        b.replace(0, kSignatureBytes, "TARVEK for Windows 1.05 UsrData (c) 1999 TAVIK Development Corp.");
        table.push_back({"refused signature 1.05", b});
        b = base;
        for (std::size_t i = 0; i < kSignatureBytes; ++i)
            b[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(b[i])));
        table.push_back({"signature in lower case", b});
    }
    return table;
}

class ProjectFileReaderDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(ProjectFileReaderDamage, FailsNamingTheBlockAndLeavesTheOpenCase)
{
    const DesignCase open = FullCase();
    const std::string before = ProjectFileBytes(open);
    RecordingReadServices services;
    DesignCase fresh = NewDesignCase(nullptr);
    BinaryFile file = BinaryFile::fromBytes(GetParam().bytes);
    try {
        const ProjectReadResult r = ReadProjectData(file, "case.tw14", fresh, services);
        // Only a cut inside the signature or a signature the reader does not
        // accept is no project file at all.
        const std::string& bytes = GetParam().bytes;
        EXPECT_TRUE(bytes.size() < kSignatureBytes || !IsAcceptedSignature(bytes.substr(0, kSignatureBytes)))
            << "read a damaged file: " << GetParam().name;
        EXPECT_EQ(r.Status, ProjectReadStatus::NotProjectFile);
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("」: "), std::string::npos) << e.what();
    }
    EXPECT_EQ(ProjectFileBytes(open), before);
}

INSTANTIATE_TEST_SUITE_P(Table, ProjectFileReaderDamage, ::testing::ValuesIn(DamageTable()),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(ProjectFileReader, FlippedBytesEitherLoadOrFailWithTheBlock)
{
    const std::string base = ProjectFileBytes(FullCase());
    std::mt19937 random(1217u);
    for (int i = 0; i < 60; ++i) {
        std::string b = base;
        const std::size_t at = 64 + random() % (base.size() - 64);
        b[at] = static_cast<char>(b[at] ^ static_cast<char>(1 + random() % 255));
        RecordingReadServices services;
        try {
            readBytes(b, services);
        } catch (const VbError& e) {
            EXPECT_NE(std::string(e.what()).find("」: "), std::string::npos) << e.what();
        }
    }
}

TEST(ProjectFileReader, ADamagedFileOnDiskShowsOneMessageNamingFileAndBlock)
{
    ScratchDir dir;
    const fs::path path = dir.path() / "cut.tw14";
    const DesignCase c = FullCase();
    {
        std::ofstream out(path, std::ios::binary);
        out << ProjectFileBytes(c).substr(0, ProjectFileBlockEnds(c)[39]);
    }
    RecordingReadServices services;
    DesignCase fresh = NewDesignCase(nullptr);
    EXPECT_EQ(ReadProjectFile(path.string(), fresh, services).Status, ProjectReadStatus::Damaged);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    const std::string& text = services.messages.messages[0].text;
    EXPECT_NE(text.find(path.string()), std::string::npos);
    EXPECT_NE(text.find("「裏込め」"), std::string::npos) << text;
}

} // namespace
} // namespace tarvek::casedata
