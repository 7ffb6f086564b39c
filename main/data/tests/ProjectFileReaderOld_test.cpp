// Files of the older versions: one synthetic file per accepted version
// (OldProjectFiles.h), read back and checked field by field.
#include "main/data/ProjectFileReader.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "main/data/ProjectFileCommands.h"
#include "main/data/SIConversion.h"

#include "anchorcalc/engine/AncOldRecords.h"
#include "common/BinaryFile.h"
#include "common/TvFileIO.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/LibrarySerializers.h"
#include "main/data/ProjectFileWriter.h"
#include "main/data/ProjectSignatures.h"
#include "main/data/RecordCodec.h"
#include "main/data/tests/FullCase.h"
#include "main/data/tests/OldProjectFiles.h"
#include "main/data/tests/ProjectFileReaderSupport.h"
#include "reaction/engine/HanOldRecords.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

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
using namespace old_project_files;
using test_fixture::RecordingReadServices;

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
    fam.han = HanAs<reaction::typOLD2HanInf>();
    RecordingReadServices services;
    services.installedPriceFile = "Tanka.t120";
    DesignCase c = NewDesignCase(nullptr);
    BinaryFile file = BinaryFile::fromBytes(WriteOldFile(fam));
    ASSERT_EQ(ReadProjectData(file, "x", c, services).Status, ProjectReadStatus::Loaded);
    EXPECT_EQ(c.HanDesign.Type_Han, 3);
    EXPECT_EQ(c.ComparisonTitle, "アンカー工法による比較表");
}

// An 11.004 file saved in gravitational units: 20 tf as the GRASP first
// tensioning load Tt, the fixed Td and the Td limit of both designs, 18.5 tf
// as Td' and 45 tf as the quantity conditions' design load. Converted with
// the first factor, 9.80665, each is in kN with one decimal, as the body's
// Td is: 20 x 9.80665 = 196.133 -> 196.1; 18.5 x 9.80665 = 181.423 -> 181.4;
// 45 x 9.80665 = 441.299 -> 441.3.
class ConvertingReadServices : public RecordingReadServices {
public:
    void RunSIConversion(DesignCase& loaded) override
    {
        RecordingMessageSink sink;
        anchor::clsAnchor anchors(sink);
        CaseLibraryLink link;
        ConvertCaseToSI(loaded, GravityFactor(kGravityFactorTexts[0]), anchors, link);
    }
};

TEST(ProjectFileReaderOld, AGravitationalFileHasEveryAnchorForceInKilonewtons)
{
    const Family fam = Families()[15];
    ASSERT_EQ(fam.version, "11.004");
    OldFileValues values;
    values.UnitSystem = 0;
    values.AnchorSingles = {{"sngFixTd", 20.0f}, {"sngTdLimit", 20.0f}};
    values.HanSingles = {{"G_TL", 20.0f}, {"SekkeiAnchor", 20.0f}, {"HoseiAnchor", 18.5f}};
    values.QuantityTd = 45.0f;
    test_support::ScratchDir scratch;
    const std::filesystem::path path = scratch / "old.tw11";
    std::ofstream(path, std::ios::binary) << WriteOldFile(fam, 1, values);
    ConvertingReadServices services;
    DesignCase c = NewDesignCase(nullptr);
    ASSERT_EQ(ReadProjectFile(path.string(), c, services).Status, ProjectReadStatus::Loaded);
    ASSERT_EQ(c.UnitSystem, 1);
    for (const anchor::typANCINF* design : {&c.AnchorDesign, &c.RetainingDesign}) {
        EXPECT_FLOAT_EQ(design->sngFixTd, 196.1f) << design->strDistName;
        EXPECT_FLOAT_EQ(design->sngTdLimit, 196.1f) << design->strDistName;
    }
    EXPECT_FLOAT_EQ(c.HanDesign.G_TL, 196.1f);
    EXPECT_FLOAT_EQ(c.HanDesign.SekkeiAnchor, 196.1f);
    EXPECT_FLOAT_EQ(c.HanDesign.HoseiAnchor, 181.4f);
    EXPECT_FLOAT_EQ(c.DesignQuantityConditions->Td, 441.3f);
}

} // namespace
} // namespace tarvek::casedata
