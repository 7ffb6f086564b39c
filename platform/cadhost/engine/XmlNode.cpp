#include "platform/cadhost/engine/XmlNode.h"

#include "platform/cadcore/CadError.h"

#include "common/AtomicFile.h"
#include "common/Utf8.h"
#include "common/VbError.h"

#include <pugixml.hpp>

#include <utility>

namespace tarvek::cad {
namespace {

bool XmlNodeNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool XmlNodeNameChar(unsigned char c)
{
    return XmlNodeNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void XmlNodeCheckTag(const std::string& tag)
{
    bool ok = !tag.empty() && utf8::isWellFormed(tag) && XmlNodeNameStart(static_cast<unsigned char>(tag[0]));
    for (std::size_t i = 1; ok && i < tag.size(); ++i)
        ok = XmlNodeNameChar(static_cast<unsigned char>(tag[i]));
    if (!ok)
        throw CadError(CadError::Kind::InvalidArgument, "XMLの要素名にできない名前です: " + tag);
}

void XmlNodeCheckText(const std::string& tag, const std::string& text)
{
    bool ok = utf8::isWellFormed(text);
    for (std::size_t i = 0; ok && i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        ok = c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
    }
    if (!ok)
        throw CadError(CadError::Kind::InvalidArgument, "XMLに書けない文字を含む値です: " + tag);
}

void XmlNodeBuild(const CXmlNode& from, pugi::xml_node into)
{
    // An explicit stack: a deep tree must not use up the call stack.
    std::vector<std::pair<const CXmlNode*, pugi::xml_node>> stack{{&from, into}};
    while (!stack.empty()) {
        auto [node, element] = stack.back();
        stack.pop_back();
        if (!node->GetData().empty())
            element.append_child(pugi::node_pcdata).set_value(node->GetData().c_str());
        for (int i = 0; i < node->GetChildCount(); ++i) {
            const CXmlNode& child = node->GetChild(i);
            stack.emplace_back(&child, element.append_child(child.GetTag().c_str()));
        }
    }
}

struct XmlNodeWriter : pugi::xml_writer {
    std::string bytes;
    void write(const void* data, std::size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

} // namespace

CXmlNode::CXmlNode(CXmlNode* parent)
{
    if (parent)
        throw CadError(CadError::Kind::InvalidArgument, "XMLの子の要素は AddNodeTag で作ります");
}

CXmlNode::CXmlNode(CXmlNode* parent, std::string tag, std::string data)
    : parent_(parent), tag_(std::move(tag)), data_(std::move(data))
{
}

CXmlNode::~CXmlNode() = default;

void CXmlNode::SetTag(const std::string& tag, int flag)
{
    XmlNodeCheckTag(tag);
    tag_ = tag;
    root_ = flag == 1;
}

CXmlNode* CXmlNode::AddNodeTag(const std::string& tag)
{
    XmlNodeCheckTag(tag);
    children_.push_back(std::unique_ptr<CXmlNode>(new CXmlNode(this, tag, {})));
    return children_.back().get();
}

CXmlNode* CXmlNode::AddNodeData(const std::string& tag, const std::string& text)
{
    XmlNodeCheckTag(tag);
    XmlNodeCheckText(tag, text);
    children_.push_back(std::unique_ptr<CXmlNode>(new CXmlNode(this, tag, text)));
    return children_.back().get();
}

CXmlNode& CXmlNode::GetChild(int i) const
{
    if (i < 0 || i >= GetChildCount())
        throw CadError(CadError::Kind::InvalidArgument, "XMLの子の要素の番号が範囲外です: " + std::to_string(i));
    return *children_[static_cast<std::size_t>(i)];
}

std::string CXmlNode::ToBytes() const
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    XmlNodeBuild(*this, doc.append_child(tag_.c_str()));
    XmlNodeWriter writer;
    // An element without text is written open and closed, as a reader of an
    // empty value expects to find it.
    doc.save(writer, "\t", pugi::format_default | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
    return std::move(writer.bytes);
}

int CXmlNode::FileSave(const std::string& path)
{
    lastError_.clear();
    if (tag_.empty() || !root_) {
        lastError_ = "XMLの最上位の要素名がありません: " + path;
        return 0;
    }
    try {
        AtomicFile::write(path, ToBytes());
    } catch (const VbError& e) {
        lastError_ = e.what();
        return 0;
    }
    return 1;
}

} // namespace tarvek::cad
