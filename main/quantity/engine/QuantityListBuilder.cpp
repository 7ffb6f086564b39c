/*
 * Turns the checked quantity conditions into the printable quantity lists and shows them.
 * MakeQuantityLists stores the form, fills one cost record per anchor type, computes the grout and
 * lets clsRodoCalc work out the material groups. BuildSummaryLists and BuildOverviewList then
 * build the lists from these, so they have to run last, just before the window opens. The small
 * helpers above them supply the wording and figures of the rows. The results travel in
 * QuantityState, whose window lists are released once the window returns.
 */
#include "main/quantity/engine/QuantityListBuilder.h"

#include "anchorcalc/engine/AncResultRecords.h"
#include "common/CommonEvent.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/clsRodoCalc.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/CheckControl.h"
#include "main/quantity/engine/ConditionChecks.h"
#include "main/quantity/engine/CostBridge.h"
#include "main/quantity/engine/QuantityOverview.h"
#include "main/quantity/engine/QuantityRows.h"
#include "main/quantity/engine/QuantityState.h"

#include <optional>

namespace tarvek::quantity {

namespace {

using estimate::clsSuuryouCollect;
using estimate::clsSuuryouItem;
using estimate::clsSuuryouList;

float AsQuantity(double v)
{
    return isNotEntered(v) ? kNotEnteredSingle : static_cast<float>(v);
}

} // namespace

ListTexts ListTextsOf(const ConditionsForm& form)
{
    ListTexts t;
    t.SakukouType = SakukouTypeText(form.SakukouType);
    t.Kumitate = KumitateText(form.Kumitate);
    t.Kouzai = form.Kouzai.Text();
    t.Yobina = form.Yobina.Text();
    t.Bousyoku = form.BousyokuCaption;
    // CDbl raises an error on text that is not a number, so the test has to guard it. An empty or
    // unreadable load counts as 0, which LoadClassText puts in the class below 400 kN.
    t.FieldTd = form.Td.empty() || !vb::IsNumeric(form.Td) ? 0.0f : static_cast<float>(vb::CDbl(form.Td));
    t.PrintTogether = form.PrintSoukatu;
    return t;
}

std::string LoadRemark(float td)
{
    return "f=" + vb::Format(td, "0.0") + "kN";
}

// Spreads the relocations evenly over all anchors and takes the part of the given number of them:
// 2 relocations, 10 anchors in total and 1 anchor give 0.2. With no anchors the result is the
// not-entered mark, which avoids a division by zero.
float RelocationShare(float relocations, double totalAnchors, float anchors)
{
    if (totalAnchors == 0.0)
        return kNotEnteredSingle;
    return static_cast<float>(static_cast<double>(relocations) / totalAnchors) * anchors;
}

std::string RelocationShareRemark(float relocations, double totalAnchors)
{
    if (totalAnchors == 0.0 || isNotEntered(relocations))
        return {};
    return vb::CStr(relocations) + "回÷" + vb::CStr(totalAnchors) + "本";
}

// Each limit belongs to the class above it: 399.9 is still in the first class, 400 starts the
// second, 1300 the third and 2000 the last.
std::string LoadClassText(float td)
{
    std::string c;
    if (td < 400.0f)
        c = "400kN未満";
    else if (td < 1300.0f)
        c = "400kN以上、1300kN未満";
    else if (td < 2000.0f)
        c = "1300kN以上、2000kN未満";
    else
        c = "2000kN以上";
    return "設計荷重(" + c + ")";
}

// Here each limit belongs to the class below it: 10 m gives 1, 20 m gives 2 and a longer hole
// gives 3. BuildSummaryLists uses the result less one as an index into three counters, so it must
// stay within 1 to 3.
std::int16_t DrillingClassOf(double length)
{
    using CommonEvent::CompareWithOperator;
    if (CompareWithOperator(length, "<=", 10.0))
        return 1;
    if (CompareWithOperator(length, ">", 10.0) && CompareWithOperator(length, "<=", 20.0))
        return 2;
    return 3;
}

std::string DrillingClassText(std::int16_t c)
{
    std::string t;
    switch (c) {
    case 1:
        t = "10m以下";
        break;
    case 2:
        t = "10m超過、20m以下";
        break;
    case 3:
        t = "20m超過";
        break;
    default:
        break;
    }
    return "削孔長(" + t + ")";
}

std::string SoilClassName(std::int16_t index)
{
    switch (index) {
    case 0:
        return "粘性土・砂質土";
    case 1:
        return "レキ質土";
    case 2:
        return "玉石混り土";
    case 3:
        return "軟岩";
    case 4:
        return "硬岩";
    default:
        return {};
    }
}

std::string DrillingText(const ListTexts& texts, double fai, std::int16_t soilClass)
{
    // The soil class counts from 1, while SoilClassName counts from 0, so class 1 asks for name 0.
    // A class above 5 leaves the last part of the text empty.
    return texts.SakukouType + " , φ" + vb::CStr(fai) + " , " + SoilClassName(static_cast<std::int16_t>(soilClass - 1));
}

std::string SteelText(const ListTexts& texts, const casedata::CDataSuuryouJyouken& q, std::int16_t drillingClass)
{
    std::string s = texts.Kouzai + " , " + LoadClassText(texts.FieldTd) + " , ";
    if (q.IsBousyoku != 0)
        s += texts.Bousyoku + " , ";
    return s + texts.Kumitate + " , " + DrillingClassText(drillingClass);
}

double GroutVolume(double fai, double drilled, float lossRitu)
{
    return (fai / 1000.0) * (fai / 1000.0) * 3.14159265358979 / 4.0 * drilled * (static_cast<double>(lossRitu) + 1.0);
}

double GroutOfRow(const casedata::CDataAncTyouItem& row, double fai, float lossRitu)
{
    const double sigmaL = row.SakukouTyou();
    if (isNotEntered(sigmaL) || isNotEntered(fai))
        return kNotEnteredDouble;
    // Rounded to two decimals before it is stored, so 0.3116 is kept as 0.31 and the calculation
    // sheet prints the very number the row holds.
    return vb::FormatValue(GroutVolume(fai, sigmaL, lossRitu), "0.00");
}

// Fills the three printed lists from the conditions and the material groups. Group k belongs to
// anchor type k, so both must be in the same order. The old lists are replaced first, so they are
// gone even when the check below throws.
void BuildSummaryLists(const ListTexts& texts, const casedata::CDataSuuryouJyouken& q,
                       const estimate::clsSuuryouList& material, QuantityState& state)
{
    state.QuantitySummaryGroup = std::make_shared<clsSuuryouCollect>();
    state.QuantityCalcSheets = std::make_shared<clsSuuryouList>();
    state.QuantityTallyGroup = std::make_shared<clsSuuryouCollect>();
    const casedata::CDataAncTyouList& rows = *q.AnctyouList;
    const std::int16_t m = material.Count();
    // More groups than anchor types would make rows.Item(k) reach past the last row in the loops
    // below. Fewer are accepted: the anchor rows and sheets then cover the first m types, while
    // the drilling classes of the tally still go through all rows.
    if (m > rows.Count()) {
        throw VbError(VbError::kSubscriptOutOfRange, "The material list has " + std::to_string(m) + " groups for " +
                                                         std::to_string(rows.Count()) + " anchor types");
    }
    const bool printOut = texts.PrintTogether != 0;
    const std::string setSpec = "(" + texts.Yobina + ")";
    const double totalAnchors = q.TotalAncHonsuu();

    // 総括表
    clsSuuryouCollect& summary = *state.QuantitySummaryGroup;
    summary.Title = "アンカー工 総括表";
    summary.IsPrintOut = printOut;
    for (std::int16_t k = 1; k <= m; ++k) {
        const casedata::CDataAncTyouItem& row = *rows.Item(k);
        const float count = static_cast<float>(row.AncHonsuu);
        AddQuantityRow(summary, k == 1 ? "アンカー設置" : "", row.GetAncName(), "本", count, vb::Format(count, "0.0"),
                       row.Bikou);
    }
    if (q.IsAshiba != 0) {
        summary.AddNew(); // a blank row
        AddQuantityRow(summary, "足場工", "", "空m3", q.Ashiba, QuantityText(q.Ashiba, "0.0"), "");
    }

    // 計算書
    for (std::int16_t k = 1; k <= m; ++k) {
        const casedata::CDataAncTyouItem& row = *rows.Item(k);
        clsSuuryouCollect& sheet = *state.QuantityCalcSheets->AddNew();
        sheet.IsPrintOut = printOut;
        sheet.Title = row.GetAncName();
        sheet.Anctyou = vb::Format(row.AnchorTyou(), "0.0") + "m";
        const double sigmaL = row.SakukouTyou();
        const auto& lengths = *row.SakukouList();
        for (std::int16_t j = 1; j <= casedata::kSakukouClassCount; ++j) {
            // A type may hold fewer lengths than there are soil classes. The missing ones become
            // not entered, so the sheet keeps a drilling row for each class.
            const double v =
                j <= static_cast<int>(lengths.size()) ? lengths[static_cast<std::size_t>(j - 1)] : kNotEnteredDouble;
            const float suryou = AsQuantity(v);
            AddQuantityRow(sheet, j == 1 ? "削孔" : "", DrillingText(texts, q.fai, j), "m", suryou,
                           QuantityText(suryou, "0.0"), j == 1 ? "ΣL=" + vb::Format(sigmaL, "0.0") + "m" : "");
        }
        sheet.AddNew(); // a blank row
        AddQuantityRow(sheet, "アンカー鋼材加工・組立、挿入", SteelText(texts, q, DrillingClassOf(sigmaL)), "本", 1.0f,
                       "1.0", LoadRemark(q.Td));
        sheet.AddNew(); // a blank row
        const float grout = AsQuantity(row.Grout);
        AddQuantityRow(sheet, "グラウト注入打設", "V＝π×φ^2/4×ΣL×(1＋K)", "m3", grout, QuantityText(grout, "0.00"),
                       LossRemark(q.LossRitu));
        sheet.AddNew(); // a blank row
        AddQuantityRow(sheet, "緊張・定着・頭部処理", LoadClassText(q.Td), "本", 1.0f, "1.0", LoadRemark(q.Td));
        if (q.IsIsetu != 0) {
            sheet.AddNew(); // a blank row
            // A sheet describes one anchor, so it shows the share of a single anchor: 3
            // relocations over 12 anchors print as 0.25. The tally further down shows q.Isetu
            // undivided.
            const float share = RelocationShare(q.Isetu, totalAnchors, 1.0f);
            AddQuantityRow(sheet, "ボーリングマシン移設", "", "回", share, QuantityText(share, "0.00"),
                           RelocationShareRemark(q.Isetu, totalAnchors));
        }
        sheet.AddNew(); // a blank row
        AddQuantityRow(sheet, "アンカー材一式", setSpec, "式", estimate::kNoSingle, std::string(kQuantityDash), "");
        const clsSuuryouCollect& own = *material.Item(k);
        for (std::int16_t i = 1; i <= own.Count(); ++i) {
            const clsSuuryouItem& src = *own.Item(i);
            // A quantity of exactly -1 keeps the item off the sheet. A kNoSingle item stays, with
            // the quantity text that Copy brought along.
            if (src.Suryou == -1.0f)
                continue;
            clsSuuryouItem& r = *sheet.AddNew();
            r.Copy(src);
            if (!estimate::isNoSingle(r.Suryou))
                r.SuryouString = vb::Format(r.Suryou, "0.000");
        }
    }

    // 集計表
    clsSuuryouCollect& tally = *state.QuantityTallyGroup;
    tally.Title = "アンカー設置 集計表(参考)";
    tally.IsPrintOut = printOut;
    // A count turns from not entered to 0 only when a first row falls into its class, so an unused
    // class differs from a count of 0. Types of 9, 15 and 18 m with 5, 3 and 4 anchors give 5, 7
    // and not entered.
    std::array<float, 3> classCounts{kNotEnteredSingle, kNotEnteredSingle, kNotEnteredSingle};
    for (std::int16_t k = 1; k <= rows.Count(); ++k) {
        const casedata::CDataAncTyouItem& row = *rows.Item(k);
        const double sigmaL = row.SakukouTyou();
        // The mark for a missing length must not reach DrillingClassOf, which would sort it into a
        // class like a real length.
        if (isNotEntered(sigmaL))
            continue;
        float& c = classCounts[static_cast<std::size_t>(DrillingClassOf(sigmaL) - 1)];
        if (isNotEntered(c))
            c = 0.0f;
        c += static_cast<float>(row.AncHonsuu);
    }
    for (std::int16_t j = 1; j <= casedata::kSakukouClassCount; ++j) {
        const float suryou = AsQuantity(q.TotalSakukouTyouDoshitu(j));
        AddQuantityRow(tally, j == 1 ? "削孔" : "", DrillingText(texts, q.fai, j), "m", suryou,
                       QuantityText(suryou, "0.0"),
                       j == 1 ? "ΣL=" + vb::Format(q.TotalSakukouTyou(), "0.0") + "m" : "");
    }
    tally.AddNew(); // a blank row
    for (std::int16_t c = 1; c <= 3; ++c) {
        const float count = classCounts[static_cast<std::size_t>(c - 1)];
        AddQuantityRow(tally, c == 1 ? "アンカー鋼材加工・組立、挿入" : "", SteelText(texts, q, c), "本", count,
                       QuantityText(count, "0.0"), c == 1 ? LoadRemark(texts.FieldTd) : "");
    }
    tally.AddNew(); // a blank row
    const double totalGrout = q.TotalGrout();
    const float grout =
        isNotEntered(totalGrout) ? kNotEnteredSingle : static_cast<float>(vb::FormatValue(totalGrout, "0.00"));
    AddQuantityRow(tally, "グラウト注入打設", "", "m3", grout, QuantityText(grout, "0.00"), LossRemark(q.LossRitu));
    tally.AddNew(); // a blank row
    AddQuantityRow(tally, "緊張・定着・頭部処理", LoadClassText(q.Td), "本", static_cast<float>(totalAnchors),
                   vb::Format(static_cast<float>(totalAnchors), "0.0"), LoadRemark(q.Td));
    if (q.IsIsetu != 0) {
        tally.AddNew(); // a blank row
        AddQuantityRow(tally, "ボーリングマシン移設", "", "回", q.Isetu, QuantityText(q.Isetu, "0.00"),
                       std::string(kRelocationSharedRemark));
    }
    tally.AddNew(); // a blank row
    AddQuantityRow(tally, "アンカー材一式", setSpec, "式", estimate::kNoSingle, std::string(kQuantityDash), "");
    if (m >= 1) {
        // The first group sets the rows and texts of the tally, and the others are matched by
        // position. Item i must therefore be the same material in each group, and no group may
        // have fewer items than the first.
        const clsSuuryouCollect& first = *material.Item(1);
        for (std::int16_t i = 1; i <= first.Count(); ++i) {
            // Here kNoSingle means that nothing has been added yet. If all groups have -1 for the
            // item, it stays so and the tally gets no row.
            double sum = estimate::kNoSingle;
            bool copyUnchanged = false;
            for (std::int16_t k = 1; k <= m; ++k) {
                const float qk = material.Item(k)->Item(i)->Suryou;
                if (qk == -1.0f)
                    continue;
                // One group without a number is enough to give up the sum, which would only be
                // partial. The item is then copied from the first group as it stands.
                if (estimate::isNoSingle(qk)) {
                    copyUnchanged = true;
                    break;
                }
                if (estimate::isNoSingle(static_cast<float>(sum)))
                    sum = 0.0;
                // The sheets give the material for one anchor, so each quantity is multiplied by
                // the anchors of its type: 2 for 10 anchors and 3 for 5 anchors give 35. Summing
                // in double puts off the rounding to single until the row is written.
                sum = static_cast<double>(qk) * rows.Item(k)->AncHonsuu + sum;
            }
            if (copyUnchanged) {
                tally.AddNew()->Copy(*first.Item(i));
            } else if (!estimate::isNoSingle(static_cast<float>(sum))) {
                clsSuuryouItem& r = *tally.AddNew();
                r.Copy(*first.Item(i));
                r.Suryou = static_cast<float>(sum);
                r.SuryouString = vb::Format(r.Suryou, "0.000");
            }
        }
    }
}

// The input check, the row limit and the kit count come first, so a refusal or an overflow there
// ends the call before Accepted is set and before a cost record is written. After that the
// conditions stay stored even when no material list comes out.
BuildOutcome MakeQuantityLists(ConditionsForm& form, ConditionsFormParts& parts, casedata::DesignCase& c,
                               QuantityState& state, estimate::RodoState& rodo, CostFileSettings& settings,
                               QuantityListWindow& window, MessageSink& sink)
{
    if (!CheckInputs(form, c.RodoChoice, settings, sink))
        return BuildOutcome::Refused;
    const int n = form.Grid.RowCount();
    if (n > casedata::kCostCondRecordCount) {
        throw VbError(VbError::kSubscriptOutOfRange, std::to_string(n) + " anchor types exceed the " +
                                                         std::to_string(casedata::kCostCondRecordCount) + " cost rows");
    }
    // The kit count is a byte of the cost rows (the field takes up to 999):
    // past one it overflows before anything is stored, never wraps.
    std::optional<std::uint8_t> extension;
    // An empty field is kept apart from 0: without a value the kit count of the cleared record
    // stays. A count of 255 passes and 256 throws.
    if (!form.Extenshion.empty()) {
        const std::int16_t kits = CheckControl::TextToInteger(form.Extenshion);
        if (kits < 0 || kits > 255)
            throw VbError(VbError::kOverflow, "Overflow: extension kits " + form.Extenshion);
        extension = static_cast<std::uint8_t>(kits);
    }
    // From here the conditions are the case's, however the form closes.
    form.Accepted = true;
    StoreConditions(form);
    casedata::CDataSuuryouJyouken& q = *form.Working;

    estimate::typCOND_COMM& comm = state.CostCondComm;
    comm.bytBroadKind = 0;
    comm.bytSI = 1;
    comm.bytUnit = 0;
    comm.intStepNumAnc = static_cast<std::int16_t>(n);
    comm.intStepNumFrame = 0;
    comm.intStepNo = 1;

    estimate::typCOND_CHOICE own{};
    own.bytMethodANC = 0;
    own.bytDigTypeANC = static_cast<std::uint8_t>(form.SakukouType);
    own.bytAssembleType = static_cast<std::uint8_t>(form.Kumitate);
    own.strFileNameB = c.RodoChoice.strFileNameB;
    own.strFileNameT = c.RodoChoice.strFileNameT;
    own.TeityakuMethod = static_cast<std::int16_t>(form.Teityaku);
    own.IsDaiza = form.KakudoDaiza == 0 ? -1 : 0;

    anchor::typ_Anc tendon{};
    // Int_Stdd1 and Int_Stdd2 take the form's numbers plus one, so a SpecIndex of 0 becomes 1.
    // TDSTCODE takes SpecIndex unshifted, because it is the catalogue's own code.
    tendon.Int_Stdd1 = static_cast<std::int16_t>(form.SpecIndex + 1);
    tendon.Int_Stdd2 = static_cast<std::int16_t>(form.DesignationNo + 1);
    tendon.TDCODENUM = form.SteelCode;
    tendon.TDMECODENUM = form.MethodCode;
    tendon.TDSTCODE = form.SpecIndex;
    tendon.byt_BindType = static_cast<std::uint8_t>(q.SEEEKousoku);

    ConditionsFormParts::TendonDetails details;
    parts.ReadTendonDetails(form.SteelCode, form.MethodCode, form.SpecIndex, form.DesignationNo, q.SEEEKousoku,
                            details);

    auto numberOf = [](const std::string& text) { return CheckControl::TextToDouble(text); };
    for (int k = 1; k <= n; ++k) {
        // What an earlier estimate left in the row must not reach the
        // material list.
        estimate::typCOND_ANC& r = c.CostCondRecords[k];
        r = estimate::MakeClearedCondAnc();
        const casedata::CDataAncTyouItem& row = *q.AnctyouList->Item(static_cast<std::int16_t>(k));
        SetAnchorProductNo(r, tendon);
        SetAnchorStandards(r, tendon);
        SetStrandNum(r);
        r.intDigFAI = CheckControl::TextToInteger(form.Sakukoukei);
        r.sglRestL = static_cast<float>(numberOf(form.Yotyou));
        r.sglFixL = static_cast<float>(numberOf(form.La));
        // The only value in this loop that comes from the anchor type's row; the rest is the same
        // for all records. A total of 18.5 m with an La of 4 m leaves 14.5 m.
        r.sglFreeL = static_cast<float>(row.AnchorTyou() - q.La);
        // The form gives the plate in mm and the record holds m, so 300 becomes 0.3. An empty
        // field keeps what the cleared record has.
        if (!form.PlateH.empty())
            r.sglPlateL = static_cast<float>(numberOf(form.PlateH)) / 1000.0f;
        if (!form.PlateThick.empty())
            r.sglPlateThick = static_cast<float>(numberOf(form.PlateThick)) / 1000.0f;
        r.sglMansL = details.Main / 1000.0f;
        r.sglTeiL = details.Fixing / 1000.0f;
        r.sglRingL = details.Ring / 1000.0f;
        if (extension)
            r.bytExtention = *extension;
        if (!form.Heisokutyou.empty())
            r.sglHeisoku = static_cast<float>(numberOf(form.Heisokutyou));
        r.sglSSLShiatu = details.SslShiatutai;
        r.sglRSIMansL = details.RsiMansyon;
        r.TeityakuMethod = static_cast<std::int16_t>(form.Teityaku);
        if (!form.KusabiKousokugu.empty())
            r.KUSABI_la = static_cast<float>(numberOf(form.KusabiKousokugu));
        r.KUSABI_SentanLen = details.KusabiSentanLen / 1000.0f;
        r.intFrameNo = q.HanryokuType == 0 ? 6 : q.HanryokuType == 1 ? 13 : 1;
    }
    for (int k = 1; k <= n; ++k) {
        casedata::CDataAncTyouItem& row = *q.AnctyouList->Item(static_cast<std::int16_t>(k));
        // Has to run before BuildSummaryLists, which reads the grout of each row and the total
        // from q.
        row.Grout = GroutOfRow(row, q.fai, q.LossRitu);
    }

    estimate::clsRodoCalc calc(rodo);
    state.MaterialList = calc.Keisan2(own, comm, estimate::AncRows(c.CostCondRecords.items), q.RSITyuunyuuType, 0);
    // A missing and an empty result are treated alike: the list is reset, so no empty one stays in
    // the state, and the window is not opened.
    if (state.MaterialList == nullptr || state.MaterialList->Count() == 0) {
        state.MaterialList.reset();
        sink.show(CheckControl::Information(std::string(kNoMaterialListText)));
        return BuildOutcome::NoMaterialGroups;
    }

    const ListTexts texts = ListTextsOf(form);
    state.QuantityOverviewList = std::make_shared<clsSuuryouList>();
    BuildSummaryLists(texts, q, *state.MaterialList, state);
    BuildOverviewList(texts, q, *state.MaterialList, *state.QuantityOverviewList);

    // The destructor releases the lists on each way out from here, also when ShowForm throws. On a
    // normal return it runs after the two assignments below.
    struct Release {
        QuantityState& s;
        ~Release() { s.ReleaseWindowLists(); }
    } release{state};
    window.ShowForm(form.PrintSoukatu, form.IchiranHeaderType);
    // Read only after ShowForm has returned, so the conditions keep the header type the form holds
    // at that point.
    q.InputType = form.IchiranHeaderType;
    q.IchiranHeaderType = form.IchiranHeaderType;
    return BuildOutcome::Shown;
}

} // namespace tarvek::quantity
