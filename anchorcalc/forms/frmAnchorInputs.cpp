// The condition inputs of frmAnchor: option groups, check boxes and number
// entries of the three tabs (the method choice and the grid are in
// frmAnchorMethods.cpp). Every accepted entry is written into the library's
// current case at once.

#include "anchorcalc/forms/frmAnchor.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/forms/QtText.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace tarvek::anchor::forms {

namespace rules = ConditionsFormRules;
using widgets::NumberBox;

namespace {

// Checks, rounding formats and messages of the entries whose rule does not
// depend on the unit system.
const rules::EntryRule kSafetyFactorRule{"設計安全率", 1.0f, 9.9f, "0.0"};
// One rule serves both standards, although each standard keeps its own rounding unit in the case.
// A unit of 0 lies outside the range, so a stored 0 can stand for "nothing entered" when the value
// is shown.
const rules::EntryRule kRoundingRule{"丸め単位", 0.1f, 5.0f, "0.0"};
const rules::EntryRule kPlannedSafetyRule{"計画安全率", 0.01f, 9.99f, "0.00"};
const rules::EntryRule kTanRule{"tanφ", 0.00001f, 9.99999f, "0.00000"};
// The upper bound of φ is the angle whose tangent is the upper bound of tan φ.
const rules::EntryRule kPhiRule{"φ", 0.001f, 84.289f, "0.000"};
// The order is that of imTxt025_: start, end, pitch. Start and end accept 0 degrees, which is why
// a blank needs its own marker in the case. The pitch starts at 0.1.
const rules::EntryRule kInclinationRules[3] = {
    {"開始角度", 0.0f, 90.0f, "0.0"},
    {"終了角度", 0.0f, 90.0f, "0.0"},
    {"アンカー傾角(ピッチ)", 0.1f, 45.0f, "0.0"},
};
// The diameter is a whole number of at least 1, which leaves 0 free to mean "no diameter" in the
// case.
const rules::EntryRule kSakukouRule{"削孔径", 1.0f, 999.0f, "##0"};
const rules::EntryRule kSpacingRule{"水平間隔", 0.01f, 9.99f, "0.00"};

// Counts the digits behind the point of a rule's format: "0.00000" has 7 characters with the point
// at index 1, giving 5. "##0" has no point and gives 0.
int decimalsOf(std::string_view format)
{
    const auto point = format.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1);
}

// An entry without the blanks around it.
std::string trimmed(const QString& text)
{
    return ::tarvek::forms::u8(text.trimmed());
}

} // namespace

// ---- wiring -----------------------------------------------------------------

void frmAnchor::connectInputs()
{
    // clicked answers the user and click(), but not setChecked. Code that fills the window
    // therefore has to call the handler itself after checking an option. The index is captured by
    // value because the loop variable is gone when the signal arrives.
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        connect(opt012_[k], &QRadioButton::clicked, this, [this, i] { onStandard(i); });
        connect(optDodome_[k], &QRadioButton::clicked, this, [this, i] { onHorUnit(i); });
        connect(OptSakukou_[k], &QRadioButton::clicked, this, [this, i] { onSakukouType(i); });
        connect(opt031_[k], &QRadioButton::clicked, this, [this, i] { onFormula(i); });
        connect(opt032_[k], &QRadioButton::clicked, this, [this, i] { onAngleType(i); });
        // A check box answers every change of its value, also one made by code.
        connect(chkEff_[k], &QCheckBox::toggled, this, [this, i](bool on) { onEffect(i, on); });
        // The retaining-wall entries are written twice: dodomeChanged stores the raw number on
        // every change, and leaveDodome then checks and rounds it.
        connect(imNumDodome_[k], &NumberBox::changed, this, [this, i] { dodomeChanged(i); });
        imNumDodome_[k]->setLeaveCheck([this, i](NumberBox& box) { return leaveDodome(box, i); });
    }
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        connect(opt041_[k], &QRadioButton::clicked, this, [this, i] { onTensType(i); });
        connect(cmdEx_[k], &QPushButton::clicked, this,
                [this, i] { guarded("参考値", [this, i] { openCriteriaPicker(i); }); });
    }

    // The result of leaveStored is dropped and true is returned, so a refusal is carried by
    // markRefused and not by this return value. unitFlag_ is read when the entry is left, so the
    // rule and the field follow the unit system of that moment.
    imTxt051_->setLeaveCheck([this](NumberBox& box) {
        leaveStored(box, rules::SkinFrictionRule(unitFlag_),
                    rec().usrCond.at(static_cast<std::size_t>(unitFlag_)).sngResFri, 2, 2);
        return true;
    });
    imTxt052_->setLeaveCheck([this](NumberBox& box) {
        leaveStored(box, rules::FrictionStressRule(unitFlag_),
                    rec().usrCond.at(static_cast<std::size_t>(unitFlag_)).sngStrsFri, 2, 2);
        return true;
    });
    // The safety factor does not depend on the unit system and is kept in element 0 only.
    imTxt053_->setLeaveCheck([this](NumberBox& box) {
        leaveStored(box, kSafetyFactorRule, rec().usrCond[0].sngDSafetyFac, 2, 2);
        return true;
    });
    // Here usrCond is indexed by the standard, not by the unit system as for the bond values. With
    // unitFlag_ 1 and bytAssType 0, the bond value goes to usrCond[1] and the rounding unit to
    // usrCond[0].
    imTxt054_->setLeaveCheck([this](NumberBox& box) {
        leaveStored(box, kRoundingRule, rec().usrCond.at(rec().bytAssType).sngRndUnit, 2, 2);
        return true;
    });
    imTxt031_->setLeaveCheck([this](NumberBox& box) {
        leaveStored(box, kPlannedSafetyRule, rec().sngPSafetyFac, 1, 2);
        return true;
    });
    imTxt032_[0]->setLeaveCheck([this](NumberBox& box) { return leaveTan(box); });
    imTxt032_[1]->setLeaveCheck([this](NumberBox& box) { return leavePhi(box); });
    // These three checks pass on the result of leaveInclination, so a refused inclination reports
    // false to the box.
    imTxt025_[0]->setLeaveCheck(
        [this](NumberBox& box) { return leaveInclination(box, kInclinationRules[0], rec().sngIncLow); });
    imTxt025_[1]->setLeaveCheck(
        [this](NumberBox& box) { return leaveInclination(box, kInclinationRules[1], rec().sngIncUpp); });
    imTxt025_[2]->setLeaveCheck(
        [this](NumberBox& box) { return leaveInclination(box, kInclinationRules[2], rec().sngIncInt); });
    imTSakukou_->setLeaveCheck([this](NumberBox& box) { return leaveSakukou(box); });

    connect(CmdFai_, &QPushButton::clicked, this, [this] { guarded("参考値", [this] { openSakukouPicker(); }); });
    connect(TvFlatBtn_[0], &widgets::FlatButton::clicked, this,
            [this] { showExplanation(ConditionsExplanation::AnchorSelection, TvFlatBtn_[0]); });
    connect(TvFlatBtn_[1], &widgets::FlatButton::clicked, this,
            [this] { showExplanation(ConditionsExplanation::PlannedSafety, TvFlatBtn_[1]); });
    connect(TvFlatBtn_[2], &widgets::FlatButton::clicked, this,
            [this] { showExplanation(ConditionsExplanation::Functions, TvFlatBtn_[2]); });
    connect(TvFlatBtn_[3], &widgets::FlatButton::clicked, this,
            [this] { showExplanation(ConditionsExplanation::Formula, TvFlatBtn_[3]); });
    connect(TvFlatBtn_[4], &widgets::FlatButton::clicked, this,
            [this] { showExplanation(ConditionsExplanation::Inclination, TvFlatBtn_[4]); });

    // The option index is handed on unchanged; guarded shows a failure of the handler instead of
    // letting it escape into Qt's event handling.
    for (int i = 0; i < 3; ++i) {
        connect(OptSelectAncType_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { guarded("アンカー工法の選択", [this, i] { onSelectOption(i); }); });
    }
    connect(CmdAncSelect_, &QPushButton::clicked, this,
            [this] { guarded("アンカー工法選択", [this] { onAncSelect(); }); });
}

bool frmAnchor::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a formula chooses its option.
    if (event->type() == QEvent::MouseButtonPress) {
        // Only widgets carrying the dynamic property "formula" react; for others the QVariant is
        // invalid. click() is used rather than setChecked because it emits clicked and so runs
        // onFormula, which stores the choice.
        const QVariant formula = watched->property("formula");
        if (formula.isValid()) {
            const int f = formula.toInt();
            if (f >= 0 && f < 2 && opt031_[static_cast<std::size_t>(f)]->isEnabled()) {
                opt031_[static_cast<std::size_t>(f)]->click();
            }
        }
    }
    // The press is not consumed, so the clicked widget still receives it.
    return QDialog::eventFilter(watched, event);
}

void frmAnchor::configureBox(NumberBox& box, const EntryRule& rule, bool withMessages)
{
    // Builds the typing picture from the rule. For a maximum of 84.289 with format "0.000", the
    // whole part "84" has two digits, so three are allowed and the picture is "##0.000". A maximum
    // of 9.9 with "0.0" gives "#0.0".
    const int decimals = decimalsOf(rule.format);
    // One whole digit more than the largest value, so that a value beyond
    // the range can be typed and gets the range message instead of being
    // kept out silently.
    const int whole = std::max(2, static_cast<int>(std::to_string(static_cast<long>(rule.maximum)).size()) + 1);
    QString picture = QString(whole - 1, QLatin1Char('#')) + QLatin1Char('0');
    if (decimals > 0) {
        picture += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    }
    box.setFormat(picture);
    box.setMaximumWidth(110);
    box.setDisplayFormat(QString::fromLatin1(rule.format));
    // This wide range is not the rule's range. The limits of the rule are applied when the entry
    // is left, through inputValid, which can then name the item in its message.
    box.setRange(0.0, 1.0e9);
    // A null sink leaves the box without a place to send messages; fillInputs asks for this for
    // the drill diameter, whose check on leaving is silent too.
    box.setMessageSink(withMessages ? &lib_.Sink() : nullptr);
    Message refusal;
    refusal.text = std::string(rule.itemName) + "に数値以外の文字が入力されました。\r数値を入力してください。";
    refusal.caption = "入力エラー";
    refusal.icon = MessageIcon::Exclamation;
    box.setRefusalMessage(refusal);
}

void frmAnchor::showValue(NumberBox& box, float value, bool emptyWhenZero)
{
    // For fields where 0 means "nothing entered" the box is left blank. Callers must not use this
    // for inclinations, where 0 is a real value.
    if (emptyWhenZero && value == 0.0f) {
        box.clear();
    } else {
        box.setValue(value);
    }
}

// ---- filling from the case --------------------------------------------------

void frmAnchor::fillInputs()
{
    // Formats and ranges are set before any value is shown, and several of them depend on the unit
    // system. The order below matters too: options are checked first, then their handlers bring
    // the dependent boxes into line.
    const std::int16_t unit = unitFlag_;
    configureBox(*imTxt051_, rules::SkinFrictionRule(unit));
    configureBox(*imTxt052_, rules::FrictionStressRule(unit));
    configureBox(*imTxt053_, kSafetyFactorRule);
    configureBox(*imTxt054_, kRoundingRule);
    configureBox(*imTxt031_, kPlannedSafetyRule);
    configureBox(*imTxt032_[0], kTanRule);
    configureBox(*imTxt032_[1], kPhiRule);
    for (std::size_t i = 0; i < 3; ++i) {
        configureBox(*imTxt025_[i], kInclinationRules[i]);
    }
    configureBox(*imTSakukou_, kSakukouRule, false);
    configureBox(*imNumDodome_[0], dodomeRule(0));
    configureBox(*imNumDodome_[1], dodomeRule(1));
    // onHorUnit copies the text of the chosen option into the unit label, so these captions must
    // be in place before fillHorizontalInputs runs.
    const auto captions = rules::HorizontalForceRuleOf(unit).UnitCaptions;
    optDodome_[0]->setText(QString::fromUtf8(captions[0]));
    optDodome_[1]->setText(QString::fromUtf8(captions[1]));

    typANCINF& r = rec();
    // The retaining-wall inputs.
    const bool landslide = r.bytExtType == 0;
    fra013_->setVisible(!landslide);
    SSTabAnchor_->setTabVisible(1, landslide);
    if (!landslide) {
        // Blank inclinations are recognised by the not-entered marker and not by 0, so a stored
        // start angle of 0 degrees appears as a value.
        const float incl[3] = {r.sngIncLow, r.sngIncUpp, r.sngIncInt};
        for (std::size_t i = 0; i < 3; ++i) {
            if (isNotEntered(incl[i])) {
                imTxt025_[i]->clear();
            } else {
                imTxt025_[i]->setValue(incl[i]);
            }
        }
        showValue(*imTSakukou_, r.intHSakukou, true);
        // setChecked does not run onSakukouType, so the enabling is repeated below. A type other
        // than 0 or 1 checks neither option and leaves the diameter disabled.
        if (r.intHSakukouType == 0 || r.intHSakukouType == 1) {
            OptSakukou_[static_cast<std::size_t>(r.intHSakukouType)]->setChecked(true);
        }
        const bool fixed = r.intHSakukouType == 1;
        widgets::CommonControl::SetControlEnabled(fixed, *imTSakukou_);
        CmdFai_->setEnabled(fixed);
        lblSakukouUnit_->setEnabled(fixed);
    }

    // The code doubles as array index, hence the bound. onStandard is called by hand because
    // setChecked emits no clicked; it writes back the same code and shows the matching inputs.
    if (r.bytAssType <= 1) {
        opt012_[r.bytAssType]->setChecked(true);
        onStandard(r.bytAssType);
    }
    if (r.bytCalType <= 1) {
        opt031_[r.bytCalType]->setChecked(true);
        onFormula(r.bytCalType);
    }
    chkEff_[0]->setChecked(r.bytEffPul == 1);
    chkEff_[1]->setChecked(r.bytEffClamp == 1);
    // toggled is emitted only when a check box really changes, so onEffect may not have run above.
    // This call sets the friction inputs in either case.
    showFrictionInputs(r.bytEffClamp == 1);
    // Only the tangent is stored; the angle is worked out for display. A stored 0.57735 appears as
    // about 30 degrees in the second box.
    if (r.sngAngFri != 0.0f) {
        imTxt032_[0]->setValue(r.sngAngFri);
        imTxt032_[1]->setValue(rules::AngleOfTangent(r.sngAngFri));
    }
    showTensileFactors();
    // Runs after onStandard because it may replace the texts of the two bond value boxes that
    // onStandard has just filled.
    showUnitCaptions();
}

void frmAnchor::fillHorizontalInputs()
{
    typANCINF& r = rec();
    {
        // Showing the stored values is not an entry.
        const QSignalBlocker force(imNumDodome_[0]);
        // Both blockers last until the end of this block. Without them, filling a box would reach
        // dodomeChanged, which writes the box's text back into the case.
        const QSignalBlocker spacing(imNumDodome_[1]);
        showValue(*imNumDodome_[0], dodomeField(0), true);
        showValue(*imNumDodome_[1], dodomeField(1), true);
    }
    // The choice of force unit is kept in element 0 for both unit systems, whereas the force
    // itself is kept per unit system (see dodomeField).
    const std::uint8_t unit = r.usrHor[0].bytHorUnit;
    if (unit <= 1) {
        optDodome_[unit]->setChecked(true);
        onHorUnit(unit);
    }
}

// ---- option groups -------------------------------------------------------------

void frmAnchor::showStandardInputs(int standard)
{
    // Only changes what is shown. The box of the standard not chosen is cleared, but its value
    // stays in the case, so switching back brings it up again.
    typANCINF& r = rec();
    const auto unit = static_cast<std::size_t>(unitFlag_);
    if (standard != 0 && standard != 1) {
        return;
    }
    const bool geotechnical = standard == 0;
    fra041_[0]->setVisible(geotechnical);
    fra041_[1]->setVisible(!geotechnical);
    bondRows_[0]->setVisible(geotechnical);
    bondRows_[1]->setVisible(!geotechnical);
    bondRows_[2]->setVisible(geotechnical);
    if (geotechnical) {
        // A code above 2 has no option, so the group is left as it is.
        if (r.bytTensType <= 2) {
            opt041_[r.bytTensType]->setChecked(true);
        }
        showValue(*imTxt051_, r.usrCond.at(unit).sngResFri, true);
        imTxt052_->clear();
        showValue(*imTxt053_, r.usrCond[0].sngDSafetyFac, true);
        showValue(*imTxt054_, r.usrCond[0].sngRndUnit, true);
    } else {
        imTxt051_->clear();
        showValue(*imTxt052_, r.usrCond.at(unit).sngStrsFri, true);
        imTxt053_->clear();
        showValue(*imTxt054_, r.usrCond[1].sngRndUnit, true);
    }
}

void frmAnchor::onStandard(int i)
{
    showStandardInputs(i);
    rec().bytAssType = static_cast<std::uint8_t>(i);
}

void frmAnchor::onTensType(int i)
{
    rec().bytTensType = static_cast<std::uint8_t>(i);
}

void frmAnchor::showFormulaInputs(int formula)
{
    // The planned safety factor is open for entry only with formula 0. With the other formula the
    // box is disabled but keeps its text, and the stored factor is untouched.
    const bool planned = formula == 0;
    lblPFs_->setEnabled(planned);
    widgets::CommonControl::SetControlEnabled(planned, *imTxt031_);
    if (planned && rec().sngPSafetyFac > 0.0f) {
        imTxt031_->setValue(rec().sngPSafetyFac);
    }
}

void frmAnchor::onFormula(int i)
{
    showFormulaInputs(i);
    rec().bytCalType = static_cast<std::uint8_t>(i);
}

void frmAnchor::onEffect(int index, bool on)
{
    // Checking the other box emits toggled and re-enters this method. If only index 0 is checked
    // and is cleared, bytEffPul becomes 0, then onEffect(1, true) sets bytEffClamp to 1 and opens
    // the friction inputs. The nesting ends there, since a call with `on` true checks nothing
    // further.
    typANCINF& r = rec();
    // At least one of the two functions stays checked.
    if (index == 0) {
        r.bytEffPul = on ? 1 : 0;
        if (!on) {
            chkEff_[1]->setChecked(true);
        }
    } else {
        showFrictionInputs(on);
        r.bytEffClamp = on ? 1 : 0;
        if (!on) {
            chkEff_[0]->setChecked(true);
        }
    }
}

void frmAnchor::showFrictionInputs(bool clamp)
{
    if (clamp) {
        // The checked option decides first, then bytAngType through selectFrictionInput. If the
        // stored code is neither 0 nor 1, that second call does nothing and the state set here
        // remains.
        for (std::size_t i = 0; i < 2; ++i) {
            opt032_[i]->setEnabled(true);
            widgets::CommonControl::SetControlEnabled(opt032_[i]->isChecked(), *imTxt032_[i]);
        }
        selectFrictionInput(rec().bytAngType);
    } else {
        for (std::size_t i = 0; i < 2; ++i) {
            opt032_[i]->setEnabled(false);
            widgets::CommonControl::SetControlEnabled(false, *imTxt032_[i]);
        }
    }
}

void frmAnchor::selectFrictionInput(int n)
{
    // Changes the display only; storing the choice is left to onAngleType. Another number is
    // ignored, as it would match no option.
    if (n != 0 && n != 1) {
        return;
    }
    opt032_[static_cast<std::size_t>(n)]->setChecked(true);
    for (std::size_t i = 0; i < 2; ++i) {
        widgets::CommonControl::SetControlEnabled(static_cast<int>(i) == n, *imTxt032_[i]);
    }
}

void frmAnchor::onAngleType(int i)
{
    selectFrictionInput(i);
    // The code records which box is open for entry. It does not change the meaning of sngAngFri,
    // which holds the tangent for both choices.
    rec().bytAngType = static_cast<std::uint8_t>(i);
    for (std::size_t j = 0; j < 2; ++j) {
        widgets::CommonControl::SetControlEnabled(opt032_[j]->isChecked(), *imTxt032_[j]);
    }
}

void frmAnchor::onHorUnit(int i)
{
    // Requires 0 or 1, since i also picks the caption for the label. Disabling the spacing does
    // not clear it: sngHInterval keeps its value and is open again when the unit changes back.
    rec().usrHor[0].bytHorUnit = static_cast<std::uint8_t>(i);
    // The spacing applies to a force per metre of wall, and in the
    // maintenance study of a retaining wall also to a force per anchor.
    const bool spacing = i == 0 || maintenanceWall_;
    widgets::CommonControl::SetControlEnabled(spacing, *imNumDodome_[1]);
    for (QLabel* label : lblSpacing_) {
        label->setEnabled(spacing);
    }
    lblDodomeUnit_->setText(QLatin1Char('(') + optDodome_[static_cast<std::size_t>(i)]->text() + QLatin1Char(')'));
}

void frmAnchor::onSakukouType(int i)
{
    // Only the type is stored. The diameter stays in the case while its box is disabled.
    rec().intHSakukouType = static_cast<std::int16_t>(i);
    const bool fixed = i == 1;
    widgets::CommonControl::SetControlEnabled(fixed, *imTSakukou_);
    CmdFai_->setEnabled(fixed);
    lblSakukouUnit_->setEnabled(fixed);
}

// ---- leaving an entry --------------------------------------------------------

bool frmAnchor::inputValid(const EntryRule& rule, const std::string& text, std::int16_t show)
{
    // The leave handlers deal with empty text after this call, so those branches depend on the
    // check accepting a blank. A `show` of 0 is how the diameter asks for no message.
    return session_.CheckInputValue(rule, text, show) == basAnchor::kInputValid;
}

bool frmAnchor::leaveStored(NumberBox& box, const EntryRule& rule, float& field, int integerWidth, int decimalWidth)
{
    // `field` refers into the case and is written only after the check has passed, so a refusal
    // leaves the stored value as it was. Field and box are then both set from the one StoredEntry,
    // which keeps them in step.
    const std::string text = trimmed(box.text());
    if (!inputValid(rule, text)) {
        // The stored value comes back; a window being accepted stays open.
        box.setValue(rules::RoundThrough(field, rule.format));
        box.markRefused();
        return false;
    }
    // A cleared entry stores 0 and shows it: the case holds no blank.
    const rules::StoredEntry entry = rules::StoreEntryText(text, rule, {rule.format, integerWidth, decimalWidth});
    field = entry.Value;
    box.setText(QString::fromStdString(entry.Shown));
    return true;
}

bool frmAnchor::leaveTan(NumberBox& box)
{
    typANCINF& r = rec();
    // φ follows only an accepted tangent: 1.00000 puts 45 degrees into the second box, and 0
    // clears it. After a refusal φ is left alone, because the stored tangent has not changed.
    if (leaveStored(box, kTanRule, r.sngAngFri, 1, 5)) {
        if (r.sngAngFri != 0.0f) {
            imTxt032_[1]->setValue(rules::AngleOfTangent(r.sngAngFri));
        } else {
            imTxt032_[1]->clear();
        }
    }
    return true;
}

bool frmAnchor::leavePhi(NumberBox& box)
{
    typANCINF& r = rec();
    const std::string text = trimmed(box.text());
    if (!inputValid(kPhiRule, text)) {
        // There is no stored angle to return to, so the old one is worked out again from the
        // tangent.
        box.setValue(rules::AngleOfTangent(r.sngAngFri));
        return true;
    }
    if (text.empty()) {
        r.sngAngFri = 0.0f;
        imTxt032_[0]->clear();
        box.clear();
        return true;
    }
    // The case keeps the tangent whichever entry was used.
    const float phi = rules::RoundThrough(basAnchor::ToSingle(text), kPhiRule.format);
    // The tangent is taken from the rounded angle, so the case agrees with what the box shows. An
    // entry of 45 is stored as a tangent of about 1. The box then gets φ itself and not an angle
    // worked back from the tangent.
    r.sngAngFri = rules::TangentOfAngle(phi);
    imTxt032_[0]->setValue(r.sngAngFri);
    box.setValue(phi);
    return true;
}

bool frmAnchor::leaveInclination(NumberBox& box, const EntryRule& rule, float& field)
{
    const std::string text = trimmed(box.text());
    if (!inputValid(rule, text)) {
        box.clear();
        return false;
    }
    if (text.empty()) {
        // A blank inclination is "not entered", not 0 degrees.
        field = kNotEnteredSingle;
        box.clear();
    } else {
        // Rounding comes before storing, so case and box agree: 12.34 is stored and shown as 12.3.
        field = rules::RoundThrough(basAnchor::ToSingle(text), rule.format);
        box.setValue(field);
    }
    return true;
}

bool frmAnchor::leaveSakukou(NumberBox& box)
{
    typANCINF& r = rec();
    const std::string text = trimmed(box.text());
    // The diameter is checked silently: a refused entry shows the stored one.
    if (!inputValid(kSakukouRule, text, 0)) {
        box.setValue(r.intHSakukou);
        return true;
    }
    if (text.empty()) {
        r.intHSakukou = 0;
        box.clear();
    } else {
        // Formatting with "##0" rounds to a whole number first, so CInt has no fraction left to
        // round; 115.4 becomes 115. The rule's maximum of 999 fits the 16-bit field.
        r.intHSakukou = vb::CInt(vb::FormatValue(static_cast<double>(basAnchor::ToSingle(text)), kSakukouRule.format));
        box.setValue(r.intHSakukou);
    }
    return true;
}

float& frmAnchor::dodomeField(int index)
{
    // Returns a reference into case_, so assigning to the result edits the case directly. Index 0
    // is the force, any other index the spacing.
    typANCINF& r = rec();
    if (index == 0) {
        // The force of the unit system in force: the entry the record check
        // and the design force read.
        return r.usrHor.at(static_cast<std::size_t>(unitFlag_)).sngHori;
    }
    return r.sngHInterval;
}

ConditionsFormRules::EntryRule frmAnchor::dodomeRule(int index) const
{
    // The limits and format of the force change with the unit system; those of the spacing are
    // fixed.
    return index == 0 ? rules::HorizontalForceRuleOf(unitFlag_).Check : kSpacingRule;
}

void frmAnchor::dodomeChanged(int index)
{
    // Runs on every change, so the case follows the typing without range check or rounding: a
    // spacing typed as 1.234 is held as such until leaveDodome makes it 1.23. Text that is not a
    // number stores 0 and empties the box.
    NumberBox& box = *imNumDodome_[static_cast<std::size_t>(index)];
    const std::string text = trimmed(box.text());
    if (!vb::IsNumeric(text)) {
        dodomeField(index) = 0.0f;
        if (!box.isEmpty() || !text.empty()) {
            // Clearing the box would emit changed and call this method again from within itself.
            const QSignalBlocker quiet(&box);
            box.clear();
        }
        return;
    }
    dodomeField(index) = vb::CSng(vb::CDbl(text));
}

bool frmAnchor::leaveDodome(NumberBox& box, int index)
{
    const std::string text = trimmed(box.text());
    // Nothing is left to do for a blank: dodomeChanged stored 0 when the box became empty.
    if (text.empty()) {
        return true;
    }
    const EntryRule rule = dodomeRule(index);
    float& field = dodomeField(index);
    if (!inputValid(rule, text)) {
        // Unlike in leaveStored, the earlier value cannot come back, because dodomeChanged has
        // already overwritten it during typing. A refused entry therefore ends as 0 and a blank
        // box.
        field = 0.0f;
        const QSignalBlocker quiet(&box);
        box.clear();
        return true;
    }
    // What the entry shows is what the case holds.
    field = rules::RoundThrough(vb::CSng(vb::CDbl(text)), rule.format);
    // Without the blocker, the rounded text would go through dodomeChanged and be stored a second
    // time.
    const QSignalBlocker quiet(&box);
    box.setValue(field);
    return true;
}

// ---- buttons of the inputs ----------------------------------------------------

void frmAnchor::openCriteriaPicker(int index)
{
    // The index is that of cmdEx_: 0 skin friction, 1 friction stress, 2 safety factor. Field, box
    // and picker kind are chosen together so that the picked value reaches both the case and the
    // box that shows it.
    typANCINF& r = rec();
    const auto unit = static_cast<std::size_t>(unitFlag_);
    session_.OpenCriteriaAsPicker();
    float* field = nullptr;
    NumberBox* box = nullptr;
    CriteriaPicker picker = CriteriaPicker::SkinFriction;
    switch (index) {
    case 0:
        field = &r.usrCond.at(unit).sngResFri;
        box = imTxt051_;
        picker = CriteriaPicker::SkinFriction;
        break;
    case 1:
        field = &r.usrCond.at(unit).sngStrsFri;
        box = imTxt052_;
        picker = CriteriaPicker::FrictionStress;
        break;
    default:
        field = &r.usrCond[0].sngDSafetyFac;
        box = imTxt053_;
        picker = CriteriaPicker::SafetyFactor;
        break;
    }
    // The picker works on a copy, so the stored value is unchanged unless the picker returns -1
    // for an accepted choice.
    float value = *field;
    QString text;
    if (services_.PickCriteriaValue(this, picker, value, text) != -1) {
        return;
    }
    *field = value;
    // A text supplied by the picker is shown as it is; without one the number is shown, with 0 as
    // a blank box.
    if (text.trimmed().isEmpty()) {
        showValue(*box, value, true);
    } else {
        box->setText(text);
    }
}

void frmAnchor::openSakukouPicker()
{
    // The picker delivers 32 bits but the case holds 16, so the value is clamped before the cast:
    // 40000 would become 32767 instead of wrapping to a negative number. The box is filled from
    // the stored value.
    std::int32_t diameter = 0;
    if (services_.frmHosokuSakukou(this, diameter) != -1) {
        return;
    }
    rec().intHSakukou = static_cast<std::int16_t>(std::clamp<std::int32_t>(diameter, -32768, 32767));
    imTSakukou_->setValue(rec().intHSakukou);
}

void frmAnchor::showExplanation(ConditionsExplanation which, QWidget* button)
{
    // The position passed on is the lower left corner of the button in screen coordinates, so the
    // explanation can be placed beneath it.
    guarded("解説", [&] { services_.ShowExplanation(this, which, button->mapToGlobal(QPoint(0, button->height()))); });
}

void frmAnchor::showTensileFactors()
{
    // The captions are derived from the edited case, not from the library's record, and are set
    // only when this method runs.
    const TensileFactorCaptions c = session_.TensileFactors(rec());
    for (std::size_t i = 0; i < 3; ++i) {
        lbl041_[i]->setText(QString::fromStdString(c.lbl041[i]));
        lbl042_[i]->setText(QString::fromStdString(c.lbl042[i]));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        lbl043_[i]->setText(QString::fromStdString(c.lbl043[i]));
        lbl044_[i]->setText(QString::fromStdString(c.lbl044[i]));
    }
}

void frmAnchor::showUnitCaptions()
{
    const UnitCaptionContent c = basAnchor::UnitCaptionTexts(unitFlag_, rec());
    applyUnitToGridCells();
    lbl052_[0]->setText(QString::fromStdString(c.lbl052[0]));
    lbl052_[1]->setText(QString::fromStdString(c.lbl052[1]));
    // An absent text means the box keeps what it shows, so only the entries for which the unit
    // conversion supplies a text are replaced.
    if (c.imTxt051) {
        imTxt051_->setText(QString::fromStdString(*c.imTxt051));
    }
    if (c.imTxt052) {
        imTxt052_->setText(QString::fromStdString(*c.imTxt052));
    }
}

} // namespace tarvek::anchor::forms
