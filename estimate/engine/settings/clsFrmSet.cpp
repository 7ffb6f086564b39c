#include "estimate/engine/settings/clsFrmSet.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "estimate/engine/EstimateWindows.h"
#include "estimate/engine/RodoState.h"

namespace tarvek::estimate {

namespace {

// The rate sources of the labour-rate editors.
constexpr std::int16_t kRateSourceMinistry = 0;
constexpr std::int16_t kRateSourceNM = 2;
constexpr std::int16_t kRateSourceFrames = 4;
constexpr std::int16_t kRateSourceSSL = 5;
constexpr std::int16_t kRateSourceRSI = 6;
constexpr std::int16_t kRateSourceMaintenance = 7;

const typCOND_ANCLIST& ElementOf(const std::vector<typCOND_ANCLIST>& list, std::int16_t index, const char* name)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw VbError(9, std::string("インデックスが有効範囲にありません。(") + name + ")");
    return list[static_cast<std::size_t>(index)];
}

} // namespace

void clsFrmSet::DataInit(typCOND_CHOICE& condchoice, bool quel3dFlag) const
{
    condchoice = MakeDefaultCondChoice(quel3dFlag);
}

std::int16_t clsFrmSet::Jouken_Show()
{
    typCOND_CHOICE choice = choice_;
    std::vector<typCOND_ANCLIST> slope = slope_;
    std::vector<typCOND_ANCLIST> retaining = retaining_;
    if (windows_.ShowConditionsForm(state_, choice, slope, retaining) != 1)
        return 0;
    choice_ = std::move(choice);
    slope_ = std::move(slope);
    retaining_ = std::move(retaining);
    return 1;
}

void clsFrmSet::Buzai_Show()
{
    windows_.ShowMaterialInfoEditor(state_, choice_.strFileNameT);
}

void clsFrmSet::Tanka_Show(std::int16_t dispindex)
{
    windows_.ShowUnitPriceEditor(state_, choice_.strFileNameT, dispindex);
}

void clsFrmSet::BugaH_Syow()
{
    windows_.ShowRateEditor(state_, kRateSourceFrames, choice_.strFileNameB);
}

void clsFrmSet::BugaA1_Show()
{
    windows_.ShowRateEditor(state_, kRateSourceMinistry, choice_.strFileNameB);
}

void clsFrmSet::BugaA3_Show()
{
    windows_.ShowRateEditor(state_, kRateSourceNM, choice_.strFileNameB);
}

void clsFrmSet::BugaA5_Show()
{
    windows_.ShowRateEditor(state_, kRateSourceSSL, choice_.strFileNameB);
}

void clsFrmSet::BugaRSI_Show()
{
    windows_.ShowRateEditor(state_, kRateSourceRSI, choice_.strFileNameB);
}

void clsFrmSet::DlgRSIRepeatPour_Show()
{
    windows_.ShowRSIRepeatPourDialog(state_);
}

void clsFrmSet::BugaIjikanri_Show()
{
    windows_.ShowRateEditor(state_, kRateSourceMaintenance, choice_.strFileNameB);
}

void clsFrmSet::SetCondAnclist(const std::vector<typCOND_ANCLIST>& condanclist,
                               const std::vector<typCOND_ANCLIST>& condancdodomelist)
{
    if (condanclist.empty() || condancdodomelist.empty())
        throw VbError(9, "インデックスが有効範囲にありません。(アンカーリスト)");
    slope_ = condanclist;
    retaining_ = condancdodomelist;
}

typCOND_ANCLIST clsFrmSet::GetCondAnclist(std::int16_t index) const
{
    return ElementOf(slope_, index, "のり面アンカー");
}

typCOND_ANCLIST clsFrmSet::GetCondAncdodomelist(std::int16_t index) const
{
    return ElementOf(retaining_, index, "土留めアンカー");
}

std::uint8_t clsFrmSet::BugaFileListExist()
{
    return FindFileName(state_.DirOrov(), state_.RateFileList, choice_.strFileNameB, 1) == -1 ? 0 : 1;
}

std::uint8_t clsFrmSet::MTFileListExist()
{
    return FindFileName(state_.DirOrov(), state_.PriceFileList, choice_.strFileNameT, 1) == -1 ? 0 : 1;
}

void clsFrmSet::ConvertRodoFileDlg_Show()
{
    windows_.ShowConvertFileDialog(state_);
}

void clsFrmSet::SetDDEesty(bool ddeswitch)
{
    state_.DDEesty = ddeswitch ? -1 : 0;
}

void clsFrmSet::SetDDEreturnText(std::string_view ddeinittext)
{
    state_.DDEreturnText = std::string(text::TrimSpaces(ddeinittext));
}

std::string clsFrmSet::GetDDEreturnText() const
{
    return state_.DDEreturnText;
}

} // namespace tarvek::estimate
