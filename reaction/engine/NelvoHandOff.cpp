/*
 * Turns a frame record and the chosen reinforcement into the members that a sender passes on. Two
 * builders, one for each result window, share the geometry and material members and then add bars,
 * stirrups, side cover and anchorage from their own source, giving up with an empty optional when
 * a needed value is absent. The hand-off takes that optional, tests its conditions in a fixed
 * order and updates the caller's object only after a successful send.
 */
#include "reaction/engine/NelvoHandOff.h"

#include "common/vb.h"
#include "reaction/engine/LimitStateGrid.h"

#include <cctype>

namespace tarvek::reaction {

namespace {

std::string beamLength(const typHanInf& rec, int dir)
{
    if (rec.WakuKeijou(dir, 1) == 0)
        return {};
    return vb::CStr(rec.Kouzou == 0 ? rec.WakuKeijou(dir, 2) : rec.WakuKeijou(dir, 5));
}

// Members 1 to 8, common to both windows.
NelvoFrameMembers frameMembers(const typHanInf& rec)
{
    NelvoFrameMembers m;
    // The governing direction selects the section only; both beam lengths are handed over
    // whichever direction governs.
    const int k = GoverningDirection(rec);
    m.HorizontalBeamLength = beamLength(rec, 2);
    m.VerticalBeamLength = beamLength(rec, 1);
    m.Width = vb::CStr(rec.DanmenKeijou(k, 1));
    m.Height = vb::CStr(rec.DanmenKeijou(k, 2));
    m.Depth = vb::CStr(rec.DanmenKeijou(k, 3));
    m.D1 = vb::CStr(rec.Shiatsu[3]);
    m.Material = rec.Type_Han == 1 ? "吹付" + rec.FukitukeZai : "コンクリート";
    m.Strength = "f'ck=" + vb::CStr(rec.Shiatsu[1]) + "N/mm2";
    return m;
}

// The diameter in the last two characters of a size name ("D10" → 10).
std::optional<int> diameterOfName(const std::string& name)
{
    if (name.size() < 2)
        return std::nullopt;
    // The casts keep isdigit defined for bytes above 127, which multi-byte text contains. A name
    // such as "D6" yields nothing, because its last two characters are not both digits.
    const unsigned char a = static_cast<unsigned char>(name[name.size() - 2]);
    const unsigned char b = static_cast<unsigned char>(name[name.size() - 1]);
    if (!std::isdigit(a) || !std::isdigit(b))
        return std::nullopt;
    return (a - '0') * 10 + (b - '0');
}

} // namespace

int GoverningDirection(const typHanInf& rec)
{
    return rec.Buntan == 2 ? 2 : 1;
}

std::optional<NelvoFrameMembers> AllowableStressNelvoMembers(const typHanInf& rec, const PrnHaikinChosen& chosen,
                                                             const std::vector<RebarRow>& rebarTable,
                                                             const CDataDanmenCommon& danmen,
                                                             std::int16_t stirrupIndexTekkin)
{
    if (chosen.TensionName.empty() || chosen.BarDiameter <= 0)
        return std::nullopt;
    NelvoFrameMembers m = frameMembers(rec);
    const int k = GoverningDirection(rec);
    m.MainBarName = chosen.TensionName;
    m.MainBarDiameter = vb::CInt(chosen.BarDiameter);
    m.MainBarCount = vb::CStr(static_cast<int>(chosen.TensionCount));
    // The pitch is SuiheiAki plus one bar diameter: 50 and 16 give 66.
    m.MainBarPitch = vb::CStr(danmen.SuiheiAki + chosen.BarDiameter);
    m.StirrupPresent = !chosen.StirrupName.empty();
    double stirrupDiameter = 0;
    if (m.StirrupPresent) {
        const std::optional<int> d = diameterOfName(chosen.StirrupName);
        if (!d)
            return std::nullopt;
        m.StirrupName = chosen.StirrupName;
        m.StirrupDiameter = *d;
        if (chosen.StirrupSpacing != 0)
            m.StirrupSpacing = vb::CStr(static_cast<int>(chosen.StirrupSpacing));
        if (stirrupIndexTekkin < 1 || stirrupIndexTekkin > static_cast<int>(rebarTable.size()))
            return std::nullopt;
        // The index counts from 1. The side cover below uses this table diameter, while the member
        // above carries the one read from the name.
        stirrupDiameter = rebarTable[static_cast<std::size_t>(stirrupIndexTekkin - 1)].Phai;
    }
    // Either the placement length is derived from the width, as in 300 - 2 * 50 + 16 = 216, or the
    // stored length is taken as it stands.
    const double placement = rec.Type_CalcHaitiLen != 0
                                 ? rec.DanmenKeijou(k, 1) - 2.0 * rec.HaitiLenKeijyou(k, 2) + chosen.BarDiameter
                                 : rec.HaitiLenKeijyou(k, 1);
    // The width left beside the bars and two stirrup diameters is split over both sides and cut
    // down to a whole number: (300 - 2 * 10 - 215) / 2 = 32.5 becomes 32.
    m.SideCover = vb::CStr(vb::Int((vb::Val(m.Width) - 2 * stirrupDiameter - placement) / 2));
    m.AnchorageLength = vb::CStr(chosen.AnchorageLength);
    return m;
}

std::optional<NelvoFrameMembers> LimitStateNelvoMembers(const typHanInf& rec, const CResSeinouItem& item,
                                                        const CDataDanmenCommon& danmen, bool stirrupsUsed)
{
    const CResTekkinInf& tek = *item.ResTekkinInf();
    const CResStirrupInf& st = *item.ResStirrupInf();
    if (tek.Yobikei().empty() || limitstate::NotComputed(tek.Phai()) || limitstate::NotComputed(tek.HaitiLen()))
        return std::nullopt;
    NelvoFrameMembers m = frameMembers(rec);
    m.MainBarName = tek.Yobikei();
    m.MainBarDiameter = vb::CInt(tek.Phai());
    m.MainBarCount = vb::CStr(static_cast<int>(tek.n()));
    m.MainBarPitch = vb::CStr(danmen.SuiheiAki + tek.Phai());
    m.StirrupPresent = stirrupsUsed;
    float phaiw = 0;
    if (stirrupsUsed) {
        if (limitstate::NotComputed(st.Phaiw()) || limitstate::NotComputed(st.s()))
            return std::nullopt;
        phaiw = st.Phaiw();
        m.StirrupName = st.Yobikei();
        m.StirrupDiameter = vb::CInt(phaiw);
        m.StirrupSpacing = vb::CStr(st.s());
    }
    m.SideCover = vb::CStr(vb::Int((vb::Val(m.Width) - 2.0 * phaiw - tek.HaitiLen()) / 2));
    const float ld = item.ResTugite()->ld();
    // An anchorage length that was not computed leaves this member blank and does not stop the
    // hand-off, unlike the bar and stirrup values above.
    m.AnchorageLength = limitstate::NotComputed(ld) ? std::string{} : vb::CStr(ld);
    return m;
}

NelvoOutcome HandOffToNelvo(NelvoSender& sender, const typHanInf& rec, const std::optional<NelvoFrameMembers>& members,
                            NelvoFrameData* caller, bool fromCalcDialog)
{
    // The first failing test decides the outcome and so the message: a record with double
    // reinforcement is reported as such even when its members are also absent.
    if (!sender.Available())
        return NelvoOutcome::NotAvailable;
    if (rec.Type_Haikin == 1 || rec.Type_Danmen == 1)
        return NelvoOutcome::DoubleOrDifferent;
    if (!members)
        return NelvoOutcome::Incomplete;
    if (!sender.Send(*members, fromCalcDialog))
        return NelvoOutcome::NotSent;
    // A failed send leaves the caller's object as it was; null means there is no object to update.
    if (caller != nullptr)
        caller->SetFrameMembers(*members);
    return NelvoOutcome::Sent;
}

std::string_view NelvoMessage(NelvoOutcome outcome)
{
    switch (outcome) {
    case NelvoOutcome::NotAvailable:
        return kNelvoMissingText;
    case NelvoOutcome::DoubleOrDifferent:
        return kNelvoDoubleOrDifferentText;
    case NelvoOutcome::Incomplete:
        return kNelvoIncompleteText;
    default:
        return {};
    }
}

} // namespace tarvek::reaction
