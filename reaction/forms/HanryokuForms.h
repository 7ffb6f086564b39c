#pragma once
// The reaction-body library's windows as the program uses them: every window
// a member of clsHanryoku opens, routed to the dialogs of this folder. A
// window that is not built yet says so and answers as if the user had
// cancelled it.

#include "reaction/engine/HanryokuWindows.h"

class QWidget;

namespace tarvek::reaction::forms {

class HanryokuForms : public HanryokuWindows {
public:
    // `parent` owns the dialogs (the program's main window); may be null.
    explicit HanryokuForms(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    bool ShowSettingDialog(clsHanryoku& lib) override;
    void ShowCalcDialog(clsHanryoku& lib, CalcDialog dialog) override;
    bool ShowSteelWaleDialog(clsHanryoku& lib) override;
    void ShowBracketConditions(clsHanryoku& lib, const BracketWaleMember& member) override;
    void ShowAllowableStressResult(clsHanryoku& lib, std::int16_t callingMode) override;
    void ShowLimitStateResult(clsHanryoku& lib, std::int16_t callingMode) override;
    void ShowGraspResult(clsHanryoku& lib) override;
    void ShowProductResult(clsHanryoku& lib) override;
    void ShowSteelTableEditor(clsHanryoku& lib, SteelTableEditor editor) override;
    void ShowSafetyFactorEditor(clsHanryoku& lib, const std::string& frameMaterial) override;
    void ShowConcreteAllowableEditor(clsHanryoku& lib) override;
    void ShowSteelAllowableEditor(clsHanryoku& lib) override;
    void ShowGroundBearingEditor(clsHanryoku& lib) override;
    void ShowProductCatalogueEditor(clsHanryoku& lib, std::int16_t index, bool editable,
                                    std::optional<std::int16_t> subType) override;
    bool ShowBoxOutDialog(clsHanryoku& lib, float& diameter, bool change) override;
    void ShowHtmlExplanation(clsHanryoku& lib, std::int16_t index) override;
    bool ShowStandardFrameSections(clsHanryoku& lib, std::int16_t hanType, bool edit, bool singleSelect,
                                   bool hasExplanation) override;

private:
    QWidget* parent_;
};

} // namespace tarvek::reaction::forms
