/*
 * Builds small trees with CXmlNode and checks the bytes they turn into, how they are saved and
 * which names and texts are refused. A root gets its tag from SetTag; AddNodeData adds a child
 * with text, and AddNodeTag returns the new child so that more can be added below it. Bad names
 * and texts throw as they are added, whereas FileSave reports failure by answering 0.
 */
#include "platform/cadhost/engine/XmlNode.h"

#include "platform/cadcore/CadError.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

using ::tarvek::test_support::ScratchDir;

void XmlNodeTestTree(CXmlNode& root)
{
    root.SetTag("DROVA5_TO_TARVEK_DATA", 1);
    root.AddNodeData("FILE_VERSION", "1.00");
    CXmlNode* app = root.AddNodeTag("APPLICATION");
    app->AddNodeData("APP_NAME", "DROVA5");
    CXmlNode* info = root.AddNodeTag("ANCINFO");
    // An empty text has to come out as an opening and a closing tag, not as one self-closing tag.
    info->AddNodeData("KAJYUU", "");
    info->AddNodeData("KOUZAI", "PC鋼より線 A&B<C");
}

TEST(XmlNode, ChildrenKeepTheOrderOfTheCallsInUtf8)
{
    CXmlNode root;
    XmlNodeTestTree(root);
    EXPECT_EQ(root.ToBytes(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<DROVA5_TO_TARVEK_DATA>\n"
                              "\t<FILE_VERSION>1.00</FILE_VERSION>\n"
                              "\t<APPLICATION>\n"
                              "\t\t<APP_NAME>DROVA5</APP_NAME>\n"
                              "\t</APPLICATION>\n"
                              "\t<ANCINFO>\n"
                              "\t\t<KAJYUU></KAJYUU>\n"
                              "\t\t<KOUZAI>PC鋼より線 A&amp;B&lt;C</KOUZAI>\n"
                              "\t</ANCINFO>\n"
                              "</DROVA5_TO_TARVEK_DATA>\n");
    ASSERT_EQ(root.GetChildCount(), 3);
    EXPECT_EQ(root.GetChild(1).GetTag(), "APPLICATION");
    EXPECT_EQ(root.GetChild(1).GetParent(), &root);
    EXPECT_THROW(root.GetChild(3), CadError);
}

TEST(XmlNode, FileSaveReplacesTheFileOrLeavesItAlone)
{
    ScratchDir dir;
    const std::string path = dir.put("tmpDR5.xml", "old").string();
    CXmlNode root;
    XmlNodeTestTree(root);
    ASSERT_EQ(root.FileSave(path), 1) << root.GetLastError();
    EXPECT_EQ(ScratchDir::read(path), root.ToBytes());

    EXPECT_EQ(root.FileSave((dir / "missing" / "tmpDR5.xml").string()), 0);
    EXPECT_FALSE(root.GetLastError().empty());

    CXmlNode untagged;
    untagged.AddNodeData("A", "1");
    EXPECT_EQ(untagged.FileSave(path), 0);
    CXmlNode notRoot;
    // A second argument of 0 does not mark the node as a root, so it cannot be saved even though
    // it has a tag.
    notRoot.SetTag("X", 0);
    EXPECT_EQ(notRoot.FileSave(path), 0);
    EXPECT_EQ(ScratchDir::read(path), root.ToBytes()) << "a refused save leaves the file";
}

TEST(XmlNode, NamesAndTextsNoParserWouldReadAreRefused)
{
    CXmlNode root;
    // In turn: empty, a leading digit, a blank, markup, the colon that XML reserves for
    // namespaces, and a byte that never occurs in UTF-8.
    for (const char* tag : {"", "1A", "A B", "A<B", "A:B", "\xff"})
        EXPECT_THROW(root.AddNodeTag(tag), CadError) << tag;
    // XML 1.0 permits no control characters below 0x20 except tab, line feed and carriage return,
    // not even escaped.
    for (const char* text : {"\x01", "a\x1f", "\xff\xfe"})
        EXPECT_THROW(root.AddNodeData("A", text), CadError);
    EXPECT_NO_THROW(root.AddNodeTag("数量_1.a-b"));
    EXPECT_NO_THROW(root.AddNodeData("A", "tab\tand\nline"));
    EXPECT_THROW(CXmlNode child(&root), CadError);
}

} // namespace
} // namespace tarvek::cad
