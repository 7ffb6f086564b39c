#pragma once
// The crib-frame design-calculation report in Word, chapter by chapter: the
// design policy and check items (111, 113), the frame shape (121), the
// allowable stresses (123), the ground reaction coefficient (124), the
// bearing check (131), the beam-model loads and forces (141, 142), the
// punching shear (171, 173), the anchor plate (191)
// and the rebar joints. Each chapter inserts its page templates and fills
// their placeholders from the report data block; the other bodies' Word
// reports call the chapters they share after setting their own body name.

#include "reaction/engine/ResultReportData.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/SectionCheckChapter.h"
#include "reaction/engine/reports/WordReport.h"

#include <string>

namespace tarvek::reaction::bodyreports {

// What the chapters need beside the report data block: the body record's
// design method and plate shape, and the data folder the plate figures
// are read from.
struct CribDocSettings {
    bool LimitState = false; // WakuCalcType 0
    bool SquarePlate = true; // PlateType 0
    std::string DataFolder;  // ends in a separator
};

class CribFrameDoc : public PrnNoriDoc {
public:
    CribFrameDoc(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd, CribDocSettings settings);

    // Chapter 111, then the check items, then a page break.
    void WriteDesignPolicy();
    // Chapter 113, no page break of its own.
    void WriteCheckItems();
    void WriteFrameShape();
    void WriteAllowableStresses();
    // Writes nothing unless the frame lies on an elastic floor.
    void WriteGroundReaction();
    void WriteBearingCheck();
    // Every "Td名" copy: "Td", or "Td'" when the anchor force is corrected.
    void SetTdSymbol();

    // Chapter 141 of the beam model: the loads on the loaded beams.
    void WriteBeamLoads();
    // Chapter 142 of one beam direction (1 vertical, 2 horizontal), beam model.
    void WriteBeamForces(int direction);
    // The governing moment and shear of both directions ("N142_5").
    void WriteGoverningForces();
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
    // Chapter 191 by plate kind, closed by one page break.
    void WritePlateChapter();
    void WriteSteelPlate(const std::string& templateName);
    void WriteKtbPlate();
    void WriteSslPlate();
    // The joint pages of the allowable-stress design.
    void WriteJoints();

    // The rebar-stress chapter is not written in Word yet: says so (throws
    // the stand-in text) instead of leaving the chapter out silently.
    void WriteSectionCheck() override;

    // The template name of the frame-shape chapter (model prefix included).
    std::string FrameShapeTemplate() const;

private:
    bool Corrected() const { return rd_.rdHoseiCode == 2; }
    bool ElasticFloor() const { return rd_.rdStructCode == 2; }
    bool Gravitational() const { return state_.PrintUnit == 1; }
    bool CribFrame() const { return rd_.rdBodyType == 1 || rd_.rdBodyType == 2; }
    std::string Prefix() const { return ElasticFloor() ? "NS" : "N"; }
    std::string Chapter() const { return std::to_string(state_.ChapterNo); }
    double AppliedTd() const { return Corrected() ? rd_.rdTdDash : rd_.rdTd; }

    PrnRtnDoc& out_;
    const ReportState& state_;
    const ResultReportData& rd_;
    CribDocSettings settings_;
};

} // namespace tarvek::reaction::bodyreports
