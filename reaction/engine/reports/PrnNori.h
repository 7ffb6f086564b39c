#pragma once
// The crib-frame report on page forms: the entry the page-form dispatch runs
// for the site-cast and the shotcrete frame, the order of its chapters with
// the running chapter number, the opening summary pages and the list pages.
// The chapters themselves (design conditions to joints) live in their own
// files and share the run below.
//
// Every writer takes one CribRun: the page-form driver, the report state
// (ChapterNo, PrintKind, PrintUnit, FormPath, ...), the report data block the
// driver filled before the report, and the body's selectors decoded from the
// block's codes (the block stores a selector plus one; CribSelectors holds
// the body record's own value). Errors are thrown and reach the driver, which
// shows them; a writer never ends the report quietly.

#include "reaction/engine/ResultReportData.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/SectionCheckChapter.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tarvek::reaction {
struct HanryokuState;
}

namespace tarvek::reaction::bodyreports {

struct CribCheckValues;

// The body record's selectors as the body record holds them (not plus one).
struct CribSelectors {
    std::int16_t Type_Han = 0;     // 0 site-cast frame, 1 shotcrete frame (2.. other bodies)
    std::int16_t WakuCalcType = 1; // 0 limit state, 1 allowable stress
    std::int16_t Kouzou = 0;       // 0 continuous beam, 1 elastic foundation
    std::int16_t Buntan = 0;       // 0 both directions, 1 vertical only, 2 horizontal only
    std::int16_t Type_Danmen = 0;  // 0 one section, 1 a section per direction
    std::int16_t Type_Haikin = 0;  // 0 single, 1 double reinforcement
    std::int16_t KajuuBuntan = 0;  // 0 shared by ratio, 1 one direction, 2 shared equally
    std::int16_t IsSiji = 0;       // -1 bearing of the ground checked
    std::int16_t PPlate = 0;       // 3 SSL plate
    std::int16_t PIsCalc = 0;      // -1 anchor plate calculated
    // Stirrup designation of the load-sharing slots: [0] and [1] direction
    // 1, [2] direction 2.
    std::array<std::string, 3> StirrupNames{};
    // The report follows the automatic calculation's caution dialog.
    bool AutoCalcPrint = false;
    // Rebar text handed in by the automatic design; empty otherwise.
    std::string AutoRebarText;
};

// The common pages of all reaction-body reports (title page, allowable-stress
// summary pages), which the crib frame's opening pages run. The dispatch
// wires them to the common-page writer; tests record them.
class CribCommonPages {
public:
    virtual ~CribCommonPages() = default;
    // Title block on a new sheet.
    virtual void WriteTitlePage(const std::string& title, const std::string& frameText) = 0;
    // Each at the running position, which it moves below its page.
    virtual void WriteF100_2(long& position) = 0;
    virtual void WriteF100_3(long& position) = 0;
    virtual void WriteF100_4(long& position) = 0;
};

class CribChapters;

// One crib-frame report run on page forms.
struct CribRun {
    PrnRtn& Out;
    ReportState& State;
    const ResultReportData& Data;
    CribSelectors Sel;
    CribCommonPages* Common = nullptr; // required by the opening pages
    // W: the frame material name (GetWakuzaiName of the body).
    std::string FrameMaterial;
    // The frame's dimensions as the report data block holds them. Index 1
    // and 2 the beam directions; index 0 the computed beams' section (for
    // the section values) as the block's triples hold it.
    struct FrameValues {
        double Td = 0;                                                     // SekkeiAnchor
        std::array<double, 3> Spans{}, La{}, Lb{}, SpanLength{}, Length{}; // WakuKeijou items 1..5
        std::array<double, 3> B{}, H{}, D{}, Dc{};                         // DanmenKeijou b, h, d, d'
        double Jiban = 0;                                                  // K
        double HariDan = 0;                                                // E, mantissa
    } Frame;
    // The limit-state summary's inputs, all of the case.
    struct LimitState {
        // CDataSeinouKeisuu
        double fck = 0, Ec = 0, fyk = 0, Es = 0, fwyk = 0, Sigmaa = 0, k1 = 0, k2 = 0, Ecsd = 0;
        // CDataGammaKeisuu, index 1 ultimate, 2 serviceability (slot 0 unused)
        std::array<double, 3> GammaC{}, GammaS{}, Gammaa{}, Gammaf{}, Gammai{};
        std::array<double, 6> Gammab{}; // 1..5
        // CResSeinou design forces; kNotComputed when not computed
        double Md_Moment = -1.0e38, Md_MageHibi = -1.0e38, Vd_Sendan = -1.0e38, Vd_SendanHibi = -1.0e38;
        bool StirrupsArranged = false; // CDataStirrupRange::IsSelect -1
    } Seinou;
    // The chapters the frame runs; null: the chapter writers below.
    CribChapters* Chapters = nullptr;
    // What the rebar-stress, bearing, anchor-plate and joint chapters read;
    // null: those chapters refuse to write.
    const CribCheckValues* Checks = nullptr;
    // The case the performance-check sheets read (the ticked result item,
    // the check run, the limit-state values); null: those sheets refuse.
    const HanryokuState* Lib = nullptr;
};

namespace prnNori {

// ---- The report's frame and its own pages -------------------------------

// The entry of the page-form dispatch for Type_Han 0 and 1: opening pages,
// then the list (PrintKind 2) or the chapters in order with their numbers.
void PrintCribFrameReport(CribRun& run);
// Title block and summary pages.
void WriteOpeningPages(CribRun& run);
// Load chapter by beam model.
void WriteLoads(CribRun& run);
// Moment-and-shear chapters by beam model, directions and sections.
void WriteMomentShear(CribRun& run);
// Section check: performance-check sheets (limit-state crib frame) or the
// rebar-stress pages per direction.
void WriteSectionCheck(CribRun& run);
// The list: allowable-stress beam list or the limit-state result list.
void WriteList(CribRun& run);
// The report's chapters after the opening pages (PrintKind 1), numbered.
void WriteChapters(CribRun& run);

// Summary pages. Positions are the vertical start on the current sheet.
long WriteTitle(CribRun& run);
long WriteF100_1(CribRun& run, long position);
void WriteF100_5(CribRun& run, long position);
void WriteF100_5List(CribRun& run);
void FillF100_5Row(CribRun& run, const CResSeinouItem& item);
void WriteF100_5Range(CribRun& run, long position, const CResSeinouItem& item);
// Per-beam list page of the allowable-stress design.
void WriteBeamList(CribRun& run);
// The spacing of a list row's spacing text: the leading number before "(",
// 0 for "配置不可" or an empty text.
double ListRowSpacing(const std::string& spacingText);

// ---- Chapters, each in its own file --------------------------------------

// Performance-check sheets of the limit-state design.
void WriteN15S(CribRun& run);
// Design conditions (with Write113 on the same sheet), shape, materials,
// ground constants, bearing pressure.
void Write111(CribRun& run);
// The check-items form alone, stacked at the top offset on the sheet of the
// page before it (the block reports' load-sharing pages).
void Write113(CribRun& run, long position);
void Write121(CribRun& run);
void Write123(CribRun& run);
void Write124(CribRun& run);
void Write131(CribRun& run);
// Loads (continuous beam / elastic foundation).
void Write141(CribRun& run);
void WriteNS141(CribRun& run);
// Moments and shears. slot: 0 computed beams' section, 1 direction 1,
// 2 direction 2; subSection 2 or 3 (page heading).
void Write142_1(CribRun& run);
void Write142_3(CribRun& run);
// section 0: "(3)" after the beams' (1) and (2); else the chapter's section
// of that number.
void WriteN142_5(CribRun& run, int section = 0);
void WriteNS142(CribRun& run, std::int16_t slot, std::int16_t subSection);
void WriteNS143(CribRun& run, std::int16_t slot);
// Rebar stresses of a beam slot; commonSection 1: one section serves both
// directions and the heading names no beam.
void Write152(CribRun& run, std::int16_t slot, std::int16_t commonSection);
// Bearing stress under the plate, anchor plate, joints.
void Write171(CribRun& run);
void Write191(CribRun& run);
void WriteTugite(CribRun& run);

} // namespace prnNori

// The chapters as the report's frame runs them. Each runs the chapter writer
// of the same name; a test puts in one that records the order.
class CribChapters {
public:
    virtual ~CribChapters() = default;
    virtual void WriteN15S(CribRun& run) { prnNori::WriteN15S(run); }
    virtual void Write111(CribRun& run) { prnNori::Write111(run); }
    virtual void Write121(CribRun& run) { prnNori::Write121(run); }
    virtual void Write123(CribRun& run) { prnNori::Write123(run); }
    virtual void Write124(CribRun& run) { prnNori::Write124(run); }
    virtual void Write131(CribRun& run) { prnNori::Write131(run); }
    virtual void Write141(CribRun& run) { prnNori::Write141(run); }
    virtual void WriteNS141(CribRun& run) { prnNori::WriteNS141(run); }
    virtual void Write142_1(CribRun& run) { prnNori::Write142_1(run); }
    virtual void Write142_3(CribRun& run) { prnNori::Write142_3(run); }
    virtual void WriteN142_5(CribRun& run, int section = 0) { prnNori::WriteN142_5(run, section); }
    virtual void WriteNS142(CribRun& run, std::int16_t slot, std::int16_t subSection)
    {
        prnNori::WriteNS142(run, slot, subSection);
    }
    virtual void WriteNS143(CribRun& run, std::int16_t slot) { prnNori::WriteNS143(run, slot); }
    virtual void Write152(CribRun& run, std::int16_t slot, std::int16_t commonSection)
    {
        prnNori::Write152(run, slot, commonSection);
    }
    virtual void Write171(CribRun& run) { prnNori::Write171(run); }
    virtual void Write191(CribRun& run) { prnNori::Write191(run); }
    virtual void WriteTugite(CribRun& run) { prnNori::WriteTugite(run); }
};

// The section-check chapter as the other bodies' reports call it (the GRASP
// report): runs prnNori::WriteSectionCheck on the run.
class PrnNoriPages final : public PrnNori {
public:
    explicit PrnNoriPages(CribRun& run) : run_(run) {}
    void WriteSectionCheck() override { prnNori::WriteSectionCheck(run_); }

private:
    CribRun& run_;
};

} // namespace tarvek::reaction::bodyreports
