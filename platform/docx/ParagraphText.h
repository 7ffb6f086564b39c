#pragma once
// Text in WordprocessingML paragraphs, as the writer replaces placeholders:
// the text of a paragraph joined over its runs, a placeholder found in it
// (literally, with a "*", or any "#name#"), the value put in where the match
// begins so that it takes that run's format, line breaks as breaks of the
// run, and a run split where something goes between its halves.

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::docx::wordml {

using pugi::xml_node;

// True for an element of that name.
bool Is(xml_node n, const char* name);

// Marks a text node so that its blanks are kept.
void Preserve(xml_node t);

// Paragraphs under `root` (itself included), in document order.
void CollectParagraphs(xml_node root, std::vector<xml_node>& out);

struct Piece {
    xml_node t;
    std::size_t start = 0;
    std::size_t length = 0;
};

// The text nodes of one paragraph (not of paragraphs nested in it, such as
// text boxes), with their places in the joined text.
std::vector<Piece> Pieces(xml_node p, std::string& text);

struct Match {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// `find` literally, or with its first "*" standing for any run of
// characters other than "#".
std::optional<Match> FindPattern(const std::string& text, std::size_t from, std::string_view find, bool glob);

// Any placeholder: "#", 1 to 64 characters that are neither "#" nor blank,
// "#".
std::optional<Match> FindAnyPlaceholder(const std::string& text, std::size_t from);

// Sets a text node of a run; line breaks in the text become breaks of the
// run.
void SetRunText(xml_node t, const std::string& text);

// Puts `value` in place of the match (see the source for how the runs
// share it).
void ApplyText(const std::vector<Piece>& pieces, Match m, std::string_view value);

// Characters of a value as the document shows them (line breaks not
// counted).
std::size_t TextLength(std::string_view value);

// Splits the run holding `t` at `offset` of its text; returns the first
// half's run, after which something can be put between the halves.
xml_node SplitRun(xml_node t, std::size_t offset);

// A paragraph with nothing but its properties.
bool IsEmptyParagraph(xml_node p);

} // namespace tarvek::docx::wordml
