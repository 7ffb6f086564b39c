#pragma once
// CSVから連続線追加: adds the points of a CSV file (real-world metres, see
// CsvPolyline.h) to the drawing as one polyline in paper millimetres. The
// command takes no clicks: choosing it asks for the file at once, and it
// ends once the file is added or refused.
//
// Placing: the reference point the host keeps (request 1177, which a GML
// import sets; (0, 0) before one) is the real point, in metres, that lies at
// paper (0, 0), where the GML import puts it; the scale is the drawing's.
//
// Every way to add nothing is said, but the cancel of the file window: a
// file that cannot be opened, a refused line, a scale not above 0, and a
// file of fewer than two points (no polyline to draw).

#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/ComBase.h"

#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr const char* kCom61CannotOpen = "ファイルを開けませんでした。";
inline constexpr const char* kCom61BadScale = "図面の縮尺が正しくないため、読み込めません。";
inline constexpr const char* kCom61TooFewPoints = "点が2点以上ないため、連続線を追加しませんでした。";

class CCom61 : public CComBase {
public:
    explicit CCom61(std::shared_ptr<DrawCommandsState> state);
    ~CCom61() override;

    // Runs the whole import at once.
    void OnCommandChoice() override;
    // The first call runs the file window and the import; every later one
    // (the host's end calls it again) does nothing.
    CStroke* OnEntryStroke() override;
    std::string GetComCaption() const override { return "CSVから連続線追加"; }

private:
    // The polyline of the file at `path`, or a message said and null.
    std::unique_ptr<CLine> ReadFile(HostView& host, const std::string& path);
    void Say(const std::string& text);

    std::shared_ptr<DrawCommandsState> state_;
    bool ran_ = false;
};

} // namespace tarvek::cad::draw
