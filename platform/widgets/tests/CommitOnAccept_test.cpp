#include "platform/widgets/CommitOnAccept.h"

#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include "common/forms/DialogButtons.h"

#include "WidgetTestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

namespace tarvek::widgets {
namespace {

using testing::typeText;

// A dialog whose OK reads what the leave checks stored: a number box (range
// 0.1 .. 9.0, its check stores the value), a text box (its check refuses
// "x") and a grid; OK is the default button, as Return presses it.
class CommitDialog : public ::testing::Test {
public:
    CommitDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(number);
        layout->addWidget(text);
        layout->addWidget(grid);
        const tarvek::forms::OkCancelRow row = tarvek::forms::MakeOkCancelRow(&dialog);
        layout->addLayout(row.row);
        ok = row.ok;
        cancel = row.cancel;
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] {
            readAtOk = stored;
            textAtOk = storedText;
            gridAtOk = grid->text(1, 1);
            dialog.accept();
        });

        number->setFormat(QStringLiteral("0.0"));
        number->setRange(0.1, 9.0);
        number->setMessageSink(&sink);
        number->setRefusalMessage(Message{"範囲外です。", "入力エラー", MessageIcon::Exclamation});
        number->setLeaveCheck([this](NumberBox& box) {
            stored = box.value();
            return true;
        });
        text->setLeaveCheck([this](TextBox& box) {
            if (box.text() == QStringLiteral("x")) {
                sink.show(Message{"使えません。", "入力エラー", MessageIcon::Exclamation});
                return false;
            }
            storedText = box.text();
            return true;
        });
        grid->setMaxCols(1);
        grid->setMaxRows(1);

        dialog.resize(400, 300);
        dialog.show();
        dialog.activateWindow();
        QCoreApplication::processEvents();
    }

    void typeInto(QWidget* field, QLineEdit* line, const QString& typed)
    {
        field->setFocus();
        line->selectAll();
        typeText(line, typed);
    }

    bool accepted() const { return !dialog.isVisible() && dialog.result() == QDialog::Accepted; }

    QDialog dialog;
    NumberBox* number = new NumberBox(&dialog);
    TextBox* text = new TextBox(&dialog);
    SpreadGrid* grid = new SpreadGrid(&dialog);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    RecordingMessageSink sink;
    std::optional<double> stored;
    QString storedText;
    std::optional<double> readAtOk;
    QString textAtOk;
    QString gridAtOk;
};

TEST_F(CommitDialog, ReturnInABoxCommitsItsEntryBeforeTheDefaultButtonActs)
{
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    typeInto(number, number->lineEdit(), QStringLiteral("2.5"));
    QTest::keyClick(number->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(accepted());
    EXPECT_EQ(readAtOk, 2.5);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CommitDialog, ClickingOkWithoutLeavingTheBoxCommitsItsEntry)
{
    struct Case {
        const char* what;
        QString typed;
        std::optional<double> expected;
    };
    const Case cases[] = {{"a number", "7.5", 7.5}, {"emptied", "", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stored = 4.0;
        dialog.show();
        dialog.activateWindow();
        QCoreApplication::processEvents();
        number->setValue(4.0);
        typeInto(number, number->lineEdit(), c.typed);
        if (c.typed.isEmpty()) {
            QTest::keyClick(number->lineEdit(), Qt::Key_Backspace);
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(accepted());
        EXPECT_EQ(readAtOk, c.expected);
    }
}

TEST_F(CommitDialog, ARefusedEntryKeepsTheDialogOpenWithTheChecksMessage)
{
    struct Case {
        const char* what;
        std::function<QWidget*(CommitDialog&)> type; // types, gives the field
        const char* message;
    };
    const Case cases[] = {
        {"number out of range",
         [](CommitDialog& t) -> QWidget* {
             t.typeInto(t.number, t.number->lineEdit(), QStringLiteral("9.5"));
             return t.number;
         },
         "範囲外です。"},
        {"text its check refuses",
         [](CommitDialog& t) -> QWidget* {
             t.number->setValue(1.0); // the refused number of the case before
             t.typeInto(t.text, t.text, QStringLiteral("x"));
             return t.text;
         },
         "使えません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.messages.clear();
        QWidget* field = c.type(*this);
        for (const bool byReturn : {true, false}) {
            SCOPED_TRACE(byReturn ? "Return" : "click on OK");
            if (byReturn) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_FALSE(sink.messages.empty());
            EXPECT_EQ(sink.messages.back().text, c.message);
            EXPECT_TRUE(field->hasFocus());
            EXPECT_FALSE(ok->isDown());
            sink.messages.clear();
        }
    }
}

TEST_F(CommitDialog, CancelClosesOverAnEntryItsBoxWouldRefuse)
{
    // The user gives up on a wrong entry: Cancel must not run the box's check
    // (which would hold the focus and show a message) before it closes.
    typeInto(text, text, QStringLiteral("x"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CommitDialog, AnEntryItsFormAnsweredItselfLetsTheFocusGoButKeepsTheDialogOpen)
{
    // The form shows its own message, puts the old value back and lets the
    // focus go on leaving; accepting now must not close over the message.
    number->setLeaveCheck([this](NumberBox& box) {
        if (box.value() == 8.0) {
            sink.show(Message{"戻します。", "入力エラー", MessageIcon::Exclamation});
            box.setValue(stored);
            box.markRefused();
        }
        return true;
    });
    stored = 4.0;
    typeInto(number, number->lineEdit(), QStringLiteral("8"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(number->value(), 4.0);
    QTest::mouseClick(ok, Qt::LeftButton); // the value put back is accepted
    EXPECT_TRUE(accepted());
    EXPECT_EQ(readAtOk, 4.0);
}

TEST_F(CommitDialog, AnOpenGridEntryIsTakenIntoItsCell)
{
    grid->setActiveCell(1, 1);
    grid->view()->setFocus();
    QTest::keyClick(grid->view(), Qt::Key_F2);
    QLineEdit* entry = nullptr;
    for (QLineEdit* e : grid->view()->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible()) {
            entry = e;
        }
    }
    ASSERT_NE(entry, nullptr);
    typeText(entry, QStringLiteral("φ30"));
    EXPECT_TRUE(CommitPendingEdits(&dialog));
    EXPECT_EQ(grid->text(1, 1), QStringLiteral("φ30"));
}

TEST_F(CommitDialog, AWindowWithoutAnEntryCommitsNothing)
{
    ok->setFocus();
    EXPECT_TRUE(CommitPendingEdits(&dialog));
    EXPECT_FALSE(stored.has_value());
    EXPECT_TRUE(CommitPendingEdits(nullptr));
}

} // namespace
} // namespace tarvek::widgets
