/*
 * Turns a .docx package into a TemplateContent: the parsed main part, its extra namespace
 * declarations and its pictures by relationship id. ReadTemplate opens the package and ReadParts
 * does the work in order: find the main part, parse it, check its root and namespaces, walk the
 * body, then follow the relationships. A failed check throws TemplateRefusal with a message that
 * starts with the template's name, so no partly filled result reaches the caller.
 */
#include "platform/docx/TemplateReader.h"

#include "common/Utf8.h"
#include "platform/docx/Ooxml.h"
#include "platform/docx/ZipParts.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tarvek::docx {

namespace {

// The lambda takes unsigned char because toupper is undefined for negative values, which bytes of
// UTF-8 text can be where char is signed.
std::string Upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

// Field instructions that make the word processor fetch something from
// outside the document.
bool FetchesOutside(std::string_view instruction)
{
    const std::string upper = Upper(instruction);
    std::size_t at = upper.find_first_not_of(" \t\r\n");
    if (at == std::string::npos)
        return false;
    // The field's keyword ends at a blank, a backslash or a quote, and is compared as a whole
    // word: includepicture "a.png" yields INCLUDEPICTURE, while LINKED would not match LINK.
    const std::size_t end = upper.find_first_of(" \t\r\n\\\"", at);
    const std::string word = upper.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (const char* refused : {"INCLUDEPICTURE", "INCLUDETEXT", "INCLUDE", "LINK", "DDE", "DDEAUTO", "IMPORT",
                                "HYPERLINK", "DATABASE", "RD", "AUTOTEXT"}) {
        if (word == refused)
            return true;
    }
    return false;
}

// "word/" + target, with "../" and "./" worked out; empty when it leaves the
// package or is absolute outside it.
std::string PartName(const std::string& base, const std::string& target)
{
    std::vector<std::string> parts;
    // A leading slash means the target counts from the package root, so the base is ignored. With
    // base word/, the target ../media/./a.png gives media/a.png.
    std::string path = target.rfind('/', 0) == 0 ? target.substr(1) : base + target;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::string piece = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        if (piece == "..") {
            // There is no folder left to go up from. Callers treat the empty name as a part that
            // does not exist.
            if (parts.empty())
                return {};
            parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

// load_buffer copies its input, so callers may pass the temporary string that Read returns. The
// encoding is fixed, so pugixml does not guess one from the bytes.
pugi::xml_parse_result Parse(pugi::xml_document& doc, const std::string& bytes)
{
    // Whitespace-only texts are kept when they are an element's only child:
    // a run's single blank is text.
    return doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                           pugi::encoding_utf8);
}

// An element or attribute name we can write out again: well-formed UTF-8
// without control characters or XML's non-characters.
bool SoundName(std::string_view name)
{
    if (name.empty() || !utf8::isWellFormed(name) || name.find("\xEF\xBF\xBE") != std::string_view::npos ||
        name.find("\xEF\xBF\xBF") != std::string_view::npos)
        return false;
    // The blank itself (0x20) is refused too, as it would end the name when written out. Without
    // the cast, bytes from 0x80 up could be negative and count as control characters.
    return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// Looks at names only; attribute values and text are not examined here.
void CheckNames(pugi::xml_node node, const std::string& label)
{
    if (!SoundName(node.name()))
        throw TemplateRefusal(label + " の本文が壊れています（要素名）。");
    for (auto a : node.attributes()) {
        if (!SoundName(a.name()))
            throw TemplateRefusal(label + " の本文が壊れています（属性名）。");
    }
}

// An explicit stack keeps the nesting of the input from using up the call stack. The body has
// depth 0, so in a plain paragraph w:p is 1, w:r 2, w:t 3 and its text 4. The depth test comes
// before the type test, so text nodes count as a level as well.
void CheckBody(pugi::xml_node body, const std::string& label)
{
    // Iterative walk: depth and refused fields.
    std::vector<std::pair<pugi::xml_node, int>> stack{{body, 0}};
    while (!stack.empty()) {
        // The pair is copied out, since pop_back destroys the entry.
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (depth > kMaxTemplateDepth)
            throw TemplateRefusal(label + " は入れ子が深すぎます。");
        if (node.type() != pugi::node_element)
            continue;
        CheckNames(node, label);
        const std::string_view name = node.name();
        if (name == "w:instrText" && FetchesOutside(node.text().get()))
            throw TemplateRefusal(label + " は外部を参照するフィールドを含むため使えません。");
        if (name == "w:fldSimple" && FetchesOutside(node.attribute("w:instr").value()))
            throw TemplateRefusal(label + " は外部を参照するフィールドを含むため使えません。");
        // Pushing the last child first makes the walk follow document order, so the first problem
        // in the document is the one reported.
        for (auto child = node.last_child(); child; child = child.previous_sibling())
            stack.emplace_back(child, depth + 1);
    }
}

} // namespace

namespace {
// Declared ahead for ReadTemplate. Unnamed namespaces within one source file are the same
// namespace, so the definition below matches.
TemplateContent ReadParts(ZipReader& parts, const std::string& label);
} // namespace

TemplateContent ReadTemplate(std::string_view package, std::string_view name)
{
    const std::string label(name);
    try {
        ZipReader zip(package, name);
        return ReadParts(zip, label);
    } catch (const ZipRefusal& e) {
        // Callers have one exception type to catch, whether the package or its content was
        // refused.
        throw TemplateRefusal(e.what());
    }
}

namespace {

TemplateContent ReadParts(ZipReader& parts, const std::string& label)
{

    // The main part, as the package's relationships name it.
    std::string mainPart = "word/document.xml";
    // Without this part, or without a matching relationship in it, the usual name
    // word/document.xml stands.
    if (parts.Has("_rels/.rels")) {
        pugi::xml_document doc;
        if (!Parse(doc, parts.Read("_rels/.rels")))
            throw TemplateRefusal(label + " が壊れています（_rels/.rels）。");
        for (auto r : doc.child("Relationships").children("Relationship")) {
            const std::string type = r.attribute("Type").value();
            // Only the end of the type is compared, so its leading part may vary. The size test
            // comes first because size() - 15 would wrap around for shorter strings. If several
            // entries match, the last one wins.
            if (type.size() >= 15 && type.compare(type.size() - 15, 15, "/officeDocument") == 0) {
                if (std::string_view(r.attribute("TargetMode").value()) == "External")
                    throw TemplateRefusal(label + " は外部へのリンクを含むため使えません。");
                mainPart = PartName("", r.attribute("Target").value());
            }
        }
    }
    if (mainPart.empty() || !parts.Has(mainPart))
        throw TemplateRefusal(label + " に本文がありません。");
    const auto slash = mainPart.rfind('/');
    // The folder keeps its slash: word/document.xml splits into word/ and document.xml, which
    // leads to word/_rels/document.xml.rels further down. For a part at the package root the
    // folder is empty.
    const std::string folder = slash == std::string::npos ? std::string() : mainPart.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? mainPart : mainPart.substr(slash + 1);

    TemplateContent content;
    // The document lives on the heap, so node handles into it stay valid when the content is
    // moved.
    content.document = std::make_unique<pugi::xml_document>();
    if (const auto result = Parse(*content.document, parts.Read(mainPart)); !result)
        throw TemplateRefusal(label + " の本文が壊れています（" + result.description() + "）。");
    auto root = content.document->document_element();
    // pugixml compares names as written and does not resolve prefixes, so the prefix has to be
    // exactly w for names such as w:instrText to match.
    if (std::string_view(root.name()) != "w:document" ||
        std::string_view(root.attribute("xmlns:w").value()) != ooxml::kW)
        throw TemplateRefusal(label + " は文書の本文ではありません。");
    if (!root.child("w:body"))
        throw TemplateRefusal(label + " に本文がありません。");
    // The root lies outside the walk of CheckBody, which starts at w:body.
    CheckNames(root, label);
    for (auto attr : root.attributes()) {
        const std::string_view n = attr.name();
        if (n.rfind("xmlns:", 0) != 0)
            continue;
        const std::string_view prefix = n.substr(6);
        const std::string_view uri = attr.value();
        // The writer's own prefixes must mean what they mean in our parts.
        const bool ours = prefix == "w" || prefix == "r" || prefix == "wp" || prefix == "a" || prefix == "pic";
        if (ours) {
            const char* expected = prefix == "w"    ? ooxml::kW
                                   : prefix == "r"  ? ooxml::kR
                                   : prefix == "wp" ? ooxml::kWp
                                   : prefix == "a"  ? ooxml::kA
                                                    : ooxml::kPic;
            if (uri != expected)
                throw TemplateRefusal(label + " の名前空間 " + std::string(prefix) + " が違います。");
            continue;
        }
        // Relationship ids under a second prefix would not be found by the name r:id, so another
        // prefix for this namespace is refused.
        if (uri == ooxml::kR)
            throw TemplateRefusal(label + " の名前空間が違います。");
        // The name keeps its xmlns: part, so it can serve as an attribute name as it is.
        content.namespaces.emplace_back(std::string(n), std::string(uri));
    }
    // Empty when the root has no such attribute. The prefixes it lists need their declarations,
    // which the loop above has gathered.
    content.ignorable = root.attribute("mc:Ignorable").value();
    CheckBody(root.child("w:body"), label);

    // Relationships of the main part: anything outside is refused; pictures
    // come along.
    if (const std::string relsPart = folder + "_rels/" + file + ".rels"; parts.Has(relsPart)) {
        pugi::xml_document doc;
        if (!Parse(doc, parts.Read(relsPart)))
            throw TemplateRefusal(label + " が壊れています（関係）。");
        for (auto r : doc.child("Relationships").children("Relationship")) {
            // Tested before the type filter, so an external relationship of any type refuses the
            // template, not only a linked picture.
            if (std::string_view(r.attribute("TargetMode").value()) == "External")
                throw TemplateRefusal(label + " は外部へのリンクを含むため使えません。");
            if (std::string_view(r.attribute("Type").value()) != ooxml::kImageRelType)
                continue;
            // Targets count from the main part's folder: media/image1.png under word/ is
            // word/media/image1.png.
            const std::string target = PartName(folder, r.attribute("Target").value());
            if (target.empty() || !parts.Has(target))
                throw TemplateRefusal(label + " の図 " + std::string(r.attribute("Target").value()) +
                                      " がありません。");
            std::string bytes = parts.Read(target);
            // Examined before the bytes are moved into the result below.
            auto info = ExaminePicture(bytes);
            if (!info)
                throw TemplateRefusal(label + " の図 " + target + " を読めません。");
            // The key is the id by which the body refers to the picture. A repeated id replaces
            // the earlier entry.
            content.pictures[r.attribute("Id").value()] = TemplatePicture{std::move(bytes), *info};
        }
    }
    return content;
}

} // namespace

} // namespace tarvek::docx
