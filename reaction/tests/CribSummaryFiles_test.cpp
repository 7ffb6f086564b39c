// The crib-frame summary and list pages' shipped page forms hold every field
// the writers fill, and nothing they never fill: the writers run over the
// shipped forms in both unit systems on the report platform's control.

#include "ReportFileDrivers.h"
#include "reaction/engine/reports/PrnNori.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace {

using namespace reportfiles;

// Names without folder or ending; the driver compares the fields of these forms with what was
// written during the run. The loops in the test therefore have to reach a writer branch for each
// of the fifteen, or the fields of the form left out would count as never filled.
const std::vector<std::string> kPages = {"F100_1T_1",     "F100_1T_2", "F100_1T_3", "F100_1T_4",     "F100_1S_1",
                                         "F100_1S_2",     "F100_5_1",  "F100_5_2",  "F100_5_3Title", "F100_5_3Row",
                                         "F100_5_3Range", "I_1",       "I_3",       "I_5",           "I_7"};

// Lists are given the address of this table, so it stands at namespace scope, where it outlives
// them.
const RebarTableRows kBarTable = {{true, "D13", 0, 0, 0, 0}};

// Gives the item figures and raised check marks, so that the row writer takes its number branches.
// A spacing of 0, for instance, prints 配置不可 and leaves the number fields after it unwritten.
void AddFullItem(CResSeinouList& list)
{
    auto item = list.AddNew();
    item->ResTekkinInf()->setYobikeiIndex(1);
    item->ResTekkinInf()->setn(4);
    item->ResStirrupInf()->setYobikei("D10");
    item->ResStirrupInf()->sets(200);
    item->ResMoment()->setSyousa_p_Hantei(1);
    item->ResMoment()->setpb75(0.0456f);
    item->ResMoment()->setp(0.01234f);
    item->ResMoment()->setSyousa_Mud(123.45f);
    item->ResSendan()->setVyd(67.5f);
    item->ResSendan()->setSyousaVd(11.5f);
    item->ResMageHibi()->setSyousaw(0.125f);
    item->ResSendanHibi()->setSyousaSigmawpd(98.5f);
    item->ResSendan()->setVwcd(89.25f);
    item->ResSendan()->setSyousaVwcdHantei(1);
    item->ResSendanHibi()->setVcd7Hantei(1);
}

// Single-bar and double-bar pages read different names, so both are set; the same rows then count
// as used whichever page a combination picks.
void FillAllRows(ResultReportData& data)
{
    for (auto& direction : data.PrnHaikin)
        for (auto& e : direction.List) {
            e.SingleName = e.DoubleName = "D13";
            e.StirrupText = "D10";
            e.SpacingText = "200";
            e.ShearReinforced = true;
        }
}

TEST(CribSummaryFiles, PageFormsHoldEveryFieldAndNoOther)
{
    reports::ReportControl control;
    StartFormControl(control, "crib-summary-forms-test.rdf", "I_1.jfm");
    ControlPrnRtn out(control);
    auto list = std::make_shared<CResSeinouList>(&kBarTable);
    // Twelve items fill the twelve rows that the list page prints.
    for (int i = 0; i < 12; ++i)
        AddFullItem(*list);
    for (const std::int16_t unit : {1, 2}) {
        // The three low bits of combo are the three page choices: bit 0 Kouzou, bit 1 Type_Haikin,
        // bit 2 Type_Danmen. Combo 5 is binary 101, so Kouzou 1, Type_Haikin 0 and Type_Danmen 1,
        // which is page F100_1S_1.
        for (int combo = 0; combo < 8; ++combo) {
            ReportState state;
            state.FormPath = (SourceData() / "Form").string() + "/";
            state.Figures = StandInFigureSink();
            state.PrintUnit = unit;
            ResultReportData data;
            FillAllRows(data);
            data.SeinouList = list;
            data.SeinouItem = list->item(1);
            CribRun run{out, state, data, {}, nullptr, "コンクリート", {}, {}, nullptr};
            run.Sel.Kouzou = static_cast<std::int16_t>(combo & 1);
            run.Sel.Type_Haikin = static_cast<std::int16_t>((combo >> 1) & 1);
            run.Sel.Type_Danmen = static_cast<std::int16_t>((combo >> 2) & 1);
            run.Seinou.StirrupsArranged = true;
            // Real figures here, since a design value marked as not computed (-1.0e38) keeps its
            // field off the page and the form would seem to hold a field nobody fills.
            run.Seinou.Md_Moment = run.Seinou.Md_MageHibi = run.Seinou.Vd_Sendan = run.Seinou.Vd_SendanHibi = 1;
            prnNori::WriteF100_1(run, 4800);
            prnNori::WriteBeamList(run);
            prnNori::WriteF100_5(run, 11800);
        }
    }
    EndFormControl(control, "crib-summary-forms-test.rdf", out);
    // Compared with an empty vector so that a failure prints the faults themselves.
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    ExpectFormFieldsWritten(kPages, out);
}

} // namespace
} // namespace tarvek::reaction::bodyreports
