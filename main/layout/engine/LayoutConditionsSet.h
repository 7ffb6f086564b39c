#pragma once
// The layout-conditions dialog's rules, without a window: the working copy
// it edits, what it loads from the case and stores back on "計算開始", the
// texts and enabling it derives from values, and the zero texts of its number
// fields. The dialog (main/layout/forms/Auto_Cal) only shows these.
//
// The working copy holds the conditions of the case and the few conditions
// the case keeps in other records: the required restraining force Pr and
// the Td limit of the anchor design, the standard frames of the site-made
// bodies. Every value is a copy; the case changes only in StoreWorkingCopy.
// The one exception is the SSL-P300 soil, which the dialog's combo box
// writes into the case at once (it survives キャンセル).

#include "main/data/LayoutConditions.h"

#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::anchor {
struct typANCINF;
}

namespace tarvek::reaction {
class CDataGenbaFrameList;
struct typHanInf;
struct typHan2Inf;
} // namespace tarvek::reaction

namespace tarvek::sectionlist {
class CDanmenFrameData;
}

namespace tarvek::layout {

// What the dialog edits.
struct AutoCalWorkingCopy {
    LayoutConditionSet Set;
    float Pr = 0.0f;            // required restraining force (kN/m); 0 = not entered
    std::int16_t IsTdLimit = 0; // Boolean: the design anchor force Td is limited
    float TdLimit = 0.0f;       // kN per anchor; 0 = not entered
    // deep copy of the case's standard frames; null when the case has none
    std::shared_ptr<reaction::CDataGenbaFrameList> SiteFrames;
};

// A deep copy of the case's values the dialog edits.
AutoCalWorkingCopy LoadWorkingCopy(const casedata::DesignCase& designCase);

// Which of the case's tendons need a settings frame of page 8, found while
// the thickness grid is filled.
struct SpecialAnchorKinds {
    // [0] 1 for a method-15 anchor, [1] 2 for an SSL-P300 (method 16, spec 0),
    // [2] 3 for another method-16 anchor; 0 otherwise
    std::array<std::int16_t, 3> Kinds{};
    std::int16_t HasRsiAnchor = 0; // 1 with a method-17 (RSI) anchor
};

// One row of the thickness grid of page 7.
struct ThicknessRow {
    std::string MethodName;
    std::string SpecName;
    std::string ThicknessText; // empty when not entered
};

// The names of a tendon entry (method and specification); nullopt when the
// catalogue does not know it.
using TendonNameLookup = std::function<std::optional<std::pair<std::string, std::string>>(
    std::int16_t code, std::int16_t methodCode, std::int16_t specNo)>;

struct ThicknessGrid {
    int RowCount = 0; // the grid has one row per selected tendon
    // the rows filled, from the first; the filling stops at the first tendon
    // whose names are unknown, leaving the rest empty
    std::vector<ThicknessRow> Filled;
    SpecialAnchorKinds Kinds;
};

ThicknessGrid LoadThicknessGrid(const casedata::DesignCase& designCase, const TendonNameLookup& names);

// The values "計算開始" reads from controls rather than from the working copy.
struct AutoCalControlValues {
    bool FilmChecked = false;
    std::string FilmPath;
    bool OtherThicknessChecked = false;
    bool AttachAngleChecked = false;
    std::string AttachAngleText;
    int SslSoilIndex = -1; // list index of the SSL-P300 soil, -1 none
    int RsiTypeIndex = -1; // list index of the RSI injection-hole type, -1 none
    std::optional<double> RsiRepeatPour;
    std::vector<std::string> ThicknessCells; // column 3 of rows 1..n
    // texts the check reads as shown
    bool MinSizeChecked = false;
    std::string MinSizeText;             // the precast size limit
    std::string VerticalGapFactorText;   // the flat plate's span factor of the vertical clear spacing
    std::string HorizontalGapFactorText; // and of the horizontal one
    std::string RsiRepeatPourText;
    SpecialAnchorKinds Kinds; // the special anchors of the case's tendons
    // the section list's data object as the user left it (site-made bodies)
    std::shared_ptr<sectionlist::CDanmenFrameData> SectionList;
};

// The main window's part of the store: its kept copy of the anchor design
// (Td, Pr and the tendon entries go there too; null when it keeps none),
// its Pr field, and the cost estimate's RSI values.
struct AutoCalStoreHooks {
    anchor::typANCINF* SavedAnchorDesign = nullptr;
    std::function<void(float pr)> ShowPr;
    std::function<void(std::int16_t injectionType, std::int16_t repeatPourNum)> RsiToEstimate;
};

// "計算開始" after the check passed: the working copy and the controls into
// the case, in the order the old dialog stored them.
void StoreWorkingCopy(const AutoCalWorkingCopy& copy, const AutoCalControlValues& controls,
                      const SpecialAnchorKinds& kinds, casedata::DesignCase& designCase,
                      const AutoCalStoreHooks& hooks = {});

// ---- What the window shows ---------------------------------------------------------

// The pages shown for a reaction-body type: 0, 7, 8, the shape page of the
// family, and 1 for the site-made families 1 to 5.
std::array<bool, 9> VisiblePages(std::int16_t hanType);
// The shape page of a reaction-body type (2 to 6).
int ShapePageOf(std::int16_t hanType);

// "配置条件　" and the body kind's name in parentheses.
std::string DialogCaption(const std::string& hanryokuKindName);

// The qa line of pages 3 and 6.
std::string BearingCapacityText(std::int16_t isSiji, float siji);

// The pattern count label: empty below 1.
std::string PatternCountText(int count);

// Tops (twips) of the RSI and SSL-P300 frames of page 8; nullopt = hidden.
struct Page8Frames {
    std::optional<int> RsiTop;
    std::optional<int> SslTop;
};
Page8Frames Page8FrameTops(const SpecialAnchorKinds& kinds);

// ---- Zero texts of the number fields -----------------------------------------------

// The number fields whose empty text, or a zero in their own picture, means
// "no value", each with its event.
enum class ZeroTextField {
    Pr,              // losing focus: "" or "0.0" -> 0
    Spacing,         // losing focus: "" or "0.00" -> 0
    Rows,            // losing focus: "" or "0" -> 0
    Inclination,     // losing focus: "" or "0" -> not entered
    SlipAngle,       // losing focus: "" -> not entered, text kept
    SpacingRatio,    // losing focus: "" or "0.00" -> 0
    SpacingFixed,    // losing focus: "0", "0.00" or "" -> 0
    DrillDiameter,   // change: "" or "0" -> 0
    RoundUnitChange, // change: "" -> 0
    RoundUnitLeave,  // losing focus: "" or "0.0" -> 0
    TdLimit,         // change: "" or "0.0" -> 0
    UnitPrice,       // change: "" or "0" -> 0
    DailyOutput,     // change: "" or "0" -> not entered (Single)
};

struct ZeroTextOutcome {
    double Value = 0.0;     // the working value
    bool ClearText = false; // the field's text is emptied
};

// value: what the field holds when its text is a number (empty fields hold
// none and count as 0 where no test applies).
ZeroTextOutcome ApplyZeroText(ZeroTextField field, const std::string& text, std::optional<double> value);

// ---- Option handlers --------------------------------------------------------------

// The minimum-size caption of the precast page.
std::string MinSizeCaption(bool semiSquare, std::int16_t tilt45);

// What an empty fixed value of a shape page's value pair means: 0 (a shown
// "0.00" too), 0 with the field emptied, or 0 with the field as it is.
enum class PairEmptyRule { Zero, ZeroAndClear, Kept };

// The fixed value of a value pair on leaving its field: an empty field (and
// "0.00" where the rule counts it empty) is 0, else what the field holds.
ZeroTextOutcome PairFixedFromText(PairEmptyRule rule, const std::string& text, std::optional<double> value);

// The size limit of the precast page on leaving its field: "" or "0" is not
// entered (the text stays).
double ExcludeSizeLimitFromText(const std::string& text, std::optional<double> value);

// Whether the case's precast product has the semi-square shape.
bool IsSemiSquareProduct(const reaction::typHanInf& han, const reaction::typHan2Inf& han2);

// The precast page's layout method (buttons 0 largest, 1 smallest by the
// bearing capacity, 3 smallest by the anchor force): the mode it stores and
// what it enables.
struct PrecastEnabling {
    bool GapPairs = false;        // both clear-spacing pairs
    bool ClearSpacingBox = false; // "空き間隔を指定（最小間隔）する"
    bool MinSizeBoxes = false;    // "反力体の配置判定を無視する" and the minimum-size box
    bool MinSizeField = false;    // the minimum-size field and its label
};
PrecastEnabling SetPrecastLayoutMethod(typAutoCondAG& ag, int index, bool clearSpacingTicked);

// The attachment-angle limit from its text: a number, else not entered.
double AttachAngleFromText(const std::string& text);

// The validation run on "計算開始" (the checks live with the search engine).
struct ConditionsCheckResult {
    bool Passed = true;
    Message Box;          // the one message of a failed check
    int ShowPage = -1;    // page to show after the message, -1 none
    int FocusBoxOut = -1; // element of the box-out diameter field to focus, -1 none
};

// The check sees the working copy (it may copy the section list into its
// frames, which stays whatever the outcome) and the controls.
using LayoutConditionsCheck =
    std::function<ConditionsCheckResult(AutoCalWorkingCopy& copy, const AutoCalControlValues& controls)>;

} // namespace tarvek::layout
