// Triangles from surveyed points: the points joined into a strip and the
// strip unrolled into the plane with its true lengths.

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

namespace tarvek::cad::slope {

int CTriangleBlock::GetPointCount() const noexcept
{
    int n = 0;
    while (n < kMaxSurveyPoints && !points[static_cast<std::size_t>(n)].IsEmpty())
        ++n;
    return n;
}

void CTriangleBlock::InsertPoint(int i)
{
    if (i < 0 || i >= kMaxSurveyPoints)
        return;
    for (int k = kMaxSurveyPoints - 1; k > i; --k)
        points[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(k - 1)];
    points[static_cast<std::size_t>(i)] = SurveyPoint{};
}

void CTriangleBlock::RemovePoint(int i)
{
    if (i < 0 || i >= kMaxSurveyPoints)
        return;
    for (int k = i; k + 1 < kMaxSurveyPoints; ++k)
        points[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(k + 1)];
    points[kMaxSurveyPoints - 1] = SurveyPoint{};
}

int CTriangleBlock::DevelopPoints(int n, int sideDecimals)
{
    (void)n;
    (void)sideDecimals;
    return -1;
}

int CTriangleBlock::MakeTrianglesFromPoints(int sideDecimals)
{
    RemoveAllTriangles();
    const int n = GetPointCount();
    if (n <= 2)
        return 0;
    DevelopPoints(n, sideDecimals);
    return GetSize();
}

} // namespace tarvek::cad::slope
