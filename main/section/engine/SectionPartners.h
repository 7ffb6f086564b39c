#pragma once
// The parts of the program the automatic-calculation window reaches that are
// built elsewhere: the layout conditions and the search, the results
// window, the CAD export, the save of the whole case and the main window's
// settings commands; and the result tables of the search as the window reads
// them. Until a part exists its stand-in says "この画面はまだ使用できません。"
// and answers as cancelled.

#include "anchorcalc/engine/AncResultRecords.h"
#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "main/cadlink/engine/CadOutput.h"
#include "main/geometry/DisplayList.h"
#include "main/section/engine/SearchProgress.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::section {

// What the drawing of one pattern gives back besides its layer. While the
// CAD export redraws the shown result, Cad and Notes are its drawing control
// and its annotation lists (both null otherwise): the pattern's structures
// and annotations go there as well.
struct PatternDrawing {
    layout::CadOutput* Cad = nullptr;
    layout::CadAnnotations* Notes = nullptr;
    double VerticalSpacing = 0.0;
    double BodyLength = 0.0;
    std::vector<PatternRow> Rows;
    PatternTotals Totals;
    DisplayList Layer;
};

// The result tables of the search (saved copies in search order and the
// working copies the results window sorts), read and cleared through here so
// that nothing reads past their ends.
class PatternTables {
public:
    virtual ~PatternTables() = default;
    virtual int PatternCount() const = 0;
    virtual int ResultRowCounter() const = 0;
    // Entry `index` of the saved table; null outside it.
    virtual const anchor::TypKekka* Saved(int index) const = 0;
    // Every saved entry copied over the working tables (the search order
    // back), when there are result rows.
    virtual void RestoreSearchOrder() = 0;
    // ResultRowCounter = PatternCount.
    virtual void CountAllPatterns() = 0;
    // Counters 0; each table one empty entry, nothing of the search left.
    virtual void Clear() = 0;
};

// The tables as the case keeps them (DesignCase::SearchTables): the count of
// patterns is the stored result count, the row counter the result counter.
class CasePatternTables : public PatternTables {
public:
    explicit CasePatternTables(casedata::DesignCase& designCase) : case_(&designCase) {}
    int PatternCount() const override;
    int ResultRowCounter() const override;
    const anchor::TypKekka* Saved(int index) const override;
    void RestoreSearchOrder() override;
    void CountAllPatterns() override;
    void Clear() override;

private:
    casedata::DesignCase* case_;
};

// The layout conditions, the search and the drawing of one of its patterns.
class LayoutSearch {
public:
    virtual ~LayoutSearch() = default;
    // The conditions dialog; true when the user accepted and asked for the
    // search.
    virtual bool ShowConditions() = 0;
    // Runs the search: it clears `progress`'s stop flag when it starts,
    // shows the bar through `view` and leaves its pattern loop once the
    // flag is set.
    virtual void Run(SearchProgress& progress, SearchProgressView& view) = 0;
    // Pattern `index` of the saved table drawn; false when it cannot be.
    virtual bool DrawPattern(int index, const anchor::TypKekka& pattern, bool withScaffold, PatternDrawing& out) = 0;
};

// The results window (modal).
class ResultsWindow {
public:
    virtual ~ResultsWindow() = default;
    virtual void Show() = 0;
};

// The result the window shows, drawn again for the CAD export (with the
// export's Cad and Notes in `out`); false when no search has been run or no
// result is shown.
class ShownResultDrawing {
public:
    virtual ~ShownResultDrawing() = default;
    virtual bool RedrawShown(PatternDrawing& out) = 0;
};

// The CAD export of the section (modal).
class CadExport {
public:
    virtual ~CadExport() = default;
    virtual void Show(ShownResultDrawing& shown) = 0;
};

// What the window asks of the main window: the save of the whole case under
// a chosen name, its settings commands (0 anchors, 1 reaction bodies, 2
// estimate) and the name of the open project file.
class CaseCommands {
public:
    virtual ~CaseCommands() = default;
    virtual void SaveCaseAs() = 0;
    virtual void OpenSettings(std::int16_t index) = 0;
};

class LayoutSearchStandIn : public LayoutSearch {
public:
    explicit LayoutSearchStandIn(MessageSink& sink) : sink_(&sink) {}
    bool ShowConditions() override;
    void Run(SearchProgress& progress, SearchProgressView& view) override;
    bool DrawPattern(int, const anchor::TypKekka&, bool, PatternDrawing&) override { return false; }

private:
    MessageSink* sink_;
};

class ResultsWindowStandIn : public ResultsWindow {
public:
    explicit ResultsWindowStandIn(MessageSink& sink) : sink_(&sink) {}
    void Show() override { ShowNotAvailable(*sink_); }

private:
    MessageSink* sink_;
};

class CadExportStandIn : public CadExport {
public:
    explicit CadExportStandIn(MessageSink& sink) : sink_(&sink) {}
    void Show(ShownResultDrawing&) override { ShowNotAvailable(*sink_); }

private:
    MessageSink* sink_;
};

class CaseCommandsStandIn : public CaseCommands {
public:
    explicit CaseCommandsStandIn(MessageSink& sink) : sink_(&sink) {}
    void SaveCaseAs() override { ShowNotAvailable(*sink_); }
    void OpenSettings(std::int16_t) override { ShowNotAvailable(*sink_); }

private:
    MessageSink* sink_;
};

} // namespace tarvek::section
