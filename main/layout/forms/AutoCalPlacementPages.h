#pragma once
// The pages of the anchor placement ("アンカー配置": Pr, the ranges of
// spacing, rows and inclination, the slip-surface angle, vertical spacing,
// drilling diameter, free-length rounding, insertion margin, Td limit) and
// of the standard sections ("反力体の検討規格": the rebar length and the
// section list). Each control writes the working copy as it changes.

#include "main/layout/forms/AutoCalPageKit.h"

#include <QObject>

#include <memory>

class QWidget;

namespace tarvek::sectionlist {
class CDanmenFrameData;
class UCtrlDanmenList;
} // namespace tarvek::sectionlist

namespace tarvek::layout {

class AutoCalPlacementPages : public QObject {
public:
    explicit AutoCalPlacementPages(AutoCalPageKit& kit) : kit_(kit) {}

    // Page 0 and page 1 built into their frames.
    void BuildPlacement(QWidget* page);
    void BuildSections(QWidget* page);
    // Page 1 from the copy: the section list and the rebar length of the
    // kinds that have them, the notes on stirrups.
    void LoadSections();
    // Page 0 from the copy.
    void LoadPlacement();
    // The section list as edited, for the check and the store.
    void ReadControls(AutoCalControlValues& values) const;

private:
    void showPatternCount();
    void fillSectionList();

    AutoCalPageKit& kit_;
    sectionlist::UCtrlDanmenList* danmen_ = nullptr;
    std::shared_ptr<sectionlist::CDanmenFrameData> listData_;
};

} // namespace tarvek::layout
