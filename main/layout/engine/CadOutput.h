#pragma once
// Where the layout drawings send their entities while the CAD export redraws
// the section: the export's drawing control, reached by the calls the old
// control took. The CAD link implements it; without an export in progress
// the drawings pass none (nullptr) and only build their display lists.

#include <cstdint>

namespace tarvek::layout {

class CadOutput {
public:
    virtual ~CadOutput() = default;

    // Whether layer `layer` (0..10) is among the exported layers (layer 2
    // "構造物" holds the structure lines of the section).
    virtual bool LayerExported(int layer) const = 0;

    virtual void SetPropLayer(std::int16_t layer) = 0;
    // -1 solid, 4 the broken type of outlines drawn with pen style 1
    virtual void SetPropLineType(std::int16_t type) = 0;
    virtual void CreateLine() = 0;
    virtual void AddPoint(double x, double y) = 0;
    virtual void EntryShape() = 0;
};

} // namespace tarvek::layout
