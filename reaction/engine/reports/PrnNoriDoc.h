#pragma once
// The crib-frame design-calculation report in Word, chapter by chapter: the
// opening summary pages and the lists, the design policy and check items
// (111, 113), the frame shape (121), the allowable stresses (123), the
// ground reaction coefficient (124), the bearing check (131), the loads
// (141), the moments and shears (142, 143) of both frame models, the section
// check (152, 153, the shear and stirrup pages, or the performance-check
// sheets of a limit-state design), the punching shear (171, 173), the anchor
// plate (191) and the rebar joints. Each chapter inserts its page templates
// and fills their placeholders from the report data block; the other
// bodies' Word reports call the chapters they share after setting their own
// body name.

#include "reaction/engine/ResultReportData.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/PrnCommon.h"
#include "reaction/engine/reports/PrnNori.h"
#include "reaction/engine/reports/PrnNoriPerformance.h"
#include "reaction/engine/reports/PrnNoriPlates.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/SectionCheckChapter.h"
#include "reaction/engine/reports/WordReport.h"

#include <array>
#include <optional>
#include <string>

namespace tarvek::reaction::bodyreports {

// What the chapters need beside the report data block: the body record's
// design method and plate shape, the data folder the plate figures are read
// from, and the results the block does not copy: the elastic length, the
// chosen rebar arrangement of each beam direction, the limit-state inputs
// and the ticked limit-state result's joint values and check sheets.
struct CribDocSettings {
    bool LimitState = false;  // WakuCalcType 0
    bool SquarePlate = true;  // PlateType 0
    std::string DataFolder;   // ends in a separator
    double ElasticLength = 0; // 1/β of a load shared by ratios (m)
    // Directions 1 and 2: the arrangement ticked in the result window.
    std::array<RebarCheckValues, 2> Rebar{};
    // The limit-state summary's materials, factors and design forces.
    CribRun::LimitState Seinou;
    // The joint values of the ticked limit-state result.
    JointLimitStateValues Joint;
    // The performance-check sheets of the ticked result; ChapterNo and
    // FormPath are the report's at the time the chapter runs.
    std::optional<PerformanceSheetSource> Performance;
};

class CribFrameDoc : public PrnNoriDoc {
public:
    // The crib-frame report's own run: the section check with a section per
    // direction leaves the chapter number advanced for the chapters after it.
    CribFrameDoc(PrnRtnDoc& out, ReportState& state, const ResultReportData& rd, CribDocSettings settings);
    // Another body's report borrowing chapters: the chapter number is read,
    // never changed (a section per direction numbers its second direction
    // one higher within the chapter only).
    CribFrameDoc(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd, CribDocSettings settings);

    // ---- Opening pages and lists ---------------------------------------------

    // The title block, the frame summary and the common summary pages (by
    // allowable stress) or the limit-state summary pages.
    void WriteOpeningPages(const CommonPagesValues& common);
    void WriteF100_1();
    // The limit-state materials, factors and forces; for the report also the
    // ticked result's row.
    void WriteF100_5();
    // The list: per-beam rows by allowable stress, the result rows by limit
    // state; then page numbers when they are printed.
    void WriteList();
    void WriteBeamList();
    void WriteF100_5List();
    // The page template of the frame summary.
    std::string FrameSummaryTemplate() const;

    // ---- Chapters ------------------------------------------------------------

    // Chapter 111, then the check items, then a page break.
    void WriteDesignPolicy();
    // Chapter 113, no page break of its own: section 1.3 after the design
    // conditions' load sharing (1.2), else 1.2 (the blocks' own pages state
    // the sharing under 1.1).
    void WriteCheckItems(bool afterLoadSharing = false);
    void WriteFrameShape();
    void WriteAllowableStresses();
    // Writes nothing unless the frame lies on an elastic floor.
    void WriteGroundReaction();
    void WriteBearingCheck();
    // Every "Td名" copy: "Td", or "Td'" when the anchor force is corrected.
    void SetTdSymbol();

    // Chapter 141 of the beam model: the loads on the loaded beams.
    void WriteBeamLoads();
    // Chapter 141 of the elastic floor, by the way the load is shared.
    void WriteElasticLoads();
    // The load chapter of the frame model.
    void WriteLoads();
    // The moment and shear chapters of the frame model and loaded beams.
    void WriteMomentShear();
    // Chapters 142 and 143 of the elastic floor for a direction (0 the
    // single case, 1, 2); item numbers the moment page's heading.
    void WriteElasticMoments(int direction, int item);
    void WriteElasticShears(int direction);
    // Chapter 142 of one beam direction (1 vertical, 2 horizontal), beam model.
    void WriteBeamForces(int direction);
    // The governing moment and shear of both directions ("N142_5").
    // section 0: "(3)" after the beams' (1) and (2); else the chapter's
    // section of that number.
    void WriteGoverningForces(int section = 0);
    // The moment and shear coefficients of the direction's span count.
    void SetSpanCoefficients(int direction);
    // "M'max" when the moment is reduced, else "Mmax".
    void SetMmaxSymbol();

    // The shear page of a direction (0 the single case, 1, 2) and, with
    // stirrups, its stirrup page; empty when the direction has none.
    std::string ShearPageTemplate(int direction) const;
    std::string StirrupPageTemplate(int direction) const;
    bool HasStirrups(int direction) const;

    // Chapters 171 and 173 on one page.
    void WritePunchingShear();
    void SetBearingArea(std::string_view field, double mm2);
    // Chapter 191 by plate kind, closed by one page break.
    void WritePlateChapter();
    void WriteSteelPlate(const std::string& templateName);
    void WriteKtbPlate();
    void WriteSslPlate();
    // The joint pages of the design method.
    void WriteJoints();

    // The section check: the performance-check sheets of a limit-state crib
    // frame, else the rebar stresses of the loaded directions. With a
    // section per direction the horizontal beams take the next chapter
    // number, which the chapter leaves advanced.
    void WriteSectionCheck() override;
    // Chapters 152, 153 and the shear pages of a direction (0 both
    // directions on one section, 1, 2); noLabel leaves the beam out of the
    // heading.
    void WriteBeamSectionCheck(int direction, bool noLabel);
    // A size of the section in the length the check works in (cm in
    // gravitational units).
    void SectionSize(std::string_view name, double mm);
    // The stresses page of a single reinforcement.
    void WriteSingleRebarStresses(int direction);

    // The template name of the frame-shape chapter (model prefix included).
    std::string FrameShapeTemplate() const;

private:
    bool Corrected() const { return rd_.rdHoseiCode == 2; }
    bool ElasticFloor() const { return rd_.rdStructCode == 2; }
    bool Gravitational() const { return state_.PrintUnit == 1; }
    const char* ElasticForcePicture() const;
    const char* GoverningForcePicture() const;
    bool CribFrame() const { return rd_.rdBodyType == 1 || rd_.rdBodyType == 2; }
    std::string Prefix() const { return ElasticFloor() ? "NS" : "N"; }
    std::string Chapter() const { return std::to_string(state_.ChapterNo + chapterStep_); }
    // The section check's moment in its working unit: 1 kN･m = 10⁶ N･mm,
    // 1 tf･m = 10³ kgf × 10² cm = 10⁵ kgf･cm.
    const char* MomentPower() const { return Gravitational() ? "5" : "6"; }
    double AppliedTd() const { return Corrected() ? rd_.rdTdDash : rd_.rdTd; }
    // The anchor plate's values from the block, as the thickness and the
    // SSL plate's moments are worked alike on both targets.
    CribCheckValues PlateChecks() const;

    const RebarCheckValues& RebarOf(int direction) const { return settings_.Rebar[direction == 2 ? 1 : 0]; }
    void WriteShearPages(int direction);
    void WriteLimitStateJoints();
    void FillF100_5Row(const CResSeinouItem& item, const std::string& suffix, bool list);

    PrnRtnDoc& out_;
    const ReportState& state_;
    ReportState* ownState_ = nullptr; // set when the report's run is this one's
    int chapterStep_ = 0;
    const ResultReportData& rd_;
    CribDocSettings settings_;
};

// The page forms of a writer made for the page-form target, filled into the
// Word templates of the same names: a page is its template, a field its
// placeholder and every numbered copy of it ("#name#", "#name_1#" ...),
// numbers take the SI picture without its trailing blanks (Word prints SI
// units as fixed text), and "節" takes ordinary digits. Positions, unit
// labels, figures and the script l belong to the page forms alone.
//
// The performance-check sheets reach Word through it. Given their source,
// it writes them as the Word templates hold them: the frame material's name
// alone where the page forms compose a sentence with it, the rebar material
// alone, the crack-width remark alone, no composed titles or subscripts, the
// shear-cracking verdict into "Hantei", the factors into "betad"/"betap",
// and no subscript blocks (N15S11_Mor, N15S11_Con).
class PageFormsOnWord final : public PrnRtn {
public:
    explicit PageFormsOnWord(PrnRtnDoc& out, const PerformanceSheetSource* sheets = nullptr)
        : out_(out), sheets_(sheets)
    {
    }

    void StartPage(const std::string& formPath, const std::string& formPage, int continued, long topOffset) override;
    void EndPage(int) override {}
    void NewPage() override { out_.NewPage(); }
    void PageBreak() override { out_.NewPage(); }
    void ContinueWhenFits() override { out_.ContinueWhenFits(); }
    void ContinueGroupWhenFits() override { out_.ContinueWhenFits(); }
    void InitReportWork() override {}
    bool SetField(std::string_view name, std::string_view text) override;
    void SetNumField(std::string_view name, double value, std::string_view picture) override;
    void SetUnitNumField(std::string_view name, double value, std::string_view gravity, std::string_view si) override;
    void SetUnitNumFieldRound(std::string_view name, double& value, std::string_view gravity,
                              std::string_view si) override;
    void SetTextField(std::string_view name, std::string_view text) override;
    void SetUnitLabelField(std::string_view) override {}
    void SetEllField(std::string_view) override {}
    // The first sheet's section and the bending sheet's figure as pictures
    // in Word; the other sheets' image fields have no place in their
    // templates.
    bool SetImageField(std::string_view name, const std::string& file) override;

private:
    PrnRtnDoc& out_;
    const PerformanceSheetSource* sheets_;
    std::string page_;
    bool skipped_ = false; // a page the Word report leaves out
};

} // namespace tarvek::reaction::bodyreports
