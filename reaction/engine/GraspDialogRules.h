#pragma once
// What the GRASP calculation dialog does that is not about widgets: the
// member lists (the base-plate sides an RC plate allows, the bar counts of a
// base plate), choosing a remembered entry again, the dimension labels, the
// check before calculating and the primary tension load Tt.

#include "reaction/engine/HanRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction::graspdialog {

// The fixed lists: RC side 1000 to 3000 by 100, RC thickness, base-plate thickness.
std::vector<std::string> RcSideItems();
std::vector<std::string> RcThicknessItems();
std::vector<std::string> BasePlateThicknessItems();

// The base-plate sides (of 400 to 800) whose overhang on the RC plate of side
// rcSide leaves room for bars.
std::vector<std::string> BasePlateSideItems(float rcSide);
// The even bar counts from the smallest to the largest for the overhang;
// nullopt when the overhang needs no bars (the list then keeps its items).
std::optional<std::vector<std::string>> BarCountItems(float rcSide, float baseSide);

// The position of the first item equal to a remembered text; none for an
// empty text or one the list does not hold.
std::optional<int> KeepChoice(const std::vector<std::string>& items, const std::string& remembered);

// "《 寸法 ： B × B × t  (mm) 》"; empty when either text is empty.
std::string DimensionLabel(const std::string& side, const std::string& thickness);

// The first reason "計算" cannot run, or none: the rebar's σsa of the
// library's current record, a chosen base-plate side, a chosen bar count.
std::optional<std::string> CheckBeforeCalc(float sigmaSa, const std::string& baseSide, const std::string& barCount);

// Tt, rounded half up to 1 decimal in SI and 2 in gravitational units; none
// when the base or the percentage is 0 (Tt then stays). Each box has its own
// base: a new Td gives G_TL_X % of the force the body carries (HoseiAnchor,
// Td' with the angle correction on), a new percentage gives that share of
// the design force Td as entered.
std::optional<float> TensionLoadAfterForce(const typHanInf& rec, std::int16_t unitType);
std::optional<float> TensionLoadAfterPercentage(const typHanInf& rec, std::int16_t unitType);

} // namespace tarvek::reaction::graspdialog
