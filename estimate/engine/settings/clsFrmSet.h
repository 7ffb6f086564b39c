#pragma once
// The estimate settings as the main program reaches them: the case's
// estimate conditions and its two anchor lists kept per object, the
// conditions form and the cost-data editors opened on them, whether the
// kept files are among the current files, and the CAD-link switch and reply
// text, which live in the library's state and are the same for every
// object.

#include "estimate/engine/CondRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

class EstimateWindows;
struct RodoState;

class clsFrmSet {
public:
    clsFrmSet(RodoState& state, EstimateWindows& windows) : state_(state), windows_(windows) {}

    // The defaults of new conditions into `condchoice`; the kept record
    // stays.
    void DataInit(typCOND_CHOICE& condchoice, bool quel3dFlag = false) const;

    // The conditions form on the kept record and lists: 1 after OK (the
    // edited record and both lists are kept), 0 after キャンセル.
    std::int16_t Jouken_Show();

    // The cost-data editors on the files of the kept record.
    void Buzai_Show();
    void Tanka_Show(std::int16_t dispindex);
    void BugaH_Syow();
    void BugaA1_Show();
    void BugaA3_Show();
    void BugaA5_Show();
    void BugaRSI_Show();
    void DlgRSIRepeatPour_Show();
    void BugaIjikanri_Show();

    void SetCondChoice(const typCOND_CHOICE& condchoice) { choice_ = condchoice; }
    typCOND_CHOICE GetCondChoice() const { return choice_; }

    // Copies of both lists. An empty list is an array never dimensioned:
    // run-time error 9, nothing changes.
    void SetCondAnclist(const std::vector<typCOND_ANCLIST>& condanclist,
                        const std::vector<typCOND_ANCLIST>& condancdodomelist);
    // Element `index` of the kept slope-anchor (retaining-wall-anchor) list;
    // run-time error 9 outside the list.
    typCOND_ANCLIST GetCondAnclist(std::int16_t index) const;
    typCOND_ANCLIST GetCondAncdodomelist(std::int16_t index) const;

    // 1 when the kept labour-rate (unit-price) file is among the current
    // files of DirOrov, read afresh, else 0.
    std::uint8_t BugaFileListExist();
    std::uint8_t MTFileListExist();

    void ConvertRodoFileDlg_Show();

    void SetDDEesty(bool ddeswitch);
    void SetDDEreturnText(std::string_view ddeinittext);
    std::string GetDDEreturnText() const;

    const std::vector<typCOND_ANCLIST>& SlopeList() const { return slope_; }
    const std::vector<typCOND_ANCLIST>& RetainingList() const { return retaining_; }

private:
    RodoState& state_;
    EstimateWindows& windows_;
    // All zero, no file named, until the main program sets them.
    typCOND_CHOICE choice_{};
    std::vector<typCOND_ANCLIST> slope_;
    std::vector<typCOND_ANCLIST> retaining_;
};

} // namespace tarvek::estimate
