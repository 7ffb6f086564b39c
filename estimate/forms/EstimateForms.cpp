/*
 * Routes the windows the estimate library asks for to the dialogs of this folder, handing each
 * call the parent, the sink and the caller's state as it needs them, and passing the dialog's
 * answer back unchanged. The object holds no estimate data itself: what a dialog changes, it
 * changes through the references passed in. Two calls do more than forward: ShowFileNameDialog
 * turns an exception into a message and an empty answer, and ShowRateEditor picks an editor by
 * number. The table output set here is lent to the summary window.
 */
#include "estimate/forms/EstimateForms.h"
#include "common/NotAvailable.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/forms/EstimateExplanations.h"
#include "estimate/forms/RateEditorFrame.h"
#include "estimate/forms/RateEditorsSslRsiIji.h"
#include "estimate/forms/ReportTableOutput.h"
#include "estimate/forms/TableOutput.h"
#include "estimate/forms/frmBugaH.h"
#include "estimate/forms/frmConvertFileName.h"
#include "estimate/forms/frmDigL.h"
#include "estimate/forms/frmFileName.h"
#include "estimate/forms/frmJouken.h"
#include "estimate/forms/frmSoukatu.h"
#include "estimate/forms/frmTanka.h"
#include "estimate/forms/frmZaiInfo.h"

#include <exception>

namespace tarvek::estimate::forms {

// The sink is kept by reference and must outlive this object. The default output is built at once,
// so output_ is set before the first ShowSummary.
EstimateForms::EstimateForms(MessageSink& sink, QWidget* parent)
    : sink_(sink), parent_(parent), output_(std::make_unique<ReportTableOutput>(sink))
{
}

EstimateForms::~EstimateForms() = default;

void EstimateForms::setTableOutput(std::unique_ptr<TableOutput> output)
{
    // A null argument puts the default output back instead of emptying output_. ShowSummary and
    // tableOutput() rely on this, as they dereference the pointer without a test.
    output_ = output ? std::move(output) : std::make_unique<ReportTableOutput>(sink_);
}

void EstimateForms::notAvailable()
{
    // The window asked for comes with a later part of the library.
    ShowNotAvailable(sink_);
}

void EstimateForms::ShowConvertFileDialog(RodoState& state)
{
    frmConvertFileName::ShowForm(parent_, state, sink_);
}

std::optional<std::string> EstimateForms::ShowFileNameDialog(const RodoState& state, CostFileKind kind)
{
    // DirOrov() is called inside the try as well, so a failure to get the folder is reported in
    // the same way as one raised in the dialog.
    try {
        return frmFileName::ShowForm(parent_, state.DirOrov(), kind, sink_);
    } catch (const std::exception& e) {
        ShowRunError(sink_, "DirOrov フォルダを開けませんでした。", e);
        // After the message the caller gets no name, so it must be ready to go on without a file.
        return std::nullopt;
    }
}

bool EstimateForms::ShowRateEditor(RodoState& state, std::int16_t rateSource, const std::string& fileName)
{
    // The numbers have gaps: 1 and 3 have no editor here, so they take the default, open no window
    // and answer false. A new rate source needs its own case, or it is passed over in the same
    // silent way.
    switch (rateSource) {
    case 0: // 国土交通省基準
        return showRateEditorA1(state, fileName);
    case 2: // NM
        return showRateEditorA3(state, fileName);
    case 4: // reaction bodies
        return showRateEditorH(state, fileName);
    case 5: // SSL and QSA
        return showRateEditorA5(state, fileName);
    case 6: // RSI
        return showRateEditorRSI(state, fileName);
    case 7: // maintenance
        return showRateEditorIji(state, fileName);
    default:
        return false;
    }
}

bool EstimateForms::showRateEditorA1(RodoState& state, const std::string& fileName)
{
    return ShowRateEditorFrame(parent_, state, sink_, MlitRateEditor(), fileName);
}

bool EstimateForms::showRateEditorA3(RodoState& state, const std::string& fileName)
{
    return ShowRateEditorFrame(parent_, state, sink_, NmRateEditor(), fileName);
}

bool EstimateForms::showRateEditorA5(RodoState& state, const std::string& fileName)
{
    return frmBugaA5::ShowForm(parent_, state, sink_, fileName);
}

bool EstimateForms::showRateEditorRSI(RodoState& state, const std::string& fileName)
{
    return frmBugaARSI::ShowForm(parent_, state, sink_, fileName);
}

bool EstimateForms::showRateEditorIji(RodoState& state, const std::string& fileName)
{
    return frmBugaIji::ShowForm(parent_, state, sink_, fileName);
}

bool EstimateForms::showRateEditorH(RodoState& state, const std::string& fileName)
{
    return frmBugaH::ShowForm(parent_, state, sink_, fileName);
}

bool EstimateForms::ShowUnitPriceEditor(RodoState& state, const std::string& fileName, std::int16_t page)
{
    return frmTanka::ShowForm(parent_, state, sink_, fileName, page);
}

bool EstimateForms::ShowMaterialInfoEditor(RodoState& state, const std::string& fileName)
{
    return frmZaiInfo::ShowForm(parent_, state, sink_, fileName);
}

std::int16_t EstimateForms::ShowConditionsForm(RodoState& state, typCOND_CHOICE& choice,
                                               std::vector<typCOND_ANCLIST>& slope,
                                               std::vector<typCOND_ANCLIST>& retaining)
{
    return frmJouken::ShowForm(parent_, state, sink_, choice, slope, retaining);
}

void EstimateForms::ShowRSIRepeatPourDialog(RodoState& state)
{
    DlgRSIRepeatPour::ShowForm(parent_, state);
}

std::optional<DrillLengthAnswer> EstimateForms::ShowDrillLengths(RodoState& state, const DrillLengthRequest& request)
{
    return frmDigL::ShowForm(parent_, state, request, sink_);
}

void EstimateForms::ShowSummary(RodoState& state, const SummaryView& view)
{
    // The window gets a reference to the output set at this moment. setTableOutput destroys the
    // previous output, so it must not be called while the summary is still open.
    frmSoukatu::ShowForm(parent_, state, view, sink_, *output_);
}

std::int16_t EstimateForms::ShowUnitPriceEditorUragomeOnly(RodoState& state, const std::string& fileName,
                                                           std::int16_t index)
{
    return frmTanka::ShowFormUragomeOnly(parent_, state, sink_, fileName, index);
}

std::int16_t EstimateForms::ShowRateEditorUragomeOnly(RodoState& state, const std::string& fileName, std::int16_t index)
{
    return frmBugaH::ShowFormUragomeOnly(parent_, state, sink_, fileName, index);
}

void EstimateForms::ShowRegisteredBackFillPrices(const RodoState& state)
{
    DlgUragomeTanka::ShowForm(parent_, state, sink_);
}

} // namespace tarvek::estimate::forms
