/*
 * Pins the binary layout of an anchor plan file, using one hand-built byte string and the same
 * plan built field by field. Reading must turn the bytes into the plan, and writing must turn the
 * plan back into the bytes, with texts put out in CP932. The byte offsets noted in the fixture are
 * shared with the damage table, where each broken copy must be refused at the place of the wrong
 * value. A change to the fixture's length therefore moves the offsets of the damage cases behind
 * it. The remaining tests go through real files in a scratch folder and cover failed saves,
 * unreadable paths and a plan made by the grid's own operations.
 */
#include "cad/slopecommands/engine/anchorplan/DakFile.h"

#include "common/ArchiveStream.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::test_support::ScratchDir;

// Bytes from pairs of hex digits; blanks are ignored.
std::string DakHex(std::string_view text)
{
    std::string out;
    // Holds the first digit of a pair; -1 means that none is waiting.
    int high = -1;
    for (char c : text) {
        if (c == ' ')
            continue;
        // Setting bit 0x20 turns an upper-case letter into lower case, so both cases are accepted.
        // For "da" the digits are 13 and 10, giving 13 * 16 + 10 = 218. Characters that are no hex
        // digits are not checked for.
        const int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    // A single digit left without its partner is dropped, so the input needs an even number of
    // digits.
    return out;
}

// Joins n copies of the piece; zero or less gives an empty string.
std::string DakTimes(const std::string& piece, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// Little-endian IEEE doubles and int32s, worked out by hand.
const std::string kDakU = DakHex("da1ba66bcc2fc6c6"); // -9e32, the unset double
const std::string kDakIntU = DakHex("00000080");      // INT_MIN, the unset integer
const std::string kDak0 = DakHex("0000000000000000");
const std::string kDak0_5 = DakHex("000000000000e03f");
const std::string kDak1 = DakHex("000000000000f03f");
// The high byte comes last: 1.5 is 0x3FF8000000000000 as a double, so its bytes end in f8 3f.
const std::string kDak1_5 = DakHex("000000000000f83f");
const std::string kDak2 = DakHex("0000000000000040");
// 2.2 has no exact binary form. The nearest double is 0x400199999999999A, and the reading test can
// compare with == because the literal 2.2 rounds to the same bits.
const std::string kDak2_2 = DakHex("9a99999999990140");
const std::string kDak3 = DakHex("0000000000000840");
const std::string kDak4 = DakHex("0000000000001040");
const std::string kDak6 = DakHex("0000000000001840");
const std::string kDak7 = DakHex("0000000000001c40");
const std::string kDak8 = DakHex("0000000000002040");
const std::string kDak9_5 = DakHex("0000000000002340");
const std::string kDak10 = DakHex("0000000000002440");
const std::string kDak11_5 = DakHex("0000000000002740");
const std::string kDak19 = DakHex("0000000000003340");
const std::string kDak20 = DakHex("0000000000003440");
const std::string kDak23 = DakHex("0000000000003740");
const std::string kDak30 = DakHex("0000000000003e40");
const std::string kDak500 = DakHex("0000000000407f40");
const std::string kDakI0 = DakHex("00000000");
const std::string kDakI1 = DakHex("01000000");
const std::string kDakI2 = DakHex("02000000");
const std::string kDakI3 = DakHex("03000000");

// "№2" in the Unicode-tagged form (U+2116, U+0032) and in CP932 (87 82, 32).
const std::string kDakTaggedNo2 = DakHex("fffeff02 1621 3200");
// The leading 03 counts bytes, two for the sign and one for the digit, while the 02 in the tagged
// form counts UTF-16 units. This form takes 4 bytes and the tagged one 8, so the fixture's noted
// offsets after 367 hold for the tagged form only.
const std::string kDakNarrowNo2 = DakHex("03 8782 32");

// A plan of one row and two columns, one type, every field of the layout.
// The offsets in the comments are those the damage table below uses.
std::string DakFixture(const std::string& secondSokusen = kDakTaggedNo2)
{
    std::string f;
    // 0x18 is 24, the length of the text that follows, so the version starts at 1 + 24 = 25.
    f += DakHex("18") + "DROVA5_TARVEK_FILE_TAVIK";  // 0: the signature
    f += kDakI1;                                     // 25: version 1
    f += kDak1_5 + kDak3 + kDak0_5 + kDak30 + kDak4; // 29: extra, body, step, upper, lower
    f += kDakI1 + kDakI2;                            // 69: 1 row, 73: 2 columns
    f += kDakI2;                                     // 77: two anchors
    // 81: the first anchor, entered: row 1, column 1, setting 0, "A".
    f += kDakI1 + kDakI1 + kDakI0 + DakHex("01") + "A";
    f += kDak10 + kDak11_5 + kDak1_5 + kDak7 + kDak3 + kDak0_5 +
         kDak9_5;                                 // 95: anchor, total, extra, free, body, thickness, drilling
    f += DakHex("04 94f5 8d6c");                  // 151: 備考
    f += DakHex("04") + "No.1";                   // 156
    // Five soil layers of 8 bytes each; a layer the anchor does not cross holds the unset double
    // and still takes its room.
    f += kDak4 + kDak1_5 + kDakU + kDakU + kDak4; // 161: the soils
    f += kDak6;                                   // 201: free length before rounding
    f += kDak2 + kDakU + kDakU + kDakU + kDak1;   // 209: proportions
    f += kDak3;                                   // 249: their sum
    f += kDak4 + kDak1_5 + kDakU + kDakU + kDak4; // 257: scaled soils
    // 297: the second, no anchor: row 1, column 2, setting 3, every value unset.
    f += kDakI1 + kDakI2 + kDakI3 + DakHex("00");
    // An anchor without a setting has the same layout as an entered one, so all its doubles are
    // present: 7 here and 17 after the texts, 24 in total.
    f += DakTimes(kDakU, 7);
    f += DakHex("00");           // 366: no remarks
    f += secondSokusen;          // 367
    // These are 5 soils, the free length, 5 proportions, their sum and 5 scaled soils: 17 * 8 =
    // 136 bytes, from 375 to 511.
    f += DakTimes(kDakU, 17);    // 375
    f += kDak500;                // 511: design load
    f += DakHex("87000000");     // 519: drilling diameter 135
    f += DakHex("04 8d7c 90fc"); // 523: 鋼線
    // Three empty texts, each just a length byte of 0.
    f += DakHex("00 00 00");     // 528: method, specification, designation
    f += kDakIntU;               // 531: angle
    f += DakHex("00");           // 535: work name
    f += kDakU + kDakU + kDakU;  // 536: cement, water, admixture
    f += kDakIntU;               // 560: water-cement ratio
    f += kDak2_2;                // 564: loss rate
    f += kDakI1;                 // 572: table complete
    // 576: the total row "合計": two anchors, per-anchor values unset.
    f += DakHex("04 8d87 8c76") + kDakI2 + DakTimes(kDakU, 9);
    // The sums for two anchors, followed by the five soil sums. Soils that no anchor crosses are 0
    // in this row, while the type below keeps them unset.
    f += kDak20 + kDak23 + kDak1 + kDak19 + kDak8 + kDak3 + kDak0 + kDak0 + kDak8;
    f += kDakI1; // 729: one type
    // 733: "11.5m", two anchors.
    f += DakHex("05") + "11.5m" + kDakI2;
    // Nine values for one anchor, then nine sums over the type's two anchors: 2 * 10 = 20, 2 *
    // 11.5 = 23, 2 * 0.5 = 1 and 2 * 9.5 = 19.
    f += kDak10 + kDak11_5 + kDak0_5 + kDak9_5 + kDak4 + kDak1_5 + kDakU + kDakU + kDak4;
    f += kDak20 + kDak23 + kDak1 + kDak19 + kDak8 + kDak3 + kDakU + kDakU + kDak8; // 887: the end
    return f;
}

// The value in memory that kDakU spells out as bytes.
constexpr double kDakUnset = kUnsetDouble;

// The plan of the fixture, built field by field.
void DakFixturePlan(CAncArray& anchors, CAncTypeArray& types, const std::string& secondSokusen = "№2")
{
    anchors.m_dYotyou = 1.5;
    anchors.m_dAncTaityou = 3.0;
    anchors.m_dMarume = 0.5;
    anchors.m_dJiyuuMax = 30.0;
    anchors.m_dJiyuuMin = 4.0;
    // The grid size is set directly instead of through SetDanRetu, because the anchors are added
    // by hand below. Their number must equal rows times columns, 1 * 2 here, or the reader refuses
    // the file.
    anchors.m_nDanNum = 1;
    anchors.m_nRetuNum = 2;
    auto a = std::make_unique<CAnchor>(1, 1);
    a->m_nKind = kAncInput;
    a->m_strKouNo = "A";
    a->m_dAncLen = 10.0;
    a->m_dZentyou = 11.5;
    a->m_dYotyou = 1.5;
    a->m_dJiyuutyou = 7.0;
    a->m_dAncTaityou = 3.0;
    a->m_dHanAtusa = 0.5;
    a->m_dSakukoutyou = 9.5;
    a->m_strBikou = "備考";
    a->m_strSokusen = "No.1";
    a->m_dSoil = {4.0, 1.5, kDakUnset, kDakUnset, 4.0};
    a->m_dJiyuutyouHokan = 6.0;
    a->m_dSoilWariai = {2.0, kDakUnset, kDakUnset, kDakUnset, 1.0};
    a->m_dSoilWariaiSum = 3.0;
    a->m_dSoilHokan = {4.0, 1.5, kDakUnset, kDakUnset, 4.0};
    anchors.Add(std::move(a));
    // Only the position, the setting and the survey line are given. The other members keep their
    // constructor values, which have to be the unset ones for the written bytes to match the
    // fixture.
    auto none = std::make_unique<CAnchor>(1, 2);
    none->m_nKind = kAncNone;
    none->m_strSokusen = secondSokusen;
    anchors.Add(std::move(none));
    anchors.m_dKajyuu = 500.0;
    anchors.m_nSakukoukei = 135;
    anchors.m_strKouzai = "鋼線";
    anchors.m_dRosu = 2.2;
    // The file accepts 0 or 1 here; the damage table has a 2 refused.
    anchors.m_bHokanOK = 1;

    // Starts the total row from a fresh object, so the per-anchor values that are not assigned
    // below are unset.
    types.m_total = CAncType();
    types.m_total.m_strTypeName = "合計";
    types.m_total.m_nHonsu = 2;
    types.m_total.m_dAncLenSum = 20.0;
    types.m_total.m_dZentyouSum = 23.0;
    types.m_total.m_dHanAtusaSum = 1.0;
    types.m_total.m_dSakukoutyouSum = 19.0;
    // Zero and not unset for the two soils without a length, unlike the type's sums further down;
    // the bytes differ, so the two must not be exchanged.
    types.m_total.m_dSoilSum = {8.0, 3.0, 0.0, 0.0, 8.0};
    auto t = std::make_unique<CAncType>();
    t->m_strTypeName = "11.5m";
    t->m_nHonsu = 2;
    t->m_dAncLen = 10.0;
    t->m_dZentyou = 11.5;
    t->m_dHanAtusa = 0.5;
    t->m_dSakukoutyou = 9.5;
    t->m_dSoil = {4.0, 1.5, kDakUnset, kDakUnset, 4.0};
    t->m_dAncLenSum = 20.0;
    t->m_dZentyouSum = 23.0;
    t->m_dHanAtusaSum = 1.0;
    t->m_dSakukoutyouSum = 19.0;
    t->m_dSoilSum = {8.0, 3.0, kDakUnset, kDakUnset, 8.0};
    types.Add(std::move(t));
}

// Compares each field on its own, so a failure names the member that was read from the wrong
// place. The doubles are compared exactly, since reading must keep every bit.
TEST(DakFile, TheFixtureReadsIntoEveryField)
{
    // The second argument is just the name used in error messages; no file is opened.
    const DakContent c = DakFile::ReadBytes(DakFixture(), "plan.dak");
    EXPECT_EQ(c.version, 1);
    EXPECT_EQ(c.warning, "");
    const CAncArray& p = c.anchors;
    EXPECT_EQ(p.m_dYotyou, 1.5);
    EXPECT_EQ(p.m_dAncTaityou, 3.0);
    EXPECT_EQ(p.m_dMarume, 0.5);
    EXPECT_EQ(p.m_dJiyuuMax, 30.0);
    EXPECT_EQ(p.m_dJiyuuMin, 4.0);
    EXPECT_EQ(p.m_nDanNum, 1);
    EXPECT_EQ(p.m_nRetuNum, 2);
    // Stops the test when the count is wrong, because the anchors are then fetched by index.
    ASSERT_EQ(p.GetSize(), 2);

    const CAnchor& a = p.GetAnc(0);
    EXPECT_EQ(a.m_nDan, 1);
    EXPECT_EQ(a.m_nRetu, 1);
    EXPECT_EQ(a.m_nKind, kAncInput);
    EXPECT_EQ(a.m_strKouNo, "A");
    EXPECT_EQ(a.m_dAncLen, 10.0);
    EXPECT_EQ(a.m_dZentyou, 11.5);
    EXPECT_EQ(a.m_dYotyou, 1.5);
    EXPECT_EQ(a.m_dJiyuutyou, 7.0);
    EXPECT_EQ(a.m_dAncTaityou, 3.0);
    EXPECT_EQ(a.m_dHanAtusa, 0.5);
    EXPECT_EQ(a.m_dSakukoutyou, 9.5);
    EXPECT_EQ(a.m_strBikou, "備考");
    EXPECT_EQ(a.m_strSokusen, "No.1");
    EXPECT_EQ(a.m_dSoil, (SoilLengths{4.0, 1.5, kDakUnset, kDakUnset, 4.0}));
    EXPECT_EQ(a.m_dJiyuutyouHokan, 6.0);
    EXPECT_EQ(a.m_dSoilWariai, (SoilLengths{2.0, kDakUnset, kDakUnset, kDakUnset, 1.0}));
    EXPECT_EQ(a.m_dSoilWariaiSum, 3.0);
    EXPECT_EQ(a.m_dSoilHokan, (SoilLengths{4.0, 1.5, kDakUnset, kDakUnset, 4.0}));

    const CAnchor& none = p.GetAnc(1);
    EXPECT_EQ(none.m_nDan, 1);
    EXPECT_EQ(none.m_nRetu, 2);
    EXPECT_EQ(none.m_nKind, kAncNone);
    EXPECT_EQ(none.m_strKouNo, "");
    EXPECT_EQ(none.m_strSokusen, "№2") << "the Unicode-tagged form";
    EXPECT_EQ(none.m_dAncLen, kDakUnset);
    EXPECT_EQ(none.m_dSakukoutyou, kDakUnset);
    // The unset anchor's doubles come back as the unset value itself, not as zero and not as an
    // error.
    EXPECT_EQ(none.m_dSoilHokan, kUnsetSoil);

    EXPECT_EQ(p.m_dKajyuu, 500.0);
    EXPECT_EQ(p.m_nSakukoukei, 135);
    EXPECT_EQ(p.m_strKouzai, "鋼線");
    EXPECT_EQ(p.m_strKouhou, "");
    EXPECT_EQ(p.m_strKikaku, "");
    EXPECT_EQ(p.m_strYobina, "");
    EXPECT_EQ(p.m_nKakudo, kUnsetInt);
    EXPECT_EQ(p.m_strKouji, "");
    EXPECT_EQ(p.m_dSemento, kDakUnset);
    EXPECT_EQ(p.m_dMizu, kDakUnset);
    EXPECT_EQ(p.m_dKonwa, kDakUnset);
    EXPECT_EQ(p.m_nMizuhi, kUnsetInt);
    EXPECT_EQ(p.m_dRosu, 2.2);
    EXPECT_EQ(p.m_bHokanOK, 1);

    const CAncType& total = c.types.m_total;
    EXPECT_EQ(total.m_strTypeName, "合計");
    EXPECT_EQ(total.m_nHonsu, 2);
    EXPECT_EQ(total.m_dAncLen, kDakUnset);
    EXPECT_EQ(total.m_dSoil, kUnsetSoil);
    EXPECT_EQ(total.m_dAncLenSum, 20.0);
    EXPECT_EQ(total.m_dZentyouSum, 23.0);
    EXPECT_EQ(total.m_dHanAtusaSum, 1.0);
    EXPECT_EQ(total.m_dSakukoutyouSum, 19.0);
    EXPECT_EQ(total.m_dSoilSum, (SoilLengths{8.0, 3.0, 0.0, 0.0, 8.0}));
    ASSERT_EQ(c.types.GetSize(), 1);
    const CAncType& t = c.types.GetType(0);
    EXPECT_EQ(t.m_strTypeName, "11.5m");
    EXPECT_EQ(t.m_nHonsu, 2);
    EXPECT_EQ(t.m_dAncLen, 10.0);
    EXPECT_EQ(t.m_dZentyou, 11.5);
    EXPECT_EQ(t.m_dHanAtusa, 0.5);
    EXPECT_EQ(t.m_dSakukoutyou, 9.5);
    EXPECT_EQ(t.m_dSoil, (SoilLengths{4.0, 1.5, kDakUnset, kDakUnset, 4.0}));
    EXPECT_EQ(t.m_dAncLenSum, 20.0);
    EXPECT_EQ(t.m_dZentyouSum, 23.0);
    EXPECT_EQ(t.m_dHanAtusaSum, 1.0);
    EXPECT_EQ(t.m_dSakukoutyouSum, 19.0);
    EXPECT_EQ(t.m_dSoilSum, (SoilLengths{8.0, 3.0, kDakUnset, kDakUnset, 8.0}));
}

TEST(DakFile, ThePlanIsWrittenAsTheFixtureWithItsTextsInCp932)
{
    CAncArray anchors;
    CAncTypeArray types;
    DakFixturePlan(anchors, types);
    // The expected bytes use the narrow form of the survey line: the writer does not produce the
    // tagged form for this text, although the reader accepts it.
    EXPECT_EQ(DakFile::WriteBytes(anchors, types), DakFixture(kDakNarrowNo2));
    // What was read from the Unicode-tagged fixture writes the same bytes.
    const DakContent c = DakFile::ReadBytes(DakFixture(), "plan.dak");
    // Reading and saving such a file makes it 4 bytes shorter but keeps the text.
    EXPECT_EQ(DakFile::WriteBytes(c.anchors, c.types), DakFixture(kDakNarrowNo2));
}

TEST(DakFile, AnEmptyPlanComesBack)
{
    const CAncArray anchors;
    CAncTypeArray types;
    // Named by hand because the size below counts this text as 1 length byte and 4 bytes of CP932.
    types.m_total.m_strTypeName = "合計";
    const std::string bytes = DakFile::WriteBytes(anchors, types);
    // 25 + 4 signature and version, 40 + 8 + 4 common values, grid and count,
    // 8 + 4 + 4 × 1 + 4 + 1 + 24 + 4 + 8 + 4 the tail, 5 + 4 + 144 + 4 the types.
    EXPECT_EQ(bytes.size(), 29u + 52u + 61u + 157u);
    const DakContent c = DakFile::ReadBytes(bytes, "empty.dak");
    // No rows, no columns and no anchors is a consistent grid, 0 * 0 = 0, so it is accepted.
    EXPECT_EQ(c.anchors.GetSize(), 0);
    EXPECT_EQ(c.anchors.m_nDanNum, 0);
    // This and the loss rate are values a new array starts with. They were not set here and must
    // survive the file, though the plan is empty.
    EXPECT_EQ(c.anchors.m_dMarume, 0.5);
    EXPECT_EQ(c.anchors.m_dRosu, 2.2);
    EXPECT_EQ(c.types.GetSize(), 0);
    EXPECT_EQ(c.types.m_total.m_strTypeName, "合計");
}

TEST(DakFile, AnOldVersionWarnsAndStillLoads)
{
    // Version 0 and version -3, whose two's complement bytes are fd ff ff ff.
    for (const std::string& version : {kDakI0, DakHex("fdffffff")}) {
        std::string bytes = DakFixture();
        // Overwrites the four version bytes at 25 in place, so the rest of the layout stays where
        // it was.
        bytes.replace(25, 4, version);
        const DakContent c = DakFile::ReadBytes(bytes, "old.dak");
        // The warning is returned beside the content and not thrown, so the caller gets the
        // anchors and types as usual.
        EXPECT_EQ(c.warning, "ファイル形式が古いです、一部読み込めない場合があります。");
        EXPECT_LE(c.version, 0);
        EXPECT_EQ(c.anchors.GetSize(), 2);
        EXPECT_EQ(c.types.GetSize(), 1);
    }
}

// Each damage is refused with the format message, the file's name and the
// offset of the value that is wrong.
TEST(DakFile, DamagedFilesAreRefusedWithTheirPlace)
{
    const std::string good = DakFixture();
    // Returns a changed copy and leaves the good bytes alone. The replacement may be longer or
    // shorter than what it replaces, which moves everything behind it.
    const auto at = [&](std::size_t offset, std::size_t length, const std::string& with) {
        std::string b = good;
        b.replace(offset, length, with);
        return b;
    };
    // An anchor takes at least 3 * 4 + 3 + 24 * 8 = 207 bytes. A cut at 200 leaves 119 bytes after
    // the count, too few for two, and is reported at the count, 77. A cut at 500 leaves 419,
    // enough for 414, and fails at the double that starts at 495. The case of 1001 types brings
    // the 1000 extra types along, so it is refused for its count and not for missing bytes.
    const struct {
        const char* what;
        std::string bytes;
        // Where the wrong value starts, not where the bytes run out. For a bad position, such as a
        // repeated one, it is the start of the anchor, 297, although the changed column is at 301.
        std::size_t offset;
    } cases[] = {
        {"empty file", "", 0},
        {"cut in the signature", good.substr(0, 10), 0},
        {"another signature", at(1, 24, "DROVA5_TARVEK_FILE_TAVIX"), 0},
        {"cut after the version", good.substr(0, 29), 29},
        {"too short for two anchors", good.substr(0, 200), 77},
        {"cut in the second anchor", good.substr(0, 500), 495},
        {"cut before the last byte", good.substr(0, good.size() - 1), good.size() - 8},
        {"a NaN extra length", at(29, 8, DakHex("000000000000f87f")), 29},
        {"an infinite free length", at(119, 8, DakHex("000000000000f07f")), 119},
        {"21 rows", at(69, 4, DakHex("15000000")), 69},
        {"51 columns", at(73, 4, DakHex("33000000")), 73},
        {"negative rows", at(69, 4, DakHex("ffffffff")), 69},
        {"a huge anchor count", at(77, 4, DakHex("ffffff7f")), 77},
        {"a negative anchor count", at(77, 4, DakHex("feffffff")), 77},
        {"fewer anchors than positions", at(77, 4, kDakI1), 77},
        {"two anchors at one position", at(301, 4, kDakI1), 297},
        {"an anchor outside the grid", at(301, 4, kDakI3), 297},
        {"an unknown setting", at(89, 4, DakHex("04000000")), 89},
        {"a lone CP932 lead byte", at(94, 1, DakHex("81")), 94},
        {"a text longer than the file", at(93, 2, DakHex("fffdff")), 93},
        {"an unpaired surrogate", at(371, 2, DakHex("00d8")), 371},
        {"table complete of 2", at(572, 4, kDakI2), 572},
        {"a type of minus one anchor", at(739, 4, DakHex("ffffffff")), 739},
        {"a huge type count", at(729, 4, DakHex("ffffff7f")), 729},
        {"1001 types", at(729, 4, DakHex("e9030000")) + DakTimes(DakHex("00") + kDakI0 + DakTimes(kDak0, 18), 1000),
         729},
        {"bytes after the types", good + DakHex("00"), 887},
    };
    // Any exception other than DakFileError leaves the loop and fails the test, so damage must not
    // surface as an allocation or range error.
    for (const auto& c : cases) {
        try {
            (void)DakFile::ReadBytes(c.bytes, "plan.dak");
            // Reached only when nothing was thrown; the read itself is the failure.
            ADD_FAILURE() << c.what << ": read";
        } catch (const DakFileError& e) {
            EXPECT_EQ(e.kind(), DakFileError::Kind::BadFormat) << c.what;
            EXPECT_EQ(e.offset(), c.offset) << c.what << ": " << e.what();
            const std::string message = e.what();
            // Searching from position 0 tests for a beginning. The colon after the offset keeps 77
            // from matching 775, and the explanation after it is left open.
            EXPECT_EQ(
                message.rfind("ファイル形式が正しくありません。このファイルは読み込めませんでした。\nplan.dak\n位置 " +
                                  std::to_string(c.offset) + ": ",
                              0),
                0u)
                << c.what << ": " << message;
        }
    }
}

TEST(DakFile, SavedFilesReadBackAndAFailedSaveKeepsTheOldFile)
{
    ScratchDir dir;
    CAncArray anchors;
    CAncTypeArray types;
    DakFixturePlan(anchors, types);
    const std::string path = (dir / "plan.dak").string();
    DakFile::Write(path, anchors, types);
    // The file must hold exactly the bytes WriteBytes gives for the same plan, with nothing added
    // around them.
    EXPECT_EQ(ScratchDir::read(path), DakFixture(kDakNarrowNo2));
    EXPECT_NO_THROW(DakFile::Write(path, anchors, types)) << "over the file before";
    const DakContent back = DakFile::Read(path);
    EXPECT_EQ(back.anchors.GetAnc(1).m_strSokusen, "№2");

    // A text the file cannot hold: refused, naming the field; the old file stays.
    anchors.GetAnc(1).m_strBikou = "Ⓐ©";
    // The text has characters CP932 lacks. Writing a replacement character would lose data
    // unnoticed, so the save is refused as a whole.
    try {
        DakFile::Write(path, anchors, types);
        ADD_FAILURE() << "saved";
    } catch (const DakFileError& e) {
        EXPECT_EQ(e.kind(), DakFileError::Kind::TextNotCp932);
        // The row and column come from the anchor's own position and are one-based: index 1 in the
        // array is row 1, column 2.
        EXPECT_EQ(e.field(), "1段 2列の備考");
        EXPECT_NE(std::string(e.what()).find("1段 2列の備考「Ⓐ©」"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // The refused save must leave the earlier file byte for byte, which rules out emptying or
    // partly writing it before the texts have been converted.
    EXPECT_EQ(ScratchDir::read(path), DakFixture(kDakNarrowNo2));

    // A folder that is not there: one message naming the file.
    anchors.GetAnc(1).m_strBikou.clear();
    // The remark has just been emptied, so the folder is the one thing left to fail and the kind
    // must be CannotSave.
    const std::string missing = (dir / "missing" / "plan.dak").string();
    try {
        DakFile::Write(missing, anchors, types);
        ADD_FAILURE() << "saved";
    } catch (const DakFileError& e) {
        EXPECT_EQ(e.kind(), DakFileError::Kind::CannotSave);
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("アンカーファイルを保存できませんでした。\n", 0), 0u) << message;
        EXPECT_NE(message.find(missing), std::string::npos) << message;
    }
}

// Each case spoils one text, and the error must name that text in the words of the page, so that
// the user can find it.
TEST(DakFile, TheOtherTextsOfThePlanAreNamedToo)
{
    const struct {
        // Changes the finished plan in place; the unused parameter is there because some texts
        // belong to the anchors and others to the types.
        std::function<void(CAncArray&, CAncTypeArray&)> spoil;
        const char* field;
    } cases[] = {
        {[](CAncArray& a, CAncTypeArray&) { a.GetAnc(0).m_strKouNo = "©"; }, "1段 1列の孔番号"},
        {[](CAncArray& a, CAncTypeArray&) { a.GetAnc(0).m_strSokusen = "©"; }, "1段 1列の測線No"},
        {[](CAncArray& a, CAncTypeArray&) { a.m_strKouzai = "©"; }, "鋼材種別"},
        {[](CAncArray& a, CAncTypeArray&) { a.m_strKouhou = "©"; }, "工法名"},
        {[](CAncArray& a, CAncTypeArray&) { a.m_strKikaku = "©"; }, "規格名"},
        {[](CAncArray& a, CAncTypeArray&) { a.m_strYobina = "©"; }, "呼び名"},
        {[](CAncArray& a, CAncTypeArray&) { a.m_strKouji = "©"; }, "工事名"},
        {[](CAncArray&, CAncTypeArray& t) { t.GetType(0).m_strTypeName = "©"; }, "タイプの呼び名"},
        {[](CAncArray& a, CAncTypeArray&) { a.GetAnc(0).m_strBikou = "\xff"; }, "1段 1列の備考"},
    };
    // The plan is built anew for each case, as a text spoiled earlier would otherwise be reported
    // instead of the present one.
    for (const auto& c : cases) {
        CAncArray anchors;
        CAncTypeArray types;
        DakFixturePlan(anchors, types);
        c.spoil(anchors, types);
        try {
            (void)DakFile::WriteBytes(anchors, types);
            ADD_FAILURE() << c.field << ": written";
        } catch (const DakFileError& e) {
            // The last case holds the byte 0xff, which cannot occur in UTF-8, so a malformed text
            // is refused like one that CP932 cannot express.
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

TEST(DakFile, ReadingNeedsAFileThatIsThere)
{
    ScratchDir dir;
    try {
        (void)DakFile::Read("");
        ADD_FAILURE() << "read";
    } catch (const DakFileError& e) {
        // An empty path has its own kind and a message without a file name, since there is none to
        // show.
        EXPECT_EQ(e.kind(), DakFileError::Kind::NoPath);
        EXPECT_STREQ(e.what(), "アンカーデータファイルが読み込めませんでした。");
    }
    const std::string missing = (dir / "none.dak").string();
    // Larger than any plan: refused before it is read (the file is sparse).
    const std::string big = dir.put("big.dak", "").string();
    // One byte above the limit, the smallest size that is refused.
    std::filesystem::resize_file(big, kDakMaxFileBytes + 1);
    // A missing file, a folder and an oversized file share one kind; the path in the message tells
    // which it was.
    for (const std::string& path : {missing, dir.path().string(), big}) {
        try {
            (void)DakFile::Read(path);
            ADD_FAILURE() << path << ": read";
        } catch (const DakFileError& e) {
            EXPECT_EQ(e.kind(), DakFileError::Kind::CannotOpen) << path;
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    const std::string damaged = dir.put("cut.dak", DakFixture().substr(0, 300)).string();
    try {
        (void)DakFile::Read(damaged);
        ADD_FAILURE() << "read";
    } catch (const DakFileError& e) {
        EXPECT_EQ(e.kind(), DakFileError::Kind::BadFormat);
        // A format error from Read carries the full path, where ReadBytes shows the name it was
        // given.
        EXPECT_NE(std::string(e.what()).find(damaged), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

// A plan made by the grid's own operations, its anchors in column order
// (as the placement page may leave them) and its types built and named:
// saved and reopened, both parts are the same.
TEST(DakFile, APlanSavedAndReopenedIsTheSame)
{
    CAncArray anchors;
    anchors.m_dYotyou = 1.5;
    anchors.m_dAncTaityou = 3.0;
    // Two rows and three columns make six anchors, with positions already assigned.
    anchors.SetDanRetu(2, 3);
    for (int i = 0; i < anchors.GetSize(); ++i) {
        CAnchor& a = anchors.GetAnc(i);
        a.m_nKind = kAncInput;
        a.m_dHanAtusa = 0.3;
        // The first soil depends on the column, 6.0, 7.0 and 8.0, so the anchors are not all alike
        // when the types are built.
        a.m_dSoil = {5.0 + a.m_nRetu, kDakUnset, 2.0, kDakUnset, kDakUnset};
        a.m_strKouNo = "孔" + std::to_string(i + 1);
        // Called after the setting, thickness and soils of this anchor are in place, because the
        // lengths are worked out from them.
        anchors.CalcAnchor(i);
    }
    // Taken out before the types are built, so the saved plan also holds an anchor without a
    // setting.
    anchors.GetAnc(4).m_nKind = kAncNone;
    anchors.SetSokusen(2, "測線②");
    CAncTypeArray types;
    // The types are built from the anchors as they stand, so this has to follow the calculation.
    // The sort below changes the order of the anchors, not their values.
    types.MakeType(anchors);
    types.SetYobina(0, " タイプ", 1);
    anchors.SortAnc(0);
    ASSERT_EQ(anchors.GetAnc(0).m_nRetu, 1);
    ASSERT_EQ(anchors.GetAnc(0).m_nDan, 2) << "column order, rows descending";

    // Goes through bytes alone, so a difference can come only from the format and not from the
    // file system.
    const DakContent back = DakFile::ReadBytes(DakFile::WriteBytes(anchors, types), "plan.dak");
    EXPECT_TRUE(back.anchors.IsSame(anchors));
    EXPECT_TRUE(back.types.IsSame(types));
    // Without this, two empty type lists would also count as the same.
    EXPECT_GT(back.types.GetSize(), 0);
    // Looked up by row 1 and column 2, not by index, because the sort has moved the anchors. It
    // also shows that the survey line name set for column 2 survives.
    EXPECT_EQ(back.anchors.FindAnc(1, 2)->m_strSokusen, "測線②");
    EXPECT_FALSE(back.anchors.IsSame(CAncArray())) << "the comparison has teeth";
}

} // namespace
} // namespace tarvek::cad::slope
