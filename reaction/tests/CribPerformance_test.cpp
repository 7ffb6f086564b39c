// The crib frame's limit-state section check on page forms: which blocks the
// sheets are made of and where they sit, the clamp lines and verdict texts,
// the frame material's words and subscripts, and the shipped page forms.

#include "RecordingReportDrivers.h"
#include "ReportFileDrivers.h"
#include "common/VbError.h"
#include "platform/reports/engine/PageForm.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/reports/PrnNoriPerformance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports::crib_performance_test {
namespace {

using recording::Log;

// A ticked result of a crib-frame beam with every check reached and
// satisfied, stirrups placed, and no value at a design limit.
struct Fixture {
    // The source holds bare pointers into this struct (the item, waku and keisuu), so a Fixture
    // has to outlive each run and should not be copied: the copy's src would still point at the
    // original's members. In return, a test can change a value after construction and the next run
    // sees it.
    std::shared_ptr<CResSeinouItem> item = std::make_shared<CResSeinouItem>();
    CResWakuInf waku;
    CDataSeinouKeisuu keisuu;
    PerformanceSheetSource src;

    Fixture()
    {
        // The parts below are dereferenced as soon as they are fetched, so the item is initialised
        // before the first of them is touched.
        item->InitData();
        auto& t = *item->ResTekkinInf();
        t.setZaishitu("SD345");
        t.setn(3);
        t.setHaitiLen(1800);
        t.setc(40);
        t.setcs(100);
        t.seta(50);
        auto& st = *item->ResStirrupInf();
        st.setZaishitu("SD295A");
        st.setYobikei("D10");
        st.setPhaiw(10);
        st.setnw(2);
        st.sets(200);
        st.setStirrupAs(142.7f);
        auto& m = *item->ResMoment();
        // The Calc values are the computed ones, and here they equal the values used, so no clamp
        // line prints. The clamp tests move a Calc value alone and leave its partner as it is.
        m.setAlphaCalc(0.6f);
        m.setAlpha(0.6f);
        m.setEcuCalc(0.003f);
        m.setEcu(0.003f);
        m.setfcd(13.85f);
        m.setfyd(345);
        m.setp(0.00612f);
        m.setpb(0.0281f);
        // 0.75 × 0.0281 = 0.021075, kept here as 0.02108. The ratio p = 0.00612 lies well under
        // it, which is what the satisfied verdict flag below stands for.
        m.setpb75(0.02108f);
        m.setSyousa_p_Hantei(1);
        m.setbeta(0.8f);
        m.setk1Calc(0.8f);
        m.setk1(0.8f);
        m.setk2(0.4f);
        m.setMu(95.2f);
        // 95.2 divided by the member factor 1.1 gives 86.55, in keeping with the factors set
        // further down.
        m.setMud(86.55f);
        m.setSyousa_Mud(0.52f);
        m.setSyousa_Mud_Fugou("≦");
        m.setSyousa_Mud_Hantei(1);
        auto& v = *item->ResSendan();
        v.setfvcdCalc(0.48f);
        v.setfvcd(0.48f);
        v.setBetadCalc(1.1f);
        v.setBetad(1.1f);
        v.setBetapCalc(0.85f);
        v.setBetap(0.85f);
        v.setVcd(60.1f);
        v.setfwyd(295);
        v.setZ(269.6f);
        v.setVsd(51.9f);
        // The sum of the two shares above: 60.1 + 51.9 = 112.0.
        v.setVyd(112.0f);
        v.setfwcdCalc(4.65f);
        v.setfwcd(4.65f);
        v.setVwcd(465.3f);
        v.setSyousaVwcdFugou("≦");
        v.setSyousaVwcdHantei(1);
        v.setSyousaVd(0.61f);
        v.setSyousaVdFugou("≦");
        v.setSyousaVdHantei(1);
        auto& h = *item->ResMageHibi();
        // This is only the tail of a sentence. The crack width sheet puts the cover in front of
        // it, so the whole reads as "c = 40 mm " followed by this text.
        h.setwaBikou("を用いて、「一般の環境」として求める。");
        h.setwa(0.2f);
        // 0.005 × the cover of 40 gives the 0.2 set as wa, and the width 0.152 set below over 0.2
        // gives the ratio 0.76.
        h.setwaKeisuu(0.005f);
        h.setSyousaFugou("≦");
        h.setSyousaHantei(1);
        auto& sh = *item->ResSendanHibi();
        sh.setfvcdCalc(0.5f);
        sh.setVcd(65.4f);
        // 0.7 × 65.4 = 45.78.
        sh.setVcd7(45.78f);
        sh.setVcd7Fugou("≧");
        // Unlike the other flags, 1 here does not print an OK: it prints that the shear crack
        // check is needed, and it brings in the N15S11_True or N15S11_False block. With 0 the
        // check can be left out and neither block follows.
        sh.setVcd7Hantei(1);
        sh.setSigmawpd(88.0f);
        sh.setSyousaSigmawpd(0.73f);
        sh.setSyousaSigmawpdFugou("≦");
        sh.setSyousaSigmawpdHantei(1);
        waku.setb(300);
        waku.seth(350);
        waku.setd(310);
        keisuu.fck = 24;
        keisuu.Ec = 25;
        keisuu.fyk = 345;
        keisuu.Es = 200;
        keisuu.fwyk = 295;
        h.setnDash(8);
        h.setK(0.27f);
        h.setj(0.91f);
        h.setSigmase(152.4f);
        h.setw(0.152f);
        h.setSyousaw(0.76f);
        sh.setfcd(18.46f);
        sh.setfvcd(0.5f);
        auto& g = *keisuu.GammaKeisuu();
        // The factor setters count from 1, so these loops run from 1 to 2 and from 1 to 5 rather
        // than from 0.
        for (int i = 1; i <= 2; ++i) {
            g.setGammaC(i, 1.3f);
            g.setGammaS(i, 1.0f);
            g.setGammaf(i, 1.0f);
            g.setGammaa(i, 1.0f);
            g.setGammai(i, 1.0f);
        }
        for (int i = 1; i <= 5; ++i)
            g.setGammab(i, 1.1f);
        src.ChapterNo = 5;
        src.Wakuzai = "コンクリート";
        src.D1 = 150;
        src.StirrupsPlaced = true;
        // The recorded lines carry this path in front of the form's name. Layout and BlockOf match
        // the literal "F/", so a test that changes it can no longer use them.
        src.FormPath = "F/";
        src.DataPath = "D/";
        src.Item = item.get();
        src.Waku = &waku;
        src.Keisuu = &keisuu;
    }

    // Each call writes the sheets again into a new log, so a test may call it repeatedly, or
    // change the fixture between calls, without lines piling up.
    Log Run() const
    {
        Log log;
        recording::RecordingPrnRtn out(log);
        WriteN15S(out, src);
        return log;
    }
};

// The blocks in order: "N15S01_1" opens a sheet, "N15S01_2@15000" is placed
// on the current one, "|" is a page break.
std::vector<std::string> Layout(const Log& log)
{
    std::vector<std::string> blocks;
    for (const std::string& line : log) {
        if (line == "break") {
            blocks.push_back("|");
        } else if (line.rfind("start F/", 0) == 0) {
            // "start F/" is 8 characters long, so the name lies between position 8 and the
            // extension: in "start F/N15S01_2.jfm" the dot is at 16 and the 8 characters before it
            // are the block.
            const auto dot = line.find(".jfm");
            std::string block = line.substr(8, dot - 8);
            // The top is the last word of the line. It is added only where the line holds " -1 ",
            // which marks a block placed on the current sheet; a block that opens a sheet keeps
            // its bare name.
            const auto top = line.rfind(' ');
            if (line.find(" -1 ") != std::string::npos)
                block += "@" + line.substr(top + 1);
            blocks.push_back(block);
        }
    }
    return blocks;
}

// The lines written between the start of `page` and its close.
Log BlockOf(const Log& log, const std::string& page)
{
    // The extension is part of the prefix, so "N15S05" does not also find "N15S05_OK". Only the
    // first block of that name is returned. If there is none the result is empty, and a check that
    // a line is absent would then pass by itself, so it needs a partner that expects a line.
    auto it = std::find_if(log.begin(), log.end(),
                           [&](const std::string& l) { return l.rfind("start F/" + page + ".jfm", 0) == 0; });
    Log block;
    for (; it != log.end() && *it != "end"; ++it)
        block.push_back(*it);
    return block;
}

// Compares the whole line, including the number format that follows a value.
bool Has(const Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Matches only the start of a line, for checks where the value written does not matter.
bool HasField(const Log& log, const std::string& prefix)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

const std::vector<std::string> kHead = {
    "N15S01_1", "N15S01_2@15000", "N15S01_3@16950", "|", "N15S02", "|", "N15S03", "|", "N15S04", "|", "N15S05"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The three flags act on different places: pHantei picks N15S05_OK or N15S05_OUT, vwcdHantei picks
// N15S08_OK or N15S08_OUT, and vcd7Hantei decides whether a last crack block follows
// N15S11_VHantei. A flag of -32768 means the check was not reached, and its block is left out.
struct LayoutCase {
    const char* name;
    bool stirrups;
    std::int16_t pHantei, vwcdHantei, vcd7Hantei;
    std::vector<std::string> expected;
};

TEST(CribPerformanceSheets, BlocksAndPlacesFollowTheChecks)
{
    // Without stirrups N15S01_2 drops out and N15S01_3 moves up to close the band, from 16950 to
    // 14850.
    const std::vector<std::string> noStirrupHead = {"N15S01_1", "N15S01_3@14850", "|", "N15S02", "|", "N15S03",
                                                    "|",        "N15S04",         "|", "N15S05"};
    // N15S11_True gets a sheet of its own, while its counterpart N15S11_False still fits at 8500
    // under N15S11_VHantei. The last sheet is closed by a page break too, hence the "|" at the
    // end.
    const std::vector<std::string> serviceWithTrue = {
        "N15S09", "|", "N15S10", "|", "N15S11", "N15S11_Con@6250", "N15S11_VHantei@7050", "|", "N15S11_True", "|"};
    // Stirrups also move the break in the shear part. With them N15S07_2 opens a new sheet and the
    // verdict block sits at 11200; without them everything from N15S06 on shares one sheet and the
    // verdict block sits at 12400. N15S11_VHantei is laid in all four cases, even where its
    // verdict was not reached.
    const LayoutCase cases[] = {
        {"with stirrups, all satisfied", true, 1, 1, 1,
         Join(Join(kHead, {"N15S05_OK@14000", "|", "N15S06", "N15S07_1True@6750", "|", "N15S07_2", "N15S08_1True@3500",
                           "N15S08_OK@11200", "|"}),
              serviceWithTrue)},
        {"no stirrups, shear crack check needed", false, 1, 1, 1,
         Join(noStirrupHead, {"N15S05_OK@14000", "|", "N15S06", "N15S07_1False@6750", "N15S07_2@8200",
                              "N15S08_1False@10900", "N15S08_OK@12400", "|", "N15S09", "|", "N15S10", "|", "N15S11",
                              "N15S11_Con@6250", "N15S11_VHantei@7050", "N15S11_False@8500", "|"})},
        {"rebar ratio and web failed", true, 0, 0, 0,
         Join(kHead, {"N15S05_OUT@14000", "|", "N15S06", "N15S07_1True@6750", "|", "N15S07_2", "N15S08_1True@3500",
                      "N15S08_OUT@11200", "|", "N15S09", "|", "N15S10", "|", "N15S11", "N15S11_Con@6250",
                      "N15S11_VHantei@7050", "|"})},
        {"verdicts not reached", false, -32768, -32768, -32768,
         Join(noStirrupHead, {"|", "N15S06", "N15S07_1False@6750", "N15S07_2@8200", "N15S08_1False@10900", "|",
                              "N15S09", "|", "N15S10", "|", "N15S11", "N15S11_Con@6250", "N15S11_VHantei@7050", "|"})},
    };
    for (const LayoutCase& c : cases) {
        Fixture f;
        f.src.StirrupsPlaced = c.stirrups;
        f.item->ResMoment()->setSyousa_p_Hantei(c.pHantei);
        f.item->ResSendan()->setSyousaVwcdHantei(c.vwcdHantei);
        f.item->ResSendanHibi()->setVcd7Hantei(c.vcd7Hantei);
        const Log log = f.Run();
        EXPECT_EQ(Layout(log), c.expected) << c.name;
        // Every block is closed before the next starts or the page breaks.
        const auto starts = std::count_if(log.begin(), log.end(), [](const std::string& l) { return l[0] == 's'; });
        EXPECT_EQ(starts, std::count(log.begin(), log.end(), "end")) << c.name;
    }
}

// Where the written part of a shipped page form begins and ends, from the
// top of the form (hundredths of a millimetre).
struct FormSpan {
    int top = 0;
    int bottom = 0;
};
FormSpan SpanOfShippedForm(const std::string& name)
{
    const reports::PageForm form = reports::LoadPageForm(reportfiles::SourceData() / "Form" / (name + ".jfm"));
    const reports::FormPage& page = form.pages.at(0);
    // The search begins at the foot and only moves up, so a form with nothing on it gives a span
    // of zero height instead of a false top.
    int top = form.Extent(page);
    for (const reports::FormField& field : page.fields)
        top = std::min(top, field.box.top);
    // A line item has two end points and may be drawn in either direction, so both heights count;
    // the other kinds have a box. The branch has to be if constexpr, because each kind lacks the
    // members that the other branch names.
    for (const reports::SheetItem& item : page.items)
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, reports::LineItem>)
                    top = std::min({top, v.y1, v.y2});
                else
                    top = std::min(top, v.box.top);
            },
            item);
    return {top, form.Extent(page)};
}

// Every block placed on a sheet begins just below the foot of the form above
// it, as the shipped forms are drawn: never over it, and never after an
// empty band where a reader looks for a missing figure (a sheet starts at 800).
TEST(CribPerformanceSheets, EachBlockStandsJustBelowTheFormAboveIt)
{
    constexpr int kSheetTop = 800;
    // 6 mm in the forms' unit of hundredths of a millimetre.
    constexpr int kLargestGap = 600;
    struct Flags {
        bool stirrups;
        std::int16_t hantei;
        bool mortar;
    } const cases[] = {{true, 1, false}, {false, 1, true}, {true, 0, true}, {false, 0, false}, {false, -32768, false}};
    for (const Flags& c : cases) {
        Fixture f;
        f.src.StirrupsPlaced = c.stirrups;
        f.src.Type_Han = c.mortar ? 1 : 0;
        // One flag value drives all three verdicts, so the five cases go through the OK blocks,
        // the OUT blocks and the layouts where a verdict block is left out and its neighbours
        // meet.
        f.item->ResMoment()->setSyousa_p_Hantei(c.hantei);
        f.item->ResSendan()->setSyousaVwcdHantei(c.hantei);
        f.item->ResSendanHibi()->setVcd7Hantei(c.hantei);
        int foot = 0;
        std::string above;
        // Layout returns its own strings, so the loop does not depend on the temporary log, which
        // is gone before the first pass.
        for (const std::string& block : Layout(f.Run())) {
            if (block == "|") {
                // The first block after a break has no form above it, so nothing is measured for
                // it; it only sets the foot for the next one.
                above.clear();
                continue;
            }
            const auto at = block.find('@');
            const std::string name = block.substr(0, at);
            // Blocks without a place are those that open a sheet, and they start at the sheet's
            // top.
            const int top = at == std::string::npos ? kSheetTop : std::stoi(block.substr(at + 1));
            const FormSpan span = SpanOfShippedForm(name);
            if (!above.empty()) {
                // The span is measured from the form's own top, so the block's place is added to
                // it. A block placed at 15000 whose first mark is 100 down would begin at 15100;
                // with the foot above at 14900 the gap would be 200.
                const int gap = top + span.top - foot;
                EXPECT_GE(gap, 0) << name << " over " << above << " (stirrups " << c.stirrups << ")";
                EXPECT_LE(gap, kLargestGap) << name << " below " << above << " (stirrups " << c.stirrups << ")";
            }
            foot = top + span.bottom;
            above = name;
        }
    }
}

TEST(CribPerformanceSheets, StirrupCommentAndBlockTexts)
{
    Fixture with;
    EXPECT_TRUE(Has(BlockOf(with.Run(), "N15S01_1"), "text StirrupComment=せん断補強筋としてスターラップを配置する。"));
    EXPECT_TRUE(Has(BlockOf(with.Run(), "N15S01_2"), "text TekkinZaishitu=SD295A  D10"));
    Fixture without;
    without.src.StirrupsPlaced = false;
    const Log log = without.Run();
    EXPECT_TRUE(
        Has(BlockOf(log, "N15S01_1"), "text StirrupComment=スターラップを配置しないため、せん断補強筋は検討しない。"));
    EXPECT_TRUE(Has(BlockOf(log, "N15S08_1False"), "text Bun=せん断補強筋を配置しないので、コンクリート腹部の"
                                                   "設計斜め圧縮破壊耐力の検討は省略する。"));
    // The section number is printed in full-width digits on its sheets only.
    EXPECT_EQ(std::count(log.begin(), log.end(), "text 節=５"), 7);
    EXPECT_TRUE(Has(BlockOf(log, "N15S01_3"), "ell エル"));
    EXPECT_TRUE(Has(BlockOf(log, "N15S05"), "image IMAGE=D/BMP/Report/RptN15S.bmp"));
    // The sheets print in the units of the check alone.
    EXPECT_FALSE(HasField(log, "unit ") || HasField(log, "label "));
}

struct ClampCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing; each one
    // moves a single computed value.
    void (*set)(Fixture&, float);
    // "above" means beyond the limit. In the "ecu low" case that is downwards: 0.0024 passes the
    // lower limit 0.0025.
    float atLimit, above;
    const char* page;
    std::vector<std::string> lines; // written above the limit only
};

TEST(CribPerformanceSheets, ClampLinesOnlyAboveTheLimit)
{
    // In entries such as "EcuAns==0.0030" the first equals sign separates name and value in the
    // log and the second is printed text. A strain outside 0.0025 to 0.0035 prints 0.0030 on
    // either side, not the limit it passed. The alpha line prints 0.68 although the fixture's
    // stored alpha stays 0.6.
    const ClampCase cases[] = {
        {"alpha",
         [](Fixture& f, float v) { f.item->ResMoment()->setAlphaCalc(v); },
         0.68f,
         0.69f,
         "N15S04",
         {"text AlphaComent=∴α=0.68"}},
        {"ecu high",
         [](Fixture& f, float v) { f.item->ResMoment()->setEcuCalc(v); },
         0.0035f,
         0.0036f,
         "N15S04",
         {"text E=∴ε'", "text Soeji=cu", "text EcuAns==0.0030"}},
        {"ecu low",
         [](Fixture& f, float v) { f.item->ResMoment()->setEcuCalc(v); },
         0.0025f,
         0.0024f,
         "N15S04",
         {"text E=∴ε'", "text Soeji=cu", "text EcuAns==0.0030"}},
        {"k1",
         [](Fixture& f, float v) { f.item->ResMoment()->setk1Calc(v); },
         0.85f,
         0.86f,
         "N15S05",
         {"text k=∴k", "text Soeji=1", "text k1Ans==0.85"}},
        {"fvcd",
         [](Fixture& f, float v) { f.item->ResSendan()->setfvcdCalc(v); },
         0.72f,
         0.73f,
         "N15S06",
         {"text f=∴f", "text Soeji=vcd", "text fvcdAns==0.72"}},
        {"betad",
         [](Fixture& f, float v) { f.item->ResSendan()->setBetadCalc(v); },
         1.5f,
         1.51f,
         "N15S06",
         {"text Bd=∴β", "text Soejid=d", "text BetadAns==1.5"}},
        {"betap",
         [](Fixture& f, float v) { f.item->ResSendan()->setBetapCalc(v); },
         1.5f,
         1.51f,
         "N15S06",
         {"text Bp=∴β", "text Soejip=p", "text BetapAns==1.5"}},
        {"fwcd",
         [](Fixture& f, float v) { f.item->ResSendan()->setfwcdCalc(v); },
         9.8f,
         9.9f,
         "N15S08_1True",
         {"text f=∴f", "text Soeji=wcd", "text fwcdAns==9.8"}},
        {"fvcd crack",
         [](Fixture& f, float v) { f.item->ResSendanHibi()->setfvcdCalc(v); },
         0.72f,
         0.73f,
         "N15S11",
         {"text f=∴f", "text Soeji=vcd", "text fvcdAns==0.72"}},
    };
    for (const ClampCase& c : cases) {
        // A value exactly at its limit must print no clamp line. The values are floats, and 0.68f
        // is slightly larger than the double 0.68, so a comparison against the double would
        // already count it as above.
        Fixture at;
        c.set(at, c.atLimit);
        const Log atBlock = BlockOf(at.Run(), c.page);
        Fixture above;
        c.set(above, c.above);
        const Log aboveBlock = BlockOf(above.Run(), c.page);
        // The lines are looked up in one named block because several repeat: "text f=∴f" belongs
        // to N15S06, N15S08_1True and N15S11 alike. The run above the limit also proves that the
        // block and its lines exist, which the absence check alone could not.
        for (const std::string& line : c.lines) {
            EXPECT_FALSE(Has(atBlock, line)) << c.name << " at the limit: " << line;
            EXPECT_TRUE(Has(aboveBlock, line)) << c.name << " above: " << line;
        }
    }
}

TEST(CribPerformanceSheets, RebarRatioVerdictIsTheSheetsOwn)
{
    // Only p and pb75 change here, while the result's own flag stays at 1. The last row must still
    // print OUT, so the text comes from comparing the two ratios and not from the flag. Equal
    // ratios, as in the first row, count as satisfied.
    struct Case {
        float p, pb75;
        const char* hantei;
        const char* fugou;
    } const cases[] = {
        {0.02108f, 0.02108f, "引張鉄筋が先に降伏することになる。　… OK", "≦"},
        {0.00612f, 0.02108f, "引張鉄筋が先に降伏することになる。　… OK", "≦"},
        {0.02109f, 0.02108f, "コンクリートの圧縮破壊が先行し、ぜい性的な破壊となる。　… OUT", "＞"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.item->ResMoment()->setp(c.p);
        f.item->ResMoment()->setpb75(c.pb75);
        const Log block = BlockOf(f.Run(), "N15S04");
        EXPECT_TRUE(Has(block, std::string("text Hantei=") + c.hantei)) << c.p;
        EXPECT_TRUE(Has(block, std::string("text Fugou=") + c.fugou)) << c.p;
    }
}

TEST(CribPerformanceSheets, VerdictTextsFollowTheirFlags)
{
    struct Case {
        std::int16_t flag;
        bool ok, out;
    } const cases[] = {{1, true, false}, {0, false, true}, {-32768, false, false}};
    for (const Case& c : cases) {
        Fixture f;
        f.item->ResMoment()->setSyousa_Mud_Hantei(c.flag);
        f.item->ResSendan()->setSyousaVdHantei(c.flag);
        f.item->ResMageHibi()->setSyousaHantei(c.flag);
        f.item->ResSendanHibi()->setSyousaSigmawpdHantei(c.flag);
        const Log log = f.Run();
        // The block's name and the text in it follow different flags. The fixture keeps the flags
        // that choose the blocks at 1, so N15S05_OK is laid in every case and prints OUT when the
        // moment verdict, set above, is 0. With -32768 neither word may appear.
        for (const char* page : {"N15S05_OK", "N15S08_OK", "N15S10", "N15S11_True"}) {
            const Log block = BlockOf(log, page);
            EXPECT_EQ(Has(block, "text Hantei=OK"), c.ok) << page << " " << c.flag;
            EXPECT_EQ(Has(block, "text Hantei=OUT"), c.out) << page << " " << c.flag;
        }
    }
    struct Need {
        std::int16_t flag;
        const char* text; // empty: none
    } const needs[] = {{0, "を省略できる。"}, {1, "が必要である。"}, {-32768, ""}};
    for (const Need& n : needs) {
        Fixture f;
        f.item->ResSendanHibi()->setVcd7Hantei(n.flag);
        const Log block = BlockOf(f.Run(), "N15S11_VHantei");
        EXPECT_EQ(HasField(block, "text Hantei1="), *n.text != '\0') << n.flag;
        if (*n.text != '\0') {
            EXPECT_TRUE(Has(block, std::string("text Hantei1=") + n.text));
        }
    }
}

// The sentences that open the shear capacities name the frame's material
// and the capacity's symbol as the formulas below them write it ("Vcd"); a
// mortar shotcrete frame's shear crack check takes the mortar's strength.
TEST(CribPerformanceSheets, MortarFramesTakeTheMortarShearStrength)
{
    // The mortar form needs both Type_Han 1 and index 0. The second row is still named as mortar
    // in the sentences but takes the concrete form, so the name and the strength are decided
    // separately.
    struct Case {
        std::int16_t typeHan, zaiIndex;
        const char* material;
        const char* block;
    } const cases[] = {
        {1, 0, "モルタル", "N15S11_Mor"}, {1, 1, "モルタル", "N15S11_Con"}, {0, 0, "コンクリート", "N15S11_Con"}};
    for (const Case& c : cases) {
        Fixture f;
        f.src.Type_Han = c.typeHan;
        f.src.FukitukeZaiIndex = c.zaiIndex;
        f.src.Wakuzai = c.material;
        const Log log = f.Run();
        const std::string w = c.material;
        // Field names are case-sensitive: this sheet's sentence is in "WakuZai", while the one on
        // N15S08_1True is in "Wakuzai".
        EXPECT_TRUE(Has(BlockOf(log, "N15S06"),
                        "text WakuZai=" + w + "が負担する設計せん断耐力 Vcd は、以下のように計算できる。"))
            << c.typeHan;
        EXPECT_TRUE(Has(BlockOf(log, "N15S08_1True"),
                        "text Wakuzai=" + w + "腹部の設計斜め圧縮破壊耐力 Vwcd は、以下のように計算できる。"))
            << c.typeHan;
        EXPECT_TRUE(Has(BlockOf(log, "N15S11"),
                        "text Title_Vcd=" + w + "が負担する設計せん断耐力 Vcd は、以下のように計算できる。"))
            << c.typeHan;
        EXPECT_TRUE(Has(BlockOf(log, "N15S06"), "text Dai1=" + w + "が負担する設計せん断耐力")) << c.typeHan;
        // Both forms go to the same place, so choosing between them does not move the blocks
        // below.
        EXPECT_TRUE(Has(Layout(log), std::string(c.block) + "@6250")) << c.typeHan;
    }
    Fixture mortar;
    mortar.src.Type_Han = 1;
    mortar.src.Wakuzai = "モルタル";
    const Log log = mortar.Run();
    EXPECT_TRUE(Has(BlockOf(log, "N15S02"), "text Title_Gammab=モルタルが負担するせん断耐力"));
    EXPECT_TRUE(
        Has(BlockOf(log, "N15S06"), "text WakuZai=モルタルが負担する設計せん断耐力 Vcd は、以下のように計算できる。"));
}

TEST(CribPerformanceSheets, CrackWidthTitleKeepsTheCoverAsEntered)
{
    // The title has to show 40 without decimals and 42.5 with its half. The number field is logged
    // with its value as passed and the format beside it, so "42.5 [##0]" is expected even though
    // that format shows whole numbers.
    for (const auto& [cover, text] : {std::pair{40.0f, "40"}, std::pair{42.5f, "42.5"}}) {
        Fixture f;
        f.item->ResTekkinInf()->setc(cover);
        const Log block = BlockOf(f.Run(), "N15S09");
        EXPECT_TRUE(Has(block, std::string("text Title_wa=引張鉄筋のかぶり c = ") + text +
                                   " mm を用いて、「一般の環境」として求める。"))
            << cover;
        EXPECT_TRUE(Has(block, std::string("num c=") + text + " [##0]")) << cover;
    }
}

TEST(CribPerformanceSheets, MissingResultStopsBeforeThePage)
{
    Fixture f;
    f.src.Item = nullptr;
    Log log;
    recording::RecordingPrnRtn out(log);
    // Written out as try and catch because the error's number is checked as well as its type.
    try {
        WriteN15S(out, f.src);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kObjectNotSet);
    }
    EXPECT_TRUE(log.empty());
    Fixture g;
    // This part is first needed on the last sheets, yet the log must stay empty: all parts have to
    // be checked before the first block starts, or a half-written report would remain.
    g.item->setResSendanHibi(nullptr);
    // The driver was built on this log, so the log is emptied and not replaced.
    log.clear();
    EXPECT_THROW(WriteN15S(out, g.src), VbError);
    EXPECT_TRUE(log.empty());
}

TEST(CribPerformanceSheets, SourceOfTheCurrentCase)
{
    HanryokuState state;
    state.DataPath = "/data/HanData/";
    state.HanInf.Type_Han = 1;
    state.HanInf.FukitukeZaiIndex = 0;
    state.HanInf.FukitukeZai = "モルタル";
    // Element 3 is the one that must arrive as D1, which is checked below both in the source and
    // in the printed number.
    state.HanInf.Shiatsu[3] = 150;
    auto stirrups = std::make_shared<CDataStirrupRange>();
    stirrups->IsSelect = 0;
    state.CurStirrupRange = stirrups;
    ReportState report;
    report.ChapterNo = 4;
    report.FormPath = "F/";

    // Without a check run or a ticked item the sheets refuse.
    PerformanceSheetSource src = PerformanceSheetSourceOf(state, report);
    Log log;
    recording::RecordingPrnRtn out(log);
    EXPECT_THROW(WriteN15S(out, src), VbError);
    EXPECT_TRUE(log.empty());

    Fixture f;
    state.ReportData.SeinouItem = f.item;
    auto run = std::make_shared<CResSeinou>();
    // The run's frame data are dereferenced on the next line, so the run is initialised first.
    run->InitData();
    run->WakuInfo()->setb(300);
    run->setMd_Moment(12.5f);
    run->setVd_SendanHibi(30.25f);
    state.CurResSeinou = run;
    auto keisuu = std::make_shared<CDataSeinouKeisuu>();
    keisuu->Copy(f.keisuu);
    state.CurSeinouKeisuu = keisuu;
    // The source is built again because the first one was taken before the item, the run and the
    // factors were in the state.
    src = PerformanceSheetSourceOf(state, report);
    EXPECT_EQ(src.Wakuzai, "モルタル");
    EXPECT_TRUE(src.MortarShearStrength());
    EXPECT_EQ(src.D1, 150);
    EXPECT_FALSE(src.StirrupsPlaced);
    EXPECT_EQ(src.DataPath, "/data/HanData/");
    log.clear();
    WriteN15S(out, src);
    // The whole line is compared, so the trailing space belongs to it: nothing follows the form's
    // name when a block opens a sheet.
    EXPECT_TRUE(Has(log, "start F/N15S01_1.jfm "));
    EXPECT_TRUE(Has(log, "text 節=４"));
    EXPECT_TRUE(Has(log, "num b=300 [##0]"));
    EXPECT_TRUE(Has(log, "num D1=150 [##0]"));
    // The moment and the shear force come from the run, not from the ticked item; they are set
    // only there, so these two lines show that both objects reach the sheets.
    EXPECT_TRUE(Has(BlockOf(log, "N15S03"), "num Md1=12.5 [0.00]"));
    EXPECT_TRUE(Has(BlockOf(log, "N15S11_VHantei"), "num Vd=30.25 [0.00]"));
    EXPECT_TRUE(Has(Layout(log), "N15S11_Mor@6250"));
}

// The Word templates carry the placeholders the Word writer fills where it
// differs from the page forms: the material's name alone, the allowable
// crack width's sentence, the lower-case factors, one verdict field, the
// bending figure's picture, and no subscripts, section figure or length
// symbol.
TEST(CribPerformanceFiles, WordTemplatesCarryTheWordFields)
{
    // Names are compared with their case, so N15S11 must have "betad" and must not have "Betad".
    struct Case {
        const char* page;
        std::vector<std::string> has, hasNot;
    } const cases[] = {
        {"N15S01_1", {"節", "Wakuzai", "TekkinZaishitu", "StirrupComment", "D1"}, {"Title_fck", "Title_Ec"}},
        {"N15S01_3", {"HaitiLen", "c", "cs", "a"}, {"エル"}},
        {"N15S02", {"節", "Wakuzai", "Gammab5", "Gammai2"}, {"Title_Gammab", "Gammas2"}},
        {"N15S04", {"節", "Wakuzai", "E", "Soeji", "EcuAns", "Hantei", "Fugou"}, {"Bun", "Title_Ecu", "Title_fcd"}},
        {"N15S05", {"Wakuzai", "k", "Soeji", "k1Ans", "Mud", "IMAGE"}, {"Bun1", "Bun2", "Bun3"}},
        {"N15S06", {"節", "Wakuzai", "Bd", "Soejid", "Bp", "Soejip"}, {"SoejiMor", "SoejiCon", "Dai1", "WakuZai"}},
        {"N15S07_2", {"Wakuzai", "Vyd"}, {"Bun"}},
        {"N15S08_1True", {"Wakuzai", "Hantei", "fwcdAns"}, {"SoejiMor", "SoejiCon", "Title_wcd", "Title_fwcd"}},
        {"N15S08_1False", {"Wakuzai"}, {"Title", "Bun"}},
        {"N15S09", {"節", "Wakuzai", "waComent", "Keisuu"}, {"Title_wa", "BunSigmase"}},
        {"N15S10", {"Wakuzai", "Hantei", "Syousaw"}, {"Title_k2", "Title_Ecsd"}},
        {"N15S11", {"節", "Wakuzai", "betad", "betap", "Gammac"}, {"Betad", "Betap", "SoejiMor", "SoejiCon"}},
        {"N15S11_VHantei", {"Hantei", "7Vcd", "Fugou"}, {"Hantei1"}},
        {"N15S11_True", {"Hantei", "SyousaSigma", "z"}, {}},
    };
    // The name may not contain "#", angle brackets or white space, so a match cannot run across a
    // tag or join two separate placeholders.
    const std::regex placeholder("#([^#<>\\s]+)#");
    for (const Case& c : cases) {
        std::ifstream in(reportfiles::SourceData() / "form-src" / (std::string(c.page) + ".xml"));
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        // A file that cannot be opened gives an empty text. Without this stop the hasNot checks
        // would all pass on it.
        ASSERT_FALSE(source.empty()) << c.page;
        // A set, so a placeholder used several times in one template still counts once.
        std::set<std::string> names;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), placeholder); it != std::sregex_iterator();
             ++it)
            names.insert((*it)[1].str());
        for (const std::string& name : c.has)
            EXPECT_EQ(names.count(name), 1u) << c.page << ": #" << name << "#";
        for (const std::string& name : c.hasNot)
            EXPECT_EQ(names.count(name), 0u) << c.page << ": #" << name << "#";
    }
}

// In Word the bending calculation holds together with the verdict the writer
// sets right after it: every line from the strain to Mud keeps with the next
// paragraph, so the verdict line cannot open a page of its own.
TEST(CribPerformanceFiles, BendingCalculationKeepsWithItsVerdictInWord)
{
    std::ifstream in(reportfiles::SourceData() / "form-src" / "N15S05.xml");
    std::vector<std::string> paragraphs;
    // Works line by line, so a paragraph is recognised only if its opening tag, its keep attribute
    // and its placeholder stand on the same line of the template.
    for (std::string line; std::getline(in, line);)
        if (line.find("<p") != std::string::npos)
            paragraphs.push_back(line);
    // Gives the index of the first paragraph holding the placeholder, or the number of paragraphs
    // if there is none. The assertions below catch that value before it is used as an index, and
    // they also stop an empty file before 1 is taken from a size of 0.
    const auto at = [&](const std::string& placeholder) {
        const auto it = std::find_if(paragraphs.begin(), paragraphs.end(),
                                     [&](const std::string& p) { return p.find(placeholder) != std::string::npos; });
        return static_cast<std::size_t>(it - paragraphs.begin());
    };
    const std::size_t first = at("#Ecu#");
    const std::size_t last = at("#Mud#");
    ASSERT_LT(first, paragraphs.size());
    ASSERT_LT(last, paragraphs.size());
    ASSERT_LT(first, last);
    // The calculation is the template's end: nothing stands between it and
    // the verdict's block.
    EXPECT_EQ(last, paragraphs.size() - 1);
    for (std::size_t i = first; i <= last; ++i)
        EXPECT_NE(paragraphs[i].find("keep=\"1\""), std::string::npos) << paragraphs[i];
    // The figure stands above the calculation.
    EXPECT_LT(at("#IMAGE#"), first);
}

// The bending sheet's figure is drawn with the symbols its text uses, as
// vectors beside the bitmap Word takes, in the 2:1 shape of its place.
TEST(CribPerformanceFiles, BendingFigureNamesTheSheetsSymbols)
{
    const auto folder = reportfiles::SourceData() / "BMP" / "Report";
    std::ifstream svgIn(folder / "RptN15S.bmp.svg");
    std::stringstream svg;
    svg << svgIn.rdbuf();
    const std::string vector = svg.str();
    ASSERT_FALSE(vector.empty());
    const std::regex label(">\\s*([^<>]*?)\\s*</text>");
    // A label may be written in pieces, one for each face its letters take
    // ("ε'" and "cu"), one after the other.
    std::set<std::string> pieces;
    std::string all;
    for (auto it = std::sregex_iterator(vector.begin(), vector.end(), label); it != std::sregex_iterator(); ++it) {
        pieces.insert((*it)[1].str());
        all += (*it)[1].str();
    }
    // Single letters must be whole labels, because "d" also occurs inside "f'cd" and would be
    // found in the joined text in any case. The longer symbols are looked up in the joined text,
    // since they may be split over several labels.
    for (const char* letter : {"b", "d", "x"})
        EXPECT_EQ(pieces.count(letter), 1u) << letter;
    for (const char* symbol : {"As", "ε'cu", "εs", "k1･f'cd", "β･x", "C'", "T ＝ As･fyd", "d－k2･x", "中立軸"})
        EXPECT_NE(all.find(symbol), std::string::npos) << symbol;

    std::ifstream bmp(folder / "RptN15S.bmp", std::ios::binary);
    // 26 bytes reach just past the height in a bitmap's header: the signature is at 0, the width
    // at 18 and the height at 22, each of the two taking four bytes.
    char header[26] = {};
    ASSERT_TRUE(bmp.read(header, sizeof header));
    // Joins four bytes, lowest first, whatever the byte order of the machine. The step through
    // unsigned char matters because char may be signed, and a byte of 0x80 or more would then fill
    // the upper bits. For example, 0x20 0x03 0x00 0x00 gives 0x320 = 800.
    const auto le32 = [&](int at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(header[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(header[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(header[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(header[at + 3])) << 24;
    };
    EXPECT_EQ(std::string(header, 2), "BM");
    EXPECT_EQ(le32(18), 2 * le32(22));
}

// The shipped page forms hold every field the sheets write, and every field
// of them is one the sheets write, over the cases that reach every block and
// clamp line.
TEST(CribPerformanceFiles, PageFormsHoldEveryFieldAndNoOther)
{
    using namespace reportfiles;
    // One report takes all the cases, because no single case reaches every form: the fields
    // written are collected over the four runs and compared only after the report is closed.
    reports::ReportControl control;
    StartFormControl(control, "crib-performance-test.rdf", "N15S01_1.jfm");
    ControlPrnRtn out(control);
    // The flag at 1 and at 0 gives the OK and OUT blocks, each with and without stirrups. The fwcd
    // clamp line stands on N15S08_1True, which needs stirrups, so the third case joins stirrups
    // with values over the limits; the second does the same for the forms without stirrups.
    struct Case {
        bool stirrups;
        std::int16_t typeHan, hantei;
        float over; // 0: values below every limit; 1: every clamp line
    } const cases[] = {{true, 0, 1, 0}, {false, 1, 1, 1}, {true, 1, 0, 1}, {false, 0, 0, 0}};
    for (const Case& c : cases) {
        Fixture f;
        // The path is put directly in front of the form's name, so it has to end in a slash.
        f.src.FormPath = (SourceData() / "Form").string() + "/";
        f.src.DataPath = SourceData().string() + "/";
        f.src.Figures = reportfiles::StandInFigureSink();
        f.src.StirrupsPlaced = c.stirrups;
        f.src.Type_Han = c.typeHan;
        f.src.Wakuzai = c.typeHan == 1 ? "モルタル" : "コンクリート";
        f.item->ResMoment()->setSyousa_p_Hantei(c.hantei);
        f.item->ResSendan()->setSyousaVwcdHantei(c.hantei);
        // Held at 1 in all cases, since only then does N15S11_True or N15S11_False follow; the
        // stirrups decide which of the two.
        f.item->ResSendanHibi()->setVcd7Hantei(1);
        // Each value passes its limit clearly, for example 0.75 over 0.68 and 10.2 over 9.8. Only
        // the computed values change.
        if (c.over != 0) {
            auto& m = *f.item->ResMoment();
            m.setAlphaCalc(0.75f);
            m.setEcuCalc(0.0038f);
            m.setk1Calc(0.9f);
            auto& v = *f.item->ResSendan();
            v.setfvcdCalc(0.8f);
            v.setBetadCalc(1.6f);
            v.setBetapCalc(1.6f);
            v.setfwcdCalc(10.2f);
            f.item->ResSendanHibi()->setfvcdCalc(0.8f);
        }
        WriteN15S(out, f.src);
    }
    EndFormControl(control, "crib-performance-test.rdf", out);
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    // A block added to the sheets has to be added here too, along with a case above that reaches
    // it.
    ExpectFormFieldsWritten({"N15S01_1",     "N15S01_2",      "N15S01_3",       "N15S02",       "N15S03",
                             "N15S04",       "N15S05",        "N15S05_OK",      "N15S05_OUT",   "N15S06",
                             "N15S07_1True", "N15S07_1False", "N15S07_2",       "N15S08_1True", "N15S08_1False",
                             "N15S08_OK",    "N15S08_OUT",    "N15S09",         "N15S10",       "N15S11",
                             "N15S11_Con",   "N15S11_Mor",    "N15S11_VHantei", "N15S11_True",  "N15S11_False"},
                            out);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::crib_performance_test
