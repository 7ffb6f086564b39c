/*
 * Shows the contour settings in a modeless tool window and passes the user's actions on to the
 * ContourSettingsPanel. Direction, clear flag and number size go to the panel the moment they are
 * changed; the other inputs are collected by Values and handed over when the close button is
 * pressed. The panel belongs to the running command and may go away before the window does, so
 * Detach clears panel_ and the handlers test it before each use. ContourArrowSample draws the
 * direction arrow and reports clicks, but leaves turning it to the dialog.
 */
#include "cad/drawcommands/forms/terrain/Com140Dlg.h"

#include "cad/drawcommands/engine/common/FieldNumbers.h"
#include "platform/cadcore/LTypeCombo.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>
#include <string>

namespace tarvek::cad::draw {

namespace {

// The dialogs' one number reader and writer: a stored value shows as the
// shortest text that reads back the same, so a close without edits keeps it.
QString contourDlgNumber(double v)
{
    return QString::fromStdString(FieldNumberText(v));
}

// The limits let through the whole range of double, so this step judges only whether the text is a
// number. lowest() is needed because min() is the smallest positive value and would shut out zero
// and negatives. NaN marks an unreadable box, which a 0 could not do.
double contourDlgRead(const QLineEdit& box)
{
    double v = 0.0;
    const std::string text = box.text().toStdString();
    if (!ReadFieldNumber(text, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

} // namespace

ContourArrowSample::ContourArrowSample(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFixedSize(60, 44);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("指定方向"));
}

// Any value but 0 counts as 1, so a direction of 5 is kept and drawn as 1.
void ContourArrowSample::SetDirection(int direction)
{
    direction_ = direction != 0 ? 1 : 0;
    update();
}

void ContourArrowSample::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // The arrow is fitted inside the frame. With a frame one pixel wide, the 60 by 44 widget
    // leaves x from 1 with a width of 58 and y from 1 to 42, so cx is 1 + 58 / 2 = 30.
    const QRect r = contentsRect();
    const int cx = r.left() + r.width() / 2;
    const auto points = ContourArrowPoints(direction_, cx, r.top(), r.bottom());
    QPolygon polygon;
    for (const DevicePoint& p : points)
        polygon << QPoint(p.x, p.y);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawPolygon(polygon);
}

// The signal comes on the press, not the release, and direction_ is not changed here: the owner
// answers by calling SetDirection.
void ContourArrowSample::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mousePressEvent(event);
}

CCom140Dlg::CCom140Dlg(QWidget* parent, ContourSettingsPanel& panel, MessageSink& messages)
    : QDialog(parent, Qt::Tool), panel_(&panel), messages_(messages)
{
    setWindowTitle(QStringLiteral("等高線の設定"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    firstLine_ = new QCheckBox(QStringLiteral("1本目の標高を取得"), this);
    clear_ = new QCheckBox(QStringLiteral("標高をクリア"), this);
    layout->addWidget(firstLine_);
    layout->addWidget(clear_);

    auto* elevations = new QGroupBox(this);
    auto* elevationForm = new QFormLayout(elevations);
    high_ = new QLineEdit(elevations);
    sample_ = new ContourArrowSample(elevations);
    low_ = new QLineEdit(elevations);
    // QFormLayout sets a buddy only for labels it makes from a text, so a label built here gets
    // its own.
    auto addRow = [](QFormLayout* form, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, field->parentWidget());
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(elevationForm, QStringLiteral("高"), high_);
    addRow(elevationForm, QStringLiteral("指定方向"), sample_);
    addRow(elevationForm, QStringLiteral("低"), low_);
    layout->addWidget(elevations);

    auto* lines = new QGroupBox(this);
    auto* lineForm = new QFormLayout(lines);
    pitch_ = new QLineEdit(lines);
    mainType_ = new CLTypeComboBox(lines);
    indexType_ = new CLTypeComboBox(lines);
    numberSize_ = new QComboBox(lines);
    for (const char* size : kContourNumberSizes)
        numberSize_->addItem(QString::fromUtf8(size));
    addRow(lineForm, QStringLiteral("標高ピッチ"), pitch_);
    addRow(lineForm, QStringLiteral("主線"), mainType_);
    addRow(lineForm, QStringLiteral("計線"), indexType_);
    addRow(lineForm, QStringLiteral("数値サイズ"), numberSize_);
    layout->addWidget(lines);

    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    close_->setDefault(true);
    close_->setAutoDefault(true);
    layout->addWidget(close_);

    // The lists must be filled before LoadValues, which selects rows in them. Without a line type
    // table both stay empty.
    if (const CLTypeArray* types = panel.LineTypes()) {
        mainType_->SetComboItems(*types);
        indexType_->SetComboItems(*types);
    }
    LoadValues();

    // The signals used below come from user actions, not from setChecked or setCurrentIndex, so
    // showing the stored values does not send them back to the panel.
    connect(close_, &QPushButton::clicked, this, [this] { OnCloseClicked(); });
    connect(sample_, &ContourArrowSample::clicked, this, [this] {
        if (panel_)
            sample_->SetDirection(panel_->ToggleDirection());
    });
    connect(clear_, &QCheckBox::clicked, this, [this](bool on) {
        if (panel_)
            ApplyLocks(panel_->SetClear(on ? 1 : 0));
    });
    connect(numberSize_, &QComboBox::activated, this, [this](int index) {
        if (panel_)
            panel_->SetNumberSize(index);
    });
}

// Uses panel_ without a test, so it may run only while the panel is attached, as it is in the
// constructor.
void CCom140Dlg::LoadValues()
{
    const ContourPanelValues v = panel_->Load();
    firstLine_->setChecked(v.firstLine != 0);
    clear_->setChecked(v.clear != 0);
    high_->setText(contourDlgNumber(v.high));
    low_->setText(contourDlgNumber(v.low));
    pitch_->setText(contourDlgNumber(v.pitch));
    if (const CLTypeArray* types = panel_->LineTypes()) {
        mainType_->SetCurSel(LTypeComboRowOf(*types, v.mainLineType));
        indexType_->SetCurSel(LTypeComboRowOf(*types, v.indexLineType));
    }
    numberSize_->setCurrentIndex(v.numberSize);
    sample_->SetDirection(v.direction);
    ApplyLocks(ContourSettingsPanel::LocksFor(v.clear));
}

// Each member is passed to setEnabled as it is, so true means the input is open.
void CCom140Dlg::ApplyLocks(const ContourPanelLocks& locks)
{
    firstLine_->setEnabled(locks.firstLine);
    high_->setEnabled(locks.high);
    low_->setEnabled(locks.low);
    pitch_->setEnabled(locks.pitch);
}

// Locked inputs are read like open ones, and an unreadable number goes out as NaN for the panel to
// judge. After Detach this still works, but both line types are then -1.
ContourPanelValues CCom140Dlg::Values() const
{
    ContourPanelValues v;
    v.firstLine = firstLine_->isChecked() ? 1 : 0;
    v.clear = clear_->isChecked() ? 1 : 0;
    v.high = contourDlgRead(*high_);
    v.low = contourDlgRead(*low_);
    v.pitch = contourDlgRead(*pitch_);
    const CLTypeArray* types = panel_ ? panel_->LineTypes() : nullptr;
    // The combo's row is not the line type itself: this call turns the row back into one, the
    // reverse of LTypeComboRowOf in LoadValues.
    v.mainLineType = types ? LTypeComboLineTypeOf(*types, mainType_->GetCurSel()) : -1;
    v.indexLineType = types ? LTypeComboLineTypeOf(*types, indexType_->GetCurSel()) : -1;
    v.numberSize = numberSize_->currentIndex();
    v.direction = sample_->Direction();
    return v;
}

void CCom140Dlg::OnCloseClicked()
{
    if (!panel_)
        return;
    // The panel ends the command on success, which detaches this window:
    // nothing of the panel is touched after the call.
    const std::string fault = panel_->Close(Values());
    // On success the handler leaves without closing the window itself. With a fault the window
    // stays open and the entries stay as typed, ready to be corrected.
    if (fault.empty())
        return;
    Message message;
    message.text = fault;
    message.icon = MessageIcon::Exclamation;
    messages_.show(message);
}

// Cancel ends the command, which may clear panel_ through Detach, so the call goes through a local
// copy. Once detached, a further reject only hides the window.
void CCom140Dlg::reject()
{
    if (ContourSettingsPanel* panel = panel_)
        panel->Cancel();
    QDialog::reject();
}

} // namespace tarvek::cad::draw
