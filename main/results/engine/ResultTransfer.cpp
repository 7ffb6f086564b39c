#include "main/results/engine/ResultTransfer.h"

#include "common/notentered.h"
#include "common/vbformat.h"
#include "main/data/DesignCase.h"
#include "main/data/SearchTables.h"
#include "main/results/engine/ResultsSession.h"

namespace tarvek::results {

namespace {

constexpr std::int16_t kPcFrame = 6;
constexpr std::int16_t kSuperMetalFrame = 12;
constexpr std::int16_t kDrillClasses = 5;

double RoundedTenth(double v)
{
    return vb::FormatValue(v, "0.0");
}

double LengthOfClass(const casedata::CDataAncTyouItem& row, std::int16_t drillClass)
{
    const auto& lengths = *row.SakukouList();
    if (drillClass < 1 || static_cast<std::size_t>(drillClass) > lengths.size()) {
        return kNotEnteredDouble;
    }
    return lengths[static_cast<std::size_t>(drillClass) - 1];
}

} // namespace

void RoundAnchorLengthRow(casedata::CDataAncTyouItem& row)
{
    const double anchor = RoundedTenth(row.AnchorTyou());
    row.HanPlateAtusa = RoundedTenth(row.HanPlateAtusa);
    std::int16_t largest = 0;
    double largestLength = -1.0;
    const auto count = static_cast<std::int16_t>(row.SakukouList()->size());
    for (std::int16_t k = 1; k <= count; ++k) {
        const double length = LengthOfClass(row, k);
        if (!isNotEntered(length) && length > largestLength) {
            largestLength = length;
            largest = k;
        }
    }
    double others = row.HanPlateAtusa;
    for (std::int16_t k = 1; k <= kDrillClasses; ++k) {
        const double length = LengthOfClass(row, k);
        if (isNotEntered(length)) {
            continue;
        }
        const double rounded = RoundedTenth(length);
        row.SetSakukouList(rounded, k);
        if (k != largest) {
            others += rounded;
        }
    }
    if (largest != 0) {
        row.SetSakukouList(anchor - others, largest);
    }
}

bool TransferResultToQuantity(casedata::DesignCase& c, const layout::LayoutSearchTables& tables, int patternNumber,
                              CorrosionTypeRule corrosionType, MessageSink& sink)
{
    const anchor::typ_Anc* record = PatternAnchorRecord(tables, patternNumber, sink);
    if (record == nullptr) {
        return false;
    }
    const anchor::typ_Anc& a = *record;
    const std::int16_t rows = a.Int_StepNumAnc;
    if (rows < 0 || rows > casedata::kCostCondRecordCount) {
        sink.show(Message{"アンカーの段数 " + std::to_string(rows) + " は数量計算に渡せません。", "",
                          MessageIcon::Exclamation});
        return false;
    }
    casedata::CDataSuuryouJyouken& q = *c.DesignQuantityConditions;
    const estimate::typCOND_CHOICE& choice = c.RodoChoice;
    q.KouzaiIndex = a.TDCODENUM;
    q.KouhouIndex = a.TDMECODENUM;
    q.KikakuIndex = a.TDSTCODE;
    q.YobinaIndex = static_cast<std::int16_t>(a.Int_Stdd2 - 1);
    q.Td = a.Sgl_Td[1];
    q.yotyou = static_cast<double>(a.Sgl_RestL) / 1000.0;
    q.La = a.Sgl_FixL;
    q.fai = a.Int_DigFAI;
    q.PlateHaba = kNotEnteredDouble;
    q.PlateAtusa = kNotEnteredDouble;
    q.BousyokuType = corrosionType(q.KouzaiIndex, q.KouhouIndex, q.KikakuIndex);
    q.KumitateType = choice.bytAssembleType;
    q.TeityakuMethodType = choice.TeityakuMethod;
    q.IsDaiza = choice.IsDaiza != 0 ? 0 : 1;
    q.SEEEKousoku = c.AnchorDesign.bytBindType;
    q.SSLExtention = a.byt_Extention;
    q.SSLHeisoutyou = a.sngHeisoku;
    q.RSITyuunyuuType = c.Layout.LayoutConditions.RsiInjectionType;
    q.KusabiKousokugutyou = a.KUSABI_la;
    if (c.HanDesign.Type_Han == kPcFrame) {
        q.HanryokuType = 0;
    } else if (c.HanDesign.Type_Han == kSuperMetalFrame) {
        q.HanryokuType = 1;
    } else {
        q.HanryokuType = 2;
    }
    q.IsAshiba = choice.IsAshiba;
    q.Ashiba = kNotEnteredSingle;
    q.IsIsetu = choice.IsIsetu;
    q.Isetu = kNotEnteredSingle;

    q.AnctyouList->Clear();
    for (int k = 1; k <= rows; ++k) {
        const estimate::typCOND_ANC& cost = c.CostCondRecords[k];
        const auto row = q.AnctyouList->AddNew();
        for (int soil = 2; soil <= 10; ++soil) {
            const float length = cost.usrDigL.sglLength[soil];
            if (length == 0.0f) {
                continue;
            }
            const std::int16_t drillClass = c.DrillClassOfSoil[soil];
            const double kept = LengthOfClass(*row, drillClass);
            row->SetSakukouList((isNotEntered(kept) ? 0.0 : kept) + static_cast<double>(length), drillClass);
        }
        row->HanPlateAtusa = cost.sglFrameThick;
        if (cost.usrDigL.sglLength[1] != 0.0f) {
            row->HanPlateAtusa += static_cast<double>(cost.usrDigL.sglLength[1]);
        }
        row->AncName = vb::Format(row->AnchorTyou(), "0.0") + "m タイプ";
    }
    for (std::int16_t k = 1; k <= q.AnctyouList->Count(); ++k) {
        RoundAnchorLengthRow(*q.AnctyouList->Item(k));
    }
    return true;
}

} // namespace tarvek::results
