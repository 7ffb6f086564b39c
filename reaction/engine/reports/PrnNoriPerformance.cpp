/*
 * Prints the limit-state check chapter of the crib-frame report: section, safety factors, design
 * forces, bending and shear first, then the crack checks. PerformanceSheetSourceOf gathers the
 * results from the program's state, WithParts turns the source's pointers into references or
 * throws, and one function per topic writes its sheets through the small Sheets wrapper around
 * PrnRtn. A block has to be started, filled and closed before the next one is started, and the
 * tops announced to the driver must match the blocks printed afterwards. The engineering results
 * are printed as stored, not recalculated; just the bar ratio verdict and the notes on limited
 * values are decided here. The source points into the state, which must therefore outlive the
 * printing.
 */
#include "reaction/engine/reports/PrnNoriPerformance.h"

#include "common/VbError.h"
#include "common/vbformat.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/ProjectFormat.h"
#include "reaction/engine/mSubHanryoku.h"
#include "reaction/engine/reports/CribFigures.h"
#include "reaction/engine/reports/ReportState.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::reaction::bodyreports {

namespace prn_nori_performance_detail {

// The blocks of one sheet are placed by a running top position in the
// report's vertical unit (a new sheet starts at 800): each block a short gap
// below the foot of the form above it, as the page forms are drawn now, so
// that no sheet shows an empty band between a calculation and its verdict.
constexpr long kSectionTop = 15000;           // N15S01_2, or N15S01_3 alone
// SectionSheet picks one of these two tops for N15S01_3. Below the stirrup block it stands 1950
// units under the top of N15S01_2 (16950 - 15000); without that block it moves up to 14850 and
// closes the gap.
constexpr long kSectionAfterStirrups = 16950; // N15S01_3 below the stirrup block
constexpr long kSectionNoStirrups = 14850;    // N15S01_3 without stirrups
constexpr long kBendingVerdictTop = 14000;    // N15S05_OK / _OUT
constexpr long kShearTop = 6750;              // N15S07_1True / False
constexpr long kShearSheetTop = 3500;         // N15S08_1True on the sheet of N15S07_2
constexpr long kShearCrackTop = 6250;         // N15S11_Con / _Mor
// The steps from one block to the next below it.
constexpr long kAfterNoStirrups = 1450;  // N15S07_1False to N15S07_2
constexpr long kAfterShearSum = 2700;    // N15S07_2 to N15S08_1False
constexpr long kAfterWebCheck = 7700;    // N15S08_1True to its verdict
constexpr long kAfterNoWebCheck = 1500;  // N15S08_1False to its verdict
constexpr long kAfterMaterialNote = 800; // N15S11_Con / _Mor to N15S11_VHantei
constexpr long kAfterCrackNeed = 1450;   // N15S11_VHantei to N15S11_False

// One sheet: blocks started in turn, each closed after its fields.
class Sheets {
public:
    // Both arguments are kept as references, so the path string must live as long as this object.
    // The callers pass source.FormPath, which does; a temporary string would dangle.
    Sheets(PrnRtn& rtn, const std::string& formPath) : rtn_(rtn), formPath_(formPath) {}

    // The first block of a new sheet.
    void NewSheet(std::string_view page) { rtn_.StartPage(Path(page), "", 0, 0); }
    // A sheet that goes on the section check begun before it: alone on its
    // sheet, or with blocks placed below it.
    void NextSheet(std::string_view page)
    {
        // The request concerns the page started next, so it has to reach the driver before
        // NewSheet.
        rtn_.ContinueWhenFits();
        NewSheet(page);
    }
    // The blocks are the forms placed below it, each at its top: the
    // sheet and its blocks follow the page above when all of them fit.
    void NextSheetWithBlocks(std::string_view page, const std::vector<std::pair<std::string_view, long>>& blocks)
    {
        // The list must name the same forms at the same tops as the Block calls that follow. A
        // block left out here would not be counted when the driver decides whether the group fits.
        // An empty list stands for the sheet alone.
        std::vector<PrnRtn::FormBelow> below;
        below.reserve(blocks.size());
        for (const auto& [block, top] : blocks)
            below.push_back({Path(block), "", top});
        rtn_.ContinueWhenGroupFits(below);
        NewSheet(page);
    }
    // A further block of the current sheet at `top`.
    void Block(std::string_view page, long top) { rtn_.StartPage(Path(page), "", -1, top); }
    void Close() { rtn_.EndPage(0); }
    void Break() { rtn_.PageBreak(); }

    void Num(std::string_view field, double value, const NumberFormat& format)
    {
        rtn_.SetNumField(field, value, format.Text());
    }
    void Text(std::string_view field, std::string_view text) { rtn_.SetTextField(field, text); }
    PrnRtn& Driver() { return rtn_; }

private:
    // Builds the form file name, "N15S02" giving formPath_ followed by "N15S02.jfm". No separator
    // is put in, so the folder has to bring its own.
    std::string Path(std::string_view page) const { return formPath_ + std::string(page) + ".jfm"; }

    PrnRtn& rtn_;
    const std::string& formPath_;
};

using PF = ProjectFormat;

// "OK" / "OUT" for a verdict that was reached; nothing for one that was not.
void Verdict(Sheets& s, std::string_view field, std::int16_t hantei)
{
    if (hantei == 1)
        s.Text(field, "OK");
    else if (hantei == 0)
        s.Text(field, "OUT");
}

// A bundle of references that lets the sheet functions read results without null tests. It owns
// nothing and is meant for use inside the body that WithParts calls; W is the frame material's
// name, held by the source.
struct Parts {
    const PerformanceSheetSource& src;
    const CResSeinouItem& item;
    const CResTekkinInf& tekkin;
    const CResStirrupInf& stirrup;
    const CResMoment& moment;
    const CResSendan& sendan;
    const CResMageHibi& mageHibi;
    const CResSendanHibi& sendanHibi;
    const CResWakuInf& waku;
    const CDataSeinouKeisuu& keisuu;
    const CDataGammaKeisuu& gamma;
    const std::string& W;
};

// Turns a pointer that may be null into a reference. A null one raises the object-not-set error,
// with `what` placed in the message so that the user learns which result is absent.
template <class T> const T& Need(const T* object, const char* what)
{
    if (object == nullptr)
        throw VbError(VbError::kObjectNotSet, std::string("性能照査の帳票に必要な") + what + "がありません。");
    return *object;
}

// The reference handed back does not share ownership; the object stays alive through the item or
// the design values that hold it.
template <class T> const T& Need(const std::shared_ptr<T>& object, const char* what)
{
    return Need(object.get(), what);
}

// Everything the sheets read, checked before the first page, so that a
// report without a ticked result stops before it prints half a chapter.
template <class Body> void WithParts(const PerformanceSheetSource& src, Body body)
{
    // These two come first because the other parts are reached through them.
    const CResSeinouItem& item = Need(src.Item, "照査結果");
    const CDataSeinouKeisuu& keisuu = Need(src.Keisuu, "性能照査の設計値");
    // The braces fill the members in their declared order, and evaluate them in that order too, so
    // the message names the first absent part. The stirrup result is demanded even when no
    // stirrups are placed, since a reference cannot be left empty.
    const Parts parts{src,
                      item,
                      Need(item.ResTekkinInf(), "鉄筋の照査結果"),
                      Need(item.ResStirrupInf(), "スターラップの照査結果"),
                      Need(item.ResMoment(), "曲げ耐力の照査結果"),
                      Need(item.ResSendan(), "せん断耐力の照査結果"),
                      Need(item.ResMageHibi(), "曲げひび割れの照査結果"),
                      Need(item.ResSendanHibi(), "せん断ひび割れの照査結果"),
                      Need(src.Waku, "断面"),
                      keisuu,
                      Need(keisuu.GammaKeisuu(), "安全係数"),
                      src.Wakuzai};
    body(parts);
}

void SectionSheet(Sheets& s, const Parts& p)
{
    const auto& src = p.src;
    // The chapter opens on a plain new sheet. The later sheets use NextSheet or
    // NextSheetWithBlocks instead, which let them follow the page above when there is room.
    s.NewSheet("N15S01_1");
    s.Text("節", FullWidthDigits(src.ChapterNo));
    s.Num("b", p.waku.b(), PF::WakuDanmen);
    s.Num("h", p.waku.h(), PF::WakuDanmen);
    s.Num("d", p.waku.d(), PF::WakuDanmen);
    s.Num("D1", src.D1, PF::WakuDanmen);
    s.Num("fck", p.keisuu.fck, PF::fck);
    s.Num("Ec", p.keisuu.Ec, PF::Ec);
    s.Text("TekkinZaishitu", p.tekkin.Zaishitu() + "  " + p.tekkin.Yobikei());
    s.Text("Yobikei", p.tekkin.Yobikei());
    s.Num("Phai", p.tekkin.Phai(), PF::Phai);
    s.Num("n", p.tekkin.n(), PF::Honsuu);
    s.Num("As", p.tekkin.TekkinAs(), PF::DanMenseki);
    s.Num("fyk", p.keisuu.fyk, PF::fyk);
    s.Num("Es", p.keisuu.Es, PF::Es);
    s.Text("Title_fck", p.W + "の設計基準強度(圧縮強度の特性値)");
    s.Text("Title_Ec", p.W + "のヤング係数");
    s.Text("StirrupComment", src.StirrupsPlaced ? "せん断補強筋としてスターラップを配置する。"
                                                : "スターラップを配置しないため、せん断補強筋は検討しない。");
    // The drawing is optional: without a figure source, or when PictureFile gives back an empty
    // name, the image field is left unset and the sheet prints its figures all the same.
    if (src.Figures != nullptr) {
        // The section with its tension bars at d (and the stirrup round
        // them when placed), from the sizes printed above it.
        SectionFigureValues f;
        f.B = p.waku.b();
        f.H = p.waku.h();
        f.D = p.waku.d();
        f.TensionName = p.tekkin.Yobikei();
        f.TensionCount = p.tekkin.n();
        if (src.StirrupsPlaced)
            f.StirrupName = p.stirrup.Yobikei();
        const std::string file =
            src.Figures->PictureFile(SectionFigure(f, kSectionFigureWidthMm, kSectionFigureHeightMm), "SectionFigure");
        if (!file.empty())
            s.Driver().SetImageField("SectionFigure", file);
    }
    s.Close();

    // Assumes no stirrup block; the branch below lowers the top once N15S01_2 has been printed.
    long top = kSectionNoStirrups;
    if (src.StirrupsPlaced) {
        s.Block("N15S01_2", kSectionTop);
        s.Text("TekkinZaishitu", p.stirrup.Zaishitu() + "  " + p.stirrup.Yobikei());
        s.Text("Yobikei", p.stirrup.Yobikei());
        s.Num("Phaiw", p.stirrup.Phaiw(), PF::Phai);
        s.Num("nw", p.stirrup.nw(), PF::Honsuu);
        s.Num("s", p.stirrup.s(), PF::s);
        s.Num("Aw", p.stirrup.StirrupAs(), PF::DanMenseki);
        s.Num("fwyk", p.keisuu.fwyk, PF::fwyk);
        s.Close();
        top = kSectionAfterStirrups;
    }

    s.Block("N15S01_3", top);
    s.Num("HaitiLen", p.tekkin.HaitiLen(), PF::WakuDanmen);
    s.Num("c", p.tekkin.c(), PF::WakuDanmen);
    s.Num("cs", p.tekkin.cs(), PF::WakuDanmen);
    s.Num("a", p.tekkin.a(), PF::WakuDanmen);
    s.Driver().SetEllField("エル");
    s.Close();
    // One break ends the sheet for all of its blocks, so it must come after the last Close and not
    // between them.
    s.Break();
}

void SafetyFactorSheet(Sheets& s, const Parts& p)
{
    // Of the factors that come in pairs, index 1 serves the strength checks and index 2 the crack
    // checks. RebarRatioSheet prints GammaC(1), for instance, and ShearCrackSheet GammaC(2).
    const auto& g = p.gamma;
    s.NextSheet("N15S02");
    s.Text("節", FullWidthDigits(p.src.ChapterNo));
    s.Num("Gammac1", g.GammaC(1), PF::Gamma);
    s.Num("Gammac2", g.GammaC(2), PF::Gamma);
    s.Num("Gammas1", g.GammaS(1), PF::Gamma);
    // The names count from 0 and the factors from 1, hence i - 1 below. The later sheets print
    // factor 1 for bending, 2 and 3 for the two shares of the shear strength, 4 for the web check
    // and 5 for the shear crack check.
    static const char* const kGammab[] = {"Gammab1", "Gammab2", "Gammab3", "Gammab4", "Gammab5"};
    for (int i = 1; i <= 5; ++i)
        s.Num(kGammab[i - 1], g.Gammab(i), PF::Gamma);
    s.Num("Gammaa1", g.Gammaa(1), PF::Gamma);
    s.Num("Gammaa2", g.Gammaa(2), PF::Gamma);
    s.Num("Gammaf1", g.Gammaf(1), PF::Gamma);
    s.Num("Gammaf2", g.Gammaf(2), PF::Gamma);
    s.Num("Gammai1", g.Gammai(1), PF::Gamma);
    s.Num("Gammai2", g.Gammai(2), PF::Gamma);
    s.Text("Wakuzai", p.W);
    s.Text("Title_Gammab", p.W + "が負担するせん断耐力");
    s.Close();
    s.Break();
}

void DesignForceSheet(Sheets& s, const Parts& p)
{
    const auto& g = p.gamma;
    // The forces before and after the factors are both stored results. The factors are printed
    // beside them but not multiplied here, so a changed factor shows in the Md and Vd values only
    // after the check has run again.
    const auto& f = p.src.Forces;
    s.NextSheet("N15S03");
    s.Text("節", FullWidthDigits(p.src.ChapterNo));
    s.Num("Gammaa1", g.Gammaa(1), PF::Gamma);
    s.Num("Gammaa2", g.Gammaa(2), PF::Gamma);
    s.Num("Gammaf1", g.Gammaf(1), PF::Gamma);
    s.Num("Gammaf2", g.Gammaf(2), PF::Gamma);
    s.Num("M1", f.Mdash_Moment, PF::Kajyuu);
    s.Num("V1", f.Vdash_Sendan, PF::Kajyuu);
    s.Num("M2", f.Mdash_MageHibi, PF::Kajyuu);
    s.Num("V2", f.Vdash_SendanHibi, PF::Kajyuu);
    s.Num("Md1", f.Md_Moment, PF::Kajyuu);
    s.Num("Vd1", f.Vd_Sendan, PF::Kajyuu);
    s.Num("Md2", f.Md_MageHibi, PF::Kajyuu);
    s.Num("Vd2", f.Vd_SendanHibi, PF::Kajyuu);
    s.Close();
    s.Break();
}

void RebarRatioSheet(Sheets& s, const Parts& p)
{
    const auto& m = p.moment;
    s.NextSheet("N15S04");
    s.Text("節", FullWidthDigits(p.src.ChapterNo));
    s.Text(
        "Bun",
        "軸方向引張鉄筋量があまりに多いと、断面破壊時に" + p.W +
            "の圧縮破壊が先行し、ぜい性的な破壊を生じる場合がある。そこで、引張鉄筋量の最大値を釣合鉄筋比の75％とし、"
            "引張鉄筋比がこれ以下となることを確認する。");
    s.Text("Title_Ecu", p.W + "の終局ひずみ");
    s.Text("Title_fcd", p.W + "の設計圧縮強度");
    s.Num("fck", p.keisuu.fck, PF::fck);
    s.Num("AlphaCalc", m.AlphaCalc(), PF::Alpha);
    // The sheet shows the calculated value, a note when the limit applied, and the value used.
    // With 0.70 calculated, the note reads 0.68. The note is fixed text, so its number has to stay
    // equal to the limit the check itself applies to Alpha.
    if (m.AlphaCalc() > 0.68F)
        s.Text("AlphaComent", "∴α=0.68");
    s.Num("Alpha", m.Alpha(), PF::Alpha);
    s.Num("EcuCalc", m.EcuCalc(), PF::Ecu);
    // The strain is held between 0.0025 and 0.0035. A calculated 0.0040 gets the note, and the
    // number in it comes from m.Ecu(), because either end may have applied; a value exactly on a
    // limit gets no note.
    if (m.EcuCalc() < 0.0025F || m.EcuCalc() > 0.0035F) {
        s.Text("E", "∴ε'");
        s.Text("Soeji", "cu");
        s.Text("EcuAns", "=" + vb::Format(m.Ecu(), PF::Ecu.Text()));
    }
    s.Num("Ecu", m.Ecu(), PF::Ecu);
    s.Num("fcd", m.fcd(), PF::fcd);
    s.Num("GammaC", p.gamma.GammaC(1), PF::Gamma);
    s.Num("fyk", p.keisuu.fyk, PF::fyk);
    s.Num("GammaS", p.gamma.GammaS(1), PF::Gamma);
    s.Num("fyd", m.fyd(), PF::fyd);
    s.Num("As", p.tekkin.TekkinAs(), PF::DanMenseki);
    s.Num("b", p.waku.b(), PF::WakuDanmen);
    s.Num("d", p.waku.d(), PF::WakuDanmen);
    s.Num("p", m.p(), PF::p);
    s.Num("Es", p.keisuu.Es, PF::Es);
    s.Num("pb", m.pb(), PF::p);
    s.Num("pb75", m.pb75(), PF::p);
    // The sheet judges the ratio itself; the check stores the same
    // comparison, but the sheet's text must agree with the figures it shows.
    if (m.p() <= m.pb75()) {
        // A ratio equal to pb75 passes, in line with the sign printed. This text does not steer
        // the next sheet: BendingSheet chooses its verdict form by the stored Syousa_p_Hantei.
        s.Text("Hantei", "引張鉄筋が先に降伏することになる。　… OK");
        s.Text("Fugou", "≦");
    } else {
        s.Text("Hantei", p.W + "の圧縮破壊が先行し、ぜい性的な破壊となる。　… OUT");
        s.Text("Fugou", "＞");
    }
    s.Close();
    s.Break();
}

void BendingSheet(Sheets& s, const Parts& p)
{
    const auto& m = p.moment;
    // The verdict form is chosen before the sheet is started, because the driver has to know about
    // the block when it decides whether the group fits. A state other than 1 and 0 gives an empty
    // name and a sheet without a verdict block.
    const std::string_view verdict = m.Syousa_p_Hantei() == 1   ? "N15S05_OK"
                                     : m.Syousa_p_Hantei() == 0 ? "N15S05_OUT"
                                                                : "";
    if (verdict.empty())
        s.NextSheetWithBlocks("N15S05", {});
    else
        s.NextSheetWithBlocks("N15S05", {{verdict, kBendingVerdictTop}});
    s.Text("Bun1", "・" + p.W + "の引張応力は無視する。");
    s.Text("Bun2", "・" + p.W + "および鉄筋の応力－ひずみ曲線は、非線形モデルを用いる。");
    s.Text("Bun3", "また、断面のひずみがすべて圧縮とはならないものとし、" + p.W +
                       "の圧縮応力度分布を等価応力ブロックとして考えて計算する。");
    // DataPath must end in a separator here, which PerformanceSheetSourceOf sees to for a path
    // that is not empty.
    s.Driver().SetImageField("IMAGE", p.src.DataPath + "BMP/Report/RptN15S.bmp");
    s.Num("Ecu", m.Ecu(), PF::Ecu);
    s.Num("Beta", m.beta(), PF::beta);
    s.Num("fck", p.keisuu.fck, PF::fck);
    s.Num("k1Calc", m.k1Calc(), PF::k1Calc);
    s.Num("k1", m.k1(), PF::k1Calc);
    // Same pattern as for α: a calculated 0.90 gets the note 0.85, and the value used is printed
    // separately from m.k1().
    if (m.k1Calc() > 0.85F) {
        s.Text("k", "∴k");
        s.Text("Soeji", "1");
        s.Text("k1Ans", "=0.85");
    }
    s.Num("k2", m.k2(), PF::k2Calc);
    s.Num("b", p.waku.b(), PF::WakuDanmen);
    s.Num("d", p.waku.d(), PF::WakuDanmen);
    s.Num("p", m.p(), PF::p);
    s.Num("fyd", m.fyd(), PF::fyd);
    s.Num("fcd", m.fcd(), PF::fcd);
    s.Num("Gammab", p.gamma.Gammab(1), PF::Gamma);
    s.Num("Mu", m.Mu(), PF::Mud);
    s.Num("Mud", m.Mud(), PF::Mud);
    s.Close();

    // These conditions repeat the choice made at the top and must stay in step with it; otherwise
    // the driver would reserve room for one form and print another. The moment is compared with
    // the strength only if the bar ratio has passed; the other form carries no fields.
    if (m.Syousa_p_Hantei() == 1) {
        s.Block("N15S05_OK", kBendingVerdictTop);
        s.Num("Md", p.src.Forces.Md_Moment, PF::Kajyuu);
        s.Num("Mud", m.Mud(), PF::Mud);
        s.Num("Gammai", p.gamma.Gammai(1), PF::Gamma);
        s.Num("SyousaM", m.Syousa_Mud(), PF::Mud);
        s.Text("Fugou", m.Syousa_Mud_Fugou());
        Verdict(s, "Hantei", m.Syousa_Mud_Hantei());
        s.Close();
    } else if (m.Syousa_p_Hantei() == 0) {
        s.Block("N15S05_OUT", kBendingVerdictTop);
        s.Close();
    }
    s.Break();
}

// Writes the shear strength check in one of two layouts. With stirrups it takes two sheets: N15S06
// with the stirrup share below it, then N15S07_2 with the web check and the verdict. Without
// stirrups all the blocks are grouped under N15S06. The running `top` carries the place of the
// next block through both.
void ShearSheets(Sheets& s, const Parts& p)
{
    const auto& m = p.moment;
    const auto& v = p.sendan;
    const bool stirrups = p.src.StirrupsPlaced;

    // The verdict block that closes the shear check, where it stands.
    const std::string_view verdict = v.SyousaVwcdHantei() == 1   ? "N15S08_OK"
                                     : v.SyousaVwcdHantei() == 0 ? "N15S08_OUT"
                                                                 : "";
    // Takes the list by value and returns it with the verdict form added, if there is one, so both
    // layouts announce it in the same way and each at its own height.
    const auto withVerdict = [&](std::vector<std::pair<std::string_view, long>> blocks, long at) {
        if (!verdict.empty())
            blocks.emplace_back(verdict, at);
        return blocks;
    };
    // Traced without stirrups: N15S07_1False stands at 6750, N15S07_2 at 6750 + 1450 = 8200,
    // N15S08_1False at 8200 + 2700 = 10900 and the verdict at 10900 + 1500 = 12400.
    constexpr long kNoStirrupSum = kShearTop + kAfterNoStirrups;
    constexpr long kNoWebCheck = kNoStirrupSum + kAfterShearSum;
    if (stirrups)
        s.NextSheetWithBlocks("N15S06", {{"N15S07_1True", kShearTop}});
    else
        s.NextSheetWithBlocks(
            "N15S06",
            withVerdict({{"N15S07_1False", kShearTop}, {"N15S07_2", kNoStirrupSum}, {"N15S08_1False", kNoWebCheck}},
                        kNoWebCheck + kAfterNoWebCheck));
    s.Text("節", FullWidthDigits(p.src.ChapterNo));
    s.Text("Dai1", p.W + "が負担する設計せん断耐力");
    s.Text("Title_fvcd", p.W + "のせん断強度");
    s.Text("WakuZai", p.W + "が負担する設計せん断耐力 Vcd は、以下のように計算できる。");
    s.Num("fcd", m.fcd(), PF::fcd);
    s.Num("fvcdCalc", v.fvcdCalc(), PF::fvcd);
    s.Num("fvcd", v.fvcd(), PF::fvcd);
    // The three notes on this form mark a limited value: 0.72 for the concrete shear strength and
    // 1.5 for each of the two β factors. The values actually used are read from the result, not
    // from these constants.
    if (v.fvcdCalc() > 0.72F) {
        s.Text("f", "∴f");
        s.Text("Soeji", "vcd");
        s.Text("fvcdAns", "=0.72");
    }
    s.Num("BetadCalc", v.BetadCalc(), PF::Betad);
    if (v.BetadCalc() > 1.5F) {
        s.Text("Bd", "∴β");
        s.Text("Soejid", "d");
        s.Text("BetadAns", "=1.5");
    }
    s.Num("Betad", v.Betad(), PF::Betad);
    s.Num("BetapCalc", v.BetapCalc(), PF::Betap);
    if (v.BetapCalc() > 1.5F) {
        s.Text("Bp", "∴β");
        s.Text("Soejip", "p");
        s.Text("BetapAns", "=1.5");
    }
    s.Num("Betap", v.Betap(), PF::Betap);
    s.Num("p", m.p(), PF::p);
    s.Num("Gammab", p.gamma.Gammab(2), PF::Gamma);
    s.Num("d", p.waku.d(), PF::WakuDanmen);
    s.Num("b", p.waku.b(), PF::WakuDanmen);
    s.Num("Vcd", v.Vcd(), PF::Vcd);
    s.Close();

    long top = 0;
    if (stirrups) {
        s.Block("N15S07_1True", kShearTop);
        s.Num("fwyk", p.keisuu.fwyk, PF::fwyk);
        s.Num("fwyd", v.fwyd(), PF::fwyd);
        s.Num("GammaS", p.gamma.GammaS(1), PF::Gamma);
        s.Num("d", p.waku.d(), PF::WakuDanmen);
        s.Num("Z", v.Z(), PF::Z);
        s.Num("Aw", p.stirrup.StirrupAs(), PF::DanMenseki);
        s.Num("s", p.stirrup.s(), PF::s);
        s.Num("Gammab", p.gamma.Gammab(3), PF::Gamma);
        s.Num("Vsd", v.Vsd(), PF::Vsd);
        s.Close();
        // The stirrup layout ends its first sheet here. N15S07_2 then opens the second one as a
        // sheet of its own, not as a block, so its start is not given by a top.
        s.Break();
        s.NextSheetWithBlocks("N15S07_2",
                              withVerdict({{"N15S08_1True", kShearSheetTop}}, kShearSheetTop + kAfterWebCheck));
        top = kShearSheetTop;
    } else {
        s.Block("N15S07_1False", kShearTop);
        s.Close();
        top = kNoStirrupSum;
        s.Block("N15S07_2", top);
        // `top` already points to the block after N15S07_2, although that form is still open and
        // is filled below.
        top = kNoWebCheck;
    }
    // Both branches above leave N15S07_2 started, and these shared fields go into it. Another form
    // started in between would receive them instead.
    s.Text("Bun", "設計せん断耐力 Vyd は、" + p.W +
                      "が負担する設計せん断耐力に、せん断補強筋が負担する設計せん断耐力を合わせたものであるから、以下の"
                      "とおりとなる。");
    s.Num("Vcd", v.Vcd(), PF::Vcd);
    s.Num("Vsd", v.Vsd(), PF::Vsd);
    s.Num("Vyd", v.Vyd(), PF::Vyd);
    s.Close();

    if (stirrups) {
        s.Block("N15S08_1True", top);
        s.Text("Dai1", p.W + "腹部の設計斜め圧縮破壊耐力の検討");
        s.Text("Title_wcd", p.W + "腹部の設計斜め圧縮強度");
        s.Text("Wakuzai", p.W + "腹部の設計斜め圧縮破壊耐力 Vwcd は、以下のように計算できる。");
        s.Text("Bun", "せん断補強筋が多量に配置されている場合には、せん断補強筋が降伏せずに、" + p.W +
                          "腹部の圧縮破壊によって、ぜい性的な破壊に至る場合がある。そこで、この破壊を避けるために、設計"
                          "せん断耐力が、" +
                          p.W + "腹部の設計斜め圧縮破壊耐力以下となることを確認する。");
        s.Text("Title_fwcd", p.W + "腹部の設計斜め圧縮強度");
        s.Num("fwcdCalc", v.fwcdCalc(), PF::fwcd);
        // A calculated 10.5 would print the note 9.8 here, while a value of exactly 9.8 prints
        // none.
        if (v.fwcdCalc() > 9.8F) {
            s.Text("f", "∴f");
            s.Text("Soeji", "wcd");
            s.Text("fwcdAns", "=9.8");
        }
        s.Num("fwcd", v.fwcd(), PF::fwcd);
        s.Num("fcd", m.fcd(), PF::fcd);
        s.Num("b", p.waku.b(), PF::WakuDanmen);
        s.Num("d", p.waku.d(), PF::WakuDanmen);
        s.Num("Vwcd", v.Vwcd(), PF::Vwcd);
        s.Num("Vyd", v.Vyd(), PF::Vyd);
        s.Num("Gammab", p.gamma.Gammab(4), PF::Gamma);
        s.Text("Fugou", v.SyousaVwcdFugou());
        if (v.SyousaVwcdHantei() == 1)
            s.Text("Hantei", "せん断補強筋が先に降伏することになる。　… OK");
        else if (v.SyousaVwcdHantei() == 0)
            s.Text("Hantei", p.W + "腹部の圧縮破壊によって、ぜい性的な破壊となる。　… OUT");
        s.Close();
        // Gives 3500 + 7700 = 11200, the same height that was announced for the verdict when the
        // sheet was started.
        top += kAfterWebCheck;
    } else {
        s.Block("N15S08_1False", top);
        s.Text("Title", p.W + "腹部の設計斜め圧縮破壊耐力の検討");
        s.Text("Bun", "せん断補強筋を配置しないので、" + p.W + "腹部の設計斜め圧縮破壊耐力の検討は省略する。");
        s.Close();
        top += kAfterNoWebCheck;
    }

    // The stored web check decides which form appears, not the result of the shear check.
    // N15S08_OK means that the comparison of Vd with Vyd is shown at all; its own Hantei field may
    // still read OUT.
    if (v.SyousaVwcdHantei() == 1) {
        s.Block("N15S08_OK", top);
        s.Num("Gammai", p.gamma.Gammai(1), PF::Gamma);
        s.Num("Vd", p.src.Forces.Vd_Sendan, PF::Kajyuu);
        s.Num("Vyd", v.Vyd(), PF::Vyd);
        s.Num("SyousaV", v.SyousaVd(), PF::Kajyuu);
        s.Text("Fugou", v.SyousaVdFugou());
        Verdict(s, "Hantei", v.SyousaVdHantei());
        s.Close();
    } else if (v.SyousaVwcdHantei() == 0) {
        s.Block("N15S08_OUT", top);
        s.Close();
    }
    s.Break();
}

// Writes the crack width check on two sheets. N15S09 derives the steel stress and the permitted
// width, and N15S10 uses both for the width and its verdict, so Sigmase and wa appear on each and
// come from the same stored result.
void CrackWidthSheets(Sheets& s, const Parts& p)
{
    const auto& h = p.mageHibi;
    s.NextSheet("N15S09");
    s.Text("節", FullWidthDigits(p.src.ChapterNo));
    s.Text("Title_wa", "引張鉄筋のかぶり c = " + PlainCoverText(p.tekkin.c()) + " mm " + h.waBikou());
    s.Text("BunSigmase",
           "鉄筋位置の" + p.W + "の応力度が0の状態からの鉄筋応力度の増加量は、のり枠の場合は鉄筋の引張応力度となる。");
    s.Num("c", p.tekkin.c(), PF::WakuDanmen);
    // Goes to the driver directly because Num takes a NumberFormat, and this coefficient has a
    // plain format text with four decimals.
    s.Driver().SetNumField("Keisuu", h.waKeisuu(), "0.0000");
    s.Num("wa", h.wa(), PF::wa);
    s.Num("p", p.moment.p(), PF::p);
    s.Num("Es", p.keisuu.Es, PF::Es);
    s.Num("Ec", p.keisuu.Ec, PF::Ec);
    s.Num("nDash", h.nDash(), PF::nDash);
    s.Num("k", h.K(), PF::K);
    s.Num("j", h.j(), PF::j);
    s.Num("Md", p.src.Forces.Md_MageHibi, PF::Kajyuu);
    s.Num("As", p.tekkin.TekkinAs(), PF::DanMenseki);
    s.Num("d", p.waku.d(), PF::WakuDanmen);
    s.Num("Sigmase", h.Sigmase(), PF::Sigmase);
    s.Close();
    s.Break();

    s.NextSheet("N15S10");
    s.Text("Title_k2", p.W + "の品質がひび割れ幅に及ぼす影響を表す係数");
    s.Text("Title_Ecsd", p.W + "の収縮等によるひび割れ幅の増加を考慮するための数値");
    s.Num("k1", p.keisuu.k1, PF::k1);
    s.Num("k2", p.keisuu.k2, PF::k2);
    s.Num("Ecsd", p.keisuu.Ecsd, PF::Ecsd);
    s.Num("Es", p.keisuu.Es, PF::Es);
    s.Num("Sigmase", h.Sigmase(), PF::Sigmase);
    s.Num("c", p.tekkin.c(), PF::WakuDanmen);
    s.Num("cs", p.tekkin.cs(), PF::WakuDanmen);
    s.Num("Phai", p.tekkin.Phai(), PF::Phai);
    // The crack checks take the second structure factor; the strength sheets above print the
    // first.
    s.Num("Gammai", p.gamma.Gammai(2), PF::Gamma);
    s.Num("w", h.w(), PF::w);
    s.Num("wa", h.wa(), PF::wa);
    s.Num("Syousaw", h.Syousaw(), PF::Kajyuu);
    s.Text("Fugou", h.SyousaFugou());
    Verdict(s, "Hantei", h.SyousaHantei());
    s.Close();
    s.Break();
}

void ShearCrackSheet(Sheets& s, const Parts& p)
{
    const auto& sh = p.sendanHibi;
    // The same form name is used for the announced list and for the Block call below, so the two
    // cannot drift apart.
    const std::string_view note = p.src.MortarShearStrength() ? "N15S11_Mor" : "N15S11_Con";
    // Gives 6250 + 800 = 7050. The N15S11_False block follows at 7050 + 1450 = 8500.
    constexpr long kNeedTop = kShearCrackTop + kAfterMaterialNote;
    std::vector<std::pair<std::string_view, long>> blocks = {{note, kShearCrackTop}, {"N15S11_VHantei", kNeedTop}};
    // N15S11_False is announced just for the case that prints it: reinforcement needed but no
    // stirrups placed. With stirrups the calculation gets its own sheet, N15S11_True, which is not
    // part of this group.
    if (sh.Vcd7Hantei() == 1 && !p.src.StirrupsPlaced)
        blocks.emplace_back("N15S11_False", kNeedTop + kAfterCrackNeed);
    s.NextSheetWithBlocks("N15S11", blocks);
    s.Text("節", FullWidthDigits(p.src.ChapterNo));
    s.Text("Dai1", p.W + "が負担する設計せん断耐力");
    s.Text("Title_fcd", p.W + "の設計圧縮強度");
    s.Text("Title_fvcd", p.W + "のせん断強度");
    s.Text("Title_Vcd", p.W + "が負担する設計せん断耐力 Vcd は、以下のように計算できる。");
    s.Num("fck", p.keisuu.fck, PF::fck);
    s.Num("Gammac", p.gamma.GammaC(2), PF::Gamma);
    // Read from the shear crack result, not from the bending result as on N15S06, because this
    // check uses its own concrete factor, GammaC(2).
    s.Num("fcd", sh.fcd(), PF::fcd);
    s.Num("fvcdCalc", sh.fvcdCalc(), PF::fvcd);
    s.Num("fvcd", sh.fvcd(), PF::fvcd);
    if (sh.fvcdCalc() > 0.72F) {
        s.Text("f", "∴f");
        s.Text("Soeji", "vcd");
        s.Text("fvcdAns", "=0.72");
    }
    // The two β values are taken over from the shear strength check, which is one reason why the
    // crack sheets need that result as well.
    s.Num("Betad", p.sendan.Betad(), PF::Betad);
    s.Num("Betap", p.sendan.Betap(), PF::Betap);
    s.Num("b", p.waku.b(), PF::WakuDanmen);
    s.Num("d", p.waku.d(), PF::WakuDanmen);
    s.Num("Gammab", p.gamma.Gammab(5), PF::Gamma);
    s.Num("Vcd", sh.Vcd(), PF::Vcd);
    s.Close();

    s.Block(note, kShearCrackTop);
    s.Close();

    s.Block("N15S11_VHantei", kNeedTop);
    s.Num("Vd", p.src.Forces.Vd_SendanHibi, PF::Kajyuu);
    s.Num("Vcd", sh.Vcd(), PF::Vcd);
    s.Num("7Vcd", sh.Vcd7(), PF::Vcd);
    s.Text("Fugou", sh.Vcd7Fugou());
    // Here 1 is not a pass: 0 says that the stirrup calculation may be omitted, and 1 that it is
    // needed. Verdict would print the wrong sense, so the texts are set directly; any other value
    // leaves the field alone.
    if (sh.Vcd7Hantei() == 0)
        s.Text("Hantei1", "を省略できる。");
    else if (sh.Vcd7Hantei() == 1)
        s.Text("Hantei1", "が必要である。");
    s.Close();

    if (sh.Vcd7Hantei() == 1) {
        if (p.src.StirrupsPlaced) {
            // Ends the N15S11 sheet before the stress check opens a new one. The break at the foot
            // of the function then ends whichever sheet is current.
            s.Break();
            s.NextSheet("N15S11_True");
            s.Num("Vd", p.src.Forces.Vd_SendanHibi, PF::Kajyuu);
            s.Num("z", p.sendan.Z(), PF::Z);
            s.Num("Vcd", sh.Vcd(), PF::Vcd);
            s.Num("Aw", p.stirrup.StirrupAs(), PF::DanMenseki);
            s.Num("s", p.stirrup.s(), PF::s);
            s.Num("Sigmawpd", sh.Sigmawpd(), PF::Sigmawpd);
            s.Num("Sigmaa", p.keisuu.Sigmaa, PF::Sigmaa);
            s.Num("Gammai", p.gamma.Gammai(2), PF::Gamma);
            s.Num("SyousaSigma", sh.SyousaSigmawpd(), PF::Kajyuu);
            s.Text("Fugou", sh.SyousaSigmawpdFugou());
            Verdict(s, "Hantei", sh.SyousaSigmawpdHantei());
            s.Close();
        } else {
            s.Block("N15S11_False", kNeedTop + kAfterCrackNeed);
            s.Close();
        }
    }
    s.Break();
}

} // namespace prn_nori_performance_detail

PerformanceSectionForces PerformanceSectionForces::Of(const CResSeinou& run)
{
    PerformanceSectionForces f;
    f.Mdash_Moment = run.Mdash_Moment();
    f.Vdash_Sendan = run.Vdash_Sendan();
    f.Mdash_MageHibi = run.Mdash_MageHibi();
    f.Vdash_SendanHibi = run.Vdash_SendanHibi();
    f.Md_Moment = run.Md_Moment();
    f.Vd_Sendan = run.Vd_Sendan();
    f.Md_MageHibi = run.Md_MageHibi();
    f.Vd_SendanHibi = run.Vd_SendanHibi();
    return f;
}

// Flattens the state and the report settings into one source for the sheets. Item, Keisuu and Waku
// are plain pointers into the state, so its result objects must not be replaced while the source
// is in use, whereas forces, paths and names are copied.
PerformanceSheetSource PerformanceSheetSourceOf(const HanryokuState& state, const ReportState& report)
{
    PerformanceSheetSource src;
    src.ChapterNo = report.ChapterNo;
    src.FormPath = report.FormPath;
    src.DataPath = state.DataPath.string();
    src.Figures = report.Figures;
    if (!src.DataPath.empty() && src.DataPath.back() != '/' && src.DataPath.back() != '\\')
        src.DataPath += '/';
    src.Type_Han = state.HanInf.Type_Han;
    src.FukitukeZaiIndex = state.HanInf.FukitukeZaiIndex;
    src.Wakuzai = mSubHanryoku::GetWakuzaiName(state.HanInf.Type_Han, state.HanInf.FukitukeZai);
    src.D1 = state.HanInf.Shiatsu[3];
    src.StirrupsPlaced = state.CurStirrupRange && state.CurStirrupRange.get()->IsSelect == -1;
    src.Item = state.ReportData.SeinouItem.get();
    src.Keisuu = state.CurSeinouKeisuu.get();
    // Without a run, Waku and Forces keep their initial values. No error is raised here; testing
    // the parts is left to WithParts, just before printing.
    if (state.CurResSeinou) {
        src.Waku = state.CurResSeinou->WakuInfo().get();
        src.Forces = PerformanceSectionForces::Of(*state.CurResSeinou);
    }
    return src;
}

std::string PlainCoverText(float cover)
{
    // to_chars writes the shortest text that reads back as the same float, independent of the
    // locale: 40.0 gives "40" and 32.5 gives "32.5". It adds no closing zero, so the string is cut
    // at result.ptr; 32 characters are more than such a text needs.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, cover);
    return std::string(buffer, result.ptr);
}

void WritePerformanceSheets(PrnRtn& rtn, const PerformanceSheetSource& source)
{
    using namespace prn_nori_performance_detail;
    WithParts(source, [&](const Parts& p) {
        // Created inside the checked body, so nothing reaches the driver before all the parts have
        // been found. The order of the calls below is the order of the printed chapter.
        Sheets s(rtn, source.FormPath);
        SectionSheet(s, p);
        SafetyFactorSheet(s, p);
        DesignForceSheet(s, p);
        RebarRatioSheet(s, p);
        BendingSheet(s, p);
        ShearSheets(s, p);
    });
}

void WriteServiceabilitySheets(PrnRtn& rtn, const PerformanceSheetSource& source)
{
    using namespace prn_nori_performance_detail;
    // Can be called without the strength sheets, yet it demands the same full set of parts, since
    // the crack sheets also print values from the bending and shear results.
    WithParts(source, [&](const Parts& p) {
        Sheets s(rtn, source.FormPath);
        CrackWidthSheets(s, p);
        ShearCrackSheet(s, p);
    });
}

void WriteN15S(PrnRtn& rtn, const PerformanceSheetSource& source)
{
    // Both parts check the source before their first page; checking here
    // keeps a missing object from leaving the first part printed alone.
    prn_nori_performance_detail::WithParts(source, [](const auto&) {});
    // The strength part has to come first: it opens the chapter on a new sheet, and the crack part
    // starts with NextSheet, which may join the page above it.
    WritePerformanceSheets(rtn, source);
    WriteServiceabilitySheets(rtn, source);
}

} // namespace tarvek::reaction::bodyreports
