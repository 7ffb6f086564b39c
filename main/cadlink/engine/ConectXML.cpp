#include "main/cadlink/engine/ConectXML.h"

#include "common/FileError.h"
#include "common/TextTrim.h"
#include "common/Utf8.h"
#include "common/VbError.h"
#include "common/cp932.h"
#include "common/notentered.h"
#include "common/vb.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace tarvek::cadlink {

namespace conect_detail {

inline constexpr std::string_view kReadFailed = "数量計算XMLファイルを読み込めませんでした。";

struct Refusal {
    std::string what;
};

std::string trimmedText(const pugi::xml_node& node)
{
    return std::string(text::TrimSpaces(node.child_value()));
}

// The encoding the declaration names, as written; empty when none.
std::string declaredEncoding(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml"))
        return {};
    const auto end = bytes.find("?>");
    if (end == std::string_view::npos)
        return {};
    const std::string_view declaration = bytes.substr(0, end);
    const auto at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return {};
    std::string_view rest = declaration.substr(at + 8);
    rest = text::TrimAny(rest, " \t\r\n");
    if (!rest.starts_with('='))
        return {};
    rest = text::TrimAny(rest.substr(1), " \t\r\n");
    if (rest.empty() || (rest.front() != '"' && rest.front() != '\''))
        return {};
    const char quote = rest.front();
    rest.remove_prefix(1);
    const auto close = rest.find(quote);
    if (close == std::string_view::npos)
        return {};
    return std::string(rest.substr(0, close));
}

// The document as UTF-8 by its declaration.
std::string asUtf8(std::string_view bytes)
{
    std::string_view body = bytes;
    const bool bom = body.starts_with("\xEF\xBB\xBF");
    if (bom)
        body.remove_prefix(3);
    const std::string declared = declaredEncoding(body);
    std::string encoding = declared;
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (encoding.empty() || encoding == "utf-8" || encoding == "utf8") {
        if (!utf8::isWellFormed(body))
            throw Refusal{"UTF-8 として読めない文字があります。"};
        return std::string(body);
    }
    if (encoding == "shift_jis" || encoding == "shift-jis" || encoding == "sjis" || encoding == "x-sjis" ||
        encoding == "windows-31j" || encoding == "cp932" || encoding == "ms932") {
        if (bom)
            throw Refusal{"UTF-8 の印があるのに Shift_JIS と宣言されています。"};
        try {
            return cp932::toUtf8(body);
        } catch (const std::exception&) {
            throw Refusal{"Shift_JIS として読めない文字があります。"};
        }
    }
    throw Refusal{"文字コード " + declared + " は読めません。"};
}

pugi::xml_node requiredChild(const pugi::xml_node& parent, const char* name, const std::string& where)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
        throw Refusal{where + " の要素 " + name + " がありません。"};
    return child;
}

double toDouble(const std::string& text, const char* name)
{
    if (!vb::IsNumeric(text))
        throw Refusal{std::string(name) + " が数値ではありません: " + text};
    try {
        return vb::CDbl(text);
    } catch (const VbError&) {
        throw Refusal{std::string(name) + " が数値ではありません: " + text};
    }
}

float toSingle(const std::string& text, const char* name)
{
    const double v = toDouble(text, name);
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw Refusal{std::string(name) + " が範囲外です: " + text};
    return static_cast<float>(v);
}

std::int16_t toInteger(const std::string& text, const char* name)
{
    const double v = toDouble(text, name);
    if (!(v >= -32768.5 && v < 32767.5))
        throw Refusal{std::string(name) + " が範囲外です: " + text};
    return vb::CInt(v);
}

struct DoubleField {
    const char* element;
    double casedata::CDataSuuryouJyouken::*member;
};
struct TextField {
    const char* element;
    std::string casedata::CDataSuuryouJyouken::*member;
};

void readAncInfo(const pugi::xml_document& doc, casedata::CDataSuuryouJyouken& c)
{
    const pugi::xml_node info = doc.select_node("//ANCINFO").node();
    if (!info)
        throw Refusal{"要素 ANCINFO がありません。"};
    const std::string where = "ANCINFO";
    static constexpr DoubleField kDoubles[] = {
        {"YOTYOU", &casedata::CDataSuuryouJyouken::yotyou},
        {"ANCTAITYOU", &casedata::CDataSuuryouJyouken::La},
    };
    for (const DoubleField& f : kDoubles)
        c.*f.member =
            toDouble(ConectXML::GetNodeText(requiredChild(info, f.element, where), kNotEnteredDouble), f.element);
    c.Td = toSingle(ConectXML::GetNodeText(requiredChild(info, "KAJYUU", where), kNotEnteredSingle), "KAJYUU");
    c.fai = toDouble(ConectXML::GetNodeText(requiredChild(info, "SAKUKOUKEI", where), kNotEnteredDouble), "SAKUKOUKEI");
    static constexpr TextField kTexts[] = {
        {"KOUZAI", &casedata::CDataSuuryouJyouken::kouzai},
        {"KOUHOU", &casedata::CDataSuuryouJyouken::kouhou},
        {"KIKAKU", &casedata::CDataSuuryouJyouken::kikaku},
        {"YOBINA", &casedata::CDataSuuryouJyouken::Yobina},
    };
    for (const TextField& f : kTexts)
        c.*f.member = ConectXML::GetNodeText(requiredChild(info, f.element, where), std::string_view{});
}

void readTypes(const pugi::xml_document& doc, casedata::CDataSuuryouJyouken& c)
{
    const pugi::xpath_node_set found = doc.select_nodes("//SURYOU_LIST");
    if (found.empty())
        return; // the rows stay as they were
    if (found.size() > kMaxQuantityXmlTypes)
        throw Refusal{"アンカータイプが " + std::to_string(found.size()) + " あります。読み込めるのは " +
                      std::to_string(kMaxQuantityXmlTypes) + " タイプまでです。"};
    static constexpr const char* kSoil[] = {"NENSEIDO_SASHITUDO", "REKISHITUDO", "TAMAISHI", "NANGAN", "KOUGAN"};
    auto rows = std::make_shared<casedata::CDataAncTyouList>();
    std::size_t n = 0;
    for (const pugi::xpath_node& x : found) {
        ++n;
        const pugi::xml_node e = x.node();
        const std::string where = "SURYOU_LIST(" + std::to_string(n) + ")";
        auto row = rows->AddNew();
        row->AncName = ConectXML::GetNodeText(requiredChild(e, "ANCTYPE", where), std::string_view{});
        row->AncHonsuu =
            toInteger(ConectXML::GetNodeText(requiredChild(e, "ANCNUM", where), kNotEnteredInteger), "ANCNUM");
        row->HanPlateAtusa = toDouble(
            ConectXML::GetNodeText(requiredChild(e, "HANRYOKUATUSA", where), kNotEnteredDouble), "HANRYOKUATUSA");
        for (std::int16_t k = 0; k < 5; ++k) {
            const double v =
                toDouble(ConectXML::GetNodeText(requiredChild(e, kSoil[k], where), kNotEnteredDouble), kSoil[k]);
            row->SetSakukouList(v, static_cast<std::int16_t>(k + 1));
        }
    }
    // The conditions' own list object keeps its identity; it takes the rows.
    c.AnctyouList->TakeRowsFrom(*rows);
}

Message failureMessage(const std::string& fileName, const std::string& what)
{
    Message m;
    m.text = std::string(kReadFailed) + "\r" + fileName + "\r" + what;
    m.icon = MessageIcon::Exclamation;
    return m;
}

} // namespace conect_detail

namespace ConectXML {

using namespace conect_detail;

std::string GetNodeText(const pugi::xml_node& node, double defaultValue)
{
    std::string t = trimmedText(node);
    return t.empty() ? vb::CStr(defaultValue) : t;
}

std::string GetNodeText(const pugi::xml_node& node, float defaultValue)
{
    std::string t = trimmedText(node);
    return t.empty() ? vb::CStr(defaultValue) : t;
}

std::string GetNodeText(const pugi::xml_node& node, std::int16_t defaultValue)
{
    std::string t = trimmedText(node);
    return t.empty() ? vb::CStr(static_cast<int>(defaultValue)) : t;
}

std::string GetNodeText(const pugi::xml_node& node, std::string_view defaultValue)
{
    std::string t = trimmedText(node);
    return t.empty() ? std::string(defaultValue) : t;
}

QuantityXmlResult ReadQuantityXmlBytes(std::string_view bytes, const std::string& fileName,
                                       casedata::CDataSuuryouJyouken& conditions)
{
    QuantityXmlResult result;
    try {
        const std::string text = asUtf8(bytes);
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed =
            doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            throw Refusal{std::string(parsed.description()) + " (" + std::to_string(parsed.offset) + ")"};
        casedata::CDataSuuryouJyouken copy;
        copy.Copy(conditions); // a fresh list: it holds exactly copies of the rows
        readAncInfo(doc, copy);
        readTypes(doc, copy);
        // Everything was read: the conditions take it, their list object included.
        const std::shared_ptr<casedata::CDataAncTyouList> list = conditions.AnctyouList;
        std::shared_ptr<casedata::CDataAncTyouList> rows = copy.AnctyouList;
        conditions.yotyou = copy.yotyou;
        conditions.La = copy.La;
        conditions.Td = copy.Td;
        conditions.fai = copy.fai;
        conditions.kouzai = copy.kouzai;
        conditions.kouhou = copy.kouhou;
        conditions.kikaku = copy.kikaku;
        conditions.Yobina = copy.Yobina;
        list->TakeRowsFrom(*rows);
        result.Ok = true;
    } catch (const Refusal& r) {
        result.Failure = failureMessage(fileName, r.what);
    } catch (const pugi::xpath_exception& e) {
        result.Failure = failureMessage(fileName, e.what());
    } catch (const VbError& e) {
        result.Failure = failureMessage(fileName, e.what());
    }
    return result;
}

QuantityXmlResult ReadQuantityXmlFile(const std::filesystem::path& path, casedata::CDataSuuryouJyouken& conditions)
{
    const std::string name = path.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        QuantityXmlResult r;
        r.Failure = failureMessage(name, "ファイルがありません。");
        return r;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxQuantityXmlBytes) {
        QuantityXmlResult r;
        r.Failure = failureMessage(name, ec ? ec.message() : std::string("ファイルが大きすぎます。"));
        return r;
    }
    std::string bytes;
    try {
        bytes = readFileBytes(path);
    } catch (const VbError& e) {
        QuantityXmlResult r;
        r.Failure = failureMessage(name, e.what());
        return r;
    }
    return ReadQuantityXmlBytes(bytes, name, conditions);
}

bool ReadQuantityXml(const std::filesystem::path& path, casedata::CDataSuuryouJyouken& conditions, MessageSink& sink)
{
    const QuantityXmlResult r = ReadQuantityXmlFile(path, conditions);
    if (!r.Ok)
        sink.show(r.Failure);
    return r.Ok;
}

} // namespace ConectXML

} // namespace tarvek::cadlink
