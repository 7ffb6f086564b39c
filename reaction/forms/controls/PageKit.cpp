/*
 * Names, finds, builds and fills the controls that a page view addresses by name and index.
 * ApplyPageView resolves each entry through Need, which relies on FindControl matching what
 * NameControl wrote, so a control built under another name or index ends in a VbError instead of
 * being passed over. Values flow one way here, from the view to the widgets; taking input back is
 * left to the pages.
 */
#include "reaction/forms/controls/PageKit.h"

#include "common/VbError.h"
#include "common/forms/QtText.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/forms/UnitCaptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVariant>

namespace tarvek::reaction::forms {

namespace {

constexpr int kLayoutFault = 438;

[[noreturn]] void Missing(const checkpages::ControlId& id)
{
    throw VbError(kLayoutFault, "The page has no control " + id.name + "(" + std::to_string(id.index) + ")");
}

QWidget& Need(QWidget& page, const checkpages::ControlId& id)
{
    QWidget* w = FindControl(page, tarvek::forms::qs(id.name), id.index);
    if (!w)
        Missing(id);
    return *w;
}

} // namespace

void NameControl(QWidget& control, const QString& name, int index)
{
    control.setObjectName(name);
    if (index >= 0)
        control.setProperty("index", index);
}

QWidget* FindControl(const QWidget& root, const QString& name, int index)
{
    // The search is recursive, so controls inside nested frames are found. A lookup for index 3
    // passes over a control of the same name with index 2, and index -1 matches only a control
    // without the property; the first match wins.
    const auto found = root.findChildren<QWidget*>(name);
    for (QWidget* w : found) {
        const QVariant i = w->property("index");
        if ((index < 0 && !i.isValid()) || (index >= 0 && i.isValid() && i.toInt() == index))
            return w;
    }
    return nullptr;
}

widgets::NumberBox* MakeNumberBox(QWidget* parent, const QString& name, int index, const QString& format,
                                  double minimum, double maximum, bool editable)
{
    auto* box = new widgets::NumberBox(parent);
    NameControl(*box, name, index);
    // With "####0;;" the entry format becomes "####0" while the display format keeps its empty
    // section for zero; a format such as "##0" serves for both unchanged.
    QString entry = format;
    if (entry.endsWith(QLatin1String(";;")))
        entry.chop(2);
    box->setFormat(entry);
    box->setDisplayFormat(format);
    box->setRange(minimum, maximum);
    box->setReadOnly(!editable);
    box->setClearOnDelete(editable);
    box->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    box->setMinimumWidth(70);
    return box;
}

void SetLabelColour(QLabel& label, const std::optional<checkpages::Rgb>& colour)
{
    if (!colour)
        return;
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, QColor(colour->r, colour->g, colour->b));
    label.setPalette(p);
}

void ApplyPageView(QWidget& page, const checkpages::PageView& view, const QWidget* skip)
{
    for (const auto& [id, value] : view.Boxes) {
        auto* box = qobject_cast<widgets::NumberBox*>(&Need(page, id));
        if (!box)
            Missing(id);
        // Writing to this box would replace the text still being typed.
        if (box == skip)
            continue;
        if (value)
            SetNumberBoxValue(*box, value);
        else
            box->clear();
    }
    for (const auto& [id, shown] : view.Labels) {
        QWidget& w = Need(page, id);
        const QString text = tarvek::forms::qs(shown.text);
        if (auto* label = qobject_cast<QLabel*>(&w)) {
            label->setText(text);
            SetLabelColour(*label, shown.colour);
        } else if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
            // Edits that only show text are listed among the view's labels; a colour given for one
            // is not applied.
            edit->setText(text);
        } else {
            Missing(id);
        }
    }
    for (const auto& [id, visible] : view.Visible)
        Need(page, id).setVisible(visible);
    for (const auto& [id, image] : view.Pictures) {
        auto* figure = qobject_cast<FigureBox*>(&Need(page, id));
        if (!figure)
            Missing(id);
        figure->setImage(image);
    }
}

FigureBox::FigureBox(Painter painter, QWidget* parent) : QWidget(parent), painter_(std::move(painter))
{
    setMinimumSize(180, 130);
    setProperty("image", image_);
}

void FigureBox::setImage(int image)
{
    if (image == image_)
        return;
    image_ = image;
    setProperty("image", image_);
    update();
}

void FigureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    // drawRect with a one-pixel pen reaches one pixel beyond its rectangle on the right and below,
    // so the frame is drawn smaller to stay inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (painter_)
        painter_(p, QRectF(rect()).adjusted(6, 6, -6, -6), image_);
}

} // namespace tarvek::reaction::forms
