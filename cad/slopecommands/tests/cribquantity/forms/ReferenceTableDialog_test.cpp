// The reference-value windows of the crib-frame quantity dialog: what they
// show and what accepting a row hands back; Cancel hands nothing back.

#include "cad/slopecommands/forms/cribquantity/CCom106_Kaisetu.h"
#include "cad/slopecommands/forms/cribquantity/ReferenceTableDialog.h"

#include "platform/widgets/SpreadGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

namespace tarvek::cad::slope {
namespace {

QWidget* refDlgTestBuddy(QWidget& dialog, const QString& caption)
{
    // Finds the input belonging to a caption by the label's exact text. The result is null when no
    // label matches, and also when the matching label has no buddy.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

TEST(CribReferenceDialog, AnchorsUntouchedTakeTheFirstFrameType)
{
    CCom106_Dlg3_2 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("主・補助アンカーの参考値"));
    EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("決定"));
    EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    EXPECT_EQ(dialog.CitationLabel()->text(), QStringLiteral("新版フリーフレーム工法 2008年4月 P14"));
    // This dialog has a single citation and no choice of source, so callers must expect a null box
    // here.
    EXPECT_EQ(dialog.SourceBox(), nullptr);
    widgets::SpreadGrid* grid = dialog.ShownGrid();
    ASSERT_NE(grid, nullptr);
    // Header cells are addressed as row, then column, while text and setActiveCell take column,
    // then row. So headerText(1, 2) is the second header line over column 2, and text(0, 6) is
    // column 0 of row 6.
    EXPECT_EQ(grid->headerText(0, 0), QStringLiteral("規格"));
    EXPECT_EQ(grid->headerText(0, 1), QStringLiteral("主アンカー"));
    EXPECT_EQ(grid->headerText(0, 3), QStringLiteral("補助アンカー"));
    EXPECT_EQ(grid->headerText(1, 2), QStringLiteral("長さ(mm)"));
    EXPECT_EQ(grid->headerText(1, 3), QStringLiteral("経"));
    EXPECT_EQ(grid->text(0, 6), QStringLiteral("F600"));
    EXPECT_EQ(grid->text(1, 1), QStringLiteral("D16"));
    EXPECT_EQ(grid->text(4, 1), QStringLiteral("300"));
    // The getter can be called at any time, but the values are filled only on acceptance.
    EXPECT_EQ(dialog.GetAnchorValues().mainLength, 0) << "nothing before OK";
    EXPECT_EQ(dialog.GetAnchorValues().auxLength, 0);

    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const AnchorReference& got = dialog.GetAnchorValues();
    // Diameters are list indexes and lengths are millimetres: D16 is 2 and D10 is 0, so the
    // untouched dialog gives D16-500 and D10-300.
    EXPECT_EQ((std::vector<int>{got.mainDiameter, got.mainLength, got.auxDiameter, got.auxLength}),
              (std::vector<int>{2, 500, 0, 300}));
}

TEST(CribReferenceDialog, AnchorsTakeTheActiveRowFromTheTable)
{
    // Two frame types with the same anchors; a new dialog for each row keeps one result from
    // carrying over into the next.
    for (const int row : {5, 6}) {
        CCom106_Dlg3_2 dialog;
        // Only the row decides the result. The active column is a length cell here, yet all four
        // values are handed back.
        dialog.ShownGrid()->setActiveCell(2, row);
        // What a cell shows does not matter: the values come from the table.
        dialog.ShownGrid()->setText(2, row, QStringLiteral("1"));
        dialog.accept();
        const AnchorReference& got = dialog.GetAnchorValues();
        EXPECT_EQ((std::vector<int>{got.mainDiameter, got.mainLength, got.auxDiameter, got.auxLength}),
                  (std::vector<int>{3, 1000, 2, 800}))
            << "F500 and F600 alike, row " << row;
    }
}

TEST(CribReferenceDialog, SpecNamesShowTheModesGrid)
{
    // mode, row, shown grid, hidden grid, name
    const std::vector<std::tuple<int, int, int, int, QString>> cases{
        {0, 1, 0, 1, QStringLiteral("f'ck＝18N/mm2")},
        {0, 3, 0, 1, QStringLiteral("σck＝18N/mm2")},
        {1, 2, 1, 0, QStringLiteral("18-8-40")},
        {1, 4, 1, 0, QStringLiteral("21-8-40")},
    };
    for (const auto& [mode, row, shown, hidden, name] : cases) {
        CCom106_SanKikaku dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("規格名の参考値"));
        EXPECT_TRUE(dialog.GetKikakuName().isEmpty());
        // Chooses which of the two grids is shown, so it has to come before ShownGrid is used to
        // pick a row.
        dialog.SetMode(mode);
        // The dialog is never shown, so isVisible would be false for both grids. isHidden tells
        // whether a grid itself was hidden, which is what the mode controls.
        EXPECT_FALSE(dialog.Grid(shown)->isHidden()) << mode;
        EXPECT_TRUE(dialog.Grid(hidden)->isHidden()) << mode;
        EXPECT_EQ(dialog.ShownGrid()->headerText(0, 1), QStringLiteral("規格名"));
        EXPECT_EQ(dialog.ShownGrid()->text(0, 4), QStringLiteral("F400"));
        dialog.ShownGrid()->setActiveCell(1, row);
        dialog.accept();
        // The same dialog returns a strength in mode 0 and a mix name in mode 1: row 2 of mode 1
        // gives 18-8-40.
        EXPECT_EQ(dialog.GetKikakuName(), name) << mode << "/" << row;
    }
}

TEST(CribReferenceDialog, FactorSourceSwitchesGridAndCitation)
{
    CCom106_SanHosei dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("補正係数の参考値"));
    QComboBox* source = dialog.SourceBox();
    ASSERT_NE(source, nullptr);
    // The caption must be tied to the box as its buddy, not merely placed beside it.
    EXPECT_EQ(refDlgTestBuddy(dialog, QStringLiteral("出典")), source);
    ASSERT_EQ(source->count(), 2);
    EXPECT_EQ(source->itemText(1), QStringLiteral("(社) 全国特定法面保護協会"));
    const QString first = QStringLiteral("見積参考資料 平成10年度 P6");
    const QString second = QStringLiteral("吹付枠工 標準積算資料 平成9年5月 P10");
    EXPECT_EQ(source->currentIndex(), 0);
    EXPECT_EQ(dialog.CitationLabel()->text(), first);
    EXPECT_EQ(dialog.Grid(0)->headerText(0, 0), QStringLiteral("材料名"));
    EXPECT_EQ(dialog.Grid(1)->headerText(0, 0), QStringLiteral("材料名"));
    EXPECT_EQ(dialog.Grid(0)->headerText(0, 2), QStringLiteral("摘要"));
    // The cells hold display text with a sign and spaces, while the getter returns plain numbers.
    // This 0.195 is the first source's kt, and the 0.21 in the other grid is the second source's
    // km.
    EXPECT_EQ(dialog.Grid(0)->text(1, 2), QStringLiteral(" ＋ 0.195"));
    EXPECT_EQ(dialog.Grid(1)->text(1, 3), QStringLiteral(" ＋ 0.21"));

    // A change made by code is enough to switch the grid and the citation, so the switch cannot
    // depend on activated, which Qt emits only for a user's choice.
    source->setCurrentIndex(1);
    EXPECT_EQ(dialog.CitationLabel()->text(), second);
    EXPECT_TRUE(dialog.Grid(0)->isHidden());
    EXPECT_FALSE(dialog.Grid(1)->isHidden());
    // Switching back must undo both effects, so that exactly one grid is shown whichever way the
    // source changes.
    source->setCurrentIndex(0);
    EXPECT_EQ(dialog.CitationLabel()->text(), first);
    EXPECT_FALSE(dialog.Grid(0)->isHidden());
    EXPECT_TRUE(dialog.Grid(1)->isHidden());

    // The values follow the source chosen at OK.
    source->setCurrentIndex(1);
    // The source is changed once more just before this, so the result shows that the values are
    // taken at acceptance and not when the dialog opens.
    dialog.accept();
    double k = 0, kt = 0, km = 0;
    dialog.GetHoseiValues(k, kt, km);
    // Exact comparison of doubles works because the factors are handed back as tabulated, without
    // arithmetic.
    EXPECT_EQ((std::vector<double>{k, kt, km}), (std::vector<double>{0.33, 0.18, 0.21}));
}

TEST(CribReferenceDialog, FactorsOfTheFirstSource)
{
    CCom106_SanHosei dialog;
    // Accepted without touching the source box, so the first source applies.
    dialog.accept();
    double k = 0, kt = 0, km = 0;
    dialog.GetHoseiValues(k, kt, km);
    EXPECT_EQ((std::vector<double>{k, kt, km}), (std::vector<double>{0.35, 0.195, 0.25}));
}

TEST(CribReferenceDialog, CancelHandsNothingBack)
{
    CCom106_Dlg3_2 anchors;
    // Picks a row before cancelling, to show that a selection alone hands nothing over.
    anchors.ShownGrid()->setActiveCell(1, 4);
    anchors.CancelButton()->click();
    EXPECT_EQ(anchors.result(), QDialog::Rejected);
    EXPECT_EQ(anchors.GetAnchorValues().mainLength, 0);
    // The unset diameter is -1 because 0 is a real index, D10. A length of 0 needs no such marker.
    EXPECT_EQ(anchors.GetAnchorValues().mainDiameter, -1);

    CCom106_SanKikaku names;
    names.SetMode(1);
    names.reject();
    EXPECT_TRUE(names.GetKikakuName().isEmpty());

    CCom106_SanHosei factors;
    factors.reject();
    // Starts from -1 so that the zeros below prove the getter writes all three values even after a
    // cancel.
    double k = -1, kt = -1, km = -1;
    factors.GetHoseiValues(k, kt, km);
    EXPECT_EQ((std::vector<double>{k, kt, km}), (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST(CribReferenceDialog, ExplanationShowsFourLinesAndTheFigure)
{
    // The folder is found from the source tree through a build-time macro, so the test does not
    // depend on the working directory.
    const auto shipped = std::filesystem::path(TARVEK_SOURCE_DIR) / "data" / "DROVA5" / "System" / "Explanations";
    CCom106_Kaisetu window(shipped);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("控除延長の解説"));
    EXPECT_EQ(window.closeButton()->text(), QStringLiteral("閉じる"));
    QStringList texts;
    // Selects the labels by object name, so that other labels in the window, such as the one with
    // the figure, are not counted.
    for (const QLabel* label : window.findChildren<QLabel*>(QStringLiteral("explanationText")))
        texts << label->text();
    // Stops the test on a wrong count, because the checks below index the first and the fourth
    // text.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(
        texts[0],
        QStringLiteral("水切りコンクリート(体積)は、水切りコンクリート断面積×水切りコンクリート延長で算出します。"));
    EXPECT_EQ(texts[3], QStringLiteral("(下図の場合は控除延長①～⑤の合計値となります)"));
    // Stops here on null, since the next line reads the figure's pixmap.
    ASSERT_NE(window.Figure(), nullptr) << "the shipped figure";
    EXPECT_GT(window.Figure()->pixmap().width(), 400);

    // A folder that does not exist must still give a usable window, only without a figure; code
    // that uses Figure has to allow for null.
    CCom106_Kaisetu without(shipped / "missing");
    EXPECT_EQ(without.Figure(), nullptr);
}

} // namespace
} // namespace tarvek::cad::slope
