#pragma once
// The rules of the unit-price editor ("単価設定"), without its window: which
// price kinds a page offers, where each kind's records start in the lists and
// how many it has, how a kind's prices lie in the grid (four layouts), what
// the grid's remark labels say, and the machine page's fixed rows.
//
// A grid is a plain table of cell texts (PriceCellTable). Showing a kind
// builds the table from the editor's price data; storing reads an edited
// table back, comparing it with the table as it was shown: a cell the user
// did not change leaves its value as read. That keeps a save from changing
// what nobody edited (the first GRASP standard's base-plate prices are not
// copied over the other standards' merely because GRASP was shown).
//
// Every position is checked before it is used: a kind whose records the
// file does not hold as a kind's records (no first price record, fewer price
// or standard records than the kind counts, more than 50 items, a list that
// ends early) shows empty and locked with a note and is never stored.

#include "estimate/engine/PriceInfo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

inline constexpr int kPriceKindCount = 92; // kind codes 1..92
inline constexpr std::int16_t kKindGrasp = 27;
inline constexpr std::int16_t kKindMachine = 31;
inline constexpr std::int16_t kKindBackfill = 87;
inline constexpr std::int16_t kKindKtbDistributed = 4;
inline constexpr std::int16_t kKindKtbTensionSC = 55;
inline constexpr int kMachineRowCount = 34;
inline constexpr int kGraspBasePlateCount = 5;
inline constexpr int kBackfillFrameTypes = 3; // 0 cross, 1 semi-square, 2 square
inline constexpr int kPriceCellMaximum = 9999999;

// The pages of the editor: 0 every kind (no menu opens it), 1 anchors, 2
// reaction bodies, 3 others, 4 the back-fill view. Kind codes in entry
// order; a page outside 0..4 offers none.
std::span<const std::int16_t> PriceEditorPageKinds(int page);

// Per kind code (index 1..92; index 0 unused): the position of the kind's
// first price record, of its first standard record, its number of
// standards, the position of its item number 1 and its number of items; 0 =
// none.
struct KindStarts {
    std::array<int, kPriceKindCount + 1> PriceStart{};
    std::array<int, kPriceKindCount + 1> StandardStart{};
    std::array<int, kPriceKindCount + 1> StandardCount{};
    std::array<int, kPriceKindCount + 1> ItemStart{};
    std::array<int, kPriceKindCount + 1> ItemCount{};
};

// The codes of a kind's first standard, as the starts are sought: price
// start and standard start may differ (kinds 11, 12 and 19). nullopt: not
// sought (the price starts of kinds 11 and 12).
struct FirstCodes {
    std::int16_t Code1;
    std::int16_t Code2;
};
std::optional<FirstCodes> FirstPriceCodes(std::int16_t kind);
std::optional<FirstCodes> FirstStandardCodes(std::int16_t kind);

// The starts of every kind, then the counts: a kind's records run from its
// start to the start of the next kind that has one, or to the list's end,
// and stop early at the first record of another kind (a record whose kind's
// start is sought by other codes is not taken for the kind before it).
KindStarts FindKindStarts(const typPRICEINFO& info);

enum class KindLayout {
    StandardRows,    // one row per standard, the price in column 3
    Grasp,           // per-standard columns and the five base-plate prices
    Backfill,        // the back-fill page by frame type
    StandardColumns, // one column per standard, one row per item
    Machine,         // the machine page
};
KindLayout LayoutOfKind(std::int16_t kind);

// The grid's visible rows and the four remark labels under it; whether the
// explanation button of the KTB anchors shows.
struct KindRemarks {
    int VisibleRows = 20;
    std::array<std::string_view, 4> Labels{};
    bool KtbButton = false;
};
KindRemarks RemarksOfKind(std::int16_t kind);

// A grid as texts. Columns and rows from 1. Price cells hold the price as
// plain digits ("" for no value); text cells what they show.
struct PriceCellTable {
    enum class Column {
        Text,  // static text (names, units)
        Price, // a whole-yen price 0..9999999
        Name,  // editable text (the back-fill standards' names)
    };
    int Cols = 0;
    int Rows = 0;
    std::vector<std::string> Headings; // column c at c - 1
    std::vector<Column> Columns;       // column c at c - 1
    std::vector<double> Widths;        // in characters; 0 leaves the width as it is
    std::vector<std::string> Cells;    // (c, r) at (r - 1) * Cols + c - 1
    // The back-fill grid: its row of standard names (editable text in the
    // price columns), 0 for none; rows 1 and 3 there are fixed texts.
    int NameRow = 0;
    std::vector<int> FixedRows;

    void Resize(int cols, int rows);
    const std::string& At(int col, int row) const;
    std::string& At(int col, int row);
    friend bool operator==(const PriceCellTable&, const PriceCellTable&) = default;
};

// A kind as the kind grid (or the back-fill grid) shows it.
struct KindGrid {
    std::int16_t Kind = 0;
    KindLayout Layout = KindLayout::StandardColumns;
    // False: the file does not hold the kind's records as the editor needs
    // them; the grid is empty and locked, Note says why, nothing is stored.
    bool Usable = false;
    std::string Note;
    PriceCellTable Table;
    // GRASP: the five base-plate prices, from the first standard.
    std::array<std::string, kGraspBasePlateCount> BasePlates{};
    // Back-fill: the frame type shown.
    int FrameType = 0;
};

// Why a kind cannot be shown from `info`; nullopt when it can.
std::optional<std::string> RefuseKind(const typPRICEINFO& info, const KindStarts& starts, std::int16_t kind);

// Builds the grid of a kind (never the machine kind); `frameType` (0..2)
// chooses the back-fill columns.
KindGrid ShowKindPrices(const typPRICEINFO& info, const KindStarts& starts, std::int16_t kind, int frameType = 0);

// Reads an edited grid back: every cell whose text differs from `shown`
// goes into its record; GRASP's five base-plate prices go to every GRASP
// standard. A price text that is not a whole number 0..9999999
// is VbError 13 (and nothing of the grid is stored).
void StoreKindPrices(typPRICEINFO& info, const KindStarts& starts, const KindGrid& shown, const PriceCellTable& edited,
                     const std::array<std::string, kGraspBasePlateCount>& basePlates);

// The machine page's 34 rows: kind, offset from the kind's first record,
// price number.
struct MachineRowSource {
    std::int16_t Kind;
    int Offset;
    int PriceNo;
};
extern const std::array<MachineRowSource, kMachineRowCount> kMachineRows;

struct MachineRow {
    bool Usable = false; // the record is one of the kind's
    std::string Name1;
    std::string Name2;
    std::string Price;
};
std::array<MachineRow, kMachineRowCount> ShowMachineRows(const typPRICEINFO& info, const KindStarts& starts);
// The edited price texts of rows 1..34 (index 0..33) into the records of the
// usable rows whose text differs from what was shown.
void StoreMachineRows(typPRICEINFO& info, const KindStarts& starts,
                      const std::array<MachineRow, kMachineRowCount>& shown,
                      const std::array<std::string, kMachineRowCount>& edited);

// A price cell's text and back: "" for no value, plain digits otherwise.
std::string PriceText(std::int32_t price);
std::int32_t PriceOfText(std::string_view text);

} // namespace tarvek::estimate
