#pragma once
// Reading a template document (.docx) into what the writer appends: the
// body of its document part, the namespaces its root declares and the
// pictures its body refers to. A template is outside bytes (users may edit
// one in a word processor), so anything the writer could not carry safely is
// refused with a TemplateRefusal that names the file: a damaged archive or
// XML, an entry over 64 MB, any relationship to an outside target, fields
// that fetch outside content (INCLUDEPICTURE, INCLUDETEXT, LINK, DDE ...),
// and nesting deeper than the writer walks.

#include "platform/docx/PictureInfo.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::docx {

class TemplateRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxTemplateDepth = 64;

struct TemplatePicture {
    std::string bytes;
    PictureInfo info;
};

struct TemplateContent {
    std::unique_ptr<pugi::xml_document> document;                // the main part, w:document
    std::vector<std::pair<std::string, std::string>> namespaces; // "xmlns:w14" -> uri, besides ours
    std::string ignorable;                                       // mc:Ignorable of the root
    std::map<std::string, TemplatePicture> pictures;             // relationship id -> picture
};

TemplateContent ReadTemplate(std::string_view package, std::string_view name);

} // namespace tarvek::docx
