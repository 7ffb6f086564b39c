#pragma once
// The anchor selection conditions as a Word document: a portrait document
// of one header template, one template per filter group (the group's
// template when one of its marks is on, its "なし" template when none is)
// and one list template of the case's anchor methods, the same content as
// the page of SelectionConditions.h.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "main/reports/engine/basWordOut.h"

namespace tarvek::mainreports {

// The document name the finished report is offered under (".docx" added).
inline constexpr std::string_view kSelectionConditionsDocument = "アンカー選定条件";

// The templates and marks: "選定条件ヘッダー.doc", the groups, "選定条件一覧.doc"
// with "#Anc<n>#" for each listed method, then every place left unfilled
// cleared. Stops quietly when the output stops writing.
void WriteSelectionConditions(WordRun& run, const anchor::CDataCheck& check, const anchor::typANCINF& anchor);

// The whole report on a begun document: the template folder, the content,
// then page numbers (when set) and the portrait A4 set-up.
void BuildSelectionConditions(WordRun& run, const anchor::CDataCheck& check, const anchor::typANCINF& anchor);

// The entry of the results window's Word button: one run of RunWordReport.
// Cancelled when the wait window stopped it or the save was cancelled;
// throws VbError when it failed (nothing is delivered then).
WordRunOutcome WordSelectionConditions(WordRun& run, const anchor::CDataCheck& check, const anchor::typANCINF& anchor);

} // namespace tarvek::mainreports
