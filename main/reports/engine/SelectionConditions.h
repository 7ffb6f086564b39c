#pragma once
// The anchor selection conditions of the automatic design (report kind 2 of
// the print preview): which marks of the case's anchor-method search filter
// are on, group by group, and the anchor methods of the case's anchor
// record. One page of the form "選定条件.jfm", its named parts drawn one
// below the other; the Word twin (basWordOutSelection.h) writes the same
// content from one template per part.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "main/reports/engine/basPreview.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvek::mainreports {

// The filter groups the report shows, in page order, with the part (and
// Word template) number each is printed under. The processing group is
// not shown; so there is no number 4.
struct SelectionGroup {
    anchor::CDataCheck::Group group;
    std::string_view part; // "1": parts "1" / "1なし", templates "選定条件1.doc" / "選定条件1なし.doc"
};
inline constexpr std::array<SelectionGroup, 4> kSelectionGroups{{
    {anchor::CDataCheck::Group::Zairyou, "1"},
    {anchor::CDataCheck::Group::Kata, "2"},
    {anchor::CDataCheck::Group::Teityakugu, "3"},
    {anchor::CDataCheck::Group::Syoumeisyo, "5"},
}};

// The text a set mark prints.
inline constexpr std::string_view kSelectionMark = "○";

// The methods one list holds: every entry a case can hold. "一覧17" takes up
// to 17 of them, "一覧30" (two columns) the rest of the case's range, 18 to 33.
inline constexpr int kSelectionShortList = 17;
inline constexpr int kSelectionMethodPlaces = anchor::kTendonEntryCount;

// How many entries of usrTENDON the list shows: intTendonNum (never more
// than the record holds), up to the first entry whose intMeCode is 0.
int SelectionMethodCount(const anchor::typANCINF& anchor);

// "・" + method name + " [" + tendon-type name + "]".
std::string SelectionMethodText(const anchor::typTENINF& entry);

// The list part of the page for the case's intTendonNum: "一覧17" up to 17
// methods, "一覧30" beyond.
std::string_view SelectionListPart(const anchor::typANCINF& anchor);

// Draws the page on a started run: the header, the four groups, the list;
// closes the page. Returns 1.
int SelectionConditionsPage(reports::ReportControl& rpt, const anchor::CDataCheck& check,
                            const anchor::typANCINF& anchor);

// The whole run into the work image: set-up, the page, End. Returns the
// page count (1).
int MakeSelectionConditionsReport(reports::ReportControl& rpt, const PreviewSettings& settings,
                                  const anchor::CDataCheck& check, const anchor::typANCINF& anchor);

} // namespace tarvek::mainreports
