/*
 * Shows one row of controls per accessory kind and passes changes to an AccessoryPageSession,
 * which holds the selections and the mode. LoadLists gives the session the current pattern number,
 * loads it and lets ShowRows fill the controls; the On... handlers carry user changes back.
 * Because those handlers keep the session current, saving reads no controls. In placement mode,
 * changes to the radios and lists also reach the owner's handler through NotifyOwner. Set the
 * mode, pattern source and tables before OnInitDialog, since loading uses them.
 */
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tarvek::cad::slope {

CCom131PageDlg2::CCom131PageDlg2(RocknetLibrary& library, QWidget* parent)
    : QWidget(parent), session_(library, kAccessoryPagePlacementMode)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QString::fromUtf8(kAccessoryPageHeadings[0]), this), 0, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(kAccessoryPageHeadings[1]), this), 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(kAccessoryPageHeadings[2]), this), 0, 2);
    directionHeading_ = new QLabel(QString::fromUtf8(kAccessoryPageHeadings[3]), this);
    grid->addWidget(directionHeading_, 0, 3);
    // Each radio sits in its own cell widget, and Qt's automatic exclusivity works only among
    // buttons of one parent. The group is what makes the radios exclude each other across rows.
    radios_ = new QButtonGroup(this);
    radios_->setExclusive(true);
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        const QString label = QString::fromUtf8(kAccessoryKindLabels[ku]);
        // The radio and the check box stand at the same place; the mode
        // shows one of them.
        auto* cell = new QWidget(this);
        auto* box = new QHBoxLayout(cell);
        box->setContentsMargins(0, 0, 0, 0);
        radio_[ku] = new QRadioButton(label, cell);
        check_[ku] = new QCheckBox(label, cell);
        box->addWidget(radio_[ku]);
        box->addWidget(check_[ku]);
        radios_->addButton(radio_[ku], k);
        spec_[ku] = new QComboBox(this);
        size_[ku] = new QComboBox(this);
        direction_[ku] = new QComboBox(this);
        spec_[ku]->setAccessibleName(label + QStringLiteral(" ") + QString::fromUtf8(kAccessoryPageHeadings[1]));
        size_[ku]->setAccessibleName(label + QStringLiteral(" ") + QString::fromUtf8(kAccessoryPageHeadings[2]));
        direction_[ku]->setAccessibleName(label + QStringLiteral(" ") + QString::fromUtf8(kAccessoryPageHeadings[3]));
        // Sizes and directions are fixed texts, filled once here before the signals are connected.
        // The specification lists depend on the session and are refilled by ShowRows.
        for (const char* text : kAccessorySizeTexts)
            size_[ku]->addItem(QString::fromUtf8(text));
        for (const char* text : kAccessoryDirectionTexts)
            direction_[ku]->addItem(QString::fromUtf8(text));
        grid->addWidget(cell, k + 1, 0);
        grid->addWidget(spec_[ku], k + 1, 1);
        grid->addWidget(size_[ku], k + 1, 2);
        grid->addWidget(direction_[ku], k + 1, 3);

        // The radio uses clicked, which setChecked does not raise. The check box uses toggled,
        // which setChecked does raise, so ShowRows has to silence it.
        connect(radio_[ku], &QRadioButton::clicked, this, [this, k] { OnRadio(k); });
        connect(check_[ku], &QCheckBox::toggled, this, [this, k](bool on) { OnCheck(k, on); });
        connect(spec_[ku], &QComboBox::currentIndexChanged, this, [this, k](int i) { OnSpec(k, i); });
        connect(size_[ku], &QComboBox::currentIndexChanged, this, [this, k](int i) { OnSize(k, i); });
        connect(direction_[ku], &QComboBox::currentIndexChanged, this, [this, k](int i) { OnDirection(k, i); });
    }
    // Brings visibility into line with the placement mode given to the session, so the page is
    // consistent even if SetMode is not called.
    ShowByMode();
}

CCom131PageDlg2::~CCom131PageDlg2() = default;

// Changes the mode and what is visible, but loads no selections; those follow in OnInitDialog.
void CCom131PageDlg2::SetMode(int mode)
{
    session_.SetMode(mode);
    ShowByMode();
}

void CCom131PageDlg2::SetOwner(QWidget* owner, RebuildHandler rebuild)
{
    owner_ = owner;
    rebuild_ = std::move(rebuild);
}

// The lists are loaded before EnableByKind because it looks up the chosen kind, and in placement
// mode it ends by asking the owner for a first rebuild, which needs the loaded selections.
void CCom131PageDlg2::OnInitDialog()
{
    ShowByMode();
    LoadLists();
    EnableByKind();
}

int CCom131PageDlg2::GetKind()
{
    return session_.Kind();
}

void CCom131PageDlg2::GetSpecName(std::string& out)
{
    out = session_.SpecName();
}

int CCom131PageDlg2::GetSpecIndex()
{
    return session_.SpecIndex();
}

double CCom131PageDlg2::GetAngle()
{
    return session_.Angle();
}

double CCom131PageDlg2::GetSizeFactor()
{
    return session_.SizeFactor();
}

// Asks the source on each call instead of keeping the number, so LoadLists and SaveSettings follow
// a pattern changed in between.
int CCom131PageDlg2::GetPatternNo() const
{
    return patternSource_ ? patternSource_->GetPatternID() : -1;
}

// The pattern is set before Load, which in settings mode takes that pattern's entries.
void CCom131PageDlg2::LoadLists()
{
    session_.SetPattern(GetPatternNo());
    session_.Load();
    ShowRows();
}

// The pattern number is taken afresh so that the entries go under the owner's present pattern.
void CCom131PageDlg2::SaveSettings()
{
    session_.SetPattern(GetPatternNo());
    session_.Save();
}

// Radio and check box have opposite visibility in the shared cell, so one of the two is seen in
// either mode.
void CCom131PageDlg2::ShowByMode()
{
    const bool placement = session_.ShowsDirections();
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        radio_[ku]->setVisible(placement);
        direction_[ku]->setVisible(placement);
        check_[ku]->setVisible(!placement);
    }
    directionHeading_->setVisible(placement);
}

// Settings mode returns at once, leaving the lists' enabled state alone. In placement mode this
// also notifies the owner, so a caller must not notify again or the element is rebuilt twice.
void CCom131PageDlg2::EnableByKind()
{
    if (session_.Mode() != kAccessoryPagePlacementMode)
        return;
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        const bool on = session_.ListsEnabled(k);
        spec_[ku]->setEnabled(on);
        size_[ku]->setEnabled(on);
        direction_[ku]->setEnabled(on);
    }
    NotifyOwner();
}

// The mode is tested here, so the list handlers can call this in both modes; in settings mode it
// does nothing.
void CCom131PageDlg2::NotifyOwner()
{
    if (session_.Mode() == kAccessoryPagePlacementMode && owner_ && rebuild_)
        rebuild_();
}

// Out-of-range kinds give null, as in the four lookups after it; with kRocknetPartKinds at 9,
// kinds 0 to 8 are valid and 9 is not.
QRadioButton* CCom131PageDlg2::KindRadio(int kind) const
{
    return kind >= 0 && kind < kRocknetPartKinds ? radio_[static_cast<std::size_t>(kind)] : nullptr;
}

QCheckBox* CCom131PageDlg2::KindCheck(int kind) const
{
    return kind >= 0 && kind < kRocknetPartKinds ? check_[static_cast<std::size_t>(kind)] : nullptr;
}

QComboBox* CCom131PageDlg2::SpecBox(int kind) const
{
    return kind >= 0 && kind < kRocknetPartKinds ? spec_[static_cast<std::size_t>(kind)] : nullptr;
}

QComboBox* CCom131PageDlg2::DirectionBox(int kind) const
{
    return kind >= 0 && kind < kRocknetPartKinds ? direction_[static_cast<std::size_t>(kind)] : nullptr;
}

QComboBox* CCom131PageDlg2::SizeBox(int kind) const
{
    return kind >= 0 && kind < kRocknetPartKinds ? size_[static_cast<std::size_t>(kind)] : nullptr;
}

// Rebuilds the rows from the session. showing_ makes the handlers ignore changes, and the blockers
// keep the signals from being sent to other listeners too.
void CCom131PageDlg2::ShowRows()
{
    showing_ = true;
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        const AccessoryPageRow& row = session_.Row(k);
        const QSignalBlocker blockSpec(spec_[ku]);
        const QSignalBlocker blockSize(size_[ku]);
        const QSignalBlocker blockDirection(direction_[ku]);
        const QSignalBlocker blockCheck(check_[ku]);
        // Clearing moves the current index to -1 and the first added entry moves it to 0. If
        // OnSpec saw these steps, it would overwrite the remembered specification.
        spec_[ku]->clear();
        for (const std::string& entry : session_.SpecEntries(k))
            spec_[ku]->addItem(QString::fromStdString(entry));
        // Must follow the filling: an index with no entry behind it leaves nothing selected, and
        // -1 does so on purpose.
        spec_[ku]->setCurrentIndex(row.spec);
        size_[ku]->setCurrentIndex(row.size);
        direction_[ku]->setCurrentIndex(row.direction);
        // Exactly 1 means drawn; another value shows as unchecked. OnCheck writes back 1 or 0.
        check_[ku]->setChecked(row.on == 1);
    }
    {
        // Indexes the array directly, so the session's kind must be from 0 to kRocknetPartKinds -
        // 1 here. Checking this radio unchecks the former one through the group.
        const QSignalBlocker blockGroup(radios_);
        radio_[static_cast<std::size_t>(session_.Kind())]->setChecked(true);
    }
    showing_ = false;
}

// No NotifyOwner here, because EnableByKind already ends with it.
void CCom131PageDlg2::OnRadio(int kind)
{
    session_.ChooseKind(kind);
    EnableByKind();
}

// Check boxes belong to settings mode, where there is no element to rebuild, so the owner is not
// told.
void CCom131PageDlg2::OnCheck(int kind, bool on)
{
    if (!showing_)
        session_.SetOn(kind, on ? 1 : 0);
}

// The index is the position in the session's own entry list, as ShowRows adds the entries in that
// order. The session is updated before the owner is told, so the rebuild sees the new part.
void CCom131PageDlg2::OnSpec(int kind, int index)
{
    if (showing_)
        return;
    session_.SelectSpec(kind, index);
    NotifyOwner();
}

void CCom131PageDlg2::OnDirection(int kind, int index)
{
    if (showing_)
        return;
    session_.SelectDirection(kind, index);
    NotifyOwner();
}

void CCom131PageDlg2::OnSize(int kind, int index)
{
    if (showing_)
        return;
    session_.SelectSize(kind, index);
    NotifyOwner();
}

} // namespace tarvek::cad::slope
