#pragma once
// Window pieces of the automatic-calculation window that stand in for parts
// built elsewhere: the canvas that paints the section's layers until the
// section view takes its place, and the strata check the window runs until
// strata recognition is there.

#include "main/section/SectionData.h"
#include "main/section/engine/AutoCalcFlow.h"
#include "main/section/engine/DisplayList.h"
#include "main/section/engine/SectionFrame.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::section {

// Paints display-list layers on the square page of the drawing frame (0.98
// of the smaller side), at a zoom of 100 % or more around the page's middle,
// and tells where the mouse is in section metres.
class LayerCanvas : public QWidget {
    Q_OBJECT
public:
    explicit LayerCanvas(QWidget* parent = nullptr);

    void setLayers(std::vector<const DisplayList*> layers);
    void setTransform(const SectionViewTransform& transform);
    const SectionViewTransform& transform() const { return transform_; }
    void setZoom(int percent);
    int zoom() const { return zoom_; }

    // Section metres under a widget position.
    typPoint2D toSection(const QPointF& position) const;
    QPointF toWidget(const typPoint2D& point) const;

signals:
    void pressed(double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void released(double x, double y, Qt::MouseButton button);
    void moved(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double pageSide() const;
    QPointF frameToWidget(double fx, double fy) const;

    std::vector<const DisplayList*> layers_;
    SectionViewTransform transform_;
    int zoom_ = 100;
};

// The outcome of strata recognition and its check, as the window applies it.
struct StrataCheck {
    bool Usable = false;
    int RowCount = 0; // rows of the strata table (at most 20)
    std::optional<std::string> Message;
    std::optional<SectionTab> Tab;
    bool MouseInputOff = false;
};

// Recognises the strata of `section` into `strata` (the layer of the strata
// polygons), checks them (the soil classes too when asked).
using StrataChecker = std::function<StrataCheck(const SlopeSection& section, bool soilClasses, DisplayList& strata)>;

// Until the polygon service recognises strata: no polygons. A missing ground
// surface is told as recognition tells it; with a ground surface nothing is
// built and the strata cannot be used.
StrataCheck NoStrataRecognised(const SlopeSection& section, bool soilClasses, DisplayList& strata);

} // namespace tarvek::section
