#include "main/shell/forms/AutoCalShellWindows.h"

#include "main/reports/engine/bas_hensu.h"
#include "main/shell/forms/DlgSelectPlate.h"
#include "main/shell/forms/ShellExplanations.h"
#include "reaction/forms/calc/VirtualBeamPictures.h"
#include "reaction/forms/calc/frmH4.h"

#include "main/data/DesignCase.h"
#include "main/layout/forms/Auto_Cal.h"

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/frmHosokuSakukou.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/clsHanryoku.h"

namespace tarvek::shell {

AutoCalShellWindows::AutoCalShellWindows(const AppPaths& paths, const anchor::typANCINF& design,
                                         anchor::clsAnchor& library, std::function<void()> rsiRepeatPour)
    : paths_(paths), design_(design), library_(library), rsiRepeatPour_(std::move(rsiRepeatPour))
{
}

void AutoCalShellWindows::ShowExplanation(QWidget* parent, std::string_view form)
{
    if (form == "DlgPriorityTa")
        DlgPriorityTa::Show(parent, DlgPriorityTa::HelpFileOf(paths_));
    else
        ShellExplanations::Show(parent, ShellExplanations::FolderOf(paths_), form);
}

void AutoCalShellWindows::ShowPrExplanation(QWidget* parent, float top, float left)
{
    frmHosokuDlg::ShowForm(parent, ShellExplanations::FolderOf(paths_), top, left);
}

bool AutoCalShellWindows::ShowDrillReference(QWidget* parent, std::int32_t& diameter)
{
    return anchor::forms::frmHosokuSakukou::ShowForm(parent, diameter) == -1;
}

bool AutoCalShellWindows::ShowVirtualBeamWidth(QWidget* parent, std::int16_t& type, std::int16_t& limit)
{
    return reaction::forms::frmH4::ShowForm(parent, type, limit) == -1;
}

QImage AutoCalShellWindows::VirtualBeamPicture(int formula)
{
    return reaction::forms::VirtualBeamModelPicture(formula);
}

void AutoCalShellWindows::ShowSelectPlate(QWidget* parent)
{
    DlgSelectPlate::Show(parent, design_, library_);
}

void AutoCalShellWindows::ShowRSIRepeatPour(QWidget* /*parent*/)
{
    // The estimate library shows it over its own owner window.
    if (rsiRepeatPour_)
        rsiRepeatPour_();
}

bool ShowLayoutConditions(QWidget* parent, casedata::DesignCase& designCase, anchor::clsAnchor& anchors,
                          reaction::clsHanryoku& hanryoku, const AppPaths& paths, MessageSink& messages,
                          const layout::AutoCalStoreHooks& hooks, std::function<void()> rsiRepeatPour)
{
    AutoCalShellWindows windows(paths, designCase.AnchorDesign, anchors, std::move(rsiRepeatPour));
    layout::AutoCalContext context;
    context.Case = &designCase;
    context.HanType = hanryoku.HanType();
    context.KindName = mainreports::HanryokuKindName(designCase.HanDesign, true);
    // A case whose body was never set has no name of its own yet: the pages
    // shown are those of the library's working body, so the caption names
    // that body's type, never empty brackets.
    if (context.KindName.empty()) {
        const int type = context.HanType - 1;
        if (type >= 0 && type < reaction::kBodyTypeCount)
            context.KindName = reaction::BodyTypeNames()[static_cast<std::size_t>(type)];
    }
    context.Hanryoku = &hanryoku;
    context.TendonNames = [&anchors](std::int16_t code, std::int16_t method,
                                     std::int16_t spec) -> std::optional<std::pair<std::string, std::string>> {
        std::string plate;
        std::string name;
        std::string kikaku;
        if (!anchors.GET_DBName(code, method, spec, plate, name, kikaku))
            return std::nullopt;
        return std::pair{name, kikaku};
    };
    context.InclinationLimits = [&anchors] {
        const anchor::AncLimit limit = anchors.AncLimitGet();
        return std::pair{limit.pusrM0.usrVal[0].sngLow, limit.pusrM0.usrVal[0].sngUpp};
    };
    context.Hooks = hooks;
    context.Windows = &windows;
    context.Messages = &messages;
    return layout::Auto_Cal::ShowForm(parent, context);
}

} // namespace tarvek::shell
