/*
 * Keeps the contour settings in step between the window's inputs and the drawing. Each action
 * copies the stored record, changes its own fields and writes the whole record back, so the other
 * fields survive. Closing checks the inputs first, then stores them and asks the host to end the
 * command.
 */
#include "cad/drawcommands/engine/terrain/Com140Panel.h"

#include "platform/cadcmd/HostView.h"

#include <cmath>

namespace tarvek::cad::draw {

// The last point repeats the first, which closes the outline. With cx 50, t 0 and b 60, direction
// 0 has its tip at (50, 0), a head 40 wide at y 20 and a shaft from x 40 to 60 down to y 60; any
// other direction puts the tip at (50, 60) and the head's base at y 40.
std::array<DevicePoint, 8> ContourArrowPoints(int direction, int cx, int t, int b)
{
    if (direction == 0)
        return {DevicePoint{cx, t},           DevicePoint{cx + 20, t + 20},
                DevicePoint{cx + 10, t + 20}, DevicePoint{cx + 10, b},
                DevicePoint{cx - 10, b},      DevicePoint{cx - 10, t + 20},
                DevicePoint{cx - 20, t + 20}, DevicePoint{cx, t}};
    return {
        DevicePoint{cx, b},      DevicePoint{cx + 20, b - 20}, DevicePoint{cx + 10, b - 20}, DevicePoint{cx + 10, t},
        DevicePoint{cx - 10, t}, DevicePoint{cx - 10, b - 20}, DevicePoint{cx - 20, b - 20}, DevicePoint{cx, b}};
}

// Returns a copy: changes to it count only once passed to Store, which picks between the drawing's
// record and own_ by the same test.
CContourSettings ContourSettingsPanel::Stored() const
{
    HostView* host = command_.GetHostTargetWnd();
    CoreSettings* settings = host ? host->GetCoreSettings() : nullptr;
    return settings ? settings->contour : own_;
}

void ContourSettingsPanel::Store(const CContourSettings& s)
{
    HostView* host = command_.GetHostTargetWnd();
    CoreSettings* settings = host ? host->GetCoreSettings() : nullptr;
    if (settings)
        settings->contour = s;
    else
        own_ = s;
}

ContourPanelValues ContourSettingsPanel::Load() const
{
    const CContourSettings s = Stored();
    ContourPanelValues v;
    v.firstLine = s.firstLine;
    v.clear = s.clear;
    v.high = s.high;
    v.low = s.low;
    v.pitch = s.pitch;
    v.mainLineType = s.mainLineType;
    v.indexLineType = s.indexLineType;
    v.numberSize = s.numberSize;
    v.direction = s.direction;
    return v;
}

// True means the input takes entries: clear 0 opens all four, any other value locks them.
ContourPanelLocks ContourSettingsPanel::LocksFor(int clear)
{
    const bool open = clear == 0;
    return {open, open, open, open};
}

std::vector<std::string> ContourSettingsPanel::LineTypeNames() const
{
    std::vector<std::string> names;
    HostView* host = command_.GetHostTargetWnd();
    const CLTypeArray* types = host ? host->GetLineTypes() : nullptr;
    if (!types)
        return names;
    // Names keep the table's order, so a list position equals the table index.
    for (int i = 0; i < types->GetSize(); ++i)
        names.push_back(types->GetLtype(i)->GetName());
    return names;
}

const CLTypeArray* ContourSettingsPanel::LineTypes() const
{
    HostView* host = command_.GetHostTargetWnd();
    return host ? host->GetLineTypes() : nullptr;
}

int ContourSettingsPanel::ToggleDirection()
{
    CContourSettings s = Stored();
    s.direction = s.direction == 0 ? 1 : 0;
    Store(s);
    return s.direction;
}

ContourPanelLocks ContourSettingsPanel::SetClear(int flag)
{
    CContourSettings s = Stored();
    s.clear = flag != 0 ? 1 : 0;
    Store(s);
    return LocksFor(s.clear);
}

void ContourSettingsPanel::SetNumberSize(int size)
{
    // A size outside the list is dropped before anything is stored or repainted.
    if (size < 0 || size >= CContourSettings::kNumberSizeCount)
        return;
    CContourSettings s = Stored();
    s.numberSize = size;
    Store(s);
    if (HostView* host = command_.GetHostTargetWnd())
        host->RepaintView();
}

std::string ContourSettingsPanel::Check(const ContourPanelValues& v)
{
    if (v.clear != 0)
        return {};
    if (!std::isfinite(v.high))
        return "高の標高を数値で入力してください";
    if (!std::isfinite(v.low))
        return "低の標高を数値で入力してください";
    // Finiteness is tested apart because an infinite pitch would pass the test above 0.
    if (!std::isfinite(v.pitch) || !(v.pitch > 0.0))
        return "標高ピッチは0より大きい値を入力してください";
    // Equal elevations pass: low 10 and high 10 with pitch 1 give no fault.
    if (v.low > v.high)
        return "低の標高は高の標高以下にしてください";
    return {};
}

std::string ContourSettingsPanel::Close(const ContourPanelValues& v)
{
    std::string fault = Check(v);
    if (!fault.empty())
        return fault;
    CContourSettings s = Stored();
    s.firstLine = v.firstLine != 0 ? 1 : 0;
    s.clear = v.clear != 0 ? 1 : 0;
    s.direction = v.direction != 0 ? 1 : 0;
    // Locked numbers are not checked: one that reads as no number keeps
    // what was stored.
    auto kept = [](double value, double stored) { return std::isfinite(value) ? value : stored; };
    // With clear on, a high that is NaN over a stored 50 leaves 50.
    s.low = kept(v.low, s.low);
    s.high = kept(v.high, s.high);
    s.pitch = kept(v.pitch, s.pitch);
    s.mainLineType = v.mainLineType;
    s.indexLineType = v.indexLineType;
    if (v.numberSize >= 0 && v.numberSize < CContourSettings::kNumberSizeCount)
        s.numberSize = v.numberSize;
    // Stored before the end request, since no member may be touched after it.
    Store(s);
    if (HostView* host = command_.GetHostTargetWnd())
        host->RequestEndCommand();
    return {};
}

void ContourSettingsPanel::Cancel()
{
    if (HostView* host = command_.GetHostTargetWnd())
        host->RequestEndCommand();
}

} // namespace tarvek::cad::draw
