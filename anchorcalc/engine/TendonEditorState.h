#pragma once
// What the tendon specification editor and the drilling-diameter master share
// with their sub-dialogs while one of them is open: the steel on display, its
// list, its plate and nut names and the tendon rows of the steel type on
// display. The library keeps it in AnchorState; the fill helpers of basS1
// write it, the editors' sessions read and change it.

#include "anchorcalc/engine/basDB_NAME.h"
#include "anchorcalc/engine/basDB_TENDON.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarvek::anchor {

// Tendon rows one steel type may have: the editors' grids are built for as
// many and the editor saves only these.
inline constexpr int kTendonRowCapacity = 20;

struct TendonEditorState {
    // Method-table row of the steel on display.
    std::int16_t CurSteelRow = 0;
    // Method-table row of each entry of the steel list, in list order.
    std::vector<std::int16_t> SteelRowMap;

    // The tendons of the steel type on display; slot r shows in grid row
    // r + 1 (editor) or r + 2 (drilling-diameter master). A slot is used while
    // its designation, right-trimmed, is not empty.
    std::array<typTENDONINF, kTendonRowCapacity> TendonRows{};
    std::int16_t TendonRowCount = 0;
    // True for the slots filled from the catalogue. A built-in type shows
    // blank rows when it has no tendons; only the rows marked here stand for
    // stored tendons whose designation must not go missing.
    std::array<bool, kTendonRowCapacity> TendonRowHeld{};
    // False after a fill that could not take every stored tendon of the type
    // (refused or failed): the rows then are not the type, and saving them
    // would delete tendons from the catalogue.
    bool TendonRowsComplete = true;

    // Plate and nut names of the steel on display and the chosen indexes
    // (0..9) of the steel type on display.
    typNAMEINF CurNameRow;
    std::int16_t CurPlateNo = 0;
    std::int16_t CurNutNo = 0;
    // Name index shown by each entry of the plate and nut lists.
    std::array<std::int16_t, kNameVariantCount> PlateNoList{};
    std::array<std::int16_t, kNameVariantCount> NutNoList{};
};

} // namespace tarvek::anchor
