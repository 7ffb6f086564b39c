// Every entity kind written as AC1015 and as AC1021 and read back: equal
// within kRtTol paper millimetres (the numbers are written to sixteen
// significant digits, so only that, the mapping's arithmetic and the degree
// conversion of angles leave anything, far below a micrometre).

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/DxfReader.h"
#include "platform/cadhost/engine/DxfStroke.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {
namespace {

// An absolute bound, not a relative one. The tests also apply it to angles, radii and text
// spacing, so it suits the small values used here and would be too strict for very large
// coordinates.
constexpr double kRtTol = 1e-9;

// The name becomes the last part of the test's name, so it must be unique in the list and hold
// only characters that GoogleTest accepts there. It is kept as a plain pointer, so it has to be a
// literal or something else that lives as long.
struct RtParam {
    DxfVersion version;
    const char* name;
};

// GoogleTest builds a new fixture for each test and version, so nothing carries over between
// tests. Within one test the line types and layers are shared by all round trips, while text and
// read hold the last trip only.
class DxfRoundTrip : public ::testing::TestWithParam<RtParam> {
protected:
    DxfRoundTrip()
    {
        // This has to come before any round trip: RoundTrip dereferences the table's entry for the
        // stroke's line type without testing it.
        lineTypes.SetDefaultLType();
        // Metres at 1:500 with both origins off (0, 0): every coordinate
        // goes through the mapping and back.
        place.scale = 500.0;
        // With these two values one paper millimetre stands for 500 / 1000 = 0.5 m, so lengths as
        // well as positions change on the way out and must be scaled back on the way in.
        place.divisor = 1000.0;
        place.paperOrigin = CDPoint(10.0, -5.0);
        place.realOrigin = CDPoint(1000.0, 2000.0);
    }

    // Writes the entity with its line type's print pen on layer 3, reads
    // the file back and returns what the readers make of it.
    std::vector<std::unique_ptr<CStroke>> RoundTrip(const CStroke& s)
    {
        // A fresh database for each call: entities and blocks of an earlier stroke would otherwise
        // be written again, and the counts the tests check would grow.
        DxfDatabase db;
        // A by-layer stroke has line type -1, which is no index into the table. Type 0 then
        // supplies the pen and the type for WriteDxf, while the stroke itself still says -1.
        const int lt = s.GetLineType() < 0 ? 0 : s.GetLineType();
        const CLineType2& type = *lineTypes.GetLtype(lt);
        // The layer is named for number 3, which RtAttrs sets and RtExpectCommon expects back. The
        // three have to be changed together.
        db.AddLayer({"LAYER3", 94, "Continuous", 25});
        WriteDxf(s, db, place, "LAYER3", type.GetPrintPen(), type, &lineTypes);
        // The tested version matters at this one step. The database before it is filled the same
        // way for both versions.
        text = FormatDxf(db, GetParam().version);
        read = ReadDxfText(text, "rt.dxf");
        // The reader gets the same line type table that the writer used, so a line type index
        // means the same on both sides and can be compared directly.
        dxfLTypes ctx{&lineTypes, &layers, 0, {}};
        std::vector<std::unique_ptr<CStroke>> out;
        for (const DxfEntity& e : read->entities) {
            // An INSERT can yield several strokes, any other entity at most one, so the two go
            // through different readers and are gathered in file order.
            if (e.type == "INSERT") {
                if (auto list = GetDxfInsertBlock(e, *read, ctx, place)) {
                    // The list goes out of scope at the end of this branch, so its strokes are
                    // cloned for the caller.
                    for (int i = 0; i < list->GetCount(); ++i) {
                        out.push_back(list->GetAt(i).Clone());
                    }
                }
                continue;
            }
            // An entity that gives no stroke is skipped without a word. The ASSERT macros need a
            // void function and cannot be used here, so callers check the size of the result,
            // which shows lost entities as well as surplus ones.
            if (auto r = StrokeFromDxf(e, *read, ctx, place)) {
                out.push_back(std::move(r));
            }
        }
        return out;
    }

    static void RtExpectNear(const CDPoint& a, const CDPoint& b)
    {
        EXPECT_NEAR(a.x, b.x, kRtTol);
        EXPECT_NEAR(a.y, b.y, kRtTol);
    }
    // The layer is compared with the literal 3, not with the wanted stroke's. All these attributes
    // are matched exactly, since none of them goes through the coordinate mapping.
    static void RtExpectCommon(const CStroke& got, const CStroke& want)
    {
        EXPECT_EQ(got.GetLineType(), want.GetLineType());
        EXPECT_EQ(got.GetLayer(), 3);
        EXPECT_EQ(got.GetGroupID(), want.GetGroupID());
        EXPECT_EQ(got.GetScale(), want.GetScale());
        EXPECT_EQ(got.GetFillColor(), want.GetFillColor());
        EXPECT_EQ(got.GetEntName(), want.GetEntName());
    }

    CLTypeArray lineTypes;
    CLayerActivation layers;
    DxfPlacement place;
    // The file text of the last RoundTrip call. A search in it after a loop sees the last stroke
    // of that loop only.
    std::string text;
    // Null until the first RoundTrip call and replaced by each later one, so references into it do
    // not survive another trip.
    std::unique_ptr<DxfDatabase> read;
};

// Layer, group, scale and fill colour get four different numbers, so a reader that mixed up two of
// them would fail. The name is not ASCII and so has to survive the text encoding of both versions.
template <typename T> void RtAttrs(T& s, int lineType)
{
    s.SetLineType(lineType);
    s.SetLayer(3);
    s.SetGroupID(17);
    s.SetScale(200);
    s.SetFillColor(5);
    s.SetEntName("名前");
}

struct RtNumberRow {
    double value;
    const char* written;
};

// At most sixteen significant digits (the exact text when it is shorter),
// trailing zeros dropped, a point kept: a seventeenth digit is rounding
// noise, written for every third number of a drawing.
TEST(DxfNumber, AtMostSixteenSignificantDigits)
{
    // 10.0 shows the point being added to a whole number, while 1e-20 gets none because its
    // exponent already marks it as a real number.
    const RtNumberRow rows[] = {
        // 0.30000000000000004: the 17th digit 4 rounds away.
        {0.1 + 0.2, "0.3"},
        // 33.333333333333336: the 17th digit 6 rounds the 16th up.
        {100.0 / 3.0, "33.33333333333334"},
        // 24.920000000000005 (24.92000000000000525...): up as well.
        {24.920000000000005, "24.92000000000001"},
        {10.0, "10.0"},
        {-2.5, "-2.5"},
        {1e-20, "1e-20"},
        {0.0, "0.0"},
    };
    for (const RtNumberRow& row : rows) {
        SCOPED_TRACE(row.written);
        EXPECT_EQ(DxfNumber(row.value), row.written);
    }
}

// The text of a number is the rule's for every value, whichever way it is
// found: the shortest exact text as std::to_chars gives it when it has at
// most sixteen digits, else sixteen, with a point or an exponent always.
// The rule is worked here from the standard library, on short decimals of
// every size and sign (the short way), their neighbours one step away and
// values of any digits (the general way).
TEST(DxfNumber, EveryValueAsTheRuleWritesIt)
{
    auto rule = [](double v) {
        char buf[40];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double, in fixed or exponent form, whichever is shorter. Forty characters hold either
        // form, and the sixteen-digit one below.
        char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
        int digits = 0;
        bool leading = true;
        // Counts digits from the first nonzero one up to the exponent: 0.00105 has three. The flag
        // is updated before the count, so the first nonzero digit is itself counted, and zeros
        // after it count too.
        for (const char* c = buf; c != end && *c != 'e'; ++c) {
            leading = leading && (*c < '1' || *c > '9');
            digits += (*c >= '0' && *c <= '9' && !leading) ? 1 : 0;
        }
        if (digits > 16) {
            end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 16).ptr;
        }
        std::string s(buf, end);
        // Tested after the rounding, because rounding can remove the point: 10.000000000000002 has
        // seventeen digits, becomes "10" at sixteen and ends as "10.0".
        if (s.find_first_of(".e") == std::string::npos) {
            s += ".0";
        }
        // Negative zero compares equal to 0.0 as well, so it is written without its sign, where
        // to_chars would give "-0".
        return v == 0.0 ? std::string("0.0") : s;
    };
    std::vector<double> values;
    const double tens[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1e6};
    for (long long m : {1LL, 5LL, 9LL, 10LL, 12LL, 99LL, 100LL, 105LL, 1200LL, 99999LL, 100000LL, 123456789LL,
                        999999999LL, 1000000000LL, 99999999999999LL, 100000000000000LL, 12345678901234LL}) {
        for (const double ten : tens) {
            for (const double sign : {1.0, -1.0}) {
                const double v = sign * static_cast<double>(m) / ten;
                // The value 2.0 * v lies beyond v on the same side of zero, so the two neighbours
                // are one step towards zero and one step away from it for either sign.
                values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 2.0 * v)});
            }
        }
    }
    // This range crosses the places where the shortest text changes form: 0.001 stays fixed but
    // 0.0001 becomes 1e-04, and 10000 gives 10000.0 but 100000 gives 1e+05.
    for (int e = -8; e <= 16; ++e) {
        const double p = std::pow(10.0, e);
        values.insert(values.end(), {p, -p, std::nextafter(p, 0.0), std::nextafter(p, 2.0 * p), 9.5 * p, 0.5 * p});
    }
    // The seed is fixed and the standard defines this generator's output, so each run tests the
    // same values and a failure can be repeated.
    std::mt19937_64 random(68);
    for (int i = 0; i < 200000; ++i) {
        // Decimals of up to six places and twelve digits, and doubles of
        // every exponent.
        const long long m = static_cast<long long>(random() % 1000000000000ULL);
        values.push_back((i % 2 ? -1.0 : 1.0) * static_cast<double>(m) / tens[random() % 7]);
        double any = 0.0;
        const std::uint64_t bits = random();
        // Random bits taken as a double reach very large and very small magnitudes alike.
        // Infinities and NaNs turn up among them and are left out, as the rule covers finite
        // values.
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) {
            values.push_back(any);
        }
    }
    int wrong = 0;
    for (const double v : values) {
        // The counter moves only on a mismatch. All mismatches are counted but just the first ten
        // are printed, so a broad failure does not flood the log.
        if (DxfNumber(v) != rule(v) && ++wrong <= 10) {
            ADD_FAILURE() << std::to_string(v) << ": " << DxfNumber(v) << " != " << rule(v);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A number read is the double std::from_chars gives for it, whichever way
// it is found: short decimals of every length and sign (the short way) and
// longer ones, exponents and what is no number (the general way).
TEST(DxfNumber, EveryTextReadAsTheStandardLibraryReadsIt)
{
    // The reference for reading. std::from_chars takes no leading plus, so one is removed first;
    // "++1" still has one left and is refused, and "+" becomes empty.
    auto standard = [](std::string_view t) -> std::optional<double> {
        if (!t.empty() && t.front() == '+') {
            t.remove_prefix(1);
        }
        double v = 0.0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        // The whole text has to be used up: "0x10" stops after the 0 and "1..2" after the first
        // point, so both are refused. from_chars does read "inf" and "nan", and the finite test
        // turns them away.
        if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) {
            return std::nullopt;
        }
        return v;
    };
    // Among these are lengths on either side of fifteen digits, and 9007199254740993, which is
    // 2^53 + 1: no double holds it, so reading it has to round.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "-0.0",
                                      "+1.5",
                                      "1.",
                                      ".5",
                                      "-.5",
                                      ".",
                                      "-",
                                      "",
                                      "+",
                                      "++1",
                                      "1..2",
                                      "1.2.",
                                      "1e3",
                                      "-",
                                      "1-",
                                      "0x10",
                                      "12345678901234.5",
                                      "123456789012345",
                                      "1234567890123456",
                                      "9007199254740993",
                                      "0.000000000000001",
                                      "0.0000000000000001",
                                      "999999999999999.",
                                      "inf",
                                      "nan"};
    std::mt19937_64 random(108);
    for (int i = 0; i < 200000; ++i) {
        std::string t = i % 3 == 0 ? "-" : (i % 7 == 0 ? "+" : "");
        // Up to nine digits before the point and eleven after it, twenty in all, which is more
        // than a double can hold. Either count may be zero, so texts such as ".5", "-" and the
        // empty one occur too.
        const int whole = static_cast<int>(random() % 10);
        const int places = static_cast<int>(random() % 12);
        for (int d = 0; d < whole; ++d) {
            t += static_cast<char>('0' + random() % 10);
        }
        // Digits after the point need it. Without any, half of the texts still get one, which
        // gives forms like "12." and a lone ".".
        if (places > 0 || random() % 2 == 0) {
            t += '.';
        }
        for (int d = 0; d < places; ++d) {
            t += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(t);
    }
    int wrong = 0;
    for (const std::string& t : texts) {
        const std::optional<double> ours = DxfParseNumber(t);
        const std::optional<double> theirs = standard(t);
        // Both must refuse the text, or both must give the same bits. The bytes are compared
        // because == would take -0.0 and 0.0 as equal, and the sign of "-0" has to be kept.
        const bool same =
            ours.has_value() == theirs.has_value() && (!ours || (std::memcmp(&*ours, &*theirs, sizeof(double)) == 0));
        if (!same && ++wrong <= 10) {
            ADD_FAILURE() << "\"" << t << "\"";
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_P(DxfRoundTrip, PolylineOpenAndClosed)
{
    for (bool closed : {false, true}) {
        CLine line;
        RtAttrs(line, 4);
        line.AddPt({1.25, 2.5});
        line.AddPt({-30.0, 40.125});
        line.AddPt({100.0 / 3.0, -7.0});
        line.SetClosed(closed);
        const auto got = RoundTrip(line);
        ASSERT_EQ(got.size(), 1u);
        const auto* l = dynamic_cast<const CLine*>(got[0].get());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->GetStrokeType(), stroke_type::kLine);
        // Three points for the closed line too: closing has to come back as the flag, not as a
        // repeated first point. Being an ASSERT, it also guards the indexing below.
        ASSERT_EQ(l->GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
            RtExpectNear(l->GetPt(i), line.GetPt(i));
        }
        EXPECT_EQ(l->IsClosed(), closed);
        RtExpectCommon(*l, line);
    }
}

TEST_P(DxfRoundTrip, ByLayerLineTypeStaysByLayer)
{
    CLine line;
    RtAttrs(line, -1);
    line.AddPt({0.0, 0.0});
    line.AddPt({1.0, 1.0});
    const auto got = RoundTrip(line);
    ASSERT_EQ(got.size(), 1u);
    // It must be -1 and not 0, although RoundTrip passed type 0's pen and definition to the
    // writer.
    EXPECT_EQ(got[0]->GetLineType(), -1);
}

TEST_P(DxfRoundTrip, CircleAndArc)
{
    CArc circle({3.0, 4.0}, 12.5, 0, 0.0, 6.283185308);
    RtAttrs(circle, 0);
    CArc arc({-3.0, 4.0}, 2.0, 1, 0.5, 2.75);
    RtAttrs(arc, 5);
    for (const CArc* want : {&circle, &arc}) {
        const auto got = RoundTrip(*want);
        ASSERT_EQ(got.size(), 1u);
        const auto* a = dynamic_cast<const CArc*>(got[0].get());
        ASSERT_NE(a, nullptr);
        RtExpectNear(a->GetOri(), want->GetOri());
        EXPECT_NEAR(a->GetRad(), want->GetRad(), kRtTol);
        EXPECT_EQ(a->GetArcFlag(), want->GetArcFlag());
        // With flag 0 the stroke is a full circle, whose start and end angles are not compared.
        if (want->GetArcFlag() != 0) {
            EXPECT_NEAR(a->GetAngleS(), want->GetAngleS(), kRtTol);
            EXPECT_NEAR(a->GetAngleE(), want->GetAngleE(), kRtTol);
        }
        RtExpectCommon(*a, *want);
    }
    // The arc is last in the loop, so this is its file. The line breaks on both sides make the
    // search match a whole line, not a part of a longer word.
    EXPECT_NE(text.find("\nARC\r\n"), std::string::npos);
}

TEST_P(DxfRoundTrip, EllipseWithEitherAxisLonger)
{
    // r2 > r1 is written with the second axis as DXF's major one.
    for (double r2 : {3.0, 9.0}) {
        // The first radius is 4, so 3 and 9 give one case of each order. With 9 the major axis
        // lies a quarter turn from 0.3, yet the reader has to return the radii in their old order
        // and the three angles unchanged.
        CEllipse el({5.0, 6.0}, 4.0, r2, 0.3, 0.25, 2.5, 1);
        RtAttrs(el, 2);
        const auto got = RoundTrip(el);
        ASSERT_EQ(got.size(), 1u);
        const auto* e = dynamic_cast<const CEllipse*>(got[0].get());
        ASSERT_NE(e, nullptr);
        RtExpectNear(e->GetOri(), el.GetOri());
        EXPECT_NEAR(e->GetRad1(), 4.0, kRtTol);
        EXPECT_NEAR(e->GetRad2(), r2, kRtTol);
        EXPECT_NEAR(e->GetAngleO(), 0.3, kRtTol);
        EXPECT_NEAR(e->GetAngleS(), 0.25, kRtTol);
        EXPECT_NEAR(e->GetAngleE(), 2.5, kRtTol);
        EXPECT_EQ(e->GetArcFlag(), 1);
    }
}

TEST_P(DxfRoundTrip, CurvesKeepTheirKindAndPoints)
{
    CSpline open;
    CClosedSpline closed;
    CBezeirCurve bezier;
    for (CCurveLine* c : std::initializer_list<CCurveLine*>{&open, &closed, &bezier}) {
        RtAttrs(*c, 1);
        c->AddPt({0.0, 0.0});
        c->AddPt({10.0, 5.0});
        c->AddPt({20.0, -5.0});
        c->AddPt({30.0, 2.0});
    }
    for (const CCurveLine* want : std::initializer_list<const CCurveLine*>{&open, &closed, &bezier}) {
        const auto got = RoundTrip(*want);
        ASSERT_EQ(got.size(), 1u);
        // The cast below accepts any class derived from CCurveLine, so the exact class is compared
        // here.
        EXPECT_EQ(typeid(*got[0]), typeid(*want));
        const auto* c = dynamic_cast<const CCurveLine*>(got[0].get());
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->GetSize(), 4);
        for (int i = 0; i < 4; ++i) {
            RtExpectNear(c->GetPt(i), want->GetPt(i));
        }
    }
}

TEST_P(DxfRoundTrip, TextOfOneRowAndOfSeveral)
{
    // Braces and a backslash are formatting characters in MTEXT, and here they have to come back
    // as plain text.
    CText one("基礎 {A}\\B", {12.0, -3.0}, 1.5, 3.0, 0.25, 0.5, 22);
    one.addStyle("ＭＳ 明朝", 128);
    RtAttrs(one, 8);
    CText rows("一行目\r\n二行目", {1.0, 2.0}, 2.0, 4.0, 0.0, 0.0, 10);
    RtAttrs(rows, 8);
    for (const CText* want : {&one, &rows}) {
        const auto got = RoundTrip(*want);
        ASSERT_EQ(got.size(), 1u);
        const auto* t = dynamic_cast<const CText*>(got[0].get());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetString(), want->GetString());
        RtExpectNear(t->GetOrg(), want->GetOrg());
        EXPECT_NEAR(t->GetAngle(), want->GetAngle(), kRtTol);
        EXPECT_NEAR(t->GetWidth(), want->GetWidth(), kRtTol);
        EXPECT_NEAR(t->GetHeight(), want->GetHeight(), kRtTol);
        EXPECT_NEAR(t->GetSpacing(), want->GetSpacing(), kRtTol);
        EXPECT_EQ(t->GetPosition(), want->GetPosition());
        EXPECT_EQ(t->GetFontName(), want->GetFontName());
        EXPECT_EQ(t->GetCharSet(), want->GetCharSet());
        RtExpectCommon(*t, *want);
    }
    // The text of two rows is last in the loop and is the one written as MTEXT. Swapping the order
    // would make this search the one-row text's file.
    EXPECT_NE(text.find("MTEXT"), std::string::npos);
}

// Other programs see a one-row text's full-width character through the
// width factor: its two bytes of width / 2 and the spacing between them,
// over the height.
TEST_P(DxfRoundTrip, TextWidthFactorIsAFullWidthCharacterOverTheHeight)
{
    struct Case {
        double width;
        double height;
        double spacing;
        double factor;
    };
    for (const Case& c :
         {Case{3.0, 4.0, 1.0, 1.0}, Case{2.0, 4.0, 0.0, 0.5}, Case{3.5, 3.5, 0.0, 1.0}, Case{2.5, 2.0, 0.5, 1.5}}) {
        // Only written, not read back: the factor is checked in the database itself. The third and
        // fourth rows work out as (3.5 + 0) / 3.5 = 1 and (2.5 + 0.5) / 2 = 1.5.
        const CText t("合計", {0.0, 0.0}, c.width, c.height, c.spacing, 0.0, 8);
        DxfDatabase db;
        const CLineType2& type = *lineTypes.GetLtype(0);
        db.AddLayer({"LAYER3", 94, "Continuous", 25});
        WriteDxf(t, db, place, "LAYER3", type.GetPrintPen(), type, &lineTypes);
        ASSERT_EQ(db.entities.size(), 1u);
        EXPECT_EQ(db.entities[0].type, "TEXT");
        // Group code 41 of a TEXT entity is its relative width factor.
        EXPECT_DOUBLE_EQ(db.entities[0].GetDouble(41), c.factor) << c.width << " " << c.height << " " << c.spacing;
    }
}

TEST_P(DxfRoundTrip, LinearRadiusAndAngleDimensions)
{
    CSizeLine line({0.0, 10.0}, {20.0, 10.0}, {0.0, 0.0}, {20.0, 2.0});
    RtAttrs(line, 1);
    line.SetTextAuto();
    CSizeRadius radius({5.0, 5.0}, {8.0, 9.0});
    RtAttrs(radius, 1);
    radius.SetTextAuto();
    CSizeAngle angle({0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {20.0, 0.0}, {0.0, 20.0});
    RtAttrs(angle, 1);
    angle.SetTextAuto();
    CSizeJntLine chain({{0.0, 0.0}, {5.0, 0.0}, {12.0, 0.0}});
    RtAttrs(chain, 1);
    for (const CSizeObj* want : std::initializer_list<const CSizeObj*>{&line, &radius, &angle, &chain}) {
        const auto got = RoundTrip(*want);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(typeid(*got[0]), typeid(*want));
        const auto* s = dynamic_cast<const CSizeObj*>(got[0].get());
        ASSERT_NE(s, nullptr);
        // Equal sizes are asserted first, since the loop indexes both lists by the wanted one's
        // length.
        ASSERT_EQ(s->GetPoints().size(), want->GetPoints().size());
        for (std::size_t i = 0; i < want->GetPoints().size(); ++i) {
            SCOPED_TRACE(i);
            RtExpectNear(s->GetPoints()[i], want->GetPoints()[i]);
        }
        EXPECT_EQ(s->GetScaleStr(), want->GetScaleStr());
        RtExpectCommon(*s, *want);
    }
    // The picture blocks of the four.
    EXPECT_EQ(read->blocks.size(), 1u);
}

TEST_P(DxfRoundTrip, LeadersWithTheirTexts)
{
    CLine poly;
    poly.AddPt({0.0, 0.0});
    poly.AddPt({10.0, 10.0});
    poly.AddPt({30.0, 10.0});
    CPulloutLine leader(&poly, "アンカー L=5.0m");
    RtAttrs(leader, 0);
    CPulloutIron iron(&poly, 2, "D13", "@200", "ctc");
    RtAttrs(iron, 0);
    CPulloutBalloon balloon(&poly, 1, "番号", "A1", "note");
    RtAttrs(balloon, 0);
    for (const CPulloutLine* want : std::initializer_list<const CPulloutLine*>{&leader, &iron, &balloon}) {
        const auto got = RoundTrip(*want);
        ASSERT_EQ(got.size(), 1u) << "the shown texts are parts, not entities of their own";
        EXPECT_EQ(typeid(*got[0]), typeid(*want));
        const auto* p = dynamic_cast<const CPulloutLine*>(got[0].get());
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->GetLeader().GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
            RtExpectNear(p->GetLeader().GetPt(i), want->GetLeader().GetPt(i));
        }
        EXPECT_EQ(p->GetLineText().GetString(), want->GetLineText().GetString());
        RtExpectNear(p->GetLineText().GetOrg(), want->GetLineText().GetOrg());
        RtExpectCommon(*p, *want);
    }
    // The loop compared what the three share through CPulloutLine. The marks, arrow count and
    // balloon belong to the derived classes, so these two are sent through once more. Using at()
    // makes an empty result throw instead of reading past the end.
    const auto got = RoundTrip(iron);
    const auto* i = dynamic_cast<const CPulloutIron*>(got.at(0).get());
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->GetArrowCount(), 2);
    EXPECT_EQ(i->GetLargeMark().GetString(), "@200");
    EXPECT_EQ(i->GetSmallMark().GetString(), "ctc");
    const auto gotB = RoundTrip(balloon);
    const auto* b = dynamic_cast<const CPulloutBalloon*>(gotB.at(0).get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetBalloonText().GetString(), "A1");
    EXPECT_EQ(b->GetNoteText(), "note");
    RtExpectNear(b->GetBalloonCentre(), balloon.GetBalloonCentre());
    EXPECT_NEAR(b->GetBalloonRadius(), balloon.GetBalloonRadius(), kRtTol);
}

TEST_P(DxfRoundTrip, HatchPointBlockAndImage)
{
    CLine outline;
    outline.AddPt({0.0, 0.0});
    outline.AddPt({20.0, 0.0});
    outline.AddPt({20.0, 10.0});
    outline.AddPt({0.0, 10.0});
    outline.SetClosed(true);
    CHatch hatch;
    RtAttrs(hatch, 0);
    hatch.Create(&outline, "_DIAMOND_CROSS", 30.0, 2.0, 0.5);
    hatch.SetShowEdge(1);
    {
        const auto got = RoundTrip(hatch);
        ASSERT_EQ(got.size(), 1u) << "the shown edge is a part";
        const auto* h = dynamic_cast<const CHatch*>(got[0].get());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->GetPatternName(), "_DIAMOND_CROSS");
        EXPECT_NEAR(h->GetHatchAngle(), 30.0, kRtTol);
        EXPECT_NEAR(h->GetSpacing(), 2.0, kRtTol);
        EXPECT_NEAR(h->GetOffset(), 0.5, kRtTol);
        EXPECT_EQ(h->GetShowEdge(), 1);
        // Compares how many lines the pattern has, not where they run.
        EXPECT_EQ(h->GetHatchLines().size(), hatch.GetHatchLines().size());
        RtExpectCommon(*h, hatch);
    }
    CPointMark mark;
    RtAttrs(mark, 0);
    mark.SetPoint(0, {7.0, 8.0});
    mark.SetMarkType(3);
    mark.SetMarkSize10(35);
    {
        const auto got = RoundTrip(mark);
        ASSERT_EQ(got.size(), 1u);
        const auto* m = dynamic_cast<const CPointMark*>(got[0].get());
        ASSERT_NE(m, nullptr);
        RtExpectNear(m->GetPoint(0), {7.0, 8.0});
        EXPECT_EQ(m->GetMarkType(), 3);
        EXPECT_EQ(m->GetMarkSize10(), 35);
    }
    CBlock block("枠");
    RtAttrs(block, 0);
    // The base point is off (0, 0), so a reader that forgot it or applied it twice would move the
    // entities. The first point of the line below sits right on it and has to come back as (5, 5).
    block.SetBasePoint({5.0, 5.0});
    auto member = std::make_unique<CLine>();
    RtAttrs(*member, 2);
    member->AddPt({5.0, 5.0});
    member->AddPt({15.0, 9.0});
    block.AddTail(std::move(member));
    auto circle = std::make_unique<CArc>(CDPoint(6.0, 6.0), 1.0, 0, 0.0, 6.283185308);
    RtAttrs(*circle, 3);
    block.AddTail(std::move(circle));
    {
        // An INSERT reads as its block's entities, where they stood.
        const auto got = RoundTrip(block);
        ASSERT_EQ(got.size(), 2u);
        const auto* l = dynamic_cast<const CLine*>(got[0].get());
        ASSERT_NE(l, nullptr);
        RtExpectNear(l->GetPt(0), {5.0, 5.0});
        RtExpectNear(l->GetPt(1), {15.0, 9.0});
        EXPECT_EQ(l->GetLineType(), 2);
        const auto* c = dynamic_cast<const CArc*>(got[1].get());
        ASSERT_NE(c, nullptr);
        RtExpectNear(c->GetOri(), {6.0, 6.0});
        EXPECT_NEAR(c->GetRad(), 1.0, kRtTol);
        // Reading the INSERT as loose strokes leaves the block definition in the database, with
        // its name.
        ASSERT_EQ(read->blocks.size(), 1u);
        EXPECT_EQ(read->blocks[0].name, "枠");
    }
    CImageObject image;
    RtAttrs(image, 0);
    // No picture data is given, and the trip is expected to bring back the path and both corners
    // regardless.
    image.SetImageData("/nonexistent/写真.png", {});
    image.SetLeftBottom({-10.0, -20.0});
    image.SetRightTop({30.0, 10.0});
    image.ResetEdgeCoord();
    {
        const auto got = RoundTrip(image);
        ASSERT_EQ(got.size(), 1u);
        const auto* im = dynamic_cast<const CImageObject*>(got[0].get());
        ASSERT_NE(im, nullptr);
        EXPECT_EQ(im->GetPath(), "/nonexistent/写真.png");
        RtExpectNear(im->GetLeftBottom(), {-10.0, -20.0});
        RtExpectNear(im->GetRightTop(), {30.0, 10.0});
    }
}

TEST_P(DxfRoundTrip, EmptyLineWritesNothing)
{
    CLine empty;
    // With no points there is nothing to place, and the file has to read back without a single
    // stroke.
    EXPECT_TRUE(RoundTrip(empty).empty());
}

// Runs each TEST_P above once per version, under names such as
// Versions/DxfRoundTrip.CircleAndArc/AC1015. The DxfNumber tests take no parameter and run once.
INSTANTIATE_TEST_SUITE_P(Versions, DxfRoundTrip,
                         ::testing::Values(RtParam{DxfVersion::AC1015, "AC1015"},
                                           RtParam{DxfVersion::AC1021, "AC1021"}),
                         [](const ::testing::TestParamInfo<RtParam>& i) { return std::string(i.param.name); });

} // namespace
} // namespace tarvek::cad
