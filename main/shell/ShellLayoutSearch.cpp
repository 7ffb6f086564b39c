#include "main/shell/ShellLayoutSearch.h"

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/VbError.h"
#include "main/data/DesignCase.h"
#include "main/layout/engine/LayoutConditionsSet.h"
#include "main/layout/engine/LayoutSearchDriver.h"
#include "main/reports/engine/bas_hensu.h"
#include "main/section/engine/StrataPolygons.h"
#include "main/section/forms/SectionPicture.h"
#include "main/section/forms/SectionView.h"
#include "main/shell/engine/CaseRunState.h"
#include "main/shell/forms/AutoCalShellWindows.h"
#include "platform/film/FilmWriter.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/clsHanryoku.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace tarvek::shell {

namespace {

// The film's frames: the section as the window draws it with the pattern
// as its result layer, on a view of its own that is never shown.
class FrameRenderer {
public:
    explicit FrameRenderer(const section::SlopeSection& s) : view_(s) {}

    QImage frame(const section::DisplayList& pattern)
    {
        view_.SetResult(pattern);
        return view_.View().pictureImage(film::kFrameSide);
    }

private:
    section::PatternPictureView view_;
};

// One finished pattern on its way to the window's thread: what the search
// showed for each stored result and the frames it asked for, in the order it
// did, then the pattern's drawing and the bar's value.
struct FilmFrame {
    section::DisplayList Drawing;
};
using PatternStep = std::variant<layout::ResultDisplay, layout::RowLengthGrids, FilmFrame>;
struct FinishedPattern {
    std::vector<PatternStep> Steps;
    section::DisplayList Drawing;
    int ResultCounter = 0;
};

// Where the worker waits after each pattern until the window's thread has
// taken it, and what it is told there.
class PatternGate {
public:
    enum class Answer { Go, Stop, Fail };

    // On the worker: blocks until the window answers.
    Answer Wait(std::string& failure)
    {
        std::unique_lock lock(mutex_);
        answered_.wait(lock, [this] { return answer_.has_value(); });
        const Answer a = *std::exchange(answer_, std::nullopt);
        failure = std::exchange(failure_, std::string());
        return a;
    }

    // On the window's thread.
    void Give(Answer a, std::string failure = {})
    {
        {
            const std::lock_guard lock(mutex_);
            answer_ = a;
            failure_ = std::move(failure);
        }
        answered_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable answered_;
    std::optional<Answer> answer_;
    std::string failure_;
};

// The window's side of a run, on the window's thread: the bar, each pattern
// drawn as it comes, the film, and the answer to the worker.
class SearchWindow {
public:
    SearchWindow(section::SearchProgressView& view, section::SearchProgress& progress, const section::SlopeSection& s,
                 film::FilmWriter* film, PatternGate& gate)
        : view_(view), progress_(progress), film_(film), gate_(gate)
    {
        if (film_ != nullptr)
            renderer_.emplace(s);
    }

    // From any thread: f runs on the window's thread, after everything
    // posted before it.
    void Post(std::function<void()> f) { QMetaObject::invokeMethod(&context_, std::move(f), Qt::QueuedConnection); }

    void Started(int total)
    {
        view_.SetProgressRange(total);
        view_.SetProgressBarVisible(true);
    }

    void Show(const FinishedPattern& pattern)
    {
        try {
            for (const PatternStep& step : pattern.Steps)
                std::visit([this](const auto& s) { show(s); }, step);
            view_.ShowSearchPattern(pattern.Drawing);
            view_.SetProgressValue(pattern.ResultCounter);
        } catch (const std::exception& e) {
            // the worker ends the search through its end steps with this
            gate_.Give(PatternGate::Answer::Fail, e.what());
            return;
        } catch (...) {
            gate_.Give(PatternGate::Answer::Fail, "unknown error");
            return;
        }
        // Once the window has handled what the user did meanwhile.
        awaiting_ = true;
        QTimer::singleShot(0, &context_, [this] { answerWhenNoQuestionIsOpen(); });
    }

private:
    void show(const layout::ResultDisplay& d)
    {
        view_.ShowSearchResult({d.BondLength, d.BondOutOfRange, d.Syubetu, d.Tendon, d.AncRyoku, d.ResultNumber});
    }

    void show(const layout::RowLengthGrids& grids)
    {
        std::vector<section::PatternRow> rows;
        section::PatternTotals totals;
        layout::ToWindowGrids(grids, rows, totals);
        view_.ShowRowLengthGrids(rows, totals);
    }

    void show(const FilmFrame& frame)
    {
        if (film_ == nullptr)
            return;
        const film::FilmStatus status = film_->addFrame(renderer_->frame(frame.Drawing));
        if (!status.ok)
            throw std::runtime_error(status.message);
    }

    // A question open on the screen (the stop question, a library's box)
    // holds the search before its next pattern, and its answer counts. A box
    // is hidden before its caller has the answer (the stop flag is set after
    // the box is gone), so the answer waits until the box is destroyed; a
    // modal window that is only hidden is waited for over two more polls.
    void answerWhenNoQuestionIsOpen()
    {
        if (!awaiting_)
            return;
        if (QWidget* open = QApplication::activeModalWidget()) {
            if (open != question_) {
                question_ = open;
                hiddenPolls_ = 0;
                QObject::connect(
                    open, &QObject::destroyed, &context_, [this] { answerWhenNoQuestionIsOpen(); },
                    Qt::QueuedConnection);
            }
            pollAgain();
            return;
        }
        if (question_ != nullptr && ++hiddenPolls_ <= 2) {
            pollAgain();
            return;
        }
        question_ = nullptr;
        awaiting_ = false;
        gate_.Give(progress_.Stopped() ? PatternGate::Answer::Stop : PatternGate::Answer::Go);
    }

    void pollAgain()
    {
        QTimer::singleShot(kQuestionPollMs, &context_, [this] { answerWhenNoQuestionIsOpen(); });
    }

    static constexpr int kQuestionPollMs = 20;

    bool awaiting_ = false; // a pattern was taken and the worker waits for its answer
    QPointer<QWidget> question_;
    int hiddenPolls_ = 0;
    QObject context_;
    section::SearchProgressView& view_;
    section::SearchProgress& progress_;
    film::FilmWriter* film_;
    std::optional<FrameRenderer> renderer_;
    PatternGate& gate_;
};

// The search's observer on the worker: collects each pattern and hands it to
// the window's thread, then waits there for the answer. The worker's own
// stop flag is the one the search reads.
class WorkerObserver : public layout::LayoutSearchObserver {
public:
    WorkerObserver(SearchWindow& window, PatternGate& gate, section::SearchProgress& own)
        : window_(window), gate_(gate), own_(own)
    {
    }

    void Started(int total) override
    {
        window_.Post([w = &window_, total] { w->Started(total); });
    }
    void ShowResult(const layout::ResultDisplay& display) override { pattern_->Steps.emplace_back(display); }
    void ShowRowLengthGrids(const layout::RowLengthGrids& grids) override { pattern_->Steps.emplace_back(grids); }
    void CaptureFrame(const section::DisplayList& pattern) override
    {
        pattern_->Steps.emplace_back(FilmFrame{pattern});
    }

    void PatternFinished(const layout::SearchPatternReport& report) override
    {
        pattern_->Drawing = *report.Drawing;
        pattern_->ResultCounter = report.ResultCounter;
        window_.Post([w = &window_, p = std::shared_ptr<const FinishedPattern>(std::move(pattern_))] { w->Show(*p); });
        pattern_ = std::make_unique<FinishedPattern>();
        std::string failure;
        switch (gate_.Wait(failure)) {
        case PatternGate::Answer::Go:
            break;
        case PatternGate::Answer::Stop:
            own_.StopRequested = -1;
            break;
        case PatternGate::Answer::Fail:
            throw std::runtime_error(failure);
        }
    }

private:
    SearchWindow& window_;
    PatternGate& gate_;
    section::SearchProgress& own_;
    std::unique_ptr<FinishedPattern> pattern_ = std::make_unique<FinishedPattern>();
};

// While the worker owns the case and the libraries nothing on the window's
// thread may reach them: no window closes (the main window would offer to
// save the case), the application does not quit, and the timers of a locked
// window (the main window's auto-save) wait. Boxes and dialogs close as
// ever: the stop question and a library's box are among them.
class RunGuard : public QObject {
public:
    RunGuard() { QCoreApplication::instance()->installEventFilter(this); }
    ~RunGuard() override { QCoreApplication::instance()->removeEventFilter(this); }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            if (auto* w = qobject_cast<QWidget*>(watched);
                w != nullptr && w->isWindow() && qobject_cast<QDialog*>(w) == nullptr) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::Quit:
            return true;
        case QEvent::Timer:
            if (auto* timer = qobject_cast<QTimer*>(watched); timer != nullptr && timer->parent() != nullptr) {
                if (auto* owner = qobject_cast<QWidget*>(timer->parent()); owner != nullptr && !owner->isEnabled())
                    return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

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
    return ShowLayoutConditions(parent, case_, anchors_, hanryoku_, paths_, messages_, hooks, rsiRepeatPour_);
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
                                        mainreports::HanryokuKindName(c.HanDesign, true),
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

    // The worker's run; the window's thread answers its patterns meanwhile
    // in an event loop of its own, which ends when the worker has finished.
    PatternGate gate;
    SearchWindow window(view, progress, case_.Section, film.get(), gate);
    const layout::LayoutSearchCase searchCase = parts.searchCase(case_, view.DrawScaffold());
    layout::LayoutSearchOutcome outcome;
    std::exception_ptr escaped;
    {
        const RunGuard guard;
        running_ = true;
        QEventLoop loop;
        std::atomic<bool> done = false;
        std::thread worker([&] {
            try {
                section::SearchProgress own;
                WorkerObserver observer(window, gate, own);
                outcome = layout::RunLayoutSearch(searchCase, parts.libraries(), case_.SearchTables, own, observer);
            } catch (...) {
                escaped = std::current_exception();
            }
            done = true;
            window.Post([l = QPointer<QEventLoop>(&loop)] {
                if (l)
                    l->quit();
            });
        });
        loop.exec();
        // Only an application told to end leaves the loop early: the search
        // then stops after its pattern.
        if (!done)
            gate.Give(PatternGate::Answer::Stop);
        worker.join();
        running_ = false;
    }

    view.SetProgressValue(0);
    view.SetProgressBarVisible(false);
    std::optional<Message> failure = outcome.Failure;
    // The film keeps the frames of the finished patterns, whatever ended the
    // search; a film that cannot be written is said unless a failure was.
    if (film) {
        const film::FilmStatus closed = film->close();
        if (!closed.ok && !failure)
            failure = Message{closed.message, "", MessageIcon::Exclamation};
    }
    if (escaped)
        std::rethrow_exception(escaped);
    if (failure)
        messages_.show(*failure);
    if (outcome.Refusal)
        messages_.show(*outcome.Refusal);
}

bool ShellLayoutSearch::DrawPattern(int index, const anchor::TypKekka& pattern, bool withScaffold,
                                    section::PatternDrawing& out)
{
    // the worker owns the tables and the libraries while a search runs
    if (running_)
        return false;
    // Only a stored result of the case's search can be rebuilt, and only the
    // one the window means.
    layout::LayoutSearchTables& tables = case_.SearchTables;
    if (index < 0 || index >= tables.StoredResultCount ||
        static_cast<std::size_t>(index) >= tables.PatternResults.size())
        return false;
    const anchor::TypKekka& stored = tables.PatternResults[static_cast<std::size_t>(index)];
    if (stored.Kankaku != pattern.Kankaku || stored.Dansuu != pattern.Dansuu || stored.Anckeikaku != pattern.Anckeikaku)
        return false;

    const CaseParts parts(case_, anchors_, hanryoku_);
    layout::DrawnResult drawn = layout::DrawLayoutResult(parts.searchCase(case_, withScaffold), parts.libraries(),
                                                         tables, index, out.Cad, out.Notes);
    out.VerticalSpacing = drawn.VerticalSpacing;
    out.BodyLength = drawn.BondLength;
    layout::ToWindowGrids(drawn.Grids, out.Rows, out.Totals);
    out.Layer = std::move(drawn.Drawing);
    return true;
}

} // namespace tarvek::shell
