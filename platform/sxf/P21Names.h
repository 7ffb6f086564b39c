#pragma once
// The names the AP202 chains give SXF's codes, shared by the .p21 writer and
// reader: terminator (arrow) symbols by arrow code, point-marker symbols by
// marker code, the prefix of a composite figure's name by its kind, and the
// names the chains give their own items.

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace tarvek::sxf {

// Arrow codes 1-11 in order.
inline constexpr std::array<std::string_view, 11> kTerminatorNames = {
    "blanked arrow",   "blanked box", "blanked dot", "dimension origin", "filled box", "filled arrow", "filled dot",
    "integral symbol", "open arrow",  "slash",       "unfilled arrow"};

// Point-marker codes 1-7 in order.
inline constexpr std::array<std::string_view, 7> kMarkerNames = {"asterisk", "circle",   "dot", "plus",
                                                                 "square",   "triangle", "x"};

// Composite-figure kinds 1-4 in order.
inline constexpr std::array<std::string_view, 4> kFigurePrefixes = {"$$SXF_FM_", "$$SXF_FG_", "$$SXF_G_", "$$SXF_P_"};

// The layer of the placements on no layer.
inline constexpr std::string_view kDummyLayer = "$$SXF_dummy_layer_for_subfigure";

// A text's base point as the row and column words of its item name.
inline constexpr std::array<std::string_view, 3> kTextRows = {"baseline", "middleline", "topline"};
inline constexpr std::array<std::string_view, 3> kTextColumns = {"left", "centre", "right"};

// A unit vector along (dx, dy), or +X where it has no length.
inline std::pair<double, double> unitVector(double dx, double dy)
{
    const double n = std::hypot(dx, dy);
    return n > 0 ? std::pair{dx / n, dy / n} : std::pair{1.0, 0.0};
}

// The code of a name in one of the tables above (from 1), 0 for none.
template <std::size_t N> int codeOfName(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

} // namespace tarvek::sxf
