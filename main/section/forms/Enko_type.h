#pragma once
// "円弧のタイプ": the shape code of one point of the slip surface or the
// anchorage ground, chosen by one of six picture buttons (the button's index
// is the code). Each picture is drawn from the code's own construction
// (ResolveSlideShape), so what the user picks is what the section draws.

#include <QDialog>

#include <array>
#include <cstdint>

class QAbstractButton;
class QPixmap;

namespace tarvek::section {

class Enko_type : public QDialog {
    Q_OBJECT
public:
    explicit Enko_type(QWidget* parent = nullptr);

    // Shown modally over its owner; -1 with `code` the pressed picture's
    // code, 0 after cancel or the close box with `code` unchanged.
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& code);

    std::int16_t okFlag() const { return ok_; }
    std::int16_t chosenCode() const { return code_; }
    QAbstractButton* button(int code) const { return buttons_.at(static_cast<std::size_t>(code)); }

    // The picture of a code: its name at the top left, the shape (the point
    // red, other points black, arcs red, straight parts black; for 1 the
    // centre and radii dotted; for 4 and 5 a yellow double arrow at the
    // tangent point that moves) and its caption in a white box at the bottom.
    static QPixmap ShapePicture(int code);

private:
    std::array<QAbstractButton*, 6> buttons_{};
    std::int16_t ok_ = 0;
    std::int16_t code_ = 0;
};

} // namespace tarvek::section
