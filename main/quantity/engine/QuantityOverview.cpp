#include "main/quantity/engine/QuantityOverview.h"

#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/EstimateMarkers.h"
#include "main/data/CDataSuuryouJyouken.h"
#include "main/quantity/engine/AncTypeGrid.h"
#include "main/quantity/engine/QuantityListBuilder.h"
#include "main/quantity/engine/QuantityRows.h"

#include <array>

namespace tarvek::quantity {

namespace {

using estimate::clsSuuryouCollect;
using estimate::clsSuuryouItem;

// What row r of the material list does in every group: copied unchanged
// (a quantity not computed in some type), scaled by the count (some type
// uses it), or left out (no type uses it).
enum class MaterialVerdict { CopyUnchanged, Scale, LeaveOut };

MaterialVerdict VerdictOf(const estimate::clsSuuryouList& material, std::int16_t r)
{
    bool counted = false;
    for (std::int16_t k = 1; k <= material.Count(); ++k) {
        const clsSuuryouCollect& g = *material.Item(k);
        if (r > g.Count())
            continue;
        const float q = g.Item(r)->Suryou;
        if (q == -1.0f)
            continue;
        if (estimate::isNoSingle(q))
            return MaterialVerdict::CopyUnchanged;
        counted = true;
    }
    return counted ? MaterialVerdict::Scale : MaterialVerdict::LeaveOut;
}

} // namespace

void BuildOverviewList(const ListTexts& texts, const casedata::CDataSuuryouJyouken& q,
                       const estimate::clsSuuryouList& material, estimate::clsSuuryouList& overview)
{
    const casedata::CDataAncTyouList& rows = *q.AnctyouList;
    const std::int16_t count = rows.Count();
    const double totalAnchors = q.TotalAncHonsuu();
    for (std::int16_t k = 1; k <= count; ++k) {
        const casedata::CDataAncTyouItem& row = *rows.Item(k);
        const float n = static_cast<float>(row.AncHonsuu);
        clsSuuryouCollect& g = *overview.AddNew();
        g.Title = row.GetAncName();
        g.Anctyou = vb::Format(row.AnchorTyou(), "0.0") + "m";
        g.Tendontyou = vb::Format(row.TendonTyou(q.yotyou), ExtraLengthFormat(vb::CStr(q.yotyou))) + "m";
        g.AncNum = std::to_string(row.AncHonsuu) + "本";

        const auto& lengths = *row.SakukouList();
        for (std::int16_t j = 1; j <= casedata::kSakukouClassCount; ++j) {
            const double v =
                j <= static_cast<int>(lengths.size()) ? lengths[static_cast<std::size_t>(j - 1)] : kNotEnteredDouble;
            float suryou = isNotEntered(v) ? kNotEnteredSingle : static_cast<float>(v);
            if (!isNotEntered(suryou))
                suryou = suryou * n;
            AddQuantityRow(g, j == 1 ? "削孔" : "", DrillingText(texts, q.fai, j), "m", suryou,
                           QuantityText(suryou, "0.0"), "");
        }

        std::array<float, 3> counts{kNotEnteredSingle, kNotEnteredSingle, kNotEnteredSingle};
        const double sigmaL = row.SakukouTyou();
        if (!isNotEntered(sigmaL))
            counts[static_cast<std::size_t>(DrillingClassOf(sigmaL) - 1)] = n;
        g.AddNew();
        for (std::int16_t c = 1; c <= 3; ++c) {
            const float v = counts[static_cast<std::size_t>(c - 1)];
            AddQuantityRow(g, c == 1 ? "アンカー鋼材加工・組立、挿入" : "", SteelText(texts, q, c), "本", v,
                           QuantityText(v, "0.0"), c == 1 ? LoadRemark(texts.FieldTd) : "");
        }

        g.AddNew();
        const float grout = isNotEntered(row.Grout)
                                ? kNotEnteredSingle
                                : static_cast<float>(vb::FormatValue(row.Grout * static_cast<double>(n), "0.00"));
        AddQuantityRow(g, "グラウト注入打設", "", "m3", grout, QuantityText(grout, "0.00"), LossRemark(q.LossRitu));

        g.AddNew();
        AddQuantityRow(g, "緊張・定着・頭部処理", LoadClassText(q.Td), "本", n, vb::Format(n, "0.0"), LoadRemark(q.Td));

        if (q.IsIsetu != 0) {
            g.AddNew();
            const float share = RelocationShare(q.Isetu, totalAnchors, n);
            AddQuantityRow(g, "ボーリングマシン移設", "", "回", share, QuantityText(share, "0.00"), "");
        }

        g.AddNew();
        AddQuantityRow(g, "アンカー材一式", "(" + texts.Yobina + ")", "式", estimate::kNoSingle,
                       std::string(kQuantityDash), "");

        if (k > material.Count())
            continue;
        const clsSuuryouCollect& own = *material.Item(k);
        for (std::int16_t r = 1; r <= own.Count(); ++r) {
            const MaterialVerdict verdict = VerdictOf(material, r);
            if (verdict == MaterialVerdict::LeaveOut)
                continue;
            clsSuuryouItem& item = *g.AddNew();
            item.Copy(*own.Item(r));
            if (verdict == MaterialVerdict::CopyUnchanged)
                continue;
            if (item.Suryou != -1.0f) {
                item.Suryou = item.Suryou * n;
                item.SuryouString = vb::Format(item.Suryou, "0.000");
            } else {
                item.SuryouString = std::string(kQuantityDash);
            }
        }
    }
}

} // namespace tarvek::quantity
