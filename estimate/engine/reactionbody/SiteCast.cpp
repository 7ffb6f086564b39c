#include "estimate/engine/reactionbody/SiteCast.h"

#include "common/vb.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/basMath.h"

#include <cmath>

namespace tarvek::estimate::bodies {

using anc_items::RateAt;

FrameShape FrameShapeOfRow(const typCOND_FRAME& row)
{
    FrameShape s;
    s.n = static_cast<float>(row.usrMainSize.intSpanNum);
    s.l1 = row.usrMainSize.sglSpanL1;
    s.l2 = row.usrMainSize.sglSpanL2;
    s.t1 = row.usrMainSize.sglTopHari1;
    s.b1 = row.usrMainSize.sglBtmHari1;
    s.w = row.usrMainSize.sglWidth;
    s.h = row.usrMainSize.sglHeight;
    s.cw = row.usrChildSize.sglWidth;
    s.ch = row.usrChildSize.sglHeight;
    s.cs = row.sglChildSetWidth;
    return s;
}

float BeamLength10m(const FrameShape& s, BeamGeometry& g)
{
    if (isNoSingle(s.t1) || isNoSingle(s.b1) || isNoSingle(s.l1) || !(s.l2 > 0.0f) || s.n == -1.0f || isNoSingle(s.w))
        return kNoSingle;
    g[0] = s.n * s.l1 + (s.b1 + s.t1);
    g[1] = 10.0f / s.l2;
    g[2] = 10.0f - s.w * g[1];
    g[3] = s.n + 1.0f;
    return g[1] * g[0] + g[2] * g[3];
}

float BeamLengthCell(const FrameShape& s, BeamGeometry& g)
{
    if (!(s.l1 > 0.0f) || !(s.l2 > 0.0f) || !(s.w > 0.0f))
        return kNoSingle;
    g[0] = s.l1;
    g[1] = 1.0f;
    g[2] = s.l2 - s.w;
    g[3] = 1.0f;
    return g[0] + g[2];
}

float BeamLength(std::uint8_t unitBasis, const FrameShape& s, BeamGeometry& g)
{
    return unitBasis == 1 ? BeamLength10m(s, g) : BeamLengthCell(s, g);
}

float BeamFormArea(float L, float a, float b, float w, float h, float A)
{
    if (isNoSingle(L) || isNoSingle(a) || isNoSingle(b) || isNoSingle(w) || isNoSingle(h) || isNoSingle(A))
        return kNoSingle;
    const float F = (L - a * b * w) * 2.0f * h + A;
    return F < 0.0f ? kNoSingle : F;
}

float KobariLength(const BeamGeometry& g, const FrameShape& s, BeamGeometry& S)
{
    for (const float v : g) {
        if (isNoSingle(v))
            return kNoSingle;
    }
    if (isNoSingle(s.w) || isNoSingle(s.l1) || isNoSingle(s.l2) || isNoSingle(s.cw) || isNoSingle(s.t1) ||
        isNoSingle(s.b1) || !(s.cs > 0.0f))
        return kNoSingle;
    // Int: the largest whole number not above the quotient, of the Single quotient.
    const auto whole = [](float x) { return std::floor(x); };
    BeamGeometry t;
    t[0] = g[0] - s.w * g[3];
    t[1] = whole(s.l2 / s.cs) * g[1];
    t[2] = g[2] - s.cw * t[1];
    t[3] = whole(s.b1 / s.cs) + whole(s.t1 / s.cs) + whole(s.l1 / s.cs) * s.n;
    S = t;
    if (t[2] < 0.0f) {
        S[2] = kNoSingle;
        return kNoSingle;
    }
    return t[1] * t[0] + t[2] * t[3];
}

bool WithoutKobari(const FrameShape& s)
{
    return s.cs == 0.0f && s.cw == 0.0f && s.ch == 0.0f;
}

float Reciprocal3(float x)
{
    if (x == 0.0f || isNoSingle(x))
        return kNoSingle;
    return RoundOff(1.0f / x, 0.001f);
}

std::string SectionSpec(float h, float w, bool smallBeam)
{
    const auto missing = [smallBeam](float v) { return isNoSingle(v) || (smallBeam && v == 0.0f); };
    if (missing(h) || missing(w))
        return {};
    const auto mm = [](float v) { return vb::CStr(static_cast<long>(vb::CLng(static_cast<double>(v * 1000.0f)))); };
    return mm(h) + "×" + mm(w);
}

float FormPerLength(float F, float L)
{
    if (isNoSingle(F) || L < 0.0f)
        return kNoSingle;
    if (L == 0.0f)
        return 0.0f;
    return F / L;
}

GenbaQuantities GenbaClassQuantities(float V, float R, const typBUGA_GENBA& group)
{
    GenbaQuantities q;
    q.concrete = MulSgl(V, RateAt(group.Hosei, 0));
    q.formwork = MulSgl(R, RateAt(group.Hosei, 2));
    q.rebar = MulSgl3(V, RateAt(group.TekkinRitu, 0), RateAt(group.Hosei, 1));
    return q;
}

} // namespace tarvek::estimate::bodies
