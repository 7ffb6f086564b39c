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
    std::map<std::string, std::string> values;   // "B2" -> text or number
    std::map<std::string, int> styles;           // "B2" -> index into cellXfs
    std::map<std::string, std::string> formulas; // "C12" -> "D12+F12" (no "=")
    std::map<std::string, std::string> types;    // "B2" -> "s" text, "n" number (also a formula's)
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
            if (pugi::xml_node f = c.child("f"))
                sheet.formulas[ref] = f.text().get();
            const std::string t = c.attribute("t").value();
            sheet.types[ref] = t.empty() ? "n" : t;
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

// One chart of a written file: its title, its alternative text, the cell
// of its top-left corner and each series' name, category and value
// references ("'一覧'!$L$12:$P$12").
struct ChartXml {
    std::string title;
    std::string description;
    std::string at; // "A8"
    struct Series {
        std::string name, categories, values;
    };
    std::vector<Series> series;
};

namespace detail {

inline std::string ChartText(pugi::xml_node rich)
{
    std::string text;
    for (pugi::xpath_node t : rich.select_nodes(".//a:t"))
        text += t.node().text().get();
    return text;
}

inline std::string CellOf(pugi::xml_node from)
{
    const int col = from.child("xdr:col").text().as_int();
    const int row = from.child("xdr:row").text().as_int();
    std::string name;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name + std::to_string(row + 1);
}

} // namespace detail

// The charts of sheet `sheetNumber` (1-based) in the order they stand in
// its drawing.
inline std::vector<ChartXml> ReadCharts(const std::map<std::string, std::string>& parts, int sheetNumber)
{
    std::vector<ChartXml> charts;
    const auto rels = parts.find("xl/worksheets/_rels/sheet" + std::to_string(sheetNumber) + ".xml.rels");
    if (rels == parts.end())
        return charts;
    pugi::xml_document relDoc;
    relDoc.load_string(rels->second.c_str());
    std::string drawingPart;
    for (pugi::xml_node r : relDoc.child("Relationships").children("Relationship")) {
        const std::string target = r.attribute("Target").value();
        if (target.find("drawings/") != std::string::npos)
            drawingPart = "xl/drawings/" + target.substr(target.rfind('/') + 1);
    }
    if (drawingPart.empty())
        return charts;
    const std::string drawingRels = "xl/drawings/_rels/" + drawingPart.substr(drawingPart.rfind('/') + 1) + ".rels";
    std::map<std::string, std::string> chartOfId;
    pugi::xml_document dRelDoc;
    dRelDoc.load_string(parts.at(drawingRels).c_str());
    for (pugi::xml_node r : dRelDoc.child("Relationships").children("Relationship")) {
        const std::string target = r.attribute("Target").value();
        chartOfId[r.attribute("Id").value()] = "xl/charts/" + target.substr(target.rfind('/') + 1);
    }
    pugi::xml_document drawing;
    drawing.load_string(parts.at(drawingPart).c_str());
    for (pugi::xml_node anchor : drawing.child("xdr:wsDr").children("xdr:twoCellAnchor")) {
        pugi::xml_node frame = anchor.child("xdr:graphicFrame");
        if (!frame)
            continue;
        ChartXml chart;
        chart.at = detail::CellOf(anchor.child("xdr:from"));
        chart.description = frame.child("xdr:nvGraphicFramePr").child("xdr:cNvPr").attribute("descr").value();
        const std::string id =
            frame.child("a:graphic").child("a:graphicData").child("c:chart").attribute("r:id").value();
        pugi::xml_document doc;
        doc.load_string(parts.at(chartOfId.at(id)).c_str());
        const pugi::xml_node c = doc.child("c:chartSpace").child("c:chart");
        chart.title = detail::ChartText(c.child("c:title"));
        for (pugi::xpath_node s : c.select_nodes(".//c:ser")) {
            ChartXml::Series series;
            series.name = s.node().select_node("c:tx//c:v").node().text().get();
            series.categories = s.node().select_node("c:cat//c:f").node().text().get();
            series.values = s.node().select_node("c:val//c:f").node().text().get();
            chart.series.push_back(series);
        }
        charts.push_back(std::move(chart));
    }
    return charts;
}

} // namespace tarvek::xlsx::test_kit
