#pragma once
// Everything the reaction-body library keeps between two calls: the working
// copies of the case's two records, the current input objects the dialogs
// work on, the folders, the unit system, the flags the dialogs leave for the
// main program, the values of the last automatic run and the flags the
// start-up resets. One object per library; a test starts from a fresh one.

#include "common/NelvoData.h"
#include "reaction/engine/BracketCalc.h"
#include "reaction/engine/CalcPrep.h"
#include "reaction/engine/CaseObject.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanTables.h"
#include "reaction/engine/PedestalCalc.h"
#include "reaction/engine/ProductCatalogueCache.h"
#include "reaction/engine/RebarArrangement.h"
#include "reaction/engine/ResultReportData.h"
#include "reaction/engine/SteelWaleCalc.h"
#include "reaction/engine/basCalcGRASP.h"
#include "reaction/engine/dbHanryoku.h"
#include "reaction/engine/reports/ReportState.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::reaction {

class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;
class CDataSeinouKeisuu;
class CDataUragome;
class CResSeinou;
class CDataGenbaFrameList;
class GaisanLink;

struct HanryokuState {
    // ---- folders (each with its trailing separator, as the program gives them)
    std::filesystem::path DataPath;    // the library's data folder ("HanData\")
    std::filesystem::path MainEXEPath; // the program folder
    // The program's private temporary folder: the cost-estimate hand-off
    // file is written there.
    std::filesystem::path TemporaryPath;

    // ---- the current case
    typHanInf HanInf;
    typHan2Inf Han2Inf;
    std::int16_t UnitType = 0; // 1 SI, 0 gravitational units

    // ---- what the dialogs leave for the main program (see clsHanryoku::ReturnFlag)
    bool IsReturnOther = false; // the user asked for the other dialog
    bool IsReturnAuto = false;  // the settings dialog asked for the automatic calculation

    // ---- objects the dialogs and windows work on; the Cur... objects are the
    // caller's container's own, so that what a dialog stores through the
    // library's named operations reaches the caller. Read through State(),
    // they are const.
    std::shared_ptr<GaisanLink> GaisanObject;
    bool IsPrintPageNo = false;
    std::string SelectTekkin; // designation the result windows preselect; "" none
    std::shared_ptr<tarvek::NelvoData> NelvoData;
    CaseObject<CDataDanmenCommon> CurDanmenCommon;
    CaseObject<CDataTekkinRange> CurTekkinRange;
    CaseObject<CDataStirrupRange> CurStirrupRange;
    CaseObject<CDataSeinouKeisuu> CurSeinouKeisuu;
    CaseObject<CDataUragome> CurUragome;
    std::shared_ptr<CResSeinou> CurResSeinou;

    // ---- the allowable-stress arrangement
    // The working values the arrangement last took from HanInf (zero until then).
    calcprep::RebarWork RebarWork{};
    // The arrangement table the result window shows and the reports read:
    // per bar size the record of direction 1, then that of direction 2.
    rebar::HaikinKekka HaikinKekka{};

    // ---- the automatic runs
    bool IsAutoCalc = false; // standard sections are being tried; stop at the first passing arrangement
    // The automatic result: the first passing single arrangement since the
    // automatic calculation last reset it.
    bool AutoHanOK = false;
    std::string AutoBars;
    std::int16_t AutoBarCnt = 0;
    std::string AutoStirrup; // "" when no stirrups
    std::int16_t AutoStirrupSpc = 0;
    float CurAncNukikei = 0.0f;         // box-out diameter kept free of bars (mm)
    std::int16_t CurKasouHariLimit = 0; // virtual-beam width limit rule in force
    float CurKasouHariHaba = 0.0f;      // virtual beam width before its limit (mm), for the reports
    // The elastic length 1/β (m) of the last chain that shared the anchor
    // force by ratios on elastic ground, for the reports; kept until the
    // next such chain.
    float ReportElasticLength = 0.0f;

    // ---- lists and tables
    std::vector<std::string> HanNameList; // body-type names by Type_Han; empty before the first DataInit
    std::shared_ptr<CDataGenbaFrameList> StandardFrameList;

    // ---- the catalogue tables (steel sections, rebar, allowables, GRASP,
    // precast products), read from DataPath at every DataInit
    HanTables Tables;
    // The GRASP members of dbHanryoku (RC plates, base plates, lower base
    // plates), read with the tables.
    GraspMemberTables GraspMembers;

    // ---- reset by every DataInit
    // [0]: the allowable-stress rebar arrangement tries bar counts in steps
    // of 2 (else 1). Nothing but DataInit writes them.
    std::array<bool, 2> TekkinStepFlags{};
    bool IsSteelWaleReport = false; // the report entry prints the steel-wale report
    // Which part of the steel wale the report prints (0 the wale); set with
    // IsSteelWaleReport by clsHanryoku::RunSteelWaleReport.
    std::int16_t SteelWaleReportKind = 0;
    bool IsPrinterFontsChecked = false; // the report set-up has scanned the printer's fonts

    // ---- the precast product selection of the layout search
    // The catalogues the selection reads, one snapshot per file for a search.
    ProductCatalogueCache ProductCatalogues;

    // ---- the steel wale's brackets: the loads and the weld of the last
    // bracket calculation, with the lever arms and the allowable stress the
    // bracket form gave (kept for the forms and the report)
    BracketValues Bracket;
    // ---- the steel pedestal and its bearing plate: the last computation
    PedestalResults Pedestal;

    // ---- the steel wale's members: the working record of the member check
    // (with the allowables in force) and, once a member is chosen in the
    // result window, a copy of that member's record; and one record per row
    // of the result window's member grid (element i is row i + 1). Worked
    // out again at every opening of the result window, never stored with
    // the case.
    typKHKekka KHKekkaSel;
    std::vector<typKHKekka> KHKekkaList;

    // ---- GRASP: the automatic record the check writes into while the
    // layout search sizes a body (its AnchorPow is 0 for the dialog and the
    // result window), and what the last check worked out
    typHanAutoG HanAutoG;
    basCalcGRASP::GraspCheckResult GraspResult;
    basCalcGRASP::GraspVerdicts GraspResultNG{};
    // Why the GRASP sizing of this search could not run, until the search
    // takes it; offered once per search.
    std::string GraspSizingFailure;
    bool GraspSizingFailureOffered = false;

    // ---- what the result windows leave for the reports and the drawing
    // hand-off (overwritten by the next output)
    ResultReportData ReportData;
    // The reports' run settings and running values (form folder, unit
    // system, kind, chapter number, body words), set by the page-form and
    // Word drivers before a body's writer runs. The page-number switch, the
    // steel-wale switch and the font check stay the fields above.
    bodyreports::ReportState Report;
};

} // namespace tarvek::reaction
