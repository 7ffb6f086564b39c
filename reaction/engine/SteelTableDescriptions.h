#pragma once
// The editors of the five steel tables (deformed bars, H sections, channels,
// equal and unequal angles) as table descriptions: each shows its whole file
// in one grid; H sections and channels may gain rows (frmAddData) and lose
// them.

#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/TableDescription.h"

namespace tarvek::reaction {

// frmKozai1 (bars) to frmKozai5 (unequal angles).
TableDescription SteelTableDescription(SteelTableEditor editor);

} // namespace tarvek::reaction
