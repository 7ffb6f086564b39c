#pragma once
// The rules of the anchor conditions form that are not about widgets: how
// the method table's selection state is loaded from the case and tied to
// the grid rows, how a list chosen in a selection window becomes the case's
// tendon entries, where a bond stress or a detail setting typed for a grid
// row goes, which detail dialog and which bond-stress sheet a row opens,
// the anchorage-device rule of a positive close, the friction-angle pair,
// the entry rules that depend on the unit system, and when the form closes
// after a calculation. The form paints and asks; these decide.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/IdConvertor.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor::ConditionsFormRules {

// ---- method choice --------------------------------------------------------

// The three method-choice options.
inline constexpr std::int16_t kSearchOption = 0;     // "アンカー工法を検索する【永久のみ】"
inline constexpr std::int16_t kAllMethodsOption = 1; // "複数の工法を任意に選定する【永久・仮設】"
inline constexpr std::int16_t kDecidedOption = 2;    // "採用工法が決まっている【永久のみ】"

// CurSelectAncNumType of an option: several tendon types (1) for options 0
// and 1, one (0) for option 2.
std::int16_t SelectAncNumTypeOf(std::int16_t option) noexcept;

// The selector of KouhouListRS::ExecuteSQLKouhouList with which an option
// fills the form's method list (1: permanent methods only), or nothing for
// the search option, whose window builds its list itself.
std::optional<std::int16_t> MethodListSelectorOf(std::int16_t option) noexcept;

// The question before an option change empties the grid.
Message SelectionClearQuestion();

// ---- the walk over the case -------------------------------------------------

// One entry of the case found in the method table: table row, tendon type,
// entry index.
struct RecordMatch {
    std::int16_t TableRow = 0;
    std::int16_t TypeIndex = 0;
    std::int16_t Entry = 0;

    bool operator==(const RecordMatch&) const = default;
};

// Walks the method table and the case's entries together: the entries must
// come in table order and, within a method, in ascending type index; the
// first entry out of that order ends the walk. Entries whose tendon type has
// no name in the table are left out.
std::vector<RecordMatch> MatchRecordEntries(const MethodTableState& methods, const typANCINF& rec);

// Copies the selection of the case into the table (flag, both bond
// stresses, anchorage-device and head indexes, detail settings of each
// matched type). The table's selection state is expected cleared before.
void LoadSelectionFromRecord(MethodTableState& methods, const typANCINF& rec);

// The selected-type list: one (table row, type) per grid row, sized to
// intTendonNum + 1 with (0, 0) after the used entries; SelectedEntryCount
// becomes the number of entries listed.
void RebuildSelectedTypeList(MethodTableState& methods, const typANCINF& rec);

// Loading the grid when the conditions form opens: the case's selection
// into the table, the selected-type list, and the grid content from the
// table (FillMethodGrid mode 0, which leaves the entries as they are). When
// some entries of the case could not be listed (out of order, or a type
// without a name), the case's entries are rebuilt from the listed ones, so
// that grid row r still stands for entry r - 1 and no entry the user cannot
// see goes on to the calculation.
MethodGridContent LoadGridFromRecord(MethodTableState& methods, typANCINF& rec, std::int16_t unitFlag);

// The list as the selection windows' marker takes it.
std::vector<basSelectAnc::SelectedTypeEntry> SelectedTypeEntries(const MethodTableState& methods);

// ---- a chosen method list becomes the case's entries ----------------------

// Flags of the table from a method list: every flag cleared, then for each
// tendon type of each method the flag of its (method code, type index) set
// to its check; SelectedEntryCount counts the checked types. Method numbers
// below 31 go through the id map (the SEEE row's types are spread over
// several numbers: n - 21 above 20, else n - 13; numbers 6 and 7 share a
// row as its types 0 and 1); from 31 on the code is the number + 1. A type
// that names no row or no type place of the table is skipped.
void SetFlagsFromMethodList(MethodTableState& methods, const CSelectAncList& list, const IdConvertor& map);

// The whole application of a method list: the flags, the case's entries and
// the grid content (FillMethodGrid mode 1), and the selected-type list
// rebuilt from the case. The entry count is that of the rows listed, also
// when two methods of the list named the same type.
MethodGridContent ApplyMethodList(MethodTableState& methods, typANCINF& rec, const CSelectAncList& list,
                                  const IdConvertor& map, std::int16_t unitFlag);

// Clearing the selection: every flag 0, no grid row, no entry in the case.
MethodGridContent ClearSelection(MethodTableState& methods, typANCINF& rec, std::int16_t unitFlag);

// ---- the grid's cells -----------------------------------------------------

// The τb typed into column 3 of grid row `gridRow` (from 1) for the unit in
// force: into the table row and type of the row's selected-type entry and
// into usrTENDON(gridRow - 1). False, and nothing written, for a row that
// names no entry.
bool StoreBondStress(MethodTableState& methods, typANCINF& rec, std::int16_t gridRow, std::int16_t unit, float value);

// The second header row of column 3: four lines ending in "τb(" + unit + ")".
std::string BondStressHeader(std::int16_t unit);

// The "参考値" button of a row: which sheet the bond-stress picker starts on
// (BondTableChoice) and whether it opens at all.
struct BondReference {
    std::int16_t Choice = -1;
    bool OpensPicker = true;

    bool operator==(const BondReference&) const = default;
};
BondReference BondReferenceOf(const typTENINF& entry, std::uint8_t bytAssType) noexcept;

// The detail dialog a row's "詳細設定" opens.
enum class DetailDialog { None, SSLCE, OPC, SSLPM, RSI, KUSABI, SEEE };
DetailDialog DetailDialogOf(const typTENINF& entry) noexcept;

// Earth pressure at rest from Poisson's ratio: ν / (1 - ν) rounded through
// "0.000"; 0 for ν = 1 (no division by zero).
float EarthPressureAtRest(float poisson);

// A confirmed detail setting of grid row `gridRow`: into
// usrTENDONDetail(gridRow - 1) and into SelDetail of the row's table row and
// type, so that a later change of the method list (which rebuilds the
// entries from the table) keeps it. False for a row that names no entry.
bool StoreDetail(MethodTableState& methods, typANCINF& rec, std::int16_t gridRow, const TypDetailItemInf& detail);

// ---- closing ---------------------------------------------------------------

// LiftoffIndex and FixingIndex of each used entry by its TeityakuType: 1
// gives 1 and 1; 2 the caller's heads when teityakuMethod is not 0, else 0
// and 0; 3 the caller's heads; anything else 0 and 0.
void ApplyAnchorageRule(typANCINF& rec, std::int16_t teityakuMethod, std::int16_t liftoffHead, std::int16_t fixHead);

// The box shown when the building standard is chosen with a method it does
// not cover (information icon, the application title).
Message KentikuRefusal();

// Whether the conditions form closes after its result dialog: a confirmed
// hand-over, or a next step asked for (Closed1 0, 1, 3, 4).
bool ClosesAfterResult(std::uint8_t handOverConfirmed, std::uint8_t closed1) noexcept;

// ---- entries ----------------------------------------------------------------

// How a number is checked, stored and shown.
struct EntryRule {
    const char* itemName; // the item of the messages
    float minimum;
    float maximum;
    const char* format; // check, rounding and restore format
};

// τ and τa by unit: gravitational 0.1 .. 99.9 with "0.0", SI 0.01 .. 9.99
// with "0.00". Any unit other than 0 counts as SI.
EntryRule SkinFrictionRule(std::int16_t unit) noexcept;
EntryRule FrictionStressRule(std::int16_t unit) noexcept;

// The required horizontal force of the retaining-wall case in the unit in
// force: 0.1 .. 9999.9, shown "0.00" in gravitational units and "0.0" in SI,
// with the unit captions of the two per-wall / per-anchor options.
struct HorizontalForceRule {
    EntryRule Check;
    std::array<const char*, 2> UnitCaptions; // "kN/m", "kN/本" or "tf/m", "tf/本"
};
HorizontalForceRule HorizontalForceRuleOf(std::int16_t unit) noexcept;

// How an accepted entry is shown: FormatAligned's format and widths.
struct ShownFormat {
    const char* format;
    int integerWidth;
    int decimalWidth;
};

// What leaving a τ, τa, Fs, rounding-unit, PFs or tanφ entry does once its
// check has passed: the text read as a number, a blank as 0, rounded through
// the check format, is stored; the entry shows it through FormatAligned. A
// cleared entry therefore shows the 0 the case now holds.
struct StoredEntry {
    float Value = 0.0f;
    std::string Shown;

    bool operator==(const StoredEntry&) const = default;
};
StoredEntry StoreEntryText(std::string_view text, const EntryRule& rule, const ShownFormat& shown);

// A value rounded through a number format and read back as a Single.
float RoundThrough(float value, std::string_view format);

// tan φ of an angle in degrees, rounded through "0.00000".
float TangentOfAngle(float degrees);
// φ in degrees of a tangent, rounded through "0.000".
float AngleOfTangent(float tangent);

// ---- the user-registered methods ------------------------------------------

// The rows of the method master that the restore of the search-condition
// database needs.
std::vector<basSelectAnc::UserMethodRow> UserMethodRowsOf(const std::vector<typTMSTINF>& master);

} // namespace tarvek::anchor::ConditionsFormRules
