#pragma once
// The rules of the reaction-body settings dialog that are not about widgets:
// the body-type groups and the type each group brings back, which tabs a body
// type shows, what a body-type choice enables, the checks made when the
// dialog is accepted and what acceptance writes, the back-fill page's
// enabling and grid read-back, the crack-width coefficient shown, the
// structural-model choices and the moment coefficient table. The dialog calls
// them on its own working copies; tests call them without a display.

#include "reaction/engine/HanRecords.h"
#include "reaction/engine/ProductTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvek::reaction {

class CDataSeinouKeisuu;
class CDataUragome;
class CDataGammaKeisuu;

namespace settings {

// ---- body types and groups

// A stored Type_Han outside 0..23 counts as 0.
std::int16_t NormalisedBodyType(std::int16_t hanType) noexcept;
// 0 site-cast, 1 concrete products, 2 steel and plastic products.
std::int16_t GetTypeGroup(std::int16_t hanType);

inline constexpr std::array<const char*, 3> kGroupCaptions{"現場打ち製品", "二次製品（コンクリート）",
                                                           "二次製品(鋼製・プラスチック)"};
// The type a group brings back while it has none of its own yet.
inline constexpr std::array<std::int16_t, 3> kGroupFallbacks{0, 5, 14};

// The last body type chosen in each group (-32768: none yet).
struct GroupMemory {
    std::array<std::int16_t, 3> Last{-32768, -32768, -32768};
    // The type becomes its group's last choice; every other group still
    // without one takes its fallback.
    void RememberGroupType(std::int16_t hanType);
};

// ---- tabs

inline constexpr int kSettingTabCount = 13;
// The tab captions as the dialog shows them.
extern const std::array<const char*, kSettingTabCount> kSettingTabCaptions;

using TabSet = std::array<bool, kSettingTabCount>;

// The tabs shown after a body-type choice (Kouzou: structural model,
// WakuCalcType: 0 limit state, 1 allowable stress).
TabSet TabsForBodyType(std::int16_t hanType, std::int16_t kouzou, std::int16_t wakuCalcType);
// The load tabs 3, 4 and 5 after a change of the structural model.
void UpdateLoadTabs(TabSet& tabs, std::int16_t hanType, std::int16_t kouzou);
// The caption of the structural-model frame (tab 1 or 2); empty for 5..23.
std::string StructuralModelCaption(std::int16_t hanType);

// ---- what a body-type choice enables

struct BodyTypeControls {
    // the product's own sub-type list is enabled (SubTypeField::None: none)
    SubTypeField EnabledList = SubTypeField::None;
    DetailButton EnabledDetail = DetailButton::None;
    bool SprayMaterialVisible = false;      // LblFukituke, CmbFukituke
    bool DesignMethodEnabled = false;       // FrameCalcType, OptSyousaType
    bool PunchingShearEditable = false;     // τpa of the allowable-stress grid
    bool MomentFormulaFrameVisible = false; // "最大曲げモーメント・最大せん断力の算出式"
    bool ConcreteShearFormulasVisible = true;
};
BodyTypeControls ControlsForBodyType(std::int16_t hanType, std::int16_t kouzou);

// What a body-type choice writes: Type_Han and Han_Title.
void ChooseBodyType(typHanInf& rec, std::int16_t hanType);

// The body type a group option brings: group 0 keeps a site-cast type and
// otherwise takes the remembered one; groups 1 and 2 take their remembered one.
std::int16_t BodyTypeForGroup(std::int16_t group, std::int16_t currentType, const GroupMemory& memory);

// ---- acceptance

// The back-fill plate sizes never decrease from left to right (empty entries
// skipped, equal sizes pass).
bool CheckUragomeSizes(const CDataUragome& uragome);
// The first failing check of the accepting buttons, in the dialog's order, or
// none when every check passes.
std::optional<std::string> FirstAcceptanceFailure(const typHanInf& rec, const typHan2Inf& rec2,
                                                  const CDataUragome& uragome);
// What an accepted dialog writes into the record: the concrete strength of the
// bearing-pressure check (Shiatsu(1)) for the site-cast types.
void ApplyAcceptedStrength(typHanInf& rec, const CDataSeinouKeisuu& seinou);

// ---- back-fill page

// The registered average mortar thicknesses (cm) of CmbMortarHIndex.
inline constexpr std::array<const char*, 8> kMortarThicknessItems{"5", "10", "20", "30", "40", "50", "60", "70"};

struct UragomeEnabling {
    bool CostFrame = false;      // options, viewer buttons, labels, Ritu, explanation
    bool PriceGrid = false;      // SprdSet
    bool RegisteredList = false; // CmbMortarHIndex and its two labels
    bool AddFrame = false;       // the thickness-addition frame and ChkAddPlate
    bool AddOptions = false;     // OptAddType
    bool FixedThickness = false; // imNMortarH and "(mm)"
};
UragomeEnabling UragomeEnablingFor(const CDataUragome& uragome);

// The grid as read back: empty cells are none.
struct UragomeGridValues {
    std::array<std::optional<std::int32_t>, 5> Sizes{};
    std::optional<std::int16_t> MortarH;
    std::array<std::optional<std::int32_t>, 5> Prices{};
    std::array<std::optional<float>, 5> Days{};
};
// Replaces the three lists whole (never in place) and SetMortarH.
void StoreUragomeGrid(CDataUragome& uragome, const UragomeGridValues& grid);

// ---- limit-state pages

// What the crack-width coefficient box shows for TypeWa and the stored k4.
struct K4Display {
    bool Editable = false;      // only for TypeWa 3
    std::optional<float> Value; // none: an empty box
};
K4Display K4For(std::int16_t typeWa, float k4);

// A number box of the limit-state pages: empty or 0 stores not entered.
float LimitStateValueFromBox(std::optional<double> boxValue);

// The safety-factor grid: stores a cell (column 1..7, row 1..5) into the
// factors; an empty or 0 cell stores not entered. False when the cell holds
// no factor.
bool StoreSafetyFactorCell(CDataGammaKeisuu& gamma, int column, int row, std::optional<double> value);
// The factor a cell shows (none: the cell holds no factor or it is not entered).
std::optional<float> SafetyFactorCell(const CDataGammaKeisuu& gamma, int column, int row);

// ---- anchor-force correction, ground bearing, K and E

// An angle box of the correction: an emptied box stores 0, which it shows as
// empty, so that no angle stays in use that the box does not show.
float AngleFromBox(std::optional<double> boxValue);
// The allowable bearing: a value above 0, else 0 (not entered).
float BearingFromBox(std::optional<double> boxValue);
// Leaving the K box: a value from 0.1 to 9999.9 becomes Jiban and clears the
// five values of the K calculation; an emptied box stores 0 (not entered,
// reported by the calculation's input check) and clears them too. False for
// a value outside the range: nothing is stored and the box keeps the focus.
bool StoreGroundReaction(typHanInf& rec, std::optional<double> boxValue);
// Leaving the E box: 0.1 to 99.9 becomes HariDan; an emptied box stores 0.
// False for a value outside the range.
bool StoreBeamModulus(typHanInf& rec, std::optional<double> boxValue);

// ---- Koala details

// One factor table of the Koala settings as shown: the ticked column (1..3,
// none) and the three factors (none: an empty cell).
struct KoalaFactorTable {
    std::optional<int> Ticked;
    std::array<std::optional<float>, 3> Factors{};
};
// The first failing check of "OK", or none.
std::optional<std::string> CheckKoalaSettings(const KoalaFactorTable& carrying, const KoalaFactorTable& gradient);
// Stores the checked tables and the ground class; each factor keeps one decimal.
void StoreKoalaSettings(typHanInf& rec, const KoalaFactorTable& carrying, const KoalaFactorTable& gradient,
                        std::int16_t ground);

// ---- GRASP details

// Tt of the GRASP percentage on this page: G_TL_X % of the design anchor
// force Td as entered, kept unrounded (the calculation dialog rounds its
// own). None when Td or the percentage is 0 (G_TL then stays as it is).
std::optional<float> PrimaryTensionLoad(const typHanInf& rec);
// The default steel stresses of the base plate: the short-term column of the
// SS400 table in the case's unit system (σsa1, τsa1). A table that could not
// be read holds zeros, and zeros stay: no stress is invented.
std::array<float, 2> DefaultBasePlateStresses(const std::array<double, 2>& shortTermSi,
                                              const std::array<double, 2>& shortTermConv, std::int16_t unitType);

// ---- structural model and formulas

// optKouzou: the model; the elastic foundation computes both beams.
void ChooseStructuralModel(typHanInf& rec, std::int16_t kouzou);
// optKajuuBuntan1/2: the beams to compute; one direction only forces the
// one-way uniform-load formula.
void ChooseBeamsToCompute(typHanInf& rec, std::int16_t buntan);
// Which beam-length frames are enabled, and whether the formula options
// other than the one-way formula are.
struct BeamLengthEnabling {
    bool Vertical = true;
    bool Horizontal = true;
    bool AllFormulas = true;
};
BeamLengthEnabling BeamLengthEnablingFor(std::int16_t buntan);
// The load-sharing figure: list 1 (tab 3) or 2 (tab 4) and the picture of
// that list; none when the body type or the pair changes nothing.
struct LoadSharingPicture {
    int List = 1;
    int Picture = 0;
};
std::optional<LoadSharingPicture> LoadSharingPictureFor(std::int16_t hanType, std::int16_t typeLh, std::int16_t typeLw);
// The uniform-load formula options and what each shows.
inline constexpr std::array<const char*, 4> kUniformLoadOptions{
    "縦梁・横梁で均等に算出(交点部を考慮しない)", "縦梁・横梁で均等に算出(交点部を考慮する)",
    "縦梁・横梁で各々算出(一方向で荷重負担)", "縦梁・横梁で各々算出(二方向で荷重負担)"};
inline constexpr std::array<const char*, 4> kUniformLoadFormulas{"w = Td / (lh + lw)", "w = Td / ((lh + lw) - b)",
                                                                 "w1 = Td / lh,  w2 = Td / lw",
                                                                 "w1 = (Td / 2) / lh,  w2 = (Td / 2) / lw"};
// optKM: one source for both coefficients.
void ChooseCoefficientSource(typHanInf& rec, std::int16_t source);

// The coefficient table of SprdMmax: Mmax = Km·w·l², Smax = Ks·w·l, for 2
// spans, 3 spans and 4 spans or more. Source k occupies grid rows 2k+1, 2k+2.
struct MmaxCoefficientSource {
    const char* Name;
    std::array<const char*, 3> Km;
    std::array<const char*, 3> Ks;
};
extern const std::array<MmaxCoefficientSource, 3> kMmaxCoefficientTable;
inline constexpr std::array<const char*, 3> kMmaxSpanHeaders{"2スパン", "3スパン", "4スパン以上"};
// The grid rows (1-based) of a source.
std::array<int, 2> MmaxSourceRows(std::int16_t source);

} // namespace settings
} // namespace tarvek::reaction
