#pragma once
// The rockfall-net commands' windows as the program shows them, over the
// drawing window: the drawing command's "防護網展開図" with its two settings
// dialogs, the accessory command's modeless "防護網付属品を追加" and the
// totals command's "防護網数量集計"; installed on the library by the program.
//
// One class for every net window; each window's members live beside its
// dialog: RocknetMainWindows.cpp (the main and the two settings dialogs),
// RocknetAccessoryWindows.cpp (the accessory dialog), RocknetTotalsWindows.cpp
// (the totals dialog).

#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include <QPointer>
#include <QWidget>

namespace tarvek::cad::slope {

class RocknetDialogWindows final : public RocknetWindows {
public:
    // The dialogs open over `parent` (which may go first: then over none).
    explicit RocknetDialogWindows(QWidget* parent = nullptr) : parent_(parent) {}

    // RocknetMainWindows.cpp
    bool RunMainDialog(CCom130Setting& setting, NetQuantityLibrary& quantities, RocknetMainDialogChoice& choice,
                       HostView& host) override;
    bool RunAccessorySettingsDialog(CCom130Setting& setting, HostView& host) override;
    bool RunQuantitySettingsDialog(NetQuantityLibrary& quantities, HostView& host) override;
    // RocknetAccessoryWindows.cpp
    std::unique_ptr<RocknetAccessoryWindow>
    CreateAccessoryWindow(RocknetLibrary& library, RocknetAccessoryCommand& command, HostView& host) override;
    // RocknetTotalsWindows.cpp
    RocknetTotalsClose RunTotalsDialog(NetQuantityLibrary& quantities, const CMyObList& selection,
                                       HostView& host) override;

    // The window the dialogs open over; null once it has gone.
    QWidget* Parent() const;

private:
    QPointer<QWidget> parent_;
};

} // namespace tarvek::cad::slope
