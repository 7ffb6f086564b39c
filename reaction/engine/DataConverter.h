#pragma once
// Copies one standard frame between the library's section data and the data
// objects of the section-list control, field by field. The standard-section
// dialog and the main program's layout window both show frames through it.

#include "platform/sectionlist/DanmenListData.h"

#include <memory>

namespace tarvek::reaction {

class CDataGenbaFrame;

namespace DataConverter {

// A new frame data object: one row per section of the frame's list, in list
// order, and the frame's three common rules (a frame without sections gives
// one that carries only the common rules).
std::shared_ptr<sectionlist::CDanmenFrameData> SectionsToListData(const CDataGenbaFrame& frame);

// Row i goes into section i of the frame's list, which must exist (run-time
// error 9 otherwise), and the common values into its common rules. The range
// values are narrowed to the 16 bits of the ranges; a value outside them is
// run-time error 6, raised before that row's section is touched.
void SectionsFromListData(const sectionlist::CDanmenFrameData& data, CDataGenbaFrame& frame);

} // namespace DataConverter

} // namespace tarvek::reaction
