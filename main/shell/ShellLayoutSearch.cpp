#include "main/shell/ShellLayoutSearch.h"

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/VbError.h"
#include "main/data/DesignCase.h"
#include "main/layout/engine/LayoutConditionsSet.h"
#include "main/layout/engine/LayoutSearchDriver.h"
#include "main/section/engine/SectionRedraw.h"
#include "main/section/engine/StrataPolygons.h"
#include "main/section/engine/StrataRecognition.h"
#include "main/section/forms/SectionView.h"
#include "main/shell/engine/CaseRunState.h"
#include "main/shell/forms/AutoCalShellWindows.h"
#include "platform/film/FilmWriter.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/clsHanryoku.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tarvek::shell {

namespace {

// The film's frames: the section as the window draws it (grid, strata,
// lines, ranges) with the pattern as its result layer, on a view of its own
// that is never shown.
class FrameRenderer {
public:
    explicit FrameRenderer(const section::SlopeSection& s)
    {
        const section::SectionViewTransform transform = layout::SearchViewTransform(s);
        view_.setTransform(transform);
        section::SectionLayers layers;
        section::RedrawSection(s, -1, transform, section::StandardDrawingParts(), layers);
        section::StrataPolygonSet polygons;
        const int built = section::BuildStrataPolygons(s, section::StrataBottom(s.SectionDrawRange), polygons);
        layers.Strata = section::DrawStrataPolygons(polygons, std::min(built, section::kMaxStrata), s.StrataSettings);
        view_.setLayer("Background", std::move(layers.Background));
        view_.setLayer("Strata", std::move(layers.Strata));
        view_.setLayer("Lines", std::move(layers.Lines));
        view_.setLayer("SlopeRanges", std::move(layers.SlopeRanges));
        view_.setLayer("Result", {});
    }

    QImage frame(const section::DisplayList& pattern)
    {
        view_.setLayer("Result", pattern);
        return view_.pictureImage(film::kFrameSide);
    }

private:
    section::SectionView view_;
};

// The row grids as the window's result view shows them.
void ToWindowGrids(const layout::RowLengthGrids& grids, std::vector<section::PatternRow>& rows,
                   section::PatternTotals& totals)
{
    rows.clear();
    for (const layout::RowLengthLine& r : grids.Rows)
        rows.push_back({r.FreeLength, r.AnchorLength, r.SlipAngle, r.FreeLengthColour});
    const layout::RowLengthTotals& t = grids.Totals;
    totals = {t.FreeLengthSum, t.AnchorLengthSum, t.FreeLengthPer10m, t.AnchorLengthPer10m, t.Theta, t.ThetaModeName};
}

// The window during the search: the bar, the pattern drawn as it comes, the
// window's events once per pattern, and the film.
class WindowObserver : public layout::LayoutSearchObserver {
public:
    WindowObserver(section::SearchProgressView& view, const section::SlopeSection& s, film::FilmWriter* film)
        : view_(view), film_(film)
    {
        if (film_ != nullptr)
            renderer_.emplace(s);
    }

    void Started(int total) override
    {
        view_.SetProgressRange(total);
        view_.SetProgressBarVisible(true);
    }

    void ShowResult(const layout::ResultDisplay& display) override
    {
        view_.ShowSearchResult({display.BondLength, display.BondOutOfRange, display.Syubetu, display.Tendon,
                                display.AncRyoku, display.ResultNumber});
    }

    void ShowRowLengthGrids(const layout::RowLengthGrids& grids) override
    {
        std::vector<section::PatternRow> rows;
        section::PatternTotals totals;
        ToWindowGrids(grids, rows, totals);
        view_.ShowRowLengthGrids(rows, totals);
    }

    void CaptureFrame(const section::DisplayList& pattern) override
    {
        if (film_ == nullptr)
            return;
        const film::FilmStatus status = film_->addFrame(renderer_->frame(pattern));
        if (!status.ok)
            throw std::runtime_error(status.message);
    }

    void PatternFinished(const layout::SearchPatternReport& report) override
    {
        view_.ShowSearchPattern(*report.Drawing);
        view_.SetProgressValue(report.ResultCounter);
        view_.ProcessEvents();
    }

private:
    section::SearchProgressView& view_;
    film::FilmWriter* film_;
    std::optional<FrameRenderer> renderer_;
};

// The case's tables as the window reads them: the results, their saved copy
// and the two counts. The case keeps its detail rows in another record; they
// are sized along so every index the window reads exists.
void HandTablesToCase(const layout::LayoutSearchTables& t, casedata::DesignCase& c)
{
    c.PatternResults = t.PatternResults;
    c.PatternResultsSaved = t.PatternResultsSaved;
    c.PatternDetails.assign(std::max<std::size_t>(t.PatternResults.size(), 1), {});
    c.PatternDetailsSaved.assign(std::max<std::size_t>(t.PatternResultsSaved.size(), 1), {});
    c.PatternCount = t.StoredResultCount;
    c.ResultRowCounter = t.ResultCounter;
}

} // namespace

ShellLayoutSearch::ShellLayoutSearch(const AppPaths& paths, casedata::DesignCase& designCase, CaseRunState& runState,
                                     anchor::clsAnchor& anchors, reaction::clsHanryoku& hanryoku, MessageSink& messages,
                                     std::function<void(float)> showPr)
    : paths_(paths), case_(designCase), runState_(runState), anchors_(anchors), hanryoku_(hanryoku),
      messages_(messages), showPr_(std::move(showPr))
{
}

bool ShellLayoutSearch::ShowConditions()
{
    // The main window is disabled while the automatic-calculation window is
    // up, so the dialog belongs to the window the user clicked in.
    QWidget* parent = QApplication::activeWindow();
    layout::AutoCalStoreHooks hooks;
    // The window puts this copy back when it closes: accepted conditions
    // must survive that.
    hooks.SavedAnchorDesign = &runState_.AnchorDesignSnapshot;
    hooks.ShowPr = showPr_;
    return ShowLayoutConditions(parent, case_, anchors_, hanryoku_, paths_, messages_, hooks);
}

namespace {

// Everything the search and the redraw read of the open case.
struct CaseParts {
    anchor::AncLimit limits;
    std::shared_ptr<reaction::CDataGenbaFrameList> frames;
    std::shared_ptr<reaction::CDataUragome> uragome;
    std::unique_ptr<layout::SizingCase> sizing;
    std::unique_ptr<layout::ClsAnchorPatternLibrary> anchorLib;
    std::unique_ptr<layout::ClsHanryokuSizingLibrary> reactionLib;

    CaseParts(casedata::DesignCase& c, anchor::clsAnchor& anchors, reaction::clsHanryoku& hanryoku)
        : limits(anchors.AncLimitGet()),
          frames(c.DesignGenbaFrameList ? c.DesignGenbaFrameList : hanryoku.GetGenbaFrameListClone()),
          uragome(c.DesignUragome ? c.DesignUragome : std::make_shared<reaction::CDataUragome>())
    {
        if (!c.DesignSeinouKeisuu)
            throw VbError(VbError::kInvalidArgument, "The case has no limit-state materials");
        sizing = std::make_unique<layout::SizingCase>(
            layout::SizingCase{c.HanDesign, c.HanDesign2, *frames, *c.DesignSeinouKeisuu, c.Layout});
        anchorLib = std::make_unique<layout::ClsAnchorPatternLibrary>(anchors);
        reactionLib = std::make_unique<layout::ClsHanryokuSizingLibrary>(hanryoku);
    }

    layout::LayoutSearchCase searchCase(casedata::DesignCase& c, bool drawScaffold) const
    {
        return layout::LayoutSearchCase{c.Section,
                                        c.Layout,
                                        c.AnchorDesign,
                                        *sizing,
                                        c.AncSelectNumType,
                                        c.AncSelectType,
                                        c.DesignDataCheck,
                                        limits,
                                        c.DesignThicknessList.get(),
                                        *uragome,
                                        c.RodoChoice,
                                        c.HanDesign.Han_Title,
                                        drawScaffold};
    }
    layout::LayoutSearchLibraries libraries() const { return {*anchorLib, *reactionLib}; }
};

} // namespace

void ShellLayoutSearch::Run(section::SearchProgress& progress, section::SearchProgressView& view)
{
    progress.StopRequested = 0;
    runState_.PatternCostsPending = 1;
    const CaseParts parts(case_, anchors_, hanryoku_);
    const layout::typLayoutConditions& cond = case_.Layout.LayoutConditions;

    // A film that cannot be started is said before the search, which then
    // runs without it.
    std::unique_ptr<film::FilmWriter> film;
    if (cond.FilmEnabled == -1) {
        film = std::make_unique<film::FilmWriter>();
        const film::FilmStatus opened = film->open(std::filesystem::path(
            std::u8string(reinterpret_cast<const char8_t*>(cond.FilmPath.data()), cond.FilmPath.size())));
        if (!opened.ok) {
            messages_.show({opened.message, "", MessageIcon::Exclamation});
            film.reset();
        }
    }

    WindowObserver observer(view, case_.Section, film.get());
    const layout::LayoutSearchOutcome outcome = layout::RunLayoutSearch(parts.searchCase(case_, view.DrawScaffold()),
                                                                        parts.libraries(), tables_, progress, observer);

    view.SetProgressValue(0);
    view.SetProgressBarVisible(false);
    HandTablesToCase(tables_, case_);
    std::optional<Message> failure = outcome.Failure;
    // The film keeps the frames of the finished patterns, whatever ended the
    // search; a film that cannot be written is said unless a failure was.
    if (film) {
        const film::FilmStatus closed = film->close();
        if (!closed.ok && !failure)
            failure = Message{closed.message, "", MessageIcon::Exclamation};
    }
    if (failure)
        messages_.show(*failure);
    if (outcome.Refusal)
        messages_.show(*outcome.Refusal);
}

bool ShellLayoutSearch::DrawPattern(int index, const anchor::TypKekka& pattern, bool withScaffold,
                                    section::PatternDrawing& out)
{
    // Only a result of this session's search can be rebuilt, and only the one
    // the window means (the case may have been opened since).
    if (index < 0 || index >= tables_.StoredResultCount ||
        static_cast<std::size_t>(index) >= tables_.PatternResults.size())
        return false;
    const anchor::TypKekka& stored = tables_.PatternResults[static_cast<std::size_t>(index)];
    if (stored.Kankaku != pattern.Kankaku || stored.Dansuu != pattern.Dansuu || stored.Anckeikaku != pattern.Anckeikaku)
        return false;

    const CaseParts parts(case_, anchors_, hanryoku_);
    layout::DrawnResult drawn =
        layout::DrawLayoutResult(parts.searchCase(case_, withScaffold), parts.libraries(), tables_, index);
    out.VerticalSpacing = drawn.VerticalSpacing;
    out.BodyLength = drawn.BondLength;
    ToWindowGrids(drawn.Grids, out.Rows, out.Totals);
    out.Layer = std::move(drawn.Drawing);
    return true;
}

} // namespace tarvek::shell
