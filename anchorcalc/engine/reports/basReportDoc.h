#pragma once
// The anchor-works document report: the design calculation report of one
// result row and the calculation list of all rows, written as one .docx from
// the templates of the form folder through docx::WordOutput.
//
// A run is a driver (OutputReportDoc, OutputListDoc) calling sections in a
// fixed order. Each section inserts its templates and fills their
// placeholders; it returns true when it wrote or skipped its pages and false
// when an error stopped it. A section that fails records what failed and why
// (Guarded below); the driver then ends the document with nothing handed
// over and shows that once, so a failed report never looks like a finished
// one. A cancel (writer status 2) ends the run silently with the result 1.
//
// The page filter: a section writes only when OutputMode is not 2 and the
// page counter has reached FirstOutputPage; a skipped section still advances
// the heading and page counters, so numbers come out the same either way.

#include "anchorcalc/engine/AnchorState.h"
#include "common/MessageSink.h"
#include "platform/docx/WordOutput.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tarvek::anchor::basReportDoc {

using docx::WordOutput;

// ---- the drivers ----------------------------------------------------------

// What a driver needs beyond the library's state: the writer (with its
// delivery), where messages go, and a hook the windows pump their events in
// between sections (the wait window's Cancel sets the writer's status 2).
struct DocRun {
    WordOutput& wd;
    MessageSink& sink;
    std::function<void()> processEvents;
};

// The design calculation report of the selected row (AnchorState::PosCheckNo
// in the result list's sort order). firstPage: the first page written (the
// callers pass 0); when OutputMode is 2 at the end it returns the page
// count. Returns 1 when the user cancelled, else 0. A failed section or
// writer state is shown through the run's sink; nothing is handed over.
std::int16_t OutputReportDoc(AnchorState& state, DocRun& run, std::int16_t& firstPage);

// The calculation list of all result rows. Same result as OutputReportDoc.
std::int16_t OutputListDoc(AnchorState& state, DocRun& run, std::int16_t firstPage);

// ---- the frame's helpers ----------------------------------------------------

// Whether a section writes now: OutputMode is not 2 and the page counter has
// reached FirstOutputPage.
bool Writing(const AnchorState& state);

// Advances the heading counters at `level` (0, 1, 2) and, when write is 1,
// replaces "#" + key + "#" by the number ("3", "3．1", "3．1．2").
void SetHeadingNumber(AnchorState& state, WordOutput& wd, std::int16_t write, std::int16_t level, std::string_view key);

// A page break when write is 1 (true then); the page counter grows by 1
// either way.
bool InsertNewPage(AnchorState& state, WordOutput& wd, std::int16_t write);
// A section break when write is 1 (true then); the counter grows by `pages`.
bool InsertNewSection(AnchorState& state, WordOutput& wd, std::int16_t write, std::int16_t pages);

// name + "_SI" when unit is 1, else name: the SI variant of a template or a
// key.
std::string AddUnitSuffix(std::string_view name, std::int16_t unit);

// The bottom line of the last row, then the top line of table `table`.
void DrawTableLines(WordOutput& wd, int table, int width);

// UnitTexts, UnitFormats and the texts of result row `row` (calculation
// order). A row or an index of it outside its list is a VbError naming it.
void PrepareReportTexts(AnchorState& state, std::int16_t row);

// The tendon selection sheet of the row's method inside the page filter
// (none for a method without one).
bool InsertSelectionSheet(AnchorState& state, WordOutput& wd, std::int16_t row);
// The sheet's template name for a method code and tendon type, "" when the
// method has none.
std::string SelectionSheetName(std::int16_t methodCode, std::int16_t tendonType);

// Runs a section's body: true when it ran to its end; false when it threw,
// after recording `section` (what the user is told failed, e.g.
// "テンドンの許容引張力") and the error in state.ReportDoc. printError: the
// section reports its failure as the print-environment error.
bool Guarded(AnchorState& state, std::string_view section, const std::function<void()>& body, bool printError = false);

// ---- the calculation list -----------------------------------------------------

// The list's template, the Word row after which its table is filled and the
// row layout (clsAncDLLALLList::UseFileFlg).
struct ListTemplate {
    std::string name;
    int headerRows = 0;
    long layout = 0;
};
ListTemplate ChooseListTemplate(const AnchorState& state, bool withFreeLength);
docx::TableRows BuildListRows(const AnchorState& state, long layout);
void FillListPerimeter(const AnchorState& state, WordOutput& wd);

// ---- the sections, in report order ------------------------------------------------
// `row` is the chosen result row (calculation order). Each section's own
// failure rule is the one its comment gives; "no result" ones throw to their
// caller.

// Design conditions: form 0 the list's, 1 the report's; rowNumber the
// displayed row (1-based). Returns 0.
std::int16_t WriteDesignConditions(AnchorState& state, WordOutput& wd, std::int16_t form, std::int16_t rowNumber);
// Result tables (they begin with the design conditions). 1 done, 0 failed.
std::int16_t WriteResultTables(AnchorState& state, WordOutput& wd, std::int16_t row);
bool OutputExternalForceDoc(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteFrictionSections(AnchorState& state, WordOutput& wd, std::int16_t row);
bool OutputAnchorForceDoc(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteSslFractureLoad(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteSslmClosureLength(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteSslpClosureLength(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteTendonSection(AnchorState& state, WordOutput& wd, std::int16_t row);
void WriteTensileTextTusTys(AnchorState& state, WordOutput& wd, std::int16_t row);
void WriteTensileTextTus(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteSslRestraintLength(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteSslAnchorType(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteSslBondCheck(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteWedgeRestraintLength(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteRsiBodyLength(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteBondLengthSections(AnchorState& state, WordOutput& wd, std::int16_t row);
// Throws to its caller (WriteBondLengthSections).
void WriteSeeeBondSections(AnchorState& state, WordOutput& wd, std::int16_t row);
bool WriteBodyLengthSections(AnchorState& state, WordOutput& wd, std::int16_t row);
// One result record (a row or an altered copy of it) against referenceLa.
// Throws to its caller.
void WriteFrictionBodyLength(AnchorState& state, WordOutput& wd, const typCALRES& record, float& referenceLa);
// KTB (3) and SuperMC (8): 1 when anything was written, 0 when every part
// was skipped. Throws to its caller.
std::int16_t WriteBearingBodySections(AnchorState& state, WordOutput& wd, std::int16_t row, std::int16_t method);
bool OutputAnchorLengthDoc(AnchorState& state, WordOutput& wd, std::int16_t row);

} // namespace tarvek::anchor::basReportDoc
