// The method detail dialogs: values handed back on OK and kept on Cancel,
// the range refusals, the missing-entry messages and the derived captions.

#include "anchorcalc/forms/DlgRSITauTa.h"
#include "anchorcalc/forms/DlgSetKUSABI.h"
#include "anchorcalc/forms/DlgSetOPC.h"
#include "anchorcalc/forms/DlgSetRSI.h"
#include "anchorcalc/forms/DlgSetSEEE.h"
#include "anchorcalc/forms/DlgSetSSLCE.h"
#include "anchorcalc/forms/DlgSetSSLPM.h"
#include "anchorcalc/forms/frmSSLSigmaca.h"
#include "anchorcalc/tests/AnchorStateAccess.h"

#include "SelectionFormsTestSupport.h"
#include "anchorcalc/engine/basAncIni.h"
#include "common/notentered.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tarvek::anchor::forms {
namespace {

using namespace testing;

// Checks the detail dialogs in two ways. The modal tests queue a script with whenModal() and then
// call ShowForm(), which returns -1 for OK and 0 for Cancel and hands values back through its
// reference arguments. The others build a dialog, fill it with setValues() and call its handlers
// directly, then read okFlag(), the working values and the captions. Refusals are recorded in the
// shared `sink`, so message counts add up within a test unless it clears them.
class DetailDialogTest : public ::testing::Test, protected LibraryFixture {
protected:
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        for (const Message& m : sink.messages) {
            all.push_back(m.text);
        }
        return all;
    }
};

// ---- OPC and SEEE ----------------------------------------------------------

TEST_F(DetailDialogTest, OpcOkHandsBackTheChosenOptionAndCancelKeepsTheValue)
{
    std::int16_t nType = 0;
    // Queued before ShowForm(), which doesn't return until the dialog closes; afterwards there
    // would be nothing left to click.
    whenModal([](QDialog& d) {
        child<QRadioButton>(d, "OpOPC_1")->click();
        clickButton(d, "OKButton");
    });
    EXPECT_EQ(DlgSetOPC::ShowForm(nullptr, nType), -1);
    EXPECT_EQ(nType, 1);

    // The script picks the other option before cancelling, so a choice leaking through Cancel
    // would turn the 1 back into 0.
    whenModal([](QDialog& d) {
        child<QRadioButton>(d, "OpOPC_0")->click();
        clickButton(d, "CancelButton");
    });
    EXPECT_EQ(DlgSetOPC::ShowForm(nullptr, nType), 0);
    EXPECT_EQ(nType, 1);
}

TEST_F(DetailDialogTest, SeeeOkHandsBackTheChosenOptionAndCancelKeepsTheValue)
{
    std::int16_t type = 1;
    whenModal([](QDialog& d) {
        // The caller's value 1 must already be checked when the dialog opens.
        EXPECT_TRUE(child<QRadioButton>(d, "opt051_1")->isChecked());
        child<QRadioButton>(d, "opt051_0")->click();
        clickButton(d, "OKButton");
    });
    EXPECT_EQ(DlgSetSEEE::ShowForm(nullptr, type), -1);
    EXPECT_EQ(type, 0);

    whenModal([](QDialog& d) {
        child<QRadioButton>(d, "opt051_1")->click();
        d.close(); // the close box counts as Cancel
    });
    EXPECT_EQ(DlgSetSEEE::ShowForm(nullptr, type), 0);
    EXPECT_EQ(type, 0);
}

// ---- RSI ------------------------------------------------------------------

TEST_F(DetailDialogTest, RsiFormulaCaptions)
{
    DlgSetRSI dialog(nullptr, lib);
    // The first two values make the formula, 0.50 × 1.5 = 0.75, and the third fills the bond
    // stress box.
    dialog.setValues(0.50f, 1.5f, 0.5f);
    EXPECT_EQ(child<QLabel>(dialog, "LblTau")->text(), QStringLiteral("＝ 0.50 × 1.5"));
    EXPECT_EQ(child<QLabel>(dialog, "LblTauRitu")->text(), QStringLiteral("＝ 0.75  (N/mm2) "));
    EXPECT_EQ(child<widgets::TextBox>(dialog, "imTauR")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(child<widgets::TextBox>(dialog, "imTauta")->text(), QStringLiteral("0.50"));

    // Zero stands for a value not given: the formula shows asterisks in its place, the product is
    // left out and the box stays blank instead of showing 0.00.
    dialog.setValues(0.0f, 1.5f, 0.0f);
    EXPECT_EQ(child<QLabel>(dialog, "LblTau")->text(), QStringLiteral("＝   ***   × 1.5"));
    EXPECT_EQ(child<QLabel>(dialog, "LblTauRitu")->text(), QStringLiteral("＝"));
    EXPECT_TRUE(child<widgets::TextBox>(dialog, "imTauta")->text().isEmpty());
}

TEST_F(DetailDialogTest, RsiRateIsRoundedToItsPictureAndOkHandsBothValuesBack)
{
    float tauR = 1.5f;
    float tauTa = 0.5f;
    whenModal([](QDialog& d) {
        // The float nearest to 1.55 lies slightly below it, so rounding that float to one decimal
        // would give 1.5; the expected 1.6 follows the digits as typed.
        typeInto(child<widgets::TextBox>(d, "imTauR"), QStringLiteral("1.55"));
        typeInto(child<widgets::TextBox>(d, "imTauta"), QStringLiteral("0.7"));
        clickButton(d, "OKButton");
    });
    EXPECT_EQ(DlgSetRSI::ShowForm(nullptr, lib, 0.5f, tauR, tauTa), -1);
    EXPECT_FLOAT_EQ(tauR, 1.6f);
    EXPECT_FLOAT_EQ(tauTa, 0.7f);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DetailDialogTest, RsiCancelAfterEditsKeepsTheCallersValues)
{
    float tauR = 1.5f;
    float tauTa = 0.5f;
    whenModal([](QDialog& d) {
        auto* rate = child<widgets::TextBox>(d, "imTauR");
        typeInto(rate, QStringLiteral("1.8"));
        // Moving the focus through the rate box and on makes the dialog take 1.8 into its working
        // value. Cancel has to drop it there, before it reaches the caller's variable.
        rate->setFocus();
        child<widgets::TextBox>(d, "imTauta")->setFocus(); // leaving the rate takes it
        QCoreApplication::processEvents();
        clickButton(d, "CancelButton");
    });
    EXPECT_EQ(DlgSetRSI::ShowForm(nullptr, lib, 0.5f, tauR, tauTa), 0);
    EXPECT_FLOAT_EQ(tauR, 1.5f);
    EXPECT_FLOAT_EQ(tauTa, 0.5f);
}

TEST_F(DetailDialogTest, RsiRateOutsideItsRangeIsRefusedAndTheFieldEmptied)
{
    DlgSetRSI dialog(nullptr, lib);
    dialog.setValues(0.5f, 1.5f, 0.5f);
    auto* rate = child<widgets::TextBox>(dialog, "imTauR");
    // Cut to one decimal, 2.05 would be 2.0 and pass as the upper bound, so the extra digit must
    // count against the entry.
    typeInto(rate, QStringLiteral("2.05"));
    dialog.OKButton_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "増加率に範囲外の数値が入力されました。\r入力範囲：1.0 ～ 2.0");
    EXPECT_EQ(sink.messages[0].caption, "入力エラー");
    EXPECT_TRUE(rate->text().isEmpty());
    EXPECT_EQ(dialog.okFlag(), 0);
    EXPECT_FLOAT_EQ(dialog.TauR(), 1.5f); // a refusal keeps the working value

    // The emptied field is then reported as missing.
    dialog.OKButton_Click();
    ASSERT_EQ(sink.messages.size(), 2u);
    // The box decides what counts as missing: it is empty now, although the working rate was still
    // 1.5 after the refusal.
    EXPECT_EQ(sink.messages[1].text, "増加率が入力されていません。");
    EXPECT_EQ(dialog.okFlag(), 0);
}

TEST_F(DetailDialogTest, RsiLeavingARefusedFieldKeepsTheFocusThere)
{
    DlgSetRSI dialog(nullptr, lib);
    dialog.setValues(0.5f, 1.5f, 0.5f);
    dialog.show();
    dialog.activateWindow();
    QCoreApplication::processEvents();
    // Asserted, since a box in an inactive window gets no focus events and the check on leaving
    // would not run.
    ASSERT_TRUE(dialog.isActiveWindow());
    auto* rate = child<widgets::TextBox>(dialog, "imTauR");
    rate->setFocus();
    typeInto(rate, QStringLiteral("abc"));
    child<widgets::TextBox>(dialog, "imTauta")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Handing the focus back can take a second turn of the event loop, because it may be queued
    // while the first one handles the loss of focus.
    QCoreApplication::processEvents();
    // One message, even though the focus leaves the box and returns to it.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "増加率に数値以外の文字が入力されました。\r数値を入力してください。");
    EXPECT_TRUE(rate->hasFocus());
    EXPECT_TRUE(rate->text().isEmpty());
}

TEST_F(DetailDialogTest, RsiMissingBondStressIsReported)
{
    DlgSetRSI dialog(nullptr, lib);
    // The rate is valid, so the check gets past it to the bond stress, where 0 counts as not
    // entered.
    dialog.setValues(0.5f, 1.5f, 0.0f);
    dialog.OKButton_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "インジェクションパイプとグラウトの許容付着力が入力されていません。");
    EXPECT_EQ(dialog.okFlag(), 0);
}

TEST_F(DetailDialogTest, RsiReferenceValueIsTakenThroughTheFieldCheck)
{
    DlgSetRSI dialog(nullptr, lib);
    dialog.setValues(0.5f, 1.5f, 0.0f);
    // The stub stands in for the reference table: it writes its pick through the reference and
    // returns -1 to accept it. The value must then reach both the box and the working value.
    dialog.setTauTaPicker([](float& v) {
        v = 0.75f;
        return std::int16_t{-1};
    });
    dialog.CmdTauta_Click();
    EXPECT_EQ(child<widgets::TextBox>(dialog, "imTauta")->text(), QStringLiteral("0.75"));
    EXPECT_FLOAT_EQ(dialog.tauTa(), 0.75f);

    // This stub writes 0.5 but returns 0, so the return value alone decides whether the pick is
    // used and 0.75 has to stay.
    dialog.setTauTaPicker([](float& v) {
        v = 0.5f;
        return std::int16_t{0}; // cancelled: nothing taken
    });
    dialog.CmdTauta_Click();
    EXPECT_FLOAT_EQ(dialog.tauTa(), 0.75f);
}

// ---- Wedge type ----------------------------------------------------------

TEST_F(DetailDialogTest, WedgeFrictionCaptionFromTheEstimate)
{
    DlgSetKUSABI dialog(nullptr, lib, 0.8f);
    // Type 0 works from the estimate, so the friction shows although k is not entered, and the k
    // box is disabled.
    dialog.setValues(0, kNotEnteredSingle);
    EXPECT_EQ(child<QLabel>(dialog, "lblTau")->text(), QStringLiteral("0.80"));
    EXPECT_EQ(child<QLabel>(dialog, "lbltauw")->text(), QStringLiteral("1.94"));
    EXPECT_EQ(child<QLabel>(dialog, "Lbla")->text(), QStringLiteral("2.0"));
    EXPECT_EQ(child<QLabel>(dialog, "lblr")->text(), QStringLiteral("0.375"));
    EXPECT_FALSE(child<widgets::TextBox>(dialog, "imTk")->isEnabled());
}

TEST_F(DetailDialogTest, WedgeTestValueWithoutKIsReportedAndTheDialogStays)
{
    DlgSetKUSABI dialog(nullptr, lib, 0.8f);
    dialog.setValues(0, kNotEnteredSingle);
    // Switching to the test value enables the box and blanks the friction until a k is typed.
    child<QRadioButton>(dialog, "OptkType_1")->click();
    EXPECT_TRUE(child<widgets::TextBox>(dialog, "imTk")->isEnabled());
    EXPECT_TRUE(child<QLabel>(dialog, "lbltauw")->text().isEmpty()); // no k, no tau_w
    dialog.OKButton_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "地盤反力係数が入力されていません。");
    EXPECT_EQ(dialog.okFlag(), 0);
}

TEST_F(DetailDialogTest, WedgeOkHandsBackTheTestValueAndCancelKeepsTheCallers)
{
    std::uint8_t kType = 0;
    float k = kNotEnteredSingle;
    whenModal([](QDialog& d) {
        child<QRadioButton>(d, "OptkType_1")->click();
        typeInto(child<widgets::TextBox>(d, "imTk"), QStringLiteral("500"));
        clickButton(d, "OKButton");
    });
    EXPECT_EQ(DlgSetKUSABI::ShowForm(nullptr, lib, 0.8f, kType, k), -1);
    EXPECT_EQ(kType, 1);
    EXPECT_FLOAT_EQ(k, 500.0f);

    // The second run starts from the type 1 and k 500 accepted by the first, so a leaked change to
    // type 0 would be seen.
    whenModal([](QDialog& d) {
        child<QRadioButton>(d, "OptkType_0")->click();
        clickButton(d, "CancelButton");
    });
    EXPECT_EQ(DlgSetKUSABI::ShowForm(nullptr, lib, 0.8f, kType, k), 0);
    EXPECT_EQ(kType, 1);
    EXPECT_FLOAT_EQ(k, 500.0f);
}

TEST_F(DetailDialogTest, WedgeRefusedTestValueLeavesKUnset)
{
    DlgSetKUSABI dialog(nullptr, lib, 0.8f);
    dialog.setValues(1, 500.0f);
    EXPECT_EQ(child<QLabel>(dialog, "lbltauw")->text(), QStringLiteral("0.94"));
    // Just past the upper bound of 9999.99.
    typeInto(child<widgets::TextBox>(dialog, "imTk"), QStringLiteral("10000"));
    dialog.OKButton_Click();
    ASSERT_GE(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "地盤反力係数に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9999.99");
    // Unlike the RSI rate, which keeps its working value after a refusal, k loses its former 500
    // and becomes not entered; the friction derived from it goes blank as well.
    EXPECT_TRUE(isNotEntered(dialog.k()));
    EXPECT_TRUE(child<QLabel>(dialog, "lbltauw")->text().isEmpty());
}

// ---- SSL-M / SSL-P --------------------------------------------------------

class DetailSslpmTest : public DetailDialogTest {
protected:
    // A complete set of ground values, so OK isn't stopped by a missing one. `sngmk` starts at
    // 9.0, which no test expects back, so the factor read after OK must have been set by the
    // dialog.
    static SslpmValues ground()
    {
        SslpmValues v;
        v.sngqu = 1.5f;
        v.sngPoason = 0.3f;
        v.sngFai = 30.0f;
        v.sngC = 10.0f;
        v.sngmk = 9.0f;
        return v;
    }
};

TEST_F(DetailSslpmTest, SafetyFactorsOfTheTwoTypes)
{
    DlgSetSSLPM m(nullptr, lib, 0);
    m.setValues(ground());
    // The dialog isn't shown, so isVisible() would be false for every child; isVisibleTo() tells
    // whether the frame would appear along with its dialog.
    EXPECT_FALSE(child<QGroupBox>(m, "FrameDoshituType")->isVisibleTo(&m));
    m.OKButton_Click();
    ASSERT_EQ(m.okFlag(), -1);
    EXPECT_FLOAT_EQ(m.values().sngfs, 1.5f);
    EXPECT_FLOAT_EQ(m.values().sngmk, 1.5f);

    SslpmValues v = ground();
    v.IntGenbaHikinuki = 1;
    v.IntKyokugen = 0;
    // The load is filled in because a ticked test without it is refused, as the next test shows.
    v.sngTt = 300.0f;
    DlgSetSSLPM p(nullptr, lib, 1);
    p.setValues(v);
    EXPECT_TRUE(child<QGroupBox>(p, "FrameDoshituType")->isVisibleTo(&p));
    EXPECT_EQ(child<widgets::TextBox>(p, "imTTt")->text(), QStringLiteral("300.00"));
    p.OKButton_Click();
    ASSERT_EQ(p.okFlag(), -1);
    EXPECT_FLOAT_EQ(p.values().sngfs, 2.5f);
    EXPECT_FLOAT_EQ(p.values().sngmk, 3.0f);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DetailSslpmTest, MaximumTestLoadIsReportedFirst)
{
    DlgSetSSLPM dialog(nullptr, lib, 1);
    dialog.setValues(SslpmValues{}); // every ground value missing too
    // Ticking the box makes the test load required. It is reported ahead of the missing ground
    // values, and each press of OK gives one message, not a list.
    child<QCheckBox>(dialog, "ChkGenba")->click();
    EXPECT_TRUE(child<widgets::TextBox>(dialog, "imTTt")->isEnabled());
    dialog.OKButton_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "最大試験荷重が入力されていません。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);

    // Unticked, the load is no longer asked for and the check moves on to the first ground value.
    child<QCheckBox>(dialog, "ChkGenba")->click();
    dialog.OKButton_Click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "定着地盤の一軸圧縮強度が入力されていません。");
    EXPECT_EQ(dialog.okFlag(), 0);
}

// Both bounds belong to the range: 0.125 and 999.999 pass, while 0.124 and 1000 are refused. The
// lower bound needs its third decimal; shown with two, the limit could not be told from values
// beside it.
TEST_F(DetailSslpmTest, UnconfinedStrengthBelowItsLowerBoundIsRefused)
{
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"0.12", true}, {"0.124", true}, {"0.125", false}, {"999.999", false}, {"1000", true}};
    for (const auto& c : cases) {
        sink.messages.clear();
        // A new dialog for each case, since a refusal empties the box and would carry over into
        // the next one.
        DlgSetSSLPM dialog(nullptr, lib, 0);
        dialog.setValues(ground());
        auto* qu = child<widgets::TextBox>(dialog, "imTqu");
        typeInto(qu, QString::fromLatin1(c.typed));
        dialog.OKButton_Click();
        if (c.refused) {
            ASSERT_EQ(sink.messages.size(), 1u) << c.typed;
            EXPECT_EQ(sink.messages[0].text,
                      "定着地盤の一軸圧縮強度に範囲外の数値が入力されました。\r入力範囲：0.125 ～ 999.999")
                << c.typed;
            EXPECT_TRUE(qu->text().isEmpty()) << c.typed;
            EXPECT_EQ(dialog.okFlag(), 0) << c.typed;
        } else {
            EXPECT_TRUE(sink.messages.empty()) << c.typed;
            EXPECT_EQ(dialog.okFlag(), -1) << c.typed;
            EXPECT_FLOAT_EQ(dialog.values().sngqu, std::stof(c.typed)) << c.typed;
        }
    }
}

TEST_F(DetailSslpmTest, CancelAfterEditsKeepsTheCallersValues)
{
    std::int16_t genba = 0, kyokugen = 0, soil = 0;
    // The factors start at 7, a value the dialog doesn't produce here: Cancel must leave the 7,
    // and OK must replace it with 2.5 and 1.5.
    float tt = 0, fs = 7, mk = 7, qu = 1.5f, nu = 0.3f, phi = 30, c = 10;
    whenModal([](QDialog& d) {
        child<QCheckBox>(d, "ChkGenba")->click();
        typeInto(child<widgets::TextBox>(d, "imTqu"), QStringLiteral("2"));
        clickButton(d, "CancelButton");
    });
    EXPECT_EQ(DlgSetSSLPM::ShowForm(nullptr, lib, 1, genba, kyokugen, soil, tt, fs, mk, qu, nu, phi, c), 0);
    EXPECT_EQ(genba, 0);
    EXPECT_FLOAT_EQ(qu, 1.5f);
    EXPECT_FLOAT_EQ(fs, 7.0f);

    // The tick made in the cancelled run was dropped, so `genba` is still 0 and this OK needs no
    // test load.
    whenModal([](QDialog& d) {
        child<QRadioButton>(d, "OpDoshitu_1")->click();
        typeInto(child<widgets::TextBox>(d, "imTqu"), QStringLiteral("2"));
        clickButton(d, "OKButton");
    });
    EXPECT_EQ(DlgSetSSLPM::ShowForm(nullptr, lib, 1, genba, kyokugen, soil, tt, fs, mk, qu, nu, phi, c), -1);
    EXPECT_EQ(soil, 1);
    EXPECT_FLOAT_EQ(qu, 2.0f);
    EXPECT_FLOAT_EQ(fs, 2.5f);
    EXPECT_FLOAT_EQ(mk, 1.5f);
}

// ---- SSL-CE / QSA -------------------------------------------------------

TEST_F(DetailDialogTest, SslCeCaptionsAndTheReferencePick)
{
    EXPECT_EQ(DlgSetSSLCE(nullptr, lib, 1).windowTitle(), QStringLiteral("詳細設定-（SSL-CE型アンカー）"));
    EXPECT_EQ(DlgSetSSLCE(nullptr, lib, 0).windowTitle(), QStringLiteral("詳細設定-（QSA型アンカー）"));

    DlgSetSSLCE dialog(nullptr, lib, 0);
    dialog.setValues(0.0f);
    // A type that neither dialog uses, so the later 0 proves that the picker was called and was
    // given the dialog's own type.
    std::int16_t askedFor = -9;
    dialog.setSigmacaPicker([&askedFor](float& v, std::int16_t type) {
        askedFor = type;
        v = 5.4f;
        return std::int16_t{-1};
    });
    dialog.cmdEx_Click();
    EXPECT_EQ(askedFor, 0);
    EXPECT_EQ(child<widgets::TextBox>(dialog, "imTxtSigmaca")->text(), QStringLiteral("5.4"));
    dialog.OKButton_Click();
    EXPECT_EQ(dialog.okFlag(), -1);
    EXPECT_FLOAT_EQ(dialog.Sigmaca(), 5.4f);
}

TEST_F(DetailDialogTest, SslCeEmptyValueIsReported)
{
    DlgSetSSLCE dialog(nullptr, lib, 1);
    // A stress of 0 counts as not entered, so OK asks for a value instead of handing back 0.
    dialog.setValues(0.0f);
    dialog.OKButton_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "値が入力されていません。");
    EXPECT_EQ(dialog.okFlag(), 0);
}

TEST_F(DetailDialogTest, SslCeOkAndCancel)
{
    float sigmaca = 5.4f;
    whenModal([](QDialog& d) {
        typeInto(child<widgets::TextBox>(d, "imTxtSigmaca"), QStringLiteral("6.25"));
        clickButton(d, "OKButton");
    });
    EXPECT_EQ(DlgSetSSLCE::ShowForm(nullptr, lib, sigmaca, 1), -1);
    EXPECT_FLOAT_EQ(sigmaca, 6.3f); // "0.0": 6.25 shows and counts as 6.3

    whenModal([](QDialog& d) {
        typeInto(child<widgets::TextBox>(d, "imTxtSigmaca"), QStringLiteral("7"));
        clickButton(d, "CancelButton");
    });
    EXPECT_EQ(DlgSetSSLCE::ShowForm(nullptr, lib, sigmaca, 1), 0);
    EXPECT_FLOAT_EQ(sigmaca, 6.3f);
}

// ---- RSI tau_ta table ---------------------------------------------------

TEST_F(DetailDialogTest, RsiTauTaTablePicksARowValue)
{
    DlgRSITauTa dialog(nullptr, lib, 0);
    EXPECT_EQ(child<QPushButton>(dialog, "OKButton")->text(), QStringLiteral("代入"));
    auto* value = child<widgets::TextBox>(dialog, "imTxtValue");
    // A click on a value cell copies it into the box, and OK hands back what the box holds, so the
    // last value cell clicked wins.
    dialog.SpdTauTa_Click(1, 1);
    EXPECT_EQ(value->text(), QStringLiteral("0.50"));
    dialog.SpdTauTa_Click(0, 2); // a row caption changes nothing
    EXPECT_EQ(value->text(), QStringLiteral("0.50"));
    dialog.SpdTauTa_Click(1, 2);
    EXPECT_EQ(value->text(), QStringLiteral("0.75"));
    child<QPushButton>(dialog, "OKButton")->click();
    EXPECT_EQ(dialog.okFlag(), -1);
    EXPECT_FLOAT_EQ(dialog.pickedValue(), 0.75f);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DetailDialogTest, RsiTauTaTableDropsValuesOutsideItsRangeSilently)
{
    DlgRSITauTa dialog(nullptr, lib, -1);
    EXPECT_EQ(child<QPushButton>(dialog, "OKButton")->text(), QStringLiteral("OK"));
    auto* value = child<widgets::TextBox>(dialog, "imTxtValue");
    // These lie on either side of the range 0.01 to 1.00, whose ends are accepted below. A refusal
    // here shows in the emptied box and the false result, without a message.
    for (const char* typed : {"1.2", "0.005"}) {
        typeInto(value, QString::fromLatin1(typed));
        EXPECT_FALSE(dialog.subCheckTauTa()) << typed;
        EXPECT_TRUE(value->text().isEmpty()) << typed;
    }
    for (const char* typed : {"0.01", "1.00"}) {
        typeInto(value, QString::fromLatin1(typed));
        EXPECT_TRUE(dialog.subCheckTauTa()) << typed;
    }
    EXPECT_TRUE(sink.messages.empty());

    float tauTa = 0.33f;
    whenModal([](QDialog& d) {
        child<widgets::TextBox>(d, "imTxtValue")->clear();
        clickButton(d, "OKButton");
    });
    // OK on an empty box gives 0 as a cancel does, and the caller keeps 0.33.
    EXPECT_EQ(DlgRSITauTa::ShowForm(nullptr, lib, 0, tauTa), 0);
    EXPECT_FLOAT_EQ(tauTa, 0.33f);
}

// ---- Grout compressive stress table -------------------------------------

class DetailSigmacaTest : public DetailDialogTest {
protected:
    // QSA is kept in SK09 and SSL in SK03. The first stresses of the replaced row differ, 1.0
    // against 1.2, so a mix-up of the two tables would show in the grid.
    void SetUp() override
    {
        typIniSK03 qsa = basAncIni::BuiltInSK09();
        typIniSK03 ssl = qsa;
        ssl.sngSigmaCa[1] = {1.2f, 1.6f, 2.4f, 3.0f, 5.4f};
        qsa.sngSigmaCa[1] = {1.0f, 1.60f, 2.0f, 3.0f, 4.0f};
        MutableState(lib).Criteria.pusrIniSK09 = qsa;
        MutableState(lib).Criteria.pusrIniSK03 = ssl;
    }
};

TEST_F(DetailSigmacaTest, PickModeHandsBackTheActiveStress)
{
    frmSSLSigmaca dialog(nullptr, lib, frmSSLSigmaca::kPickMode, 0);
    EXPECT_EQ(child<QPushButton>(dialog, "OKButton")->text(), QStringLiteral("代入"));
    EXPECT_EQ(dialog.methodList()->currentIndex(), 0);
    // Grid positions run two ahead of the table's indexes: column 3, row 3 is sngSigmaCa[1][1],
    // which is 1.60.
    dialog.grid()->setActiveCell(3, 3);
    EXPECT_EQ(dialog.grid()->text(3, 3), QStringLiteral("1.60"));
    dialog.OKButton_Click();
    EXPECT_TRUE(dialog.picked());
    EXPECT_FLOAT_EQ(dialog.pickedStress(), 1.6f);

    frmSSLSigmaca onBond(nullptr, lib, frmSSLSigmaca::kPickMode, 1);
    EXPECT_EQ(onBond.methodList()->currentIndex(), 1);
    // OK on a cell of row 2 takes no stress, so `picked` has to be asked before the stress is
    // used.
    onBond.grid()->setActiveCell(3, 2);
    onBond.OKButton_Click();
    EXPECT_FALSE(onBond.picked());
}

TEST_F(DetailSigmacaTest, EditModeStoresBothMethodsAndWritesTheirFiles)
{
    // The folder starts without these files. SK_03.ini is put there beforehand, while SK_09.ini
    // has to be created by the save.
    std::filesystem::copy_file(FactoryData() / "DividoDova" / "SK_03.ini", lib.DataPath() / "SK_03.ini");
    frmSSLSigmaca dialog(nullptr, lib, frmSSLSigmaca::kEditMode, 1);
    EXPECT_EQ(dialog.methodList()->currentIndex(), 0); // edit mode starts on QSA
    dialog.grid()->setText(4, 3, QStringLiteral("2.50"));
    // Called by hand so that the new text is taken into the working table: column 4, row 3 goes to
    // sngSigmaCa[1][2].
    dialog.spr3_Change(4, 3);
    // The QSA edit has to survive the switch, as a single OK stores both methods.
    dialog.methodList()->setCurrentIndex(1);
    EXPECT_EQ(dialog.grid()->text(2, 3), QStringLiteral("1.20"));
    dialog.grid()->setText(2, 3, QString());
    dialog.spr3_Change(2, 3); // an emptied cell stores 0
    dialog.OKButton_Click();
    EXPECT_FALSE(dialog.picked());
    EXPECT_FLOAT_EQ(MutableState(lib).Criteria.pusrIniSK09.sngSigmaCa[1][2], 2.5f);
    EXPECT_FLOAT_EQ(MutableState(lib).Criteria.pusrIniSK03.sngSigmaCa[1][0], 0.0f);

    typIniSK03 ssl;
    // A result of 0 means the file was read. Reading both back shows that the edits reached the
    // files as well as the store.
    ASSERT_EQ(basAncIni::ReadSK03Ini(ssl, lib.DataPath(), sink), 0);
    EXPECT_FLOAT_EQ(ssl.sngSigmaCa[1][0], 0.0f);
    typIniSK03 qsa;
    ASSERT_EQ(basAncIni::ReadSK09Ini(qsa, lib.DataPath(), sink), 0);
    EXPECT_FLOAT_EQ(qsa.sngSigmaCa[1][2], 2.5f);
}

TEST_F(DetailSigmacaTest, CancelLeavesTheTables)
{
    const CriteriaTables before = MutableState(lib).Criteria;
    frmSSLSigmaca dialog(nullptr, lib, frmSSLSigmaca::kEditMode, 0);
    dialog.grid()->setText(4, 3, QStringLiteral("2.50"));
    dialog.spr3_Change(4, 3);
    child<QPushButton>(dialog, "CancelButton")->click();
    EXPECT_EQ(MutableState(lib).Criteria, before);
    // The file didn't exist before the dialog opened, so finding it now would mean that Cancel had
    // saved.
    EXPECT_FALSE(std::filesystem::exists(lib.DataPath() / "SK_09.ini"));
}

} // namespace
} // namespace tarvek::anchor::forms
