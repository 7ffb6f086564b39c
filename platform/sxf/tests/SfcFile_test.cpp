// The feature-comment file: the standards body's sample read and written
// again, every feature kind through a write and a read, the written file
// held against the format's rules by a checker of its own, and damaged files
// refused with their place.
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SxfRules.h"
#include "platform/sxf/tests/SxfDocumentChecks.h"

#include "common/FileError.h"
#include "common/VbError.h"
#include "common/cp932.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace tarvek::sxf {
namespace {

// The path starts at the source tree's root, given by the TARVEK_SOURCE_DIR macro, and not at the
// working directory, so the tests find the sample wherever they are started.
std::filesystem::path samplePath()
{
    return std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.SFC";
}

// The sample is read on the first call and kept for the whole run in a function-local static.
// Callers get a const reference; a test that damages or rewrites the sample works on a copy, so
// the order of the tests does not matter.
const std::string& sampleBytes()
{
    static const std::string bytes = readFileBytes(samplePath());
    return bytes;
}

// ---------------------------------------------------------------------------
// A checker of written files of its own, from the format's tables: each
// feature's parameters as letters (I integer, R length with six decimals,
// A angle or ratio with fifteen digits, S string, L list of lengths, N list
// of integers, P a hatching's pattern tuples).
const std::map<std::string, std::string>& signatures()
{
    // A signature's length is also the number of parameters the checker expects:
    // linear_dim_feature is 4 + 4 + 7 + 7 + 5 + 5 + 12 = 44 letters, its pieces joined by the
    // compiler. The checker also looks at the letters themselves: a signature starting with IIII
    // marks a figure that opens with layer, colour, line type and width, the fill_area kinds
    // excepted. The row for fill_area_style_hatching_feature holds a single P and is rebuilt for
    // the real number of patterns before it is compared.
    static const std::map<std::string, std::string> table = {
        {"layer_feature", "SI"},
        {"pre_defined_colour_feature", "S"},
        {"user_defined_colour_feature", "III"},
        {"pre_defined_font_feature", "S"},
        {"user_defined_font_feature", "SIL"},
        {"width_feature", "R"},
        {"text_font_feature", "S"},
        {"drawing_sheet_feature", "SIIII"},
        {"sfig_org_feature", "SI"},
        {"composite_curve_org_feature", "IIII"},
        {"point_marker_feature", "IIRRIAA"},
        {"line_feature", "IIIIRRRR"},
        {"polyline_feature", "IIIIILL"},
        {"circle_feature", "IIIIRRR"},
        {"arc_feature", "IIIIRRRIAA"},
        {"ellipse_feature", "IIIIRRRRA"},
        {"ellipse_arc_feature", "IIIIRRRRIAAA"},
        {"text_string_feature", "IIISRRRRRAAII"},
        {"spline_feature", "IIIIIILL"},
        {"clothoid_feature", "IIIIRRRIARR"},
        {"sfig_locate_feature", "ISRRAAA"},
        {"externally_defined_symbol_feature", "IIISRRAA"},
        // prefix, line, two extension lines, two arrows, text
        {"linear_dim_feature", "IIII"
                               "RRRR"
                               "IRRRRRR"
                               "IRRRRRR"
                               "IIRRA"
                               "IIRRA"
                               "IISRRRRRAAII"},
        {"curve_dim_feature", "IIII"
                              "RRRAA"
                              "IRRRRRR"
                              "IRRRRRR"
                              "IIRRA"
                              "IIRRA"
                              "IISRRRRRAAII"},
        {"angular_dim_feature", "IIII"
                                "RRRAA"
                                "IRRRRRR"
                                "IRRRRRR"
                                "IIRRA"
                                "IIRRA"
                                "IISRRRRRAAII"},
        {"radius_dim_feature", "IIII"
                               "RRRR"
                               "IIRRA"
                               "IISRRRRRAAII"},
        {"diameter_dim_feature", "IIII"
                                 "RRRR"
                                 "IIRRA"
                                 "IIRRA"
                                 "IISRRRRRAAII"},
        {"label_feature", "IIII"
                          "ILL"
                          "IA"
                          "IISRRRRRAAII"},
        {"balloon_feature", "IIII"
                            "ILL"
                            "RRR"
                            "IA"
                            "IISRRRRRAAII"},
        {"externally_defined_hatch_feature", "ISIIN"},
        {"fill_area_style_colour_feature", "IIIIN"},
        {"fill_area_style_hatching_feature", "IIPIIN"},
        {"fill_area_style_tiles_feature", "ISIRRRARAAAAIIN"},
        {"drawing_attribute_feature", "SSSSSSSIIISS"},
    };
    return table;
}

// These are the kinds that have to stand before the first figure. layer_feature is left out
// although it declares something too, because layers come after the sheet; callers test for it by
// name.
bool isTable(const std::string& name)
{
    return name == "pre_defined_colour_feature" || name == "user_defined_colour_feature" ||
           name == "pre_defined_font_feature" || name == "user_defined_font_feature" || name == "width_feature" ||
           name == "text_font_feature";
}

// One record as it stands in the file. The parameters stay raw text, quotes included, because the
// form checks count digits and decimals, which a parsed number would no longer show.
struct Written {
    std::string name;
    std::vector<std::string> params; // strings with their \' marks
};

// Splits parameters, walking \'…\' strings by CP932 character.
std::vector<std::string> splitWritten(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t end;
        // A string opens with the two characters \' where a number or a list opens with a plain
        // quote, so the first two characters decide how the end is looked for.
        if (s.compare(i, 2, "\\'") == 0) {
            end = i + 2;
            // A lead byte is stepped over together with its trail byte, since a trail byte can be
            // 5C, the backslash. For 表' the bytes are 95 5C 27 5C 27: the walk goes over 95 5C,
            // then over 27, and ends at the last 5C 27. A walk by single bytes would take the
            // first 5C 27 for the closing mark and cut the kanji in half.
            while (!(s[end] == '\\' && s[end + 1] == '\'')) {
                end += cp932::isLeadByte(static_cast<unsigned char>(s[end])) ? 2 : 1;
            }
            end += 2;
        } else {
            // A number or list runs to the next plain quote. The split cannot be made at commas,
            // because a list such as '(1.000000,2.000000)' has commas inside its quotes.
            end = s.find('\'', i + 1) + 1;
        }
        // The piece keeps its quotes, which the patterns in matches() expect. After the last
        // parameter end equals the size of s, so stepping over a comma puts i one past the end and
        // the loop stops.
        out.push_back(s.substr(i, end - i));
        i = end + 1; // the comma
    }
    return out;
}

// Tells whether one raw parameter, quotes included, has the form its signature letter asks for.
// The patterns are static so that they are compiled once; the sample alone brings thousands of
// parameters through here. regex_match has to cover the whole text, so anything before or after
// the number fails.
bool matches(char kind, const std::string& p)
{
    static const std::regex integer("'-?[0-9]+'");
    // Exactly six decimals: '0.130000' passes and '0.13' does not, although both are the same
    // number.
    static const std::regex length("'-?[0-9]+\\.[0-9]{6}'");
    // The outer group is optional, so the empty list '()' passes here and in the integer list
    // below. A boundary without holes is written that way.
    static const std::regex lengths("'\\((-?[0-9]+\\.[0-9]{6}(,-?[0-9]+\\.[0-9]{6})*)?\\)'");
    static const std::regex integers("'\\((-?[0-9]+(,-?[0-9]+)*)?\\)'");
    static const std::regex angle("'-?[0-9]+\\.[0-9]+'");
    // fifteen digits, integer part included, no exponent
    auto fifteen = [](const std::string& q) {
        // The decimals give way to the integer part: '10.0000000000000' has 2 + 13 digits,
        // '350.000000000000' has 3 + 12 and '0.26666666666666' has 1 + 14, the leading zero
        // counted. A sign or the point does not count.
        int digits = 0;
        for (char c : q) {
            digits += (c >= '0' && c <= '9') ? 1 : 0;
        }
        return digits == 15;
    };
    switch (kind) {
    case 'I':
        return std::regex_match(p, integer);
    case 'R':
        return std::regex_match(p, length);
    case 'A':
        return std::regex_match(p, angle) && fifteen(p);
    case 'S':
        // The shortest string is the empty one, \'\', four characters long. Without the size test
        // a lone \' would pass, since the same two characters would serve as its start and its
        // end.
        return p.size() >= 4 && p.starts_with("\\'") && p.ends_with("\\'");
    case 'L':
        return std::regex_match(p, lengths);
    case 'N':
        return std::regex_match(p, integers);
    case 'P': {
        // One pattern of a hatching: three integers, three lengths and an angle. The fifteen
        // digits are counted in the seventh group alone, because the digits of the other six
        // values would be added if the whole text were counted.
        static const std::regex tuple(
            "'\\((-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+\\.[0-9]{6}),(-?[0-9]+\\.[0-9]{6}),"
            "(-?[0-9]+\\.[0-9]{6}),(-?[0-9]+\\.[0-9]+)\\)'");
        std::smatch m;
        return std::regex_match(p, m, tuple) && fifteen(m[7].str());
    }
    }
    // A letter the switch does not know fits nothing, so a mistyped signature shows up as a breach
    // and does not pass unnoticed.
    return false;
}

// Returns the first rule the written file breaks, empty when none.
std::string breachOfWrittenFile(const std::string& file)
{
    // The checks run in stages, and later stages lean on earlier ones: lines, header and end,
    // records with their markers and numbers, parameter counts and forms, order of the records,
    // and last the codes they use. Once the forms have been checked, the code stage can turn
    // integer parameters into numbers without testing them again.
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Lines are cut at the pair CR LF. The last line needs its pair too, so a file that stops
    // right after END-ISO-10303-21; is a breach here, although the reader accepts one.
    while (at < file.size()) {
        const std::size_t end = file.find("\r\n", at);
        if (end == std::string::npos) {
            return "a line not ended by CRLF";
        }
        lines.push_back(file.substr(at, end - at));
        at = end + 2;
    }
    const std::size_t data = std::find(lines.begin(), lines.end(), "DATA;") - lines.begin();
    if (lines.size() < 14 || lines[0] != "ISO-10303-21;" || lines[1] != "HEADER;" || data != 13 ||
        lines[2] != "FILE_DESCRIPTION(('SCADEC level2 feature_mode')," || lines[3] != "        '2;1');" ||
        !lines[4].starts_with("FILE_NAME(") || lines[11] != "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));" ||
        lines[12] != "ENDSEC;") {
        return "the header is not as the format writes it";
    }
    if (lines[lines.size() - 2] != "ENDSEC;" || lines.back() != "END-ISO-10303-21;") {
        return "the file does not end with ENDSEC; END-ISO-10303-21;";
    }
    std::vector<Written> records;
    // Records are numbered 10, 20, 30 and so on without a gap. The reader takes numbers in another
    // order, but the written file has to keep to this one.
    long long expectId = 10;
    for (std::size_t i = data + 1; i + 2 < lines.size(); i += 4) {
        static const std::regex record("#([0-9]+) = ([a-z_]+)\\((.*)\\)");
        std::smatch m;
        // The record line is matched before lines[i + 3] is read. Neither of the two closing lines
        // can match the pattern, so a group that is cut short returns here and the closing marker
        // is looked up within the file.
        if (!lines[i].empty() || !std::regex_match(lines[i + 2], m, record)) {
            return "line " + std::to_string(i + 1) + ": not an empty line, a marker, a record and a marker";
        }
        const std::string name = m[2];
        // The marker tells which edition of the format brought the feature in: SXF3 for the
        // drawing attribute, SXF3.1 for the clothoid and the curve dimension, plain SXF for the
        // rest.
        const std::string start = name == "drawing_attribute_feature"                           ? "/*SXF3"
                                  : (name == "clothoid_feature" || name == "curve_dim_feature") ? "/*SXF3.1"
                                                                                                : "/*SXF";
        const std::string end = start.substr(2) + "*/";
        if (lines[i + 1] != start || lines[i + 3] != end) {
            return name + ": markers " + lines[i + 1] + " " + lines[i + 3];
        }
        if (std::stoll(m[1]) != expectId) {
            return name + ": number " + m[1].str() + " where " + std::to_string(expectId) + " follows";
        }
        expectId += 10;
        records.push_back({name, splitWritten(m[3])});
    }
    // Parameter counts and forms.
    for (const Written& r : records) {
        const auto sig = signatures().find(r.name);
        if (sig == signatures().end()) {
            return r.name + " is no level-2 feature";
        }
        // A copy, because a hatching has as many tuples as its second parameter says. For '2' the
        // letters become II, PP and IIN, seven in all. substr(1) drops the opening quote and stoi
        // stops at the closing one.
        std::string kinds = sig->second;
        if (r.name == "fill_area_style_hatching_feature") {
            kinds = "II" + std::string(static_cast<std::size_t>(std::stoi(r.params.at(1).substr(1))), 'P') + "IIN";
        }
        if (r.params.size() != kinds.size()) {
            return r.name + ": " + std::to_string(r.params.size()) + " parameters, not " + std::to_string(kinds.size());
        }
        // Both sides have the same length from here on, so one index serves for letters and
        // parameters. The message counts parameters from 1.
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (!matches(kinds[k], r.params[k])) {
                return r.name + ": parameter " + std::to_string(k + 1) + " " + r.params[k] + " is not of form " +
                       kinds[k];
            }
        }
    }
    // Order: tables, then members and assemblies, one sheet, layers last.
    std::size_t i = 0;
    // Runs over the leading table records; i then stands on the first figure. In the loop below a
    // further table record is a breach.
    while (i < records.size() && isTable(records[i].name)) {
        ++i;
    }
    std::size_t sheets = 0;
    for (std::size_t k = i; k < records.size(); ++k) {
        if (isTable(records[k].name)) {
            return records[k].name + " among the figures";
        }
        // From the sheet on, the inner loop looks at what is left and lets only layers through, so
        // the outer loop can stop. A second sheet is caught there as a record after the sheet,
        // which leaves the count below at 0 or 1; it is there for the file without a sheet.
        if (records[k].name == "drawing_sheet_feature") {
            ++sheets;
            for (std::size_t j = k + 1; j < records.size(); ++j) {
                if (records[j].name != "layer_feature") {
                    return records[j].name + " after the sheet";
                }
            }
            break;
        }
        if (records[k].name == "layer_feature") {
            return "a layer before the sheet";
        }
    }
    if (sheets != 1) {
        return "not one sheet";
    }
    // Declared codes.
    auto param = [](const Written& r, std::size_t k) { return std::stoi(r.params.at(k).substr(1)); };
    // Figures name colours, line types and widths by code, not by record number, so the checker
    // works out for itself which codes the tables declare. This first pass goes over the whole
    // file because the layers, which figures refer to as well, stand at its end.
    std::set<int> colours, types, widths;
    int userColours = 0, userTypes = 0, userWidths = 0, fonts = 0, layers = 0;
    for (const Written& r : records) {
        // Takes the \' marks off both ends: \'red\' has seven characters, and three are left from
        // the third on. Only the two pre-defined branches use the result, and their first
        // parameter is a string.
        const std::string n = r.params.empty() ? "" : r.params[0].substr(2, r.params[0].size() - 4);
        if (r.name == "pre_defined_colour_feature") {
            colours.insert(preColourCode(n));
        } else if (r.name == "user_defined_colour_feature") {
            // User colours get the codes from 17 up in the order of their records, whatever the
            // pre-defined ones are: the first is 17, the second 18. User line types are numbered
            // the same way from their own 17.
            colours.insert(17 + userColours++);
        } else if (r.name == "pre_defined_font_feature") {
            types.insert(preLineTypeCode(n));
        } else if (r.name == "user_defined_font_feature") {
            types.insert(17 + userTypes++);
        } else if (r.name == "width_feature") {
            // Widths share one kind of record, so the value decides. A standard width has a fixed
            // code; 0 means it has none and the width takes the next user code from 11. With 0.25
            // and 0.3 declared, the first gets code 3 and the second 11.
            const int code = preWidthCode(std::stod(r.params[0].substr(1)));
            widths.insert(code != 0 ? code : 11 + userWidths++);
        } else if (r.name == "text_font_feature") {
            ++fonts;
        } else if (r.name == "layer_feature") {
            ++layers;
        }
    }
    // An assembly record comes after its members, so figures wait here until the next curve,
    // figure or sheet record claims them. The pointers stay good because the records no longer
    // change.
    std::vector<const Written*> pending;
    // An assembly's code is its place among the assembly records, from 1, and curves and figures
    // share one count. Hatches refer to their outlines by this code.
    int assemblyCode = 0;
    std::set<int> curveCodes;
    for (const Written& r : records) {
        if (r.name == "composite_curve_org_feature" || r.name == "sfig_org_feature" ||
            r.name == "drawing_sheet_feature") {
            const bool curve = r.name == "composite_curve_org_feature";
            if (pending.empty()) {
                return r.name + " without members";
            }
            ++assemblyCode;
            for (const Written* m : pending) {
                const std::string& kinds = signatures().at(m->name);
                // A composite curve's members carry 0 for layer, colour, type and width, since the
                // curve's own record holds those, so they are passed over. The fill_area kinds are
                // taken out by name: fill_area_style_colour_feature also starts with four
                // integers, but its third and fourth are the outline and the number of holes.
                if (!curve && kinds.starts_with("IIII") && m->name.find("fill_area") == std::string::npos) {
                    if (param(*m, 0) < 1 || param(*m, 0) > layers || !colours.count(param(*m, 1)) ||
                        !types.count(param(*m, 2)) || !widths.count(param(*m, 3))) {
                        return m->name + ": a code that is not declared";
                    }
                }
                // The third parameter of a text is its font, counted from 1 in the order of the
                // font records.
                if (m->name == "text_string_feature" && (param(*m, 2) < 1 || param(*m, 2) > fonts)) {
                    return m->name + ": a font that is not declared";
                }
                if (m->name.find("hatch") != std::string::npos || m->name.find("fill_area") != std::string::npos) {
                    // The four hatch and fill kinds differ at the front but end alike, with the
                    // outline, the number of holes and the list of holes. Counting three back from
                    // the end finds the outline in each of them, however many patterns a hatching
                    // has.
                    const std::size_t out = m->params.size() - 3;
                    if (!curveCodes.count(param(*m, out))) {
                        return m->name + ": its outline names no earlier composite curve";
                    }
                }
            }
            // A curve's record starts with colour, line type and width and has no layer, so the
            // positions are one lower than for a figure.
            if (curve) {
                if (!colours.count(param(r, 0)) || !types.count(param(r, 1)) || !widths.count(param(r, 2))) {
                    return r.name + ": a code that is not declared";
                }
                // The code is added after the curve's members have been checked and before any
                // later record is, so a hatch finds only curves that were complete ahead of it.
                curveCodes.insert(assemblyCode);
            }
            pending.clear();
        } else if (!isTable(r.name) && r.name != "layer_feature") {
            pending.push_back(&r);
        }
    }
    // No figure can still be waiting here: the order stage let nothing but layers follow the
    // sheet, and the sheet claimed what came before it.
    return {};
}

// ---------------------------------------------------------------------------
// The sample.

TEST(SfcSample, ReadsEveryFeatureByKind)
{
    const SxfDocument doc = readSfc(sampleBytes(), "D0LS004Z.SFC");
    // Counted in the file by feature name (grep -c "= <name>(" D0LS004Z.SFC):
    // line 581, polyline 114, circle 15, arc 21, text_string 313,
    // linear_dim 126, label 31, sfig_locate 3, externally_defined_hatch 1,
    // fill_area_style_hatching 1, drawing_attribute 1.
    EXPECT_EQ(FeaturesOf<Line>(doc), 581U);
    // The eleven counts add up to 1,207, the same as the members counted by assembly further down
    // (1 + 1 + 1 + 875 + 279 + 50). A feature that is lost or read as another kind therefore
    // upsets at least one of them.
    EXPECT_EQ(FeaturesOf<Polyline>(doc), 114U);
    EXPECT_EQ(FeaturesOf<Circle>(doc), 15U);
    EXPECT_EQ(FeaturesOf<Arc>(doc), 21U);
    EXPECT_EQ(FeaturesOf<TextString>(doc), 313U);
    EXPECT_EQ(FeaturesOf<LinearDim>(doc), 126U);
    EXPECT_EQ(FeaturesOf<Label>(doc), 31U);
    EXPECT_EQ(FeaturesOf<SfigLocate>(doc), 3U);
    EXPECT_EQ(FeaturesOf<ExternalHatch>(doc), 1U);
    EXPECT_EQ(FeaturesOf<FillHatching>(doc), 1U);
    EXPECT_EQ(FeaturesOf<DrawingAttribute>(doc), 1U);
    // Tables: layer 11, pre_defined_colour 3, pre_defined_font 2, width 4,
    // text_font 1, no user colours or line types.
    ASSERT_EQ(doc.layers.size(), 11U);
    EXPECT_EQ(doc.layers.front().name, "D-TTL");
    EXPECT_EQ(doc.layers.back().name, "D-MTR-TXT");
    EXPECT_TRUE(doc.layers.back().shown);
    EXPECT_EQ(doc.preColours, (std::vector<std::string>{"red", "yellow", "white"}));
    EXPECT_EQ(doc.preLineTypes, (std::vector<std::string>{"continuous", "chain"}));
    // The values are compared exactly: 0.130000 in the file and 0.13 here are the same decimal
    // number and so give the same double.
    EXPECT_EQ(doc.widths, (std::vector<double>{0.13, 0.25, 0.5, 1.4}));
    EXPECT_EQ(doc.fonts, (std::vector<std::string>{"ＭＳ ゴシック"}));
    EXPECT_TRUE(doc.userColours.empty());
    EXPECT_TRUE(doc.userLineTypes.empty());
    // Assemblies in file order; members counted between the assembly records
    // (record numbers #120, #140, #160, #8920, #11720, #12230): 1, 1, 1, 875,
    // 279, and 50 on the sheet; with the 21 table records and the 6 assembly
    // records that is all 1,234 records of the file.
    ASSERT_EQ(doc.assemblies.size(), 5U);
    EXPECT_EQ(doc.assemblies[0].kind, SxfAssembly::Kind::CompositeCurve);
    EXPECT_EQ(doc.assemblies[0].color, 8);
    EXPECT_EQ(doc.assemblies[0].width, 5);
    EXPECT_EQ(doc.assemblies[0].flag, 0);
    EXPECT_EQ(doc.assemblies[1].kind, SxfAssembly::Kind::CompositeCurve);
    EXPECT_EQ(doc.assemblies[2].name, "$$ATRU$$1$$背景色$$色$$0_0_0");
    EXPECT_EQ(doc.assemblies[2].figureKind, 3);
    EXPECT_EQ(doc.assemblies[3].name, "部分図-1");
    EXPECT_EQ(doc.assemblies[3].figureKind, 1);
    EXPECT_EQ(doc.assemblies[4].name, "部分図-2");
    const std::size_t members[] = {1, 1, 1, 875, 279};
    for (std::size_t a = 0; a < 5; ++a) {
        EXPECT_EQ(doc.assemblies[a].members.size(), members[a]) << a;
    }
    // The sheet's record is the sixth assembly record of the file, but the document keeps it
    // apart, which is why the list above has five entries.
    EXPECT_EQ(doc.sheet.members.size(), 50U);
    EXPECT_EQ(doc.sheet.name, "図面-1");
    EXPECT_EQ(doc.sheet.paper, 1);
    EXPECT_EQ(doc.sheet.orient, 1);
    // The drawing is an A1 sheet lying on its side, so the long side, 841, comes first.
    EXPECT_EQ(doc.sheet.width, 841);
    EXPECT_EQ(doc.sheet.height, 594);
    // The area hatch names the first composite curve by assembly code.
    const auto& hatch = std::get<ExternalHatch>(doc.assemblies[2].members[0]);
    EXPECT_EQ(hatch.name, "Area_control");
    EXPECT_EQ(hatch.boundary.outline, 1);
    EXPECT_TRUE(hatch.boundary.holes.empty());
    EXPECT_EQ(doc.header.version, "SCADEC_API_Ver3.10$$3.0");
    EXPECT_EQ(doc.header.originatingSystem, "ABC-CAD 2008");
    EXPECT_EQ(doc.header.timeStamp, "2009-2-25T20:50:53");
}

TEST(SfcSample, KeepsTextsWhoseLastByteIsABackslash)
{
    // 表 is 95 5C: the file has \'寸法表\' as … 95 5C 5C 27.
    const SxfDocument doc = readSfc(sampleBytes(), "D0LS004Z.SFC");
    std::vector<std::string> texts;
    for (const SxfAssembly& a : doc.assemblies) {
        for (const SxfFeature& f : a.members) {
            // Only text features of their own are gathered. The texts inside dimensions and labels
            // belong to other kinds and are passed over.
            if (const auto* t = std::get_if<TextString>(&f)) {
                texts.push_back(t->text.str);
            }
        }
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "寸法表"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "コンクリート蓋寸法表"), texts.end());
}

TEST(SfcSample, WritesItAgainByteForByteAndReadsItBackEqual)
{
    const SxfDocument doc = readSfc(sampleBytes(), "D0LS004Z.SFC");
    const std::string written = writeSfc(doc);
    // The standards body's library wrote the sample; our writer follows the
    // same rules, so nothing differs.
    EXPECT_EQ(written, sampleBytes());
    // The name given to the reader differs from the first one and the documents are still equal,
    // so the name serves the messages and is no part of what was read.
    EXPECT_EQ(readSfc(written, "again.sfc"), doc);
    EXPECT_EQ(breachOfWrittenFile(written), "");
}

TEST(SfcSample, OurCheckerOfWrittenFilesSeesABrokenRule)
{
    // The checker itself: the sample passes, and each broken rule is seen.
    std::string bytes = sampleBytes();
    // The changed copies below prove something only if the unchanged sample passes, so the test
    // ends here when it does not.
    ASSERT_EQ(breachOfWrittenFile(bytes), "");
    // The cases reach different stages of the checker: the form of a parameter, the declared
    // codes, the number of parameters and the record numbers. Changing #20 to #25, for one, has to
    // give "number 25 where 20 follows". With red replaced by blue the tables are still well
    // formed, and the breach appears at the first figure that uses red.
    const struct {
        std::string from, to, seen;
    } cases[] = {
        {"width_feature('0.130000')", "width_feature('0.13')", "is not of form R"},
        {"pre_defined_colour_feature(\\'red\\')", "pre_defined_colour_feature(\\'blue\\')",
         "a code that is not declared"},
        {"layer_feature(\\'D-TTL\\','1')", "layer_feature(\\'D-TTL\\','1','1')", "parameters, not 2"},
        {"#20 = ", "#25 = ", "number 25"},
    };
    for (const auto& c : cases) {
        std::string changed = bytes;
        // If the sample no longer held the text, find would give npos and replace would throw, so
        // a case that changes nothing cannot pass.
        changed.replace(changed.find(c.from), c.from.size(), c.to);
        EXPECT_NE(breachOfWrittenFile(changed).find(c.seen), std::string::npos) << c.to;
    }
}

// ---------------------------------------------------------------------------
// Every feature kind.

TextBlock textOf(std::string s)
{
    // Each field gets a value of its own, so two fields swapped in writing or reading would show
    // as a difference. The lengths fit in six decimals and come back exactly. Font 1 has to be
    // declared in the document that uses the text.
    TextBlock t;
    t.font = 1;
    t.str = std::move(s);
    t.x = 12.5;
    t.y = -3.25;
    t.height = 3.5;
    t.width = 10.5;
    t.spacing = 0.5;
    t.angle = 30;
    t.slant = -15;
    t.basePoint = 5;
    t.direction = 2;
    return t;
}

// The shared document of the writing tests. The refusal cases reach into it by position: sheet
// members 1, 3, 7 and 21 have to stay a line, a circle, a text and a colour fill, and the numbers
// in the expected messages are one higher. Values are chosen to survive the file's rounding, with
// at most six decimals for lengths and fifteen digits for angles and ratios, since the test
// compares for equality.
SxfDocument everyFeature()
{
    SxfDocument doc;
    doc.header.fileName = "every.sfc";
    doc.header.timeStamp = "2026-12-29T10:00:00";
    doc.header.author = "設計者";
    doc.header.originatingSystem = "ZelWin";
    // The second layer is hidden, so that the 0 of a layer that is not shown gets written as well.
    doc.layers = {{"外形", true}, {"寸法", false}};
    doc.preColours = {"black", "red"};
    doc.userColours = {{10, 20, 30}};
    doc.preLineTypes = {"continuous", "dashed"};
    doc.userLineTypes = {{"破線2", {3.0, 1.0, 0.5, 1.0}}};
    // One width of each sort: 0.25 is standard and has code 3, while 0.3 is not and becomes the
    // first user width, code 11.
    doc.widths = {0.25, 0.3};
    doc.fonts = {"ＭＳ 明朝", "ＭＳ ゴシック"};
    // Layer 1 with the first user colour, the first user line type and the first user width. The
    // figures that use it thus depend on the user tables being numbered from 17, 17 and 11.
    const CurveAttr a{1, 17, 17, 11};
    // For members of composite curves, which take colour, type and width from the curve's record.
    const CurveAttr none{0, 0, 0, 0};
    SxfAssembly curve;
    curve.kind = SxfAssembly::Kind::CompositeCurve;
    curve.color = 2;
    curve.type = 2;
    curve.width = 3;
    curve.flag = 1;
    // The five kinds used here are polyline, arc, ellipse arc, spline and clothoid. A plain line
    // is refused in a composite curve, and one of the refusal cases adds exactly that as the sixth
    // member.
    curve.members = {Polyline{none, {{0, 0}, {10, 0}, {10, 10}}}, Arc{none, 5, 10, 5, 0, 0, 180},
                     EllipseArc{none, 0, 5, 2, 1, 1, 90, 10, 350}, Spline{none, 1, {{0, 0}, {1, 1}, {2, 0}, {3, 1}}},
                     Clothoid{none, 0, 0, 60, 1, 45, 0, 30}};
    // Copies colour, type, width and flag from the first curve and then replaces its members with
    // a small closed triangle, whose last point repeats the first. The hatches on the sheet use it
    // as a hole.
    SxfAssembly hole = curve;
    hole.members = {Polyline{none, {{2, 2}, {4, 2}, {4, 4}, {2, 2}}}};
    SxfAssembly part;
    part.kind = SxfAssembly::Kind::Figure;
    // The name ends in ソ, which is 83 5C in CP932. Its last byte is a backslash, so the closing \'
    // is found only by walking the string by character.
    part.name = "部品ソ";
    part.figureKind = 4;
    part.members = {Line{a, 0, 0, 1, 1}, Circle{a, 0, 0, 2}};
    SxfAssembly sub;
    sub.kind = SxfAssembly::Kind::Figure;
    sub.name = "部分図";
    sub.figureKind = 1;
    // The part figure is placed inside another figure, which is allowed because its definition
    // comes earlier. The drawing attribute is left at its defaults to send empty values through
    // the file.
    sub.members = {SfigLocate{2, "部品ソ", 1, 2, 90, 0.5, 0.25}, DrawingAttribute{}};
    // The order gives the assembly codes: curve 1, hole 2, part 3, sub 4. The boundaries below use
    // 1 and 2, and an assembly put in front would shift them. The part has to stay before sub,
    // which places it; swapping the two is one of the refusal cases.
    doc.assemblies = {curve, hole, part, sub};

    const DimText dimText{1, textOf("1,250")};
    const ExtensionLine ext{1, 0, 0, 0, 1, 0, 10};
    const Arrow arrow{6, 1, 0, 10, 1.5};
    LinearDim linear{a, 0, 10, 100, 10, ext, ext, arrow, arrow, dimText};
    CurveDim curveDim;
    // Curve and angular dimensions share the base DimArcBody. Assigning through a reference to the
    // base fills that part at once, while the object keeps its own type and so goes into the sheet
    // as a feature kind of its own.
    static_cast<DimArcBody&>(curveDim) = DimArcBody{a, 0, 0, 50, 10, 80, ext, ext, arrow, arrow, dimText};
    AngularDim angular;
    static_cast<DimArcBody&>(angular) = DimArcBody{a, 0, 0, 40, 0, 45, ext, ext, arrow, arrow, dimText};
    DrawingAttribute title{"事業", "工事", "契約", "図面名", "1$$3", "一般図", "1:100", 2026, 12, 29, "受注", "発注"};
    doc.sheet.name = "図面";
    // Paper 9 is written with the width and height set here, 1000 by 700. For the standard papers
    // the sides follow from the paper and its orientation.
    doc.sheet.paper = 9;
    doc.sheet.orient = 0;
    doc.sheet.width = 1000;
    doc.sheet.height = 700;
    // Besides one of each kind, the list holds edge cases: a polyline of two points, arcs that
    // cross 0 degrees, a spline that ends where it starts, a label without a text, with font -1
    // and an empty string, and fills with and without a hole.
    doc.sheet.members = {
        PointMarker{1, 1, 5, 5, 3, 15, 2},
        Line{a, -1.5, 2.25, 3000.125, -4000.875},
        Polyline{a, {{0, 0}, {1, 0}}},
        Circle{a, 1, 1, 0.5},
        Arc{a, 1, 1, 2, 1, 350, 10},
        Ellipse{a, 0, 0, 5, 2, 359.5},
        EllipseArc{a, 0, 0, 5, 2, 0, 10, 20, 30},
        TextString{1, 2, textOf("寸法表")},
        Spline{a, 0, {{0, 0}, {1, 2}, {3, 2}, {4, 0}, {0, 0}}},
        Clothoid{a, 10, 10, 100, 0, 0.5, 10, 20},
        SfigLocate{0, "部分図", 0, 0, 0, 1, 1},
        SfigLocate{1, "部品ソ", 100, 100, 270, 2, 2},
        ExternalSymbol{1, 1, 2, "sxf_symbol", 3, 4, 60, 1.25},
        linear,
        curveDim,
        angular,
        RadiusDim{a, 0, 0, 10, 0, arrow, dimText},
        DiameterDim{a, -10, 0, 10, 0, arrow, arrow, dimText},
        Label{a, {{0, 0}, {10, 10}}, 9, 0.26666666666666, DimText{0, TextBlock{-1, "", 0, 0, 0, 0, 0, 0, 0, 1, 1}}},
        Balloon{a, {{0, 0}, {10, 10}, {20, 10}}, 25, 10, 5, 7, 1, DimText{1, textOf("A")}},
        ExternalHatch{1, "Area_control", {1, {2}}},
        FillColour{2, 17, {1, {}}},
        FillHatching{1, {{1, 1, 3, 0, 0, 2.5, 45}, {2, 2, 11, 1, 1, 3, 135}}, {1, {2}}},
        FillTiles{1, "sxf_hatch_style_7_symbol", 2, 0, 0, 5, 0, 5, 90, 1, 1, 0, {2, {}}},
        title,
    };
    return doc;
}

TEST(SfcFeatures, EveryKindWritesAndReadsBackEqual)
{
    const SxfDocument doc = everyFeature();
    const std::string written = writeSfc(doc);
    // The written file goes through the checker before it is read back. A mistake that writer and
    // reader share would cancel out in the comparison of documents, but not here.
    EXPECT_EQ(breachOfWrittenFile(written), "");
    const SxfDocument back = readSfc(written, "every.sfc");
    // The parts are compared one by one first, so that a failure tells where the difference lies.
    // The comparison of whole documents further down catches what these leave out.
    EXPECT_EQ(back.header, doc.header);
    EXPECT_EQ(back.layers, doc.layers);
    EXPECT_EQ(back.userLineTypes, doc.userLineTypes);
    // The helper's own fatal checks would only leave the helper, so this macro ends the test when
    // one of them fails.
    ASSERT_NO_FATAL_FAILURE(ExpectSameAssembliesAndMembers(back, doc));
    EXPECT_EQ(back, doc);
    // Writing the document that was read has to give the same bytes, which would also show a
    // difference that comparing the documents overlooks.
    EXPECT_EQ(writeSfc(back), written);
}

TEST(SfcFeatures, WritesTheFormsTheFormatGives)
{
    // Non-ASCII names below are spelled as CP932 bytes, because that is what the file holds. In
    // the line type's name the digit 2 is written \x32: a plain 2 after \xfc would be taken as
    // part of the hex number. The user colour is #30 because two pre-defined colours come first. A
    // polyline's points are split into a list of all x and a list of all y, so (0,0) and (1,0)
    // become (0,1) and (0,0).
    const std::string written = writeSfc(everyFeature());
    // Each line hand-made from the tables: lengths with six decimals, angles
    // and ratios with fifteen digits, strings in \'…\', lists in '(…)'.
    const char* expected[] = {
        "#10 = pre_defined_colour_feature(\\'black\\')",
        "#30 = user_defined_colour_feature('10','20','30')",
        "line_feature('1','17','17','11','-1.500000','2.250000','3000.125000','-4000.875000')",
        "arc_feature('1','17','17','11','1.000000','1.000000','2.000000','1','350.000000000000','10.0000000000000')",
        "polyline_feature('1','17','17','11','2','(0.000000,1.000000)','(0.000000,0.000000)')",
        "user_defined_font_feature(\\'\x94\x6a\x90\xfc\x32\\','4','(3.000000,1.000000,0.500000,1.000000)')",
        "ellipse_feature('1','17','17','11','0.000000','0.000000','5.000000','2.000000','359.500000000000')",
        "point_marker_feature('1','1','5.000000','5.000000','3','15.0000000000000','2.00000000000000')",
        "fill_area_style_hatching_feature('1','2','(1,1,3,0.000000,0.000000,2.500000,45.0000000000000)',"
        "'(2,2,11,1.000000,1.000000,3.000000,135.000000000000)','1','1','(2)')",
        "fill_area_style_colour_feature('2','17','1','0','()')",
        "label_feature('1','17','17','11','2','(0.000000,10.000000)','(0.000000,10.000000)','9','0.26666666666666',"
        "'0','-1',\\'\\','0.000000','0.000000','0.000000','0.000000','0.000000','0.00000000000000',"
        "'0.00000000000000','1','1')",
        "drawing_sheet_feature(\\'\x90\x7d\x96\xca\\','9','0','1000','700')",
        "/*SXF3.1\r\n#",
        "SXF3*/\r\n",
    };
    // Each text is looked for anywhere in the file, so this test fixes forms and not their order.
    // The two marker texts include line ends to show that a marker stands on a line of its own.
    for (const char* line : expected) {
        EXPECT_NE(written.find(line), std::string::npos) << line;
    }
    // The header's non-ASCII text in \X2\ escapes: 設計者 is U+8A2D U+8A08 U+8005.
    EXPECT_NE(written.find("        ('\\X2\\8A2D8A088005\\X0\\'),\r\n"), std::string::npos);
    // Layers after the sheet, the hidden one with 0.
    EXPECT_LT(written.find("drawing_sheet_feature"), written.find("layer_feature"));
    // This also proves that a layer was written at all, as the comparison of positions needs. The
    // name is 寸法, the layer that is not shown.
    EXPECT_NE(written.find("layer_feature(\\'\x90\xa1\x96\x40\\','0')"), std::string::npos);
}

TEST(SfcFeatures, StandardPaperIsWrittenAtItsSizeAsOriented)
{
    // Width and height are cleared so that the numbers in the file can come only from the paper
    // and its orientation.
    SxfDocument doc = everyFeature();
    doc.sheet.width = 0;
    doc.sheet.height = 0;
    // A3 portrait: short side first, 297 × 420; A0 landscape 1189 × 841.
    const struct {
        int paper, orient;
        const char* written;
    } cases[] = {{3, 0, "','3','0','297','420')"}, {0, 1, "','0','1','1189','841')"}};
    for (const auto& c : cases) {
        doc.sheet.paper = c.paper;
        doc.sheet.orient = c.orient;
        const std::string written = writeSfc(doc);
        EXPECT_NE(written.find(c.written), std::string::npos) << c.written;
        const SxfDocument back = readSfc(written, "paper.sfc");
        EXPECT_EQ(back.sheet.paper, c.paper);
    }
}

// ---------------------------------------------------------------------------
// What the writer refuses, naming the place.

TEST(SfcWriter, RefusesWhatTheFileCannotCarry)
{
    // The changes are lambdas without captures, which convert to plain function pointers. The
    // places count from 1: sheet.members[1] is reported as member 2. Place and reason are parts of
    // the message, so wording around them may change without breaking the test.
    const struct {
        const char* what;
        void (*change)(SxfDocument&);
        const char* place;
        const char* reason;
    } cases[] = {
        {"undeclared colour", [](SxfDocument& d) { std::get<Line>(d.sheet.members[1]).attr.color = 5; },
         "the sheet, member 2 (line_feature)", "colour 5 is not declared"},
        {"undeclared width", [](SxfDocument& d) { std::get<Line>(d.sheet.members[1]).attr.width = 4; },
         "the sheet, member 2 (line_feature)", "line width 4 is not declared"},
        {"layer beyond the table", [](SxfDocument& d) { std::get<Line>(d.sheet.members[1]).attr.layer = 3; },
         "the sheet, member 2", "layer 3 is not declared"},
        {"a line inside a composite curve",
         [](SxfDocument& d) {
             // The line carries zero attributes as a curve's member should, so its kind is the one
             // thing left to refuse. The curve has five members already, which makes this member
             // 6.
             d.assemblies[0].members.push_back(Line{{0, 0, 0, 0}, 0, 0, 1, 1});
         },
         "composite curve 1, member 6 (line_feature)", "line_feature in a composite curve"},
        {"a figure placed before its definition", [](SxfDocument& d) { std::swap(d.assemblies[2], d.assemblies[3]); },
         "composite figure 3, member 1 (sfig_locate_feature)", "placed before it is defined"},
        {"a hatch naming a figure",
         [](SxfDocument& d) { std::get<FillColour>(d.sheet.members[21]).boundary.outline = 3; }, "the sheet, member 22",
         "hatch outline 3 names no composite curve"},
        {"a text CP932 lacks", [](SxfDocument& d) { std::get<TextString>(d.sheet.members[7]).text.str = "€"; },
         "the sheet, member 8 (text_string_feature)", "a character Shift-JIS lacks"},
        {"a text with a backslash and a quote",
         [](SxfDocument& d) { std::get<TextString>(d.sheet.members[7]).text.str = "a\\'b"; }, "the sheet, member 8",
         "before a quote"},
        {"a kanji ending in 5C before a quote",
         [](SxfDocument& d) { std::get<TextString>(d.sheet.members[7]).text.str = "表'"; }, "the sheet, member 8",
         "before a quote"},
        {"a text of 257 bytes",
         [](SxfDocument& d) { std::get<TextString>(d.sheet.members[7]).text.str = std::string(257, 'x'); },
         "the sheet, member 8", "longer than 256 bytes"},
        {"a coordinate that is no number",
         [](SxfDocument& d) { std::get<Line>(d.sheet.members[1]).sx = std::numeric_limits<double>::infinity(); },
         "the sheet, member 2 (line_feature)", "beyond any drawing"},
        // 4e-7 is written 0.000000: the file would hold a circle of no radius.
        {"a radius written as 0", [](SxfDocument& d) { std::get<Circle>(d.sheet.members[3]).radius = 4e-7; },
         "the sheet, member 4 (circle_feature)", "a radius that is not above 0"},
        {"seven user widths", [](SxfDocument& d) { d.widths = {0.3, 0.4, 0.6, 0.8, 0.9, 1.1, 1.2}; }, "line width 7",
         "more than 6 user line widths"},
        {"a pre-defined width twice",
         [](SxfDocument& d) {
             // Both values are 0.250000 when written with six decimals, so the file would declare
             // one width twice. Dropping 0.3 also takes away code 11, which the figures use; the
             // expected place shows that the widths are checked before the figures.
             d.widths = {0.25, 0.250000001};
         },
         "line width 2", "twice"},
        {"a header field with a comma", [](SxfDocument& d) { d.header.author = "A, B"; }, "author", "comma"},
        {"a sheet without members", [](SxfDocument& d) { d.sheet.members.clear(); }, "the sheet",
         "a sheet without members"},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh document, so one change cannot cause or hide the refusal
        // of the next.
        SxfDocument doc = everyFeature();
        c.change(doc);
        try {
            (void)writeSfc(doc);
            // Reached only when nothing was thrown. ADD_FAILURE notes the case and lets the loop
            // go on, where a fatal check would end it at the first one.
            ADD_FAILURE() << c.what << ": written";
        } catch (const VbError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.place), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(SfcWriter, SavesInOneStepWithTheFileNameInItsHeader)
{
    test_support::ScratchDir dir;
    // The name has parentheses and non-ASCII characters in it and differs from the document's own
    // "every.sfc". The header read back shows that saving takes the name from the path.
    const std::filesystem::path path = dir.path() / "図面(1).sfc";
    saveSfc(path, everyFeature());
    const SxfDocument back = loadSfc(path);
    // Other readers split the header at parentheses: they become "_".
    EXPECT_EQ(back.header.fileName, "図面_1_.sfc");
    // Only the sheet is compared, because the header has been given another file name.
    EXPECT_EQ(back.sheet, everyFeature().sheet);
}

// ---------------------------------------------------------------------------
// Damaged files.

std::string replaced(std::string bytes, const std::string& from, const std::string& to)
{
    // Changes the first occurrence only, the same one whose line sampleLineOf() gives, so damage
    // and expected line belong together. A text that is missing is named by the check, and replace
    // then throws on npos, so no undamaged file is handed on as a damaged one.
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return bytes.replace(at, from.size(), to);
}

// The line of the first occurrence of `text` in the sample, from 1.
int sampleLineOf(const std::string& text)
{
    // Counts the line feeds before the text, which has to occur in the sample. The result is a
    // line of the undamaged sample, and a case that moves lines corrects it: removing the marker
    // line above record #60 moves the record up by one, hence the - 1 there. A comment that is cut
    // off is reported at its opening marker, also one line above its record.
    const std::size_t at = sampleBytes().find(text);
    return 1 + static_cast<int>(std::count(sampleBytes().begin(), sampleBytes().begin() + static_cast<long>(at), '\n'));
}

// The expected refusal belongs to the case, so that readSfc and the load by blocks can be held to
// the same place and reason.
struct DamagedCase {
    const char* what;
    std::string bytes;
    int line; // 0: at the file's end
    const char* reason;
};

// The sample damaged in every way a reader must see, each with the place
// and the reason of its refusal.
std::vector<DamagedCase> damagedCases()
{
    // Each case is the sample with a single change, so the refusal has one cause. The bytes are
    // held as strings of their own, because most are built here.
    const std::string& s = sampleBytes();
    return {
        {"empty file", "", 0, "not an SXF file"},
        {"not SXF", "P21 is not this\r\n", 1, "not an SXF file"},
        {"truncated between records", s.substr(0, s.find("\r\n/*SXF\r\n#5000 =") + 2), 0,
         "ends inside its DATA section"},
        {"truncated inside a comment", s.substr(0, s.find("SXF*/", s.find("#500 ="))), sampleLineOf("#500 =") - 1,
         "does not end"},
        {"no end of file", s.substr(0, s.size() - 19), 0, "END-ISO-10303-21;"},
        {"another description", replaced(s, "SCADEC level2", "ACME level2"), 3, "not an SXF file"},
        {"level 1", replaced(s, "SCADEC level2", "SCADEC level1"), 3, "level1"},
        {"a P21 file", replaced(s, "level2 feature_mode", "level2 AP202_mode"), 3, "STEP AP202"},
        // FILE_NAME begins on line 5, its author on line 7.
        {"six file name fields", replaced(s, "        'ABC-CAD 2008',\r\n", ""), 5, "FILE_NAME has 6 values"},
        {"a control byte in a header string", replaced(s, "        (''),\r\n", "        ('\x04'),\r\n"), 7,
         "the header: a string with a byte that is not printable ASCII"},
        {"DEL in a header string", replaced(s, "        (''),\r\n", "        ('a\x7f'),\r\n"), 7,
         "not printable ASCII"},
        {"a bad escape in a header string", replaced(s, "        (''),\r\n", "        ('\\X\\G0'),\r\n"), 7,
         "a \\X\\ escape with a digit that is not hexadecimal"},
        {"a string not closed", replaced(s, "layer_feature(\\'D-TTL\\'", "layer_feature(\\'D-TTL'"),
         sampleLineOf("layer_feature(\\'D-TTL\\'"), "#12240 layer_feature: parameter 1: a string that is not closed"},
        {"a parameter too many", replaced(s, "width_feature('0.130000')", "width_feature('0.130000','1')"),
         sampleLineOf("width_feature('0.130000')"), "2 parameters where width_feature has 1"},
        {"a parameter too few", replaced(s, "#110 = polyline_feature('0',", "#110 = polyline_feature("),
         sampleLineOf("#110 ="), "6 parameters where polyline_feature has 7"},
        {"a number that is none", replaced(s, "width_feature('0.130000')", "width_feature('0.13.0')"),
         sampleLineOf("width_feature('0.130000')"), "\"0.13.0\" is not a number"},
        {"a string for a number", replaced(s, "layer_feature(\\'D-TTL\\','1')", "layer_feature(\\'D-TTL\\',\\'1\\')"),
         sampleLineOf("layer_feature(\\'D-TTL\\'"), "a string where a number belongs"},
        {"points beyond the count",
         replaced(s, "#110 = polyline_feature('0','0','0','0','5'",
                  "#110 = polyline_feature('0','0','0','0','2000000000'"),
         sampleLineOf("#110 ="), "5 values where 2000000000 are declared"},
        {"a text beyond 256 bytes", replaced(s, "\\'D-TTL\\'", "\\'" + std::string(257, 'D') + "\\'"),
         sampleLineOf("layer_feature(\\'D-TTL\\'"), "a text of 257 bytes"},
        {"a coordinate beyond any drawing", replaced(s, "(10.000000,30.000000", "(1e300,30.000000"),
         sampleLineOf("#110 ="), "beyond any drawing"},
        {"a text that is not Shift-JIS", replaced(s, "\\'D-TTL\\'", "\\'D-\x85\x40\\'"),
         sampleLineOf("layer_feature(\\'D-TTL\\'"), "not Shift-JIS"},
        {"a colour not declared",
         replaced(s, "pre_defined_colour_feature(\\'white\\')", "pre_defined_colour_feature(\\'black\\')"),
         sampleLineOf("#120 ="), "colour 8 is not declared"},
        {"an unknown feature", replaced(s, "#60 = width_feature", "#60 = wide_feature"),
         sampleLineOf("width_feature('0.130000')"), "not a feature of SXF level 2"},
        {"a record outside a comment", replaced(s, "\r\n/*SXF\r\n#60 =", "\r\n#60 ="), sampleLineOf("#60 =") - 1,
         "outside a feature comment"},
        {"a feature after the sheet",
         replaced(s, "#12240 = layer_feature(\\'D-TTL\\','1')",
                  "#12240 = line_feature('1','2','1','1','0.0','0.0','1.0','1.0')"),
         sampleLineOf("#12240 ="), "a feature after the sheet"},
        {"no sheet", replaced(s, "drawing_sheet_feature", "sfig_org_feature_x"), sampleLineOf("#12230 ="),
         "not a feature of SXF level 2"},
        {"a hatch outline not yet defined",
         replaced(s, "externally_defined_hatch_feature('9',\\'Area_control\\','1'",
                  "externally_defined_hatch_feature('9',\\'Area_control\\','3'"),
         sampleLineOf("#150 ="), "hatch outline 3 names no composite curve"},
        {"a hatching with five patterns",
         replaced(s, "fill_area_style_hatching_feature('6','3'", "fill_area_style_hatching_feature('6','5'"),
         sampleLineOf("#11740 ="), "1 to 4 patterns"},
        {"a record number of 0", replaced(s, "#60 = width", "#0 = width"), sampleLineOf("#60 ="),
         "not a whole number above 0"},
        {"a layer twice", replaced(s, "\\'D-TTL-FRAM\\'", "\\'D-TTL\\'"), sampleLineOf("#12250 ="), "twice"},
        {"a record number twice", replaced(s, "#20 = ", "#10 = "), sampleLineOf("#20 ="),
         "#10: a record number used twice (first on line 17)"},
        {"text after the end", s + "junk\r\n", sampleLineOf("END-ISO") + 1, "text after END-ISO-10303-21;"},
    };
}

void expectRefusal(const DamagedCase& c, const VbError& e, const char* how)
{
    const std::string message = e.what();
    EXPECT_EQ(e.number(), VbError::kInvalidFileFormat);
    const std::string place = c.line > 0 ? "SXF file D0LS004Z.SFC, line " + std::to_string(c.line) + ": "
                                         : "SXF file D0LS004Z.SFC, at its end: ";
    EXPECT_TRUE(message.starts_with(place)) << how << c.what << ": " << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << how << c.what << ": " << message;
}

TEST(SfcReader, RefusesDamagedFilesNamingThePlace)
{
    for (const DamagedCase& c : damagedCases()) {
        try {
            (void)readSfc(c.bytes, "D0LS004Z.SFC");
            ADD_FAILURE() << c.what << ": read";
        } catch (const VbError& e) {
            expectRefusal(c, e, "");
        }
    }
}

// A load reads the file a block at a time and holds the sheet's members
// apart: every damaged file is refused all the same, at the same place.
TEST(SfcReader, TheLoadABlockAtATimeRefusesDamagedFilesAtTheirPlace)
{
    const test_support::ScratchDir dir;
    // One file, written anew for each case. It has another name than the one passed to loadSfc, so
    // the expected message also shows that the given name is the one reported.
    const std::filesystem::path path = dir.path() / "damaged.sfc";
    for (const DamagedCase& c : damagedCases()) {
        dir.put("damaged.sfc", c.bytes);
        // A new queue for each case, so members left from a refused load do not reach the next
        // one.
        SxfMemberQueue members;
        try {
            (void)loadSfc(path, "D0LS004Z.SFC", members);
            ADD_FAILURE() << c.what << ": read";
        } catch (const VbError& e) {
            expectRefusal(c, e, "loaded: ");
        }
    }
}

// Empties the queue from the front, so the features come out in file order. A caller that needs
// the size has to ask for it first.
std::vector<SxfFeature> takeAll(SxfMemberQueue& members)
{
    std::vector<SxfFeature> taken;
    while (!members.empty()) {
        taken.push_back(members.take_front());
    }
    return taken;
}

// The load's document with its members taken back into the sheet is the
// document the reader reads of the same bytes: the sample as written, with
// LF lines and a record wrapped over two lines, and without a line feed
// after its last line.
TEST(SfcReader, TheLoadABlockAtATimeReadsWhatTheReaderReads)
{
    // Dropping every CR turns the line ends into plain LF. The wrapped record is made from this
    // text, with a line feed and three blanks between the parenthesis and the quote.
    std::string lf;
    for (char c : sampleBytes()) {
        if (c != '\r') {
            lf += c;
        }
    }
    const std::string wrapped = replaced(lf, "width_feature('0.130000')", "width_feature(\n   '0.130000')");
    const std::string& s = sampleBytes();
    // The third case cuts off the last two bytes. This makes sure that they are the CRLF and not
    // part of the closing line.
    ASSERT_TRUE(s.ends_with("END-ISO-10303-21;\r\n"));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"as written", s},
        {"LF lines, a record wrapped", wrapped},
        {"no line feed at the end", s.substr(0, s.size() - 2)},
    };
    const test_support::ScratchDir dir;
    const std::filesystem::path path = dir.path() / "sample.sfc";
    for (const auto& c : cases) {
        dir.put("sample.sfc", c.bytes);
        SxfMemberQueue members;
        // Not const, because the members are put back into its sheet below. Until then the sheet
        // is empty and the queue holds its members.
        SxfDocument loaded = loadSfc(path, "D0LS004Z.SFC", members);
        EXPECT_TRUE(loaded.sheet.members.empty()) << c.what;
        // The sample's sheet holds 1,201 features less its assemblies' members.
        const SxfDocument read = readSfc(c.bytes, "D0LS004Z.SFC");
        EXPECT_EQ(members.size(), read.sheet.members.size()) << c.what;
        // The size was compared before this, as taking the members empties the queue. With them
        // back in the sheet, the two documents have to be equal in every part.
        loaded.sheet.members = takeAll(members);
        EXPECT_EQ(loaded, read) << c.what;
    }
}

// A record far longer than a block of the file (one polyline of 30,000
// points, some 400 KB on its line) is read whole, its last point where the
// file puts it.
TEST(SfcReader, TheLoadReadsARecordLongerThanABlock)
{
    std::string xs = "(";
    std::string ys = "(";
    constexpr int kPoints = 30000;
    for (int i = 0; i < kPoints; ++i) {
        // Point i is (i, 2i + 0.5). No two points are alike and x and y differ, so a value lost,
        // repeated or swapped at the edge of a block shows in the points checked below.
        xs += (i ? "," : "") + std::to_string(i) + ".000000";
        ys += (i ? "," : "") + std::to_string(2 * i) + ".500000";
    }
    xs += ")";
    ys += ")";
    // A small complete file around the long record: one colour, one line type, one width, two
    // figures, the sheet and a layer. The figures' '1','2','1','3' are layer 1, red (2),
    // continuous (1) and width 0.25 (3). The declared count 30000 has to agree with kPoints.
    const std::string bytes =
        "ISO-10303-21;\r\nHEADER;\r\n"
        "FILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
        "FILE_NAME('long.sfc','2009-2-25T20:50:53',(''),(''),'SCADEC_API_Ver3.10$$3.0','','');\r\n"
        "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n"
        "/*SXF\r\n#10 = pre_defined_colour_feature(\\'red\\')\r\nSXF*/\r\n"
        "/*SXF\r\n#20 = pre_defined_font_feature(\\'continuous\\')\r\nSXF*/\r\n"
        "/*SXF\r\n#30 = width_feature('0.250000')\r\nSXF*/\r\n"
        "/*SXF\r\n#40 = polyline_feature('1','2','1','3','30000','" +
        xs + "','" + ys +
        "')\r\nSXF*/\r\n"
        "/*SXF\r\n#50 = line_feature('1','2','1','3','0.000000','0.000000','1.000000','2.000000')"
        "\r\nSXF*/\r\n"
        "/*SXF\r\n#60 = drawing_sheet_feature(\\'long\\','3','1','0','0')\r\nSXF*/\r\n"
        "/*SXF\r\n#70 = layer_feature(\\'L1\\','1')\r\nSXF*/\r\n"
        "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    // Keeps the test to its purpose: if the record became shorter, it might fit into a block and
    // prove nothing.
    ASSERT_GT(bytes.size(), 400000U);
    const test_support::ScratchDir dir;
    const std::filesystem::path path = dir.path() / "long.sfc";
    dir.put("long.sfc", bytes);
    SxfMemberQueue members;
    const SxfDocument doc = loadSfc(path, "long.sfc", members);
    EXPECT_EQ(doc.layers.size(), 1U);
    std::vector<SxfFeature> taken = takeAll(members);
    ASSERT_EQ(taken.size(), 2U);
    const auto& line = std::get<Polyline>(taken[0]);
    ASSERT_EQ(line.points.size(), 30000U);
    // The last point shows that the record was read to its end, and the one in the middle that
    // nothing was shifted on the way: 2 × 12345 + 0.5 = 24690.5.
    EXPECT_EQ(line.points[29999], (SxfPoint{29999.0, 59998.5}));
    EXPECT_EQ(line.points[12345], (SxfPoint{12345.0, 24690.5}));
    // The line after the long record is read correctly too, so reading goes on at the right place
    // afterwards.
    EXPECT_EQ(std::get<Line>(taken[1]).ey, 2.0);
}

// Another writer may number its records in any order: a number below the
// ones before is new when no record had it, and refused naming the first
// record's line when one had, whether that one came in order or not.
TEST(SfcReader, RecordNumbersOutOfOrderAreEachOnceToo)
{
    const std::string s = sampleBytes();
    // The first five records are now numbered 10, 5, 30, 7, 50. No line is added or moved, so
    // sampleLineOf() still holds for the old numbers.
    const std::string outOfOrder = replaced(replaced(s, "#20 = ", "#5 = "), "#40 = ", "#7 = ");
    const SxfDocument read = readSfc(outOfOrder, "D0LS004Z.SFC");
    // The documents are equal although the numbers differ, so record numbers do not become part of
    // what is read.
    EXPECT_EQ(read, readSfc(s, "D0LS004Z.SFC"));
    // Two ways to repeat a number: 5 was itself out of order when it came first, while 30 came in
    // order. In both, the fifth record is refused and the line of the earlier one is named.
    const struct {
        const char* what;
        std::string bytes;
        int line;
        int first;
        const char* number;
    } cases[] = {
        {"twice out of order", replaced(outOfOrder, "#50 = ", "#5 = "), sampleLineOf("#50 ="), sampleLineOf("#20 ="),
         "#5"},
        {"out of order, first in order", replaced(outOfOrder, "#50 = ", "#30 = "), sampleLineOf("#50 ="),
         sampleLineOf("#30 ="), "#30"},
    };
    for (const auto& c : cases) {
        try {
            (void)readSfc(c.bytes, "D0LS004Z.SFC");
            ADD_FAILURE() << c.what << ": read";
        } catch (const VbError& e) {
            // The whole message is compared here and not just parts of it, because the line of the
            // first record is what this test is about.
            EXPECT_EQ(std::string(e.what()), "SXF file D0LS004Z.SFC, line " + std::to_string(c.line) + ": " + c.number +
                                                 ": a record number used twice (first on line " +
                                                 std::to_string(c.first) + ")")
                << c.what;
        }
    }
}

TEST(SfcReader, WalksStringsByCharacterNotByte)
{
    // 表 (95 5C) then a quote: a byte search for \' would end the string
    // after 表's first byte. Written by hand, as other programs may.
    std::string bytes =
        replaced(sampleBytes(), "text_font_feature(\\'\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\\')",
                 "text_font_feature(\\'\x95\x5c'\\')");
    const SxfDocument doc = readSfc(bytes, "D0LS004Z.SFC");
    // The text is 95 5C 27 between its marks: the kanji and a quote. The writer refuses such a
    // text, so it can be tested only with bytes put in by hand.
    EXPECT_EQ(doc.fonts, (std::vector<std::string>{"表'"}));
}

TEST(SfcReader, AcceptsLfLinesAndWrappedRecordsAsOtherWritersMakeThem)
{
    std::string bytes;
    for (char c : sampleBytes()) {
        if (c != '\r') {
            bytes += c;
        }
    }
    // The record now goes over two lines, so its markers are no longer one line above and one
    // below. The document still has to equal the sample's.
    bytes = replaced(bytes, "width_feature('0.130000')", "width_feature(\n   '0.130000')");
    const SxfDocument doc = readSfc(bytes, "lf.sfc");
    EXPECT_EQ(doc, readSfc(sampleBytes(), "D0LS004Z.SFC"));
}

TEST(SfcReader, ReadsTheFuzzSeed)
{
    // The hand-made seed of the fuzz target: every table kind, a composite
    // curve filled and hatched, a drawing part placed, a text ending in 表.
    const SxfDocument doc = loadSfc(std::filesystem::path(TARVEK_SOURCE_DIR) / "fuzz/corpus/fuzz_sfc_file/small.sfc");
    // The line, circle and arc before the part's record are its members.
    ASSERT_EQ(doc.assemblies.size(), 2U);
    // The sheet and the figures are read by position below, so the sizes are checked with ASSERT
    // before an index is used.
    EXPECT_EQ(doc.assemblies[1].members.size(), 3U);
    ASSERT_EQ(doc.sheet.members.size(), 5U);
    EXPECT_EQ(std::get<TextString>(doc.sheet.members[1]).text.str, "出力表");
    // The seed is laid out by hand, but once read and written it has to keep to the rules of the
    // written form like any other file.
    EXPECT_EQ(breachOfWrittenFile(writeSfc(doc)), "");
}

TEST(SfcReader, NamesTheFileThatIsMissing)
{
    try {
        (void)loadSfc("/nonexistent/none.sfc");
        // Unlike the loops above there is a single attempt, so the fatal FAIL can end the test.
        FAIL() << "read";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("none.sfc"), std::string::npos);
    }
}

TEST(SfcReader, TheLoadNamesTheFileThatIsMissing)
{
    SxfMemberQueue members;
    try {
        (void)loadSfc("/nonexistent/none.sfc", "none.sfc", members);
        FAIL() << "read";
    } catch (const VbError& e) {
        // The load is given "none.sfc" for its messages, yet a file that cannot be opened is named
        // with its full path, which tells the user where it was looked for.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/none.sfc"), std::string::npos);
    }
}

} // namespace
} // namespace tarvek::sxf
