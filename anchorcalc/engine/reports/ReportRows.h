#pragma once
// What the report reads of the last calculation, checked: a result row and
// the method, tendon and inclination entries it points to. An index outside
// its list is a VbError 9 that names the list and the index, which the
// report shows as its print error instead of reading past the list.
//
// AncResultRow is the result row under the names the report's layouts are
// written in; ToAncResultRow is the one place that maps them to typCALRES.

#include "anchorcalc/engine/AnchorState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor::basReport::ReportRows {

struct AncResultRow {
    std::int16_t intKekka = 0;      // tendon status: -1 no usable specification
    std::int16_t intKeikakuIdx = 0; // inclination entry
    std::int16_t intKouhouIdx0 = 0; // method entry of the class head
    std::int16_t intKouhouIdx = 0;  // method entry of the method
    std::int16_t intTendonIdx = 0;  // tendon entry
    std::int16_t intMethod = 0;     // method kind 0..23
    std::int16_t intStaNo = 0;      // sub-type within the method entry
    std::int16_t intCode = 0;       // method group code
    float sngTd = 0.0f;             // design anchor force
    float sngLsa = 0.0f;            // tendon bond length
    std::int16_t intLsaErr = 0;
    float sngLaG = 0.0f; // ground bond length
    std::int16_t intLaErr = 0;
    float sngLA = 0.0f; // anchor body length
    float sngLf = 0.0f; // free length, 0 none
};

AncResultRow ToAncResultRow(const typCALRES& row);

const typCALRES& Row(const AnchorState& state, int row);
const typTMSTINF& Method(const AnchorState& state, int entry);
const typTMSTSTA& SubType(const typTMSTINF& method, int staNo);
const typTENDONINF& Tendon(const AnchorState& state, int entry);
float Angle(const AnchorState& state, int entry);

// The drilling class 0..4 of a sub-type: its drilling-kind text read as a
// number, rounded; a text that is no number reads as 0.
std::int16_t DrillClass(const typTMSTSTA& sub);

// The SSL values of a result row under the names the SSL chapters are
// written in; ToSslResultRow maps them from typCALRES.
struct SslResultRow {
    float sngPmax = 0.0f;          // SSL-M/P: maximum load from qu
    float sngP0 = 0.0f;            // SSL-M/P: load the anchor body carries
    float sngShiatuMenseki = 0.0f; // SSL-M/P: bearing area
    float sngHr = 0.0f;            // SSL-M/P: adopted closure length, 0 none
    std::int32_t lngRes_la = 0;    // SSL-CE/QSA: la in whole mm
    float sngLaMax = 0.0f;         // larger of la and the tendon-side length
    std::uint8_t bytExtention = 0; // SSL-CE: extension kits
    float sngGroutArea = 0.0f;     // grout section area (mm2)
    float sngL2n = 0.0f;           // required bond length (mm)
    float sngL2 = 0.0f;            // adopted L2 (mm)
    float sngL2L3 = 0.0f;          // SSL-CE L2 + L3, QSA L2 (mm)
};
SslResultRow ToSslResultRow(const typCALRES& row);

// The drilling diameter dA (mm) the report prints: the entered one, else
// the tendon's of the drilling class (a class outside intSaku names it).
std::int16_t DrillDiameter(const AnchorState& state, const typTENDONINF& tendon, int drillClass);
// The specification's drilling diameter (mm) of drilling class 0..4.
std::int16_t StandardDrillDiameter(const typTENDONINF& tendon, int drillClass);
// The length per load-bearing body lab the report prints (KTB, SuperMC): the
// fixed La of the length dialog shared by the tendon's bodies, else the
// row's own (its sngLsa).
float LengthPerBody(const AnchorState& state, const typCALRES& row, const typTENDONINF& tendon);

// What the printed report and the Word report both read and decide the same
// way.

// The rounding unit of the anchor body length: the ground-bond entry the
// design standard names (bytAssType), not the unit system's; a standard
// outside the entries names usrCond.
float RoundingUnit(const AnchorState& state);

// Td and a stress as the SI-worked formulas take them (the la and L2n of
// SSL-CE and QSA, the lsa and lsa' of RSI, the wedge's la1 and la2): in kN
// and N/mm2 in both unit systems (a gravitational case's tf and kgf/cm2
// taken into SI), with the pictures the pages print them in, and the note
// a gravitational page prints beside them: the case's own values, the
// stress under `symbol`, and the factors (empty in SI).
struct BearingFormulaValues {
    float td = 0.0f;
    float tau = 0.0f;
    const char* tdPicture = "###0.0";
    const char* tauPicture = "###0.00";
    std::string note;
};
BearingFormulaValues BearingFormula(const AnchorState& state, float td, float tau, const char* symbol = "τ");
// The tendon bond formula of an RSI row (lsa), on the row's own τb.
BearingFormulaValues RsiBondFormula(const AnchorState& state, const typCALRES& row);

// A force of the case (tf in gravitational units) in the kN the expansion
// anchors' fracture load and closure length are worked in, and the note a
// gravitational page prints under them (empty in SI).
float ForceWorkedInKilonewtons(const AnchorState& state, float force);
std::string ForceConversionNote(const AnchorState& state, float td);

// Whether the tendon check of a row is written strand by strand: strand
// tendons, but not those of the methods whose loads are the whole tendon's.
bool StrandChecked(const typCALRES& row);

// The SEEE specifications of sub-type 2 (F-TA) or 3 (F-UA) in key order,
// from the library's catalogue snapshot, which reloads itself after an edit
// of the catalogue. 0 read, 1 the catalogue could not be read, 2 no rows of
// the type (or a read met the end early); `rows` is empty unless 0.
std::int16_t LoadSeeeSpecs(AnchorState& state, std::int16_t subType, std::vector<typTENDONINF>& rows);

// The restraint formula of a landslide case's effects: the stem of its page
// ("地すべり8-31") and the denominator Pr is divided by, its two terms
// joined by `plus`. No effect at all: an empty stem.
struct RestraintFormula {
    std::string stem;
    std::string denominator;
};
RestraintFormula ChooseRestraintFormula(const typANCINF& inf, double beta, std::string_view plus);

// The loads of one load-bearing body of a KTB or SuperMC tendon: the whole
// tendon's (`whole`, in the report's force unit) shared by its n bodies, as
// the check "0.60・(Tus・n)" reads them: its Tus is a body's, n the number of
// bodies. The catalogue's sub-type loads are a strand's; a body of these
// methods holds a pair of strands. n 0 or less keeps the whole.
float LoadPerBody(float whole, std::int16_t bodies);
// "(366.000×2)": a body's load times the bodies, as the check line puts
// them in; the whole load alone when the tendon has no bodies. The body's
// load is printed as LoadShareText does with the line's factor.
std::string BodyLoadsText(float whole, std::int16_t bodies, float factor);
// One of `parts` equal shares of a whole tendon's load (in the report's
// force unit), printed with the fewest decimals, three at least, that make
// `parts` times the printed share give the whole to its thousandth, so that
// a check putting in the whole agrees with its legend: the catalogue rounds
// a tendon and its strand to a whole kgf each, and 3 × 18.661 tf would read
// 55.983 beside a tendon of 55.982 tf. With a factor above 0 the share
// must also give the factor times the whole to its thousandth, as a check
// line "0.60×(37.3215×2) = 44.786" that puts the shares in reads. Parts 0
// or less: the whole.
std::string LoadShareText(double whole, int parts, double factor = 0.0);
// The per-strand load of a strand tendon's legend, from the catalogue's
// strand load and tendon load (kgf or N) and the strand count text of the
// name: the strand's load when N times it is the tendon's; the tendon's
// share (LoadShareText) when the two were rounded apart, the strand's load
// being that share to a whole kgf or N; the strand's own load when it is no
// such share (a catalogue edited by hand) or the name gives no count.
std::string StrandLoadText(std::int32_t strand, std::int32_t whole, const std::string& strandCount);
// Whether a strength-class bond table (SSL, QSA) is to be shown with its SI
// places although the report is in gravitational units (`unit` 0): its
// gravitational places are all empty, as those of the QSA criteria always
// are, and its SI ones are not.
bool BondTableInSiOnly(const typIniSK03& table, std::size_t unit);
// What a body holds, as the legend names it: "より線1対あたり" for KTB (a
// pair of strands), "耐荷体1個あたり" for SuperMC.
const char* PerBodyText(std::int16_t method);

// The checks of the report that a row with a specification fails, each a
// phrase naming the check, its values and its verdict ("… ・・・ OUT"): the
// QSA bearing body shorter than its required bond length, an SSL-M or
// SSL-P anchor body that cannot carry Td or takes no closure length, a
// wedge anchor whose la cannot be placed. Empty for a row every check of
// its report passes, and for a row without a specification.
std::vector<std::string> FailedChecks(const AnchorState& state, const typCALRES& row);

// QSA: whether the required bearing-body bond length L2n exceeds the
// standard L2s (its bond check is OUT).
bool QsaBondShort(const AnchorState& state, const typCALRES& row);
// The conclusion of a QSA bond check that is OUT, in the three places the
// page has for its conclusion ("以上より、", ...), and the remark the anchor
// body length's decision adds where it names that check.
std::array<std::string, 3> QsaShortConclusion();
std::string QsaShortRemark();

// The note under the result table of a row: why it has no specification,
// or the checks it fails (FailedChecks); empty for a row that passes.
std::string ResultNote(const AnchorState& state, const typCALRES& row);

// The anchor body length La as the result tables print it (to 0.1 m),
// marked "OUT" when the row fails a check of the report.
std::string ResultBodyLength(const AnchorState& state, const typCALRES& row, float la);

// The drilling diameter dA of the conditions' line as both targets print
// it: the diameter given in the input, else the row's specification's for
// the drilling class, with its unit; a dash and why there is none for a
// row without a specification (or a specification without a diameter for
// the class).
struct DrillDiameterText {
    std::string value;
    std::string unit;
};
DrillDiameterText DrillDiameterLine(const AnchorState& state, const typCALRES& row, int drillClass);

// The calculation takes the design anchor force up to 0.1 of its unit; the
// formula's own result, from the values the page prints, differs from it.
// The note beside the result line when it does ("※ 31.93 tf/本 を 0.1 tf
// 単位に切り上げ"), so that the arithmetic can be redone; empty when the two
// agree to the printed decimals or the formula is not printed.
std::string AnchorForceRoundingNote(const AnchorState& state, const typCALRES& row);

// Where the chapters of a row share a page in both targets. The
// insufficient horizontal force takes a few lines (the landslide's force
// fills its page): a KTB or SuperMC row draws it on under the drilling
// diameter (their bond chapter fills the next page), any other row goes on
// from it into the short chapter that checks Td next (the SSL fracture
// load, or the tendon's allowable tension), so that neither stands alone
// on a page that is mostly empty.
bool FrictionGoesOnIntoAnchorForce(const AnchorState& state, const typCALRES& row);
bool AnchorForceGoesOnIntoNextChapter(const AnchorState& state, const typCALRES& row);
// The printed chapter of the required force ends its page under the
// geotechnical standard, whose friction basis fills the next one with its
// tables. A wedge, KTB or SuperMC row has no bond stress table under its
// conditions: for an insufficient horizontal force (a few lines) the
// friction basis goes on under them on the same page. A KTB or SuperMC row
// then carries its anchor force under the drilling diameter, which together
// with the whole friction basis is more than a page: its page ends under
// the friction table, and the safety factor, the diameter and the anchor
// force share the next one (else the conditions stood alone on a page a
// third full).
bool RequiredForceGoesOnIntoFriction(const AnchorState& state, const typCALRES& row);
bool FrictionTableEndsItsPage(const AnchorState& state, const typCALRES& row);
// The printed tendon check of an SSL-M or SSL-P row is a few lines: their
// closure length chapter goes on under it on the same page.
bool TendonCheckGoesOnIntoNextChapter(const typCALRES& row);

// The legend under the design anchor force of an insufficient horizontal
// force: the symbols of its formula, the interval a only for a force per
// metre (bytHorUnit 0).
std::string HorizontalForceLegend(std::uint8_t horUnit);

// The standard a method is designed to ("SSLアンカー協会" for SSL-CE, -M and
// -P; "地盤工学会" for RSI, wedge and QSA; else by the case's standard, 0
// "地盤工学会", 1 "日本建築学会", any other "").
std::string AppliedStandard(std::int16_t method, std::uint8_t assType);
// The support type of a method ("摩擦引張型" unless the method says otherwise).
const char* SupportType(std::int16_t method);

// Advances the heading counters at `level` (0 chapter, 1 section, 2
// subsection, the lower ones cleared) and gives the number text ("3",
// "3．1", "3．1．2"); any other level changes nothing and gives none.
std::optional<std::string> AdvanceHeading(std::array<std::int16_t, 3>& counters, std::int16_t level);

} // namespace tarvek::anchor::basReport::ReportRows
