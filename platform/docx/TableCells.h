#pragma once
// Table cells of WordprocessingML as the writer fills and frames them: a
// cell's text in the format of its first run, and the borders of a cell or
// of a row (the outer cells only for the left and right edges).

#include <pugixml.hpp>

#include <string_view>
#include <vector>

namespace tarvek::docx::wordml {

using pugi::xml_node;

// Text of a table cell, keeping the format of its first run (or of its
// paragraph mark when it has none).
void SetCellText(xml_node tc, std::string_view value);

// The border element of a table's edge code (-1 top, -2 left, -3 bottom,
// -4 right); null for any other code.
const char* EdgeName(int edge);

// One border of a cell: a single line of `width` eighths of a point (at
// most 96), none for 0 or less.
void SetCellBorder(xml_node tc, const char* edge, int width);

// The children of that name, in order.
std::vector<xml_node> Children(xml_node parent, const char* name);

// One border of a row: the left (right) one on its first (last) cell, the
// others on every cell.
void BorderOnRow(xml_node tr, const char* edge, int width);

} // namespace tarvek::docx::wordml
