#pragma once
// The exchange structure's header that .sfc and .p21 files share:
// FILE_DESCRIPTION, FILE_NAME and FILE_SCHEMA, with their strings in the
// exchange structure's own escapes (\X2\…\X0\ for what is not ASCII, a quote
// and a backslash doubled).

#include "platform/sxf/SxfDocument.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvek::sxf {

// From "ISO-10303-21;" to "DATA;", lines ended by `eol`, continuation lines
// indented by `indent`. Throws std::invalid_argument naming the field that
// cannot be written: the header's fields are split at commas, parentheses
// and quotes by other readers, so none may hold one.
std::string writeHeader(const SxfHeader& header, std::string_view eol, std::string_view indent);

// The header a save writes: the path's file name (its commas, parentheses
// and quotes, which other readers split at, made '_') and the time now when
// the document has none. The mode is the writer's: each writes its own.
SxfHeader headerForSave(SxfHeader header, const std::filesystem::path& path);

// What is wrong with a header or a string, and where: `offset` bytes into
// the text that was given, so that a reader can name the line it came from.
class StepTextFault : public std::invalid_argument {
public:
    StepTextFault(const std::string& what, std::size_t offset) : std::invalid_argument(what), offset_(offset) {}
    std::size_t offset() const noexcept { return offset_; }

private:
    std::size_t offset_;
};

// The header's entities as one text (its lines trimmed and joined). Returns
// the header, or throws StepTextFault with what is wrong and where.
SxfHeader parseHeader(std::string_view text);

// A text in the exchange structure's string form, without the quotes, and
// back. The encoding writes as an escape every character that a string may
// not hold as it is (a control character, DEL, anything not ASCII), so that
// whatever decodeStepString takes is written in a form it takes again;
// decodeStepString throws StepTextFault on a bad escape or a byte a string
// may not hold.
std::string encodeStepString(std::string_view utf8);
std::string decodeStepString(std::string_view body);

} // namespace tarvek::sxf
