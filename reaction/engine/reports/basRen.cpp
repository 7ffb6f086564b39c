// The continuous plate's report on page forms: its title sheet with the
// plate's summary form, its load-sharing, design-load and bearing pages, and
// the chapters it shares with the crib frame and the blocks, in the order
// and with the chapter numbers of the report.

#include "reaction/engine/reports/basRen.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "reaction/engine/reports/CribRunSource.h"
#include "reaction/engine/reports/PrnNoriConditions.h"
#include "reaction/engine/reports/ReportValues.h"
#include "reaction/engine/reports/basCross.h"
#include "reaction/engine/reports/basHei.h"

#include <cmath>
#include <string_view>

namespace tarvek::reaction::bodyreports {

namespace plate_report_detail {

// The flat plate block's pages and the cross block's elastic-floor form on
// the library's state.
class StateBlockPages final : public PlateBorrowedPages {
public:
    // Keeps a reference to the crib run, so that run must outlive this object. The plate shape
    // (true for PlateType 0) and the data folder are copied here once; a later change to `lib`
    // does not reach the punching-shear page.
    StateBlockPages(CribRun& crib, const HanryokuState& lib)
        : crib_(crib), squarePlate_(lib.Han2Inf.PlateType == 0), dataFolder_(ReportDataFolder(lib))
    {
    }
    void WriteAllowableStresses(const std::string& prefix) override
    {
        basHei::WriteAllowableStresses(crib_.Out, crib_.State, crib_.Data, prefix);
    }
    void WriteVirtualBeamWidth() override { basHei::WriteVirtualBeamWidth(crib_.Out, crib_.State, crib_.Data); }
    void WritePunchingShear() override
    {
        basHei::WritePunchingShear(crib_.Out, crib_.State, crib_.Data, squarePlate_, dataFolder_);
    }
    // Passes back the height the cross block reports. WriteSummaryForm adds it to its own offset,
    // so a wrong value would misplace whatever is stacked below.
    long WriteElasticSummary(long top) override { return basCross::WriteElasticSummary(crib_, top, 0); }

private:
    CribRun& crib_;
    bool squarePlate_;
    std::string dataFolder_;
};

// FormPath and the page name are joined with nothing between them, so FormPath must carry its own
// trailing separator. The two zeros stand where the stacked summary form passes -1 and its top
// offset.
void StartPage(PlateRun& run, const std::string& page)
{
    run.Out.StartPage(run.State.FormPath + page + ".jfm", "", 0, 0);
}

// Closes the form and then breaks the page, for pages that have the sheet to themselves.
// WriteLoadSharing ends its form directly instead, because the safety statement has to go on the
// same sheet before the break.
void EndPage(PlateRun& run)
{
    run.Out.EndPage(0);
    run.Out.PageBreak();
}

// The chapter writers' values for the safety statement: it reads only the
// body type and the design method.
NoriChapterValues SafetyStatementValues(const CribRun& crib)
{
    // Three members are filled and no others. A chapter writer that reads further values needs
    // them copied here first, so hand this result to Write113 only.
    NoriChapterValues v;
    v.Type_Han = crib.Sel.Type_Han;
    v.WakuCalcType = crib.Sel.WakuCalcType;
    v.Kouzou = crib.Sel.Kouzou;
    return v;
}

} // namespace plate_report_detail

namespace prd = plate_report_detail;

// Turns the share, width and direction codes into a form name, an offset and finished sentences,
// without drawing anything. The page-form and the Word report both call it, so a change in wording
// or in a form name reaches both. Sentences that no branch sets stay empty strings.
PlateLoadSharing PlateLoadSharingOf(const ResultReportData& d)
{
    PlateLoadSharing s;
    auto& t = s.Sentences;
    const std::string evenly = "全アンカー力を仮想梁長で均等配分する。";
    const std::string spans = "連続梁と考え、１本のアンカー力をスパン長で均等配分する。";
    switch (d.rdShareCode) {
    case 1:
        // Width codes 3 and 4 use the form with four sentence lines, the others the form with one.
        // Form, offset and Single belong together: the caller fills "負担1" or "荷重負担1" to 4
        // according to Single, and those fields must exist on the chosen form.
        if (d.rdWCode == 3 || d.rdWCode == 4) {
            s.Form = "R111_0";
            s.SafetyStatementAt = 13000;
        } else {
            s.Form = "R111_1";
            s.SafetyStatementAt = 19000;
        }
        if (d.rdWCode == 1) {
            s.Single = true;
            t[0] = "アンカー１本あたりの荷重を負担する仮想梁長で均等配分する。";
        } else if (d.rdWCode == 2) {
            s.Single = true;
            t[0] = "アンカー１本あたりの荷重を負担する仮想梁面積で均等配分する。";
        } else if (d.rdWCode == 3 || d.rdWCode == 4) {
            t[0] = "応力計算は縦方向、横方向のそれぞれにおいて行うものとする。";
            // Code 3 puts the anchor load on beams of one direction, code 4 on beams of both. The
            // distribution sentences chosen below are the same for either code.
            t[1] = d.rdWCode == 3 ? "ただし、アンカー荷重は縦、あるいは横の１方向の仮想梁で負担するものとし、"
                                  : "ただし、アンカー荷重は縦、および横の２方向の仮想梁で負担するものとし、";
            const bool beamH = d.rdLhCode == 1;
            const bool beamW = d.rdLwCode == 1;
            // Where one sentence is too long for a field it runs on from t[2] into t[3], so the
            // two must be edited together. With rdLhCode 2 and rdLwCode 1, t[2] breaks off after
            // "均等" and t[3] goes on with "配分し". When both directions use the virtual beam length,
            // t[2] holds it all and t[3] stays empty.
            if (beamH && beamW) {
                t[2] = "作用荷重は縦方向、横方向とも全アンカー力を仮想梁長で均等配分する。";
            } else if (beamH && d.rdLwCode == 2) {
                t[2] = "縦方向への作用荷重は、全アンカー力を仮想梁長で均等配分し、横方向への";
                t[3] = "作用荷重は連続梁と考え、１本のアンカー力をスパン長で均等配分する。";
            } else if (d.rdLhCode == 2 && beamW) {
                t[2] = "縦方向への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等";
                t[3] = "配分し、横方向への作用荷重は、全アンカー力を仮想梁長で均等配分する。";
            } else if (d.rdLhCode == 2 && d.rdLwCode == 2) {
                t[2] = "縦方向、横方向への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で";
                t[3] = "均等配分する。";
            }
        }
        break;
    case 2:
    case 3: {
        // The same form as the two-way case, but the safety statement starts 1000 higher (12000
        // against 13000). These cases fill three lines at most, while the two-way case can fill
        // the fourth.
        s.Form = "R111_0";
        s.SafetyStatementAt = 12000;
        const bool vertical = d.rdShareCode == 2;
        t[0] = vertical ? "応力計算は縦方向において行うものとする。" : "応力計算は横方向において行うものとする。";
        t[1] = vertical ? "ただし、アンカー荷重は縦の１方向の仮想梁で負担するものとし、作用荷重は"
                        : "ただし、アンカー荷重は横の１方向の仮想梁で負担するものとし、作用荷重は";
        // Only the code of the loaded direction counts: rdLhCode for share code 2, rdLwCode for 3.
        // Share code 3 with rdLwCode 2, for example, gives the horizontal wording and then the
        // continuous-beam sentence `spans`, whatever rdLhCode holds.
        const std::int16_t code = vertical ? d.rdLhCode : d.rdLwCode;
        if (code == 1)
            t[2] = evenly;
        else if (code == 2)
            t[2] = spans;
        break;
    }
    default:
        // A share code the calculation never writes: the report cannot say
        // how the load was carried, so it stops rather than print an empty page.
        throw VbError(VbError::kInvalidArgument,
                      "荷重の負担方法が正しくありません（" + std::to_string(d.rdShareCode) + "）。");
    }
    return s;
}

// Works on its own copy of the sentence and replaces each occurrence of the two phrases. Other
// full-width digits stay as they are: "縦の１方向" becomes "縦の1方向", while "１本のアンカー力" is left alone.
std::string WordDigits(std::string sentence)
{
    for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"１方向", "1方向"},
                                   std::pair<std::string_view, std::string_view>{"２方向", "2方向"}}) {
        // The search resumes at the place just replaced. That cannot loop forever, because the
        // replacement text does not contain the phrase searched for. Positions and sizes are
        // bytes, not characters.
        for (std::size_t at = sentence.find(from); at != std::string::npos; at = sentence.find(from, at))
            sentence.replace(at, from.size(), to);
    }
    return sentence;
}

namespace basRen {

// The objects are built in order of dependence: `blocks` refers to the run inside `crib`, and
// `run` refers to both. All three live until the report returns. `lib` is not const because the
// report writes names, flags and the chapter number into lib.Report.
void PrintContinuousPlateReport(PrnRtn& out, HanryokuState& lib)
{
    StateCribRun crib(out, lib);
    prd::StateBlockPages blocks(crib.Run(), lib);
    PlateRun run{out, lib.Report, lib.ReportData, crib.Run(), blocks};
    PrintContinuousPlateReport(run);
}

// Builds the crib run from `lib` as the entry above does, but takes the borrowed pages from the
// caller, who keeps ownership and must keep them alive during the call.
void PrintContinuousPlateReport(PrnRtn& out, HanryokuState& lib, PlateBorrowedPages& borrowed)
{
    StateCribRun crib(out, lib);
    PlateRun run{out, lib.Report, lib.ReportData, crib.Run(), borrowed};
    PrintContinuousPlateReport(run);
}

// Sets the names and flags in the state first, since the chapter writers are handed that state,
// then prints the chapters in report order. ChapterNo is moved on here, immediately before the
// chapter that prints it, so moving a call means moving its increment too.
void PrintContinuousPlateReport(PlateRun& run)
{
    const ResultReportData& d = run.Data;
    ReportState& st = run.State;
    st.BodyName = "連続板";
    st.PlateName = "独立板";
    const int slot = d.rdShareCode;
    // The share code also serves as a 1-based index into rdResStirrup: 1 to 3 read elements 0 to
    // 2. Checking it here prevents an out-of-range read and stops the run before the title sheet
    // is drawn.
    if (slot < 1 || slot > 3)
        throw VbError(VbError::kInvalidArgument, "計算する梁の指定が正しくありません。");
    // The flag is 0 only when PrintKind is 1 and the stirrup text of the chosen slot is blank.
    // Every other print kind sets it to 1 whatever the text says.
    st.PrintStirrup =
        st.PrintKind != 1 || !tarvek::text::IsBlankText(d.rdResStirrup[static_cast<std::size_t>(slot - 1)]) ? 1 : 0;

    WriteTitlePages(run);
    // The list consists of the title pages and the list itself. No chapter follows, so ChapterNo
    // is not touched on this path.
    if (st.PrintKind == 2) {
        prnNori::WriteList(run.Crib);
        return;
    }
    const bool beamModel = d.rdStructCode == 1;
    if (beamModel) {
        WriteLoadSharing(run);
        WriteDesignLoads(run);
    } else {
        prnNori::Write111(run.Crib);
        prnNori::Write121(run.Crib);
    }
    run.Borrowed.WriteAllowableStresses("２．３");
    if (d.rdStructCode == 2)
        prnNori::Write124(run.Crib);
    // The number is assigned here, not incremented, so a value left by an earlier run does no
    // harm. With the bearing page the virtual beam width is chapter 4, the loads 5 and the section
    // check 6; without it they are 3, 4 and 5.
    if (d.rdIsSiji == -1) {
        WriteBearingCheck(run);
        st.ChapterNo = 4;
    } else {
        st.ChapterNo = 3;
    }
    run.Borrowed.WriteVirtualBeamWidth();
    ++st.ChapterNo;
    // Loads and section forces share one chapter number, which is why there is a single increment
    // before the pair.
    prnNori::WriteLoads(run.Crib);
    prnNori::WriteMomentShear(run.Crib);
    ++st.ChapterNo;
    prnNori::WriteSectionCheck(run.Crib);
    const CribSelectors& s = run.Crib.Sel;
    // Left out for automatic printing, and also when rdPlateCode is 4 and rdPIsCalc is -1
    // together; one of the two alone does not suppress it. The increment stands inside the
    // condition, so a chapter left out leaves no gap in the numbers.
    if (!s.AutoCalcPrint && (d.rdPlateCode != 4 || d.rdPIsCalc != -1)) {
        ++st.ChapterNo;
        prnNori::Write171(run.Crib);
    }
    // Independent of the condition above. With rdPlateCode 4 and rdPIsCalc -1 the previous chapter
    // is skipped, and this one takes the number it would have had, provided AutoRebarText is
    // empty.
    if (s.AutoRebarText.empty() && d.rdPIsCalc == -1) {
        ++st.ChapterNo;
        prnNori::Write191(run.Crib);
    }
    if (!s.AutoCalcPrint) {
        ++st.ChapterNo;
        run.Borrowed.WritePunchingShear();
    }
}

void WriteTitlePages(PlateRun& run)
{
    // Checked before anything is drawn. The common pages are reached through a pointer that may be
    // null, and three or four calls below depend on it.
    if (run.Crib.Common == nullptr)
        throw std::logic_error("continuous-plate report run without the common pages");
    const bool report = run.State.PrintKind == 1;
    run.Crib.Common->WriteTitlePage(report ? "連続板の設計計算報告書" : "連続板の設計計算一覧表", "");
    // The title form ends where the crib frame's does.
    long position = WriteSummaryForm(run, 4800);
    // The common forms start from the offset WriteSummaryForm returned, so they move down with the
    // height of the summary form.
    run.Crib.Common->WriteF100_2(position);
    run.Crib.Common->WriteF100_3(position);
    if (report)
        run.Crib.Common->WriteF100_4(position);
    run.Out.NewPage();
}

// Starts from the flat plate block's figure and overwrites only the plan: its shape, overhangs and
// spans. The Word report draws the same values at a different size.
BlockSizesFigureValues SummaryFigureOf(const ResultReportData& d)
{
    // The section and its bars as the flat plate block's summary gives them.
    BlockSizesFigureValues v = basHei::SummaryFigureOf(d);
    v.Plan = BlockSizesFigureValues::Shape::Spans;
    // Direction 1 runs up and down the plan and direction 2 left and right; the A overhang is the
    // upper or left one, the B overhang the lower or right one.
    v.Up = d.rdOverhangA1;
    v.Down = d.rdOverhangB1;
    v.Left = d.rdOverhangA2;
    v.Right = d.rdOverhangB2;
    v.Span1 = d.rdSpan1;
    v.Span2 = d.rdSpan2;
    // Rounded to the nearest whole number, not cut off, so a stored 2.9999 would still be drawn as
    // three spans.
    v.Spans1 = static_cast<int>(std::lround(d.rdSpanCount1));
    v.Spans2 = static_cast<int>(std::lround(d.rdSpanCount2));
    return v;
}

// Draws one form for the beam model, or two stacked forms for the elastic floor, and returns the
// offset below the last. From 4800 the beam model with double bars returns 12400, with single bars
// 11800. On the elastic floor with double bars the second form starts at 7750.
long WriteSummaryForm(PlateRun& run, long top)
{
    const ResultReportData& d = run.Data;
    PrnRtn& out = run.Out;
    // Any rebar code other than 1 counts as double bars. The form name, its height and the
    // compression-side depth all follow this one flag, so the d’ field is set only on forms chosen
    // for it.
    const bool doubleBars = d.rdRebarCode != 1;
    constexpr const char* kMm = "###0     ";
    if (d.rdStructCode == 1) {
        const long height = doubleBars ? 7600 : 7000;
        out.StartPage(run.State.FormPath + (doubleBars ? "RR100_1T_2" : "RR100_1T_1") + ".jfm", "", -1, top);
        SetFigureField(out, run.State, "形状図",
                       BlockSizesFigure(SummaryFigureOf(d), kSummaryFigureWidth, kSummaryFigureHeight));
        out.SetUnitNumField("Td", d.rdTd, "##0.00  ", "###0.0   ");
        out.SetNumField("b", d.rdBlockB, "###0");
        out.SetNumField("h", d.rdBlockH, "###0");
        out.SetNumField("d", d.rdD[1], kMm);
        if (doubleBars)
            out.SetNumField("d’", d.rdDc[1], kMm);
        out.SetNumField("縦上", d.rdOverhangA1, "0.00 ");
        out.SetNumField("縦下", d.rdOverhangB1, "0.00 ");
        out.SetNumField("横左", d.rdOverhangA2, "0.00 ");
        out.SetNumField("横右", d.rdOverhangB2, "0.00 ");
        out.SetNumField("l1n", d.rdSpanCount1, "#0     ");
        out.SetNumField("l2n", d.rdSpanCount2, "#0     ");
        out.SetNumField("l1", d.rdSpan1, "#0.00  ");
        out.SetNumField("l2", d.rdSpan2, "#0.00  ");
        out.SetUnitLabelField("（tf）");
        out.SetEllField("エル");
        // One stacked form, drawn once: a second drawing would print every
        // value twice over itself.
        out.EndPage(0);
        return top + height;
    }
    // The form's own rows; the ground's and the beam's constants follow
    // directly on the cross block's form.
    const long height = doubleBars ? 2950 : 2390;
    out.StartPage(run.State.FormPath + (doubleBars ? "RR100_1S_2" : "RR100_1S_1") + ".jfm", "", -1, top);
    out.SetUnitNumField("Td", d.rdTd, "##0.00  ", "###0.0   ");
    out.SetNumField("b", d.rdBlockB, "###0");
    out.SetNumField("h", d.rdBlockH, "###0");
    out.SetNumField("d", d.rdD[1], kMm);
    if (doubleBars)
        out.SetNumField("d’", d.rdDc[1], kMm);
    out.SetNumField("l1", d.rdLength1, "#0.00  ");
    out.SetNumField("l2", d.rdLength2, "#0.00  ");
    out.SetUnitLabelField("（tf）");
    out.SetEllField("エル");
    // The plate's own form must be closed before the cross block starts its form, which stays open
    // until the second EndPage below.
    out.EndPage(0);
    // The cross block's elastic-floor form below; this EndPage draws it.
    const long added = run.Borrowed.WriteElasticSummary(top + height);
    out.EndPage(0);
    return top + height + added;
}

// Fills the form PlateLoadSharingOf chose, then stacks the safety statement under it at the offset
// supplied with that form. The page break comes last so that both land on one sheet.
void WriteLoadSharing(PlateRun& run)
{
    const PlateLoadSharing s = PlateLoadSharingOf(run.Data);
    PrnRtn& out = run.Out;
    prd::StartPage(run, s.Form);
    if (s.Single) {
        out.SetTextField("負担1", s.Sentences[0]);
        out.SetEllField("エル");
    } else {
        // All four fields are written, the unused ones with empty text.
        for (std::size_t i = 0; i < s.Sentences.size(); ++i)
            out.SetTextField("荷重負担" + std::to_string(i + 1), s.Sentences[i]);
    }
    out.SetEllField("エル");
    out.SetImageField("荷重図", run.State.FormPath + (s.Single ? "RenKajuu1.png" : "RenKajuu0.png"));
    out.EndPage(0);
    const NoriChapterValues values = prd::SafetyStatementValues(run.Crib);
    NoriChapterContext c{out, run.State, values};
    long at = s.SafetyStatementAt;
    Write113(c, at);
    out.PageBreak();
}

void WriteDesignLoads(PlateRun& run)
{
    const ResultReportData& d = run.Data;
    PrnRtn& out = run.Out;
    const bool corrected = d.rdHoseiCode == 2;
    const bool single = d.rdRebarCode == 1;
    // The correction picks the pair of forms and the bars pick one of the pair. rdHoseiCode 2 with
    // double bars gives R121_3, and then γ, φ, Td’ and ddash are filled too.
    prd::StartPage(run, corrected ? (single ? "R121_1" : "R121_3") : (single ? "R121_5" : "R121_7"));
    out.SetUnitNumField("Td", d.rdTd, "##0.00", "###0.0");
    if (corrected) {
        out.SetNumField("γ", d.rdHoseiH, "#0.0");
        out.SetNumField("φ", d.rdHoseiV, "#0.0");
        out.SetUnitNumField("Td’", d.rdTdDash, "##0.00", "###0.0");
    }
    out.SetNumField("l1n", d.rdSpanCount1, "#0");
    out.SetNumField("l2n", d.rdSpanCount2, "#0");
    out.SetNumField("l1", d.rdSpan1, "#0.00");
    out.SetNumField("l1a", d.rdOverhangA1, "#0.00");
    out.SetNumField("l1b", d.rdOverhangB1, "#0.00");
    out.SetNumField("l2", d.rdSpan2, "#0.00");
    out.SetNumField("l2a", d.rdOverhangA2, "#0.00");
    out.SetNumField("l2b", d.rdOverhangB2, "#0.00");
    out.SetNumField("h", d.rdBlockH, "###0");
    out.SetNumField("d", d.rdD[1], "###0");
    if (!single)
        out.SetNumField("ddash", d.rdDc[1], "###0");
    out.SetNumField("u", d.rdShiatsu2, "###0");
    out.SetUnitLabelField("（tf／本）");
    out.SetEllField("エル");
    prd::EndPage(run);
}

void WriteBearingCheck(PlateRun& run)
{
    const ResultReportData& d = run.Data;
    PrnRtn& out = run.Out;
    // A short chapter: on the sheet before when it fits there.
    out.ContinueWhenFits();
    // The form is started only after ContinueWhenFits, which has to act before there is a new page
    // to place.
    prd::StartPage(run, d.rdStructCode == 1 ? "R131_2" : "R131_4");
    const bool corrected = d.rdHoseiCode != 1;
    // Label and value switch on the same flag, so the name printed is that of the force actually
    // shown.
    out.SetTextField("Td名", corrected ? "Td'" : "Td");
    out.SetUnitNumField("Td", corrected ? d.rdTdDash : d.rdTd, "##0.00", "###0.0");
    out.SetNumField("l1", d.rdLen1, "0.00");
    out.SetNumField("l2", d.rdLen2, "0.00");
    // The beam model's area shares the whole plate by the anchors of both
    // directions; on the elastic floor it is the lengths one anchor bears.
    if (d.rdStructCode == 1) {
        // A row of n spans has n + 1 anchors, so three spans in direction 2 print as 4. The count
        // for direction 1 is taken from the data as it stands.
        out.SetNumField("本数", d.rdHonsuu1, "#0");
        out.SetNumField("本数2", d.rdSpanCount2 + 1, "#0");
    }
    out.SetNumField("A", d.rdSekimen, "0.00");
    out.SetUnitNumField("qa", d.rdSiji, "##0.0 ", "###0   ");
    out.SetUnitNumField("q", d.rdQ, "##0.0", "###0");
    // Equality passes: q equal to qa prints "≦" and OK. The unrounded values are compared, so
    // 100.04 against 100.0 is OUT although both may print as 100.0.
    const bool over = d.rdQ > d.rdSiji;
    out.SetTextField("比較1", over ? "＞" : "≦");
    out.SetTextField("OK1", over ? "OUT" : "OK");
    out.SetUnitLabelField("（tf／m");
    out.SetUnitLabelField("（tf／本）");
    prd::EndPage(run);
}

} // namespace basRen

} // namespace tarvek::reaction::bodyreports
