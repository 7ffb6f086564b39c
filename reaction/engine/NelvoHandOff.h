#pragma once
// The hand-off of a designed crib frame to the crib-frame drawing program.
// The program's hand-over object takes the eighteen frame members through
// NelvoFrameData (the main program's object implements it beside
// tarvek::NelvoData); NelvoSender tells whether the drawing program can
// receive and sends. This system has no drawing program: the shipped sender
// answers that it is not available.

#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanTables.h"
#include "reaction/engine/ResultReportData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::reaction {

// The members in the order they are set.
struct NelvoFrameMembers {
    std::string HorizontalBeamLength; // 1
    std::string VerticalBeamLength;   // 2
    std::string Width;                // 3 b
    std::string Height;               // 4 h
    std::string Depth;                // 5 d
    std::string D1;                   // 6
    std::string Material;             // 7
    std::string Strength;             // 8
    std::string MainBarName;          // 9
    int MainBarDiameter = 0;          // 10
    std::string MainBarCount;         // 11
    std::string MainBarPitch;         // 12
    bool StirrupPresent = false;      // 13
    std::string StirrupName;          // 14
    int StirrupDiameter = 0;          // 15
    std::string StirrupSpacing;       // 16
    std::string SideCover;            // 17
    std::string AnchorageLength;      // 18
    bool operator==(const NelvoFrameMembers&) const = default;
};

// What the program's hand-over object offers for the frame.
class NelvoFrameData {
public:
    virtual ~NelvoFrameData() = default;
    virtual NelvoFrameMembers FrameMembers() const = 0;
    virtual void SetFrameMembers(const NelvoFrameMembers& members) = 0;
};

class NelvoSender {
public:
    virtual ~NelvoSender() = default;
    virtual bool Available() = 0;
    // fromCalcDialog: the window was opened from a calculation dialog.
    virtual bool Send(const NelvoFrameMembers& members, bool fromCalcDialog) = 0;
};

// The sender of this system: the drawing program is never there.
class UnavailableNelvoSender final : public NelvoSender {
public:
    bool Available() override { return false; }
    bool Send(const NelvoFrameMembers&, bool) override { return false; }
};

inline constexpr std::string_view kNelvoMissingText = "のり枠作図プログラム（NELVO）が見つからないため作図できません。";
inline constexpr std::string_view kNelvoDoubleOrDifferentText =
    "「複鉄筋計算」「異形断面」の場合はNELVOへの作図はできません。";
inline constexpr std::string_view kNelvoIncompleteText = "作図に必要な値が求まっていないため、NELVOへ送れません。";

// The beam direction (1 or 2) whose section and chosen row are handed over:
// the second when only horizontal beams carry, else the first.
int GoverningDirection(const typHanInf& rec);

// The members of the allowable-stress window from the governing direction's
// chosen row; nullopt when a member cannot be formed (no chosen row, a
// stirrup name that does not end in two digits).
std::optional<NelvoFrameMembers> AllowableStressNelvoMembers(const typHanInf& rec, const PrnHaikinChosen& chosen,
                                                             const std::vector<RebarRow>& rebarTable,
                                                             const CDataDanmenCommon& danmen,
                                                             std::int16_t stirrupIndexTekkin);
// The members of the limit-state window from the ticked item; nullopt when a
// value it needs was not computed.
std::optional<NelvoFrameMembers> LimitStateNelvoMembers(const typHanInf& rec, const CResSeinouItem& item,
                                                        const CDataDanmenCommon& danmen, bool stirrupsUsed);

enum class NelvoOutcome { Sent, NotAvailable, DoubleOrDifferent, Incomplete, NotSent };

// The whole hand-off: availability, the reinforcement rule, the members, the
// send, and on success the caller's object takes what was sent.
NelvoOutcome HandOffToNelvo(NelvoSender& sender, const typHanInf& rec, const std::optional<NelvoFrameMembers>& members,
                            NelvoFrameData* caller, bool fromCalcDialog);
// The message of an outcome; empty for Sent and NotSent.
std::string_view NelvoMessage(NelvoOutcome outcome);

} // namespace tarvek::reaction
