#pragma once
// The defaults of a new reaction-body case and the list of body types.
// clsHanryoku's DataInit members apply them to the caller's records; they
// are free functions so that the automatic runs and the tests reach them
// without a library object.

#include "reaction/engine/HanRecords.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::reaction {

inline constexpr int kBodyTypeCount = 24;

// The list names of the body types by Type_Han 0..23.
const std::array<std::string, kBodyTypeCount>& BodyTypeNames();

// The whole default pair of a new case: a blank body record with the library's
// defaults (Koala, steel wale, bracket and pedestal fields included) and a
// default second record.
void MakeDefaultRecords(typHanInf& rec, typHan2Inf& rec2);

// Only the nine Koala fields, which project files of older versions lack.
void ApplyKoalaDefaults(typHanInf& rec);

// Every field of the second record.
void ApplyHan2InfDefaults(typHan2Inf& rec2);

// The steel-wale, bracket and steel-pedestal fields of both records: not
// entered where the user must give a value, else their starting choices.
void ApplySteelWaleDefaults(typHanInf& rec, typHan2Inf& rec2);

} // namespace tarvek::reaction
