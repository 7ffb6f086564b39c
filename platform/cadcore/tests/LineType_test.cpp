/*
 * Pins how line types are built, numbered, searched and turned into text. The table tests fill a
 * CLTypeArray, mostly through SetDefaultLType, and rely on the position of an entry being its id,
 * so the expected indexes in the search test follow the order of the default rows. The CLineType2
 * tests go through its constructors: short ones that take the millimetre width from the shared
 * width table, a full one with explicit width and segments, and one that reads a profile string.
 * The CLineType tests cover the static conversions between colours and DXF indexes.
 */
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/LineType.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

using tarvek::cad::CadError;
using tarvek::cad::CLineType;
using tarvek::cad::CLineType2;
using tarvek::cad::CLTypeArray;
using tarvek::cad::ColorRef;

// Expected state of one default entry. Colours are COLORREF values with blue in the high byte, so
// 0xFF0000 is blue and 0xFFFF00 is cyan.
struct DefaultLineTypeRow {
    const char* name;
    int pattern;
    int width;
    ColorRef print;
    ColorRef disp;
    double widthMm;
    std::vector<double> segments;
};

TEST(CLTypeArrayTest, TheNineDefaultLineTypesInTheirOrder)
{
    // The position of a row is the id checked below. SerchIndexByTheChosenParts counts on this
    // order too, so inserting or moving a row shifts its expected results.
    const std::vector<DefaultLineTypeRow> rows = {
        {"直線", 0, 3, 0x008000, 0x00FF00, 0.25, {}},
        {"直線", 0, 2, 0x000000, 0xFFFFFF, 0.18, {}},
        {"直線", 0, 1, 0xFF0000, 0xFFFF00, 0.13, {}},
        {"直線", 0, 1, 0xFF00FF, 0xFF00FF, 0.13, {}},
        {"点線", 2, 1, 0xFF0000, 0xFFFF00, 0.13, {4.0, 4.0}},
        {"破線", 1, 1, 0xFF0000, 0xFFFF00, 0.13, {10.5, 2.1}},
        {"1点鎖線", 3, 1, 0xFF0000, 0xFFFF00, 0.13, {31.5, 6.3, 6.3, 6.3}},
        {"2点鎖線", 4, 1, 0xFF0000, 0xFFFF00, 0.13, {29.0, 5.8, 5.8, 5.8, 5.8, 5.8}},
        {"直線", 0, 1, 0x000000, 0xFFFFFF, 0.13, {}},
    };
    CLTypeArray table;
    EXPECT_EQ(table.GetSize(), 0);
    table.SetDefaultLType();
    // Fatal on purpose: with another size the loop would run past the table or compare the wrong
    // rows.
    ASSERT_EQ(table.GetSize(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const DefaultLineTypeRow& row = rows[static_cast<std::size_t>(i)];
        const CLineType2* t = table.GetLtype(i);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetName(), row.name);
        EXPECT_EQ(t->GetPattern(), row.pattern);
        EXPECT_EQ(t->GetWidth(), row.width);
        EXPECT_EQ(t->GetPrintColor(), row.print);
        EXPECT_EQ(t->GetDispColor(), row.disp);
        // Follows from the width number through the shared table: number 3 reads index 2, which is
        // 0.25.
        EXPECT_EQ(t->GetWidthMm(), row.widthMm);
        EXPECT_EQ(std::vector<double>(t->GetSegments().begin(), t->GetSegments().end()), row.segments);
        EXPECT_EQ(t->GetColorSwitch(), 0);
        EXPECT_EQ(t->GetDXFColorKind(), 0);
        EXPECT_EQ(t->GetID(), i);
        EXPECT_EQ(t->GetSenSyakudo(), (std::array<double, 4>{1.0, 1.0, 1.0, 1.0}));
    }
    EXPECT_EQ(table.GetLtype(-1), nullptr);
    EXPECT_EQ(table.GetLtype(9), nullptr);
}

TEST(CLTypeArrayTest, AddLineTypeAfterTheDefaultsGivesNineThenTen)
{
    CLTypeArray table;
    table.SetDefaultLType();
    // Defaults hold ids 0 to 8, so the next free place is 9. AddLineType returns the index it
    // used.
    EXPECT_EQ(table.AddLineType(CLineType2("細線", 0, 1, 0x0000FF, 0x0000FF, 0)), 9);
    EXPECT_EQ(table.AddLineType(CLineType2("太線", 0, 5, 0x0000FF, 0x0000FF, 0)), 10);
    EXPECT_EQ(table.GetSize(), 11);
    EXPECT_EQ(table.GetLtype(9)->GetName(), "細線");
    EXPECT_EQ(table.GetLtype(10)->GetID(), 10);
    EXPECT_EQ(table.GetLtype(10)->GetWidthMm(), 0.5);
}

TEST(CLTypeArrayTest, InitLTypeEmptiesAndAddingStartsAtZero)
{
    CLTypeArray table;
    table.SetDefaultLType();
    table.InitLType();
    EXPECT_EQ(table.GetSize(), 0);
    EXPECT_EQ(table.GetLtype(0), nullptr);
    // Numbering restarts from the current size, with no counter surviving InitLType; otherwise
    // this would be 9.
    EXPECT_EQ(table.AddLineType(CLineType2()), 0);
}

TEST(CLTypeArrayTest, SizedTableTakesEntriesAndRenumbers)
{
    CLTypeArray table;
    table.SetSize(3);
    EXPECT_EQ(table.GetSize(), 3);
    // Entries made by SetSize have no id yet. SetAt stamps the one it fills, and SetSequentialID
    // numbers the rest.
    EXPECT_EQ(table.GetLtype(2)->GetID(), -1);
    table.SetAt(2, CLineType2("破線", 1, 2, 0xFF0000, 0xFFFF00, 0));
    EXPECT_EQ(table.GetLtype(2)->GetName(), "破線");
    EXPECT_EQ(table.GetLtype(2)->GetID(), 2);
    // 3 is one past the last index of a table of three: SetAt throws where GetLtype answers an
    // outside index with null.
    EXPECT_THROW(table.SetAt(3, CLineType2()), CadError);
    EXPECT_THROW(table.SetAt(-1, CLineType2()), CadError);
    table.SetSequentialID();
    EXPECT_EQ(table.GetLtype(0)->GetID(), 0);
    EXPECT_EQ(table.GetLtype(2)->GetID(), 2);
    // A negative size counts as zero and does not throw.
    table.SetSize(-4);
    EXPECT_EQ(table.GetSize(), 0);
}

// One table for the DXF lineweight and the SXF width bins: width number 3
// is 0.25 mm, so its lineweight is 25 hundredths.
TEST(CLineType2Test, TheSharedWidthTable)
{
    // Indexed by width number minus one, hence the i + 1 in the way back. An exact table width
    // belongs to its own bin, not to the one below.
    const std::array<double, 9> widths{0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CLineType2::GetLogWidth(i), widths[static_cast<std::size_t>(i)]);
        EXPECT_EQ(CLineType2::WidthNumberFromMm(widths[static_cast<std::size_t>(i)]), i + 1);
    }
    // Indexes outside 0 to 8 are clamped to the nearest end.
    EXPECT_EQ(CLineType2::GetLogWidth(-1), 0.13);
    EXPECT_EQ(CLineType2::GetLogWidth(9), 2.0);
    // The cast truncates, so the small addend keeps a product that lands just under a whole number
    // from losing a unit: 25.000001 becomes 25.
    EXPECT_EQ(static_cast<int>(CLineType2::GetLogWidth(3 - 1) * 100 + 0.000001), 25);
    EXPECT_EQ(static_cast<int>(CLineType2::GetLogWidth(9 - 1) * 100 + 0.000001), 200);
}

TEST(CLineType2Test, WidthBinsOfMillimetres)
{
    struct Row {
        double mm;
        int number;
    };
    // A bin reaches from its table width up to the next one, without rounding to the nearest:
    // 0.249 is still number 2 because number 3 starts at 0.25. Below 0.13 the answer is 1, and
    // from 2.0 upwards it is 9.
    const std::vector<Row> rows = {
        {0.0, 1},   {0.1, 1}, {0.179, 1}, {0.18, 2}, {0.2, 2}, {0.249, 2}, {0.3, 3},
        {0.349, 3}, {0.4, 4}, {0.6, 5},   {0.8, 6},  {1.2, 7}, {1.999, 8}, {3.5, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mm);
        EXPECT_EQ(CLineType2::WidthNumberFromMm(r.mm), r.number);
    }
}

TEST(CLineType2Test, WidthNumberOutsideOneToNineKeepsANumberAndATableWidth)
{
    // The number is stored as given and only the table lookup is clamped: 0 looks up index -1 and
    // gets 0.13, while 12 looks up index 11 and gets 2.0.
    const CLineType2 zero("old", 0, 0, 0, 0, 0);
    EXPECT_EQ(zero.GetWidth(), 0);
    EXPECT_EQ(zero.GetWidthMm(), 0.13);
    const CLineType2 big("old", 0, 12, 0, 0, 0);
    EXPECT_EQ(big.GetWidth(), 12);
    EXPECT_EQ(big.GetWidthMm(), 2.0);
}

TEST(CLineType2Test, FullConstructorTakesAtMostTwentySegments)
{
    // Values run from 1 to 25, so 20.0 at index 19 shows that the first twenty were kept, in
    // order.
    std::vector<double> many(25);
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i] = static_cast<double>(i + 1);
    }
    // 0.4 is no table width (number 4 stands for 0.35), which shows that the explicit millimetres
    // win over the lookup.
    const CLineType2 t("長い", 1, 4, 0.4, 0x0000FF, 0x00FFFF, 25, many, 0);
    EXPECT_EQ(t.GetSegmentCount(), 20);
    EXPECT_EQ(t.GetSegments()[19], 20.0);
    EXPECT_EQ(t.GetWidthMm(), 0.4);
    EXPECT_EQ(t.GetWidth(), 4);

    const CLineType2 none("無し", 1, 4, 0.4, 0, 0, -3, many, 0);
    EXPECT_EQ(none.GetSegmentCount(), 0);
}

TEST(CLineType2Test, FullConstructorRefusesBadSegmentsAndWidths)
{
    const std::array<double, 2> two{1.0, 2.0};
    // The count asks for three segments but only two are supplied.
    EXPECT_THROW(CLineType2("x", 1, 1, 0.13, 0, 0, 3, two, 0), CadError);
    const std::array<double, 2> nan{1.0, std::numeric_limits<double>::quiet_NaN()};
    // Caught by hand because EXPECT_THROW checks the type only, and the kind must tell a
    // non-finite value from a negative one.
    try {
        CLineType2("x", 1, 1, 0.13, 0, 0, 2, nan, 0);
        FAIL() << "a NaN segment was taken";
    } catch (const CadError& e) {
        EXPECT_EQ(e.kind(), CadError::Kind::NonFinite);
    }
    const std::array<double, 2> negative{1.0, -2.0};
    try {
        CLineType2("x", 1, 1, 0.13, 0, 0, 2, negative, 0);
        FAIL() << "a negative segment was taken";
    } catch (const CadError& e) {
        EXPECT_EQ(e.kind(), CadError::Kind::InvalidArgument);
    }
    // The segment count is 0 here, so the width alone causes the refusal.
    EXPECT_THROW(CLineType2("x", 1, 1, -0.1, 0, 0, 0, two, 0), CadError);
    EXPECT_THROW(CLineType2("x", 1, 1, std::numeric_limits<double>::infinity(), 0, 0, 0, two, 0), CadError);
}

TEST(CLineType2Test, SetDefaultSegmentFollowsThePattern)
{
    std::array<double, 3> three{9.0, 9.0, 9.0};
    // Starts with three segments that no pattern uses, so the four expected below prove
    // replacement and not appending.
    CLineType2 t("x", 3, 1, 0.13, 0, 0, 3, three, 0);
    t.SetDefaultSegment();
    EXPECT_EQ(std::vector<double>(t.GetSegments().begin(), t.GetSegments().end()),
              (std::vector<double>{31.5, 6.3, 6.3, 6.3}));
    // Pattern 7 has no default segments, so the four set before must be cleared, not left behind.
    t.SetPattern(7);
    t.SetDefaultSegment();
    EXPECT_EQ(t.GetSegmentCount(), 0);
}

TEST(CLineType2Test, ScaleValuesColourKindAndPens)
{
    CLineType2 t("直線", 0, 3, 0x008000, 0x00FF00, 0);
    t.SetSenSyakudo(1.0, 0.5, 2.0, 10.0);
    EXPECT_EQ(t.GetSenSyakudo(), (std::array<double, 4>{1.0, 0.5, 2.0, 10.0}));
    EXPECT_THROW(t.SetSenSyakudo(1.0, std::numeric_limits<double>::quiet_NaN(), 1.0, 1.0), CadError);
    // The refused call left the earlier second value in place.
    EXPECT_EQ(t.GetSenSyakudo()[1], 0.5);
    t.SetDXFColorKind(2);
    EXPECT_EQ(t.GetDXFColorKind(), 2);
    // Both pens take the millimetre width, 0.25 for number 3, and differ only in which colour they
    // carry.
    EXPECT_EQ(t.GetDispPen(), (tarvek::cad::LinePen{0x00FF00, 0.25, 0}));
    EXPECT_EQ(t.GetPrintPen(), (tarvek::cad::LinePen{0x008000, 0.25, 0}));
}

TEST(CLineTypeTest, DxfColourIndexOfAColour)
{
    struct Row {
        ColorRef color;
        int index;
    };
    // A colour gets the index with the smallest sum of squared channel differences. For grey 64,
    // index 250 is 3 * 13^2 = 507 away and index 8 is 3 * 64^2 = 12288 away. Black and white share
    // index 7.
    const std::vector<Row> rows = {
        {0x0000FF, 1},
        {0x00FFFF, 2},
        {0x00FF00, 3},
        {0xFFFF00, 4},
        {0xFF0000, 5},
        {0xFF00FF, 6},
        {0x000000, 7},
        {0xFFFFFF, 7},
        {0x808080, 8},
        {0xC0C0C0, 9},
        // dark green (g 128): 1 from 94's (0, 127, 0)
        {0x008000, 94},
        // dark red (r 128): 1 from 14's (127, 0, 0)
        {0x000080, 14},
        // grey 64: 3 * 13^2 from 250's grey 51, nearer than 8's grey 128
        {0x404040, 250},
        // grey 160: 3 * 30^2 from 253's grey 130 and from 254's grey 190,
        // the lower index
        {0xA0A0A0, 253},
        // orange (255, 127, 0): 30's (255, 127, 0) exactly
        {0x007FFF, 30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.color);
        EXPECT_EQ(CLineType::GetRGBToDxf(r.color), r.index);
    }
}

TEST(CLineTypeTest, DxfIndexToColour)
{
    // Palette colours as COLORREF (0x00BBGGRR): 1 red, 5 blue, 30 orange
    // (255, 127, 0), 250 grey 51; outside 1 to 255 white.
    EXPECT_EQ(CLineType::GetDxfRGB(1), 0x0000FFu);
    EXPECT_EQ(CLineType::GetDxfRGB(5), 0xFF0000u);
    EXPECT_EQ(CLineType::GetDxfRGB(30), 0x007FFFu);
    EXPECT_EQ(CLineType::GetDxfRGB(250), 0x333333u);
    EXPECT_EQ(CLineType::GetDxfRGB(0), 0xFFFFFFu);
    EXPECT_EQ(CLineType::GetDxfRGB(256), 0xFFFFFFu);
}

TEST(CLineType2Test, ProfileStringOfADashedLine)
{
    const CLineType2 t("破線", 1, 1, 0xFF0000, 0xFFFF00, 0);
    // Field order: pattern, width number, millimetres, print colour, display colour, the
    // constructor's last argument, segment count, the segments, name. Colours are six hex digits
    // in COLORREF order.
    EXPECT_EQ(t.MakeProfileString(), "1;1;0.13;FF0000;FFFF00;0;2;10.5;2.1;破線");
    const CLineType2 solid("直線", 0, 3, 0x008000, 0x00FF00, 1);
    EXPECT_EQ(solid.MakeProfileString(), "0;3;0.25;008000;00FF00;1;0;直線");
}

TEST(CLineType2Test, ProfileStringReadsBackWithANameHoldingSemicolons)
{
    // The last value is the double just above 0.3, so the text must keep enough digits to tell the
    // two apart.
    const std::array<double, 3> segs{0.1, 0.2, 0.30000000000000004};
    // 1.05 differs from the 1.0 of width number 7, so the millimetres have to come from the text.
    // The name can hold semicolons because it is the last field and takes all that remains.
    const CLineType2 t("a;b;", 2, 7, 1.05, 0x123456, 0xABCDEF, 3, segs, 1);
    const CLineType2 back(t.MakeProfileString());
    EXPECT_EQ(back, t);
    EXPECT_EQ(back.GetName(), "a;b;");
}

TEST(CLineType2Test, EveryDefaultLineTypeReadsBackFromItsProfileString)
{
    CLTypeArray table;
    table.SetDefaultLType();
    for (int i = 0; i < table.GetSize(); ++i) {
        SCOPED_TRACE(i);
        CLineType2 back(table.GetLtype(i)->MakeProfileString());
        // The string carries no id, so a type read from it starts at -1 and gets its place before
        // the comparison.
        EXPECT_EQ(back.GetID(), -1);
        back.SetID(i);
        EXPECT_EQ(back, *table.GetLtype(i));
    }
}

TEST(CLineType2Test, UnreadableProfileStringGivesASolidLineNamedByIt)
{
    // Among the causes: three segments announced with two present, a pattern that is no number, a
    // colour above 0xFFFFFF, a negative width, and a count above the limit of twenty.
    for (const char* text : {"", "レイヤ基本線種", "1;1;0.13;FF0000;FFFF00;0;3;10.5;2.1;", "x;1;0.13;0;0;0;0;n",
                             "1;1;0.13;1000000;0;0;0;n", "1;1;-1;0;0;0;0;n", "1;1;0.13;0;0;0;21;n"}) {
        SCOPED_TRACE(text);
        // Braces are needed: with parentheses this line would declare a function.
        const CLineType2 t{std::string(text)};
        EXPECT_EQ(t.GetName(), text);
        EXPECT_EQ(t.GetPattern(), 0);
        EXPECT_EQ(t.GetWidth(), 1);
        EXPECT_EQ(t.GetPrintColor(), 0x000000u);
        EXPECT_EQ(t.GetDispColor(), 0xFFFFFFu);
        EXPECT_EQ(t.GetSegmentCount(), 0);
    }
}

TEST(CLTypeArrayTest, SerchIndexByTheChosenParts)
{
    CLTypeArray table;
    table.SetDefaultLType();
    // Shape and colours of the default dashed line, another name.
    const CLineType2 dashed("破線もどき", 1, 1, 0xFF0000, 0xFFFF00, 0);
    // The three flags switch on name, width number and colours. Entry 2 has the same width and
    // colours but is solid, so the pattern is compared here as well.
    EXPECT_EQ(table.SerchIndex(dashed, 0, 1, 1), 5);
    EXPECT_EQ(table.SerchIndex(dashed, 1, 1, 1), -1);
    // The last default differs from the second by its width number only.
    const CLineType2 thin("x", 0, 1, 0x000000, 0xFFFFFF, 0);
    EXPECT_EQ(table.SerchIndex(thin, 0, 1, 1), 8);
    // Without the width, entry 1 matches before entry 8: the lowest index wins.
    EXPECT_EQ(table.SerchIndex(thin, 0, 0, 1), 1);
    const CLineType2 otherColour("x", 0, 1, 0x0000FF, 0xFFFFFF, 0);
    EXPECT_EQ(table.SerchIndex(otherColour, 0, 1, 1), -1);
    EXPECT_EQ(table.SerchIndex(otherColour, 0, 1, 0), 2);
    // By name alone nothing else counts, not even the pattern, which is 5 here and 2 in the entry
    // found.
    EXPECT_EQ(table.SerchIndex(CLineType2("点線", 5, 5, 1, 1, 1), 1, 0, 0), 4);
    // Equal to entry 8 in pattern, width and colours; the constructor's last argument alone
    // prevents the match.
    CLineType2 switched("x", 0, 1, 0x000000, 0xFFFFFF, 1);
    EXPECT_EQ(table.SerchIndex(switched, 0, 1, 1), -1);
}

TEST(CLTypeArrayTest, TablesCompareByTheirLineTypes)
{
    CLTypeArray a;
    CLTypeArray b;
    a.SetDefaultLType();
    b.SetDefaultLType();
    EXPECT_EQ(a, b);
    // GetLtype points into the table, so this edits the entry in place.
    b.GetLtype(4)->SetDXFColorKind(1);
    EXPECT_NE(a, b);
}

} // namespace
