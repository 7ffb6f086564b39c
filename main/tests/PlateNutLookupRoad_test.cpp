// The plate-and-nut lookup as a new user reaches it: the program started as
// main() starts it on a fresh user-data folder, 反力体計算 pressed on the
// main window and 参考値 on the calculation window. The lookup reads the
// anchor catalogues the program copied into the user's folder, so its first
// list holds the steel kinds of the factory method master and no message
// says a catalogue could not be read. A fresh case hands no tendon over from
// an anchor calculation: nothing is chosen yet, and "結果代入値に戻す" says why.

#include "main/tests/ProgramWalk.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace tarvek::shell::walk {
namespace {

TEST(PlateNutLookupRoad, TheLookupFromTheCalculationWindowListsTheFactorySteelKinds)
{
    ProgramWalk program;
    ASSERT_NE(program.mainWindow(), nullptr) << program.environmentError().toStdString();
    test_support::WindowWalker::Options options = ProgramWalk::options();
    // The calculation window, the lookup, and the lookup's own buttons.
    options.maxDepth = 3;
    options.watched << QStringLiteral("データベースに接続できませんでした") << QStringLiteral("を読み込めませんでした")
                    << QStringLiteral("代入されていません");
    QStringList kinds;
    int chosen = -2;
    bool opened = false;
    options.firstShown = [&](QWidget& window, const test_support::WalkedWindow&) {
        if (window.objectName() != QStringLiteral("DlgDBPlateNut"))
            return;
        opened = true;
        if (const auto* combo = window.findChild<QComboBox*>(QStringLiteral("CmbKouzai"))) {
            for (int i = 0; i < combo->count(); ++i)
                kinds << combo->itemText(i);
            chosen = combo->currentIndex();
        }
    };
    test_support::WindowWalker walker(*program.mainWindow(), options);
    walker.PressButton(QStringLiteral("反力体計算"));

    ASSERT_TRUE(opened) << "参考値 opened no プレートおよびナット規格参照";
    int noHandOver = 0;
    for (const test_support::WalkedText& seen : walker.Watched()) {
        if (seen.text.contains(QStringLiteral("代入されていません"))) {
            ++noHandOver;
            EXPECT_EQ(seen.text, QStringLiteral("アンカーの個別計算もしくは、自動計算からの詳細計算を行うための条件が、"
                                                "代入されていません。"));
            continue;
        }
        ADD_FAILURE() << seen.text.toStdString() << "\n  after " << seen.path.toStdString();
    }
    EXPECT_EQ(noHandOver, 1) << "結果代入値に戻す did not say that no tendon was handed over";
    EXPECT_EQ(chosen, -1) << "a steel kind was chosen though none was handed over";
    // The heads of the factory method master (MT_MECODE 0) that are in use,
    // in key order: 3 PC鋼棒 and 5 有機複合材 are marked deleted.
    const QStringList expected{QStringLiteral("PC鋼線より線"), QStringLiteral("複合PC鋼線より線束"),
                               QStringLiteral("炭素繊維より線"), QStringLiteral("ユーザ登録")};
    EXPECT_EQ(kinds, expected);
}

} // namespace
} // namespace tarvek::shell::walk
