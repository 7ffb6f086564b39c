/*
 * Builds the controls for check positions, moment correction and coefficient source, and writes
 * each edit straight into the session's record. The Load methods go the other way, from the record
 * to the controls. The position buttons and check boxes are wired to toggled, so loading them also
 * runs their handlers, which store back the value just read; the source buttons are wired to
 * clicked, so loading one does not run the rule for choosing a source. SetMmaxFrames only shows or
 * hides frames, and highlight keeps one source shaded in the table.
 */
#include "reaction/forms/settings/SettingMomentPage.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

// Makes the box for a position in whole millimetres from 0 to 9999; both position frames use it,
// so the limits are the same for shear and moment.
widgets::NumberBox* checkPositionBox(QWidget* parent, const QString& name)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(QStringLiteral("###0"));
    box->setDisplayFormat(QStringLiteral("###0;;"));
    box->setDecimals(0);
    box->setRange(0, 9999);
    box->setClearOnDelete(true);
    return box;
}

// Background of the number cells of the chosen source; highlight puts the previous source back to
// the button face.
const QColor kChosenSource(225, 255, 225);

} // namespace

SettingMomentPage::SettingMomentPage(SettingSession& session, SettingPartners& partners, QWidget* parent)
    : QWidget(parent), session_(session)
{
    auto* layout = new QVBoxLayout(this);
    auto* positions = new QGroupBox(QStringLiteral("照査位置"), this);
    auto* positionsLayout = new QVBoxLayout(positions);

    // Builds one frame of three position buttons with a number box beside the first. The buttons
    // and the box come back through the reference parameters, so shear_, shearX_, moment_ and
    // momentX_ are filled before the handlers below use them.
    auto positionFrame = [this, positions](const QString& title, const QString& prefix,
                                           std::array<QRadioButton*, 3>& options, widgets::NumberBox*& box,
                                           const QString& boxName) {
        auto* frame = new QGroupBox(title, positions);
        auto* grid = new QGridLayout(frame);
        const QString captions[] = {prefix == QStringLiteral("optSmax") ? QStringLiteral("指定　ｘ ＝")
                                                                        : QStringLiteral("指定 ｘ ＝"),
                                    QStringLiteral("ｘ ＝ b/2"), QStringLiteral("ｘ ＝ b/2 + h/2")};
        for (int i = 0; i < 3; ++i) {
            options[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], frame);
            options[static_cast<std::size_t>(i)]->setObjectName(prefix + QString::number(i));
            grid->addWidget(options[static_cast<std::size_t>(i)], i, 0);
        }
        box = checkPositionBox(frame, boxName);
        grid->addWidget(box, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("(mm)"), frame), 0, 2);
        return frame;
    };
    positionsLayout->addWidget(positionFrame(QStringLiteral("せん断力"), QStringLiteral("optSmax"), shear_, shearX_,
                                             QStringLiteral("imnSmax")));
    blockMoment_ = positionFrame(QStringLiteral("曲げモーメント"), QStringLiteral("optMmax"), moment_, momentX_,
                                 QStringLiteral("imnMmax"));
    blockMoment_->setObjectName(QStringLiteral("fraMmax1"));
    positionsLayout->addWidget(blockMoment_);
    for (int i = 0; i < 3; ++i) {
        // Changing the choice emits toggled twice, once for the button going off and once for the
        // one going on. Just the second may write, or the stored type could end up as the old one.
        // Type 0 is the position typed by the user, so its box is enabled for that type alone;
        // going from 0 to 2 stores 2 and disables the box.
        connect(shear_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            session_.Rec.Type_SmaxSyousa = static_cast<std::int16_t>(i);
            widgets::CommonControl::SetControlEnabled(i == 0, *shearX_);
        });
        connect(moment_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            session_.Rec.Type_MmaxSyousa = static_cast<std::int16_t>(i);
            widgets::CommonControl::SetControlEnabled(i == 0, *momentX_);
        });
    }
    // An emptied box has no value and is stored as 0.
    connect(shearX_, &widgets::NumberBox::changed, this,
            [this] { session_.Rec.SmaxSyousa = static_cast<float>(shearX_->value().value_or(0.0)); });
    connect(momentX_, &widgets::NumberBox::changed, this,
            [this] { session_.Rec.MmaxSyousa = static_cast<float>(momentX_->value().value_or(0.0)); });

    correction_ = new QGroupBox(QStringLiteral("曲げモーメント"), positions);
    correction_->setObjectName(QStringLiteral("fraMmax0"));
    auto* correctionLayout = new QGridLayout(correction_);
    correct_ = new QCheckBox(QStringLiteral("最大曲げモーメントを補正する"), correction_);
    correct_->setObjectName(QStringLiteral("chkMHosei"));
    limit_ = new QCheckBox(QStringLiteral("補正値はＭｍａｘの１０％以内"), correction_);
    limit_->setObjectName(QStringLiteral("chkMHoseiLimit"));
    correctionLayout->addWidget(correct_, 0, 0);
    correctionLayout->addWidget(limit_, 1, 0);
    auto* about = new widgets::FlatButton(QStringLiteral("解説"), correction_);
    about->setObjectName(QStringLiteral("TvFlatBtnMmax"));
    correctionLayout->addWidget(about, 0, 1);
    // The page keeps no member for partners, and the handler holds a reference to it, so the
    // object must outlive the page.
    connect(about, &widgets::FlatButton::clicked, this,
            [this, &partners] { partners.ShowExplanation(window(), SettingExplanation::MomentCorrection); });
    // Switching the correction off disables the limit box but leaves its tick and MmaxHoseiLimit
    // as they were, so both are back when the correction is switched on again.
    connect(correct_, &QCheckBox::toggled, this, [this](bool on) {
        session_.Rec.MmaxHosei = on ? 1 : 0;
        limit_->setEnabled(on);
    });
    connect(limit_, &QCheckBox::toggled, this, [this](bool on) { session_.Rec.MmaxHoseiLimit = on ? 1 : 0; });
    positionsLayout->addWidget(correction_);
    layout->addWidget(positions);

    formulaFrame_ = new QGroupBox(QStringLiteral("最大曲げモーメント・最大せん断力の算出式"), this);
    formulaFrame_->setObjectName(QStringLiteral("FrameMmaxFormula"));
    auto* formulaLayout = new QGridLayout(formulaFrame_);
    for (int i = 0; i < 3; ++i) {
        sources_[static_cast<std::size_t>(i)] = new QRadioButton(
            QString::fromUtf8(settings::kMmaxCoefficientTable[static_cast<std::size_t>(i)].Name), formulaFrame_);
        sources_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optKM%1").arg(i));
        formulaLayout->addWidget(sources_[static_cast<std::size_t>(i)], i, 0);
        // The rule for the chosen source works on the record first, then the shading moves.
        // LoadCoefficients has to call highlight itself, because setChecked does not emit clicked.
        connect(sources_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            settings::ChooseCoefficientSource(session_.Rec, static_cast<std::int16_t>(i));
            highlight(i);
        });
    }
    table_ = new widgets::SpreadGrid(formulaFrame_);
    table_->setObjectName(QStringLiteral("SprdMmax"));
    // Row 0 and column 0 are headers. Column 1 names the coefficient and columns 2 to 4 hold the
    // three span cases; the six rows are a Km and a Ks row for each of the three sources.
    table_->setMaxCols(4);
    table_->setMaxRows(6);
    widgets::CommonControl::SetSpreadStyle(*table_);
    table_->setText(1, 0, QStringLiteral("係数"));
    for (int c = 0; c < 3; ++c)
        table_->setText(c + 2, 0, QString::fromUtf8(settings::kMmaxSpanHeaders[static_cast<std::size_t>(c)]));
    for (int k = 0; k < 3; ++k) {
        const auto& source = settings::kMmaxCoefficientTable[static_cast<std::size_t>(k)];
        // highlight asks the same function for the rows of a source, so the shading follows the
        // texts if the row order changes.
        const auto rows = settings::MmaxSourceRows(static_cast<std::int16_t>(k));
        table_->setText(0, rows[0], QString::fromUtf8(source.Name));
        // The Ks row belongs to the source named above it; a row number there reads as a source of its own.
        table_->setText(0, rows[1], QString());
        table_->setText(1, rows[0], QStringLiteral("Km"));
        table_->setText(1, rows[1], QStringLiteral("Ks"));
        for (int c = 0; c < 3; ++c) {
            table_->setText(c + 2, rows[0], QString::fromUtf8(source.Km[static_cast<std::size_t>(c)]));
            table_->setText(c + 2, rows[1], QString::fromUtf8(source.Ks[static_cast<std::size_t>(c)]));
        }
    }
    table_->setProtect(true);
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= 6; ++r)
            table_->setLocked(c, r, true);
    }
    // The widths depend on the cell texts, so this comes after the table is filled.
    table_->fitColumnsToTexts();
    table_->setMinimumHeight(150);
    formulaLayout->addWidget(table_, 3, 0, 1, 2);
    formulaLayout->addWidget(new QLabel(QStringLiteral("Mmax ＝ Km ・w・l²　　Smax ＝ Ks ・w・l"), formulaFrame_), 4,
                             0);
    layout->addWidget(formulaFrame_);
    layout->addStretch();
}

void SettingMomentPage::LoadPositions()
{
    // rec is the live record, not a copy: checking a button below runs its handler, which writes
    // the same type into it again.
    const typHanInf& rec = session_.Rec;
    if (rec.Type_SmaxSyousa >= 0 && rec.Type_SmaxSyousa <= 2)
        shear_[static_cast<std::size_t>(rec.Type_SmaxSyousa)]->setChecked(true);
    // Set here as well as in the handler, because setChecked emits nothing when the button is
    // already checked, and a type outside 0 to 2 checks no button at all. With such a type the box
    // ends up disabled.
    widgets::CommonControl::SetControlEnabled(rec.Type_SmaxSyousa == 0, *shearX_);
    SetNumberBoxValue(*shearX_, rec.SmaxSyousa);
    if (rec.Type_MmaxSyousa >= 0 && rec.Type_MmaxSyousa <= 2)
        moment_[static_cast<std::size_t>(rec.Type_MmaxSyousa)]->setChecked(true);
    widgets::CommonControl::SetControlEnabled(rec.Type_MmaxSyousa == 0, *momentX_);
    SetNumberBoxValue(*momentX_, rec.MmaxSyousa);
}

void SettingMomentPage::LoadCorrection()
{
    const typHanInf& rec = session_.Rec;
    const std::int16_t limit = rec.MmaxHoseiLimit;
    correct_->setChecked(rec.MmaxHosei == 1);
    limit_->setChecked(limit == 1);
    // The handler of correct_ does not run when its state stays the same. On a new page with
    // MmaxHosei 0 the box is unticked before and after, so without this line limit_ would stay
    // enabled.
    limit_->setEnabled(correct_->isChecked());
}

void SettingMomentPage::LoadCoefficients()
{
    const typHanInf& rec = session_.Rec;
    if (rec.Type_Mmax >= 0 && rec.Type_Mmax <= 2)
        sources_[static_cast<std::size_t>(rec.Type_Mmax)]->setChecked(true);
    SetMmaxFrames();
    // The first highlight paints every cell in the button face.
    const QColor face = widgets::fromVbColor(widgets::VbSystemColor::kButtonFace);
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= 6; ++r)
            table_->setBackColor(c, r, face);
    }
    // All cells have just been reset, so no source counts as shaded. With a stored source outside
    // 0 to 2 it stays that way until the user picks one.
    highlighted_ = -1;
    if (rec.Type_Mmax >= 0 && rec.Type_Mmax <= 2)
        highlight(rec.Type_Mmax);
}

void SettingMomentPage::SetMmaxFrames()
{
    const typHanInf& rec = session_.Rec;
    // The correction needs model 1 and the block moment frame needs model 0 with body type 2 or 3,
    // so the two never show together. Hiding a frame leaves its values in the record.
    correction_->setVisible(rec.Kouzou == 1);
    blockMoment_->setVisible(rec.Kouzou == 0 && (rec.Type_Han == 2 || rec.Type_Han == 3));
    formulaFrame_->setVisible(settings::ControlsForBodyType(rec.Type_Han, rec.Kouzou).MomentFormulaFrameVisible);
}

void SettingMomentPage::highlight(int source)
{
    const auto rows = settings::MmaxSourceRows(static_cast<std::int16_t>(source));
    for (int c = 2; c <= 4; ++c) {
        table_->setBackColor(c, rows[0], kChosenSource);
        table_->setBackColor(c, rows[1], kChosenSource);
    }
    // Clears the rows of the source shaded before. Going from 0 to 2 shades the rows of 2 and then
    // resets those of 0. Without the test for the same source, a second click on 2 would wipe the
    // shading just painted; -1 means there is nothing to clear.
    if (highlighted_ >= 0 && highlighted_ != source) {
        const QColor face = widgets::fromVbColor(widgets::VbSystemColor::kButtonFace);
        const auto previous = settings::MmaxSourceRows(static_cast<std::int16_t>(highlighted_));
        for (int c = 2; c <= 4; ++c) {
            table_->setBackColor(c, previous[0], face);
            table_->setBackColor(c, previous[1], face);
        }
    }
    highlighted_ = source;
}

} // namespace tarvek::reaction::forms
