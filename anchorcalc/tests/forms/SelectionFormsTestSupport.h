#pragma once
// Helpers of the detail, selection and explanation window tests: a library
// object whose messages are recorded, scratch folders, clicks on grid
// cells, typing into fields, and answering a modal window from a timer.

#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tarvek::anchor::forms::testing {

// A scratch folder named after the running test, removed afterwards.
using ScratchFolder = tarvek::test_support::ScratchDir;

inline std::filesystem::path FactoryData()
{
    return std::filesystem::path(TARVEK_FACTORY_DATA_DIR);
}

// The library with its criteria folder and the factory explanations in a
// scratch data folder.
struct LibraryFixture {
    LibraryFixture()
    {
        const auto root = scratch.path();
        std::filesystem::create_directories(root / "DividoDova");
        std::filesystem::copy(std::filesystem::path(TARVEK_SOURCE_DIR) / "data" / "Explanations", root / "Explanations",
                              std::filesystem::copy_options::recursive);
        lib.MainEXEPath(root);
        lib.DataPath(root / "DividoDova");
    }

    ScratchFolder scratch;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
};

template <class T> T* child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no child " << name;
    return found;
}

// A mouse click on a data cell, as the user gives it.
inline void clickCell(widgets::SpreadGrid& grid, int col, int row)
{
    QTableView* view = grid.view();
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Replaces a field's text as typing would.
inline void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Runs `act` on the modal dialog a ShowForm opens, from the event loop;
// a dialog still open a few seconds later is rejected so that a faulty test
// cannot hang.
inline void whenModal(std::function<void(QDialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no modal dialog open";
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(5000, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "modal dialog still open";
                guard->reject();
            }
        });
        act(*dialog);
    });
}

inline void clickButton(const QObject& parent, const char* name)
{
    if (auto* button = child<QAbstractButton>(parent, name)) {
        button->click();
    }
}

} // namespace tarvek::anchor::forms::testing
