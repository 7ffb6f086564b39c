#pragma once
// What the workbook tests share: a small PNG picture, and reading back the
// parts of a written .xlsx file (it is a zip of XML parts).

#include <zip.h>

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::xlsx::test_kit {

// A valid 40 x 20 pixel greyscale PNG.
inline const std::string& PngPicture()
{
    static const std::string bytes(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x28\x00\x00\x00\x14\x08\x00\x00"
        "\x00\x00\xda\x2d\x20\x67\x00\x00\x00\x3c\x49\x44\x41\x54\x78\xda\x63\x60\x60\xe3\x11\x92\x90\x53\xd1\x32\x30"
        "\xb3\x71\xf2\xf0\x0b\x89\x4a\x48\xcb\x29\xaa\xa8\x6b\xe9\x9a\x30\x6d\xce\xa2\x15\xeb\xb6\xec\x3a\x70\xec\xcc"
        "\xa5\x1b\xf7\x9e\xbc\x62\x18\x55\x38\xaa\x70\x54\x21\x48\x21\x00\xf4\xb5\x6d\xb0\xb1\xb8\x95\x56\x00\x00\x00"
        "\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        117);
    return bytes;
}

// Every part of a zip file by name.
inline std::map<std::string, std::string> Unzip(const std::filesystem::path& file)
{
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot open " + file.string() + " as a zip");
    std::map<std::string, std::string> parts;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (f == nullptr || zip_fread(f, bytes.data(), st.size) != static_cast<zip_int64_t>(st.size)) {
            zip_discard(archive);
            throw std::runtime_error(std::string("cannot read ") + st.name);
        }
        zip_fclose(f);
        parts.emplace(st.name, std::move(bytes));
    }
    zip_discard(archive);
    return parts;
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
