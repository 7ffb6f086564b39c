// One steel wale designed from the settings to the report, offscreen through
// the library's ExecCalcKH: settings, member results, angle brackets with
// their weld, the pedestal (plate model 0) and its report of all three
// chapters on a recording report set; the records come back through
// ExecCalcKH.
//
// The hand-checked case: SI, uniform load on 2 spans l = 2.00 m with
// overhangs 0.50 m, LB = 2.00 m, α = 30°, Td = 300 kN, n = m = 300 mm
// entered, an H-section with 1.0 mm corrosion.
//   Tdx = 300·cos30° = 259.81 kN, Tdy = 300·sin30° = 150.00 kN
//   each wale takes m/(n+m) = 1/2 of Tdx, spread over the N + 1 = 3 anchors'
//   length N·l + ll + lr = 5.00 m: w = 259.81 / 2 · 3 / 5 = 77.94 kN/m
//   Mx: over the middle support w·l²/8 = 38.97, at the overhang w·ll²/2 = 9.74
//   Sx: beside the middle support 5·w·l/8 = 97.43, at the overhang w·ll = 38.97
//   My = LB/4 · Tdy = 75.00 kN·m, Sy = Tdy/2 = 75.00 kN

#include "common/MessageSink.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/forms/steelwale/frmBR1.h"
#include "reaction/forms/steelwale/frmBR2.h"
#include "reaction/forms/steelwale/frmBR3.h"
#include "reaction/forms/steelwale/frmCalc5.h"
#include "reaction/forms/steelwale/frmKHRes1.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "reaction/tests/forms/BodyReportRuns.h"
#include "testsupport/TestPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace tarvek::reaction::forms::steelwale_end_to_end_test {
namespace {

using bodyreportruns::Click;
using bodyreportruns::WhenModal;
using bodyreportruns::WhenOpen;

// Reports that record what they were asked for, with the request the
// library held at that moment.
class RecordingReports : public ResultReports {
public:
    struct Request {
        int button = -1, kind = -1;
        bool steelWale = false;
        std::int16_t steelWaleKind = -1;
    };
    void LoadReportData(clsHanryoku&, ResultReportData&) override { ++loads; }
    void PrintReport(QWidget*, int buttonIndex, int kind) override
    {
        requests.push_back({buttonIndex, kind, lib->State().IsSteelWaleReport, lib->State().SteelWaleReportKind});
    }
    void StartWordReport(QWidget*, int, ResultReportData&, const std::function<bool()>&) override { ++words; }

    clsHanryoku* lib = nullptr;
    std::vector<Request> requests;
    int loads = 0;
    int words = 0;
};

QString LabelText(QWidget& d, const char* name)
{
    return d.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

class SteelWaleEndToEnd : public ::testing::Test {
protected:
    SteelWaleEndToEnd()
    {
        reports.lib = &lib;
        SetResultReports(&reports);
        lib.SetWindows(&forms);
        lib.DataPath(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "");
        lib.DataInit(rec, rec2);
        lib.SIunit(true);
        HanryokuState& st = MutableState(lib);
        st.Tables.SteelAllowableSS400 = testbodies::ss400();
        // One marked H-section: H-400×400×13×21.
        HSectionRow h;
        h.IsSelect = true;
        h.Values = {400, 400, 400, 400, 13, 21, 22, 218.7, 172.0, 0, 0, 3330, 1120};
        st.Tables.HSectionTable[0] = h;
        st.Tables.SteelSectionCount = {1, 0};

        rec.Type_Han = 0;
        rec.KH_Sayou = 0;
        rec.KH_Kouzai = 0;
        testbodies::steelWaleHandLoads(rec);
        rec.KH_Sabishiro = 1.0f;
        rec.AlfaLimit1 = 0.0f;
        rec.AlfaLimit2 = 45.0f;
        bodyreportruns::SetBracketAndPedestal(rec);
    }
    ~SteelWaleEndToEnd() override { SetResultReports(nullptr); }

    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    HanryokuForms forms;
    RecordingReports reports;
    typHanInf rec{};
    typHan2Inf rec2{};
    bool ok = false;
};

TEST_F(SteelWaleEndToEnd, TheHandCaseRunsToThePedestalReportAndComesBack)
{
    QStringList forces;
    bool pedestalReached = false;
    WhenOpen<frmCalc5>([&](frmCalc5& settings) {
        WhenOpen<frmKHRes1>([&](frmKHRes1& results) {
            for (const char* name : {"lblMx1max", "lblSx1max", "lblMx2max", "lblSx2max", "lblMymax", "lblSymax"})
                forces << LabelText(results, name);
            auto* members = results.findChild<widgets::SpreadGrid*>(QStringLiteral("grdKHRes1"));
            EXPECT_EQ(members->maxRows(), 1);
            members->setChecked(1, 1, true);
            results.SelectMember(1, true);
            WhenOpen<frmBR1>([&](frmBR1& conditions) {
                WhenOpen<frmBR2>([&](frmBR2& brackets) {
                    auto* angles = brackets.findChild<widgets::SpreadGrid*>(QStringLiteral("grdBRRes1"));
                    ASSERT_GE(angles->maxRows(), 1);
                    // The last (largest) angle for both brackets.
                    const int row = angles->maxRows();
                    for (int col : {8, 12}) {
                        angles->setChecked(col, row, true);
                        brackets.targetClicked(col, row);
                    }
                    WhenOpen<frmBR3>([&](frmBR3& pedestal) {
                        pedestalReached = true;
                        WhenModal(QStringLiteral("frmBR5"), [](QWidget& choice) { Click(choice, "cmdBR5_43"); });
                        pedestal.cmdOutput_Click(1);
                        Click(pedestal, "cmdBR3_37");
                    });
                    brackets.cmdCalcDaiza_Click();
                    Click(brackets, "cmdClose");
                });
                Click(conditions, "cmdBR1_15");
                Click(conditions, "CmdOK");
            });
            Click(results, "cmdKHRES1_24");
            Click(results, "cmdKHRES1_27");
        });
        Click(settings, "cmdButton_0");
        Click(settings, "cmdButton_1");
    });
    const typHanInf back = lib.ExecCalcKH(rec, rec2, ok);

    EXPECT_EQ(forces, (QStringList{QStringLiteral("38.97"), QStringLiteral("97.43"), QStringLiteral("38.97"),
                                   QStringLiteral("97.43"), QStringLiteral("75.00"), QStringLiteral("75.00")}));
    for (const Message& m : sink.messages)
        ADD_FAILURE() << "unexpected message: " << m.text;
    EXPECT_TRUE(pedestalReached);
    // The preview of wale, bracket and pedestal: kind 3 while it runs, and
    // no request left standing after it.
    ASSERT_EQ(reports.requests.size(), 1u);
    EXPECT_EQ(reports.requests[0].button, 1);
    EXPECT_TRUE(reports.requests[0].steelWale);
    EXPECT_EQ(reports.requests[0].steelWaleKind, 3);
    EXPECT_EQ(reports.loads, 0);
    EXPECT_FALSE(lib.State().IsSteelWaleReport);

    EXPECT_TRUE(ok);
    EXPECT_FLOAT_EQ(back.KH_Sabishiro, 1.0f);
    EXPECT_FLOAT_EQ(back.KH_n, 300.0f);
    EXPECT_EQ(back.BR_KouzaiType, 0);
    EXPECT_FLOAT_EQ(back.BR_Kyokutyou, 10.0f);
    EXPECT_EQ(back.KD_CalcType, 0);
    EXPECT_FLOAT_EQ(back.KD_t2, 50.0f);
    EXPECT_FLOAT_EQ(lib.State().KHKekkaSel.H, 400.0f);
}

// The bracket results' outputs ask for the wale and bracket chapters, or the
// bracket alone, as chosen; the pedestal's for all three or the pedestal
// alone.
TEST_F(SteelWaleEndToEnd, EachOutputChoiceAsksForItsChapters)
{
    BracketWaleMember member;
    member.H = 400;
    member.B = 400;
    member.t1 = 13;
    member.t2 = 21;
    member.W = 172;
    member.L = 1000;
    member.Tdx = 259.81f;
    member.n = 300;
    member.m = 300;
    lib.StoreFromDialog(rec, rec2, DialogExit::Ok);
    lib.SetBracketConditions(lib.State().HanInf, member);
    lib.SetBracketAllowables();
    struct Choice {
        const char* option;
        std::int16_t kind;
    };
    const Choice bracketChoices[] = {{"optBR40", 1}, {"optBR41", 2}};
    WhenOpen<frmBR2>([&](frmBR2& brackets) {
        auto* angles = brackets.findChild<widgets::SpreadGrid*>(QStringLiteral("grdBRRes1"));
        ASSERT_GE(angles->maxRows(), 1);
        for (int col : {8, 12}) {
            angles->setChecked(col, angles->maxRows(), true);
            brackets.targetClicked(col, angles->maxRows());
        }
        for (const Choice& c : bracketChoices) {
            WhenModal(QStringLiteral("frmBR4"), [&c](QWidget& choice) {
                Click(choice, c.option);
                Click(choice, "cmdBR4_40");
            });
            brackets.cmdPrintout_Click(0);
        }
        Click(brackets, "cmdClose");
    });
    frmBR2::ShowForm(nullptr, lib, member);
    const Choice pedestalChoices[] = {{"optBR50", 3}, {"optBR51", 4}};
    WhenOpen<frmBR3>([&](frmBR3& pedestal) {
        for (const Choice& c : pedestalChoices) {
            WhenModal(QStringLiteral("frmBR5"), [&c](QWidget& choice) {
                Click(choice, c.option);
                Click(choice, "cmdBR5_43");
            });
            pedestal.cmdOutput_Click(0);
        }
        Click(pedestal, "cmdBR3_37");
    });
    frmBR3::ShowForm(nullptr, lib, member);
    std::vector<std::int16_t> kinds;
    for (const RecordingReports::Request& r : reports.requests) {
        EXPECT_TRUE(r.steelWale);
        kinds.push_back(r.steelWaleKind);
    }
    EXPECT_EQ(kinds, (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_FALSE(lib.State().IsSteelWaleReport);
    for (const Message& m : sink.messages)
        ADD_FAILURE() << "unexpected message: " << m.text;
}

} // namespace
} // namespace tarvek::reaction::forms::steelwale_end_to_end_test
