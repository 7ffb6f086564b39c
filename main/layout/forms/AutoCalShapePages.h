#pragma once
// The shape pages of the reaction bodies ("反力体形状"): the crib frame,
// the flat plate, the cross block, the continuous plate and the precast
// products, each with its value pairs (a fixed value or a factor of the
// span), its box-out diameter and its layout method, which decides which
// pairs apply. Each control writes the working copy as it changes.

#include "main/layout/forms/AutoCalPageKit.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

class QGridLayout;
class QWidget;

namespace tarvek::layout {

struct ValuePair;

class AutoCalShapePages : public QObject {
public:
    explicit AutoCalShapePages(AutoCalPageKit& kit) : kit_(kit) {}

    // Pages 2 to 6 built into their frames.
    void BuildCrib(QWidget* page);
    void BuildFlatPlate(QWidget* page);
    void BuildCrossBlock(QWidget* page);
    void BuildContinuousPlate(QWidget* page);
    void BuildPrecast(QWidget* page);
    // The handlers that tie the pairs, box-outs and the buttons of the
    // windows they open to the copy; once, after every page is built.
    void Wire();
    // The pages from the copy.
    void Load();
    // What the check reads of these pages as shown.
    void ReadControls(AutoCalControlValues& values) const;
    // The focus on box-out diameter `index` (0 to 3), which the check refused.
    void FocusBoxOut(int index) const;

private:
    // The fixed-value/factor pairs of a shape page, from `row` on.
    void addValuePairs(QWidget* page, QGridLayout* g, int pageNo, int row, const QString& thirdHeading = {});
    // Row 9 of a shape page: the box-out diameter D1 number `index` and its
    // reference button.
    void addBoxOutRow(QWidget* page, QGridLayout* g, int index);
    // A value pair switched on or off; one switched on shows its stored mode
    // again, which runs the mode's handler.
    void switchPair(const ValuePair& p, bool on);
    // The four pairs of a flat-plate or cross-block page from pair `first`
    // on: the lengths apply to method 0, the gaps to method 1.
    void switchBlockPairs(std::size_t first, int method);
    void showVirtualBeamPicture(int picture, std::int16_t formula);
    void setFlatPlateLayoutMethod(int method);
    void setCrossBlockLayoutMethod(int method);
    void setPrecastLayoutMethod(int index);
    void enableMinSizeField(bool on);

    AutoCalPageKit& kit_;
    bool semiSquare_ = false;
};

} // namespace tarvek::layout
