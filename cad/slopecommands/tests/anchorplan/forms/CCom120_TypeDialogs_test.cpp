// The type page's three dialogs: the naming dialog and the batch merge
// dialog edit the settings only on their OK; the merge dialog shows the run
// and its merge, asks its questions and replaces the run on "統合".

#include "cad/slopecommands/forms/anchorplan/CCom120_AncDockDlg.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_InputNameDlg.h"
#include "cad/slopecommands/forms/anchorplan/CCom120_TogoDlg.h"

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

TEST(TypeNameDialog, ShowsTheSettingsAndWritesThemBackOnlyOnOk)
{
    CAncSettei settings;
    settings.m_nYobinaBase = 1;
    settings.m_strYobinaSuffix = "A";
    settings.m_bYobinaEda = 1;
    {
        CCom120_InputNameDlg dialog(settings);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "アンカータイプ呼び名の一括入力");
        EXPECT_TRUE(dialog.AncLenButton()->isChecked());
        EXPECT_EQ(dialog.BasisLabel()->text().toStdString(), "アンカー長");
        EXPECT_EQ(dialog.SuffixField()->GetValueText().toStdString(), "A");
        EXPECT_TRUE(dialog.BranchBox()->isChecked());
        EXPECT_EQ(dialog.OkButton()->text().toStdString(), "一括入力");
        EXPECT_EQ(dialog.CancelButton()->text().toStdString(), "ｷｬﾝｾﾙ");
        EXPECT_TRUE(dialog.OkButton()->isDefault());

        dialog.ZentyouButton()->click();
        EXPECT_EQ(dialog.BasisLabel()->text().toStdString(), "全長");
        dialog.SuffixField()->SetValueText(QStringLiteral(" B "));
        dialog.BranchBox()->setChecked(false);
        dialog.CancelButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(settings.m_nYobinaBase, 1);
    EXPECT_EQ(settings.m_strYobinaSuffix, "A");
    EXPECT_EQ(settings.m_bYobinaEda, 1);

    CCom120_InputNameDlg dialog(settings);
    // The suffix field is named by its caption.
    const auto labels = dialog.findChildren<QLabel*>();
    const auto plus =
        std::find_if(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == QStringLiteral("m ＋"); });
    ASSERT_NE(plus, labels.end());
    EXPECT_EQ((*plus)->buddy(), dialog.SuffixField()->entry());
    dialog.ZentyouButton()->click();
    dialog.SuffixField()->SetValueText(QStringLiteral(" B "));
    dialog.BranchBox()->setChecked(false);
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.m_nYobinaBase, 0);
    EXPECT_EQ(settings.m_strYobinaSuffix, " B "); // as typed
    EXPECT_EQ(settings.m_bYobinaEda, 0);
}

TEST(TypeMergeAllDialog, CopiesBothFlagsInAndBackOnOk)
{
    struct Case {
        int thickness, soil;
        bool ok;
        int thicknessAfter, soilAfter;
    };
    const std::vector<Case> cases = {{0, 1, true, 1, 0}, {0, 1, false, 0, 1}, {1, 0, true, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok);
        CAncSettei settings;
        settings.m_bTogoHanAtusa = c.thickness;
        settings.m_bTogoSoil = c.soil;
        CCom120_TogoDlg dialog(settings);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "一括統合");
        EXPECT_EQ(dialog.ThicknessBox()->text().toStdString(), "反力体等の厚さが異なる場合は統合しない");
        EXPECT_EQ(dialog.SoilBox()->text().toStdString(), "削孔土質が異なる場合は統合しない");
        EXPECT_EQ(dialog.ThicknessBox()->isChecked(), c.thickness == 1);
        EXPECT_EQ(dialog.SoilBox()->isChecked(), c.soil == 1);
        dialog.ThicknessBox()->toggle();
        dialog.SoilBox()->toggle();
        (c.ok ? dialog.OkButton() : dialog.CancelButton())->click();
        EXPECT_EQ(settings.m_bTogoHanAtusa, c.thicknessAfter);
        EXPECT_EQ(settings.m_bTogoSoil, c.soilAfter);
    }
}

// The merge dialog with its questions answered by the test.
class TypeDockTestDialog : public CCom120_AncDockDlg {
public:
    std::deque<bool> answers;
    std::vector<std::string> asked;

protected:
    bool AskOkCancel(const QString& text) override
    {
        asked.push_back(text.toStdString());
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

std::unique_ptr<CAncType> typeDockTestType(const std::string& name, int count, double thickness, double sand,
                                           double gravel)
{
    auto t = std::make_unique<CAncType>();
    t->m_strTypeName = name;
    t->m_nHonsu = count;
    t->m_dAncLen = 10.0;
    t->m_dAncLenSum = 10.0 * count;
    t->m_dZentyou = 11.5;
    t->m_dZentyouSum = 11.5 * count;
    t->m_dHanAtusa = thickness;
    t->m_dHanAtusaSum = thickness * count;
    t->m_dSakukoutyou = 10.0 - thickness;
    t->m_dSakukoutyouSum = (10.0 - thickness) * count;
    t->m_dSoil = {sand, gravel, kUnsetDouble, kUnsetDouble, kUnsetDouble};
    t->m_dSoilSum = {sand * count, gravel * count, kUnsetDouble, kUnsetDouble, kUnsetDouble};
    return t;
}

TEST(TypeDockDialog, ShowsTheRunAndItsMergeAndReplacesTheRunAfterTheQuestion)
{
    CAncArray anchors;
    anchors.m_dYotyou = 1.5;
    CAncTypeArray types;
    types.Add(typeDockTestType("A", 1, 0.3, 4.5, 5.2));
    types.Add(typeDockTestType("B", 2, 0.4, 4.6, 5.0));
    TypeDockTestDialog dialog;
    dialog.SetSelect(1, 2);
    dialog.SetAncData(anchors, types);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle().toStdString(), "アンカータイプの統合");
    widgets::SpreadGrid& selected = *dialog.SelectedGrid();
    widgets::SpreadGrid& merged = *dialog.MergedGrid();
    ASSERT_EQ(selected.maxRows(), 2);
    EXPECT_EQ(selected.text(1, 2).toStdString(), "B");
    EXPECT_EQ(selected.text(5, 2).toStdString(), "0.8 (0.4)");
    EXPECT_EQ(selected.headerText(0, 3).toStdString(), "全長\n(テンドン長)\n(m)");
    EXPECT_EQ(merged.maxRows(), 1);
    EXPECT_EQ(merged.text(1, 1).toStdString(), "A");
    EXPECT_EQ(merged.text(2, 1).toStdString(), "3");
    EXPECT_EQ(merged.text(4, 1).toStdString(), "30.0 (10.0)");
    EXPECT_EQ(merged.text(5, 1).toStdString(), "1.1 (0.4)");
    EXPECT_EQ(merged.text(7, 1).toStdString(), "13.7 (4.6)");
    EXPECT_EQ(merged.text(8, 1).toStdString(), "15.2 (5.0)");
    for (widgets::SpreadGrid* grid : {&selected, &merged}) {
        EXPECT_TRUE(grid->isLocked(1, 1));
        EXPECT_EQ(grid->backColor(1, 1), QColor(255, 255, 210));
        EXPECT_EQ(grid->backColor(11, grid->maxRows()), QColor(255, 255, 210));
    }

    // Cancel to the thickness question: still open, list unchanged.
    dialog.answers = {false};
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.asked,
              std::vector<std::string>{
                  "異なった反力体等の厚さ(アンカー1本当たり)が選択されていますが、\n統合を実行してもよろしいですか?"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(types.GetSize(), 2);

    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(types.GetSize(), 1);
    EXPECT_EQ(types.GetType(0).m_nHonsu, 3);
}

TEST(TypeDockDialog, CancelLeavesTheList)
{
    CAncArray anchors;
    CAncTypeArray types;
    types.Add(typeDockTestType("A", 1, 0.5, 9.5, kUnsetDouble));
    types.Add(typeDockTestType("B", 1, 0.5, 5.5, 4.0));
    TypeDockTestDialog dialog;
    dialog.SetSelect(1, 2);
    dialog.SetAncData(anchors, types);
    dialog.show();
    EXPECT_EQ(dialog.MergedGrid()->text(8, 1).toStdString(), "4.0 (2.0)");
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.asked.empty());
    EXPECT_EQ(types.GetSize(), 2);
}

} // namespace
} // namespace tarvek::cad::slope
