/*
 * Prints the のり枠 body report onto the page forms of run.Out, either as a design report with
 * chapters or as a result table. PrintCribFrameReport first sets the names and the stirrup switch
 * in run.State, then writes the opening pages, and goes on to the table when PrintKind is 2 and to
 * the chapters otherwise. The opening blocks pass a vertical position along, each starting where
 * the last one ended. The chapter functions draw nothing themselves: they use the selectors in
 * run.Sel to decide which CribChapters writers run, in what order, and advance the shared
 * State.ChapterNo between them. The tables are filled from the result rows in run.Data.
 */
#include "reaction/engine/reports/PrnNori.h"

#include "common/vbformat.h"
#include "reaction/engine/ProjectFormat.h"
#include "reaction/engine/reports/CribFigures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace tarvek::reaction::bodyreports::prnNori {

namespace nori_structure_detail {

// Shown where a page of this report cannot be written yet; thrown so that
// the driver shows it instead of a report with a page missing.
constexpr const char* kNotYetText = "帳票出力はまだ使用できません。";

// Returns a view into the caller's characters, not a copy, so the string passed in has to outlive
// the result.
std::string_view TrimBlanks(std::string_view text)
{
    auto blank = [](std::string_view t, std::size_t i, std::size_t& len) {
        // ASCII blank, tab, or the ideographic space U+3000 (3 bytes).
        if (t[i] == ' ' || t[i] == '\t') {
            len = 1;
            return true;
        }
        // substr stops at the end of the text, so a tail shorter than three bytes simply compares
        // unequal.
        if (t.substr(i, 3) == "\xE3\x80\x80") {
            len = 3;
            return true;
        }
        return false;
    };
    // blank reports the width of what it found, one byte or three, and the loop removes exactly
    // that many. The emptiness test has to come first because blank reads text[0].
    std::size_t len = 0;
    while (!text.empty() && blank(text, 0, len))
        text.remove_prefix(len);
    // The ideographic space is matched as three whole bytes. Trimming single bytes would damage
    // other characters: む is E3 82 80 and ends in the same byte.
    while (!text.empty()) {
        if (text.back() == ' ' || text.back() == '\t')
            text.remove_suffix(1);
        else if (text.size() >= 3 && text.substr(text.size() - 3) == "\xE3\x80\x80")
            text.remove_suffix(3);
        else
            break;
    }
    return text;
}

// A number as the old runtime's plain conversion prints it: 4 as "4", 4.5
// as "4.5".
std::string PlainNumber(double value)
{
    // "%.15g" drops trailing zeros and hides binary rounding: 0.1 + 0.2 prints as "0.3". Sign, 15
    // digits, point and exponent fit well within 32 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// Marks a force that the check did not compute. It is a float, so a double has to be narrowed
// before it is compared with it, as WriteF100_5 does.
constexpr float kNotComputed = -1.0e38f;

// A result item's record; an item always holds its records.
template <class T> const T& Child(const std::shared_ptr<T>& p)
{
    // A missing record means broken result data, not a user's mistake, hence logic_error. The
    // report stops here instead of reading through a null pointer.
    if (!p)
        throw std::logic_error("limit-state result item without its records");
    return *p;
}

// Direction and row both count from 1: Row(run, 2, 3) reads PrnHaikin[1].List[2]. A 0 wraps to a
// huge index, which at() rejects with out_of_range. WriteBeamList asks for rows 1 to 12, so each
// list it reads must hold at least twelve entries.
const PrnHaikinListEntry& Row(const CribRun& run, int direction, int row)
{
    return run.Data.PrnHaikin.at(static_cast<std::size_t>(direction - 1)).List.at(static_cast<std::size_t>(row - 1));
}

// The bar designation of a row: the tension bars of a double reinforcement.
const std::string& BarName(const CribRun& run, const PrnHaikinListEntry& e)
{
    // The selectors here count from 0, so double reinforcement is 1, while CommonPagesValues
    // stores it as 2.
    return run.Sel.Type_Haikin == 1 ? e.DoubleName : e.SingleName;
}

// A row counts as used when its bar name holds more than blanks; its numbers are not looked at.
bool RowUsed(const CribRun& run, const PrnHaikinListEntry& e)
{
    return !TrimBlanks(BarName(run, e)).empty();
}

// One table row k of the list page; true when it got the shear note.
bool WriteBeamListRow(CribRun& run, const PrnHaikinListEntry& e, int k)
{
    PrnRtn& out = run.Out;
    const bool doubleBars = run.Sel.Type_Haikin == 1;
    const std::string n = std::to_string(k);
    // Field names end in the row number of the page, which may differ from the row in the data:
    // name("σs_") with k = 13 gives "σs_13".
    auto name = [&](const char* prefix) { return std::string(prefix) + n; };

    out.SetUnitNumField(name("σs_"), e.SigmaS, "####0.0", "###0.0");
    out.SetUnitNumField(name("σc_"), e.SigmaC, "#0.0", "0.00");
    out.SetUnitNumField(name("τc_"), e.TauC, "#0.00", "0.000");
    out.SetUnitNumField(name("τo_"), e.TauO, "#0.00", "0.000");
    out.SetTextField(name("鉄筋径1_"), BarName(run, e));
    if (doubleBars) {
        out.SetNumField(name("本数1_"), e.DoubleCount, "#0");
        out.SetUnitNumField(name("鉄筋量1_"), e.DoubleAs, "##0.00", "###0.0");
        out.SetTextField(name("鉄筋径2_"), e.CompressionName);
        out.SetNumField(name("本数2_"), e.CompressionCount, "#0");
        out.SetUnitNumField(name("鉄筋量2_"), e.CompressionAs, "##0.00", "###0.0");
        out.SetUnitNumField(name("σs’_"), e.SigmaS2, "###0.0", "##0.00");
    } else {
        // Goes out as plain text, so a count of 4.5 stays "4.5"; the "#0" picture used for double
        // bars has no decimals.
        out.SetTextField(name("本数1_"), PlainNumber(e.SingleCount));
        out.SetUnitNumField(name("鉄筋量1_"), e.SingleAs, "##0.00", "###0.0");
    }

    // Two separate questions: whether the row has a stirrup at all, and whether a spacing was
    // found for it. No stirrup gives dashes; a stirrup with spacing 0 gives the words for an
    // impossible arrangement.
    const bool hasStirrup = !TrimBlanks(e.StirrupText).empty();
    const double spacing = ListRowSpacing(e.SpacingText);
    out.SetTextField(name("鉄筋径3_"), hasStirrup ? e.StirrupText : std::string("－"));
    if (!hasStirrup)
        out.SetTextField(name("間隔_"), "－");
    else if (spacing != 0 && run.State.PrintUnit == 1)
        // The row's text holds millimetres; the gravitational column is headed in cm.
        out.SetNumField(name("間隔_"), spacing / 10.0, "##0.0");
    else if (spacing != 0)
        out.SetNumField(name("間隔_"), spacing, "##0");
    else
        out.SetTextField(name("間隔_"), doubleBars ? "不可" : "配置不可");
    // The mark needs a stirrup with a usable spacing as well as the shear flag. The result goes
    // back to WriteBeamList, which writes the note text once for the page.
    const bool note = hasStirrup && spacing != 0 && e.ShearReinforced;
    if (note)
        out.SetTextField(name("印_"), "※");
    out.SetTextField(name("判定_"), e.OverallPasses ? "OK" : "OUT");
    return note;
}

} // namespace nori_structure_detail

namespace nd = nori_structure_detail;

namespace nori_structure_detail {
// A run may bring its own chapter writers, which are used but not owned. Otherwise one static
// object, created on first use, serves every such run, so anything stored in it would carry over
// from report to report.
CribChapters& Chapters(CribRun& run)
{
    static CribChapters writers;
    return run.Chapters != nullptr ? *run.Chapters : writers;
}
} // namespace nori_structure_detail

// Reduces a spacing text to its leading number: "250(200)" gives 250. Blank text and "配置不可" give
// 0, which WriteBeamListRow takes to mean that no spacing works.
double ListRowSpacing(const std::string& spacingText)
{
    std::string_view text = nd::TrimBlanks(spacingText);
    if (text.empty() || text == "配置不可")
        return 0;
    if (const auto open = text.find('('); open != std::string_view::npos)
        text = nd::TrimBlanks(text.substr(0, open));
    // The leading number; a text that starts with none gives 0.
    double value = 0;
    // from_chars skips no leading blanks, which is why the text is trimmed first. On failure it
    // leaves value untouched, so the initial 0 is what comes back.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void PrintCribFrameReport(CribRun& run)
{
    ReportState& st = run.State;
    st.BodyName = "のり枠";
    st.PlateName = "のり枠";
    // Buntan 0 to 2 becomes slot 1 to 3. The range is checked before the slot is used as an index
    // into StirrupNames.
    const int slot = run.Sel.Buntan + 1;
    if (slot < 1 || slot > 3)
        throw std::runtime_error("計算する梁の指定が正しくありません。");
    // In a design report the stirrup rows are switched on only when the selected slot has a
    // stirrup name. For other kinds the switch is always on. It must be set before the opening
    // pages, since StressesFields reads it from the state.
    st.PrintStirrup =
        (st.PrintKind != 1 || !nd::TrimBlanks(run.Sel.StirrupNames[static_cast<std::size_t>(slot - 1)]).empty()) ? 1
                                                                                                                 : 0;

    WriteOpeningPages(run);
    // The table report ends here and gets no chapters.
    if (st.PrintKind == 2) {
        WriteList(run);
        return;
    }
    WriteChapters(run);
}

// Writes the chapters in printing order. ChapterNo goes up only when a chapter was really written,
// so skipping an optional one leaves no gap in the numbers.
void WriteChapters(CribRun& run)
{
    const CribSelectors& s = run.Sel;
    ReportState& st = run.State;
    nd::Chapters(run).Write111(run);
    nd::Chapters(run).Write121(run);
    // The opposite of the test with which WriteSectionCheck chooses WriteN15S; WriteList uses the
    // same condition. The three have to change together.
    if (s.Type_Han > 1 || s.WakuCalcType != 0)
        nd::Chapters(run).Write123(run);
    if (s.Kouzou == 1)
        nd::Chapters(run).Write124(run);
    const bool bearingPressure = s.IsSiji == -1;
    if (bearingPressure)
        nd::Chapters(run).Write131(run);
    // The loads chapter is number 4 when the bearing-pressure part was written before it,
    // otherwise 3. The first parts above run before this assignment and cannot rely on ChapterNo.
    st.ChapterNo = bearingPressure ? 4 : 3;
    WriteLoads(run);
    WriteMomentShear(run);
    // Loads and moment/shear share one number, so it moves on only after both.
    ++st.ChapterNo;
    WriteSectionCheck(run);
    // WriteSectionCheck may already have raised the number once for a second beam. Without bearing
    // pressure the loads are then 3, the two checks 4 and 5, and the next chapter 6.
    ++st.ChapterNo;
    // Left out when AutoCalcPrint is set, or when PPlate is 3 and PIsCalc is -1. The increment
    // sits inside the block so that the next chapter takes the unused number.
    if (!s.AutoCalcPrint && !(s.PPlate == 3 && s.PIsCalc == -1)) {
        nd::Chapters(run).Write171(run);
        ++st.ChapterNo;
    }
    if (s.AutoRebarText.empty() && s.PIsCalc == -1) {
        nd::Chapters(run).Write191(run);
        ++st.ChapterNo;
    }
    // Runs in every design report and finds in ChapterNo the next free number.
    nd::Chapters(run).WriteTugite(run);
}

void WriteOpeningPages(CribRun& run)
{
    // WriteTitle and the calls below use run.Common without testing it again, so this check has to
    // come before them.
    if (run.Common == nullptr)
        throw std::logic_error("crib-frame report run without the common pages");
    // The title returns 4800; with single bars, Kouzou 0 and Type_Danmen 1 the next block is 8250
    // high, so position becomes 13050.
    long position = WriteTitle(run);
    position = WriteF100_1(run, position);
    if (run.Sel.WakuCalcType != 0) {
        run.Common->WriteF100_2(position);
        run.Common->WriteF100_3(position);
        if (run.State.PrintKind == 1)
            run.Common->WriteF100_4(position);
        run.Out.PageBreak();
    } else {
        WriteF100_5(run, position);
    }
}

long WriteTitle(CribRun& run)
{
    run.Common->WriteTitlePage(run.State.PrintKind == 1 ? "のり枠工の設計計算報告書" : "のり枠工の設計計算一覧表",
                               run.Sel.Type_Han == 0 ? "(現場打コンクリート枠工)" : "(吹　付　枠　工)");
    // The same height that PrnCommon::WriteTitlePage returns; a smaller value would let the next
    // block run into the title.
    return 4800;
}

// Draws the dimensions block and returns the position below it. Page name and height are chosen
// together, because the following block is placed by that height.
long WriteF100_1(CribRun& run, long position)
{
    const CribSelectors& s = run.Sel;
    const CribRun::FrameValues& v = run.Frame;
    const bool doubleBars = s.Type_Haikin == 1;
    const char* page = nullptr;
    long height = 0;
    double figureHeight = 0; // mm, the room under the dimensions
    if (s.Kouzou == 0) {
        // The first index is 1 for double bars, the second is 1 when Type_Danmen is 1. Both set
        // gives page F100_1T_3, height 9550 and figure room 52.5. The three tables belong
        // together: a new page size means changing the same cell in each.
        static constexpr const char* kPages[2][2] = {{"F100_1T_2", "F100_1T_1"}, {"F100_1T_4", "F100_1T_3"}};
        static constexpr long kHeights[2][2] = {{7000, 8250}, {7650, 9550}};
        static constexpr double kFigures[2][2] = {{33.2, 39.5}, {39.7, 52.5}};
        const int danmen = s.Type_Danmen == 1 ? 1 : 0;
        page = kPages[doubleBars ? 1 : 0][danmen];
        height = kHeights[doubleBars ? 1 : 0][danmen];
        figureHeight = kFigures[doubleBars ? 1 : 0][danmen];
    } else {
        // figureHeight stays 0 here, as the figure is drawn only for Kouzou 0.
        page = doubleBars ? "F100_1S_2" : "F100_1S_1";
        height = doubleBars ? 6350 : 5750;
    }
    PrnRtn& out = run.Out;
    out.StartPage(run.State.FormPath + page + ".jfm", "", -1, position);

    out.SetUnitNumField("Td", v.Td, "##0.00  ", "###0.0   ");
    out.SetUnitLabelField("tf");
    const bool continuous = s.Kouzou == 0;
    if (continuous) {
        out.SetNumField("l1n", v.Spans[1], "##0     ");
        out.SetNumField("l2n", v.Spans[2], "##0     ");
        out.SetNumField("上", v.La[1], "0.00  ");
        out.SetNumField("下", v.Lb[1], "0.00  ");
        out.SetNumField("左", v.La[2], "0.00  ");
        out.SetNumField("右", v.Lb[2], "0.00  ");
    }
    // The same two fields take their values from SpanLength for a continuous frame and from Length
    // otherwise.
    out.SetNumField("l1", continuous ? v.SpanLength[1] : v.Length[1], "0.00  ");
    out.SetNumField("l2", continuous ? v.SpanLength[2] : v.Length[2], "0.00  ");
    // With a section per direction the values come from entries 1 and 2, and the field names carry
    // the direction's number. A shared section has one unnumbered set of fields.
    if (s.Type_Danmen == 1) {
        out.SetNumField("h1", v.H[1], "###0");
        out.SetNumField("b1", v.B[1], "###0");
        out.SetNumField("d1", v.D[1], "###0");
        out.SetNumField("h2", v.H[2], "###0");
        out.SetNumField("b2", v.B[2], "###0");
        out.SetNumField("d2", v.D[2], "###0");
        if (doubleBars) {
            out.SetNumField("d1dash", v.Dc[1], "###0");
            out.SetNumField("d2dash", v.Dc[2], "###0");
        }
    } else {
        // A shared section is read from the entry numbered by Buntan itself, so entry 0 is used
        // when both directions bear. Values outside 0 to 2 also fall back to 0, keeping the index
        // in range.
        const auto k = static_cast<std::size_t>(s.Buntan >= 0 && s.Buntan <= 2 ? s.Buntan : 0);
        out.SetNumField("h", v.H[k], "###0");
        out.SetNumField("b", v.B[k], "###0");
        out.SetNumField("d", v.D[k], "###0");
        if (doubleBars)
            out.SetNumField("ddash", v.Dc[k], "###0");
    }
    if (!continuous) {
        // Only the printed powers of ten change with the unit system. The numbers go out unscaled,
        // so Jiban and HariDan must already fit the exponent shown beside them.
        const bool gravity = run.State.Gravitational();
        out.SetNumField("K", v.Jiban, "###0.0");
        out.SetTextField("フィールド", gravity ? "" : "×10");
        out.SetTextField("乗", gravity ? "" : "4");
        out.SetNumField("E", v.HariDan, "#0.0");
        out.SetTextField("Eべき乗", gravity ? "5" : "7");
        out.SetUnitLabelField("kgf／cm1"); // kgf/cm3, kgf/cm2 or kN/m3, kN/m2
    }
    if (continuous) {
        FrameFigureValues f;
        f.Spans1 = v.Spans[1];
        f.Spans2 = v.Spans[2];
        f.L1 = v.SpanLength[1];
        f.L2 = v.SpanLength[2];
        f.La1 = v.La[1];
        f.Lb1 = v.Lb[1];
        f.La2 = v.La[2];
        f.Lb2 = v.Lb[2];
        f.B1 = v.B[1];
        f.B2 = v.B[2];
        // The single set H, B, D and DDash is filled only for a shared section, using the same
        // index rule as the table above so that figure and table show the same dimensions. DDash
        // is 0 for single bars.
        if (s.Type_Danmen != 1) {
            const auto k = static_cast<std::size_t>(s.Buntan >= 0 && s.Buntan <= 2 ? s.Buntan : 0);
            f.H = v.H[k];
            f.B = v.B[k];
            f.D = v.D[k];
            f.DDash = doubleBars ? v.Dc[k] : 0;
        }
        SetFigureField(out, run.State, "FrameFigure", FrameFigure(f, 150, figureHeight));
    }
    out.SetEllField("エル");
    out.EndPage(0);
    return position + height;
}

// Writes the first block below the previous one, the second on a fresh sheet, and the result row
// only in a design report. Called by WriteOpeningPages when WakuCalcType is 0.
void WriteF100_5(CribRun& run, long position)
{
    PrnRtn& out = run.Out;
    const auto& v = run.Seinou;
    const std::string& w = run.FrameMaterial;
    const std::string forms = run.State.FormPath;
    // Joins a project-wide number format with the trailing blanks the form needs, as Blanks does
    // for the common pages.
    auto pic = [](const NumberFormat& f, int blanks) { return std::string(f.Text()) + std::string(blanks, ' '); };

    out.StartPage(forms + "F100_5_1.jfm", "", -1, position);
    out.SetTextField("Title_fck", w + "の設計基準強度");
    out.SetTextField("Title_Es", w + "のヤング係数");
    out.SetTextField("Title_k2", w + "の品質がひび割れ幅に及ぼす影響を表す係数");
    out.SetTextField("Title_Ecsd", w + "の収縮等によるひび割れ幅の増加を考慮するための数値");
    out.SetNumField("fck", v.fck, pic(ProjectFormat::fck, 5));
    out.SetNumField("Ec", v.Ec, pic(ProjectFormat::Ec, 5));
    out.SetNumField("fyk", v.fyk, pic(ProjectFormat::fyk, 5));
    out.SetNumField("Es", v.Es, pic(ProjectFormat::Es, 5));
    out.SetNumField("fwyk", v.fwyk, pic(ProjectFormat::fwyk, 5));
    out.SetNumField("Sigmaa", v.Sigmaa, pic(ProjectFormat::Sigmaa, 5));
    out.SetNumField("k1", v.k1, pic(ProjectFormat::k1, 2));
    out.SetNumField("k2", v.k2, pic(ProjectFormat::k2, 2));
    out.SetNumField("Ecsd", v.Ecsd, pic(ProjectFormat::Ecsd, 0));
    out.EndPage(0);
    out.PageBreak();

    out.StartPage(forms + "F100_5_2.jfm", "", 0, 0);
    out.SetTextField("Title_Gammac", w);
    out.SetTextField("Title_Gammab", w + "が負担するせん断耐力");
    const std::string g(ProjectFormat::Gamma.Text());
    out.SetNumField("Gammac1", v.GammaC[1], g);
    out.SetNumField("Gammac2", v.GammaC[2], g);
    out.SetNumField("Gammas1", v.GammaS[1], g);
    // Entry numbers equal the numbers in the field names, 1 to 5; entry 0 is not printed.
    for (int i = 1; i <= 5; ++i)
        out.SetNumField("Gammab" + std::to_string(i), v.Gammab[static_cast<std::size_t>(i)], g);
    out.SetNumField("Gammaa1", v.Gammaa[1], g);
    out.SetNumField("Gammaa2", v.Gammaa[2], g);
    out.SetNumField("Gammaf1", v.Gammaf[1], g);
    out.SetNumField("Gammaf2", v.Gammaf[2], g);
    out.SetNumField("Gammai1", v.Gammai[1], g);
    out.SetNumField("Gammai2", v.Gammai[2], g);
    const std::string kajyuu(ProjectFormat::Kajyuu.Text());
    // A force the check did not compute keeps the form's own text.
    auto force = [&](const char* name, double value) {
        // Narrowed to float first: -1.0e38 held as a double is not equal to the float constant,
        // and the marker would be printed as if it were a force.
        if (static_cast<float>(value) != nd::kNotComputed)
            out.SetNumField(name, value, kajyuu);
    };
    force("Md1", v.Md_Moment);
    force("Md2", v.Md_MageHibi);
    force("Vd1", v.Vd_Sendan);
    force("Vd2", v.Vd_SendanHibi);
    out.EndPage(0);

    // Returns without a page break. WriteF100_5List can thus go on at position 12000 of the same
    // sheet.
    if (run.State.PrintKind != 1)
        return;
    // Only the design report needs a selected item; the table goes through SeinouList instead.
    if (!run.Data.SeinouItem)
        throw std::runtime_error("報告書に出力する計算結果が選択されていません。");
    out.StartPage(forms + "F100_5_3Title.jfm", "", -1, 12000);
    out.EndPage(0);
    out.StartPage(forms + "F100_5_3Row.jfm", "", -1, 13900);
    FillF100_5Row(run, *run.Data.SeinouItem);
    out.EndPage(0);
    // One row of 630 below the row at 13900, hence 14530.
    WriteF100_5Range(run, 14530, *run.Data.SeinouItem);
    out.PageBreak();
}

// Fills the lower part of the sheet that WriteF100_5 left open. A missing list counts as empty and
// gives a table of blank rows.
void WriteF100_5List(CribRun& run)
{
    PrnRtn& out = run.Out;
    const std::string forms = run.State.FormPath;
    const CResSeinouList* list = run.Data.SeinouList.get();
    const int count = list != nullptr ? list->Count() : 0;
    out.StartPage(forms + "F100_5_3Title.jfm", "", -1, 12000);
    out.EndPage(0);
    // The page holds twelve rows; further items are not printed here.
    for (int r = 1; r <= 12; ++r) {
        // Rows are 630 apart, from 13900 for the first to 20830 for the twelfth. Each row form is
        // drawn even without an item, so the table keeps its full height.
        out.StartPage(forms + "F100_5_3Row.jfm", "", -1, 13900 + 630L * (r - 1));
        if (r <= count)
            FillF100_5Row(run, *list->item(static_cast<std::int16_t>(r)));
        out.EndPage(0);
    }
    // The limits stand once under the table and are taken from the first item. 21460 is 13900 + 12
    // * 630, directly below the last row.
    if (count >= 1)
        WriteF100_5Range(run, 21460, *list->item(1));
    out.PageBreak();
}

// Expects the row form to be open: both callers start the page before the call and end it
// afterwards.
void FillF100_5Row(CribRun& run, const CResSeinouItem& item)
{
    PrnRtn& out = run.Out;
    const bool arranged = run.Seinou.StirrupsArranged;
    const auto& tekkin = nd::Child(item.ResTekkinInf());
    const auto& stirrup = nd::Child(item.ResStirrupInf());
    const double s = stirrup.s();
    auto num = [&](const char* name, double value, const NumberFormat& f) {
        out.SetNumField(name, value, std::string(f.Text()));
    };

    out.SetTextField("TekkinKei", tekkin.Yobikei());
    out.SetTextField("TekkinHonsuu", std::to_string(tekkin.n()));
    out.SetTextField("StirrupKei", arranged ? stirrup.Yobikei() : std::string("-"));
    // Whether stirrups are arranged at all is asked first; only then does a spacing of 0 mean that
    // no arrangement is possible.
    if (!arranged)
        out.SetTextField("Kankaku", "-");
    else if (s != 0)
        num("Kankaku", s, ProjectFormat::s);
    else
        out.SetTextField("Kankaku", "配置不可");

    // With spacing 0 the check records are not touched, so they may be absent for such an item.
    if (s == 0) {
        // No arrangement was found: no check values to print.
        out.SetTextField("SendanHibi", "");
    } else {
        const auto& moment = nd::Child(item.ResMoment());
        const auto& sendan = nd::Child(item.ResSendan());
        num("Tekkinhi", moment.p(), ProjectFormat::p);
        // 1 prints the value and 0 a dash; any other result leaves the field unset. The shear
        // value below follows the same pattern.
        if (moment.Syousa_p_Hantei() == 1)
            num("Moment", moment.Syousa_Mud(), ProjectFormat::Mud);
        else if (moment.Syousa_p_Hantei() == 0)
            out.SetTextField("Moment", "-  ");
        if (arranged)
            num("AssykuHakai", sendan.Vyd(), ProjectFormat::Vyd);
        else
            out.SetTextField("AssykuHakai", "-   ");
        if (sendan.SyousaVwcdHantei() == 1)
            num("Sendan", sendan.SyousaVd(), ProjectFormat::Kajyuu);
        else if (sendan.SyousaVwcdHantei() == 0)
            out.SetTextField("Sendan", "-  ");
        num("MageHibi", nd::Child(item.ResMageHibi()).Syousaw(), ProjectFormat::Kajyuu);
        // The omitted check wins over the stirrup question: a Vcd7Hantei of 0 prints 省略 whether or
        // not stirrups are arranged.
        const auto& hibi = nd::Child(item.ResSendanHibi());
        if (hibi.Vcd7Hantei() == 0)
            out.SetTextField("SendanHibi", "省略");
        else if (arranged)
            num("SendanHibi", hibi.SyousaSigmawpd(), ProjectFormat::Sigmawpd);
        else
            out.SetTextField("SendanHibi", "要検討");
    }
    // Written in every case, including rows for which no arrangement was found.
    out.SetTextField("Hantei", item.IsSougouHantei() ? "OK" : "OUT");
}

// Prints the upper limits for the columns above it. The second limit becomes a dash without
// stirrups, just as FillF100_5Row does for the value it bounds.
void WriteF100_5Range(CribRun& run, long position, const CResSeinouItem& item)
{
    PrnRtn& out = run.Out;
    out.StartPage(run.State.FormPath + "F100_5_3Range.jfm", "", -1, position);
    out.SetTextField("TekkinHiRange", "≦" + vb::Format(nd::Child(item.ResMoment()).pb75(), ProjectFormat::p.Text()));
    out.SetTextField("AssykuHakaiRange",
                     run.Seinou.StirrupsArranged
                         ? "≦" + vb::Format(nd::Child(item.ResSendan()).Vwcd(), ProjectFormat::Vwcd.Text())
                         : std::string("-   "));
    out.EndPage(0);
}

// A Kouzou other than 0 or 1 writes nothing, and the same holds in WriteMomentShear.
void WriteLoads(CribRun& run)
{
    if (run.Sel.Kouzou == 0)
        nd::Chapters(run).Write141(run);
    else if (run.Sel.Kouzou == 1)
        nd::Chapters(run).WriteNS141(run);
}

void WriteMomentShear(CribRun& run)
{
    const CribSelectors& s = run.Sel;
    if (s.Kouzou == 0) {
        // Buntan 0 satisfies both tests and so writes both beams; 1 and 2 write one each.
        if (s.Buntan == 0 || s.Buntan == 1)
            nd::Chapters(run).Write142_1(run);
        if (s.Buntan == 0 || s.Buntan == 2)
            nd::Chapters(run).Write142_3(run);
        if (s.Buntan == 0 && s.Type_Danmen == 0)
            nd::Chapters(run).WriteN142_5(run);
        return;
    }
    if (s.Kouzou != 1)
        return;
    switch (s.Buntan) {
    case 0:
        // A shared section with KajuuBuntan set is treated as one beam, index 0. Otherwise the two
        // beams follow each other, each WriteNS142 paired with a WriteNS143 for the same beam.
        if (s.Type_Danmen == 0 && s.KajuuBuntan != 0) {
            nd::Chapters(run).WriteNS142(run, 0, 2);
            nd::Chapters(run).WriteNS143(run, 0);
        } else {
            nd::Chapters(run).WriteNS142(run, 1, 2);
            nd::Chapters(run).WriteNS143(run, 1);
            nd::Chapters(run).WriteNS142(run, 2, 3);
            nd::Chapters(run).WriteNS143(run, 2);
            // The beams were the chapter's sections 2 and 3.
            if (s.Type_Danmen == 0)
                nd::Chapters(run).WriteN142_5(run, 4);
        }
        break;
    case 1:
        nd::Chapters(run).WriteNS142(run, 1, 2);
        nd::Chapters(run).WriteNS143(run, 1);
        break;
    case 2:
        nd::Chapters(run).WriteNS142(run, 2, 2);
        nd::Chapters(run).WriteNS143(run, 2);
        break;
    default:
        break;
    }
}

// Writes one check per section. A section shared by both directions is checked once, as beam 0;
// separate sections get a check each.
void WriteSectionCheck(CribRun& run)
{
    const CribSelectors& s = run.Sel;
    if (s.Type_Han <= 1 && s.WakuCalcType == 0) {
        nd::Chapters(run).WriteN15S(run);
        return;
    }
    switch (s.Buntan) {
    case 0:
        if (s.Type_Danmen == 0) {
            nd::Chapters(run).Write152(run, 0, 1);
        } else {
            nd::Chapters(run).Write152(run, 1, 0);
            // The second beam's check is a chapter of its own. WriteChapters adds the step after
            // the last check.
            ++run.State.ChapterNo;
            nd::Chapters(run).Write152(run, 2, 0);
        }
        break;
    case 1:
        nd::Chapters(run).Write152(run, 1, 0);
        break;
    case 2:
        nd::Chapters(run).Write152(run, 2, 0);
        break;
    default:
        break;
    }
}

void WriteList(CribRun& run)
{
    if (run.Sel.Type_Han > 1 || run.Sel.WakuCalcType != 0)
        WriteBeamList(run);
    else
        WriteF100_5List(run);
}

void WriteBeamList(CribRun& run)
{
    const CribSelectors& s = run.Sel;
    // Chooses among the four table forms: single bars take I_1 or I_3, double bars I_5 or I_7, the
    // lower number of each pair being for a section per direction.
    const char* page = s.Type_Haikin == 0 ? (s.Type_Danmen == 1 ? "1" : "3") : (s.Type_Danmen == 1 ? "5" : "7");
    run.Out.StartPage(run.State.FormPath + "I_" + page + ".jfm", "", 0, 0);

    bool anyNote = false;
    if (s.Buntan == 0 && s.Type_Danmen == 1) {
        // The horizontal rows follow the vertical ones. They start after the
        // larger of the used horizontal rows and the last used vertical row,
        // so that more vertical than horizontal rows never share a number.
        int horizontalUsed = 0;
        int lastVertical = 0;
        for (int r = 1; r <= 12; ++r) {
            if (nd::RowUsed(run, nd::Row(run, 2, r)))
                ++horizontalUsed;
            if (nd::RowUsed(run, nd::Row(run, 1, r)))
                lastVertical = r;
        }
        // With 5 vertical and 3 horizontal rows the offset is 5 and the horizontal ones take 6 to
        // 8. With 2 and 4 it is 4, so they take 5 to 8 and rows 3 and 4 stay blank. Row numbers
        // can reach 24.
        const int offset = std::max(horizontalUsed, lastVertical);
        for (int r = 1; r <= 12; ++r) {
            const auto& v = nd::Row(run, 1, r);
            if (nd::RowUsed(run, v)) {
                // The call stands to the left of || on purpose: with anyNote first,
                // short-circuiting would stop writing rows after the first one that has a note.
                anyNote = nd::WriteBeamListRow(run, v, r) || anyNote;
                run.Out.SetTextField("梁_" + std::to_string(r), "縦");
            }
            const auto& h = nd::Row(run, 2, r);
            if (nd::RowUsed(run, h)) {
                anyNote = nd::WriteBeamListRow(run, h, offset + r) || anyNote;
                run.Out.SetTextField("梁_" + std::to_string(offset + r), "横");
            }
        }
    } else {
        // Buntan 0 gets here only with a shared section, and its rows are then read from direction
        // 1.
        const int direction = s.Buntan == 2 ? 2 : 1;
        for (int r = 1; r <= 12; ++r) {
            const auto& e = nd::Row(run, direction, r);
            if (nd::RowUsed(run, e))
                anyNote = nd::WriteBeamListRow(run, e, r) || anyNote;
        }
    }

    // Known only after all rows are written. Without a mark the field is set to an empty text.
    run.Out.SetTextField(
        "コメント",
        anyNote ? "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。" : "");
    run.Out.SetUnitLabelField("（kgf／cm");
    run.Out.SetUnitLabelField("（cm");
    run.Out.SetUnitLabelField("（cm）");
    run.Out.EndPage(0);
    run.Out.PageBreak();
}

} // namespace tarvek::reaction::bodyreports::prnNori
