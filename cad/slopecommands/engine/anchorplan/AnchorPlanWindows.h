#pragma once
// The windows the anchor plan command opens. The engine decides when they
// open and what they work on; the forms side implements them (and tests fake
// them). Until the plan dialog's forms exist the library answers with a
// stand-in that tells the user so and cancels.

#include "common/NotAvailable.h"

#include <string>

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {

struct AnchorPlanLibrary;

// How the plan dialog closed: ok for "図面に追加", and the tab page that was
// showing (0 共通設定, 1 配置設定, 2 規格一覧表, 3 タイプ別集計表).
struct AnchorPlanDialogResult {
    bool ok = false;
    int tab = 0;
};

class AnchorPlanWindows {
public:
    virtual ~AnchorPlanWindows() = default;
    // Runs the plan dialog modally on the library's data, opening on
    // library.dlgNo. The dialog edits working copies and writes them back to
    // the library on OK and 閉じる; on OK from 規格一覧表 it leaves the row
    // range in library.dialog.m_stDan .. m_edDan (first <= last). The host
    // answers the dialog's requests (1166, 1171).
    virtual AnchorPlanDialogResult RunPlanDialog(AnchorPlanLibrary& library, HostView& host) = 0;
};

// Until the forms install the real dialog: says kWindowNotAvailableText on the
// host's guide line and answers cancelled, so the command ends without
// touching the plan.
class StandInAnchorPlanWindows : public AnchorPlanWindows {
public:
    AnchorPlanDialogResult RunPlanDialog(AnchorPlanLibrary& library, HostView& host) override;
};

} // namespace tarvek::cad::slope
