// The exchange structure under the AP202 files: the sample's twin read
// whole, its instances counted against the feature-comment file of the same
// drawing, and damaged structures refused with their line.
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/StepFile.h"
#include "platform/sxf/tests/SxfDocumentChecks.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace tarvek::sxf {
namespace {

const std::string& p21Bytes()
{
    static const std::string bytes =
        readFileBytes(std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.P21");
    return bytes;
}

TEST(StepFileSample, ReadsTheTwinAndItsCountsAgreeWithTheFeatureFile)
{
    const StepFile p21 = readStepFile(p21Bytes(), "D0LS004Z.P21");
    const SxfDocument sfc = loadSfc(std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.SFC");
    EXPECT_EQ(p21.header.mode, "AP202_mode");
    EXPECT_EQ(p21.header.organization, "BIGVAN");
    EXPECT_EQ(p21.header.version, sfc.header.version);
    // The entities in file order: each instance's run follows the one
    // before, and they end with the store.
    std::uint32_t next = 0;
    for (const StepInstance& inst : p21.instances) {
        ASSERT_EQ(inst.firstEntity, next) << "#" << inst.id;
        next += inst.entityCount;
    }
    EXPECT_EQ(next, p21.entityStore.size());
    // Where one feature is one entity, the counts agree. Tables: a
    // pre-defined colour, line type, width and font each one entity.
    EXPECT_EQ(p21.count("DRAUGHTING_PRE_DEFINED_COLOUR"), sfc.preColours.size());
    EXPECT_EQ(p21.count("DRAUGHTING_PRE_DEFINED_CURVE_FONT"), sfc.preLineTypes.size());
    EXPECT_EQ(p21.count("LENGTH_MEASURE_WITH_UNIT"), sfc.widths.size());
    EXPECT_EQ(p21.count("EXTERNALLY_DEFINED_TEXT_FONT"), sfc.fonts.size());
    // Layers: one assignment each, and one more for the placements on no
    // layer (the three sfig_locate_feature records have layer 0).
    EXPECT_EQ(p21.count("PRESENTATION_LAYER_ASSIGNMENT"), sfc.layers.size() + 1);
    // Circles: a circle is a CIRCLE, an arc a CIRCLE trimmed: 15 + 21 = 36.
    EXPECT_EQ(p21.count("CIRCLE"), FeaturesOf<Circle>(sfc) + FeaturesOf<Arc>(sfc));
    EXPECT_EQ(p21.count("CIRCLE"), 36U);
    // Polylines: each polyline, and each leader's line: 114 + 31 = 145.
    EXPECT_EQ(p21.count("POLYLINE"), FeaturesOf<Polyline>(sfc) + FeaturesOf<Label>(sfc));
    // Texts: each text, each dimension's value and each leader's text with
    // its flag set (21 of the 31): 313 + 126 + 21 = 460.
    std::size_t labelTexts = 0;
    auto labels = [&](const std::vector<SxfFeature>& list) {
        for (const SxfFeature& f : list) {
            if (const auto* l = std::get_if<Label>(&f)) {
                labelTexts += l->text.flag == 1 ? 1 : 0;
            }
        }
    };
    labels(sfc.sheet.members);
    for (const SxfAssembly& a : sfc.assemblies) {
        labels(a.members);
    }
    EXPECT_EQ(labelTexts, 21U);
    EXPECT_EQ(p21.count("TEXT_LITERAL_WITH_EXTENT"),
              FeaturesOf<TextString>(sfc) + FeaturesOf<LinearDim>(sfc) + labelTexts);
    EXPECT_EQ(p21.count("TEXT_LITERAL_WITH_EXTENT"), 460U);
    EXPECT_EQ(p21.count("LINEAR_DIMENSION"), FeaturesOf<LinearDim>(sfc));
    EXPECT_EQ(p21.count("DIMENSION_CALLOUT_RELATIONSHIP"), FeaturesOf<LinearDim>(sfc));
    EXPECT_EQ(p21.count("LEADER_DIRECTED_CALLOUT"), FeaturesOf<Label>(sfc));
    // Assemblies: composite curves and composite-figure definitions.
    std::size_t curves = 0;
    for (const SxfAssembly& a : sfc.assemblies) {
        curves += a.kind == SxfAssembly::Kind::CompositeCurve ? 1 : 0;
    }
    EXPECT_EQ(p21.count("COMPOSITE_CURVE"), curves);
    EXPECT_EQ(p21.count("DRAUGHTING_SUBFIGURE_REPRESENTATION"), sfc.assemblies.size() - curves);
    EXPECT_EQ(p21.count("MAPPED_ITEM"), FeaturesOf<SfigLocate>(sfc));
    // Hatches: one fill area each; the user hatching's three patterns.
    EXPECT_EQ(p21.count("ANNOTATION_FILL_AREA"), FeaturesOf<ExternalHatch>(sfc) + FeaturesOf<FillHatching>(sfc));
    EXPECT_EQ(p21.count("FILL_AREA_STYLE_HATCHING"), 3U);
    EXPECT_EQ(p21.count("DRAWING_SHEET_REVISION"), 1U);
    // The font name came through its \X2\ escapes.
    for (const StepInstance& inst : p21.instances) {
        const StepEntity& e = p21.entities(inst)[0];
        if (p21.name(e) == "EXTERNALLY_DEFINED_TEXT_FONT") {
            EXPECT_EQ(p21.text(p21.items(p21.params(e)[0]).front()), sfc.fonts[0]);
        }
    }
    // Every reference resolves (the reader refuses otherwise), complex
    // instances read as their partial entities.
    const StepInstance& units = p21.at(10);
    EXPECT_TRUE(units.complex);
    ASSERT_EQ(units.entityCount, 3U);
    EXPECT_EQ(p21.name(p21.entities(units)[2]), "SI_UNIT");
    EXPECT_EQ(p21.text(p21.params(p21.entities(units)[2])[0]), "MILLI");
}

TEST(StepFileReader, ReadsEveryKindOfParameter)
{
    // The fuzz target's hand-made seed ends with a complex instance holding
    // an integer, $, *, an enumeration, an escaped string, a list of
    // references and a typed real.
    const StepFile file = readStepFile(
        readFileBytes(std::filesystem::path(TARVEK_SOURCE_DIR) / "fuzz/corpus/fuzz_p21_file/small.p21"), "small.p21");
    const StepInstance& last = file.at(140);
    ASSERT_EQ(last.entityCount, 2U);
    const std::span<const StepValue> p = file.params(file.entities(last)[1]);
    ASSERT_EQ(p.size(), 7U);
    using Kind = StepValue::Kind;
    EXPECT_EQ(p[0].kind, Kind::Integer);
    EXPECT_EQ(p[0].integer, 1);
    EXPECT_EQ(p[1].kind, Kind::Unset);
    EXPECT_EQ(p[2].kind, Kind::Derived);
    EXPECT_EQ(p[3].kind, Kind::Enumeration);
    EXPECT_EQ(file.text(p[3]), "T");
    EXPECT_EQ(file.text(p[4]), "設"); // U+8A2D
    ASSERT_EQ(file.items(p[5]).size(), 2U);
    EXPECT_EQ(file.items(p[5])[1].kind, Kind::Reference);
    // A reference leads to the instance of its number: (#130,#10).
    EXPECT_EQ(file.referenced(file.items(p[5])[1]).id, 10);
    EXPECT_EQ(&file.referenced(file.items(p[5])[0]), &file.at(130));
    EXPECT_EQ(p[6].kind, Kind::Typed);
    EXPECT_EQ(file.text(p[6]), "E");
    ASSERT_EQ(file.items(p[6]).size(), 1U);
    EXPECT_DOUBLE_EQ(file.items(p[6])[0].real, 0.0025);
}

// The sample's header with a DATA section of these instances.
std::string withData(const std::string& instances)
{
    const std::string& s = p21Bytes();
    const std::size_t data = s.find("DATA;");
    return s.substr(0, data) + "DATA;\r\n" + instances + "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

TEST(StepFileReader, ReadsNumbersOfEveryFormToTheNearestDouble)
{
    // The short forms SXF writers use and the long ones they do not must
    // read alike: each expected value is the C++ literal of the same digits,
    // which the compiler rounds to the nearest double (0.3 is 3 / 10, not
    // 3 * 0.1 = 0.30000000000000004).
    const StepFile file = readStepFile(withData("#1=NUMBERS(+5,-7,123456789,2147483647,-2147483647,0.1,-12.345678,"
                                                "0.52359877559830,5.,-.5,1.5E3,1234567890.1234567,-0.0,+2.25,"
                                                "999999999999999.,0.000001,1.2345678901234567,0.3);\r\n"),
                                       "numbers.p21");
    const std::span<const StepValue> p = file.params(file.entities(file.at(1))[0]);
    ASSERT_EQ(p.size(), 18U);
    using Kind = StepValue::Kind;
    const std::int64_t integers[] = {5, -7, 123456789, 2147483647, -2147483647};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(p[k].kind, Kind::Integer) << k;
        EXPECT_EQ(p[k].integer, integers[k]) << k;
    }
    const double reals[] = {0.1,
                            -12.345678,
                            0.52359877559830,
                            5.0,
                            -0.5,
                            1500.0,
                            1234567890.1234567,
                            -0.0,
                            2.25,
                            999999999999999.0,
                            0.000001,
                            1.2345678901234567,
                            0.3};
    for (std::size_t k = 0; k < std::size(reals); ++k) {
        EXPECT_EQ(p[k + 5].kind, Kind::Real) << k;
        EXPECT_EQ(p[k + 5].real, reals[k]) << k;
        EXPECT_EQ(std::signbit(p[k + 5].real), std::signbit(reals[k])) << k;
    }
    // An integer beyond 2^31 - 1 = 2147483647, and one with an exponent,
    // are no integers; a decimal of two points is no number.
    const struct {
        const char* value;
        const char* reason;
    } refused[] = {{"2147483648", "\"2147483648\" is not an integer"},
                   {"-2147483648", "\"-2147483648\" is not an integer"},
                   {"1E5", "\"1E5\" is not an integer"},
                   {"1.2.3", "\"1.2.3\" is not a number"},
                   {"-.", "\"-.\" is not a number"}};
    for (const auto& c : refused) {
        try {
            (void)readStepFile(withData(std::string("#1=NUMBERS(") + c.value + ");\r\n"), "numbers.p21");
            ADD_FAILURE() << c.value << ": read";
        } catch (const VbError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

std::string withReplaced(std::string bytes, const std::string& from, const std::string& to)
{
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return bytes.replace(at, from.size(), to);
}

TEST(StepFileReader, RefusesDamagedStructuresNamingTheLine)
{
    const std::string& s = p21Bytes();
    const struct {
        const char* what;
        std::string bytes;
        int line;
        const char* reason;
    } cases[] = {
        {"not STEP", "SXF\r\n", 1, "not an ISO 10303-21 file"},
        {"truncated between instances", s.substr(0, s.find("\r\n#5000=") + 2), 0, "ends inside its DATA section"},
        // line 20 holds "#20=DRAUGHTING_PRE_DEFINED_COLOUR('red');"
        {"a dangling reference", withReplaced(s, "CURVE_STYLE(' ',#50,#90,#40);", "CURVE_STYLE(' ',#50,#95,#40);"), 0,
         "#95 is referred to but not defined"},
        {"a number twice", withReplaced(s, "#30=DRAUGHTING", "#20=DRAUGHTING"), 21, "#20 is defined twice"},
        {"an instance without its semicolon",
         withReplaced(s, "#20=DRAUGHTING_PRE_DEFINED_COLOUR('red');", "#20=DRAUGHTING_PRE_DEFINED_COLOUR('red')"), 21,
         "';' expected at the end of instance #20"},
        {"a string not closed", withReplaced(s, "('red')", "('red)"), 20, "a string that is not closed"},
        {"a bad escape", withReplaced(s, "\\X2\\FF2DFF33\\X0\\", "\\X2\\FF2DFF3\\X0\\"), 0, "\\X2\\"},
        {"a bad number", withReplaced(s, "POSITIVE_LENGTH_MEASURE(0.130000)", "POSITIVE_LENGTH_MEASURE(0.13.0)"), 0,
         "is not a number"},
        {"partials out of order", withReplaced(s, "LENGTH_UNIT()\r\nNAMED_UNIT(*)", "NAMED_UNIT(*)\r\nLENGTH_UNIT()"),
         19, "out of alphabetical order"},
        {"nested too deep", withReplaced(s, "('red')", std::string(40, '(') + "'red'" + std::string(40, ')')), 20,
         "nested deeper than 32"},
        {"not SXF", withReplaced(s, "SCADEC level2", "OTHER level2"), 3, "not an SXF file"},
    };
    for (const auto& c : cases) {
        try {
            (void)readStepFile(c.bytes, "D0LS004Z.P21");
            ADD_FAILURE() << c.what << ": read";
        } catch (const VbError& e) {
            const std::string message = e.what();
            EXPECT_EQ(e.number(), VbError::kInvalidFileFormat);
            EXPECT_TRUE(message.starts_with("STEP file D0LS004Z.P21, line ")) << c.what << ": " << message;
            if (c.line > 0) {
                EXPECT_TRUE(message.starts_with("STEP file D0LS004Z.P21, line " + std::to_string(c.line) + ": "))
                    << c.what << ": " << message;
            }
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(StepFileReader, FindsInstancesByNumberWhateverTheirStep)
{
    // Each file's instances refer to the one before (the first to the
    // last); its numbers are found, each number beside them is not.
    const struct {
        const char* what;
        std::vector<std::int64_t> numbers;
        std::vector<std::int64_t> absent;
    } cases[] = {
        {"by tens, as SXF's library numbers", {10, 20, 30, 40}, {0, 1, 5, 15, 25, 39, 41, 50, 400, -10}},
        {"by twos from four (a step of 2)", {4, 6, 8, 12}, {2, 3, 5, 10, 14, 24}},
        {"by odd steps (a step of 3)", {3, 9, 15, 21}, {6, 12, 18, 24, 27, 1}},
        {"no common step", {7, 1, 12, 5}, {2, 3, 4, 6, 8, 13}},
        {"by powers of two", {64, 128, 192, 1024}, {32, 96, 256, 2048, 65}},
        {"one instance", {35}, {5, 7, 34, 36, 70}},
        {"too far apart for a table", {1, 1000000000000, 2000000000000}, {2, 999999999999, 3000000000000}},
    };
    for (const auto& c : cases) {
        std::string data;
        for (std::size_t k = 0; k < c.numbers.size(); ++k) {
            const std::int64_t before = c.numbers[(k + c.numbers.size() - 1) % c.numbers.size()];
            data += "#" + std::to_string(c.numbers[k]) + "=LINK(#" + std::to_string(before) + ");\r\n";
        }
        const StepFile file = readStepFile(withData(data), "numbers.p21");
        for (std::size_t k = 0; k < c.numbers.size(); ++k) {
            const StepInstance& inst = file.at(c.numbers[k]);
            EXPECT_EQ(inst.id, c.numbers[k]) << c.what;
            const std::int64_t before = c.numbers[(k + c.numbers.size() - 1) % c.numbers.size()];
            EXPECT_EQ(file.referenced(file.params(file.entities(inst)[0])[0]).id, before) << c.what;
        }
        for (const std::int64_t n : c.absent) {
            EXPECT_FALSE(file.contains(n)) << c.what << ": #" << n;
        }
        // A reference to a number beside them is refused.
        const std::string dangling =
            data + "#99999=LINK(#" + std::to_string(c.absent.front() == 0 ? c.absent[1] : c.absent.front()) + ");\r\n";
        EXPECT_THROW((void)readStepFile(withData(dangling), "numbers.p21"), VbError) << c.what;
    }
}

TEST(StepFileReader, KeepsEachValuesPlaceNameAndNumberApartWhereTheyShareAWord)
{
    // A value keeps a typed value's name beside its parameter's place, and a
    // reference's place where its number was: numbers beyond 2^32 (whose
    // upper half would be the name's) and types, lists and references
    // nested in one another must read as the file writes them.
    const StepFile file = readStepFile(withData("#5000000000=A(T(#7),(#7,(U(#5000000000),$)),V('x'));\r\n"
                                                "#7=B(W(2.5),.E.,-2000000000,X((#5000000000)));\r\n"),
                                       "nested.p21");
    using Kind = StepValue::Kind;
    const std::span<const StepValue> a = file.params(file.entities(file.at(5000000000))[0]);
    const std::span<const StepValue> b = file.params(file.entities(file.at(7))[0]);
    ASSERT_EQ(a.size(), 3U);
    ASSERT_EQ(b.size(), 4U);
    const StepValue& inner = file.items(a[1])[1]; // (U(#5000000000),$)
    const struct {
        const char* what;
        const StepValue& typed;
        std::string_view name;
        std::int64_t names; // the instance its one parameter names, 0 for none
    } typed[] = {
        {"T(#7)", a[0], "T", 7},
        {"U(#5000000000) in a list in a list", file.items(inner)[0], "U", 5000000000},
        {"V('x')", a[2], "V", 0},
        {"W(2.5)", b[0], "W", 0},
        {"X((#5000000000))", b[3], "X", 0},
    };
    for (const auto& c : typed) {
        ASSERT_EQ(c.typed.kind, Kind::Typed) << c.what;
        EXPECT_EQ(file.text(c.typed), c.name) << c.what;
        ASSERT_EQ(file.items(c.typed).size(), 1U) << c.what;
        if (c.names != 0) {
            EXPECT_EQ(file.referenced(file.items(c.typed)[0]).id, c.names) << c.what;
        }
    }
    EXPECT_EQ(file.referenced(file.items(a[1])[0]).id, 7);
    EXPECT_EQ(file.items(inner)[1].kind, Kind::Unset);
    EXPECT_EQ(file.text(file.items(a[2])[0]), "x");
    EXPECT_EQ(file.items(b[0])[0].real, 2.5);
    EXPECT_EQ(file.text(b[1]), "E");
    ASSERT_EQ(b[2].kind, Kind::Integer);
    EXPECT_EQ(b[2].integer, -2000000000);
    const StepValue& list = file.items(b[3])[0];
    ASSERT_EQ(file.items(list).size(), 1U);
    EXPECT_EQ(file.referenced(file.items(list)[0]).id, 5000000000);
}

// A value as the file's text would spell it, its kind marked: i7, r0.5,
// 'text', .NAME., #id, (items), NAME(parameter), $ and *.
std::string spelled(const StepFile& file, const StepValue& v)
{
    using Kind = StepValue::Kind;
    switch (v.kind) {
    case Kind::Unset:
        return "$";
    case Kind::Derived:
        return "*";
    case Kind::Integer:
        return "i" + std::to_string(v.integer);
    case Kind::Real: {
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), double{v.real}).ptr;
        return "r" + std::string(digits.data(), end);
    }
    case Kind::String:
        return "'" + std::string(file.text(v)) + "'";
    case Kind::Enumeration:
        return "." + std::string(file.text(v)) + ".";
    case Kind::Reference:
        return "#" + std::to_string(file.referenced(v).id);
    case Kind::List:
    case Kind::Typed: {
        std::string out = v.kind == Kind::Typed ? std::string(file.text(v)) + "(" : "(";
        for (const StepValue& item : file.items(v)) {
            out += (out.back() == '(' ? "" : ",") + spelled(file, item);
        }
        return out + ")";
    }
    }
    return "?";
}

std::string spelled(const StepFile& file, const StepInstance& inst)
{
    std::string out = inst.complex ? "(" : "";
    for (const StepEntity& e : file.entities(inst)) {
        out += std::string(file.name(e)) + "(";
        for (const StepValue& p : file.params(e)) {
            out += (out.back() == '(' ? "" : ",") + spelled(file, p);
        }
        out += ")";
    }
    return out + (inst.complex ? ")" : "");
}

TEST(StepFileReader, ReadsEveryFormAlikeTheWayWritersWriteItAndAnyOther)
{
    // Instances as SXF writers write them are read by a quicker way than
    // others; a comment before an instance sends it the general way. Each
    // instance must read to the values worked out by hand both ways, where
    // the forms at the edges of the quick way (digits by the eight, fifteen
    // digits of a decimal, nine of an integer, eighteen of a number, names
    // alike in length and ends, blanks) read on either side of them.
    const struct {
        const char* instance;
        std::int64_t id;
        const char* values;
    } cases[] = {
        {"#70=CARTESIAN_POINT(' ',(648.000000,444.000000));", 70, "CARTESIAN_POINT(' ',(r648,r444))"},
        {"#1=COLOUR_RGB('',0.00000000000000,0.50196078431373,1.);", 1, "COLOUR_RGB('',r0,r0.50196078431373,r1)"},
        {"#1=N(5.,-.5,+2.25,-0.0,0.000001,1.5E3,1.5e-3);", 1, "N(r5,r-0.5,r2.25,r-0,r1e-06,r1500,r0.0015)"},
        {"#1=N(123456789012345.,12345678.1234567,1234567890123456.,0.1234567890123456);", 1,
         "N(r123456789012345,r12345678.1234567,r1234567890123456,r0.1234567890123456)"},
        {"#1=N(12345678,123456789,1234567890,+5,-7,007,-2147483647);", 1,
         "N(i12345678,i123456789,i1234567890,i5,i-7,i7,i-2147483647)"},
        {"#12345678=R(#12345678);", 12345678, "R(#12345678)"},
        {"#123456789=R(#123456789);", 123456789, "R(#123456789)"},
        {"#123456789012345678=R(#123456789012345678);", 123456789012345678, "R(#123456789012345678)"},
        {"#1=S('it''s','\\X2\\8A2D\\X0\\','',' a b ');", 1, "S('it's','設','',' a b ')"},
        {"#1=E(.T.,.NOT_A_1.,$,*);", 1, "E(.T.,.NOT_A_1.,$,*)"},
        {"#1=T(PARAMETER_VALUE(0.5),A(B(C(1))),X((#1)));", 1, "T(PARAMETER_VALUE(r0.5),A(B(C(i1))),X((#1)))"},
        {"#1=L((),((1,2),(3)),( 1 , 2 ) ,\t(\r\n4));", 1, "L((),((i1,i2),(i3)),(i1,i2),(i4))"},
        {"#1=Z();", 1, "Z()"},
        {"#1 = A ( 1 ) ;", 1, "A(i1)"},
        {"#1=A(/* inside */1);", 1, "A(i1)"},
        {"#1=AXIS2_PLACEMENT_2D(' ',#1,$);", 1, "AXIS2_PLACEMENT_2D(' ',#1,$)"},
        {"#1=A_VERY_LONG_NAME_OF_MORE_THAN_FORTY_EIGHT_LETTERS_AB(1);", 1,
         "A_VERY_LONG_NAME_OF_MORE_THAN_FORTY_EIGHT_LETTERS_AB(i1)"},
        // Three names of one length, first eight and last eight letters.
        {"#1=(ANNOTATION_CURVE_OCCURRENCE()ANNOTATION_FILLS_OCCURRENCE()ANNOTATION_TEXTS_OCCURRENCE(1));", 1,
         "(ANNOTATION_CURVE_OCCURRENCE()ANNOTATION_FILLS_OCCURRENCE()ANNOTATION_TEXTS_OCCURRENCE(i1))"},
        {"#1=(\r\nLENGTH_UNIT()\r\nNAMED_UNIT(*)\r\nSI_UNIT(.MILLI.,.METRE.)\r\n);", 1,
         "(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))"},
    };
    for (const auto& c : cases) {
        for (const char* before : {"", "/* the general way */"}) {
            // The names again after the instance, in another order, as
            // a file repeats them.
            const std::string text = std::string(before) + c.instance +
                                     "\r\n#999999=(ANNOTATION_TEXTS_OCCURRENCE()AXIS2_PLACEMENT_2D()Z());\r\n";
            const std::string what = std::string(c.instance) + (*before != '\0' ? " (general)" : "");
            try {
                const StepFile file = readStepFile(withData(text), "forms.p21");
                ASSERT_EQ(file.instances.size(), 2U) << what;
                EXPECT_EQ(file.instances[0].id, c.id) << what;
                EXPECT_EQ(spelled(file, file.instances[0]), c.values) << what;
                EXPECT_EQ(spelled(file, file.at(999999)), "(ANNOTATION_TEXTS_OCCURRENCE()AXIS2_PLACEMENT_2D()Z())")
                    << what;
                // Its line, and the next one's: the lines the instance spans counted.
                const int first = file.instances[0].line;
                int breaks = 0;
                for (const char* k = c.instance; *k != '\0'; ++k) {
                    breaks += *k == '\n' ? 1 : 0;
                }
                EXPECT_EQ(file.instances[1].line, first + breaks + 1) << what;
            } catch (const VbError& e) {
                ADD_FAILURE() << what << ": " << e.what();
            }
        }
    }
    // A NUL inside a string, which no writer writes, is a byte of it.
    for (const char* before : {"", "/* the general way */"}) {
        const StepFile file = readStepFile(withData(before + std::string("#1=S('a\0b');\r\n", 14)), "nul.p21");
        EXPECT_EQ(file.text(file.params(file.entities(file.at(1))[0])[0]), std::string_view("a\0b", 3)) << before;
    }
}

TEST(StepFileReader, RefusesEveryFaultAlikeWhicheverWayItIsRead)
{
    // Faults inside forms the quick way reads, refused as the general way
    // refuses them, on the instance's line (the sample's header and DATA; take 14).
    const std::string deep = "#1=A(" + std::string(33, '(') + "1" + std::string(33, ')') + ");";
    const struct {
        std::string instance;
        const char* reason;
    } cases[] = {
        {"#1234567890123456789=A();", "an instance number that is not a whole number of at most 18 digits"},
        {"#1=A(#1234567890123456789);", "an instance number that is not a whole number of at most 18 digits"},
        {"#0=A();", "an instance number of 0"},
        {"#1=A(#0);", "an instance number of 0"},
        {"#1=A('a\r\nb');", "a string that is not closed on its line"},
        {"#1=A('\\X2\\8A2\\X0\\');", "a \\X2\\ escape with a digit that is not hexadecimal"},
        {"#1=A(1.2.3);", "\"1.2.3\" is not a number"},
        {"#1=A(2147483648);", "\"2147483648\" is not an integer"},
        {"#1=A(.T);", "an enumeration that is not .NAME."},
        {"#1=(B()A());", "#1: the entities of a complex instance out of alphabetical order"},
        {"#1=();", "#1: a complex instance without entities"},
        {deep, "values nested deeper than 32"},
        {"#1=A(1) #2=B();", "';' expected at the end of instance #1"},
        {"#1=A(1;", "',' or ')' expected in A"},
        {"#1=A(B 1);", "'(' expected after B"},
        {"#1=a(1);", "an entity name expected"},
        {"#1=Ab(1);", "'(' expected after A"},
        {"#1=A(Bc(1));", "'(' expected after B"},
    };
    for (const auto& c : cases) {
        for (const char* before : {"", "/* the general way */"}) {
            const std::string what = c.instance + (*before != '\0' ? " (general)" : "");
            try {
                (void)readStepFile(withData(before + c.instance + "\r\n"), "faults.p21");
                ADD_FAILURE() << what << ": read";
            } catch (const VbError& e) {
                EXPECT_EQ(std::string(e.what()), std::string("STEP file faults.p21, line 15: ") + c.reason) << what;
            }
        }
    }
}

TEST(StepFileReader, RefusesRunsBeyondItsStoreNamingTheLine)
{
    // A string or a list holds at most 16,777,215 (2^24 − 1) bytes or values: the store keeps
    // their length in 24 bits.
    const std::string head = "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 AP202_mode'),'2;1');\r\n"
                             "FILE_NAME('a.p21','2026-12-29T12:00:00',(''),(''),'SCADEC_API_Ver3.30$$3.1','T','');\r\n"
                             "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n";
    const std::string tail = "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    std::string list = "#20=POLYLINE(' ',(";
    list.reserve(list.size() + 2 * (kMaxStepCount + 1) + 8);
    for (std::uint32_t k = 0; k <= kMaxStepCount; ++k) {
        list += k == 0 ? "1" : ",1";
    }
    list += "));\r\n";
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"a string of 2^24 bytes", head + "#20=A('" + std::string(kMaxStepCount + 1, 'x') + "');\r\n" + tail,
         "a string of more than 16777215 bytes"},
        {"a list of 2^24 values", head + list + tail, "a list of more than 16777215 values"},
    };
    for (const auto& c : cases) {
        try {
            (void)readStepFile(c.bytes, "a.p21");
            ADD_FAILURE() << c.what << ": read";
        } catch (const VbError& e) {
            const std::string m = e.what();
            // the instance stands on line 8, after the seven of the header
            EXPECT_TRUE(m.starts_with("STEP file a.p21, line 8: ")) << c.what << ": " << m;
            EXPECT_NE(m.find(c.reason), std::string::npos) << c.what << ": " << m;
        }
    }
    // One value fewer is read.
    EXPECT_EQ(
        readStepFile(head + "#20=A('" + std::string(kMaxStepCount, 'x') + "');\r\n" + tail, "a.p21").instances.size(),
        1U);
}

// ---- the file read a block at a time ------------------------------------------

// The first difference of two reads of one file, empty when none.
std::string differenceOf(const StepFile& a, const StepFile& b)
{
    if (!(a.header == b.header)) {
        return "the header";
    }
    if (a.names != b.names) {
        return "the names";
    }
    if (a.chars != b.chars) {
        return "the strings";
    }
    if (a.instances.size() != b.instances.size() || a.entityStore.size() != b.entityStore.size() ||
        a.values.size() != b.values.size()) {
        return "the counts";
    }
    for (std::size_t k = 0; k < a.instances.size(); ++k) {
        const StepInstance& x = a.instances[k];
        const StepInstance& y = b.instances[k];
        if (x.id != y.id || x.line != y.line || x.complex != y.complex || x.firstEntity != y.firstEntity ||
            x.entityCount != y.entityCount) {
            return "instance #" + std::to_string(x.id);
        }
    }
    for (std::size_t k = 0; k < a.entityStore.size(); ++k) {
        const StepEntity& x = a.entityStore[k];
        const StepEntity& y = b.entityStore[k];
        if (x.name != y.name || x.firstParam != y.firstParam || x.paramCount != y.paramCount) {
            return "entity " + std::to_string(k);
        }
    }
    for (std::size_t k = 0; k < a.values.size(); ++k) {
        const StepValue& x = a.values[k];
        const StepValue& y = b.values[k];
        if (x.kind != y.kind || x.first != y.first || x.count != y.count || x.integer != y.integer) {
            return "value " + std::to_string(k);
        }
    }
    return "";
}

struct ScratchFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tarvek-step-blocks-" + std::to_string(::getpid()));
    ScratchFolder() { std::filesystem::create_directories(dir); }
    ~ScratchFolder() { std::filesystem::remove_all(dir); }
    std::filesystem::path put(const std::string& bytes) const
    {
        const std::filesystem::path path = dir / "blocks.p21";
        AtomicFile::write(path, bytes);
        return path;
    }
};

// The sample after a comment of `n` bytes on the line of DATA; (its lines
// as they were), so that its instances lie beyond the first megabyte the
// reader holds, and a window ends at a place that moves with `n`.
std::string sampleAfter(std::size_t n)
{
    return withReplaced(p21Bytes(), "DATA;\r\n", "DATA;/*" + std::string(n, '-') + "*/\r\n");
}

// A file read a block at a time is the file its bytes are, wherever a
// window ends (inside a name, a number, a string, a comment, an escape,
// between instances) and whatever an instance's length beside a window's.
TEST(StepFileBlocks, ReadsWhatItsBytesGiveWhereverAWindowEnds)
{
    const ScratchFolder scratch;
    std::string longList = "#20=CARTESIAN_POINT(' ',(0.0,0.0));\r\n#30=POLYLINE(' ',(#20";
    for (int k = 0; k < 300000; ++k) {
        longList += ",#20";
    }
    longList += "));\r\n"; // 1.5 MB, longer than the window
    std::vector<std::pair<std::string, std::string>> files = {
        {"the sample, longer than one window", p21Bytes()},
        {"an instance longer than the window", withData(longList)},
        {"a comment longer than the window inside an instance",
         withData("#20=A(1,/*" + std::string(3 << 20, '*') + "*/2);\r\n")},
        {"a string longer than the window", withData("#20=A('" + std::string(1536 << 10, 'x') + "');\r\n")},
    };
    // A list longer than the window of every kind of value, after a comment
    // one byte longer each time: the first window ends at every place of
    // the values' text in turn.
    const std::string unit = "/*c*/#20,-1.25E-3,'ab''c\\X2\\30A2\\X0\\',.T.,LENGTH_MEASURE(2.),(3,$),*";
    std::string list = "#30=MIXED((#20";
    while (list.size() < (1U << 20) + 4096) {
        list += "," + unit;
    }
    list += "));\r\n";
    for (std::size_t pad = 0; pad <= unit.size(); ++pad) {
        files.emplace_back("a list after " + std::to_string(pad) + " bytes",
                           withData("/*" + std::string(pad, '-') + "*/#20=A();\r\n" + list));
    }
    // And of the forms writers write, without a comment or a blank: it is
    // read the quick way up to the window's end, which falls inside each of
    // its names, numbers and strings in turn.
    const std::string plain = "#20,-1.25,'ab',.T.,LENGTH_MEASURE(2.),(3,$),*";
    std::string plainList = "#30=MIXED((#20";
    while (plainList.size() < (1U << 20) + 4096) {
        plainList += "," + plain;
    }
    plainList += "));\r\n";
    for (std::size_t pad = 0; pad <= plain.size(); ++pad) {
        files.emplace_back("a list of plain forms after " + std::to_string(pad) + " bytes",
                           withData("/*" + std::string(pad, '-') + "*/#20=A();\r\n" + plainList));
    }
    files.emplace_back("the window's end inside a comment", sampleAfter(1U << 20));
    for (const auto& [what, bytes] : files) {
        const StepFile whole = readStepFile(bytes, "blocks.p21");
        const StepFile blocks = loadStepFile(scratch.put(bytes), "blocks.p21");
        EXPECT_EQ(differenceOf(whole, blocks), "") << what;
    }
}

// A damaged file read a block at a time is refused as its bytes are: the
// same message, naming the file and the same line, wherever the damage
// lies beside the windows.
TEST(StepFileBlocks, RefusesADamagedFileAsItsBytesAreRefused)
{
    const ScratchFolder scratch;
    // The sample's instances beyond the first window, their lines as they were.
    const std::string s = sampleAfter((1U << 20) + 100);
    const struct {
        const char* what;
        std::string bytes;
        int line; // 0: as the bytes give it
    } cases[] = {
        {"cut between instances", s.substr(0, s.find("\r\n#5000=") + 2), 0},
        {"cut inside an instance", s.substr(0, s.find("\r\n#5000=") + 12), 0},
        {"cut inside the comment", s.substr(0, 500000), 0},
        {"cut inside the header", s.substr(0, s.find("FILE_SCHEMA")), 0},
        {"cut before its end", s.substr(0, s.rfind("END-ISO")), 0},
        {"text after its end", s + "#1=A();\r\n", 0},
        // line 20 holds "#20=DRAUGHTING_PRE_DEFINED_COLOUR('red');": the end
        // is missed on the line after it, a number is given twice on 21
        {"an instance without its semicolon",
         withReplaced(s, "#20=DRAUGHTING_PRE_DEFINED_COLOUR('red');", "#20=DRAUGHTING_PRE_DEFINED_COLOUR('red')"), 21},
        {"a number twice", withReplaced(s, "#30=DRAUGHTING", "#20=DRAUGHTING"), 21},
        {"a string not closed", withReplaced(s, "('red')", "('red)"), 20},
        {"a dangling reference", withReplaced(s, "CURVE_STYLE(' ',#50,#90,#40);", "CURVE_STYLE(' ',#50,#95,#40);"), 0},
        {"a bad number", withReplaced(s, "POSITIVE_LENGTH_MEASURE(0.130000)", "POSITIVE_LENGTH_MEASURE(0.13.0)"), 0},
        {"a bad escape", withReplaced(s, "\\X2\\FF2DFF33\\X0\\", "\\X2\\FF2DFF3\\X0\\"), 0},
        {"a comment that does not end", s.substr(0, s.find("\r\n#5000=")) + "/* cut", 0},
    };
    for (const auto& c : cases) {
        std::string fromBytes;
        try {
            (void)readStepFile(c.bytes, "blocks.p21");
            ADD_FAILURE() << c.what << ": read from its bytes";
        } catch (const VbError& e) {
            fromBytes = e.what();
        }
        try {
            (void)loadStepFile(scratch.put(c.bytes), "blocks.p21");
            ADD_FAILURE() << c.what << ": read a block at a time";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kInvalidFileFormat) << c.what;
            EXPECT_EQ(std::string(e.what()), fromBytes) << c.what;
            const std::string at =
                "STEP file blocks.p21, line " + (c.line > 0 ? std::to_string(c.line) + ": " : std::string());
            EXPECT_TRUE(std::string(e.what()).starts_with(at)) << c.what << ": " << e.what();
        }
    }
    // A file beyond any drawing (2 GiB and a byte, sparse: it takes no
    // room) is refused at once, before a byte of it is read.
    const std::filesystem::path big = scratch.dir / "big.p21";
    AtomicFile::write(big, "ISO-10303-21;\r\n");
    std::filesystem::resize_file(big, (std::uintmax_t{1} << 31) + 1);
    try {
        (void)loadStepFile(big, "big.p21");
        ADD_FAILURE() << "a file of 2 GiB read";
    } catch (const VbError& e) {
        EXPECT_EQ(std::string(e.what()), "STEP file big.p21, line 1: the file is larger than any drawing");
    }
    std::filesystem::remove(big);
    // A file that is not there is refused as a read of its bytes is.
    const std::filesystem::path missing = scratch.dir / "missing.p21";
    std::string notThere;
    try {
        (void)readFileBytes(missing);
    } catch (const VbError& e) {
        notThere = e.what();
    }
    try {
        (void)loadStepFile(missing, "missing.p21");
        ADD_FAILURE() << "a missing file read";
    } catch (const VbError& e) {
        EXPECT_FALSE(notThere.empty());
        EXPECT_EQ(std::string(e.what()), notThere);
    }
}

} // namespace
} // namespace tarvek::sxf
