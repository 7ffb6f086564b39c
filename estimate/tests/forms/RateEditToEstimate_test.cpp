// A rate edited in its editor reaches the next estimate: a small case is
// estimated from the shipped rate and price files in a scratch data folder,
// one rate is typed into its editor and saved there, and the same case is
// estimated again, by the driver that ran it before and by a new one. The one
// cost line the rate prices moves by the rate's change times the line's
// quantity, and so does the step (the shipped misc-cost rates are 0 %).

#include "common/MessageSink.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/forms/EstimateForms.h"
#include "estimate/forms/RateEditorFrame.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/FactoryAnchorRows.h"
#include "testsupport/FactoryFrameRows.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tarvek::estimate::forms {
namespace rate_edit_to_estimate_test {

namespace fs = std::filesystem;
using widgets::SpreadGrid;

enum class Works { Anchor, Frame, Maintenance };

struct RateEditCase {
    const char* name;
    Works works;
    std::int16_t rateSource; // the editor the conditions form opens
    const char* page;        // its page (tab or product)
    const char* grid;
    int col;
    int row;
    const char* rowCaption;
    const char* shown; // the cell before the edit
    const char* typed;
    const char* line; // the one cost line the rate prices
    Yen change;       // by hand
};

// By hand, from the rates and wages data/README.md lists for the shipped
// files (no misc cost anywhere: every misc-cost rate is 0 %):
const RateEditCase kCases[] = {
    // MLIT tensioning, load class 1: 1.1 days per 10 anchors with a crew of
    // 1 世話役, 2 特殊作業員 (22,000 yen), 1 普通作業員. A third 特殊作業員:
    // 1.1 x 22,000 = 24,200 yen per 10 anchors, 2,420 an anchor; 5 anchors:
    // 12,100 yen.
    {"AnchorWorksMlit", Works::Anchor, 0, "編成人員", "sprHenseiAnc", 3, 9, "緊張・定着・頭部処理工", "2.0", "3",
     "緊張・定着・頭部処理工", 12100},
    // NM tensioning, 700 kN class: 0.13 days an anchor, crew 1/2/1. A third
    // 特殊作業員: 0.13 x 22,000 = 2,860 yen an anchor; 8 anchors: 22,880 yen.
    {"AnchorWorksNm", Works::Anchor, 2, "編成人員", "sprHenseiAnc", 3, 16, "緊張定着工", "2.0", "3", "緊張定着工",
     22880},
    // PUC setting: output class 5, 7 plates a day, correction 0: 0.143 days a
    // plate, crew 1 世話役, 2 普通作業員, 2 ブロック工 (23,000 yen). A third
    // ブロック工: 0.143 x 23,000 = 3,289 yen a plate; 12 plates: 39,468 yen.
    {"ReactionBodyWorks", Works::Frame, 4, "PUC受圧板", "sprHenseiPUC", 3, 1, "据付工", "2", "3", "据付工", 39468},
    // Lift-off test, 1300 kN class, wedge: 0.12 days an anchor with a crew
    // of 23,300 + 2 x 22,000 + 19,200 + 31,500 (技師B) + 21,800 (技術員) =
    // 139,800 yen a day. 0.15 days: 0.03 x 139,800 = 4,194 yen a test; the
    // 20 m of the step take 10 tests: 41,940 yen.
    {"MaintenanceWorks", Works::Maintenance, 7, "維持管理工", "sprBuga", 3, 1, "リフトオフ試験工", "0.12", "0.15",
     "リフトオフ試験工", 41940},
};

void PrintTo(const RateEditCase& c, std::ostream* os)
{
    *os << c.name;
}

// What one estimate gave: the step's amount and its work-item lines by name
// and specification.
struct Outcome {
    Yen step = kNoYen;
    std::map<std::pair<std::string, std::string>, Yen> lines; // by name and specification
};

class RateEditToEstimate : public ::testing::TestWithParam<RateEditCase> {
protected:
    RateEditToEstimate()
    {
        const fs::path factory(TARVEK_FACTORY_DATA_DIR);
        for (const char* name : {"DirOrov/Tanka.t140", "DirOrov/Bugakari.b140", "DividoDova/AncDB00/dbTENDON.sqlite"})
            dir.put(name, test_support::ScratchDir::read(factory / name));
        state.MainEXEPath = dir.path();
        state.AncDBDataPath = "DividoDova\\AncDB00\\";
        choice = MakeDefaultCondChoice(false);
        choice.bytDigTypeANC = 0;
        choice.bytAssembleType = 0;
        choice.IsIsetu = -1;
        choice.IsetuEntyou = 10.0; // one relocation in every 10 m
        choice.IsAshiba = -1;
        choice.AshibaHaba = 4.5;
        // The maintenance step: lift-off tests of 5 anchors in every 10 m on
        // wedge anchorages, re-tensioning of all anchors on nut anchorages.
        choice.LiftoffCalcType = 1;
        choice.LiftoffHonsu = 5;
        choice.SekouEntyou = 10;
        choice.LiftoffCount = 1;
        choice.FixCalcType = 0;
        choice.FixRitu = 100.0;
        choice.FixCount = 1;
        choice.IsLiftoffZairyou = 0;
    }

    Outcome estimate(clsRodoCalc& calc, const RateEditCase& c)
    {
        typCOND_COMM comm;
        Outcome out;
        std::shared_ptr<clsAmountCol> lines;
        if (c.works == Works::Frame) {
            comm.bytBroadKind = broad_kind::kFrame;
            comm.bytUnit = estimate_unit::kPer10m;
            comm.intStepNumFrame = 1;
            // PUC plates of standard (5, 3), 12 in the step.
            std::vector<typCOND_FRAME> rows{factory_rows::PlateRow(7, 5, 3)};
            const typRODO_RESULT r = calc.Keisan(choice, comm, {}, rows, 1);
            out.step = r.lngSumFrameStep.Size() == 1 ? r.lngSumFrameStep(1) : kNoYen;
            lines = calc.GetFrameRodoAmtCol();
        } else if (c.works == Works::Maintenance) {
            comm = factory_rows::MaintenanceComm();
            std::vector<typCOND_ANC> rows{factory_rows::MaintenanceRow()};
            const typRODO_RESULT r = calc.Keisan3(choice, comm, rows, 1);
            out.step = r.lngSumIjikanriStep.Size() == 1 ? r.lngSumIjikanriStep(1) : kNoYen;
            lines = calc.GetIjikanriRodoAmtCol();
        } else {
            comm.bytBroadKind = broad_kind::kAnchor;
            comm.intStepNumAnc = 1;
            std::vector<typCOND_ANC> rows{c.rateSource == 0 ? factory_rows::MlitAnchorRow()
                                                            : factory_rows::NmAnchorRow()};
            const typRODO_RESULT r = calc.Keisan(choice, comm, rows, {}, 1);
            out.step = r.lngSumAncStep.Size() == 1 ? r.lngSumAncStep(1) : kNoYen;
            lines = calc.GetDirOrovAmtCol();
        }
        EXPECT_EQ(state.BugaStatus, 0);
        EXPECT_EQ(state.PriceStatus, 0);
        if (!lines)
            return out;
        for (const auto& line : *lines) {
            if (line->intStepCode != 1 || line->ItemKind() != kGeneralLevel || line->strName.empty() ||
                line->strName.find("計") != std::string::npos || line->strName == "諸雑費")
                continue;
            out.lines[{line->strName, line->strKikaku}] = line->lngKingaku;
        }
        return out;
    }

    // The editor of the case from the estimate's windows, the rate typed
    // into its grid as the user types it, then "上書き保存".
    void editAndSave(const RateEditCase& c)
    {
        EstimateForms windows(sink);
        bool acted = false;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<RateEditorFrame*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            acted = true;
            const std::vector<RatePage>& pages = form->description().pages;
            for (std::size_t p = 0; p < pages.size(); ++p)
                if (pages[p].tab == c.page)
                    form->showPage(static_cast<int>(p));
            SpreadGrid* grid = form->grid(c.grid);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->text(0, c.row).toStdString(), c.rowCaption);
            EXPECT_EQ(grid->text(c.col, c.row).toStdString(), c.shown);
            grid->setActiveCell(c.col, c.row);
            grid->view()->setFocus();
            QTest::keyClick(grid->view(), Qt::Key_F2);
            QLineEdit* entry = nullptr;
            for (QLineEdit* e : grid->view()->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible())
                    entry = e;
            ASSERT_NE(entry, nullptr);
            entry->selectAll();
            QTest::keyClicks(entry, QString::fromLatin1(c.typed));
            QTest::keyClick(entry, Qt::Key_Return);
            form->saveButton()->click();
        });
        EXPECT_TRUE(windows.ShowRateEditor(state, c.rateSource, "Bugakari.b140"));
        EXPECT_TRUE(acted);
        EXPECT_TRUE(sink.messages.empty());
    }

    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
    typCOND_CHOICE choice;
};

TEST_P(RateEditToEstimate, TheNextEstimateTakesTheSavedRate)
{
    const RateEditCase& c = GetParam();
    clsRodoCalc calc(state);
    const Outcome before = estimate(calc, c);
    ASSERT_NE(before.step, kNoYen);

    editAndSave(c);

    clsRodoCalc fresh(state);
    for (clsRodoCalc* driver : {&calc, &fresh}) {
        SCOPED_TRACE(driver == &calc ? "the driver of the first estimate" : "a new driver");
        const Outcome after = estimate(*driver, c);
        ASSERT_NE(after.step, kNoYen);
        EXPECT_EQ(after.step - before.step, c.change);
        std::map<std::pair<std::string, std::string>, Yen> moved;
        for (const auto& [key, amount] : after.lines) {
            const auto was = before.lines.find(key);
            if (was == before.lines.end() || was->second != amount)
                moved[key] = was == before.lines.end() ? amount : amount - was->second;
        }
        if (moved.size() != 1)
            for (const auto& [key, change] : moved)
                ADD_FAILURE() << "moved: " << key.first << " " << key.second << " by " << change;
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved.begin()->first.first, c.line);
        EXPECT_EQ(moved.begin()->second, c.change);
    }
}

INSTANTIATE_TEST_SUITE_P(FourWorks, RateEditToEstimate, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RateEditCase>& info) { return info.param.name; });

} // namespace rate_edit_to_estimate_test
} // namespace tarvek::estimate::forms
