/*
 * Builds the net's main dialog in code and runs the loop between its widgets and the session that
 * holds the settings. User actions go through ReadValues, which gathers the fields into one value
 * set, then into a session call that may hand back a refusal; on success the fields, the enabling
 * or the preview are refreshed as that action needs. The preview paints straight from the same
 * settings object the session works on, so a repaint is enough to show a change. Construction has
 * a fixed order: fields first, then the layout that looks them up, then the first fill, and the
 * handlers last.
 */
#include "cad/slopecommands/forms/rocknet/CCom130_MainDlg.h"

#include "cad/slopecommands/engine/rocknet/NetPreview.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "common/forms/QtMessageSink.h"

#include "platform/cadcore/Canvas.h"
#include "platform/cadhost/engine/ProgramServices.h"
#include "platform/widgets/NumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvek::cad::slope {

namespace {

// The preview's canvas: the picture's coordinates are the frame's device
// pixels, drawn with the painter's pixel grid (no antialiasing).
class NetPreviewPainterCanvas final : public Canvas {
public:
    explicit NetPreviewPainterCanvas(QPainter& painter) : painter_(painter) {}

    // The drawing mode is dropped, and so are arcs, texts and images below: only polylines and
    // filled polygons reach the preview. A picture that relied on the others would show nothing in
    // their place.
    void SetMode(DrawMode) override {}
    // Pen width 0 is Qt's cosmetic pen, one device pixel wide whatever the painter's transform.
    void SetPen(const CanvasPen& pen) override { painter_.setPen(QPen(colourOf(pen.colour), 0)); }
    void Polyline(std::span<const CDPoint> points) override
    {
        const QPolygon polygon = polygonOf(points);
        // Rounding can bring the two ends of a short line onto one pixel: (10.2, 5) and (10.4, 5)
        // both become (10, 5). Such a line is drawn as a point so that it still leaves a mark.
        if (polygon.size() == 2 && polygon[0] == polygon[1])
            painter_.drawPoint(polygon[0]);
        else
            painter_.drawPolyline(polygon);
    }
    void Arc(const CDPoint&, double, double, double) override {}
    void FillPolygon(std::span<const CDPoint> points, std::uint32_t colour) override
    {
        // The save and restore keep the pen given by SetPen for the polylines that follow; without
        // them the NoPen set here would make those lines vanish. The fill itself gets no outline.
        painter_.save();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colourOf(colour));
        painter_.drawPolygon(polygonOf(points));
        painter_.restore();
    }
    void Text(const CDPoint&, std::string_view, std::string_view, double, double, double) override {}
    void Image(std::span<const std::uint8_t>, const CDPoint&, const CDPoint&) override {}

private:
    // The colour is packed with red in the lowest byte, then green, then blue: 0x0000FF gives pure
    // red and 0xFF0000 pure blue. The top byte is ignored.
    static QColor colourOf(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    static QPolygon polygonOf(std::span<const CDPoint> points)
    {
        // Coordinates are rounded to the nearest pixel, halves away from zero: 10.5 becomes 11 and
        // -0.5 becomes -1. Plain truncation would pull values on both sides of zero towards it.
        QPolygon polygon;
        for (const CDPoint& p : points)
            polygon << QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        return polygon;
    }

    QPainter& painter_;
};

constexpr int kMainDlgFieldWidth = 70;

} // namespace

class RocknetPreviewFrame final : public QFrame {
public:
    // Keeps a reference to the settings, not a copy, so each paint shows their current state and
    // the settings object must outlive the frame.
    RocknetPreviewFrame(CCom130Setting& setting, QWidget* parent) : QFrame(parent), setting_(setting)
    {
        setObjectName(QStringLiteral("preview"));
        setFrameShape(QFrame::Box);
        setMinimumSize(240, 180);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base class draws the box first; the picture is then limited to the contents
        // rectangle inside it and cannot paint over the border.
        QFrame::paintEvent(event);
        const QRect area = contentsRect();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The clip is set before the translation because it is given in the frame's own
        // coordinates; after it, the rectangle would be shifted a second time. With a border of 1
        // in a frame of 240 x 180, the contents are 238 x 178 at (1, 1), and the picture's (0, 0)
        // lands on that pixel.
        painter.setClipRect(area);
        painter.translate(area.topLeft());
        NetPreviewPainterCanvas canvas(painter);
        ShowPreview(setting_, canvas, RocknetPreviewRect{0, 0, area.width(), area.height()});
    }

private:
    CCom130Setting& setting_;
};

// Shared by dialogs that call it from keyPressEvent. A false result means the key was left alone
// and the caller should go on with its normal handling; true means it was consumed, even when no
// other control could take the focus.
bool RocknetEnterMovesOn(QDialog& dialog, QKeyEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // A focused push button presses itself on Enter before the dialog sees
    // the key; anything else passes the focus on.
    if (qobject_cast<QPushButton*>(dialog.focusWidget()))
        return false;
    // Accepted before the search, so the key goes no further even if the loop finds nothing.
    event.accept();
    // What Tab does: the next control that takes the focus.
    QWidget* start = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    // The focus chain is a ring, so the walk ends when it comes back to where it started. With no
    // focused widget it starts at the dialog itself.
    for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
        // Labels and other widgets without Tab focus are skipped, as are disabled or hidden ones,
        // such as an extension field whose box is off. The ancestor test keeps the focus from
        // moving to a widget of another part of the window.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(&dialog) &&
            (next == &dialog || dialog.isAncestorOf(next))) {
            next->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}

// Creates all widgets as children of the dialog, so Qt deletes them with it and the raw member
// pointers own nothing.
CCom130_MainDlg::CCom130_MainDlg(CCom130Setting& setting, QWidget* parent) : QDialog(parent), session_(setting)
{
    setObjectName(QStringLiteral("CCom130_MainDlg"));
    setWindowTitle(QString::fromUtf8(kRocknetMainDialogCaption));

    // Indexed by the numeric value of RocknetMainField, so the names must stand in the enum's
    // order.
    const char* objectNames[kRocknetMainFieldCount] = {"countV", "countH", "spanV",  "spanH",
                                                       "extV",   "extH",   "extTop", "scale"};
    // Each row of the settings table makes one field. Field() only indexes the array, and the code
    // below dereferences its result, so a field without a row here would still be null when it is
    // used.
    for (const RocknetMainFieldSetting& s : kRocknetMainFieldSettings) {
        auto* field = new CT_Edit(CT_Edit::Kind::Number, this);
        field->setObjectName(QString::fromLatin1(objectNames[static_cast<std::size_t>(s.field)]));
        widgets::NumberBox* box = field->numberBox();
        box->setDecimals(s.decimals);
        box->setRange(s.lowest, s.highest);
        Message refusal;
        // The refusal text is made from the same limits and decimals that the box checks, so the
        // message and the check cannot drift apart.
        refusal.text = RocknetRangeMessage(s.name, s.decimals, s.lowest, s.highest);
        refusal.icon = MessageIcon::Exclamation;
        box->setRefusalMessage(refusal);
        field->setMinimumWidth(kMainDlgFieldWidth);
        fields_[static_cast<std::size_t>(s.field)] = field;
    }
    width_ = new CT_Edit(CT_Edit::Kind::Number, this);
    width_->setObjectName(QStringLiteral("width"));
    height_ = new CT_Edit(CT_Edit::Kind::Number, this);
    height_->setObjectName(QStringLiteral("height"));
    // Width and height are results, not entries: they are read-only, are filled only by ShowValues
    // and are not read back by ReadValues.
    for (CT_Edit* shown : {width_, height_}) {
        shown->numberBox()->setDecimals(2);
        shown->numberBox()->setReadOnly(true);
        shown->setMinimumWidth(kMainDlgFieldWidth);
    }

    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (buddy)
            l->setBuddy(buddy);
        return l;
    };
    const auto unit = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };

    // 主ロープ本数と領域
    auto* area = new QGroupBox(QStringLiteral("主ロープ本数と領域"), this);
    auto* areaGrid = new QGridLayout(area);
    areaGrid->addWidget(label("縦主ロープ本数", Field(RocknetMainField::CountV)), 0, 0);
    areaGrid->addWidget(Field(RocknetMainField::CountV), 0, 1);
    areaGrid->addWidget(unit("本"), 0, 2);
    areaGrid->addWidget(label("間隔", Field(RocknetMainField::SpanV)), 1, 0);
    areaGrid->addWidget(Field(RocknetMainField::SpanV), 1, 1);
    areaGrid->addWidget(unit("m"), 1, 2);
    areaGrid->addWidget(label("横主ロープ本数", Field(RocknetMainField::CountH)), 0, 3);
    areaGrid->addWidget(Field(RocknetMainField::CountH), 0, 4);
    areaGrid->addWidget(unit("本"), 0, 5);
    areaGrid->addWidget(label("間隔", Field(RocknetMainField::SpanH)), 1, 3);
    areaGrid->addWidget(Field(RocknetMainField::SpanH), 1, 4);
    areaGrid->addWidget(unit("m"), 1, 5);
    areaGrid->addWidget(label("横幅", width_), 2, 0);
    areaGrid->addWidget(width_, 2, 1);
    areaGrid->addWidget(unit("m"), 2, 2);
    areaGrid->addWidget(label("高さ", height_), 2, 3);
    areaGrid->addWidget(height_, 2, 4);
    areaGrid->addWidget(unit("m"), 2, 5);

    // 防護網形式
    auto* type = new QGroupBox(QStringLiteral("防護網形式"), this);
    auto* typeGrid = new QGridLayout(type);
    // Both sets of radio buttons share one parent, where Qt would treat all five as a single
    // exclusive set and choosing a size would clear the net type. Separate groups keep one choice
    // in each.
    netTypeGroup_ = new QButtonGroup(this);
    sizeGroup_ = new QButtonGroup(this);
    const char* typeTexts[] = {"覆式", "ポケット式"};
    const char* sizeTexts[] = {"500型、  L型", "1000型、M型", "1500型、H型"};
    for (int i = 0; i < 2; ++i) {
        netType_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(typeTexts[i]), type);
        // The id given here is the value stored in the settings: checkedId() is read back as
        // netType, 0 or 1, and in the same way as sizeClass, 0 to 2. Reordering the texts would
        // change what a stored number selects.
        netTypeGroup_->addButton(netType_[static_cast<std::size_t>(i)], i);
        typeGrid->addWidget(netType_[static_cast<std::size_t>(i)], 0, i);
    }
    for (int i = 0; i < 3; ++i) {
        size_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(sizeTexts[i]), type);
        sizeGroup_->addButton(size_[static_cast<std::size_t>(i)], i);
        typeGrid->addWidget(size_[static_cast<std::size_t>(i)], 1 + i, 0, 1, 2);
    }

    // 張出
    auto* ext = new QGroupBox(QStringLiteral("張出"), this);
    auto* extGrid = new QGridLayout(ext);
    extVOn_ = new QCheckBox(QStringLiteral("縦主ロープ張出"), ext);
    extHOn_ = new QCheckBox(QStringLiteral("横主ロープ張出"), ext);
    extTopOn_ = new QCheckBox(QStringLiteral("横主ロープ張出 （最上段）"), ext);
    // Pairs each extension box with the field it governs; the loop puts a pair on one row.
    const std::array<std::pair<QCheckBox*, RocknetMainField>, 3> extRows = {
        {{extVOn_, RocknetMainField::ExtV}, {extHOn_, RocknetMainField::ExtH}, {extTopOn_, RocknetMainField::ExtTop}}};
    for (int r = 0; r < 3; ++r) {
        extGrid->addWidget(extRows[static_cast<std::size_t>(r)].first, r, 0);
        extGrid->addWidget(Field(extRows[static_cast<std::size_t>(r)].second), r, 1);
        extGrid->addWidget(unit("m"), r, 2);
    }

    // The frame gets the session's own settings object, so what the session writes there shows at
    // the next update().
    preview_ = new RocknetPreviewFrame(session_.Setting(), this);

    addDrawing_ = new QCheckBox(QStringLiteral("展開図を図面へ追加"), this);
    addTable_ = new QCheckBox(QStringLiteral("数量表を図面へ追加"), this);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(label("縮尺　1 /", Field(RocknetMainField::Scale)));
    scaleRow->addWidget(Field(RocknetMainField::Scale));
    scaleRow->addStretch(1);

    accessory_ = new QPushButton(QStringLiteral("付属品の設定"), this);
    quantity_ = new QPushButton(QStringLiteral("数量設定"), this);
    ok_ = new QPushButton(QStringLiteral("図面に追加"), this);
    ok_->setDefault(true);
    close_ = new QPushButton(QStringLiteral("閉じる"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(type);
    left->addWidget(ext);
    left->addWidget(area);
    auto* right = new QVBoxLayout;
    right->addWidget(preview_, 1);
    right->addWidget(addDrawing_);
    right->addWidget(addTable_);
    right->addLayout(scaleRow);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accessory_);
    buttons->addWidget(quantity_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // Done once all fields exist, since it hands the sink to each of them; null selects the
    // dialog's own message box.
    SetMessageSink(nullptr);
    // The first fill comes before the leave checks and connections below, so showing the stored
    // values cannot be taken for user input.
    ShowValues();
    ApplyEnabling();

    // Leaving a count, spacing or extension field applies the values.
    for (RocknetMainField f :
         {RocknetMainField::CountV, RocknetMainField::CountH, RocknetMainField::SpanV, RocknetMainField::SpanH,
          RocknetMainField::ExtV, RocknetMainField::ExtH, RocknetMainField::ExtTop})
        Field(f)->numberBox()->setLeaveCheck([this](widgets::NumberBox&) { return OnFieldLeft(); });
    // clicked is raised by the user's action and not by setChecked, so filling the boxes from the
    // session does not come back through OnClicked.
    for (QCheckBox* box : {extVOn_, extHOn_, extTopOn_})
        connect(box, &QCheckBox::clicked, this, &CCom130_MainDlg::OnClicked);
    for (QRadioButton* button : netType_)
        connect(button, &QRadioButton::clicked, this, &CCom130_MainDlg::OnClicked);
    connect(accessory_, &QPushButton::clicked, this, &CCom130_MainDlg::OnAccessorySettings);
    connect(quantity_, &QPushButton::clicked, this, &CCom130_MainDlg::OnQuantitySettings);
    connect(ok_, &QPushButton::clicked, this, &CCom130_MainDlg::accept);
    connect(close_, &QPushButton::clicked, this, &CCom130_MainDlg::reject);
}

CCom130_MainDlg::~CCom130_MainDlg() = default;

// Defined here because turning the frame pointer into a QWidget pointer needs the complete class,
// which the header only declares.
QWidget* CCom130_MainDlg::Preview() const
{
    return preview_;
}

// May be called again at any time. The sink is not owned and must stay valid while the fields can
// still report to it.
void CCom130_MainDlg::SetMessageSink(MessageSink* sink)
{
    // Stored before the loop because Sink() decides by this member which sink the fields receive.
    sink_ = sink;
    for (CT_Edit* field : fields_)
        field->numberBox()->setMessageSink(&Sink());
}

// The message box sink is made on first need and then kept, so a pointer to it handed to a field
// stays valid even while another sink is in use.
MessageSink& CCom130_MainDlg::Sink()
{
    if (sink_)
        return *sink_;
    if (!box_)
        box_ = std::make_unique<forms::QtMessageSink>(this, QString::fromUtf8(kMessageBoxCaption));
    return *box_;
}

// Starts from the session's values and overwrites what the widgets can edit, so members with no
// entry of their own, such as width and height, pass through unchanged.
RocknetMainDialogValues CCom130_MainDlg::ReadValues() const
{
    RocknetMainDialogValues v = session_.Values();
    v.countV = Field(RocknetMainField::CountV)->GetIntValue();
    v.countH = Field(RocknetMainField::CountH)->GetIntValue();
    v.spanV = Field(RocknetMainField::SpanV)->GetValueDouble();
    v.spanH = Field(RocknetMainField::SpanH)->GetValueDouble();
    v.extV = Field(RocknetMainField::ExtV)->GetValueDouble();
    v.extH = Field(RocknetMainField::ExtH)->GetValueDouble();
    v.extTop = Field(RocknetMainField::ExtTop)->GetValueDouble();
    v.scale = Field(RocknetMainField::Scale)->GetIntValue();
    // checkedId() is -1 when no button is checked; the lower bound turns that into type 0, and
    // likewise into size 0.
    v.netType = std::max(netTypeGroup_->checkedId(), 0);
    v.sizeClass = std::max(sizeGroup_->checkedId(), 0);
    v.extVOn = extVOn_->isChecked() ? 1 : 0;
    v.extHOn = extHOn_->isChecked() ? 1 : 0;
    v.extTopOn = extTopOn_->isChecked() ? 1 : 0;
    v.addDrawing = addDrawing_->isChecked() ? 1 : 0;
    v.addTable = addTable_->isChecked() ? 1 : 0;
    return v;
}

// Fills every widget from the session. Call it after the session has accepted values, since
// anything typed but not yet applied is overwritten.
void CCom130_MainDlg::ShowValues()
{
    // While this is set, OnFieldLeft and OnClicked return at once, so half-filled fields are never
    // read back into the session.
    showing_ = true;
    const RocknetMainDialogValues& v = session_.Values();
    Field(RocknetMainField::CountV)->SetIntValue(v.countV);
    Field(RocknetMainField::CountH)->SetIntValue(v.countH);
    Field(RocknetMainField::SpanV)->SetValueDouble(v.spanV);
    Field(RocknetMainField::SpanH)->SetValueDouble(v.spanH);
    Field(RocknetMainField::ExtV)->SetValueDouble(v.extV);
    Field(RocknetMainField::ExtH)->SetValueDouble(v.extH);
    Field(RocknetMainField::ExtTop)->SetValueDouble(v.extTop);
    Field(RocknetMainField::Scale)->SetIntValue(v.scale);
    width_->SetValueDouble(v.width);
    height_->SetValueDouble(v.height);
    // A stored type outside 0 and 1 checks nothing and leaves the buttons as they are. On a fresh
    // dialog a value of 5 therefore shows no choice, and ReadValues then reports 0. The size is
    // treated the same way for 0 to 2.
    if (v.netType >= 0 && v.netType < 2)
        netType_[static_cast<std::size_t>(v.netType)]->setChecked(true);
    if (v.sizeClass >= 0 && v.sizeClass < 3)
        size_[static_cast<std::size_t>(v.sizeClass)]->setChecked(true);
    extVOn_->setChecked(v.extVOn != 0);
    extHOn_->setChecked(v.extHOn != 0);
    extTopOn_->setChecked(v.extTopOn != 0);
    addDrawing_->setChecked(v.addDrawing != 0);
    addTable_->setChecked(v.addTable != 0);
    showing_ = false;
}

// The session decides which extension fields can be edited; this only passes its answer on, and
// must run after a click has been applied for the answer to be current.
void CCom130_MainDlg::ApplyEnabling()
{
    const RocknetMainEnabling e = session_.Enabling();
    Field(RocknetMainField::ExtV)->SetEnableFlag(e.extV ? 1 : 0);
    Field(RocknetMainField::ExtH)->SetEnableFlag(e.extH ? 1 : 0);
    Field(RocknetMainField::ExtTop)->SetEnableFlag(e.extTop ? 1 : 0);
}

bool CCom130_MainDlg::Refused(const std::optional<RocknetMainRefusal>& refusal)
{
    if (!refusal)
        return false;
    Message message;
    message.text = refusal->message;
    message.icon = MessageIcon::Exclamation;
    Sink().show(message);
    // The focus is set after the message has been shown, so that a message box closing does not
    // take it elsewhere.
    if (QWidget* entry = Field(refusal->field)->entry())
        entry->setFocus(Qt::OtherFocusReason);
    return true;
}

// The leave check of the number boxes: true lets the focus go, false holds it. That is why it
// shows the refusal itself instead of calling Refused, which would also set the focus.
bool CCom130_MainDlg::OnFieldLeft()
{
    if (showing_)
        return true;
    const std::optional<RocknetMainRefusal> refusal = session_.FieldLeft(ReadValues());
    if (refusal) {
        Message message;
        message.text = refusal->message;
        message.icon = MessageIcon::Exclamation;
        Sink().show(message);
        return false; // the field keeps the focus
    }
    // Brings in the width and height worked out from the new counts and spacings.
    ShowValues();
    preview_->update();
    return true;
}

// Common handler of the extension boxes and the net type buttons. A refusal returns before the
// enabling and the preview are refreshed.
void CCom130_MainDlg::OnClicked()
{
    if (showing_)
        return;
    if (Refused(session_.Clicked(ReadValues())))
        return;
    ApplyEnabling();
    preview_->update();
}

void CCom130_MainDlg::OnAccessorySettings()
{
    // The session receives what is in the fields before the other dialog runs, so values still
    // being edited are passed on too.
    session_.AccessoryOpening(ReadValues());
    if (openAccessory_)
        openAccessory_();
    // The turnbuckle may have been switched on or off.
    preview_->update();
}

// Unlike the accessory button, this neither reads the fields nor repaints the preview.
void CCom130_MainDlg::OnQuantitySettings()
{
    if (openQuantity_)
        openQuantity_();
}

// Without the first test QDialog would answer Enter by pressing the default button, and a user
// typing values would add the net to the drawing by accident. Other keys, Escape among them, keep
// QDialog's behaviour.
void CCom130_MainDlg::keyPressEvent(QKeyEvent* event)
{
    if (RocknetEnterMovesOn(*this, *event))
        return;
    QDialog::keyPressEvent(event);
}

// Reached from the add button. A refusal leaves the dialog open with the focus on the refused
// field; otherwise choice_ has been passed through Confirm before the dialog closes, so the caller
// can read it afterwards.
void CCom130_MainDlg::accept()
{
    if (Refused(session_.Confirm(ReadValues(), choice_)))
        return;
    QDialog::accept();
}

} // namespace tarvek::cad::slope
