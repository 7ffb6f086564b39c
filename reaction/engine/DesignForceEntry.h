#pragma once
// The design anchor force box of the calculation dialogs: what an entry (or
// an emptied box) leaves in the body record. Td' follows Td through the
// correction by the anchor's oblique angles when that correction is on.

#include "reaction/engine/HanRecords.h"

#include <cstdint>
#include <optional>

namespace tarvek::reaction {

// An empty box (nullopt) stores Td = Td' = 0, which the calculation's input
// check refuses; a value stores Td and the Td' it gives.
void TakeDesignForce(typHanInf& rec, std::optional<float> entered, std::int16_t unitType);

// What the Td' box shows: the stored Td' when the correction is on and Td was
// entered, else nothing.
std::optional<float> ShownCorrectedForce(const typHanInf& rec);

} // namespace tarvek::reaction
