// The results window's quantity command as the shell answers it: the soil
// classes first, then the searched layout into the quantity conditions; the
// other later windows go where they went before.
#include "main/shell/ShellQuantity.h"

#include "main/data/DesignCase.h"
#include "main/data/SearchTables.h"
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
    RecordingLater others;
};

TEST_F(QuantityCommand, OtherWindowsGoOn)
{
    QuantityLaterWindows later(quantity, programCase, others, sink);
    later.Open(results::LaterWindow::ProductCatalogue, -1);
    ASSERT_EQ(others.opened.size(), 1u);
    EXPECT_EQ(others.opened[0].first, results::LaterWindow::ProductCatalogue);
}

TEST_F(QuantityCommand, TheSoilClassesComeFirstThenTheConditionsForm)
{
    QuantityLaterWindows later(quantity, programCase, others, sink);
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

// The layout handed to the quantities is the one the open case's search
// found: once another case has taken its place (New and Open replace the
// case's content), nothing of the first case's patterns is copied.
TEST_F(QuantityCommand, TheLayoutComesFromTheOpenCasesSearch)
{
    QuantityLaterWindows later(quantity, programCase, others, sink);
    auto transfer = [&] {
        // OK on the soil classes, then the conditions form closed
        QTimer::singleShot(0, [] {
            QApplication::activeModalWidget()->findChild<QAbstractButton*>(QStringLiteral("OKButton"))->click();
            QTimer::singleShot(0, [] {
                if (QWidget* form = QApplication::activeModalWidget())
                    form->findChild<QAbstractButton*>(QStringLiteral("CmdCancel"))->click();
            });
        });
        later.Open(results::LaterWindow::Quantity, 0);
        return programCase.Case().DesignQuantityConditions->KouzaiIndex;
    };

    layout::LayoutSearchTables& searched = programCase.Case().SearchTables;
    searched.StartSearch(1);
    searched.PatternAnchorRows[0].TDCODENUM = 3;
    searched.ResultCounter = 1;
    searched.FinishSearch();
    EXPECT_EQ(transfer(), 3);

    programCase.Case() = casedata::NewDesignCase(nullptr);
    EXPECT_EQ(transfer(), 0);
}

} // namespace
} // namespace tarvek::shell
