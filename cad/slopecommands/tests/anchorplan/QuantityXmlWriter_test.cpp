// The quantity file for TARVEK14: the fixture both sides of the link are
// pinned to, the empty elements of unset values, and the write in one step.

#include "cad/slopecommands/engine/anchorplan/QuantityXmlWriter.h"
#include "cad/slopecommands/tests/anchorplan/LinkFixtures.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::test_support::ScratchDir;

std::string quantityXmlTestRead(const std::filesystem::path& path)
{
    // Binary mode keeps the line ends as they are, so the comparisons are byte for byte. A file
    // that cannot be opened reads as an empty string, which is why the fixture is checked for
    // being non-empty before it is compared.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(QuantityXmlWriterTest, ThePlanGivesTheFixtureTarvekReads)
{
    CAncArray anchors;
    CAncTypeArray types;
    link_fixtures::FillQuantityPlan(anchors, types);
    const std::string fixture = quantityXmlTestRead(link_fixtures::QuantityFixturePath());
    ASSERT_FALSE(fixture.empty());
    EXPECT_EQ(QuantityXmlBytes(anchors, types), fixture);
}

TEST(QuantityXmlWriterTest, UnsetNumbersAreEmptyButTheCountIsAlwaysWritten)
{
    CAncArray anchors; // every value unset
    CAncTypeArray types;
    auto t = std::make_unique<CAncType>();
    t->m_strTypeName = "A";
    types.Add(std::move(t));
    CXmlNode root;
    WriteXmlInfo(root, anchors);
    WriteXmlSuryou(root, types);
    // The counts are asserted because the lines below reach for children by index. The root holds
    // the common values first, then one element for the single type.
    ASSERT_EQ(root.GetChildCount(), 2);
    const CXmlNode& info = root.GetChild(0);
    ASSERT_EQ(info.GetChildCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(info.GetChild(i).GetData(), "") << info.GetChild(i).GetTag();
    EXPECT_EQ(info.GetChild(2).GetTag(), "KAJYUU");
    EXPECT_EQ(info.GetChild(3).GetTag(), "SAKUKOUKEI");
    const CXmlNode& row = root.GetChild(1);
    EXPECT_EQ(row.GetChild(1).GetTag(), "ANCNUM");
    // The count was never set on the type and is still written as 0, while the number after it is
    // left empty.
    EXPECT_EQ(row.GetChild(1).GetData(), "0");
    EXPECT_EQ(row.GetChild(2).GetData(), "");
}

TEST(QuantityXmlWriterTest, NumbersRoundAsTheirFormatsSay)
{
    CAncArray anchors;
    anchors.m_dYotyou = 1.2345; // "%.3f" of the value as held: 1.234 or 1.235 by its binary digits
    anchors.m_dKajyuu = 250.06;
    CXmlNode root;
    WriteXmlInfo(root, anchors);
    EXPECT_EQ(root.GetChild(0).GetChild(0).GetData(), "1.234"); // 1.23449999...
    EXPECT_EQ(root.GetChild(0).GetChild(2).GetData(), "250.1");
}

TEST(QuantityXmlWriterTest, TheFileIsReplacedOrLeftAsItWas)
{
    const ScratchDir dir;
    CAncArray anchors;
    CAncTypeArray types;
    link_fixtures::FillQuantityPlan(anchors, types);
    const std::filesystem::path file = dir / "tmpDR5.xml";
    // The old content shows that an existing file is replaced. An empty return value means
    // success; anything else is a message.
    dir.put("tmpDR5.xml", "old");
    EXPECT_EQ(WriteXmlAnc(file.string(), anchors, types), "");
    EXPECT_EQ(quantityXmlTestRead(file), quantityXmlTestRead(link_fixtures::QuantityFixturePath()));

    EXPECT_NE(WriteXmlAnc((dir / "missing" / "tmpDR5.xml").string(), anchors, types), "");
    // This must follow the successful write: the refused one then has a good file to spoil, and
    // the last line shows that it still equals the fixture.
    anchors.m_strKouzai = "a\x01";
    EXPECT_NE(WriteXmlAnc(file.string(), anchors, types), "") << "a control character";
    EXPECT_EQ(quantityXmlTestRead(file), quantityXmlTestRead(link_fixtures::QuantityFixturePath()));
}

} // namespace
} // namespace tarvek::cad::slope
