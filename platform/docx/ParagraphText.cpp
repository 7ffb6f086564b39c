#include "platform/docx/ParagraphText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tarvek::docx::wordml {

bool Is(xml_node n, const char* name)
{
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

void Preserve(xml_node t)
{
    if (!t.attribute("xml:space"))
        t.append_attribute("xml:space") = "preserve";
}

// Paragraphs under `root` (itself included), in document order.
void CollectParagraphs(xml_node root, std::vector<xml_node>& out)
{
    std::vector<xml_node> stack{root};
    while (!stack.empty()) {
        const xml_node node = stack.back();
        stack.pop_back();
        if (node.type() != pugi::node_element)
            continue;
        if (Is(node, "w:p"))
            out.push_back(node);
        for (auto child = node.last_child(); child; child = child.previous_sibling())
            stack.push_back(child);
    }
}

// The text nodes of one paragraph (not of paragraphs nested in it, such as
// text boxes), with their places in the joined text.
std::vector<Piece> Pieces(xml_node p, std::string& text)
{
    std::vector<Piece> pieces;
    text.clear();
    std::vector<xml_node> stack;
    for (auto child = p.last_child(); child; child = child.previous_sibling())
        stack.push_back(child);
    while (!stack.empty()) {
        const xml_node node = stack.back();
        stack.pop_back();
        if (node.type() != pugi::node_element || Is(node, "w:p"))
            continue;
        if (Is(node, "w:t")) {
            const std::string_view value = node.text().get();
            pieces.push_back({node, text.size(), value.size()});
            text += value;
            continue;
        }
        for (auto child = node.last_child(); child; child = child.previous_sibling())
            stack.push_back(child);
    }
    return pieces;
}

// `find` literally, or with its first "*" standing for any run of
// characters other than "#".
std::optional<Match> FindPattern(const std::string& text, std::size_t from, std::string_view find, bool glob)
{
    const std::size_t star = glob ? find.find('*') : std::string_view::npos;
    if (star == std::string_view::npos) {
        const std::size_t at = text.find(find, from);
        if (at == std::string::npos)
            return std::nullopt;
        return Match{at, at + find.size()};
    }
    const std::string_view before = find.substr(0, star);
    const std::string_view after = find.substr(star + 1);
    while (from <= text.size()) {
        const std::size_t at = text.find(before, from);
        if (at == std::string::npos)
            return std::nullopt;
        const std::size_t wild = at + before.size();
        if (after.empty())
            return Match{at, wild};
        const std::size_t tail = text.find(after, wild);
        if (tail == std::string::npos)
            return std::nullopt;
        if (text.find('#', wild) >= tail)
            return Match{at, tail + after.size()};
        from = at + 1;
    }
    return std::nullopt;
}

// Any placeholder: "#", 1 to 64 characters that are neither "#" nor blank,
// "#".
std::optional<Match> FindAnyPlaceholder(const std::string& text, std::size_t from)
{
    for (std::size_t at = text.find('#', from); at != std::string::npos; at = text.find('#', at + 1)) {
        std::size_t i = at + 1;
        while (i < text.size() && text[i] != '#' && !std::isspace(static_cast<unsigned char>(text[i])) &&
               i - at - 1 < 64)
            ++i;
        if (i < text.size() && text[i] == '#' && i > at + 1)
            return Match{at, i + 1};
    }
    return std::nullopt;
}

// Sets a text node of a run; line breaks in the text become breaks of the
// run.
void SetRunText(xml_node t, const std::string& text)
{
    Preserve(t);
    if (text.find_first_of("\r\n") == std::string::npos) {
        t.text().set(text.c_str());
        return;
    }
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    xml_node run = t.parent();
    t.text().set(lines[0].c_str());
    xml_node after = t;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        after = run.insert_child_after("w:br", after);
        after = run.insert_child_after("w:t", after);
        after.text().set(lines[i].c_str());
        Preserve(after);
    }
}

// The value goes into the text node where the match begins, so it takes that
// run's format; what the match covered in later nodes is taken out. Line
// breaks in the value become breaks of that run.
void ApplyText(const std::vector<Piece>& pieces, Match m, std::string_view value)
{
    std::size_t first = pieces.size(), last = pieces.size();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.length == 0)
            continue;
        if (first == pieces.size() && m.begin < piece.start + piece.length)
            first = i;
        if (m.end > piece.start)
            last = i;
    }
    if (first == pieces.size() || last == pieces.size())
        return;
    for (std::size_t i = first; i <= last; ++i) {
        const Piece& piece = pieces[i];
        const std::string old = piece.t.text().get();
        const std::size_t cutFrom = m.begin > piece.start ? m.begin - piece.start : 0;
        const std::size_t cutTo = std::min(piece.length, m.end - piece.start);
        std::string now = old.substr(0, cutFrom);
        if (i == first)
            now += value;
        now += old.substr(cutTo);
        piece.t.text().set(now.c_str());
        Preserve(piece.t);
    }
    SetRunText(pieces[first].t, pieces[first].t.text().get());
}

std::size_t TextLength(std::string_view value)
{
    return static_cast<std::size_t>(
        std::count_if(value.begin(), value.end(), [](char c) { return c != '\r' && c != '\n'; }));
}

// Splits the run holding `t` at `offset` of its text; returns the first
// half's run, after which something can be put between the halves.
xml_node SplitRun(xml_node t, std::size_t offset)
{
    xml_node run = t.parent();
    if (!Is(run, "w:r"))
        return xml_node();
    std::size_t index = 0;
    for (auto c = run.first_child(); c && c != t; c = c.next_sibling())
        ++index;
    const std::string text = t.text().get();
    xml_node second = run.parent().insert_copy_after(run, run);
    // First half: up to the text, cut at the offset.
    t.text().set(text.substr(0, offset).c_str());
    while (t.next_sibling())
        run.remove_child(t.next_sibling());
    // Second half: the rest of the text and what followed it.
    xml_node t2 = second.first_child();
    for (std::size_t i = 0; i < index; ++i)
        t2 = t2.next_sibling();
    t2.text().set(text.substr(offset).c_str());
    Preserve(t2);
    for (auto c = second.first_child(); c != t2;) {
        const xml_node next = c.next_sibling();
        if (!Is(c, "w:rPr"))
            second.remove_child(c);
        c = next;
    }
    return run;
}

bool IsEmptyParagraph(xml_node p)
{
    if (!Is(p, "w:p"))
        return false;
    for (auto c = p.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && !Is(c, "w:pPr"))
            return false;
    }
    return true;
}

} // namespace tarvek::docx::wordml
