#pragma once
// The small report helpers the main program's windows and reports share:
// the current reaction-body kind's name, bare or in parentheses, the suffix
// naming its chosen product sub-type, and the removal of the report pages a
// preview leaves in the image store.

#include "platform/reports/engine/ReportImageStore.h"
#include "reaction/engine/HanRecords.h"

#include <string>

namespace tarvek::mainreports {

// `Han_Title` when bare, else "(" + `Han_Title` + ")".
std::string HanryokuKindName(const reaction::typHanInf& han, bool bare);

// The sub-type suffix of the kind ("(クロス)", "(N型)", ...) by `Type_Han`
// and the product's sub-type field; "" for the kinds without one, and for
// a value the kind does not know.
std::string HanryokuKindSuffix(const reaction::typHanInf& han, const reaction::typHan2Inf& han2);

// Drops the pages kept under "ANC_SET.rdf"; true when there were any.
bool DeleteReportSettingsFile(reports::ReportImageStore& store = reports::ReportImageStore::Process());

} // namespace tarvek::mainreports
