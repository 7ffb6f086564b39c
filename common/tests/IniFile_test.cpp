#include "common/IniFile.h"

#include "common/FileError.h"
#include "common/VbError.h"
#include "common/cp932.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek {
namespace {

namespace fs = std::filesystem;

std::string sjis(std::string_view utf8)
{
    return cp932::fromUtf8(utf8);
}

template <class F> int errorNumberOf(F&& call)
{
    try {
        call();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

// A criteria-style file with the things real files hold: a comment before
// the first section, an entry outside any section, blanks around names and
// values, quotes, duplicates, Japanese and half-width names.
const IniFile& sampleFile()
{
    static const IniFile file =
        IniFile::fromBytes(sjis("; 設定\r\n"
                                "orphan=before any section\r\n"
                                "[ANC_Color]\r\n"
                                "Color0=255\r\n"
                                "  Color1 = 65280  \r\n"
                                "Quoted=\"  spaced  \"\r\n"
                                "Single='x'\r\n"
                                "Lone=\"\r\n"
                                "Empty=\r\n"
                                "no equals sign here\r\n"
                                "color0=999\r\n"
                                "\r\n"
                                "[許容付着応力度]\r\n"
                                "24=1.6\r\n"
                                "小さい地盤 = 1\r\n"
                                "; 24=2.0\r\n"
                                "[出典1]\r\n"
                                "コメント=のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4\r\n"
                                "[ｱﾝｶｰ]\r\n"
                                "ﾃｽﾄ=half\r\n"
                                "[ー‐]\r\n"
                                "k=trail bytes [ and ]\r\n"
                                "[anc_color]\r\n"
                                "Color9=in the second copy"));
    return file;
}

TEST(IniFileRead, FindsEntriesAsWindowsDoes)
{
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"ANC_Color", "Color0", "255"},
        {"anc_color", "COLOR0", "255"}, // names ignore ASCII case; the first duplicate counts
        {"ANC_Color", "Color1", "65280"},
        {"ANC_Color", "Quoted", "  spaced  "},
        {"ANC_Color", "Single", "x"},
        {"ANC_Color", "Lone", "\""},
        {"ANC_Color", "Empty", ""},            // present, empty
        {"ANC_Color", "Color9", std::nullopt}, // the second [anc_color] is never reached
        {"ANC_Color", "Color5", std::nullopt},
        {"ANC_Color", "no equals sign here", std::nullopt},
        {"ANC_Color", "orphan", std::nullopt},
        {"許容付着応力度", "24", "1.6"},
        {"許容付着応力度", "小さい地盤", "1"},
        {"出典1", "コメント", "のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4"},
        {"ｱﾝｶｰ", "ﾃｽﾄ", "half"},
        {"ｱﾝｶｰ", "テスト", std::nullopt}, // width is not case
        {"ー‐", "k", "trail bytes [ and ]"},
        {"出典2", "コメント", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_EQ(sampleFile().readRaw(c.section, c.key), c.value);
    }
}

TEST(IniFileRead, ListsSectionsAndTheirEntriesInFileOrder)
{
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(sampleFile().readSection("許容付着応力度"), (Entries{{"24", "1.6"}, {"小さい地盤", "1"}}));
    EXPECT_EQ(sampleFile().readSection("ANC_COLOR").size(), 7u);
    EXPECT_TRUE(sampleFile().readSection("missing").empty());
    EXPECT_EQ(sampleFile().sectionNames(),
              (std::vector<std::string>{"ANC_Color", "許容付着応力度", "出典1", "ｱﾝｶｰ", "ー‐", "anc_color"}));
    EXPECT_TRUE(sampleFile().hasSection("出典1"));
    EXPECT_FALSE(sampleFile().hasSection("出典"));
}

TEST(IniFileRead, CutsToTheCallersBufferOnACharacterBoundary)
{
    std::string kana;
    for (int i = 0; i < 150; ++i) {
        kana += "あ"; // 300 CP932 bytes
    }
    const IniFile file = IniFile::fromBytes(sjis("[S]\r\nkana=" + kana + "\r\nodd=a" + kana + "\r\nab=abcdef\r\n"));

    std::string kana127;
    for (int i = 0; i < 127; ++i) {
        kana127 += "あ";
    }
    struct Case {
        const char* what;
        const char* key;
        const char* defaultValue;
        int bufferSize;
        std::string expected;
    };
    const Case cases[] = {
        {"254 bytes of 255", "kana", "", 255, kana127},
        {"a cut inside a character drops it", "odd", "", 255, "a" + kana127.substr(0, kana127.size() - 3)},
        {"buffer of 4", "ab", "", 4, "abc"},
        {"buffer of 1 holds only the NUL", "ab", "", 1, ""},
        {"no buffer", "ab", "", 0, ""},
        {"missing gives the default", "none", "INIERROR", 256, "INIERROR"},
        {"the default loses its trailing blanks", "none", "  x  ", 255, "  x"},
        {"the default is cut too", "none", "INIERROR", 4, "INI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.read("S", c.key, c.defaultValue, c.bufferSize), c.expected) << c.what;
    }
}

struct EditCase {
    const char* what;
    const char* before; // UTF-8; the file holds it in CP932
    std::function<void(IniFile&)> edit;
    const char* after;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.what;
}

class IniFileEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(IniFileEdit, ChangesOnlyWhatItMust)
{
    const EditCase& c = GetParam();
    IniFile file = IniFile::fromBytes(sjis(c.before));
    c.edit(file);
    EXPECT_EQ(cp932::toUtf8(file.bytes()), c.after);
    EXPECT_EQ(file.modified(), std::string_view(c.before) != c.after);
}

const char* const kCriteria = "; 許容付着応力度の表\r\n"
                              "[許容付着応力度]\r\n"
                              "24 = 1.6\n"
                              "30=1.8\r\n"
                              "\r\n"
                              "; 文献の節\r\n"
                              "[文献]\r\n"
                              "重力=OPCアンカー工法\r\n";

INSTANTIATE_TEST_SUITE_P(
    IniFile, IniFileEdit,
    ::testing::Values(
        EditCase{"replace keeps the key's spelling, its blanks and its LF", kCriteria,
                 [](IniFile& f) { f.write("許容付着応力度", "24", "2.5"); },
                 "; 許容付着応力度の表\r\n[許容付着応力度]\r\n24 = 2.5\n30=1.8\r\n\r\n; 文献の節\r\n[文献]\r\n"
                 "重力=OPCアンカー工法\r\n"},
        EditCase{"a new key follows the section's last entry", kCriteria,
                 [](IniFile& f) { f.write("許容付着応力度", "小さい地盤", "1"); },
                 "; 許容付着応力度の表\r\n[許容付着応力度]\r\n24 = 1.6\n30=1.8\r\n小さい地盤=1\r\n\r\n; 文献の節\r\n"
                 "[文献]\r\n重力=OPCアンカー工法\r\n"},
        EditCase{"a new section goes to the end", kCriteria, [](IniFile& f) { f.write("出典2", "γc終局", "1.3"); },
                 "; 許容付着応力度の表\r\n[許容付着応力度]\r\n24 = 1.6\n30=1.8\r\n\r\n; 文献の節\r\n[文献]\r\n"
                 "重力=OPCアンカー工法\r\n[出典2]\r\nγc終局=1.3\r\n"},
        EditCase{"the same value changes nothing", kCriteria,
                 [](IniFile& f) { f.write("文献", "重力", "OPCアンカー工法"); }, kCriteria},
        EditCase{"delete a key", kCriteria, [](IniFile& f) { f.deleteKey("許容付着応力度", "30"); },
                 "; 許容付着応力度の表\r\n[許容付着応力度]\r\n24 = 1.6\n\r\n; 文献の節\r\n[文献]\r\n"
                 "重力=OPCアンカー工法\r\n"},
        EditCase{"delete a section up to the next one", kCriteria,
                 [](IniFile& f) { f.deleteSection("許容付着応力度"); },
                 "; 許容付着応力度の表\r\n[文献]\r\n重力=OPCアンカー工法\r\n"},
        EditCase{"deleting what is not there changes nothing", kCriteria,
                 [](IniFile& f) {
                     f.deleteKey("文献", "SI");
                     f.deleteKey("無い", "SI");
                     f.deleteSection("無い");
                 },
                 kCriteria},
        EditCase{"an unterminated last line gets its line end first", "[PrintSet]\r\nPageNo=1",
                 [](IniFile& f) { f.write("FormSize", "Height", "7200"); },
                 "[PrintSet]\r\nPageNo=1\r\n[FormSize]\r\nHeight=7200\r\n"},
        EditCase{"an LF file gets LF lines", "[A]\nx=1\n", [](IniFile& f) { f.write("a", "Y", "2"); },
                 "[A]\nx=1\nY=2\n"},
        EditCase{"an entry in an empty section follows its header", "[A]\r\n[B]\r\n",
                 [](IniFile& f) { f.write("A", "k", ""); }, "[A]\r\nk=\r\n[B]\r\n"},
        EditCase{"an empty file", "", [](IniFile& f) { f.write("ANC_Color", "Color0", "255"); },
                 "[ANC_Color]\r\nColor0=255\r\n"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return test_support::CaseName(info.param.what); });

class IniFileOnDisk : public ::testing::Test {
protected:
    test_support::ScratchDir dir;
};

TEST_F(IniFileOnDisk, WritingAKeyKeepsEveryOtherByteOfTheFile)
{
    // Bytes that a decode and re-encode would not give back: the NEC "≒"
    // (87 90, which converts back to 81 E0) and a stray byte in a comment.
    const std::string original =
        sjis("[文献]\r\n") + "; \x87\x90 \xFF\r\n" + sjis("重力=旧\r\nSI=1\n") + "\x87\x90=x\r\n" + sjis("[M]\r\nk=v");
    const fs::path path = dir.put("SK_05.ini", original);

    IniFile::writeTo(path, "文献", "重力", "新");
    EXPECT_EQ(test_support::ScratchDir::read(path), sjis("[文献]\r\n") + "; \x87\x90 \xFF\r\n" +
                                                        sjis("重力=新\r\nSI=1\n") + "\x87\x90=x\r\n" +
                                                        sjis("[M]\r\nk=v"));
    EXPECT_EQ(IniFile::readFrom(path, "文献", "≒"), "x");

    IniFile::writeTo(path, "文献", "重力", "旧");
    EXPECT_EQ(test_support::ScratchDir::read(path), original);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(IniFileOnDisk, AMissingFileReadsAsEmptyAndIsCreatedOnWrite)
{
    const fs::path path = dir / "PrintSet.ini";
    EXPECT_EQ(IniFile::readFrom(path, "PrintSet", "PageNo", "1"), "1");
    EXPECT_EQ(IniFile::readRawFrom(path, "PrintSet", "PageNo"), std::nullopt);
    IniFile::deleteKeyFrom(path, "PrintSet", "PageNo");
    IniFile::deleteSectionFrom(path, "PrintSet");
    EXPECT_FALSE(fs::exists(path)) << "deleting from a missing file creates nothing";

    IniFile::writeTo(path, "PrintSet", "PageNo", "3");
    EXPECT_EQ(test_support::ScratchDir::read(path), "[PrintSet]\r\nPageNo=3\r\n");
}

TEST_F(IniFileOnDisk, TheObjectLoadsOnceAndSavesItsChanges)
{
    const fs::path path = dir / "SeinouAnzen.ini";
    IniFile file(path);
    EXPECT_FALSE(file.existed());
    for (int set = 1; set <= 4; ++set) {
        file.write("出典" + std::to_string(set), "γc終局", set == 1 ? "1.3" : "-1E+38");
    }
    file.save();
    EXPECT_FALSE(file.modified());

    const IniFile again(path);
    EXPECT_TRUE(again.existed());
    EXPECT_EQ(again.read("出典1", "γc終局"), "1.3");
    EXPECT_EQ(again.read("出典4", "γc終局"), "-1E+38");
    EXPECT_EQ(again.readRaw("出典4", "コメント"), std::nullopt);
    const std::string header = sjis("[出典1]\r\n");
    EXPECT_EQ(test_support::ScratchDir::read(path).substr(0, header.size()), header);
}

TEST_F(IniFileOnDisk, FailuresAreReportedAndLeaveTheFileAlone)
{
    const fs::path path = dir.put("M_1.ini", sjis("[その他]\r\n置換=する\r\n"));
    const std::string before = test_support::ScratchDir::read(path);

    struct Case {
        const char* what;
        std::function<void()> call;
        int number;
    };
    const Case cases[] = {
        {"line break in a value", [&] { IniFile::writeTo(path, "その他", "置換", "する\r\nx=1"); },
         VbError::kInvalidArgument},
        {"= in a key", [&] { IniFile::writeTo(path, "その他", "a=b", "1"); }, VbError::kInvalidArgument},
        {"] in a section", [&] { IniFile::writeTo(path, "a]b", "k", "1"); }, VbError::kInvalidArgument},
        {"empty key", [&] { IniFile::writeTo(path, "その他", " ", "1"); }, VbError::kInvalidArgument},
        {"character CP932 lacks", [&] { IniFile::writeTo(path, "その他", "置換", "\xF0\x9F\x98\x80"); },
         VbError::kInvalidArgument},
        {"missing folder", [&] { IniFile::writeTo(dir / "HanData" / "x.ini", "S", "k", "1"); }, VbError::kPathNotFound},
        {"a folder where the file should be", [&] { IniFile::readFrom(dir.path(), "S", "k"); },
         VbError::kPathFileAccessError},
        {"no path to save to", [] { IniFile().save(); }, VbError::kBadFileNumber},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorNumberOf(c.call), c.number) << c.what;
    }
    EXPECT_EQ(test_support::ScratchDir::read(path), before);
}

// What an editor reads it must be able to save, and what it saves must read
// back as the same value, however often the two alternate.
TEST_F(IniFileOnDisk, EveryValueReadsBackAsWrittenThroughRepeatedSaves)
{
    const fs::path path = dir / "Tarvekwin.ini";
    const std::string sixQuotes = "\"\"\"x\"\"\"";
    const std::vector<std::string> values{
        "plain",
        sixQuotes,
        "\"quoted\"",
        "'single'",
        "\"",
        "\"\"",
        "\"open",
        "close'",
        "\"mixed'",
        "  spaces around  ",
        " lead",
        "trail\t",
        "in ner",
        "a;b ; c",
        ";starts with a semicolon",
        "[not a section]",
        "k=v",
        "グラウンドアンカー設計・施工基準，同解説",
        "(JGS 4101-2012　平成24年　地盤工学会)", // ideographic space inside
        "　全角空白で囲む　",                    // not a blank for the file
        "ｱﾝｶｰ 表",
        "ソ十能表", // second bytes 0x5C (backslash) in CP932
        "",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE("value [" + value + "]");
        IniFile::writeTo(path, "S", "k", value);
        for (int round = 0; round < 3; ++round) {
            const std::optional<std::string> back = IniFile::readRawFrom(path, "S", "k");
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, value) << "round " << round;
            // An editor saving what it read: the file must not change.
            const std::string before = test_support::ScratchDir::read(path);
            IniFile file(path);
            file.write("S", "k", *back);
            EXPECT_FALSE(file.modified());
            file.save();
            EXPECT_EQ(test_support::ScratchDir::read(path), before);
        }
    }
}

TEST(IniFileRead, ALoneCarriageReturnEndsTheLineSoTheValueCanBeSavedAgain)
{
    // As the profile functions read it: "b=2" after the lone CR is an entry
    // of its own, not a part of a's value.
    const std::string bytes = sjis("[S]\r\na=1\rb=2\r\nc=3\r\r\n[T]\rd=4");
    IniFile file = IniFile::fromBytes(bytes);
    EXPECT_EQ(file.readRaw("S", "a"), "1");
    EXPECT_EQ(file.readRaw("S", "b"), "2");
    EXPECT_EQ(file.readRaw("S", "c"), "3");
    EXPECT_EQ(file.readRaw("T", "d"), "4");
    for (const auto& [key, value] : file.readSection("S")) {
        file.write("S", key, value);
    }
    EXPECT_FALSE(file.modified());
    EXPECT_EQ(file.bytes(), bytes) << "every line end is kept as it was";
    file.write("S", "a", "5");
    EXPECT_EQ(file.bytes(), sjis("[S]\r\na=5\rb=2\r\nc=3\r\r\n[T]\rd=4"));

    // A NUL ends a value for the reader as the writer refuses it.
    IniFile withNul = IniFile::fromBytes(std::string("[S]\r\nk=ab\0cd\r\n", 14));
    EXPECT_EQ(withNul.readRaw("S", "k"), "ab");
    withNul.write("S", "k", "ab");
    EXPECT_FALSE(withNul.modified());
}

TEST_F(IniFileOnDisk, ARefusedValueNamesTheFileSectionAndKey)
{
    const fs::path path = dir.put("SK_07.ini", sjis("[参考文献]\r\n文献=旧\r\n"));
    try {
        IniFile::writeTo(path, "参考文献", "文献", "一行目\r二行目");
        FAIL() << "a line break was written";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kInvalidArgument);
        const std::string text = e.what();
        EXPECT_NE(text.find(path.string()), std::string::npos) << text;
        EXPECT_NE(text.find("[参考文献] 文献"), std::string::npos) << text;
    }
    EXPECT_EQ(errorNumberOf([&] { IniFile::writeTo(path, "参考文献", "文献", std::string("a\0b", 3)); }),
              VbError::kInvalidArgument);
    EXPECT_EQ(IniFile::readRawFrom(path, "参考文献", "文献"), "旧");
}

TEST(IniFileRead, BadBytesFailOnlyWhereTheyMatter)
{
    EXPECT_EQ(errorNumberOf([] { IniFile::fromBytes("[S]\r\nkey=\x83\r\n"); }), IniFile::kInvalidFormat);
    EXPECT_EQ(errorNumberOf([] { IniFile::fromBytes("[\xFF]\r\n"); }), IniFile::kInvalidFormat);
    const IniFile file = IniFile::fromBytes("; \xFF\r\n[S]\r\nstray \xFF line\r\nkey=1\r\n");
    EXPECT_EQ(file.readRaw("S", "key"), "1");
}

} // namespace
} // namespace tarvek
