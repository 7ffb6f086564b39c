#pragma once
// The progress window of the long list operations (building a crib frame over
// a range joins thousands of pieces). The core only drives it; the host
// implements it with its own window, so the engine stays free of widgets.
//
// The caller owns the window and hands the operations a pointer to it, or
// null for none: an operation never creates, keeps or frees it.

#include <string>

namespace tarvek::cad {

class CProgressDlg {
public:
    virtual ~CProgressDlg() = default;

    // Opens the window (without a parent): 1 when it is shown, 0 when the host
    // could not open it. The operations drive a window that is not open all
    // the same; what the host then shows is its own business.
    virtual int Create() = 0;
    // The positions the bar runs over, lower to upper.
    virtual void SetRange(int lower, int upper) = 0;
    // How far one step of the host's own stepping moves the bar.
    virtual void SetStep(int step) = 0;
    virtual void SetPos(int pos) = 0;
    // The line of text above the bar (UTF-8).
    virtual void SetStatus(const std::string& status) = 0;
    // 1 once the user has pressed cancel, and from then on; 0 before. The
    // operations ask it after each position they show and stop at a 1.
    virtual int CheckCancelButton() = 0;
};

} // namespace tarvek::cad
