#pragma once
// The rules of the maintenance settings dialog (DlgIjikanri) over the fields
// of the estimate conditions it edits: the defaults of "初期値に戻す", the
// cells the chosen quantity methods lock, and the check of OK. The window
// only shows and forwards.

#include "estimate/engine/CondRecords.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace tarvek::estimate {

// The empty construction extent (the smallest Long).
inline constexpr std::int32_t kNoSekouEntyou = std::numeric_limits<std::int32_t>::min();

// Quantity methods: by execution rate ("割合") and by count ("本数").
inline constexpr std::int16_t kIjikanriByRate = 0;
inline constexpr std::int16_t kIjikanriByCount = 1;

// The defaults of the maintenance fields; the other fields stay.
void SetIjikanriDefaults(typCOND_CHOICE& choice);

// The cells the methods do not use: per work (0 lift-off test, 1
// re-tensioning) the rate under the count method and the count under the
// rate method; the construction extent when neither counts.
struct IjikanriLocks {
    bool rate[2];
    bool count[2];
    bool extent;
};
IjikanriLocks CalcTypeLocks(const typCOND_CHOICE& choice);

// The message of the first setting OK refuses, none when all may be kept.
// Beyond the jig, the quantities of each work and the construction extent,
// the number of executions of each work is required: an empty one would be
// priced as a negative quantity.
std::optional<std::string> CheckMaintenanceInput(const typCOND_CHOICE& choice);

} // namespace tarvek::estimate
