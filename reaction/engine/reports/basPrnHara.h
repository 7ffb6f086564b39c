#pragma once
// The steel wale report in both targets: the wale chapter (design
// calculation or list of the member candidates), the bracket chapter and
// the pedestal chapter. Every page is one table of fields (the page form's
// name and the Word placeholder's, the value, the gravitational and SI
// pictures of the page form, Word's picture and setter, the targets it is
// written in); SteelWaleReportPages lists the pages of a report in order
// with their placement, and one walker per target writes them (basPrnHara
// onto page forms, basPrnHaraDoc into Word templates).
//
// The values come in as plain records (SteelWaleReportValues), which the
// report drivers fill from the current case, the chosen wale member, the
// bracket results and the pedestal results right before they call an
// entry; the writers change nothing outside the report.

#include "common/MessageSink.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {

// One wale member's results as the member check leaves them (the chosen
// member, or one candidate of the list). Lengths mm; forces, moments and
// stresses in the units of the case's unit system; Zx, Zy mm³ in SI and cm³
// in gravitational units.
struct WaleMemberValues {
    double H = 0, B = 0, t1 = 0, t2 = 0;     // catalogue dimensions
    double W = 0;                            // mass per metre (kg/m)
    double SigmaSa = 0, TauSa = 0;           // allowable stresses
    double n = 0, m = 0;                     // eccentricities of the action point
    double d2 = 0, d1 = 0;                   // automatic n and m only
    double Hc = 0, Bc = 0, t1c = 0, t2c = 0; // after corrosion
    double Zx = 0, Zy = 0;
    double Awebmm = 0, Aframm = 0, Awebcm = 0, Afracm = 0;
    double Tdx = 0, Tdy = 0;
    double w1 = 0, P1 = 0, M1a = 0, M1b = 0, S1a = 0, S1b = 0; // upper wale
    double w2 = 0, P2 = 0, M2a = 0, M2b = 0, S2a = 0, S2b = 0; // lower wale
    double SyA = 0, SyB = 0;
    double Mx1max = 0, Sx1max = 0, Mx2max = 0, Sx2max = 0, Mymax = 0, Symax = 0;
    double Sigma1 = 0, Tau1 = 0, Sigma2 = 0, TauX2 = 0, TauY2 = 0;
};

// A member record of the member check (typKHKekka, whose fields bear the
// same names) as the report takes it.
template <class Kekka> WaleMemberValues WaleMemberOf(const Kekka& k)
{
    WaleMemberValues v;
    v.H = k.H, v.B = k.B, v.t1 = k.t1, v.t2 = k.t2, v.W = k.W, v.SigmaSa = k.SigmaSa, v.TauSa = k.TauSa;
    v.n = k.n, v.m = k.m, v.d2 = k.d2, v.d1 = k.d1, v.Hc = k.Hc, v.Bc = k.Bc, v.t1c = k.t1c, v.t2c = k.t2c;
    v.Zx = k.Zx, v.Zy = k.Zy, v.Awebmm = k.Awebmm, v.Aframm = k.Aframm, v.Awebcm = k.Awebcm, v.Afracm = k.Afracm;
    v.Tdx = k.Tdx, v.Tdy = k.Tdy;
    v.w1 = k.w1, v.P1 = k.P1, v.M1a = k.M1a, v.M1b = k.M1b, v.S1a = k.S1a, v.S1b = k.S1b;
    v.w2 = k.w2, v.P2 = k.P2, v.M2a = k.M2a, v.M2b = k.M2b, v.S2a = k.S2a, v.S2b = k.S2b;
    v.SyA = k.SyA, v.SyB = k.SyB;
    v.Mx1max = k.Mx1max, v.Sx1max = k.Sx1max, v.Mx2max = k.Mx2max, v.Sx2max = k.Sx2max;
    v.Mymax = k.Mymax, v.Symax = k.Symax;
    v.Sigma1 = k.Sigma1, v.Tau1 = k.Tau1, v.Sigma2 = k.Sigma2, v.TauX2 = k.TauX2, v.TauY2 = k.TauY2;
    return v;
}

// The bracket results, element 0 the upper bracket, 1 the lower (SI: mm,
// kN, kN·mm, N/mm²); for angle brackets those of the size chosen for each.
struct BracketReportValues {
    using Pair = std::array<double, 2>;
    Pair Theta{}, DB1{}, DB2{}, Pa{};
    Pair WDash{}, N1{}, N2{};
    // plate: Z (mm³), Ap (mm²), M, S, σ, τ
    Pair Z{}, Ap{}, M{}, S{}, Sigma{}, Tau{};
    // angle: RA, NAB, NAC, σt, Ld, λ, σca, σcas (short-term), σcau (used), σc
    Pair RA{}, NAB{}, NAC{}, SigmaT{}, Ld{}, Lambda{}, SigmaCa{}, SigmaCas{}, SigmaCau{}, SigmaC{};
    // the section: angle H, B, t, A, ix; plate BC, AB, t
    Pair H{}, B{}, t{}, A{}, ix{};
    double SigmaSa = 0, TauSa = 0; // of the bracket steel
    double Sigma0 = 0;             // the long-term bending allowable of the diagonal's formula
    // the weld of the lower bracket
    double TauaTable = 0, TauaDash = 0, Throat = 0;
    double ZDash = 0, ADash = 0, Mw = 0, Sw = 0, SigmaW = 0, TauW = 0, SigmaR = 0;
};

// The pedestal and its bearing plate (N and mm in SI).
struct PedestalReportValues {
    double Mmax = 0, SA = 0, SB = 0;
    double h1Req = 0, h2Req = 0, h3Req = 0;
    double SigmaSa = 0, TauSa = 0; // of the bracket steel
    // model 0
    double X = 0, bes = 0, bes2 = 0, lr = 0, t2ShearReq = 0;
    double XDash = 0, DrXDash = 0, beM = 0, MmaxPlate = 0, t2BendReq = 0;
    // models 1 and 2
    double w = 0, Bload = 0, M = 0, S = 0, Z = 0, A = 0, Sigma = 0, Tau = 0;
};

struct SteelWaleReportValues {
    // Which chapters (0 wale; 1 wale, bracket; 2 bracket; 3 all three; 4
    // pedestal), from HanryokuState::SteelWaleReportKind.
    std::int16_t Kind = 0;
    typHanInf Rec;                      // the current case
    typHan2Inf Rec2;                    // KH_S_lr, KH_S_LB
    WaleMemberValues Sel;               // the chosen member
    std::vector<WaleMemberValues> List; // the candidates in grid order
    BracketReportValues Bracket;
    PedestalReportValues Pedestal;
};

// ---- the field tables

enum class FormSetter { None, Num, Unit, UnitRound, Text, Label, Ell, Image };
enum class WordSetterKind { None, Num, NumAll, NumBoth, NumAllRound, Field, FieldAll, FieldBoth, Picture };

struct SteelWaleField {
    std::string Name;     // the page form's field
    std::string WordName; // the Word placeholder's name
    double Number = 0;
    std::string FormText; // texts, and the picture file of an image
    std::string WordText;
    std::string GravityPicture, SiPicture, WordPicture;
    FormSetter Form = FormSetter::Text;
    WordSetterKind Word = WordSetterKind::Field;
    double PictureSize1 = 0, PictureSize2 = 0;
};

struct SteelWalePage {
    std::string Name;     // page form Name.jfm, Word template Name.doc
    std::string FormPage; // "" page 1 of the form
    // Page forms: 0 the top of a sheet, -1 on the sheet of the page before
    // (at TopOffset when not 0).
    int Continued = 0;
    long TopOffset = 0;
    bool InitBefore = false;   // page forms: a fresh work file and page counter first
    bool NewSheetAfter = true; // page forms: the sheet is complete after it
    bool InWord = true;        // the figure page of a form is no Word template
    bool WordBreakBefore = false;
    bool WordBreakAfter = true;
    // The page goes on the chapter of the page before it (it opens none):
    // it follows on that sheet when all of it fits there, on the page forms
    // with the pages placed below it on its sheet.
    bool GoesOnChapter = false;
    std::vector<SteelWaleField> Fields;
};

// The rows of the candidate list's page form and template ("OI_1"); a list
// beyond them goes on on another sheet of the page, rows from 1.
inline constexpr int kCandidateRows = 25;

// The pages of the report in order, with every condition applied.
// `dataPath` is the data folder (ending in a separator) of the figures.
std::vector<SteelWalePage> SteelWaleReportPages(const SteelWaleReportValues& values, const ReportState& state,
                                                const std::string& dataPath);

// The chapters' page names by their case, for the drivers and the tests.
// The shears (R6, R8) stand on the sheet of the moments, below them: their
// page forms begin where the moments' end.
struct WaleLoadCasePages {
    std::string R5, R6, R7, R8;
};
WaleLoadCasePages WaleLoadCase(const typHanInf& rec);

namespace basPrnHara {
// The page-form report. A failure (a missing page form, a driver's error)
// ends the report, is shown through `sink` and gives false: the driver then
// neither previews nor prints the short report.
bool PrintSteelWaleReport(PrnRtn& out, const ReportState& state, const SteelWaleReportValues& values,
                          const std::string& dataPath, MessageSink& sink);

inline constexpr const char* kFormFailedText = "鋼製腹起こしの報告書を作成できませんでした。";
} // namespace basPrnHara

namespace basPrnHaraDoc {
// The Word report. A failure ends the report, is shown through `sink` and
// gives false: the driver then saves nothing (neither does it after a
// cancel, ReportState::WordCanceled).
bool PrintSteelWaleReport(PrnRtnDoc& out, const ReportState& state, const SteelWaleReportValues& values,
                          const std::string& dataPath, MessageSink& sink);

inline constexpr const char* kWordFailedText = "鋼製腹起こしの報告書をWordに出力できませんでした。";
} // namespace basPrnHaraDoc

} // namespace tarvek::reaction::bodyreports
