#include "main/shell/engine/MainCommands.h"

#include "main/quantity/engine/BodyRows.h"

#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/AppPaths.h"
#include "common/AtomicFile.h"
#include "common/ErrorReport.h"
#include "common/FileError.h"
#include "common/notentered.h"
#include "main/shell/engine/HanInputCheck.h"
#include "main/shell/engine/QuantityTransfer.h"
#include "platform/sheets/Sheet.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/clsHanryoku.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace tarvek::shell {

const std::vector<std::string_view> kPrecastCatalogueFiles{
    "NijiPC.dat",  "NijiPUC.dat", "NijiFIT.dat",  "NijiFFU.dat",  "NijiKTB.dat", "NijiACR.dat",
    "NijiGET.dat", "NijiKAL.dat", "NijiRCC.dat",  "NijiKIT.dat",  "NijiDSC.dat", "NijiAPL.dat",
    "GRASP.dat",   "NijiAS.dat",  "NijiASRC.dat", "NijiESCON.dat"};
const std::vector<std::string_view> kAnchorCatalogueFiles{"dbTMST.sqlite", "dbTENDON.sqlite", "dbNAME.sqlite"};

namespace {

// Body types of the library's type list.
constexpr std::int16_t kLastFrameOrBlockType = 4;
// Bits of clsHanryoku::ReturnFlag.
constexpr std::int16_t kReturnOther = 1;
constexpr std::int16_t kReturnAuto = 2;
// Close flags of the anchor conditions form.
constexpr std::uint8_t kConditionsToCalculation = 2;
constexpr std::uint8_t kConditionsToReactionSettings = 3;
constexpr std::uint8_t kConditionsToAutomatic = 4;
// Close states of the anchor result dialog.
constexpr std::int16_t kResultCost = 0;
constexpr std::int16_t kResultReopenConditions = 1;
constexpr std::int16_t kResultPlain = 2;
constexpr std::int16_t kResultQuantities = 3;
constexpr std::int16_t kResultMaintenance = 4;

// The precast products of "二次製品の規格" by item, as catalogue codes.
constexpr std::array<std::int16_t, 15> kPrecastProductCodes{14, 21, 22, 19, 23, 11, 15, 18, 6, 7, 17, 20, 16, 12, 8};

const anchor::typTENINF* FirstTendonWithoutMaintenanceRates(const anchor::typANCINF& design)
{
    const int used = anchor::UsedTendonCount(design);
    for (int i = 0; i < used; ++i) {
        const anchor::typTENINF& t = design.usrTENDON[static_cast<std::size_t>(i)];
        if (t.LiftoffIndex == -1 || t.FixingIndex == -1)
            return &t;
    }
    return nullptr;
}

std::string TendonName(const anchor::typTENINF& t)
{
    std::string name = t.strAncName;
    if (!t.strStaName.empty())
        name += (name.empty() ? "" : " ") + t.strStaName;
    if (name.empty())
        name = "(" + std::to_string(t.intCode) + "-" + std::to_string(t.intMeCode) + "-" + std::to_string(t.intStaNo) +
               ")";
    return name;
}

// The estimate's entries of the tendons of one design, looked up in the
// catalogues, with each tendon's anchorage-device type.
struct TendonEntries {
    std::vector<estimate::typCOND_ANCLIST> List;
    std::vector<std::int16_t> DeviceTypes;
};

// Every tendon looked up; the first one the catalogues do not know is
// returned instead, and nothing is changed.
std::variant<TendonEntries, const anchor::typTENINF*> LookUpTendons(anchor::clsAnchor& anchors,
                                                                    const anchor::typANCINF& design)
{
    const int used = anchor::UsedTendonCount(design);
    TendonEntries e;
    e.List.assign(static_cast<std::size_t>(used) + 1, estimate::typCOND_ANCLIST{});
    for (int i = 0; i < used; ++i) {
        const anchor::typTENINF& t = design.usrTENDON[static_cast<std::size_t>(i)];
        estimate::typCOND_ANCLIST& entry = e.List[static_cast<std::size_t>(i)];
        std::int16_t deviceType = 0;
        std::int16_t processing = 0;
        // A method the catalogues do not hold comes back without a name.
        if (!anchors.GET_TeityakuguInfo(t.intCode, t.intMeCode, t.intStaNo, entry.Kouhou, entry.Kikaku, deviceType,
                                        entry.Nut, processing) ||
            entry.Kouhou.empty())
            return &t;
        entry.CmbType = deviceType;
        entry.LiftoffIndex = t.LiftoffIndex;
        entry.FixingIndex = t.FixingIndex;
        entry.Kakou = processing;
        e.DeviceTypes.push_back(deviceType);
    }
    return e;
}

} // namespace

std::optional<std::string> RestoreFileSet(const std::filesystem::path& factoryFolder,
                                          const std::filesystem::path& workingFolder,
                                          const std::vector<std::string_view>& names)
{
    std::vector<AtomicFile> copies;
    copies.reserve(names.size());
    std::string current;
    try {
        for (const std::string_view name : names) {
            current = std::string(name);
            const std::string bytes = readFileBytes(factoryFolder / name);
            AtomicFile copy(workingFolder / name);
            copy.append(bytes);
            copies.push_back(std::move(copy));
        }
    } catch (const std::exception& e) {
        // Every copy made so far is thrown away; no working file was touched.
        return current + "\r" + e.what();
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        try {
            copies[i].commit();
        } catch (const std::exception& e) {
            return std::string(names[i]) + "\r" + e.what();
        }
    }
    return std::nullopt;
}

MainCommands::MainCommands(casedata::DesignCase& designCase, CaseRunState& run, MainCommandPartners partners,
                           ShellFolders folders, HelpAddresses addresses)
    : case_(&designCase), run_(&run), p_(partners), folders_(std::move(folders)), addresses_(std::move(addresses))
{
}

// ---- shared checks ---------------------------------------------------------------------

bool MainCommands::costFileMessage(std::string_view firstPart, const std::string& fileName)
{
    Message m;
    m.text = std::string(firstPart) + "H28年度版" + "対応でないため" + "\r" + "概算工事費の結果は出ません。" +
             "\r\r\n" + (folders_.UserData / "DirOrov" / fileName).string() + "\r\r" + "設定しなおしますか？";
    m.icon = MessageIcon::Information;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = MessageAnswer::Yes;
    return p_.Sink.show(m) == MessageAnswer::Yes;
}

// The price file, then the rate file; Yes to the message opens the
// estimate settings and ends the command (false).
bool MainCommands::passesCostFileTest()
{
    const estimate::typCOND_CHOICE& r = case_->RodoChoice;
    p_.Estimate.SetCondChoice(r);
    if (p_.Estimate.MTFileListExist() == 0) {
        if (costFileMessage("単価ファイルが見つからないか、", r.strFileNameT)) {
            cmdCommon_Click(2);
            return false;
        }
        return true;
    }
    if (p_.Estimate.BugaFileListExist() == 0) {
        if (costFileMessage("歩掛ファイルが見つからないか、", r.strFileNameB)) {
            cmdCommon_Click(2);
            return false;
        }
    }
    return true;
}

bool MainCommands::maintenanceValuesMissing() const
{
    const estimate::typCOND_CHOICE& r = case_->RodoChoice;
    if (r.IsIjikanri != -1)
        return false;
    return r.LiftoffCount == -1 || FirstTendonWithoutMaintenanceRates(case_->AnchorDesign) != nullptr;
}

void MainCommands::tellAndOpenEstimateSettings(const std::string& missing)
{
    Message m;
    m.text = missing + "\r" + "設定しなおしてください。";
    m.icon = MessageIcon::Information;
    p_.Sink.show(m);
    cmdCommon_Click(2);
}

namespace {

// A window left with OK marks the case changed. One that was cancelled, or
// that could not open, changed nothing, so an edit made before it still
// waits to be saved: clearing the flag there would let the program quit
// without asking.
void MarkChangedOnOk(casedata::DesignCase& c, bool ok)
{
    if (ok)
        c.DesignChanged = -1;
}

std::string MissingRelocationOrScaffold(const estimate::typCOND_CHOICE& r)
{
    if (r.IsIsetu == -1 && isNotEntered(r.IsetuEntyou))
        return "移設工の施工延長が未入力です。";
    if (r.IsAshiba == -1 && isNotEntered(r.AshibaHaba))
        return "足場工の足場の幅が未入力です。";
    if (r.IsAshiba == -1 && isNotEntered(r.AshibaHikou))
        return "足場工のアンカーとの比高が未入力です。";
    return {};
}

} // namespace

std::int16_t MainCommands::CheckHanInputValues() const
{
    return shell::CheckHanInputValues(case_->HanDesign, *case_->DesignSeinouKeisuu);
}

void MainCommands::showHanInputError(std::int16_t code)
{
    const reaction::typHanInf& han = case_->HanDesign;
    ShowHanInputError(p_.Sink, code, p_.Reactions.PGetNameWakuzai(han.Type_Han, han.FukitukeZai));
}

bool MainCommands::askYesNo(const std::string& text)
{
    Message m;
    m.text = text;
    m.icon = MessageIcon::Information;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = MessageAnswer::Yes;
    return p_.Sink.show(m) == MessageAnswer::Yes;
}

// ---- calculations ------------------------------------------------------------------------

void MainCommands::cmdAnchor_Click(std::int16_t Index)
{
    if (Index != 0 && Index != 2 && Index != 3)
        return;
    if (!passesCostFileTest())
        return;
    if (maintenanceValuesMissing()) {
        tellAndOpenEstimateSettings("維持管理工の積算に関する値が未入力です。");
        return;
    }
    if (Index == 0 || Index == 2) {
        const std::string missing = MissingRelocationOrScaffold(case_->RodoChoice);
        if (!missing.empty()) {
            tellAndOpenEstimateSettings(missing);
            return;
        }
    }
    if (Index == 2)
        anchorWorks();
    else if (Index == 3)
        reactionBody();
    else
        automaticDesign();
}

void MainCommands::anchorWorks()
{
    casedata::DesignCase& c = *case_;
    if (p_.Anchors.CheckAncData(c.AnchorDesign) != 0)
        return;
    c.AnchorDesign.bytExtType = 0;
    const anchor::typANCINF before = c.AnchorDesign;
    AnchorCalcCase calcCase{c.AnchorDesign,
                            c.AncSelectNumType,
                            c.AncSelectType,
                            c.DesignDataCheck,
                            run_->DesignNelvoData,
                            run_->QuantityBlock,
                            c.HanDesign,
                            c.HanDesign2,
                            run_->HandOverValues,
                            c.RodoChoice.IsIjikanri == -1,
                            p_.Reactions.HanType(),
                            0,
                            accessor_};
    const std::int16_t r = p_.Windows.ShowAnchorCalc(calcCase);
    if (!(c.AnchorDesign == before))
        c.CalcWindowEdits = true;
    if (r == kAnchorCalcToSettings) {
        cmdCommon_Click(0);
    } else if (r == kAnchorCalcHandedOver) {
        c.HanDesign.PPlate = p_.Anchors.AncPlateType();
        const std::int16_t code = CheckHanInputValues();
        if (code != kHanInputOk) {
            showHanInputError(code);
            cmdCommon_Click(1);
        } else {
            cmdAnchor_Click(3);
        }
    } else if (r == kAnchorCalcToQuantities) {
        c.DesignQuantityConditions->IsAshiba = c.RodoChoice.IsAshiba;
        c.DesignQuantityConditions->IsIsetu = c.RodoChoice.IsIsetu;
        OpenfrmSuuryouJyouken();
    }
    run_->AnchorDesignSnapshot = c.AnchorDesign;
}

void MainCommands::reactionBody()
{
    casedata::DesignCase& c = *case_;
    const std::int16_t code = CheckHanInputValues();
    if (code != kHanInputOk) {
        showHanInputError(code);
        return;
    }
    ZeroNegativeInputs(c.HanDesign);
    p_.Estimate.SetFrmOutChoice(c.RodoChoice);
    reaction::DataContener container;
    container.DanmenCommon()->Copy(*c.DesignDanmenCommon);
    container.TekkinRange()->Copy(*c.DesignTekkinRange);
    container.StirrupRange()->Copy(*c.DesignStirrupRange);
    container.SeinouKeisuu()->Copy(*c.DesignSeinouKeisuu);
    container.Uragome()->Copy(*c.DesignUragome);
    const reaction::typHanInf hanBefore = c.HanDesign;
    const reaction::typHan2Inf han2Before = c.HanDesign2;
    c.HanDesign =
        p_.Reactions.ExecCalc(c.HanDesign, c.HanDesign2, reaction::ObjectsOf(container), run_->DesignNelvoData);
    if (!(c.HanDesign == hanBefore) || !(c.HanDesign2 == han2Before) ||
        c.DesignDanmenCommon->CheckModify(*container.DanmenCommon()) ||
        c.DesignTekkinRange->CheckModify(*container.TekkinRange()) ||
        c.DesignStirrupRange->CheckModify(*container.StirrupRange()) ||
        c.DesignSeinouKeisuu->CheckModify(*container.SeinouKeisuu()))
        c.CalcWindowEdits = true;
    c.DesignDanmenCommon->Copy(*container.DanmenCommon());
    c.DesignTekkinRange->Copy(*container.TekkinRange());
    c.DesignStirrupRange->Copy(*container.StirrupRange());
    c.DesignSeinouKeisuu->Copy(*container.SeinouKeisuu());
    if ((p_.Reactions.ReturnFlag() & kReturnOther) != 0)
        cmdCommon_Click(1);
    run_->HanDesignSnapshot = c.HanDesign;
}

void MainCommands::automaticDesign()
{
    casedata::DesignCase& c = *case_;
    if (p_.Anchors.CheckAncData(c.AnchorDesign) != 0)
        return;
    const std::int16_t code = CheckHanInputValues();
    if (code != kHanInputOk) {
        showHanInputError(code);
        return;
    }
    c.HanDesign.bolShiatuCalcONOFF = c.Layout.LayoutConditions.BearingCalcFlag;
    const bool reopened = p_.Anchors.ReMainfrm_Flag();
    p_.Anchors.SetfrmAnchorClose(0);
    c.AnchorDesign.bytExtType = 0;
    bool shown = false;
    if (c.AutoDesignChanged == -1 && !reopened && c.DesignChanged != -1) {
        shown = p_.AutoCalc.ShowKept();
        if (shown)
            p_.Windows.SetMainWindowEnabled(false);
    } else {
        run_->AnchorAdopted = -1;
        run_->HanAdopted = -1;
        run_->HanDesignSnapshot = c.HanDesign;
        run_->AnchorDesignSnapshot = c.AnchorDesign;
        if (p_.Anchors.psubChkAnc(c.AnchorDesign) != 1) {
            shown = showAutoCalcWindow();
            if (shown)
                p_.AutoCalc.ClearKekkaList();
        }
    }
    // Only a window that opened may take the main window's place on the taskbar.
    if (shown)
        p_.Windows.RemoveTaskbarButton();
}

bool MainCommands::showAutoCalcWindow()
{
    run_->FreshSearchResults = 0;
    const bool shown = p_.AutoCalc.Show(case_->AutoDesignChanged == -1);
    if (shown)
        p_.Windows.SetMainWindowEnabled(false);
    return shown;
}

void MainCommands::OpenfrmSuuryouJyouken()
{
    p_.Quantities.ShowQuantityConditions(*case_->DesignQuantityConditions);
}

// ---- settings ------------------------------------------------------------------------------

void MainCommands::cmdCommon_Click(std::int16_t Index)
{
    if (Index == 0)
        anchorSettings();
    else if (Index == 1)
        reactionSettings();
    else if (Index == 2)
        estimateSettings();
}

void MainCommands::anchorSettings()
{
    casedata::DesignCase& c = *case_;
    c.AnchorDesign.bytExtType = 0;
    anchor::typ_Anc quantityBlock;
    bool ok = false;
    c.AnchorDesign =
        p_.Anchors.DataSetting(c.AnchorDesign, c.AncSelectNumType, c.AncSelectType, c.DesignDataCheck, quantityBlock,
                               c.RodoChoice.TeityakuMethod, c.RodoChoice.LiftoffHead, c.RodoChoice.FixHead, &ok);
    MarkChangedOnOk(c, ok);
    RebuildThicknessList(c);
    switch (p_.Anchors.frmAnchorClose_Flag()) {
    case kConditionsToCalculation:
        cmdAnchor_Click(2);
        break;
    case kConditionsToReactionSettings:
        cmdCommon_Click(1);
        break;
    case kConditionsToAutomatic:
        cmdAnchor_Click(0);
        break;
    default:
        break;
    }
}

void RebuildThicknessList(casedata::DesignCase& c)
{
    auto rebuilt = std::make_shared<casedata::CDataThicknessList>();
    const casedata::CDataThicknessList& old = *c.DesignThicknessList;
    const int used = anchor::UsedTendonCount(c.AnchorDesign);
    for (int i = 0; i < used; ++i) {
        const anchor::typTENINF& t = c.AnchorDesign.usrTENDON[static_cast<std::size_t>(i)];
        const auto item = rebuilt->AddNew();
        item->AncGroup = t.intCode;
        item->AncMethod = t.intMeCode;
        item->AncType = t.intStaNo;
        item->Thickness = kNotEnteredInteger;
        for (std::int16_t j = 1; j <= old.Count(); ++j) {
            const casedata::CDataThicknessItem& o = *old.Item(j);
            if (o.AncGroup == item->AncGroup && o.AncMethod == item->AncMethod && o.AncType == item->AncType)
                item->Thickness = o.Thickness;
        }
    }
    c.DesignThicknessList = std::move(rebuilt);
}

void MainCommands::reactionSettings()
{
    casedata::DesignCase& c = *case_;
    ZeroNegativeInputs(c.HanDesign);
    reaction::DataContener container;
    container.setSeinouKeisuu(c.DesignSeinouKeisuu);
    container.setUragome(c.DesignUragome);
    p_.Estimate.SetFrmOutChoice(c.RodoChoice);
    const bool ok = p_.Reactions.ShowfrmSetting(c.HanDesign, c.HanDesign2, reaction::ObjectsOf(container));
    if (ok) {
        c.DesignSeinouKeisuu = container.SeinouKeisuu();
        c.DesignUragome = container.Uragome();
        if (c.HanDesign.Type_Han >= 0 && c.HanDesign.Type_Han <= kLastFrameOrBlockType)
            c.Layout.AutoCondAG.PlacementMode = 1;
        c.DesignChanged = -1;
    }
    const std::int16_t flag = p_.Reactions.ReturnFlag();
    if ((flag & kReturnOther) != 0)
        cmdAnchor_Click(3);
    else if ((flag & kReturnAuto) != 0)
        cmdAnchor_Click(0);
}

void MainCommands::estimateSettings()
{
    casedata::DesignCase& c = *case_;
    // Every tendon of both designs is looked up before anything changes:
    // one the catalogues no longer know is named and the form does not open.
    auto slope = LookUpTendons(p_.Anchors, c.AnchorDesign);
    auto retaining = LookUpTendons(p_.Anchors, c.RetainingDesign);
    for (const auto* looked : {&slope, &retaining}) {
        if (const auto* unknown = std::get_if<const anchor::typTENINF*>(looked)) {
            Message m;
            m.text = "テンドン「" + TendonName(**unknown) + "」がアンカーの規格に見つかりません。\r" +
                     (looked == &slope ? "アンカー設定" : "土留めアンカー工計算") +
                     "でテンドンを選びなおしてから、概算工事費設定を開いてください。";
            m.icon = MessageIcon::Exclamation;
            p_.Sink.show(m);
            return;
        }
    }
    TendonEntries& slopeEntries = std::get<TendonEntries>(slope);
    TendonEntries& retainingEntries = std::get<TendonEntries>(retaining);
    for (std::size_t i = 0; i < slopeEntries.DeviceTypes.size(); ++i)
        c.AnchorDesign.usrTENDON[i].TeityakuType = slopeEntries.DeviceTypes[i];
    for (std::size_t i = 0; i < retainingEntries.DeviceTypes.size(); ++i)
        c.RetainingDesign.usrTENDON[i].TeityakuType = retainingEntries.DeviceTypes[i];

    p_.Estimate.SetCondChoice(c.RodoChoice);
    p_.Estimate.SetCondAnclist(slopeEntries.List, retainingEntries.List);
    const std::int16_t r = p_.Estimate.Jouken_Show();
    MarkChangedOnOk(c, r == 1);
    c.RodoChoice = p_.Estimate.GetCondChoice();
    for (std::size_t i = 0; i < slopeEntries.DeviceTypes.size(); ++i) {
        const estimate::typCOND_ANCLIST e = p_.Estimate.GetCondAnclist(static_cast<std::int16_t>(i));
        c.AnchorDesign.usrTENDON[i].LiftoffIndex = e.LiftoffIndex;
        c.AnchorDesign.usrTENDON[i].FixingIndex = e.FixingIndex;
    }
    for (std::size_t i = 0; i < retainingEntries.DeviceTypes.size(); ++i) {
        const estimate::typCOND_ANCLIST e = p_.Estimate.GetCondAncdodomelist(static_cast<std::int16_t>(i));
        c.RetainingDesign.usrTENDON[i].LiftoffIndex = e.LiftoffIndex;
        c.RetainingDesign.usrTENDON[i].FixingIndex = e.FixingIndex;
    }
}

// ---- retaining wall -------------------------------------------------------------------------

void MainCommands::retainingWallLimits()
{
    casedata::DesignCase& c = *case_;
    c.HanDesign.AlfaLimit1 = p_.Anchors.AncLimitGet().pusrM0.usrVal[1].sngLow;
    c.HanDesign.AlfaLimit2 = p_.Anchors.AncLimitGet().pusrM0.usrVal[1].sngUpp;
}

void MainCommands::cmdDodome_Click(std::int16_t Index)
{
    casedata::DesignCase& c = *case_;
    if (Index != 0 && Index != 1)
        return;
    if (Index == 0 && !passesCostFileTest())
        return;
    retainingWallLimits();
    if (Index == 1) {
        bool ok = false;
        c.HanDesign = p_.Reactions.ExecCalcKH(c.HanDesign, c.HanDesign2, ok);
        MarkChangedOnOk(c, ok);
        return;
    }
    estimate::typCOND_CHOICE& r = c.RodoChoice;
    if (r.IsIsetu == -1 || r.IsAshiba == -1) {
        if (askYesNo(std::string("土留めアンカー工では、ボーリングマシン移設および足場工の計上はしないため、") + "\n" +
                     "概算工事費設定のチェックを外しますが、よろしいですか？")) {
            r.IsIsetu = 0;
            r.IsAshiba = 0;
        }
    }
    if (maintenanceValuesMissing()) {
        tellAndOpenEstimateSettings("維持管理工の積算に関する値が未入力です。");
        return;
    }
    const std::string missing = MissingRelocationOrScaffold(r);
    if (!missing.empty()) {
        tellAndOpenEstimateSettings(missing);
        return;
    }
    retainingWall();
}

void MainCommands::retainingWall()
{
    casedata::DesignCase& c = *case_;
    anchor::clsAnchor& anchors = p_.Anchors;
    const estimate::typCOND_CHOICE& r = c.RodoChoice;
    c.RetainingDesign.bytExtType = 1;
    anchors.Closed1(kResultPlain);
    anchors.PosCheckNo(0);
    anchor::DataKeeperForAncDll keeper = anchors.DataKeeper();
    keeper.MainDataAccessor(accessor_);
    p_.Quantities.SetOwnerFormType(2);
    anchors.IsIjikanri(r.IsIjikanri == -1);
    const bool countedByPieces = r.LiftoffCalcType == 1 || r.FixCalcType == 1;
    anchors.DodomeSuihei(countedByPieces);
    anchor::typ_Anc& block = run_->QuantityBlock;
    std::int16_t horizontalForce = 1;
    auto conditionsForm = [&](bool* ok) {
        c.RetainingDesign =
            anchors.DataSetting(c.RetainingDesign, c.AncSelectNumType, horizontalForce, c.DesignDataCheck, block,
                                r.TeityakuMethod, r.LiftoffHead, r.FixHead, ok);
    };
    bool ok = false;
    conditionsForm(&ok);
    MarkChangedOnOk(c, ok);
    keeper.ClearFreeLength();
    c.CostCondRecords[1].intFrameNo = quantity::RodoHanTypeOf(p_.Reactions.HanType());
    casedata::ResetDrillingLengths(c.CostCondRecords, c.CostCondCount, false);
    p_.Quantities.SetDefaultDrillingData();

    const auto returnsFromResult = [](std::int16_t closed) {
        return closed == kResultCost || closed == kResultQuantities || closed == kResultMaintenance;
    };
    if (returnsFromResult(anchors.Closed1())) {
        if (anchors.Closed1() == kResultCost)
            anchors.Closed1(kResultReopenConditions);
        p_.Quantities.SetRsiDefaults();
        bool retry = false;
        do {
            keeper.KeepFreeLength();
            if (keeper.HasChangedAnchorSelection()) {
                casedata::ResetDrillingLengths(c.CostCondRecords, c.CostCondCount, false);
                p_.Quantities.SetDefaultDrillingData();
            }
            const std::int16_t row = anchors.PosCheckNo();
            run_->JoyRowsStored = 0;
            run_->JoyRowsStored = p_.Rows.StoreJoyRows(run_->JoyRowsStored);
            p_.Quantities.NewFrmOut();
            const bool spacingApplies =
                c.RetainingDesign.usrHor[0].bytHorUnit == 0 || (r.IsIjikanri == -1 && countedByPieces);
            p_.Rows.SetRowSpacing(row, spacingApplies ? c.RetainingDesign.sngHInterval : 0.0f);
            if (anchors.Closed1() != kResultQuantities) {
                const bool maintenance = anchors.Closed1() == kResultMaintenance;
                p_.Quantities.RunCostEstimate(row, maintenance ? 2 : 1, maintenance ? 2 : 0, 2, 0);
            }
            p_.Quantities.ReleaseFrmOut();
            anchors.PosCheckNo(row);
            if (anchors.Closed1() == kResultReopenConditions || retry) {
                // A conditions form cancelled without a calculation (the
                // result dialog did not run, so the request is still standing)
                // ends the loop instead of reopening the form for ever.
                anchors.Closed1(kResultReopenConditions);
                bool reopenedOk = false;
                conditionsForm(&reopenedOk);
                if (anchors.Closed1() == kResultReopenConditions && !reopenedOk)
                    anchors.Closed1(kResultPlain);
            } else if (anchors.Closed1() == kResultMaintenance) {
                anchors.ExecCalc(c.RetainingDesign, c.AncSelectNumType, horizontalForce, c.DesignDataCheck,
                                 run_->DesignNelvoData, block);
            }
            if (anchors.Closed1() == kResultCost) {
                anchors.Closed1(kResultReopenConditions);
            } else if (anchors.Closed1() == kResultQuantities) {
                retry = true;
                if (p_.Quantities.ShowSoilClassesOf(c.CostCondRecords, 1)) {
                    TransferDesignToQuantity(c, block, 1);
                    c.DesignQuantityConditions->IsAshiba = r.IsAshiba;
                    c.DesignQuantityConditions->IsIsetu = r.IsIsetu;
                    OpenfrmSuuryouJyouken();
                    anchors.Closed1(kResultPlain);
                }
            }
        } while (anchors.Closed1() == kResultReopenConditions || anchors.Closed1() == kResultQuantities ||
                 anchors.Closed1() == kResultMaintenance);
        anchors.Closed1(kResultPlain);
    }
    if (ApplyAnchorHandOver() != kHandOverRead)
        return;
    bool steelWaleOk = false;
    c.HanDesign = p_.Reactions.ExecCalcKH(c.HanDesign, c.HanDesign2, steelWaleOk);
}

std::uint8_t MainCommands::ApplyAnchorHandOver()
{
    casedata::DesignCase& c = *case_;
    const std::uint8_t read = ReadHandOverFile(2, p_.Anchors, run_->HandOverValues, c.HanDesign2);
    if (read != kHandOverRead)
        return read;
    const typHandOverValues& v = run_->HandOverValues;
    reaction::typHanInf& han = c.HanDesign;
    if (c.RetainingDesign.usrHor[0].bytHorUnit == 0)
        han.KH_l = v.Value2;
    han.KH_alfa = v.Value3;
    han.KH_Td = v.Value4;
    han.PAtsusa = static_cast<float>(v.Value5);
    han.Shiatsu[2] = static_cast<float>(v.Value6);
    han.KD_u = static_cast<float>(v.Value6);
    han.KD_t2 = static_cast<float>(v.Value5);
    han.KD_D = v.Value7;
    han.KD_Dr = v.Value8;
    return read;
}

// ---- site texts, required force, anchor information --------------------------------------

void MainCommands::imTxtGenba_Change(std::int16_t Index, const std::string& text)
{
    casedata::DesignCase& c = *case_;
    c.DesignChanged = -1;
    anchor::typANCINF& a = c.AnchorDesign;
    if (Index == 0)
        a.strDistName = text;
    else if (Index == 1)
        a.strLineName = text;
    else if (Index == 2)
        a.strNote = text;
    c.HanDesign.Chikumei = a.strDistName;
    c.HanDesign.Sokusenmei = a.strLineName;
    c.HanDesign.Bikou = a.strNote;
    for (anchor::typANCINF* copy : {&run_->AnchorDesignSnapshot, &c.RetainingDesign}) {
        copy->strDistName = a.strDistName;
        copy->strLineName = a.strLineName;
        copy->strNote = a.strNote;
    }
}

void MainCommands::imNumAnchor_Change(std::optional<double> value)
{
    casedata::DesignCase& c = *case_;
    c.DesignChanged = -1;
    if (!value)
        c.AnchorDesign.sngGRest[1] = 0.0f;
    else
        c.AnchorDesign.sngGRest[static_cast<std::size_t>(c.UnitSystem)] = static_cast<float>(*value);
}

void MainCommands::TvFlatBtn2_Click()
{
    p_.Windows.ShowRequiredForceExplanation();
}

void MainCommands::mnuAKikakuX_Click(std::int16_t Index)
{
    case_->DesignChanged = -1;
    p_.Anchors.mnuSKikaku(Index);
}

void MainCommands::mnuASakuX_Click(std::int16_t Index)
{
    p_.Anchors.mnuSSaku(Index);
}

void MainCommands::mnuAKyoX_Click(std::int16_t Index)
{
    p_.Anchors.mnuSKyo(Index);
}

void MainCommands::mnuALimitX_Click(std::int16_t Index)
{
    case_->DesignChanged = -1;
    p_.Anchors.mnuSMax(Index);
    case_->HanDesign.AlfaLimit1 = p_.Anchors.AncLimitGet().pusrM0.usrVal[0].sngLow;
    case_->HanDesign.AlfaLimit2 = p_.Anchors.AncLimitGet().pusrM0.usrVal[0].sngUpp;
}

void MainCommands::mnuJyoukenTable_Click()
{
    p_.Anchors.mnuJyoukenTable();
}

void MainCommands::restoreCatalogues(const std::filesystem::path& factory, const std::filesystem::path& working,
                                     const std::vector<std::string_view>& names, const std::function<void()>& reload)
{
    if (const std::optional<std::string> failed = RestoreFileSet(factory, working, names)) {
        Message m;
        m.text = "初期設定のファイルをコピーできませんでした。いまのファイルはそのままです。\r" + *failed;
        m.icon = MessageIcon::Exclamation;
        p_.Sink.show(m);
        return;
    }
    reload();
}

void MainCommands::mnuABackData_Click()
{
    if (!askYesNo("アンカー規格・削孔径を初期設定に戻してもよろしいですか？"))
        return;
    restoreCatalogues(folders_.FactoryData / "DividoDova" / "AncDB00", folders_.UserData / "DividoDova" / "AncDB00",
                      kAnchorCatalogueFiles, [this] {
                          // The calculation's snapshot of the catalogues goes too.
                          p_.Anchors.Catalogs().Invalidate();
                          p_.Anchors.DataInit_LoadAnchorMDB();
                      });
}

void MainCommands::mnuHSetBack_Click()
{
    if (!askYesNo("二次製品の規格を初期設定に戻してもよろしいですか？"))
        return;
    // Every factory copy is read before any working copy is replaced, so a
    // missing or unreadable one leaves the user's catalogues as they were.
    // A factory copy is read as a sheet, so one that is not a table file
    // replaces nothing, and its save counts as a save of the table.
    const std::filesystem::path hanData = AppPaths::resolveIn(folders_.UserData, "HanData");
    std::vector<std::pair<std::filesystem::path, sheets::Sheet>> copies;
    try {
        const std::filesystem::path defaults = AppPaths::resolveIn(hanData, "Default");
        for (const std::string_view name : kPrecastCatalogueFiles) {
            sheets::Sheet sheet = sheets::loadSheet(AppPaths::resolveIn(defaults, name));
            copies.emplace_back(AppPaths::resolveIn(hanData, name), std::move(sheet));
        }
    } catch (const std::exception& e) {
        ShowRunError(p_.Sink, "二次製品の規格を初期設定に戻せませんでした。", e);
        return;
    }
    std::size_t replaced = 0;
    try {
        for (const auto& [to, sheet] : copies) {
            sheets::saveSheet(to, sheet);
            ++replaced;
        }
    } catch (const std::exception& e) {
        // The files before the failing one are factory copies already: say
        // which were put back, and read the tables as they now are.
        std::string step = "二次製品の規格を初期設定に戻せませんでした（戻したファイル：";
        for (std::size_t k = 0; k < replaced; ++k)
            step += (k > 0 ? "、" : "") + std::string(kPrecastCatalogueFiles[k]);
        step += replaced == 0 ? "なし）。" : "）。";
        ShowRunError(p_.Sink, step, e);
    }
    p_.Reactions.DataInitNijiData();
}

// ---- help ------------------------------------------------------------------------------------

void MainCommands::mnuHelpXpdf_Click(std::int16_t Index)
{
    if (Index != 1 && Index != 2)
        return;
    const std::filesystem::path manual = folders_.Manuals / (Index == 1 ? "ManualSousa.pdf" : "ManualGaisan.pdf");
    if (p_.Windows.OpenDocument(manual))
        return;
    Message m;
    m.text = "Adobeホームページの 「" + addresses_.PdfReaderPage + "」 より、" + "\r" +
             "PDFファイルを表示したり印刷できる、無償配布のAdobe Acrobat Readerをダウンロードしてください。";
    m.icon = MessageIcon::Information;
    p_.Sink.show(m);
}

void MainCommands::openWebPage(const std::string& address)
{
    if (address.empty()) {
        Message m;
        m.text = "このページのアドレスはまだ設定されていません。";
        m.icon = MessageIcon::Information;
        p_.Sink.show(m);
        return;
    }
    p_.Windows.OpenWebPage(address);
}

void MainCommands::mnuHelpX_Click(std::int16_t Index)
{
    switch (Index) {
    case 1:
        p_.Windows.ShowOverview();
        break;
    case 3:
        openWebPage(addresses_.SupportPage);
        break;
    case 4:
        openWebPage(addresses_.ServicePage);
        break;
    case 6:
        if (const std::optional<ExternalCommand> update = WendrillCommand(folders_.ProgramDir, 1)) {
            p_.Windows.StartDetached(*update);
        } else {
            Message m;
            m.text = "アップデートプログラムはインストールされていません。";
            m.icon = MessageIcon::Information;
            p_.Sink.show(m);
        }
        break;
    case 8:
        p_.Windows.ShowVersion();
        break;
    default:
        break;
    }
}

// ---- reaction-body information ----------------------------------------------------------------

void MainCommands::mnuHDanmen_Click()
{
    if (p_.Reactions.mnuHDanmenShow(0, true, false, true))
        case_->DesignGenbaFrameList = p_.Reactions.GetGenbaFrameListClone();
}

void MainCommands::mnuSetTekkin_Click()
{
    case_->DesignChanged = -1;
    p_.Reactions.mnuSetTekkin();
}

void MainCommands::mnuHSetD1_Click()
{
    float d1 = 0.0f;
    p_.Reactions.mnuSetAncHakonuki(d1, true);
}

void MainCommands::mnuHSetkyoyo_Click(std::int16_t Index)
{
    p_.Reactions.mnuSetKyoyo(Index);
}

void MainCommands::mnuHSetkyoyo2_Click(std::int16_t Index)
{
    p_.Reactions.mnuSetKyoyo(Index);
}

void MainCommands::mnuHSeinouKeisuu_Click()
{
    p_.Reactions.mnuSetAnzenKeisuu();
}

void MainCommands::mnuHSetHan_Click(std::int16_t Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= kPrecastProductCodes.size())
        return;
    p_.Reactions.mnuSetNiji(kPrecastProductCodes[static_cast<std::size_t>(Index)], true);
}

void MainCommands::mnuHSetGrasp_Click()
{
    p_.Reactions.mnuSetGrasp();
}

void MainCommands::mnuHSetKozai_Click(std::int16_t Index)
{
    case_->DesignChanged = -1;
    p_.Reactions.mnuSetKouzai(Index);
}

// ---- cost estimate ------------------------------------------------------------------------------

void MainCommands::OpenRateEditor(std::int16_t code)
{
    if (p_.Estimate.BugaFileListExist() == 0) {
        if (costFileMessage("歩掛ファイルが見つからないか、", case_->RodoChoice.strFileNameB))
            cmdCommon_Click(2);
        return;
    }
    switch (code) {
    case 0:
        p_.Estimate.BugaA1_Show();
        break;
    case 2:
        p_.Estimate.BugaA3_Show();
        break;
    case 4:
        p_.Estimate.BugaH_Syow();
        break;
    case 5:
        p_.Estimate.BugaA5_Show();
        break;
    case 6:
        p_.Estimate.BugaRSI_Show();
        break;
    case 7:
        p_.Estimate.BugaIjikanri_Show();
        break;
    default:
        break;
    }
}

void MainCommands::mnuAncConst_Click()
{
    case_->DesignChanged = -1;
    OpenRateEditor(0);
}

void MainCommands::mnuJpnSociety_Click()
{
    OpenRateEditor(1);
}

void MainCommands::mnuAfrp_Click()
{
    OpenRateEditor(3);
}

void MainCommands::mnuRSI_Click()
{
    OpenRateEditor(6);
}

void MainCommands::mnuSSL_Click()
{
    case_->DesignChanged = -1;
    OpenRateEditor(5);
}

void MainCommands::mnuNm_Click()
{
    OpenRateEditor(2);
}

void MainCommands::mnuHan_Click()
{
    OpenRateEditor(4);
}

void MainCommands::mnuIjikanri_Click()
{
    case_->DesignChanged = -1;
    OpenRateEditor(7);
}

void MainCommands::openPriceEditor(std::string_view firstPart, const std::function<void()>& open)
{
    p_.Estimate.SetCondChoice(case_->RodoChoice);
    if (p_.Estimate.MTFileListExist() != 0) {
        open();
        return;
    }
    if (costFileMessage(firstPart, case_->RodoChoice.strFileNameT))
        cmdCommon_Click(2);
}

void MainCommands::mnuTankaItem_Click(std::int16_t Index)
{
    openPriceEditor("単価ファイルが見つからないか、",
                    [this, Index] { p_.Estimate.Tanka_Show(static_cast<std::int16_t>(Index + 1)); });
}

void MainCommands::mnuInfo_Click()
{
    openPriceEditor("材料情報ファイルが見つからないか、", [this] { p_.Estimate.Buzai_Show(); });
}

void MainCommands::mnuJyoukenDataConv_Click()
{
    p_.Quantities.ShowAncDataRefer();
}

void MainCommands::mnuConvertFile_Click()
{
    p_.Estimate.ConvertRodoFileDlg_Show();
}

void MainCommands::mnuPrint_Click()
{
    std::int16_t pageNumbers = pageNoSetting_;
    if (p_.Reports.ShowPrintSettings(pageNumbers) != -1)
        return;
    pageNoSetting_ = pageNumbers;
    p_.Anchors.PrintPageNo(pageNoSetting_ == -1);
    p_.Reactions.PrintPageNo(pageNoSetting_ == -1);
    if (writePrintSetting_)
        writePrintSetting_(pageNoSetting_);
}

} // namespace tarvek::shell
