#include "platform/widgets/NumberBox.h"

#include "platform/widgets/CommonControl.h"

#include "WidgetTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace tarvek::widgets {
namespace {

using testing::ActiveWindow;
using testing::typeText;

TEST(NumberBoxValue, EmptyMeansNotEntered)
{
    NumberBox box;
    box.setFormat(QStringLiteral("##0.0"));
    EXPECT_FALSE(box.value().has_value());
    EXPECT_EQ(box.text(), QString());
    box.setValue(0.0);
    EXPECT_EQ(box.value(), 0.0);
    EXPECT_EQ(box.text(), QStringLiteral("0.0"));
    box.setText(QStringLiteral("  "));
    EXPECT_TRUE(box.isEmpty());
}

// A Single field (a reopened case) shows what was typed into it: widened to
// a Double it would be 2.6749999523 and round down, or read 1.29999995.
TEST(NumberBoxValue, ASingleShowsAsItWasTyped)
{
    const struct {
        float stored;
        const char* picture;
        const char* shown;
    } cases[] = {
        {2.675f, "##0.00", "2.68"}, {1.3f, "#0.0000000", "1.3000000"},    {0.15f, "0.0", "0.2"},
        {-1.005f, "0.00", "-1.01"}, {123456.7f, "######0.0", "123456.7"},
    };
    for (const auto& c : cases) {
        NumberBox box;
        box.setRange(-999999.0, 999999.0);
        box.setFormat(QString::fromLatin1(c.picture));
        box.setValue(c.stored);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown)) << c.stored;
        box.clear();
        box.setValue(std::optional<float>(c.stored));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown)) << c.stored;
    }
}

TEST(NumberBoxValue, ShowsTheValueThroughItsPictureWhenNotFocused)
{
    struct Case {
        const char* format;
        const char* display;
        double value;
        QString shown;
    };
    const Case cases[] = {
        {"###0.0", "", 12.25, "12.3"},    // rounded half away from zero
        {"###0.0", "###0.0;;", 0, "0.0"}, // empty sections fall back to the first
        {"#####0", "#,##0", 123456, "123,456"}, {"##0.00", "0.00\"m\"", 2.5, "2.50m"},
        {"##0.00", "", -0.004, "0.00"},         {"##0", "", 2.5, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        NumberBox box;
        box.setFormat(QString::fromUtf8(c.format));
        box.setDisplayFormat(QString::fromUtf8(c.display));
        box.setValue(c.value);
        EXPECT_EQ(box.text(), c.shown);
    }
}

TEST(NumberBoxValue, CodeRaisesChangeOnlyForADifferentValue)
{
    NumberBox box;
    box.setFormat(QStringLiteral("##0.0"));
    QSignalSpy changed(&box, &NumberBox::changed);
    box.setValue(1.0);
    box.setValue(1.04); // rounds to the value it holds
    box.setText(QStringLiteral("1.0"));
    EXPECT_EQ(changed.count(), 1);
    box.clear();
    box.clear();
    EXPECT_EQ(changed.count(), 2);
}

TEST(NumberBoxValue, DeleteEmptiesTheWholeBox)
{
    NumberBox box;
    box.setFormat(QStringLiteral("##0.0"));
    box.setValue(12.5);
    CommonEvent::ClearOnDeleteKey(box, Qt::Key_Backspace);
    EXPECT_EQ(box.value(), 12.5);
    CommonEvent::ClearOnDeleteKey(box, Qt::Key_Delete);
    EXPECT_TRUE(box.isEmpty());

    box.setValue(12.5);
    box.setClearOnDelete(true);
    QSignalSpy keys(&box, &NumberBox::keyPressed);
    QTest::keyClick(box.lineEdit(), Qt::Key_Home);
    QTest::keyClick(box.lineEdit(), Qt::Key_Delete);
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(keys.count(), 2);
}

// A number box between two other fields of an active window.
class NumberBoxLeaving : public ::testing::Test {
protected:
    NumberBoxLeaving()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->setFormat(QStringLiteral("##0.0"));
        box->setRange(0.1, 99.9);
        box->setMessageSink(&sink);
        box->setRefusalMessage(Message{"範囲外です。", "入力エラー", MessageIcon::Exclamation});
        QCoreApplication::processEvents();
    }

    // Types into the box and moves the focus away, as a Tab would.
    void typeAndLeave(const QString& text)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        typeText(box->lineEdit(), text);
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents(); // the check runs after the focus change
    }

    ActiveWindow window;
    NumberBox* box = new NumberBox(&window);
    QLineEdit* other = new QLineEdit(&window);
    RecordingMessageSink sink;
};

TEST_F(NumberBoxLeaving, AnEntryOutOfRangeKeepsTheFocusAndShowsTheCallersMessage)
{
    ASSERT_TRUE(window.isReallyActive());
    struct Case {
        const char* what;
        QString typed;
        bool accepted;
        std::optional<double> value; // the value the box holds afterwards
    };
    const Case cases[] = {
        {"in range", "12.5", true, 12.5},
        {"above the maximum", "150", false, 150.0},
        {"below the minimum", "0", false, 0.0},
        {"empty is not entered, and allowed", "", true, std::nullopt},
        {"a lone point is no number", ".", false, std::nullopt},
        {"the limits themselves", "99.9", true, 99.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->clear();
        other->setFocus();
        sink.messages.clear();
        typeAndLeave(c.typed);
        EXPECT_EQ(box->lineEdit()->hasFocus(), !c.accepted);
        EXPECT_EQ(sink.messages.size(), c.accepted ? 0u : 1u);
        EXPECT_EQ(box->value(), c.value);
        if (!c.accepted) {
            EXPECT_EQ(box->text(), c.typed); // kept for correcting
            EXPECT_EQ(sink.messages.front().caption, "入力エラー");
        }
    }
}

TEST_F(NumberBoxLeaving, AFormsCheckRunsOnEveryLeavingAndMayPutAValueBack)
{
    ASSERT_TRUE(window.isReallyActive());
    int checks = 0;
    box->setLeaveCheck([&checks](NumberBox& b) {
        ++checks;
        if (b.value() == 50.0) {
            b.setValue(10.0); // a stored value put back, focus may go
        }
        return b.value() != 60.0;
    });
    typeAndLeave(QStringLiteral("50"));
    EXPECT_EQ(box->value(), 10.0);
    EXPECT_FALSE(box->lineEdit()->hasFocus());

    box->setFocus();
    other->setFocus(Qt::TabFocusReason); // untouched, still checked
    QCoreApplication::processEvents();
    EXPECT_EQ(checks, 2);

    typeAndLeave(QStringLiteral("60"));
    EXPECT_TRUE(box->lineEdit()->hasFocus());
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(sink.messages.empty()); // the form shows its own messages
}

TEST_F(NumberBoxLeaving, TypingRaisesChangeAtEveryKeyAndShowsThePictureAfterLeaving)
{
    ASSERT_TRUE(window.isReallyActive());
    box->setDisplayFormat(QStringLiteral("0.0\"m\""));
    QSignalSpy changed(box, &NumberBox::changed);
    typeAndLeave(QStringLiteral("7.5"));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(box->text(), QStringLiteral("7.5m"));
    box->setFocus();
    EXPECT_EQ(box->text(), QStringLiteral("7.5"));
}

TEST_F(NumberBoxLeaving, TypingIsKeptToTheDigitsOfTheFormat)
{
    box->setFocus();
    typeText(box->lineEdit(), QStringLiteral("-１２３4.56"));
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("123.5")); // no sign (minimum 0.1), three digits, one decimal
}

} // namespace
} // namespace tarvek::widgets
