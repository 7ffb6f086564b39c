/*
 * Turns a template written in a small XML language into the bytes of a .docx package.
 * BuildTemplate makes one Builder, whose Build parses the source, walks the root's children and
 * appends the matching WordprocessingML to a second XML document, which is packaged at the end.
 * Text formatting travels down the walk as a TextFormat: each level overlays its own attributes on
 * a copy of what it was given, until Run writes the result out. Pictures met on the way collect in
 * two member lists that the packaging step needs, so it comes last. A mistake in the source stops
 * the build with a TemplateSourceError giving the source name and line.
 */
#include "platform/docx/TemplateSource.h"

#include "common/FileError.h"
#include "platform/docx/Ooxml.h"
#include "platform/docx/PictureInfo.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace tarvek::docx {

namespace {

using pugi::xml_node;

// Formatting in force at one point of the walk. An empty optional means that no enclosing element
// has set the property; for font and size nothing is then written, which leaves them to the
// document's defaults.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<bool> bold, italic, underline, sup, sub;
};

// Good for one Build: relationships_ and media_ grow during the walk and are not reset, and
// picture numbers come from their size. The two string views do not own their text, so the
// caller's buffers must outlive the object.
class Builder {
public:
    Builder(std::string_view source, std::string_view name, std::filesystem::path folder)
        : source_(source), name_(name), folder_(std::move(folder))
    {
    }

    std::string Build()
    {
        pugi::xml_document src;
        // parse_ws_pcdata keeps text nodes made only of white space. Without it the blank between
        // two runs, as in <r>a</r> <r>b</r>, would vanish. The price is that indentation between
        // structural elements also arrives as nodes, which IsBlank has to skip.
        const auto result = src.load_buffer(source_.data(), source_.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                                            pugi::encoding_utf8);
        if (!result)
            throw Error(static_cast<std::size_t>(result.offset), result.description());
        const xml_node root = src.document_element();
        if (std::string_view(root.name()) != "template")
            throw Error(Offset(root), "根の要素は template です。");
        // sup and sub are not accepted here, so they can first come into force at a paragraph, a
        // cell or a run.
        Allow(root, {"font", "size", "bold", "italic", "underline"});
        const TextFormat base = Format(root, TextFormat{});

        pugi::xml_document out;
        xml_node body = ooxml::NewDocument(out);
        for (auto child = root.first_child(); child; child = child.next_sibling()) {
            if (IsBlank(child))
                continue;
            // A text node has an empty name, so stray text between blocks matches neither branch
            // and is refused below, with Describe giving it a readable label.
            const std::string_view name = child.name();
            if (name == "p")
                Paragraph(body, child, base, nullptr);
            else if (name == "table")
                Table(body, child, base);
            else
                throw Error(Offset(child), "template の中に " + Describe(child) + " は書けません。");
        }
        // A body must end in a paragraph. After a closing table it is a
        // hairline one: the report carries it along with the template, and
        // a full line there would open a gap under every such table.
        if (!body.last_child() || std::string_view(body.last_child().name()) == "w:tbl") {
            // An empty template gets this paragraph too. The values are in Word's units: an exact
            // line of 40 twentieths is 2 pt, and a size of 2 half-points is 1 pt. The size sits on
            // the paragraph mark because the paragraph has no runs.
            xml_node last = body.append_child("w:p");
            xml_node pPr = ooxml::PPr(last);
            xml_node spacing = ooxml::PPrChild(pPr, "w:spacing");
            spacing.append_attribute("w:before") = 0;
            spacing.append_attribute("w:after") = 0;
            spacing.append_attribute("w:line") = 40;
            spacing.append_attribute("w:lineRule") = "exact";
            ooxml::PPrChild(pPr, "w:rPr").append_child("w:sz").append_attribute("w:val") = 2;
        }
        // Opened on its own, a template shows on A4 as the reports set it.
        xml_node sect = body.append_child("w:sectPr");
        // Section properties must be the last child of the body. They are added after the closing
        // paragraph also because the test above looks at last_child and would otherwise find
        // w:sectPr instead of a table.
        xml_node size = sect.append_child("w:pgSz");
        size.append_attribute("w:w") = ooxml::MmToTwips(210);
        size.append_attribute("w:h") = ooxml::MmToTwips(297);
        xml_node mar = sect.append_child("w:pgMar");
        mar.append_attribute("w:top") = ooxml::MmToTwips(20);
        mar.append_attribute("w:right") = ooxml::MmToTwips(15);
        mar.append_attribute("w:bottom") = ooxml::MmToTwips(20);
        mar.append_attribute("w:left") = ooxml::MmToTwips(15);
        mar.append_attribute("w:header") = ooxml::MmToTwips(10);
        mar.append_attribute("w:footer") = ooxml::MmToTwips(10);
        mar.append_attribute("w:gutter") = 0;
        ooxml::CleanCharacters(out);
        // The relationships and media were gathered by Picture during the walk, so the package can
        // only be built once every block has been visited.
        return ooxml::BuildPackage(out, relationships_, media_, "");
    }

private:
    TemplateSourceError Error(std::size_t offset, const std::string& text) const
    {
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(
                                         source_.begin(), source_.begin() + std::min(offset, source_.size()), '\n'));
        return TemplateSourceError(std::string(name_) + ":" + std::to_string(line) + ": " + text);
    }

    static std::size_t Offset(xml_node n)
    {
        return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, n.offset_debug()));
    }

    static std::string Describe(xml_node n)
    {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            return "文字";
        return "<" + std::string(n.name()) + ">";
    }

    // Decides what may stand between structural elements. CDATA is not blank even when it holds
    // only spaces, so it is refused wherever only elements are expected.
    static bool IsBlank(xml_node n)
    {
        if (n.type() == pugi::node_comment)
            return true;
        if (n.type() != pugi::node_pcdata)
            return false;
        const std::string_view v = n.value();
        return v.find_first_not_of(" \t\r\n") == std::string_view::npos;
    }

    // Refuses any attribute outside the list, so a misspelt name is reported instead of silently
    // having no effect. An empty list means the element takes no attributes at all.
    void Allow(xml_node n, std::initializer_list<const char*> names) const
    {
        for (auto a : n.attributes()) {
            bool known = false;
            for (const char* allowed : names)
                known = known || std::strcmp(a.name(), allowed) == 0;
            if (!known)
                throw Error(Offset(n), "<" + std::string(n.name()) + "> に " + a.name() + " 属性はありません。");
        }
    }

    // Reads a number within low and high, both included. A missing attribute reads as an empty
    // string and is refused, so callers with an optional attribute test for it first.
    double Number(xml_node n, const char* attr, double low, double high) const
    {
        const char* text = n.attribute(attr).value();
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        // The whole text must be consumed, so "10mm" fails at the "m". isfinite is needed for NaN,
        // which passes both range comparisons because each of them is false.
        if (end == text || *end != '\0' || !std::isfinite(v) || v < low || v > high)
            throw Error(Offset(n), std::string(attr) + "=\"" + text + "\" は " + std::to_string(static_cast<int>(low)) +
                                       " から " + std::to_string(static_cast<int>(high)) + " の数です。");
        return v;
    }

    // Only the exact texts 1 and 0 count; "true" or an absent attribute is an error. Callers
    // therefore check that the attribute exists.
    bool Flag(xml_node n, const char* attr) const
    {
        const std::string_view v = n.attribute(attr).value();
        if (v == "1")
            return true;
        if (v == "0")
            return false;
        throw Error(Offset(n), std::string(attr) + " は 1 か 0 です。");
    }

    // Returns the attribute when it equals one of the choices, compared case-sensitively. The list
    // for the message is built along the way and used only if none matched.
    std::string Choice(xml_node n, const char* attr, std::initializer_list<const char*> choices) const
    {
        const std::string v = n.attribute(attr).value();
        std::string all;
        for (const char* c : choices) {
            if (v == c)
                return v;
            all += std::string(all.empty() ? "" : ", ") + c;
        }
        throw Error(Offset(n), std::string(attr) + "=\"" + v + "\" は " + all + " のどれかです。");
    }

    // f is a copy of the enclosing format, and only attributes that are present replace its
    // values. With size 10.5 and bold on outside, an element with bold="0" yields size 10.5 and
    // bold off. It reads every property it knows, so which ones an element may carry is decided by
    // the Allow call before it.
    TextFormat Format(xml_node n, TextFormat f) const
    {
        if (n.attribute("font"))
            f.font = Choice(n, "font", {"mincho", "gothic"});
        if (n.attribute("size"))
            f.size = Number(n, "size", 1, 200);
        if (n.attribute("bold"))
            f.bold = Flag(n, "bold");
        if (n.attribute("italic"))
            f.italic = Flag(n, "italic");
        if (n.attribute("underline"))
            f.underline = Flag(n, "underline");
        if (n.attribute("sup"))
            f.sup = Flag(n, "sup");
        if (n.attribute("sub"))
            f.sub = Flag(n, "sub");
        return f;
    }

    // Children are appended in the order the schema prescribes for run properties, so a new
    // property has to be inserted at its own place in the sequence. It may add nothing, and
    // callers then remove the empty w:rPr.
    static void RunProperties(xml_node rPr, const TextFormat& f)
    {
        if (f.font) {
            // Choice has already limited the value to two names, so whatever is not gothic is
            // mincho.
            const char* face = *f.font == "gothic" ? "ＭＳ ゴシック" : "ＭＳ 明朝";
            xml_node fonts = rPr.append_child("w:rFonts");
            fonts.append_attribute("w:ascii") = face;
            fonts.append_attribute("w:eastAsia") = face;
            fonts.append_attribute("w:hAnsi") = face;
        }
        // Off and unset look the same here: neither writes an element.
        if (f.bold.value_or(false))
            rPr.append_child("w:b");
        if (f.italic.value_or(false))
            rPr.append_child("w:i");
        if (f.size) {
            // Word stores sizes in half-points, so 10.5 becomes 21. Rounding makes 10.3, which
            // doubles to 20.6, come out as 21 as well.
            const int half = static_cast<int>(std::lround(*f.size * 2));
            rPr.append_child("w:sz").append_attribute("w:val") = half;
            rPr.append_child("w:szCs").append_attribute("w:val") = half;
        }
        if (f.underline.value_or(false))
            rPr.append_child("w:u").append_attribute("w:val") = "single";
        // A run has a single w:vertAlign, so when both flags are on, superscript wins.
        if (f.sup.value_or(false))
            rPr.append_child("w:vertAlign").append_attribute("w:val") = "superscript";
        else if (f.sub.value_or(false))
            rPr.append_child("w:vertAlign").append_attribute("w:val") = "subscript";
    }

    // Text without the line breaks of the source's indentation.
    static std::string Text(std::string_view raw)
    {
        std::string out;
        std::size_t i = 0;
        while (i < raw.size()) {
            if (raw[i] == ' ' || raw[i] == '\t' || raw[i] == '\r' || raw[i] == '\n') {
                std::size_t j = i;
                bool newline = false;
                // Takes the whole stretch of white space at once, because a newline anywhere in it
                // decides the fate of all of it.
                while (j < raw.size() && (raw[j] == ' ' || raw[j] == '\t' || raw[j] == '\r' || raw[j] == '\n')) {
                    newline = newline || raw[j] == '\n';
                    ++j;
                }
                // A stretch without a newline is kept as written, so "a  b" keeps both spaces. One
                // with a newline is dropped entirely, not reduced to a space: "foo", a newline and
                // "bar" become "foobar".
                if (!newline)
                    out.append(raw.substr(i, j - i));
                i = j;
            } else {
                out += raw[i++];
            }
        }
        return out;
    }

    // Appends one run holding either text or, when special is given, that single empty element;
    // text is ignored in the second case.
    void Run(xml_node p, const std::string& text, const TextFormat& f, const char* special = nullptr)
    {
        xml_node r = p.append_child("w:r");
        xml_node rPr = r.append_child("w:rPr");
        RunProperties(rPr, f);
        if (!rPr.first_child())
            r.remove_child(rPr);
        if (special != nullptr) {
            r.append_child(special);
            return;
        }
        xml_node t = r.append_child("w:t");
        // Without this attribute Word drops blanks at the start and end of the text, and words in
        // neighbouring runs would close up.
        t.append_attribute("xml:space") = "preserve";
        t.text().set(text.c_str());
    }

    // The inline content of a paragraph or a cell: text, runs, breaks, tabs.
    void Inline(xml_node p, xml_node source, const TextFormat& f)
    {
        for (auto child = source.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_comment)
                continue;
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                const std::string text = Text(child.value());
                // Indentation reduces to nothing in Text, and skipping it here avoids a run with
                // no content between elements.
                if (!text.empty())
                    Run(p, text, f);
                continue;
            }
            const std::string_view name = child.name();
            if (name == "br" || name == "tab") {
                Allow(child, {});
                Run(p, "", f, name == "br" ? "w:br" : "w:tab");
            } else if (name == "r") {
                Allow(child, {"font", "size", "bold", "italic", "underline", "sup", "sub"});
                // The run's format starts from the paragraph's or cell's, so it only needs to
                // state what differs. Runs do not nest: below, anything but text, br and comments
                // is refused.
                const TextFormat inner = Format(child, f);
                for (auto t = child.first_child(); t; t = t.next_sibling()) {
                    if (t.type() == pugi::node_pcdata || t.type() == pugi::node_cdata)
                        Run(p, Text(t.value()), inner);
                    else if (t.type() == pugi::node_element && std::string_view(t.name()) == "br")
                        Run(p, "", inner, "w:br");
                    else if (t.type() != pugi::node_comment)
                        throw Error(Offset(t), "<r> の中は文字と <br/> だけです。");
                }
            } else if (name == "img") {
                Picture(p, child, f);
            } else {
                throw Error(Offset(child), "ここに " + Describe(child) + " は書けません。");
            }
        }
    }

    // <img file="..." width="mm" height="mm"/>: the picture file (beside the
    // source unless its path is absolute), fitted into the sizes given.
    void Picture(xml_node p, xml_node source, const TextFormat& f)
    {
        Allow(source, {"file", "width", "height"});
        const std::string file = source.attribute("file").value();
        if (file.empty())
            throw Error(Offset(source), "<img> に file がありません。");
        // Zero stands for a size that was not given. It cannot be mistaken for a real value, since
        // Number accepts nothing below 1.
        const double width = source.attribute("width") ? Number(source, "width", 1, 500) : 0;
        const double height = source.attribute("height") ? Number(source, "height", 1, 500) : 0;
        // The name is taken as UTF-8, like the source itself. Joining an absolute path replaces
        // the folder, so such a path is used unchanged.
        const std::filesystem::path path = folder_ / std::filesystem::u8path(file);
        // Only a plain file of a picture's size (a device or a huge file is
        // no picture and must not stall the build).
        constexpr std::uintmax_t kMaxPictureBytes = 64u << 20;
        std::error_code ec;
        // The error_code overloads keep these calls from throwing filesystem errors without a
        // source line. A missing file is simply not a regular file, and a failure to get the size
        // is caught by the last test.
        if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxPictureBytes ||
            ec)
            throw Error(Offset(source), "図 " + file + " を読めません。");
        std::string bytes;
        try {
            // Reading can still fail after the checks, for example on missing permission. The
            // exception is replaced by one that points at the <img> element.
            bytes = readFileBytes(path);
        } catch (const std::exception&) {
            throw Error(Offset(source), "図 " + file + " を読めません。");
        }
        const auto info = ExaminePicture(bytes);
        if (!info)
            throw Error(Offset(source), "図 " + file + " は PNG、JPEG、GIF、BMP、EMF のどれでもありません。");
        const auto [cx, cy] = FittedSize(*info, width, height);
        // Numbers come from the count before this picture is added, so the first gets rIdImg1 and
        // media/image1 with its extension. A file used twice is stored twice, under different
        // numbers.
        const std::string id = "rIdImg" + std::to_string(media_.size() + 1);
        ooxml::MediaPart part;
        part.name = "media/image" + std::to_string(media_.size() + 1) + "." + info->extension;
        part.contentType = info->contentType;
        part.bytes = std::move(bytes);
        // part.name must be copied into the relationship before the part is moved into media_ on
        // the next line.
        relationships_.push_back({id, ooxml::kImageRelType, part.name});
        media_.push_back(std::move(part));
        // Run is borrowed to create a run with the right formatting. It also adds an empty w:t,
        // which is removed so that the picture takes its place. As media_ has already grown, its
        // size is now this picture's own number and serves as the drawing's id.
        Run(p, "", f, nullptr);
        xml_node run = p.last_child();
        run.remove_child("w:t");
        ooxml::AppendInlinePicture(run, id, cx, cy, static_cast<unsigned>(media_.size()), path.filename().string());
    }

    // Does nothing without an align attribute, leaving the alignment to the document's defaults.
    // The temporary string from Choice lives until the end of the statement, and pugixml copies it
    // into the attribute.
    void Align(xml_node pPr, xml_node source)
    {
        if (source.attribute("align"))
            ooxml::PPrChild(pPr, "w:jc").append_attribute("w:val") =
                Choice(source, "align", {"left", "center", "right", "both"}).c_str();
    }

    // A paragraph from <p>, or the one paragraph of a cell's inline content
    // (`cell` set).
    void Paragraph(xml_node parent, xml_node source, const TextFormat& outer, xml_node* cell)
    {
        // cell acts only as a flag and is never dereferenced. When it is set, source is the <c>
        // element: Row has already checked its attributes and merged its format into outer, so
        // both steps are skipped here.
        if (cell == nullptr)
            Allow(source, {"align", "before", "after", "line", "indent", "keep", "font", "size", "bold", "italic",
                           "underline", "sup", "sub"});
        const TextFormat f = cell == nullptr ? Format(source, outer) : outer;
        xml_node p = parent.append_child("w:p");
        xml_node pPr = p.append_child("w:pPr");
        if (cell == nullptr && source.attribute("keep") && Flag(source, "keep"))
            ooxml::PPrChild(pPr, "w:keepNext");
        // One of the three attributes is enough to write both distances, with 0 for the one not
        // given. A cell's own paragraph always gets 0 and 0, so no inherited spacing makes the row
        // taller.
        if (cell != nullptr || source.attribute("before") || source.attribute("after") || source.attribute("line")) {
            xml_node spacing = ooxml::PPrChild(pPr, "w:spacing");
            const double before = cell == nullptr && source.attribute("before") ? Number(source, "before", 0, 200) : 0;
            const double after = cell == nullptr && source.attribute("after") ? Number(source, "after", 0, 200) : 0;
            // Points become twentieths of a point: 6 gives 120, and 1.25 gives 25.
            spacing.append_attribute("w:before") = static_cast<int>(std::lround(before * 20));
            spacing.append_attribute("w:after") = static_cast<int>(std::lround(after * 20));
            if (cell == nullptr && source.attribute("line")) {
                spacing.append_attribute("w:line") = static_cast<int>(std::lround(Number(source, "line", 1, 200) * 20));
                spacing.append_attribute("w:lineRule") = "exact";
            }
        }
        if (cell == nullptr && source.attribute("indent"))
            ooxml::PPrChild(pPr, "w:ind").append_attribute("w:left") =
                ooxml::MmToTwips(Number(source, "indent", 0, 500));
        Align(pPr, source);
        // This formats the paragraph mark, which sets the height of a paragraph without runs. An
        // empty <p size="5"/> would otherwise be as tall as the default font.
        xml_node mark = ooxml::PPrChild(pPr, "w:rPr");
        RunProperties(mark, f);
        if (!mark.first_child())
            pPr.remove_child(mark);
        if (!pPr.first_child())
            p.remove_child(pPr);
        // Runs come after w:pPr, which must be the first child of a paragraph.
        Inline(p, source, f);
    }

    std::vector<double> Widths(xml_node table) const
    {
        std::vector<double> widths;
        const std::string text = table.attribute("widths").value();
        std::size_t at = 0;
        // The condition allows at to equal the length so that a trailing comma is noticed: "30,"
        // leaves an empty piece at position 3 and is refused. "30,45" yields 30 and then 45, where
        // the missing comma ends the loop. An empty or absent attribute skips the loop and is
        // refused after it.
        while (at <= text.size() && !text.empty()) {
            const std::size_t comma = text.find(',', at);
            const std::string piece = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            char* end = nullptr;
            const double v = std::strtod(piece.c_str(), &end);
            // The range is written as a negated positive test so that NaN, for which both
            // comparisons are false, is refused too.
            if (piece.empty() || *end != '\0' || !(v > 0 && v <= 500))
                throw Error(Offset(table), "widths は mm の幅をコンマで区切って並べます。");
            widths.push_back(v);
            if (comma == std::string::npos)
                break;
            at = comma + 1;
        }
        if (widths.empty())
            throw Error(Offset(table), "<table> には widths が要ります。");
        return widths;
    }

    // Writes one edge, for a table or a single cell. "none" becomes nil and needs no width; other
    // styles go into the file under their own names, so callers must pass valid border names.
    static void Line(xml_node parent, const char* edge, const std::string& style, int width)
    {
        xml_node line = ooxml::BorderChild(parent, edge);
        if (style == "none") {
            line.append_attribute("w:val") = "nil";
            return;
        }
        line.append_attribute("w:val") = style.c_str();
        line.append_attribute("w:sz") = width;
        line.append_attribute("w:space") = 0;
        line.append_attribute("w:color") = "auto";
    }

    void Table(xml_node body, xml_node source, const TextFormat& outer)
    {
        Allow(source, {"widths", "align", "border", "line", "font", "size", "bold", "italic", "underline"});
        const TextFormat f = Format(source, outer);
        const std::vector<double> widths = Widths(source);
        const std::string border = source.attribute("border") ? Choice(source, "border", {"single", "none"}) : "single";
        // Border widths are in eighths of a point, so the default of 4 draws a half-point line.
        // Rows receive the same value for the borders their cells set.
        const int lineWidth = source.attribute("line") ? static_cast<int>(Number(source, "line", 2, 96)) : 4;

        xml_node tbl = body.append_child("w:tbl");
        xml_node tblPr = tbl.append_child("w:tblPr");
        int total = 0;
        // Each column is converted before adding, so the total equals the sum of the w:gridCol
        // values written below, with no rounding difference between them.
        for (const double w : widths)
            total += ooxml::MmToTwips(w);
        xml_node tblW = ooxml::TblPrChild(tblPr, "w:tblW");
        tblW.append_attribute("w:w") = total;
        tblW.append_attribute("w:type") = "dxa";
        if (source.attribute("align"))
            ooxml::TblPrChild(tblPr, "w:jc").append_attribute("w:val") =
                Choice(source, "align", {"left", "center", "right"}).c_str();
        xml_node borders = ooxml::TblPrChild(tblPr, "w:tblBorders");
        for (const char* edge : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
            Line(borders, edge, border, lineWidth);
        // Fixed layout makes Word keep the given widths instead of fitting columns to their
        // content.
        ooxml::TblPrChild(tblPr, "w:tblLayout").append_attribute("w:type") = "fixed";
        xml_node margins = ooxml::TblPrChild(tblPr, "w:tblCellMar");
        for (const char* edge : {"w:left", "w:right"}) {
            xml_node m = ooxml::BorderChild(margins, edge);
            // In twentieths of a point, this is about 1 mm on either side of the cell's text.
            m.append_attribute("w:w") = 57;
            m.append_attribute("w:type") = "dxa";
        }
        xml_node grid = tbl.append_child("w:tblGrid");
        for (const double w : widths)
            grid.append_child("w:gridCol").append_attribute("w:w") = ooxml::MmToTwips(w);

        bool anyRow = false;
        for (auto row = source.first_child(); row; row = row.next_sibling()) {
            if (IsBlank(row))
                continue;
            if (std::string_view(row.name()) != "row")
                throw Error(Offset(row), "<table> の中は <row> だけです。");
            anyRow = true;
            Row(tbl, row, f, widths, lineWidth);
        }
        if (!anyRow)
            throw Error(Offset(source), "<table> に <row> がありません。");
    }

    // Writes one row, whose cells must cover the table's columns exactly. A row takes no text
    // formatting of its own; cells inherit the table's, in f.
    void Row(xml_node tbl, xml_node source, const TextFormat& f, const std::vector<double>& widths, int lineWidth)
    {
        Allow(source, {"height", "exact", "header"});
        xml_node tr = tbl.append_child("w:tr");
        xml_node trPr = tr.append_child("w:trPr");
        if (source.attribute("header") && Flag(source, "header"))
            trPr.append_child("w:tblHeader");
        if (source.attribute("height")) {
            xml_node h = trPr.append_child("w:trHeight");
            h.append_attribute("w:val") = ooxml::MmToTwips(Number(source, "height", 1, 500));
            // With exact="1" the height is fixed and taller content is cut off; otherwise it is a
            // minimum and the row grows.
            h.append_attribute("w:hRule") = source.attribute("exact") && Flag(source, "exact") ? "exact" : "atLeast";
        }
        // Row properties keep their schema order: the header mark first.
        if (auto header = trPr.child("w:tblHeader"))
            trPr.append_move(header);
        if (!trPr.first_child())
            tr.remove_child(trPr);

        // The first grid column not yet covered, which runs ahead of the cell count as soon as a
        // cell spans several columns.
        std::size_t column = 0;
        for (auto c = source.first_child(); c; c = c.next_sibling()) {
            if (IsBlank(c))
                continue;
            if (std::string_view(c.name()) != "c")
                throw Error(Offset(c), "<row> の中は <c> だけです。");
            Allow(c, {"span", "align", "valign", "shade", "top", "bottom", "left", "right", "font", "size", "bold",
                      "italic", "underline", "sup", "sub"});
            const int span = c.attribute("span") ? static_cast<int>(Number(c, "span", 1, 63)) : 1;
            // Must come before the loop that adds up widths, which indexes without a check. In a
            // table of 3 columns, a cell at column 2 with span 2 would reach 4 and is refused.
            if (column + static_cast<std::size_t>(span) > widths.size())
                throw Error(Offset(c), "セルが表の幅 (" + std::to_string(widths.size()) + " 列) を越えます。");
            double width = 0;
            for (int i = 0; i < span; ++i)
                width += widths[column + static_cast<std::size_t>(i)];
            column += static_cast<std::size_t>(span);

            xml_node tc = tr.append_child("w:tc");
            xml_node tcPr = tc.append_child("w:tcPr");
            xml_node tcW = ooxml::TcPrChild(tcPr, "w:tcW");
            // A spanning cell is as wide as its columns together: with widths 30,20,50 a first
            // cell of span 2 gets 50 mm.
            tcW.append_attribute("w:w") = ooxml::MmToTwips(width);
            tcW.append_attribute("w:type") = "dxa";
            if (span > 1)
                ooxml::TcPrChild(tcPr, "w:gridSpan").append_attribute("w:val") = span;
            for (const char* edge : {"top", "left", "bottom", "right"}) {
                // An edge that is not mentioned is left out, so the table's border applies there.
                // "none" is different: it writes an explicit nil that overrides the table's line.
                if (!c.attribute(edge))
                    continue;
                const std::string style = Choice(c, edge, {"none", "single", "double"});
                Line(ooxml::TcPrChild(tcPr, "w:tcBorders"), (std::string("w:") + edge).c_str(), style, lineWidth);
            }
            if (c.attribute("shade")) {
                const std::string fill = c.attribute("shade").value();
                // Exactly six hex digits in either case; a leading # makes seven characters and is
                // refused.
                if (fill.size() != 6 || fill.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
                    throw Error(Offset(c), "shade は RRGGBB の 16 進です。");
                xml_node shd = ooxml::TcPrChild(tcPr, "w:shd");
                shd.append_attribute("w:val") = "clear";
                shd.append_attribute("w:color") = "auto";
                shd.append_attribute("w:fill") = fill.c_str();
            }
            if (c.attribute("valign"))
                ooxml::TcPrChild(tcPr, "w:vAlign").append_attribute("w:val") =
                    Choice(c, "valign", {"top", "center", "bottom"}).c_str();
            const TextFormat cellFormat = Format(c, f);
            bool paragraphs = false;
            // A single <p> decides how the whole cell is read. Either all its content is
            // paragraphs, or all of it is inline content that becomes one paragraph.
            for (auto child = c.first_child(); child; child = child.next_sibling())
                paragraphs = paragraphs || std::string_view(child.name()) == "p";
            if (paragraphs) {
                for (auto child = c.first_child(); child; child = child.next_sibling()) {
                    if (IsBlank(child))
                        continue;
                    if (std::string_view(child.name()) != "p")
                        throw Error(Offset(child), "段落を持つセルには <p> だけを書きます。");
                    Paragraph(tc, child, cellFormat, nullptr);
                    // A cell's paragraphs take the cell's alignment unless
                    // they say their own.
                    if (c.attribute("align") && !child.attribute("align"))
                        Align(ooxml::PPr(tc.last_child()), c);
                }
            } else {
                // Runs for an empty cell as well, and has to: a table cell must contain a
                // paragraph.
                Paragraph(tc, c, cellFormat, &tc);
            }
        }
        // Too many columns were refused cell by cell, so what is caught here is a row that ends
        // early. Two single cells in a table of 3 columns fail with 2 against 3.
        if (column != widths.size())
            throw Error(Offset(source), "行のセルが " + std::to_string(column) + " 列分で、表は " +
                                            std::to_string(widths.size()) + " 列です。");
    }

    std::string_view source_;
    std::string_view name_;
    std::filesystem::path folder_;
    std::vector<ooxml::Relationship> relationships_;
    std::vector<ooxml::MediaPart> media_;
};

} // namespace

// The Builder is a temporary that lives until Build has returned, so its views of source and name
// stay valid throughout. Relative picture paths are resolved against folder.
std::string BuildTemplate(std::string_view source, std::string_view name, const std::filesystem::path& folder)
{
    return Builder(source, name, folder).Build();
}

} // namespace tarvek::docx
