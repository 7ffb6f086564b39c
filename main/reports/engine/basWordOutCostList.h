#pragma once
// The cost list (工事費一覧表) as a Word document: the header of page 1
// ("List_Header.doc"), then per page the title template of the body's
// family and options ("List_Title_Genba0_Day.doc" ...) with its units, and
// one clsAnchorList row per listed pattern filled into the title's table
// from table row 6 on. A4 landscape; page 1 holds 10 patterns, every
// further page 25.

#include "main/reports/engine/CostListInputs.h"
#include "main/reports/engine/basWordOut.h"
#include "main/reports/engine/clsAnchorList.h"

#include <string>

namespace tarvek::mainreports {

// The data rows of every title template's table begin here.
inline constexpr int kCostListFirstTableRow = 6;

// The template, row layout and field count of a family and its options.
struct CostListTemplate {
    std::string file; // "List_Title_Niji0_Day.doc"
    long layout;      // clsAnchorList::UseFileFlg
    int fields;
};
CostListTemplate CostListTemplateOf(int typeHan, bool maintenance, int dayFlag);

// The whole list as one document under the title (the body kind's bare
// name): throws VbError when it fails, Cancelled when it was stopped.
WordRunOutcome WordCostList(WordRun& run, const std::string& title, int dayFlag, const CostListInputs& in);

// Writes every page (the driver of the run).
void BuildCostList(WordRun& run, const std::string& title, int dayFlag, const CostListInputs& in);
// Page 1's header.
void WriteCostListHeader(WordRun& run, const CostListInputs& in);
// The units and size titles of one page.
void WriteCostListUnits(docx::WordOutput& out, int typeHan);
// The reaction-body name of one page.
void WriteCostListKindName(docx::WordOutput& out, const std::string& title, const CostListInputs& in);
// Fills one row object from list row `row` (0-based).
void FillCostListRow(clsAnchorList& item, const CostListInputs& in, int row, int dayFlag);

} // namespace tarvek::mainreports
