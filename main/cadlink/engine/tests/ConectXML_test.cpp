/*
 * Checks ConectXML's reading of anchor quantity XML into a CDataSuuryouJyouken, from bytes in
 * memory and from files. Info, Type and Doc assemble documents out of small pieces, so a test can
 * spoil one value and leave the rest good. The tests start from WithTwoRows, whose old values show
 * whether a read replaced, kept or left alone what was there. Good input must replace the anchor
 * data, and refused input must leave the checked fields and rows as they were.
 */
#include "main/cadlink/engine/ConectXML.h"

#include "common/cp932.h"
#include "common/notentered.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace tarvek::cadlink {
namespace {
using test_support::CaseName;
using test_support::ScratchDir;

// The arguments are spliced in as raw text, so a test can pass blanks, letters or nothing for the
// load. They are not escaped: a value holding < or & would change the markup itself.
std::string Info(const std::string& kajyuu = "250.0", const std::string& kouzai = "PC鋼より線")
{
    return "<ANCINFO><YOTYOU>1.25</YOTYOU><ANCTAITYOU>4.0</ANCTAITYOU><KAJYUU>" + kajyuu +
           "</KAJYUU><SAKUKOUKEI>115</SAKUKOUKEI><KOUZAI>" + kouzai +
           "</KOUZAI><KOUHOU>SEEE</KOUHOU><KIKAKU></KIKAKU><YOBINA>F70</YOBINA></ANCINFO>";
}

// Count and reki are text, not numbers, so that a test can send "x" or "40000". The soil elements
// end up in SakukouList by position: NENSEIDO_SASHITUDO at index 0, REKISHITUDO at 1 and NANGAN at
// 3.
std::string Type(const std::string& name, const std::string& count = "3", const std::string& reki = "1.0")
{
    return "<SURYOU_LIST><ANCTYPE>" + name + "</ANCTYPE><ANCNUM>" + count +
           "</ANCNUM><HANRYOKUATUSA>0.5</HANRYOKUATUSA><NENSEIDO_SASHITUDO>3.0</NENSEIDO_SASHITUDO><REKISHITUDO>" +
           reki + "</REKISHITUDO><TAMAISHI>0</TAMAISHI><NANGAN>2.5</NANGAN><KOUGAN>0</KOUGAN></SURYOU_LIST>";
}

// The encoding goes into the declaration only; the body's bytes are not converted. A test that
// wants real Shift_JIS must convert the finished document itself.
std::string Doc(const std::string& body, const std::string& encoding = "UTF-8")
{
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?><ROOT>" + body + "</ROOT>";
}

// Td, kouzai and the two row names are values that no test document contains, so finding them
// after a read proves that the field was not written.
casedata::CDataSuuryouJyouken WithTwoRows()
{
    casedata::CDataSuuryouJyouken c;
    c.Td = 99.0f;
    c.kouzai = "before";
    c.AnctyouList->AddNew()->AncName = "old1";
    c.AnctyouList->AddNew()->AncName = "old2";
    return c;
}

TEST(ConectXML, TakesTheAnchorInformationAndTheTypesInDocumentOrder)
{
    auto c = WithTwoRows();
    // Taken before the read, so that the later comparison can tell a refilled list from a newly
    // assigned one.
    const auto list = c.AnctyouList;
    // The blanks around 250.0 are deliberate: the number must still read as 250. Three types
    // against two old rows show that the rows are replaced, not appended, which would give five.
    const auto r = ConectXML::ReadQuantityXmlBytes(Doc(Info(" 250.0 ") + Type("A") + Type("B") + Type("C")), "f", c);
    ASSERT_TRUE(r.Ok) << r.Failure.text;
    EXPECT_EQ(c.Td, 250.0f);
    EXPECT_EQ(c.yotyou, 1.25);
    EXPECT_EQ(c.La, 4.0);
    EXPECT_EQ(c.fai, 115.0);
    EXPECT_EQ(c.kouzai, "PC鋼より線");
    EXPECT_EQ(c.kikaku, "");
    EXPECT_EQ(c.Yobina, "F70");
    EXPECT_EQ(c.AnctyouList, list) << "the list object stays the conditions' own";
    // Stops the test here on a wrong count, because the lines below index the rows. Item counts
    // from 1, while the soil vector counts from 0.
    ASSERT_EQ(c.AnctyouList->Count(), 3);
    EXPECT_EQ(c.AnctyouList->Item(1)->AncName, "A");
    EXPECT_EQ(c.AnctyouList->Item(3)->AncName, "C");
    EXPECT_EQ(c.AnctyouList->Item(1)->AncHonsuu, 3);
    EXPECT_EQ(c.AnctyouList->Item(1)->HanPlateAtusa, 0.5);
    EXPECT_EQ((*c.AnctyouList->Item(1)->SakukouList())[3], 2.5);
}

TEST(ConectXML, EmptyElementsGiveTheNotEnteredMarkers)
{
    auto c = WithTwoRows();
    // Leaves KAJYUU, ANCNUM and REKISHITUDO without text, one for each marker type: single,
    // integer and double. The neighbouring soil values must still land in their own places.
    ASSERT_TRUE(ConectXML::ReadQuantityXmlBytes(Doc(Info("") + Type("A", "", "")), "f", c).Ok);
    EXPECT_EQ(c.Td, kNotEnteredSingle);
    const auto& row = *c.AnctyouList->Item(1);
    EXPECT_EQ(row.AncHonsuu, kNotEnteredInteger);
    const auto& soil = *row.SakukouList();
    EXPECT_EQ(soil[1], kNotEnteredDouble) << "REKISHITUDO empty";
    EXPECT_EQ(soil[0], 3.0);
    EXPECT_EQ(soil[3], 2.5);
}

// The anchor information is still taken, Td going from 99 to 250, but a document with no
// SURYOU_LIST does not empty the row list.
TEST(ConectXML, WithoutTypesTheRowsStay)
{
    auto c = WithTwoRows();
    ASSERT_TRUE(ConectXML::ReadQuantityXmlBytes(Doc(Info()), "f", c).Ok);
    EXPECT_EQ(c.Td, 250.0f);
    ASSERT_EQ(c.AnctyouList->Count(), 2);
    EXPECT_EQ(c.AnctyouList->Item(2)->AncName, "old2");
}

TEST(ConectXML, ShiftJisByItsDeclaration)
{
    auto c = WithTwoRows();
    // The whole document is converted, declaration included, so bytes and declared encoding agree.
    // The results are compared with the unconverted literals, which means the reader hands its
    // texts back in UTF-8.
    const std::string bytes = cp932::fromUtf8(Doc(Info("250", "ＰＣ鋼より線") + Type("Ａタイプ"), "Shift_JIS"));
    ASSERT_TRUE(ConectXML::ReadQuantityXmlBytes(bytes, "f", c).Ok);
    EXPECT_EQ(c.kouzai, "ＰＣ鋼より線");
    EXPECT_EQ(c.AnctyouList->Item(1)->AncName, "Ａタイプ");
}

// One input that must be refused. The text in what also becomes the test's name, so two cases need
// names that stay different after CaseName.
struct Refused {
    const char* what;
    std::string bytes;
    const char* named; // a part of the message
};

class ConectXMLRefuses : public ::testing::TestWithParam<Refused> {};

// A refusal is all or nothing. The reader may not write into the conditions until the whole file
// has been checked; storing values as they are parsed would lose 99 or "before" when a later
// element fails.
TEST_P(ConectXMLRefuses, TheWholeFileAndChangesNothing)
{
    auto c = WithTwoRows();
    const auto r = ConectXML::ReadQuantityXmlBytes(GetParam().bytes, "tmpDR5.xml", c);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Failure.text.find("tmpDR5.xml"), std::string::npos) << r.Failure.text;
    EXPECT_NE(r.Failure.text.find(GetParam().named), std::string::npos) << r.Failure.text;
    EXPECT_EQ(c.Td, 99.0f);
    EXPECT_EQ(c.kouzai, "before");
    ASSERT_EQ(c.AnctyouList->Count(), 2);
    EXPECT_EQ(c.AnctyouList->Item(1)->AncName, "old1");
}

// The types share one name on purpose: the reader must count them as separate rows and not merge
// duplicates.
std::string ManyTypes(int n)
{
    std::string body = Info();
    for (int i = 0; i < n; ++i)
        body += Type("T");
    return Doc(body);
}

// The count 40000 is a valid number but lies above 32767, the largest signed 16-bit value. In the
// type list, A is bad and B is good, so a reader that remembers only its last result would fail.
// The last case ends in 0x81, a Shift_JIS lead byte with no second byte after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConectXMLRefuses,
    ::testing::Values(
        Refused{"not well formed", "<?xml version=\"1.0\"?><ROOT><ANCINFO>", ""},
        Refused{"no anchor information", Doc(Type("A")), "ANCINFO"},
        Refused{"a missing element", Doc("<ANCINFO><YOTYOU>1</YOTYOU></ANCINFO>"), "ANCTAITYOU"},
        Refused{"letters for a load", Doc(Info("abc")), "KAJYUU"},
        Refused{"a count beyond 16 bits", Doc(Info() + Type("A", "40000")), "ANCNUM"},
        Refused{"a type without its soil", Doc(Info() + "<SURYOU_LIST><ANCTYPE>A</ANCTYPE></SURYOU_LIST>"), "ANCNUM"},
        Refused{"a later good type does not save a bad one", Doc(Info() + Type("A", "x") + Type("B")), "ANCNUM"},
        Refused{"more types than the cost records", ManyTypes(501), "500"},
        Refused{"an encoding we cannot read", Doc(Info(), "EUC-JP"), "EUC-JP"},
        Refused{"broken Shift_JIS", Doc(Info(), "Shift_JIS") + "\x81", "Shift_JIS"}),
    [](const auto& info) { return CaseName(info.param.what); });

// The upper side of the limit: 500 is still accepted, while the refusal cases use 501.
TEST(ConectXML, FiveHundredTypesAreTaken)
{
    auto c = WithTwoRows();
    ASSERT_TRUE(ConectXML::ReadQuantityXmlBytes(ManyTypes(500), "f", c).Ok);
    EXPECT_EQ(c.AnctyouList->Count(), 500);
}

TEST(ConectXML, APathThatIsNoRegularFileIsRefused)
{
    ScratchDir dir;
    auto c = WithTwoRows();
    RecordingMessageSink sink;
    // A directory and then a missing file: each adds one message to the sink and leaves the
    // conditions alone. The good file afterwards adds none, so the count stays at 2.
    EXPECT_FALSE(ConectXML::ReadQuantityXml(dir.path(), c, sink));
    EXPECT_FALSE(ConectXML::ReadQuantityXml(dir / "none.xml", c, sink));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(c.kouzai, "before");
    const auto file = dir.put("tmpDR5.xml", Doc(Info()));
    EXPECT_TRUE(ConectXML::ReadQuantityXml(file, c, sink));
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST(ConectXML, GetNodeTextGivesTheDefaultAsTextThatReadsBack)
{
    pugi::xml_document doc;
    // By default pugixml drops text made only of blanks, so e has no text node, but it keeps the
    // blanks around 7.5. Trimming those is therefore GetNodeText's work.
    ASSERT_TRUE(doc.load_string("<a><e>  </e><f> 7.5 </f></a>"));
    const pugi::xml_node e = doc.child("a").child("e");
    // The default is written as text because callers parse the result like any other element text;
    // it must convert back to exactly the marker value.
    EXPECT_EQ(ConectXML::GetNodeText(e, kNotEnteredDouble), "-1E+308");
    EXPECT_EQ(ConectXML::GetNodeText(e, kNotEnteredInteger), "-32768");
    EXPECT_EQ(ConectXML::GetNodeText(e, std::string_view{}), "");
    EXPECT_EQ(ConectXML::GetNodeText(doc.child("a").child("f"), kNotEnteredDouble), "7.5");
}

} // namespace
} // namespace tarvek::cadlink

namespace tarvek::cadlink {
namespace {

// The file the CAD program's anchor plan writes for the plan of its own
// test (one fixture pins both sides of the link): what it reads.
TEST(ConectXML, ReadsTheAnchorPlansQuantityFile)
{
    // The path starts at the source tree, so that tree must be present when the test runs, not
    // just when it is built.
    const std::filesystem::path file =
        std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/slopecommands/tests/anchorplan/data/tmpDR5_two_types.xml";
    auto c = WithTwoRows();
    const auto r = ConectXML::ReadQuantityXmlFile(file, c);
    ASSERT_TRUE(r.Ok) << r.Failure.text;
    EXPECT_EQ(c.yotyou, 1.5);
    EXPECT_EQ(c.La, 4.5);
    EXPECT_EQ(c.Td, kNotEnteredSingle) << "an unset design load is an empty KAJYUU";
    EXPECT_EQ(c.fai, 135.0);
    EXPECT_EQ(c.kouzai, "PC鋼より線");
    EXPECT_EQ(c.kouhou, "SEEE工法 & F");
    EXPECT_EQ(c.kikaku, "");
    EXPECT_EQ(c.Yobina, "F70TA");
    ASSERT_EQ(c.AnctyouList->Count(), 2);
    const auto& a1 = *c.AnctyouList->Item(1);
    EXPECT_EQ(a1.AncName, "A1");
    EXPECT_EQ(a1.AncHonsuu, 3);
    EXPECT_EQ(a1.HanPlateAtusa, 0.5);
    // Comparing the whole vector fixes its length of five as well as the order; values without an
    // entry hold the marker, so later ones do not move up.
    const std::vector<double> a1Soil{11.5, kNotEnteredDouble, 2.0, kNotEnteredDouble, kNotEnteredDouble};
    EXPECT_EQ(*a1.SakukouList(), a1Soil);
    const auto& a2 = *c.AnctyouList->Item(2);
    EXPECT_EQ(a2.AncName, "Ａタイプ");
    EXPECT_EQ(a2.AncHonsuu, 2);
    EXPECT_EQ(a2.HanPlateAtusa, 0.5);
    const std::vector<double> a2Soil{8.0, kNotEnteredDouble, kNotEnteredDouble, 1.1, kNotEnteredDouble};
    EXPECT_EQ(*a2.SakukouList(), a2Soil);
}

} // namespace
} // namespace tarvek::cadlink
