// A template document of the document writer: any bytes read as a template,
// as a user could have edited one. The first byte picks what the rest is:
// 0 the whole .docx, 1 only its document part (put into a sound package),
// 2 the readable source the build turns into a template. A refusal is a
// VbError (status 5) or a TemplateSourceError; a template that was taken
// must be fillable and give a document that reads back as a template.
#include "common/Utf8.h"
#include "fuzz/FuzzSupport.h"
#include "platform/docx/Ooxml.h"
#include "platform/docx/TemplateReader.h"
#include "platform/docx/TemplateSource.h"
#include "platform/docx/WordOutput.h"
#include "platform/docx/ZipParts.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

using namespace tarvek;

namespace {

class KeepNothing : public docx::DocumentDelivery {
public:
    Result Deliver(std::string_view, const std::string&) override { return {}; }
};

class Row : public docx::TableRow {
public:
    long Colums(long index) const override { return index < 4 ? index + 1 : 0; }
    std::string Values(long index) const override { return index == 2 ? "-99999" : "値\n" + std::to_string(index); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int mode = data[0] % 3;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string package;
    try {
        if (mode == 0) {
            package.assign(rest);
        } else if (mode == 1) {
            package = docx::WriteZipParts(
                {{"_rels/.rels",
                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                  "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
                 {"word/document.xml", std::string(rest)}});
        } else {
            package = docx::BuildTemplate(rest, "fuzz.xml");
        }
    } catch (const docx::TemplateSourceError&) {
        return 0;
    }

    static const std::filesystem::path folder = fuzz::scratchFolder();
    fuzz::writeFile(folder / "T.docx", package);
    KeepNothing delivery;
    docx::WordOutput out(&delivery);
    out.SetTemplateFolder(folder);
    out.BeginDocument();
    fuzz::expectingVbErrors([&] {
        out.InsertTemplate("T.doc");
        out.ReplaceField("#a#", "x\r\ny");
        out.ReplaceField("#a_*#", "z", true);
        out.CloseBlock(1);
        out.InsertTemplate("T.doc");
        if (out.TableCount() > 0) {
            const docx::TableRows rows{std::make_shared<Row>(), std::make_shared<Row>()};
            out.FillTable(rows, 1, 2);
            out.SetLastRowBorder(docx::kEdgeBottom, 6);
        }
        out.ClearFields(1);
        out.SetPageNumbers(1, 0);
        FUZZ_CHECK(out.Status() == 0);
        const std::string written = out.Package();
        try {
            docx::ReadTemplate(written, "written");
            docx::ZipReader parts(written, "written");
            for (const char* part : {"word/document.xml", "word/_rels/document.xml.rels", "[Content_Types].xml"}) {
                const std::string xml = parts.Read(part);
                FUZZ_CHECK(xml.rfind("<?xml", 0) == 0 && xml.find("<?xml", 1) == std::string::npos);
                FUZZ_CHECK(utf8::isWellFormed(xml));
                for (const char c : xml) {
                    const auto u = static_cast<unsigned char>(c);
                    FUZZ_CHECK(u >= 0x20 || u == '\t' || u == '\n' || u == '\r');
                }
            }
        } catch (const docx::TemplateRefusal&) {
            FUZZ_CHECK(!"a written document must read back");
        } catch (const docx::ZipRefusal&) {
            FUZZ_CHECK(!"a written document must be a sound zip");
        }
    });
    out.EndDocument();
    return 0;
}
