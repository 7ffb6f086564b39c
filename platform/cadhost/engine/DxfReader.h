#pragma once
// The reader of ASCII DXF files, R12 to 2018, into a DxfDatabase.
//
// Texts are read in the file's encoding: UTF-8 from AC1021 on, before that
// the code page $DWGCODEPAGE names (ANSI_932 and files that name none as
// CP932, the code page of the Japanese systems they come from; ANSI_1252 as
// Windows Latin 1); \U+XXXX escapes and the caret form of control characters
// are turned back into the characters. Group 370 (lineweight) is read on
// every entity.
//
// Strict: a group code that is not a number or that DXF does not have, a
// number group whose value is not a number, a real not finite or beyond a
// double, an integer beyond its code's width (DxfIntegerBits), a $ACADVER
// that names no release of DXF, a count that the groups after it do not
// bear out (the vertices of an LWPOLYLINE, MLINE or LEADER, the knots,
// control and fit points of a SPLINE, the dashes of a line type; any
// count of a HATCH below 0 or above the groups that follow it), a text
// height or width factor (of a TEXT, MTEXT, ATTRIB, ATTDEF or text style,
// $TEXTSIZE, $DIMTXT) above kDxfLargestTextSize, a section, table, block or
// polyline the file ends inside, or a file without EOF is a CadFileError
// whose text names the file, the line and, for a value, its group code.
// Entities in paper space are passed over (the drawing is the model);
// binary DXF is refused.
//
// The file is read in blocks of 256 KiB into one buffer, never whole: once
// to count its lines, then parsed in one pass (after a look at its header
// for the encoding), each value a view of its line until the entity that
// keeps it copies it once. A file whose size changes between the count and
// the parse is refused ("DXFファイルが読み込みの途中で変わりました"), as is one
// that cannot be read from its start again (a pipe).
//
// A long read shows its progress on the window given (none when null): the
// bar runs over the groups of the file as its entities are read, the status
// line names the file, and a cancel stops the read with CadLoadCancelled
// (LoadProgress.h), the fresh database dropped.

#include "platform/cadhost/engine/DxfDatabase.h"
#include "platform/cadhost/engine/LoadProgress.h"

#include <memory>
#include <string>
#include <string_view>

namespace tarvek::cad {

// The largest text height and width factor a file may give, in its own
// units: AutoCAD puts 1e+20 in the extents of an empty drawing as lying
// beyond any drawing, and a text larger still, scaled to the sheet, runs
// out of doubles.
inline constexpr double kDxfLargestTextSize = 1e20;

// Takes the model space's entities as they are read, for a caller that
// turns each into its own and needs not keep them (the database then holds
// none of them). An entity is handed over once the header, the tables and
// the blocks before it are read; when one of those sections comes after
// entities were handed over, the caller is told to drop what it took and
// the file is read again with every entity kept in the database. From the
// first IMAGE on, and from the start when a block holds one, the entities
// stay in the database: their picture definitions are known only at the
// end. The pictures of dimensions (anonymous blocks *D...) are read and
// checked but not kept: a dimension is read from its own groups.
class DxfEntitySink {
public:
    virtual ~DxfEntitySink() = default;
    virtual void Take(const DxfEntity& entity, const DxfDatabase& db) = 0;
    virtual void Drop() = 0;
};

std::unique_ptr<DxfDatabase> ReadDxfFile(const std::string& path, CProgressDlg* progress = nullptr,
                                         DxfEntitySink* sink = nullptr);
// The same from bytes in memory; `name` stands for the file in the messages.
std::unique_ptr<DxfDatabase> ReadDxfText(std::string_view bytes, const std::string& name,
                                         CProgressDlg* progress = nullptr, DxfEntitySink* sink = nullptr);

} // namespace tarvek::cad
