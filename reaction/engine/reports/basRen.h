#pragma once
// The continuous plate's design-calculation report and list (bodies of
// Type_Han 4) in both targets. Its own pages are the summary form, the
// load-sharing page, the design-load page and the bearing page; the rest
// comes from the crib-frame chapters (design conditions and loads of the
// elastic-floor model, section forces, section check, anchor plate) and
// from the flat plate block's and cross block's pages (allowable stresses,
// virtual beam width, punching shear, the elastic-floor summary), which the
// report reaches through PlateBorrowedPages / PlateBorrowedPagesDoc.
//
// Errors throw: the page-form driver shows them, the Word driver saves
// nothing. The Word report names the page that failed.

#include "common/MessageSink.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/ResultReportData.h"
#include "reaction/engine/reports/CribFigures.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/PrnNori.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"

#include <array>
#include <string>

namespace tarvek::reaction::bodyreports {

class CribFrameDoc;

// The load-sharing page as the data block's codes choose it: the form, the
// top offset of the safety statement stacked below it, and its sentences.
// Single: one sentence into "負担1"; else up to four into "荷重負担1" .. 4.
struct PlateLoadSharing {
    std::string Form;
    long SafetyStatementAt = 0;
    bool Single = false;
    std::array<std::string, 4> Sentences{};
};
PlateLoadSharing PlateLoadSharingOf(const ResultReportData& d);
// The same sentences as the Word report prints them (ASCII digits in
// "1方向" and "2方向").
std::string WordDigits(std::string sentence);

// The other blocks' pages the continuous plate prints on page forms.
class PlateBorrowedPages {
public:
    virtual ~PlateBorrowedPages() = default;
    // The allowable-stress page of the flat plate block ("H124"), its
    // heading numbered with `prefix`.
    virtual void WriteAllowableStresses(const std::string& prefix) = 0;
    // The virtual beam width page of the flat plate block ("H141_n").
    virtual void WriteVirtualBeamWidth() = 0;
    // The punching-shear page of the flat plate block ("H181").
    virtual void WritePunchingShear() = 0;
    // The cross block's elastic-floor summary ("JJ100_1S") started stacked
    // at `top`; returns the height it adds. The caller's next EndPage draws it.
    virtual long WriteElasticSummary(long top) = 0;
};

// The same in Word.
class PlateBorrowedPagesDoc {
public:
    virtual ~PlateBorrowedPagesDoc() = default;
    virtual void WriteAllowableStresses(const std::string& prefix) = 0;
    virtual void WriteVirtualBeamWidth() = 0;
    // Begins on a page of its own (its page break comes first).
    virtual void WritePunchingShear() = 0;
    // The cross block's elastic-floor constants page ("JJ100_1S.doc").
    virtual void WriteJJ100_1S() = 0;
};

// One continuous-plate run on page forms.
struct PlateRun {
    PrnRtn& Out;
    ReportState& State;
    const ResultReportData& Data;
    // The crib-frame run over the same state, for the shared chapters and
    // the common title-sheet pages.
    CribRun& Crib;
    PlateBorrowedPages& Borrowed;
};

namespace basRen {

// The entry of the page-form dispatch for Type_Han 4.
void PrintContinuousPlateReport(PrnRtn& out, HanryokuState& lib);
// The same with the borrowed pages given.
void PrintContinuousPlateReport(PrnRtn& out, HanryokuState& lib, PlateBorrowedPages& borrowed);
void PrintContinuousPlateReport(PlateRun& run);

void WriteTitlePages(PlateRun& run);
// The beam model's summary sketch: the plate with its anchors at the spans
// and its overhangs beyond the outer ones, and the section with the bars the
// summary's rows name.
BlockSizesFigureValues SummaryFigureOf(const ResultReportData& d);
// Its sizes on the sheet beside the values and in Word under them (mm).
inline constexpr double kSummaryFigureWidth = 92.1, kSummaryFigureHeight = 43.0;
inline constexpr double kSummaryWordFigureWidth = 110.0, kSummaryWordFigureHeight = 51.3;
// The summary form stacked at `top`; returns the offset below it.
long WriteSummaryForm(PlateRun& run, long top);
void WriteLoadSharing(PlateRun& run);
void WriteDesignLoads(PlateRun& run);
void WriteBearingCheck(PlateRun& run);

} // namespace basRen

namespace basRenDoc {

// The entry of the Word dispatch for Type_Han 4.
void PrintContinuousPlateReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink& sink);
// The same with the borrowed pages given.
void PrintContinuousPlateReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib,
                                PlateBorrowedPagesDoc& borrowed);

void WriteSummaryForm(PrnRtnDoc& out, const ReportState& state, const ResultReportData& d,
                      PlateBorrowedPagesDoc& borrowed);
void WriteLoadSharing(PrnRtnDoc& out, const ResultReportData& d, CribFrameDoc& crib);
void WriteDesignLoads(PrnRtnDoc& out, const ReportState& state, const ResultReportData& d);
void WriteBearingCheck(PrnRtnDoc& out, const ReportState& state, const ResultReportData& d);

} // namespace basRenDoc

} // namespace tarvek::reaction::bodyreports
