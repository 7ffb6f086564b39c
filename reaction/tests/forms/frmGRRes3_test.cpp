// The GRASP result window on a library set up in memory (a D16 bar, the GRASP
// working row, two lower base plates): opened from the GRASP dialog's "計算"
// and from the automatic design, the members and the hand-checked check with
// its verdict colours (a value equal to its allowable is blue), zero sizes
// and a check that cannot be worked out showing nothing, the report
// hand-over through a fake driver with the case's record put back after
// every output (a failed one too), the Word output's busy state, the cost
// hand-off and the selection-sheet note. Then the GRASP standard members
// dialog, read only and editable, on a copy of the factory database.

#include "reaction/forms/designtables/frmGRRes3.h"
#include "reaction/forms/designtables/frmNijiGRASP2.h"

#include "common/MessageSink.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/calc/frmCalcGRASP.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/forms/results/ResultWindowKit.h"
#include "reaction/tests/GraspHandCase.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "reaction/tests/forms/ResultWindowFixture.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::reaction::forms::grres3_test {
namespace {

// What the driver saw of the case when each output loaded its data.
struct Seen {
    float q = 0;
    float mmax = 0;
    GraspReportBlock grasp;
    PrnHaikinChosen bars;
};

class FakeReports : public ResultReports {
public:
    void LoadReportData(clsHanryoku& lib, ResultReportData& data) override
    {
        seen.push_back(Seen{lib.HanData().q, lib.HanData().Mmax[0], data.Grasp, data.PrnHaikin[0].Chosen});
    }
    void PrintReport(QWidget*, int buttonIndex, int kind) override
    {
        if (fail)
            throw std::runtime_error("printer gone");
        printed.emplace_back(buttonIndex, kind);
    }
    void StartWordReport(QWidget* window, int kind, ResultReportData& data, const std::function<bool()>&) override
    {
        auto* w = qobject_cast<frmGRRes3*>(window);
        busyDuringWord = w != nullptr && w->IsBusy();
        if (w != nullptr) {
            w->close();
            closedWhileBusy = !w->isVisible();
        }
        words.push_back(kind);
        data.WordCancelled = cancelWord;
    }
    std::vector<Seen> seen;
    std::vector<std::pair<int, int>> printed;
    std::vector<int> words;
    bool fail = false;
    bool cancelWord = false;
    bool busyDuringWord = false;
    bool closedWhileBusy = true;
};

// Runs look on the modal window of type W that the next action opens, then
// closes it; a window that does not open fails the test and closes
// whatever did.
template <class W> void whenOpen(std::function<void(W&)> look)
{
    QTimer::singleShot(0, [look] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* w = qobject_cast<W*>(modal);
        if (w == nullptr) {
            ADD_FAILURE() << "no such window; open: " << (modal ? modal->objectName().toStdString() : "none");
            if (modal != nullptr)
                modal->close();
            return;
        }
        look(*w);
        w->close();
    });
}

QString text(const QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

widgets::SpreadGrid& grid(const QWidget& w, const char* name)
{
    return *w.findChild<widgets::SpreadGrid*>(QString::fromLatin1(name));
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

class GraspResultTest : public testkit::ResultWindowFixture<FakeReports> {
protected:
    GraspResultTest()
    {
        lib.SIunit(true);
        lib.SetWindows(&forms);
        HanryokuState& st = MutableState(lib);
        st.Tables.GraspTable.resize(14);
        testbodies::graspBarsAndCover(st);
        LowerBasePlateRow small;
        small.Name = "敷板A";
        small.Hen = 200;
        LowerBasePlateRow large;
        large.Name = "敷板B";
        large.Hen = 300;
        st.GraspMembers.LowerBasePlateTable = {small, large};

        // qu 1500 against qt 1500 and σsa1 175.8 against σs1 175.8: equal, blue.
        testbodies::graspHandRecord(rec);
        rec.Kyoyou[6] = 90; // σs is 90.7: red
        rec.G_RC_B = "1500";
        rec.G_RC_t = "300";
        rec.G_BP_B = "400";
        rec.G_BP_t = "16";
        rec.G_TekkinNum = "8";
        st.HanInf = rec;
    }

    // The working row as the GRASP dialog's "計算" leaves it.
    void chooseMembers(float rcSide, float rcThickness, float plateSide, float plateThickness)
    {
        GraspRow& work = MutableState(lib).Tables.GraspTable.front();
        work.RC_B = rcSide;
        work.RC_t = rcThickness;
        work.BP_B = plateSide;
        work.BP_t = plateThickness;
        work.ShikiitaName = "敷板A";
        work.ShikiitaHen = 200;
        work.TekkinNum = 8;
    }

    HanryokuForms forms;
    typHanInf rec{};
};

// The check of RC-1530 / BP4016 over a 200 mm lower plate with eight D16 bars,
// worked by hand: B 1.5, d 0.234, a1 0.55, b 0.4, a2 0.1 (m); q 134, M1 30.25,
// S1 110; As 1588.8, p 0.0045, k 0.306, j 0.898; σs 90.7, σc 2.67, τ 0.314,
// τ0 1.309; qt 1500, M2 3, S2 60, σs1 175.8, τs1 9.38.
void expectHandCheckedResult(const frmGRRes3& w)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral("GRASP計算結果"));
    EXPECT_EQ(w.findChild<widgets::NumberBox*>(QStringLiteral("imnTd"))->value(), 300.0);
    EXPECT_EQ(text(w, "lbl1jiKintyou"),
              QStringLiteral("設計アンカー力の 80 ％ より、一次緊張定着荷重 Tt は、 240.0 (kN/本) となる。"));
    EXPECT_EQ(text(w, "LblRC_2"), QStringLiteral("RC-1530"));
    EXPECT_EQ(text(w, "LblRC_0"), QStringLiteral("1500"));
    EXPECT_EQ(text(w, "LblRC_1"), QStringLiteral("300"));
    EXPECT_EQ(text(w, "LblRC_3"), QStringLiteral("234"));
    EXPECT_EQ(text(w, "LblShiatu_2"), QStringLiteral("BP4016"));
    EXPECT_EQ(text(w, "LblShiatu_0"), QStringLiteral("400"));
    EXPECT_EQ(text(w, "LblShiatu_1"), QStringLiteral("16"));
    EXPECT_EQ(text(w, "LblTekkin"), QStringLiteral("( 主鉄筋 : D16 × 8 本 )"));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("lblNotComputed"))->isHidden());

    struct Case {
        const char* grid;
        int col;
        const char* computed;
        QColor colour;
        const char* allowable;
    };
    const Case cases[] = {
        {"SpdOuryoku", 1, "90.7", kRed, "90"},
        {"SpdOuryoku", 2, "2.7", kBlue, "8.0"},
        {"SpdOuryoku", 3, "0.314", kBlue, "0.390"},
        {"SpdOuryoku", 4, "1.309", kBlue, "1.40"},
        {"SpdOuryoku", 5, "175.8", kBlue, "175.8"},
        {"SpdOuryoku", 6, "9.38", kBlue, "80.0"},
        {"SpdRC", 1, "134", kBlue, "200"},
        {"SpdRC", 2, "30.25", QColor(0, 0, 0), ""},
        {"SpdRC", 3, "110.00", QColor(0, 0, 0), ""},
        {"SpdShiatu", 1, "1500", kBlue, "1500"},
        {"SpdShiatu", 2, "3.00", QColor(0, 0, 0), ""},
        {"SpdShiatu", 3, "60.00", QColor(0, 0, 0), ""},
    };
    for (const Case& c : cases) {
        const widgets::SpreadGrid& g = grid(w, c.grid);
        EXPECT_EQ(g.text(c.col, 1), QString::fromUtf8(c.computed)) << c.grid << " " << c.col;
        EXPECT_EQ(g.foreColor(c.col, 1), c.colour) << c.grid << " " << c.col;
        EXPECT_EQ(g.text(c.col, 2), QString::fromUtf8(c.allowable)) << c.grid << " " << c.col;
    }
    EXPECT_EQ(grid(w, "SpdRC").headerText(0, 1), QStringLiteral("q\n(kN/m2)"));
    EXPECT_EQ(grid(w, "SpdShiatu").headerText(0, 1), QStringLiteral("qt\n(kN/m2)"));
    EXPECT_EQ(grid(w, "SpdOuryoku").headerText(0, 4), QStringLiteral("τo"));
}

TEST_F(GraspResultTest, TheDialogsCalculationShowsTheCheckOfItsMembers)
{
    frmCalcGRASP dialog(lib, forms);
    bool opened = false;
    whenOpen<frmGRRes3>([&opened](frmGRRes3& w) {
        opened = true;
        expectHandCheckedResult(w);
    });
    dialog.findChild<QPushButton*>(QStringLiteral("cmdButton_0"))->click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
}

TEST_F(GraspResultTest, AnAutomaticDesignsPatternShowsItsSizesWithNamesMadeFromThem)
{
    bool opened = false;
    whenOpen<frmGRRes3>([&opened](frmGRRes3& w) {
        opened = true;
        expectHandCheckedResult(w);
    });
    lib.ExecCalcFromAuto(rec, lib.State().Han2Inf, "", {}, nullptr);
    EXPECT_TRUE(opened);
}

TEST_F(GraspResultTest, AZeroSizeShowsNoNamesNoCheckAndHandsOverNothingOfAnEarlierCheck)
{
    // An earlier check (the automatic sizing's, say) left its values.
    basCalcGRASP::GraspCheckResult stale;
    stale.Computed = true;
    stale.RcPressure = 999;
    stale.PlatePressure = 999;
    stale.EffectiveDepth = 0.5f;
    MutableState(lib).GraspResult = stale;
    const float sizes[][4] = {{0, 300, 400, 16}, {1500, 0, 400, 16}, {1500, 300, 0, 16}, {1500, 300, 400, 0}};
    for (const auto& s : sizes) {
        chooseMembers(s[0], s[1], s[2], s[3]);
        reports.seen.clear();
        frmGRRes3 w(lib);
        EXPECT_TRUE(text(w, "LblRC_2").isEmpty() || text(w, "LblShiatu_2").isEmpty());
        EXPECT_EQ(text(w, "LblRC_3"), QString());
        for (const char* name : {"SpdOuryoku", "SpdRC", "SpdShiatu"})
            for (int c = 1; c <= grid(w, name).maxCols(); ++c)
                for (int r = 1; r <= 2; ++r)
                    EXPECT_EQ(grid(w, name).text(c, r), QString()) << name << " " << c << "," << r;
        w.findChild<QPushButton*>(QStringLiteral("cmdGRRES1_14_0"))->click();
        ASSERT_EQ(reports.seen.size(), 1u);
        EXPECT_EQ(reports.seen[0].q, 0.0f);
        EXPECT_EQ(reports.seen[0].grasp.PlatePressure, 0.0);
        EXPECT_EQ(reports.seen[0].bars.SigmaS, 0.0f);
    }
}

TEST_F(GraspResultTest, ACheckThatCannotBeWorkedOutShowsEmptyGridsAndSaysSo)
{
    MutableState(lib).Han2Inf.Grasp_c = 400; // deeper than the 300 mm plate: no effective depth
    chooseMembers(1500, 300, 400, 16);
    frmGRRes3 w(lib);
    EXPECT_EQ(text(w, "LblRC_2"), QStringLiteral("RC-1530"));
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("lblNotComputed"))->isHidden());
    for (const char* name : {"SpdOuryoku", "SpdRC", "SpdShiatu"})
        for (int c = 1; c <= grid(w, name).maxCols(); ++c)
            EXPECT_EQ(grid(w, name).text(c, 1), QString()) << name << " " << c;
    w.findChild<QPushButton*>(QStringLiteral("cmdGRRES1_14_1"))->click();
    ASSERT_EQ(reports.seen.size(), 1u);
    EXPECT_EQ(reports.seen[0].mmax, 0.0f);
    EXPECT_EQ(reports.seen[0].grasp.PlateMoment, 0.0);
}

TEST_F(GraspResultTest, EveryOutputGetsTheHandOverAndLeavesTheCasesRecordAsItWas)
{
    chooseMembers(1500, 300, 400, 16);
    frmGRRes3 w(lib);
    w.show();
    w.findChild<QCheckBox*>(QStringLiteral("CheckHanReport"))->setChecked(true);
    const typHanInf before = lib.HanData();
    for (int index : {0, 1, 2}) {
        reports.seen.clear();
        w.findChild<QPushButton*>(QStringLiteral("cmdGRRES1_14_%1").arg(index))->click();
        ASSERT_EQ(reports.seen.size(), 1u) << index;
        EXPECT_EQ(reports.seen[0].q, 134.0f);
        EXPECT_EQ(reports.seen[0].mmax, 30.25f);
        EXPECT_EQ(reports.seen[0].grasp.RcName, "RC-1530");
        EXPECT_EQ(reports.seen[0].grasp.LowerPlateName, "敷板A");
        EXPECT_TRUE(reports.seen[0].grasp.SelectionSheets);
        EXPECT_EQ(reports.seen[0].bars.TensionCount, 8);
        EXPECT_EQ(lib.HanData(), before) << index;
    }
    EXPECT_EQ(reports.printed, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(reports.words, std::vector<int>{1});
    EXPECT_TRUE(reports.busyDuringWord);
    EXPECT_FALSE(reports.closedWhileBusy); // a close request while Word runs is refused
    EXPECT_FALSE(w.IsBusy());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(sink.messages.empty());

    // A failed output says so and still puts the record back.
    reports.fail = true;
    w.findChild<QPushButton*>(QStringLiteral("cmdGRRES1_14_0"))->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("printer gone"), std::string::npos);
    EXPECT_EQ(lib.HanData(), before);
}

// Members that are factory rows of representative values carry " ※" after
// their names, the note under the members says what it means, and the
// report hears of it; the same sizes without marked rows show neither.
TEST_F(GraspResultTest, FactoryMembersAreMarkedAndTheReportHearsOfIt)
{
    chooseMembers(1500, 300, 400, 16);
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked);
        GraspMemberTables& members = MutableState(lib).GraspMembers;
        RCPlateRow rc;
        rc.Hen = 1500;
        rc.Atsusa = 300;
        rc.Representative = marked;
        BasePlateRow plate;
        plate.Hen = 400;
        plate.Atsusa1 = 16;
        plate.Representative = marked;
        members.RCPlateTable = {rc};
        members.BasePlateTable = {plate};
        members.LowerBasePlateTable[0].Representative = marked;
        frmGRRes3 w(lib);
        w.show();
        EXPECT_EQ(text(w, "LblRC_2"), marked ? QStringLiteral("RC-1530 ※") : QStringLiteral("RC-1530"));
        EXPECT_EQ(text(w, "LblShiatu_2"), marked ? QStringLiteral("BP4016 ※") : QStringLiteral("BP4016"));
        const QLabel* note = w.findChild<QLabel*>(QStringLiteral("lblDaihyouchi"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisible(), marked);
        EXPECT_EQ(note->text(),
                  QStringLiteral("※ 印の製品の諸元は代表値です。メーカーの最新のカタログで確認してください。"));
        reports.seen.clear();
        w.findChild<QPushButton*>(QStringLiteral("cmdGRRES1_14_1"))->click();
        ASSERT_EQ(reports.seen.size(), 1u);
        EXPECT_EQ(reports.seen[0].grasp.Representative, marked);
        EXPECT_EQ(reports.seen[0].grasp.RcName, "RC-1530");
    }
}

TEST_F(GraspResultTest, TheCostHandOffTakesTheRcPlateFromItsSizes)
{
    auto estimate = std::make_shared<testkit::RecordingEstimate>();
    connectEstimate(estimate);
    HanGaisanValues earlier; // an earlier precast hand-off
    earlier.Product.sngPlateW = 5;
    ASSERT_TRUE(lib.SendToCostEstimate(earlier));
    chooseMembers(1500, 300, 400, 16); // RC-1530
    frmGRRes3 w(lib);
    w.findChild<QPushButton*>(QStringLiteral("cmdGaisan"))->click();
    ASSERT_EQ(estimate->contents.size(), 2u);
    std::vector<std::string> lines;
    const std::string& bytes = estimate->contents[1];
    for (std::size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(bytes.substr(at, end - at));
    ASSERT_GE(lines.size(), 28u);
    EXPECT_EQ(lines[0], "1");  // SI
    EXPECT_EQ(lines[1], "12"); // GRASP
    EXPECT_EQ(lines[2], "1");  // drilling class + 1
    EXPECT_FLOAT_EQ(std::stof(lines[13]), 0.3f);
    EXPECT_FLOAT_EQ(std::stof(lines[14]), 1.5f);
    EXPECT_FLOAT_EQ(std::stof(lines[15]), 0.4f);
    EXPECT_FLOAT_EQ(std::stof(lines[17]), 300.0f);
    EXPECT_EQ(lines[18], "8");
    EXPECT_FLOAT_EQ(std::stof(lines[19]), 0.016f);
    EXPECT_EQ(lines[24], "0"); // the earlier plate width is not sent again
}

TEST_F(GraspResultTest, TheNoteOpensBesideItsButton)
{
    chooseMembers(1500, 300, 400, 16);
    frmGRRes3 w(lib);
    w.show();
    QPushButton* explain = w.findChild<QPushButton*>(QStringLiteral("TvFlatBtn"));
    const QPoint expected = w.frameGeometry().topLeft() + explain->mapTo(&w, QPoint(0, 0)) + QPoint(800 / 15, 300 / 15);
    bool opened = false;
    whenOpen<QDialog>([&](QDialog& note) {
        opened = true;
        EXPECT_EQ(note.objectName(), QStringLiteral("frmHosokuDlg"));
        EXPECT_EQ(note.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QString::fromUtf8(kSelectionSheetNoteText));
        EXPECT_EQ(note.findChild<QPushButton*>(QStringLiteral("OKButton"))->text(), QStringLiteral("閉じる"));
        EXPECT_EQ(note.pos(), expected);
    });
    explain->click();
    EXPECT_TRUE(opened);
}

TEST_F(GraspResultTest, WithoutTheGraspTableTheWindowSaysSoInsteadOfOpening)
{
    MutableState(lib).Tables.GraspTable.clear();
    forms.ShowGraspResult(lib);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("GRASP計算結果を開けませんでした。"), std::string::npos);
}

// ---- the GRASP standard members ----------------------------------------------------

class GraspMembersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path factory = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
        for (const auto& entry : std::filesystem::directory_iterator(factory))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), scratch.path() / entry.path().filename());
        lib.DataPath(scratch.path());
        lib.DataInitNijiData();
        sink.messages.clear();
        lib.SetWindows(&forms);
        ASSERT_EQ(lib.State().GraspMembers.LowerBasePlateTable.size(), 2u);
    }

    void name(std::size_t row, const std::string& n, float hen)
    {
        LowerBasePlateRow& r = MutableState(lib).GraspMembers.LowerBasePlateTable[row];
        r.Name = n;
        r.Hen = hen;
    }

    test_support::ScratchDir scratch;
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    HanryokuForms forms;
};

TEST_F(GraspMembersTest, ReadOnlyFromTheMenuItShowsThePlatesWithoutOk)
{
    name(0, "敷板A", 200);
    bool opened = false;
    whenOpen<frmNijiGRASP2>([&opened](frmNijiGRASP2& d) {
        opened = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("GRASP　標準部材情報"));
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("OKButton"))->isHidden());
        EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(), QStringLiteral("閉じる"));
        const widgets::SpreadGrid& lower = grid(d, "spdShikiita");
        EXPECT_FALSE(lower.isEnabled()); // read only: the grids take no input
        EXPECT_EQ(lower.maxRows(), 2);
        EXPECT_EQ(lower.text(1, 1), QStringLiteral("敷板A"));
        EXPECT_EQ(lower.number(2, 1), 200.0);
        EXPECT_EQ(lower.headerText(0, 2), QStringLiteral("辺長 (mm) "));
        EXPECT_EQ(grid(d, "vaSpread2").text(2, 2), QStringLiteral("16 , 19 , 22"));
    });
    lib.mnuSetNiji(5, false);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(GraspMembersTest, OkRefusesAnUnnamedPlateAndSavesNamedOnes)
{
    name(0, "敷板A", 200);
    name(1, "", 0);
    whenOpen<frmNijiGRASP2>([this](frmNijiGRASP2& d) {
        EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(), QStringLiteral("キャンセル"));
        d.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "下部敷板の呼び名が未入力です。");
        EXPECT_TRUE(d.isVisible()); // stays open
    });
    lib.mnuSetGrasp();

    name(1, "敷板B", 300);
    sink.messages.clear();
    bool saved = false;
    QTimer::singleShot(0, [&saved] {
        auto* d = qobject_cast<frmNijiGRASP2*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        saved = !d->isVisible();
        if (d->isVisible())
            d->close();
    });
    lib.mnuSetGrasp();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(sink.messages.empty());

    // Opened to edit, the lower plates are typed in the grid and OK keeps them.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmNijiGRASP2*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* lower = d->findChild<widgets::SpreadGrid*>(QStringLiteral("spdShikiita"));
        ASSERT_NE(lower, nullptr);
        EXPECT_TRUE(lower->isEnabled());
        EXPECT_FALSE(d->findChild<widgets::SpreadGrid*>(QStringLiteral("vaSpread2"))->isEnabled());
        lower->setText(1, 2, QStringLiteral("敷板C"));
        lower->setNumber(2, 2, 350);
        d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        if (d->isVisible())
            d->close();
    });
    lib.mnuSetGrasp();
    EXPECT_TRUE(sink.messages.empty());
    // What the database now holds.
    lib.DataInitNijiData();
    const std::vector<LowerBasePlateRow>& rows = lib.State().GraspMembers.LowerBasePlateTable;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "敷板A");
    EXPECT_EQ(rows[1].Name, "敷板C");
    EXPECT_EQ(rows[1].Hen, 350.0f);
}

// The factory lower base plates are representative: the editor shows them
// ticked in the locked column "代表値" with the note under the grid, and a
// plate the user changes there loses its tick when OK saves it; the plate he
// leaves keeps it.
TEST_F(GraspMembersTest, TheEditorShowsTheRepresentativeMarkAndAChangedPlateLosesIt)
{
    const auto ticks = [](const widgets::SpreadGrid& lower) {
        return std::vector<bool>{lower.text(3, 1) == QStringLiteral("1"), lower.text(3, 2) == QStringLiteral("1")};
    };
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmNijiGRASP2*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        opened = true;
        widgets::SpreadGrid& lower = grid(*d, "spdShikiita");
        EXPECT_EQ(lower.headerText(0, 3), QStringLiteral("代表値"));
        EXPECT_TRUE(lower.isLocked(3, 1));
        EXPECT_EQ(ticks(lower), (std::vector<bool>{true, true}));
        EXPECT_EQ(text(*d, "lblDaihyouchi"),
                  QStringLiteral("※ 代表値にチェックのある行は出荷時の代表値です。メーカーの最新のカタログで確認して"
                                 "ください（行の値を変更するとチェックは外れます）。"));
        lower.setNumber(2, 2, 260); // SK250 is 250 mm
        d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        if (d->isVisible())
            d->close();
    });
    lib.mnuSetGrasp();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(lib.State().GraspMembers.LowerBasePlateTable[0].Representative);
    EXPECT_FALSE(lib.State().GraspMembers.LowerBasePlateTable[1].Representative);

    // Read again from the database, the editor shows what was saved.
    lib.DataInitNijiData();
    opened = false;
    whenOpen<frmNijiGRASP2>([&](frmNijiGRASP2& d) {
        opened = true;
        EXPECT_EQ(ticks(grid(d, "spdShikiita")), (std::vector<bool>{true, false}));
        EXPECT_EQ(grid(d, "spdShikiita").number(2, 2), 260.0);
    });
    lib.mnuSetNiji(5, false);
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace tarvek::reaction::forms::grres3_test
