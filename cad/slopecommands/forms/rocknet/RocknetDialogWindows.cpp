#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"

namespace tarvek::cad::slope {

QWidget* RocknetDialogWindows::Parent() const
{
    return parent_.data();
}

} // namespace tarvek::cad::slope
