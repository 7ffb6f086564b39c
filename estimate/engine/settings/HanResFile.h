#pragma once
// The hand-off file of one reaction-body estimate (~HanRes.tmp), as the
// reaction-body library writes it: one value a line, in the order of its
// writer. Reading it gives the common record and the one frame row of a
// reaction-body estimate.

#include "estimate/engine/CondRecords.h"

#include <filesystem>

namespace tarvek::estimate {

// The records of a reaction-body estimate before the file is read: one
// frame step of the given unit system, the row empty but for its step
// marked as worked.
void PresetHanResRecords(typCOND_COMM& comm, typCOND_FRAME& frame);

// Reads the file's values into the preset records. False when the file is
// missing or cannot be read, a value is not of its kind, the unit system is
// neither 0 nor 1, or the file ends before its last value: the records are
// then only partly filled and must not be estimated.
bool ReadHanResFile(const std::filesystem::path& file, typCOND_COMM& comm, typCOND_FRAME& frame);

} // namespace tarvek::estimate
