#pragma once
// The reaction-body library's one public class: the main program creates one
// object at start-up, hands it the cost-estimate object, the folders and the
// unit system, asks it for default records and keeps using it for the whole
// run: the settings dialog, the calculation dialog of the current body type,
// the steel-wale dialog, the table and catalogue editors of its menus and the
// automatic sizing of the layout search.
//
// A member copies the caller's records into the library's working copies,
// opens a window that works on them, and hands records back as each member
// says. The windows never see the caller's records.

#include "common/MessageSink.h"
#include "common/NelvoData.h"
#include "common/NotAvailable.h"
#include "reaction/engine/BracketDesign.h"
#include "reaction/engine/CostHandOff.h"
#include "reaction/engine/GaisanLink.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/StandardFrameDatabaseStore.h"
#include "reaction/engine/basCalc.h"
#include "reaction/engine/basCalcSeinou.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reports {
class ReportControl;
class ReportDocument;
class ReportImageStore;
} // namespace tarvek::reports
namespace tarvek::docx {
class WordOutput;
}

namespace tarvek::reaction {

class PlateNutCatalogueSource;
struct typHanAutoN;
struct typHanAutoH;
struct typHanAutoJ;
struct typHanAutoR;
struct typHanAutoG;
struct typHanAuto2;
namespace autosizing {
struct SizingSteps;
}

// The input objects of a case's container that the dialogs work on. The
// library keeps these very objects (not copies), so what a dialog stores
// through the library reaches the caller's container.
struct ContenerObjects {
    std::shared_ptr<CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<CDataTekkinRange> TekkinRange;
    std::shared_ptr<CDataStirrupRange> StirrupRange;
    std::shared_ptr<CDataSeinouKeisuu> SeinouKeisuu;
    std::shared_ptr<CDataUragome> Uragome;
};

class DataContener;

// The container's own objects (not copies), as the members that take a
// container hand them to the dialogs.
ContenerObjects ObjectsOf(const DataContener& contener);

// How a dialog was left on the path that stores its edits.
enum class DialogExit {
    Ok,      // "OK"
    ToOther, // "反力体計算へ" from the settings, "反力体設定へ" from a calculation dialog
    ToAuto,  // "自動計算へ" (settings dialog only)
};

// The calculation dialog of a body type; none outside 0..23.
std::optional<CalcDialog> CalcDialogFor(std::int16_t typeHan) noexcept;

class clsHanryoku {
public:
    explicit clsHanryoku(MessageSink& sink);

    // What the library keeps, for reading. Only the named operations below
    // change it.
    const HanryokuState& State() const noexcept { return state_; }
    MessageSink& Sink() noexcept { return *sink_; }
    // The block the result windows fill for the reports and the drawing
    // hand-off; the windows write it, the reports read it.
    ResultReportData& ReportData() noexcept { return state_.ReportData; }
    // The forms that members open; null until the program provides them.
    void SetWindows(HanryokuWindows* windows) noexcept { windows_ = windows; }
    // The anchor catalogues the plate-and-nut lookup reads; the main program
    // provides them (null: the lookup says they cannot be read).
    void SetPlateNutCatalogues(PlateNutCatalogueSource* source) noexcept { plateNut_ = source; }
    PlateNutCatalogueSource* PlateNutCatalogues() const noexcept { return plateNut_; }

    // ---- start-up settings
    // The cost-estimate object; taken into the library at the next DataInit.
    void clsGaisan(std::shared_ptr<GaisanLink> gaisan) noexcept { gaisan_ = std::move(gaisan); }
    const std::shared_ptr<GaisanLink>& clsGaisan() const noexcept { return gaisan_; }
    void DataPath(const std::filesystem::path& folder) { state_.DataPath = folder; }
    const std::filesystem::path& DataPath() const noexcept { return state_.DataPath; }
    // The shipped HanData folder (read-only), where the table editors find
    // the factory copy of a table file that cannot be read.
    void FactoryDataPath(const std::filesystem::path& folder) { factoryDataPath_ = folder; }
    const std::filesystem::path& FactoryDataPath() const noexcept { return factoryDataPath_; }
    void MainEXEPath(const std::filesystem::path& folder) { state_.MainEXEPath = folder; }
    const std::filesystem::path& MainEXEPath() const noexcept { return state_.MainEXEPath; }
    // The program's private temporary folder (AppPaths::temporaryDir), where
    // the hand-off file to the cost estimate is written.
    void TemporaryPath(const std::filesystem::path& folder) { state_.TemporaryPath = folder; }
    const std::filesystem::path& TemporaryPath() const noexcept { return state_.TemporaryPath; }
    // True: SI (UnitType 1); false: gravitational units (UnitType 0).
    void SIunit(bool si) noexcept { state_.UnitType = si ? 1 : 0; }
    bool SIunit() const noexcept { return state_.UnitType == 1; }
    void PrintPageNo(bool on) noexcept { state_.IsPrintPageNo = on; }

    // ---- the working body record
    void HanData(const typHanInf& rec) { state_.HanInf = rec; }
    typHanInf HanData() const { return state_.HanInf; }
    // Type_Han of the working record plus 1 (1..24 for the body types 0..23).
    std::int16_t HanType() const noexcept;
    // Bit 0: the last dialog asked for the other dialog; bit 1: the last
    // settings dialog asked for the automatic calculation.
    std::int16_t ReturnFlag() const noexcept;

    // ---- defaults and start-up loading (into the caller's records, not the
    // working copies)
    // Resets the start-up flags, builds the body-type names, writes the
    // default pair, loads every table anew and takes the cost-estimate object.
    void DataInit(typHanInf& tmpHanInf, typHan2Inf& tmpHan2Inf);
    void DataInitHan2Inf(typHan2Inf& tmpHan2Inf);
    // Writes the Koala defaults into tmpHanInf and returns a copy of it.
    typHanInf DataInitKoaraFrame(typHanInf& tmpHanInf);
    // Reads every catalogue and database table anew.
    void DataInitNijiData();

    // ---- dialogs
    // The settings dialog on copies of the records; the records come back
    // whether the user confirmed or not. True when the dialog stored its edits.
    bool ShowfrmSetting(typHanInf& tempHanData, typHan2Inf& tempHanData2, const ContenerObjects& contener);
    // The calculation dialog of the record's body type. Returns the edited
    // body record and hands the second record back; tempHanData is unchanged.
    typHanInf ExecCalc(const typHanInf& tempHanData, typHan2Inf& tempHanData2, const ContenerObjects& contener,
                       std::shared_ptr<tarvek::NelvoData> nelvoData);
    // The result viewer of one pattern of the automatic design: the chain runs
    // on the pattern's records and the viewer of its body type opens in the
    // automatic-design mode. Neither record of the caller is written; the
    // library lets go of the container's section objects afterwards.
    void ExecCalcFromAuto(const typHanInf& tempHanData, const typHan2Inf& tempHan2Data,
                          const std::string& tempSelectTekkin, const ContenerObjects& contener,
                          std::shared_ptr<tarvek::NelvoData> nelvoData);
    // The steel-wale dialog. IsOK tells whether the user confirmed.
    typHanInf ExecCalcKH(const typHanInf& tempHanData, typHan2Inf& tempHan2Data, bool& IsOK);

    // ---- automatic sizing of the layout search
    // Crib frames (ExecCalcAN), the flat plate block (AH), the cross block
    // (AJ) and the continuous plate (AR) of one pattern: the records become
    // the working copies, the pattern goes into the working body record and
    // the selected standard sections of the container's frame are tried in
    // list order until one passes the chain and the arrangement (crib frames
    // by limit state through the check, with the container's materials).
    // The record is written in place and returned; tempHanData receives the
    // working body record. A body type of another family gives HanOK 0 and
    // changes nothing else of the caller's. No window and no message; an
    // error reaches the caller with IsAutoCalc False again. See AutoSizing.h.
    typHanAutoN ExecCalcAN(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoN& tempHanAutoN,
                           const DataContener& theContener);
    typHanAutoH ExecCalcAH(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoH& tempHanAutoH,
                           const DataContener& theContener);
    typHanAutoJ ExecCalcAJ(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoJ& tempHanAutoJ,
                           const DataContener& theContener);
    typHanAutoR ExecCalcAR(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoR& tempHanAutoR,
                           const DataContener& theContener);
    // The GRASP body of one pattern: the records become the working copies,
    // tempHanAutoG (only read) the working automatic record; the sizing of
    // basCalcGRASP::SizeGraspBody runs on the tables in memory. Both records
    // come back (SekkeiAnchor, HoseiAnchor, G_TL and, for a passing body,
    // G_TekkinNum changed) and the automatic record is returned. No window
    // and no message: tables or a case that do not allow the sizing give
    // HanOK 0 and a reason for TakeGraspSizingFailure. IsAutoCalc is False
    // on every way out.
    typHanAutoG ExecCalcAG(typHanInf& tempHanData, typHan2Inf& tempHanData2, const typHanAutoG& tempHanAutoG);
    // The precast product of one pattern: the records become the working
    // copies, the design force of tempHanAuto2 is replaced by the force
    // acting on the body (reduced for the skew angles when Hosei is 1), and
    // the product family of the body type chooses from its catalogue; a body
    // type without a family (0 to 5, 9, 10, 13) gives HanOK 0. The working
    // body record (with SekkeiAnchor and HoseiAnchor) goes back into
    // tempHanData; tempHanAuto2 is written in place and returned. No window
    // and no message: a catalogue that cannot be read gives HanOK 0,
    // ErrIndex 3 and a reason for TakeProductSelectionFailure.
    typHanAuto2 ExecCalcA2(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAuto2& tempHanAuto2);
    // Ends an automatic search of body type Type_Han: the catalogue snapshot
    // of a precast product family is dropped, and every other snapshot is
    // checked against its file at its next use.
    void ExecCalcAEnd(std::int16_t Type_Han) noexcept;
    // Why the precast selection of this search could not read its
    // catalogue, for the search to show once: the text the first time it
    // is asked for in a search, empty otherwise.
    std::string TakeProductSelectionFailure();
    // Why the GRASP sizing of this search could not run, for the search to
    // show once: the text the first time it is asked for in a search, empty
    // otherwise.
    std::string TakeGraspSizingFailure();

    // ---- menus
    void mnuSetTekkin();
    // 1 H-sections, 2 channels, 3 equal angles, 4 unequal angles; else nothing.
    void mnuSetKouzai(std::int16_t Index);
    void mnuSetNiji(std::int16_t Index, bool IsEdit);
    // 0 concrete, 1 steel, 2 ground; else nothing.
    void mnuSetKyoyo(std::int16_t Index);
    void mnuSetGrasp();
    bool mnuSetAncHakonuki(float& D1, bool IsChange);
    bool mnuHDanmenShow(std::int16_t HanType, bool IsEdit, bool IsSingleSelect, bool HasKaisetu);
    // The safety-factor editor for the frame material of the case on hand.
    void mnuSetAnzenKeisuu();

    // ---- what the table editors do with the library (named operations)
    // Re-reads the base plates (with their prices) from dbHanryoku. A fault
    // shows its "ＤＢエラー" box and keeps the rows the library had.
    void GET_BPPriceOnly();
    // The table editors' save: see saveTables. The files go to DataPath and
    // the library's tables follow each saved file at once. True when every
    // file was saved.
    bool SaveTableFiles(const std::vector<TableFileEdit>& edits);
    // The lower base-plate editor's OK, one entry a grid row (row k is
    // LowerBasePlateTable row k): a missing name or edge length is refused
    // with its message; otherwise names and edge lengths are written to
    // dbHanryoku in one transaction and, only when it committed, into the
    // library's table. True when saved (the editor closes); false after the
    // message (it stays open). More rows than the table holds is VbError 9.
    struct LowerBasePlateEntry {
        std::string Name;
        std::optional<float> Hen; // nullopt: the cell is empty
    };
    bool SaveLowerBasePlates(const std::vector<LowerBasePlateEntry>& rows);
    // The GRASP calculation dialog's inputs, written into the working fields
    // of GraspTable row 1 before it calculates (designations included); the
    // twelve texts of the row stay. VbError 9 when the table has not been read.
    void StoreGraspWorkFields(const GraspRow& inputs);
    // The GRASP check of one member combination (mm; barCount D16 bars) on
    // the working records, for the GRASP dialog and result window: see
    // basCalcGRASP::CalcGrasp. The result stays in State().GraspResult and
    // State().GraspResultNG.
    bool CalcGrasp(float rcSide, float rcThickness, float plateSide, float plateThickness, float lowerPlateSide,
                   std::int16_t barCount);
    // The rebar names of the rebar table, rows 1 to 12, joined by tabs (for
    // the drop-down lists of the main program's windows).
    std::string SetTekkinNameList() const;
    // The frame-material name of a body type ("コンクリート", or the sprayed
    // material of a shotcrete frame).
    std::string PGetNameWakuzai(std::int16_t HanType, const std::string& strWakuzai) const;
    // An independent copy of the standard frames; changes to it do not reach
    // the library.
    std::shared_ptr<CDataGenbaFrameList> GetGenbaFrameListClone();
    // What the standard-section dialog edits and saves through: a copy of the
    // standard frames, the rebar names, and a save that writes dbHanryoku
    // first and the library's frames only after it committed. Throws
    // VbError 9 when the rebar table has not been read.
    StandardFrameDatabaseStore StandardFrames(std::string applicationTitle);

    // ---- the allowable-stress calculation (what the calculation dialogs and
    // the allowable-stress result window ask of the library)
    // The checks around the anchor head on the dialog's own copy rec, whose
    // values come back in rec: for plates the virtual beam width, bearing
    // stress, anchor plate and punching shear, for the other bodies the
    // bearing stress and the anchor plate. Incomplete when Td', the virtual
    // beam width or its beam constants could not be worked out.
    basCalc::ChainStatus RunPlateChecks(typHanInf& rec, const typHan2Inf& rec2);
    // The virtual beam width alone on a plate dialog's copy rec (as the dialog
    // opens, on its buttons, a change of tab or an edit of the geometry): the
    // limit rule in force and the width before its limit stay in the library
    // for the reports, and on elastic ground the beam constants follow the
    // new width. Incomplete when the width or a constant could not be worked out.
    basCalc::ChainStatus CalcVirtualBeamWidth(typHanInf& rec);
    // The dialog's records become the working copies, and the allowable-stress
    // chain runs on the working body record, which keeps every result; the
    // outcome's record is that working record.
    basCalc::ChainOutcome RunBodyCalc(const typHanInf& rec, const typHan2Inf& rec2);
    // The result window's new compression-steel ratio: into the working body
    // record, whose required bar areas follow it.
    basCalc::ChainStatus ChangeTekkinHi(float tekkinHi);
    // The calculation dialog's check before it calculates, on its copy rec
    // with the case's section rules, bar range and stirrup conditions: shows
    // the first missing value ("入力条件エラー") and returns true, or returns
    // false. VbError 91 when the case's objects have not been handed over.
    bool CheckCalcInput(const typHanInf& rec);
    // The stirrup size of the case's stirrup conditions; VbError 91 without them.
    std::int16_t GetStirrupSize() const;
    // RebarWork from the working body record, kept for the arrangement.
    calcprep::RebarWork PrepareCalcValues();
    // Clears the arrangement table, takes RebarWork from the working body
    // record and arranges every usable bar size of the directions to compute
    // with the case's bar range, stirrup conditions and section rules; the
    // table and the automatic result stay in the library. Crib frames by the
    // limit-state method (WakuCalcType 0) are checked instead: the result
    // tree is emptied and gets one row per usable bar size, and the summary
    // tells whether a size passed and whether a row could not be checked.
    // VbError 91 when no dialog or run has handed the case's objects over.
    rebar::ArrangeSummary ArrangeAllRebar();
    // The limit-state result window as it opens: a new result tree, the
    // working values from the working body record, one row per usable size.
    // VbError 91 without the case's objects.
    basCalcSeinou::CheckSummary OpenLimitStateCheck();
    // The window's "鉄筋の変更": row (1-based) takes the size and bar count,
    // and every row is checked again as it stands. VbError 9 for a row
    // outside the list.
    basCalcSeinou::CheckSummary ChangeLimitStateRebar(std::int16_t row, std::int16_t sizeIndex, std::int16_t count);
    // The current limit-state result tree; null before a calculation member
    // or the window made one.
    std::shared_ptr<const CResSeinou> LimitStateResult() const noexcept { return state_.CurResSeinou; }
    // One record again as the result window asks for it: the choice's sizes
    // and counts are set on record (dir, size) of the table, which is then
    // arranged by the case's reinforcement (single or double). Returns the
    // outcome; the record stays in the table.
    rebar::ArrangeOutcome ArrangeRebar(int dir, int size, const rebar::RebarChoice& choice);
    // A copy of record (dir, size) of the arrangement table (dir 0 is
    // direction 1); VbError 9 outside.
    rebar::typHaikinKekka HaikinRecord(int dir, int size) const;
    // The automatic result as the library keeps it.
    rebar::AutoResult AutoResult() const;

    // ---- what the dialogs do with the library (named operations)
    // The settings dialog's load clears both return flags; a calculation
    // dialog's load clears only the one for the other dialog.
    void BeginSettingDialog() noexcept;
    void BeginCalcDialog() noexcept;
    // A dialog left on a storing path: its records become the working copies
    // and the exit sets its return flag.
    void StoreFromDialog(const typHanInf& rec, const typHan2Inf& rec2, DialogExit exit);
    // The case's section objects for a calculation dialog to edit: new
    // objects holding the case's values (empty ones where the library holds
    // none); nothing the dialog does to them reaches the case by itself.
    struct SectionObjects {
        std::shared_ptr<CDataDanmenCommon> DanmenCommon;
        std::shared_ptr<CDataTekkinRange> TekkinRange;
        std::shared_ptr<CDataStirrupRange> StirrupRange;
    };
    SectionObjects CopySectionObjects() const;
    // A calculation dialog's page exchange: the dialog's values go into the
    // case's section objects (the caller's container's own). An object the
    // library does not hold takes nothing.
    void StoreSectionObjects(const CDataDanmenCommon& common, const CDataTekkinRange& range,
                             const CDataStirrupRange& stirrup);
    // The case's limit-state materials and back-fill data for the settings
    // dialog to edit, as new objects (empty ones where the library holds none).
    struct SettingObjects {
        std::shared_ptr<CDataSeinouKeisuu> SeinouKeisuu;
        std::shared_ptr<CDataUragome> Uragome;
    };
    SettingObjects CopySettingObjects() const;
    // The settings dialog's accepted values into the case's objects; an
    // object the library does not hold takes nothing.
    void StoreSettingObjects(const CDataSeinouKeisuu& seinou, const CDataUragome& uragome);

    // ---- the steel wale's brackets (what the bracket forms ask of the
    // library; the values stay in State().Bracket)
    // The angle of a bracket's diagonal member from its top chord a and its
    // vertical member b (degrees, one decimal; 0 when a is not above 0).
    static float BracketAngle(float a, float b);
    // The throat thickness of a fillet weld with leg legLength (whole mm).
    static float BracketWeldThroat(float legLength);
    // The loads of the bracket at index (0 upper, 1 lower) in the case's
    // unit system: see mSubHanryoku::CalcBracketLoads.
    void CalcBracketLoads(std::int16_t bothSides, std::int16_t index, float unitMass, float spanLength,
                          std::int16_t weightBrackets, std::int16_t anchorBrackets, float anchorLoad,
                          float extraLength);
    // What the bracket form sets before the weld is calculated: the lever
    // arms of the two loads about the weld (mm) and the allowable shear
    // stress of the weld (N/mm2) at index.
    void SetBracketWeldInputs(std::int16_t index, float weightLeverArm, float anchorLeverArm, float allowableShear);
    // The fillet weld of the lower bracket: see mSubHanryoku::CalcBracketWeld.
    void CalcBracketWeld(std::int16_t bothSides, float weldLength, float legLength, std::int16_t shearOnly);
    // The bracket windows' steps (see bracket:: in BracketDesign.h); the
    // record is the window's working copy where one is taken, the case's
    // record otherwise.
    // θ, DB1, DB2, Pa of both brackets and the weld's τa, τa' and throat.
    void SetBracketConditions(const typHanInf& rec, const BracketWaleMember& member);
    // σsa and τsa of the bracket steel (SS400, SI) by the case's KH_Kyoyou.
    void SetBracketAllowables();
    // The weld preview of the conditions window; nothing while the input
    // check fails.
    std::optional<bracket::WeldVerdict> PreviewBracketWeld(const typHanInf& rec, const BracketWaleMember& member);
    // One bracket (0 upper, 1 lower) with one section, on the case's record.
    void CheckBracketMember(std::int16_t index, const BracketSection& section, float waleMass);
    // The weld of the lower bracket on the case's record.
    void CheckBracketWeld();
    // Every marked angle size of one catalogue for both brackets.
    std::vector<bracket::AngleGridRow> FillBracketAngleGrid(bool unequal, bool showOut, float waleMass);
    // The steel pedestal's member heights (P = Tdx) and its bearing plate,
    // with the bracket steel's σsa and τsa (State().Pedestal).
    pedestal::HeightLabels CalcPedestalHeights(const typHanInf& rec, float tdx);
    pedestal::PlateOutcome CalcBearingPlate(const typHanInf& rec);

    // ---- the steel wale's members (what the steel wale windows ask of the
    // library; the records stay in State().KHKekkaSel and KHKekkaList)
    // The result window opens: the allowables of the wale's grade, stress
    // level and the case's unit system go into a fresh KHKekkaSel, which is
    // returned; no member is chosen.
    SteelAllowables OpenSteelWaleResults();
    // Every marked member of the case's catalogue checked with those
    // allowables; the rows of the member grid (those with an OUT verdict only
    // when showOut), and KHKekkaList holds exactly one record per row.
    std::vector<steelwale::MemberRow> FillSteelWaleMembers(bool showOut);
    // The member of grid row (1-based) becomes KHKekkaSel; VbError 9 for a
    // row the grid does not have.
    void ChooseSteelWaleMember(int row);
    // A steel wale report of kind (0 the wale): the request flag and the kind
    // are set while run runs and reset on every way out of it.
    void RunSteelWaleReport(std::int16_t kind, const std::function<void()>& run);

    // ---- the reports of the current body (or of the steel wale while
    // RunSteelWaleReport runs), as the result windows start them
    // The report data block from the working records and results: data
    // takes the body as the report pages read it (the part the windows
    // filled is read, not changed).
    void LoadReportData(ResultReportData& data) const;
    // One whole page-form run of kind (1 report, 2 list) on control, whose
    // documents live in store: the finished document, or nullptr when the
    // body's report said that it is not available or its writer showed its
    // failure. Throws when the report cannot be made (no partial document).
    std::shared_ptr<const reports::ReportDocument> RunPageFormReport(reports::ReportControl& control, int kind,
                                                                     reports::ReportImageStore& store);
    std::shared_ptr<const reports::ReportDocument> RunPageFormReport(reports::ReportControl& control, int kind);
    // One whole Word run of kind on word, from BeginDocument to EndDocument.
    // betweenTemplates runs before every template and once after the last
    // (it may stop the output by setting the status 2). A stopped run sets
    // nothing else; a failed one throws VbError with the text to show.
    void RunWordReport(docx::WordOutput& word, int kind, const std::function<void()>& betweenTemplates);
    // What draws the figures the report runs make from the case (the frame,
    // the loads, the sections) until it is set again; none (the start):
    // those figures are left out.
    void UseReportFigures(bodyreports::ReportFigureSink* figures) noexcept { state_.Report.Figures = figures; }

    // ---- the cost estimate (what the result windows and the settings
    // dialog ask of the library)
    // "概算工事費" of a result window: the block the window built for this
    // hand-off (every part it does not set is zero; nothing of an earlier
    // hand-off is sent again), the case's back-fill data and Grasp_c go to
    // the estimate, which shows its summary table. True when the estimate
    // was shown; false after the failure message, with every window of the
    // library left open.
    bool SendToCostEstimate(const HanGaisanValues& block);
    // "単価参照" and "施工量参照" of the settings dialog: the estimate's editors
    // restricted to back-fill category index. VbError 91 without an
    // estimate object, for the dialog to show.
    void ShowUragomeUnitPrices(std::int16_t index);
    void ShowUragomeQuantities(std::int16_t index);
    // The estimate's explanation of the registered back-fill prices with the
    // supplier's contact sheet.
    void ShowUragomeTanka();

private:
    friend struct HanryokuStateAccess;

    // The window layer, or a message saying the window is not available.
    HanryokuWindows* windowsOrExplain();
    // The catalogue editor of a body type with the case's sub-type; nothing
    // for a body type without one.
    void showNijiEditor(std::int16_t hanType, bool editable);
    void takeRecords(const typHanInf& rec, const typHan2Inf& rec2);
    // Reads the catalogue tables and the database tables from DataPath. The
    // tables and their loader are a part of the library still to come; the
    // step stands where the start-up needs it.
    void loadTables();
    // What an arrangement reads from the library state; VbError 91 when the
    // case's objects have not been handed over.
    rebar::ArrangeInputs arrangeInputs() const;
    // Sets the GRASP working fields of the catalogue from the case before the
    // GRASP dialog or result window opens; waits for the GRASP table as
    // loadTables does.
    void prepareGraspWorkFields(bool emptyAsZero = false);
    // A new limit-state result tree on the library's rebar table.
    void freshResultTree();
    // The limit-state check on the current tree with the case's objects.
    basCalcSeinou::CheckSummary runLimitStateCheck(bool recheck);
    // What the automatic sizing asks of this library: a new result tree and
    // the arrangement of the working record.
    autosizing::SizingSteps sizingSteps();

    // The GRASP check's view of the library state.
    basCalcGRASP::GraspCase graspCase();

    MessageSink* sink_;
    HanryokuWindows* windows_ = nullptr;
    PlateNutCatalogueSource* plateNut_ = nullptr;
    std::shared_ptr<GaisanLink> gaisan_;
    std::filesystem::path factoryDataPath_;
    HanryokuState state_;
};

} // namespace tarvek::reaction
