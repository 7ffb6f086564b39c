#pragma once
// The per-tendon values of some anchor methods that the tendon specification
// editor's own grid does not show, edited in small sub-dialogs: the SSL-CE /
// QSA bond lengths and sheath, the SSL-M / SSL-P bearing area and body
// length, the RSI injection pipe and mansion length, the wedge anchor's tip
// fixing length, and the SEEE anchor body minimum length (a, b, c on two
// restraint types). Each dialog is a row of a table: its caption and the
// columns, each with the field of typTENDONINF it edits, its scale, format
// and range. The rules work on a copy of the editor's tendon rows; the
// window only paints and hands the edited copy back.

#include "anchorcalc/engine/TendonEditorState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::anchor {

using TendonRowArray = std::array<typTENDONINF, kTendonRowCapacity>;

// The sub-dialogs of one grid of value columns.
enum class TendonMethodDialog {
    SslCe,             // cdlgS1_SSLCE, kind 1
    Qsa,               // cdlgS1_SSLCE, any other kind: no L2 column, its L2 is TD_SSL_L3
    SslM,              // cdlgS1_SSLMP, kind 0
    SslP,              // cdlgS1_SSLMP, any other kind
    Rsi,               // cdlgS1_RSI with the mansion-length column
    RsiWithoutMansion, // cdlgS1_RSI, mansion flag 0
    Kusabi,            // cdlgS1_Kusabi
};

// Which field of the record a value column edits.
enum class TendonField { SslL2, SslL3, SslDs, SslF, SslShiatutai, RsiDt, RsiMansyon, KusabiSentanLen };

struct TendonValueColumn {
    TendonField field;
    const char* heading;  // the column heading, its lines joined as the dialog shows them
    const char* itemName; // what a refusal message calls the value
    int decimals;         // of the cell
    float minimum;        // the range an entry must lie in (a blank stores 0)
    float maximum;
    // The cell shows the stored value times this; an entry is divided by it
    // before it is stored (metres shown in mm).
    float shownPerStored = 1.0f;
    bool blankWhenZero = false; // a stored 0 shows an empty cell
};

struct TendonMethodTable {
    const char* name;                       // object name, and the key the window's size is kept under
    const char* caption;                    // window title
    const char* gridName;                   // object name of the grid
    const char* comment;                    // the note under the grid ("" for none)
    std::vector<TendonValueColumn> columns; // grid columns 2, 3, ...
};

// The Format picture of a cell with so many decimals ("0", "0.0", ...).
std::string TendonValuePicture(int decimals);

// Column 1 of every grid.
inline constexpr const char* kDesignationHeading = "呼び名";

const TendonMethodTable& MethodTableOf(TendonMethodDialog dialog);
// The dialog the editor's kind argument selects.
TendonMethodDialog SslCeDialogOf(std::int16_t kind);      // 1 SSL-CE, else QSA
TendonMethodDialog SslMpDialogOf(std::int16_t kind);      // 0 SSL-M, else SSL-P
TendonMethodDialog RsiDialogOf(std::int16_t mansionFlag); // non-zero: with the mansion length

// Whether slot i is used: its designation, right-trimmed, is not empty.
bool IsNamedTendonSlot(const typTENDONINF& row);
// The used slots in slot order; slot i shows in grid row i + 1.
std::vector<int> NamedTendonSlots(const TendonRowArray& rows);

// The value a column shows for a row (none: an empty cell).
std::optional<double> ShownValue(const TendonValueColumn& column, const typTENDONINF& row);

// The check of an entry (none: a blank cell). Returns the message of the
// library's input check for a refused value, none for an accepted one.
std::optional<std::string> CheckTendonEntry(const TendonValueColumn& column, std::optional<double> entry);

// An accepted entry (a blank is 0) stored into slot `slot` of a copy of rows.
TendonRowArray ApplyTendonEntry(TendonRowArray rows, const TendonValueColumn& column, int slot,
                                std::optional<double> entry);

// What OK hands back: the rows as they were, with the method's block (the
// SSL fields, the RSI fields, the tip fixing length) of every named slot
// taken from the edited copy. Empty slots and every other field stay as in
// `original`.
TendonRowArray AcceptTendonEdits(const TendonRowArray& original, const TendonRowArray& edited,
                                 TendonMethodDialog dialog);

// ---- SEEE anchor body minimum length --------------------------------------

// The two restraint types, one tab each (usrMinLen index).
inline constexpr std::array<const char*, kTendonMinLenCount> kSeeeTabCaptions = {"標準タイプ (拘束<大>)",
                                                                                 "長尺タイプ (拘束<小>)"};
inline constexpr const char* kSeeeCaption = "詳細情報-アンカー体最低長";
inline constexpr const char* kSeeeMansionCaption = "詳細情報-マンション長";
inline constexpr const char* kSeeeMansionHeading = "マンション長 (mm)";
inline constexpr const char* kSeeeSumHeading = "最低長\na+b+c=l(mm)";

// The parts a, b, c: grid columns 2, 3, 4.
enum class SeeePart { Mansion, Fix, Ring };
struct SeeeColumn {
    SeeePart part;
    const char* heading;
    const char* itemName;
    float maximum; // whole numbers from 0
};
const std::array<SeeeColumn, 3>& SeeeColumns();

// The first two tendon types edit the mansion length of the first tab only.
bool SeeeMansionOnly(std::int16_t selectedTendonType);

// The shown part (empty when 0) and l = a + b + c (empty when 0 unless the
// row has been edited since the grid was filled: then "0" too).
std::optional<std::int16_t> SeeeShownPart(const typTENDONINF& row, int tab, SeeePart part);
std::string SeeeSumText(const typTENDONINF& row, int tab, bool edited);

std::optional<std::string> CheckSeeeEntry(const SeeeColumn& column, std::optional<double> entry);
TendonRowArray ApplySeeeEntry(TendonRowArray rows, int tab, SeeePart part, int slot, std::optional<double> entry);
// Both triples of every named slot from the edited copy; the rest as it was.
TendonRowArray AcceptSeeeEdits(const TendonRowArray& original, const TendonRowArray& edited);

} // namespace tarvek::anchor
