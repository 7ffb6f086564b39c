// The Word report's tendon allowable tensile force and the wedge and RSI
// body lengths, written on the real writer over the factory templates and
// read back.
#include "anchorcalc/tests/reports/AnchorDocFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// A namespace of this file's own: the tests are compiled in unity batches.
namespace tarvek::anchor::basReportDoc::doc_tendon_test {

using test_fixture::AllText;
using test_fixture::AnchorDocTest;
using test_fixture::Contains;
using test_fixture::HasParagraph;
using test_support::ReadBack;

const std::string k10(10, ' '); // the indent of the legend lines

// The paragraphs from the first one that reads `first` on, `count` of them.
std::vector<std::string> LinesFrom(const ReadBack& doc, const std::string& first, std::size_t count)
{
    // A paragraph must equal `first` in full. A text that is not found gives an empty list, so a
    // comparison with the expected lines fails there instead of reading past the end.
    const auto all = doc.Paragraphs();
    // The end is clamped to the document. Callers rely on this: they ask for one paragraph more
    // than they expect (8 for 7 lines, 11 for 10), so the comparison also fails when anything is
    // written after the last expected sentence.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == first)
            return {all.begin() + static_cast<std::ptrdiff_t>(i),
                    all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), i + count))};
    return {};
}

// ---- tendon allowable tensile force ---------------------------------------------

class DocTendonTest : public AnchorDocTest {
protected:
    // Prepares one row with a 7-strand tendon and the factors of both standards. The tests change
    // just what their case needs, then call Write, so every change to the row or the case must
    // come before that call.
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        // SK_5.ini of the factory: geotechnical 仮設 0.65/0.8, 永久常時
        // 0.6/0.75, 永久地震 0.75/0.9; building 緊張力導入時 0.8/0.9,
        // 定着完了時 0.7/0.8.
        auto& sk5 = state.Criteria.pusrIniSK5;
        // The first index is the strength (Tus, then Tys), the second the rank in bytTensType.
        // Rank 1 therefore gives 0.60 for Tus and 0.75 for Tys, rank 0 gives 0.65 for Tus.
        sk5[0].sngFactor = {{{0.65f, 0.6f, 0.75f}, {0.8f, 0.75f, 0.9f}}};
        // Under the building standard the second index is the stage instead: 1 at tensioning, 2
        // after anchoring. Place 0 is zero, so a section that picked by rank 0 would print a
        // factor of 0.00.
        sk5[1].sngFactor = {{{0.0f, 0.8f, 0.7f}, {0.0f, 0.9f, 0.8f}}};
        auto& tendon = state.TendonCache.at(0);
        // The name matters beyond its print: the strand count N of the legend is read from it,
        // here 7.
        tendon.strName = "F-7";
        // Each pair holds kgf first and N second. The page shows them divided by 1000: 183000
        // gives 183.000 tf, 1795000 gives 1795.000 kN.
        tendon.lngTenLd = {183000, 1795000};
        tendon.lngSurLd = {140000, 1373000};
        // The load of a single strand, kept with the method's tendon type and not with the tendon.
        // It feeds the "より線1本あたり" lines of the legend, 26.100 and 22.200 in tf.
        auto& strand = state.TmstCache.at(1).usrSta[1];
        strand.lngTenLd = {26100, 256000};
        strand.lngSurLd = {22200, 218000};
        // The row must exist before Row() is used: at(0) throws on an empty list.
        MakeRows(1);
        // Code 1 with product 1 takes the per-strand way, with Tus・N and Tys・N. Tests of other
        // materials overwrite one or both codes.
        Row().usrTendon.intCode = 1;
        Row().usrTendon.intMeCode = 1;
    }

    typCALRES& Row() { return state.CalcRows.at(0); }

    // The section written with the report's texts for `unit`.
    ReadBack Write(std::int16_t unit)
    {
        // UnitFlag selects the half of each load pair, while the unit names are passed separately
        // in UnitTexts below. The two have to agree, or a kN value would be printed with a tf
        // label.
        state.UnitFlag = unit;
        Begin(0);
        state.ReportDoc.UnitTexts = {unit == 1 ? "kN" : "tf", unit == 1 ? " N/mm" : "kgf/cm", unit == 1 ? "N" : "kgf"};
        state.ReportDoc.TendonNameText = "ＳＴＫ(ＳＴＫ－１) ストランド";
        // The section raises the second counter before it prints its heading, so {6, 0, 0} gives
        // "6．1".
        state.ReportDoc.HeadingCounters = {6, 0, 0};
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a failure the document is still finished and returned for the
        // other checks.
        EXPECT_TRUE(WriteTendonSection(state, wd, 0));
        return Finish();
    }
};

TEST_F(DocTendonTest, StrandTendonUnderTheGeotechnicalStandardChecksTusAndTysPerStrand)
{
    state.CurrentAncData.bytAssType = 0;
    state.CurrentAncData.bytTensType = 1; // 永久常時: 0.60 and 0.75
    // Below both limits, 109.800 and 105.000 tf, so both lines end in OK and the closing sentence
    // says safe.
    Row().sngTd = 100.0f;
    const ReadBack doc = Write(0);

    EXPECT_TRUE(HasParagraph(doc, "6．1　テンドンの許容引張力")) << AllText(doc);
    EXPECT_TRUE(Contains(doc, "ＳＴＫ(ＳＴＫ－１) ストランド"));
    EXPECT_TRUE(Contains(doc, "F-7"));
    const std::vector<std::string> expected = {
        "上の場合の許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) に対してそれぞれ以下のように計算できる。",
        "　0.60・(Tus・N) = 0.60×183.000 = 109.800 (tf) ≧ 100.00 (tf/本) ・・・ OK",
        "　0.75・(Tys・N) = 0.75×140.000 = 105.000 (tf) ≧ 100.00 (tf/本) ・・・ OK",
        k10 + "N  : PC鋼より線本数 ( 7 本)",
        k10 + "Tus:引張強度       (より線1本あたり 26.100 tf)",
        k10 + "Tys:降伏強度       (より線1本あたり 22.200 tf)",
        "以上より、F-7 は、設計アンカー力に対して安全である。",
    };
    // Compared as one block, so the order of the lines is checked as well as their text.
    EXPECT_EQ(LinesFrom(doc, expected[0], 8), expected) << AllText(doc);
    // The limits at tensioning belong to the building standard and must not appear here.
    EXPECT_FALSE(Contains(doc, "緊張力導入時"));
}

// The factory catalogue rounds a tendon and its strand to a whole kgf each:
// ○5-3 is 55982 kgf, its strand 18661 kgf, and 3 × 18.661 = 55.983 would
// not give the 55.982 the check puts in. The legend prints the strand's
// share with the decimals that make N times it the tendon's.
TEST_F(DocTendonTest, StrandLoadsOfTheLegendMultiplyToTheTendonsLoad)
{
    struct Case {
        const char* name;
        std::int16_t unit;
        // Each pair is kgf, then N, as in the caches the loop copies it to.
        std::array<std::int32_t, 2> tendonTus, tendonTys, strandTus, strandTys;
        // The strand loads as the legend must print them, in tf or kN by `unit`, with as many
        // decimals as the case needs: 18.661 stays at three, 18.6607 takes four.
        std::string tus, tys;
    };
    const std::vector<Case> cases = {
        // 55982 / 3 = 18660.67: 3 × 18.6607 = 55.9821; 47723 / 3 = 15907.67: 3 × 15.9077 = 47.7231.
        {"○5-3", 0, {55982, 549000}, {47723, 468000}, {18661, 183000}, {15908, 156000}, "18.6607", "15.9077"},
        // 2 × 18661 = 37322 exactly: the catalogue's strand as it is; but
        // 2 × 15908 = 31816 against 31815: 31815 / 2 = 15907.5.
        {"○5-2", 0, {37322, 366000}, {31815, 312000}, {18661, 183000}, {15908, 156000}, "18.661", "15.9075"},
        // 319375 / 12 = 26614.58: 12 × 26.615 = 319.380, 12 × 26.6146 = 319.3752;
        // 271652 / 12 = 22637.67: 12 × 22.638 = 271.656, 12 × 22.6377 = 271.6524.
        {"○6-12", 0, {319375, 3132000}, {271652, 2664000}, {26615, 261000}, {22638, 222000}, "26.6146", "22.6377"},
        // In N the tendon is 3 strands exactly.
        {"○5-3", 1, {55982, 549000}, {47723, 468000}, {18661, 183000}, {15908, 156000}, "183.000", "156.000"},
    };
    state.CurrentAncData.bytAssType = 0;
    state.CurrentAncData.bytTensType = 1;
    // Small enough that every case passes both checks. The lowest limit is 0.60 × 37.322 = 22.39
    // tf, and just the legend is looked at.
    Row().sngTd = 10.0f;
    for (const Case& c : cases) {
        auto& tendon = state.TendonCache.at(0);
        // Name and loads have to change together: the name gives the N by which the tendon's load
        // is divided, 12 for "○6-12".
        tendon.strName = c.name;
        tendon.lngTenLd = c.tendonTus;
        tendon.lngSurLd = c.tendonTys;
        // The same catalogue entry that SetUp fills, so each pass replaces the strand of the one
        // before.
        auto& strand = state.TmstCache.at(1).usrSta[1];
        strand.lngTenLd = c.strandTus;
        strand.lngSurLd = c.strandTys;
        const std::string u = c.unit == 1 ? "kN" : "tf";
        const ReadBack doc = Write(c.unit);
        EXPECT_TRUE(HasParagraph(doc, k10 + "Tus:引張強度       (より線1本あたり " + c.tus + " " + u + ")"))
            << c.name << AllText(doc);
        EXPECT_TRUE(HasParagraph(doc, k10 + "Tys:降伏強度       (より線1本あたり " + c.tys + " " + u + ")"))
            << c.name << AllText(doc);
    }
}

// Both checks are still written in full when one of them fails, the failed one with ＜ and OUT. The
// closing sentence needs both to pass.
TEST_F(DocTendonTest, OneFailedCheckMakesTheTendonUnsafe)
{
    state.CurrentAncData.bytTensType = 1;
    Row().sngTd = 107.0f; // 109.800 passes, 105.000 does not
    const ReadBack doc = Write(0);
    EXPECT_TRUE(HasParagraph(doc, "　0.60・(Tus・N) = 0.60×183.000 = 109.800 (tf) ≧ 107.00 (tf/本) ・・・ OK"));
    EXPECT_TRUE(HasParagraph(doc, "　0.75・(Tys・N) = 0.75×140.000 = 105.000 (tf) ＜ 107.00 (tf/本) ・・・ OUT"));
    EXPECT_TRUE(HasParagraph(doc, "以上より、F-7 は、設計アンカー力に対して安全でない。"));
}

TEST_F(DocTendonTest, BuildingStandardInSiChecksAfterAnchoringAndLimitsTheInitialTension)
{
    // SSL-M: the strand tendon is checked whole after anchoring but per
    // strand at tensioning; the rank does not matter under this standard.
    state.CurrentAncData.bytAssType = 1;
    // Rank 0 has a zero factor in the building table, so the expected 0.70 and 0.80 show that the
    // stage picks the factor, not the rank.
    state.CurrentAncData.bytTensType = 0;
    Row().intMethodKind = 17;
    Row().sngTd = 1000.0f;
    const ReadBack doc = Write(1);
    // The initial tension is limited by the smaller of the two tensioning values, min(1436.000,
    // 1235.700) = 1235.700 kN. Td is printed with one decimal in kN, but with two in tf.
    const std::vector<std::string> expected = {
        "上の場合の定着完了時における許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) "
        "に対してそれぞれ以下のように計算できる"
        "。",
        "　0.70・Tus = 0.70×1795.000 = 1256.500 (kN) ≧ 1000.0 (kN/本) ・・・ OK",
        "　0.80・Tys = 0.80×1373.000 = 1098.400 (kN) ≧ 1000.0 (kN/本) ・・・ OK",
        k10 + "Tus:引張強度 (= 1795.000 kN)",
        k10 + "Tys:降伏強度 (= 1373.000 kN)",
        "以上より、F-7 は、設計アンカー力に対して安全である。",
        "なお、緊張力導入時の許容引張力は以下のとおりである。",
        "　0.80・(Tus・N) = 0.80×1795.000 = 1436.000 (kN)",
        "　0.90・(Tys・N) = 0.90×1373.000 = 1235.700 (kN)",
        "したがって初期緊張力の上限は 1235.700 (kN/本) となる。",
    };
    EXPECT_EQ(LinesFrom(doc, expected[0], 11), expected) << AllText(doc);
}

// Same factors as the strand tendon, but the whole tendon's loads are used at both stages. The
// initial tension is limited to min(146.400, 126.000) = 126.000 tf, so Tys decides.
TEST_F(DocTendonTest, OtherMaterialsAreCheckedWholeEverywhere)
{
    // Material 4 with product 2 still checks Tus and Tys.
    state.CurrentAncData.bytAssType = 1;
    Row().usrTendon.intCode = 4;
    Row().usrTendon.intMeCode = 2;
    Row().sngTd = 100.0f;
    const ReadBack doc = Write(0);
    EXPECT_TRUE(HasParagraph(doc, "　0.70・Tus = 0.70×183.000 = 128.100 (tf) ≧ 100.00 (tf/本) ・・・ OK"))
        << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "　0.80・Tys = 0.80×140.000 = 112.000 (tf) ≧ 100.00 (tf/本) ・・・ OK"));
    EXPECT_TRUE(HasParagraph(doc, "　0.80・Tus = 0.80×183.000 = 146.400 (tf)"));
    EXPECT_TRUE(HasParagraph(doc, "　0.90・Tys = 0.90×140.000 = 126.000 (tf)"));
    EXPECT_TRUE(HasParagraph(doc, "したがって初期緊張力の上限は 126.000 (tf/本) となる。"));
    // "・N)" is part of every per-strand term, so its absence covers the lines at tensioning too,
    // where the SSL-M case still writes it.
    EXPECT_FALSE(Contains(doc, "・N)"));
}

// With no Tys value to compare, the limit of the initial tension is the Tus value itself, 0.80 ×
// 183.000 = 146.400 tf. The opening sentence also changes to name Tus alone.
TEST_F(DocTendonTest, TusOnlyMaterialUnderTheBuildingStandard)
{
    state.CurrentAncData.bytAssType = 1;
    Row().usrTendon.intCode = 5;
    Row().usrTendon.intMeCode = 1;
    Row().sngTd = 100.0f;
    const ReadBack doc = Write(0);
    const std::vector<std::string> expected = {
        "上の場合の定着完了時における許容引張力は、引張強度(Tus)に対して以下のように計算できる。",
        "　0.70・Tus = 0.70×183.000 = 128.100 (tf) ≧ 100.00 (tf/本) ・・・ OK",
        k10 + "Tus:引張強度 (= 183.000 tf)",
        "以上より、F-7 は、設計アンカー力に対して安全である。",
        "なお、緊張力導入時の許容引張力は以下のとおりである。",
        "　0.80・Tus = 0.80×183.000 = 146.400 (tf)",
        "したがって初期緊張力の上限は 146.400 (tf/本) となる。",
    };
    EXPECT_EQ(LinesFrom(doc, expected[0], 8), expected) << AllText(doc);
    EXPECT_FALSE(Contains(doc, "Tys"));
}

TEST_F(DocTendonTest, TusOnlyMaterialUnderTheGeotechnicalStandardInSi)
{
    state.CurrentAncData.bytTensType = 0; // 仮設: 0.65
    // The product stays 1 from SetUp, and that matters: material 4 with product 2 is checked for
    // Tys as well, as the test of the other materials shows.
    Row().usrTendon.intCode = 4;
    // Just above 0.65 × 1795.000 = 1166.750 kN, so the single check fails and alone makes the
    // tendon unsafe.
    Row().sngTd = 1200.0f;
    const ReadBack doc = Write(1);
    EXPECT_TRUE(HasParagraph(doc, "上の場合の許容引張力は、引張強度(Tus)に対して以下のように計算できる。"));
    EXPECT_TRUE(HasParagraph(doc, "　0.65・Tus = 0.65×1795.000 = 1166.750 (kN) ＜ 1200.0 (kN/本) ・・・ OUT"))
        << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "以上より、F-7 は、設計アンカー力に対して安全でない。"));
    EXPECT_FALSE(Contains(doc, "緊張力導入時"));
}

TEST_F(DocTendonTest, StrandCountIsWhatFollowsTheFirstDashInTwoBytes)
{
    // The count fills a field two wide: one digit is right-aligned (" 7"), a third digit is cut
    // off ("F-123" gives "12"), and a name without a dash gives "**". Full-width letters before
    // the dash do not shift the place.
    const struct {
        const char* name;
        const char* count;
    } cases[] = {
        {"F-12", "12"},     {"F-7", " 7"},   {"F-7   ", " 7"}, // a padded name counts without its blanks
        {"SEEE F70", "**"}, {"F-123", "12"}, {"ＳＳＬ-19", "19"},
    };
    for (const auto& c : cases) {
        state.TendonCache.at(0).strName = c.name;
        Row().sngTd = 10.0f;
        const ReadBack doc = Write(0);
        EXPECT_TRUE(HasParagraph(doc, k10 + "N  : PC鋼より線本数 (" + c.count + " 本)")) << c.name << "\n"
                                                                                         << AllText(doc);
    }
}

TEST_F(DocTendonTest, SkippedSectionOnlyCountsItsHeading)
{
    state.UnitFlag = 0;
    Begin(0);
    // The third counter starts at 1 to show that it is reset: a new section raises the second and
    // clears the third, giving {6, 3, 0}. A skipped section must still count, or the numbers of
    // the sections after it would move.
    state.ReportDoc.HeadingCounters = {6, 2, 1};
    state.ReportDoc.OutputMode = 2;
    EXPECT_TRUE(WriteTendonSection(state, wd, 0));
    EXPECT_EQ(state.ReportDoc.HeadingCounters, (std::array<std::int16_t, 3>{6, 3, 0}));
    // Read before Finish, on the writer itself: a skipped section must not have inserted its
    // tables either.
    EXPECT_EQ(wd.TableCount(), 0);
    const ReadBack doc = Finish();
    EXPECT_FALSE(Contains(doc, "テンドン"));
}

TEST_F(DocTendonTest, ATendonOutsideTheCatalogueFailsTheSectionWithoutAPrintError)
{
    // The failure comes back as a false return with its section and text in ReportDoc, not as an
    // exception or a message. Unlike the wedge and RSI sections, this one does not mark it as a
    // print error.
    Row().intTendonNo = 5;
    state.UnitFlag = 0;
    Begin(0);
    EXPECT_FALSE(WriteTendonSection(state, wd, 0));
    EXPECT_EQ(state.ReportDoc.FailedSection, "テンドンの許容引張力");
    EXPECT_FALSE(state.ReportDoc.FailureText.empty());
    EXPECT_FALSE(state.ReportDoc.FailureIsPrintError);
    EXPECT_TRUE(sink.messages.empty());
}

// ---- wedge anchor -------------------------------------------------------------------

class DocWedgeTest : public AnchorDocTest {
protected:
    // The row holds finished results, because the section prints stored lengths and does not
    // calculate them. A test that changes an input such as Td or the diameter therefore keeps the
    // lengths set here unless it changes them too.
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        auto& cond = state.CurrentAncData.usrCond;
        // Entry 0 is the friction in kgf/cm2, entry 1 in N/mm2. The safety factor beside it is not
        // chosen by unit: entry 0 is used in both systems.
        cond[0].sngResFri = 30.0f;
        cond[1].sngResFri = 3.0f;
        cond[0].sngDSafetyFac = 2.5f;
        cond[1].sngDSafetyFac = 9.9f; // never the one shown
        MakeRows(1);
        typCALRES& r = Row();
        r.intMethodKind = 22;
        r.sngTd = 300.0f;
        r.sngTau10 = 30.0f;
        r.sngWedgeC1 = 2.0f;
        r.sngWedgeC2 = 0.375f;
        // The formula the page quotes, with qu = 30: 253.95 × ln(30) + 508.38 = 863.73 + 508.38 =
        // 1372.11. The next value is 0.375 times this, 514.5.
        r.sngWedgeK = 1372.11f;
        r.sngWedgeK375 = 514.5f;
        r.sngWedgeP = 2.57f;
        // 1000 × 300 × 2.5 / (2.57 × 135 × π) = 688 mm, shown in metres as 0.69.
        r.sngWedgeLa1Mm = 688.0f;
        r.sngWedgeLa1 = 0.69f;
        r.sngWedgeLa2Mm = 707.0f;
        r.sngWedgeLa2 = 0.71f;
        // The larger of the two lengths, max(0.69, 0.71). It is still unrounded; the adopted
        // length follows in sngWedgeLaStep, here raised to the lower bound of 1.0 m.
        r.sngWedgeLa = 0.71f;
        r.sngWedgeLaStep = 1.0f;
        // The embedded length as the difference 3.0 - 1.0 = 2.0 m. sngWedgeTip is the value after
        // the minimum of 1.0 m, so the two differ when the difference is smaller.
        r.sngWedgeTipCalc = 2.0f;
        r.sngWedgeTip = 2.0f;
        r.sngWedgeTotal = 3.0f;
    }

    typCALRES& Row() { return state.CalcRows.at(0); }

    ReadBack Write(std::int16_t unit)
    {
        state.UnitFlag = unit;
        Begin(0);
        state.ReportDoc.TendonColumn = 2; // "2" of the sub-type: 135 mm
        state.ReportDoc.HeadingCounters = {7, 0, 0};
        EXPECT_TRUE(WriteWedgeRestraintLength(state, wd, 0));
        return Finish();
    }
};

TEST_F(DocWedgeTest, RestraintLengthRoundedUpToTheLowerBound)
{
    // The same row serves both systems. The stored lengths stay 688 and 707 mm while the inputs
    // shown beside them change with the unit, Td from 300.0 to 2942.00 kN.
    for (const std::int16_t unit : {0, 1}) {
        const ReadBack doc = Write(unit);
        const std::string text = AllText(doc);
        EXPECT_TRUE(HasParagraph(doc, "7．1　アンカー体長の算出（くさび型アンカー）")) << text;
        EXPECT_TRUE(Contains(doc, "7．1．1　アンカー体拘束具長（la）の算出"));
        EXPECT_TRUE(Contains(doc, "7．1．2　拘束具長の決定とアンカー体長（La）"));
        // τ of the unit system; Fs always of the first entry; Td one name.
        // la1 and la2 take τ and Td in N/mm2 and kN in both systems, and so
        // does the page: 30 kgf/cm2 x 0.0980665 = 2.941995 N/mm2 (2.9420), 300 tf x
        // 9.80665 = 2942.00 kN (it printed 30.00 and 300.0).
        EXPECT_TRUE(Contains(doc, unit == 1 ? "τ = 3.00 (N/mm²)" : "τ = 2.9420 (N/mm²)")) << text;
        EXPECT_TRUE(Contains(doc, "qu = 10 × τ = 30.0"));
        EXPECT_TRUE(HasParagraph(doc, "拘束圧係数　k = 1372.11　[= 253.95・Ln(qu)+508.38]")) << text;
        EXPECT_TRUE(Contains(doc, "= 0.375 × k = 514.5"));
        // τw = q / a / 100 = 514.5 / 2.0 / 100 = 2.57 N/mm2, with its unit.
        EXPECT_TRUE(Contains(doc, "= 2.57 (N/mm²)　　（a = 2.0）"));
        const std::string td = unit == 1 ? "300.0" : "2942.00";
        EXPECT_TRUE(Contains(doc, "Fs = 2.5　　　削孔径　dA = 135 (mm)　　　設計アンカー力　Td = " + td + " (kN)"))
            << text;
        EXPECT_TRUE(HasParagraph(doc, "= 1000 × " + td + " × 2.5 / (2.57 × 135 × π)")) << text;
        EXPECT_TRUE(HasParagraph(doc, "= 688  (mm)  =  0.69  (m)"));
        EXPECT_TRUE(HasParagraph(doc, "= 1000 × " + td + " × 3 / (30.0 × 135 × π)")) << text;
        EXPECT_TRUE(HasParagraph(doc, "= 707  (mm)  =  0.71  (m)"));
        // An equality on purpose: the note on the conversion must be there in gravitational units
        // and must be absent in SI, where nothing is converted.
        EXPECT_EQ(HasParagraph(doc, "※ Td = 300.0 tf、τ = 30.00 kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 "
                                    "kgf/cm² = 0.0980665 N/mm²）。"),
                  unit == 0);
        EXPECT_TRUE(Contains(doc, ") = max(0.69 , 0.71) = 0.71  (m)"));
        EXPECT_TRUE(HasParagraph(doc,
                                 "アンカー体拘束具長(la)は、la = 0.71 m となるが、1.0 m 以上 3.0 m 以下の範囲で 0.2 m "
                                 "丸めとされているため、1.0 m とする。"));
        EXPECT_TRUE(HasParagraph(doc, "hr       =  3.0  -  1.0  =  2.0 (m) "));
        EXPECT_TRUE(HasParagraph(doc, "La       =  la  +  hr   =   1.0  +  2.0   =  3.0  (m)"));
        // Template keys are written between # signs, so a single # left in the text means a key
        // that was not filled.
        EXPECT_EQ(text.find('#'), std::string::npos) << text;
    }
}

TEST_F(DocWedgeTest, CommentAndEmbeddedLengthByTheAdoptedRestraintLength)
{
    // The part shared by the sentences of a length that was changed by rounding. A length already
    // on a 0.2 m step, such as 1.60, gets the short sentence without it.
    const std::string range = "m となるが、1.0 m 以上 3.0 m 以下の範囲で 0.2 m 丸めとされているため、";
    // laMax is the calculated length, la the one rounded up to 0.2 m. 1.65 becomes 1.8; 3.15
    // becomes 3.2, above 3.0, and cannot be placed. hrCalc is 3.0 - la, and hr is never below 1.0:
    // for la = 2.4 the difference 0.6 is shown and then raised to 1.0 with a note.
    const struct {
        float laMax, la, hrCalc, hr;
        std::string comment, hrLine;
    } cases[] = {
        {3.15f, 3.2f, -0.2f, 1.0f, "アンカー体拘束具長(la)は、la = 3.15 " + range + "配置できない。",
         "hr       =  3.0  -  3.2  =  -0.2 (m) ※ hr ≧ 1.0 m より、hr = 1.0 m とする。"},
        {1.6f, 1.6f, 1.4f, 1.4f, "アンカー体拘束具長(la)は、la = 1.60 とする。",
         "hr       =  3.0  -  1.6  =  1.4 (m) "},
        {1.65f, 1.8f, 1.2f, 1.2f, "アンカー体拘束具長(la)は、la = 1.65 " + range + "1.8 m とする。",
         "hr       =  3.0  -  1.8  =  1.2 (m) "},
        {2.4f, 2.4f, 0.6f, 1.0f, "アンカー体拘束具長(la)は、la = 2.40 とする。",
         "hr       =  3.0  -  2.4  =  0.6 (m) ※ hr ≧ 1.0 m より、hr = 1.0 m とする。"},
    };
    // All four fields are set on every pass, so no value of the previous case is left in the row.
    for (const auto& c : cases) {
        Row().sngWedgeLa = c.laMax;
        Row().sngWedgeLaStep = c.la;
        Row().sngWedgeTipCalc = c.hrCalc;
        Row().sngWedgeTip = c.hr;
        const ReadBack doc = Write(1);
        EXPECT_TRUE(HasParagraph(doc, c.comment)) << c.comment << "\n" << AllText(doc);
        EXPECT_TRUE(HasParagraph(doc, c.hrLine)) << c.hrLine;
    }
}

TEST_F(DocWedgeTest, SpecifiedBodyLengthGivesHrAsTheDifference)
{
    // With a given body length, hr is what remains of it: 4.5 - 1.6 = 2.9 m. The row's own 2.0 m
    // from SetUp is not used.
    state.IsLaSpecified = 1;
    Row().sngWedgeLa = 1.6f;
    Row().sngWedgeLaStep = 1.6f;
    state.UnitFlag = 1;
    // Written out instead of calling Write, because ReportLa has to be set between Begin and the
    // section.
    Begin(0);
    state.ReportDoc.ReportLa = 4.5f;
    state.ReportDoc.TendonColumn = 2;
    ASSERT_TRUE(WriteWedgeRestraintLength(state, wd, 0));
    const ReadBack doc = Finish();
    EXPECT_TRUE(HasParagraph(doc, "拘束具埋設区間長(hr)は、余裕を考慮した上、2.9 m とする。")) << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "La       =  la  +  hr   =   1.6  +  2.9   =  4.5  (m)"));
}

TEST_F(DocWedgeTest, GivenCoefficientDropsItsFormulaAndUncomputableLengthsSaySo)
{
    // With type 1 the coefficient is the given one, so the page shows the value without the
    // bracketed formula.
    Row().usrDetail.KUSABI_k_type = 1;
    Row().usrDetail.KUSABI_k = 1500.0f;
    // A length of zero stands for one that could not be computed. Its line says so, but it still
    // takes part in the maximum as 0.00, and the other length, 0.71, decides.
    Row().sngWedgeLa1Mm = 0.0f;
    Row().sngWedgeLa1 = 0.0f;
    // With the type set, the case's own 115 mm takes the place of the specification's 135 mm.
    state.CurrentAncData.intGSakukouType = 1; // the case's own drilling diameter
    state.CurrentAncData.intGSakukou = 115;
    const ReadBack doc = Write(0);
    EXPECT_TRUE(HasParagraph(doc, "拘束圧係数　k = 1500.00　")) << AllText(doc);
    EXPECT_FALSE(Contains(doc, "253.95"));
    EXPECT_TRUE(HasParagraph(doc, "= 計算不可能"));
    EXPECT_TRUE(Contains(doc, "max(0.00 , 0.71)"));
    EXPECT_TRUE(Contains(doc, "dA = 115 (mm)"));
}

TEST_F(DocWedgeTest, SkippedSectionCountsItsThreeHeadings)
{
    Begin(0);
    state.ReportDoc.HeadingCounters = {7, 0, 0};
    // Skipped by page this time, not by OutputMode: page 3 lies before the first page to be
    // output, 4. The heading and its two subsections are counted all the same, giving {7, 1, 2}.
    state.ReportDoc.PageCounter = 3;
    state.ReportDoc.FirstOutputPage = 4;
    EXPECT_TRUE(WriteWedgeRestraintLength(state, wd, 0));
    EXPECT_EQ(state.ReportDoc.HeadingCounters, (std::array<std::int16_t, 3>{7, 1, 2}));
    EXPECT_FALSE(Contains(Finish(), "くさび"));
}

// The old section ended the whole library after its message; now the
// failure is recorded as a print-environment error for the driver to show,
// and the run (and the library) goes on to end the document.
TEST_F(DocWedgeTest, FailureIsReportedAsAPrintErrorToTheDriver)
{
    Row().intTendonNo = 9;
    Begin(0);
    EXPECT_FALSE(WriteWedgeRestraintLength(state, wd, 0));
    EXPECT_TRUE(state.ReportDoc.FailureIsPrintError);
    EXPECT_FALSE(state.ReportDoc.FailedSection.empty());
    EXPECT_FALSE(state.ReportDoc.FailureText.empty());
    EXPECT_TRUE(sink.messages.empty());
}

// ---- RSI anchor ---------------------------------------------------------------------

class DocRsiTest : public AnchorDocTest {
protected:
    // As with the wedge anchor, the row holds finished results that the section prints. Metres are
    // the stored millimetres rounded up to the centimetre: 4974 mm is 4.98 m, 7364 mm is 7.37 m.
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        auto& cond = state.CurrentAncData.usrCond;
        // sngResFri is the friction used under the geotechnical standard, sngStrsFri the one under
        // the building standard. In both, entry 0 is in kgf/cm2 and entry 1 in N/mm2.
        cond[0].sngResFri = 3.0f;
        cond[1].sngResFri = 0.3f;
        cond[0].sngStrsFri = 2.0f;
        cond[1].sngStrsFri = 0.2f;
        cond[0].sngDSafetyFac = 2.5f;
        // Here the index is the standard and not the unit: 0.5 m for the geotechnical one, 1.0 m
        // for the building one. The SI tests show both, so the two meanings of the index must not
        // be mixed.
        cond[0].sngRndUnit = 0.5f;
        cond[1].sngRndUnit = 1.0f;
        state.Criteria.pusrIniM2.sngLow = 3.0f;
        state.Criteria.pusrIniM2.sngUpp = 10.0f;
        state.TendonCache.at(0).sngRsiDt = 16.0f;
        MakeRows(1);
        typCALRES& r = Row();
        r.intMethodKind = 20;
        r.sngTd = 500.0f;
        // The adhesion in kgf/cm2, then N/mm2. In SI it gives lsa = 1000 × 500 / (79.8 × 1.00) =
        // 6266 mm.
        r.usrTendon.sngStrsAdh = {10.0f, 1.0f};
        r.usrDetail.RSI_TauR = 1.5f;
        r.usrDetail.RSI_TauTa = 2.0f;
        r.lngLsa = 6266;
        r.sngLsa = 6.27f;
        r.lngLt = 4974;
        r.sngLt = 4.98f;
        r.lngLa = 7364;
        r.sngLa = 7.37f;
        // The largest of the three lengths, max(6.27, 4.98, 7.37). sngLaRnd is this raised to the
        // next 0.5 m step.
        r.sngLaReq = 7.37f;
        r.sngLaRnd = 7.5f;
    }

    typCALRES& Row() { return state.CalcRows.at(0); }

    // Column 2 of the specification has a drilling diameter of 135 mm. ReportLa = 8.0 shows up in
    // the text when the body length is specified.
    ReadBack Write(std::int16_t unit, std::int16_t column = 2)
    {
        state.UnitFlag = unit;
        Begin(0);
        state.ReportDoc.TendonColumn = column;
        state.ReportDoc.ReportLa = 8.0f;
        state.ReportDoc.HeadingCounters = {8, 0, 0};
        EXPECT_TRUE(WriteRsiBodyLength(state, wd, 0));
        return Finish();
    }
};

TEST_F(DocRsiTest, BondLengthsAndTheirLargestInSi)
{
    const ReadBack doc = Write(1);
    const std::string text = AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "8．1　アンカー体長の算出（RSI）")) << text;
    EXPECT_TRUE(HasParagraph(doc, "8．1．1　テンドン及び注入管とグラウトの付着長"));
    EXPECT_TRUE(HasParagraph(doc, "8．1．2　地盤とグラウトの周面摩擦から求まる定着長"));
    // The decision numbered on as a subsection, not as a third item under
    // the two of the first.
    EXPECT_TRUE(HasParagraph(doc, "8．1．3　アンカー体長の決定")) << text;
    EXPECT_FALSE(Contains(doc, "(3)")) << text;
    // Each length with the values it was worked with: 1000 × 500.0 / (79.8
    // × 1.00), 1000 × 500.0 / (16.0 × π × 2.00), 1000 × 500.0 × 2.5 / (π ×
    // 135 × 0.45); the line "（Td = 500）" gave way to them.
    EXPECT_TRUE(HasParagraph(doc, "= 1000 × 500.0 / (79.8 × 1.00)")) << text;
    EXPECT_TRUE(HasParagraph(doc, "= 1000 × 500.0 / (16.0 × π × 2.00)")) << text;
    EXPECT_TRUE(HasParagraph(doc, "= 1000 × 500.0 × 2.5 / (π × 135 × 0.45)")) << text;
    EXPECT_TRUE(Contains(doc, "U：テンドンの周長 79.8 (mm)　　τb：テンドンの許容付着応力度 1.00 (N/mm²)")) << text;
    EXPECT_TRUE(Contains(doc, "dt：注入管の内径 16.0 (mm)　　τta：注入管とグラウトの許容付着応力度 2.00 (N/mm²)"));
    EXPECT_TRUE(Contains(doc, "Td：設計アンカー力 (kN)　　Fs：安全率 2.5　　dA：削孔径 135 (mm)"));
    EXPECT_TRUE(Contains(doc, "τ：地盤とグラウトの周面摩擦抵抗 (N/mm²)"));
    // τR and the skin friction it multiplies: 1.5 × 0.30 = 0.45.
    EXPECT_TRUE(Contains(doc, "τR × (地盤の周面摩擦抵抗) = 1.5 × 0.30 = 0.45")) << text;
    EXPECT_TRUE(Contains(doc, "Fs：安全率 2.5　　dA：削孔径 135 (mm)"));
    EXPECT_TRUE(Contains(doc, "周面摩擦の増加率 1.5"));
    EXPECT_TRUE(HasParagraph(doc, "= 6266  (mm)  =  6.27 (m)"));
    EXPECT_TRUE(HasParagraph(doc, "= 4974  (mm)  =  4.98 (m)"));
    EXPECT_TRUE(HasParagraph(doc, "= 7364  (mm)  =  7.37 (m)"));
    // la to the centimetre as lsa and lsa' and as its line above (7.37).
    EXPECT_TRUE(Contains(doc, "= max(6.27 , 4.98 , 7.37) = 7.37 (m)")) << text;
    EXPECT_TRUE(HasParagraph(doc, "アンカー体長（La）は La = 7.37 m となるが、0.5 m 単位で切り上げ 7.5 m とする。"));
    // No template key may be left standing between # signs.
    EXPECT_EQ(text.find('#'), std::string::npos) << text;
}

TEST_F(DocRsiTest, GravitationalUnitsTakeTheFirstEntriesAndLabelCentimetres)
{
    Row().sngTd = 7.2f;
    // In gravitational units this field is in centimetres, so 737 is 7.37 m. lngLsa stays in
    // millimetres in both systems, which is why its line still reads 6266 (mm).
    Row().lngLa = 737;
    const ReadBack doc = Write(0);
    // lsa and lsa' are worked in kN and N/mm2: 7.2 tf x 9.80665 = 70.61 kN,
    // 10 kgf/cm2 x 0.0980665 = 0.980665 N/mm2, printed 0.9807 (to 0.001 the
    // line would give a millimetre less than lsa; the page printed 7.2 and
    // 10.00), the case's own values noted. la is worked in tf, kgf/cm2 and
    // dA in cm (135 mm = 13.5 cm; the page said mm).
    EXPECT_TRUE(HasParagraph(doc, "= 1000 × 70.61 / (79.8 × 0.9807)")) << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "= 1000 × 70.61 / (16.0 × π × 2.00)"));
    EXPECT_TRUE(Contains(doc, "許容付着応力度 0.9807 (N/mm²)"));
    EXPECT_TRUE(HasParagraph(doc, "※ Td = 7.2 tf、τb = 10.00 kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 "
                                  "kgf/cm² = 0.0980665 N/mm²）。"));
    EXPECT_TRUE(Contains(doc, "(地盤の周面摩擦抵抗) = 1.5 × 3.00 = 4.50"));
    EXPECT_TRUE(HasParagraph(doc, "= 1000 × 7.2 × 2.5 / (π × 13.5 × 4.50)"));
    EXPECT_TRUE(Contains(doc, "Td：設計アンカー力 (tf)　　Fs：安全率 2.5　　dA：削孔径 13.5 (cm)"));
    EXPECT_TRUE(Contains(doc, "τ：地盤とグラウトの周面摩擦抵抗 (kgf/cm²)"));
    EXPECT_TRUE(HasParagraph(doc, "= 737  (cm)  =  7.37 (m)"));
    EXPECT_TRUE(HasParagraph(doc, "= 6266  (mm)  =  6.27 (m)"));
}

TEST_F(DocRsiTest, BuildingStandardUsesItsFrictionAndRoundingUnit)
{
    // Changes two picks at once: the friction becomes 0.20, so 1.5 × 0.20 = 0.30, and the rounding
    // unit in the sentence becomes 1.0 m. The 7.5 m is the row's stored value and is not rounded
    // again.
    state.CurrentAncData.bytAssType = 1;
    const ReadBack doc = Write(1);
    EXPECT_TRUE(Contains(doc, "(地盤の周面摩擦抵抗) = 1.5 × 0.20 = 0.30")) << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "アンカー体長（La）は La = 7.37 m となるが、1.0 m 単位で切り上げ 7.5 m とする。"));
}

TEST_F(DocRsiTest, DecisionSentence)
{
    // Equal lengths give the plain sentence. A specified length comes before rounding and prints
    // ReportLa, 8.0, instead of 7.5. A calculated 2.4 m lies below the range and is raised to 3.0
    // m, while exactly 3.0 m counts as inside and is rounded to 3.5 m.
    const struct {
        float calc, rounded;
        std::int16_t specified;
        std::string sentence;
    } cases[] = {
        {7.5f, 7.5f, 0, "アンカー体長（La）は La = 7.50 m とする。"},
        {7.37f, 7.5f, 1, "アンカー体長（La）は La = 7.37 m となるが、余裕を考慮した上 8.0 m とする。"},
        {2.4f, 2.5f, 0,
         "アンカー体長（La）は La = 2.40 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"},
        {3.0f, 3.5f, 0, "アンカー体長（La）は La = 3.00 m となるが、0.5 m 単位で切り上げ 3.5 m とする。"},
    };
    for (const auto& c : cases) {
        Row().sngLaReq = c.calc;
        Row().sngLaRnd = c.rounded;
        // Set on every pass, so the flag of the specified case does not carry over to the next
        // ones.
        state.IsLaSpecified = c.specified;
        const ReadBack doc = Write(1);
        EXPECT_TRUE(HasParagraph(doc, c.sentence)) << c.sentence << "\n" << AllText(doc);
    }
}

TEST_F(DocRsiTest, DrillingDiameterOfTheCaseElseOfTheSpecificationElseADash)
{
    // Column 3 of the specification has none: the page says so, no key
    // reaches it.
    EXPECT_TRUE(Contains(Write(1, 3), "dA：削孔径 － (mm)"));
    // The case's own diameter comes first, so the same column 3 that gave a dash now shows 115 mm.
    state.CurrentAncData.intGSakukouType = 1;
    state.CurrentAncData.intGSakukou = 115;
    EXPECT_TRUE(Contains(Write(1, 3), "dA：削孔径 115 (mm)"));
}

// Skipped, the section counts the headings it writes: 8．3 and its three
// subsections (the lengths, the ground's length, the decision).
TEST_F(DocRsiTest, SkippedSectionCountsItsFourHeadings)
{
    Begin(0);
    // One heading and three subsections: the second counter goes from 2 to 3 and the third ends at
    // 3.
    state.ReportDoc.HeadingCounters = {8, 2, 0};
    state.ReportDoc.OutputMode = 2;
    EXPECT_TRUE(WriteRsiBodyLength(state, wd, 0));
    EXPECT_EQ(state.ReportDoc.HeadingCounters, (std::array<std::int16_t, 3>{8, 3, 3}));
    EXPECT_FALSE(Contains(Finish(), "RSI"));
}

TEST_F(DocRsiTest, FailureIsReportedAsAPrintErrorToTheDriver)
{
    state.UnitFlag = 1;
    Begin(0);
    state.ReportDoc.TendonColumn = 7; // outside the specification's five drilling diameters
    // A column that exists but has no diameter is printed as a dash; a column that does not exist
    // fails the section. The failure is recorded for the driver and no message is sent from here.
    EXPECT_FALSE(WriteRsiBodyLength(state, wd, 0));
    EXPECT_TRUE(state.ReportDoc.FailureIsPrintError);
    EXPECT_FALSE(state.ReportDoc.FailedSection.empty());
    EXPECT_FALSE(state.ReportDoc.FailureText.empty());
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace tarvek::anchor::basReportDoc::doc_tendon_test
