#pragma once
// What a layout search finds, one entry per search result: a result is one
// anchor-calculation row (one selected tendon) of one pattern, numbered in the
// order the search stores them. The tables live in one run-time state object
// (LayoutSearchTables), and the program keeps exactly one: the open case's
// (casedata::DesignCase::SearchTables), so a new or opened case starts
// without results and nothing can show or price a search of another case.
// The search writes it; the drawing of a stored result, the
// automatic-calculation window, the results window, the comparison, the cost
// bridge, the quantity transfer and the reports read it afterwards. The
// project file does not store it.
//
// The dynamic tables are sized to 0..n at the start of a search (n = the
// pattern count); the fixed tables hold entries 0..500. Every table is
// cleared when a search starts: the old code left the fixed tables as they
// were, so a result the new search did not write showed an earlier search's
// body summary and row counts.
//
// Result codes (ErrNo of a result) say whether a result is usable and, if
// not, why; ResultCodeText gives the short texts that replace the tendon
// designation of codes 1 to 6.

#include "anchorcalc/engine/AncResultRecords.h"
#include "main/data/LayoutConditions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::reaction {
class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;
} // namespace tarvek::reaction

namespace tarvek::layout {

inline constexpr int kFixedResultCount = 501;      // fixed tables: results 0..500
inline constexpr int kPatternAnchorRowCount = 500; // PatternAnchorRows: 0..499
inline constexpr int kPlacementRangeCount = 11;    // placement ranges 0..10
inline constexpr int kStrataColumnCount = 11;      // stratum numbers 0..10

namespace result_code {
inline constexpr std::int16_t Usable = 0;
inline constexpr std::int16_t TdOutOfRange = 1;     // 設計アンカー力 out of range (anchor library)
inline constexpr std::int16_t NotCalculable = 2;    // the anchor cannot be calculated (anchor library)
inline constexpr std::int16_t RowsNotPlaced = 3;    // not every row fits on the slope ranges
inline constexpr std::int16_t LineNotCrossed = 4;   // an anchor line misses slip surface or anchorage
inline constexpr std::int16_t NoBondLength = 5;     // Kettei_La = 0
inline constexpr std::int16_t BondOutOfRange = 6;   // bond length beyond its limits
inline constexpr std::int16_t AttachAngleOut = 7;   // anchor-to-face angle beyond the limit
inline constexpr std::int16_t BodyNotLaidOut = 8;   // sizing outcome 1
inline constexpr std::int16_t NoAllowableBody = 9;  // sizing outcome 2
inline constexpr std::int16_t NoPlaceableBody = 10; // sizing outcome 3
} // namespace result_code

// "Td範囲外", "計算不能", "配置不可2", "配置不可1", "ﾃﾝﾄﾞﾝなし", "La範囲外" for
// codes 1 to 6; a copy of text for every other code.
std::string ResultCodeText(std::int16_t code, const std::string& text);

// The code a result carries after a check found `code`: the result checks
// (5, 6, 8, 9, 10) replace only a usable result or one marked 7; an earlier
// code stays.
std::int16_t ApplyResultCheckCode(std::int16_t current, std::int16_t code);

// The lengths and costs of one result. The search writes the four lengths;
// the results window the cost fields (-1, -1.0 and -9.0E+10 there mark a
// value not computed; the search leaves them 0).
struct typPatternDetail {
    double FreeLengthTotal = 0.0;    // sum of the rows' free lengths (m)
    double BondLengthTotal = 0.0;    // Kettei_La × rows; 0 when the bond length is missing or out of range
    double AnchorLengthTotal = 0.0;  // free + bond
    double AnchorLengthPer10m = 0.0; // 10 / horizontal spacing × total
    std::int32_t AncCost = 0;
    float FrameQty = 0.0f;
    std::int32_t FrameCost = 0;
    std::int32_t IjiCost = 0;
    float AncDays = 0.0f;
    float FrameDays = 0.0f;
    float TotalDays = 0.0f;

    bool operator==(const typPatternDetail&) const = default;
};

// How much of each row's anchor line lies in each stratum, rows top-down.
struct typPatternStrataLengths {
    // (row 0..100, stratum 0..10), the row running fastest (m, three decimals per piece)
    std::array<double, kLayoutRowCount * kStrataColumnCount> StrataLength{};
    // body thickness + back-fill + other thickness of each row (m)
    RowLengths HeadOffset{};

    // run-time error 9 outside the table
    double& Length(int row, int stratum);
    double Length(int row, int stratum) const;

    bool operator==(const typPatternStrataLengths&) const = default;
};

// The reaction body of one result as the results window lists it.
struct typPatternBodySummary {
    float Value1 = 0.0f;      // frames and plates: vertical spacing; others: first length (m)
    float Value2 = 0.0f;      // horizontal spacing, or the second length (m)
    float SectionA = 0.0f;    // section height (mm)
    float SectionB = 0.0f;    // section width (mm)
    std::string BodyText;     // product designation of the first range's body
    std::int16_t SizedOK = 0; // -1 when the sizing succeeded

    bool operator==(const typPatternBodySummary&) const = default;
};

// The GRASP unit or precast product chosen for a placement range.
struct typRangeProduct {
    std::int16_t HanType = 0;  // the body type
    std::int16_t HanIndex = 0; // catalogue row of the product
    std::string HanYobina;     // designation
    float HanTate = 0.0f;
    float HanYoko = 0.0f;
    float HanTan = 0.0f;
    float HanArea = 0.0f;
    float HanCon = 0.0f;
    std::int16_t ConType = 0;
    // the joint-work choice the cost estimate reads: Type_PC(1) of the PC
    // frame (7), Type_PUC(2) of the PUC plate (8)
    std::int16_t SubType = 0;
    float FrameW = 0.0f;

    bool operator==(const typRangeProduct&) const = default;
};

// The reaction body sized for one placement range. What Length1 and Length2
// mean depends on the family: the upper and lower overhang of crib frames
// and continuous plates, the lengths along and across the slope of blocks,
// the base-plate width and thickness of GRASP, the two sizes of a product.
// The three section objects are the ones the sizing handed back (shared,
// never copied); an empty record holds none.
struct typRangeBody {
    std::int16_t Unused = 0;
    std::int16_t VertSpanCount = 0; // rows of the range - 1
    std::int16_t HorzSpanCount = 0;
    double Length1 = 0.0;
    double Length2 = 0.0;
    float BodyWidth = 0.0f;  // section width (mm) or product width
    float BodyHeight = 0.0f; // section height (mm)
    std::string Bars;
    std::int16_t BarCnt = 0;
    std::string Stirrup;
    std::int16_t StirrupSpc = 0;
    // written by the results window, never by the sizing
    std::int32_t AnchorCost = 0;
    std::int32_t BodyCost = 0;
    std::int32_t MaintCost = 0;
    std::int32_t TotalCost = 0;
    std::shared_ptr<reaction::CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<reaction::CDataTekkinRange> TekkinRange;
    std::shared_ptr<reaction::CDataStirrupRange> StirrupRange;
    std::int16_t Type_CalcHaitiLen = 0;
    std::array<float, 2> HaitiLenKeijyou{};       // placement length, cover to the bar centre
    std::array<std::int16_t, 2> EffectiveDepth{}; // d of the vertical and the horizontal beam (mm)
    std::string ProductName;
    std::array<double, 2> Spacings{}; // vertical, horizontal spacing of the pattern (m)
    double RemainderX10 = 0.0;        // range length not covered by the body, x 10
    std::int16_t RangeCount = 0;      // ranges in use
    double LeftOverhang = 0.0;
    double RightOverhang = 0.0;
    typRangeProduct Product;
    std::vector<std::int32_t> RowCosts; // per row, written by the results window
    double PlateLeg = 0.0;              // bearing-plate size of the anchor (mm)
    double AnchorForce = 0.0;           // the result's anchor force, in single precision
    float KoalaUnpan = 0.0f;
    float KoalaKoubai = 0.0f;
    std::int16_t KoalaDoshitu = 0;
    float RowLengthX10 = 0.0f;
    // The slope face of the range per 10 m of slope width (m2): the usable
    // range length along the face (less its exclusions) x 10, for the slope
    // protection works the estimate prices per 10 m like everything else.
    double SlopeArea = 0.0;
    // 1 when the PUC plate (8) is of lightweight concrete (Type_PUC(1)): the
    // estimate's PUC standards are those of normal concrete, so it is not
    // priced as one of them.
    std::int16_t PucExcluded = 0;

    bool operator==(const typRangeBody&) const = default;
};

// The bodies of placement ranges 0..10.
using RangeBodyTable = std::array<typRangeBody, kPlacementRangeCount>;

class LayoutSearchTables {
public:
    // Counters
    std::int16_t ResultCounter = 0;      // results stored so far = index of the next
    std::int16_t StoredResultCount = 0;  // results of the last search
    std::int16_t CurrentResultIndex = 0; // result the window shows

    // Dynamic tables, 0..n
    std::vector<anchor::TypKekka> PatternResults;
    std::vector<typPatternDetail> PatternDetails;
    std::vector<anchor::TypKekka> PatternResultsSaved;
    std::vector<typPatternDetail> PatternDetailsSaved;
    std::vector<RowLengths> PatternFreeLengths; // rounded free lengths, rows top-down
    std::vector<typPatternStrataLengths> PatternStrataLengths;
    std::vector<RangeBodyTable> PatternRangeBodies; // the bodies as the result's sizing left them

    // Fixed tables, 0..500
    std::array<typPatternBodySummary, kFixedResultCount> PatternBodySummary{};
    // (result, range); -1 = no rows in the range
    std::array<std::array<std::int16_t, kPlacementRangeCount>, kFixedResultCount> PatternRangeRowCounts{};

    // The anchor library's rows of every calculated pattern, intTendonNum per
    // pattern, parallel to the result numbers.
    std::array<anchor::typ_Anc, kPatternAnchorRowCount> PatternAnchorRows{};
    std::int16_t PatternAnchorRowsStored = 0; // next free entry
    std::int16_t PatternAnchorRowsCalls = 0;  // appends since the counters were reset

    // Start of a search for patternCount results: the dynamic tables erased
    // and sized to 0..patternCount (a negative count as 0), the fixed tables
    // and the anchor rows cleared, ResultCounter and the row-store counters 0.
    void StartSearch(int patternCount);

    // End of a search (also after a stop): the working tables copied into the
    // saved ones when anything was stored, StoredResultCount = ResultCounter,
    // CurrentResultIndex = the last stored result (-1 for none),
    // PatternAnchorRowsStored 0.
    void FinishSearch();

    // The window's clearing of its result list, and the start of a case:
    // every dynamic table erased and sized to the single index 0, the fixed
    // tables and the anchor rows cleared, the counters 0 (CurrentResultIndex
    // -1). Nothing of an earlier search stays behind to be drawn, priced or
    // handed to the quantities under a pattern number.
    void ClearResultList();

    // Checked access to one result's entries (run-time error 9 outside).
    anchor::TypKekka& Result(int k);
    typPatternDetail& Detail(int k);
    RowLengths& FreeLengths(int k);
    typPatternStrataLengths& StrataLengths(int k);
    typPatternBodySummary& BodySummary(int k);
    std::int16_t& RangeRowCount(int k, int range);
    RangeBodyTable& RangeBodies(int k);
};

} // namespace tarvek::layout
