#pragma once
// A point of the drawing: paper millimetres, y up, the sheet centred on
// (0, 0). Besides x and y it carries an integer flag that the entities and the
// commands use for their own marks (1 on a vertex caught by a window pick, the
// line type of the picked line on a range edge).
//
// Arithmetic gives the flag of the left operand, so a point moved or scaled
// keeps its mark. == and != compare x and y exactly and leave the flag out:
// the commands match the vertices of differently marked copies of one figure.
// The arithmetic is plain IEEE; the functions of Geometry.h refuse a point that
// is not finite.

namespace tarvek::cad {

class CDPoint {
public:
    double x = 0.0;
    double y = 0.0;

    constexpr CDPoint() = default;
    constexpr CDPoint(double px, double py, int flag = 0) : x(px), y(py), flag_(flag) {}

    constexpr int GetFlag() const { return flag_; }
    constexpr void SetFlag(int flag) { flag_ = flag; }
    constexpr void SetXY(double px, double py)
    {
        x = px;
        y = py;
    }

    constexpr CDPoint operator+(const CDPoint& o) const { return {x + o.x, y + o.y, flag_}; }
    constexpr CDPoint operator-(const CDPoint& o) const { return {x - o.x, y - o.y, flag_}; }
    constexpr CDPoint operator*(double k) const { return {x * k, y * k, flag_}; }
    constexpr CDPoint operator/(double k) const { return {x / k, y / k, flag_}; }
    // Component by component: scales a figure by different x and y ratios.
    constexpr CDPoint operator*(const CDPoint& o) const { return {x * o.x, y * o.y, flag_}; }
    constexpr CDPoint operator/(const CDPoint& o) const { return {x / o.x, y / o.y, flag_}; }
    constexpr CDPoint operator-() const { return {-x, -y, flag_}; }

    constexpr CDPoint& operator+=(const CDPoint& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr CDPoint& operator-=(const CDPoint& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }

    constexpr bool operator==(const CDPoint& o) const { return x == o.x && y == o.y; }

private:
    int flag_ = 0;
};

// k x p, as the commands write a point negated to move a figure (-1 x
// destination); p's flag.
constexpr CDPoint operator*(double k, const CDPoint& p)
{
    return p * k;
}

} // namespace tarvek::cad
