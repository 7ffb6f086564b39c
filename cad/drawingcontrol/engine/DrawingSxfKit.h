#pragma once
// What the drawing's SXF writer and reader share, private to them: the
// conversions of angles, colours, line types, text base points and marks
// between our drawing and SXF, a text on one row, and the scaling of a
// placed figure's members.
//
// Where each part lives: DrawingSxfWriter.cpp the drawing as an SXF document
// (tables, sheet, curves, texts and marks, dimensions and leaders, hatches,
// figures and their placements); DrawingSxfReader.cpp the document as a
// drawing, the same groups the other way; DrawingSxf.cpp the files, their
// pictures and the refusals. DrawingSxf.cpp needs none of this header and
// does not include it.

#include "platform/cadhost/engine/DrawingData.h"
#include "platform/cadhost/engine/LoadProgress.h"
#include "platform/sxf/SxfDocument.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/CadFileError.h"
#include "platform/sxf/P21File.h"
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfRules.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/basUnicode.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace tarvek::cad::sxfdc {

using namespace tarvek::sxf;

template <class... F> struct SxfOverloaded : F... {
    using F::operator()...;
};
template <class... F> SxfOverloaded(F...) -> SxfOverloaded<F...>;

inline constexpr double kSxfPi = std::numbers::pi;

inline double sxfDeg(double radians)
{
    double d = std::fmod(radians * 180.0 / kSxfPi, 360.0);
    if (d < 0.0) {
        d += 360.0;
    }
    // A turn a hair short of 360 reads back as 360 from its 15 digits and
    // would leave the range.
    return d >= 360.0 - 1e-12 ? 0.0 : d;
}

inline double sxfRad(double degrees)
{
    return degrees * kSxfPi / 180.0;
}

inline int sxfRed(ColorRef c)
{
    return static_cast<int>(c & 0xFFu);
}
inline int sxfGreen(ColorRef c)
{
    return static_cast<int>((c >> 8) & 0xFFu);
}
inline int sxfBlue(ColorRef c)
{
    return static_cast<int>((c >> 16) & 0xFFu);
}
inline ColorRef sxfColorRef(int r, int g, int b)
{
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}

// The pattern numbers of our line types and the SXF line types they are.
// SXF has more dashed forms than we draw; each reads as the one of ours it
// looks most like.
inline constexpr std::string_view kSxfTypeOfPattern[5] = {"continuous", "dashed", "dotted", "chain",
                                                          "chain double dash"};

inline int sxfPatternOfType(std::string_view name)
{
    static const std::map<std::string_view, int> patterns = {
        {"continuous", 0},
        {"dashed", 1},
        {"dashed spaced", 1},
        {"long dashed dotted", 3},
        {"long dashed double-dotted", 4},
        {"long dashed triplicate-dotted", 4},
        {"dotted", 2},
        {"chain", 3},
        {"chain double dash", 4},
        {"dashed dotted", 3},
        {"double-dashed dotted", 3},
        {"dashed double-dotted", 4},
        {"double-dashed double-dotted", 4},
        {"dashed triplicate-dotted", 4},
        {"double-dashed triplicate-dotted", 4},
    };
    const auto it = patterns.find(name);
    return it == patterns.end() ? 0 : it->second;
}

// Our text placement code (Text.h) as the SXF base point 1-9 and back.
inline int sxfBasePointOfCode(unsigned code)
{
    const unsigned h = code & 6u;
    const int column = h == 0 ? 0 : (h == 2 ? 2 : 1);
    const unsigned v = code & 24u;
    const int row = v == 0 ? 6 : (v == 8 ? 0 : 3);
    return row + column + 1;
}

inline unsigned sxfCodeOfBasePoint(int basePoint)
{
    const int b = std::clamp(basePoint, 1, 9) - 1;
    const int row = b / 3;
    const int column = b % 3;
    const unsigned v = row == 0 ? 8u : (row == 1 ? 16u : 0u);
    const unsigned h = column == 0 ? 0u : (column == 1 ? 6u : 2u);
    return v | h;
}

// Our mark types (PointMark.h) and the SXF marker codes.
inline int sxfMarkerOfType(int type)
{
    switch (type) {
    case 1:
        return 7; // x
    case 2:
        return 2; // circle
    case 3:
    case 4:
        return 5; // square (SXF has no filled one)
    default:
        return 4; // plus
    }
}

inline int sxfTypeOfMarker(int marker)
{
    switch (marker) {
    case 1:
    case 7:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4; // a dot: the filled square
    case 5:
    case 6:
        return 3;
    default:
        return 0;
    }
}

// A text on one row (a dimension's or a leader's, which SXF gives one
// text): the rows of a text of several rows joined by a blank.
inline std::string sxfOneRow(const CText& t)
{
    std::string out;
    bool first = true;
    for (const std::string& row : t.GetRows()) {
        if (!first) {
            out += ' ';
        }
        out += row;
        first = false;
    }
    return out;
}

// Multiplies every length of a feature by k: a placement's ratio on the
// members of its figure.
struct SxfScaler {
    double k;
    void integer(int&) {}
    void text(std::string&) {}
    void length(double& v) { v *= k; }
    void angle(double&) {}
    void ratio(double&) {}
    void points(std::vector<SxfPoint>& pts, int)
    {
        for (SxfPoint& p : pts) {
            p.x *= k;
            p.y *= k;
        }
    }
    void lengths(std::vector<double>& values)
    {
        for (double& v : values) {
            v *= k;
        }
    }
    void patterns(std::vector<HatchPattern>& ps)
    {
        for (HatchPattern& p : ps) {
            p.x *= k;
            p.y *= k;
            p.spacing *= k;
        }
    }
    void boundary(HatchBoundary&) {}
};

inline SxfFeature sxfScaled(const SxfFeature& f, double k)
{
    SxfFeature copy = f;
    if (k != 1.0) {
        SxfScaler s{k};
        std::visit([&](auto& x) { std::decay_t<decltype(x)>::fields(x, s); }, copy);
    }
    return copy;
}

} // namespace tarvek::cad::sxfdc
