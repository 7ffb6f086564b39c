#pragma once
// The section sketches of the steel table editors, drawn by us: an H
// section with H, B, t1, t2 and r; a channel with H, B, t1, t2, r1 and r2; an
// angle with H, B, t and the H/2, B/2 marks (both angle tables).

#include "reaction/engine/TableDescription.h"

#include <QPixmap>

namespace tarvek::reaction::forms {

// A null pixmap for TablePicture::None.
QPixmap DrawTablePicture(TablePicture picture);

} // namespace tarvek::reaction::forms
