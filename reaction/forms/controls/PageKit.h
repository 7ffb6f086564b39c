#pragma once
// What the page controls of the calculation dialogs share: controls named as
// the pages name them (a control of a control array carries its index in the
// property "index"), number boxes made from a page's format table, and the
// applying of a page view (checkpages::PageView) to the page's controls.

#include "reaction/engine/CheckPageViews.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction::forms {

// Names a control; index -1 for a single control.
void NameControl(QWidget& control, const QString& name, int index = -1);
// The control of that name and index among root's children; null when none.
QWidget* FindControl(const QWidget& root, const QString& name, int index = -1);
template <class T> T* FindControl(const QWidget& root, const QString& name, int index = -1)
{
    return qobject_cast<T*>(FindControl(root, name, index));
}

// A number box of a page: its format as the page gives it (a format ending
// in ";;" shows 0 as an empty box), its range, and whether the user may
// type into it (display boxes are read only). Delete empties it.
widgets::NumberBox* MakeNumberBox(QWidget* parent, const QString& name, int index, const QString& format,
                                  double minimum, double maximum, bool editable);

// The label's text colour; nullopt leaves it as it was.
void SetLabelColour(QLabel& label, const std::optional<checkpages::Rgb>& colour);

// Puts a view on the page: each listed box gets its value through
// SetNumberBoxValue or is emptied, each label its text (and colour),
// visibility and pictures follow. `skip` (the box the user is typing in) is
// left alone. A control the view names that the page does not have is a
// layout fault (VbError 438).
void ApplyPageView(QWidget& page, const checkpages::PageView& view, const QWidget* skip = nullptr);

// A picture box whose drawing is a function of its image number (the
// property "image", from 1), repainted when the number changes.
class FigureBox : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&, int image)>;
    FigureBox(Painter painter, QWidget* parent = nullptr);
    void setImage(int image);
    int image() const { return image_; }
    QSize sizeHint() const override { return {220, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
    int image_ = 1;
};

} // namespace tarvek::reaction::forms
