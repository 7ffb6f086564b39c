#include "main/shell/engine/QuantityTransfer.h"

#include "anchorcalc/engine/AncResultRecords.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vbformat.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/CostBridge.h"

#include <cstddef>

namespace tarvek::shell {

namespace {

// Body types whose KTB reaction-body kind has a name of its own.
constexpr std::int16_t kPcFrame = 6;
constexpr std::int16_t kSuperMetalFrame = 12;
// The tendon steel whose rock limit starts one soil code earlier.
constexpr std::int16_t kSteelWithLowerRockLimit = 4;

} // namespace

void TransferDesignToQuantity(casedata::DesignCase& c, anchor::typ_Anc& row, std::int16_t rows)
{
    if (rows < 0 || rows > casedata::kCostCondRecordCount)
        throw VbError(9, "TransferDesignToQuantity: 行数 " + std::to_string(rows));
    casedata::CDataSuuryouJyouken& q = *c.DesignQuantityConditions;
    q.InitData();
    row.Int_StepNumAnc = rows;
    q.KouzaiIndex = row.TDCODENUM;
    q.KouhouIndex = row.TDMECODENUM;
    q.KikakuIndex = row.TDSTCODE;
    q.YobinaIndex = static_cast<std::int16_t>(row.Int_Stdd2 - 1);
    q.Td = row.Sgl_Td[1];
    q.yotyou = static_cast<double>(row.Sgl_RestL) / 1000.0;
    q.La = row.Sgl_FixL;
    q.fai = row.Int_DigFAI;
    q.PlateHaba = row.intTdPltLeg;
    q.PlateAtusa = row.Sgl_PlateThick;
    q.SEEEKousoku = c.AnchorDesign.bytBindType;
    q.SSLExtention = row.byt_Extention;
    q.SSLHeisoutyou = row.sngHeisoku;
    q.BousyokuType = quantity::BousyokuTypeOf(q.KouzaiIndex, q.KouhouIndex, q.KikakuIndex);
    q.KumitateType = c.RodoChoice.bytAssembleType;
    q.TeityakuMethodType = c.RodoChoice.TeityakuMethod;
    q.RSITyuunyuuType = c.Layout.LayoutConditions.RsiInjectionType;
    if (c.HanDesign.Type_Han == kPcFrame)
        q.HanryokuType = 0;
    else if (c.HanDesign.Type_Han == kSuperMetalFrame)
        q.HanryokuType = 1;
    else
        q.HanryokuType = 2;

    std::int16_t drilling = c.RodoChoice.bytDigTypeANC;
    const int rockLimit = q.KouzaiIndex == kSteelWithLowerRockLimit ? 7 : 8;
    q.AnctyouList->Clear();
    for (int i = 1; i <= rows; ++i) {
        const estimate::typCOND_ANC& cost = c.CostCondRecords[i];
        const auto r = q.AnctyouList->AddNew();
        for (int soil = 2; soil <= 10; ++soil) {
            const float length = cost.usrDigL.sglLength[soil];
            if (length == 0.0f)
                continue;
            const std::int16_t drillClass = c.DrillClassOfSoil[soil];
            double old = 0.0;
            const auto& lengths = *r->SakukouList();
            if (drillClass >= 1 && static_cast<std::size_t>(drillClass) <= lengths.size()) {
                const double kept = lengths[static_cast<std::size_t>(drillClass) - 1];
                if (!isNotEntered(kept))
                    old = kept;
            }
            r->SetSakukouList(old + static_cast<double>(length), drillClass);
            if (soil >= rockLimit)
                drilling = 1;
        }
        r->HanPlateAtusa = cost.sglFrameThick;
        if (cost.usrDigL.sglLength[1] != 0.0f)
            r->HanPlateAtusa += static_cast<double>(cost.usrDigL.sglLength[1]);
        const double length = r->AnchorTyou();
        r->AncName = isNotEntered(length) ? std::string() : vb::Format(length, "0.0") + "m タイプ";
    }
    q.Sakukoutype = drilling;
}

} // namespace tarvek::shell
