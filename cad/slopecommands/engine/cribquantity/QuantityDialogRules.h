#pragma once
// The rules of the quantity dialog "フレームの数量表" as plain values: which
// fields are on for the ticked groups, the total that follows the two frame
// lengths, the slope angle from the gradient, the unit mass of a chosen
// rebar diameter, the texts the table gets at each opening, the fields'
// decimals and ranges, and the OK step. The window only shows them.

#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"
#include "cad/slopecommands/engine/cribquantity/QuantityRows.h"

#include <optional>
#include <string_view>

namespace tarvek::cad::slope {

// The dialog's caption and its first line.
inline constexpr const char* kQuantityDialogCaption = "フレームの数量表";
inline constexpr const char* kQuantityDialogLead = "表示する項目にチェックを入れ、値を入力してください。";

// The dialog's six check boxes.
struct QuantityChecks {
    bool separateLengths = true; // "縦・横枠長を分けて入力"
    bool shotcrete = false;      // "吹付材"
    bool correction = false;     // "補正係数"
    bool anchors = false;        // "主・補助アンカー"
    bool innerArea = false;      // "枠内面積"
    bool drainCut = false;       // "水切りコンクリート"

    bool operator==(const QuantityChecks&) const = default;
};

// The check states the conditions hold, and back (the flags as 0/1).
QuantityChecks QuantityChecksOf(const WAKU_INPUTDATA& input);
void StoreQuantityChecks(const QuantityChecks& checks, WAKU_INPUTDATA& input);

// Which inputs are on (editable). N, b, h, the "参考値" buttons, the slope
// angle field (shown, never typed) and the ticks of the groups are always on.
struct QuantityEnabling {
    bool verticalLength = false;    // La
    bool horizontalLength = false;  // Lb
    bool totalLength = false;       // Lo
    bool mortarSpec = false;        // モルタル規格
    bool mainRebarDiameter = false; // 主鉄筋 鉄筋径
    bool rebarUnitMass = false;     // Wm
    bool rebarsPerSide = false;     // Nm
    bool correctionCheck = false;   // "補正係数"
    bool mortarFactor = false;      // K
    bool formworkFactor = false;    // Kt
    bool rebarFactor = false;       // Km
    bool mainAnchorDiameter = false;
    bool mainAnchorLength = false;
    bool mainAnchors = false; // Na
    bool subAnchorDiameter = false;
    bool subAnchorLength = false;
    bool subAnchors = false;     // Nb
    bool slopeArea = false;      // Ao
    bool gradient = false;       // n
    bool deductedLength = false; // Lf
    bool concreteSpec = false;   // 規格 of the drain-cut concrete

    bool operator==(const QuantityEnabling&) const = default;
};

// The enabling for the check states:
// - lengths: La and Lb on with separate lengths, Lo without; La also while
//   "水切りコンクリート" is ticked, since the drain-cut length is taken from it;
// - shotcrete: the mortar specification, the rebar diameter, Wm, Nm and the
//   tick "補正係数" with "吹付材"; K, Kt, Km only with both ticked;
// - anchors: both diameters, both lengths, Na and Nb with "主・補助アンカー";
// - inner area: Ao with "枠内面積";
// - drain-cut concrete: n, Lf and the concrete specification with
//   "水切りコンクリート".
QuantityEnabling QuantityFieldEnabling(const QuantityChecks& checks);

// The total the Lo field shows while La and Lb are typed: La + Lb with
// separate lengths when both are entered and at least 0; none otherwise (Lo
// then keeps what it shows).
std::optional<double> FollowingTotalLength(bool separateLengths, double La, double Lb);

// The slope angle of the gradient 1:n in degrees: atan(1 / n) with pi as
// 3.141592654; 90 for n = 0 (a vertical face), 0 when n is not entered.
double SlopeAngleOf(double n);

// The unit mass (kg/m) the Wm field takes when a rebar diameter is chosen,
// over whatever it held; none for no choice.
std::optional<double> UnitMassForChoice(int diameterIndex);

// The 種別 and 単位 of the 15 rows and the use flags of rows 0 and 1 (the
// separate-lengths value), written into the table when the dialog opens.
void WriteWakuRowCatalogue(CWakuSuuryouHyouData& table, int separateLengths);

// The input fields of the dialog with their settings: decimals (0 for an
// integer field), the lowest and highest value the field takes.
enum class QuantityInput {
    VerticalLength,   // 1155 La
    HorizontalLength, // 1156 Lb
    TotalLength,      // 1166 Lo
    GridPoints,       // 1157 N
    FrameWidth,       // 1158 b
    FrameHeight,      // 1163 h
    RebarUnitMass,    // 1192 Wm
    RebarsPerSide,    // 1193 Nm
    MortarFactor,     // 1203 K
    FormworkFactor,   // 1191 Kt
    RebarFactor,      // 1194 Km
    MainAnchorLength, // 1195
    MainAnchors,      // 1196 Na
    SubAnchorLength,  // 1197
    SubAnchors,       // 1198 Nb
    SlopeArea,        // 1199 Ao
    Gradient,         // 1200 n
    SlopeAngle,       // 1201, shown only
    DeductedLength,   // 1168 Lf
};
inline constexpr int kQuantityInputCount = 19;

struct QuantityInputSetting {
    QuantityInput input;
    std::string_view caption; // the group's caption ("縦枠長"), empty when none
    std::string_view symbol;  // "La ＝", empty when none
    std::string_view unit;    // the text beside the field: a unit, or "1+", "1：" before it
    bool integer;
    int decimals;
    double lowest;
    double highest;
};

inline constexpr QuantityInputSetting kQuantityInputSettings[kQuantityInputCount] = {
    {QuantityInput::VerticalLength, "縦枠長", "La ＝", "m", false, 2, 0.0, 9999.99},
    {QuantityInput::HorizontalLength, "横枠長", "Lb ＝", "m", false, 2, 0.0, 9999.99},
    {QuantityInput::TotalLength, "総枠長", "Lo ＝", "m", false, 2, 0.0, 9999.99},
    {QuantityInput::GridPoints, "格子点数", "N ＝", "ヶ所", true, 0, 0.0, 99999999.0},
    {QuantityInput::FrameWidth, "枠幅", "b ＝", "mm", true, 0, 0.0, 9999.0},
    {QuantityInput::FrameHeight, "枠高", "h ＝", "mm", true, 0, 0.0, 9999.0},
    {QuantityInput::RebarUnitMass, "単位質量", "Wm ＝", "kg/m", false, 3, 0.0, 99.999},
    {QuantityInput::RebarsPerSide, "本数(片側)", "Nm ＝", "本", true, 0, 0.0, 99.0},
    {QuantityInput::MortarFactor, "吹付モルタル", "K ：", "1+", false, 3, 0.0, 1.0},
    {QuantityInput::FormworkFactor, "型枠", "Kt ：", "1+", false, 3, 0.0, 1.0},
    {QuantityInput::RebarFactor, "主鉄筋", "Km ：", "1+", false, 3, 0.0, 1.0},
    {QuantityInput::MainAnchorLength, "長さ", "", "mm", true, 0, 0.0, 9999.0},
    {QuantityInput::MainAnchors, "本数", "Na ＝", "本", true, 0, 0.0, 99999999.0},
    {QuantityInput::SubAnchorLength, "長さ", "", "mm", true, 0, 0.0, 9999.0},
    {QuantityInput::SubAnchors, "本数", "Nb ＝", "本", true, 0, 0.0, 999999999.0},
    {QuantityInput::SlopeArea, "のり面全体面積", "Ao ＝", "m2", false, 2, 0.0, 999999.99},
    {QuantityInput::Gradient, "のり面勾配", "n ：", "1：", false, 2, 0.0, 9.99},
    {QuantityInput::SlopeAngle, "", "", "°", false, 2, 0.0, 90.0},
    {QuantityInput::DeductedLength, "控除延長", "Lf ＝", "m", false, 2, -9999.99, 9999.99},
};

// The setting of one field.
const QuantityInputSetting& QuantityInputSettingOf(QuantityInput input);

// The working copies the dialog edits: the caller's records as the dialog
// opens them (the row catalogue written, the slope angle from n), and the
// OK step on them.
struct QuantityDialogWork {
    WAKU_INPUTDATA input;
    CWakuSuuryouHyouData table;
};

// The copies of the library's records with the row catalogue written and
// the slope angle derived from n.
QuantityDialogWork OpenQuantityDialog(const CribQuantityLibrary& library);

// OK on the working copies (every field and tick already read into
// work.input): the check, then the rows. True when both passed; the window
// then writes the copies back (AcceptQuantityDialog). False with the copies
// as they were: the window shows kWakuCheckFailedText and stays open.
bool CheckAndBuildQuantityRows(QuantityDialogWork& work);

// Writes accepted copies back into the library's records.
void AcceptQuantityDialog(const QuantityDialogWork& work, CribQuantityLibrary& library);

} // namespace tarvek::cad::slope
