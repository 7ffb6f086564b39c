/*
 * Opens the anchor, reaction-body and estimate settings and carries their results back into the
 * case. cmdCommon_Click is the entry, also for other commands. After the anchor or reaction form,
 * a close flag can lead straight into cmdAnchor_Click, which may come back here, so these calls
 * nest. The estimate form opens only once the tendons of both designs are found in the catalogues,
 * and its lists keep the order of usrTENDON so that results can be written back by index.
 */
#include "main/shell/engine/MainCommands.h"

// The settings buttons: anchor, reaction-body and estimate settings of the case.

#include "anchorcalc/engine/clsAnchor.h"
#include "common/notentered.h"
#include "main/shell/engine/HanInputCheck.h"
#include "main/shell/engine/MainCommandsShared.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/clsHanryoku.h"

#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace tarvek::shell {

namespace {

// Body types of the library's type list.
constexpr std::int16_t kLastFrameOrBlockType = 4;

// Close flags of the anchor conditions form.
constexpr std::uint8_t kConditionsToCalculation = 2;
constexpr std::uint8_t kConditionsToReactionSettings = 3;
constexpr std::uint8_t kConditionsToAutomatic = 4;

// Joins the two names with a space when both are set. If both are empty the codes stand in, so the
// message still identifies the tendon: codes 3, 2 and 5 give "(3-2-5)".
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
    // One entry longer than the number of tendons; the last entry keeps its default values.
    std::vector<estimate::typCOND_ANCLIST> List;
    // Exactly one element per tendon, so loops over the tendons take their count from here and not
    // from List.
    std::vector<std::int16_t> DeviceTypes;
};

// Every tendon looked up; the first one the catalogues do not know is
// returned instead, and nothing is changed.
std::variant<TendonEntries, const anchor::typTENINF*> LookUpTendons(anchor::clsAnchor& anchors,
                                                                    const anchor::typANCINF& design)
{
    const int used = anchor::UsedTendonCount(design);
    TendonEntries e;
    // Two tendons give three entries, and a design without tendons still gives one.
    e.List.assign(static_cast<std::size_t>(used) + 1, estimate::typCOND_ANCLIST{});
    for (int i = 0; i < used; ++i) {
        // Has to be a reference into the design, because its address may be returned; the design
        // must outlive the result.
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
    // A local block, so opening the settings does not touch run_->QuantityBlock.
    anchor::typ_Anc quantityBlock;
    bool ok = false;
    c.AnchorDesign =
        p_.Anchors.DataSetting(c.AnchorDesign, c.AncSelectNumType, c.AncSelectType, c.DesignDataCheck, quantityBlock,
                               c.RodoChoice.TeityakuMethod, c.RodoChoice.LiftoffHead, c.RodoChoice.FixHead, &ok);
    MarkChangedOnOk(c, ok);
    // Runs after a cancelled form too; tendons that did not change find their thickness again by
    // their codes.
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

// Builds a new list with one item per tendon in use, in tendon order. A thickness is carried over
// when all three codes match; a new tendon gets kNotEnteredInteger, and items of tendons no longer
// used drop out.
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
        // The list counts from 1. The search does not stop at a match, so if the same codes occur
        // twice the later item wins.
        for (std::int16_t j = 1; j <= old.Count(); ++j) {
            const casedata::CDataThicknessItem& o = *old.Item(j);
            if (o.AncGroup == item->AncGroup && o.AncMethod == item->AncMethod && o.AncType == item->AncType)
                item->Thickness = o.Thickness;
        }
    }
    // Must come last: old refers to the list that this assignment replaces.
    c.DesignThicknessList = std::move(rebuilt);
}

void MainCommands::reactionSettings()
{
    casedata::DesignCase& c = *case_;
    // Done before the form opens and whatever its outcome, so the zeroed inputs stay in the case
    // even after a cancel.
    ZeroNegativeInputs(c.HanDesign);
    reaction::DataContener container;
    // The case's own pointers go in here, where reactionBody fills its container through Copy. The
    // container's pointers are taken back only when the form returns true.
    container.setSeinouKeisuu(c.DesignSeinouKeisuu);
    container.setUragome(c.DesignUragome);
    p_.Estimate.SetFrmOutChoice(c.RodoChoice);
    const bool ok = p_.Reactions.ShowfrmSetting(c.HanDesign, c.HanDesign2, reaction::ObjectsOf(container));
    if (ok) {
        c.DesignSeinouKeisuu = container.SeinouKeisuu();
        c.DesignUragome = container.Uragome();
        // Types 0 to 4 set the placement mode to 1; a negative type or one from 5 up leaves it
        // alone.
        if (c.HanDesign.Type_Han >= 0 && c.HanDesign.Type_Han <= kLastFrameOrBlockType)
            c.Layout.AutoCondAG.PlacementMode = 1;
        c.DesignChanged = -1;
    }
    // Read whether or not the form was confirmed. If both bits are set, kReturnOther wins and the
    // automatic design does not start.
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
    // The address of the variant tells which design the unknown tendon belongs to; if both have
    // one, only the slope design's is reported.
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
    // Past the loop neither variant holds a pointer, so std::get cannot throw here.
    TendonEntries& slopeEntries = std::get<TendonEntries>(slope);
    TendonEntries& retainingEntries = std::get<TendonEntries>(retaining);
    for (std::size_t i = 0; i < slopeEntries.DeviceTypes.size(); ++i)
        c.AnchorDesign.usrTENDON[i].TeityakuType = slopeEntries.DeviceTypes[i];
    for (std::size_t i = 0; i < retainingEntries.DeviceTypes.size(); ++i)
        c.RetainingDesign.usrTENDON[i].TeityakuType = retainingEntries.DeviceTypes[i];

    // The choice and both lists have to be handed over before Jouken_Show, which takes no
    // arguments; the results are fetched back afterwards.
    p_.Estimate.SetCondChoice(c.RodoChoice);
    p_.Estimate.SetCondAnclist(slopeEntries.List, retainingEntries.List);
    const std::int16_t r = p_.Estimate.Jouken_Show();
    MarkChangedOnOk(c, r == 1);
    // Fetched whatever the form returned; only the changed mark depends on a result of 1.
    c.RodoChoice = p_.Estimate.GetCondChoice();
    for (std::size_t i = 0; i < slopeEntries.DeviceTypes.size(); ++i) {
        // Entry i belongs to tendon i because LookUpTendons filled the list in that order. The
        // retaining-wall list below has its own getter but follows the same rule.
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

} // namespace tarvek::shell
