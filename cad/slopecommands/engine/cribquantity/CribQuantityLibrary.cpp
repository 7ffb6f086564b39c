#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"

// The library's records are plain members; this unit keeps the header
// compiled on its own.
