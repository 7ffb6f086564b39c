#include "anchorcalc/engine/clsAnchor.h"
#include "common/NotAvailable.h"

#include "anchorcalc/engine/ADOFunction.h"
#include "anchorcalc/engine/AnchorHandOver.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/SearchConditionSchemas.h"
#include "anchorcalc/engine/basAncIni.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/basDB_NAME.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/catalogdb/CatalogDatabase.h"

#include <algorithm>

namespace tarvek::anchor {
namespace {

// A path setting may come with the trailing separator the callers always
// gave it; the folder is the same either way.
std::string folderName(std::string_view folder)
{
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) {
        folder.remove_suffix(1);
    }
    return std::string(folder);
}

void requireIndex(long value, long low, long high, const char* what)
{
    if (value < low || value > high) {
        throw VbError(VbError::kSubscriptOutOfRange, std::string("インデックスが有効範囲にありません。(") + what + ")");
    }
}

} // namespace

clsAnchor::clsAnchor(MessageSink& sink) : sink_(&sink)
{
    resetCatalogs();
}

void clsAnchor::resetCatalogs()
{
    catalogs_ = std::make_unique<CatalogCache>(state_.CatalogFolder(), *sink_, &state_.CatalogChanges);
    state_.Catalogs = catalogs_.get();
}

void clsAnchor::DataPath(const std::filesystem::path& folder)
{
    state_.DataPath = folder;
    resetCatalogs();
}

void clsAnchor::DatabaseFolder(std::string_view folder)
{
    state_.DatabaseFolder = folderName(folder);
    resetCatalogs();
}

bool clsAnchor::DataInit_LoadAnchorMDB()
{
    try {
        basDB_TMST::TmstDb db(state_.CatalogFolder(), *sink_, &state_.CatalogChanges);
        if (!basAnchor::LoadMethodTable(state_.Methods, db, *sink_)) {
            return false;
        }
        return basAncIni::LoadAllIni(state_.Criteria, state_.DataPath, *sink_);
    } catch (const std::exception& e) {
        // The program ends on false; the user must learn why.
        Message message;
        message.text = std::string("アンカーの基本データを読み込めません。\r") + e.what();
        message.caption = "環境エラー";
        message.icon = MessageIcon::Critical;
        sink_->show(message);
        return false;
    }
}

std::string clsAnchor::GetAnchorMDBVersion(const std::filesystem::path& dbPath)
{
    catalogdb::CatalogDatabase connection;
    ADOFunction::OpenConnection(connection, dbPath);
    std::string version;
    try {
        version = basSelectAnc::GetFormattedFileVersion(connection);
    } catch (...) {
        ADOFunction::CloseConnection(connection);
        throw;
    }
    ADOFunction::CloseConnection(connection);
    return version;
}

void clsAnchor::DataInit_DefaultData(typANCINF& AncData)
{
    basAnchor::ResetToDefaults(state_.CurrentAncData);
    AncData = state_.CurrentAncData;
}

void clsAnchor::takeCase(const typANCINF& rec, std::int16_t selectAncNumType, std::int16_t selectType,
                         std::shared_ptr<CDataCheck> dataCheck)
{
    state_.CurrentAncData = rec;
    state_.CurSelectAncNumType = selectAncNumType;
    state_.CurSelectType = selectType;
    state_.CurDataCheck = std::move(dataCheck);
}

typANCINF clsAnchor::DataSetting(const typANCINF& tempAncData, std::int16_t& tmpSelectAncNumType,
                                 std::int16_t& tmpSelectType, std::shared_ptr<CDataCheck>& tmpDataCheckMK,
                                 typ_Anc& SuuryouJyouken, std::int16_t TeityakuMethod, std::int16_t LiftoffHead,
                                 std::int16_t FixHead, bool* IsOK)
{
    if (IsOK != nullptr) {
        *IsOK = false;
    }
    takeCase(tempAncData, tmpSelectAncNumType, tmpSelectType, tmpDataCheckMK);
    state_.CurTeityakuMethod = TeityakuMethod;
    state_.CurLiftoffHead = LiftoffHead;
    state_.CurFixHead = FixHead;

    AnchorWindows* windows = windowsOrExplain();
    const bool ok = windows != nullptr && windows->ShowConditionsForm(*this);
    if (!ok) {
        state_.CurrentAncData = tempAncData;
        return tempAncData;
    }

    if (IsOK != nullptr) {
        *IsOK = true;
    }
    typANCINF& rec = state_.CurrentAncData;
    const int used = UsedTendonCount(rec);
    for (int i = 0; i < used; ++i) {
        typTENINF& entry = rec.usrTENDON[static_cast<std::size_t>(i)];
        switch (entry.TeityakuType) {
        case 1:
            entry.LiftoffIndex = 1;
            entry.FixingIndex = 1;
            break;
        case 2:
            entry.LiftoffIndex = state_.CurTeityakuMethod != 0 ? state_.CurLiftoffHead : 0;
            entry.FixingIndex = state_.CurTeityakuMethod != 0 ? state_.CurFixHead : 0;
            break;
        case 3:
            entry.LiftoffIndex = state_.CurLiftoffHead;
            entry.FixingIndex = state_.CurFixHead;
            break;
        default:
            entry.LiftoffIndex = 0;
            entry.FixingIndex = 0;
            break;
        }
    }
    tmpSelectType = state_.CurSelectType;
    tmpSelectAncNumType = state_.CurSelectAncNumType;
    tmpDataCheckMK = state_.CurDataCheck;
    SuuryouJyouken = state_.CurSuuryouJyouken;
    return rec;
}

std::int16_t clsAnchor::CheckAncData(const typANCINF& tempAncData)
{
    state_.CurrentAncData = tempAncData;
    return basAnchor::CheckAncInput(state_.CurrentAncData, state_.Criteria.pusrIniM0.usrVal, state_.UnitFlag,
                                    state_.LastInputMessage, *sink_);
}

bool clsAnchor::CheckAncDataSelectKentiku(const typANCINF& tempAncData)
{
    state_.CurrentAncData = tempAncData;
    return basAnchor::CheckKentikuMethods(state_.CurrentAncData);
}

std::int16_t clsAnchor::psubChkAnc(const typANCINF& usrAnc)
{
    const auto status = basAnchor::CheckAncInput(usrAnc, state_.Criteria.pusrIniM0.usrVal, state_.UnitFlag,
                                                 state_.LastInputMessage, *sink_);
    return status == basAnchor::kAncInputOk ? 0 : 1;
}

void clsAnchor::ExecCalc(const typANCINF& tempAncData, std::int16_t tmpSelectAncNumType, std::int16_t tmpSelectType,
                         std::shared_ptr<CDataCheck> tmpDataCheckMK, std::shared_ptr<NelvoData> nelvoData,
                         typ_Anc& SuuryouJyouken)
{
    takeCase(tempAncData, tmpSelectAncNumType, tmpSelectType, std::move(tmpDataCheckMK));
    state_.CurNelvoData = std::move(nelvoData);
    state_.FreeLengthCount = tempAncData.intGPlateNum;
    if (AnchorWindows* windows = windowsOrExplain()) {
        ResultSession session = Results();
        session.Calculate(true);
        windows->ShowResultDialog(session);
    }
    SuuryouJyouken = state_.CurSuuryouJyouken;
}

void clsAnchor::ExecCalcA(const typANCINF& tempAncData, std::int16_t tmpSelectAncNumType, std::int16_t tmpSelectType,
                          std::shared_ptr<CDataCheck> tmpDataCheckMK)
{
    state_.AutoCalcMode = true;
    struct ClearAutoCalc {
        AnchorState& s;
        ~ClearAutoCalc() { s.AutoCalcMode = false; }
    } clearAutoCalc{state_};

    takeCase(tempAncData, tmpSelectAncNumType, tmpSelectType, std::move(tmpDataCheckMK));
    if (basAnchor::CheckAncInput(state_.CurrentAncData, state_.Criteria.pusrIniM0.usrVal, state_.UnitFlag,
                                 state_.LastInputMessage, *sink_) != basAnchor::kAncInputOk) {
        return;
    }
    // The same calculation as the shown one, in calculation order; the
    // table model is left alone because no window shows it.
    state_.ResultSortMode = 0;
    ResultSession session = Results();
    const ResultDialogView& opened = session.Calculate(false);
    state_.SilentRunEmpty = opened.empty;
}

void clsAnchor::Quel3DReportOut(const typANCINF& tempAncData, std::int16_t tmpSelectAncNumType,
                                std::int16_t tmpSelectType, std::shared_ptr<CDataCheck> tmpDataCheckMK,
                                std::int16_t ReportType, std::int16_t PrintType, std::int32_t hwnd, float FreeL)
{
    takeCase(tempAncData, tmpSelectAncNumType, tmpSelectType, std::move(tmpDataCheckMK));
    // The free length of the job holds for this job's table and report only.
    FixedFreeLengthJob job(state_, FreeL);
    basCal::subCalcQuel3D(state_, *catalogs_, *sink_);
    if (ReportType != 0) {
        return;
    }
    state_.ReportWithTendonSheet = 0;
    state_.ReportWithCalcReport = 1;
    state_.PosCheckNo = 1;
    AnchorWindows* windows = windowsOrExplain();
    if (windows == nullptr) {
        return;
    }
    if (PrintType != 0) {
        windows->OutputReportDoc(*this, hwnd);
    } else {
        state_.DialogMode = 0;
        state_.PreviewZoom = 80;
        state_.PreviewIsReport = 1; // the design report of one row
        windows->ShowReportPreview(*this);
    }
}

void clsAnchor::DataSet_hanRept(const typANCINF& tempAncData, std::int16_t intIdx, const std::vector<double>& Jiyuutyou,
                                std::int16_t& OutFlg)
{
    state_.AutoCalcMode = true;
    struct ClearAutoCalc {
        AnchorState& s;
        ~ClearAutoCalc() { s.AutoCalcMode = false; }
    } clearAutoCalc{state_};

    state_.CurrentAncData = tempAncData;
    state_.PosCheckNo = intIdx;
    std::int16_t count = 0;
    for (std::size_t i = 0;; ++i) {
        // The list ends at its first 0; without one the caller's array is
        // read past its end, which the old runtime reported as a bad index.
        if (i >= Jiyuutyou.size() || (Jiyuutyou[i] != 0.0 && i >= state_.FreeLengths.size())) {
            throw VbError(VbError::kSubscriptOutOfRange, "自由長の一覧が 0 で終わっていません。");
        }
        if (Jiyuutyou[i] == 0.0) {
            break;
        }
        state_.FreeLengths[i] = Jiyuutyou[i];
        ++count;
    }
    state_.FreeLengthCount = count;

    switch (OutFlg) {
    case 2:
        OutFlg = 1;
        break;
    case 1:
        OutFlg = 0;
        state_.DialogMode = 0;
        break;
    case 0:
        state_.DialogMode = 1;
        break;
    default:
        break;
    }
    if (AnchorWindows* windows = windowsOrExplain()) {
        ResultSession session = Results();
        windows->ShowLengthDialog(session, OutFlg, 1);
    }
}

void clsAnchor::openEditor(CriteriaEditor editor)
{
    if (AnchorWindows* windows = windowsOrExplain()) {
        windows->ShowCriteriaEditor(*this, editor);
    }
}

void clsAnchor::mnuSKikaku(std::int16_t Index)
{
    state_.EditorIndex = Index;
    openEditor(CriteriaEditor::TendonSpecifications);
}

void clsAnchor::mnuSSaku(std::int16_t Index)
{
    state_.EditorIndex = Index;
    openEditor(CriteriaEditor::DrillingDiameters);
}

void clsAnchor::mnuSKyo(std::int16_t Index)
{
    state_.DialogMode = 0;
    static constexpr CriteriaEditor kEditors[] = {CriteriaEditor::AllowableBondStress, CriteriaEditor::SkinFriction,
                                                  CriteriaEditor::SafetyFactor, CriteriaEditor::AllowableTensile,
                                                  CriteriaEditor::GroutCompressive};
    if (Index >= 0 && Index < static_cast<std::int16_t>(std::size(kEditors))) {
        openEditor(kEditors[Index]);
    }
}

void clsAnchor::mnuSMax(std::int16_t Index)
{
    static constexpr CriteriaEditor kEditors[] = {CriteriaEditor::InclinationLimits, CriteriaEditor::RequiredForceLimit,
                                                  CriteriaEditor::BodyLengthLimits, CriteriaEditor::FreeLengthLimits};
    if (Index >= 0 && Index < static_cast<std::int16_t>(std::size(kEditors))) {
        openEditor(kEditors[Index]);
    }
}

void clsAnchor::mnuJyoukenTable()
{
    AnchorWindows* windows = windowsOrExplain();
    if (windows == nullptr) {
        return;
    }
    catalogdb::CatalogDatabase connection;
    ADOFunction::OpenConnection(connection, state_.CatalogFolder() / kSearchConditionFileName);
    try {
        windows->ShowSearchConditionTable(*this, connection);
    } catch (...) {
        ADOFunction::CloseConnection(connection);
        throw;
    }
    ADOFunction::CloseConnection(connection);
}

void clsAnchor::MVkekka(std::vector<TypKekka>& KekkaData) const
{
    const auto rows = static_cast<std::size_t>(std::max<std::int16_t>(state_.CalcRowCount, 0));
    if (KekkaData.size() < rows) {
        KekkaData.resize(rows);
    }
    std::copy_n(state_.KekkaRows.begin(), std::min(rows, state_.KekkaRows.size()), KekkaData.begin());
}

void clsAnchor::Joy(std::vector<typ_Anc>& YetJoy) const
{
    if (state_.AncDataRows.size() < 2) {
        return;
    }
    const int n = state_.AncDataRows[1].Int_DataNum;
    if (n <= 0) {
        return;
    }
    const auto count = std::min(static_cast<std::size_t>(n), state_.AncDataRows.size() - 1);
    if (YetJoy.size() < count + 1) {
        YetJoy.resize(count + 1);
    }
    std::copy_n(state_.AncDataRows.begin() + 1, count, YetJoy.begin() + 1);
}

void clsAnchor::Closed1(std::int32_t value)
{
    if (value < 0 || value > 255) {
        throw VbError(VbError::kOverflow, "オーバーフローしました。");
    }
    state_.Closed1 = static_cast<std::uint8_t>(value);
}

std::optional<AnchorHandOverValues> clsAnchor::TakeHandOver()
{
    return AnchorHandOver::TakeHandOver(state_);
}

AncLimit clsAnchor::AncLimitGet() const
{
    AncLimit limit;
    limit.pusrM0 = state_.Criteria.pusrIniM0;
    limit.pusrM1.intRe = state_.Criteria.pintIniM1;
    limit.pusrM2 = state_.Criteria.pusrIniM2;
    limit.pusrM3 = state_.Criteria.pusrIniM3;
    limit.pusrKUSABI = KusabiLimits();
    return limit;
}

typANCINF clsAnchor::Change_Unit(const typANCINF& AncData, float sngCoef, std::int16_t CnvMode)
{
    state_.CurrentAncData = AncData;
    if (CnvMode == 0 || CnvMode == 1) {
        basAnchor::ConvertRecordUnits(state_.UnitFlag, sngCoef, CnvMode, state_.CurrentAncData);
    }
    return state_.CurrentAncData;
}

void clsAnchor::Set_Flag(std::int16_t imtflag, std::int16_t itimeflag) noexcept
{
    state_.MtExtraFlag = imtflag;
    state_.TimesFontFlag = itimeflag;
}

std::string clsAnchor::Anc_Syubetu(std::int16_t cnt) const
{
    requireIndex(cnt, 0, static_cast<long>(state_.CalcRows.size()) - 1, "計算結果");
    const typCALRES& row = state_.CalcRows[static_cast<std::size_t>(cnt)];
    requireIndex(row.intTmstMethod, 0, static_cast<long>(state_.TmstCache.size()) - 1, "工法");
    requireIndex(row.usrTendon.intStaNo, 0, kTmstTypeCount - 1, "テンドン種別");
    return state_.TmstCache[static_cast<std::size_t>(row.intTmstMethod)]
        .usrSta[static_cast<std::size_t>(row.usrTendon.intStaNo)]
        .strStaTitl;
}

bool clsAnchor::GET_DBName(std::int16_t Code, std::int16_t MECODE, std::int16_t STCODE, std::string& strPlateNo1,
                           std::string& strAnc, std::string& strKikaku)
{
    basDB_NAME::NameDb names(state_.CatalogFolder(), *sink_);
    basDB_TMST::TmstDb methods(state_.CatalogFolder(), *sink_, &state_.CatalogChanges);
    names.OpenNameDB();
    methods.OpenTmstDB();
    std::int16_t plateNo = 0;
    methods.GetTmstPlateNo(Code, MECODE, STCODE, plateNo, strAnc, strKikaku);
    names.GetPlateName(Code, MECODE, plateNo, strPlateNo1);
    names.CloseNameDB();
    methods.CloseTmstDB();
    return true;
}

bool clsAnchor::GET_TeityakuguInfo(std::int16_t Code, std::int16_t MECODE, std::int16_t STCODE, std::string& strAnc,
                                   std::string& strKikaku, std::int16_t& teityakuIndex, std::string& strNutNo1,
                                   std::int16_t& kakouIndex)
{
    basDB_NAME::NameDb names(state_.CatalogFolder(), *sink_);
    basDB_TMST::TmstDb methods(state_.CatalogFolder(), *sink_, &state_.CatalogChanges);
    names.OpenNameDB();
    methods.OpenTmstDB();
    std::int16_t nutNo = 0;
    methods.GetTmstNutNo(Code, MECODE, STCODE, nutNo, strAnc, strKikaku);
    names.GetNutName(Code, MECODE, nutNo, strNutNo1);
    methods.GetTmstTeityakugu(Code, MECODE, STCODE, teityakuIndex);
    methods.GetTmstKakoukou(Code, MECODE, STCODE, kakouIndex);
    names.CloseNameDB();
    methods.CloseTmstDB();
    return true;
}

void clsAnchor::SetDDEreturnText(std::string_view ddeinittext)
{
    state_.CadLinkReply = text::TrimSpaces(ddeinittext);
}

bool clsAnchor::findTendonSpec(std::string_view designation, std::int16_t methodIndex, std::int16_t typeIndex,
                               std::int16_t& foundIndex)
{
    const typMethodTableRow& method = state_.Methods.MethodTable[static_cast<std::size_t>(methodIndex)];
    basDB_TENDON::TendonDb tendons(state_.CatalogFolder(), *sink_, &state_.CatalogChanges);
    if (!tendons.OpenTendonDB()) {
        return false;
    }
    bool found = false;
    const typTENDONKEY from{method.intCode, method.intMeCode, typeIndex, 0};
    const typTENDONKEY to{method.intCode, method.intMeCode, typeIndex, 9999};
    if (tendons.SelectTendons(from, to) > 0) {
        typTENDONINF row;
        for (std::int16_t position = 0; tendons.ReadNextTendon(row) == kReadDone; ++position) {
            if (text::TrimSpaces(row.strName) == designation) {
                foundIndex = position;
                state_.FoundTendonRow = row;
                found = true;
                break;
            }
        }
    }
    tendons.CloseTendonDB();
    return found;
}

void clsAnchor::GetAnchorKozaiID(const DividoDovaForDDE& ancDDE, std::int16_t& zaiID, std::int16_t& syubetuID,
                                 std::int16_t& kikakuYobinaID)
{
    zaiID = -1;
    syubetuID = -1;
    kikakuYobinaID = -1;
    state_.FoundTendonRow = typTENDONINF{};
    if (ancDDE.strKikakuYobina.empty()) {
        return;
    }

    const auto& table = state_.Methods.MethodTable;
    if (!ancDDE.strKozai.empty()) {
        // "VSL永久" stands twice in the master; the request means the second.
        bool skip = ancDDE.strKozai.find("VSL永久") != std::string::npos;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (text::TrimSpaces(table[i].strMeName) != ancDDE.strKozai) {
                continue;
            }
            if (!skip) {
                zaiID = static_cast<std::int16_t>(i);
                break;
            }
            skip = false;
        }
    }
    if (zaiID < 0) {
        return;
    }

    const typMethodTableRow& method = table[static_cast<std::size_t>(zaiID)];
    if (!ancDDE.strSyubetu.empty()) {
        for (std::int16_t b = 0; b < kTmstTypeCount; ++b) {
            if (text::TrimSpaces(method.usrSta[static_cast<std::size_t>(b)].strStaName) == ancDDE.strSyubetu) {
                syubetuID = b;
                break;
            }
        }
    }
    const std::string designation(text::TrimSpaces(ancDDE.strKikakuYobina));
    if (syubetuID == -1) {
        for (std::int16_t b = 0; b < kTmstTypeCount; ++b) {
            if (findTendonSpec(designation, zaiID, b, kikakuYobinaID)) {
                syubetuID = b;
                break;
            }
        }
    } else {
        findTendonSpec(designation, zaiID, syubetuID, kikakuYobinaID);
    }
    state_.FoundMethodRow = method;
}

void clsAnchor::GetUniqueAnchorGaisan(std::int16_t /*zaiID*/, std::int16_t syubetuID, std::int16_t /*kikakuYobinaID*/,
                                      const DividoDovaForDDE& ancDDE, typ_Anc& localTypAnc) const
{
    if (!state_.FoundMethodRow) {
        throw VbError(VbError::kInvalidArgument, "工法が見つかっていません。");
    }
    const typMethodTableRow& M = *state_.FoundMethodRow;
    const typTENDONINF& T = state_.FoundTendonRow;
    requireIndex(syubetuID, 0, kTmstTypeCount - 1, "テンドン種別");
    requireIndex(ancDDE.SEEEpower, 0, 1, "SEEE");
    requireIndex(ancDDE.OPClenOption, 0, 1, "OPC");
    const typTMSTSTA& type = M.usrSta[static_cast<std::size_t>(syubetuID)];
    const long drillKind = static_cast<long>(vb::CInt(vb::CDbl(type.strSakuF.empty() ? "0" : type.strSakuF)));
    requireIndex(drillKind, 0, 4, "削孔種別");
    requireIndex(type.intPlateNo, 0, 9, "プレート");

    typ_Anc& A = localTypAnc;
    A.Int_Stdd1 = static_cast<std::int16_t>(T.intStCode + 1);
    A.Int_Stdd2 = static_cast<std::int16_t>(T.intNum + 1);
    A.Int_StepNumAnc = 1;
    A.Int_StepNumframe = 0;
    A.Sgl_HorzSpace = static_cast<float>(ancDDE.HorzSpace);
    A.TDCODENUM = T.intCode;
    A.TDMECODENUM = T.intMeCode;
    A.TDSTCODE = T.intStCode;
    A.Int_DataNum = 1;
    A.Sgl_FixL = static_cast<float>(ancDDE.AncFixLen);
    A.Byt_PullType = static_cast<std::uint8_t>(ancDDE.AncType > 1 ? 1 : std::max<std::int16_t>(ancDDE.AncType, 0));
    A.Sgl_Td[1] = static_cast<float>(ancDDE.AncNeedPower);
    A.Sgl_FreeL = vb::CInt(ancDDE.AncFreeLen);
    A.Int_DigFAI = T.intSaku[static_cast<std::size_t>(drillKind)];
    A.byt_BindType = static_cast<std::uint8_t>(ancDDE.SEEEpower);
    A.Byt_SI = 1;
    A.Sgl_RestL = 0.0f;
    const typTENDONMINLEN& minLen = T.usrMinLen[static_cast<std::size_t>(ancDDE.SEEEpower)];
    A.Sgl_MansL = minLen.intMan;
    A.Sgl_TeiL = minLen.intFix;
    A.sgl_RingL = minLen.intRng;
    const typTENDONPLATE& plate = T.usrPlate[static_cast<std::size_t>(type.intPlateNo)];
    A.intTdPltLeg = plate.intPltLeg;
    A.Sgl_PlateThick = plate.intPltThk;
    A.sngTdPltH = plate.sngPltH;
    A.sgl_Nut = plate.sngNut;
    A.byt_NType = static_cast<std::uint8_t>(ancDDE.OPClenOption);
    A.lng_OPCLen = ancDDE.OPClenOption == 0 ? T.intOpcL : T.intOpcS;
    A.byt_Extention = 0;
    A.sngHeisoku = static_cast<float>(ancDDE.SSLheisoku);
    A.sngSSLShiatu = T.sngSslShiatutai;
}

AnchorWindows* clsAnchor::windowsOrExplain()
{
    if (windows_ == nullptr)
        ShowNotAvailable(*sink_, kWindowNotAvailableText, MessageIcon::Exclamation);
    return windows_;
}

} // namespace tarvek::anchor
