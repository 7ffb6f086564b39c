#include "platform/reports/engine/PageForm.h"

#include "common/AppPaths.h"
#include "common/FileError.h"
#include "platform/reports/engine/ReportError.h"
#include "platform/reports/engine/ReportFonts.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace tarvek::reports {

namespace {

// A form is small; anything near this is not one of ours.
constexpr std::size_t kMaxFormBytes = 4 * 1024 * 1024;
constexpr int kMaxRepeat = 200;

class FormParser {
public:
    FormParser(std::string_view bytes, std::string_view fileName, fs::path folder)
        : bytes_(bytes), file_(fileName), folder_(std::move(folder))
    {
    }

    PageForm Parse()
    {
        if (bytes_.size() > kMaxFormBytes) {
            Fail(0, "ページフォームが大きすぎます");
        }
        pugi::xml_document doc;
        const pugi::xml_parse_result result =
            doc.load_buffer(bytes_.data(), bytes_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            Fail(LineAt(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0))),
                 std::string("XML が正しくありません (") + result.description() + ")");
        }
        const pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "pageform") {
            Fail(Line(root), "ルート要素は pageform でなければなりません");
        }
        for (pugi::xml_node other = root.next_sibling(); other; other = other.next_sibling()) {
            if (other.type() == pugi::node_element) {
                Fail(Line(other), "pageform の後に要素があります");
            }
        }
        PageForm form;
        form.file = file_;
        ReadFormAttributes(root, form);
        std::set<int> numbers;
        std::set<std::string, std::less<>> names;
        for (pugi::xml_node child : root.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                Fail(Line(child), "pageform に文字は書けません");
            }
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::string_view(child.name()) != "page") {
                Fail(Line(child), "未知の要素 <" + std::string(child.name()) + ">");
            }
            FormPage page = ReadPage(child, form, static_cast<int>(form.pages.size()) + 1);
            if (!numbers.insert(page.number).second) {
                Fail(Line(child), "ページ番号 " + std::to_string(page.number) + " が重複しています");
            }
            if (!page.name.empty() && !names.insert(page.name).second) {
                Fail(Line(child), "ページ名 \"" + page.name + "\" が重複しています");
            }
            form.pages.push_back(std::move(page));
        }
        if (form.pages.empty()) {
            Fail(Line(root), "page がありません");
        }
        return form;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const
    {
        std::string text = "ページフォーム \"" + file_ + "\"";
        if (line > 0) {
            text += " の " + std::to_string(line) + " 行目";
        }
        text += ": " + what + "。";
        throw ReportError(ReportError::kFormError, text);
    }

    int LineAt(std::size_t offset) const
    {
        offset = std::min(offset, bytes_.size());
        return 1 +
               static_cast<int>(std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }
    int Line(const pugi::xml_node& node) const
    {
        return LineAt(static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0)));
    }

    void CheckAttributes(const pugi::xml_node& node, std::initializer_list<std::string_view> allowed) const
    {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (std::find(allowed.begin(), allowed.end(), std::string_view(attribute.name())) == allowed.end()) {
                Fail(Line(node), "<" + std::string(node.name()) + "> に未知の属性 " + attribute.name() + " があります");
            }
        }
    }

    bool ParseInt(std::string_view text, int& value) const
    {
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        while (!text.empty() && text.back() == ' ') {
            text.remove_suffix(1);
        }
        if (text.empty()) {
            return false;
        }
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && end == text.data() + text.size();
    }

    int IntAttribute(const pugi::xml_node& node, const char* name, int fallback, int low, int high,
                     bool required = false) const
    {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            if (required) {
                Fail(Line(node), "<" + std::string(node.name()) + "> に " + name + " がありません");
            }
            return fallback;
        }
        int value = 0;
        if (!ParseInt(attribute.value(), value) || value < low || value > high) {
            Fail(Line(node), std::string(name) + "=\"" + attribute.value() + "\" は " + std::to_string(low) + " から " +
                                 std::to_string(high) + " の整数でなければなりません");
        }
        return value;
    }

    std::vector<int> Numbers(const pugi::xml_node& node, const char* name, std::size_t count) const
    {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            Fail(Line(node), "<" + std::string(node.name()) + "> に " + name + " がありません");
        }
        std::vector<int> values;
        std::string_view text = attribute.value();
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && (text[i] == ' ' || text[i] == ',')) {
                ++i;
            }
            if (i >= text.size()) {
                break;
            }
            std::size_t j = i;
            while (j < text.size() && text[j] != ' ' && text[j] != ',') {
                ++j;
            }
            int value = 0;
            if (!ParseInt(text.substr(i, j - i), value) || value < -1000000 || value > 1000000) {
                Fail(Line(node), std::string(name) + "=\"" + attribute.value() + "\" の数が正しくありません");
            }
            values.push_back(value);
            i = j;
        }
        if (values.size() != count) {
            Fail(Line(node), std::string(name) + "=\"" + attribute.value() + "\" には数が " + std::to_string(count) +
                                 " 個必要です");
        }
        return values;
    }

    Box ReadBox(const pugi::xml_node& node, const PageForm& form, int dx, int dy) const
    {
        const std::vector<int> v = Numbers(node, "box", 4);
        Box box{v[0] + dx, v[1] + dy, v[2] + dx, v[3] + dy};
        if (box.right < box.left || box.bottom < box.top) {
            Fail(Line(node), "box の右下が左上より前にあります");
        }
        CheckOnPaper(node, form, box.left, box.top);
        CheckOnPaper(node, form, box.right, box.bottom);
        return box;
    }

    void CheckOnPaper(const pugi::xml_node& node, const PageForm& form, int x, int y) const
    {
        if (x < 0 || y < 0 || x > form.widthTenthMm() * 10 || y > form.heightTenthMm() * 10) {
            Fail(Line(node), "用紙の外に出ています (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        }
    }

    void ReadFormAttributes(const pugi::xml_node& root, PageForm& form) const
    {
        CheckAttributes(root, {"version", "paper", "width", "height", "orientation"});
        form.version = IntAttribute(root, "version", 1, 1, 1, true);
        const std::string_view paper = root.attribute("paper").value();
        const bool sized = root.attribute("width") || root.attribute("height");
        if (!paper.empty() && sized) {
            Fail(Line(root), "paper と width/height は同時に書けません");
        }
        if (paper == "A4" || paper.empty()) {
            form.paper = kPaperA4;
        } else if (paper == "A3") {
            form.paper = kPaperA3;
        } else if (paper == "B4") {
            form.paper = kPaperB4;
        } else {
            Fail(Line(root), "paper=\"" + std::string(paper) + "\" は A4, A3, B4 のいずれかです");
        }
        if (sized) {
            form.paper.widthTenthMm = IntAttribute(root, "width", 0, 100, 20000, true);
            form.paper.heightTenthMm = IntAttribute(root, "height", 0, 100, 20000, true);
        }
        const std::string_view orientation = root.attribute("orientation").value();
        if (orientation == "portrait" || orientation.empty()) {
            form.orientation = Orientation::Portrait;
        } else if (orientation == "landscape") {
            form.orientation = Orientation::Landscape;
        } else {
            Fail(Line(root), "orientation=\"" + std::string(orientation) + "\" は portrait か landscape です");
        }
    }

    struct TextStyle {
        std::string font = "ＭＳ 明朝";
        int size = 105;
        bool bold = false;
        bool italic = false;
        HAlign align = HAlign::Left;
        VAlign valign = VAlign::Middle;
    };

    TextStyle ReadStyle(const pugi::xml_node& node, HAlign defaultAlign) const
    {
        TextStyle style;
        style.align = defaultAlign;
        if (const pugi::xml_attribute font = node.attribute("font")) {
            style.font = font.value();
            if (!ReportFonts::Has(style.font)) {
                Fail(Line(node), "未知のフォント \"" + style.font + "\"");
            }
        }
        style.size = IntAttribute(node, "size", 105, 10, 2000);
        std::string_view styles = node.attribute("style").value();
        while (!styles.empty()) {
            const std::size_t blank = styles.find(' ');
            const std::string_view token = styles.substr(0, blank);
            if (token == "bold") {
                style.bold = true;
            } else if (token == "italic") {
                style.italic = true;
            } else if (!token.empty()) {
                Fail(Line(node), "未知の style \"" + std::string(token) + "\"");
            }
            styles = blank == std::string_view::npos ? std::string_view() : styles.substr(blank + 1);
        }
        const std::string_view align = node.attribute("align").value();
        if (align == "left") {
            style.align = HAlign::Left;
        } else if (align == "center") {
            style.align = HAlign::Center;
        } else if (align == "right") {
            style.align = HAlign::Right;
        } else if (!align.empty()) {
            Fail(Line(node), "align=\"" + std::string(align) + "\" は left, center, right のいずれかです");
        }
        const std::string_view valign = node.attribute("valign").value();
        if (valign == "top") {
            style.valign = VAlign::Top;
        } else if (valign == "middle") {
            style.valign = VAlign::Middle;
        } else if (valign == "bottom") {
            style.valign = VAlign::Bottom;
        } else if (!valign.empty()) {
            Fail(Line(node), "valign=\"" + std::string(valign) + "\" は top, middle, bottom のいずれかです");
        }
        return style;
    }

    static std::string Substitute(std::string text, int index)
    {
        if (index <= 0) {
            return text;
        }
        const std::string number = std::to_string(index);
        for (std::size_t at = text.find("{i}"); at != std::string::npos; at = text.find("{i}", at + number.size())) {
            text.replace(at, 3, number);
        }
        return text;
    }

    void NoChildren(const pugi::xml_node& node, bool textAllowed) const
    {
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                Fail(Line(child), "<" + std::string(node.name()) + "> の中に <" + child.name() + "> は書けません");
            }
            if (!textAllowed && (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)) {
                Fail(Line(child), "<" + std::string(node.name()) + "> に文字は書けません");
            }
        }
    }

    void AddField(FormPage& page, FormField field, const pugi::xml_node& node) const
    {
        if (field.name.empty()) {
            Fail(Line(node), "フィールド名が空です");
        }
        if (page.fieldIndex.count(field.name) != 0) {
            Fail(Line(node), "フィールド \"" + field.name + "\" が重複しています");
        }
        page.fieldIndex.emplace(field.name, page.fields.size());
        page.fields.push_back(std::move(field));
    }

    void ReadItem(const pugi::xml_node& node, const PageForm& form, FormPage& page, int index, int dx, int dy) const
    {
        const std::string_view name = node.name();
        if (name == "text") {
            CheckAttributes(node, {"box", "font", "size", "style", "align", "valign"});
            NoChildren(node, true);
            const TextStyle style = ReadStyle(node, HAlign::Left);
            TextItem item;
            item.box = ReadBox(node, form, dx, dy);
            item.text = Substitute(node.text().get(), index);
            item.font = style.font;
            item.sizeTenthPt = style.size;
            item.bold = style.bold;
            item.italic = style.italic;
            item.align = style.align;
            item.valign = style.valign;
            page.items.emplace_back(std::move(item));
        } else if (name == "line") {
            CheckAttributes(node, {"from", "to", "width"});
            NoChildren(node, false);
            const std::vector<int> from = Numbers(node, "from", 2);
            const std::vector<int> to = Numbers(node, "to", 2);
            LineItem item{from[0] + dx, from[1] + dy, to[0] + dx, to[1] + dy, IntAttribute(node, "width", 0, 0, 500)};
            CheckOnPaper(node, form, item.x1, item.y1);
            CheckOnPaper(node, form, item.x2, item.y2);
            page.items.emplace_back(item);
        } else if (name == "box") {
            CheckAttributes(node, {"box", "width", "fill"});
            NoChildren(node, false);
            RectItem item;
            item.box = ReadBox(node, form, dx, dy);
            item.width = IntAttribute(node, "width", 0, 0, 500);
            const std::string_view fill = node.attribute("fill").value();
            if (fill == "yes") {
                item.filled = true;
            } else if (!fill.empty() && fill != "no") {
                Fail(Line(node), "fill は yes か no です");
            }
            page.items.emplace_back(item);
        } else if (name == "field" || name == "imagefield") {
            const bool picture = name == "imagefield";
            if (picture) {
                CheckAttributes(node, {"name", "box"});
            } else {
                CheckAttributes(
                    node, {"name", "box", "font", "size", "style", "align", "valign", "format", "lines", "collapse"});
            }
            NoChildren(node, false);
            if (!node.attribute("name")) {
                Fail(Line(node), "<" + std::string(name) + "> に name がありません");
            }
            FormField field;
            field.name = Substitute(node.attribute("name").value(), index);
            field.box = ReadBox(node, form, dx, dy);
            field.picture = picture;
            field.line = Line(node);
            if (!picture) {
                const TextStyle style = ReadStyle(node, HAlign::Left);
                field.font = style.font;
                field.sizeTenthPt = style.size;
                field.bold = style.bold;
                field.italic = style.italic;
                field.align = style.align;
                field.valign = style.valign;
                field.format = node.attribute("format").value();
                if (const pugi::xml_attribute collapse = node.attribute("collapse")) {
                    if (std::string_view(collapse.value()) != "1") {
                        Fail(Line(node), "collapse は 1 だけを指定できます");
                    }
                    field.collapse = true;
                }
                if (const pugi::xml_attribute lines = node.attribute("lines")) {
                    field.lines = lines.as_int(0);
                    if (field.lines < 1 || field.lines > 20 || std::to_string(field.lines) != lines.value()) {
                        Fail(Line(node), "lines は 1 から 20 の整数です");
                    }
                }
            }
            AddField(page, std::move(field), node);
        } else if (name == "image") {
            CheckAttributes(node, {"box", "file"});
            NoChildren(node, false);
            PictureItem item;
            item.box = ReadBox(node, form, dx, dy);
            const std::string file = node.attribute("file").value();
            if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
                file == "." || file == "..") {
                Fail(Line(node), "image の file はフォームと同じフォルダのファイル名です");
            }
            fs::path resolved = folder_.empty() ? fs::path(file) : AppPaths::matchCase(folder_ / file);
            if (const fs::path vector = folder_.empty() ? fs::path() : PrintedPicture(resolved); !vector.empty()) {
                resolved = vector;
            }
            item.file = resolved.string();
            if (!folder_.empty()) {
                std::error_code ec;
                if (fs::is_regular_file(resolved, ec)) {
                    item.bytes = ReadPictureBytes(item.file);
                }
                if (item.bytes == nullptr) {
                    Fail(Line(node), "画像 \"" + file + "\" がありません");
                }
            }
            page.items.emplace_back(std::move(item));
        } else {
            Fail(Line(node), "未知の要素 <" + std::string(name) + ">");
        }
    }

    FormPage ReadPage(const pugi::xml_node& node, const PageForm& form, int position) const
    {
        CheckAttributes(node, {"number", "name"});
        FormPage page;
        page.number = IntAttribute(node, "number", position, 1, 999);
        page.name = node.attribute("name").value();
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                Fail(Line(child), "page に文字は書けません");
            }
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::string_view(child.name()) == "repeat") {
                CheckAttributes(child, {"count", "dx", "dy"});
                const int count = IntAttribute(child, "count", 0, 1, kMaxRepeat, true);
                const int dx = IntAttribute(child, "dx", 0, -100000, 100000);
                const int dy = IntAttribute(child, "dy", 0, -100000, 100000);
                for (int i = 1; i <= count; ++i) {
                    for (pugi::xml_node item : child.children()) {
                        if (item.type() == pugi::node_pcdata || item.type() == pugi::node_cdata) {
                            Fail(Line(item), "repeat に文字は書けません");
                        }
                        if (item.type() != pugi::node_element) {
                            continue;
                        }
                        if (std::string_view(item.name()) == "repeat") {
                            Fail(Line(item), "repeat の中に repeat は書けません");
                        }
                        ReadItem(item, form, page, i, (i - 1) * dx, (i - 1) * dy);
                    }
                }
            } else {
                ReadItem(child, form, page, 0, 0, 0);
            }
        }
        return page;
    }

    std::string_view bytes_;
    std::string file_;
    fs::path folder_;
};

int Bottom(const SheetItem& item)
{
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, LineItem>) {
                return std::max(v.y1, v.y2);
            } else {
                return v.box.bottom;
            }
        },
        item);
}

} // namespace

const FormField* FormPage::Find(std::string_view fieldName) const
{
    const auto it = fieldIndex.find(fieldName);
    return it == fieldIndex.end() ? nullptr : &fields[it->second];
}

const FormPage* PageForm::PageByNumber(int number) const
{
    for (const FormPage& page : pages) {
        if (page.number == number) {
            return &page;
        }
    }
    return nullptr;
}

const FormPage* PageForm::PageByName(std::string_view name) const
{
    for (const FormPage& page : pages) {
        if (page.name == name) {
            return &page;
        }
    }
    return nullptr;
}

int PageForm::Extent(const FormPage& page) const
{
    return Extent(page, [](const FormField&) { return true; });
}

int PageForm::Extent(const FormPage& page, const std::function<bool(const FormField&)>& filled) const
{
    int bottom = 0;
    for (const SheetItem& item : page.items) {
        bottom = std::max(bottom, Bottom(item));
    }
    for (const FormField& field : page.fields) {
        if (field.collapse && !filled(field))
            continue;
        bottom = std::max(bottom, field.box.bottom);
    }
    return bottom;
}

int PageForm::widthTenthMm() const noexcept
{
    return orientation == Orientation::Portrait ? paper.widthTenthMm : paper.heightTenthMm;
}

int PageForm::heightTenthMm() const noexcept
{
    return orientation == Orientation::Portrait ? paper.heightTenthMm : paper.widthTenthMm;
}

PageForm ParsePageForm(std::string_view bytes, std::string_view fileName, const fs::path& folder)
{
    return FormParser(bytes, fileName, folder).Parse();
}

PageForm LoadPageForm(const fs::path& file)
{
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        throw ReportError(ReportError::kFormError, "ページフォーム \"" + file.string() + "\" が見つかりません。");
    }
    if (size > kMaxFormBytes) {
        throw ReportError(ReportError::kFormError, "ページフォーム \"" + file.string() + "\" が大きすぎます。");
    }
    std::string bytes;
    try {
        bytes = readFileBytes(file);
    } catch (const VbError& e) {
        throw ReportError(ReportError::kFormError,
                          "ページフォーム \"" + file.string() + "\" を読めません。" + e.what());
    }
    return ParsePageForm(bytes, file.filename().string(), file.parent_path());
}

fs::path PageFormCache::Resolve(std::string_view folder, std::string_view name)
{
    if (folder.empty()) {
        std::string joined(name);
        std::replace(joined.begin(), joined.end(), '\\', '/');
        return AppPaths::matchCase(fs::path(joined).lexically_normal());
    }
    // A form named by the forms folder stays in it: no "..", no other
    // folder, no link leading out.
    std::string base(folder);
    std::replace(base.begin(), base.end(), '\\', '/');
    try {
        return AppPaths::resolveIn(AppPaths::matchCase(fs::path(base).lexically_normal()), name);
    } catch (const VbError& e) {
        throw ReportError(ReportError::kFormError,
                          "ページフォーム名 \"" + std::string(name) + "\" は使えません。" + e.what());
    }
}

const PageForm& PageFormCache::Get(std::string_view folder, std::string_view name)
{
    std::string key(folder);
    key += '\x1f';
    key += name;
    auto r = resolved_.find(key);
    if (r == resolved_.end()) {
        r = resolved_.emplace(key, Resolve(folder, name)).first;
    }
    const std::string path = r->second.string();
    auto it = forms_.find(path);
    if (it == forms_.end()) {
        it = forms_.emplace(path, std::make_shared<const PageForm>(LoadPageForm(r->second))).first;
    }
    return *it->second;
}

} // namespace tarvek::reports
