#include "common/SeqFile.h"

#include "common/VbError.h"
#include "common/cp932.h"
#include "common/notentered.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace tarvek {
namespace {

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

TEST(SeqWriter, WritesEachTypeAsWriteDoes)
{
    struct Case {
        SeqValue value;
        const char* text; // UTF-8 of the expected field
    };
    const Case cases[] = {
        {"アンカー", "\"アンカー\""},
        {"", "\"\""},
        {"12\" pipe", "\"12\"\" pipe\""},
        {std::int16_t{-32768}, "-32768"},
        {std::int32_t{-9999999}, "-9999999"},
        {std::uint8_t{255}, "255"},
        {true, "#TRUE#"},
        {false, "#FALSE#"},
        {2.2f, "2.2"},
        {0.3f, "0.3"},
        {12.0f, "12"},
        {-0.5f, "-0.5"},
        {kNotEnteredCostSingle, "-9E+10"},
        {kNotEnteredSingle, "-1E+38"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.2345678E+07"}, // 7 digits would read back as 12345680
        {1.0f / 3.0f, "0.33333334"},
        {0.1, "0.1"},
        {kNotEnteredDouble, "-1E+308"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SeqWriter writer;
        writer.write({c.value});
        EXPECT_EQ(writer.bytes(), sjis(c.text) + "\r\n");
    }
}

TEST(SeqWriter, SeparatesFieldsAndEndsRecordsWithCrLf)
{
    SeqWriter writer;
    writer.write({"DirOrov BUGAFILE H29_09"});
    writer.write({"アンカー", 1.5f, std::int16_t{3}, false});
    writer.writeEmptyLine();
    writer.printLine("[Webページ参照]");
    EXPECT_EQ(writer.bytes(),
              sjis("\"DirOrov BUGAFILE H29_09\"\r\n\"アンカー\",1.5,3,#FALSE#\r\n\r\n[Webページ参照]\r\n"));

    const std::string before = writer.bytes();
    EXPECT_EQ(errorNumberOf([&] { writer.write({1, "\xF0\x9F\x98\x80"}); }), VbError::kInvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { writer.printLine("\xF0\x9F\x98\x80"); }), VbError::kInvalidArgument);
    EXPECT_EQ(writer.bytes(), before) << "a refused record leaves nothing behind";
}

TEST(SeqFile, RoundTripsThroughTheDisk)
{
    test_support::ScratchDir dir;
    const float third = 1.0f / 3.0f;
    SeqWriter writer;
    writer.write({"DirOrov PRICEINFOFILE H29_10"});
    writer.write({"2024/04/01 単価改定「ＳＩ」", "", "φ2\" 鋼管, 100mm"});
    writer.write({kNotEnteredCostSingle, kNotEnteredInteger, -1.25f, third});
    writer.write({kNotEnteredDouble, 0.1, std::uint8_t{7}, true, false});
    writer.write({"二行の\r\n説明"});
    writer.save(dir / "Tanka.t140");

    SeqReader reader = SeqReader::open(dir / "Tanka.t140");
    EXPECT_EQ(reader.readText(), "DirOrov PRICEINFOFILE H29_10");
    EXPECT_EQ(reader.readText(), "2024/04/01 単価改定「ＳＩ」");
    EXPECT_EQ(reader.readText(), "");
    EXPECT_EQ(reader.readText(), "φ2\" 鋼管, 100mm");
    EXPECT_EQ(reader.readSingle(), kNotEnteredCostSingle);
    EXPECT_EQ(reader.readInteger(), kNotEnteredInteger);
    EXPECT_EQ(reader.readSingle(), -1.25f);
    EXPECT_EQ(reader.readSingle(), third);
    EXPECT_EQ(reader.readDouble(), kNotEnteredDouble);
    EXPECT_EQ(reader.readDouble(), 0.1);
    EXPECT_EQ(reader.readByte(), 7);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_FALSE(reader.readBoolean());
    EXPECT_EQ(reader.readText(), "二行の\r\n説明");
    EXPECT_TRUE(reader.eof());
    EXPECT_EQ(errorNumberOf([&] { reader.readText(); }), VbError::kInputPastEnd);
}

TEST(SeqReader, ReadsFieldsAsInputDoes)
{
    // LF and CR LF lines, blanks around fields, an empty line, an empty
    // field, unquoted text, text after a closing quote (dropped).
    SeqReader reader("  12 , \"a,b\"\n\r\n-3.5,,plain text \r\n\"q\" junk,#FALSE#\r\n1D+02,\"7\"");
    struct Step {
        SeqField::Kind kind;
        const char* text;
    };
    const Step steps[] = {
        {SeqField::Kind::Unquoted, "12"},  {SeqField::Kind::Quoted, "a,b"},          {SeqField::Kind::Unquoted, "-3.5"},
        {SeqField::Kind::Unquoted, ""},    {SeqField::Kind::Unquoted, "plain text"}, {SeqField::Kind::Quoted, "q"},
        {SeqField::Kind::Hashed, "FALSE"}, {SeqField::Kind::Unquoted, "1D+02"},      {SeqField::Kind::Quoted, "7"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        const SeqField field = reader.readField();
        EXPECT_EQ(field.kind, s.kind);
        EXPECT_EQ(field.text, s.text);
    }
    EXPECT_TRUE(reader.eof());
}

TEST(SeqReader, ConvertsFieldsToTheTypeAskedFor)
{
    struct Case {
        const char* field;
        std::function<double(SeqReader&)> read;
        double expected; // NAN: an error is expected
        int error;
    };
    const auto integer = [](SeqReader& r) { return static_cast<double>(r.readInteger()); };
    const auto byte = [](SeqReader& r) { return static_cast<double>(r.readByte()); };
    const auto single = [](SeqReader& r) { return static_cast<double>(r.readSingle()); };
    const auto boolean = [](SeqReader& r) { return r.readBoolean() ? 1.0 : 0.0; };
    const double error = std::nan("");
    const Case cases[] = {
        {"2.5", integer, 2, 0}, // halves to even
        {"3.5", integer, 4, 0},
        {"-32768", integer, -32768, 0},
        {"", integer, 0, 0},
        {"#TRUE#", integer, -1, 0},
        {"1D+02", integer, 100, 0},
        {"\"42\"", integer, 42, 0},
        {"32768", integer, error, VbError::kOverflow},
        {"abc", integer, error, VbError::kTypeMismatch},
        {"#NULL#", integer, error, VbError::kTypeMismatch},
        {"255", byte, 255, 0},
        {"256", byte, error, VbError::kOverflow},
        {"-1", byte, error, VbError::kOverflow},
        {"-9E+10", single, static_cast<double>(kNotEnteredCostSingle), 0},
        {"1E+39", single, error, VbError::kOverflow},
        {"#FALSE#", boolean, 0, 0},
        {"True", boolean, 1, 0},
        {"-1", boolean, 1, 0},
        {"0", boolean, 0, 0},
        {"yes", boolean, error, VbError::kTypeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        SeqReader reader(std::string(c.field) + ",\"next\"\r\n");
        if (c.error == 0) {
            EXPECT_EQ(c.read(reader), c.expected);
        } else {
            EXPECT_EQ(errorNumberOf([&] { c.read(reader); }), c.error);
        }
        EXPECT_EQ(reader.readText(), "next") << "the field is consumed either way";
    }
}

TEST(SeqReader, LineInputTakesWholeLines)
{
    SeqReader reader(sjis("\"自動保存のためのIniファイル\"\r\n\r\n1\nlast\rafter"));
    const char* const lines[] = {"\"自動保存のためのIniファイル\"", "", "1", "last", "after"};
    for (const char* line : lines) {
        EXPECT_EQ(reader.readLine(), line);
    }
    EXPECT_TRUE(reader.eof());
    EXPECT_EQ(errorNumberOf([&] { reader.readLine(); }), VbError::kInputPastEnd);
}

TEST(SeqReader, ATruncatedFileIsAnErrorNotADefault)
{
    SeqWriter writer;
    writer.write({"DirOrov BUGAFILE H29_09"});
    writer.write({std::int16_t{2}});
    writer.write({1.5f});
    writer.write({2.5f});
    writer.write({"長い説明の文字列"});
    const std::string whole = writer.bytes();

    // Cut after the count: the list it announces is short.
    SeqReader shortList(whole.substr(0, whole.find("1.5")));
    EXPECT_EQ(shortList.readText(), "DirOrov BUGAFILE H29_09");
    EXPECT_EQ(shortList.readInteger(), 2);
    EXPECT_EQ(errorNumberOf([&] { shortList.readSingle(); }), VbError::kInputPastEnd);

    // Cut inside the closing text.
    SeqReader cutText(whole.substr(0, whole.size() - 6));
    for (int i = 0; i < 4; ++i) {
        cutText.readField();
    }
    try {
        cutText.readText();
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kInputPastEnd);
        EXPECT_NE(std::string(e.what()).find("5 行目"), std::string::npos) << e.what();
    }
}

TEST(SeqReader, ReportsBadBytesAndMissingFiles)
{
    SeqReader bad("\"ok\"\r\n\"\x83\"\r\n");
    EXPECT_EQ(bad.readText(), "ok");
    EXPECT_EQ(errorNumberOf([&] { bad.readText(); }), SeqReader::kInvalidFormat);

    test_support::ScratchDir dir;
    EXPECT_EQ(errorNumberOf([&] { SeqReader::open(dir / "Bugakari.b140"); }), VbError::kFileNotFound);
}

} // namespace
} // namespace tarvek
