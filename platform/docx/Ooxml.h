#pragma once
// The WordprocessingML pieces every document of ours shares: namespaces,
// the empty document, child order inside property elements (the word
// processor refuses a file whose property children are out of order), and
// the package around a document part.

#include <pugixml.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::docx::ooxml {

inline constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* kPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr const char* kImageRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* kFooterRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";

// A document part with the usual namespaces declared on w:document and an
// empty w:body; returns the body.
pugi::xml_node NewDocument(pugi::xml_document& doc);

// Inserts a child named `name` into `parent` at its place in `order` (the
// schema's sequence), or returns the one already there.
pugi::xml_node ChildInOrder(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order);

// The schema sequences the writer touches.
pugi::xml_node PPrChild(pugi::xml_node pPr, const char* name);
pugi::xml_node TcPrChild(pugi::xml_node tcPr, const char* name);
pugi::xml_node TblPrChild(pugi::xml_node tblPr, const char* name);
pugi::xml_node BorderChild(pugi::xml_node borders, const char* name); // top, left, bottom, right ...
// w:pPr of a paragraph, w:tcPr of a cell, w:tblPr of a table (made when
// missing, as their first child).
pugi::xml_node PPr(pugi::xml_node p);
pugi::xml_node TcPr(pugi::xml_node tc);
pugi::xml_node TblPr(pugi::xml_node tbl);

// Millimetres to twentieths of a point, rounded.
int MmToTwips(double mm);

struct MediaPart {
    std::string name;        // "media/image1.png", below word/
    std::string contentType; // "image/png"
    std::string bytes;
};

struct Relationship {
    std::string id;
    std::string type;
    std::string target; // relative to word/
};

// The whole .docx: the document part, its relationships and media, an
// optional footer part, with styles and settings of our own.
std::string BuildPackage(const pugi::xml_document& document, const std::vector<Relationship>& relationships,
                         const std::vector<MediaPart>& media, const std::string& footerXml);

std::string ToXml(const pugi::xml_document& doc);

// Puts an inline picture (the image part of relationship `relId`, cx x cy
// EMU) into the run `run`, as drawing number `drawingId`, named after its
// file.
void AppendInlinePicture(pugi::xml_node run, const std::string& relId, std::int64_t cx, std::int64_t cy,
                         unsigned drawingId, const std::string& fileName);

// Makes every text and attribute under `root` fit for XML 1.0: the control
// characters it does not allow (below U+0020 but tab, line feed and carriage
// return, and U+FFFE, U+FFFF) are dropped, and bytes that are not UTF-8
// become U+FFFD. A word processor refuses a part that holds either, and the
// values come from users' data and templates from outside.
void CleanCharacters(pugi::xml_node root);

} // namespace tarvek::docx::ooxml
