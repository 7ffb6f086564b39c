#pragma once
// Everything the anchor library keeps between two calls: the current case,
// the unit system, the dialogs' closing codes, the design criteria, the
// method table, the catalogue snapshot, the values kept for the main program
// and the rows of the last calculation. One object per library; a test
// starts from a fresh one.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/AncResultRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/CatalogGeneration.h"
#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/ResultTableModel.h"
#include "anchorcalc/engine/TendonEditorState.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "common/NelvoData.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::anchor {

using tarvek::NelvoData;

// The main program's call-back object, reached when the result dialog closes
// after a finished cycle.
class DataAccessorForDLL {
public:
    virtual ~DataAccessorForDLL() = default;
    // The main program resets its per-anchor drilling lengths.
    virtual void ClearSakkouTyo() = 0;
    // The main program clears the free lengths it kept.
    virtual void ClearFreeLength() = 0;
};

// One construction row of the free-length table that the length and report
// dialog hands to the reports.
struct typFreeLengthRow {
    std::int16_t intRow = 0; // construction row number from 1
    float sngLf = 0.0f;      // free length (m)
    float sngL = 0.0f;       // anchor length La + Lf (m)

    bool operator==(const typFreeLengthRow&) const = default;
};

// What a confirmed anchor-force hand-over gives the main program for its
// reaction-body or wale calculation, in place of the old hand-off file. The
// main program takes it once (AnchorHandOver::TakeHandOver); empty means
// nothing was handed over.
struct AnchorHandOverValues {
    std::int16_t RowCount = 0;      // anchor rows (1 in the horizontal-force case)
    float HorizontalSpacing = 0.0f; // m (1 when the force is given per anchor)
    float Inclination = 0.0f;       // degrees
    float Td = 0.0f;                // design anchor force per anchor (tf or kN by the unit flag)
    std::int16_t TendonCode = 0;    // TD_CODE of the chosen specification
    std::int16_t MethodCode = 0;    // TD_MECODE
    std::int16_t TendonType = 0;    // TD_STCODE
    std::int16_t SpecNumber = 0;    // TD_NUM + 1

    bool operator==(const AnchorHandOverValues&) const = default;
};

// The state of the printed report's run in progress (basReport): page
// counter, first page drawn, chapter counters and the texts of the reported
// row. A report or list run sets it at its start.
struct ReportFrameState {
    std::int16_t intPageNo = 1;               // page being composed, from 1
    std::int16_t intStartPage = 0;            // first page drawn
    std::int16_t intHeaderHeight = 1000;      // header height at 100 %
    std::int16_t intPreviewPages = 0;         // pages of the list when printed
    std::array<std::int16_t, 3> intSection{}; // chapter, section, subsection
    std::string strTendonName;
    std::string strRankText;
    std::string strEffectText;
    std::array<std::string, 3> strUnit; // force, stress, force (small)
    std::array<std::string, 2> strFormat;
    std::int16_t intDrillClass = 0;
    float sngPrintLa = 0.0f;
    std::int16_t intFreeLengthChapter = 0;
    std::int16_t intHeaderPage = 0; // page whose header the sheet being composed carries, 0 none
};

// The state of the Word report's run in progress (basReportDoc): page
// counter and filter, heading numbers and the texts of the reported row. A
// report or list run sets it at its start; one document is written at a time.
struct ReportDocState {
    std::int16_t PageCounter = 1;     // page being written, from 1
    std::int16_t FirstOutputPage = 0; // sections before it are counted, not written
    std::int16_t LastOutputPage = 1000;
    std::int16_t OutputMode = 1; // 0 preview, 1 print or Word, 2 count pages only
    std::array<std::int16_t, 3> HeadingCounters{};
    std::array<std::string, 3> UnitTexts; // force, stress per length, force (small)
    std::array<std::string, 2> UnitFormats;
    std::string TendonNameText;
    std::string AnchorRankText;
    std::string EffectText;
    std::int16_t TendonColumn = 0;
    float ReportLa = 0.0f;
    std::int16_t WithFreeLengthTable = 0;
    // Why the run stopped: the section that failed and the error it met (empty
    // while all is well), and whether the error is the print-environment kind.
    std::string FailedSection;
    std::string FailureText;
    bool FailureIsPrintError = false;
};

class CatalogCache;

struct AnchorState {
    // ---- paths and start-up settings
    std::filesystem::path DataPath;         // the criteria folder ("DividoDova")
    std::filesystem::path MainEXEPath;      // the folder that holds DataPath
    std::string DatabaseFolder = "AncDB00"; // catalogue sub-folder of DataPath
    std::int16_t UnitFlag = 0;              // 0 gravitational units, 1 SI
    std::int16_t MtExtraFlag = 0;
    std::int16_t TimesFontFlag = 0;
    bool PrintPageNumbers = false;

    // ---- the current case and how the dialogs were opened and closed
    typANCINF CurrentAncData;
    std::int16_t DialogMode = 0;
    std::int16_t CurSelectAncNumType = 0;
    std::int16_t CurSelectType = 0;
    std::shared_ptr<CDataCheck> CurDataCheck;
    std::shared_ptr<NelvoData> CurNelvoData;
    typ_Anc CurSuuryouJyouken;
    std::int16_t CurTeityakuMethod = 0;
    std::int16_t CurLiftoffHead = 0;
    std::int16_t CurFixHead = 0;
    std::uint8_t Closed1 = 0;
    std::uint8_t ConditionsCloseCode = 0;
    std::uint8_t HandOverConfirmed = 0;
    std::int16_t PlateTypeOfHandOver = 0;
    std::int16_t PosCheckNo = 0;
    std::int16_t ResultSortMode = 0;
    bool AutoCalcMode = false;
    bool IsIjikanri = false;
    bool DodomeSuihei = false;
    std::int16_t EditorIndex = 0;
    std::string LastInputMessage;

    // ---- report settings of the length and report dialog
    std::array<double, 101> FreeLengths{};
    std::int16_t FreeLengthCount = 0;
    float FixedFreeLength = 0.0f;
    std::int16_t ReportWithTendonSheet = 0;
    std::int16_t ReportWithCalcReport = 0;
    // What the length and report dialog and the result dialog set for the
    // report output.
    std::int16_t PreviewZoom = 100;   // percent
    std::int16_t PreviewIsReport = 0; // 1: the preview shows the design report of one row, 0 the list
    std::int16_t ReportPageCount = 0;
    std::int16_t IsLaSpecified = 0;     // 1: SpecifiedLa replaces the calculated La
    float SpecifiedLa = 0.0f;           // m, two decimals
    std::int16_t IsFreeLengthInput = 0; // 1: FreeLengthRows were entered
    std::int16_t FreeLengthRowCount = 0;
    std::vector<typFreeLengthRow> FreeLengthRows;
    ReportFrameState ReportFrame;
    ReportDocState ReportDoc;

    // ---- design criteria, method table, catalogues
    CriteriaTables Criteria;
    MethodTableState Methods;
    CatalogGeneration CatalogChanges;
    // The library's catalogue snapshot (clsAnchor owns it), for readers that
    // get only the state, as the printed report; null without a library.
    CatalogCache* Catalogs = nullptr;

    // ---- values kept for the main program between calculations
    std::optional<std::vector<float>> KeptFreeLengths;
    bool HasChangedFlag = false;
    std::int32_t OwnerHwnd = 0;
    std::shared_ptr<DataAccessorForDLL> MainAccessor;

    // ---- CAD link
    bool CadLinkMode = false;
    std::string CadLinkReply;
    std::optional<typMethodTableRow> FoundMethodRow;
    typTENDONINF FoundTendonRow;

    // ---- the last calculation: working tables the result rows point into
    std::vector<float> IncAngles;      // inclination angles of the run
    std::vector<typTMSTINF> TmstCache; // method rows read during the run
    // The catalogue snapshot TmstCache was read from (CatalogCache::SnapshotSerial,
    // 0 none): while it is still current, the next run keeps the rows it finds
    // again in their places instead of reading them anew.
    std::uint64_t TmstCacheSnapshot = 0;
    std::vector<typTENDONINF> TendonCache; // specifications read during the run
    std::uint64_t TendonCacheSnapshot = 0; // as TmstCacheSnapshot, for TendonCache
    std::vector<std::string> SortKeys;     // one sort key per result row, calculation order
    std::vector<std::string> SortedKeys;   // the sorted list of the sort dialog
    std::int16_t CalcStatus = 0;
    bool SilentRunEmpty = false; // the last silent run gave no rows
    std::int16_t CalcRowCount = 0;
    std::vector<typCALRES> CalcRows;  // calculation order, 0-based
    std::vector<TypKekka> KekkaRows;  // display order, 0-based
    std::vector<typ_Anc> AncDataRows; // display order, 1-based (element 0 unused)

    // ---- result table
    ResultTableModel ResultTable; // what the result dialog shows (basCal::FillResultTable)
    // False while nobody will look at the table (the silent calculation of
    // the layout search): the fill then builds only the rows handed to the
    // main program.
    bool ResultGridWanted = true;
    std::int16_t SelectedTendonType = 0; // tendon type 0..6 last chosen in the specification editors
    // The steel, tendon rows and plate and nut names that the tendon-master
    // dialogs share (filled by basS1).
    TendonEditorState TendonEditor;
    // The values of the last confirmed anchor-force hand-over, until the main
    // program takes them (with HandOverConfirmed and PlateTypeOfHandOver).
    std::optional<AnchorHandOverValues> HandOverValues;

    std::filesystem::path CatalogFolder() const { return DataPath / DatabaseFolder; }
};

} // namespace tarvek::anchor
