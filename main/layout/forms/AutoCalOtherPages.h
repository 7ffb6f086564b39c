#pragma once
// The pages of the anchor-length adjustment ("アンカー長の調整": the added
// thickness of each method and steel) and of the other settings
// ("その他の設定": attachment angle, the search's film, slope protection,
// small beams, the RSI and SSL-P300 anchors' cost inputs). Each control writes the
// working copy as it changes, but the SSL soil, which goes into the case.

#include "main/layout/forms/AutoCalPageKit.h"

#include <QObject>

class QWidget;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::layout {

class AutoCalOtherPages : public QObject {
public:
    explicit AutoCalOtherPages(AutoCalPageKit& kit) : kit_(kit) {}

    // Pages 7 and 8 built into their frames.
    void BuildThickness(QWidget* page);
    void BuildOther(QWidget* page);
    // The thickness grid styled before it is filled.
    void PrepareGrid();
    // The pages from the copy and the case.
    void Load();
    // What the check and the store read of these pages as shown.
    void ReadControls(AutoCalControlValues& values) const;
    // The special anchor kinds of the case's methods (found by Load).
    const SpecialAnchorKinds& Kinds() const { return kinds_; }

private:
    void enableThicknessGrid(bool on);
    void enableSlopeProtectionFields(bool on);
    void enableSmallBeamFields(bool on);

    AutoCalPageKit& kit_;
    SpecialAnchorKinds kinds_;
    widgets::SpreadGrid* thickness_ = nullptr;
};

} // namespace tarvek::layout
