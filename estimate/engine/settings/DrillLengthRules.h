#pragma once
// The rules of the drilling-length dialog (frmDigL) without its widgets:
// the anchor length of a row, the length check of OK, the scaffold area
// per step and for all steps with its quantity, how the grid's cells are
// stored into a step, the SSL-P300 restraint-zone soil code and the unit
// of the estimate.

#include "estimate/engine/settings/SummaryExchange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::estimate {

// One row of the drilling grid as the user sees it: column 2 the
// reaction-body thickness, columns 3..12 the lengths of soil codes 1..10;
// an empty cell is nullopt.
struct DrillGridRow {
    std::optional<double> Thickness;
    std::optional<double> Lengths[10];
};

// The row a step shows: the no-value marker is an empty cell.
DrillGridRow ShownRow(const DrillLengthStep& step);
// Column 1, "アンカー長": the sum of columns 2..12 (empty cells count 0).
double AnchorLength(const DrillGridRow& row);
// The step a row stores: an empty thickness and an empty or negative
// length become the no-value marker; elements 0, 11 and 12 of the lengths
// are taken from `kept`.
DrillLengthStep StoredStep(const DrillGridRow& row, const DrillLengthStep& kept);

// The length check of OK over the rows that can be edited (row 1 alone for
// one anchor, none from the automatic design): the message of the first
// row that fails, or nullopt. Without a free length the anchor must be at
// least its body length La.
std::optional<std::string> CheckDrillLengths(const std::vector<DrillGridRow>& rows, int editableRows, float fixL,
                                             bool existFreeL);

// The scaffold fields: the area per step (field 0), of all steps (field 1)
// and the quantity label, as texts.
struct ScaffoldTexts {
    std::string PerStep;
    std::string AllSteps;
    std::string Quantity;
};
// Recalculates from field `entered` (0 or 1) over n steps; the quantity is
// the area per step times `quantityFactor` (10 m from the automatic design,
// else the step's horizontal spacing). An empty entered field empties the
// quantity and leaves the other field.
ScaffoldTexts RecalculateScaffold(int entered, std::optional<double> perStep, std::optional<double> allSteps, int n,
                                  double quantityFactor, const ScaffoldTexts& shown);

// The SSL restraint-zone soil code OK stores: by the box (0 粘性土 → 2,
// 1 砂質土 → 3, 2 軟岩 → 8) for SSL-P300 (product 71, standard 1), 2 for
// product 71 with another standard, 8 for product 70; else `current`. A
// case with a free length (from the automatic design) keeps `current`.
std::int16_t SSLSoilCode(std::int16_t ancNo, std::int16_t stdd1, int comboIndex, std::int16_t current, bool existFreeL);

// Whether the SSL-P300 and the RSI frames show.
bool ShowsSSLP300(std::int16_t ancNo, std::int16_t stdd1);
bool ShowsRSI(std::int16_t ancNo);

} // namespace tarvek::estimate
