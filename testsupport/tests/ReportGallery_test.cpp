// The gallery's page checks: the heading reader on the ways the report
// families number their chapters (full-width and half-width), the sequence
// rule with a gap and a repeat, the unit rule, template fields and empty
// pages, each fault named by file, page and line.

#include "testsupport/ReportGallery.h"

#include "testsupport/GalleryRaster.h"

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvek::test_support::gallery {
namespace {

struct HeadingCase {
    const char* line;
    std::vector<int> number; // empty: no heading
    const char* title;
};

TEST(ReportGallery, ReadsTheHeadingsOfEveryNumberingAndNoValue)
{
    const HeadingCase cases[] = {
        {"１．設計条件", {1}, "設計条件"},
        {"  １．４　荷重", {1, 4}, "荷重"},
        {"１．５．３ 縦梁の照査", {1, 5, 3}, "縦梁の照査"},
        {"1.1 設計条件", {1, 1}, "設計条件"},
        {"2.3  地盤定数", {2, 3}, "地盤定数"},
        {"12. 結果一覧", {12}, "結果一覧"},
        {"第６．断面の照査", {6}, "断面の照査"},
        {"第１章 概要", {1}, "概要"},
        {"第５．", {5}, ""},                   // a heading without its title: the check says so
        {"1.5 × 0.80 = 1.20", {}, ""},         // a product
        {"1.000 + 1.0 = 2.000 (m)", {}, ""},   // a sum
        {"0.80 地盤工学会", {}, ""},           // a value, not a number of a heading
        {"1   北山地区  5.00  11.00", {}, ""}, // a table's row number
        {"2.18 (m)", {}, ""},                  // a length
        {"1.", {}, ""},                        // a number alone
        {"Td ＝ 200.0 kN", {}, ""},
        {"１．４ 荷重      Td ＝ 200.0 kN", {1, 4}, "荷重      Td ＝ 200.0 kN"},
        // pdftotext sets the dot a box apart from its number
        {"3 ．RC 受圧板の断面力", {3}, "RC 受圧板の断面力"},
        {"6 .1 荷重", {6, 1}, "荷重"},
        {"４   .1   設計条件", {4, 1}, "設計条件"},
        {"5 ． 上部 ブラケットの設計", {5}, "上部 ブラケットの設計"},
        // a title that opens with a product's Latin name
        {"３．RC受圧板の断面力", {3}, "RC受圧板の断面力"},
        {"7.1   KTB プレートの検討", {7, 1}, "KTB プレートの検討"},
        {"2.5 MN 以下", {}, ""}, // a force, then words
        {"2.5 N/mm2", {}, ""},   // a stress
        {"3 ． 5", {}, ""},      // numbers apart
        {"1 北山地区", {}, ""},  // a table's row number, no dot
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<Heading> h = ParseHeading(c.line);
        if (c.number.empty()) {
            EXPECT_FALSE(h.has_value()) << h->title;
            continue;
        }
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->number, c.number);
        EXPECT_EQ(h->title, c.title);
    }
}

struct SequenceCase {
    std::vector<int> previous; // empty: the first heading
    std::vector<int> next;
    bool inSequence;
};

TEST(ReportGallery, HeadingsFollowInSequenceWithoutAGapOrARepeat)
{
    const SequenceCase cases[] = {
        {{}, {1}, true},           {{}, {1, 1}, true},      {{}, {2}, false}, // a report that starts at chapter 2
        {{1}, {1, 1}, true},                                                  // the first section
        {{1}, {2}, true},          {{1, 1}, {1, 2}, true},  {{1, 1}, {1, 3}, false}, // the gap of "1.1 → 1.3"
        {{1, 4}, {1, 4}, false}, // the repeat of "１．４" printed twice
        {{1, 2, 3}, {1, 3}, true}, {{1, 2, 3}, {2}, true},  {{4}, {1, 4}, false}, // "１．４ 荷重" under chapter 4
        {{1}, {1, 2}, false},                                                     // a section before its first
        {{5}, {7}, false},         {{1, 1}, {2, 1}, false},                       // the chapter's own heading skipped
    };
    for (const SequenceCase& c : cases) {
        std::optional<Heading> previous;
        if (!c.previous.empty())
            previous = Heading{c.previous, "前"};
        const std::string why = SequenceFault(previous, Heading{c.next, "次"});
        EXPECT_EQ(why.empty(), c.inSequence) << why;
    }
}

struct UnitCase {
    const char* line;
    bool fault;
};

TEST(ReportGallery, EveryTdAndStressHasItsUnit)
{
    const UnitCase cases[] = {
        {"Td ＝ 200.0", true},
        {"設計アンカー力 Td ＝ 200.0 kN", false},
        {"Td ＝ 200.0 (kN)", false},
        {"Td = 32.0 tf", false},
        {"Td ＝ 200.0  (20.4 tf)", false},
        {"σb ＝ Td／Aa ＝ 200.0×10³／32912 ＝ 6.08 N/mm²", false},
        {"σb ＝ Td／Aa ＝ 200.0×10³／32912 ＝ 6.08", true},
        {"τ = 0.785 (N/mm²)", false},
        {"τ = τR × (地盤の周面摩擦抵抗) = 1.5 × 0.80 = 1.20", true},
        {"τ = τR × (地盤の周面摩擦抵抗)", false}, // in symbols only
        {"σck ＝ 24.0 N/mm2", false},
        // pdftotext sets a raised square apart from its unit
        {"τca ＝        0.390 (N/mm 2)", false},
        {"σ ＝ 6.08 kgf/cm 2", false},
        {"σ ＝ 6.08 × 2", true},               // a factor, not a raised square
        {"σ = 6.08 N/mm² ＜ σa = 10.0", true}, // the second value
        {"τ = 8.00 kgf/cm²", false},
        {"σ = 52.6 MPa", false},
        {"Td：設計アンカー力 (kN)", false}, // a legend, no value
        {"Tdx ＝ 3", false},                // another value
        // A statement ends where the line goes on with the next symbol and
        // its equals sign: j and α are values of their own.
        {"コンクリートの許容せん断応力度 τca ＝ 0.390 N/mm2 j ＝ 0.868", false},
        {"τca ＝ 0.390 j ＝ 0.868", true}, // τca without its unit, j's value no unit of it
        {"設計アンカー力 Td ＝ 300.0 kN α ＝ 30.0           °", false},
        {"設計アンカー力 Td ＝ 300.0 α ＝ 30.0 °", true},
        {"Td ＝ 200.0 kN ＝ 20.4 tf", false}, // the unit before an equals sign is no symbol
        {"せん断応力度 τs1 ＝ Smax × 106／( 400 × 16 ) ＝ 9.38 (N/mm2)", false}, // a bracket is no symbol
        // A division of symbols is no unit: "／Zy" ends a formula whose
        // result this line does not hold.
        {"σ ＝ Mxmax × 106／Zx ＋ Mymax × 106／Zy", true},
        {"σ ＝ Mxmax × 10^6／Zx ＝ 12.60 ／ 0.0012", true},
    };
    for (const UnitCase& c : cases)
        EXPECT_EQ(!UnitFault(c.line).empty(), c.fault) << c.line << ": " << UnitFault(c.line);
}

TEST(ReportGallery, EachFaultNamesItsFilePageAndLine)
{
    const std::vector<std::string> pages = {
        "１．設計条件\nTd ＝ 200.0 kN\n",
        "  3  \n\n", // a page number alone: empty
        "２．荷重\n孔径 #ds# mm\n２．２ 断面力\nTd ＝ 200.0\n",
    };
    const std::vector<Fault> faults = CheckPages("report.pdf", pages);
    const std::string all = Describe(faults);
    ASSERT_EQ(faults.size(), 4u) << all;
    EXPECT_EQ(all, "report.pdf page 2: empty page\n"
                   "report.pdf page 3 line 2: template field #ds#\n    | 孔径 #ds# mm\n"
                   "report.pdf page 3 line 3: heading 2.2 does not follow 2\n    | ２．２ 断面力\n"
                   "report.pdf page 3 line 4: Td ＝ 200.0 has no unit\n    | Td ＝ 200.0\n");
}

struct ContinuedCase {
    const char* page;
    const char* fault; // empty: none
};

// A formula whose result the page sets on the next line, that line opening
// with its equals sign (perhaps below a line of raised squares that
// pdftotext sets apart: "10⁶" as "10", "N/mm²" as "N/mm" with a "2" above),
// is one statement: its unit is the result's. A result without a unit, or
// no result at all, stays a fault.
TEST(ReportGallery, AFormulaGoesOnOnTheNextLineThatOpensWithItsEqualsSign)
{
    const ContinuedCase cases[] = {
        // 38.97 kN·m × 10⁶ ／ 3330000 mm³ = 11.70 N/mm², printed rounded up
        {"曲げ応力度 σ ＝ Mxmax × 106／Zx ＝ 38.97 ／ 3330000\n"
         " ＝ 11.8 (N/mm2) < σsa ＝ 140.0 (N/mm2) OK\n",
         ""},
        {"曲げ応力度 σ ＝ Mxmax × 10 ／Zx ＝                 38.97 ／          3330000\n"
         "                           2                            2\n"
         "      ＝       11.8 (N/mm       )＜ σsa ＝   140.0 (N/mm       )OK\n",
         ""},
        // the sum of the printed page, its wide gaps between the terms
        {" 曲げ応力度 σ ＝ Mxmax × 10 ／Zx ＋ Mymax × 10 ／Zy\n"
         "      ＝      38.97 ／       3330000 ＋      75.00 ／        1120000\n"
         "                           2                              2\n"
         "      ＝       78.7 (N/mm       )＜ σsa ＝    140.0 (N/mm        )OK\n",
         ""},
        // three lines: the sum, its values, its result
        {" 曲げ応力度 σ ＝ Mxmax × 106／Zx ＋ Mymax × 106／Zy\n"
         " ＝ 38.97 ／ 3330000 ＋ 75.00 ／ 1120000\n"
         " ＝ 78.7 (N/mm2) < σsa ＝ 140.0 (N/mm2) OK\n",
         ""},
        {"σ ＝ Mxmax × 10^6／Zx ＝ 12.60 ／ 0.0012\n＝ 10.5\n",
         "σ ＝ Mxmax × 10^6／Zx ＝ 12.60 ／ 0.0012 ＝ 10.5 has no unit"},
        {"σ ＝ Mxmax × 10^6／Zx ＝ 12.60 ／ 0.0012\n許容応力度\n＝ 10.5 (N/mm2)\n",
         "σ ＝ Mxmax × 10^6／Zx ＝ 12.60 ／ 0.0012 has no unit"},
        // the allowable on the line below is checked there
        {"σ ＝ 12.60 ／ 0.0012\n＝ 10.5 (N/mm2) < σsa ＝ 140.0\n", "σsa ＝ 140.0 has no unit"},
    };
    for (const ContinuedCase& c : cases) {
        SCOPED_TRACE(c.page);
        const std::vector<Fault> faults = CheckPages("report.pdf", {c.page}, {.headings = false});
        if (*c.fault == '\0') {
            EXPECT_TRUE(faults.empty()) << Describe(faults);
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << Describe(faults);
        EXPECT_EQ(faults[0].what, c.fault);
        EXPECT_EQ(faults[0].line, 1);
    }
}

// A summary page ("…設計計算書（設計概要）", "１．設計概要") is a document of
// its own: the report's numbering starts again on the page after it; within
// it, and after it, the sequence rule holds.
TEST(ReportGallery, TheNumberingStartsAgainAfterTheSummaryPage)
{
    const char* summary = "ＧＲＡＳＰ受圧板　設計計算書（設計概要）\n１．設計条件\n２．使用部材\n";
    const std::vector<Fault> restart = CheckPages("report.pdf", {summary, "１．設計条件\n1.1 設計アンカー力\n"});
    EXPECT_TRUE(restart.empty()) << Describe(restart);
    const std::vector<Fault> crib =
        CheckPages("report.pdf", {"１．設計概要\n設計条件\n", "1. 設計計算\n1.1 設計方針\n"});
    EXPECT_TRUE(crib.empty()) << Describe(crib);
    // a gap on the summary page, a repeat after it and on a page of the body
    const std::vector<Fault> faults =
        CheckPages("report.pdf", {"設計概要\n１．設計条件\n３．許容応力度\n", "１．設計条件\n１．設計条件\n",
                                  "1.1 方針\n1.1 方針\n"});
    EXPECT_EQ(Describe(faults), "report.pdf page 1 line 3: heading 3 does not follow 1\n    | ３．許容応力度\n"
                                "report.pdf page 2 line 2: heading 1 repeats\n    | １．設計条件\n"
                                "report.pdf page 3 line 2: heading 1.1 repeats\n    | 1.1 方針\n");
}

struct LineCase {
    const char* line;
    bool fault;
};

// A sentence that goes on with a particle after blanks has lost the word a
// field should have put there; words, values and units before a particle
// are the sentence's own.
TEST(ReportGallery, AWordMissingBeforeAParticleIsAFault)
{
    const LineCase cases[] = {
        {"本計算は、のり枠         をアンカー位置で支持された梁として計算する。", true},
        {"本計算は、のり枠（現場吹付法枠）をアンカー位置で支持された梁として計算する。", false},
        {"平板ブロック は、アンカー１本の緊張力を受ける独立した受圧板として設計する。", true},
        {"平板ブロックは、アンカー１本の緊張力を受ける独立した受圧板として設計する。", false},
        {"よって、せん断ひび割れの検討 が必要である。", true},
        {"を使用すれば許容応力度を満足することが                              できる。", true},
        {"アンカー長 L は 12.5 m より長くする。", false}, // a value before the particle
        {"Td ＝ 200.0 kN を用いる。", false},             // a unit before it
        {"項目        数量    単位", false},              // columns, no particle
        {"のり枠    のり枠", false},                      // a word, not a particle
        {"支圧板 の大きさ", false},                       // "の" also opens words: not read
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(!MissingWordFault(c.line).empty(), c.fault) << c.line << ": " << MissingWordFault(c.line);
    EXPECT_EQ(MissingWordFault("本計算は、のり枠         をアンカー位置で"),
              "a word is missing before \"を\": 枠         をアンカー");
}

// An equals sign followed by nothing but a unit (or a dash and a unit) is a
// value the page lost; a unit after a value, a symbol that looks like a unit
// inside a formula and a dash alone are not.
TEST(ReportGallery, AValueThatIsAUnitAloneIsAFault)
{
    const LineCase cases[] = {
        {"圧縮鉄筋量 As' ＝            (mm²)", true},
        {"必要鉄筋量 As ＝ 199.4 (mm2) 圧縮鉄筋量 As' ＝      (mm2)", true},
        {"必要鉄筋量 As ＝                199.4            (mm )    圧縮鉄筋量 As' ＝                     (mm )", true},
        {"（7） 削孔径 dA ＝ mm", true},
        {"(7) 削孔径 dA = － mm", true},
        {"テンドンの許容付着応力度 τb ＝ － N/mm²", true},
        {"削孔径 dA ＝ 90 (mm)", false},
        {"必要鉄筋量 As ＝ 199.4 (mm2)", false},
        {"σc ＝ m・σs／d ＝ 26.70 kgf/cm2 ≦ σca ＝ 80.0 kgf/cm2", false}, // m is a symbol of the formula
        {"La ＝ m × n ＝ 6.0 m", false},
        {"(Mr)max ＝ 1302 (N·mm /mm)", false},
        {"τb ＝ －", false}, // a dash alone: a value that does not apply, no unit to go with it
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(!MissingValueFault(c.line).empty(), c.fault) << c.line << ": " << MissingValueFault(c.line);
    EXPECT_EQ(MissingValueFault("必要鉄筋量 As ＝ 199.4 (mm2) 圧縮鉄筋量 As' ＝      (mm2)"),
              "no value before its unit: As' ＝      (mm2)");
}

// A summary (the summary page, a chapter of conclusions) that says the design
// satisfies while a check of the report is OUT hides the failure: each such
// sentence is a fault naming the check. A chapter's own sentence after a
// check that passed, a summary that says the design fails and a report
// without an OUT are not.
TEST(ReportGallery, ASummaryThatHidesAFailedCheckIsAFault)
{
    const char* summaryPage = "鋼製腹起こしの設計計算書（設計概要）\n上部腹起こし H-300 を使用する。\n";
    const char* conclusions = "７．まとめ\n上部・下部腹起こしに H-300 を使用すれば許容応力度を満足することができる。\n";
    const char* weldOut = "９．４ 溶接部の照査\nτ ＝ 2281.93 N/mm² ＞ τa' ＝ 80.0 N/mm² ･･･ OUT\n";
    const char* weldOk = "９．４ 溶接部の照査\nτ ＝ 21.9 N/mm² ≦ τa' ＝ 80.0 N/mm² ･･･ OK\n";
    const auto summaries = [](const std::vector<std::string>& pages) {
        std::vector<Fault> found;
        for (const Fault& f : CheckPages("wale.pdf", pages, {.headings = false, .units = false}))
            if (f.what.find("summary") != std::string::npos)
                found.push_back(f);
        return found;
    };
    const std::vector<Fault> hidden = summaries({summaryPage, conclusions, weldOut});
    ASSERT_EQ(hidden.size(), 1u) << Describe(hidden);
    EXPECT_EQ(hidden[0].page, 2);
    EXPECT_EQ(hidden[0].line, 2);
    EXPECT_EQ(hidden[0].what, "the summary says the design satisfies while a check is OUT: τ ＝ 2281.93 N/mm² ＞ τa' "
                              "＝ 80.0 N/mm² ･･･ OUT");
    // on the summary page itself
    EXPECT_EQ(summaries({"設計概要\n照査の結果、許容応力度を満足する。\n", weldOut}).size(), 1u);
    EXPECT_TRUE(summaries({summaryPage, conclusions, weldOk}).empty());
    // the chapter's own conclusion of a check that passed
    EXPECT_TRUE(summaries({"３．地盤の支持力\nq ≦ qa であり、支持力を満足する。\n", weldOut}).empty());
    EXPECT_TRUE(summaries({"７．まとめ\n溶接部が許容応力度を満足しないため、使用できない。\n", weldOut}).empty());
    // a word with the letters in it is no verdict
    EXPECT_TRUE(summaries({conclusions, "OUTPUT 出力\nNGK 形式\n"}).empty());
}

// The tendon's allowable tension puts in the whole tendon's load, its legend
// gives N strands of a per-strand load: 3 × 18.661 = 55.983 beside a check
// of 55.982 contradicts it; 3 × 18.6607 = 55.9821 does not. A bearing body's
// check puts its shares in: 0.60 × 37.322 × 2 = 44.786 is right, 44.787
// would not be. Print and Word write the legend apart.
TEST(ReportGallery, ALegendWhoseStrandsDoNotMakeTheCheckedLoadIsAFault)
{
    const auto faults = [](const std::string& page) {
        return CheckPages("r.pdf", {page}, {.headings = false, .units = false});
    };
    const std::string print = " 0.60・(Tus・N) = 0.60×55.982 = 33.589 (tf) ≧ 32.00 (tf/本)・・・OK\n"
                              " 0.75・(Tys・N) = 0.75×47.723 = 35.792 (tf) ≧ 32.00 (tf/本)・・・OK\n"
                              "        N   ：PC鋼より線本数（ 3 本）\n";
    const std::vector<Fault> off = faults(print + "        Tus：引張強度          （より線1本あたり 18.661 tf）\n"
                                                  "        Tys：降伏強度          （より線1本あたり 15.908 tf）\n");
    ASSERT_EQ(off.size(), 2u) << Describe(off);
    EXPECT_EQ(off[0].line, 4);
    EXPECT_EQ(off[0].what, "3 strands of 18.661 are not the Tus the check puts in");
    EXPECT_EQ(off[1].what, "3 strands of 15.908 are not the Tys the check puts in");
    EXPECT_TRUE(faults(print + "        Tus：引張強度          （より線1本あたり 18.6607 tf）\n"
                               "        Tys：降伏強度          （より線1本あたり 15.9077 tf）\n")
                    .empty());
    // the Word report's text
    EXPECT_EQ(faults(" 0.60・(Tus・N) = 0.60×55.982 = 33.589 (tf) ≧ 32.00 (tf/本) ・・・ OK\n"
                     "        N : PC 鋼より線本数 ( 3 本)\n"
                     "        Tus:引張強度         (より線 1 本あたり 18.661 tf)\n")
                  .size(),
              1u);
    // the factor times the load
    EXPECT_EQ(faults(" 0.60・(Tus・N) = 0.60×55.982 = 33.590 (tf) ≧ 32.00 (tf/本)・・・OK\n").size(), 1u);
    // a body's shares
    EXPECT_TRUE(faults(" 0.60・(Tus・n) = 0.60×(37.3215×2) = 44.786 (tf) ≧ 32.00 (tf/本)・・・OK\n").empty());
    EXPECT_EQ(faults(" 0.60・(Tus・n) = 0.60×(37.3215×2) = 44.787 (tf) ≧ 32.00 (tf/本)・・・OK\n").size(), 1u);
}

// A heading left at the foot of a page and printed again over what follows
// it on the next, or printed at the top of two pages in a row, is a fault;
// a running header at the top of every page and a heading that goes on as
// "つづき" are not.
TEST(ReportGallery, AHeadingPrintedAgainAtTheTopOfTheNextPageIsAFault)
{
    const auto repeats = [](const std::vector<std::string>& pages) {
        std::vector<Fault> found;
        for (const Fault& f : CheckPages("r.pdf", pages, {.headings = false, .units = false}))
            if (f.what.find("printed again") != std::string::npos)
                found.push_back(f);
        return found;
    };
    const std::vector<Fault> foot = repeats({"受圧板製品の仕様（KIT）\n（図）\n受圧板製品の仕様（KIT）つづき\n  1\n",
                                             "受圧板製品の仕様（KIT）つづき\n（図）\n"});
    ASSERT_EQ(foot.size(), 1u) << Describe(foot);
    EXPECT_EQ(foot[0].page, 2);
    EXPECT_EQ(foot[0].what, "the heading at the foot of the page before is printed again");
    const std::vector<Fault> top = repeats({"■ 設計条件\nα ＝ 20.0 °\n", "■ 設計条件\nTd ＝ 200.0 kN\n"});
    ASSERT_EQ(top.size(), 1u) << Describe(top);
    EXPECT_EQ(top[0].what, "the heading at the top of the page before is printed again");
    EXPECT_TRUE(repeats({"受圧板製品の仕様（KIT）\n（図）\n", "受圧板製品の仕様（KIT）つづき\n（図）\n"}).empty());
    // the running header above each page's own lines
    EXPECT_TRUE(repeats({"地区名 北山地区 測線名 No.1\n■ 設計条件\na\n", "地区名 北山地区 測線名 No.1\n■ 荷重\nb\n",
                         "地区名 北山地区 測線名 No.1\n■ 断面力\nc\n"})
                    .empty());
}

// A page as its reader sees it: a white sheet with lines of text drawn as
// black bars, a band of it left white, a picture of one grey.
Raster Sheet(int height, const std::vector<std::pair<int, int>>& bars)
{
    Raster r{100, height, std::vector<std::uint8_t>(static_cast<std::size_t>(100 * height), 255)};
    for (const auto& [from, to] : bars)
        for (int y = from; y < to; ++y)
            for (int x = 10; x < 90; ++x)
                r.grey[static_cast<std::size_t>(y * 100 + x)] = 0;
    return r;
}

// At 25.4 dots to the inch a dot is a millimetre: each written row stands
// for 2.5 mm above and below it (two rows each way), so a text line of one
// row covers five.
TEST(ReportGallery, APagesLookIsMeasuredFromItsPixels)
{
    // 300 rows: ten lines of text at the top (50 rows of 300) and a page
    // number at the foot (5 rows more).
    std::vector<std::pair<int, int>> lines;
    for (int k = 0; k < 10; ++k)
        lines.push_back({20 + 5 * k, 21 + 5 * k});
    std::vector<std::pair<int, int>> withFoot = lines;
    withFoot.push_back({285, 286});
    EXPECT_NEAR(WrittenShare(Sheet(300, withFoot), 25.4), 55.0 / 300, 1e-9);
    // Nothing written inside the body below the lines: the largest block
    // between two written rows is the space between two lines (the page
    // number stands in the foot, outside the body).
    EXPECT_NEAR(LargestEmptyBlock(Sheet(300, withFoot)), 4.0 / 300, 1e-9);
    // a figure's place left empty between two paragraphs: rows 70 to 160
    std::vector<std::pair<int, int>> gap = lines;
    gap.push_back({160, 161});
    EXPECT_NEAR(LargestEmptyBlock(Sheet(300, gap)), (160 - 66) / 300.0, 1e-9);
    // A drawing holds edges; a grey box and a gradient hold none.
    Raster grey{40, 20, std::vector<std::uint8_t>(800, 128)};
    EXPECT_FALSE(HoldsADrawing(grey));
    Raster gradient{64, 64, std::vector<std::uint8_t>(64 * 64)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            gradient.grey[static_cast<std::size_t>(y * 64 + x)] = static_cast<std::uint8_t>(x * 4);
    EXPECT_FALSE(HoldsADrawing(gradient));
    EXPECT_TRUE(HoldsADrawing(Sheet(300, lines)));
}

// The grey maps poppler writes: a bitmap, a grey map and a pix map taken to
// grey; a file that is none of them is empty.
TEST(ReportGallery, ReadsTheMapsPopplerWrites)
{
    std::string bitmap = "P4\n# one row\n10 1\n";
    bitmap += '\xC0';
    bitmap += '\0';
    const Raster bits = ParsePnm(bitmap);
    ASSERT_EQ(bits.width, 10);
    EXPECT_EQ(bits.At(0, 0), 0);
    EXPECT_EQ(bits.At(1, 0), 0);
    EXPECT_EQ(bits.At(2, 0), 255);
    const Raster grey = ParsePnm("P5 2 1 255\n\x10\xF0");
    ASSERT_EQ(grey.height, 1);
    EXPECT_EQ(grey.At(1, 0), 0xF0);
    const Raster colour = ParsePnm(std::string("P6\n1 1\n255\n\xFF\x00\x00", 14));
    ASSERT_EQ(colour.width, 1);
    EXPECT_EQ(colour.At(0, 0), 76);                   // red's luminance, 0.299 × 255
    EXPECT_EQ(ParsePnm("P5 2 1 255\n\x10").width, 0); // cut short
    EXPECT_EQ(ParsePnm("GIF89a").width, 0);
}

// The faults of how pages look: a page written on less than a fifth of its
// height while its chapter goes on over the page (its last page and a page
// before the next chapter's heading are let be), an empty block in a page,
// a picture without a drawing; each names its page.
TEST(ReportGallery, EachLookFaultNamesItsPage)
{
    const std::vector<std::string> texts = {"１．設計条件\n", "1.1 荷重\n", "２．断面力\n", "2.1 曲げ\n",
                                            "2.2 せん断\n"};
    const std::vector<PageLook> looks = {
        {0.10, 0, 0},                                   // short, the chapter goes on: a fault
        {0.10, 0, 0},                                   // short, the next page opens chapter 2: let be
        {0.90, 0.20, 1}, {0.90, 0.05, 0}, {0.10, 0, 0}, // the last page
    };
    const std::vector<Fault> faults = CheckLooks("report.pdf", texts, looks);
    EXPECT_EQ(Describe(faults),
              "report.pdf page 1: the page is mostly empty while its chapter goes on over the page\n"
              "    | written on 10 % of its height\n"
              "report.pdf page 3: an empty block inside the page (a figure or text missing, or the flow broken)\n"
              "    | an empty block of 20 % of its height\n"
              "report.pdf page 3: a picture without a drawing in it (a stand-in for the figure)\n");
}

// A list of faults left keys a fault by its file and what it is, blanks run
// together (LibreOffice elsewhere may set a value a column apart); its
// remarks and lines without a tab are no faults.
TEST(ReportGallery, TheListOfFaultsLeftKeysEachFaultByFileAndWhatBlanksRunTogether)
{
    EXPECT_EQ(FaultKey("crib-frame/a.pdf", "τca ＝        0.390 has no unit"),
              "crib-frame/a.pdf\tτca ＝ 0.390 has no unit");
    ScratchDir dir;
    const auto list = dir.file("left.txt");
    {
        std::ofstream out(list);
        out << "# a remark\n\n"
            << "crib-frame/a.pdf\tτca ＝   0.390 has no unit\n"
            << "crib-frame/a.pdf\tτca ＝ 0.390 has no unit\n" // twice on the pages
            << "no tab here\n";
    }
    const std::multiset<std::string> left = ReadFaultsLeft(list);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(left.count("crib-frame/a.pdf\tτca ＝ 0.390 has no unit"), 2u);
}

// The folder of a family is under TARVEK_REPORT_GALLERY when it is set (else
// under the build folder), made on the first call and kept with what is in
// it.
TEST(ReportGallery, TheFolderIsWhereTheEnvironmentSaysAndKeepsItsFiles)
{
    ScratchDir root;
    const ScopedEnvironment gallery("TARVEK_REPORT_GALLERY", root.path().string());
    const std::filesystem::path folder = Folder("anchor-works");
    EXPECT_EQ(folder, root / "anchor-works");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    Write(folder / "a.docx", "bytes");
    EXPECT_EQ(Folder("anchor-works"), folder);
    EXPECT_EQ(ScratchDir::read(folder / "a.docx"), "bytes");
}

} // namespace
} // namespace tarvek::test_support::gallery
