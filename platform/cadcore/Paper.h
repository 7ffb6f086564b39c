#pragma once
// The drawing sheet and the list of sheets of a drawing.
//
// A sheet covers origin to origin + (width, height) in paper millimetres.
// The drawing files keep two paper values besides width, height, the third
// measure and the size number and write them back unchanged: they are the
// origin's x and y.

#include "platform/cadcore/CDPoint.h"

#include <string>
#include <vector>

namespace tarvek::cad {

class CPaperSpec {
public:
    std::string name = "用紙設定-1";
    double width = 841.0;
    double height = 594.0;
    // Kept for the host as it sets it; the core does not draw with it.
    double third = 10.0;
    // 0 A0 to 4 A4, 5 B1 to 8 B4, 9 to 12 the 1000 mm series, 13 800 x 600;
    // kept as given, also outside that range.
    int sizeNo = 2;
    // The sheet starts centred on (0, 0), where the drawing's entities are.
    double originX = -420.5;
    double originY = -297.0;

    CPaperSpec() = default;
    // Centred on (0, 0) like a new sheet.
    CPaperSpec(std::string paperName, double w, double h, double thirdMeasure, int size);

    CDPoint centerpoint() const { return {originX + width / 2.0, originY + height / 2.0}; }

    bool operator==(const CPaperSpec&) const = default;
};

// The sheets of a drawing and which one is active. A new list holds one new
// sheet, active.
class CUserFieldArray {
public:
    CUserFieldArray() : papers_(1) {}

    int GetSize() const { return static_cast<int>(papers_.size()); }
    // Throws CadError (InvalidArgument) outside the list.
    CPaperSpec& GetAt(int i);
    const CPaperSpec& GetAt(int i) const;
    // Appends and returns the new sheet's index.
    int Add(CPaperSpec paper);
    // Leaves the list empty; the active index stays as it was, for the
    // drawing reader sets it after appending the stored sheets.
    void RemoveAll() { papers_.clear(); }

    int GetActiveId() const { return activeId_; }
    // Any number is kept, the reader storing it before or after the sheets;
    // GetActive checks it.
    void SetActiveId(int n) { activeId_ = n; }
    // The active sheet. Throws CadError (InvalidArgument) when the active
    // index lies outside the list: an index from a damaged file must not
    // read memory of no sheet.
    CPaperSpec& GetActive() { return GetAt(activeId_); }
    const CPaperSpec& GetActive() const { return GetAt(activeId_); }

    bool operator==(const CUserFieldArray&) const = default;

private:
    std::vector<CPaperSpec> papers_;
    int activeId_ = 0;
};

} // namespace tarvek::cad
