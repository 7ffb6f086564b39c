#pragma once
// A whole drawing as a DXF file and back, through the CAD host's DXF
// database, writer and entity readers (DxfDatabase.h, DxfReader.h,
// DxfStroke.h).
//
// Writing: the header's extents, limits and paper-space extents; the five
// line types of the dash patterns with their comments, and those of their
// own dashes a file brought (DxfLineTypeName); one layer for every export
// name that carries entities (its own line type's colour, pattern and
// lineweight; off and not plottable when hidden); the text style STANDARD
// and the styles of the file the drawing was read from; every entity through
// WriteDxf, by its layer's export name, the blocks of one definition as
// inserts of one BLOCK; $INSUNITS names
// the unit the divisor gives (1000 metres, 10 centimetres, 1 millimetres).
// Points are mapped as T(p) = (p - paper origin) x scale / divisor + real
// origin, the divisor being the drawing's own (CoreSettings::dxf_mm_m).
//
// Reading: the user's file is read by the host's strict reader; then, on a
// fresh drawing that keeps what a reset before a load keeps (the sheets, the
// origins, the texts, the version text, the crib-frame tables, the
// settings): the divisor becomes the one of the unit the file names
// ($INSUNITS: metres 1000, centimetres 10; none or another 1, a file in
// drawing units) and stays so; the header's dimension and
// mark defaults hold while the entities are read and are given back after;
// $EXTMIN and $EXTMAX that differ in x and in y put the real origin at
// (0, 0); the layer table, its line types by name and dashes; the text
// styles; every entity of the model space, each INSERT one block on the
// definition its inserts share (an insert in its block a block inside it,
// its attributes attributes), in a group of its own (the largest group in
// use plus 1); inserts beyond the budget of kDxfInsertBudget entities are
// left out and counted in `refused`.

#include "platform/cadhost/engine/CadFileError.h"
#include "platform/cadhost/engine/DrawingData.h"
#include "platform/cadhost/engine/DxfDatabase.h"
#include "platform/cadhost/engine/LoadProgress.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad {

// The DXF releases of the output kinds 5 to 7 (5 AC1021, 6 AC1018, 7
// AC1015); nullopt for the others (1 to 4 and any other value are DWG, 8 is
// R13, neither of which is written).
std::optional<DxfVersion> DxfVersionOfOutputKind(int kind);

// The database of the drawing at that scale denominator. Throws CadFileError
// (empty path) for an entity that cannot be written (a coordinate not
// finite) and for a scale that is no positive number. Erased entities (kept
// for the undo only) are not written; the drawing is not changed, the DXF
// colour kinds of its line types included.
std::unique_ptr<DxfDatabase> DrawingToDxf(const DrawingData& drawing, double scale);
// Writes it atomically in the release of the output kind: the old file
// stays whole until the new one is complete, and nothing is written when the
// drawing cannot be. Throws CadFileError naming the path (and for a kind no
// release is written for).
void SaveDrawingDxf(const DrawingData& drawing, double scale, int kind, const std::string& path);

// The drawing the database holds, on a fresh drawing keeping what a reset
// keeps of `current`. Throws CadFileError for a scale that is no positive
// number; an entity the readers reject is dropped. Pictures of IMAGE entities are read only from
// pictureFolder (empty: none). `refused` (when given) gets the number of
// entities of the kinds we read that were left out (the readers rejected
// them, or the drawing could not take them: a coordinate not finite once
// placed, a degenerate shape), for the caller to say the drawing is not
// whole; parts we wrote for other programs do not count.
std::unique_ptr<DrawingData> DrawingFromDxf(const DxfDatabase& db, const DrawingData& current, double scale,
                                            const std::filesystem::path& pictureFolder, int* refused = nullptr);
// Reads the file (its pictures from its own folder) into the drawing
// DrawingFromDxf gives, each entity taken into it as the reader hands it
// over and none kept (DxfEntitySink). Throws CadFileError naming the file
// and the line; CadLoadCancelled when the progress window's cancel was
// pressed. `current` is not changed.
std::unique_ptr<DrawingData> LoadDrawingDxf(const std::string& path, const DrawingData& current, double scale,
                                            CProgressDlg* progress = nullptr, int* refused = nullptr);

} // namespace tarvek::cad
