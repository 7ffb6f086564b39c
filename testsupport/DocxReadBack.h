#pragma once
// Reading a finished .docx back as a word processor would (libzip and
// pugixml), and a delivery that keeps what the writer hands it: what every
// test of a Word document shares.

#include "platform/docx/WordOutput.h"
#include "testsupport/ZipParts.h"

#include <pugixml.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::test_support {

using docx::DocumentDelivery;

// Every part of a .docx held in memory.
inline std::map<std::string, std::string> Unzip(const std::string& bytes)
{
    return UnzipBytes(bytes);
}

// A finished document read back.
struct ReadBack {
    std::map<std::string, std::string> parts;
    pugi::xml_document document;

    explicit ReadBack(const std::string& bytes) : parts(Unzip(bytes))
    {
        // A word processor refuses a part with a second declaration or
        // anything before its first.
        for (const auto& [name, data] : parts) {
            const bool xml =
                name.size() > 4 && (name.substr(name.size() - 4) == ".xml" || name.substr(name.size() - 5) == ".rels");
            if (xml && (data.rfind("<?xml", 0) != 0 || data.find("<?xml", 1) != std::string::npos))
                throw std::runtime_error(name + " does not begin with one XML declaration");
        }
        const auto& xml = parts.at("word/document.xml");
        if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
            throw std::runtime_error("word/document.xml is not XML");
    }

    pugi::xml_node body() const { return document.document_element().child("w:body"); }

    // The text of each paragraph of the body (table cells included), in order.
    std::vector<std::string> Paragraphs() const
    {
        std::vector<std::string> out;
        for (const auto& p : document.select_nodes("//w:p")) {
            std::string text;
            for (const auto& t : p.node().select_nodes(".//w:t"))
                text += t.node().text().get();
            out.push_back(text);
        }
        return out;
    }

    std::vector<pugi::xml_node> Tables() const
    {
        std::vector<pugi::xml_node> out;
        for (auto t = body().child("w:tbl"); t; t = t.next_sibling("w:tbl"))
            out.push_back(t);
        return out;
    }

    static std::string CellText(pugi::xml_node tc)
    {
        std::string text;
        for (const auto& t : tc.select_nodes(".//w:t"))
            text += t.node().text().get();
        return text;
    }
};

// Keeps what it is handed and answers as told.
class KeepingDelivery : public DocumentDelivery {
public:
    Result Deliver(std::string_view package, const std::string& suggestedName) override
    {
        ++calls;
        bytes.assign(package);
        name = suggestedName;
        return answer;
    }
    bool CanDeliver() const override { return available; }

    Result answer;
    bool available = true;
    int calls = 0;
    std::string bytes;
    std::string name;
};

} // namespace tarvek::test_support
