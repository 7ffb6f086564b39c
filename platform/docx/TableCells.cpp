/*
 * Rewrites a table cell's content as one formatted run and sets borders on a cell or along a row's
 * edge. BorderOnRow picks the cells and leaves the attributes to SetCellBorder, which reaches the
 * border element through the ordered-child helpers of ooxml.
 */
#include "platform/docx/TableCells.h"

#include "platform/docx/Ooxml.h"
#include "platform/docx/ParagraphText.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tarvek::docx::wordml {

// Text of a table cell, keeping the format of its first run (or of its
// paragraph mark when it has none).
void SetCellText(xml_node tc, std::string_view value)
{
    xml_node p = tc.child("w:p");
    if (!p)
        p = tc.append_child("w:p");
    // The next sibling is fetched first, because a removed node can no longer be asked for it.
    for (auto other = p.next_sibling("w:p"); other;) {
        const xml_node next = other.next_sibling("w:p");
        tc.remove_child(other);
        other = next;
    }
    // The format is copied into a document of its own, since the run it comes from is deleted
    // below.
    pugi::xml_document keep;
    xml_node rPr;
    std::vector<xml_node> stack{p};
    while (!stack.empty() && !rPr) {
        const xml_node n = stack.back();
        stack.pop_back();
        if (Is(n, "w:r")) {
            if (auto props = n.child("w:rPr"))
                rPr = keep.append_copy(props);
            // The search ends at the first run even when that has no properties; the paragraph
            // mark then supplies the format.
            break;
        }
        for (auto c = n.last_child(); c; c = c.previous_sibling()) {
            if (!Is(c, "w:pPr"))
                stack.push_back(c);
        }
    }
    if (!rPr) {
        if (auto mark = p.child("w:pPr").child("w:rPr"))
            rPr = keep.append_copy(mark);
    }
    for (auto c = p.first_child(); c;) {
        const xml_node next = c.next_sibling();
        if (!Is(c, "w:pPr"))
            p.remove_child(c);
        c = next;
    }
    xml_node run = p.append_child("w:r");
    // Run properties have to come before the text in a run.
    if (rPr)
        run.append_copy(rPr);
    // The text node is already in its run here because SetRunText adds breaks and further text
    // nodes as its siblings.
    SetRunText(run.append_child("w:t"), std::string(value));
}

// A null result must not go on to BorderOnRow, which compares the name with strcmp.
const char* EdgeName(int edge)
{
    switch (edge) {
    case -1:
        return "w:top";
    case -2:
        return "w:left";
    case -3:
        return "w:bottom";
    case -4:
        return "w:right";
    default:
        return nullptr;
    }
}

void SetCellBorder(xml_node tc, const char* edge, int width)
{
    xml_node line = ooxml::BorderChild(ooxml::TcPrChild(ooxml::TcPr(tc), "w:tcBorders"), edge);
    // append_attribute does not replace an existing attribute, so old ones go first; otherwise a
    // second call would leave duplicates.
    for (const char* a : {"w:val", "w:sz", "w:space", "w:color"})
        line.remove_attribute(a);
    if (width <= 0) {
        // An explicit nil is written because a cell without the element would take the table's
        // border.
        line.append_attribute("w:val") = "nil";
        return;
    }
    line.append_attribute("w:val") = "single";
    // A width of 8 is 1 point; 200 is cut to 96, which is 12 points.
    line.append_attribute("w:sz") = std::min(width, 96);
    line.append_attribute("w:space") = 0;
    line.append_attribute("w:color") = "auto";
}

std::vector<xml_node> Children(xml_node parent, const char* name)
{
    std::vector<xml_node> out;
    for (auto c = parent.child(name); c; c = c.next_sibling(name))
        out.push_back(c);
    return out;
}

void BorderOnRow(xml_node tr, const char* edge, int width)
{
    const auto cells = Children(tr, "w:tc");
    if (cells.empty())
        return;
    if (std::strcmp(edge, "w:left") == 0)
        SetCellBorder(cells.front(), edge, width);
    else if (std::strcmp(edge, "w:right") == 0)
        SetCellBorder(cells.back(), edge, width);
    else
        for (const auto& tc : cells)
            SetCellBorder(tc, edge, width);
}

} // namespace tarvek::docx::wordml
