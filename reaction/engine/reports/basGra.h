#pragma once
// The design-calculation report of a GRASP body, in both targets: one table
// of pages and fields (GraspReportSteps), walked once onto page forms
// (basGra) and once into Word templates (basGraDoc). The values are the
// GRASP part of the report data block, which the drivers fill from the
// current record and the result window's hand-over before they call an
// entry.

#include "common/MessageSink.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/SectionCheckChapter.h"
#include "reaction/engine/reports/WordReport.h"
#include "reaction/engine/reports/WordUnits.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {

// Forces and stresses in the units of the case's unit system; lengths in m
// unless named Mm.
struct GraspReportValues {
    // texts
    std::string Chikumei;        // site
    std::string Sokusenmei;      // survey line
    std::string Bikou;           // remarks
    std::string RcName;          // RC plate
    std::string BasePlateName;   // steel plate ("ベースプレート")
    std::string LowerPlateName;  // lower base plate ("下部敷板")
    bool Representative = false; // a member is a factory row of representative values
    std::string BarName;         // "D16"
    std::string StirrupName;     // empty from the result window
    double StirrupSpacing = 0;
    // loads
    double Td = 0;        // SekkeiAnchor
    double TdDash = 0;    // HoseiAnchor
    double Zeta = 0;      // Hosei_H, degrees
    double Phi = 0;       // Hosei_V, degrees
    double Tt = 0;        // G_TL
    double TtPercent = 0; // G_TL_X
    // geometry
    double B = 0, BHalf = 0, A1 = 0, H = 0, D = 0;
    double Grasp_c = 0;                                // cover to the bar centre, mm
    double PlateB = 0, PlateBHalf = 0, PlateT = 0;     // b, b/2, t
    double LowerD = 0, LowerDHalf = 0, A2Overhang = 0; // D, D/2, a2
    double BMm = 0, HMm = 0, PlateBMm = 0, PlateTMm = 0, LowerDMm = 0;
    double Area = 0;      // A (ReportBearingArea), m2
    double PlateArea = 0; // A2, m2
    // RC plate
    double Qa = 0, Q = 0, W1 = 0, M1 = 0, S1 = 0, AsReq = 0;
    double BarCount = 0; // n
    double As = 0, SigmaS = 0, SigmaC = 0, Tau = 0, Tau0 = 0;
    // steel plate
    double Qu = 0, Qt = 0, W2 = 0, M2 = 0, S2 = 0, SigmaS1 = 0, TauS1 = 0;
    // allowables
    double SigmaCk = 0, SigmaCa = 0, TauA = 0, Tau0A = 0, SigmaSa = 0, SigmaSa1 = 0, TauSa1 = 0;
    // switches
    bool Corrected = false;      // the anchor force is corrected (Hosei not 0)
    bool IsSiji = false;         // the ground's bearing is checked
    bool SelectionSheet = false; // "受圧板選定書" ticked
    std::int16_t Grasp_dType = 0;
    double BarDiameterMm = 16; // the D16 diameter rounded to whole mm
};

// The field table.

enum class WordSetter { Num, NumAll, Field, FieldAll };

struct ReportField {
    std::string Name;     // the page form's field
    std::string WordName; // the Word placeholder's name
    bool IsNumber = false;
    double Number = 0;
    std::string FormText;
    std::string WordText;
    // Number pictures: gravitational and SI units of the page forms (one
    // picture for both when equal), and Word's in each system (the page
    // forms' without their blanks).
    std::string GravityPicture;
    std::string SiPicture;
    std::string WordPicture;
    std::string WordGravityPicture;
    WordSetter Setter = WordSetter::Field;
    // The targets it is written in.
    bool InForm = true;
    bool InWord = true;
};

struct ImageFieldValue {
    std::string Name;
    std::string File; // full path
};

// One sheet of a page form: the form's page ("" page 1) and its pictures.
struct FormSheet {
    std::string FormPage;
    std::vector<ImageFieldValue> Images;
};

struct ReportPage {
    std::string Name; // page form Name.jfm, Word template Name.doc
    std::vector<FormSheet> Sheets{FormSheet{}};
    std::vector<ReportField> Fields;     // on the (single) sheet
    std::vector<std::string> UnitLabels; // page forms only
    // Word: the unit kinds its template names, filled for the unit system.
    std::vector<basHeiDoc::WordUnit> WordUnits;
    bool WordBreakAfter = true;
    // The page goes on the chapter of the page before it (it opens none):
    // it follows on that sheet when all of it fits there.
    bool GoesOnChapter = false;
    // A short chapter: it follows on the sheet of the page before it when
    // all of it fits there, rather than leave most of a sheet empty.
    bool FollowsWhenFits = false;
    // The form's later pages follow its first on the sheet when they fit.
    bool SheetsShareWhenFit = false;
};

struct ReportStep {
    enum class Kind { Page, SectionCheck };
    Kind What = Kind::Page;
    // Not 0: ChapterNo is set to it before the step.
    std::int16_t ChapterBefore = 0;
    ReportPage Page;
};

// The pages in order, with the conditions of the values applied: a page or
// field that is not written is not in the list. `dataPath` is the data
// folder (ending in a separator) for the figures of the selection sheet.
std::vector<ReportStep> GraspReportSteps(const GraspReportValues& values, const ReportState& state,
                                         const std::string& dataPath);

// What the report's checks come to, for its summary and its closing
// chapter: that every one is satisfied, or which are not and that the
// members cannot be used (a value equal to its allowable passes).
std::string GraspConclusion(const GraspReportValues& values);

// The opening of both entries: the selectors of the shared section check
// set to their first choice, the stirrup rows only for a stirrup handed over.
void OpenGraspReport(const GraspReportValues& values, ReportState& state, SectionCheckSettings& section);

namespace basGra {
// The page-form report. Errors reach the caller.
void PrintGraspReport(PrnRtn& out, PrnNori& chapters, ReportState& state, SectionCheckSettings& section,
                      const GraspReportValues& values, const std::string& dataPath);
} // namespace basGra

namespace basGraDoc {
// The Word report. A failure ends the report and is shown through `sink`
// (the pages written so far stay in the document).
void PrintGraspReport(PrnRtnDoc& out, PrnNoriDoc& chapters, ReportState& state, SectionCheckSettings& section,
                      const GraspReportValues& values, MessageSink& sink);

// The message shown for a failed Word report.
inline constexpr const char* kWordFailedText = "GRASPの報告書をWordに出力できませんでした。";
} // namespace basGraDoc

} // namespace tarvek::reaction::bodyreports
