#pragma once
// The quantity XML file the CAD program's anchor plan command writes
// (tmpDR5.xml): the tendon, lengths and load of the anchors (ANCINFO) and
// one SURYOU_LIST element per anchor type with its count, reaction-body
// thickness and drilling lengths by soil class. The reader fills the
// quantity conditions of a case from it.
//
// The file's encoding is the one its declaration names: Shift_JIS (read as
// CP932) or UTF-8 (also when the declaration names none). The read is
// strict and works on a copy: a file that is no regular file, cannot be
// parsed, lacks one of the elements, holds a number that cannot be
// converted (letters, a count outside 16 bits, a value beyond Single) or
// more anchor types than the cost records hold is refused as a whole with
// one message naming the file, and the conditions stay exactly as they
// were. An element that is present but empty gives the not-entered marker
// (or an empty text), as the writer means it.

#include "common/MessageSink.h"
#include "main/data/CDataSuuryouJyouken.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace tarvek::cadlink {

// The most anchor types a file may carry: the rows of the cost records.
inline constexpr std::size_t kMaxQuantityXmlTypes = 500;
// Larger files are no quantity file of ours; they are refused unread.
inline constexpr std::uintmax_t kMaxQuantityXmlBytes = 16u * 1024u * 1024u;

struct QuantityXmlResult {
    bool Ok = false;
    Message Failure; // the one message of a refused file
};

namespace ConectXML {

// The node's text trimmed of leading and trailing spaces; when that is
// empty, the default as text, so that converting it back gives the default
// again (-1E+308, -1E+38, -32768, or the empty text).
std::string GetNodeText(const pugi::xml_node& node, double defaultValue);
std::string GetNodeText(const pugi::xml_node& node, float defaultValue);
std::string GetNodeText(const pugi::xml_node& node, std::int16_t defaultValue);
std::string GetNodeText(const pugi::xml_node& node, std::string_view defaultValue);

// Reads the document in `bytes` (named `fileName` in messages) into
// `conditions`. On failure `conditions` is unchanged.
QuantityXmlResult ReadQuantityXmlBytes(std::string_view bytes, const std::string& fileName,
                                       casedata::CDataSuuryouJyouken& conditions);

// Reads the file at `path`; on failure shows the one message (OK button,
// the program's title) and returns false, `conditions` unchanged.
bool ReadQuantityXml(const std::filesystem::path& path, casedata::CDataSuuryouJyouken& conditions, MessageSink& sink);
QuantityXmlResult ReadQuantityXmlFile(const std::filesystem::path& path, casedata::CDataSuuryouJyouken& conditions);

} // namespace ConectXML

} // namespace tarvek::cadlink
