#pragma once
// The readable source of a factory part (one .tsv per part, tab-separated):
// the crib-frame plates and the rockfall net's accessories.
//
//   # a comment; blank lines are skipped
//   base   x   y                       the base point (once)
//   block  name                        the entities form one block (once)
//   line   open|closed   x1 y1 x2 y2 …  a polyline of two or more vertices
//   circle cx  cy  r                     a full circle, r above 0
//
// Paper millimetres at magnification 1. build_plate_parts writes each
// source as the .dcp parts file the part dialog lists. A plate is its
// entities as they are; a net accessory is read as the first entity of its
// file, a block, so its source names one. The reader is strict: an unknown
// keyword, a missing or extra field, a value that is not a finite number, a
// second or missing base point, a second or unnamed block or a part without
// entities stops the build with the source's name and line.

#include "platform/cadcore/ObList.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvek::cad::slope {

class PlatePartSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlatePartSource {
    CDPoint basePoint;
    // With a block: one CBlock (base point (0, 0)) holding the entities.
    std::unique_ptr<CMyObList> strokes;
};

// `name` names the source in errors.
PlatePartSource ReadPlatePartSource(std::string_view text, const std::string& name);

} // namespace tarvek::cad::slope
