#pragma once
// What the slope-area table's files share: the columns of its side-length
// grid and the number texts of its cells. Private to the table.

#include <string>

namespace tarvek::cad::slope::slope_table {

// Grid columns of the side-length table.
constexpr int kColA = 1;
constexpr int kColC = 3;
constexpr int kColKakkoA = 4;
constexpr int kColKakkoC = 6;
constexpr int kColDir = 7;
constexpr int kColStep = 8;
constexpr int kColShape = 9;

bool slopeTableBlank(char c);
std::string slopeTableFixed(double value, int decimals);
std::string slopeTableInt(int value);
std::string slopeTableFormat(const char* format, int value);
std::string slopeTableFormat(const char* format, int a, int b);
double slopeTableSide(const std::string& text);
bool slopeTableSidesSound(double a, double b, double c);

} // namespace tarvek::cad::slope::slope_table
