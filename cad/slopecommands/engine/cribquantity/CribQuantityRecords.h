#pragma once
// The two records behind the crib-frame quantity table "のり枠数量表": the
// quantity conditions of a shotcrete crib frame as the engineer enters them
// (WAKU_INPUTDATA) and the item rows and notes the table shows
// (CWakuSuuryouHyouData). The quantity setting command writes the frame
// lengths and counts into the conditions; the quantity dialog edits the rest
// and builds the rows (QuantityRows.h); the table command draws the rows.

#include "cad/slopecommands/engine/common/Unset.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvek::cad::slope {

// A value not entered yet: kUnsetDouble (-9e32) in a double field,
// kUnsetInt (-2147483648) in an int field (engine/common/Unset.h). An empty
// number field of the dialog reads as them.

// The quantity conditions, in the order the dialog and the formulas use
// them. The symbol after each field is the one of the dialog and of the
// formulas in the table.
struct WAKU_INPUTDATA {
    // 1: the vertical and horizontal frame lengths are entered apart ("縦・横
    // 枠長を分けて入力"), 0: only the total.
    int separateLengths = 1;
    double verticalLength = kUnsetDouble;     // La, total of the vertical frames, m
    double horizontalLength = kUnsetDouble;   // Lb, total of the horizontal frames, m
    double totalLength = kUnsetDouble;        // Lo, total frame length, m
    int gridPoints = kUnsetInt;               // N, frame crossings
    int frameWidth = kUnsetInt;               // b, mm
    int frameHeight = kUnsetInt;              // h, mm
    double mortarFactor = kUnsetDouble;       // K, sprayed mortar: quantity × (1 + K)
    double formworkFactor = kUnsetDouble;     // Kt, formwork
    double rebarUnitMass = kUnsetDouble;      // Wm, main rebar, kg/m
    int rebarsPerSide = kUnsetInt;            // Nm, main rebars on one side of the frame
    double rebarFactor = kUnsetDouble;        // Km, main rebar
    int mainAnchorLength = kUnsetInt;         // main anchor length, mm
    int mainAnchors = kUnsetInt;              // Na
    int subAnchorLength = kUnsetInt;          // auxiliary anchor length, mm
    int subAnchors = kUnsetInt;               // Nb
    double slopeArea = kUnsetDouble;          // Ao, whole slope area, m2
    double gradient = kUnsetDouble;           // n, slope gradient 1:n
    double slopeAngle = kUnsetDouble;         // degrees, derived from n
    double deductedLength = kUnsetDouble;     // Lf, horizontal frames without drain-cut concrete, m
    std::string mortarSpec = "f'ck＝18N/mm2"; // 規格 of the sprayed mortar
    std::string concreteSpec = "18-8-25";     // 規格 of the drain-cut concrete
    int showShotcrete = 0;                    // rows of sprayed mortar, formwork and main rebar
    int showAnchors = 0;                      // rows of main and auxiliary anchors
    int showInnerArea = 0;                    // rows of slope area and frame-inner area
    int showDrainCut = 0;                     // rows of drain-cut concrete
    int correctionOn = 0;                     // apply K, Kt and Km
    // Indices into the diameter names (WakuDiameterName), -1 for none.
    int mainRebarDiameter = -1;
    int mainAnchorDiameter = -1;
    int subAnchorDiameter = -1;

    bool operator==(const WAKU_INPUTDATA&) const = default;
};

// The bar diameters the dialog offers, by index.
inline constexpr int kWakuDiameterCount = 12;
inline constexpr std::array<std::string_view, kWakuDiameterCount> kWakuDiameterNames = {
    "D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35", "D38", "D41", "D51"};
// Unit mass of a deformed bar by the same index, kg/m.
inline constexpr std::array<double, kWakuDiameterCount> kWakuUnitMasses = {0.56, 0.995, 1.56, 2.25, 3.04, 3.98,
                                                                           5.04, 6.23,  7.51, 8.95, 10.5, 15.9};

// True for an index with a name (0 to 11); -1 and anything else is none.
constexpr bool IsWakuDiameter(int index) noexcept
{
    return index >= 0 && index < kWakuDiameterCount;
}
// The name of a diameter index, empty for none.
std::string WakuDiameterName(int index);
// The unit mass of a diameter index (kg/m), kUnsetDouble for none.
double WakuUnitMass(int index) noexcept;

// The rows of the table, in table order. Rows 0 to 7 are the dimension
// block, rows 8 to 14 the quantity block.
enum WakuRowIndex : int {
    kWakuRowVertical = 0,     // 縦枠長
    kWakuRowHorizontal = 1,   // 横枠長
    kWakuRowTotal = 2,        // 総枠長
    kWakuRowGridPoints = 3,   // 格子点数
    kWakuRowFrame = 4,        // のり枠長
    kWakuRowSlopeArea = 5,    // のり面全体面積
    kWakuRowDrainLength = 6,  // 水切りコンクリート延長
    kWakuRowDrainHeight = 7,  // 水切りコンクリート高さ
    kWakuRowMortar = 8,       // 吹付モルタル
    kWakuRowFormwork = 9,     // 型枠
    kWakuRowRebar = 10,       // 主鉄筋
    kWakuRowMainAnchor = 11,  // 主アンカー
    kWakuRowSubAnchor = 12,   // 補助アンカー
    kWakuRowInnerArea = 13,   // 枠内面積
    kWakuRowDrainVolume = 14, // 水切りコンクリート
};
inline constexpr int kWakuRowCount = 15;
inline constexpr int kWakuUpperRowCount = 8;
inline constexpr int kWakuNoteCount = 7;

// The table's columns, numbered from 1 as the cells are addressed.
enum WakuColumn : int {
    kWakuColKind = 1,    // 種別
    kWakuColSpec = 2,    // 規格
    kWakuColFormula = 3, // 計算式
    kWakuColUnit = 4,    // 単位
    kWakuColValue = 5,   // 数量
};
inline constexpr int kWakuColumnCount = 5;

// The 種別 and 単位 of each row, written into the table each time the dialog
// opens.
struct WakuRowCaption {
    std::string_view kind;
    std::string_view unit;
};
inline constexpr std::array<WakuRowCaption, kWakuRowCount> kWakuRowCaptions = {{
    {"縦枠長", "m"},
    {"横枠長", "m"},
    {"総枠長", "m"},
    {"格子点数", "ヶ所"},
    {"のり枠長", "m"},
    {"のり面全体面積", "m2"},
    {"水切りコンクリート延長", "m"},
    {"水切りコンクリート高さ", "m"},
    {"吹付モルタル", "m3"},
    {"型枠", "m"},
    {"主鉄筋", "kg"},
    {"主アンカー", "本"},
    {"補助アンカー", "本"},
    {"枠内面積", "m2"},
    {"水切りコンクリート", "m3"},
}};

// One row of the table: shown when `use` is 1 and its 種別 is not empty.
struct WakuSuuryouRow {
    int use = 0;
    std::array<std::string, kWakuColumnCount> cells; // columns 1 to 5 at 0 to 4

    bool operator==(const WakuSuuryouRow&) const = default;
};

// The fixed-point text of a value with `decimals` decimals (clamped to 0 to
// 15; none and no point for 0), locale-free, the way "%.*lf" writes it in
// the C locale. So 1.005 with 2 gives "1.00" (the nearest double lies just
// below) and -9e32 with 2 gives its 33 digits and ".00".
std::string WakuFixed(double value, int decimals);

// The 15 item rows and 7 notes of the quantity table.
class CWakuSuuryouHyouData {
public:
    // Rows 0 to 4 in use, rows 5 to 14 not; every text empty.
    CWakuSuuryouHyouData();

    // Sets a cell. A column outside 1 to 5 or a row outside 0 to 14 changes
    // nothing.
    void SetItemText(int column, int row, const std::string& text);
    // The value with `decimals` decimals (WakuFixed); in column 5 one decimal
    // gets two trailing blanks and two decimals one, so that the points of
    // the right-aligned 数量 column line up. Exactly 0 empties the cell.
    void SetItemValue(int column, int row, double value, int decimals);
    // The integer; in column 5 with four trailing blanks. 0 empties the cell.
    void SetItemInt(int column, int row, int value);
    // A cell's text; empty outside the table.
    std::string GetItemText(int column, int row) const;

    void SetRowUse(int row, int flag);
    // A row's use flag; 0 outside the table.
    int GetRowUse(int row) const;
    // True when the row is in use and its 種別 is not empty.
    bool IsRowShown(int row) const;

    // The index of the k-th shown row (k from 0, in row order) and, when
    // `out` is given, the row itself; -1 and null when there is none.
    int GetUseRow(int k, const WakuSuuryouRow** out = nullptr) const;
    // The number of shown rows among all 15 and among rows 0 to 7.
    int GetUseRowCount() const;
    int GetUpperUseRowCount() const;

    void ClearNotes();
    // Ignored outside 0 to 6.
    void SetNote(int index, const std::string& text);
    // Empty outside 0 to 6.
    std::string GetNote(int index) const;
    // The number of non-empty notes.
    int GetNoteCount() const;

    const WakuSuuryouRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    bool operator==(const CWakuSuuryouHyouData&) const = default;

private:
    std::array<WakuSuuryouRow, kWakuRowCount> rows_;
    std::array<std::string, kWakuNoteCount> notes_;
};

} // namespace tarvek::cad::slope
