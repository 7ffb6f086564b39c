#pragma once
// The windows the settings dialog opens that belong to other parts of the
// library (table editors in their substitute mode, the product detail
// dialogs, the catalogue windows, the explanation windows). The dialog calls
// them only through this interface; the program's implementation routes them
// to the built windows, and a window not built yet says so and answers as if
// it had been cancelled.

#include "reaction/engine/HanRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {
class CDataGammaKeisuu;
}

namespace tarvek::reaction::forms {

// The explanation windows of the settings pages (they change nothing).
enum class SettingExplanation {
    BendingCrack,     // DlgMageHibi
    CrackWidth,       // DlgHibiwareHaba
    ShearCrack,       // DlgSendanHibi
    MomentCorrection, // frmAboutMmax
    UniformLoad,      // DlgToubunpu
    RegisteredPrices, // DlgUragomeTanka
};

class SettingPartners {
public:
    virtual ~SettingPartners() = default;

    // frmSettingKoala on the working record; it writes its settings into it.
    virtual void ShowKoalaSettings(QWidget* owner, typHanInf& rec) = 0;
    // frmSettingAPL: -1 and the chosen value on OK, 0 and the value unchanged otherwise.
    virtual std::int16_t ShowAnchorPanelSettings(QWidget* owner, std::int16_t& sheetWork) = 0;
    // frmSettingPC on the joint work Type_PC(1), frmSettingPUC on Type_PUC(1)
    // (carried through) and the joint work Type_PUC(2): -1 and the chosen
    // joint work on OK, 0 and the value unchanged otherwise.
    virtual std::int16_t ShowPCSettings(QWidget* owner, std::int16_t& joint) = 0;
    virtual std::int16_t ShowPUCSettings(QWidget* owner, std::int16_t first, std::int16_t& joint) = 0;
    // The product's catalogue window, read only, on its sub-type.
    virtual void ShowCatalogue(QWidget* owner, std::int16_t hanType, std::optional<std::int16_t> subType) = 0;
    // DlgWakuKeisuu: -1 with f'ck and Ec on "代入".
    virtual std::int16_t ShowFrameMaterialValues(QWidget* owner, float& fck, float& ec) = 0;
    // DlgTekkinKeisuu: -1 with name, yield strength and modulus on "代入".
    virtual std::int16_t ShowRebarValues(QWidget* owner, std::string& name, float& fyk, float& es) = 0;
    // DlgAnzenKeisuu in its substitute mode: -1 with the set on "一括代入".
    virtual std::int16_t ShowSafetyFactors(QWidget* owner, const std::string& material, CDataGammaKeisuu& gamma) = 0;
    virtual void ShowExplanation(QWidget* owner, SettingExplanation which) = 0;
    // frmKyoyoKo with the edit flag 0: -1 with σ and τ of the chosen SS400 column.
    virtual std::int16_t ShowSteelAllowables(QWidget* owner, float& sigma, float& tau) = 0;
    // frmKyoyoJi in its choosing mode: -1 with the chosen allowable bearing.
    virtual std::int16_t ShowAllowableBearing(QWidget* owner, double& value) = 0;
    // frmKyoyoCon in its choosing mode for the body type: -1 with the six
    // values (σck, σca, τca, τpa, τoa, σsa) of the chosen row in the case's
    // unit system, 0 empty in the table.
    virtual std::int16_t ShowConcreteAllowables(QWidget* owner, std::int16_t bodyType,
                                                std::array<float, 6>& values) = 0;
    // frmN6: the five work values (Av, Bv, Eo, α, Kvo) and K, updated; -1 when
    // the user took a K from 0.1 to 9999.9.
    virtual std::int16_t ShowGroundReactionCalculation(QWidget* owner, std::array<double, 5>& work, double& k) = 0;
    // The estimate's read-only back-fill viewers with a frame shape (-1 none).
    virtual void ShowBackFillPrices(QWidget* owner, std::int16_t shape) = 0;
    virtual void ShowBackFillQuantities(QWidget* owner, std::int16_t shape) = 0;
};

// Every partner not built yet: says "この画面はまだ使用できません。" and
// answers as if cancelled.
class StandInSettingPartners : public SettingPartners {
public:
    explicit StandInSettingPartners(MessageSink& sink) : sink_(sink) {}

    void ShowKoalaSettings(QWidget* owner, typHanInf& rec) override;
    std::int16_t ShowAnchorPanelSettings(QWidget* owner, std::int16_t& sheetWork) override;
    std::int16_t ShowPCSettings(QWidget* owner, std::int16_t& joint) override;
    std::int16_t ShowPUCSettings(QWidget* owner, std::int16_t first, std::int16_t& joint) override;
    void ShowCatalogue(QWidget* owner, std::int16_t hanType, std::optional<std::int16_t> subType) override;
    std::int16_t ShowFrameMaterialValues(QWidget* owner, float& fck, float& ec) override;
    std::int16_t ShowRebarValues(QWidget* owner, std::string& name, float& fyk, float& es) override;
    std::int16_t ShowSafetyFactors(QWidget* owner, const std::string& material, CDataGammaKeisuu& gamma) override;
    void ShowExplanation(QWidget* owner, SettingExplanation which) override;
    std::int16_t ShowSteelAllowables(QWidget* owner, float& sigma, float& tau) override;
    std::int16_t ShowAllowableBearing(QWidget* owner, double& value) override;
    std::int16_t ShowConcreteAllowables(QWidget* owner, std::int16_t bodyType, std::array<float, 6>& values) override;
    std::int16_t ShowGroundReactionCalculation(QWidget* owner, std::array<double, 5>& work, double& k) override;
    void ShowBackFillPrices(QWidget* owner, std::int16_t shape) override;
    void ShowBackFillQuantities(QWidget* owner, std::int16_t shape) override;

protected:
    void notAvailable();
    MessageSink& sink() { return sink_; }

private:
    MessageSink& sink_;
};

} // namespace tarvek::reaction::forms
