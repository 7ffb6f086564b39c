// The caution before printing a result of the automatic calculation: "はい"
// consents, "いいえ" and the close box do not, and each showing answers for
// itself.

#include "reaction/forms/lookup/DlgCautionAutoCalc.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::reaction::forms::caution_test {
namespace {

// Shows the caution modally and acts on it once it is up.
std::int16_t showAnd(const std::function<void(QDialog&)>& act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DlgCautionAutoCalc*>(w); d != nullptr && d->isVisible())
                act(*d);
    });
    return DlgCautionAutoCalc::ShowForm();
}

void press(QDialog& d, const char* name)
{
    d.findChild<QPushButton*>(QString::fromUtf8(name))->click();
}

TEST(DlgCautionAutoCalc, YesConsentsAndNoOrTheCloseBoxDoNot)
{
    EXPECT_EQ(showAnd([](QDialog& d) { press(d, "OKButton"); }), -1);
    EXPECT_EQ(showAnd([](QDialog& d) { press(d, "CmdCancel"); }), 0);
    EXPECT_EQ(showAnd([](QDialog& d) { d.close(); }), 0);
    EXPECT_EQ(showAnd([](QDialog& d) { press(d, "OKButton"); }), -1);
}

TEST(DlgCautionAutoCalc, NamesTheThreeChecksAPrintFromTheSearchLacks)
{
    DlgCautionAutoCalc d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("自動計算時の注意事項"));
    QStringList texts;
    for (const QLabel* l : d.findChildren<QLabel*>())
        texts << l->text();
    for (const char* t : {"・ 支圧応力度", "・ 押し抜きせん断応力度　（平板ブロック、連続板の場合）",
                          "・ アンカープレート", "このまま出力を行いますか？"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

} // namespace
} // namespace tarvek::reaction::forms::caution_test
