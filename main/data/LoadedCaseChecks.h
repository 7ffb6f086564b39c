#pragma once
// The last work of opening a project file: repairs of cases of old versions
// whose meaning changed later (tendon codes, slope ranges, layout
// conditions, ground values), the removal of anchor and reaction-body
// products the program no longer offers (with the messages that name them),
// and the switch of anchor designs the building standard does not cover to
// the geotechnical standard. Everything works on the loaded case in memory.
//
// Each step is a function over the records it changes; RunLoadedCaseChecks
// runs them in their order. What needs a window or another library (the
// ground-value dialog, the Koala defaults, the building-standard check) goes
// through LoadedCaseServices.
//
// Tendon rows keep their per-row detail settings: wherever a row is dropped
// or moved, its usrTENDONDetail entry moves with it, so every kept row keeps
// its own settings.

#include "anchorcalc/engine/AncRecords.h"
#include "common/MessageSink.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SectionData.h"
#include "reaction/engine/HanRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvek::casedata {

// What the checks ask of the file's version (the version gates of its
// signature).
struct LoadedFileAge {
    bool UpTo400 = false;   // 1.00, 2.02, B3.002, 3.02, 4.00
    bool UpTo7002 = false;  // up to 7.002
    bool UpTo8041 = false;  // up to 8.041
    bool UpTo11021 = false; // up to 11.021
    bool UpTo12001 = false; // up to 12.001
};

// By the version text of the signature ("1.00", "B3.002", "14.021" ...);
// nullopt for a version the program does not know.
std::optional<LoadedFileAge> LoadedFileAgeOfVersion(std::string_view version);

// Adds a line to the removed-anchor list (a line feed between lines).
void AddRemovedLine(std::string& list, std::string_view line);

// ---- Tendon rows ---------------------------------------------------------------------

// Exchanges rows a and b (0..32) with their detail entries; another index is
// run-time error 9.
void SwapTendonRows(anchor::typANCINF& design, int a, int b);

// One pass over the rows in use: a row followed by one of the same intCode
// with a smaller intMeCode changes place with it. Never beyond row 32.
void ReorderTendonRows(anchor::typANCINF& design);

// Files up to 4.00: the first of the 33 rows with intMeCode 3 gets 14, and
// the rows are reordered.
void FixOldTendonCode(anchor::typANCINF& design);

// Files up to 4.00: drops the rows (1, 4) and lists them.
void RemoveDiscontinuedVeryOldRows(anchor::typANCINF& design, std::string& list);

// Files up to 7.002: drops the rows (2, 1) of tendon type 2 and lists them,
// moves types 3 and 4 of (2, 1) one down, and renames the rows (1, 6).
void RepairRowsUpTo7002(anchor::typANCINF& design, std::string& list);

// Drops the rows of the products the program no longer offers and lists
// them; SuperMC SMC4 rows of files up to 12.001 too, whose other tendon
// types move one down.
void ListRemovedAnchors(const LoadedFileAge& age, anchor::typANCINF& design, std::string& list);

// ---- Reaction body ------------------------------------------------------------------

// The sprayed mortar frame.
void ResetToSprayedFrame(reaction::typHanInf& han);

// ---- Slope ranges and layout conditions --------------------------------------------

// Closes gaps among the ranges 0..9: the set ranges (both ends picked) move,
// in their order, to positions 0, 1, 2 ..., each with all its values (its
// largest anchor count and end mode included), and every position after them
// up to 9 is reset to a new range without a largest anchor count. Range 10 is
// never touched. Nothing changes unless a range with an end picked follows
// one without.
void CompactSlopeRanges(section::SlopeSection& section);

// Files up to 7.002: the crib-frame and continuous-plate records cut their
// overhangs (with no least length), and a cross-block record placed by a
// fixed beam length is placed by lengths equal to that beam length.
void RepairOldLayoutConditions(layout::LayoutConditionSet& conditions);

// ---- The whole sequence --------------------------------------------------------------

struct LoadedCase {
    anchor::typANCINF& AnchorDesign;
    anchor::typANCINF& RetainingDesign;
    reaction::typHanInf& HanDesign;
    estimate::typCOND_CHOICE& RodoChoice;
    section::SlopeSection& Section;
    layout::LayoutConditionSet& Layout;
};

class LoadedCaseServices {
public:
    virtual ~LoadedCaseServices() = default;
    virtual MessageSink& Messages() = 0;
    // The dialog "地盤支持力の再設定": the user enters both ground values
    // again as whole numbers; they come back through the arguments.
    virtual void AskGroundBearing(float& siji, float& graspJiban, std::int16_t typeHan) = 0;
    // The reaction-body library's Koala defaults on the record.
    virtual reaction::typHanInf DataInitKoaraFrame(reaction::typHanInf& han) = 0;
    // The anchor library's check: false when the design's standard is the
    // building one and a selected method is not covered by it.
    virtual bool CheckBuildingStandard(const anchor::typANCINF& design) = 0;
};

// Shows the messages on discontinued reaction bodies and resets the record
// where needed.
void ListRemovedReactionBodies(const LoadedFileAge& age, reaction::typHanInf& han, LoadedCaseServices& services);

// Every step in its order. An error of a service passes to the caller, with
// the steps before it done.
void RunLoadedCaseChecks(const LoadedFileAge& age, LoadedCase& loaded, LoadedCaseServices& services);

} // namespace tarvek::casedata
