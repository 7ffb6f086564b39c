#pragma once
// The contour settings window's rules, without a widget: what it shows on
// opening (the drawing's stored settings), which inputs "標高をクリア"
// locks, what each of its actions stores at once (the direction sample,
// the clear flag, the number size), and its close step's checks. The
// window paints these values and forwards its actions here.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/CoreSettings.h"

#include <array>
#include <string>
#include <vector>

namespace tarvek::cad::draw {

// What the window's inputs hold.
struct ContourPanelValues {
    int firstLine = 0;
    int clear = 0;
    double high = 0.0;
    double low = 0.0;
    double pitch = 0.0;
    int mainLineType = 0;
    int indexLineType = 0;
    int numberSize = 1;
    int direction = 0;

    bool operator==(const ContourPanelValues&) const = default;
};

// Which inputs take entries: while "標高をクリア" is on, the first-line
// flag and the three numbers are locked.
struct ContourPanelLocks {
    bool firstLine = true;
    bool high = true;
    bool low = true;
    bool pitch = true;

    bool operator==(const ContourPanelLocks&) const = default;
};

// The number sizes in the list's order.
inline constexpr std::array<const char*, 5> kContourNumberSizes = {"非表示", "極小", "小", "中", "大"};

// The arrow of the direction sample: 8 points in the sample's pixels,
// horizontal centre cx, top t, bottom b; direction 0 points up (to "高").
std::array<DevicePoint, 8> ContourArrowPoints(int direction, int cx, int top, int bottom);

class ContourSettingsPanel {
public:
    // The panel works on the drawing of the command's view, asked anew at
    // each action; without one it keeps a record of its own.
    explicit ContourSettingsPanel(const CComBase& command) : command_(command) {}

    // GetContourParam / SetContourParam.
    CContourSettings Stored() const;
    void Store(const CContourSettings& settings);

    // The values the window shows when it opens.
    ContourPanelValues Load() const;
    static ContourPanelLocks LocksFor(int clear);
    // The names of the drawing's line types, for the two line-type lists.
    std::vector<std::string> LineTypeNames() const;
    // The drawing's line-type table (1164); null without a drawing.
    const CLTypeArray* LineTypes() const;

    // The sample clicked: the stored direction turns round at once;
    // returns the new one.
    int ToggleDirection();
    // "標高をクリア" clicked: stored at once; returns the locks it gives.
    ContourPanelLocks SetClear(int flag);
    // The number size chosen: stored at once, the view repainted.
    void SetNumberSize(int size);

    // "閉じる": the first fault of the values as the one message to show,
    // nothing stored; else stores every value and asks the host to end the
    // command, and returns an empty text. The command (and this panel) may
    // be gone when it returns.
    std::string Close(const ContourPanelValues& values);
    // The window's cancel: stores nothing more and ends the command.
    void Cancel();

    // The first fault of the values (empty when none): the numbers the
    // close step would store must be finite, the pitch above 0 and the low
    // elevation not above the high one; locked inputs are not checked.
    static std::string Check(const ContourPanelValues& values);

private:
    const CComBase& command_;
    CContourSettings own_;
};

} // namespace tarvek::cad::draw
