#pragma once
// The core's side of DXF: every entity kind into DXF entities and back, the
// layers, line types, colours and text styles.
//
// Coordinates: a point p of the paper (mm) is written at
// T(p) = (p - paper origin) x scale / divisor + real origin, lengths times
// scale / divisor; the divisor is the drawing's own (CoreSettings::dxf_mm_m),
// so two drawings never share it. The readers map back through the inverse.
//
// What DXF has a place for is written there, so that other programs show,
// move and edit it; what it has none for (a text's own width and spacing,
// the placement code, a leader's texts, a dimension's own points, the
// entity's group, scale and fill colour) travels as extended data of the
// application "TARVEK". That data holds no coordinates but as world points
// (1011), which AutoCAD moves with the entity, and sizes as ratios to the
// entity's height, so an entity moved or scaled elsewhere still reads right.
// Texts that a leader, a hatch edge or a balloon shows for other programs are
// marked as parts and passed over by our reader, which rebuilds them.
//
// Kinds: CLine as LINE when it is one open segment, else LWPOLYLINE
// (POLYLINE read too), CArc as CIRCLE or
// ARC, CEllipse as ELLIPSE, the curves as SPLINE (their exact curve as
// Bezier spans, their points as fit points), CText as TEXT or, with several
// rows, MTEXT, dimensions as DIMENSION with their picture block, leaders as
// LEADER, CHatch as HATCH (its outline and holes as boundary paths, the
// pattern SOLID as a solid fill, another program's pattern by its first
// family of lines), CPointMark as POINT, CBlock as INSERT of a BLOCK (a
// block inside it as an INSERT in the BLOCK, its attributes as ATTDEF in the
// BLOCK and, of one insert, as ATTRIB after the INSERT),
// CImageObject as IMAGE (its file by path: DXF does not embed pictures).

#include "platform/cadcore/Block.h"
#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/Layer.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Stroke.h"
#include "platform/cadhost/engine/DxfDatabase.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace tarvek::cad {

class CoreSettings;

struct DxfPlacement {
    double scale = 1000.0;
    CDPoint paperOrigin;
    CDPoint realOrigin;
    double divisor = 1000.0;

    // The divisor from the drawing's settings.
    static DxfPlacement Of(const CoreSettings& settings, double scale, const CDPoint& paperOrigin,
                           const CDPoint& realOrigin);

    // Coordinates and lengths are written on a grid of this many steps to
    // the file's unit (a power of ten, a ten-thousandth of a micrometre on
    // the paper or finer; Of sets it, 0 none): what lies below is only the
    // rounding of the mapping, which wrote 0.37999999999999545 for 0.38 and
    // made most numbers of a file seventeen digits long.
    double grid = 0.0;

    double Factor() const { return scale / divisor; }
    // The value on the grid; as it is where the grid would take more digits
    // than a double holds.
    double Snap(double v) const
    {
        const double t = v * grid;
        return grid > 0.0 && std::fabs(t) < 1e15 ? std::nearbyint(t) / grid : v;
    }
    CDPoint ToDxf(const CDPoint& p) const
    {
        const CDPoint q = (p - paperOrigin) * Factor() + realOrigin;
        return {Snap(q.x), Snap(q.y)};
    }
    double LengthToDxf(double v) const { return Snap(v * Factor()); }
    CDPoint FromDxf(double x, double y) const { return (CDPoint(x, y) - realOrigin) / Factor() + paperOrigin; }
};

// The reader's context: the drawing's line-type table (the readers add the
// line types they do not find) and layer set, and a reserved 0.
struct dxfLTypes {
    CLTypeArray* lineTypes = nullptr;
    CLayerActivation* layers = nullptr;
    int reserved = 0;
    // Where the pictures of IMAGE entities are looked for: a picture is read
    // from the file of its file name in this folder (the DXF file's own, as
    // the caller chooses), never from the path the file gives, which is
    // outside input; empty reads none, keeping only the path.
    std::filesystem::path pictureFolder;
    // What the inserts of one read may still give, the entities of nested
    // inserts counted; an insert that would give more is left out whole and
    // counted in insertsLeftOut, for the caller to say the drawing is not
    // whole. Null: each insert may give kDxfInsertBudget on its own.
    long long* insertBudget = nullptr;
    int* insertsLeftOut = nullptr;
    // The block definitions read so far (by DxfNameKey), which the blocks
    // of the inserts share (BlockFromDxfInsert); null: none are kept.
    std::unordered_map<std::string, std::shared_ptr<const CBlock>>* definitions = nullptr;
};

// The most entities the inserts of one read give, nested inserts included:
// a file whose blocks insert each other a thousand times over must not fill
// the memory.
inline constexpr long long kDxfInsertBudget = 1000000;

// What one save shares between its blocks: the drawing's layers, on whose
// export names the members of a block are written, and the DXF block
// written for each definition that blocks read from inserts stand on.
struct DxfBlockWriting {
    const CLayerActivation* layers = nullptr;
    std::unordered_map<const CBlock*, std::string> written;
    // The same definitions by the DxfNameKey of the name written, for an
    // insert read back to find the definitions of the blocks it holds.
    std::unordered_map<std::string, std::shared_ptr<const CBlock>> byName;
};

// The DXF line-type name of a dash pattern number (what 0) or its comment
// (what 1): 0 "Continuous", 1 "DASHED", 2 "DOT", 3 "DASHDOT", 4 "DIVIDE"
// (the shapes of the ACAD line types of those names); any other number as 0.
std::string GetLinTypeToDxf(int pattern, int what);
// The line-type entry of a pattern: its name, comment and dashes (paper mm,
// gaps negative), as the drawing's dashes are.
DxfLineType DxfLineTypeOfPattern(int pattern);
// The pattern number a DXF line type stands for: ours by name, any other by
// its dashes (none 0, two long and short 1, two equal 2, four 3, more 4).
int DxfPatternOf(const DxfDatabase& db, const std::string& lineTypeName);

// The DXF line type a line type is written in: the name of its pattern
// (GetLinTypeToDxf) when its dashes are the pattern's own, else its own name
// (a line type read from a file: CENTER stays CENTER), with the characters
// symbol names may not hold as '_'.
std::string DxfLineTypeName(const CLineType2& lineType);
// Its entry: that name and its dashes (gaps negative); the comment of the
// pattern for a pattern's own.
DxfLineType DxfLineTypeOf(const CLineType2& lineType);
// The line type of the file of that name that is none of ours: one of dashes
// (at most CLineType2::kMaxSegments) whose name none of the five patterns
// has; null for any other.
const DxfLineType* DxfForeignLineType(const DxfDatabase& db, const std::string& lineTypeName);

// The nearest of the 255 DXF colour indexes (CLineType::GetRGBToDxf). A
// search of the 255 for every entity and every line type it was matched
// against was the largest part of reading another program's file: the
// colours a thread asked for last are remembered (the answer depends on the
// colour alone).
inline int GetRGBToDxf(ColorRef color)
{
    struct Seen {
        ColorRef color = 0;
        int index = -1;
    };
    thread_local std::array<Seen, 64> seen;
    Seen& s = seen[(color ^ (color >> 8) ^ (color >> 16)) & 63u];
    if (s.index < 0 || s.color != color) {
        s = {color, CLineType::GetRGBToDxf(color)};
    }
    return s.index;
}
// Hundredths of a millimetre of the line type's width number.
int DxfLineWeightOf(const CLineType2& lineType);

// Writes the entity into db.entities (a block's members into its BLOCK), or,
// while db.stream is set, hands it to the stream (a dimension's picture
// block too, which db.blocks then holds without its entities).
// layerName is the layer's export name; pen the line type's pen (its colour
// is written) and lineType the entity's line type (its pattern and width).
// An entity whose line-type number is negative is written by layer, and so
// is its colour when the line type's DXF colour kind is non-zero. Returns the
// number of DXF entities written (0 for an entity with nothing to show, an
// empty line). The members of a block take their own line types from
// lineTypes (the pen of the colour switch's colour) when it is given, else
// the block's.
//
// A block that stands on a definition read from a file (CBlock::Insert) is
// written as an INSERT of that definition's one BLOCK, turned and scaled,
// when `blocks` is given and the insert read back gives the block's members
// as they are; any other block (ours, or one whose members were changed) as
// an INSERT of a BLOCK of its own.
int WriteDxf(const CStroke& stroke, DxfDatabase& db, const DxfPlacement& place, const std::string& layerName,
             const LinePen& pen, const CLineType2& lineType, const CLTypeArray* lineTypes = nullptr,
             DxfBlockWriting* blocks = nullptr);

// The empty entity the reader makes for a DXF entity type: CLine for LINE,
// LWPOLYLINE, POLYLINE, CArc for CIRCLE and ARC, CEllipse, CSpline, CText
// for TEXT and MTEXT, CPulloutLine for LEADER, CHatch, CPointMark for
// POINT, CImageObject for IMAGE; null for any other (DIMENSION:
// GetSizeObjFromDxf; INSERT: GetDxfInsertBlock).
std::unique_ptr<CStroke> MakeStrokeForDxf(const std::string& type);
// Reads the DXF entity into the entity made for it (and, for a leader whose
// data says it is an iron or balloon leader, into `replacement`, which then
// takes its place). 0 read; 2 a closed curve (the caller replaces the
// CSpline by a CClosedSpline, or takes `replacement` when set); -1 rejected
// (a part of an entity written by us, a kind it cannot be, a degenerate
// one).
int SetFromDxf(CStroke& stroke, const DxfEntity& e, const DxfDatabase& db, const dxfLTypes& ctx,
               const DxfPlacement& place, std::unique_ptr<CStroke>* replacement = nullptr);
// Whether the DXF entity is a part that we wrote for other programs to show
// (a leader's text, a hatch's edge, a dimension's text), which our reader
// passes over because the entity it belongs to is rebuilt whole.
bool IsDxfPartOfOurs(const DxfEntity& e);
// The whole reading of one entity of any kind the core makes (DIMENSION
// included, INSERT not): the new entity or null when rejected.
std::unique_ptr<CStroke> StrokeFromDxf(const DxfEntity& e, const DxfDatabase& db, const dxfLTypes& ctx,
                                       const DxfPlacement& place);
std::unique_ptr<CSizeObj> GetSizeObjFromDxf(const DxfEntity& e, const DxfDatabase& db, const dxfLTypes& ctx,
                                            const DxfPlacement& place);
// The block definition as a CBlock (its base and members mapped by the
// placement as if inserted at its base; a nested insert a block, each
// ATTDEF an attribute of the definition): 0, or -1 for a block of no
// entities the core makes and for one whose entities the insert budget has
// no room for (counted as GetDxfInsertBlock counts them).
int SetBlockFromDxf(CBlock& block, const DxfBlock& def, const DxfDatabase& db, const dxfLTypes& ctx,
                    const DxfPlacement& place);
// The entities of the block an INSERT places, moved, scaled and turned by
// the insert, in a new list: a nested insert as one block (on its shared
// definition, as BlockFromDxfInsert makes it), the definition's constant
// attributes and the insert's ATTRIBs as attributes (CAttribute); null when the block is missing or gives nothing, and
// null, the insert counted in ctx.insertsLeftOut, when it would give more entities than the insert budget has left (a
// block inserting itself gives no end of them).
std::unique_ptr<CMyObList> GetDxfInsertBlock(const DxfEntity& insert, const DxfDatabase& db, const dxfLTypes& ctx,
                                             const DxfPlacement& place);
// The INSERT as one block: its name (ours as we wrote it), its base point
// at the insertion point, the entities GetDxfInsertBlock gives as members,
// and the insert's turn and scales on the definition it shares with the
// other inserts of that block (ctx.definitions); null as GetDxfInsertBlock.
std::unique_ptr<CBlock> BlockFromDxfInsert(const DxfEntity& insert, const DxfDatabase& db, const dxfLTypes& ctx,
                                           const DxfPlacement& place);

// Reads the DXF layer table into the layer set, at most maxLayers layers: a
// DXF layer whose name is a layer's export name (or display name) keeps that
// layer, the others take the remaining layers in order; both names become
// the DXF name, shown is neither off nor frozen, enabled is not locked, and
// the layer's own line type is found (or added) by its line type, colour and
// lineweight. Returns the number of layers read.
int SetFromDxf(CLayerActivation& layers, const DxfDatabase& db, CLTypeArray& lineTypes, int maxLayers);

// The line-type number of the drawing's table for a DXF line type, colour
// index and lineweight (-1 by layer and below: width number 1): the first
// entry of the same pattern, width number and DXF colour (of its display
// colour when its colour switch is set, else its print colour), else a new
// entry of that colour added to the table.
// With `foreign` (DxfForeignLineType), the entry must also have its name and
// dashes, and a new one is made of them: the file's line type keeps its name
// and pattern.
int DxfFindLineType(CLTypeArray& lineTypes, int pattern, int colorIndex, int lineWeight,
                    const DxfLineType* foreign = nullptr);

} // namespace tarvek::cad
