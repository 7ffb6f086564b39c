// The header section of an exchange structure.

#include "platform/sxf/StepParser.h"

namespace tarvek::sxf::step {

// From ISO-10303-21; to DATA;.
void Parser::header()
{
    word("ISO-10303-21;", "not an ISO 10303-21 file (it does not begin with ISO-10303-21;)");
    word("HEADER;", "HEADER; does not follow ISO-10303-21;");
    const int headerLine = line_ + 1; // its first entity
    const std::size_t headerEnd = s_.find("ENDSEC;", i_);
    if (headerEnd == std::string_view::npos) {
        fail("the file ends inside its header");
    }
    // The header's lines are joined as they stand, line breaks and the
    // blanks outside its strings left out (the header's parser wants
    // them gone); each character's line is kept to name the line of a
    // fault the parser finds.
    std::string headerText;
    std::vector<int> lineOf;
    bool inString = false;
    for (std::size_t k = i_; k < headerEnd; ++k) {
        const char c = s_[k];
        if (c == '\n') {
            ++line_;
        }
        if (c == '\'') {
            inString = !inString;
        }
        if (c == '\r' || c == '\n' || (!inString && (c == ' ' || c == '\t'))) {
            continue;
        }
        headerText += c;
        lineOf.push_back(line_);
    }
    try {
        file_.header = parseHeader(headerText);
    } catch (const StepTextFault& e) {
        line_ = e.offset() < lineOf.size() ? lineOf[e.offset()] : lineOf.empty() ? headerLine : lineOf.back();
        fail(std::string("the header: ") + e.what());
    }
    i_ = headerEnd;
    word("ENDSEC;", "");
    word("DATA;", "DATA; does not follow the header");
}

} // namespace tarvek::sxf::step
