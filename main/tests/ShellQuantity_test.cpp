// The results window's quantity command as the shell answers it: the soil
// classes first, then the searched layout into the quantity conditions; the
// other later windows go where they went before.
#include "main/shell/ShellQuantity.h"

#include "main/data/DesignCase.h"
#include "main/layout/engine/SearchTables.h"
#include "main/shell/ProgramCase.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvek::shell {
namespace {

struct RecordingLater : results::LaterWindows {
    void Open(results::LaterWindow window, int patternIndex) override { opened.emplace_back(window, patternIndex); }
    std::vector<std::pair<results::LaterWindow, int>> opened;
};

class QuantityCommand : public ::testing::Test {
protected:
    QuantityCommand()
        : paths(dir / "bin", TARVEK_FACTORY_DATA_DIR, dir / "user", dir.path()), quantity(paths, [this] {
              ShellQuantityParts p;
              p.Case = &programCase;
              p.Sink = &sink;
              return p;
          }())
    {
    }
    void Answer(const char* button)
    {
        QTimer::singleShot(0, [button] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            w->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        });
    }

    test_support::ScratchDir dir;
    AppPaths paths;
    ProgramCase programCase;
    RecordingMessageSink sink;
    ShellQuantity quantity;
    layout::LayoutSearchTables tables;
    RecordingLater others;
};

TEST_F(QuantityCommand, OtherWindowsGoOn)
{
    QuantityLaterWindows later(quantity, programCase, tables, others, sink);
    later.Open(results::LaterWindow::ProductCatalogue, -1);
    ASSERT_EQ(others.opened.size(), 1u);
    EXPECT_EQ(others.opened[0].first, results::LaterWindow::ProductCatalogue);
}

TEST_F(QuantityCommand, TheSoilClassesComeFirstThenTheConditionsForm)
{
    QuantityLaterWindows later(quantity, programCase, tables, others, sink);
    Answer("CancelButton");
    later.Open(results::LaterWindow::Quantity, 0);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(others.opened.empty());

    // After the soil classes the layout goes into the conditions, and their
    // form opens on them.
    QString formTitle;
    QTimer::singleShot(0, [&formTitle] {
        QApplication::activeModalWidget()->findChild<QAbstractButton*>(QStringLiteral("OKButton"))->click();
        QTimer::singleShot(0, [&formTitle] {
            QWidget* form = QApplication::activeModalWidget();
            ASSERT_NE(form, nullptr);
            formTitle = form->windowTitle();
            form->findChild<QAbstractButton*>(QStringLiteral("CmdCancel"))->click();
        });
    });
    later.Open(results::LaterWindow::Quantity, 0);
    EXPECT_EQ(formTitle, QStringLiteral("数量計算の条件"));
}

} // namespace
} // namespace tarvek::shell
