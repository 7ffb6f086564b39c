#pragma once
// What the anchor plan command keeps for as long as the library is loaded:
// the plan every run of the command works on, the command's settings, the
// dialog's remembered choices and the windows it opens. One object per
// loaded library (the slope library's state holds it); every CCom120 of
// that library shares it, so a plan survives from one run to the next.

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanWindows.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/engine/common/ProgressEstimate.h"

#include <memory>
#include <string>

namespace tarvek::cad::slope {

// The plan dialog's choices remembered between runs of the command.
struct AnchorPlanDialogState {
    // "全段出力"
    int m_bAllDan = 1;
    // The rows to draw as 規格一覧表 tables, first <= last.
    int m_stDan = 0;
    int m_edDan = 0;
    // The current data's name, shown in the dialog's title.
    std::string m_strName = "無題";
};

struct AnchorPlanLibrary {
    AnchorPlanLibrary();
    ~AnchorPlanLibrary();
    AnchorPlanLibrary(const AnchorPlanLibrary&) = delete;
    AnchorPlanLibrary& operator=(const AnchorPlanLibrary&) = delete;

    // The plan: the anchor grid with its common data, and its types.
    CAncArray m_anchor;
    CAncTypeArray m_ancType;
    // The command's settings, read from the profile at each start and
    // written back after an OK.
    CAncSettei m_ancSettei;

    // The tab page the dialog opens on; after OK the page that was showing.
    int dlgNo = 0;
    AnchorPlanDialogState dialog;
    // The plan was changed since it was last saved, loaded or made new (what
    // 1171 last told the host); the plan lives only in memory until saved.
    bool planUnsaved = false;
    // The progress windows' shared estimate and where the last one closed
    // (the check sheet's output among them).
    ProgressEstimateShared progress;

    // The plan dialog; the stand-in until the forms install theirs.
    std::shared_ptr<AnchorPlanWindows> windows;
};

} // namespace tarvek::cad::slope
