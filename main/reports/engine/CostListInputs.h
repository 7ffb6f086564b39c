#pragma once
// What the cost list (工事費一覧表) of the automatic design is made from,
// on the report pages and in Word alike: the results window's list as
// texts, the reaction-body type, the estimate options and the design case's
// values of the header. The builders read these and change nothing.

#include "anchorcalc/engine/AncRecords.h"

#include <string>
#include <vector>

namespace tarvek::mainreports {

struct CostListInputs {
    // The list snapshot (results::ResultList::CollectListTexts): entry
    // [c][r] is the text of list column c (2 to 31) of listed pattern r
    // (0-based), in the list's current order.
    const std::vector<std::vector<std::string>>* listTexts = nullptr;
    // The reaction-body type of the case (Type_Han, 0-based: 0 to 4 the
    // site-cast bodies and plates, 5 GRASP, 6 and above the precast
    // products). HanType is this + 1.
    int typeHan = 0;
    // The estimate includes maintenance works (IsIjikanri).
    bool maintenance = false;

    // The header of page 1.
    anchor::typANCINF slopeCase;
    // The slip-surface angle of the layout conditions: mode 0 a fixed angle
    // (slipAngleFixed), 1 and 2 averaged.
    int slipAngleMode = 1;
    double slipAngleFixed = 0.0;
    // The anchor library's last calculation: its row count and the anchor
    // kind of its first row.
    int resultCount = 0;
    std::string firstAnchorKind;
    // The reaction-body kind's name, bare, and the suffix of its product
    // sub-type (HanryokuKindName with the bare flag, HanryokuKindSuffix).
    std::string kindName;
    std::string kindSuffix;
};

// The three families of templates and forms by reaction-body type.
enum class CostListFamily { Genba, GRASP, Niji };
CostListFamily FamilyOf(int typeHan);

// Pages of a list of n patterns: the first holds 10, every further 25.
int CostListPageCount(int patternCount);

// Rows of page `page` (1-based): report rows first..last counted from 1,
// last cut to the row count; first > last on a page without rows.
struct CostListPageRows {
    int first = 1;
    int last = 0;
    bool header = false; // page 1: the header comes first
};
CostListPageRows PageRows(int page, int patternCount);

// The snapshot checked: every column 0 to 31 there and of one length.
// Throws VbError naming what is wrong; returns the number of rows.
int CheckedRowCount(const CostListInputs& in);

// The text of list column `column` of row `row` (0-based).
const std::string& ListCell(const CostListInputs& in, int column, int row);

// A list text as a number where the list holds one; anything else reads as
// 0 (a size the list left as a word is no size).
double NumberOrZero(const std::string& text);

// Whether row `row` (0-based) prints its reaction-body quantity (list
// column 16) or the "-" of a body without one. A site-cast body whose beam
// sections differ between the placement ranges (section "0") has an amount
// but no one section to count by. A precast product has no beam section at
// all, its size is its designation: its count per 10 m always prints (the
// rule read on a product's empty section put "-" on every row).
bool BodyQuantityShown(const CostListInputs& in, int row);

// A text formatted with a picture when it reads as a number, else kept.
std::string FormatIfNumeric(const std::string& text, std::string_view picture);

// The GRASP designation "plate,base plate" split at its first comma; both
// empty without a comma.
struct GraspDesignation {
    std::string plate;
    std::string basePlate;
};
GraspDesignation SplitGraspDesignation(const std::string& text);

// The anchor rank of bytTensType; empty for other values.
std::string AnchorRankText(int tensType);

// The anchor effect text of the header.
std::string AnchorEffectText(const anchor::typANCINF& c);

} // namespace tarvek::mainreports
