#include "reaction/engine/DesignForceEntry.h"

#include "reaction/engine/CalcPrep.h"

namespace tarvek::reaction {

void TakeDesignForce(typHanInf& rec, std::optional<float> entered, std::int16_t unitType)
{
    if (!entered) {
        rec.SekkeiAnchor = 0.0f;
        rec.HoseiAnchor = 0.0f;
        return;
    }
    rec.SekkeiAnchor = *entered;
    rec.HoseiAnchor =
        rec.Hosei == 1 ? calcprep::CorrectAnchorForce(*entered, rec.Hosei_H, rec.Hosei_V, unitType) : *entered;
}

std::optional<float> ShownCorrectedForce(const typHanInf& rec)
{
    if (rec.Hosei != 1 || rec.SekkeiAnchor == 0.0f)
        return std::nullopt;
    return rec.HoseiAnchor;
}

} // namespace tarvek::reaction
