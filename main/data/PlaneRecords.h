#pragma once
// Plane records of the section geometry, in section metres: x to the right,
// y the elevation.

#include <type_traits>

namespace tarvek::section {

struct typPoint2D {
    double X = 0.0;
    double Y = 0.0;

    bool operator==(const typPoint2D&) const = default;
};

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typPoint2D>
void forEachField(R& r, V&& visit)
{
    visit("X", r.X);
    visit("Y", r.Y);
}

} // namespace tarvek::section
