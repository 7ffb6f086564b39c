/*
 * Turns a workbook held in memory into an xlsx file, using libxlsxwriter for the content, then
 * libzip and pugixml to correct the picture anchors. SaveWorkbook checks that there is a sheet,
 * builds the file under a scratch name, and hands each sheet to writeSheet, with one Formats cache
 * shared by all of them. After the library has closed the file, the drawing parts are rewritten,
 * and the finished bytes go to the target as the last step. The model counts rows and columns from
 * 1 and the library from 0, so positions are lowered by one where they are handed over. Failures
 * travel as VbError: kDeviceIoError for file, archive and memory trouble, kRefused for content the
 * library does not accept.
 */
#include "platform/xlsx/XlsxWriter.h"

#include <pugixml.hpp>
#include <xlsxwriter.h>
#include <zip.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "platform/xlsx/Workbook.h"

namespace tarvek::xlsx {

namespace {

// The scratch file libxlsxwriter writes into; removed on every path.
class ScratchFile {
public:
    // The folder must exist already. If this constructor throws, the destructor does not run,
    // which is right because no file was made.
    explicit ScratchFile(const std::filesystem::path& folder)
    {
        // mkstemp replaces the six X characters in place, so it needs a writable string, and it
        // creates the file at once, which reserves the name. The descriptor is closed again
        // because the library opens the file by name.
        std::string pattern = (folder / "xlsx-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            throw VbError(VbError::kDeviceIoError,
                          "cannot make a scratch file in " + folder.string() + ": " + std::strerror(errno));
        }
        ::close(fd);
        path_ = pattern;
    }
    ~ScratchFile()
    {
        // The overload with an error code does not throw. That matters because this destructor
        // also runs while another exception is on its way out, and a second one would end the
        // program.
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    // Two copies would name the same file, and the first one destroyed would delete it under the
    // other.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The two numberings differ, so a cast would not do: Hair is 1 here, while 1 is the thin border in
// the library. A new kind of line needs its own case; a value without one is drawn as no border.
uint8_t lxwLine(Line line)
{
    switch (line) {
    case Line::None:
        return LXW_BORDER_NONE;
    case Line::Hair:
        return LXW_BORDER_HAIR;
    case Line::Thin:
        return LXW_BORDER_THIN;
    case Line::Medium:
        return LXW_BORDER_MEDIUM;
    case Line::Thick:
        return LXW_BORDER_THICK;
    case Line::Double:
        return LXW_BORDER_DOUBLE;
    case Line::Dotted:
        return LXW_BORDER_DOTTED;
    case Line::Dashed:
        return LXW_BORDER_DASHED;
    }
    return LXW_BORDER_NONE;
}

lxw_color_t lxwColour(std::uint32_t rgb)
{
    // 0 means "unset" to the library; black has a code of its own.
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : static_cast<lxw_color_t>(rgb);
}

// One libxlsxwriter format per distinct style, made on first use.
class Formats {
public:
    Formats(lxw_workbook* book, const Font& workbookFont) : book_(book), workbookFont_(workbookFont) {}

    // Looks the style up by its key and makes the format on a miss, so cells of equal style share
    // one format. What the style leaves open comes from the workbook's font, name and size
    // separately: a style with size 14 and no name gives the workbook's face at 14 points. The
    // result is not null; a failed allocation throws.
    lxw_format* get(const Style& style)
    {
        const std::string k = key(style);
        auto it = made_.find(k);
        if (it != made_.end())
            return it->second;
        lxw_format* f = workbook_add_format(book_);
        if (f == nullptr)
            throw VbError(VbError::kDeviceIoError, "out of memory for cell formats");
        const std::string& fontName = style.font.name.empty() ? workbookFont_.name : style.font.name;
        const double size = style.font.size > 0 ? style.font.size : workbookFont_.size;
        if (!fontName.empty())
            format_set_font_name(f, fontName.c_str());
        if (size > 0)
            format_set_font_size(f, size);
        if (style.font.bold)
            format_set_bold(f);
        if (style.font.italic)
            format_set_italic(f);
        if (style.font.underline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (style.font.colour != 0)
            format_set_font_color(f, lxwColour(style.font.colour));
        if (!style.numberFormat.empty())
            format_set_num_format(f, style.numberFormat.c_str());
        // General here and Bottom below set nothing, as they are what a new format of the library
        // already has.
        switch (style.hAlign) {
        case HAlign::General:
            break;
        case HAlign::Left:
            format_set_align(f, LXW_ALIGN_LEFT);
            break;
        case HAlign::Centre:
            format_set_align(f, LXW_ALIGN_CENTER);
            break;
        case HAlign::Right:
            format_set_align(f, LXW_ALIGN_RIGHT);
            break;
        case HAlign::CentreAcross:
            format_set_align(f, LXW_ALIGN_CENTER_ACROSS);
            break;
        }
        switch (style.vAlign) {
        case VAlign::Bottom:
            break;
        case VAlign::Centre:
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            break;
        case VAlign::Top:
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
            break;
        }
        if (style.wrap)
            format_set_text_wrap(f);
        if (style.indent != 0)
            format_set_indent(f, style.indent);
        // A fill of 0 is real black and differs from no fill, which is why it passes through
        // lxwColour. The solid pattern is set with it because a background colour shows through a
        // pattern.
        if (style.fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, lxwColour(*style.fill));
        }
        format_set_left(f, lxwLine(style.border(Edge::Left)));
        format_set_right(f, lxwLine(style.border(Edge::Right)));
        format_set_top(f, lxwLine(style.border(Edge::Top)));
        format_set_bottom(f, lxwLine(style.border(Edge::Bottom)));
        made_.emplace(k, f);
        return f;
    }

private:
    // Two styles must give the same key exactly when they are equal, so a field added to Style or
    // Font has to be added here too; otherwise cells differing only in that field would silently
    // share the first one's format.
    static std::string key(const Style& s)
    {
        std::ostringstream k;
        // The free texts are closed by a control character so that they cannot run into what
        // follows. The enums and flags take one digit each, which keeps the joined numbers
        // readable in one way: size 10.5, bold, not italic, not underlined gives 10.5100, and the
        // last three digits are always the flags.
        k << s.numberFormat << '\x1f' << int(s.hAlign) << int(s.vAlign) << s.wrap << int(s.indent) << '\x1f'
          << s.font.name << '\x1f' << s.font.size << s.font.bold << s.font.italic << s.font.underline << '/'
          << s.font.colour << '/';
        for (Line l : s.borders)
            k << int(l);
        // No fill is written as -1, since 0 already stands for a black fill.
        k << '/' << (s.fill ? static_cast<long long>(*s.fill) : -1LL);
        return k.str();
    }

    lxw_workbook* book_;
    // Held by reference, so the workbook being saved must outlive this object.
    const Font& workbookFont_;
    // The formats belong to the library's workbook and are freed with it. This map just remembers
    // them, so it may go before the workbook is closed, but its pointers must not be used
    // afterwards.
    std::map<std::string, lxw_format*> made_;
};

[[noreturn]] void refused(const std::filesystem::path& target, const Sheet& sheet, const std::string& what,
                          lxw_error error)
{
    throw VbError(kRefused, target.string() + ": sheet \"" + sheet.name() + "\", " + what + ": " + lxw_strerror(error));
}

// Passes success through and turns any other answer into a VbError naming the target, the sheet
// and the place given in `what`. The exception leaves writeSheet midway; SaveWorkbook catches it
// and frees the library's workbook.
void check(lxw_error error, const std::filesystem::path& target, const Sheet& sheet, const std::string& what)
{
    if (error != LXW_NO_ERROR)
        refused(target, sheet, what, error);
}

uint8_t lxwChartType(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Column:
        return LXW_CHART_COLUMN;
    case ChartKind::Bar:
        return LXW_CHART_BAR;
    case ChartKind::Line:
        return LXW_CHART_LINE;
    }
    return LXW_CHART_COLUMN;
}

// Builds the chart in the workbook first, fills in its series and title, and then places it on the
// worksheet. The chart belongs to the library's workbook, so an exception on the way needs no
// clean-up here.
void writeChart(lxw_workbook* book, lxw_worksheet* ws, const Sheet& sheet, const Chart& chart,
                const std::filesystem::path& target)
{
    lxw_chart* c = workbook_add_chart(book, lxwChartType(chart.kind));
    if (c == nullptr)
        throw VbError(VbError::kDeviceIoError, target.string() + ": out of memory for chart " + chart.name);
    for (const ChartSeries& s : chart.series) {
        // The library copies the sheet name and the texts it is given.
        const std::string& source = s.sheet.empty() ? sheet.name() : s.sheet;
        // The series starts without ranges; they are set below from numbers, so no reference text
        // has to be put together or sheet names quoted here.
        lxw_chart_series* series = chart_add_series(c, nullptr, nullptr);
        if (series == nullptr)
            throw VbError(VbError::kDeviceIoError, target.string() + ": out of memory for chart " + chart.name);
        const Range& v = s.values;
        // Both ends of a range are inclusive on either side, so each number just drops by one:
        // B2:B10 becomes rows 1 to 9 of column 1.
        chart_series_set_values(series, source.c_str(), static_cast<lxw_row_t>(v.firstRow - 1),
                                static_cast<lxw_col_t>(v.firstColumn - 1), static_cast<lxw_row_t>(v.lastRow - 1),
                                static_cast<lxw_col_t>(v.lastColumn - 1));
        if (s.categories) {
            const Range& k = *s.categories;
            chart_series_set_categories(series, source.c_str(), static_cast<lxw_row_t>(k.firstRow - 1),
                                        static_cast<lxw_col_t>(k.firstColumn - 1),
                                        static_cast<lxw_row_t>(k.lastRow - 1),
                                        static_cast<lxw_col_t>(k.lastColumn - 1));
        }
        if (!s.name.empty())
            chart_series_set_name(series, s.name.c_str());
    }
    if (!chart.title.empty())
        chart_title_set_name(c, chart.title.c_str());
    std::string description = chart.name; // the library takes a char*
    lxw_chart_options options{};
    // The library takes a scale and not a size: a chart 960 pixels wide gets 2, and the model's
    // default of 480 by 288 gets 1 both ways.
    options.x_scale = chart.width / 480.0; // the library's own chart size
    options.y_scale = chart.height / 288.0;
    options.description = description.empty() ? nullptr : description.data();
    check(worksheet_insert_chart_opt(ws, static_cast<lxw_row_t>(chart.at.row - 1),
                                     static_cast<lxw_col_t>(chart.at.column - 1), c, &options),
          target, sheet, "chart " + chart.name + " at " + CellName(chart.at.row, chart.at.column));
}

// Writes one sheet in a fixed order: columns and rows, merges, cells, pictures and charts, then
// the page setup. The merges must stay before the cells. Any refusal by the library throws and
// leaves the sheet half built, so the caller has to give up the whole workbook.
void writeSheet(lxw_workbook* book, Formats& formats, const Sheet& sheet, const std::filesystem::path& target)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name().c_str());
    if (ws == nullptr) {
        throw VbError(kRefused, target.string() + ": the sheet name \"" + sheet.name() + "\" is refused");
    }
    // What was set on "all cells" also reaches the cells written later in
    // the spreadsheet program: every column carries the default style. The
    // column ranges must not overlap, so the gaps between the columns of
    // their own width get the default width.
    lxw_format* columnFormat = sheet.defaultStyle() == Style{} ? nullptr : formats.get(sheet.defaultStyle());
    const auto setColumns = [&](int first, int last, double width) {
        check(worksheet_set_column(ws, static_cast<lxw_col_t>(first - 1), static_cast<lxw_col_t>(last - 1), width,
                                   columnFormat),
              target, sheet, "column " + ColumnName(first));
    };
    // `next` is the first column not yet covered, and the map gives the columns in ascending
    // order. With a default style and own widths at columns 2 and 5, the calls cover 1, 2, 3 to 4,
    // 5, and 6 to 16384. Without a default style the gaps are left alone and just columns 2 and 5
    // are set.
    int next = 1;
    for (const auto& [column, width] : sheet.columnWidths()) {
        if (columnFormat != nullptr && column > next)
            setColumns(next, column - 1, LXW_DEF_COL_WIDTH);
        setColumns(column, column, width);
        next = column + 1;
    }
    if (columnFormat != nullptr && next <= kMaxColumn)
        setColumns(next, kMaxColumn, LXW_DEF_COL_WIDTH);
    for (const auto& [row, height] : sheet.rowHeights()) {
        check(worksheet_set_row(ws, row - 1, height, nullptr), target, sheet, "row " + std::to_string(row));
    }
    for (const Range& m : sheet.merges()) {
        // The top-left cell gives the whole block its style; if that cell was never made, the
        // sheet's default style stands in. Other cells of the block that exist in the model are
        // written again below with their own styles.
        const Cell* first = sheet.find(m.firstRow, m.firstColumn);
        lxw_format* f = formats.get(first ? first->style : sheet.defaultStyle());
        check(worksheet_merge_range(ws, m.firstRow - 1, m.firstColumn - 1, m.lastRow - 1, m.lastColumn - 1, "", f),
              target, sheet, "merge " + RangeName(m));
    }
    // The cells come after the merges: a merge writes blanks over its block,
    // and the value and the borders of its cells must win.
    for (const auto& [ref, c] : sheet.cells()) {
        lxw_format* f = formats.get(c.style);
        const auto row = static_cast<lxw_row_t>(ref.row - 1);
        const auto col = static_cast<lxw_col_t>(ref.column - 1);
        lxw_error e = LXW_NO_ERROR;
        switch (c.kind) {
        case Cell::Kind::Text:
            e = worksheet_write_string(ws, row, col, c.text.c_str(), f);
            break;
        case Cell::Kind::Number:
            e = worksheet_write_number(ws, row, col, c.number, f);
            break;
        // The model keeps the formula without its equals sign, and the library expects one. The
        // number goes along as the stored result, for viewers that do not calculate.
        case Cell::Kind::Formula:
            e = worksheet_write_formula_num(ws, row, col, ("=" + c.text).c_str(), f, c.number);
            break;
        // A cell without a value is still written, because its style may carry a border or be part
        // of a heading centred across several cells. The library ignores a blank that has no
        // format, but `f` is set for each cell.
        case Cell::Kind::Empty:
            e = worksheet_write_blank(ws, row, col, f);
            break;
        }
        check(e, target, sheet, "cell " + CellName(ref.row, ref.column));
    }
    for (const Picture& p : sheet.pictures()) {
        lxw_image_options options{};
        options.x_scale = p.scale;
        options.y_scale = p.scale;
        check(worksheet_insert_image_buffer_opt(ws, p.at.row - 1, p.at.column - 1,
                                                reinterpret_cast<const unsigned char*>(p.bytes->data()),
                                                p.bytes->size(), &options),
              target, sheet, "picture " + p.name + " at " + CellName(p.at.row, p.at.column));
    }
    for (const Chart& chart : sheet.charts())
        writeChart(book, ws, sheet, chart, target);
    const PageSetup& page = sheet.page();
    if (page.orientation == Orientation::Landscape)
        worksheet_set_landscape(ws);
    if (page.paper != 0)
        worksheet_set_paper(ws, static_cast<uint8_t>(page.paper));
    if (page.marginLeft >= 0 || page.marginRight >= 0 || page.marginTop >= 0 || page.marginBottom >= 0) {
        // Negative margins keep the library's (Excel's) default.
        worksheet_set_margins(ws, page.marginLeft, page.marginRight, page.marginTop, page.marginBottom);
    }
    // A 0 in one direction means as many pages as needed: width 1 and height 0 prints one page
    // across and any number down. With both 0 the call is left out, since making it would switch
    // the sheet from printing at 100 % to fitting.
    if (page.fitWidth != 0 || page.fitHeight != 0) {
        worksheet_fit_to_pages(ws, static_cast<uint16_t>(page.fitWidth), static_cast<uint16_t>(page.fitHeight));
    }
    if (page.printArea) {
        const Range& a = *page.printArea;
        check(worksheet_print_area(ws, a.firstRow - 1, a.firstColumn - 1, a.lastRow - 1, a.lastColumn - 1), target,
              sheet, "print area");
    }
    if (page.repeatRows) {
        check(worksheet_repeat_rows(ws, page.repeatRows->first - 1, page.repeatRows->second - 1), target, sheet,
              "repeated rows");
    }
    if (!sheet.rowBreaks().empty()) {
        // The library takes the 0-based first row of each new page, the list
        // ended by 0.
        std::vector<lxw_row_t> breaks;
        // A break before row 11 becomes 10, the 0-based number of the row that starts the new
        // page. Row 1 would become 0 and end the list early, but the sheet refuses a break there.
        for (const int row : sheet.rowBreaks())
            breaks.push_back(static_cast<lxw_row_t>(row - 1));
        breaks.push_back(0);
        check(worksheet_set_h_pagebreaks(ws, breaks.data()), target, sheet, "page breaks");
    }
}

// The sheet the file opens on: the active one unless it is hidden, then the
// first visible one. A workbook whose every sheet is hidden keeps the active
// one visible, as a spreadsheet program needs one.
std::size_t shownSheet(const Workbook& workbook)
{
    if (!workbook.sheet(workbook.activeSheet()).hidden())
        return workbook.activeSheet();
    for (std::size_t i = 0; i < workbook.sheetCount(); ++i)
        if (!workbook.sheet(i).hidden())
            return i;
    return workbook.activeSheet();
}

// libxlsxwriter anchors a picture by two cells, the far one worked out from
// its own idea of the column widths; a program that measures the columns in
// another face (LibreOffice with a Japanese font) stretches the picture to
// those cells. A picture is anchored by its top-left cell and its own size
// in EMU (oneCellAnchor), so it keeps its shape wherever it opens. Charts
// keep their two cells. Returns the drawing part, changed, or empty when it
// has no picture.
std::string anchorPicturesBySize(const std::string& part)
{
    // Keeping the declaration in the parsed tree lets the part be saved with its own XML header. A
    // part that does not parse gives an empty result as well, and the caller then leaves it as it
    // stands.
    pugi::xml_document doc;
    if (!doc.load_buffer(part.data(), part.size(), pugi::parse_default | pugi::parse_declaration))
        return {};
    bool changed = false;
    for (pugi::xml_node anchor = doc.document_element().child("xdr:twoCellAnchor"); anchor;) {
        const pugi::xml_node next = anchor.next_sibling("xdr:twoCellAnchor");
        // A chart's anchor has no xdr:pic, so this chain of lookups ends in an empty node and the
        // anchor is passed over. For a picture it finds the size the library worked out, in EMU:
        // 96 pixels at 9525 each are 914400.
        const pugi::xml_node ext = anchor.child("xdr:pic").child("xdr:spPr").child("a:xfrm").child("a:ext");
        if (ext) {
            anchor.set_name("xdr:oneCellAnchor");
            // The attribute and the far cell belong to the two-cell form and are not allowed in
            // the one-cell form. The new size element must stand directly after xdr:from, as the
            // schema fixes the order of the children.
            anchor.remove_attribute("editAs");
            anchor.remove_child("xdr:to");
            pugi::xml_node size = anchor.insert_child_after("xdr:ext", anchor.child("xdr:from"));
            size.append_attribute("cx") = ext.attribute("cx").value();
            size.append_attribute("cy") = ext.attribute("cy").value();
            changed = true;
        }
        anchor = next;
    }
    if (!changed)
        return {};
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

// Rewrites the drawing parts of the written workbook `file` (see
// anchorPicturesBySize).
void anchorPicturesBySize(const std::filesystem::path& file, const std::filesystem::path& target)
{
    int error = 0;
    zip_t* zip = zip_open(file.string().c_str(), 0, &error);
    if (zip == nullptr)
        throw VbError(VbError::kDeviceIoError, target.string() + ": cannot reopen the written workbook");
    std::vector<std::string> keep; // the new parts live until zip_close
    // There is room for one part per entry, so push_back never reallocates and the addresses
    // already given to libzip stay valid.
    keep.reserve(static_cast<std::size_t>(zip_get_num_entries(zip, 0)));
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(zip, 0); ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        // The prefix is 19 characters long and matches the drawing parts themselves, such as
        // xl/drawings/drawing1.xml, but not their relations under xl/drawings/_rels.
        if (name == nullptr || std::strncmp(name, "xl/drawings/drawing", 19) != 0)
            continue;
        zip_stat_t st;
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        if (f == nullptr || zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
            ok = false;
            break;
        }
        std::string part(static_cast<std::size_t>(st.size), '\0');
        // A short read and an error (-1) both differ from the expected size and count as failure.
        ok = zip_fread(f, part.data(), st.size) == static_cast<zip_int64_t>(st.size);
        zip_fclose(f);
        if (!ok)
            break;
        std::string changed = anchorPicturesBySize(part);
        if (changed.empty())
            continue;
        keep.push_back(std::move(changed));
        // The last argument 0 leaves the buffer with `keep`; libzip reads it when the archive is
        // closed, not here.
        zip_source_t* source = zip_source_buffer(zip, keep.back().data(), keep.back().size(), 0);
        ok = source != nullptr && zip_file_replace(zip, static_cast<zip_uint64_t>(i), source, 0) == 0;
        // A successful replace hands the source to the archive, so it is freed here just when the
        // replace failed.
        if (!ok && source != nullptr)
            zip_source_free(source);
    }
    if (!ok) {
        zip_discard(zip);
        throw VbError(VbError::kDeviceIoError, target.string() + ": cannot anchor the pictures of the workbook");
    }
    // The changes are written at this point. When zip_close fails, the archive stays open, and
    // zip_discard is needed to release it.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw VbError(VbError::kDeviceIoError, target.string() + ": cannot anchor the pictures of the workbook");
    }
}

} // namespace

// Builds the whole file aside and touches `target` in the last statement, so an earlier failure
// leaves whatever stood there as it was. Until then `target` serves to name the file in messages.
void SaveWorkbook(const Workbook& workbook, const std::filesystem::path& target,
                  const std::filesystem::path& scratchFolder)
{
    if (workbook.sheetCount() == 0)
        throw VbError(kRefused, target.string() + ": a workbook needs a sheet");
    ScratchFile scratch(scratchFolder);
    const std::string scratchName = scratch.path().string();
    std::string tmpdir = scratchFolder.string(); // the library takes a char*

    lxw_workbook_options options{};
    // The library puts its own temporary files in the same folder as the scratch file.
    options.tmpdir = tmpdir.data();
    lxw_workbook* book = workbook_new_opt(scratchName.c_str(), &options);
    if (book == nullptr)
        throw VbError(VbError::kDeviceIoError, target.string() + ": cannot start the workbook");
    try {
        Formats formats(book, workbook.defaultFont());
        for (std::size_t i = 0; i < workbook.sheetCount(); ++i) {
            writeSheet(book, formats, workbook.sheet(i), target);
        }
        // The sheet to open on is settled before the hiding, because the library starts with its
        // first sheet active and a hidden sheet cannot be the active one. With the sheets hidden,
        // hidden, visible and the first one active in the model, `shown` is 2 and the first two
        // are hidden. When all are hidden, `shown` is the active sheet and the loop below skips
        // it.
        const std::size_t shown = shownSheet(workbook);
        lxw_worksheet* active = workbook_get_worksheet_by_name(book, workbook.sheet(shown).name().c_str());
        if (active != nullptr)
            worksheet_activate(active);
        for (std::size_t i = 0; i < workbook.sheetCount(); ++i) {
            if (i == shown || !workbook.sheet(i).hidden())
                continue;
            if (lxw_worksheet* ws = workbook_get_worksheet_by_name(book, workbook.sheet(i).name().c_str()))
                worksheet_hide(ws);
        }
    } catch (...) {
        // Releases the workbook with its formats and charts without writing a file; workbook_close
        // is not reached on this path, so nothing is freed twice.
        lxw_workbook_free(book);
        throw;
    }
    // workbook_close frees the workbook whatever it answers.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        throw VbError(closed == LXW_ERROR_CREATING_TMPFILE || closed == LXW_ERROR_CREATING_XLSX_FILE
                          ? VbError::kDeviceIoError
                          : kRefused,
                      target.string() + ": " + lxw_strerror(closed));
    }
    // This has to wait for workbook_close, which writes the archive, and come before the bytes are
    // read for the target.
    anchorPicturesBySize(scratch.path(), target);
    AtomicFile::write(target, readFileBytes(scratch.path()));
}

} // namespace tarvek::xlsx
