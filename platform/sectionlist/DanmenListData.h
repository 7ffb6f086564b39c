#pragma once
// The data objects of the section-list control: a collection of frames, each
// frame with its three common values and its collection of section rows.
// Collections are 1-based and hold their elements by reference, so a row or
// frame handed out stays the collection's element: the control edits the
// rows it shows in place, and the caller reads them back from the same
// objects.
//
// The values are those the grid shows; a value not entered keeps the
// marker it came with (-2147483648, -1.0E+38, -32768 widened to 32 bits), so
// a frame converted to rows and back is unchanged.

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvek::sectionlist {

// One section row, its fields in the order the grid shows them.
class CDanmenRowData {
public:
    std::int16_t IsSelect = 0; // -1 selected
    std::int32_t b = -2147483647 - 1;
    std::int32_t h = -2147483647 - 1;
    std::int32_t d = -2147483647 - 1;
    float HaitiLen = -1.0E+38f;
    float ShinKaburi = -1.0E+38f;
    std::int32_t TekkinIndexMin = -32768;
    std::int32_t TekkinIndexMax = -32768;
    std::int32_t TekkinMaxNum = -32768;
    std::int16_t StirrupIsSelect = -1; // -1 stirrups designed
    std::int32_t StirrupIndex = -32768;
    std::int32_t StirrupNum = -32768;
    std::int32_t StirrupMinLen = -32768;
    std::int32_t StirrupMaxLen = -32768;

    friend bool operator==(const CDanmenRowData&, const CDanmenRowData&) = default;
};

// The rows of one frame.
class CDanmenRowCollection {
public:
    // Appends the given row itself; an empty reference is refused.
    void Add(std::shared_ptr<CDanmenRowData> row);
    std::int16_t Count() const { return static_cast<std::int16_t>(rows_.size()); }
    // The row at Index (1 to Count); outside that, run-time error 9.
    std::shared_ptr<CDanmenRowData> Item(std::int16_t Index) const;

private:
    std::vector<std::shared_ptr<CDanmenRowData>> rows_;
};

// One frame: its common values and its rows.
class CDanmenFrameData {
public:
    float MinKaburi = -1.0E+38f;     // smallest cover, mm
    float SuiheiAki = -1.0E+38f;     // smallest horizontal clear spacing, mm
    float StirrupMarume = -1.0E+38f; // rounding unit of the stirrup spacing, mm

    CDanmenRowCollection& Rows() { return rows_; }
    const CDanmenRowCollection& Rows() const { return rows_; }

private:
    CDanmenRowCollection rows_;
};

// The frames the control can be shown.
class CDanmenFrameCollection {
public:
    // Appends the given frame itself; an empty reference is refused.
    void Add(std::shared_ptr<CDanmenFrameData> frame);
    std::int16_t Count() const { return static_cast<std::int16_t>(frames_.size()); }
    // The frame at Index (1 to Count); outside that, run-time error 9.
    std::shared_ptr<CDanmenFrameData> Item(std::int16_t Index) const;

private:
    std::vector<std::shared_ptr<CDanmenFrameData>> frames_;
};

} // namespace tarvek::sectionlist
