/*
 * Builds the rope page and keeps its controls in step with a RopePageSession, which holds the
 * kind, lengths, specifications and origin. User input runs from a control's signal into the
 * session and then through NotifyOwner to the owner's handler. ShowControls runs the other way,
 * with showing_ set so that filling the controls is not taken for input. The getters and
 * SaveSettings first call ReadControls, so they answer from what the number fields hold at that
 * moment. Construction leaves the controls without the session's values; OnInitDialog loads and
 * shows them.
 */
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg1.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "common/forms/QtMessageSink.h"
#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

namespace tarvek::cad::slope {

namespace {

// The limits and the refusal text come from the same range, so the message cannot disagree with
// what the field accepts. The parent owns the field; the caller still has to give it a message
// sink.
CT_Edit* ropePageField(QWidget* parent, const Com131FieldRange& range)
{
    auto* field = new CT_Edit(CT_Edit::Kind::Number, parent);
    field->numberBox()->setDecimals(range.decimals);
    field->numberBox()->setRange(range.minimum, range.maximum);
    Message refusal;
    refusal.text = Com131RangeMessage(range);
    refusal.icon = MessageIcon::Exclamation;
    field->numberBox()->setRefusalMessage(refusal);
    return field;
}

} // namespace

CCom131PageDlg1::CCom131PageDlg1(RocknetLibrary& library, QWidget* parent) : QWidget(parent), session_(library)
{
    // Made before the fields because each is handed this pointer as its sink below. It stays alive
    // as the fallback that SetMessageSink(nullptr) returns to.
    box_ = std::make_unique<forms::QtMessageSink>(this, QApplication::applicationDisplayName());
    auto* grid = new QGridLayout(this);
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(kRopePageHeadings[static_cast<std::size_t>(c)]), this), 0, c);
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < kCom131RopeKinds; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        radio_[ku] = new QRadioButton(QString::fromUtf8(kCom131RopeLabels[ku]), this);
        // The button's id is the rope kind, and the group lets one kind be chosen at a time.
        group->addButton(radio_[ku], k);
        length_[ku] = ropePageField(this, kCom131LengthRange);
        length_[ku]->numberBox()->setMessageSink(box_.get());
        length_[ku]->setAccessibleName(QString::fromUtf8(kCom131RopeLabels[ku]) + QStringLiteral(" ") +
                                       QString::fromUtf8(kRopePageHeadings[1]));
        spec_[ku] = new QComboBox(this);
        spec_[ku]->setAccessibleName(QString::fromUtf8(kCom131RopeLabels[ku]) + QStringLiteral(" ") +
                                     QString::fromUtf8(kRopePageHeadings[2]));
        // The list is filled before its signal is connected below: the first item added moves the
        // current index from -1 to 0, which would otherwise be stored as a user's choice.
        for (const char* name : kRopeKikaku)
            spec_[ku]->addItem(QString::fromUtf8(name));
        grid->addWidget(radio_[ku], k + 1, 0);
        grid->addWidget(length_[ku], k + 1, 1);
        grid->addWidget(spec_[ku], k + 1, 2);
        // clicked comes from the user and not from setChecked, so this handler needs no showing_
        // test. The kind goes into the session first, because EnableByKind asks the session which
        // rows are on.
        connect(radio_[ku], &QRadioButton::clicked, this, [this, k] {
            session_.ChooseKind(k);
            EnableByKind();
            NotifyOwner();
        });
        // Without the showing_ test, filling the first length would make ReadControls copy the
        // later fields, still holding old values, over the session's newly loaded ones.
        connect(length_[ku], &CT_Edit::changed, this, [this] {
            if (showing_)
                return;
            ReadControls();
            NotifyOwner();
        });
        connect(spec_[ku], &QComboBox::currentIndexChanged, this, [this, k](int index) {
            if (showing_)
                return;
            session_.SelectSpec(k, index);
            NotifyOwner();
        });
    }
    auto* originLabel = new QLabel(QString::fromUtf8(kRopePageOriginLabel), this);
    origin_ = ropePageField(this, kCom131OriginRange);
    origin_->numberBox()->setMessageSink(box_.get());
    originLabel->setBuddy(origin_->entry());
    grid->addWidget(originLabel, kCom131RopeKinds + 1, 0);
    grid->addWidget(origin_, kCom131RopeKinds + 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("m"), this), kCom131RopeKinds + 1, 2);
    connect(origin_, &CT_Edit::changed, this, [this] {
        if (showing_)
            return;
        ReadControls();
        NotifyOwner();
    });
}

CCom131PageDlg1::~CCom131PageDlg1() = default;

// Replaces both at once; leaving out the handler turns rebuilding off, since NotifyOwner needs the
// two together.
void CCom131PageDlg1::SetOwner(QWidget* owner, RebuildHandler rebuild)
{
    owner_ = owner;
    rebuild_ = std::move(rebuild);
}

// Loading comes first, as the enabled state depends on the kind that was loaded.
void CCom131PageDlg1::OnInitDialog()
{
    LoadSettings();
    EnableByKind();
}

// The kind itself does not come from ReadControls; the radio's click handler has already stored it
// in the session.
int CCom131PageDlg1::GetRopeKind()
{
    ReadControls();
    return session_.Kind();
}

double CCom131PageDlg1::GetRopeLength()
{
    ReadControls();
    return session_.Length(session_.Kind());
}

double CCom131PageDlg1::GetOrigin()
{
    ReadControls();
    return session_.Origin();
}

// Reads the fields first, so the choice includes a value that has not yet raised a changed signal.
Com131RopeChoice CCom131PageDlg1::GetChoice()
{
    ReadControls();
    return session_.Choice();
}

// A row's length and list switch together, by the session's rule for that kind. Unlike the
// accessory page's method of this name, it does not notify the owner, so callers do that
// themselves.
void CCom131PageDlg1::EnableByKind()
{
    for (int k = 0; k < kCom131RopeKinds; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        length_[ku]->SetEnableFlag(session_.KindEnabled(k) ? 1 : 0);
        spec_[ku]->setEnabled(session_.KindEnabled(k));
    }
    origin_->SetEnableFlag(session_.OriginEnabled() ? 1 : 0);
}

void CCom131PageDlg1::LoadSettings()
{
    session_.Load();
    ShowControls();
}

// The fields are read before saving so that the latest entries are stored, and the owner is told
// last, when the session is up to date.
void CCom131PageDlg1::SaveSettings()
{
    ReadControls();
    session_.Save();
    NotifyOwner();
}

// The handler is tested as well as the owner, because calling an empty std::function throws.
void CCom131PageDlg1::NotifyOwner()
{
    if (owner_ && rebuild_)
        rebuild_();
}

// Covers the three groups of refusals alike: lengths and origin switch together, so no field keeps
// reporting to an earlier sink.
void CCom131PageDlg1::SetMessageSink(MessageSink* sink)
{
    for (CT_Edit* field : length_)
        field->numberBox()->setMessageSink(sink ? sink : box_.get());
    origin_->numberBox()->setMessageSink(sink ? sink : box_.get());
}

// A kind outside 0 to kCom131RopeKinds - 1, such as -1 for none, gives null instead of indexing
// past the array; LengthEdit and SpecBox do the same.
QRadioButton* CCom131PageDlg1::KindRadio(int kind) const
{
    return kind >= 0 && kind < kCom131RopeKinds ? radio_[static_cast<std::size_t>(kind)] : nullptr;
}

CT_Edit* CCom131PageDlg1::LengthEdit(int kind) const
{
    return kind >= 0 && kind < kCom131RopeKinds ? length_[static_cast<std::size_t>(kind)] : nullptr;
}

QComboBox* CCom131PageDlg1::SpecBox(int kind) const
{
    return kind >= 0 && kind < kCom131RopeKinds ? spec_[static_cast<std::size_t>(kind)] : nullptr;
}

// Both keys are accepted here so that they do not travel up to a parent dialog, where Enter could
// press the default button and Escape would close it.
void CCom131PageDlg1::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on (the fields do so themselves); Escape does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Reads the length of each kind, chosen or not, so switching kinds loses no entry.
void CCom131PageDlg1::ReadControls()
{
    for (int k = 0; k < kCom131RopeKinds; ++k) {
        const double v = length_[static_cast<std::size_t>(k)]->GetValueDouble();
        // Both tests are needed: kUnsetDouble marks a field without a value, while a NaN compares
        // unequal to it and is stopped by isfinite. Either way the session keeps its former
        // length.
        if (v != kUnsetDouble && std::isfinite(v))
            session_.SetLength(k, v);
    }
    const double o = origin_->GetValueDouble();
    if (o != kUnsetDouble && std::isfinite(o))
        session_.SetOrigin(o);
}

// The lists are silenced by signal blockers and the number fields by showing_, which must stay set
// until the origin, the last field, is filled.
void CCom131PageDlg1::ShowControls()
{
    showing_ = true;
    for (int k = 0; k < kCom131RopeKinds; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        const QSignalBlocker blockSpec(spec_[ku]);
        radio_[ku]->setChecked(k == session_.Kind());
        length_[ku]->SetValueDouble(session_.Length(k));
        spec_[ku]->setCurrentIndex(session_.Spec(k));
    }
    origin_->SetValueDouble(session_.Origin());
    showing_ = false;
}

} // namespace tarvek::cad::slope
