// The crib-frame Word report's opening pages and lists, its loads, moments
// and shears of both frame models, and its section check; and the page forms
// of the performance-check sheets filled into their Word templates.

#include "reaction/engine/reports/PrnNoriDoc.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/ProjectFormat.h"
#include "reaction/engine/reports/CribFigures.h"
#include "reaction/engine/reports/PrnNoriConditions.h"
#include "reaction/engine/reports/WordUnits.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace tarvek::reaction::bodyreports {

namespace cribdoc_pages_detail {

// Fills the report's Word templates: a method inserts a template into out_ and then sets its
// placeholders from the data block rd_ and from settings_. The arrays per direction use slot 1 for
// the vertical beam, slot 2 for the horizontal one and slot 0 for values common to both. Chapter
// numbers come from the shared state_, so the caller advances ChapterNo between chapters. The
// limit-state section check goes through PageFormsOnWord, which turns page-form calls into
// template fields; its StartPage has to come before the field calls, because it sets the page name
// and the skip flag they test.
std::string_view TrimBlanks(std::string_view text)
{
    // One blank goes per pass, so spaces, tabs and full-width spaces may be mixed in any order.
    // The three bytes E3 80 80 are the full-width space in UTF-8, and rfind with position 0 tests
    // only the start of the text.
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        else if (text.rfind("\xE3\x80\x80", 0) == 0)
            text.remove_prefix(3);
        else
            break;
    }
    // The same from the end. The size test must come before substr, which would otherwise be given
    // a wrapped-around position for a text shorter than three bytes.
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        else if (text.size() >= 3 && text.substr(text.size() - 3) == "\xE3\x80\x80")
            text.remove_suffix(3);
        else
            break;
    }
    return text;
}

// The argument says that the limit is exceeded, not that the check passed: true gives "OUT".
std::string Verdict(bool out)
{
    return out ? "OUT" : "OK";
}
// Takes the same flag as Verdict, so that the printed comparison and the printed verdict cannot
// disagree. Equality counts as passing and prints "≦".
std::string Sign(bool out)
{
    return out ? "＞" : "≦";
}

// A page-form picture without the trailing blanks that align the page
// form's columns.
std::string_view WordPicture(std::string_view picture)
{
    while (!picture.empty() && picture.back() == ' ')
        picture.remove_suffix(1);
    return picture;
}

// Full-width digits as ordinary digits ("１２" -> "12").
std::string AsciiDigits(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // A full-width digit is the three bytes EF BC 90 to EF BC 99 in UTF-8, so "２" (EF BC 92)
        // gives '0' + 2. The index moves on by two here and by one in the loop head, which skips
        // the whole character. Other characters, a full-width point among them, are copied byte by
        // byte unchanged.
        if (b == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC) {
            const auto c = static_cast<unsigned char>(text[i + 2]);
            if (c >= 0x90 && c <= 0x99) {
                out += static_cast<char>('0' + (c - 0x90));
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Marks a force that has no result. It is a float, and 1.0e38 has no exact binary form, so a
// double has to be narrowed to float before it is compared with this value.
constexpr float kNotComputed = -1.0e38f;
// The bending figure's width in the Word report (mm).
constexpr double kBendingFigureWidthMm = 120.0;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Turns a missing result record into an error instead of a null dereference. The reference
// returned does not keep the record alive; the result item that owns it must outlast its use.
template <class T> const T& Record(const std::shared_ptr<T>& p)
{
    if (!p)
        throw VbError(VbError::kObjectNotSet, "限界状態設計の照査結果が不完全です。");
    return *p;
}

} // namespace cribdoc_pages_detail

namespace cdp = cribdoc_pages_detail;

// ---- Opening pages and lists ----------------------------------------------------

void CribFrameDoc::WriteOpeningPages(const CommonPagesValues& common)
{
    // Kind 1 is the full report and anything else gets the list's title. The same flag decides
    // below whether F100_4 is written, as the list goes without that page.
    const bool report = state_.PrintKind == 1;
    PrnCommonDoc::WriteTitlePage(out_, common, report ? "のり枠工の設計計算報告書" : "のり枠工の設計計算一覧表",
                                 rd_.rdBodyType == 1 ? "(現場打コンクリート枠工)" : "(吹　付　枠　工)");
    WriteF100_1();
    out_.CloseBlock(1);
    // The allowable-stress method closes its common pages with a page break here. The limit-state
    // pages set their own breaks inside WriteF100_5, so none is added in the other branch.
    if (!settings_.LimitState) {
        PrnCommonDoc::WriteF100_2(out_, state_, common);
        PrnCommonDoc::WriteF100_3(out_, state_, common);
        if (report)
            PrnCommonDoc::WriteF100_4(out_, state_, common);
        out_.NewPage();
    } else {
        WriteF100_5();
    }
}

// Chooses the summary template by frame model, bar arrangement and section. The elastic floor has
// no variant for separate sections, so the section code counts only for the continuous beam:
// double bars with separate sections give F100_1T_3.doc, single bars with a common section
// F100_1T_2.doc.
std::string CribFrameDoc::FrameSummaryTemplate() const
{
    const bool doubleBars = rd_.rdRebarCode == 2;
    if (ElasticFloor())
        return doubleBars ? "F100_1S_2.doc" : "F100_1S_1.doc";
    const bool separate = rd_.rdSectionCode == 2;
    if (doubleBars)
        return separate ? "F100_1T_3.doc" : "F100_1T_4.doc";
    return separate ? "F100_1T_1.doc" : "F100_1T_2.doc";
}

// Both frame models share this method up to the section sizes. The elastic floor then adds its
// ground and stiffness values and returns, while the continuous beam goes on to the plan figure.
// The placeholders set must match the template that FrameSummaryTemplate chose from the same
// codes.
void CribFrameDoc::WriteF100_1()
{
    const bool doubleBars = rd_.rdRebarCode == 2;
    const bool continuous = !ElasticFloor();
    out_.InsertWordTemplate(FrameSummaryTemplate());
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareForce});
    out_.SetWordNum("Td", rd_.rdTd, "###0.0");
    if (continuous) {
        out_.SetWordNum("l1n", rd_.rdSpanCount1, "##0");
        out_.SetWordNum("l2n", rd_.rdSpanCount2, "##0");
        out_.SetWordNum("上", rd_.rdOverhangA1, "0.00");
        out_.SetWordNum("下", rd_.rdOverhangB1, "0.00");
        out_.SetWordNum("左", rd_.rdOverhangA2, "0.00");
        out_.SetWordNum("右", rd_.rdOverhangB2, "0.00");
    }
    // One pair of placeholders serves both models: spans between supports for the continuous beam,
    // and the frame's lengths for the elastic floor.
    out_.SetWordNum("l1", continuous ? rd_.rdSpan1 : rd_.rdLength1, "0.00");
    out_.SetWordNum("l2", continuous ? rd_.rdSpan2 : rd_.rdLength2, "0.00");
    // Separate sections have numbered placeholders, such as h1 and h2 for the vertical and the
    // horizontal beam. The compression-bar depth is set only with double bars, here as well as for
    // a common section.
    if (rd_.rdSectionCode == 2) {
        for (std::size_t k = 1; k <= 2; ++k) {
            const std::string n = std::to_string(k);
            out_.SetWordNum("h" + n, rd_.rdH[k], "###0");
            out_.SetWordNum("b" + n, rd_.rdB[k], "###0");
            out_.SetWordNum("d" + n, rd_.rdD[k], "###0");
            if (doubleBars)
                out_.SetWordNum("d" + n + "dash", rd_.rdDc[k], "###0");
        }
    } else {
        // The share code is one more than the array slot: code 1 reads the common slot 0, code 2
        // the vertical slot 1 and code 3 the horizontal slot 2. A code outside 1 to 3 falls back
        // to slot 0, which keeps the index inside the array.
        const std::size_t k = rd_.rdShareCode >= 1 && rd_.rdShareCode <= 3 ? std::size_t(rd_.rdShareCode - 1) : 0;
        out_.SetWordNum("h", rd_.rdH[k], "###0");
        out_.SetWordNum("b", rd_.rdB[k], "###0");
        out_.SetWordNum("d", rd_.rdD[k], "###0");
        if (doubleBars)
            out_.SetWordNum("ddash", rd_.rdDc[k], "###0");
    }
    if (!continuous) {
        // K and E in the case's units: kgf/cm3 and ×10⁵ kgf/cm2, or ×10⁴
        // kN/m3 and ×10⁷ kN/m2.
        const bool grav = Gravitational();
        // K takes its power of ten from two separate fields, which are emptied in gravitational
        // units. E has a power in both systems, so only its exponent changes.
        out_.SetWordNum("K", rd_.rdJiban, "###0.0");
        out_.SetWordField("フィールド", grav ? "" : "×10");
        out_.SetWordField("乗", grav ? "" : "4");
        out_.SetWordNum("E", rd_.rdHariDan, "#0.0");
        out_.SetWordField("Eべき乗", grav ? "5" : "7");
        basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareModulus});
        return;
    }
    // The frame in plan with its supports, as the printed summary draws it.
    FrameFigureValues f;
    f.Spans1 = rd_.rdSpanCount1;
    f.Spans2 = rd_.rdSpanCount2;
    f.L1 = rd_.rdSpan1;
    f.L2 = rd_.rdSpan2;
    f.La1 = rd_.rdOverhangA1;
    f.Lb1 = rd_.rdOverhangB1;
    f.La2 = rd_.rdOverhangA2;
    f.Lb2 = rd_.rdOverhangB2;
    f.B1 = rd_.rdB[1];
    f.B2 = rd_.rdB[2];
    // With separate sections only the two widths set above are passed on. A common section adds
    // its height, width and depth, read from the slot the share code names, and a zero DDash
    // stands for single bars.
    if (rd_.rdSectionCode != 2) {
        const std::size_t k = rd_.rdShareCode >= 1 && rd_.rdShareCode <= 3 ? std::size_t(rd_.rdShareCode - 1) : 0;
        f.H = rd_.rdH[k];
        f.B = rd_.rdB[k];
        f.D = rd_.rdD[k];
        f.DDash = doubleBars ? rd_.rdDc[k] : 0;
    }
    SetWordFigure(out_, state_, "FrameFigure", FrameFigure(f, 150, 40));
}

// Writes the limit-state material values, then the safety factors with the design forces, and in
// the full report also the chosen result. The values come from settings_.Seinou, while the result
// row comes from rd_.SeinouItem.
void CribFrameDoc::WriteF100_5()
{
    using F = ProjectFormat;
    const CribRun::LimitState& v = settings_.Seinou;
    const auto num = [&](const char* name, double value, const NumberFormat& f) {
        out_.SetWordNum(name, value, f.Text());
    };
    out_.InsertWordTemplate("F100_5_1.doc");
    out_.SetWordFieldAll("Wakuzai", rd_.rdFrameMaterial);
    num("fck", v.fck, F::fck);
    num("Ec", v.Ec, F::Ec);
    num("fyk", v.fyk, F::fyk);
    num("Es", v.Es, F::Es);
    num("fwyk", v.fwyk, F::fwyk);
    num("Sigmaa", v.Sigmaa, F::Sigmaa);
    num("k1", v.k1, F::k1);
    num("k2", v.k2, F::k2);
    num("Ecsd", v.Ecsd, F::Ecsd);
    out_.NewPage();

    out_.ContinueWhenFits();
    out_.InsertWordTemplate("F100_5_2.doc");
    out_.SetWordFieldAll("Wakuzai", rd_.rdFrameMaterial);
    num("Gammac1", v.GammaC[1], F::Gamma);
    num("Gammac2", v.GammaC[2], F::Gamma);
    num("Gammas1", v.GammaS[1], F::Gamma);
    // The second steel factor has no value to show and is printed as a dash, unlike its
    // neighbours.
    out_.SetWordField("Gammas2", "－");
    // Builds the names Gammab1 to Gammab5. The index into the values is the same number, so slot 0
    // of the array is not printed.
    for (std::size_t i = 1; i <= 5; ++i)
        num(("Gammab" + std::to_string(i)).c_str(), v.Gammab[i], F::Gamma);
    num("Gammaa1", v.Gammaa[1], F::Gamma);
    num("Gammaa2", v.Gammaa[2], F::Gamma);
    num("Gammaf1", v.Gammaf[1], F::Gamma);
    num("Gammaf2", v.Gammaf[2], F::Gamma);
    num("Gammai1", v.Gammai[1], F::Gamma);
    num("Gammai2", v.Gammai[2], F::Gamma);
    // A force the check did not compute stays blank.
    const auto force = [&](const char* name, double value) {
        // The cast is needed for the match: the marker is a float, and a double holding -1.0e38 to
        // full double precision would differ from it. The cast serves the test alone; the number
        // printed is the uncast value.
        if (static_cast<float>(value) != cdp::kNotComputed)
            num(name, value, F::Kajyuu);
    };
    force("Md1", v.Md_Moment);
    force("Md2", v.Md_MageHibi);
    force("Vd1", v.Vd_Sendan);
    force("Vd2", v.Vd_SendanHibi);

    // The list stops here, because WriteList later writes the rows into a template of their own.
    if (state_.PrintKind != 1)
        return;
    // The full report cannot do without the chosen result, so a missing one is an error. By now
    // pages have already gone to out_, so the caller has to discard the document when this throws.
    if (!rd_.SeinouItem)
        throw VbError(VbError::kObjectNotSet, "報告書に出力する計算結果が選択されていません。");
    out_.InsertWordTemplate("F100_5_3.doc");
    FillF100_5Row(*rd_.SeinouItem, "", false);
    out_.NewPage();
}

// One result row: the report's single row (suffix "") or row i of the list
// (suffix "_i"), whose dashes are wider.
void CribFrameDoc::FillF100_5Row(const CResSeinouItem& item, const std::string& suffix, bool list)
{
    using F = ProjectFormat;
    // Whether stirrups are arranged is a setting of the whole case, while the spacing s belongs to
    // this one result. The two are tested separately below, and s also matters when no stirrups
    // are arranged.
    const bool arranged = settings_.Seinou.StirrupsArranged;
    const auto& tekkin = cdp::Record(item.ResTekkinInf());
    const auto& stirrup = cdp::Record(item.ResStirrupInf());
    const double s = stirrup.s();
    const auto name = [&](const char* base) { return std::string(base) + suffix; };
    const auto num = [&](const char* base, double value, const NumberFormat& f) {
        out_.SetWordNum(name(base), value, f.Text());
    };
    const std::string dash = list ? "-　　" : "-  ";

    out_.SetWordField(name("TekkinKei"), tekkin.Yobikei());
    out_.SetWordField(name("TekkinHonsuu"), std::to_string(tekkin.n()));
    out_.SetWordField(name("StirrupKei"), arranged ? stirrup.Yobikei() : std::string("-"));
    // Three cases: no stirrups gives a dash, a spacing gives its number, and a spacing of 0 with
    // stirrups wanted means that they cannot be placed and prints "配置不可".
    if (!arranged)
        out_.SetWordField(name("Kankaku"), "-");
    else if (s != 0)
        num("Kankaku", s, F::s);
    else
        out_.SetWordField(name("Kankaku"), "配置不可");

    // A spacing of 0 means that there are no check results to show. None of the result fields is
    // then written, and the moment, shear and crack records are not asked for, so their absence
    // raises no error.
    if (s != 0) {
        const auto& moment = cdp::Record(item.ResMoment());
        const auto& sendan = cdp::Record(item.ResSendan());
        num("Tekkinhi", moment.p(), F::p);
        // The check has three outcomes: 1 prints the value, 0 prints a dash, and any other outcome
        // leaves the field unset. The shear check below works in the same way.
        if (moment.Syousa_p_Hantei() == 1)
            num("Moment", moment.Syousa_Mud(), F::Mud);
        else if (moment.Syousa_p_Hantei() == 0)
            out_.SetWordField(name("Moment"), list ? dash : "-");
        if (arranged)
            num("AssykuHakai", sendan.Vyd(), F::Vyd);
        else
            out_.SetWordField(name("AssykuHakai"), dash);
        if (sendan.SyousaVwcdHantei() == 1)
            num("Sendan", sendan.SyousaVd(), F::Kajyuu);
        else if (sendan.SyousaVwcdHantei() == 0)
            out_.SetWordField(name("Sendan"), dash);
        num("MageHibi", cdp::Record(item.ResMageHibi()).Syousaw(), F::Kajyuu);
        const auto& hibi = cdp::Record(item.ResSendanHibi());
        // The order of the tests matters: a shear crack check that may be left out prints "省略"
        // whether or not there are stirrups. Only when it is required does the arrangement decide
        // between the stress and "要検討".
        if (hibi.Vcd7Hantei() == 0)
            out_.SetWordField(name("SendanHibi"), "省略");
        else if (arranged)
            num("SendanHibi", hibi.SyousaSigmawpd(), F::Sigmawpd);
        else
            out_.SetWordField(name("SendanHibi"), "要検討");
        // The limits have placeholders without a suffix, so they are filled once. In the list
        // WriteF100_5List sets them from the first item instead.
        if (!list) {
            out_.SetWordField("TekkinHiRange", "≦" + vb::Format(moment.pb75(), F::p.Text()));
            out_.SetWordField("AssykuHakaiRange",
                              arranged ? "≦" + vb::Format(sendan.Vwcd(), F::Vwcd.Text()) : std::string("-  "));
        }
    }
    // The overall verdict stands outside the spacing test, so a row whose stirrups cannot be
    // placed still gets its OK or OUT.
    out_.SetWordField(name("Hantei"), item.IsSougouHantei() ? "OK" : "OUT");
}

// The entry returns straight after the list, so the page numbers it would ask for after the last
// chapter are asked for here.
void CribFrameDoc::WriteList()
{
    if (CribFrame() && settings_.LimitState)
        WriteF100_5List();
    else
        WriteBeamList();
    if (state_.PrintPageNo == -1)
        out_.SetPageNumbers(1, 0);
}

// Fills one template with all the results. A missing list counts as empty and gives a page without
// rows, where the full report would throw for its missing result.
void CribFrameDoc::WriteF100_5List()
{
    out_.InsertWordTemplate("F100_5_4.doc");
    const CResSeinouList* list = rd_.SeinouList.get();
    const int count = list != nullptr ? list->Count() : 0;
    // The list counts from 1, and the same number becomes the suffix: item 3 fills TekkinKei_3,
    // TekkinHonsuu_3 and so on.
    for (int i = 1; i <= count; ++i) {
        const CResSeinouItem& item = *list->item(static_cast<std::int16_t>(i));
        FillF100_5Row(item, "_" + std::to_string(i), true);
        // The range row belongs to the first item; the others find no
        // placeholder of their own.
        if (i != 1)
            continue;
        const auto& moment = cdp::Record(item.ResMoment());
        out_.SetWordField("TekkinHiRange", "≦" + vb::CStr(moment.pb75()));
        out_.SetWordField("AssykuHakaiRange", settings_.Seinou.StirrupsArranged
                                                  ? "≦" + vb::CStr(cdp::Record(item.ResSendan()).Vwcd())
                                                  : std::string("-　　"));
    }
}

// Lists the trial arrangements of the allowable-stress check, up to twelve for each direction,
// with their stresses and verdicts. The template number follows the bars and the section: 5 and 7
// for double bars with separate or common sections, 1 and 3 for single bars.
void CribFrameDoc::WriteBeamList()
{
    const bool doubleBars = rd_.rdRebarCode == 2;
    const bool separate = rd_.rdSectionCode == 2;
    out_.InsertWordTemplate(std::string("I_") + (doubleBars ? (separate ? "5" : "7") : (separate ? "1" : "3")) +
                            ".doc");
    const auto barName = [&](const PrnHaikinListEntry& e) -> const std::string& {
        return doubleBars ? e.DoubleName : e.SingleName;
    };
    // A row counts as used when the bar name that applies to this case is not blank. The names may
    // be padded with ordinary or full-width spaces, so testing for an empty string alone would
    // print blank rows.
    const auto used = [&](const PrnHaikinListEntry& e) { return !cdp::TrimBlanks(barName(e)).empty(); };
    bool anyNote = false;
    // k is the row number on the page, which need not be the entry's place in its own list: the
    // horizontal rows may be shifted.
    const auto row = [&](const PrnHaikinListEntry& e, int k) {
        const std::string n = std::to_string(k);
        const auto name = [&](const char* prefix) { return std::string(prefix) + n; };
        out_.SetWordNum(name("σs_"), e.SigmaS, "###0.0");
        out_.SetWordNum(name("σc_"), e.SigmaC, "0.00");
        out_.SetWordNum(name("τc_"), e.TauC, "0.000");
        out_.SetWordNum(name("τo_"), e.TauO, "0.000");
        out_.SetWordField(name("鉄筋径1_"), barName(e));
        out_.SetWordNum(name("本数1_"), doubleBars ? e.DoubleCount : e.SingleCount, "#0");
        out_.SetWordNum(name("鉄筋量1_"), doubleBars ? e.DoubleAs : e.SingleAs, "###0.0");
        if (doubleBars) {
            out_.SetWordField(name("鉄筋径2_"), e.CompressionName);
            out_.SetWordNum(name("本数2_"), e.CompressionCount, "#0");
            out_.SetWordNum(name("鉄筋量2_"), e.CompressionAs, "###0.0");
            out_.SetWordNum(name("σs'_"), e.SigmaS2, "##0.00");
        }
        // A blank stirrup name means that none were chosen and prints dashes. A name with a
        // spacing of 0 means that they were chosen but cannot be placed, so the size is still
        // shown beside the "不可" text.
        const bool hasStirrup = !cdp::TrimBlanks(e.StirrupText).empty();
        const double spacing = prnNori::ListRowSpacing(e.SpacingText);
        out_.SetWordField(name("鉄筋径3_"), hasStirrup ? e.StirrupText : std::string("－"));
        if (!hasStirrup)
            out_.SetWordField(name("間隔_"), "－");
        else if (spacing != 0)
            out_.SetWordNum(name("間隔_"), spacing, "##0");
        else
            out_.SetWordField(name("間隔_"), doubleBars ? "不可" : "配置不可");
        // The mark needs stirrups that can be placed and that the shear check relies on. One
        // marked row is enough to bring in the explanation at the foot of the page.
        if (hasStirrup && spacing != 0 && e.ShearReinforced) {
            out_.SetWordField(name("印_"), "※");
            anyNote = true;
        }
        out_.SetWordField(name("判定_"), e.OverallPasses ? "OK" : "OUT");
    };
    const auto& vertical = rd_.PrnHaikin[0].List;
    const auto& horizontal = rd_.PrnHaikin[1].List;
    if (rd_.rdShareCode == 1 && separate) {
        // The horizontal rows follow the vertical ones, after the larger of
        // the used horizontal rows and the last used vertical row, so that
        // no two rows share a number.
        int horizontalUsed = 0;
        int lastVertical = 0;
        for (int r = 1; r <= 12; ++r) {
            if (used(horizontal[std::size_t(r - 1)]))
                ++horizontalUsed;
            if (used(vertical[std::size_t(r - 1)]))
                lastVertical = r;
        }
        // With vertical rows 1, 2 and 5 used and three horizontal rows, the offset is max(3, 5) =
        // 5 and the horizontal rows become 6 to 8. With two vertical and four horizontal rows it
        // is max(4, 2) = 4, they become 5 to 8, and page rows 3 and 4 stay empty.
        const int offset = std::max(horizontalUsed, lastVertical);
        for (int r = 1; r <= 12; ++r) {
            if (used(vertical[std::size_t(r - 1)])) {
                row(vertical[std::size_t(r - 1)], r);
                out_.SetWordField("梁_" + std::to_string(r), "縦");
            }
            // The offset is at most 12, so the highest row number the template can be asked for is
            // 24.
            if (used(horizontal[std::size_t(r - 1)])) {
                row(horizontal[std::size_t(r - 1)], offset + r);
                out_.SetWordField("梁_" + std::to_string(offset + r), "横");
            }
        }
    } else {
        // A single list is printed without direction labels. Only share code 3 takes the
        // horizontal one; a common section for both directions reads its rows from the vertical
        // list.
        const auto& rows = rd_.rdShareCode == 3 ? horizontal : vertical;
        for (int r = 1; r <= 12; ++r)
            if (used(rows[std::size_t(r - 1)]))
                row(rows[std::size_t(r - 1)], r);
    }
    // The comment is set in either case, to an empty text when no row carries the mark.
    out_.SetWordField("コメント", anyNote ? kStirrupNoteText : "");
}

// ---- Loads, moments and shears ------------------------------------------------------

void CribFrameDoc::WriteLoads()
{
    if (ElasticFloor())
        WriteElasticLoads();
    else
        WriteBeamLoads();
}

// The elastic floor's loads and forces to the digits the calculation keeps
// them (three decimals in tf, two in kN), so that M'max ＝ Mmax － ΔM and
// Mmax ＝ p／(4β) work out on the page.
const char* CribFrameDoc::ElasticForcePicture() const
{
    return Gravitational() ? "##0.000" : "###0.00";
}

// The governing moment and shear where the section check takes them up, to
// the digits of the pages that worked them out: on the elastic floor those
// of its force pages (M'max ＝ 3.935 tf･m on the reduction page and on the
// check alike; two decimals cut the float 3.935 to 3.93), on the beam model
// two.
const char* CribFrameDoc::GoverningForcePicture() const
{
    return ElasticFloor() ? ElasticForcePicture() : "###0.00";
}

// Describes how the load reaches the beams of the elastic floor. The load share code less one
// picks the template, so code 1, with both directions loaded, uses NS141_2.doc and code 3 uses
// NS141_4.doc. A code outside 1 to 3 writes nothing at all.
void CribFrameDoc::WriteElasticLoads()
{
    const int sharing = rd_.rdLoadShareCode - 1;
    if (sharing < 0 || sharing > 2)
        return;
    out_.InsertWordTemplate("NS141_" + std::to_string(sharing + 2) + ".doc");
    out_.SetWordFieldBoth("節_1", Chapter());
    out_.SetWordFieldBoth("節", Chapter());
    out_.SetWordFieldBoth("枠1", state_.PlateName);
    SetTdSymbol();
    out_.SetWordNumBoth("Td", AppliedTd(), "###0.0");
    if (sharing == 0) {
        // An overhang longer than the elastic length 1/β acts as 1/β.
        const double invBeta = settings_.ElasticLength;
        // With 1/β = 0.85, an overhang of 1.20 is printed as 0.85 and one of 0.60 stays 0.60.
        const auto overhang = [&](const char* name, double length) {
            out_.SetWordNumBoth(name, length > invBeta ? invBeta : length, "#0.00");
        };
        overhang("l1a", rd_.rdOverhangA1);
        overhang("l1b", rd_.rdOverhangB1);
        overhang("l2a", rd_.rdOverhangA2);
        overhang("l2b", rd_.rdOverhangB2);
        out_.SetWordNumBoth("Dv", rd_.rdShareRatio1, "0.000");
        out_.SetWordNumBoth("Dh", rd_.rdShareRatio2, "0.000");
        out_.SetWordNumBoth("1/β", invBeta, "#0.00");
    }
    // A beam that carries the load alone has its value in p1; p2 exists only where the load is
    // divided between the two directions.
    out_.SetWordNumBoth("p1", rd_.rdP1, ElasticForcePicture());
    if (sharing == 0)
        out_.SetWordNumBoth("p2", rd_.rdP2, ElasticForcePicture());
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareForce});
    out_.NewPage();
}

// Writes the forces of each direction that the codes select. The two models choose by different
// codes: the continuous beam by the share code, the elastic floor by the load share code.
void CribFrameDoc::WriteMomentShear()
{
    const int share = rd_.rdShareCode - 1;
    if (!ElasticFloor()) {
        if (share == 0 || share == 1)
            WriteBeamForces(1);
        if (share == 0 || share == 2)
            WriteBeamForces(2);
        // Governing forces are picked only where both directions have to fit one common section.
        // Separate sections are each checked with their own direction's forces.
        if (share == 0 && rd_.rdSectionCode == 1)
            WriteGoverningForces();
        return;
    }
    // The elastic floor chooses by the way the load is shared alone.
    if (rd_.rdLoadShareCode == 1) {
        // The second argument is the section number in the chapter. The shear pages set no section
        // number of their own, so each has to follow the moment page of its direction.
        WriteElasticMoments(1, 2);
        WriteElasticShears(1);
        WriteElasticMoments(2, 3);
        WriteElasticShears(2);
        // The beams were the chapter's sections 2 and 3.
        WriteGoverningForces(4);
    } else {
        WriteElasticMoments(0, 2);
        WriteElasticShears(0);
    }
}

// Shows how the greatest moment on the elastic floor arises and, where it applies, how it is
// reduced. Direction 0 is a beam carrying the load alone: it reads slot 0 and has no direction in
// its heading. The moments and reductions are taken from the block and not worked out again here.
void CribFrameDoc::WriteElasticMoments(int direction, int item)
{
    const std::size_t k = static_cast<std::size_t>(std::clamp(direction, 0, 2));
    // The block keeps the record's choices plus one: the calculation
    // reduces the moment when the record holds 1 (and limits the reduction
    // to Mmax／10 when its limit holds 1), so the page shows the reduction
    // the moment took.
    const bool reduced = rd_.rdMmaxHoseiCode == 2;
    // The limit has a meaning only for a reduction that takes place, so its code is ignored when
    // the reduction is off. This gives three templates: limited, reduced and unreduced.
    const bool limited = reduced && rd_.rdMmaxHoseiLimitCode == 2;
    out_.ContinueWhenFits();
    out_.InsertWordTemplate(limited ? "NS142_1.doc" : reduced ? "NS142_2.doc" : "NS142_3.doc");
    const std::string beam = direction == 1 ? "縦" : direction == 2 ? "横" : "";
    // A section of the loads chapter after its loads (".1"): "4.2　縦".
    out_.SetWordFieldBoth("段", Chapter() + "." + std::to_string(item) + "　" + beam);
    out_.SetWordFieldBoth("枠1", state_.PlateName);
    out_.SetWordNumBoth("p", direction == 2 ? rd_.rdP2 : rd_.rdP1, ElasticForcePicture());
    // β is kept per cm in gravitational units; the page states it per m
    // as Mmax ＝ p／(4β) takes it.
    out_.SetWordNumBoth("β", rd_.rdBeta[k] * (Gravitational() ? 100 : 1), "##0.00");
    out_.SetWordNumBoth("Mmax", rd_.rdMmaxHoseiMae[k], ElasticForcePicture());
    if (reduced) {
        // The height appears twice, in mm and in m: 300 becomes 300 and 0.300.
        out_.SetWordNumBoth("hmm", rd_.rdH[k], "###0");
        out_.SetWordNumBoth("hm", rd_.rdH[k] / 1000, "0.000");
    }
    if (limited) {
        out_.SetWordNumBoth("ΔMdash", rd_.rdMmaxHoseichiHari[k], ElasticForcePicture());
        out_.SetWordNumBoth("ΔMdashdash", rd_.rdMmaxHoseichi10[k], ElasticForcePicture());
        // The sign compares the two candidate reductions before rounding; the reduction actually
        // applied is printed below from its own value.
        out_.SetWordFieldBoth("比較1", rd_.rdMmaxHoseichiHari[k] <= rd_.rdMmaxHoseichi10[k] ? "≦" : "＞");
    }
    if (reduced) {
        out_.SetWordNumBoth("ΔM", rd_.rdMmaxHoseichi[k], ElasticForcePicture());
        // This is the moment after the reduction, the same value the section check reads;
        // rdMmaxHoseiMae above holds the one before it.
        out_.SetWordNumBoth("Mdashmax", rd_.rdMmax[k], ElasticForcePicture());
    }
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareForce, basHeiDoc::WordUnit::BareMoment});
    out_.NewPage();
}

void CribFrameDoc::WriteElasticShears(int direction)
{
    const std::size_t k = static_cast<std::size_t>(std::clamp(direction, 0, 2));
    // Only direction 2 reads the second entries. Direction 0 uses the first position and the first
    // load, as the moment page does with p, while β and the shear come from its own slot k.
    const double x = direction == 2 ? rd_.rdXs[2] : rd_.rdXs[1];
    out_.ContinueWhenFits();
    // A position of 0 needs no reduction of the shear with distance, so the shorter template is
    // used and x, β and βx are not set.
    out_.InsertWordTemplate(x != 0 ? "NS143_2.doc" : "NS143_1.doc");
    out_.SetWordNumBoth("p", direction == 2 ? rd_.rdP2 : rd_.rdP1, ElasticForcePicture());
    if (x != 0) {
        out_.SetWordNumBoth("x", x, "0.000");
        // The converted β is both printed and handed to BetaX, so that the factor and the product
        // on the page belong to the same unit.
        const double beta = rd_.rdBeta[k] * (Gravitational() ? 100 : 1);
        out_.SetWordNumBoth("β", beta, "##0.00");
        out_.SetWordNumBoth("βx", BetaX(beta, x), "0.000");
    }
    out_.SetWordNumBoth("Smax", rd_.rdSmax[k], ElasticForcePicture());
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareForce});
    out_.NewPage();
}

// ---- Section check ------------------------------------------------------------------

void CribFrameDoc::WriteSectionCheck()
{
    if (CribFrame() && settings_.LimitState) {
        if (!settings_.Performance)
            throw VbError(VbError::kObjectNotSet, "性能照査の帳票に必要な照査結果がありません。");
        // Works on a copy, because the chapter number and the form path are known only now: the
        // settings were put together before the chapters began to count. The copy is declared
        // before the page writer, which keeps a pointer to it, and so outlives it.
        PerformanceSheetSource source = *settings_.Performance;
        source.ChapterNo = static_cast<std::int16_t>(state_.ChapterNo + chapterStep_);
        source.FormPath = state_.FormPath;
        PageFormsOnWord pages(out_, &source);
        WriteN15S(pages, source);
        return;
    }
    switch (rd_.rdShareCode) {
    case 1:
        // One section for both directions is checked once, from slot 0, and needs no beam label.
        if (rd_.rdSectionCode != 2) {
            WriteBeamSectionCheck(0, true);
        } else {
            WriteBeamSectionCheck(1, false);
            // The horizontal check is a chapter of its own. With an own state its counter is
            // advanced for good, and later chapters count on from there. Otherwise chapterStep_
            // raises the number for this one call and is taken back afterwards.
            if (ownState_ != nullptr) {
                ++ownState_->ChapterNo;
                WriteBeamSectionCheck(2, false);
            } else {
                ++chapterStep_;
                WriteBeamSectionCheck(2, false);
                --chapterStep_;
            }
        }
        break;
    case 2:
        WriteBeamSectionCheck(1, false);
        break;
    case 3:
        WriteBeamSectionCheck(2, false);
        break;
    default:
        break;
    }
}

// Writes the section with its bars, then the bending stresses, then shear and bond. Single and
// double bars use different templates and placeholders, but both end in WriteShearPages. The label
// argument affects the heading alone; the slot always follows the direction.
void CribFrameDoc::WriteBeamSectionCheck(int direction, bool noLabel)
{
    const std::size_t k = static_cast<std::size_t>(std::clamp(direction, 0, 2));
    const RebarCheckValues& r = RebarOf(direction);
    const std::string label = noLabel ? "" : std::string("(") + (direction == 1 ? "縦" : "横") + "梁)";
    // A bar area in cm2 keeps its hundredths (7.94, not 7.9).
    const char* area = Gravitational() ? "###0.00" : "###0.0";
    // The section as it is given, in mm, with its bars drawn.
    SectionFigureValues figure;
    figure.B = rd_.rdB[k];
    figure.H = rd_.rdH[k];
    figure.D = rd_.rdD[k];
    figure.TensionName = r.TensionName;
    figure.TensionCount = r.TensionCount;
    // A name made of blanks becomes empty here, so the figure is not handed padding as a stirrup
    // name.
    figure.StirrupName = std::string(cdp::TrimBlanks(r.StirrupName));
    if (rd_.rdRebarCode != 2) {
        out_.InsertWordTemplate("N152_1.doc");
        basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::Length});
        out_.SetWordFieldBoth("枠1", label);
        out_.SetWordFieldBoth("節", Chapter());
        out_.SetWordNumBoth("b", rd_.rdB[k], "###0");
        out_.SetWordNumBoth("d", rd_.rdD[k], "###0");
        out_.SetWordNumBoth("h", rd_.rdH[k], "###0");
        SetWordFigure(out_, state_, "SectionFigure", SectionFigure(figure, 150, 59));
        out_.SetWordFieldBoth("引張鉄筋径", r.TensionName);
        out_.SetWordNumBoth("引張本数", r.TensionCount, "#0");
        out_.SetWordNumBoth("As", r.As, area);
        out_.SetWordNumBoth("引張as", r.TensionBarArea, "###0.00");
        out_.SetWordNumBoth("p", r.Ps, "0.0000");
        out_.SetWordNumBoth("k", r.K, "0.000");
        out_.SetWordNumBoth("j", r.J, "0.000");
        out_.SetWordNumBoth("m", r.M, "#0.00");
        out_.NewPage();
        // The stress page is started by this call. Neither it nor the double-bar stress page ends
        // with a page break, which lets the shear page ask to continue on the same page.
        WriteSingleRebarStresses(direction);
    } else {
        out_.InsertWordTemplate("N152_2.doc");
        basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::Length});
        out_.SetWordFieldBoth("枠1", label);
        out_.SetWordFieldBoth("節", Chapter());
        out_.SetWordNumBoth("b", rd_.rdB[k], "###0");
        out_.SetWordNumBoth("d", rd_.rdD[k], "###0");
        out_.SetWordNumBoth("h", rd_.rdH[k], "###0");
        out_.SetWordNumBoth("ddash", rd_.rdDc[k], "###0");
        figure.DDash = rd_.rdDc[k];
        figure.CompressionName = r.CompressionName;
        figure.CompressionCount = r.CompressionCount;
        SetWordFigure(out_, state_, "SectionFigure", SectionFigure(figure, 150, 59));
        out_.SetWordFieldBoth("圧縮鉄筋径", r.CompressionName);
        out_.SetWordNumBoth("圧縮本数", r.CompressionCount, "#0");
        out_.SetWordNumBoth("Asdash", r.AsDash, area);
        out_.SetWordNumBoth("圧縮as", r.CompressionBarArea, "###0.00");
        out_.SetWordFieldBoth("引張鉄筋径", r.TensionName);
        out_.SetWordNumBoth("引張本数", r.TensionCount, "#0");
        out_.SetWordNumBoth("As", r.As, area);
        out_.SetWordNumBoth("引張as", r.TensionBarArea, "###0.00");
        // Without tension steel the ratio is printed as 0 instead of dividing by zero.
        out_.SetWordNumBoth("比率", r.As != 0 ? r.AsDash / r.As : 0.0, "0.00");
        // Mind the pairing: on the double-bar pages Ps goes to pdash and Pd to p, while the
        // single-bar page prints Ps as p. The stress page below uses the same pairing as this one.
        out_.SetWordNumBoth("pdash", r.Ps, "0.0000");
        out_.SetWordNumBoth("p", r.Pd, "0.0000");
        out_.SetWordNumBoth("k", r.K, "0.000");
        out_.SetWordNumBoth("x", r.X, "##0.0");
        out_.SetWordNumBoth("j", r.J, "0.000");
        out_.NewPage();

        out_.ContinueWhenFits();
        out_.InsertWordTemplate("N153_1.doc");
        basHeiDoc::SetWordUnits(out_, state_,
                                {basHeiDoc::WordUnit::BareMoment, basHeiDoc::WordUnit::BareSectionMoment,
                                 basHeiDoc::WordUnit::BareStress, basHeiDoc::WordUnit::Length});
        out_.SetWordFieldBoth("節", Chapter());
        out_.SetWordFieldBoth("Wakuzai", rd_.rdFrameMaterial);
        SectionSize("b", rd_.rdB[k]);
        SectionSize("d", rd_.rdD[k]);
        SectionSize("ddash", rd_.rdDc[k]);
        out_.SetWordNumBoth("Mmax", rd_.rdMmax[k], GoverningForcePicture());
        out_.SetWordNumBoth("p", r.Pd, "0.0000");
        out_.SetWordNumBoth("pdash", r.Ps, "0.0000");
        out_.SetWordNumBoth("k", r.K, "0.000");
        out_.SetWordNumBoth("j", r.J, "0.000");
        out_.SetWordNumBoth("L", DoubleRebarLever(r, rd_.rdD[k], rd_.rdDc[k]), "0.0000");
        out_.SetWordFieldBoth("べき乗", MomentPower());
        StressFigureValues stresses;
        stresses.H = rd_.rdH[k];
        stresses.D = rd_.rdD[k];
        stresses.DDash = rd_.rdDc[k];
        // The neutral axis is kept as a ratio of the depth; k = 0.40 with d = 250 mm draws it at
        // 100 mm.
        stresses.X = r.K * rd_.rdD[k];
        SetWordFigure(out_, state_, "StressFigure", StressFigure(stresses, 150, 39));
        out_.SetWordNumBoth("σc", r.SigmaC, "#0.00");
        out_.SetWordNumBoth("σca", rd_.rdSigmaCa, "#0.0");
        // The comparison uses the unrounded stress. A value of 7.004 against 7.0 is printed as
        // 7.00 and still reads "＞" and OUT.
        const bool concreteOut = r.SigmaC > rd_.rdSigmaCa;
        out_.SetWordFieldBoth("比較1", cdp::Sign(concreteOut));
        out_.SetWordFieldBoth("判定1", cdp::Verdict(concreteOut));
        out_.SetWordNumBoth("σsdash", r.SigmaSDash, "##0.00");
        out_.SetWordNumBoth("σs", r.SigmaS, "###0.0");
        out_.SetWordNumBoth("σsa", rd_.rdSigmaSa, "##0.0");
        const bool steelOut = r.SigmaS > rd_.rdSigmaSa;
        out_.SetWordFieldBoth("比較2", cdp::Sign(steelOut));
        out_.SetWordFieldBoth("判定2", cdp::Verdict(steelOut));
        SetMmaxSymbol();
    }
    WriteShearPages(direction);
}

// A width of 155 mm is printed as 15.5 in gravitational units and as 155 otherwise.
void CribFrameDoc::SectionSize(std::string_view name, double mm)
{
    // The section check works in cm in gravitational units.
    if (Gravitational())
        out_.SetWordNumBoth(name, mm / 10, "##0.0");
    else
        out_.SetWordNumBoth(name, mm, "###0");
}

// Checks the steel first and the concrete second, so 比較1 and 判定1 belong to the steel here. On the
// double-bar page the order is the other way round and they belong to the concrete.
void CribFrameDoc::WriteSingleRebarStresses(int direction)
{
    const std::size_t k = static_cast<std::size_t>(std::clamp(direction, 0, 2));
    const RebarCheckValues& r = RebarOf(direction);
    out_.ContinueWhenFits();
    out_.InsertWordTemplate("N152_3.doc");
    basHeiDoc::SetWordUnits(out_, state_,
                            {basHeiDoc::WordUnit::Length, basHeiDoc::WordUnit::BareMoment,
                             basHeiDoc::WordUnit::BareSectionMoment, basHeiDoc::WordUnit::BareStress});
    out_.SetWordFieldBoth("節", Chapter());
    // The sizes in the lengths of the area beside them.
    SectionSize("b", rd_.rdB[k]);
    SectionSize("d", rd_.rdD[k]);
    out_.SetWordNumBoth("As", r.As, Gravitational() ? "###0.00" : "###0.0");
    out_.SetWordNumBoth("j", r.J, "0.000");
    out_.SetWordNumBoth("m", r.M, "#0.00");
    out_.SetWordNumBoth("Mmax", rd_.rdMmax[k], GoverningForcePicture());
    out_.SetWordFieldBoth("べき乗", MomentPower());
    out_.SetWordNumBoth("σs", r.SigmaS, "##0.0");
    out_.SetWordNumBoth("σsa", rd_.rdSigmaSa, "##0.0");
    const bool steelOut = r.SigmaS > rd_.rdSigmaSa;
    out_.SetWordFieldBoth("比較1", cdp::Sign(steelOut));
    out_.SetWordFieldBoth("判定1", cdp::Verdict(steelOut));
    out_.SetWordFieldBoth("Wakuzai", rd_.rdFrameMaterial);
    out_.SetWordNumBoth("σc", r.SigmaC, "#0.00");
    out_.SetWordNumBoth("σca", rd_.rdSigmaCa, "#0.0");
    const bool concreteOut = r.SigmaC > rd_.rdSigmaCa;
    out_.SetWordFieldBoth("比較2", cdp::Sign(concreteOut));
    out_.SetWordFieldBoth("判定2", cdp::Verdict(concreteOut));
    SetMmaxSymbol();
}

// The shear and bond page, and with stirrups the stirrup page.
void CribFrameDoc::WriteShearPages(int direction)
{
    const std::size_t k = static_cast<std::size_t>(std::clamp(direction, 0, 2));
    const RebarCheckValues& r = RebarOf(direction);
    const auto units = [this] {
        basHeiDoc::SetWordUnits(out_, state_,
                                {basHeiDoc::WordUnit::BareForce, basHeiDoc::WordUnit::BareSectionForce,
                                 basHeiDoc::WordUnit::BareStress, basHeiDoc::WordUnit::Length});
    };
    out_.ContinueWhenFits();
    out_.InsertWordTemplate(ShearPageTemplate(direction));
    units();
    out_.SetWordFieldBoth("節", Chapter());
    out_.SetWordFieldBoth("Wakuzai", rd_.rdFrameMaterial);
    SectionSize("b", rd_.rdB[k]);
    SectionSize("d", rd_.rdD[k]);
    out_.SetWordNumBoth("Smax", rd_.rdSmax[k], GoverningForcePicture());
    // The power is fixed: tf to kgf and kN to N are both a factor of a thousand. The moments need
    // MomentPower because their length unit changes too.
    out_.SetWordFieldBoth("べき乗", "3");
    out_.SetWordNumBoth("j", r.J, "0.000");
    out_.SetWordNumBoth("τc", r.TauC, "0.000");
    out_.SetWordNumBoth("τca", rd_.rdTauCa, "0.000");
    const bool shearOut = r.TauC > rd_.rdTauCa;
    out_.SetWordFieldBoth("比較1", cdp::Sign(shearOut));
    // With stirrups the shear beyond the concrete's allowable goes to them.
    out_.SetWordFieldBoth("判定1", shearOut && HasStirrups(direction) ? kStirrupsCarry : cdp::Verdict(shearOut));
    // A bar's perimeter is a few cm: 5.0 cm, not 5.
    out_.SetWordNumBoth("U", r.U, Gravitational() ? "##0.0" : "###0");
    out_.SetWordNumBoth("本数", r.TensionCount, "#0");
    out_.SetWordNumBoth("τo", r.TauO, "0.000");
    out_.SetWordNumBoth("τoa", rd_.rdTauOa, "0.00");
    // Stirrups do not excuse the bond: unlike the shear above, a bond stress over its limit is OUT
    // whether or not they are present.
    const bool bondOut = r.TauO > rd_.rdTauOa;
    out_.SetWordFieldBoth("比較2", cdp::Sign(bondOut));
    out_.SetWordFieldBoth("判定2", cdp::Verdict(bondOut));
    out_.NewPage();
    // The stirrup page has to come after the shear page is closed, and a beam without stirrups is
    // finished here.
    if (!HasStirrups(direction))
        return;

    // The stirrups prove what the shear check left to them: they stay on
    // the page of the shear check.
    out_.ContinueWithPrevious();
    out_.InsertWordTemplate(StirrupPageTemplate(direction));
    basHeiDoc::SetWordUnits(
        out_, state_,
        {basHeiDoc::WordUnit::BareSectionForce, basHeiDoc::WordUnit::BareStress, basHeiDoc::WordUnit::Length});
    out_.SetWordFieldBoth("節", Chapter());
    // The last section of the check, after the stresses and the shear.
    out_.SetWordFieldBoth("段", "3");
    out_.SetWordFieldBoth("Wakuzai", rd_.rdFrameMaterial);
    SectionSize("b", rd_.rdB[k]);
    SectionSize("d", rd_.rdD[k]);
    out_.SetWordNumBoth("τca", rd_.rdTauCa, "0.000");
    out_.SetWordNumBoth("j", r.J, "0.000");
    out_.SetWordNumBoth("Sc", r.Sc, "#####0");
    out_.SetWordNumBoth("Smax", rd_.rdSmax[k], GoverningForcePicture());
    out_.SetWordFieldBoth("べき乗", "3");
    out_.SetWordNumBoth("Sv", r.Sv, "#####0");
    // The spacing in the section's length (cm, mm), as the required area
    // takes it.
    out_.SetWordNumBoth("Sp", r.Sp, "#0");
    out_.SetWordNumBoth("σsa", rd_.rdSigmaSa, "##0.0");
    out_.SetWordNumBoth("asbar", r.AsBar, "###0.00");
    out_.SetWordFieldBoth("鉄筋径", r.StirrupName);
    out_.SetWordNumBoth("as", r.StirrupBarArea, "####0.00");
    out_.SetWordNumBoth("本数", r.StirrupLegs, "#0");
    // The steel provided is the area of one bar times its legs: two legs of 0.71 give 1.42.
    const double area = r.StirrupLegs * r.StirrupBarArea;
    out_.SetWordNumBoth("As", area, "####0.00");
    // The check runs the other way round from the stresses: the area provided must reach the area
    // required, so Sign and Verdict do not fit here. With 1.42 provided and 1.30 required it
    // prints "≧" and OK, and equality passes as well.
    const bool enough = area >= r.AsBar;
    out_.SetWordFieldBoth("比較1", enough ? "≧" : "＜");
    out_.SetWordFieldBoth("判定1", enough ? "OK" : "OUT");
    out_.NewPage();
}

// ---- Page forms into Word templates ---------------------------------------------------

void PageFormsOnWord::StartPage(const std::string& formPath, const std::string&, int, long)
{
    // Takes the bare page name from a path with either kind of slash; "forms/N15S09.jfm" becomes
    // N15S09 once the ending is removed. Without a slash find_last_of gives npos, and adding 1
    // wraps to 0, so the whole text is kept.
    std::string page = formPath.substr(formPath.find_last_of("/\\") + 1);
    if (page.size() > 4 &&
        (page.compare(page.size() - 4, 4, ".jfm") == 0 || page.compare(page.size() - 4, 4, ".Jfm") == 0))
        page.resize(page.size() - 4);
    page_ = page;
    // Only a writer with a sheet source leaves these two pages out. The flag holds until the next
    // StartPage, and the field and image calls in between do nothing.
    skipped_ = sheets_ != nullptr && (page == "N15S11_Mor" || page == "N15S11_Con");
    if (skipped_)
        return;
    out_.InsertWordTemplate(page + ".doc");
    if (sheets_ == nullptr)
        return;
    // The material's name goes in as soon as the page starts, because SetTextField drops the page
    // form's own Wakuzai field.
    if (cdp::IsOneOf(page, {"N15S01_1", "N15S02", "N15S04", "N15S05", "N15S06", "N15S07_2", "N15S08_1True",
                            "N15S08_1False", "N15S09", "N15S10", "N15S11"}))
        out_.SetWordFieldBoth("Wakuzai", sheets_->Wakuzai);
    if (page == "N15S09" && sheets_->Item != nullptr && sheets_->Item->ResMageHibi())
        out_.SetWordFieldBoth("waComent", sheets_->Item->ResMageHibi()->waBikou());
}

// Places the two pictures that have a place in the Word templates, and returns true only for
// those. Both the page and the field name must match, so any other image is left out with false.
bool PageFormsOnWord::SetImageField(std::string_view name, const std::string& file)
{
    if (skipped_)
        return false;
    if (page_ == "N15S01_1" && name == "SectionFigure") {
        // The section drawn from the case, as large as the printed sheet
        // shows it.
        out_.SetWordPicture(name, file, kSectionFigureWidthMm, kSectionFigureHeightMm);
        return true;
    }
    if (page_ != "N15S05" || name != "IMAGE")
        return false;
    // A figure file that is not there stops the report in the document, as
    // every other figure does: a report whose bending figure is missing must
    // not be handed in as if whole.
    // As wide as the printed sheet shows it, in its own proportions (2:1).
    out_.SetWordPicture(name, file, cdp::kBendingFigureWidthMm, cdp::kBendingFigureWidthMm / 2);
    return true;
}

// The result is false whether or not the text was written, so it tells the caller nothing about
// success.
bool PageFormsOnWord::SetField(std::string_view name, std::string_view text)
{
    SetTextField(name, text);
    return false;
}

void PageFormsOnWord::SetNumField(std::string_view name, double value, std::string_view picture)
{
    if (skipped_)
        return;
    // On this page the two names are written to placeholders spelled in lower case. Without a
    // sheet source they keep their own spelling.
    if (sheets_ != nullptr && page_ == "N15S11" && (name == "Betad" || name == "Betap"))
        out_.SetWordNumBoth(name == "Betad" ? "betad" : "betap", value, cdp::WordPicture(picture));
    else
        out_.SetWordNumBoth(name, value, cdp::WordPicture(picture));
}

// Only the SI picture is used; the picture for the other unit system is accepted and ignored.
void PageFormsOnWord::SetUnitNumField(std::string_view name, double value, std::string_view, std::string_view si)
{
    SetNumField(name, value, si);
}

// Hands the printed value back to the caller, so that later steps go on with the number the reader
// sees: 12.346 with the picture "0.00" becomes 12.35. The rounding also takes place on a skipped
// page, where nothing is printed, so the results do not depend on which pages are shown.
void PageFormsOnWord::SetUnitNumFieldRound(std::string_view name, double& value, std::string_view, std::string_view si)
{
    SetNumField(name, value, si);
    value = vb::Val(vb::Format(value, cdp::WordPicture(si)));
}

void PageFormsOnWord::SetTextField(std::string_view name, std::string_view text)
{
    if (skipped_)
        return;
    // Handled before the sheet rules, so chapter numbers get ordinary digits with or without a
    // sheet source.
    if (name == "節") {
        out_.SetWordFieldBoth(name, cdp::AsciiDigits(text));
        return;
    }
    if (sheets_ != nullptr) {
        // The composed titles and sentences are the page
        // forms' own; the material's name went in with the page.
        if (cdp::IsOneOf(name, {"Title_fck",  "Title_Ec",   "Title_Gammab", "Bun",      "Title_Ecu",  "Title_fcd",
                                "Bun1",       "Bun2",       "Bun3",         "Dai1",     "Title_fvcd", "WakuZai",
                                "Title_wcd",  "Title_fwcd", "Title",        "Title_wa", "BunSigmase", "Title_k2",
                                "Title_Ecsd", "Title_Vcd",  "Wakuzai"}))
            return;
        // The text passed in is replaced by the grade of the chosen steel: the stirrup's on page
        // N15S01_2, otherwise the main bar's. If the item has neither record, nothing is written.
        if (name == "TekkinZaishitu" && sheets_->Item != nullptr) {
            const CResSeinouItem& item = *sheets_->Item;
            if (page_ == "N15S01_2" && item.ResStirrupInf())
                out_.SetWordFieldBoth(name, item.ResStirrupInf()->Zaishitu());
            else if (item.ResTekkinInf())
                out_.SetWordFieldBoth(name, item.ResTekkinInf()->Zaishitu());
            return;
        }
        // The page form numbers its verdict field, while the text goes to the plain Hantei
        // placeholder here.
        if (name == "Hantei1") {
            out_.SetWordFieldBoth("Hantei", text);
            return;
        }
    }
    out_.SetWordFieldBoth(name, text);
}

} // namespace tarvek::reaction::bodyreports
