/*
 * Produces the program's reports along two paths. For pages, a window method fills a
 * MainReportRequest and gives it to frmPreview together with this object, whose Build picks the
 * builder by kind and lets RunPages collect the finished pages. For Word, RunDocument sets up a
 * WordRun and calls a writer with it, and DocumentWaiting wraps that in a wait window for callers
 * that have none. Both paths read the case through CurrentCase when they run, so a missing case
 * appears as an exception. The simple report alone passes its values through a member,
 * simpleReport_, as the request has no place for them.
 */
#include "main/reports/forms/MainReportOutputs.h"

#include "anchorcalc/engine/CDataCheck.h"
#include "common/NotAvailable.h"
#include "common/VbError.h"
#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/reports/engine/CostListInputs.h"
#include "main/reports/engine/CostListPages.h"
#include "main/reports/engine/PlacementRangeSheets.h"
#include "main/reports/engine/QuantitySheets.h"
#include "main/reports/engine/SelectionConditions.h"
#include "main/reports/engine/SimpleReportPages.h"
#include "main/reports/engine/basPreview.h"
#include "main/reports/engine/basWordOutCostList.h"
#include "main/reports/engine/basWordOutPlacement.h"
#include "main/reports/engine/basWordOutSelection.h"
#include "main/reports/engine/basWordOutSimple.h"
#include "main/reports/engine/basZahyou.h"
#include "main/reports/engine/bas_hensu.h"
#include "main/results/engine/RangeBodies.h"
#include "platform/docx/forms/SaveDocumentDelivery.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "platform/widgets/WaitWindow.h"

#include <QApplication>

#include <utility>

namespace tarvek::mainreports::forms {

namespace {

// Shown when a builder made no page at all.
constexpr std::string_view kNoPageText = "印刷するページがありません。";

} // namespace

// The sink is kept as a pointer and not owned, so it must outlive this object.
MainReportOutputs::MainReportOutputs(MainReportSources sources, MessageSink& sink)
    : sources_(std::move(sources)), sink_(&sink)
{
}

MainReportOutputs::~MainReportOutputs() = default;

// The row count is the first half of the pair; without a callback the count is 0, the same as no
// results.
int MainReportOutputs::AnchorResultCount() const
{
    return sources_.anchorResults ? sources_.anchorResults().first : 0;
}

QWidget* MainReportOutputs::Window() const
{
    return sources_.window ? sources_.window() : nullptr;
}

// Throws both when no callback is set and when it returns null, so callers can use the reference
// without a check. Build and DocumentWaiting turn the exception into a message; the Document
// functions let it pass to their caller.
casedata::DesignCase& MainReportOutputs::CurrentCase() const
{
    casedata::DesignCase* c = sources_.designCase ? sources_.designCase() : nullptr;
    if (c == nullptr)
        throw VbError(VbError::kObjectNotSet, "設計データがありません。");
    return *c;
}

CostListInputs MainReportOutputs::CostInputs(const std::vector<std::vector<std::string>>* listTexts) const
{
    const casedata::DesignCase& c = CurrentCase();
    CostListInputs in;
    // Only the pointer is handed on, so the caller's lists must live until the pages or the
    // document are finished.
    in.listTexts = listTexts;
    in.typeHan = c.HanDesign.Type_Han;
    in.maintenance = c.RodoChoice.IsIjikanri != 0;
    in.slopeCase = c.AnchorDesign;
    in.slipAngleMode = c.Layout.LayoutConditions.SlipAngleMode;
    in.slipAngleFixed = c.Layout.LayoutConditions.SlipAngleFixed;
    // Without the callback, the count and the first anchor kind keep the defaults of
    // CostListInputs.
    if (sources_.anchorResults) {
        auto [count, kind] = sources_.anchorResults();
        in.resultCount = count;
        in.firstAnchorKind = std::move(kind);
    }
    in.kindName = HanryokuKindName(c.HanDesign, true);
    in.kindSuffix = HanryokuKindSuffix(c.HanDesign, c.HanDesign2);
    return in;
}

PreviewSettings MainReportOutputs::PageSettings() const
{
    PreviewSettings settings;
    settings.formFolder = sources_.factoryDataDir / "DedezoVovi" / "Form";
    // Page numbers are on unless a callback says otherwise; RunDocument uses the same default.
    settings.pageNumbers = sources_.pageNumbers ? sources_.pageNumbers() : true;
    settings.anchorFormFolder = sources_.factoryDataDir / "DividoDova" / "Form";
    settings.fonts = reports::EllFontFlags::Available();
    return settings;
}

std::shared_ptr<const reports::ReportDocument> MainReportOutputs::Build(const results::MainReportRequest& request)
{
    // A failing page ends the report: the preview shows no part of it, and
    // the user is told what failed.
    try {
        return BuildKind(request);
    } catch (const std::exception& e) {
        // RunPages has already done this for a failing builder. The call here also covers
        // exceptions thrown before RunPages starts, such as a missing case.
        DeleteReportSettingsFile();
        sink_->show({e.what(), {}, MessageIcon::Exclamation, MessageButtons::Ok});
        return nullptr;
    }
}

// Runs one builder against the process-wide image store and takes the result out under kWorkFile.
// The builder is called before this returns, which is why the callers' lambdas may capture their
// locals by reference. All reports share that one work image, so it is cleared on the way in and
// on every way out.
std::shared_ptr<const reports::ReportDocument>
MainReportOutputs::RunPages(const std::function<int(reports::ReportControl&, const PreviewSettings&)>& builder)
{
    reports::ReportImageStore& store = reports::ReportImageStore::Process();
    // Nothing an earlier report left may be shown as this one's.
    DeleteReportSettingsFile();
    reports::ReportControl rpt(store);
    int pages = 0;
    try {
        // The settings are put together for each run, so a changed page-number choice applies to
        // the next report.
        pages = builder(rpt, PageSettings());
    } catch (...) {
        // An exception can come before the document was begun or after it was ended; only a
        // running one is aborted. Catching everything, not just std::exception, makes the cleanup
        // cover any throw, which then goes on to Build.
        if (rpt.Running())
            rpt.AbortDoc();
        DeleteReportSettingsFile();
        throw;
    }
    // Must come before the deletion below: this shared pointer is what the viewer is given once
    // the store has let go of the work image.
    std::shared_ptr<const reports::ReportDocument> document = store.Find(kWorkFile);
    // The viewer holds the pages from here on; the work image goes.
    DeleteReportSettingsFile();
    // A positive count alone is not enough; the stored document must exist and hold something.
    // Null is returned without a message, so a caller that wants one has to show it.
    if (pages <= 0 || document == nullptr || document->Empty())
        return nullptr;
    return document;
}

// Each case checks and gathers its inputs before calling RunPages, so a refused request throws
// before any page is begun. Only the placement-range case reports an empty result from here.
std::shared_ptr<const reports::ReportDocument> MainReportOutputs::BuildKind(const results::MainReportRequest& request)
{
    using results::MainReportKind;
    switch (request.kind) {
    case MainReportKind::PlacementRange: {
        if (request.rangeData == nullptr)
            throw VbError(VbError::kObjectNotSet, "設置範囲別一覧のデータがありません。");
        const bool ijikanri = CurrentCase().RodoChoice.IsIjikanri != 0;
        auto document = RunPages([&](reports::ReportControl& rpt, const PreviewSettings& settings) {
            return MakePlacementRangeReport(rpt, settings, request.number, *request.rangeData, ijikanri);
        });
        if (document == nullptr)
            sink_->show({std::string(kNoPageText), {}, MessageIcon::Exclamation, MessageButtons::Ok});
        return document;
    }
    case MainReportKind::SelectionConditions: {
        const casedata::DesignCase& c = CurrentCase();
        // A case with no check data gets a default CDataCheck, so the report is still built.
        const anchor::CDataCheck marks = c.DesignDataCheck ? *c.DesignDataCheck : anchor::CDataCheck{};
        return RunPages([&](reports::ReportControl& rpt, const PreviewSettings& settings) {
            return MakeSelectionConditionsReport(rpt, settings, marks, c.AnchorDesign);
        });
    }
    case MainReportKind::CoordinateTables: {
        const casedata::DesignCase& c = CurrentCase();
        return RunPages([&](reports::ReportControl& rpt, const PreviewSettings& settings) {
            return mainreports::PreviewCoordinateTables(rpt, settings, c.Section);
        });
    }
    case MainReportKind::QuantitySheet:
    case MainReportKind::QuantityList: {
        // Without a callback the builders get empty lists and the sink, through which they report
        // that nothing can be printed.
        const quantity::QuantityLists lists =
            sources_.quantityLists ? sources_.quantityLists() : quantity::QuantityLists{};
        // The builders say themselves when there is no page.
        return RunPages([&](reports::ReportControl& rpt, const PreviewSettings& settings) -> int {
            if (request.kind == MainReportKind::QuantitySheet)
                return MakeQuantitySheetReport(rpt, settings, lists, *sink_);
            // The header type matters only for the list; the sheet ignores it.
            return MakeQuantityListReport(rpt, settings, static_cast<std::int16_t>(request.headerType), lists, *sink_);
        });
    }
    case MainReportKind::CostList: {
        if (request.listTexts == nullptr)
            throw VbError(VbError::kObjectNotSet, "一覧表のデータがありません。");
        const CostListInputs in = CostInputs(request.listTexts);
        // The pages are built at 100 %; the viewer zooms.
        return RunPages([&](reports::ReportControl& rpt, const PreviewSettings& settings) {
            return MakeCostListReport(rpt, settings, in, 100, request.number);
        });
    }
    case MainReportKind::SimpleReport: {
        // Filled only while SimpleReportPages runs, so a request of this kind from elsewhere ends
        // here.
        if (!simpleReport_)
            throw VbError(VbError::kObjectNotSet, std::string(section::kNoResultShown));
        const SimpleReportData data =
            SimpleReportDataOf(CurrentCase(), AnchorResultCount(), simpleReport_->first, simpleReport_->second);
        // The pages are built at 100 %; the viewer zooms.
        return RunPages([&](reports::ReportControl& rpt, const PreviewSettings& settings) {
            return MakeSimpleReport(rpt, settings, data);
        });
    }
    }
    // Reached by a kind that has no case above, since every case returns or throws.
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
    return nullptr;
}

// Runs one writer from start to end on the calling thread. Only the outcome Done gives true;
// exceptions pass through to the caller.
bool MainReportOutputs::RunDocument(results::DocumentStop& stop, const std::function<WordRunOutcome(WordRun&)>& write)
{
    QWidget* owner = Window();
    std::unique_ptr<docx::DocumentDelivery> delivery =
        sources_.delivery ? sources_.delivery(owner, *sink_)
                          : std::make_unique<docx::forms::SaveDocumentDelivery>(owner, *sink_);
    // `out` holds a plain pointer to the delivery, so the delivery is declared first and destroyed
    // last.
    docx::WordOutput out(delivery.get());
    WordSettings settings;
    settings.templateFolder = sources_.factoryDataDir / "DedezoVovi" / "Form";
    settings.anchorTemplateFolder = sources_.factoryDataDir / "DividoDova" / "Form";
    settings.pageNumbers = sources_.pageNumbers ? sources_.pageNumbers() : true;
    std::function<void()> pump = sources_.pumpEvents;
    // The writer occupies this thread, so without pumped events a click on the wait window's
    // cancel would not arrive until the document was finished.
    if (!pump)
        pump = [] { QApplication::processEvents(); };
    // The stop flag is captured by reference and read again at each question, so a cancel made
    // during the run is seen.
    WordRun run(
        out, settings, [&stop] { return stop.requested.load(); }, pump);
    return write(run) == WordRunOutcome::Done;
}

// A failure and a cancel both return Cancelled; the difference for the user is the message, which
// only a failure shows. A missing case counts as a failure too, provided `write` looks it up
// itself, inside the try below.
section::WordOutcome MainReportOutputs::DocumentWaiting(const std::function<WordRunOutcome(WordRun&)>& write)
{
    results::DocumentStop stop;
    // declared after the stop request, which its cancel writes
    widgets::WaitWindow wait(Window());
    wait.setObjectName(QStringLiteral("objWaitForm"));
    wait.setMessage(QStringLiteral("出力中です。しばらくお待ちください。"));
    QObject::connect(&wait, &widgets::WaitWindow::cancelled, [&stop] { stop.requested = true; });
    wait.show();
    try {
        const bool done = RunDocument(stop, write);
        wait.finish();
        return done ? section::WordOutcome::Done : section::WordOutcome::Cancelled;
    } catch (const std::exception& e) {
        // The wait window is finished before the message, so the two don't compete for the user's
        // attention.
        wait.finish();
        sink_->show({e.what(), {}, MessageIcon::Exclamation, MessageButtons::Ok});
        return section::WordOutcome::Cancelled;
    }
}

bool MainReportOutputs::DocumentCostList(const std::string& title, int listKind,
                                         const std::vector<std::vector<std::string>>& listTexts,
                                         results::DocumentStop& stop)
{
    // Gathered before RunDocument, so a missing case throws before any delivery is created. The
    // lists are only pointed to, which holds because the run ends before this returns.
    const CostListInputs in = CostInputs(&listTexts);
    return RunDocument(stop, [&](WordRun& run) { return WordCostList(run, title, listKind, in); });
}

bool MainReportOutputs::DocumentSelectionConditions(results::DocumentStop& stop)
{
    const casedata::DesignCase& c = CurrentCase();
    const anchor::CDataCheck marks = c.DesignDataCheck ? *c.DesignDataCheck : anchor::CDataCheck{};
    return RunDocument(stop, [&](WordRun& run) { return WordSelectionConditions(run, marks, c.AnchorDesign); });
}

bool MainReportOutputs::DocumentPlacementRangeSheet(int sheetType, const results::RangeReportData& data,
                                                    results::DocumentStop& stop)
{
    // Read up front, so a missing case goes straight to the caller as an exception; RangeSheet
    // reads the same flag inside its writer, where it becomes a message.
    const bool ijikanri = CurrentCase().RodoChoice.IsIjikanri != 0;
    return RunDocument(stop, [&](WordRun& run) { return WordPlacementRangeSheet(run, sheetType, data, ijikanri); });
}

void MainReportOutputs::RangeSheet(results::RangeSheetOutput output, int sheetNumber,
                                   const results::RangeReportData& data)
{
    results::MainReportRequest request;
    request.kind = results::MainReportKind::PlacementRange;
    request.number = sheetNumber;
    // The request carries only the address, so `data` must stay alive for as long as the preview
    // can build from it.
    request.rangeData = &data;
    switch (output) {
    case results::RangeSheetOutput::Preview:
        // The false lays the sheet across, as for the coordinate tables below.
        results::frmPreview::ShowForm(Window(), *this, false, request, sources_.previewHooks);
        break;
    case results::RangeSheetOutput::Print:
        results::frmPreview::NotShowForm(Window(), *this, request, sources_.previewHooks);
        break;
    case results::RangeSheetOutput::Word:
        DocumentWaiting([&](WordRun& run) {
            return WordPlacementRangeSheet(run, sheetNumber, data, CurrentCase().RodoChoice.IsIjikanri != 0);
        });
        break;
    }
}

void MainReportOutputs::SimpleReportPages(const section::SimpleReportValues& values,
                                          const std::filesystem::path& picturePng, bool print)
{
    // Kept only while the pages are built: a later kind 0 without a shown
    // pattern is refused.
    simpleReport_.emplace(values, picturePng);
    // A guard instead of a reset at the end, so the values are dropped even when the preview
    // throws.
    struct Forget {
        std::optional<std::pair<section::SimpleReportValues, std::filesystem::path>>& shown;
        ~Forget() { shown.reset(); }
    } forget{simpleReport_};
    results::MainReportRequest request;
    request.kind = results::MainReportKind::SimpleReport;
    if (print)
        results::frmPreview::NotShowForm(Window(), *this, request, sources_.previewHooks);
    else
        results::frmPreview::ShowForm(Window(), *this, true, request, sources_.previewHooks);
}

void MainReportOutputs::PreviewSimpleReport(const section::SimpleReportValues& values,
                                            const std::filesystem::path& picturePng)
{
    SimpleReportPages(values, picturePng, false);
}

void MainReportOutputs::PrintSimpleReport(const section::SimpleReportValues& values,
                                          const std::filesystem::path& picturePng)
{
    SimpleReportPages(values, picturePng, true);
}

void MainReportOutputs::DeleteReportSettingsFile()
{
    // The qualifier is needed: the bare name would find this member and call itself without end.
    mainreports::DeleteReportSettingsFile();
}

section::WordOutcome MainReportOutputs::WordSimpleReport(const section::SimpleReportValues& values,
                                                         const std::filesystem::path& picturePng)
{
    return DocumentWaiting([&](WordRun& run) {
        // Built inside the writer, so a missing case is reported by DocumentWaiting. The values go
        // in directly; simpleReport_ plays no part in the Word path.
        const SimpleReportData data = SimpleReportDataOf(CurrentCase(), AnchorResultCount(), values, picturePng);
        return mainreports::WordSimpleReport(run, data);
    });
}

void MainReportOutputs::PreviewCoordinateTables()
{
    results::MainReportRequest request;
    request.kind = results::MainReportKind::CoordinateTables;
    // The tables lie across the sheet as in the document.
    results::frmPreview::ShowForm(Window(), *this, false, request, sources_.previewHooks);
}

section::WordOutcome MainReportOutputs::WordCoordinateTables()
{
    return DocumentWaiting(
        [this](WordRun& run) { return mainreports::WordCoordinateTables(run, CurrentCase().Section); });
}

void MainReportOutputs::QuantityReport(QWidget* parent, int kind, int headerKind, bool print)
{
    results::MainReportRequest request;
    // Anything but 5 is taken as the list, so kind 6 with print false previews the list lying
    // across.
    request.kind = kind == 5 ? results::MainReportKind::QuantitySheet : results::MainReportKind::QuantityList;
    request.headerType = headerKind;
    if (print) {
        results::frmPreview::NotShowForm(parent, *this, request, sources_.previewHooks);
        return;
    }
    // The sheet stands upright; the list of fourteen columns lies across.
    results::frmPreview::ShowForm(parent, *this, kind == 5, request, sources_.previewHooks);
}

} // namespace tarvek::mainreports::forms
