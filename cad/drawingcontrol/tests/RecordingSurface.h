#pragma once
// A window for the control that only records what the control asks of it,
// and a message sink that keeps what it is told.

#include "cad/drawingcontrol/engine/ControlSurface.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvek::cad::test {

class RecordingSurface : public ControlSurface {
public:
    struct Positions {
        int x;
        int y;
        bool redraw;
        bool operator==(const Positions&) const = default;
    };

    int width = 400;
    int height = 300;
    // The erase flag of each paint asked for.
    std::vector<bool> invalidations;
    std::vector<std::pair<int, int>> ranges;
    std::vector<Positions> positions;
    int releases = 0;
    int aboutBoxes = 0;

    void Invalidate(bool erase) override { invalidations.push_back(erase); }
    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    void SetScrollRanges(int min, int max) override { ranges.emplace_back(min, max); }
    void SetScrollPositions(int x, int y, bool redraw) override { positions.push_back({x, y, redraw}); }
    void ReleaseMouseCapture() override { ++releases; }
    void ShowAboutBox() override { ++aboutBoxes; }
};

class RecordingSink : public MessageSink {
public:
    std::vector<std::string> told;
    void Tell(const std::string& text) override { told.push_back(text); }
};

} // namespace tarvek::cad::test
