#pragma once
// A whole drawing as an SXF Ver.3.1 level-2 drawing (SxfDocument) and back,
// and the .sfc and .p21 files of it (SfcFile.h, P21File.h).
//
// Writing: the tables come from the drawing: one layer for every export name
// that carries entities (shown as its layer is), and the colours, line types
// and widths of the line types the entities use, each declared once, the
// pre-defined ones by name; the text fonts the texts use, those of the SXF
// file the drawing was read from first in its order, else "ＭＳ 明朝" first
// and always. Every entity is one feature on the sheet, in drawing order;
// a hatch and a filled closed line are written with their outline (and a
// hatch its holes) as composite curves before them; a block read from an
// SXF figure is that figure again, of its kind, at its placement's turn and
// ratio (see below); any other block is a drawing part (composite figure
// of kind 4) placed at its base point, its members in its own frame, one
// definition for blocks of one name and the same members. The sheet is the
// drawing's active paper: A0 to A4 (size numbers 0 to 4) as SXF 0 to 4,
// every other size as free size 9 with its width and height in whole
// millimetres. Points are sheet millimetres from the paper's lower-left
// corner.
//
// What SXF has no feature for is written as the nearest one: a chained
// dimension as one linear dimension a span, a leader's further texts (a
// balloon's shelf text, a rebar leader's marks) as texts of their own, a
// text of several rows as one text a row (a dimension's or a leader's as one
// row), a filled square mark as a square; a
// picture is not in the file, its file is copied beside it.
//
// Reading: on a fresh drawing that keeps what a reset before a load keeps,
// the layers in file order (layer 1 is the drawing's layer 0), one line type
// for every colour, line type and width a feature uses (its width number
// from its width in millimetres), the paper of the sheet (SXF 0 to 4 as size
// numbers 0 to 4, free size as 13, centred on (0, 0) as new sheets are), and
// every feature: placed composite figures as blocks at their place, their
// members scaled by the placement's ratio and turned by its angle; composite
// curves that are shown and hatch outlines as closed lines, hatch holes as
// the hatch's holes, a colour fill as a filled closed line, or with holes
// as a solid hatch (which a save writes as a colour fill again); a diameter dimension as a linear one between its ends;
// a clothoid as the polyline through its points; an externally defined
// symbol as a point mark; an extension line from its measured point with
// the gap before where the file starts its line; a leader's text where the
// file puts it. Texts keep their angle, slant and writing down the page. A
// placed figure's block keeps the figure, its kind, its placement's turn
// and ratio and a placement on no layer, and the drawing the file's fonts
// and the title blocks of the sheet and of its sub-figures, so that the
// file written again places, numbers and titles them as it did: a figure
// whose kind may not stand where it is written (a sub-figure placed twice
// or inside a figure) is written as a drawing part, and a sub-figure's
// title block is written only when the sheet has none (one title block a
// drawing, as an AP202 file holds).

#include "platform/cadhost/engine/DrawingData.h"
#include "platform/cadhost/engine/LoadProgress.h"
#include "platform/sxf/SxfDocument.h"
#include "platform/sxf/SxfMemberQueue.h"

#include <memory>
#include <string>

namespace tarvek::cad {

// The default text font of SXF drawings, declared first in every file.
inline constexpr const char* kSxfDefaultFont = "ＭＳ 明朝";

// The SXF drawing of the drawing; the sheet is named by the drawing's second
// document text, the header's author and organisation are its third and
// fourth. Throws CadFileError (empty path) for an
// entity that cannot be written (a coordinate not finite).
sxf::SxfDocument DrawingToSxf(const DrawingData& drawing);

// The drawing the SXF drawing holds, on a fresh drawing keeping what a
// reset keeps of `current`; every entity measures at `scale` (the drawing's
// scale denominator, which SXF does not carry); `progress` (when given)
// counts the sheet's features from their number on. `current` is not
// changed.
std::unique_ptr<DrawingData> DrawingFromSxf(const sxf::SxfDocument& doc, const DrawingData& current, int scale = 1,
                                            LoadProgress* progress = nullptr);
// The same for a document whose sheet's members are held apart, in
// `sheetMembers` (loadSfc's), rather than in its sheet: each is taken out
// and freed as its entity is made, so that `sheetMembers` ends empty.
std::unique_ptr<DrawingData> DrawingFromSxf(const sxf::SxfDocument& doc, sxf::SxfMemberQueue& sheetMembers,
                                            const DrawingData& current, int scale = 1,
                                            LoadProgress* progress = nullptr);

// Writes the drawing atomically as .sfc or .p21 (by the path's extension,
// either case), and copies the files of its pictures beside it. Answers
// what the user must be told of a saved drawing (the pictures that could
// not be put beside the file, each with its reason), empty when nothing.
// Throws CadFileError naming the path.
std::string SaveDrawingSxf(const DrawingData& drawing, const std::string& path);

// Reads a .sfc or .p21 file (by the path's extension), showing on
// `progress` (when given) how far it has come: the file read and parsed is
// the first half, the features taken into the drawing the second. Throws
// CadFileError naming the file and what is wrong (the reader's place and
// reason); CadLoadCancelled when the progress window's cancel was pressed.
std::unique_ptr<DrawingData> LoadDrawingSxf(const std::string& path, const DrawingData& current, int scale = 1,
                                            CProgressDlg* progress = nullptr);

} // namespace tarvek::cad
