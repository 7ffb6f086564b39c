#include "platform/xlsx/LayoutFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "common/FileError.h"
#include "common/Utf8.h"
#include "common/VbError.h"
#include "platform/xlsx/Workbook.h"

namespace tarvek::xlsx {

namespace {

struct Named {
    std::string_view name;
    int value;
};

constexpr Named kHAligns[] = {{"general", int(HAlign::General)},
                              {"left", int(HAlign::Left)},
                              {"centre", int(HAlign::Centre)},
                              {"right", int(HAlign::Right)},
                              {"centre-across", int(HAlign::CentreAcross)}};
constexpr Named kVAligns[] = {
    {"bottom", int(VAlign::Bottom)}, {"centre", int(VAlign::Centre)}, {"top", int(VAlign::Top)}};
constexpr Named kLines[] = {{"none", int(Line::None)},     {"hair", int(Line::Hair)},    {"thin", int(Line::Thin)},
                            {"medium", int(Line::Medium)}, {"thick", int(Line::Thick)},  {"double", int(Line::Double)},
                            {"dotted", int(Line::Dotted)}, {"dashed", int(Line::Dashed)}};
constexpr Named kOrientations[] = {{"portrait", int(Orientation::Portrait)},
                                   {"landscape", int(Orientation::Landscape)}};
constexpr Named kChartKinds[] = {
    {"column", int(ChartKind::Column)}, {"bar", int(ChartKind::Bar)}, {"line", int(ChartKind::Line)}};
constexpr std::string_view kEdgeNames[] = {"left", "right", "top", "bottom"};

template <std::size_t N> std::string_view nameOf(const Named (&table)[N], int value)
{
    for (const Named& n : table) {
        if (n.value == value)
            return n.name;
    }
    return table[0].name;
}

// Reads one document; every failure names the file and the line.
class Reader {
public:
    Reader(std::string_view xml, std::string_view fileName) : xml_(xml), file_(fileName) {}

    Workbook read()
    {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed =
            doc.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            fail(parsed.offset, std::string("not well-formed XML: ") + parsed.description());
        if (!utf8::isWellFormed(xml_))
            fail(0, "the file is not UTF-8");
        const pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "workbook-layout")
            fail(root, "the root is not <workbook-layout>");
        allow(root, {"version", "font", "size", "active"});
        if (std::string_view(root.attribute("version").value()) != "1")
            fail(root, "version must be \"1\"");

        Workbook book;
        if (auto a = root.attribute("font"))
            book.defaultFont().name = a.value();
        if (auto a = root.attribute("size"))
            book.defaultFont().size = positive(root, a);
        for (pugi::xml_node child : root.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const std::string_view name = child.name();
            if (name == "style") {
                readStyle(child);
            } else if (name == "sheet") {
                readSheet(child, book);
            } else {
                fail(child, "unknown element <" + std::string(name) + ">");
            }
        }
        if (book.sheetCount() == 0)
            fail(root, "the layout has no sheet");
        if (auto a = root.attribute("active")) {
            const int active = integer(root, a, 1, static_cast<int>(book.sheetCount()));
            book.setActiveSheet(static_cast<std::size_t>(active - 1));
        }
        return book;
    }

private:
    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& what) const
    {
        const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ptrdiff_t(xml_.size())));
        const auto line = 1 + std::count(xml_.begin(), xml_.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        throw VbError(VbError::kInvalidFileFormat, std::string(file_) + ": line " + std::to_string(line) + ": " + what);
    }
    [[noreturn]] void fail(pugi::xml_node node, const std::string& what) const { fail(node.offset_debug(), what); }

    void allow(pugi::xml_node node, std::initializer_list<std::string_view> names) const
    {
        for (pugi::xml_attribute a : node.attributes()) {
            if (std::find(names.begin(), names.end(), std::string_view(a.name())) == names.end()) {
                fail(node, "<" + std::string(node.name()) + "> has no attribute \"" + a.name() + "\"");
            }
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_pcdata &&
                std::string_view(child.value()).find_first_not_of(" \t\r\n") != std::string_view::npos) {
                fail(node, "<" + std::string(node.name()) + "> holds text");
            }
        }
    }

    pugi::xml_attribute required(pugi::xml_node node, const char* name) const
    {
        pugi::xml_attribute a = node.attribute(name);
        if (!a)
            fail(node, "<" + std::string(node.name()) + "> lacks \"" + name + "\"");
        return a;
    }

    double number(pugi::xml_node node, pugi::xml_attribute a) const
    {
        const std::string_view text = a.value();
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            fail(node, std::string("\"") + a.name() + "\" is not a number: \"" + std::string(text) + "\"");
        }
        return value;
    }

    double positive(pugi::xml_node node, pugi::xml_attribute a) const
    {
        const double v = number(node, a);
        if (!(v > 0))
            fail(node, std::string("\"") + a.name() + "\" must be above 0");
        return v;
    }

    int integer(pugi::xml_node node, pugi::xml_attribute a, int low, int high) const
    {
        const std::string_view text = a.value();
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
            fail(node, std::string("\"") + a.name() + "\" must be a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ": \"" + std::string(text) + "\"");
        }
        return value;
    }

    std::vector<double> numbers(pugi::xml_node node, pugi::xml_attribute a, std::size_t count) const
    {
        std::istringstream in(a.value());
        std::vector<double> values;
        std::string word;
        while (in >> word) {
            double v = 0;
            const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
            if (ec != std::errc() || end != word.data() + word.size())
                break;
            values.push_back(v);
        }
        if (values.size() != count || !in.eof()) {
            fail(node, std::string("\"") + a.name() + "\" needs " + std::to_string(count) + " numbers");
        }
        return values;
    }

    template <std::size_t N> int choice(pugi::xml_node node, pugi::xml_attribute a, const Named (&table)[N]) const
    {
        for (const Named& n : table) {
            if (n.name == a.value())
                return n.value;
        }
        fail(node, std::string("\"") + a.name() + "\" cannot be \"" + a.value() + "\"");
    }

    bool yesNo(pugi::xml_node node, pugi::xml_attribute a) const
    {
        const std::string_view v = a.value();
        if (v == "yes")
            return true;
        if (v == "no")
            return false;
        fail(node, std::string("\"") + a.name() + "\" must be yes or no");
    }

    std::uint32_t colour(pugi::xml_node node, pugi::xml_attribute a) const
    {
        const std::string_view text = a.value();
        std::uint32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
        if (text.size() != 6 || ec != std::errc() || end != text.data() + text.size()) {
            fail(node, std::string("\"") + a.name() + "\" is not a colour RRGGBB");
        }
        return value;
    }

    Range range(pugi::xml_node node, pugi::xml_attribute a) const
    {
        try {
            return ParseRange(a.value());
        } catch (const VbError&) {
            fail(node, std::string("\"") + a.value() + "\" is not a cell or a block of cells");
        }
    }

    void readStyle(pugi::xml_node node)
    {
        allow(node, {"name", "format", "halign", "valign", "wrap", "indent", "font", "size", "bold", "italic",
                     "underline", "colour", "fill", "border", "left", "right", "top", "bottom"});
        const std::string name = required(node, "name").value();
        if (name.empty())
            fail(node, "a style needs a name");
        Style s;
        if (auto a = node.attribute("format"))
            s.numberFormat = a.value();
        if (auto a = node.attribute("halign"))
            s.hAlign = HAlign(choice(node, a, kHAligns));
        if (auto a = node.attribute("valign"))
            s.vAlign = VAlign(choice(node, a, kVAligns));
        if (auto a = node.attribute("wrap"))
            s.wrap = yesNo(node, a);
        if (auto a = node.attribute("indent"))
            s.indent = static_cast<std::uint8_t>(integer(node, a, 0, 15));
        if (auto a = node.attribute("font"))
            s.font.name = a.value();
        if (auto a = node.attribute("size"))
            s.font.size = positive(node, a);
        if (auto a = node.attribute("bold"))
            s.font.bold = yesNo(node, a);
        if (auto a = node.attribute("italic"))
            s.font.italic = yesNo(node, a);
        if (auto a = node.attribute("underline"))
            s.font.underline = yesNo(node, a);
        if (auto a = node.attribute("colour"))
            s.font.colour = colour(node, a);
        if (auto a = node.attribute("fill"))
            s.fill = colour(node, a);
        if (auto a = node.attribute("border"))
            s.borders.fill(Line(choice(node, a, kLines)));
        for (std::size_t e = 0; e < 4; ++e) {
            if (auto a = node.attribute(kEdgeNames[e].data()))
                s.borders[e] = Line(choice(node, a, kLines));
        }
        if (!styles_.emplace(name, s).second)
            fail(node, "the style \"" + name + "\" is defined twice");
    }

    const Style& style(pugi::xml_node node, pugi::xml_attribute a) const
    {
        const auto it = styles_.find(a.value());
        if (it == styles_.end())
            fail(node, std::string("no style \"") + a.value() + "\" is defined above");
        return it->second;
    }

    void readSheet(pugi::xml_node node, Workbook& book)
    {
        allow(node, {"name", "default-style"});
        const char* name = required(node, "name").value();
        Sheet* sheet = nullptr;
        try {
            sheet = &book.addSheet(name);
        } catch (const VbError& e) {
            fail(node, e.what());
        }
        if (auto a = node.attribute("default-style"))
            sheet->defaultStyle() = style(node, a);
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            try {
                readSheetItem(child, *sheet);
            } catch (const VbError& e) {
                if (e.number() == VbError::kInvalidFileFormat)
                    throw;
                fail(child, e.what()); // a model refusal (overlap, size) at its place
            }
        }
    }

    void readSheetItem(pugi::xml_node node, Sheet& sheet)
    {
        const std::string_view name = node.name();
        if (name == "page") {
            allow(node, {"orientation", "paper", "margins", "fit", "print-area", "repeat-rows"});
            PageSetup& p = sheet.page();
            if (auto a = node.attribute("orientation"))
                p.orientation = Orientation(choice(node, a, kOrientations));
            if (auto a = node.attribute("paper"))
                p.paper = integer(node, a, 0, 255);
            if (auto a = node.attribute("margins")) {
                const auto m = numbers(node, a, 4);
                p.marginLeft = m[0], p.marginRight = m[1], p.marginTop = m[2], p.marginBottom = m[3];
            }
            if (auto a = node.attribute("fit")) {
                const auto f = numbers(node, a, 2);
                if (f[0] < 0 || f[1] < 0 || f[0] > 255 || f[1] > 255 || f[0] != int(f[0]) || f[1] != int(f[1])) {
                    fail(node, "\"fit\" needs two whole page counts");
                }
                p.fitWidth = int(f[0]), p.fitHeight = int(f[1]);
            }
            if (auto a = node.attribute("print-area"))
                p.printArea = range(node, a);
            if (auto a = node.attribute("repeat-rows")) {
                const auto r = numbers(node, a, 2);
                if (r[0] < 1 || r[1] < r[0] || r[1] > kMaxRow || r[0] != int(r[0]) || r[1] != int(r[1])) {
                    fail(node, "\"repeat-rows\" needs a first and a last row");
                }
                p.repeatRows = std::pair(int(r[0]), int(r[1]));
            }
        } else if (name == "column") {
            allow(node, {"ref", "width"});
            const std::string ref = required(node, "ref").value();
            const auto colon = ref.find(':');
            const std::string first = ref.substr(0, colon);
            const std::string last = colon == std::string::npos ? first : ref.substr(colon + 1);
            int a = 0, b = 0;
            try {
                a = ParseCellRef(first + "1").column;
                b = ParseCellRef(last + "1").column;
            } catch (const VbError&) {
                fail(node, "\"" + ref + "\" is not a column or columns");
            }
            if (b < a)
                fail(node, "\"" + ref + "\" is reversed");
            sheet.setColumnWidth(a, b, number(node, required(node, "width")));
        } else if (name == "row") {
            allow(node, {"index", "height"});
            sheet.setRowHeight(integer(node, required(node, "index"), 1, kMaxRow),
                               number(node, required(node, "height")));
        } else if (name == "cell") {
            allow(node, {"ref", "style", "text", "number", "formula", "result"});
            const Range r = range(node, required(node, "ref"));
            if (r.firstRow != r.lastRow || r.firstColumn != r.lastColumn)
                fail(node, "a <cell> is one cell");
            if (int(bool(node.attribute("text"))) + int(bool(node.attribute("number"))) +
                    int(bool(node.attribute("formula"))) >
                1) {
                fail(node, "a cell holds text, a number or a formula");
            }
            if (node.attribute("result") && !node.attribute("formula"))
                fail(node, "\"result\" belongs to a formula");
            Cell& c = sheet.cell(r.firstRow, r.firstColumn);
            if (auto a = node.attribute("style"))
                c.style = style(node, a);
            if (auto a = node.attribute("text")) {
                if (!*a.value())
                    fail(node, "an empty text: leave \"text\" out");
                sheet.setText(r.firstRow, r.firstColumn, a.value());
            }
            if (auto a = node.attribute("number"))
                sheet.setNumber(r.firstRow, r.firstColumn, number(node, a));
            if (auto a = node.attribute("formula")) {
                const std::string_view f = a.value();
                if (f.empty() || f == "=")
                    fail(node, "an empty formula");
                const auto result = node.attribute("result");
                sheet.setFormula(r.firstRow, r.firstColumn, f, result ? number(node, result) : 0);
            }
        } else if (name == "chart") {
            readChart(node, sheet);
        } else if (name == "format") {
            allow(node, {"ref", "style"});
            sheet.setStyle(range(node, required(node, "ref")), style(node, required(node, "style")));
        } else if (name == "merge") {
            allow(node, {"ref"});
            const Range r = range(node, required(node, "ref"));
            if (r.firstRow == r.lastRow && r.firstColumn == r.lastColumn)
                fail(node, "a merge needs two cells");
            sheet.merge(r);
        } else {
            fail(node, "unknown element <" + std::string(name) + "> in a sheet");
        }
    }

    void readChart(pugi::xml_node node, Sheet& sheet)
    {
        allow(node, {"name", "title", "kind", "ref", "width", "height"});
        Chart chart;
        chart.name = required(node, "name").value();
        if (chart.name.empty())
            fail(node, "a chart needs a name");
        if (sheet.findChart(chart.name) != nullptr)
            fail(node, "the chart \"" + chart.name + "\" is on the sheet twice");
        if (auto a = node.attribute("title"))
            chart.title = a.value();
        if (auto a = node.attribute("kind"))
            chart.kind = ChartKind(choice(node, a, kChartKinds));
        const Range at = range(node, required(node, "ref"));
        if (at.firstRow != at.lastRow || at.firstColumn != at.lastColumn)
            fail(node, "a chart stands at one cell");
        chart.at = {at.firstRow, at.firstColumn};
        if (auto a = node.attribute("width"))
            chart.width = positive(node, a);
        if (auto a = node.attribute("height"))
            chart.height = positive(node, a);
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string_view(child.name()) != "series")
                fail(child, "unknown element <" + std::string(child.name()) + "> in a chart");
            allow(child, {"name", "sheet", "categories", "values"});
            ChartSeries series;
            if (auto a = child.attribute("name"))
                series.name = a.value();
            if (auto a = child.attribute("sheet"))
                series.sheet = a.value();
            if (auto a = child.attribute("categories"))
                series.categories = range(child, a);
            series.values = range(child, required(child, "values"));
            chart.series.push_back(std::move(series));
        }
        if (chart.series.empty())
            fail(node, "the chart \"" + chart.name + "\" has no <series>");
        sheet.addChart(std::move(chart));
    }

    std::string_view xml_;
    std::string_view file_;
    std::map<std::string, Style, std::less<>> styles_;
};

std::string numberText(double v)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

std::string colourText(std::uint32_t rgb)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buffer;
}

void putStyle(pugi::xml_node node, const std::string& name, const Style& s)
{
    node.append_attribute("name") = name.c_str();
    const Style plain;
    if (!s.numberFormat.empty())
        node.append_attribute("format") = s.numberFormat.c_str();
    if (s.hAlign != plain.hAlign)
        node.append_attribute("halign") = nameOf(kHAligns, int(s.hAlign)).data();
    if (s.vAlign != plain.vAlign)
        node.append_attribute("valign") = nameOf(kVAligns, int(s.vAlign)).data();
    if (s.wrap)
        node.append_attribute("wrap") = "yes";
    if (s.indent != 0)
        node.append_attribute("indent") = static_cast<int>(s.indent);
    if (!s.font.name.empty())
        node.append_attribute("font") = s.font.name.c_str();
    if (s.font.size > 0)
        node.append_attribute("size") = numberText(s.font.size).c_str();
    if (s.font.bold)
        node.append_attribute("bold") = "yes";
    if (s.font.italic)
        node.append_attribute("italic") = "yes";
    if (s.font.underline)
        node.append_attribute("underline") = "yes";
    if (s.font.colour != 0)
        node.append_attribute("colour") = colourText(s.font.colour).c_str();
    if (s.fill)
        node.append_attribute("fill") = colourText(*s.fill).c_str();
    for (std::size_t e = 0; e < 4; ++e) {
        if (s.borders[e] != Line::None) {
            node.append_attribute(kEdgeNames[e].data()) = nameOf(kLines, int(s.borders[e])).data();
        }
    }
}

} // namespace

Workbook ParseLayout(std::string_view xml, std::string_view fileName)
{
    return Reader(xml, fileName).read();
}

Workbook ReadLayout(const std::filesystem::path& file)
{
    const std::string bytes = readFileBytes(file);
    return ParseLayout(bytes, file.string());
}

std::string WriteLayout(const Workbook& workbook)
{
    // Every distinct style once, named in order of first use.
    std::vector<Style> styles;
    const auto styleName = [&](const Style& s) {
        auto it = std::find(styles.begin(), styles.end(), s);
        if (it == styles.end()) {
            styles.push_back(s);
            it = std::prev(styles.end());
        }
        return "s" + std::to_string(it - styles.begin() + 1);
    };

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("workbook-layout");
    root.append_attribute("version") = "1";
    if (!workbook.defaultFont().name.empty())
        root.append_attribute("font") = workbook.defaultFont().name.c_str();
    if (workbook.defaultFont().size > 0) {
        root.append_attribute("size") = numberText(workbook.defaultFont().size).c_str();
    }
    root.append_attribute("active") = static_cast<unsigned>(workbook.activeSheet() + 1);
    pugi::xml_node firstSheet;
    for (std::size_t i = 0; i < workbook.sheetCount(); ++i) {
        const Sheet& sheet = workbook.sheet(i);
        if (!sheet.pictures().empty()) {
            throw VbError(VbError::kInvalidArgument,
                          "sheet \"" + sheet.name() + "\" holds pictures, which no layout keeps");
        }
        pugi::xml_node s = root.append_child("sheet");
        if (!firstSheet)
            firstSheet = s;
        s.append_attribute("name") = sheet.name().c_str();
        if (!(sheet.defaultStyle() == Style{})) {
            s.append_attribute("default-style") = styleName(sheet.defaultStyle()).c_str();
        }
        const PageSetup& p = sheet.page();
        if (!(p == PageSetup{})) {
            pugi::xml_node page = s.append_child("page");
            page.append_attribute("orientation") = nameOf(kOrientations, int(p.orientation)).data();
            page.append_attribute("paper") = p.paper;
            page.append_attribute("margins") = (numberText(p.marginLeft) + " " + numberText(p.marginRight) + " " +
                                                numberText(p.marginTop) + " " + numberText(p.marginBottom))
                                                   .c_str();
            page.append_attribute("fit") = (std::to_string(p.fitWidth) + " " + std::to_string(p.fitHeight)).c_str();
            if (p.printArea)
                page.append_attribute("print-area") = RangeName(*p.printArea).c_str();
            if (p.repeatRows) {
                page.append_attribute("repeat-rows") =
                    (std::to_string(p.repeatRows->first) + " " + std::to_string(p.repeatRows->second)).c_str();
            }
        }
        for (const auto& [column, width] : sheet.columnWidths()) {
            pugi::xml_node c = s.append_child("column");
            c.append_attribute("ref") = ColumnName(column).c_str();
            c.append_attribute("width") = numberText(width).c_str();
        }
        for (const auto& [row, height] : sheet.rowHeights()) {
            pugi::xml_node r = s.append_child("row");
            r.append_attribute("index") = row;
            r.append_attribute("height") = numberText(height).c_str();
        }
        for (const auto& [ref, cell] : sheet.cells()) {
            pugi::xml_node c = s.append_child("cell");
            c.append_attribute("ref") = CellName(ref.row, ref.column).c_str();
            if (!(cell.style == sheet.defaultStyle()))
                c.append_attribute("style") = styleName(cell.style).c_str();
            if (cell.kind == Cell::Kind::Text)
                c.append_attribute("text") = cell.text.c_str();
            if (cell.kind == Cell::Kind::Number)
                c.append_attribute("number") = numberText(cell.number).c_str();
            if (cell.kind == Cell::Kind::Formula) {
                c.append_attribute("formula") = cell.text.c_str();
                if (cell.number != 0)
                    c.append_attribute("result") = numberText(cell.number).c_str();
            }
        }
        for (const Chart& chart : sheet.charts()) {
            pugi::xml_node c = s.append_child("chart");
            c.append_attribute("name") = chart.name.c_str();
            if (!chart.title.empty())
                c.append_attribute("title") = chart.title.c_str();
            c.append_attribute("kind") = nameOf(kChartKinds, int(chart.kind)).data();
            c.append_attribute("ref") = CellName(chart.at.row, chart.at.column).c_str();
            c.append_attribute("width") = numberText(chart.width).c_str();
            c.append_attribute("height") = numberText(chart.height).c_str();
            for (const ChartSeries& series : chart.series) {
                pugi::xml_node e = c.append_child("series");
                if (!series.name.empty())
                    e.append_attribute("name") = series.name.c_str();
                if (!series.sheet.empty())
                    e.append_attribute("sheet") = series.sheet.c_str();
                if (series.categories)
                    e.append_attribute("categories") = RangeName(*series.categories).c_str();
                e.append_attribute("values") = RangeName(series.values).c_str();
            }
        }
        for (const Range& m : sheet.merges())
            s.append_child("merge").append_attribute("ref") = RangeName(m).c_str();
    }
    // The styles go before the first sheet that uses them.
    for (std::size_t i = 0; i < styles.size(); ++i) {
        putStyle(root.insert_child_before("style", firstSheet), "s" + std::to_string(i + 1), styles[i]);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace tarvek::xlsx
