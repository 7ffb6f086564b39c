/*
 * Builds the form for the quantity conditions of a crib frame and moves values between its
 * controls and a working copy of the caller's two records. The constructor makes the number fields
 * from the settings table, lays them out in five groups and connects the rules. SetHyouData and
 * SetInputData come before exec, because exec fills the controls from the working copy through
 * OnInitDialog. While the dialog runs, user actions re-apply the enabling, the total length, the
 * slope angle and the unit mass, and the reference windows put their values straight into the
 * fields. accept reads every control back, checks and builds the rows on a second copy, and then
 * writes to the caller's records.
 */
#include "cad/slopecommands/forms/cribquantity/CCom106_Dlg3.h"

#include "cad/slopecommands/forms/common/CColorTextButton.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/cribquantity/CCom106_Kaisetu.h"
#include "cad/slopecommands/forms/cribquantity/ReferenceTableDialog.h"

#include "common/forms/QtMessageSink.h"
#include "platform/widgets/CommitOnAccept.h"
#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace tarvek::cad::slope {

namespace {

// Wide enough for the longest value of each kind of field.
constexpr int kQtyDlgNumberWidth = 100;
constexpr int kQtyDlgTextWidth = 130;

// The length is passed along because a string_view need not end in a zero byte.
QString qtyDlgText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// True for the two units that are written in front of the number, as in "1：" followed by n. The
// match is exact, so any other unit goes behind the input.
bool qtyDlgUnitBefore(std::string_view unit)
{
    return unit == "1+" || unit == "1：";
}

// The rows of a group: caption, symbol, the text before the input (for
// "1+" and "1："), the input, the unit after it. Each caption label is the
// input's buddy.
class QtyDlgRows {
public:
    // `order` collects the controls in the order of the form.
    QtyDlgRows(QWidget* group, std::vector<QWidget*>& order) : group_(group), grid_(new QGridLayout), order_(order)
    {
        // Column 3 holds the inputs and takes the spare width, so captions and units stay close to
        // their fields in a wide group.
        grid_->setColumnStretch(3, 1);
    }
    // The grid has no parent until the caller hands it to the group with setLayout. From then on
    // the group owns it, and it outlives this builder.
    QGridLayout* layout() const { return grid_; }

    // Puts a label into one cell. An empty text leaves the cell free and gives null, so rows
    // without a symbol or a unit need no special case at the caller.
    QLabel* label(int row, int col, std::string_view text, QWidget* buddy)
    {
        if (text.empty())
            return nullptr;
        auto* label = new QLabel(qtyDlgText(text), group_);
        if (buddy != nullptr)
            label->setBuddy(buddy);
        grid_->addWidget(label, row, col);
        return label;
    }

    // Adds one row: caption in column 0, symbol in 1, a leading unit in 2, the input in 3, a
    // trailing unit in 4 and an optional button in 5. For example, a unit "1：" lands in column 2,
    // while a unit "m" would land in column 4.
    void input(std::string_view caption, std::string_view symbol, std::string_view unit, QWidget* input,
               QWidget* after = nullptr)
    {
        const int row = next_++;
        // Input first, then its button: this is the order in which Tab will visit them.
        take(input);
        take(after);
        label(row, 0, caption, input);
        label(row, 1, symbol, input);
        if (qtyDlgUnitBefore(unit)) {
            label(row, 2, unit, nullptr);
            grid_->addWidget(input, row, 3);
        } else {
            grid_->addWidget(input, row, 3);
            label(row, 4, unit, nullptr);
        }
        if (after != nullptr)
            grid_->addWidget(after, row, 5);
    }

    // A widget across the row (a check box, a sub-caption) with an optional
    // button at the end.
    void whole(QWidget* widget, QWidget* after = nullptr)
    {
        const int row = next_++;
        take(widget);
        take(after);
        // With a button the widget spans columns 0 to 4 and leaves column 5 to it; without one it
        // spans all six columns, 0 to 5.
        grid_->addWidget(widget, row, 0, 1, after != nullptr ? 5 : 6);
        if (after != nullptr)
            grid_->addWidget(after, row, 5);
    }

private:
    // A field by the line edit that takes its focus.
    void take(QWidget* widget)
    {
        // The entry inside a CT_Edit goes into the order in place of the CT_Edit itself. Other
        // widgets go in as they are if they accept focus, which leaves out the sub-caption labels.
        // Null is accepted because the button of a row is optional: the cast gives null and the
        // second test stops it.
        if (auto* field = qobject_cast<CT_Edit*>(widget))
            order_.push_back(field->entry());
        else if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus)
            order_.push_back(widget);
    }

    // The group is the parent of the labels made here; the inputs arrive with another parent and
    // move to the group when the layout is set on it.
    QWidget* group_;
    QGridLayout* grid_;
    // A reference to the constructor's list, shared by all five builders, so the list must outlive
    // each of them.
    std::vector<QWidget*>& order_;
    int next_ = 0;
};

// Makes a list of the diameter names in table order. The position in the list is the index that
// the conditions store, so reordering the names would change the meaning of stored values.
QComboBox* qtyDlgDiameterBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setMinimumWidth(kQtyDlgNumberWidth);
    for (std::string_view name : kWakuDiameterNames)
        box->addItem(qtyDlgText(name));
    // A combo box selects its first item as soon as one is added to an empty list. Without this
    // line an untouched list would read as diameter 0 and not as "nothing chosen".
    box->setCurrentIndex(-1);
    MoveOnEnter(*box);
    return box;
}

// Gives the index to store, with -1 for no choice or for any index that IsWakuDiameter rejects.
int qtyDlgDiameterOf(const QComboBox& box)
{
    const int index = box.currentIndex();
    return IsWakuDiameter(index) ? index : -1;
}

// The counterpart of qtyDlgDiameterOf: a stored index outside the table shows an empty list.
void qtyDlgSetDiameter(QComboBox& box, int index)
{
    box.setCurrentIndex(IsWakuDiameter(index) ? index : -1);
}

// A value of the conditions into its field; the not-entered marker leaves
// the field as it is.
void qtyDlgPut(CT_Edit& field, double value)
{
    if (!IsUnset(value))
        field.SetValueDouble(value);
}

// The type of the record's member picks the overload, so whole-number members go through
// SetIntValue and the others through SetValueDouble.
void qtyDlgPut(CT_Edit& field, int value)
{
    if (!IsUnset(value))
        field.SetIntValue(value);
}

} // namespace

// The application's name is looked up when the message is shown, so a name set after the dialog
// was made still appears in the caption.
CribQuantityMessage DefaultCribQuantityMessage()
{
    return [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
    };
}

CCom106_Dlg3::CCom106_Dlg3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CCom106_Dlg3"));
    setWindowTitle(QString::fromUtf8(kQuantityDialogCaption));

    // The fields with their decimals and ranges; empty reads as the markers.
    for (const QuantityInputSetting& setting : kQuantityInputSettings) {
        // The fields are made in the order of the settings table and stored by the number of their
        // input. The table needs an entry for every input, because Field and SetFieldMessageSink
        // use the slots without a null test.
        auto* field = new CT_Edit(CT_Edit::Kind::Number, this);
        field->setObjectName(QStringLiteral("field%1").arg(static_cast<int>(setting.input)));
        field->numberBox()->setDecimals(setting.integer ? 0 : setting.decimals);
        field->numberBox()->setRange(setting.lowest, setting.highest);
        fields_[static_cast<std::size_t>(setting.input)] = field;
    }
    for (const QuantityInputSetting& setting : kQuantityInputSettings) {
        // An entry outside the range is refused when the field is left.
        Message refusal;
        // Twelve significant digits in the 'g' format drop trailing zeros: limits of 0 and 99.5
        // read "0 から 99.5 までの値を入力してください。".
        refusal.text = QStringLiteral("%1 から %2 までの値を入力してください。")
                           .arg(setting.lowest, 0, 'g', 12)
                           .arg(setting.highest, 0, 'g', 12)
                           .toStdString();
        refusal.icon = MessageIcon::Exclamation;
        Field(setting.input)->numberBox()->setRefusalMessage(refusal);
        Field(setting.input)->setMinimumWidth(kQtyDlgNumberWidth);
    }
    // The box must exist before the next call, since a null sink means falling back to it.
    fieldBox_ = std::make_unique<forms::QtMessageSink>(this, QApplication::applicationDisplayName());
    SetFieldMessageSink(nullptr);
    // Shown only: the angle follows n.
    Field(QuantityInput::SlopeAngle)->numberBox()->setReadOnly(true);
    mortarSpec_ = new CT_Edit(CT_Edit::Kind::Text, this);
    concreteSpec_ = new CT_Edit(CT_Edit::Kind::Text, this);
    mortarSpec_->setMinimumWidth(kQtyDlgTextWidth);
    concreteSpec_->setMinimumWidth(kQtyDlgTextWidth);

    // Caption, symbol and unit come from the same table entry as the decimals and the range, so a
    // row cannot show the text of another input.
    const auto put = [this](QtyDlgRows& rows, QuantityInput input, QWidget* after = nullptr) {
        const QuantityInputSetting& s = QuantityInputSettingOf(input);
        rows.input(s.caption, s.symbol, s.unit, Field(input), after);
    };
    // The buttons and sub-captions start as children of the dialog and move to their group when
    // its layout is set.
    const auto reference = [this]() { return new QPushButton(QStringLiteral("参考値"), this); };
    const auto caption = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };

    // Gathers the focus order while the groups are built. The order of the blocks below is
    // therefore the Tab order: moving a row or a whole group moves its place in the Tab sequence
    // too.
    std::vector<QWidget*> order;

    // Left: the frame, then the shotcrete.
    auto* frame = new QGroupBox(this);
    // The check box comes first because it decides whether the two lengths or the total are
    // entered.
    QtyDlgRows frameRows(frame, order);
    separate_ = new QCheckBox(QStringLiteral("縦・横枠長を分けて入力"), frame);
    frameRows.whole(separate_);
    put(frameRows, QuantityInput::VerticalLength);
    put(frameRows, QuantityInput::HorizontalLength);
    put(frameRows, QuantityInput::TotalLength);
    put(frameRows, QuantityInput::GridPoints);
    put(frameRows, QuantityInput::FrameWidth);
    put(frameRows, QuantityInput::FrameHeight);
    // Setting the layout gives the grid to the group and makes the group the parent of the fields
    // and boxes placed in it.
    frame->setLayout(frameRows.layout());

    auto* shot = new QGroupBox(this);
    QtyDlgRows shotRows(shot, order);
    shotcrete_ = new QCheckBox(QStringLiteral("吹付材"), shot);
    shotRows.whole(shotcrete_);
    mortarReference_ = reference();
    shotRows.input("モルタル規格", "", "", mortarSpec_, mortarReference_);
    // A plain label used as a sub-caption takes no focus, so it is left out of the Tab order.
    shotRows.whole(caption("主鉄筋"));
    rebarDiameter_ = qtyDlgDiameterBox(shot);
    shotRows.input("鉄筋径", "", "", rebarDiameter_);
    put(shotRows, QuantityInput::RebarUnitMass);
    put(shotRows, QuantityInput::RebarsPerSide);
    correction_ = new QCheckBox(QStringLiteral("補正係数"), shot);
    factorReference_ = reference();
    // The button shares the row of the check box, in column 5, because its table fills all three
    // factors below and not one field.
    shotRows.whole(correction_, factorReference_);
    put(shotRows, QuantityInput::MortarFactor);
    put(shotRows, QuantityInput::FormworkFactor);
    put(shotRows, QuantityInput::RebarFactor);
    shot->setLayout(shotRows.layout());

    // Right: the anchors, the inner area, the drain-cut concrete.
    auto* anchor = new QGroupBox(this);
    QtyDlgRows anchorRows(anchor, order);
    anchors_ = new QCheckBox(QStringLiteral("主・補助アンカー"), anchor);
    anchorReference_ = reference();
    anchorRows.whole(anchors_, anchorReference_);
    anchorRows.whole(caption("主アンカー"));
    mainAnchorDiameter_ = qtyDlgDiameterBox(anchor);
    anchorRows.input("鉄筋径", "", "", mainAnchorDiameter_);
    put(anchorRows, QuantityInput::MainAnchorLength);
    put(anchorRows, QuantityInput::MainAnchors);
    anchorRows.whole(caption("補助アンカー"));
    subAnchorDiameter_ = qtyDlgDiameterBox(anchor);
    anchorRows.input("鉄筋径", "", "", subAnchorDiameter_);
    put(anchorRows, QuantityInput::SubAnchorLength);
    put(anchorRows, QuantityInput::SubAnchors);
    anchor->setLayout(anchorRows.layout());

    auto* inner = new QGroupBox(this);
    QtyDlgRows innerRows(inner, order);
    innerArea_ = new QCheckBox(QStringLiteral("枠内面積"), inner);
    innerRows.whole(innerArea_);
    put(innerRows, QuantityInput::SlopeArea);
    inner->setLayout(innerRows.layout());

    auto* drain = new QGroupBox(this);
    QtyDlgRows drainRows(drain, order);
    drainCut_ = new QCheckBox(QStringLiteral("水切りコンクリート"), drain);
    drainRows.whole(drainCut_);
    put(drainRows, QuantityInput::Gradient);
    // Read-only, yet its entry still takes its place in the Tab order, as any CT_Edit passed to a
    // row does.
    put(drainRows, QuantityInput::SlopeAngle);
    put(drainRows, QuantityInput::DeductedLength);
    concreteReference_ = reference();
    drainRows.input("規格", "", "", concreteSpec_, concreteReference_);
    drain->setLayout(drainRows.layout());

    explanation_ = new CColorTextButton(QStringLiteral("解説"), this);
    explanation_->Attach(QColor(200, 255, 255), QColor(0, 64, 255), QColor(128, 128, 128), 2);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);

    // Tab, and Enter in a field or a list, go through the controls in the
    // order of the form (the fields were made before their rows).
    order.insert(order.end(), {explanation_, ok_, cancel_});
    // Each call places one control directly after its predecessor, so the pairs must run from the
    // front: (0, 1), then (1, 2), and so on. The explanation, OK and cancel buttons were appended
    // just above and end the chain.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    auto* left = new QVBoxLayout;
    left->addWidget(frame);
    left->addWidget(shot);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(anchor);
    right->addWidget(inner);
    right->addWidget(drain);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(explanation_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(kQuantityDialogLead), this));
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // The flag goes into the working conditions first, because both calls after it read it from
    // there and not from the box. clicked comes from user actions and not from setChecked, so
    // filling the form does not run this.
    connect(separate_, &QCheckBox::clicked, this, [this] {
        work_.input.separateLengths = separate_->isChecked() ? 1 : 0;
        ApplyEnabling();
        LengthsRule();
    });
    // These boxes change the enabling alone. Their state stays in the controls until OK stores it
    // in the conditions.
    for (QCheckBox* box : {shotcrete_, correction_, anchors_, innerArea_, drainCut_})
        connect(box, &QCheckBox::clicked, this, &CCom106_Dlg3::ApplyEnabling);
    connect(Field(QuantityInput::VerticalLength), &CT_Edit::changed, this, &CCom106_Dlg3::LengthsRule);
    connect(Field(QuantityInput::HorizontalLength), &CT_Edit::changed, this, &CCom106_Dlg3::LengthsRule);
    connect(Field(QuantityInput::Gradient), &CT_Edit::changed, this, &CCom106_Dlg3::SlopeAngleRule);
    // activated is sent when the user picks an item, not when code sets the index. Filling the
    // form therefore keeps a stored unit mass that differs from the table's, while picking the
    // same diameter again puts the table's value back.
    connect(rebarDiameter_, &QComboBox::activated, this, &CCom106_Dlg3::RebarDiameterChosen);
    connect(anchorReference_, &QPushButton::clicked, this, &CCom106_Dlg3::OnAnchorReference);
    connect(factorReference_, &QPushButton::clicked, this, &CCom106_Dlg3::OnFactorReference);
    // The two specification buttons share one handler; the mode tells it which names to offer and
    // which field receives the result.
    connect(mortarReference_, &QPushButton::clicked, this, [this] { OnSpecReference(kSpecNameMortar); });
    connect(concreteReference_, &QPushButton::clicked, this, [this] { OnSpecReference(kSpecNameConcrete); });
    connect(explanation_, &QPushButton::clicked, this, &CCom106_Dlg3::OnExplanation);
    connect(ok_, &QPushButton::clicked, this, &CCom106_Dlg3::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom106_Dlg3::reject);
}

CCom106_Dlg3::~CCom106_Dlg3() = default;

// Applies to every number field at once. The two specification fields are text fields outside
// fields_ and are not touched.
void CCom106_Dlg3::SetFieldMessageSink(MessageSink* sink)
{
    for (CT_Edit* field : fields_)
        field->numberBox()->setMessageSink(sink != nullptr ? sink : fieldBox_.get());
}

// Copies the record at the time of the call, so later changes by the caller are not seen. The
// controls are filled in OnInitDialog, so call this before it. Null keeps the current working copy
// and turns off the write-back of the table on OK.
void CCom106_Dlg3::SetHyouData(CWakuSuuryouHyouData* data)
{
    table_ = data;
    if (data != nullptr)
        work_.table = *data;
}

// The same contract for the conditions, independent of the table: either record may be set without
// the other.
void CCom106_Dlg3::SetInputData(WAKU_INPUTDATA* data)
{
    input_ = data;
    if (data != nullptr)
        work_.input = *data;
}

// Each run fills the controls from the working copies, not afresh from the caller's records; call
// the setters again to start from new values.
int CCom106_Dlg3::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

void CCom106_Dlg3::OnInitDialog()
{
    // The controls must hold their values first, because the enabling reads the check boxes and
    // the lengths rule reads the fields.
    SetControlsFromData();
    // The enabling rules; the lengths rule last, so that Lo shows the sum
    // of the entered La and Lb.
    ApplyEnabling();
    LengthsRule();
}

// Fills the form in three steps: the row catalogue, the values and checks, and the angle derived
// from n.
void CCom106_Dlg3::SetControlsFromData()
{
    // The reference below points into the working copy that LengthsRule writes. With La = 12.5 and
    // Lb = 8 stored, a change signal from filling La would otherwise read the still empty Lb field
    // into the record, and the 8 would be lost before the next line shows it.
    filling_ = true;
    WAKU_INPUTDATA& in = work_.input;
    // The catalogue depends on whether the lengths are entered separately, hence the second
    // argument.
    WriteWakuRowCatalogue(work_.table, in.separateLengths);
    qtyDlgPut(*Field(QuantityInput::VerticalLength), in.verticalLength);
    qtyDlgPut(*Field(QuantityInput::HorizontalLength), in.horizontalLength);
    qtyDlgPut(*Field(QuantityInput::TotalLength), in.totalLength);
    qtyDlgPut(*Field(QuantityInput::GridPoints), in.gridPoints);
    qtyDlgPut(*Field(QuantityInput::FrameWidth), in.frameWidth);
    qtyDlgPut(*Field(QuantityInput::FrameHeight), in.frameHeight);
    qtyDlgPut(*Field(QuantityInput::MortarFactor), in.mortarFactor);
    qtyDlgPut(*Field(QuantityInput::FormworkFactor), in.formworkFactor);
    qtyDlgPut(*Field(QuantityInput::RebarUnitMass), in.rebarUnitMass);
    qtyDlgPut(*Field(QuantityInput::RebarsPerSide), in.rebarsPerSide);
    qtyDlgPut(*Field(QuantityInput::RebarFactor), in.rebarFactor);
    qtyDlgPut(*Field(QuantityInput::MainAnchorLength), in.mainAnchorLength);
    qtyDlgPut(*Field(QuantityInput::MainAnchors), in.mainAnchors);
    qtyDlgPut(*Field(QuantityInput::SubAnchorLength), in.subAnchorLength);
    qtyDlgPut(*Field(QuantityInput::SubAnchors), in.subAnchors);
    qtyDlgPut(*Field(QuantityInput::SlopeArea), in.slopeArea);
    qtyDlgPut(*Field(QuantityInput::Gradient), in.gradient);
    qtyDlgPut(*Field(QuantityInput::DeductedLength), in.deductedLength);
    // Texts have no not-entered marker, so they are set in every case and an empty one clears its
    // field.
    mortarSpec_->SetValueText(QString::fromStdString(in.mortarSpec));
    concreteSpec_->SetValueText(QString::fromStdString(in.concreteSpec));
    // The boxes are derived from the conditions through the engine; StoreQuantityChecks is the way
    // back on OK.
    const QuantityChecks checks = QuantityChecksOf(in);
    separate_->setChecked(checks.separateLengths);
    shotcrete_->setChecked(checks.shotcrete);
    correction_->setChecked(checks.correction);
    anchors_->setChecked(checks.anchors);
    innerArea_->setChecked(checks.innerArea);
    drainCut_->setChecked(checks.drainCut);
    qtyDlgSetDiameter(*rebarDiameter_, in.mainRebarDiameter);
    qtyDlgSetDiameter(*mainAnchorDiameter_, in.mainAnchorDiameter);
    qtyDlgSetDiameter(*subAnchorDiameter_, in.subAnchorDiameter);
    filling_ = false;
    // Must follow the reset of filling_, since the rule returns at once while it is set. The
    // stored slope angle is not put into its field; the angle shown is worked out from n each
    // time.
    SlopeAngleRule();
}

// One reading of the six boxes, shared by the enabling and by the storing on OK.
QuantityChecks CCom106_Dlg3::ChecksFromControls() const
{
    QuantityChecks checks;
    checks.separateLengths = separate_->isChecked();
    checks.shotcrete = shotcrete_->isChecked();
    checks.correction = correction_->isChecked();
    checks.anchors = anchors_->isChecked();
    checks.innerArea = innerArea_->isChecked();
    checks.drainCut = drainCut_->isChecked();
    return checks;
}

// Asks the engine which fields are on and passes the answer to the controls. It changes no values,
// so what was entered in a field that goes off is still there when it comes on again.
void CCom106_Dlg3::ApplyEnabling()
{
    QuantityChecks checks = ChecksFromControls();
    // The separate-lengths state is taken from the conditions in place of the box, and 1 alone
    // counts as on. LengthsRule tests the same value, so the two cannot disagree about whether the
    // total is typed or computed.
    checks.separateLengths = work_.input.separateLengths == 1;
    const QuantityEnabling on = QuantityFieldEnabling(checks);
    // SetEnableFlag takes a number, while the lists and the check box below take a bool through
    // setEnabled.
    const auto flag = [](bool b) { return b ? 1 : 0; };
    Field(QuantityInput::VerticalLength)->SetEnableFlag(flag(on.verticalLength));
    Field(QuantityInput::HorizontalLength)->SetEnableFlag(flag(on.horizontalLength));
    Field(QuantityInput::TotalLength)->SetEnableFlag(flag(on.totalLength));
    mortarSpec_->SetEnableFlag(flag(on.mortarSpec));
    rebarDiameter_->setEnabled(on.mainRebarDiameter);
    Field(QuantityInput::RebarUnitMass)->SetEnableFlag(flag(on.rebarUnitMass));
    Field(QuantityInput::RebarsPerSide)->SetEnableFlag(flag(on.rebarsPerSide));
    // The correction box is itself subject to a rule. Switching it off leaves its check mark as it
    // was.
    correction_->setEnabled(on.correctionCheck);
    Field(QuantityInput::MortarFactor)->SetEnableFlag(flag(on.mortarFactor));
    Field(QuantityInput::FormworkFactor)->SetEnableFlag(flag(on.formworkFactor));
    Field(QuantityInput::RebarFactor)->SetEnableFlag(flag(on.rebarFactor));
    mainAnchorDiameter_->setEnabled(on.mainAnchorDiameter);
    Field(QuantityInput::MainAnchorLength)->SetEnableFlag(flag(on.mainAnchorLength));
    Field(QuantityInput::MainAnchors)->SetEnableFlag(flag(on.mainAnchors));
    subAnchorDiameter_->setEnabled(on.subAnchorDiameter);
    Field(QuantityInput::SubAnchorLength)->SetEnableFlag(flag(on.subAnchorLength));
    Field(QuantityInput::SubAnchors)->SetEnableFlag(flag(on.subAnchors));
    Field(QuantityInput::SlopeArea)->SetEnableFlag(flag(on.slopeArea));
    Field(QuantityInput::Gradient)->SetEnableFlag(flag(on.gradient));
    Field(QuantityInput::DeductedLength)->SetEnableFlag(flag(on.deductedLength));
    // The grid points, the frame's width and height, the slope angle, the four reference buttons
    // and the other check boxes have no line here and stay as they were made.
    concreteSpec_->SetEnableFlag(flag(on.concreteSpec));
}

// With separate lengths, copies La and Lb into the conditions and shows the total that follows,
// for example 12.5 and 8 giving 20.5. In the other mode it returns early, so a typed total is left
// alone.
void CCom106_Dlg3::LengthsRule()
{
    if (filling_ || work_.input.separateLengths != 1)
        return;
    work_.input.verticalLength = Field(QuantityInput::VerticalLength)->GetValueDouble();
    work_.input.horizontalLength = Field(QuantityInput::HorizontalLength)->GetValueDouble();
    // Tests whether there is a total, not its value: a result of 0 would still be shown, and no
    // result leaves the field as it is.
    if (const auto total = FollowingTotalLength(true, work_.input.verticalLength, work_.input.horizontalLength))
        Field(QuantityInput::TotalLength)->SetValueDouble(*total);
}

// Changes the field alone; the conditions receive the angle on OK. n is passed on as the field
// reads it, so an empty field hands the not-entered marker to SlopeAngleOf.
void CCom106_Dlg3::SlopeAngleRule()
{
    if (filling_)
        return;
    Field(QuantityInput::SlopeAngle)->SetValueDouble(SlopeAngleOf(Field(QuantityInput::Gradient)->GetValueDouble()));
}

// Proposes the unit mass of the chosen diameter. If the engine has none for the index, the present
// entry stays; otherwise it is replaced, even one typed by hand.
void CCom106_Dlg3::RebarDiameterChosen()
{
    if (const auto mass = UnitMassForChoice(rebarDiameter_->currentIndex()))
        Field(QuantityInput::RebarUnitMass)->SetValueDouble(*mass);
}

// Every window this dialog opens goes through here, so one runner set from outside can answer for
// all of them.
int CCom106_Dlg3::Run(QDialog& window)
{
    return runner_ ? runner_(window) : window.exec();
}

// Takes over lengths and diameters for both kinds of anchor; the numbers of anchors stay as
// entered. Any result other than Accepted changes nothing.
void CCom106_Dlg3::OnAnchorReference()
{
    CCom106_Dlg3_2 window(this);
    if (Run(window) != QDialog::Accepted)
        return;
    // A reference into the window, which lives until the end of this function, so the values must
    // be used here.
    const AnchorReference& got = window.GetAnchorValues();
    Field(QuantityInput::MainAnchorLength)->SetIntValue(got.mainLength);
    Field(QuantityInput::SubAnchorLength)->SetIntValue(got.auxLength);
    qtyDlgSetDiameter(*mainAnchorDiameter_, got.mainDiameter);
    qtyDlgSetDiameter(*subAnchorDiameter_, got.auxDiameter);
}

void CCom106_Dlg3::OnFactorReference()
{
    CCom106_SanHosei window(this);
    if (Run(window) != QDialog::Accepted)
        return;
    double k = 0.0, kt = 0.0, km = 0.0;
    // The three outputs are alike in type and told apart by position: k goes to the mortar factor,
    // kt to the formwork factor and km to the rebar factor.
    window.GetHoseiValues(k, kt, km);
    Field(QuantityInput::MortarFactor)->SetValueDouble(k);
    Field(QuantityInput::FormworkFactor)->SetValueDouble(kt);
    Field(QuantityInput::RebarFactor)->SetValueDouble(km);
}

void CCom106_Dlg3::OnSpecReference(int mode)
{
    CCom106_SanKikaku window(this);
    // The mode is set before the window runs, and it also picks the target below: kSpecNameMortar
    // fills the mortar field, any other value the concrete field.
    window.SetMode(mode);
    if (Run(window) != QDialog::Accepted)
        return;
    (mode == kSpecNameMortar ? mortarSpec_ : concreteSpec_)->SetValueText(window.GetKikakuName());
}

// The window gives nothing back, so its result is not looked at.
void CCom106_Dlg3::OnExplanation()
{
    CCom106_Kaisetu window(this);
    Run(window);
}

// Reads all fields whether they are on or off, so entries in a switched-off group reach the
// conditions too; the stored checks tell which groups apply. Empty number fields arrive as the
// not-entered markers, and judging them is left to the check in accept.
void CCom106_Dlg3::GetDataFromControls()
{
    WAKU_INPUTDATA& in = work_.input;
    in.verticalLength = Field(QuantityInput::VerticalLength)->GetValueDouble();
    in.horizontalLength = Field(QuantityInput::HorizontalLength)->GetValueDouble();
    in.totalLength = Field(QuantityInput::TotalLength)->GetValueDouble();
    in.mortarFactor = Field(QuantityInput::MortarFactor)->GetValueDouble();
    in.formworkFactor = Field(QuantityInput::FormworkFactor)->GetValueDouble();
    in.rebarUnitMass = Field(QuantityInput::RebarUnitMass)->GetValueDouble();
    in.rebarFactor = Field(QuantityInput::RebarFactor)->GetValueDouble();
    in.slopeArea = Field(QuantityInput::SlopeArea)->GetValueDouble();
    in.gradient = Field(QuantityInput::Gradient)->GetValueDouble();
    // Stored as shown, so the conditions hold the angle that SlopeAngleRule last derived from n.
    in.slopeAngle = Field(QuantityInput::SlopeAngle)->GetValueDouble();
    in.deductedLength = Field(QuantityInput::DeductedLength)->GetValueDouble();
    // From here on the members are whole numbers and must be read with GetIntValue, matching the
    // integer overload that filled them.
    in.gridPoints = Field(QuantityInput::GridPoints)->GetIntValue();
    in.frameWidth = Field(QuantityInput::FrameWidth)->GetIntValue();
    in.frameHeight = Field(QuantityInput::FrameHeight)->GetIntValue();
    in.rebarsPerSide = Field(QuantityInput::RebarsPerSide)->GetIntValue();
    in.mainAnchorLength = Field(QuantityInput::MainAnchorLength)->GetIntValue();
    in.mainAnchors = Field(QuantityInput::MainAnchors)->GetIntValue();
    in.subAnchorLength = Field(QuantityInput::SubAnchorLength)->GetIntValue();
    in.subAnchors = Field(QuantityInput::SubAnchors)->GetIntValue();
    in.mortarSpec = mortarSpec_->GetValueText().toStdString();
    in.concreteSpec = concreteSpec_->GetValueText().toStdString();
    // Writes all the checks, including the separate lengths, whose flag the click handler had
    // already set.
    StoreQuantityChecks(ChecksFromControls(), in);
    in.mainRebarDiameter = qtyDlgDiameterOf(*rebarDiameter_);
    in.mainAnchorDiameter = qtyDlgDiameterOf(*mainAnchorDiameter_);
    in.subAnchorDiameter = qtyDlgDiameterOf(*subAnchorDiameter_);
}

// The order matters: pending entries are committed, the controls are read, the check runs, the
// caller's records are written, and the dialog closes last. A return at either of the first two
// hurdles leaves the caller's records untouched.
void CCom106_Dlg3::accept()
{
    // A number still being typed counts; one its field refuses keeps the
    // dialog open with the focus on it.
    if (!widgets::CommitPendingEdits(this))
        return;
    GetDataFromControls();
    // The check and the rows on a copy, so that a refusal leaves the working
    // copies as the controls left them.
    QuantityDialogWork built = work_;
    // Checks the conditions and builds the item rows in one call, so the copy may be partly
    // changed when it fails; it is dropped with the return.
    if (!CheckAndBuildQuantityRows(built)) {
        message_(this, QString::fromUtf8(kWakuCheckFailedText));
        return;
    }
    // From here Work() also shows the built rows, and the caller gets exactly this state.
    work_ = std::move(built);
    // Each record is written only if its setter supplied one, so the dialog also runs without a
    // caller's record.
    if (table_ != nullptr)
        *table_ = work_.table;
    if (input_ != nullptr)
        *input_ = work_.input;
    // Closing comes after the write-back, so a caller that sees Accepted from exec finds its
    // records already updated.
    QDialog::accept();
}

} // namespace tarvek::cad::slope
