#pragma once
// The windows the cost-estimate library opens. The engine has no windows of
// its own: the forms library implements this interface and the program hands
// it to whoever opens one. Every window is modal: a call returns when the
// user has closed it. A window that is not built yet says so and answers as
// if the user had cancelled it. The later parts of the library (estimate
// conditions, summaries, rate and price editors) add their windows here.

#include "estimate/engine/CondRecords.h"
#include "estimate/engine/RodoFileList.h"
#include "estimate/engine/settings/SummaryExchange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::estimate {

struct RodoState;

class EstimateWindows {
public:
    virtual ~EstimateWindows() = default;

    // frmConvertFileName: converts rate and price files of versions 11.00
    // and 11.01 into current ones (clsFrmSet.ConvertRodoFileDlg_Show).
    virtual void ShowConvertFileDialog(RodoState& state) = 0;

    // frmFileName: the save-as dialog over the DirOrov folder. The chosen
    // file name with its extension; nullopt after "キャンセル".
    virtual std::optional<std::string> ShowFileNameDialog(const RodoState& state, CostFileKind kind) = 0;

    // The editors of the cost-estimate menu. True when the user saved.
    // The labour-rate editor of a rate source (0 国土交通省基準, 2 NM, 4
    // reaction bodies, 5 SSL/QSA, 6 RSI, 7 maintenance) on `fileName` (a
    // bare name of DirOrov, the conditions' rate file).
    virtual bool ShowRateEditor(RodoState& state, std::int16_t rateSource, const std::string& fileName) = 0;
    // The unit-price editor (frmTanka) on `fileName` (a bare name of
    // DirOrov), page 1 (anchors), 2 (reaction bodies) or 3 (others).
    virtual bool ShowUnitPriceEditor(RodoState& state, const std::string& fileName, std::int16_t page) = 0;
    // The material-information editor (frmZaiInfo) on `fileName`.
    virtual bool ShowMaterialInfoEditor(RodoState& state, const std::string& fileName) = 0;

    // frmJouken, the estimate conditions form, on the record and the two
    // anchor lists: 1 after OK, which alone writes the edited record and
    // both lists (their rate indexes derived) back; 0 after キャンセル.
    virtual std::int16_t ShowConditionsForm(RodoState& state, typCOND_CHOICE& choice,
                                            std::vector<typCOND_ANCLIST>& slope,
                                            std::vector<typCOND_ANCLIST>& retaining) = 0;
    // DlgRSIRepeatPour: the repeated pours of RSI anchors.
    virtual void ShowRSIRepeatPourDialog(RodoState& state) = 0;

    // frmDigL: the drilling lengths of the steps; nullopt after キャンセル.
    virtual std::optional<DrillLengthAnswer> ShowDrillLengths(RodoState& state, const DrillLengthRequest& request) = 0;
    // frmSoukatu: the summary table of an estimate.
    virtual void ShowSummary(RodoState& state, const SummaryView& view) = 0;

    // The unit-price editor (frmTanka) and the reaction-body labour-rate
    // editor (frmBugaH) restricted to back-fill mortar, on the named file,
    // opened at the section index: -1 when nothing could be shown because
    // no such file is available, else 0.
    virtual std::int16_t ShowUnitPriceEditorUragomeOnly(RodoState& state, const std::string& fileName,
                                                        std::int16_t index) = 0;
    virtual std::int16_t ShowRateEditorUragomeOnly(RodoState& state, const std::string& fileName,
                                                   std::int16_t index) = 0;
    // DlgUragomeTanka: what the registered back-fill prices mean and whom
    // to ask for the real ones.
    virtual void ShowRegisteredBackFillPrices(const RodoState& state) = 0;
};

} // namespace tarvek::estimate
