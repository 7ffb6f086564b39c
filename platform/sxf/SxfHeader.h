#pragma once
// The exchange structure's header that .sfc and .p21 files share:
// FILE_DESCRIPTION, FILE_NAME and FILE_SCHEMA, with their strings in the
// exchange structure's own escapes (\X2\…\X0\ for what is not ASCII, a quote
// and a backslash doubled).

#include "platform/sxf/SxfDocument.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::sxf {

// From "ISO-10303-21;" to "DATA;", lines ended by `eol`, continuation lines
// indented by `indent`. Throws std::invalid_argument naming the field that
// cannot be written: the header's fields are split at commas, parentheses
// and quotes by other readers, so none may hold one.
std::string writeHeader(const SxfHeader& header, std::string_view eol, std::string_view indent);

// The header a save writes: the path's file name (its commas, parentheses
// and quotes, which other readers split at, made '_'), the mode, and the
// time now when the document has none.
SxfHeader headerForSave(SxfHeader header, const std::filesystem::path& path, std::string_view mode);

// The header's entities as one text (its lines trimmed and joined). Returns
// the header, or throws std::invalid_argument with what is wrong.
SxfHeader parseHeader(std::string_view text);

// A text in the exchange structure's string form, without the quotes, and
// back; decodeStepString throws std::invalid_argument on a bad escape.
std::string encodeStepString(std::string_view utf8);
std::string decodeStepString(std::string_view body);

} // namespace tarvek::sxf
