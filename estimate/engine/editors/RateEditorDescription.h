#pragma once
// The labour-rate editors as data. Every editor of the rate file (anchor
// works by rate source, maintenance, reaction bodies) is one
// RateEditorDescription: its pages, grids, boxes and choices, and for every
// value cell the place in the record it shows and stores. One frame window
// shows any description, and one model (RateEditorModel.h) reads, edits and
// saves the record through it, so an editor is written down once and its
// rules (ranges, hidden rows, fan-outs) are the same on screen, in the
// store and in the tests.
//
// This header is the editors' shared interface: it only grows.
//
// Places in the record are paths through the stored layout of the record
// (BugaLayout.h), from typBUGA_DATA: member names as the layout names its
// parts, and indexes in brackets, for instance
//   "AncA1.Sakukou.Hensei[1].sglVal[2]"   crew of diameter 1, worker kind 2
//   "AncA1.Kumitate.Buga[5][8]"           processing rate, column 5, method 8
//   "AncA1.Sakukou.sglKeisu[0]"           (parts stored one by one keep
//                                         their own index in the name)
// A path reaches a number (Single, Integer, Byte) or a text. A path whose
// index lies beyond its list does not resolve: such a cell is shown empty,
// takes no entry and is never written (unless its fan-out widens the list).

#include "estimate/engine/BugaData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvek::estimate {

// ---- places in the record ------------------------------------------------------

// What a path reaches: nothing (not in the record) or one scalar.
using BugaValuePtr = std::variant<std::monostate, float*, std::int16_t*, std::uint8_t*, std::string*>;

// The scalar at `path` in `data`, or monostate when the path names no
// scalar of the layout or an index lies beyond its list.
BugaValuePtr ResolveBugaPath(typBUGA_DATA& data, std::string_view path);

// True when `path` names a scalar of the layout (indexes inside their
// lists); what a description test asks of every value cell.
bool BugaPathResolves(const typBUGA_DATA& data, std::string_view path);

// The number at `path` (Single, Integer or Byte as a Single); nullopt when
// the path does not resolve or reaches a text.
std::optional<float> ReadBugaNumber(const typBUGA_DATA& data, std::string_view path);

// Stores `value` at `path` (rounded to the nearest whole for an Integer or a
// Byte). False when the path does not resolve: nothing is written.
bool WriteBugaNumber(typBUGA_DATA& data, std::string_view path, float value);

// `pattern` with every "{}" replaced by `index` ("AncA1.Kumitate.Hensei[{}]"
// -> "AncA1.Kumitate.Hensei[7]").
std::string BugaPathAt(std::string_view pattern, int index);

// ---- the sections an editor works on -------------------------------------------

// Which part of the record an editor copies into its working copy
// (BugaSectionCopies.h) after a read, and back before a write.
enum class RateSection : std::uint8_t {
    AncA1,      // MLIT standard
    AncA3,      // NM
    AncA5,      // SSL and QSA
    AncRSI,     // RSI
    Iji,        // maintenance
    FrameRates, // the 25 reaction-body and back-fill sections
};

// ---- values ---------------------------------------------------------------------

// How a value is shown and read back.
enum class RateDisplay : std::uint8_t {
    Plain,       // the number as it is (SglToStr); empty for the no-value mark
    WholeNumber, // rounded to a whole number (halves up), as the rate boxes
                 // show misc-cost percents; the store keeps the shown number
    Aligned,     // the box's format with all its decimals (FormatAlignedNumber)
    Text,        // a text of the record, shown and stored as it stands
    BaseChoice,  // a cost basis (a bytBase) as a list cell of the seven
                 // bases: entry basis - 1, none for a basis outside 1 to 7
                 // (kept until another entry is chosen); none stores 0
};

// What a cell or box accepts: minimum and maximum inclusive, decimals.
struct RateRange {
    float minimum = 0.0f;
    float maximum = 0.0f;
    int decimals = 0;
};

// Further places a value is written to when the record is stored: the
// places `pattern` names with "{}" from `first` to `last`, as far as the list
// reaches. With `widen`, a table narrower than `last` is widened first (new
// entries empty: the no-value mark), so every place is written.
struct RateFanOut {
    std::string pattern;
    int first = 0;
    int last = 0;
    bool widen = false;
};

// ---- grids ----------------------------------------------------------------------

// A fixed text of a grid. Header rows are rows 0, -1, ... (0 the one next to
// the data) and header columns columns 0, -1, ...; texts inside the data area
// are locked text cells (a name column). Spans reach right and down.
struct RateGridText {
    int row = 0;
    int col = 0;
    std::string text; // lines separated by "\n"
    int rowSpan = 1;
    int colSpan = 1;
};

// One value cell: data row and column from 1.
struct RateCell {
    int row = 1;
    int col = 1;
    std::string ref;      // the place shown and stored (may hold "{choice}")
    std::string fallback; // shown when `ref` does not resolve (stored to `ref`)
    RateRange range;
    RateDisplay display = RateDisplay::Plain;
    bool locked = false; // shows and keeps its value, takes no entry
    bool grey = false;   // a locked cell drawn grey
    std::vector<RateFanOut> fanOut;
};

// The families of grids the editors are made of; the binder
// (RateGridFamilies.h) lays each out the same way.
enum class RateGridFamily : std::uint8_t {
    Crew,         // rows of works (or worker kinds) by worker kinds (persons/day)
    Correction,   // a few named coefficients
    Misc,         // misc-cost rows: base and percent
    Amount,       // one or a few outputs (per day, per anchor ...)
    SoilList,     // a list by soil
    DiameterSoil, // drilling diameter (x pipe kind) by soil
    ToolWear,     // drilling tools by soil, with a unit column
    Table,        // a rate table (class, method) as the record holds it
};

struct RateGrid {
    std::string name; // object name ("sprHenseiAnc", "sprPipe0")
    RateGridFamily family = RateGridFamily::Amount;
    int page = 0;
    int rows = 1; // data rows
    int cols = 1; // data columns
    int headerRows = 1;
    int headerCols = 1;
    std::vector<RateGridText> texts;
    std::vector<RateCell> cells;
    std::vector<int> hiddenRows;     // hidden from the start
    std::vector<int> hideOnPageShow; // hidden each time its page is shown
    std::vector<int> hiddenCols;     // data or header columns never shown
    bool deleteKey = true;           // Delete empties the selected cells
    int clearFromCol = 1;            // an invalid file empties from here
    int clearFromRow = 1;
    std::string choice;            // the choice whose entry "{choice}" stands for
    std::vector<int> columnWidths; // characters per column from the first
                                   // header column; empty: fitted
};

// ---- boxes and choices -------------------------------------------------------------

enum class RateBoxKind : std::uint8_t {
    Number,     // a numeric box
    BaseChoice, // a cost-basis combo: entry i = basis i + 1, none = 0
};

// The check of a numeric box when it loses the focus (RateInputChecks).
struct RateBoxCheck {
    std::string itemName; // fixed item name of the messages
    std::string itemFrom; // or: the box (a base choice) whose text names it
    float minimum = 0.0f;
    float maximum = 0.0f;
    std::string format = "0";
    int integerDigits = 2;
    int decimalDigits = 0;
    int maxLength = 2; // input length while the box has the focus
};

// What a numeric box without a check does with its entry when it loses the
// focus.
enum class RateBoxLeave : std::uint8_t {
    Ranged,      // taken within `range`, refused outside it with a message
    Reformatted, // its text becomes FormatAlignedNumber(text, format,
                 // integerDigits, range.decimals): no range, a text that is
                 // not a number empties the box
    AsTyped,     // its text stays as typed: no range
};

struct RateBox {
    std::string name; // object name ("imtDigZ", "cboDigZ")
    RateBoxKind kind = RateBoxKind::Number;
    int page = 0;
    std::string ref; // the rate, amount or basis (a bytBase) it shows
    RateRange range; // for a box without a check: what it takes
    RateDisplay display = RateDisplay::Plain;
    std::string format; // Aligned: the format ("0.000", "##0.0")
    int integerDigits = 1;
    std::optional<RateBoxCheck> check;
    bool digitsOnly = false; // a box without a check that takes digits only
    std::vector<RateFanOut> fanOut;
    // Reformatted and AsTyped store the number the text reads as (an empty
    // text or one that is not a number: the no-value mark); only a number no
    // Single can hold is refused, with a message naming `itemName`.
    RateBoxLeave leave = RateBoxLeave::Ranged;
    std::string itemName; // names a box without a check in its messages
};

// A choice of the editor beyond the record (the drilling-length class of a
// tool-wear grid): its entries, and what "{choice}" stands for in the refs of
// its grids (the chosen entry + offset). Every display after a read starts at
// entry 0.
struct RateChoice {
    std::string name; // object name ("cboDigL0")
    int page = 0;
    std::vector<std::string> items;
    int offset = 0;
};

// ---- pages ---------------------------------------------------------------------------

// One piece of a line of a page: a caption, or a control of the description
// or of the editor's own hooks, by its object name.
struct RatePiece {
    enum class Kind : std::uint8_t { Text, Grid, Box, Choice, Hook };
    Kind kind = Kind::Text;
    std::string text; // the caption, or the control's object name
};

struct RateLine {
    std::vector<RatePiece> pieces;
};

// Lines of a page, in a frame with a caption when `frame` is not empty.
struct RateBlock {
    std::string frame;
    std::vector<RateLine> lines;
};

struct RatePage {
    std::string tab;       // the tab's caption (the product name in a product list)
    std::string label;     // a two-line caption over the tab ("加工・組立　挿入工")
    std::string labelName; // its object name ("Label1")
    std::vector<RateBlock> blocks;
    std::vector<std::string> focusOrder; // the last one named keeps the focus
};

enum class RatePageChoice : std::uint8_t {
    Tabs,     // a tab strip
    Products, // a product combo (cboKouhou)
    Single,   // one page
};

// The question before another file is opened over the one being edited.
enum class RateSaveQuestion : std::uint8_t {
    Common,     // "現在編集中のファイルを保存しますか？"
    NamingFile, // "現在編集中のファイル(" + name + ")を保存しますか？", with the information icon
};

// ---- the editor ----------------------------------------------------------------------

struct RateEditorDescription {
    std::string formName; // "frmBugaA1"
    std::string caption;  // "歩掛設定―アンカー工(国土交通省)"
    std::string source;   // the history entry's source text ("ｱﾝｶｰ工(国土交通省)")
    std::vector<RateSection> sections;
    RatePageChoice pageChoice = RatePageChoice::Tabs;
    std::string pageObjectName; // object name of the pages ("PicBugaA1": "PicBugaA1_0" ...)
    int widthTwips = 10500;
    int heightTwips = 7230;
    bool centreOnScreen = false;
    RateSaveQuestion saveQuestion = RateSaveQuestion::Common;
    std::vector<RatePage> pages;
    std::vector<RateGrid> grids;
    std::vector<RateBox> boxes;
    std::vector<RateChoice> choices;

    const RateGrid* grid(std::string_view name) const;
    const RateBox* box(std::string_view name) const;
    const RateChoice* choiceNamed(std::string_view name) const;
};

// The descriptions of the editors built so far. Each lives in its own source
// (RateEditorMLIT.cpp, RateEditorNM.cpp, ...).
const RateEditorDescription& MlitRateEditor();        // frmBugaA1
const RateEditorDescription& NmRateEditor();          // frmBugaA3
const RateEditorDescription& SslRateEditor();         // frmBugaA5
const RateEditorDescription& RsiRateEditor();         // frmBugaARSI
const RateEditorDescription& MaintenanceRateEditor(); // frmBugaIji
const RateEditorDescription& FrameRateEditor();       // frmBugaH

// The texts every editor shares.
inline constexpr std::string_view kRateWorkerBoss = "世話役";
inline constexpr std::string_view kRateWorkerSpecial = "特殊作業員";
inline constexpr std::string_view kRateWorkerCommon = "普通作業員";
// Cost bases 1 to 7, entry (basis - 1) of every cost-basis combo.
const std::vector<std::string>& RateBaseNames();
// Drilling-diameter codes 1 to 6 and soil codes 2 to 10.
const std::vector<std::string>& RateDiameterNames();
const std::vector<std::string>& RateSoilNames();

} // namespace tarvek::estimate
