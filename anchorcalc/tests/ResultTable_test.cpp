/*
 * Feeds small hand-built calculation rows through FillResultTable and checks the three outputs it
 * writes from them: the display table, KekkaRows and AncDataRows. The fixture holds a miniature
 * catalogue in an AnchorState; rows point into it by index, so the order of the cache entries is
 * part of the test data. A test builds rows, installs them, runs the fill and reads the outputs
 * back from the same state, often changing one input and filling again. The outputs count
 * differently: table cells and AncDataRows start at 1, KekkaRows at 0. The last tests cover the
 * mapping from display row to calculation row that all three outputs share.
 */
#include "anchorcalc/engine/ResultTable.h"

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/ResultSort.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::anchor {
namespace {

using basCal::FillResultTable;
using basCal::GetResultIndex;

// Two inclinations, one class with two methods (one with two tendon types),
// three specifications; SI units and a body-length limit of 10 m.
class ResultTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.UnitFlag = 1;
        // The limit is exclusive: a length of 10.0 still shows black, while 10.5 turns red.
        s.Criteria.pusrIniM2.sngUpp = 10.0f;
        s.IncAngles = {20.0f, 30.0f};

        typTMSTINF head;
        head.intCode = 1;
        // The trailing blanks are deliberate input. The expected titles have them trimmed, as in
        // "PC鋼より線(仮設アンカー) タイプA".
        head.strMeName = "PC鋼より線  ";
        typTMSTINF method;
        method.intCode = 1;
        method.intMeCode = 1;
        method.strMeName = "仮設アンカー ";
        // The count decides whether the type name joins the title: with 2 types "タイプA" is
        // appended, with 1 it is left out.
        method.intStaNum = 2;
        method.usrSta[0].strStaTitl = "○5";
        method.usrSta[0].strStaName = "タイプA ";
        // A digit held as text that picks an entry of the specification's intSaku, counted from 0.
        // With {90, 115, 135, 146, 165}, "1" gives 115 and "2" gives 135.
        method.usrSta[0].strSakuF = "1";
        // Plate and nut numbers index usrPlate from 0 and independently of each other: plate 1
        // gives leg 101 and thickness 21, while nut 2 takes its 62.0 from another entry.
        method.usrSta[0].intPlateNo = 1;
        method.usrSta[0].intNutNo = 2;
        method.usrSta[1].strStaTitl = "○6";
        method.usrSta[1].strStaName = "タイプB";
        method.usrSta[1].strSakuF = "2";
        method.usrSta[1].intPlateNo = 3;
        method.usrSta[1].intNutNo = 4;
        // The copy keeps both usrSta entries; only intStaNum says that the second one does not
        // count.
        typTMSTINF single = method;
        single.intMeCode = 2;
        single.strMeName = "永久アンカー";
        single.intStaNum = 1;
        // Rows refer to these by position: 0 is the class heading, 1 the method with two types, 2
        // the method with one. Inserting an entry in front would shift the indexes used throughout
        // the tests.
        s.TmstCache = {head, method, single};

        typTENDONINF t0;
        t0.intCode = 1;
        t0.intMeCode = 1;
        t0.intStCode = 0;
        t0.intNum = 3;
        // Longer than nine bytes, so the cut in strKekkaTendon is visible while the specification
        // cell and Tendon keep the full name.
        t0.strName = "F70TA-LONGNAME";
        t0.sngSyutyou = 47.14f;
        t0.intSaku = {90, 115, 135, 146, 165};
        t0.intRemain = 1200;
        t0.intN = 2;
        t0.sngSslShiatutai = 1.5f;
        // Values rise with the index, so an expected number reveals which entry was read: a leg of
        // 103 can only come from plate 3.
        for (int p = 0; p < 10; ++p) {
            t0.usrPlate[p].intPltLeg = static_cast<std::int16_t>(100 + p);
            t0.usrPlate[p].intPltThk = static_cast<std::int16_t>(20 + p);
            t0.usrPlate[p].sngPltH = 30.5f + p;
            t0.usrPlate[p].sngNut = 60.0f + p;
        }
        t0.intOpcL = 3000;
        t0.intOpcS = 2500;
        t0.sngRsiDt = 21.7f;
        t0.sngRsiMansyon = 450.0f;
        // Comes out divided by 1000: 1250 here is 1.25 in KUSABI_SentanLen.
        t0.sngKusabiSentanLen = 1250.0f;
        // The copies differ from t0 in type, number and name only, so a difference in another
        // output field cannot come from the specification.
        typTENDONINF t1 = t0;
        t1.intStCode = 1;
        t1.intNum = 4;
        t1.strName = "F100TB";
        typTENDONINF t2 = t0;
        t2.intNum = 5;
        t2.strName = "F130TA";
        // Row's tendonNo is a position in this vector, not the specification number: position 2
        // holds t2, whose intNum is 5 and whose Int_Stdd2 is therefore 6.
        s.TendonCache = {t0, t1, t2};

        s.CurrentAncData.intGPlateNum = 2;
        s.CurrentAncData.sngGHInterval = 2.5f;
        s.CurrentAncData.sngGrade = 15.256f;
        s.CurrentAncData.bytTensType = 1;
        s.CurrentAncData.bytEffPul = 1;
        s.CurrentAncData.bytEffClamp = 1;
    }

    // A row with the design specification t0 and plain lengths.
    static typCALRES Row(std::int16_t kind, std::int16_t incNo = 0, std::int16_t tendonNo = 0)
    {
        // With the default arguments the row means angle 20, heading 0, method 1 and specification
        // t0. Fields not set here keep the defaults of typCALRES, so status, shift and errors read
        // as an ordinary row.
        typCALRES r;
        r.usrTendon.intCode = 1;
        r.usrTendon.intMeCode = 1;
        // Three different values, so that a mix-up between these fields while copying into
        // AncDataRows would show.
        r.usrTendon.TeityakuType = 2;
        r.usrTendon.LiftoffIndex = 3;
        r.usrTendon.FixingIndex = 4;
        r.intIncNo = incNo;
        r.intTmstHead = 0;
        r.intTmstMethod = 1;
        r.intTendonNo = tendonNo;
        r.intMethodKind = kind;
        r.sngTd = 123.45f;
        r.sngLsa = 3.25f;
        r.sngLa = 4.5f;
        r.sngLaRnd = 4.5f;
        r.sngLaDes = 4.5f;
        return r;
    }

    // Replaces all rows and keeps the separate count equal to the vector's size. FillResultTable
    // goes by the count and throws VbError when it exceeds the rows present, as the index error
    // test shows.
    void SetRows(std::vector<typCALRES> rows)
    {
        s.CalcRows = std::move(rows);
        s.CalcRowCount = static_cast<std::int16_t>(s.CalcRows.size());
    }

    // Rows and columns both count from 1, so Cell(1, kColSpec) belongs to the same result as
    // KekkaRows[0].
    const ResultCell& Cell(int row, int col) const { return s.ResultTable.cell(row, col); }

    AnchorState s;
};

// The lists name the exceptions; a kind that is not listed must carry the length. Kind 8, for
// instance, has lsa and la but no lsa check, no tau_b and no ds.
TEST(ResultTablePredicates, WhichLengthsEachKindCarries)
{
    // kinds without lsa / lsa check / la / tau_b / ds
    const std::vector<int> noLsa{17, 18, 22};
    const std::vector<int> noLsaCheck{3, 8, 17, 18, 22};
    const std::vector<int> noLa{17, 18};
    const std::vector<int> noTaub{3, 8, 22};
    const std::vector<int> noDs{3, 4, 8, 17, 18, 22, 23};
    auto in = [](const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); };
    // Kinds 0 and 24 stand in no list, so both ends of the range expect true from all five
    // predicates.
    for (std::int16_t k = 0; k <= 24; ++k) {
        EXPECT_EQ(basCal::HasLsa(k), !in(noLsa, k)) << k;
        EXPECT_EQ(basCal::HasLsaCheck(k), !in(noLsaCheck, k)) << k;
        EXPECT_EQ(basCal::HasLa(k), !in(noLa, k)) << k;
        EXPECT_EQ(basCal::HasTaub(k), !in(noTaub, k)) << k;
        EXPECT_EQ(basCal::HasDs(k), !in(noDs, k)) << k;
    }
}

// Columns 6 to 8 and the length fields of the result row, per method kind.
struct LengthCase {
    const char* name;
    std::int16_t kind;
    std::int16_t intCode;
    float lsa;
    // Nonzero replaces the number with "計算不能" in red. It also wins over the dash of a kind that
    // has no lsa, as the kind 18 case shows.
    std::int16_t lsaErr;
    float la;
    // Nonzero gives the same text for la, except in the kind 4 case, where the number itself stays
    // visible in red.
    std::int16_t laErr;
    float laRnd;
    float laDes;
    float wedgeStep;
    // Matters for kind 23, whose lsa colour comes from comparing this with lngLsa instead of the
    // body-length limit: 900 against 1000 leaves 12.00 black, 1100 against 1000 turns 2.00 red.
    float lreq;
    std::int32_t lngLsa;
    const char* lsaText;
    std::int32_t lsaColour;
    const char* laText;
    std::int32_t laColour;
    const char* laDesText;
    std::int32_t laDesColour;
    // Expected stored length, 0 where the kind has none. The -1 put into the rows of kinds 17 and
    // 18 must not reach the result.
    float teiLsa;
    float teiLa;
    std::int16_t kekkaType;
};

constexpr std::int32_t B = kResultBlack;
constexpr std::int32_t R = kResultRed;

// Worked cases for the colour and text rules. For kind 22 the limit is 3 m on la, not 10 m: 3.2 is
// red, and 2.4 is black even beside a design length of 11.0. Column 8 takes the colour of column 7
// in all these cases, and where la cannot be given it shows the ditto mark "〃  ". Kind 22 prints
// la with one decimal, the others with two.
const LengthCase kLengthCases[] = {
    // name               kind code lsa    lErr la    aErr laRnd laDes wStep lreq  lngLsa  col6 text, colour  col7 text,
    // colour  col8 text, colour  Tei_lsa Tei_la type
    {"standard SEEE", 1, 2, 3.25f, 0, 4.5f, 0, 4.5f, 4.5f, 0, 0, 0, "3.25", B, "4.50", B, "4.5", B, 3.25f, 4.5f, 1},
    {"other over limit",
     0,
     1,
     10.5f,
     0,
     11.f,
     0,
     11.f,
     11.f,
     0,
     0,
     0,
     "10.50",
     R,
     "11.00",
     R,
     "11.0",
     R,
     10.5f,
     11.f,
     2},
    {"at the limit", 15, 1, 10.0f, 0, 10.f, 0, 10.f, 10.f, 0, 0, 0, "10.00", B, "10.00", B, "10.0", B, 10.f, 10.f, 2},
    {"KTB shows lsa", 3, 1, 2.1f, 0, 4.0f, 0, 4.0f, 4.0f, 0, 0, 0, "2.10", B, "4.00", B, "4.0", B, 2.1f, 4.0f, 0},
    {"SuperMC", 8, 1, 2.1f, 0, 4.0f, 0, 4.0f, 4.0f, 0, 0, 0, "2.10", B, "4.00", B, "4.0", B, 2.1f, 4.0f, 0},
    {"lsa not computable", 1, 2,      0.f, 1,     4.0f, 0,   4.0f, 4.0f, 0, 0, 0,
     "計算不能",           R, "4.00", B,   "4.0", B,    0.f, 4.0f, 1},
    {"la not computable", 7, 1, 2.0f, 0, 0.f, 1, 0.f, 0.f, 0, 0, 0, "2.00", B, "計算不能", R, "〃  ", R, 2.0f, 0.f, 2},
    {"SSL-CE la error", 4, 1, 2.0f, 0, 1.23f, 1, 0.f, 0.f, 0, 0, 0, "2.00", B, "1.23", R, "〃  ", R, 2.0f, 1.23f, 8},
    {"SSL-M no lsa, la", 17, 1, -1.f, 0, 1.5f, 0, 2.0f, 2.0f, 0, 0, 0, "－", B, "－", B, "2.0", B, 0.f, 0.f, 3},
    {"SSL-P lsa error", 18, 1, -1.f, 1, 1.5f, 0, 2.0f, 2.0f, 0, 0, 0, "計算不能", R, "－", B, "2.0", B, 0.f, 0.f, 4},
    {"wedge above 3 m", 22, 1, 0.f, 0, 3.2f, 0, 3.2f, 4.2f, 3.2f, 0, 0, "－", B, "3.2", R, "4.2", R, 0.f, 3.2f, 6},
    {"wedge own limit", 22, 1, 0.f, 0, 2.4f, 0, 2.4f, 11.f, 2.4f, 0, 0, "－", B, "2.4", B, "11.0", B, 0.f, 2.4f, 6},
    {"QSA within", 23, 1, 12.0f, 0, 3.0f, 0, 3.0f, 3.0f, 0, 900, 1000, "12.00", B, "3.00", B, "3.0", B, 12.f, 3.0f, 7},
    {"QSA Lreq over", 23, 1, 2.0f, 0, 3.0f, 0, 3.0f, 3.0f, 0, 1100, 1000, "2.00", R, "3.00", B, "3.0", B, 2.f, 3.0f, 7},
    {"RSI", 20, 1, 2.0f, 0, 3.0f, 0, 3.0f, 3.0f, 0, 0, 0, "2.00", B, "3.00", B, "3.0", B, 2.f, 3.0f, 5},
    {"NM other code", 5, 4, 2.0f, 0, 3.0f, 0, 3.0f, 3.0f, 0, 0, 0, "2.00", B, "3.00", B, "3.0", B, 2.f, 3.0f, 2},
};

TEST_F(ResultTableTest, LengthColumnsByMethodKind)
{
    // All cases run on the same state, one row at a time, so a text or colour left over from the
    // previous kind would also make a case fail.
    for (const LengthCase& c : kLengthCases) {
        SCOPED_TRACE(c.name);
        typCALRES r = Row(c.kind);
        r.usrTendon.intCode = c.intCode;
        r.sngLsa = c.lsa;
        r.intLsaErr = c.lsaErr;
        r.sngLa = c.la;
        r.intLaErr = c.laErr;
        r.sngLaRnd = c.laRnd;
        r.sngLaDes = c.laDes;
        r.sngWedgeLaStep = c.wedgeStep;
        r.sngLreq = c.lreq;
        r.lngLsa = c.lngLsa;
        SetRows({r});
        FillResultTable(s);

        EXPECT_EQ(Cell(1, kColLsa).text, c.lsaText);
        EXPECT_EQ(Cell(1, kColLsa).colour, c.lsaColour);
        EXPECT_EQ(Cell(1, kColLa).text, c.laText);
        EXPECT_EQ(Cell(1, kColLa).colour, c.laColour);
        EXPECT_EQ(Cell(1, kColLaDes).text, c.laDesText);
        EXPECT_EQ(Cell(1, kColLaDes).colour, c.laDesColour);
        // at() throws if the fill produced no row, where operator[] would read past the end.
        const TypKekka& k = s.KekkaRows.at(0);
        EXPECT_FLOAT_EQ(k.Tei_lsa, c.teiLsa);
        EXPECT_FLOAT_EQ(k.Tei_la, c.teiLa);
        EXPECT_EQ(k.intKekkaType, c.kekkaType);
        // A strict comparison, and only for kind 23: 1100 > 1000 gives 1, 900 gives 0. Elsewhere
        // the flag stays 0.
        EXPECT_EQ(k.QSAL2Hantei, c.kind == 23 && c.lreq > c.lngLsa ? 1 : 0);
        EXPECT_FLOAT_EQ(k.sngL2, c.kind == 23 ? c.lsa : 0.0f);
    }
}

TEST_F(ResultTableTest, SpecificationCellShowsShiftLargestAndOut)
{
    typCALRES design = Row(1);
    // Angle index 1 is 30 degrees and position 2 is t2, so this row differs from the first in
    // both.
    typCALRES shifted = Row(1, 1, 2);
    // Any shift from the design specification, up or down, colours the name blue; the row with -1
    // below checks the other direction.
    shifted.intSpecShift = 1;
    // Status 1 makes the name bold, independently of the colour. Status -1 marks a row for which
    // no specification fits.
    shifted.intTenStatus = 1;
    typCALRES down = Row(1);
    down.intSpecShift = -1;
    typCALRES out = Row(1, 1);
    out.intTenStatus = -1;
    out.intLaErr = 1;
    out.sngLaDes = 0.0f;
    // Entered on purpose: the cell must stay blank even though the row carries a free length.
    out.sngFreeLen = 4.0f;
    out.intCheck = 1;
    SetRows({design, shifted, down, out});
    FillResultTable(s);

    EXPECT_EQ(Cell(1, kColSpec).text, "F70TA-LONGNAME");
    EXPECT_EQ(Cell(1, kColSpec).colour, kResultBlack);
    EXPECT_FALSE(Cell(1, kColSpec).bold);
    EXPECT_EQ(Cell(2, kColSpec).text, "F130TA");
    EXPECT_EQ(Cell(2, kColSpec).colour, kResultBlue);
    EXPECT_TRUE(Cell(2, kColSpec).bold);
    EXPECT_EQ(Cell(3, kColSpec).colour, kResultBlue);

    // The OUT row: columns 1 to 5 only, its free length cannot be typed.
    EXPECT_EQ(Cell(4, kColCheck).text, "1");
    EXPECT_FALSE(Cell(4, kColCheck).locked);
    EXPECT_EQ(Cell(4, kColAngle).text, "30.0");
    // The single-precision value nearest 123.45 lies slightly below it, so rounding the binary
    // value would give 123.4. The expected 123.5 requires rounding on the decimal digits.
    EXPECT_EQ(Cell(4, kColTd).text, "123.5");
    EXPECT_EQ(Cell(4, kColType).text, "○5");
    EXPECT_EQ(Cell(4, kColSpec).text, "該当規格なし");
    EXPECT_EQ(Cell(4, kColSpec).colour, kResultRed);
    for (int col = kColLsa; col <= kColTotalLen; ++col)
        EXPECT_EQ(Cell(4, col).text, "") << col;
    EXPECT_TRUE(Cell(4, kColFreeLen).locked);
    EXPECT_FALSE(Cell(1, kColFreeLen).locked);

    // It still has both result rows, with its own lengths.
    ASSERT_EQ(s.KekkaRows.size(), 4u);
    // Four results plus the unused entry 0. The assertions on size stop the test before the
    // indexing below could go out of range.
    ASSERT_EQ(s.AncDataRows.size(), 5u);
    EXPECT_EQ(s.KekkaRows[3].strKekkaTendon, "規格なし");
    EXPECT_FLOAT_EQ(s.KekkaRows[3].Tei_lsa, 3.25f);
    EXPECT_FLOAT_EQ(s.KekkaRows[3].Kettei_La, 0.0f);
    EXPECT_EQ(s.KekkaRows[0].strKekkaTendon, "F70TA-LON"); // cut at 9 bytes
    EXPECT_EQ(s.AncDataRows[4].Int_DataNum, 4);
}

TEST_F(ResultTableTest, LaterFillDoesNotInheritFaceOrLockOfAnotherRow)
{
    typCALRES largest = Row(1);
    largest.intTenStatus = 1;
    typCALRES out = Row(1, 1);
    out.intTenStatus = -1;
    SetRows({largest, out});
    FillResultTable(s);
    // Without a bold face and a lock from the first fill, the checks after the swap would pass
    // with nothing to reset.
    ASSERT_TRUE(Cell(1, kColSpec).bold);
    ASSERT_TRUE(Cell(2, kColFreeLen).locked);

    // The same display positions now show the other result.
    std::swap(s.CalcRows[0], s.CalcRows[1]);
    FillResultTable(s);
    EXPECT_EQ(Cell(1, kColSpec).text, "該当規格なし");
    EXPECT_FALSE(Cell(1, kColSpec).bold);
    EXPECT_FALSE(Cell(2, kColFreeLen).locked);
    EXPECT_EQ(Cell(2, kColSpec).text, "F70TA-LONGNAME");
}

TEST_F(ResultTableTest, UnitSystemsCaptionsAndTd)
{
    struct UnitCase {
        std::int16_t unit;
        const char* caption;
        // Two decimals in tf, one in kN; the row's value is the same in both passes and is not
        // converted.
        const char* td;
    };
    for (const UnitCase& c :
         {UnitCase{0, "設計ｱﾝｶｰ力\rTd(tf/本)", "123.45"}, UnitCase{1, "設計ｱﾝｶｰ力\rTd(kN/本)", "123.5"}}) {
        SCOPED_TRACE(c.unit);
        s.UnitFlag = c.unit;
        SetRows({Row(1)});
        FillResultTable(s);
        // The captions are a zero-based array, while the column constants start at 1.
        EXPECT_EQ(s.ResultTable.captions[kColTd - 1], c.caption);
        EXPECT_EQ(Cell(1, kColTd).text, c.td);
        EXPECT_FLOAT_EQ(s.KekkaRows[0].AncRyoku, 123.45f);
        EXPECT_FLOAT_EQ(s.AncDataRows[1].Sgl_Td[c.unit], 123.45f);
        // Sgl_Td has one slot per unit system, indexed by the flag. 1 - unit is the other slot,
        // which must stay 0.
        EXPECT_FLOAT_EQ(s.AncDataRows[1].Sgl_Td[1 - c.unit], 0.0f);
        EXPECT_EQ(s.AncDataRows[1].Byt_SI, c.unit);
    }
    const auto captions = ResultTableCaptions(0);
    EXPECT_EQ(captions[0], "指定");
    EXPECT_EQ(captions[1], "ｱﾝｶｰ傾角\rα(°)");
    EXPECT_EQ(captions[4], "ﾃﾝﾄﾞﾝ規格\r※1");
    EXPECT_EQ(captions[8], "自由長\rLf(m)※2");
    EXPECT_EQ(captions[9], "ｱﾝｶｰ長\rL(m)");
}

TEST_F(ResultTableTest, UnitFlagOutsideBothSystemsChangesNothing)
{
    SetRows({Row(1)});
    FillResultTable(s);
    // A copy, because the failing call works on the same state and must leave the rows of the good
    // fill in place.
    const auto before = s.KekkaRows;
    s.UnitFlag = 2;
    try {
        FillResultTable(s);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
    }
    EXPECT_EQ(s.KekkaRows, before);
}

// A free length of 0 means that none was entered, so both it and the total stay blank. Otherwise
// the total adds the design body length: 3.5 + 4.5 = 8.00.
TEST_F(ResultTableTest, FreeLengthAndTotalLength)
{
    typCALRES none = Row(1);
    typCALRES typed = Row(1);
    typed.sngFreeLen = 3.5f;
    typed.sngLaDes = 4.5f;
    SetRows({none, typed});
    FillResultTable(s);
    EXPECT_EQ(Cell(1, kColFreeLen).text, "");
    EXPECT_EQ(Cell(1, kColTotalLen).text, "");
    EXPECT_EQ(Cell(2, kColFreeLen).text, "3.50");
    EXPECT_EQ(Cell(2, kColTotalLen).text, "8.00");
}

TEST_F(ResultTableTest, FixedFreeLengthAppliesOnlyDuringItsJob)
{
    typCALRES out = Row(1, 1);
    out.intTenStatus = -1;
    // The row without a specification sits between two ordinary ones, so skipping it must not end
    // the pass early.
    SetRows({Row(1), out, Row(1, 1)});
    {
        // The constructor sets the value and the destructor clears it, so the inner braces mark
        // exactly how long it applies.
        FixedFreeLengthJob job(s, 5.0f);
        EXPECT_FLOAT_EQ(s.FixedFreeLength, 5.0f);
        FillResultTable(s);
        EXPECT_EQ(Cell(1, kColFreeLen).text, "5.00");
        // 5.0 fixed free length plus the 4.5 design length.
        EXPECT_EQ(Cell(1, kColTotalLen).text, "9.50");
        EXPECT_EQ(Cell(3, kColFreeLen).text, "5.00");
        EXPECT_EQ(Cell(2, kColFreeLen).text, "");
        // The fill writes the fixed length back into the calculation rows, not just into the
        // cells. It therefore outlives the job until the rows are replaced, which SetRows does
        // below.
        EXPECT_FLOAT_EQ(s.CalcRows[0].sngFreeLen, 5.0f);
        EXPECT_FLOAT_EQ(s.CalcRows[1].sngFreeLen, 0.0f);
        EXPECT_FLOAT_EQ(s.CalcRows[2].sngFreeLen, 5.0f);
    }
    EXPECT_FLOAT_EQ(s.FixedFreeLength, 0.0f);

    // An ordinary calculation after the job shows its own free lengths.
    typCALRES typed = Row(1);
    typed.sngFreeLen = 2.0f;
    SetRows({typed});
    FillResultTable(s);
    EXPECT_EQ(Cell(1, kColFreeLen).text, "2.00");

    // The job clears the value also when it fails.
    try {
        FixedFreeLengthJob job(s, 6.0f);
        // Stack unwinding destroys the job before the handler runs, so the value is already 0
        // after the catch.
        throw std::runtime_error("report failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FLOAT_EQ(s.FixedFreeLength, 0.0f);

    // The same pair without the scope object; here the caller has to make the clearing call.
    SetFixedFreeLength(s, 7.0f);
    ClearFixedFreeLength(s);
    EXPECT_FLOAT_EQ(s.FixedFreeLength, 0.0f);
}

TEST_F(ResultTableTest, KekkaRowFields)
{
    typCALRES r = Row(1, 1);
    r.usrTendon.intCode = 2;
    r.sngLt = 1.234f;
    r.sngExpLen = 1.5f;
    SetRows({r});
    FillResultTable(s);
    const TypKekka& k = s.KekkaRows.at(0);
    EXPECT_EQ(k.Dansuu, 2);
    EXPECT_FLOAT_EQ(k.Kankaku, 2.5f);
    EXPECT_FLOAT_EQ(k.Anckeikaku, 30.0f);
    // Rounded from 15.256 to two decimals. Comparing as double is stricter than it looks: 15.26
    // rounded in single precision and then widened would not match.
    EXPECT_DOUBLE_EQ(k.theta, 15.26);
    EXPECT_EQ(k.Syubetu, "○5");
    EXPECT_EQ(k.Tendon, "F70TA-LONGNAME");
    EXPECT_FLOAT_EQ(k.Kettei_La, 4.5f);
    EXPECT_FLOAT_EQ(k.Tei_lsaDash, 1.23f);
    EXPECT_EQ(k.strAncSyubetu, "PC鋼より線(仮設アンカー) タイプA");
    EXPECT_EQ(k.strKouzaiSyubetu, "PC鋼より線");
    EXPECT_EQ(k.strAncMethod, "仮設アンカー");
    EXPECT_EQ(k.strKasetuEikyu, "ランクA(常時)");
    EXPECT_EQ(k.strKouka, "締め付け＋引き止め効果");
    // Td is taken over unrounded, although its cell shows 123.5.
    EXPECT_FLOAT_EQ(k.sngTd, 123.45f);
    EXPECT_EQ(k.intTaikataiNum, 2);
    EXPECT_FLOAT_EQ(k.snghr, 1.5f);
    EXPECT_FLOAT_EQ(k.sngShiatutai, 1.5f);
    EXPECT_DOUBLE_EQ(k.mikakekei, 47.1);
    EXPECT_DOUBLE_EQ(k.sakukoukei, 115.0); // drilling kind "1" of the row's type
    EXPECT_EQ(k.TateKankaku, 0.0f);
    EXPECT_EQ(k.Kensuu, 0);
    EXPECT_EQ(k.ErrNo, 0);

    // A method with one tendon type has no type name in the title.
    s.CalcRows[0].intTmstMethod = 2;
    FillResultTable(s);
    EXPECT_EQ(s.KekkaRows[0].strAncSyubetu, "PC鋼より線(永久アンカー)");

    // The wedge puts its tip length where other methods have the expansion length.
    s.CalcRows[0].intMethodKind = 22;
    // The expansion length of 1.5 is still in the row, so 1.2 shows that the source really changed
    // with the method kind.
    s.CalcRows[0].sngWedgeTip = 1.2f;
    FillResultTable(s);
    EXPECT_FLOAT_EQ(s.KekkaRows[0].snghr, 1.2f);
}

TEST_F(ResultTableTest, MethodTitleIsCutAtFiftyBytes)
{
    // The cut falls inside a full-width character, which is dropped whole.
    s.TmstCache[0].strMeName = "ＡＢ";                                     // 4 bytes
    s.TmstCache[1].strMeName = "アンカーアンカーアンカーアンカーアンカー"; // 40 bytes
    s.TmstCache[1].usrSta[0].strStaName = "タイプ";                        // 6 bytes
    SetRows({Row(1)});
    FillResultTable(s);
    // "ＡＢ(" 5 + 40 + ")" 1 + " " 1 = 47, then "タ" ends at 49, "イ" would end at 51.
    EXPECT_EQ(s.KekkaRows[0].strAncSyubetu, "ＡＢ(アンカーアンカーアンカーアンカーアンカー) タ");
}

TEST_F(ResultTableTest, RankAndEffectTexts)
{
    // Rank and effects vary together to save cases, but they are independent: the two flags choose
    // the effect text, joined by "＋" when both are set. An unknown rank such as 3 gives an empty
    // text, and Byt_PullType is 0 only for rank 0.
    struct TextCase {
        std::uint8_t rank, clamp, pull;
        const char* rankText;
        const char* effect;
        std::uint8_t pullType;
    };
    const TextCase cases[] = {
        {0, 1, 1, "ランクB", "締め付け＋引き止め効果", 0},
        {1, 1, 0, "ランクA(常時)", "締め付け効果", 1},
        {2, 0, 1, "ランクA(地震時)", "引き止め効果", 1},
        {3, 0, 0, "", "", 1},
    };
    for (const TextCase& c : cases) {
        // The cast makes the trace print a number; a std::uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(int(c.rank));
        s.CurrentAncData.bytTensType = c.rank;
        s.CurrentAncData.bytEffClamp = c.clamp;
        s.CurrentAncData.bytEffPul = c.pull;
        SetRows({Row(1)});
        FillResultTable(s);
        EXPECT_EQ(s.KekkaRows[0].strKasetuEikyu, c.rankText);
        EXPECT_EQ(s.KekkaRows[0].strKouka, c.effect);
        EXPECT_EQ(s.AncDataRows[1].Byt_PullType, c.pullType);
    }
}

TEST_F(ResultTableTest, AncDataRowFields)
{
    typCALRES r = Row(1, 0, 1); // specification t1: type 1, number 4
    // The row's own tendon type, which selects the drilling diameter. It is separate from
    // SelectedTendonType, which selects plate and nut.
    r.usrTendon.intStaNo = 1;
    r.bytAddStep = 3;
    r.sngExpLen = 2.0f;
    r.usrDetail.RSI_TauR = 0.8f;
    r.sngWedgeLaStep = 1.4f;
    SetRows({r});
    s.CurrentAncData.bytBindType = 1;
    s.CurrentAncData.bytNType = 1;
    FillResultTable(s);
    ASSERT_EQ(s.AncDataRows.size(), 2u);
    // Entry 0 is a default-constructed placeholder, which lets the display row serve as the index.
    EXPECT_EQ(s.AncDataRows[0], typ_Anc{});
    const typ_Anc& a = s.AncDataRows[1];
    // Stored counting from 1: type 1 becomes 2 and specification number 4 becomes 5. TDSTCODE
    // below keeps the type as it is in the catalogue.
    EXPECT_EQ(a.Int_Stdd1, 2);
    EXPECT_EQ(a.Int_Stdd2, 5);
    EXPECT_EQ(a.Int_StepNumAnc, 2);
    EXPECT_FLOAT_EQ(a.Sgl_HorzSpace, 2.5f);
    EXPECT_EQ(a.TDCODENUM, 1);
    EXPECT_EQ(a.TDMECODENUM, 1);
    EXPECT_EQ(a.TDSTCODE, 1);
    EXPECT_EQ(a.TDSTNUMCODE, 5); // the specification number + 1, as Int_Stdd2
    EXPECT_EQ(a.Int_DataNum, 1);
    EXPECT_FLOAT_EQ(a.Sgl_FixL, 4.5f);
    EXPECT_EQ(a.Int_DigFAI, 135); // drilling kind "2" of the row's type 1
    EXPECT_EQ(s.KekkaRows[0].sakukoukei, 135.0);
    EXPECT_EQ(a.byt_BindType, 1);
    EXPECT_FLOAT_EQ(a.Sgl_RestL, 1200.0f);
    // Plate and nut of the editors' tendon type 0, not of the row's type 1.
    EXPECT_EQ(a.intTdPltLeg, 101);
    EXPECT_FLOAT_EQ(a.Sgl_PlateThick, 21.0f);
    EXPECT_FLOAT_EQ(a.sngTdPltH, 31.5f);
    EXPECT_FLOAT_EQ(a.sgl_Nut, 62.0f);
    EXPECT_EQ(a.lng_OPCLen, 2500);
    EXPECT_EQ(a.byt_NType, 1);
    EXPECT_EQ(a.byt_Extention, 3);
    EXPECT_FLOAT_EQ(a.sngHeisoku, 2.0f);
    EXPECT_FLOAT_EQ(a.sngSSLShiatu, 1.5f);
    EXPECT_FLOAT_EQ(a.sglInjectionKei, 21.7f);
    EXPECT_FLOAT_EQ(a.sglRSITauR, 0.8f);
    EXPECT_FLOAT_EQ(a.sglRSIMansL, 450.0f);
    EXPECT_EQ(a.TeityakuType, 2);
    EXPECT_EQ(a.LiftoffIndex, 3);
    EXPECT_EQ(a.FixingIndex, 4);
    EXPECT_FLOAT_EQ(a.KUSABI_SentanLen, 1.25f);
    EXPECT_FLOAT_EQ(a.KUSABI_la, 1.4f);
    EXPECT_EQ(a.Int_StepNumframe, 0);
    EXPECT_EQ(a.Sgl_FreeL, 0);
    EXPECT_FLOAT_EQ(a.Sgl_MansL, 0.0f); // not a class-2 method

    // Plate 3 and nut 4 now come from usrSta[1], giving 103 and 64.0. Int_StepNumAnc drops to 1
    // while intGPlateNum is still 2, so it is not a plain copy of that field.
    s.SelectedTendonType = 1;
    s.CurrentAncData.bytNType = 0;
    s.CurrentAncData.bytExtType = 1;
    FillResultTable(s);
    EXPECT_EQ(s.AncDataRows[1].intTdPltLeg, 103);
    EXPECT_FLOAT_EQ(s.AncDataRows[1].sgl_Nut, 64.0f);
    EXPECT_EQ(s.AncDataRows[1].lng_OPCLen, 3000);
    EXPECT_EQ(s.AncDataRows[1].Int_StepNumAnc, 1);

    // An entered drilling diameter wins over the specification's.
    s.CurrentAncData.intHSakukouType = 1;
    // 142 is not among the catalogue's diameters, so finding it in both outputs proves that the
    // entered value was used.
    s.CurrentAncData.intHSakukou = 142;
    FillResultTable(s);
    EXPECT_EQ(s.AncDataRows[1].Int_DigFAI, 142);
    EXPECT_EQ(s.KekkaRows[0].sakukoukei, 142.0);
}

TEST_F(ResultTableTest, SeeeMinimumLengthParts)
{
    struct SeeeCase {
        std::int16_t code, meCode, stCode;
        float mans, tei, ring;
    };
    const SeeeCase cases[] = {
        {2, 1, 2, 310, 420, 530},                      // restraint type 1's a, b, c
        {2, 1, 3, 310, 420, 530}, {2, 1, 0, 11, 0, 0}, // only a, of the standard variant
        {2, 1, 1, 11, 0, 0},      {2, 1, 4, 0, 0, 0},  {2, 2, 2, 0, 0, 0}, {1, 1, 2, 0, 0, 0},
    };
    for (const SeeeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << "/" << c.meCode << "/" << c.stCode);
        // A reference into the cache: each case overwrites the codes of the specification that Row
        // points to, so nothing carries over from the case before.
        typTENDONINF& t = s.TendonCache[0];
        t.intCode = c.code;
        t.intMeCode = c.meCode;
        t.intStCode = c.stCode;
        // The two variants share no value, so the result shows which was read. Type codes 2 and 3
        // take all three parts of the variant chosen by bytBindType, 310, 420 and 530. Codes 0 and
        // 1 take just the 11 from here although bytBindType is 1. Code 4, another method or
        // another class gives zeros.
        t.usrMinLen[0] = {11, 12, 13};
        t.usrMinLen[1] = {310, 420, 530};
        s.CurrentAncData.bytBindType = 1;
        SetRows({Row(2)});
        FillResultTable(s);
        EXPECT_FLOAT_EQ(s.AncDataRows[1].Sgl_MansL, c.mans);
        EXPECT_FLOAT_EQ(s.AncDataRows[1].Sgl_TeiL, c.tei);
        EXPECT_FLOAT_EQ(s.AncDataRows[1].sgl_RingL, c.ring);
    }
}

TEST_F(ResultTableTest, RowWithoutAnySpecificationReadReadsBlank)
{
    typCALRES out = Row(1);
    out.intTenStatus = -1;
    out.intTendonNo = -1; // the search stepped back before the first specification
    SetRows({out});
    FillResultTable(s);
    EXPECT_EQ(Cell(1, kColSpec).text, "該当規格なし");
    EXPECT_EQ(s.KekkaRows[0].Tendon, "");
    // An empty specification has number 0, and the stored number is one higher. Index -1 is
    // accepted here, on a row already marked as having no specification, and is not an index
    // error.
    EXPECT_EQ(s.AncDataRows[1].Int_Stdd2, 1);
}

TEST_F(ResultTableTest, IndexErrorsLeaveThePreviousResult)
{
    SetRows({Row(1), Row(1, 1)});
    FillResultTable(s);
    // Copies of a good result. The bad index is put into the second row, so the first could
    // already have been processed when the error is raised; the outputs must still be unchanged.
    const auto kekka = s.KekkaRows;
    const auto anc = s.AncDataRows;
    const auto fills = s.ResultTable.fillCount;

    s.CalcRows[1].intIncNo = 5;
    EXPECT_THROW(FillResultTable(s), VbError);
    // Restored before the next value is broken, so each throw has a single cause.
    s.CalcRows[1].intIncNo = 1;
    s.CalcRows[1].intTmstMethod = 7;
    EXPECT_THROW(FillResultTable(s), VbError);
    s.CalcRows[1].intTmstMethod = 1;
    s.CalcRowCount = 3;
    EXPECT_THROW(FillResultTable(s), VbError);

    EXPECT_EQ(s.KekkaRows, kekka);
    EXPECT_EQ(s.AncDataRows, anc);
    // The counter does not move for a fill that throws.
    EXPECT_EQ(s.ResultTable.fillCount, fills);
    EXPECT_EQ(s.ResultTable.rows.size(), 2u);
}

// With no rows the table is emptied but the captions are still written, while KekkaRows and
// AncDataRows keep the last result. Code reading those arrays cannot take them as a sign that the
// latest run had results.
TEST_F(ResultTableTest, NoRowsEmptiesTheTableButKeepsTheResultArrays)
{
    SetRows({Row(1)});
    FillResultTable(s);
    const auto kekka = s.KekkaRows;
    const auto anc = s.AncDataRows;
    SetRows({});
    FillResultTable(s);
    EXPECT_TRUE(s.ResultTable.rows.empty());
    EXPECT_EQ(s.ResultTable.captions[0], "指定");
    EXPECT_EQ(s.KekkaRows, kekka);
    EXPECT_EQ(s.AncDataRows, anc);
}

// Rows in calculation order: angle 20 (type 0 spec 3, type 1 spec 0), angle
// 30 (type 0 spec 5, type 1 without specification).
class ResultTableOrderTest : public ResultTableTest {
protected:
    void SetUp() override
    {
        // The base setup has to run first, since it fills the caches that these rows index.
        ResultTableTest::SetUp();
        typCALRES a = Row(1, 0, 0);
        typCALRES b = Row(1, 0, 1);
        b.usrTendon.intStaNo = 1;
        typCALRES c = Row(1, 1, 2);
        typCALRES d = Row(1, 1, 1);
        d.usrTendon.intStaNo = 1;
        d.intTenStatus = -1;
        SetRows({a, b, c, d});
        // One key per row in calculation order, not yet sorted; the last argument is the row's own
        // index, which leads back to it after sorting. Type comes before number, so rows 0 and 2
        // (type 0, numbers 3 and 5) precede row 1 (type 1, number 4). Row 3 has no number and
        // sorts behind it.
        s.SortKeys = {
            ResultSort::MakeSortKey(1, 1, 0, 3, 0),
            ResultSort::MakeSortKey(1, 1, 1, 4, 1),
            ResultSort::MakeSortKey(1, 1, 0, 5, 2),
            ResultSort::MakeSortKey(1, 1, 1, ResultSort::kNoSpecNumber, 3),
        };
    }
};

TEST_F(ResultTableOrderTest, SortModeOneReordersTableAndBothResultArrays)
{
    s.ResultSortMode = 1;
    FillResultTable(s);
    const std::vector<std::int16_t> expected{0, 2, 1, 3};
    for (std::int16_t d = 1; d <= 4; ++d) {
        const std::int16_t i = expected[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(GetResultIndex(s, 1, d), i) << d;
        // The mode is passed explicitly, so the calculation order can still be asked for while the
        // state itself is in sort mode 1.
        EXPECT_EQ(GetResultIndex(s, 0, d), d - 1) << d;
        EXPECT_EQ(s.ResultTable.rows[static_cast<std::size_t>(d - 1)].resultIndex, i);
        // The table row, KekkaRows[d - 1] and AncDataRows[d] describe the same result.
        const typTENDONINF& t =
            s.TendonCache[static_cast<std::size_t>(s.CalcRows[static_cast<std::size_t>(i)].intTendonNo)];
        EXPECT_EQ(s.KekkaRows[static_cast<std::size_t>(d - 1)].Tendon, t.strName) << d;
        // Compared through the catalogue entry of the expected row, so a fill that reordered the
        // table but not the arrays would fail here.
        EXPECT_EQ(s.AncDataRows[static_cast<std::size_t>(d)].Int_Stdd2, t.intNum + 1) << d;
        EXPECT_FLOAT_EQ(s.KekkaRows[static_cast<std::size_t>(d - 1)].Anckeikaku,
                        s.IncAngles[static_cast<std::size_t>(s.CalcRows[static_cast<std::size_t>(i)].intIncNo)]);
    }
    EXPECT_EQ(Cell(2, kColSpec).text, "F130TA");
    EXPECT_EQ(Cell(4, kColSpec).text, "該当規格なし");
    EXPECT_EQ(s.KekkaRows[3].strKekkaTendon, "規格なし");
    // MVkekka hands out KekkaRows as they stand: entry 0 is display row 1.
    EXPECT_EQ(s.KekkaRows[1].Tendon, "F130TA");
}

TEST_F(ResultTableOrderTest, GetResultIndexWithoutUsableKeys)
{
    // A run that built no keys shows the calculation order in mode 1 too.
    s.SortKeys.clear();
    s.ResultSortMode = 1;
    FillResultTable(s);
    for (std::int16_t d = 1; d <= 4; ++d)
        EXPECT_EQ(GetResultIndex(s, 1, d), d - 1);

    // Any mode other than 1 is the calculation order.
    EXPECT_EQ(GetResultIndex(7, 3, {"001001000003:0003"}, 4), 2);
    // Outside the rows: display row - 1, left to the caller.
    EXPECT_EQ(GetResultIndex(1, 0, {}, 4), -1);
    // Display row 5 of 4 gives index 4, one past the last row, so a caller has to check the range
    // before using the answer.
    EXPECT_EQ(GetResultIndex(1, 5, {}, 4), 4);
    // Keys name rows by their last digits.
    EXPECT_EQ(GetResultIndex(1, 1, {"001001000003:0003", "001001000004:0001"}, 4), 3);
    // The index is read from the digits after the colon: the second key ends in 0001, hence row 1,
    // although its position in the list is also 1.
    EXPECT_EQ(GetResultIndex(1, 2, {"001001000003:0003", "001001000004:0001"}, 4), 1);
}

} // namespace
} // namespace tarvek::anchor
