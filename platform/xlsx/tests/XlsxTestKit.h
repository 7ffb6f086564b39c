#pragma once
// What the workbook tests share: a small PNG picture, and reading back the
// parts of a written .xlsx file (it is a zip of XML parts).

#include "testsupport/ZipParts.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::xlsx::test_kit {

using test_support::PngPicture;

// Every part of a zip file by name.
inline std::map<std::string, std::string> Unzip(const std::filesystem::path& file)
{
    return test_support::UnzipFile(file);
}

// One sheet of a written file as the reader of a spreadsheet program sees
// it: cell texts (shared strings resolved, numbers as written), each cell's
// style index, and the merges.
struct SheetXml {
    std::map<std::string, std::string> values; // "B2" -> text or number
    std::map<std::string, int> styles;         // "B2" -> index into cellXfs
    std::vector<std::string> merges;
    std::string drawingRel; // r:id of its drawing, empty without one
};

inline SheetXml ReadSheetXml(const std::map<std::string, std::string>& parts, int sheetNumber)
{
    std::vector<std::string> shared;
    if (auto it = parts.find("xl/sharedStrings.xml"); it != parts.end()) {
        pugi::xml_document doc;
        doc.load_string(it->second.c_str());
        for (pugi::xml_node si : doc.child("sst").children("si"))
            shared.push_back(si.child("t").text().get());
    }
    pugi::xml_document doc;
    const auto& xml = parts.at("xl/worksheets/sheet" + std::to_string(sheetNumber) + ".xml");
    if (!doc.load_string(xml.c_str()))
        throw std::runtime_error("sheet XML is not well-formed");
    SheetXml sheet;
    const pugi::xml_node ws = doc.child("worksheet");
    for (pugi::xml_node row : ws.child("sheetData").children("row")) {
        for (pugi::xml_node c : row.children("c")) {
            const std::string ref = c.attribute("r").value();
            sheet.styles[ref] = c.attribute("s").as_int();
            if (pugi::xml_node v = c.child("v")) {
                sheet.values[ref] = std::string(c.attribute("t").value()) == "s"
                                        ? shared.at(static_cast<std::size_t>(v.text().as_int()))
                                        : v.text().get();
            }
        }
    }
    for (pugi::xml_node m : ws.child("mergeCells").children("mergeCell"))
        sheet.merges.push_back(m.attribute("ref").value());
    sheet.drawingRel = ws.child("drawing").attribute("r:id").value();
    return sheet;
}

} // namespace tarvek::xlsx::test_kit
