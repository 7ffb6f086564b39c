#include "reaction/forms/HanryokuForms.h"
#include "common/NotAvailable.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/forms/ApplicationTitle.h"
#include "common/forms/ExplanationContent.h"
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/SteelTableDescriptions.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/DlgWakuDanmen.h"
#include "reaction/forms/calc/frmCalc6.h"
#include "reaction/forms/calc/frmCalcBeam.h"
#include "reaction/forms/calc/frmCalcGRASP.h"
#include "reaction/forms/designtables/AllowableAndCatalogueEditors.h"
#include "reaction/forms/designtables/DlgAnzenKeisuu.h"
#include "reaction/forms/designtables/DlgMaterialValues.h"
#include "reaction/forms/designtables/ProductSettingDialogs.h"
#include "reaction/forms/designtables/SettingExplanations.h"
#include "reaction/forms/designtables/TableEditor.h"
#include "reaction/forms/designtables/frmGRRes3.h"
#include "reaction/forms/designtables/frmN6.h"
#include "reaction/forms/designtables/frmNijiGRASP2.h"
#include "reaction/forms/lookup/frmHakonuki.h"
#include "reaction/forms/results/frmRes1.h"
#include "reaction/forms/results/frmResSec.h"
#include "reaction/forms/results/frmResSeinou.h"
#include "reaction/forms/settings/SettingPartners.h"
#include "reaction/forms/settings/frmSetting.h"
#include "reaction/forms/settings/frmSettingKoala.h"
#include "reaction/forms/steelwale/SteelWaleExplanations.h"
#include "reaction/forms/steelwale/frmBR1.h"
#include "reaction/forms/steelwale/frmCalc5.h"

#include <array>
#include <exception>
#include <memory>

namespace tarvek::reaction::forms {

namespace {

// The window asked for comes with a later part of the library.
void notAvailable(clsHanryoku& lib)
{
    ShowNotAvailable(lib.Sink());
}

} // namespace

namespace {

// The settings dialog's partners as far as the library has them: the
// catalogue windows go through the library's windows, the rest still say
// that they are not available.
class LibrarySettingPartners : public StandInSettingPartners {
public:
    LibrarySettingPartners(clsHanryoku& lib, HanryokuWindows& windows)
        : StandInSettingPartners(lib.Sink()), lib_(lib), windows_(windows)
    {
    }
    void ShowCatalogue(QWidget*, std::int16_t hanType, std::optional<std::int16_t> subType) override
    {
        windows_.ShowProductCatalogueEditor(lib_, hanType, false, subType);
    }
    std::int16_t ShowSteelAllowables(QWidget* owner, float& sigma, float& tau) override
    {
        return PickSteelAllowables(owner, lib_, sigma, tau);
    }
    std::int16_t ShowAllowableBearing(QWidget* owner, double& value) override
    {
        return PickGroundBearing(owner, lib_, value);
    }
    std::int16_t ShowConcreteAllowables(QWidget* owner, std::int16_t bodyType, std::array<float, 6>& values) override
    {
        return PickConcreteAllowables(owner, lib_, windows_, bodyType, values);
    }
    void ShowKoalaSettings(QWidget* owner, typHanInf& rec) override
    {
        frmSettingKoala::ShowForm(owner, lib_.Sink(), rec);
    }
    std::int16_t ShowFrameMaterialValues(QWidget* owner, float& fck, float& ec) override
    {
        return ShowFrameStrengths(owner, fck, ec);
    }
    std::int16_t ShowRebarValues(QWidget* owner, std::string& name, float& fyk, float& es) override
    {
        return ShowRebarStrengths(owner, name, fyk, es);
    }
    std::int16_t ShowSafetyFactors(QWidget* owner, const std::string& material, CDataGammaKeisuu& gamma) override
    {
        return DlgAnzenKeisuu::ShowForm(owner, lib_.DataPath(), lib_.Sink(), 0, material, &gamma);
    }
    std::int16_t ShowGroundReactionCalculation(QWidget* owner, std::array<double, 5>& work, double& k) override
    {
        return frmN6::ShowForm(owner, lib_.Sink(), work, k);
    }
    std::int16_t ShowAnchorPanelSettings(QWidget* owner, std::int16_t& sheetWork) override
    {
        return frmSettingAPL::ShowForm(owner, sheetWork);
    }
    std::int16_t ShowPCSettings(QWidget* owner, std::int16_t& joint) override
    {
        return frmSettingPC::ShowForm(owner, joint);
    }
    std::int16_t ShowPUCSettings(QWidget* owner, std::int16_t first, std::int16_t& joint) override
    {
        return frmSettingPUC::ShowForm(owner, first, joint);
    }
    // The registered back-fill prices are explained by the cost estimate.
    void ShowExplanation(QWidget* owner, SettingExplanation which) override
    {
        if (which == SettingExplanation::RegisteredPrices) {
            try {
                lib_.ShowUragomeTanka();
            } catch (const std::exception& e) {
                ShowRunError(lib_.Sink(), "登録単価についての説明を開けませんでした。", e);
            }
            return;
        }
        SettingExplanations::Show(owner, tarvek::forms::ExplanationContent::FolderOf(lib_.MainEXEPath()), which);
    }
    // The estimate's read-only back-fill viewers, through the library's cost link.
    void ShowBackFillPrices(QWidget*, std::int16_t shape) override
    {
        try {
            lib_.ShowUragomeUnitPrices(shape);
        } catch (const std::exception& e) {
            ShowRunError(lib_.Sink(), "登録単価を開けませんでした。", e);
        }
    }
    void ShowBackFillQuantities(QWidget*, std::int16_t shape) override
    {
        try {
            lib_.ShowUragomeQuantities(shape);
        } catch (const std::exception& e) {
            ShowRunError(lib_.Sink(), "登録歩掛を開けませんでした。", e);
        }
    }

private:
    clsHanryoku& lib_;
    HanryokuWindows& windows_;
};

} // namespace

bool HanryokuForms::ShowSettingDialog(clsHanryoku& lib)
{
    try {
        LibrarySettingPartners partners(lib, *this);
        return frmSetting::ShowForm(parent_, lib, partners) == -1;
    } catch (const std::exception& e) {
        ShowRunError(lib.Sink(), "反力体設定を開けませんでした。", e);
        return false;
    }
}

void HanryokuForms::ShowCalcDialog(clsHanryoku& lib, CalcDialog dialog)
{
    if (dialog == CalcDialog::PrecastProduct) {
        frmCalc6::ShowForm(parent_, lib, *this);
        return;
    }
    if (dialog == CalcDialog::Grasp) {
        frmCalcGRASP::ShowForm(parent_, lib, *this);
        return;
    }
    if (const auto family = beamdialog::BeamFamilyOf(dialog)) {
        frmCalcBeam::ShowForm(parent_, lib, *this, *family);
        return;
    }
    notAvailable(lib);
}

bool HanryokuForms::ShowSteelWaleDialog(clsHanryoku& lib)
{
    return frmCalc5::ShowForm(parent_, lib, *this) == -1;
}

void HanryokuForms::ShowBracketConditions(clsHanryoku& lib, const BracketWaleMember& member)
{
    frmBR1::ShowForm(parent_, lib, *this, member);
}

void HanryokuForms::ShowAllowableStressResult(clsHanryoku& lib, std::int16_t callingMode)
{
    frmRes1::ShowForm(parent_, lib, callingMode);
}

void HanryokuForms::ShowLimitStateResult(clsHanryoku& lib, std::int16_t callingMode)
{
    frmResSeinou::ShowForm(parent_, lib, callingMode);
}

void HanryokuForms::ShowGraspResult(clsHanryoku& lib)
{
    try {
        frmGRRes3::ShowForm(parent_, lib);
    } catch (const std::exception& e) {
        ShowRunError(lib.Sink(), "GRASP計算結果を開けませんでした。", e);
    }
}

void HanryokuForms::ShowProductResult(clsHanryoku& lib)
{
    frmResSec::ShowForm(parent_, lib);
}

void HanryokuForms::ShowSteelTableEditor(clsHanryoku& lib, SteelTableEditor editor)
{
    (void)TableEditor::Run(parent_, SteelTableDescription(editor), LibraryTableEditorSetup(lib, TableEditorMode::Edit));
}

void HanryokuForms::ShowSafetyFactorEditor(clsHanryoku& lib, const std::string& frameMaterial)
{
    DlgAnzenKeisuu::ShowForm(parent_, lib.DataPath(), lib.Sink(), -1, frameMaterial, nullptr);
}

void HanryokuForms::ShowConcreteAllowableEditor(clsHanryoku& lib)
{
    EditConcreteAllowables(parent_, lib, *this);
}

void HanryokuForms::ShowSteelAllowableEditor(clsHanryoku& lib)
{
    EditSteelAllowables(parent_, lib);
}

void HanryokuForms::ShowGroundBearingEditor(clsHanryoku& lib)
{
    EditGroundBearing(parent_, lib);
}

void HanryokuForms::ShowProductCatalogueEditor(clsHanryoku& lib, std::int16_t index, bool editable,
                                               std::optional<std::int16_t> subType)
{
    if (index == 5) {
        frmNijiGRASP2::ShowForm(parent_, lib, editable);
        return;
    }
    if (!ShowCatalogueEditor(parent_, lib, index, editable, subType))
        notAvailable(lib);
}

void HanryokuForms::ShowHtmlExplanation(clsHanryoku& lib, std::int16_t index)
{
    frmHosokuHTML::ShowForm(parent_, lib.MainEXEPath(), index);
}

bool HanryokuForms::ShowBoxOutDialog(clsHanryoku& lib, float& diameter, bool change)
{
    return frmHakonuki::ShowForm(parent_, lib.DataPath(), lib.Sink(), diameter, change);
}

bool HanryokuForms::ShowStandardFrameSections(clsHanryoku& lib, std::int16_t hanType, bool edit, bool singleSelect,
                                              bool hasExplanation)
{
    try {
        StandardFrameDatabaseStore store = lib.StandardFrames(tarvek::forms::ApplicationTitle().toStdString());
        std::shared_ptr<CDataDanmen> section;
        std::shared_ptr<CDataDanmenCommon> common;
        return DlgWakuDanmen::ShowForm(parent_, store, hanType, edit ? -1 : 0, singleSelect ? -1 : 0,
                                       hasExplanation ? -1 : 0, section, common) == -1;
    } catch (const std::exception& e) {
        ShowRunError(lib.Sink(), "標準断面を開けませんでした。", e);
        return false;
    }
}

} // namespace tarvek::reaction::forms
