#include "platform/widgets/WaitWindow.h"

#include "platform/widgets/ExplanationWindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvek::widgets {
namespace {

TEST(WaitWindow, EveryWayOfCancellingSetsTheFlagAndSignalsOnce)
{
    struct Case {
        const char* what;
        void (*act)(WaitWindow&);
    };
    const Case cases[] = {
        {"the cancel button", [](WaitWindow& w) { QTest::mouseClick(w.cancelButton(), Qt::LeftButton); }},
        {"the window frame's close", [](WaitWindow& w) { w.close(); }},
        {"Esc", [](WaitWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaitWindow window;
        window.show();
        QSignalSpy cancelled(&window, &WaitWindow::cancelled);
        EXPECT_FALSE(window.isCancelled());
        c.act(window);
        c.act(window);
        EXPECT_TRUE(window.isCancelled());
        EXPECT_EQ(cancelled.count(), 1);
        EXPECT_TRUE(window.isVisible()); // the output ends first, then the caller closes it
        window.finish();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(WaitWindow, StaysOutOfTheWayOfItsOwner)
{
    QWidget owner;
    WaitWindow window(&owner);
    window.setMessage(QStringLiteral("Wordに出力中です。"));
    owner.show();
    window.show();
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.message(), QStringLiteral("Wordに出力中です。"));
    window.finish();
    EXPECT_FALSE(window.isCancelled());
}

TEST(WaitWindow, ItsTitleIsTheProgramsName)
{
    const QString before = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("TARVEK14"));
    WaitWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TARVEK14"));
    QCoreApplication::setApplicationName(before);
}

TEST(ExplanationWindow, ClosesWithItsButton)
{
    ExplanationWindow window(QStringLiteral("必要抑止力について"));
    window.addText(QStringLiteral("必要抑止力 Pr は\r計画安全率から求めます。"));
    window.addTable({QStringLiteral("引張材の構成"), QStringLiteral("説明")},
                    {{QStringLiteral("PC鋼材"), QStringLiteral("腐食に対する防食が必要")}});
    window.open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.closeButton()->text(), QStringLiteral("閉じる"));
    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

} // namespace
} // namespace tarvek::widgets
