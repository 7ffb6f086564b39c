/*
 * Checks the two parts that templates are made from: ExaminePicture, which reads kind, size and
 * resolution out of a picture's bytes, and BuildTemplate, which turns the readable markup into a
 * .docx package. Small helpers put the pictures together byte by byte, so a case controls the
 * header fields it is about. The template tests unzip the built package and query its document
 * part, while the refusal cases look at how the error text begins.
 */
#include "platform/docx/PictureInfo.h"
#include "platform/docx/TemplateSource.h"
#include "platform/docx/tests/DocxTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::docx {
namespace {

// --- picture sizes ----------------------------------------------------------

std::string Be32(std::uint32_t v)
{
    // Most significant byte first, as PNG stores numbers: 7874 is 0x1EC2 and becomes 00 00 1E C2.
    // The list of four chars keeps the zero bytes, at which a C string would end.
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string Le32(std::uint32_t v)
{
    // Least significant byte first, as BMP and EMF headers store numbers: 54 becomes 36 00 00 00.
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string Le16(std::uint16_t v)
{
    return {static_cast<char>(v), static_cast<char>(v >> 8)};
}

// 40 x 20 pixels with a resolution chunk of 7874 pixels a metre (200 dpi).
std::string PngAt200Dpi()
{
    const std::string png = test_kit::PngPicture();
    // The length counts the data only: 4 + 4 bytes of resolution and 1 for the unit make 9. The
    // closing checksum is written as zero, so the case holds only while ExaminePicture does not
    // verify it.
    const std::string phys = Be32(9) + "pHYs" + Be32(7874) + Be32(7874) + std::string(1, '\1') + Be32(0);
    // The chunk goes in at offset 33, behind the 8 byte signature and the header chunk of 4 + 4 +
    // 13 + 4 bytes, which has to stay first.
    return png.substr(0, 33) + phys + png.substr(33);
}

// 90 x 60 pixels at 300 dpi: a JFIF header and a frame header are enough.
std::string Jpeg300Dpi()
{
    std::string b = "\xFF\xD8";
    // APP0: "JFIF", version 1.1, units 1 (dots per inch), 300 x 300, no thumbnail.
    b += std::string("\xFF\xE0\x00\x10", 4) + std::string("JFIF\0", 5) + std::string("\x01\x01\x01", 3) +
         std::string("\x01\x2C\x01\x2C\x00\x00", 6);
    // The height stands before the width: 0x3C is 60, 0x5A is 90. The segment length 0x11 is 17: 2
    // for itself, 6 for precision, size and component count, 9 for three components. The explicit
    // 10 keeps the zero bytes in the string.
    b += std::string("\xFF\xC0\x00\x11\x08\x00\x3C\x00\x5A\x03", 10) + std::string(9, '\1');
    return b;
}

// 24 x 12 pixels stating no resolution.
std::string Bmp24x12()
{
    // 14 bytes of file header and 40 of picture header give the pixel offset 54. Both
    // pixels-per-metre fields are zero, so 96 dpi is assumed: 24 / 96 in = 228600 EMU.
    return "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(24) + Le32(12) + Le16(1) + Le16(24) + Le32(0) +
           Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
}

// A metafile header with a frame of 50 x 25 mm (in hundredths of a mm).
std::string Emf50x25()
{
    // The second field states a header size of 88, and the zeros fill up to it: 11 numbers of 4
    // bytes and 44 zeros. The size comes from the frame: 5000 hundredths of a millimetre at 360
    // EMU each are 1800000.
    return Le32(1) + Le32(88) + Le32(0) + Le32(0) + Le32(100) + Le32(50) + Le32(0) + Le32(0) + Le32(5000) + Le32(2500) +
           Le32(0x464D4520) + std::string(44, '\0');
}

struct SizeCase {
    const char* name;
    std::string bytes;
    const char* extension;
    long long cx, cy;
};

class PictureSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizeTest, NaturalSizeFollowsTheStatedResolution)
{
    const auto info = ExaminePicture(GetParam().bytes);
    // Ends the test on an empty result, which the lines below would dereference.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->extension, GetParam().extension);
    EXPECT_EQ(info->widthEmu, GetParam().cx);
    EXPECT_EQ(info->heightEmu, GetParam().cy);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureSizeTest,
                         ::testing::Values(
                             // 40 px at 96 dpi: 40 / 96 in x 914400.
                             SizeCase{"PngWithoutResolution", test_kit::PngPicture(), "png", 381000, 190500},
                             // 40 px at 200 dpi = 0.2 in.
                             SizeCase{"PngAt200Dpi", PngAt200Dpi(), "png", 182880, 91440},
                             // 90 px at 300 dpi = 0.3 in, 60 px = 0.2 in.
                             SizeCase{"JpegAt300Dpi", Jpeg300Dpi(), "jpeg", 274320, 182880},
                             SizeCase{"BmpAt96Dpi", Bmp24x12(), "bmp", 228600, 114300},
                             SizeCase{"GifAt96Dpi", "GIF89a" + Le16(10) + Le16(5) + std::string(4, '\0'), "gif", 95250,
                                      47625},
                             // 50 mm = 1800000 EMU.
                             SizeCase{"EmfFrame", Emf50x25(), "emf", 1800000, 900000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureSize, BytesOfNoKnownKindOrWithoutASizeAreRefused)
{
    EXPECT_FALSE(ExaminePicture("not a picture"));
    EXPECT_FALSE(ExaminePicture(""));
    std::string zeroWidth = test_kit::PngPicture();
    // The width sits at offset 16, after 8 bytes of signature, 4 of length and 4 of type.
    zeroWidth.replace(16, 4, Be32(0));
    EXPECT_FALSE(ExaminePicture(zeroWidth));
    EXPECT_FALSE(ExaminePicture(test_kit::PngPicture().substr(0, 20)));
    // 2 bytes of start marker and 18 of JFIF segment: the resolution is there, the frame header
    // with the size is not.
    EXPECT_FALSE(ExaminePicture(Jpeg300Dpi().substr(0, 20)));
}

// --- readable sources ---------------------------------------------------------

struct SourceErrorCase {
    const char* name;
    const char* source;
    const char* where; // "name:line:"
};

class TemplateSourceErrorTest : public ::testing::TestWithParam<SourceErrorCase> {};

TEST_P(TemplateSourceErrorTest, IsRefusedNamingFileAndLine)
{
    // The folder of the source's pictures holds one file that is none.
    test_support::ScratchDir folder;
    folder.put("Notes.txt", "not a picture");
    try {
        BuildTemplate(GetParam().source, "RowTitle.xml", folder.path());
        FAIL() << "accepted";
    } catch (const TemplateSourceError& e) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the wording after the line number is free to change.
        EXPECT_EQ(std::string(e.what()).rfind(GetParam().where, 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, TemplateSourceErrorTest,
    ::testing::Values(
        SourceErrorCase{"UnknownElement", "<template>\n<p>a</p>\n<image/>\n</template>", "RowTitle.xml:3:"},
        SourceErrorCase{"UnknownAttribute", "<template>\n<p colour=\"red\">a</p>\n</template>", "RowTitle.xml:2:"},
        SourceErrorCase{"SizeOutOfRange", "<template>\n\n<p size=\"0\">a</p></template>", "RowTitle.xml:3:"},
        SourceErrorCase{"RowShorterThanTable",
                        "<template>\n<table widths=\"10,20\">\n<row><c>a</c></row>\n</table></template>",
                        "RowTitle.xml:3:"},
        SourceErrorCase{"CellPastTheTable",
                        "<template>\n<table widths=\"10\">\n<row>\n<c>a</c><c>b</c></row></table></template>",
                        "RowTitle.xml:4:"},
        SourceErrorCase{"TableWithoutWidths", "<template>\n<table><row><c/></row></table></template>",
                        "RowTitle.xml:2:"},
        SourceErrorCase{"NotXml", "<template>\n<p>a</template>", "RowTitle.xml:2:"},
        SourceErrorCase{"MissingPicture", "<template>\n<p>\n<img file=\"Nowhere.png\"/></p></template>",
                        "RowTitle.xml:3:"},
        SourceErrorCase{"PictureNotAFile", "<template>\n<p><img file=\"/dev/zero\"/></p></template>",
                        "RowTitle.xml:2:"},
        SourceErrorCase{"PictureWithoutFile", "<template>\n<p><img width=\"10\"/></p></template>", "RowTitle.xml:2:"},
        SourceErrorCase{"NotAPicture", "<template>\n<p><img file=\"Notes.txt\"/></p></template>", "RowTitle.xml:2:"},
        SourceErrorCase{"WrongRoot", "<page/>", "RowTitle.xml:1:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateSource, IndentationIsNoTextAndFormatsAreInherited)
{
    const std::string docx = BuildTemplate("<template size=\"9\">\n  <p bold=\"1\">\n    #NAME#\n    <r sup=\"1\" "
                                           "size=\"7\">2</r> 当り</p>\n</template>",
                                           "T.xml");
    const auto parts = test_kit::Unzip(docx);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(parts.at("word/document.xml").c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    const auto runs = doc.select_nodes("//w:r");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_STREQ(runs[0].node().child("w:t").text().get(), "#NAME#");
    // The line breaks and indentation around #NAME# are gone, but the single space in front of 当り
    // belongs to the text and stays.
    EXPECT_STREQ(runs[2].node().child("w:t").text().get(), " 当り");
    for (const auto& r : runs)
        EXPECT_TRUE(r.node().select_node("w:rPr/w:b")) << "bold comes from the paragraph";
    // w:sz counts half points: the template's 9 becomes 18, and the run's own 7 wins over it as
    // 14.
    EXPECT_STREQ(runs[0].node().select_node("w:rPr/w:sz").node().attribute("w:val").value(), "18");
    EXPECT_STREQ(runs[1].node().select_node("w:rPr/w:sz").node().attribute("w:val").value(), "14");
    EXPECT_STREQ(runs[1].node().select_node("w:rPr/w:vertAlign").node().attribute("w:val").value(), "superscript");
}

// A body that ends in a table gets the paragraph a body must end in, a
// hairline one: the report carries it under the table, where a full line
// would open a gap.
TEST(TemplateSource, ABodyEndingInATableEndsInAHairlineParagraph)
{
    const std::string docx =
        BuildTemplate("<template><p>上</p><table widths=\"20\"><row><c>表</c></row></table></template>", "T.xml");
    const auto parts = test_kit::Unzip(docx);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(parts.at("word/document.xml").c_str()));
    const auto body = doc.select_node("//w:body").node();
    const auto last = body.last_child().previous_sibling(); // before w:sectPr
    ASSERT_STREQ(last.name(), "w:p");
    EXPECT_STREQ(last.previous_sibling().name(), "w:tbl");
    const auto spacing = last.select_node("w:pPr/w:spacing").node();
    EXPECT_STREQ(spacing.attribute("w:lineRule").value(), "exact");
    // With the exact rule w:line is in twentieths of a point: 40 is 2 pt, room for the 1 pt font
    // that w:sz 2 asks for below.
    EXPECT_STREQ(spacing.attribute("w:line").value(), "40");
    EXPECT_STREQ(last.select_node("w:pPr/w:rPr/w:sz").node().attribute("w:val").value(), "2");
}

} // namespace
} // namespace tarvek::docx
