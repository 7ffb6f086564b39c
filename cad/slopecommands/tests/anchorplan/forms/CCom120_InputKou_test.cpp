// The hole-number dialog: its table over the settings, clicks, typed starts, OK and Cancel.

#include "cad/slopecommands/forms/anchorplan/CCom120_InputKou.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "platform/widgets/SpreadGrid.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

CAncSettei inputKouTestSettings()
{
    CAncSettei s;
    s.m_nKouKind = 2;
    s.m_nKouStart = 3;
    s.m_strKouAlpha = "b";
    s.m_strKouKana = "x";
    s.m_bKouLower = 0;
    s.m_bKouKatakana = 1;
    return s;
}

TEST(SpecListInputKou, OpensOnTheSettingsNormalised)
{
    CAncSettei s = inputKouTestSettings();
    CCom120_InputKou dlg(s);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("孔番号の入力"));
    widgets::SpreadGrid& g = *dlg.Grid();
    EXPECT_EQ(g.headerText(0, 0), QStringLiteral("項目名"));
    EXPECT_EQ(g.headerText(0, 2), QStringLiteral("開始文字"));
    EXPECT_EQ(g.text(0, 3), QStringLiteral("いろは順"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("●"));
    EXPECT_EQ(g.text(1, 1), QString());
    EXPECT_EQ(g.text(2, 1), QStringLiteral("3"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("B"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("い"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("-"));
    EXPECT_EQ(g.text(3, 2), QStringLiteral("大文字"));
    EXPECT_EQ(g.foreColor(3, 2), QColor(0, 0, 208));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("カタカナ"));
    EXPECT_EQ(g.foreColor(3, 3), QColor(208, 0, 0));
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(s.m_strKouAlpha, "b"); // nothing stored before OK
}

TEST(SpecListInputKou, ClicksChooseTheOrderAndToggleOptions)
{
    CAncSettei s = inputKouTestSettings();
    CCom120_InputKou dlg(s);
    widgets::SpreadGrid& g = *dlg.Grid();
    emit g.clicked(1, 3);
    EXPECT_EQ(g.text(1, 3), QStringLiteral("●"));
    EXPECT_EQ(g.text(1, 2), QString());
    emit g.clicked(3, 2);
    EXPECT_EQ(g.text(3, 2), QStringLiteral("小文字"));
    EXPECT_EQ(g.foreColor(3, 2), QColor(208, 0, 0));
    emit g.clicked(3, 3);
    EXPECT_EQ(g.text(3, 3), QStringLiteral("ひらがな"));
    emit g.clicked(3, 1); // the number order has no option
    EXPECT_EQ(dlg.Labels().nMode, 3);
    EXPECT_EQ(dlg.Labels().bLowerCase, 1);
    EXPECT_EQ(dlg.Labels().bKatakana, 0);
}

TEST(SpecListInputKou, TypedStartsAreTrimmedAndOkStoresThem)
{
    CAncSettei s = inputKouTestSettings();
    CCom120_InputKou dlg(s);
    widgets::SpreadGrid& g = *dlg.Grid();
    g.setSelection(2, 1, 2, 1);
    g.pasteText(QStringLiteral(" 12a "));
    g.setSelection(2, 2, 2, 2);
    g.pasteText(QStringLiteral(" ac "));
    g.setSelection(2, 3, 2, 3);
    g.pasteText(QStringLiteral("ゑ"));
    emit g.clicked(1, 1);
    // Shown without normalising: the typed letters stay as typed.
    EXPECT_EQ(g.text(2, 2), QStringLiteral("ac"));
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(s.m_nKouKind, 1);
    EXPECT_EQ(s.m_nKouStart, 12);
    EXPECT_EQ(s.m_strKouAlpha, "ac");
    EXPECT_EQ(s.m_strKouKana, "ゑ");
    EXPECT_EQ(s.m_bKouKatakana, 1);
}

TEST(SpecListInputKou, CancelStoresNothing)
{
    CAncSettei s = inputKouTestSettings();
    const CAncSettei before = s;
    CCom120_InputKou dlg(s);
    emit dlg.Grid()->clicked(1, 1);
    dlg.CancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(s == before);
}

} // namespace
} // namespace tarvek::cad::slope
