// The result dialogs as a user meets them, shown on the offscreen screen
// with real message boxes: one entry gives one message, Cancel always
// cancels, a value typed and confirmed without leaving its box counts, the
// windows fit their texts, can be resized and remember their size.

#include "anchorcalc/forms/cdlgLength.h"
#include "anchorcalc/forms/cdlgOppCal.h"
#include "anchorcalc/forms/cdlgResult.h"
#include "anchorcalc/forms/cdlgSort.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "anchorcalc/forms/AnchorReportOutput.h"
#include "anchorcalc/tests/forms/ResultFormsTestSupport.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <optional>

namespace tarvek::anchor::forms {
namespace {

using testing::OutRow;
using testing::ResultRow;
using testing::SetResultCaches;
using testing::SetResultRows;

class ResultWindows : public ::testing::Test {
protected:
    ResultWindows()
    {
        // Rows: standard at 20 degrees, KTB at 30 degrees with La 6.0 (body
        // length limits 3.0 .. 10.0, free length limits 4.0 .. 40.0), and one
        // without specification; the KTB row is chosen.
        SetResultCaches(MutableState(lib));
        typCALRES ktb = ResultRow(3, 1, 1, 1);
        ktb.sngLaDes = 6.0f;
        SetResultRows(MutableState(lib), {ResultRow(0, 0, 0), ktb, OutRow(1)});
        // the report's page forms, for the preview the output opens
        MutableState(lib).DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova";
        lib.PosCheckNo(2);
        session.ShowLastCalculation();
    }

    static void showActive(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        QTest::qWait(30);
    }

    // The length dialog shown, with "アンカー体長を指定する" on and the La
    // field holding the focus.
    std::unique_ptr<cdlgLength> lengthDialogTypingLa(const char* text)
    {
        auto d = std::make_unique<cdlgLength>(nullptr, session, 0, 0);
        EXPECT_TRUE(d->FormLoad());
        showActive(*d);
        d->findChild<QCheckBox*>(QStringLiteral("chkOut_0"))->setChecked(true);
        QTest::qWait(10);
        EXPECT_EQ(QApplication::focusWidget(), d->laField());
        d->laField()->selectAll();
        QTest::keyClicks(d->laField(), QString::fromUtf8(text));
        return d;
    }

    QPushButton* button(QWidget& w, const char* name)
    {
        auto* b = w.findChild<QPushButton*>(QString::fromUtf8(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& m : sink.messages)
            texts.push_back(m.text);
        return texts;
    }

    testing::ModalRecordingSink sink;
    clsAnchor lib{sink};
    ResultSession session = lib.Results();
};

// ---- one entry, one message -------------------------------------------------------------

constexpr const char* kNotNumber = "アンカー体長に数値以外の文字が入力されました。\r数値を入力してください。";
constexpr const char* kOutOfRange = "アンカー体長に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 99.9";
constexpr const char* kOutsideLimits = "アンカー体長の制限の範囲を超えています\r\r\t範囲: 3 ～10 (m)";

TEST_F(ResultWindows, AnLaConfirmedWithOkIsCheckedOnce)
{
    // A click on OK both takes the focus from the field and asks for the
    // output; the entry is checked once all the same.
    const struct {
        const char* typed;
        std::vector<std::string> shown;
        bool closes;
    } cases[] = {
        {"abc", {kNotNumber}, false},
        {"200", {kOutOfRange}, false},
        {"2.5", {kOutsideLimits}, true},
    };
    for (const auto& c : cases) {
        sink.messages.clear();
        auto d = lengthDialogTypingLa(c.typed);
        testing::ModalCloser previews;
        QTest::mouseClick(button(*d, "OKButton"), Qt::LeftButton);
        QTest::qWait(100);
        // the report's preview follows a passed check
        EXPECT_EQ(messages(), c.shown) << c.typed;
        EXPECT_EQ(d->isVisible(), !c.closes) << c.typed;
        EXPECT_EQ(previews.titles.size(), c.closes ? 1 : 0) << c.typed;
    }
}

TEST_F(ResultWindows, AnLaCheckedOnLeavingIsNotCheckedAgainByOk)
{
    auto d = lengthDialogTypingLa("2.5");
    QTest::keyClick(d->laField(), Qt::Key_Tab);
    QTest::qWait(100);
    EXPECT_EQ(messages(), std::vector<std::string>{kOutsideLimits});
    sink.messages.clear();
    testing::ModalCloser previews;
    QTest::mouseClick(button(*d, "OKButton"), Qt::LeftButton);
    QTest::qWait(100);
    // The design report's preview opens.
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(previews.titles.size(), 1);
    EXPECT_FLOAT_EQ(MutableState(lib).SpecifiedLa, 2.5f);
}

// ---- Cancel always cancels ----------------------------------------------------------------

TEST_F(ResultWindows, CancelClosesTheLengthDialogWhateverTheFieldHolds)
{
    MutableState(lib).IsLaSpecified = 0;
    MutableState(lib).SpecifiedLa = 1.25f;
    enum Way { CancelButton, CloseBox, Escape };
    for (const char* typed : {"abc", "200", "2.5"}) {
        for (Way way : {CancelButton, CloseBox, Escape}) {
            sink.messages.clear();
            auto d = lengthDialogTypingLa(typed);
            switch (way) {
            case CancelButton: {
                // The press takes the focus from the field before the release
                // clicks: the field's check must not hold the user there.
                QPushButton* cancel = button(*d, "CancelButton");
                QTest::mousePress(cancel, Qt::LeftButton);
                QTest::qWait(50);
                QTest::mouseRelease(cancel, Qt::LeftButton);
                break;
            }
            case CloseBox:
                d->close();
                break;
            case Escape:
                QTest::keyClick(d->laField(), Qt::Key_Escape);
                break;
            }
            QTest::qWait(50);
            EXPECT_FALSE(d->isVisible()) << typed << " way " << way;
            EXPECT_TRUE(sink.messages.empty()) << typed << " way " << way;
            EXPECT_EQ(MutableState(lib).IsLaSpecified, 0) << typed;
            EXPECT_FLOAT_EQ(MutableState(lib).SpecifiedLa, 1.25f) << typed;
        }
    }
}

// An entry box of the grid opened on a cell, the given text typed into it.
QLineEdit* TypeIntoCell(widgets::SpreadGrid& grid, int col, int row, const QString& text)
{
    grid.setActiveCell(col, row);
    grid.view()->setFocus();
    QTest::keyClick(grid.view(), Qt::Key_F2);
    QLineEdit* entry = nullptr;
    for (QLineEdit* e : grid.view()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            entry = e;
    if (entry != nullptr) {
        entry->selectAll();
        QTest::keyClicks(entry, text);
    }
    return entry;
}

TEST_F(ResultWindows, ClosingTheResultDialogIsNotHeldByAFreeLength)
{
    for (bool closeBox : {false, true}) {
        for (const char* typed : {"abc", "45"}) {
            sink.messages.clear();
            cdlgResult d(nullptr, session);
            showActive(d);
            ASSERT_NE(TypeIntoCell(*d.grid(), 9, 1, QString::fromUtf8(typed)), nullptr);
            if (closeBox) {
                d.close();
            } else {
                QPushButton* end = button(d, "cmdEnd");
                QTest::mousePress(end, Qt::LeftButton);
                QTest::qWait(50);
                QTest::mouseRelease(end, Qt::LeftButton);
            }
            QTest::qWait(50);
            EXPECT_FALSE(d.isVisible()) << typed;
            EXPECT_TRUE(sink.messages.empty()) << typed;
            EXPECT_FLOAT_EQ(MutableState(lib).CalcRows[0].sngFreeLen, 0.0f) << typed;
        }
    }
}

// ---- a value typed and confirmed without leaving its box ---------------------------------------

TEST_F(ResultWindows, LaTypedAndConfirmedWithoutLeavingTheField)
{
    for (bool byReturn : {false, true}) {
        sink.messages.clear();
        auto d = lengthDialogTypingLa("7.5");
        testing::ModalCloser previews;
        if (byReturn)
            QTest::keyClick(d->laField(), Qt::Key_Return);
        else
            QTest::mouseClick(button(*d, "OKButton"), Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_FALSE(d->isVisible()) << byReturn;
        EXPECT_EQ(MutableState(lib).IsLaSpecified, 1);
        EXPECT_FLOAT_EQ(MutableState(lib).SpecifiedLa, 7.5f) << byReturn;
    }
}

TEST_F(ResultWindows, FreeLengthTypedAndConfirmedWithoutLeavingTheCell)
{
    // The grid keeps a typed entry in its open box until the entry ends;
    // the output reads the grid only when OK is clicked, after the box has
    // handed its entry to the cell.
    auto d = std::make_unique<cdlgLength>(nullptr, session, 0, 0);
    ASSERT_TRUE(d->FormLoad());
    showActive(*d);
    d->findChild<QCheckBox*>(QStringLiteral("chkOut_1"))->setChecked(true);
    for (int row = 1; row <= 2; ++row)
        d->grid()->setText(1, row, QStringLiteral("5"));
    d->grid()->setText(2, 1, QStringLiteral("11.00"));
    d->grid()->setText(2, 2, QStringLiteral("11.00"));
    d->grid()->setActiveCell(1, 3);
    d->grid()->view()->setFocus();
    QTest::keyClick(d->grid()->view(), Qt::Key_F2);
    QLineEdit* entry = nullptr;
    for (QLineEdit* e : d->grid()->view()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            entry = e;
    ASSERT_NE(entry, nullptr);
    QTest::keyClicks(entry, QStringLiteral("8"));
    testing::ModalCloser previews;
    QTest::mouseClick(button(*d, "OKButton"), Qt::LeftButton);
    QTest::qWait(50);
    // The report has pages (at least the chapter of the free lengths): its
    // preview opens.
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(previews.titles, QStringList{QStringLiteral("印刷プレビュー")});
    ASSERT_EQ(MutableState(lib).FreeLengthRows.size(), 3u);
    EXPECT_FLOAT_EQ(MutableState(lib).FreeLengthRows[2].sngLf, 8.0f);
    EXPECT_FLOAT_EQ(MutableState(lib).FreeLengthRows[2].sngL, 14.0f);
}

// ---- free lengths handed over in the horizontal-force case ---------------------------------------

TEST_F(ResultWindows, HandedOverFreeLengthsReachTheReportOfAWall)
{
    AnchorState& s = MutableState(lib);
    s.CurrentAncData.bytExtType = 1;
    s.FreeLengths[0] = 5.0;
    s.FreeLengths[1] = 6.5;
    s.FreeLengthCount = 2;
    cdlgLength d(nullptr, session, 0, 1);
    ASSERT_TRUE(d.FormLoad());
    EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("chkOut_1"))->isChecked());
    EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("chkOut_1"))->isHidden()); // no table in this case
    testing::ModalCloser previews;
    d.OKButton_Click();
    EXPECT_EQ(s.IsFreeLengthInput, 1);
    ASSERT_EQ(s.FreeLengthRows.size(), 2u);
    EXPECT_FLOAT_EQ(s.FreeLengthRows[0].sngL, 11.0f);
    EXPECT_FLOAT_EQ(s.FreeLengthRows[1].sngL, 12.5f);
}

// ---- the step-down button -------------------------------------------------------------------------

// The step buttons read as arrows, and every header of the result table is
// shown whole: each line narrower than its column.
TEST_F(ResultWindows, StepButtonsAreArrowsAndTheHeadersAreWhole)
{
    cdlgResult d(nullptr, session);
    EXPECT_EQ(button(d, "cmdSpin_0")->text(), QStringLiteral("←"));
    EXPECT_EQ(button(d, "cmdSpin_1")->text(), QStringLiteral("→"));
    EXPECT_FALSE(button(d, "cmdSpin_0")->isHidden());
    d.show();
    auto* grid = d.findChild<widgets::SpreadGrid*>(QStringLiteral("sprRes"));
    ASSERT_NE(grid, nullptr);
    const QFontMetrics metrics(grid->view()->horizontalHeader()->font());
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]+"));
    for (int col = 1; col <= 10; ++col) {
        const QString header = grid->text(col, 0);
        ASSERT_FALSE(header.isEmpty()) << col;
        for (const QString& line : header.split(lineBreak)) {
            EXPECT_GT(grid->columnWidth(col), metrics.horizontalAdvance(line)) << line.toStdString();
        }
    }
    EXPECT_TRUE(grid->text(6, 0).startsWith(QStringLiteral("ﾃﾝﾄﾞﾝ拘束長")));
}

// ---- size ---------------------------------------------------------------------------------------------

// Every text of the window shown whole at the window's smallest size.
void ExpectTextsUncut(QWidget& w, const char* name)
{
    w.resize(w.minimumSize());
    w.show();
    QTest::qWait(10);
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        const bool text = qobject_cast<QLabel*>(child) != nullptr || qobject_cast<QAbstractButton*>(child) != nullptr;
        if (!text)
            continue;
        EXPECT_GE(child->width(), child->minimumSizeHint().width()) << name << " " << child->objectName().toStdString();
    }
    w.hide();
}

TEST_F(ResultWindows, DialogsFitTheirTextsAndCanBeResized)
{
    cdlgResult result(nullptr, session);
    ExpectTextsUncut(result, "cdlgResult");
    cdlgSort sort(nullptr, session);
    ExpectTextsUncut(sort, "cdlgSort");
    cdlgOppCal handOver(nullptr, session);
    ASSERT_TRUE(handOver.ShowConditions());
    ExpectTextsUncut(handOver, "cdlgOppCal");
    cdlgLength length(nullptr, session, 0, 0);
    ASSERT_TRUE(length.FormLoad());
    ExpectTextsUncut(length, "cdlgLength");
    for (QWidget* w : {static_cast<QWidget*>(&result), static_cast<QWidget*>(&sort), static_cast<QWidget*>(&handOver),
                       static_cast<QWidget*>(&length)})
        EXPECT_GT(w->maximumWidth(), w->minimumWidth()) << w->objectName().toStdString();
}

TEST_F(ResultWindows, DialogsRememberTheirSize)
{
    test_support::ScratchDir dir;
    tarvek::forms::SetWindowSizeFile(dir.path() / "WindowSizes.ini");
    {
        cdlgLength d(nullptr, session, 0, 0);
        ASSERT_TRUE(d.FormLoad());
        d.show();
        d.resize(d.minimumWidth() + 40, d.minimumHeight() + 30);
        d.reject();
    }
    {
        cdlgSort d(nullptr, session);
        d.show();
        d.resize(d.minimumWidth() + 50, d.minimumHeight() + 20);
        d.reject();
    }
    cdlgLength length(nullptr, session, 0, 0);
    ASSERT_TRUE(length.FormLoad());
    EXPECT_EQ(length.size(), QSize(length.minimumWidth() + 40, length.minimumHeight() + 30));
    cdlgSort sort(nullptr, session);
    EXPECT_EQ(sort.size(), QSize(sort.minimumWidth() + 50, sort.minimumHeight() + 20));
    tarvek::forms::SetWindowSizeFile({});
}

} // namespace
} // namespace tarvek::anchor::forms
