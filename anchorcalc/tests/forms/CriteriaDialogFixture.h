#pragma once
// Fixture of the criteria dialog tests: a library whose criteria folder is a
// private copy of the factory criteria files, loaded into its store, with
// its messages recorded instead of shown.

#include "anchorcalc/engine/basAncIni.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "common/MessageSink.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tarvek::anchor::forms::testing {

namespace fs = std::filesystem;

class CriteriaDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = scratch / "DividoDova";
        fs::create_directories(dir);
        const fs::path factory = fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova";
        for (const auto& entry : fs::directory_iterator(factory)) {
            if (entry.path().extension() == ".ini") {
                fs::copy_file(entry.path(), dir / entry.path().filename());
            }
        }
        lib.DataPath(dir);
        lib.MainEXEPath(scratch.path());
        ASSERT_TRUE(basAncIni::LoadAllIni(MutableState(lib).Criteria, dir, sink));
        sink.messages.clear();
    }

    // The criteria as a fresh load of the folder finds them.
    CriteriaTables reload()
    {
        CriteriaTables fresh;
        RecordingMessageSink quiet;
        EXPECT_TRUE(basAncIni::LoadAllIni(fresh, dir, quiet));
        return fresh;
    }

    // Makes every save of the file fail: a folder takes its name.
    void breakFile(const std::string& name)
    {
        fs::remove(dir / name);
        fs::create_directory(dir / name);
    }

    std::string onlyMessageText() const
    {
        EXPECT_EQ(sink.messages.size(), 1u);
        return sink.messages.empty() ? std::string() : sink.messages.front().text;
    }

    static QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

    template <class T> static T* child(QWidget& parent, const char* name)
    {
        T* w = parent.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static void clickOk(QWidget& dialog) { child<QPushButton>(dialog, "OKButton")->click(); }
    static void clickCancel(QWidget& dialog) { child<QPushButton>(dialog, "CancelButton")->click(); }

    // Types `text` into a cell as the user would (raises the grid's change).
    static void enter(widgets::SpreadGrid& grid, int col, int row, const QString& text)
    {
        grid.setActiveCell(col, row);
        grid.clearSelection();
        if (text.isEmpty()) {
            // Emptying a cell: a paste of nothing does nothing, so go through a blank.
            grid.pasteText(QStringLiteral(" "));
        } else {
            grid.pasteText(text);
        }
    }

    // Acts on the modal dialog `exec` is about to show, once it is up. A
    // wait still pending when the test ends dies with the test.
    void onModal(std::function<void(QWidget&)> act, int tries = 200)
    {
        QTimer::singleShot(5, &modalWaits, [this, act = std::move(act), tries]() mutable {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                act(*modal);
            } else if (tries > 0) {
                onModal(std::move(act), tries - 1);
            }
        });
    }

    QObject modalWaits;
    test_support::ScratchDir scratch;
    fs::path dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
};

} // namespace tarvek::anchor::forms::testing
