// The result side of the library without windows: the shown and the silent
// calculation are one run (same rows, same order, same messages), the
// window is handed a finished calculation, and the operations the result
// dialogs call leave the state the buttons promise.

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/ResultStateFixture.h"
#include "anchorcalc/tests/basCalFixture.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

namespace tarvek::anchor {
namespace {

using namespace testing;

// The windows as the engine sees them: the result dialog records what it was
// handed, when it was opened.
class SeeingWindows : public AnchorWindows {
public:
    bool ShowConditionsForm(clsAnchor&) override { return false; }
    void ShowResultDialog(ResultSession& session) override
    {
        // The values are copied while the window is being opened, so a test can look at them after
        // the run and still learn what the session held at that moment.
        ++resultShown;
        viewRows = session.View().rows;
        tableRows = session.Table().rows.size();
        closed1 = session.State().Closed1;
    }
    void ShowLengthDialog(ResultSession&, std::int16_t, std::int16_t) override {}
    void ShowCriteriaEditor(clsAnchor&, CriteriaEditor) override {}
    void ShowSearchConditionTable(clsAnchor&, catalogdb::CatalogDatabase&) override {}
    void ShowReportPreview(clsAnchor&) override {}
    std::int16_t OutputReportDoc(clsAnchor&, std::int32_t) override { return 0; }

    int resultShown = 0;
    // -9 matches no row count a case expects (6 or -1), so a window that was not opened can't pass
    // for one that was handed the right rows.
    std::int16_t viewRows = -9;
    std::size_t tableRows = 0;
    std::uint8_t closed1 = 0;
};

// One library on small scratch catalogues: method (1, 1) with
// specifications of 120, 240 and 360 kN in tendon type 0.
struct ScratchLibrary {
    // With false the folder is created but stays empty, so the run finds the place of the
    // catalogues without the files in it.
    explicit ScratchLibrary(bool withCatalogues)
    {
        const auto folder = dir.path() / "AncDB00";
        std::filesystem::create_directories(folder);
        if (withCatalogues) {
            createCatalogue(folder, kTmstFileName, TmstSchema(), StandardTmstRows("0"));
            createCatalogue(folder, kTendonFileName, TendonSchema(), StandardTendonRows());
        }
        // The library gets the parent folder; the catalogues lie one level below it in AncDB00.
        lib.DataPath(dir.path());
        lib.Set_pintUnit(1);
        // This has to come before the loop below, which widens the inclination limits; in the
        // other order the factory limits would replace the wide ones again.
        SetFactoryCriteria(MutableState(lib).Criteria);
        // Inclination limits of both designs wide enough for every case here.
        for (typM0ls& limits : MutableState(lib).Criteria.pusrIniM0.usrVal)
            limits = {0.0f, 90.0f};
        lib.SetWindows(&windows);
    }

    // The order of the members matters: the library is built last, because it is bound to the
    // sink, and destroyed first, while the sink and the windows it points to still exist. Copying
    // the struct would leave the copy's library with a pointer to the windows of the original.
    ScratchFolder dir;
    RecordingMessageSink sink;
    SeeingWindows windows;
    clsAnchor lib{sink};
};

struct RunCase {
    const char* name;
    bool catalogues;
    std::int16_t method; // method of the second entry (9 is not in the catalogue)
    std::int16_t type;   // tendon type of the second entry (2 has no specification)
    // Two entries at three angles give 6; -1 stands for a run that could not use its catalogues.
    std::int16_t expectedRows;
};

class ShownAndSilentRun : public ::testing::TestWithParam<RunCase> {};

// The messages of one library, its scratch folder named alike for both.
std::vector<std::pair<std::string, std::string>> texts(const ScratchLibrary& library)
{
    const std::string folder = library.dir.path().string();
    std::vector<std::pair<std::string, std::string>> out;
    for (const Message& m : library.sink.messages) {
        std::string text = m.text;
        // Each search starts again at the front until the path is gone. Without the replacement
        // the two libraries could not have equal texts, because each one works in a folder of its
        // own.
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder))
            text.replace(at, folder.size(), "<folder>");
        out.emplace_back(m.caption, text);
    }
    return out;
}

TEST_P(ShownAndSilentRun, GiveTheSameRowsInTheSameOrderAndTheSameMessages)
{
    const RunCase& c = GetParam();
    // Horizontal force 150 kN/m in SI, 20 to 40 degrees by 10, two entries:
    // Td 159.7, 173.2 and 195.9 kN (see the result dialog tests).
    typANCINF rec = SiHorizontalCase(150.0f, 20.0f, 40.0f, 10.0f);
    AddEntry(rec, 1, 1, 0);
    AddEntry(rec, 1, c.method, c.type);

    ScratchLibrary shown(c.catalogues);
    ScratchLibrary silent(c.catalogues);
    // Sort mode 0 lists the rows in calculation order, which lets them be compared one by one with
    // those of the silent run.
    shown.lib.PosSortKey(0);
    typ_Anc quantities;
    shown.lib.ExecCalc(rec, 0, 0, nullptr, nullptr, quantities);
    silent.lib.ExecCalcA(rec, 0, 0, nullptr);

    // The window was handed a finished calculation.
    EXPECT_EQ(shown.windows.resultShown, 1);
    EXPECT_EQ(shown.windows.viewRows, c.expectedRows);
    // The count is cut off at 0 before the cast: a failed run reports -1, which would turn into a
    // huge unsigned number, while its table simply has no rows.
    EXPECT_EQ(shown.windows.tableRows, static_cast<std::size_t>(std::max<std::int16_t>(c.expectedRows, 0)));
    EXPECT_EQ(shown.windows.closed1, 2);
    // The silent run has to leave the same code as the shown one, although no dialog was opened
    // for it.
    EXPECT_EQ(silent.lib.Closed1(), 2);

    EXPECT_EQ(shown.lib.ResultCount(), silent.lib.ResultCount());
    EXPECT_EQ(shown.lib.ResErrorNumber(), silent.lib.ResErrorNumber());
    // The stored rows are compared whole, and the lists handed to the caller separately below, so
    // a difference that arises only in the hand-over is found too.
    EXPECT_EQ(MutableState(shown.lib).CalcRows, MutableState(silent.lib).CalcRows);
    std::vector<TypKekka> shownRows;
    std::vector<TypKekka> silentRows;
    shown.lib.MVkekka(shownRows);
    silent.lib.MVkekka(silentRows);
    EXPECT_EQ(shownRows, silentRows);
    std::vector<typ_Anc> shownAnchors;
    std::vector<typ_Anc> silentAnchors;
    shown.lib.Joy(shownAnchors);
    silent.lib.Joy(silentAnchors);
    EXPECT_EQ(shownAnchors, silentAnchors);
    EXPECT_EQ(texts(shown), texts(silent));
    // Failed runs have no first row to look at. The size is asserted rather than expected, so a
    // short list ends the test before the index is used. 159.7 is the value at 20 degrees, so the
    // smallest angle comes first.
    if (c.expectedRows > 0) {
        ASSERT_EQ(shownRows.size(), static_cast<std::size_t>(c.expectedRows));
        EXPECT_FLOAT_EQ(shownRows[0].sngTd, 159.7f);
    }
}

// An entry without specification still yields its three rows, so the count stays 6. A method
// missing from the catalogue spoils the whole run instead: the result is -1 even though the first
// entry is valid. GoogleTest accepts only letters, digits and underscores in the names given here,
// and they must differ.
INSTANTIATE_TEST_SUITE_P(Cases, ShownAndSilentRun,
                         ::testing::Values(RunCase{"TwoEntriesThreeAngles", true, 1, 0, 6},
                                           RunCase{"AnEntryWithoutSpecification", true, 1, 2, 6},
                                           RunCase{"CataloguesMissing", false, 1, 0, -1},
                                           RunCase{"MethodMissingFromTheCatalogue", true, 9, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResultSessionRun, AFailingCheckOfTheSilentRunKeepsTheRowsAndShowsNoWindow)
{
    ScratchLibrary s(true);
    typANCINF rec = SiHorizontalCase(150.0f, 20.0f, 40.0f, 10.0f);
    AddEntry(rec, 1, 1, 0);
    s.lib.ExecCalcA(rec, 0, 0, nullptr);
    ASSERT_EQ(s.lib.ResultCount(), 3);
    // No entries are left to calculate, so the second run fails its check. The 3 rows (one entry
    // at 20, 30 and 40 degrees) must still be those of the first run.
    rec.intTendonNum = 0;
    s.lib.ExecCalcA(rec, 0, 0, nullptr);
    EXPECT_EQ(s.lib.ResultCount(), 3);
    EXPECT_EQ(s.windows.resultShown, 0);
}

TEST(ResultSessionRun, AnErrorOfTheRunReachesTheCallerAndOpensNoWindow)
{
    // A unit flag outside the record layout stops the run with an error.
    ScratchLibrary s(true);
    typANCINF rec = SiHorizontalCase(150.0f, 20.0f, 40.0f, 10.0f);
    AddEntry(rec, 1, 1, 0);
    // Replaces the unit 1 that the fixture has set; the record itself stays valid, so the flag
    // alone causes the error.
    s.lib.Set_pintUnit(2);
    typ_Anc quantities;
    EXPECT_THROW(s.lib.ExecCalc(rec, 0, 0, nullptr, nullptr, quantities), VbError);
    EXPECT_EQ(s.windows.resultShown, 0);
    EXPECT_TRUE(MutableState(s.lib).ResultGridWanted);
}

// ---- the operations of the dialogs on rows built by hand -------------------------------

class ResultSessionOps : public ::testing::Test {
protected:
    // Builds three rows: row 0 plain, row 1 of kind 3 (KTB) at 30 degrees on the second
    // specification, row 2 without specification. The caches must come first, because the sort
    // keys of the rows are made from the tendon cache, and the session opens last, on the filled
    // table.
    ResultSessionOps()
    {
        SetResultCaches(MutableState(lib));
        typCALRES ktb = ResultRow(3, 1, 1, 1);
        // Differs from the 4.5 of the other usable row, so a total built on the wrong row shows up
        // in the length test.
        ktb.sngLaDes = 6.0f;
        SetResultRows(MutableState(lib), {ResultRow(0, 0, 0), ktb, OutRow(1)});
        session.ShowLastCalculation();
    }

    RecordingMessageSink sink;
    clsAnchor lib{sink};
    // Must stay below the library, from which it is initialised.
    ResultSession session = lib.Results();
};

TEST_F(ResultSessionOps, ButtonsFollowTheCheckColumn)
{
    // The first flag needs exactly one checked row, the second also a specification in that row,
    // and the third the maintenance switch on top of both.
    const struct {
        std::vector<bool> checks;
        bool maintenanceWorks;
        ResultButtonStates on;
    } cases[] = {
        {{false, false, false}, true, {false, false, false}},
        {{true, false, false}, false, {true, true, false}},
        {{true, false, false}, true, {true, true, true}},
        {{false, false, true}, true, {true, false, false}}, // no specification: reports only
        {{true, true, false}, true, {false, false, false}}, // two rows
    };
    for (const auto& c : cases) {
        lib.IsIjikanri(c.maintenanceWorks);
        EXPECT_EQ(session.ButtonsFor(c.checks), c.on);
    }
}

TEST_F(ResultSessionOps, OpeningChecksTheLastRowButEnablesNothing)
{
    lib.PosCheckNo(2);
    // The flag and the code below start with values that opening must change; otherwise the checks
    // would also pass if opening did nothing.
    MutableState(lib).HasChangedFlag = true;
    lib.Closed1(0);
    const ResultDialogView& v = session.ShowLastCalculation();
    EXPECT_EQ(v.checkedRow, 2);
    EXPECT_EQ(v.rows, 3);
    EXPECT_FALSE(v.empty);
    EXPECT_EQ(lib.Closed1(), 2);
    EXPECT_FALSE(MutableState(lib).HasChangedFlag);
    EXPECT_EQ(v.title, "アンカー工計算結果");
    EXPECT_EQ(v.handOverCaption, "反力体計算へ");
}

TEST_F(ResultSessionOps, WaysOutLeaveTheirNextStepCode)
{
    const struct {
        ResultNextStep step;
        std::vector<bool> checks;
        bool closes;
        std::uint8_t closed1;
    } cases[] = {
        {ResultNextStep::CostEstimate, {true, false, false}, true, 0},
        {ResultNextStep::Maintenance, {false, true, false}, true, 4},
        {ResultNextStep::QuantityList, {false, true, false}, true, 3},
        {ResultNextStep::QuantityList, {false, false, true}, false, 2}, // no specification: refused
        {ResultNextStep::CostEstimate, {false, false, false}, false, 2},
    };
    for (const auto& c : cases) {
        // Opening again puts the code back to 2. A refused step must leave that 2 standing, and
        // without the reset the code of the case before would still be there.
        session.ShowLastCalculation();
        // Answers a question on the way out with Yes, so a case that does not close was refused by
        // the rules and not by the user.
        sink.answerWith = MessageAnswer::Yes;
        EXPECT_EQ(session.ChooseNextStep(c.step, c.checks), c.closes);
        EXPECT_EQ(lib.Closed1(), c.closed1);
    }
    EXPECT_EQ(MutableState(lib).CurSuuryouJyouken.Int_Stdd2, 5); // the quantity list filled the KTB row's conditions
}

TEST_F(ResultSessionOps, OutputsSetTheReportSettings)
{
    AnchorState& s = MutableState(lib);
    // An arbitrary zoom that a printed report must leave alone, while document output replaces it
    // with 80.
    s.PreviewZoom = 7;
    EXPECT_EQ(session.PrepareReport(ReportOutput::Print, {true, false, false}), std::optional<std::int16_t>(0));
    EXPECT_EQ(s.DialogMode, 1);
    EXPECT_EQ(s.PreviewZoom, 7);
    // The returned number is not the row: row 0 is checked in both calls, yet printing gives 0 and
    // the document 1. Without a checked row there is no value at all.
    EXPECT_EQ(session.PrepareReport(ReportOutput::Document, {true, false, false}), std::optional<std::int16_t>(1));
    EXPECT_EQ(s.DialogMode, 0);
    EXPECT_EQ(s.PreviewZoom, 80);
    EXPECT_EQ(session.PrepareReport(ReportOutput::Preview, {false, false, false}), std::nullopt);

    session.PrepareList(ReportOutput::Preview);
    EXPECT_EQ(s.DialogMode, 0);
    EXPECT_EQ(s.PreviewZoom, 80);
    EXPECT_EQ(s.PreviewIsReport, 0);
    // Unlike a printed report, a printed list does set the zoom, here from 80 to 100.
    session.PrepareList(ReportOutput::Print);
    EXPECT_EQ(s.DialogMode, 1);
    EXPECT_EQ(s.PreviewZoom, 100);
}

TEST_F(ResultSessionOps, HandOverGoesThroughTheSession)
{
    // Starting at 1 makes the reset visible: the refused attempt leaves 1, the accepted one sets
    // 0, and the confirmed hand-over ends at 1 again.
    MutableState(lib).HandOverConfirmed = 1;
    EXPECT_FALSE(session.BeginHandOver({false, false, true})); // no specification: refused
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "選択した規格は処理対象外です。\r有効な規格を選択してください。");
    EXPECT_EQ(lib.OppCalClose_Flag(), 1); // refused before anything was reset

    EXPECT_TRUE(session.BeginHandOver({false, true, false}));
    EXPECT_EQ(lib.OppCalClose_Flag(), 0);
    const HandOverView v = session.HandOverShown();
    EXPECT_EQ(v.specification, "F100TB");
    EXPECT_EQ(v.inclination, "  30.0 ");
    // The row holds 123.45 as a float, which lies just below that number. Rounding its binary
    // value would print 123.4, so the text must come from rounding the decimal value, half up.
    EXPECT_EQ(v.td, " 123.5");
    EXPECT_EQ(v.title, "反力体計算(詳細計算)へ代入");
    EXPECT_TRUE(session.ConfirmHandOver());
    session.FinishHandOver();
    EXPECT_EQ(lib.OppCalClose_Flag(), 1);
    EXPECT_EQ(lib.AncPlateType(), 2); // KTB
}

TEST_F(ResultSessionOps, HandedOverFreeLengthsReachTheReportInEitherCase)
{
    AnchorState& s = MutableState(lib);
    s.FreeLengths[0] = 5.0;
    s.FreeLengths[1] = 6.5;
    s.FreeLengthCount = 2;
    // 6.0 belongs to the second of the three rows, so this number counts from 1.
    s.PosCheckNo = 2; // La 6.0
    // The type decides whether the free lengths are shown, but not whether they are handed over.
    for (std::uint8_t extType : {0, 1}) {
        s.CurrentAncData.bytExtType = extType;
        // The report output further down sets this to 1; without the reset the second pass would
        // find it set already and prove nothing.
        s.IsFreeLengthInput = 0;
        const LengthDialogView v = session.OpenLength(0, 1);
        EXPECT_EQ(v.freeLengthsShown, extType == 0);
        ASSERT_EQ(v.gridRows, 2);
        // The cast makes a failure print the number, since a stream writes an 8-bit value as a
        // character.
        ASSERT_EQ(v.handedOver.size(), 2u) << int(extType);
        EXPECT_EQ(v.handedOver[1].first, "6.50");
        EXPECT_EQ(v.handedOver[1].second, "12.50"); // 6.0 + 6.5

        LengthReport::OutputRequest request;
        request.calcReport = true;
        request.freeLengthInput = true;
        request.freeLengths = {5.0, 6.5};
        request.totalFilled = {true, true};
        EXPECT_EQ(session.StartReportOutput(request, 0), LengthOutput::Preview);
        EXPECT_EQ(s.IsFreeLengthInput, 1) << int(extType);
        ASSERT_EQ(s.FreeLengthRows.size(), 2u);
        EXPECT_FLOAT_EQ(s.FreeLengthRows[1].sngL, 12.5f);
    }
    // Opened from the result dialog nothing is handed over.
    EXPECT_TRUE(session.OpenLength(0, 0).handedOver.empty());
}

} // namespace
} // namespace tarvek::anchor
