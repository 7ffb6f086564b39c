#pragma once
// What the drawing control needs of the window that shows it, and where it
// says what went wrong. A hidden control (the export's drawing engine) has
// no surface; its members work the same, and nothing is shown.

#include <string>

namespace tarvek::cad {

class ControlSurface {
public:
    virtual ~ControlSurface() = default;

    // Asks for a paint (the whole window); erase fills it with the back
    // colour first.
    virtual void Invalidate(bool erase) = 0;
    // The client area in device pixels.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Both scroll bars: their range, and their thumbs (redraw: shown now).
    virtual void SetScrollRanges(int min, int max) = 0;
    virtual void SetScrollPositions(int x, int y, bool redraw) = 0;
    virtual void ReleaseMouseCapture() = 0;
    // "t_dr5gen6 Control のバージョン情報", modal.
    virtual void ShowAboutBox() = 0;
};

// Where the control says a failure of its file members, once each. The
// window's sink shows a message box; a host that reports in its own words
// passes a quiet sink and reads the control's last failure.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Tell(const std::string& text) = 0;
};

// Tells no one (the hidden control, tests).
class QuietMessageSink : public MessageSink {
public:
    void Tell(const std::string&) override {}
};

} // namespace tarvek::cad
