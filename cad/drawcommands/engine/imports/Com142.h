#pragma once
// GMLから追加: adds the contents of fundamental geospatial data files (GML)
// to the drawing. The command's only work is its start: the settings window
// (基盤地図情報（GetXML) 読込み設定) queues the files and takes the plane
// rectangular zone and the scale; on OK the host's reader converts the
// queued files under a progress window and the host takes what was read as
// one undo step. The command then ends, as after a cancel: it has nothing
// left to wait for.
//
// Failures are said, once per import: the files the reader refused are named
// in one message, and a result with nothing to add says so. A cancel on the
// progress window leaves the drawing as it was.

#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/ComBase.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad::draw {

// The settings window's rules without its widgets: the edited copy of the
// kept indexes and folder, the queued files, the lines it shows and its OK
// check. The window only paints these and forwards the user's actions.
class Com142Dialog {
public:
    static constexpr int kZoneCount = 19;
    static constexpr int kScaleCount = 10;
    // The rows of the zone list (I to XIX with their areas) and of the
    // scale list, in list order; an index is a row.
    static const std::array<const char*, kZoneCount>& ZoneRows();
    static const std::array<const char*, kScaleCount>& ScaleRows();
    // A scale row as the reader takes it: its digits without the commas
    // ("2,500" is 2500.0); 0 for a text that is not a number.
    static double ScaleValue(std::string_view row);

    explicit Com142Dialog(const Com142Kept& kept);

    // The selected rows; -1 for none. An index outside the list selects none.
    int Zone() const noexcept { return zone_; }
    int Scale() const noexcept { return scale_; }
    void SelectZone(int index);
    void SelectScale(int index);
    // The selected scale's denominator as the reader takes it; 0 for none.
    double ScaleDenominator() const;

    // The description line: the selected zone's row, or the request to
    // choose one.
    std::string Description() const;
    // The information line: how many files are queued, or the request to
    // choose files or a folder.
    std::string Information() const;

    const std::vector<std::string>& Files() const noexcept { return files_; }
    // The files the file window returned replace the queue, in its order;
    // an empty choice is the window cancelled and keeps the queue.
    void ChooseFiles(std::vector<std::string> paths);
    // The folder the folder window starts at (the one chosen last).
    const std::string& Folder() const noexcept { return folder_; }
    // A chosen folder is kept for the next time and searched: its files
    // replace the queue (none when it has none). An empty path is the window
    // cancelled and changes nothing.
    void ChooseFolder(const std::string& folder);

    // What OK says before it closes: the missing scale first, then the
    // missing zone; empty when the window may close. An empty queue is not
    // refused.
    std::string OkMessage() const;

    // The values kept for the next opening.
    Com142Kept Kept() const;

private:
    int zone_;
    int scale_;
    std::string folder_;
    std::vector<std::string> files_;
};

class CCom142 : public CComBase {
public:
    explicit CCom142(std::shared_ptr<DrawCommandsState> state);

    // Runs the whole import at once.
    void OnCommandChoice() override;
    // The first call runs the window and the import; every later one (the
    // host's end calls it again) does nothing.
    CStroke* OnEntryStroke() override;
    std::string GetComCaption() const override { return "GMLから追加"; }

private:
    void Import(HostView& host, const Com142Dialog& dialog);

    std::shared_ptr<DrawCommandsState> state_;
    bool ran_ = false;
};

} // namespace tarvek::cad::draw
