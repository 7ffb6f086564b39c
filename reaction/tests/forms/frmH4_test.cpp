// The virtual beam width dialog as the calculation dialogs open it, on a
// body record: the formula, the plate width u and the limit come back only
// after OK, u is brought into the box's range at load, and an emptied box
// stores u = 0.

#include "reaction/forms/calc/frmH4.h"

#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::reaction::forms::frmh4_test {
namespace {

// Value-initialised, so every field but these three starts at zero; `Shiatsu[2]` is where the
// dialog's plate width u is read from and stored back to.
typHanInf record(std::int16_t formula, float u, std::int16_t limit)
{
    typHanInf r{};
    r.Type_Harihaba = formula;
    r.Shiatsu[2] = u;
    r.KasouHariLimit = limit;
    return r;
}

// Opens the record's dialog modally and lets `act` work on it.
std::int16_t showAnd(typHanInf& r, const std::function<void(frmH4&)>& act)
{
    // Queued before `ShowForm` because that call returns only once the dialog is closed; the zero
    // timer then fires inside the dialog's own event loop. `act` therefore has to end by clicking
    // OK or Cancel, or the test would hang here.
    QTimer::singleShot(0, [act] {
        // The visibility check matters: a test may hold another `frmH4` that it built but never
        // showed, and that one is a top-level widget too.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmH4*>(w); d != nullptr && d->isVisible())
                act(*d);
    });
    return frmH4::ShowForm(nullptr, r);
}

// Gives null when no child has both this type and this name, and the callers use the result
// unchecked, so a renamed widget crashes the test rather than failing an expectation.
template <typename T> T* named(QWidget& w, const QString& name)
{
    return w.findChild<T*>(name);
}

// Replaces the box's content through key events, as a user would, instead of setting the value
// directly. Selecting all and pressing Backspace empties the box first, so an empty `text` sends
// no further keys and leaves it empty.
void typeInto(frmH4& d, const QString& text)
{
    QLineEdit* box = named<widgets::NumberBox>(d, QStringLiteral("imnAncPlate"))->lineEdit();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

TEST(frmH4Record, OpensOnTheRecordsFormulaWithTheFullWidthCaptions)
{
    frmH4 d(2, 0, nullptr, 150.0f);
    EXPECT_TRUE(named<QRadioButton>(d, QStringLiteral("optHarihaba_2"))->isChecked());
    EXPECT_EQ(named<QRadioButton>(d, QStringLiteral("optHarihaba_2"))->text(), QStringLiteral("b = ｕ + ｈ"));
    EXPECT_EQ(named<QRadioButton>(d, QStringLiteral("optHarihaba_0"))->text(), QStringLiteral("b = u + d"));
    EXPECT_EQ(named<widgets::NumberBox>(d, QStringLiteral("imnAncPlate"))->value(), 150.0);
}

TEST(frmH4Record, OkReturnsAllThreeChangesAndCancelNone)
{
    for (const bool ok : {true, false}) {
        // All three starting values differ from what is entered below (2 to 5, 0 to 1, 150 to
        // 180), so a change that leaks through Cancel, or one that OK drops, shows up in the
        // record.
        typHanInf r = record(2, 150.0f, 0);
        const std::int16_t result = showAnd(r, [ok](frmH4& d) {
            named<QRadioButton>(d, QStringLiteral("optHarihaba_5"))->click();
            named<QRadioButton>(d, QStringLiteral("Option1_1"))->click();
            typeInto(d, QStringLiteral("180"));
            named<QPushButton>(d, ok ? QStringLiteral("OKButton") : QStringLiteral("CancelButton"))->click();
        });
        EXPECT_EQ(result, ok ? -1 : 0);
        EXPECT_EQ(r.Type_Harihaba, ok ? 5 : 2);
        EXPECT_EQ(r.KasouHariLimit, ok ? 1 : 0);
        EXPECT_EQ(r.Shiatsu[2], ok ? 180.0f : 150.0f);
    }
}

TEST(frmH4Record, APlateWidthIsBroughtIntoRangeAndAnEmptyBoxStoresZero)
{
    // 1200 lies above the box's upper end, so the box shows 999. The record itself receives 999
    // only when OK stores the box's value.
    typHanInf wide = record(0, 1200.0f, 0);
    frmH4 d(wide.Type_Harihaba, wide.KasouHariLimit, nullptr, wide.Shiatsu[2]);
    EXPECT_EQ(named<widgets::NumberBox>(d, QStringLiteral("imnAncPlate"))->value(), 999.0);
    EXPECT_EQ(showAnd(wide, [](frmH4& d) { named<QPushButton>(d, QStringLiteral("OKButton"))->click(); }), -1);
    EXPECT_EQ(wide.Shiatsu[2], 999.0f);

    // A width of zero is shown as an empty box, not as "0"; the emptied box further down is the
    // same rule in the other direction.
    frmH4 empty(0, 0, nullptr, 0.0f);
    EXPECT_EQ(named<widgets::NumberBox>(empty, QStringLiteral("imnAncPlate"))->text(), QString());

    // Starts from 120 so that the zero expected at the end can only come from emptying the box.
    typHanInf emptied = record(0, 120.0f, 0);
    showAnd(emptied, [](frmH4& d) {
        typeInto(d, QString());
        named<QPushButton>(d, QStringLiteral("OKButton"))->click();
    });
    EXPECT_EQ(emptied.Shiatsu[2], 0.0f);
}

} // namespace
} // namespace tarvek::reaction::forms::frmh4_test
