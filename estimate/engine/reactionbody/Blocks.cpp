#include "estimate/engine/reactionbody/Blocks.h"

#include "estimate/engine/basMath.h"

namespace tarvek::estimate::bodies {

float GetJujiWakuArea(float tate, float yoko, float takasa)
{
    if (isNoSingle(tate) || isNoSingle(yoko) || isNoSingle(takasa))
        return kNoSingle;
    return (tate - yoko) * 2.0f * takasa + tate * yoko;
}

BodyUnit JujiUnit(float t1, float t2, float b1, float b2, float w, float h)
{
    if (isNoSingle(t1) || isNoSingle(t2) || isNoSingle(b1) || isNoSingle(b2) || isNoSingle(w))
        return {};
    const float X = t1 + t2 + b1 + b2 - w;
    if (!(X > 0.0f))
        return {};
    return {MulSgl3(X, w, h), GetJujiWakuArea(X, w, h)};
}

BodyUnit HeibanUnit(float a, float c, float h)
{
    return {MulSgl3(a, c, h), FormArea(a, c, h)};
}

PlateSizes RenzokuSizes(std::uint8_t unitBasis, float n, float l1, float l2, float t1, float b1, float m, float t2,
                        float b2)
{
    PlateSizes p;
    if (!isNoSingle(t1) && !isNoSingle(b1) && !isNoSingle(l1) && n != -1.0f)
        p.VL = n * l1 + (b1 + t1);
    if (!isNoSingle(t2) && !isNoSingle(b2) && !isNoSingle(l2) && m != -1.0f && !isNoSingle(m))
        p.HL = (m - 1.0f) * l2 + (b2 + t2);
    p.area = unitBasis == 1 ? MulSglVar(p.VL, 10.0f) : MulSglVar(l1, l2);
    return p;
}

BodyUnit RenzokuUnit(float VL, float HL, float h)
{
    BodyUnit u;
    u.volume = MulSgl3(1.0f, 1.0f, h);
    const float F = FormArea(VL, HL, h);
    if (isNoSingle(VL) || isNoSingle(HL) || isNoSingle(F))
        u.form = kNoSingle;
    else if (VL * HL == 0.0f)
        u.form = 0.0f;
    else
        u.form = F / (VL * HL);
    return u;
}

} // namespace tarvek::estimate::bodies
