#include "reaction/engine/reports/PrnNoriDoc.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "reaction/engine/ProjectFormat.h"
#include "reaction/engine/reports/CribFigures.h"
#include "reaction/engine/reports/PrnNoriConditions.h"
#include "reaction/engine/reports/WordUnits.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace tarvek::reaction::bodyreports {

namespace cribdoc_detail {

// The four lines of the load-sharing paragraph; a line not given stays empty.
using PolicyLines = std::array<std::string, 4>;

// Wording A (continuous plate) speaks of the virtual beam, B of the frame.
std::string VirtualOrFrame(bool plate, std::string_view a, std::string_view b)
{
    return std::string(plate ? a : b);
}

PolicyLines BeamBothLoadModels(bool plate, int vertical, int horizontal)
{
    PolicyLines l;
    if (vertical == 0 && horizontal == 0) {
        l[2] = VirtualOrFrame(plate, "作用荷重は縦枠、横枠とも全アンカー力を仮想梁長で均等配分する。",
                              "作用荷重は縦枠、横枠とも全アンカー力をのり枠長で均等配分する。");
    } else if (vertical == 0) {
        l[2] = VirtualOrFrame(plate, "縦梁への作用荷重は、全アンカー力を仮想梁長で均等配分し、横梁への作用荷重は、",
                              "縦梁への作用荷重は、全アンカー力をのり枠長で均等配分し、横梁への作用荷重は、");
        l[3] = "連続梁と考え、1本のアンカー力をスパン長で均等配分する。";
    } else if (horizontal == 0) {
        l[2] = "縦梁への作用荷重は、連続梁と考え、1本のアンカー力をスパン長で均等配分し、";
        l[3] = VirtualOrFrame(plate, "横梁への作用荷重は、全アンカー力を仮想梁長で均等配分する。",
                              "横梁への作用荷重は、全アンカー力をのり枠長で均等配分する。");
    } else {
        l[2] = "縦梁、横梁への作用荷重は、連続梁と考え、1本のアンカー力をスパン長で均等配";
        l[3] = "分する。";
    }
    return l;
}

PolicyLines OneDirection(bool plate, std::string_view beam, int loadModel)
{
    const std::string b(beam);
    PolicyLines l;
    l[0] = "応力計算は" + b + "において行うものとする。";
    if (loadModel == 0) {
        l[1] = "ただし、アンカー荷重は" + b + "の1方向の梁で負担するものとし、作用荷重は、全ア";
        l[2] = VirtualOrFrame(plate, "ンカー力を仮想梁長で均等配分する。", "ンカー力をのり枠長で均等配分する。");
    } else {
        l[1] = "ただし、アンカー荷重は" + b + "の1方向の梁で負担するものとし、作用荷重は、連続";
        l[2] = "梁と考え、1本のアンカー力をスパン長で均等配分する。";
    }
    return l;
}

// Codes arrive as the record's value + 1.
PolicyLines PolicyText(const ResultReportData& rd)
{
    const bool plate = rd.rdBodyType == 5;
    const int share = rd.rdShareCode - 1;
    PolicyLines l;
    if (rd.rdStructCode != 2) {
        if (share == 1)
            return OneDirection(plate, "縦梁", rd.rdLhCode - 1);
        if (share == 2)
            return OneDirection(plate, "横梁", rd.rdLwCode - 1);
        switch (rd.rdWCode - 1) {
        case 0:
            l[0] = VirtualOrFrame(plate, "アンカー1本あたりの荷重を負担する仮想梁長で均等配分する。",
                                  "アンカー1本あたりの荷重を負担するのり枠長で均等配分する。");
            return l;
        case 1:
            l[0] = VirtualOrFrame(plate, "アンカー1本あたりの荷重を負担する仮想梁面積で均等配分する。",
                                  "アンカー1本あたりの荷重を負担するのり枠面積で均等配分する。");
            return l;
        default: {
            l = BeamBothLoadModels(plate, rd.rdLhCode - 1, rd.rdLwCode - 1);
            l[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。";
            l[1] = rd.rdWCode - 1 == 2 ? "ただし、アンカー荷重は縦梁、あるいは横梁の1方向の梁で負担するものとし、"
                                       : "ただし、アンカー荷重は縦梁、および横梁の2方向の梁で負担するものとし、";
            return l;
        }
        }
    }
    if (share == 1) {
        l[0] = "作用荷重は縦梁の1方向で負担する。";
    } else if (share == 2) {
        l[0] = "作用荷重は横梁の1方向で負担する。";
    } else if (rd.rdLoadShareCode - 1 == 0) {
        l[0] = "梁に作用する集中荷重を縦横2方向の梁で負担する。この際各々の梁に作用する力";
        l[1] = "は、縦横の分担率で配分する。";
    } else if (rd.rdLoadShareCode - 1 == 1) {
        l[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重";
        l[1] = "は縦梁、あるいは横梁の1方向の梁で負担する。";
    } else {
        l[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重";
        l[1] = "は縦梁、および横梁の2方向の梁で負担する。";
    }
    return l;
}

std::string Verdict(bool out)
{
    return out ? "OUT" : "OK";
}
std::string Sign(bool out)
{
    return out ? "＞" : "≦";
}

} // namespace cribdoc_detail

CribFrameDoc::CribFrameDoc(PrnRtnDoc& out, ReportState& state, const ResultReportData& rd, CribDocSettings settings)
    : out_(out), state_(state), ownState_(&state), rd_(rd), settings_(std::move(settings))
{
}

CribFrameDoc::CribFrameDoc(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd,
                           CribDocSettings settings)
    : out_(out), state_(state), rd_(rd), settings_(std::move(settings))
{
}

void CribFrameDoc::SetTdSymbol()
{
    out_.SetWordFieldBoth("Td名", Corrected() ? "Td'" : "Td");
}

void CribFrameDoc::WriteDesignPolicy()
{
    const bool bothBeams = !ElasticFloor() && rd_.rdShareCode == 1 && (rd_.rdWCode == 1 || rd_.rdWCode == 2);
    out_.InsertWordTemplate(Prefix() + (bothBeams ? "111_1.doc" : "111_0.doc"));
    out_.SetWordFieldBoth("枠1", state_.BodyName + "工の設計計算");
    // The report data counts the body types from 1.
    out_.SetWordFieldBoth("部材名", CalculatedMember(state_.BodyName, rd_.rdBodyType - 1));
    const auto lines = cribdoc_detail::PolicyText(rd_);
    for (std::size_t i = 0; i < lines.size(); ++i)
        out_.SetWordFieldBoth("荷重負担" + std::to_string(i + 1), lines[i]);
    // The load's way to the beams, as the printed report draws it.
    LoadFigureValues f;
    f.Kouzou = rd_.rdStructCode - 1;
    f.Buntan = rd_.rdShareCode - 1;
    f.TypeW = rd_.rdWCode - 1;
    f.TypeLh = rd_.rdLhCode - 1;
    f.TypeLw = rd_.rdLwCode - 1;
    f.KajuuBuntan = rd_.rdLoadShareCode - 1;
    f.Spans1 = rd_.rdSpanCount1;
    f.Spans2 = rd_.rdSpanCount2;
    f.L1 = rd_.rdSpan1;
    f.L2 = rd_.rdSpan2;
    f.La1 = rd_.rdOverhangA1;
    f.Lb1 = rd_.rdOverhangB1;
    f.La2 = rd_.rdOverhangA2;
    f.Lb2 = rd_.rdOverhangB2;
    f.Lh = rd_.rdLh;
    f.Lw = rd_.rdLw;
    SetWordFigure(out_, state_, "LoadFigure", LoadFigure(f, 150, bothBeams ? 69 : 46));
    WriteCheckItems(true);
    out_.NewPage();
}

void CribFrameDoc::WriteCheckItems(bool afterLoadSharing)
{
    if (CribFrame() && settings_.LimitState) {
        out_.InsertWordTemplate("N113Seinou.doc");
        return;
    }
    out_.InsertWordTemplate("N113.doc");
    out_.SetWordFieldBoth("方法節", afterLoadSharing ? "3" : "2");
    const std::string x = CribFrame() ? "のり枠" : "反力体";
    out_.SetWordFieldBoth("Text1", "許容応力度設計法(仕様規定型)にて、" + x + "の安全性を検討する。");
    out_.SetWordFieldBoth("Text2",
                          x + "の強度は、各部材の応力度がそれぞれの許容応力度以下であることを検討することによって確か"
                              "めるものとする。");
    out_.SetWordFieldBoth("Text3", "検討する" + x + "の応力度は次のとおりとする。");
    const bool punching = rd_.rdBodyType == 3 || rd_.rdBodyType == 5;
    out_.SetWordFieldBoth("Oshinuki", punching ? "･　押し抜きせん断応力度" : "");
}

std::string CribFrameDoc::FrameShapeTemplate() const
{
    // 1: single rebar, separate sections; 2: single, one; 3: double, separate; 4: double, one.
    const int number = (rd_.rdRebarCode == 2 ? 3 : 1) + (rd_.rdSectionCode == 2 ? 0 : 1);
    return Prefix() + (Corrected() ? "121e_" : "121_") + std::to_string(number) + ".doc";
}

void CribFrameDoc::WriteFrameShape()
{
    out_.InsertWordTemplate(FrameShapeTemplate());
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareForce});
    out_.SetWordNumBoth("Td", rd_.rdTd, "###0.0");
    out_.SetWordFieldBoth("枠1", state_.BodyName + "の形状寸法");
    if (Corrected()) {
        out_.SetWordNumBoth("ζ", rd_.rdHoseiH, "#0.0");
        out_.SetWordNumBoth("φ", rd_.rdHoseiV, "#0.0");
        out_.SetWordNumBoth("Tddash", rd_.rdTdDash, "###0.0");
    }
    if (!ElasticFloor()) {
        out_.SetWordNumBoth("l1n", rd_.rdSpanCount1, "##0");
        out_.SetWordNumBoth("l2n", rd_.rdSpanCount2, "##0");
        out_.SetWordNumBoth("l1", rd_.rdSpan1, "0.00");
        out_.SetWordNumBoth("l2", rd_.rdSpan2, "0.00");
    } else {
        out_.SetWordNumBoth("l1", rd_.rdLength1, "0.00");
        out_.SetWordNumBoth("l2", rd_.rdLength2, "0.00");
    }
    out_.SetWordNumBoth("l1a", rd_.rdOverhangA1, "0.00");
    out_.SetWordNumBoth("l1b", rd_.rdOverhangB1, "0.00");
    out_.SetWordNumBoth("l2a", rd_.rdOverhangA2, "0.00");
    out_.SetWordNumBoth("l2b", rd_.rdOverhangB2, "0.00");
    const bool dbl = rd_.rdRebarCode == 2;
    if (rd_.rdSectionCode == 2) {
        for (int dir = 1; dir <= 2; ++dir) {
            const std::string n = std::to_string(dir);
            out_.SetWordNumBoth("b" + n, rd_.rdB[dir], "###0");
            out_.SetWordNumBoth("h" + n, rd_.rdH[dir], "###0");
            out_.SetWordNumBoth("d" + n, rd_.rdD[dir], "###0");
            if (dbl)
                out_.SetWordNumBoth("d" + n + "dash", rd_.rdDc[dir], "###0");
        }
    } else {
        out_.SetWordNumBoth("b", rd_.rdB[0], "###0");
        out_.SetWordNumBoth("h", rd_.rdH[0], "###0");
        out_.SetWordNumBoth("d", rd_.rdD[0], "###0");
        if (dbl)
            out_.SetWordNumBoth("ddash", rd_.rdDc[0], "###0");
    }
    out_.NewPage();
}

void CribFrameDoc::WriteAllowableStresses()
{
    out_.ContinueWhenFits();
    out_.InsertWordTemplate("N123.doc");
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareStress});
    // It follows the shape and the section (2.1, 2.2) of the crib frame and
    // of the cross block.
    out_.SetWordFieldBoth("小節", "3");
    out_.SetWordFieldBoth("Wakuzai", rd_.rdFrameMaterial);
    out_.SetWordNumBoth("σck", rd_.rdSigmaCk, "#0.0");
    out_.SetWordNumBoth("σca", rd_.rdSigmaCa, "#0.0");
    out_.SetWordNumBoth("τca", rd_.rdTauCa, "0.000");
    out_.SetWordNumBoth("τoa", rd_.rdTauOa, "0.00");
    out_.SetWordNumBoth("σsa", rd_.rdSigmaSa, "##0.0");
    out_.NewPage();
}

void CribFrameDoc::WriteGroundReaction()
{
    if (!ElasticFloor())
        return;
    const bool grav = Gravitational();
    out_.ContinueWhenFits();
    out_.InsertWordTemplate(rd_.rdJAv > 0 ? "NS124_2.doc" : "NS124_4.doc");
    out_.SetWordFieldBoth("枠1", state_.BodyName + "の設計条件");
    out_.SetWordFieldBoth("soeji", rd_.rdShareCode == 2 ? "1" : rd_.rdShareCode == 3 ? "2" : "");
    const bool limitCrib = CribFrame() && settings_.LimitState;
    // Its section follows the frame's anchor force and shape (2.1, 2.2) and
    // the allowable stresses (2.3), which a frame designed by limit states
    // does not print.
    out_.SetWordFieldBoth("項", limitCrib ? "3" : "4");
    out_.SetWordFieldBoth("フィールド", grav ? "" : "×10");
    out_.SetWordFieldBoth("乗", grav ? "" : "4");
    out_.SetWordNumBoth("K_1", rd_.rdJiban, "###0.0");
    const bool withArea = rd_.rdJAv > 0;
    if (withArea)
        out_.SetWordFieldBoth("30", grav ? "30" : "0.3");
    out_.SetWordNumBoth("E", rd_.rdHariDan, "##0.0");
    out_.SetWordFieldBoth("Eべき乗", grav ? "5" : "7");
    // K in kgf/cm3 or kN/m3, E in kgf/cm2 or kN/m2 (they stood bare), the
    // sizes in cm or m.
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareModulus});
    // The section is stated in cm or m here, the lengths the ground's
    // constants are given in, not the mm of the other sections.
    out_.SetWordFieldAll("単位長", grav ? "cm" : "m");
    // The coefficient from E0 over the loaded area: only its page shows the
    // formula's values.
    if (withArea) {
        out_.SetWordNumBoth("アルファ", rd_.rdJAlfa2, "#0");
        out_.SetWordNumBoth("E0", rd_.rdJEo2, "#######0");
    }
    if (grav) {
        out_.SetWordNumBoth("K_2", rd_.rdJiban, "###0.0");
        out_.SetWordNumBoth("K_3", rd_.rdJiban, "###0.0");
    } else {
        out_.SetWordNumBoth("K_2", rd_.rdJiban * 10000, "#######0");
        out_.SetWordNumBoth("K_3", rd_.rdJiban * 10000, "#######0");
    }
    if (withArea) {
        out_.SetWordNumBoth("Bv", rd_.rdJBv2, grav ? "##0.00" : "0.0000");
        out_.SetWordNumBoth("Av", rd_.rdJAv, grav ? "#####0" : "#0.0000");
    }
    // Section sizes come in mm: cm in gravitational units, m in SI.
    const double div = grav ? 10 : 1000;
    const std::string_view length = grav ? "##0.0" : "0.000";
    const std::array<std::string, 3> suffix{"", "1", "2"};
    for (std::size_t i = 0; i < 3; ++i) {
        out_.SetWordNumBoth("b" + suffix[i], rd_.rdB[i] / div, length);
        out_.SetWordNumBoth("h" + suffix[i], rd_.rdH[i] / div, length);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        out_.SetWordNumBoth("I" + suffix[i], rd_.rdI[i], "#0.00");
        out_.SetWordFieldBoth("I" + suffix[i] + "べき乗", grav ? "5" : "-3");
        out_.SetWordNumBoth("β" + suffix[i], rd_.rdBeta[i], grav ? "0.0000" : "##0.00");
    }
    out_.NewPage();
}

void CribFrameDoc::WriteBearingCheck()
{
    const bool oneSection = rd_.rdSectionCode != 2;
    out_.InsertWordTemplate(oneSection ? "N131_3.doc" : "N131_4.doc");
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BarePressure, basHeiDoc::WordUnit::BareForce});
    // Gravitational pressures keep the tenth they are rounded up to.
    const char* pressure = Gravitational() ? "##0.0" : "###0";
    out_.SetWordNumBoth("qa", rd_.rdSiji, pressure);
    double l1 = rd_.rdLength1;
    double l2 = rd_.rdLength2;
    if (!ElasticFloor()) {
        // A frame without inner spans bears on its two overhangs.
        l1 = rd_.rdSpan1 > 0 ? rd_.rdSpan1 : rd_.rdOverhangA1 + rd_.rdOverhangB1;
        l2 = rd_.rdSpan2 > 0 ? rd_.rdSpan2 : rd_.rdOverhangA2 + rd_.rdOverhangB2;
    }
    out_.SetWordNumBoth("l1", l1, "0.00");
    out_.SetWordNumBoth("l2", l2, "0.00");
    // One section works its area with b, a section per direction with b1
    // and b2.
    if (oneSection) {
        out_.SetWordNumBoth("b", rd_.rdB[0] / 1000, "0.000");
    } else {
        out_.SetWordNumBoth("b1", rd_.rdB[1] / 1000, "0.000");
        out_.SetWordNumBoth("b2", rd_.rdB[2] / 1000, "0.000");
    }
    out_.SetWordNumBoth("A", rd_.rdSekimen, "#0.00");
    out_.SetWordNumBoth("Td", AppliedTd(), "###0.0");
    out_.SetWordNumBoth("q", rd_.rdQ, pressure);
    out_.SetWordFieldBoth("q丸め", GroundPressureRounding(Gravitational()));
    const bool out = rd_.rdQ > rd_.rdSiji;
    out_.SetWordFieldBoth("比較1", cribdoc_detail::Sign(out));
    out_.SetWordFieldBoth("判定1", cribdoc_detail::Verdict(out));
    SetTdSymbol();
    out_.NewPage();
}

void CribFrameDoc::WriteBeamLoads()
{
    const int share = rd_.rdShareCode - 1;
    const int lh = rd_.rdLhCode - 1;
    const int lw = rd_.rdLwCode - 1;
    std::string base;
    if (share == 0)
        base =
            "141_" + std::to_string(1 + (lh == 1 ? 2 : 0) + (lw == 1 ? 1 : 0)) + std::to_string(rd_.rdWCode) + ".doc";
    else if (share == 1)
        base = lh == 0 ? "141_215.doc" : "141_225.doc";
    else
        base = lw == 0 ? "141_317.doc" : "141_327.doc";
    out_.InsertWordTemplate("N" + base);
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareForce, basHeiDoc::WordUnit::BareLineLoad});
    // The loads chapter follows the bearing check when there is one; its
    // number stands in its title and in its first section.
    out_.SetWordFieldBoth("節", Chapter());
    // The body's name ends its line ("荷重の作用する部材：のり枠").
    out_.SetWordFieldBoth("枠2", state_.BodyName);
    // A beam whose whole length its anchors share works the length one
    // anchor bears out of its spans and overhangs (n enters it).
    if (share != 2) {
        out_.SetWordNumBoth("l1", rd_.rdSpan1, "0.00");
        out_.SetWordNumBoth("l1a", rd_.rdOverhangA1, "0.00");
        out_.SetWordNumBoth("l1b", rd_.rdOverhangB1, "0.00");
        out_.SetWordNumBoth("l1n1", rd_.rdSpanCount1, "#0");
        if (lh == 0)
            out_.SetWordNumBoth("l1n2", rd_.rdSpanCount1, "#0");
        out_.SetWordNumBoth("lh", rd_.rdLh, "#0.00");
    }
    if (share != 1) {
        out_.SetWordNumBoth("l2", rd_.rdSpan2, "0.00");
        out_.SetWordNumBoth("l2a", rd_.rdOverhangA2, "0.00");
        out_.SetWordNumBoth("l2b", rd_.rdOverhangB2, "0.00");
        out_.SetWordNumBoth("l2n1", rd_.rdSpanCount2, "#0");
        if (lw == 0)
            out_.SetWordNumBoth("l2n2", rd_.rdSpanCount2, "#0");
        out_.SetWordNumBoth("lw", rd_.rdLw, "#0.00");
    }
    SetTdSymbol();
    out_.SetWordNumBoth("Td", AppliedTd(), "###0.0");
    if (share == 0 && rd_.rdWCode == 2)
        out_.SetWordNumBoth("b", rd_.rdB[1] / 1000, "0.000");
    if (share != 2)
        out_.SetWordNumBoth("w1", rd_.rdW1, "#0.00");
    if (share != 1)
        out_.SetWordNumBoth("w2", rd_.rdW2, "#0.00");
    out_.NewPage();
}

void CribFrameDoc::WriteBeamForces(int direction)
{
    const bool second = direction == 2;
    const std::size_t k = second ? 2 : 1;
    const std::string n = second ? "2" : "1";
    const double spans = second ? rd_.rdSpanCount2 : rd_.rdSpanCount1;
    const double a = second ? rd_.rdOverhangA2 : rd_.rdOverhangA1;
    const double b = second ? rd_.rdOverhangB2 : rd_.rdOverhangB1;
    const double x = rd_.rdXs[k];
    const int group = (second ? 3 : 1) + (x != 0 ? 1 : 0);
    const int shape = spans == 0 ? 1 : spans == 1 ? 2 : spans == 2 ? 3 : spans == 3 ? 4 : 6;
    out_.ContinueWhenFits();
    out_.InsertWordTemplate("N142_" + std::to_string(group) + std::to_string(shape) + ".doc");
    basHeiDoc::SetWordUnits(
        out_, state_,
        {basHeiDoc::WordUnit::BareLineLoad, basHeiDoc::WordUnit::BareMoment, basHeiDoc::WordUnit::BareForce});
    if (spans >= 1)
        out_.SetWordNumBoth("MmaxC", rd_.rdMmaxc[k], "###0.00");
    out_.SetWordNumBoth("MmaxA", spans == 0 ? rd_.rdMmaxc[k] : rd_.rdMmaxa[k], "###0.00");
    if (spans >= 2)
        out_.SetWordNumBoth("SmaxC", rd_.rdSmaxc[k], "###0.00");
    out_.SetWordNumBoth("SmaxA", spans <= 1 ? rd_.rdSmaxc[k] : rd_.rdSmaxa[k], "###0.00");
    // With two or more spans the overhang-side shear of this placeholder is
    // not calculated: the page keeps it empty rather than printing 0.
    if (spans == 1)
        out_.SetWordNumBoth("SmaxAdash", rd_.rdSmaxa[k], "###0.00");
    const bool bLonger = b > a;
    out_.SetWordNumBoth("l" + n + "a", bLonger ? b : a, "#0.00");
    out_.SetWordNumBoth("l" + n + "b", bLonger ? a : b, "#0.00");
    out_.SetWordFieldBoth("LsoeA", n + (bLonger ? "b" : "a"));
    out_.SetWordFieldBoth("LsoeB", n + (bLonger ? "a" : "b"));
    out_.SetWordFieldBoth("AorB", bLonger ? "B" : "A");
    out_.SetWordNumBoth("l" + n, second ? rd_.rdSpan2 : rd_.rdSpan1, second ? "0.00" : "#0.00");
    out_.SetWordNumBoth("w" + n, second ? rd_.rdW2 : rd_.rdW1, "#0.00");
    if (x != 0)
        out_.SetWordNumBoth("x", x, "0.000");
    out_.SetWordNumBoth("Smax" + n, rd_.rdSmax[k], "###0.00");
    out_.SetWordNumBoth("Mmax" + n, rd_.rdMmax[k], "###0.00");
    // The coefficients of a continuous beam: with fewer than two spans the
    // page works the moments out of the overhangs and the one span.
    if (spans >= 2)
        SetSpanCoefficients(direction);
    if (!second)
        out_.SetWordFieldBoth("節", Chapter());
    if (second) {
        const bool horizontalOnly = rd_.rdShareCode == 3;
        // The chapter's second section, numbered as the others ("4.2").
        out_.SetWordFieldBoth("段", horizontalOnly ? Chapter() + ".2　最大曲げモーメント・最大せん断力" : "");
        out_.SetWordFieldBoth("カッコ", horizontalOnly ? "(1)" : "(2)");
    }
    out_.NewPage();
}

void CribFrameDoc::SetSpanCoefficients(int direction)
{
    const double spans = direction == 2 ? rd_.rdSpanCount2 : rd_.rdSpanCount1;
    const int mmax = rd_.rdMmaxCode - 1;
    const int smax = rd_.rdSmaxCode - 1;
    std::pair<int, int> moment{1, 9};
    std::pair<int, int> shear{3, 5};
    if (spans == 2) {
        moment = mmax == 1 ? std::pair{1, 10} : std::pair{1, 8};
        shear = smax == 1 ? std::pair{3, 5} : std::pair{5, 8};
    } else if (spans == 3) {
        moment = {1, 10};
        shear = {3, 5};
    } else {
        moment = mmax == 0 ? std::pair{1, 9} : mmax == 1 ? std::pair{1, 10} : std::pair{3, 28};
        shear = smax == 2 ? std::pair{17, 28} : std::pair{3, 5};
    }
    out_.SetWordNumBoth("Mnume", moment.first, "#0");
    out_.SetWordNumBoth("Mdeno", moment.second, "#0");
    out_.SetWordNumBoth("Snume", shear.first, "#0");
    out_.SetWordNumBoth("Sdeno", shear.second, "#0");
}

void CribFrameDoc::WriteGoverningForces(int section)
{
    out_.ContinueWhenFits();
    out_.InsertWordTemplate("N142_5.doc");
    out_.SetWordField("段", GoverningForcesHeading(state_.ChapterNo + chapterStep_, section, true));
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareMoment, basHeiDoc::WordUnit::BareForce});
    out_.SetWordNumBoth("Mmax", rd_.rdMmax[0], GoverningForcePicture());
    out_.SetWordNumBoth("Smax", rd_.rdSmax[0], GoverningForcePicture());
    SetMmaxSymbol();
    out_.NewPage();
}

void CribFrameDoc::SetMmaxSymbol()
{
    // M'max names a reduced moment: the block keeps the record's choice plus
    // one, and the calculation reduces the moment for the record's 1.
    out_.SetWordFieldBoth("Mmax名", rd_.rdMmaxHoseiCode == 2 ? "M'max" : "Mmax");
}

bool CribFrameDoc::HasStirrups(int direction) const
{
    // The stirrups of the arrangement ticked for the direction.
    return !tarvek::text::IsBlankText(RebarOf(direction).StirrupName);
}

// The shear pages are named without the blank the old names carried
// ("N15X_1.doc "), which no template file has.
std::string CribFrameDoc::ShearPageTemplate(int direction) const
{
    const int number = (rd_.rdShearStressCode == 2 ? 3 : 1) + (HasStirrups(direction) ? 0 : 1);
    return "N15X_" + std::to_string(number) + ".doc";
}

std::string CribFrameDoc::StirrupPageTemplate(int direction) const
{
    if (!HasStirrups(direction))
        return {};
    return rd_.rdSendanCode == 2 ? "N15y_2.doc" : "N15y_1.doc";
}

// A bearing area: worked in mm2, stated in cm2 in gravitational units, where
// σb = Td×10³ kgf／Aa is worked in cm2.
void CribFrameDoc::SetBearingArea(std::string_view field, double mm2)
{
    if (Gravitational())
        out_.SetWordNumBoth(field, mm2 / 100.0, "#####0.00");
    else
        out_.SetWordNumBoth(field, mm2, "######0");
}

void CribFrameDoc::WritePunchingShear()
{
    const bool circular = !settings_.SquarePlate;
    const std::string area = rd_.rdAreaCode == 2 ? "2" : "1";
    out_.InsertWordTemplate("N171_" + area + "_" + (circular ? "2" : "1") + ".doc");
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareStress, basHeiDoc::WordUnit::Length});
    out_.SetWordFieldBoth("節", Chapter());
    const bool limitCrib = CribFrame() && settings_.LimitState;
    // The strength is named by its material in both designs: left empty,
    // the allowable-stress line would open on a blank.
    out_.SetWordFieldBoth("Wakuzai", rd_.rdFrameMaterial);
    out_.SetWordFieldBoth("Kigou", limitCrib ? "f'" : "σ");
    const double u = rd_.rdShiatsu2;
    const double d = rd_.rdShiatsu3;
    out_.SetWordNumBoth("σck", rd_.rdSigmaCk, "#0.0");
    // Each size by its name and its copies, where the text uses it.
    out_.SetWordNumBoth("u", u, "###0");
    out_.SetWordNumBoth("D", d, "###0");
    out_.SetWordNumBoth("b", rd_.rdB[0], "###0");
    out_.SetWordNumBoth("b1", rd_.rdB[1], "###0");
    out_.SetWordNumBoth("b2", rd_.rdB[2], "###0");
    out_.SetWordFieldBoth("A説明", BearingAreaText(static_cast<std::int16_t>(rd_.rdBodyType - 1),
                                                   static_cast<std::int16_t>(rd_.rdAreaCode - 1)));
    // The areas' formulas take the sizes in the length the areas are in.
    const auto working = [&](double mm) {
        return Gravitational() ? vb::Format(mm / 10.0, "##0.0") : vb::Format(mm, "###0");
    };
    out_.SetWordFieldBoth("b1w", working(rd_.rdB[1]));
    out_.SetWordFieldBoth("b2w", working(rd_.rdB[2]));
    out_.SetWordFieldBoth("uw", working(u));
    out_.SetWordFieldBoth("Dw", working(d));
    SetBearingArea("A", rd_.rdPunchA);
    SetBearingArea("Aa", rd_.rdAa);

    out_.InsertWordTemplate("N173.doc");
    basHeiDoc::SetWordUnits(
        out_, state_,
        {basHeiDoc::WordUnit::BareStress, basHeiDoc::WordUnit::Length, basHeiDoc::WordUnit::BareSectionForce});
    out_.SetWordFieldBoth("節", Chapter());
    out_.SetWordFieldBoth("Kigou", limitCrib ? "f'" : "σ");
    out_.SetWordNumBoth("σck", rd_.rdSigmaCk, "#0.0");
    SetBearingArea("A", rd_.rdPunchA);
    SetBearingArea("Aa", rd_.rdAa);
    out_.SetWordNumBoth("σba1", rd_.rdSba1, "##0.00");
    out_.SetWordNumBoth("σba2", rd_.rdSba2, "##0.00");
    out_.SetWordNumBoth("σba", rd_.rdSigmaBa, "##0.00");
    out_.SetWordNumBoth("Td", rd_.rdTdDash, "###0.0");
    out_.SetWordFieldBoth("べき乗", "3");
    out_.SetWordNumBoth("σb", rd_.rdSigmaB, "##0.00");
    const bool out = rd_.rdSigmaB > rd_.rdSigmaBa;
    out_.SetWordFieldBoth("比較1", cribdoc_detail::Sign(out));
    out_.SetWordFieldBoth("判定1", cribdoc_detail::Verdict(out));
    SetTdSymbol();
    out_.SetWordPicture("Zu", settings_.DataFolder + (circular ? "Form/PlateC.emf" : "Form/PlateS.emf"), 150, 59);
    out_.NewPage();
}

void CribFrameDoc::WritePlateChapter()
{
    switch (rd_.rdPlateCode - 1) {
    case 0:
        WriteSteelPlate("N191_1.doc");
        break;
    case 1:
        WriteSteelPlate("N191_2.doc");
        break;
    case 2:
        WriteKtbPlate();
        break;
    case 3:
        WriteSslPlate();
        break;
    default:
        break;
    }
    out_.NewPage();
}

CribCheckValues CribFrameDoc::PlateChecks() const
{
    // The plate's values as the page forms' shared workings take them, from
    // the same block the rest of this chapter prints.
    CribCheckValues v;
    v.PPlate = static_cast<std::int16_t>(rd_.rdPlateCode - 1);
    v.u = rd_.rdShiatsu2;
    v.D = rd_.rdShiatsu3;
    v.PAna = rd_.rdPAna;
    v.PAtsusa = rd_.rdPAtsusa;
    v.P_Ssa = rd_.rdPlateSsa;
    v.P_M = rd_.rdPM;
    v.P_td = rd_.rdPtd;
    v.P_Ps = rd_.rdPPs;
    v.PPoason = rd_.rdPPoason;
    v.PAncplateAna = rd_.rdPAncplateAna;
    v.P_MaxMr = rd_.rdPMaxMr;
    v.P_MaxMt = rd_.rdPMaxMt;
    v.P_MaxMrR = rd_.rdPMaxMrR;
    v.P_MaxMtR = rd_.rdPMaxMtR;
    v.p_Needh = rd_.rdPNeedh;
    return v;
}

void CribFrameDoc::WriteSteelPlate(const std::string& templateName)
{
    using basHeiDoc::WordUnit;
    const bool seee = templateName == "N191_2.doc";
    out_.InsertWordTemplate(templateName);
    // Px and M come out in kgf and kgf･cm where the sizes are worked in cm,
    // in N and N･mm in SI; t' in the working length.
    basHeiDoc::SetWordUnits(
        out_, state_,
        {WordUnit::BareForce, WordUnit::BareStress, WordUnit::BareSectionForce, WordUnit::BareSectionMoment});
    out_.SetWordFieldBoth("節", Chapter());
    // The plate in section with the sizes its formulas use.
    out_.SetWordPicture("IMAGE",
                        settings_.DataFolder + "BMP/Report/" + (seee ? "SEEE" : "アンカー協会") +
                            (Corrected() ? "'" : "") + ".emf",
                        150, 55);
    out_.SetWordNumBoth("σsa", rd_.rdPlateSsa, "##0.0");
    const double u = rd_.rdShiatsu2;
    const double d = rd_.rdShiatsu3;
    const CribCheckValues v = PlateChecks();
    for (const char* name : {"u_1", "u_3", "u_4", "u_5"})
        out_.SetWordNumBoth(name, u, "###0");
    out_.SetWordFieldBoth("u_2", CmBeside(state_, u));
    out_.SetWordNumBoth("D1_1", d, "###0");
    out_.SetWordFieldBoth("D1_2", CmBeside(state_, d));
    const auto working = [this](double mm) {
        return Gravitational() ? vb::Format(mm / 10.0, "##0.0") : vb::Format(mm, "###0");
    };
    out_.SetWordFieldBoth("D1w", working(d));
    if (seee) {
        out_.SetWordNumBoth("D2_1", rd_.rdPNut, "###0");
        out_.SetWordNumBoth("c_1", rd_.rdPAna, "###0");
        out_.SetWordFieldBoth("D2_2", CmBeside(state_, rd_.rdPNut));
        out_.SetWordFieldBoth("c_2", CmBeside(state_, rd_.rdPAna));
        out_.SetWordFieldBoth("D2w", working(rd_.rdPNut));
    }
    out_.SetWordNumBoth("Td", rd_.rdTdDash, "###0.0");
    out_.SetWordFieldBoth("べき乗", "3");
    out_.SetWordNumBoth("Px", rd_.rdPp, "######0");
    out_.SetWordNumBoth("M", rd_.rdPM, "#######0");
    const PlateThickness t = AssocThicknessOf(state_, v);
    out_.SetWordFieldBoth("tdash式", t.formula);
    out_.SetWordFieldBoth("tdash", t.result);
    out_.SetWordNumBoth("t", rd_.rdPAtsusa, "###0");
    out_.SetWordFieldBoth("比較1", t.sign);
    out_.SetWordFieldBoth("t'", t.required);
    out_.SetWordFieldBoth("判定1", t.verdict);
    SetTdSymbol();
}

void CribFrameDoc::WriteKtbPlate()
{
    using basHeiDoc::WordUnit;
    const double d = rd_.rdShiatsu3;
    const KtbFactors factors = KtbFactorsOf(state_);
    // The plate's sizes stay in mm in both systems; M is in kgf･cm where the
    // stresses are per cm2.
    out_.InsertWordTemplate("N191_KTB.doc");
    basHeiDoc::SetWordUnits(out_, state_, {WordUnit::BareForce, WordUnit::BareStress});
    // The check takes Td itself, not Td', with the correction too.
    out_.SetWordFieldBoth("節", Chapter());
    out_.SetWordPicture("プレート図", settings_.DataFolder + (Corrected() ? "Form/KTB2.emf" : "Form/KTB1.emf"), 150,
                        55);
    const auto plateValues = [&] {
        out_.SetWordNumBoth("Td", rd_.rdTd, "###0.0");
        out_.SetWordNumBoth("σsa", rd_.rdPlateSsa, "##0.0");
        out_.SetWordNumBoth("u_1", rd_.rdPHaba, "##0");
        out_.SetWordNumBoth("t", rd_.rdPAtsusa, "##0");
        out_.SetWordNumBoth("c", rd_.rdPAna, "##0");
        out_.SetWordNumBoth("D1", d, "###0");
        out_.SetWordNumBoth("D2", rd_.rdPNut, "###0");
    };
    plateValues();
    // The shear check's allowable; the bending check needs none of it.
    out_.SetWordNumBoth("τsa", rd_.rdPTsa, "##0.0");
    out_.SetWordNumBoth("U", rd_.rdPSs, "#0.0");
    out_.SetWordNumBoth("As", rd_.rdPKTBAs, "##0");
    out_.SetWordFieldBoth("τ換算", factors.shear);
    out_.SetWordNumBoth("tau", rd_.rdPKTBTau, "##0.0");
    const bool tauOut = rd_.rdPKTBTau > rd_.rdPTsa;
    out_.SetWordFieldBoth("FugouTau", cribdoc_detail::Sign(tauOut));
    out_.SetWordFieldBoth("HanteiTau", cribdoc_detail::Verdict(tauOut));
    if (d > rd_.rdPNut) {
        out_.InsertWordTemplate("N191_KTB_1.doc");
        basHeiDoc::SetWordUnits(out_, state_, {WordUnit::BareStress, WordUnit::BareSectionMoment});
        plateValues();
        out_.SetWordFieldBoth("M換算", factors.moment);
        out_.SetWordFieldBoth("σ換算", factors.stress);
        out_.SetWordNumBoth("M", rd_.rdPKTBM, "##0");
        out_.SetWordNumBoth("Z", rd_.rdPKTBZ, "##0");
        out_.SetWordNumBoth("Sigma", rd_.rdPKTBSigma, "##0.0");
        const bool sigmaOut = rd_.rdPKTBSigma > rd_.rdPlateSsa;
        out_.SetWordFieldBoth("FugouSigma", cribdoc_detail::Sign(sigmaOut));
        out_.SetWordFieldBoth("HanteiSigma", cribdoc_detail::Verdict(sigmaOut));
    } else {
        out_.InsertWordTemplate("N191_KTB_2.doc");
    }
}

void CribFrameDoc::WriteSslPlate()
{
    using basHeiDoc::WordUnit;
    const bool grav = Gravitational();
    const double d = rd_.rdShiatsu3;
    const double b = rd_.rdPAncplateAna;
    const std::string chapter = Chapter();
    // The radii as the calculation takes them: half the diameter in whole
    // mm, rounded half to even (93 mm gives 46).
    const double ra = vb::CInt(d / 2.0);
    const double rb = vb::CInt(b / 2.0);
    // p is per cm2 in gravitational units, the moments per unit width in
    // kgf･cm/cm: the formulas take the radii in cm there.
    const auto momentUnits = [this] {
        basHeiDoc::SetWordUnits(out_, state_, {WordUnit::BareSectionMoment, WordUnit::Length});
    };

    out_.InsertWordTemplate("N191_SSLAncPlate2.doc");
    basHeiDoc::SetWordUnits(out_, state_, {WordUnit::BareStress});
    out_.SetWordField("節", chapter);
    out_.SetWordField("節_2", chapter);
    out_.SetWordPicture("プレート図", settings_.DataFolder + "Form/SSL.emf", 150, 55);
    out_.SetWordNum("作用範囲", rd_.rdPSayou, "###0");
    out_.SetWordNum("等分布荷重", rd_.rdPPs, "###0.000");
    out_.SetWordNum("ポアソン比", rd_.rdPPoason, "0.00");
    out_.SetWordNum("a", d, "###0");
    out_.SetWordNum("b", b, "###0");
    out_.SetWordNum("aPer2", ra, "###0");
    out_.SetWordNum("bPer2", rb, "###0");
    out_.SetWordNum("辺長", rd_.rdPHaba, "###0");
    out_.SetWordNum("鋼材の許容曲げ応力度", rd_.rdPlateSsa, "###0");
    out_.NewPage();

    out_.ContinueWhenFits();
    out_.InsertWordTemplate("N191_SSLAncPlate3.doc");
    momentUnits();
    out_.SetWordField("節", chapter);
    // Both sections of the maximum moment (radial, tangential) carry it.
    out_.SetWordField("節_2", chapter);
    out_.SetWordField("節_3", chapter);
    const std::string opening = "  最大曲げモーメントの発生位置(プレート抜き穴中心からの距離) r は、";
    out_.SetWordField("HankeiHoukou",
                      opening + vb::Format(rd_.rdPMaxMrR, "0") + " mm であり、その時(Mr)maxは次式の通りである。");
    out_.SetWordField("EnsyuHoukou",
                      opening + vb::Format(rd_.rdPMaxMtR, "0") + " mm であり、その時(Mt)maxは次式の通りである。");
    const auto numbered = [&](const std::string& name, int count, double value, std::string_view picture) {
        for (int i = 1; i <= count; ++i)
            out_.SetWordNum(name + "_" + std::to_string(i), value, picture);
    };
    // A radius in the working length: in cm in gravitational units.
    const auto radius = [grav](std::string_view siPicture) { return grav ? std::string_view("##0.0") : siPicture; };
    const auto working = [grav](double mm) { return grav ? mm / 10 : mm; };
    numbered("Ps", 7, rd_.rdPPs, "###0.000");
    numbered("nus", 8, rd_.rdPPoason, "0.00");
    numbered("MrR", 6, working(rd_.rdPMaxMrR), radius("##0"));
    numbered("a", 11, working(ra), radius("###0"));
    numbered("b", 12, working(rb), radius("###0"));
    numbered("MtR", 6, working(rd_.rdPMaxMtR), radius("##0"));
    const SslWorked w = SslWorkedOf(state_, PlateChecks());
    numbered("kr", 2, w.kr, "0.000");
    numbered("kt", 2, w.kt, "0.000");
    out_.SetWordNum("Mr_1", w.mr, "##0");
    out_.SetWordNum("Mt_1", w.mt, "##0");
    out_.SetWordNum("Mrmax", rd_.rdPMaxMr, "##0");
    out_.SetWordNum("Mtmax", rd_.rdPMaxMt, "##0");
    out_.NewPage();

    out_.ContinueWhenFits();
    out_.InsertWordTemplate("N191_SSLAncPlate4.doc");
    momentUnits();
    out_.SetWordField("節", chapter);
    out_.SetWordNum("Mrmax", rd_.rdPMaxMr, "##0");
    out_.SetWordNum("Mtmax", rd_.rdPMaxMt, "##0");
    const bool radial = rd_.rdPMaxMr >= rd_.rdPMaxMt;
    out_.SetWordField("判定", radial ? "≧" : "＜");
    const double mmax = radial ? rd_.rdPMaxMr : rd_.rdPMaxMt;
    out_.SetWordNum("Mmax", mmax, "##0");
    out_.SetWordField("Bunshi", "6 × " + vb::Format(mmax, "#0") + "　×　1.5");
    out_.SetWordNum("鋼材の許容曲げ応力度", rd_.rdPlateSsa, "##0");
    // The thickness is worked in cm there, rounded up to the whole mm.
    out_.SetWordNum("計算厚さ", rd_.rdPNeedh, grav ? "##0.0" : "##0");
    out_.SetWordNum("決定厚", rd_.rdPAtsusa, "##0");
    const PlateThickness t = SslThicknessOf(state_, PlateChecks());
    out_.SetWordField("比較1", t.sign);
    out_.SetWordField("必要厚", t.required);
    out_.SetWordField("判定1", t.verdict);
}

void CribFrameDoc::WriteJoints()
{
    if (settings_.LimitState) {
        WriteLimitStateJoints();
        return;
    }
    // The bars ticked for the loaded direction.
    const RebarCheckValues& bars = RebarOf(rd_.rdShareCode == 3 ? 2 : 1);
    out_.InsertWordTemplate("NTugite.doc");
    out_.SetWordFieldBoth("節", Chapter());
    out_.SetWordFieldBoth("Wakuzai", rd_.rdFrameMaterial);
    // The bar's diameter as the lap length takes it (D16 is 15.9 mm).
    out_.SetWordNumBoth("φ", bars.Phi, "#0.0");
    out_.SetWordNumBoth("σsa", rd_.rdSigmaSa, "###0.0");
    out_.SetWordNumBoth("τoa", rd_.rdTauOa, "#0.00");
    out_.SetWordNumBoth("ld", bars.Ld, "###0");
    basHeiDoc::SetWordUnits(out_, state_, {basHeiDoc::WordUnit::BareStress});
}

void CribFrameDoc::WriteLimitStateJoints()
{
    using F = ProjectFormat;
    const JointLimitStateValues& j = settings_.Joint;
    const auto num = [&](const char* name, double value, const NumberFormat& f) {
        out_.SetWordNumBoth(name, value, f.Text());
    };
    // A bar's diameter as the formulas take it (D13 is 12.7 mm).
    const auto phai = [&] { out_.SetWordNumBoth("phai", j.Phai, "#0.0"); };
    out_.InsertWordTemplate("NTugiteSeinou1.doc");
    out_.SetWordFieldBoth("節", Chapter());
    out_.SetWordFieldBoth("TekkinName", j.TekkinName);
    num("n", j.n, F::Honsuu);
    phai();
    out_.SetWordNumBoth("c", j.c, "##0");
    out_.SetWordNumBoth("a", j.a, "##0");
    num("fyd", j.fyd, F::fyd);
    num("fck", j.fck, F::fck);
    num("Gammac", j.GammaC, F::Gamma);
    // Only the one "#fbod#": its numbered copies would take "#fbod_Ans#"
    // after it.
    out_.SetWordNum("fbod", j.fbodCalc, F::fbod.Text());
    // The bond strength is capped at 3.2 N/mm2; the cap line shows only when
    // the computed value (single precision, as the result holds it) exceeds it.
    if (static_cast<float>(j.fbodCalc) > 3.2f) {
        out_.SetWordFieldBoth("f", "∴f");
        out_.SetWordFieldBoth("Soeji", "bod");
        out_.SetWordFieldBoth("fbod_Ans", "= 3.2");
    }
    out_.SetWordFieldBoth("Wakuzai", rd_.rdFrameMaterial);
    if (j.StirrupsPlaced) {
        out_.InsertWordTemplate("NTugiteSeinou2.doc");
        out_.SetWordFieldBoth("StirrupName", j.StirrupName);
        num("nw", j.nw, F::Honsuu);
        num("As", j.StirrupAs, F::DanMenseki);
        num("s", j.s, F::s);
    }
    out_.InsertWordTemplate("NTugiteSeinou3.doc");
    out_.SetWordNumBoth("c", j.c, "##0");
    out_.SetWordNumBoth("a", j.a, "##0");
    out_.SetWordNumBoth("TugiteC", j.TugiteC, "##0");
    if (j.StirrupsPlaced) {
        out_.InsertWordTemplate("NTugiteSeinou4.doc");
        out_.SetWordNumBoth("cMin", j.TugiteC, "##0");
        phai();
        num("At", j.StirrupAs, F::DanMenseki);
        num("s", j.s, F::s);
        num("kc", j.kc, F::kc);
    } else {
        out_.InsertWordTemplate("NTugiteSeinou5.doc");
        // kc is worked from the joint's c, not from the cover.
        out_.SetWordNumBoth("c", j.TugiteC, "##0");
        phai();
        num("kc", j.kc, F::kc);
    }
    out_.InsertWordTemplate("NTugiteSeinou6.doc");
    num("kc", j.kc, F::kc);
    out_.SetWordNumBoth("Alpha", j.Alpha, "0.0");
    phai();
    out_.SetWordNumBoth("fbod", j.fbod, "0.000");
    num("fyd", j.fyd, F::fyd);
    out_.SetWordNumBoth("ld", j.ld, "0");
}

} // namespace tarvek::reaction::bodyreports
