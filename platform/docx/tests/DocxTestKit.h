#pragma once
// What the document tests share: templates written into a scratch folder
// (from the readable source, or as raw parts for what no source can say), a
// delivery that keeps what it is handed, and reading a finished .docx back
// with libzip and pugixml, as a word processor would.

#include "platform/docx/TemplateSource.h"
#include "platform/docx/WordOutput.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ZipParts.h"

#include <zip.h>

#include <pugixml.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::docx::test_kit {

using test_support::PngPicture;

// Writes a zip of the given parts (stored as they are) with libzip.
inline void WriteRawZip(const std::filesystem::path& file, const std::map<std::string, std::string>& parts)
{
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot make " + file.string());
    for (const auto& [name, data] : parts) {
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("cannot add " + name);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

inline const char* const kMinimalRels =
    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

// A document part around `bodyXml`, with the usual namespaces.
inline std::string DocumentXml(const std::string& bodyXml)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>" +
           bodyXml + "</w:body></w:document>";
}

using test_support::KeepingDelivery;
using test_support::ReadBack;
using test_support::Unzip;

// A template folder in a scratch folder.
class Templates {
public:
    const std::filesystem::path& folder() const { return scratch_.path(); }

    // Builds `source` (the markup of TemplateSource.h) as folder/name.
    void Source(const std::string& name, const std::string& source) const
    {
        scratch_.put(name, BuildTemplate(source, name));
    }
    // A template whose body is raw WordprocessingML.
    void Raw(const std::string& name, const std::string& bodyXml,
             std::map<std::string, std::string> extraParts = {}) const
    {
        extraParts["_rels/.rels"] = kMinimalRels;
        extraParts["word/document.xml"] = DocumentXml(bodyXml);
        WriteRawZip(scratch_ / name, extraParts);
    }
    // A template whose whole document part is `documentXml`.
    void RawDocument(const std::string& name, const std::string& documentXml) const
    {
        WriteRawZip(scratch_ / name, {{"_rels/.rels", kMinimalRels}, {"word/document.xml", documentXml}});
    }
    std::filesystem::path Put(const std::string& name, const std::string& bytes) const
    {
        return scratch_.put(name, bytes);
    }

private:
    test_support::ScratchDir scratch_;
};

// A table row of fixed texts in columns 1, 2, 3 ...
class TextRow : public TableRow {
public:
    explicit TextRow(std::vector<std::string> texts) : texts_(std::move(texts)) {}
    long Colums(long index) const override
    {
        return index >= 0 && static_cast<std::size_t>(index) < texts_.size() ? index + 1 : 0;
    }
    std::string Values(long index) const override
    {
        return index >= 0 && static_cast<std::size_t>(index) < texts_.size() ? texts_[static_cast<std::size_t>(index)]
                                                                             : std::string();
    }

private:
    std::vector<std::string> texts_;
};

} // namespace tarvek::docx::test_kit
