#pragma once
// SXF drawings as feature-comment files (.sfc): an ISO 10303-21 exchange
// structure whose DATA section holds each feature in a comment of its own,
// CRLF lines, CP932 strings.
//
// The writer numbers the records from 10 in steps of 10 and writes them in
// the order every SXF reader takes: colours, line types, widths and fonts;
// each assembly's members and then its record; the sheet's members and the
// sheet; the layers last. It refuses a document that breaks a rule of
// SxfRules.h or holds a text the file cannot carry, naming the place.
//
// The reader is strict: a file that is not SXF, is cut short, holds a
// record that does not parse, a parameter count, a number or a text that
// is wrong, a size beyond the limits or a code that is not declared is
// refused with a VbError (321) naming the file, the line and the record.

#include "platform/sxf/SxfDocument.h"
#include "platform/sxf/SxfMemberQueue.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::sxf {

// The whole file. Throws VbError (5) naming the place of a fault.
std::string writeSfc(const SxfDocument& doc);

// Writes the file in one step (AtomicFile); the header's file name is the
// path's, its time stamp now when the document has none.
void saveSfc(const std::filesystem::path& path, const SxfDocument& doc);

// Reads the bytes of a file named `fileName` (for the messages).
SxfDocument readSfc(std::string_view bytes, std::string_view fileName);

// Reads the file; a missing or unreadable file is the VbError of readFileBytes.
SxfDocument loadSfc(const std::filesystem::path& path);

// Reads the file a block at a time, never holding it whole, for a load that
// makes its drawing of the sheet's members one by one: the document comes
// without them, and the members, in their order, into `sheetMembers`, where
// the load takes each out (and frees it) as it makes its entity. Refused as
// readSfc refuses the file's bytes, naming the file as `fileName`; a missing
// or unreadable file is the VbError of readFileBytes.
SxfDocument loadSfc(const std::filesystem::path& path, std::string_view fileName, SxfMemberQueue& sheetMembers);

} // namespace tarvek::sxf
