#pragma once
// The readable source of a template document, built into a .docx when the
// program is built (tools/build_templates), so the templates are reviewed and
// diffed as text. The source is a body fragment in a small markup:
//
//   <template font="mincho" size="10.5">          defaults for the whole page
//     <p align="center" size="16" bold="1">#TITLE#</p>
//     <p>per <r sup="1">#ATARIRubi#</r> text<br/>next line<tab/>after a tab</p>
//     <p align="center"><img file="../BMP/Report/GRASP1.bmp" width="160"/></p>
//     <table widths="60,30,12,6" align="center" size="9" border="single" line="6">
//       <row height="7" header="1"><c span="2" align="center" shade="D9D9D9">名称</c>...</row>
//       <row><c>#NAME_#</c>...</row>
//     </table>
//   </template>
//
// Paragraphs (`p`) take align (left, center, right, both), before, after and
// line (points), indent (mm) and keep (keep with the next). Runs (`r`),
// paragraphs, cells, tables and the root take the text format: font
// (mincho, gothic), size (points), bold, italic, underline, sup, sub (1 or
// 0), inherited downwards. Tables take widths (mm per column), align, border
// (single or none, outside and inside lines) and line (the lines' width in
// eighths of a point: 4, 6, 8 ...); pictures (`img`, inside a paragraph or a
// cell) take file, width and height (mm; fitted into them keeping their
// proportions, natural size without either) and travel inside the document;
// rows take height (mm, at least; exact="1"
// for exactly) and header (repeated on each page); cells take span, align,
// valign (top, center, bottom), shade (RRGGBB) and the single edges top,
// bottom, left, right (none, single, double). A cell holds text and runs, or
// paragraphs. A line break inside a text's indentation is not text: write
// <br/> for one.
//
// Anything else (an unknown element or attribute, a value out of its range)
// is refused with a TemplateSourceError naming the source and its line.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvek::docx {

class TemplateSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The .docx of the source. `name` is used in messages; the pictures of
// <img> are read from `folder` (the source's folder) unless their path is
// absolute.
std::string BuildTemplate(std::string_view source, std::string_view name, const std::filesystem::path& folder = {});

} // namespace tarvek::docx
