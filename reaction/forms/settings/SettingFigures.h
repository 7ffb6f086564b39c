#pragma once
// The small figures of the structural-model pages, drawn rather than loaded:
// a beam on supports at the anchors or on an elastic foundation (faded when
// the other model is chosen), and the tributary lengths of one anchor.

#include <QWidget>

namespace tarvek::reaction::forms {

class ModelFigure : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Supports, ElasticFoundation };
    ModelFigure(Kind kind, QWidget* parent = nullptr);

    void setFaded(bool faded);
    bool faded() const { return faded_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Kind kind_;
    bool faded_ = false;
};

// The share of one anchor along a beam: whole beam over the anchor count
// (overhangs included) or one span, for the vertical and horizontal beam.
class LoadSharingFigure : public QWidget {
    Q_OBJECT
public:
    explicit LoadSharingFigure(QWidget* parent = nullptr);
    // typeLh, typeLw: 0 whole length over the anchors, 1 the span.
    void setChoice(int typeLh, int typeLw);
    int picture() const { return picture_; }
    void setPicture(int picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int picture_ = 0;
    int typeLh_ = 0;
    int typeLw_ = 0;
};

// The effective depth d of the GRASP RC plate: image 1 d = h − c − D16,
// image 2 d = h − c; the section with its bars and the base-plate recess.
class DepthRuleFigure : public QWidget {
    Q_OBJECT
public:
    explicit DepthRuleFigure(QWidget* parent = nullptr);
    void setImage(int image);
    int image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int image_ = 1;
};

} // namespace tarvek::reaction::forms
