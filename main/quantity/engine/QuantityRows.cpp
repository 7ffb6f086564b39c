/*
 * Appends filled rows to a quantity group and makes the texts that those rows show for quantities
 * and the loss rate.
 */
#include "main/quantity/engine/QuantityRows.h"

#include "common/notentered.h"
#include "common/vbformat.h"

namespace tarvek::quantity {

estimate::clsSuuryouItem& AddQuantityRow(estimate::clsSuuryouCollect& group, std::string koumoku, std::string kikaku,
                                         std::string tani, float suryou, std::string text, std::string bikou)
{
    estimate::clsSuuryouItem& r = *group.AddNew();
    r.Koumoku = std::move(koumoku);
    r.Kikaku = std::move(kikaku);
    r.Tani = std::move(tani);
    // The number and its text are stored side by side and neither is derived from the other here,
    // so the caller must pass a pair that agrees.
    r.Suryou = suryou;
    r.SuryouString = std::move(text);
    r.Bikou = std::move(bikou);
    return r;
}

std::string QuantityText(float v, std::string_view picture)
{
    return isNotEntered(v) ? std::string(kQuantityDash) : vb::Format(v, picture);
}

std::string LossRemark(float loss)
{
    return "ロス率 K=" + vb::Format(loss, "0.0");
}

} // namespace tarvek::quantity
