#pragma once
// The plan dialog's first page, "共通設定": the values all anchors share
// (the tendon material, design load, angle, drilling diameter, extra and
// body length) and the free-length limits. Every change is stored into the
// working anchors at once (CommonSettingsRules decides what it clears);
// "TARVEKから代入" takes a tendon over from TARVEK14 (TendonTakeOver).
//
// Showing the data fills the fields from code, which raises their change
// signals: the page stores nothing while it fills, so a plan loaded while
// the page shows never gets the previous plan's values.

#include "cad/slopecommands/engine/anchorplan/CommonSettingsRules.h"
#include "cad/slopecommands/engine/anchorplan/TarvekLink.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanPage.h"

#include <array>

class QGroupBox;
class QPushButton;

namespace tarvek::cad::slope {

class CT_Edit;

class CCom120_Dlg_5 final : public AnchorPlanPage, public TendonTakeOverPage {
public:
    CCom120_Dlg_5(AnchorPlanPageHost& host, QWidget* parent);

    void SetAncData(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings) override;
    // 1: the fields into the working anchors; 0: the anchors into the fields.
    void ExchangeAncData(int collect) override;
    void ExchangeData(int collect) { ExchangeAncData(collect); }

    // The field of an id of the field table; null for another id.
    CT_Edit* Field(int id) const;
    QPushButton* TendonButton() const { return tendon_; }
    QGroupBox* MaterialGroup() const { return material_; }
    QGroupBox* LimitGroup() const { return limits_; }
    // What the take-over reaches (tests give their own).
    void SetTendonEnvironment(TendonTakeOverEnv env) { tendonEnv_ = std::move(env); }
    const TendonTakeOver& TakeOver() const noexcept { return takeOver_; }

    // "TARVEKから代入".
    void OnBnClickedButtonTendon();

    // TendonTakeOverPage
    void ShowTendonMessage(const std::string& text, TendonMessageIcon icon) override;
    CommonSettingsValues ShownCommonValues() override;
    void ShowCommonValues(const CommonSettingsValues& values) override;
    void EnablePlanDialog(bool enable) override;
    void BringPageToFront() override;
    std::int64_t PageWindowId() override;

private:
    void SetData();
    void GetData();
    void onFieldChanged(std::size_t index);

    CAncArray* anchors_ = nullptr;
    std::array<CT_Edit*, kCommonFieldCount> fields_{};
    QGroupBox* material_ = nullptr;
    QGroupBox* limits_ = nullptr;
    QPushButton* tendon_ = nullptr;
    TendonTakeOverEnv tendonEnv_;
    TendonTakeOver takeOver_;
};

} // namespace tarvek::cad::slope
