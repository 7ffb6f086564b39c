// Files of the older versions: one synthetic file per accepted version, written
// by the small writer below block by block in that version's layout, read
// back and checked field by field. The writer takes its layout choices from
// the table of families, which follows the file history (which block each
// version stores and how), not from the reader.
#include "main/data/ProjectFileReader.h"

#include "anchorcalc/engine/AncOldRecords.h"
#include "common/BinaryFile.h"
#include "common/TvFileIO.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/LibrarySerializers.h"
#include "main/data/ProjectFileWriter.h"
#include "main/data/ProjectSignatures.h"
#include "main/data/RecordCodec.h"
#include "main/data/tests/FullCase.h"
#include "main/data/tests/ProjectFileReaderSupport.h"
#include "reaction/engine/HanRecords.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarvek::casedata {
namespace {

using namespace TvFileIO;
using test_fixture::RecordingReadServices;

// Sets the first field of that name and type in a record.
template <class R, class T> void Put(R& record, std::string_view name, const T& value)
{
    bool found = false;
    forEachField(record, [&](const char* n, auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, T>) {
            if (!found && name == n) {
                field = value;
                found = true;
            }
        }
    });
    if (!found)
        throw std::logic_error("no field " + std::string(name));
}

// How a version stores the blocks whose layout changed.
enum class Auto { Oldest, OldANAR, OldAH, Current };
enum class Han2 { None, TwoSingles, V1304, V1401, Current };

struct Family {
    std::string version;
    float docVer;
    std::function<void(BinaryFile&, const std::string& site)> anchor;
    bool saveInfo, second, wide, circle, maxCount, slopeCost4;
    Auto autoCond;
    int agFields;
    std::function<void(BinaryFile&)> cond;
    std::function<void(BinaryFile&)> han;
    bool sortKeys, ssl, hanObjects, rsi, from11004;
    Han2 han2;
    bool uragome, tail;
};

template <class Layout> auto AnchorAs()
{
    return [](BinaryFile& f, const std::string& site) {
        Layout r{};
        Put(r, "strDistName", site);
        Put(r, "intTendonNum", std::int16_t{2});
        WriteRecord(f, r);
    };
}

template <class Layout> auto CondAs()
{
    return [](BinaryFile& f) {
        Layout r{};
        Put(r, "strFileNameT", std::string("Tanka.t120"));
        Put(r, "strFileNameB", std::string("Buga.b120"));
        WriteRecord(f, r);
    };
}

template <class Layout> auto HanAs()
{
    return [](BinaryFile& f) {
        Layout r{};
        Put(r, "Type_Han", std::int16_t{3});
        Put(r, "KH_Td", 12000.0f); // above what any version keeps
        WriteRecord(f, r);
    };
}

std::string_view SignatureOf(std::string_view version)
{
    for (const ProjectSignature& s : kProjectSignatures)
        if (s.Version == version)
            return s.Text;
    throw std::logic_error("no signature");
}

// The file of a family. Distinctive values: the first design "第一", the
// second "第二", point (p, l) at (p + 1000 l + 0.0004, -p), strata numbers
// 1 + i % 9, slope range k's ends k + 1 and k + 2, the slope-protection name
// "保護工", the section-drawing x range 3 .. 95 on a grid of 10.
std::string WriteOldFile(const Family& fam, std::int16_t firstStratumNumber = 1)
{
    BinaryFile f = BinaryFile::forWrite();
    f.writeBytes(SignatureOf(fam.version));
    if (fam.saveInfo)
        WriteRecord(f, typSaveInfo{"保存", "OS", "a", "b", "c"});
    PutFileInt(f, 1);
    fam.anchor(f, "第一");
    if (fam.second)
        fam.anchor(f, "第二");
    section::typDrawRange range;
    range.XBoundA = 3.0;
    range.XBoundB = 95.0;
    WriteRecord(f, range);
    const int lines = fam.wide ? 24 : 14;
    for (int p = 0; p <= 500; ++p)
        for (int l = 0; l < lines; ++l) {
            PutFileDbl(f, p + 1000.0 * l + 0.0004);
            PutFileDbl(f, -p);
        }
    for (int l = 0; l < lines; ++l)
        PutFileInt(f, 501);
    for (int p = 0; p <= 500; ++p)
        PutFileInt(f, 2);
    if (fam.wide)
        for (int p = 0; p <= 500; ++p)
            PutFileInt(f, 3);
    for (int i = 0; i < (fam.wide ? 21 : 11); ++i)
        PutFileInt(f, i == 0 ? firstStratumNumber : 1 + i % 9);
    if (fam.circle)
        for (double v : {1.0, 2.0, 3.0})
            PutFileDbl(f, v);
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k <= 10; ++k)
            PutFileInt(f, k + 1 + end);
    for (int i = 0; i < 55; ++i)
        PutFileDbl(f, 0.5);
    for (int k = 0; k <= 10; ++k) {
        PutFileInt(f, 0); // start mode: centred
        PutFileInt(f, 0);
        PutFileInt(f, 0);
        if (fam.maxCount)
            PutFileInt(f, 7);
    }
    for (int i = 0; i < 33; ++i)
        PutFileDbl(f, 0.0);
    for (int k = 0; k <= 10; ++k)
        PutFileStr(f, "メモ");
    for (int i = 0; i < 9; ++i)
        PutFileDbl(f, 1.0);
    PutFileDbl(f, 0.0);
    PutFileDbl(f, 1.0);
    PutFileInt(f, 0);
    PutFileInt(f, 0);
    PutFileInt(f, 1);
    PutFileInt(f, 33); // where the oldest files keep the slip-surface angle
    PutFileDbl(f, 0.5);
    PutFileDbl(f, 0.5);
    PutFileDbl(f, 1.0);
    PutFileDbl(f, 0.0);
    PutFileInt(f, 1);
    PutFileStr(f, "保護工");
    PutFileInt(f, 12);
    if (fam.slopeCost4)
        PutFileSng(f, 80.0f);
    switch (fam.autoCond) {
    case Auto::Oldest:
        f.writeBytes(std::string(374, '\0'));
        break;
    case Auto::OldANAR:
        WriteRecord(f, layout::typAutoCondANOld{});
        WriteRecord(f, layout::typAutoCondAH{});
        WriteRecord(f, layout::typAutoCondAJ{});
        WriteRecord(f, layout::typAutoCondAROld{});
        break;
    case Auto::OldAH:
        WriteRecord(f, layout::typAutoCondAN{});
        WriteRecord(f, layout::typAutoCondAHOld{});
        WriteRecord(f, layout::typAutoCondAJ{});
        WriteRecord(f, layout::typAutoCondAR{});
        break;
    case Auto::Current:
        WriteRecord(f, layout::typAutoCondAN{});
        WriteRecord(f, layout::typAutoCondAH{});
        WriteRecord(f, layout::typAutoCondAJ{});
        WriteRecord(f, layout::typAutoCondAR{});
        break;
    }
    layout::typAutoCondAG ag;
    int index = 0;
    forEachField(ag, [&](const char*, auto& v) {
        if (index++ < fam.agFields)
            WriteField(f, v);
    });
    fam.cond(f);
    fam.han(f);
    if (fam.saveInfo)
        PutFileDbl(f, 25.0);
    if (fam.sortKeys)
        for (int i = 0; i < 4; ++i) {
            PutFileInt(f, i == 1 ? 9 : 5);
            PutFileInt(f, 1);
        }
    PutFileInt(f, 5);
    PutFileInt(f, 0);
    PutFileInt(f, 0);
    anchor::CDataCheck check;
    CDataCheckSerz::Serialize(check, f, false, 0.0f);
    for (int i = 0; i < 3; ++i)
        PutFileInt(f, 2);
    if (fam.ssl)
        PutFileInt(f, 2);
    if (fam.hanObjects) {
        reaction::CDataDanmenCommon common;
        reaction::CDataTekkinRange tekkin;
        reaction::CDataStirrupRange stirrup;
        reaction::CDataGenbaFrameList frames;
        reaction::CDataSeinouKeisuu seinou;
        common.MinKaburi = 55.0f;
        SerializeHanryokuData({common, tekkin, stirrup, frames, seinou}, f, false);
        for (int i = 0; i < 3; ++i)
            PutFileInt(f, 1);
    }
    if (fam.rsi) {
        PutFileInt(f, 0);
        PutFileInt(f, 0);
        PutFileInt(f, 3);
    }
    if (fam.from11004) {
        PutFileInt(f, 1);
        CDataSuuryouJyouken q;
        forEachStoredField([&](const char*, auto member, float since, const auto&) {
            if (since <= fam.docVer)
                WriteField(f, q.*member);
        });
        PutFileLong(f, 0); // no anchor-length rows
        for (int i = 1; i <= 10; ++i)
            PutFileInt(f, 9);
        PutFileInt(f, -1);
        PutFileDbl(f, 30.0);
    }
    switch (fam.han2) {
    case Han2::None:
        break;
    case Han2::TwoSingles:
        PutFileSng(f, 1.5f);
        PutFileSng(f, 2.5f);
        break;
    case Han2::V1304: {
        reaction::typOLD1304Han2Inf r{};
        r.KH_S_lr = 1.5f;
        r.KH_S_LB = 2.5f;
        WriteRecord(f, r);
        break;
    }
    case Han2::V1401: {
        reaction::typOLD1401Han2Inf r{};
        r.KH_S_lr = 1.5f;
        WriteRecord(f, r);
        break;
    }
    case Han2::Current:
        WriteRecord(f, reaction::typHan2Inf{});
        break;
    }
    if (fam.uragome) {
        PutFileInt(f, -1);
        for (int i = 0; i < 3; ++i)
            PutFileInt(f, 0);
        PutFileInt(f, 0); // sizes
        PutFileInt(f, 0); // prices
        if (fam.docVer >= 13.0f)
            PutFileInt(f, 0); // days
        for (int i = 0; i < 4; ++i)
            PutFileInt(f, 0);
    }
    if (fam.tail) {
        PutFileInt(f, -1);
        PutFileLong(f, 0);
        for (int k = 0; k <= 10; ++k) {
            PutFileInt(f, 1);
            PutFileDbl(f, 0.5);
            PutFileDbl(f, 2.0);
        }
        for (int i = 0; i <= 20; ++i)
            PutFileStr(f, "層");
        for (int i = 0; i <= 20; ++i)
            PutFileLong(f, 255);
        PutFileStr(f, "図");
        PutFileStr(f, "表");
    }
    return f.bytes();
}

using namespace anchor;
using namespace estimate;
using namespace reaction;

std::vector<Family> Families()
{
    // clang-format off
    return {
        {"1.00", 11.02f, AnchorAs<typOLD2ANCINF>(), false, false, false, false, false, false, Auto::Oldest, 7,
         CondAs<typOLD_COND_CHOICE>(), HanAs<typOLDHanInf>(), false, false, false, false, false, Han2::None, false, false},
        {"2.02", 11.02f, AnchorAs<typOLD2ANCINF>(), false, false, false, false, false, false, Auto::Oldest, 7,
         CondAs<typOLD_COND_CHOICE>(), HanAs<typOLD2HanInf>(), false, false, false, false, false, Han2::None, false, false},
        {"B3.002", 11.02f, AnchorAs<typOLD5ANCINF>(), true, false, false, false, false, false, Auto::Oldest, 7,
         CondAs<typOLD_COND_CHOICE>(), HanAs<typOLD303HanInf>(), false, false, false, false, false, Han2::None, false, false},
        {"3.02", 11.02f, AnchorAs<typOLD5ANCINF>(), true, false, false, false, false, false, Auto::Oldest, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD303HanInf>(), false, false, false, false, false, Han2::None, false, false},
        {"4.00", 11.02f, AnchorAs<typOLD5ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD401HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"5.00", 11.02f, AnchorAs<typOLD5ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD603HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"6.00", 11.02f, AnchorAs<typOLD602ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD603HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"6.03", 11.02f, AnchorAs<typOLD703ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD603HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"7.002", 11.02f, AnchorAs<typOLD703ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD702HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"8.001", 11.02f, AnchorAs<typOLD901ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, false, true, false, false, Han2::None, false, false},
        {"8.002", 11.02f, AnchorAs<typOLD901ANCINF>(), true, false, false, false, false, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD803HanInf>(), true, false, true, false, false, Han2::None, false, false},
        {"8.041", 11.02f, AnchorAs<typOLD901ANCINF>(), true, false, false, false, false, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD901HanInf>(), true, false, true, false, false, Han2::None, false, false},
        {"9.00", 11.02f, AnchorAs<typOLD901ANCINF>(), true, false, false, false, true, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD901HanInf>(), true, false, true, false, false, Han2::None, false, false},
        {"9.02", 11.02f, AnchorAs<typOLD1002ANCINF>(), true, false, false, false, true, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, true, true, true, false, Han2::None, false, false},
        {"10.000", 11.02f, AnchorAs<typOLD1002ANCINF>(), true, true, true, false, true, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, true, true, true, false, Han2::None, false, false},
        {"11.004", 11.02f, AnchorAs<typOLD1104ANCINF>(), true, true, true, false, true, false, Auto::OldAH, 11,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::None, false, false},
        {"11.021", 11.02f, AnchorAs<typOLD1104ANCINF>(), true, true, true, false, true, false, Auto::OldAH, 11,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::TwoSingles, false, false},
        {"12.001", 12.0f, AnchorAs<typOLD1202ANCINF>(), true, true, true, false, true, false, Auto::OldAH, 11,
         CondAs<typOLD_COND_CHOICE_V1202>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"13.001", 13.0f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typOLD_COND_CHOICE_V1300>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"13.002", 13.002f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typOLD_COND_CHOICE_V1300>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"13.010", 13.01f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typOLD_COND_CHOICE_V1304>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"13.030", 13.03f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typOLD_COND_CHOICE_V1304>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"14.001", 14.01f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typCOND_CHOICE>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1401, true, true},
        {"14.021", 14.02f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::Current, 12,
         CondAs<typCOND_CHOICE>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::Current, true, true},
    };
    // clang-format on
}

void PrintTo(const Family& fam, std::ostream* os)
{
    *os << fam.version;
}

class ProjectFileReaderOldLayout : public ::testing::TestWithParam<Family> {};

int Row(std::string_view version)
{
    for (std::size_t i = 0; i < kProjectSignatures.size(); ++i)
        if (kProjectSignatures[i].Version == version)
            return static_cast<int>(i) + 1;
    return 0;
}

TEST_P(ProjectFileReaderOldLayout, ReadsEveryBlockOfItsLayout)
{
    const Family& fam = GetParam();
    const std::string bytes = WriteOldFile(fam);
    const char* seeds = std::getenv("TARVEK_FUZZ_SEEDS");
    // Seeds for the fuzz target: its first byte 0 keeps the signature. The
    // current version's seed is the full case the writer's test writes.
    if (seeds != nullptr && fam.version != kProjectSignatures.back().Version) {
        std::ofstream out(std::filesystem::path(seeds) / ("v" + fam.version), std::ios::binary);
        out << '\0' << bytes;
    }
    RecordingReadServices services;
    DesignCase c = NewDesignCase(nullptr);
    BinaryFile file = BinaryFile::fromBytes(bytes);
    const ProjectReadResult r = ReadProjectData(file, "old.tw13", c, services);
    ASSERT_EQ(r.Status, ProjectReadStatus::Loaded);
    EXPECT_EQ(r.OldFormat, fam.version != "14.021");
    const int row = Row(fam.version);
    EXPECT_EQ(services.oldFileNotices, row <= 27 ? 1 : 0); // up to 13.030

    EXPECT_EQ(c.SaveInfo.VersionText, fam.saveInfo ? "保存" : "");
    EXPECT_FLOAT_EQ(c.HanDesign.KH_Td, 9999.9f);
    EXPECT_EQ(c.AnchorDesign.strDistName, "第一");
    EXPECT_EQ(c.RetainingDesign.strDistName, fam.second ? "第二" : "第一");
    // Up to 9.02 the drawing range is widened to the grid.
    EXPECT_DOUBLE_EQ(c.Section.SectionDrawRange.XBoundA, fam.wide ? 3.0 : 0.0);
    EXPECT_DOUBLE_EQ(c.Section.SectionDrawRange.XBoundB, fam.wide ? 95.0 : 100.0);
    EXPECT_DOUBLE_EQ(c.Section.SectionLines(500, 13).X, 13500.0);
    EXPECT_DOUBLE_EQ(c.Section.SectionLines(7, 0).Y, -7.0);
    EXPECT_DOUBLE_EQ(c.Section.SectionLines(7, 14).X, fam.wide ? 14007.0 : 0.0);
    EXPECT_EQ(c.Section.SectionLineCounts[13], 501);
    EXPECT_EQ(c.Section.SectionLineCounts[14], fam.wide ? 501 : 0);
    EXPECT_EQ(c.Section.AnchorageLinePointKinds[9], fam.wide ? 3 : 0);
    EXPECT_EQ(c.Section.StrataSettings.SoilClass[10], 2);
    EXPECT_EQ(c.Section.StrataSettings.SoilClass[11], fam.wide ? 3 : 0);
    EXPECT_DOUBLE_EQ(c.Section.SingleCircle.Radius, fam.circle ? 3.0 : kNotEnteredDouble);
    EXPECT_EQ(c.Section.SlopeRanges[4].PointNo[1], 6);
    EXPECT_EQ(c.Section.SlopeRanges[4].MaxAnc, fam.maxCount ? 7 : section::kSlopeRangeNoLimit);
    EXPECT_EQ(c.Section.SlopeRanges[4].Memo, "メモ");
    EXPECT_EQ(c.Layout.SlopeProtectionCost.Name, "保護工");
    EXPECT_EQ(c.Layout.SlopeProtectionCost.UnitPrice, 12);
    EXPECT_FLOAT_EQ(c.Layout.SlopeProtectionCost.DailyOutput, fam.slopeCost4 ? 80.0f : kNotEnteredSingle);
    EXPECT_DOUBLE_EQ(c.Layout.LayoutConditions.SlipAngleFixed, fam.saveInfo ? 25.0 : 33.0);
    // The price file of 13.001 to 13.010 takes the extension of the 13.1 files.
    const bool t131 = fam.version == "13.001" || fam.version == "13.002" || fam.version == "13.010";
    EXPECT_EQ(c.RodoChoice.strFileNameT, t131 ? "Tanka.t131" : "Tanka.t120");
    EXPECT_EQ(c.RodoChoice.strFileNameB, "Buga.b120");
    EXPECT_EQ(c.HanDesign.Type_Han, 3);
    // Key columns 8 to 13 of files up to 12.001 are dropped (99).
    EXPECT_EQ(c.ResultSortKeys[1], !fam.sortKeys ? 18 : row <= 23 ? 99 : 9);
    EXPECT_EQ(c.Layout.LayoutConditions.BearingCalcFlag, 0);
    // 1.00 to 5.00 select by type 1 and, with two tendons, count type 1.
    EXPECT_EQ(c.AncSelectType, row <= 7 ? 1 : 0);
    EXPECT_EQ(c.Layout.LayoutConditions.SslRestraintSoil, fam.ssl ? 2 : 0);
    EXPECT_FLOAT_EQ(c.DesignDanmenCommon->MinKaburi, fam.hanObjects ? 55.0f : 40.0f);
    EXPECT_EQ(c.CostExtraFlag, fam.rsi ? 0 : -1);
    EXPECT_EQ(c.Layout.LayoutConditions.InsertionMarginDirection, fam.from11004 ? 1 : 0);
    EXPECT_EQ(c.DrillClassOfSoil[2], fam.from11004 ? 9 : 1);
    EXPECT_DOUBLE_EQ(c.Layout.LayoutConditions.AttachAngleLimit, fam.from11004 ? 30.0 : kNotEnteredDouble);
    const bool lrTaken = fam.han2 == Han2::TwoSingles || fam.han2 == Han2::V1304;
    const float lrKept = NewDesignCase(nullptr).HanDesign2.KH_S_lr;
    EXPECT_FLOAT_EQ(c.HanDesign2.KH_S_lr, lrTaken                     ? 1.5f
                                          : fam.han2 == Han2::None    ? kNotEnteredSingle
                                          : fam.han2 == Han2::Current ? 0.0f
                                                                      : lrKept);
    EXPECT_EQ(c.DesignUragome->IsUragome, fam.uragome ? -1 : NewDesignCase(nullptr).DesignUragome->IsUragome);
    if (fam.tail) {
        EXPECT_EQ(c.Layout.LayoutConditions.OtherThicknessOn, -1);
        EXPECT_EQ(c.DesignThicknessList->Count(), 0);
        EXPECT_DOUBLE_EQ(c.Section.SlopeRanges[4].AncEndLen, 2.0);
        EXPECT_EQ(c.Section.StrataSettings.Name[0], "層");
        EXPECT_EQ(c.ComparisonTitle, "表");
    } else {
        // The thickness list from the two tendons, centred ranges end by the
        // vertical spacing, strata named by their circled number and soil.
        EXPECT_EQ(c.Layout.LayoutConditions.OtherThicknessOn, 0);
        EXPECT_EQ(c.DesignThicknessList->Count(), 2);
        EXPECT_EQ(c.Section.SlopeRanges[4].AncEndType, 1);
        EXPECT_EQ(c.Section.StrataSettings.Name[0], "①層 削孔なし");
        EXPECT_EQ(c.Section.StrataSettings.Colour[1], 0x020202);
        EXPECT_EQ(c.ComparisonTitle, "アンカー工法による比較表");
    }
}

INSTANTIATE_TEST_SUITE_P(Families, ProjectFileReaderOldLayout, ::testing::ValuesIn(Families()),
                         [](const auto& info) { return test_support::CaseName("v" + info.param.version); });

// The fuzz target's committed seeds (fuzz/corpus/fuzz_project_file/v<version>,
// written by the two tests with TARVEK_FUZZ_SEEDS set): one for each accepted
// version, each loading under its signature, so that the fuzzer starts inside
// every layout's blocks rather than at the signature check.
TEST(ProjectFileReaderOld, EachAcceptedVersionHasAFuzzSeedThatLoads)
{
    const std::filesystem::path corpus = std::filesystem::path(TARVEK_SOURCE_DIR) / "fuzz/corpus/fuzz_project_file";
    for (const ProjectSignature& signature : kProjectSignatures) {
        if (!signature.Accepted)
            continue;
        const std::string version(signature.Version);
        std::ifstream in(corpus / ("v" + version), std::ios::binary);
        ASSERT_TRUE(in) << "no seed for " << version;
        const std::string seed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(seed.empty()) << version;
        EXPECT_EQ(seed[0], '\0') << version; // the target keeps the file's own signature
        RecordingReadServices services;
        DesignCase c = NewDesignCase(nullptr);
        BinaryFile file = BinaryFile::fromBytes(seed.substr(1));
        const ProjectReadResult r = ReadProjectData(file, "seed.tw14", c, services);
        EXPECT_EQ(r.Status, ProjectReadStatus::Loaded) << version;
        EXPECT_EQ(r.Version, version);
    }
}

TEST(ProjectFileReaderOld, AFile105Or11000IsNoProjectFile)
{
    for (std::string_view version : {"1.05", "11.000", "11.003"}) {
        std::string bytes = WriteOldFile(Families()[1]); // 2.02
        bytes.replace(0, kSignatureBytes, SignatureOf(version));
        RecordingReadServices services;
        DesignCase c = NewDesignCase(nullptr);
        BinaryFile file = BinaryFile::fromBytes(bytes);
        EXPECT_EQ(ReadProjectData(file, "x", c, services).Status, ProjectReadStatus::NotProjectFile) << version;
    }
}

TEST(ProjectFileReaderOld, AStratumNumberBeyondTheSoilClassesKeepsItsColour)
{
    for (std::int16_t number : {std::int16_t{11}, std::int16_t{-32755}}) {
        RecordingReadServices services;
        DesignCase c = NewDesignCase(nullptr);
        BinaryFile file = BinaryFile::fromBytes(WriteOldFile(Families()[21], number)); // 13.030
        ASSERT_EQ(ReadProjectData(file, "x", c, services).Status, ProjectReadStatus::Loaded);
        EXPECT_EQ(c.Section.StrataSettings.Colour[0], section::kStrataColourWhite);
        EXPECT_EQ(c.Section.StrataSettings.Colour[1], 0x020202);
    }
}

TEST(ProjectFileReaderOld, A100FileNamingAnInstalledPriceFileStoresTheLaterReactionLayout)
{
    Family fam = Families()[0];
    fam.han = HanAs<typOLD2HanInf>();
    RecordingReadServices services;
    services.installedPriceFile = "Tanka.t120";
    DesignCase c = NewDesignCase(nullptr);
    BinaryFile file = BinaryFile::fromBytes(WriteOldFile(fam));
    ASSERT_EQ(ReadProjectData(file, "x", c, services).Status, ProjectReadStatus::Loaded);
    EXPECT_EQ(c.HanDesign.Type_Han, 3);
    EXPECT_EQ(c.ComparisonTitle, "アンカー工法による比較表");
}

} // namespace
} // namespace tarvek::casedata
