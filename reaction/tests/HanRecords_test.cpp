/*
 * Checks the Han records on four counts: stored layout, array bounds, copying, and lifting from
 * older layouts. For the layout tests, forEachField walks a blank record element by element and a
 * MemoryLayout visitor adds up offsets from the element types, which are then compared with fixed
 * tables. Those offsets are computed, so they describe the stored form and not where the C++
 * members sit. The remaining tests fill records with distinct values, pass them through an array
 * index, a copy, a CHanInf holder or a lift, and read them back. Each test builds its own records,
 * so their order does not matter.
 */
#include "reaction/engine/HanOldRecords.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::reaction {
namespace {

// The in-memory layout the main program's records have: 16-bit fields on
// 2-byte boundaries, everything else (Single, Double, String reference,
// 16-byte Variant) on 4-byte boundaries, the record padded to 4 bytes.
struct MemoryLayout {
    // Between calls this is the end of the last element visited. Within a call it is first rounded
    // up to the start of the current element and then moved past it, so one MemoryLayout can
    // measure only one record.
    std::size_t offset = 0;
    // Entries stay in visiting order, and the tests compare them by index, so a field that changes
    // place fails even when its name and type are unchanged.
    std::vector<std::pair<std::string, std::size_t>> fields; // first element of each field

    // Called once per element, not once per field: an array arrives as several calls under one
    // name. Only the type of the second argument counts, its value is not read. T is deduced
    // without const or reference, so the is_same tests below match directly.
    template <class T> void operator()(const char* name, const T&)
    {
        // These defaults serve Single and String. A String counts as its 4-byte reference,
        // whatever size std::string has in the C++ record.
        std::size_t size = 4;
        std::size_t align = 4;
        if constexpr (std::is_same_v<T, std::int16_t>) {
            size = 2;
            align = 2;
        } else if constexpr (std::is_same_v<T, double>) {
            // The alignment stays 4 for a Double, not 8. Grasp_c shows it: it stands at 12, which
            // is no multiple of 8, and its 8 bytes end at 20, where PlateType begins.
            size = 8;
        } else if constexpr (std::is_same_v<T, HanVariant>) {
            // A Variant also keeps the 4-byte alignment. Sixteen of them make up G_Select, which
            // runs from 428 to 684: 16 * 16 = 256 bytes.
            size = 16;
        } else {
            // An element type not listed here stops the build instead of being counted silently as
            // 4 bytes. A record that gains a field of a new type therefore needs a branch here
            // first.
            static_assert(std::is_same_v<T, float> || std::is_same_v<T, std::string>);
        }
        // Rounds up to the next multiple of align by integer division. After an element ending at
        // 10, a 4-byte element starts at (10 + 3) / 4 * 4 = 12, while a 16-bit one starts at (10 +
        // 1) / 2 * 2 = 10.
        offset = (offset + align - 1) / align * align;
        // Elements with the same name that follow each other without a gap count as one field,
        // recorded at its first element. Type_PUC has 16-bit elements at 44, 46 and 48 and yields
        // the single entry 44; Type_FIT then opens a new one at 50. lastElementEnd still holds the
        // end before rounding, so it differs from offset just when padding was inserted. This test
        // must come before offset moves past the element.
        if (fields.empty() || fields.back().first != name || lastElementEnd != offset)
            fields.emplace_back(name, offset);
        offset += size;
        lastElementEnd = offset;
    }
    // Adds the padding at the end of the record without changing offset, so it may be called at
    // any time after the walk. A record whose last element ends at 1306 reports (1306 + 3) / 4 * 4
    // = 1308.
    std::size_t size() const { return (offset + 3) / 4 * 4; }

    // End of the previous element before any rounding for the next one; it is compared with the
    // rounded offset to detect a gap.
    std::size_t lastElementEnd = 0;
};

// Works for any record type that forEachField accepts. The result depends on the names, types and
// order of the elements alone, so a blank record gives the same layout as a filled one.
template <class R> MemoryLayout LayoutOf(const R& rec)
{
    MemoryLayout layout;
    // The visitor has to collect into this very object: were a copy of it filled instead, the
    // returned layout would have no fields and size 0.
    forEachField(rec, layout);
    return layout;
}

// One expected row. The name is compared with a std::string from MemoryLayout, so the comparison
// is by text and not by pointer.
struct FieldAt {
    const char* name;
    std::size_t offset;
};

// The published offsets of every field of the body record.
const std::vector<FieldAt> kHanInfOffsets{{"Chikumei", 0},
                                          {"Sokusenmei", 4},
                                          {"Bikou", 8},
                                          {"Hosei", 12},
                                          {"Hosei_H", 16},
                                          {"Hosei_V", 20},
                                          {"Type_Han", 24},
                                          {"FukitukeZaiIndex", 26},
                                          {"FukitukeZai", 28},
                                          {"WakuCalcType", 32},
                                          {"Han_Title", 36},
                                          {"Type_PC", 40},
                                          {"Type_PUC", 44},
                                          {"Type_FIT", 50},
                                          {"Type_FFU", 52},
                                          {"AlfaLimit1", 56},
                                          {"AlfaLimit2", 60},
                                          {"Kouzou", 64},
                                          {"Buntan", 66},
                                          {"Type_lh", 68},
                                          {"Type_lw", 70},
                                          {"Type_w", 72},
                                          {"BuntanRitsu", 76},
                                          {"KajuuBuntan", 92},
                                          {"Jiban", 96},
                                          {"HariDan", 100},
                                          {"Type_Harihaba", 104},
                                          {"Siji", 108},
                                          {"IsSiji", 112},
                                          {"J_Av", 116},
                                          {"J_Bv", 120},
                                          {"J_Eo", 124},
                                          {"J_Alfa", 128},
                                          {"J_Kvo", 132},
                                          {"Kyoyou", 136},
                                          {"Type_SendanOuryoku", 160},
                                          {"Type_Sendan", 162},
                                          {"Type_SmaxSyousa", 164},
                                          {"SmaxSyousa", 168},
                                          {"SmaxX", 172},
                                          {"Type_MmaxSyousa", 180},
                                          {"MmaxSyousa", 184},
                                          {"MmaxX", 188},
                                          {"Type_Mmax", 196},
                                          {"Type_Smax", 198},
                                          {"MmaxHosei", 200},
                                          {"MmaxHoseiLimit", 202},
                                          {"SekkeiAnchor", 204},
                                          {"HoseiAnchor", 208},
                                          {"Type_Haikin", 212},
                                          {"TekkinHi", 216},
                                          {"WakuKeijou", 220},
                                          {"Type_Danmen", 260},
                                          {"DanmenKeijou", 264},
                                          {"Shiatsu", 312},
                                          {"Type_Menseki", 332},
                                          {"Type_CalcHaitiLen", 334},
                                          {"HaitiLenKeijyou", 336},
                                          {"PKyoyou", 352},
                                          {"PPlate", 354},
                                          {"PAtsusa", 356},
                                          {"PNut", 360},
                                          {"PAna", 364},
                                          {"PHaba", 368},
                                          {"PHAna", 372},
                                          {"PHAtsusa", 376},
                                          {"PHZH", 380},
                                          {"PHZp", 384},
                                          {"PRAtsusa", 388},
                                          {"PSayou", 392},
                                          {"PPoason", 396},
                                          {"PAncplateAna", 400},
                                          {"PIsCalc", 404},
                                          {"G_Type_Saku", 406},
                                          {"G_TL", 408},
                                          {"G_TL_X", 412},
                                          {"G_Jiban", 416},
                                          {"G_Ouryokudo", 420},
                                          {"G_Select", 428},
                                          {"G_Space", 684},
                                          {"G_Tekkin", 712},
                                          {"G_RC_B", 740},
                                          {"G_RC_t", 744},
                                          {"G_BP_B", 748},
                                          {"G_BP_t", 752},
                                          {"G_TekkinNum", 756},
                                          {"KH_Td", 760},
                                          {"KH_ln", 764},
                                          {"KH_l", 768},
                                          {"KH_ll", 772},
                                          {"KH_lr", 776},
                                          {"KH_alfa", 780},
                                          {"KH_LB", 784},
                                          {"KH_n", 788},
                                          {"KH_m", 792},
                                          {"KH_Kouzai", 796},
                                          {"KH_Honsuu", 798},
                                          {"KH_Sabishiro", 800},
                                          {"KH_Kyoyou", 804},
                                          {"KH_Sayou", 806},
                                          {"KH_YoyuuNaga", 808},
                                          {"KH_nmCalcType", 812},
                                          {"KH_d3", 816},
                                          {"KH_KouzaiType", 820},
                                          {"q", 824},
                                          {"Sekimen", 828},
                                          {"lh", 832},
                                          {"lw", 836},
                                          {"w", 840},
                                          {"p", 852},
                                          {"Mmax", 864},
                                          {"mmaxc", 876},
                                          {"mmaxa", 884},
                                          {"MmaxHoseichi", 892},
                                          {"MmaxHoseichi10", 900},
                                          {"MmaxHoseichiHari", 908},
                                          {"MmaxHoseiMae", 916},
                                          {"Smax", 924},
                                          {"smaxc", 936},
                                          {"smaxa", 944},
                                          {"SmaxAd", 952},
                                          {"As1", 960},
                                          {"As2", 968},
                                          {"S_A", 976},
                                          {"S_AA", 980},
                                          {"S_Sba", 984},
                                          {"S_Sba1", 988},
                                          {"S_Sba2", 992},
                                          {"S_Sb", 996},
                                          {"O_up", 1000},
                                          {"O_Tp", 1004},
                                          {"P_Ssa", 1008},
                                          {"P_p", 1012},
                                          {"P_M", 1016},
                                          {"P_td", 1020},
                                          {"P_Tsa", 1024},
                                          {"P_Ss", 1028},
                                          {"PKTB_As", 1032},
                                          {"PKTB_Tau", 1036},
                                          {"PKTB_M", 1040},
                                          {"PKTB_Z", 1044},
                                          {"PKTB_Sigma", 1048},
                                          {"P_A0", 1052},
                                          {"P_A", 1056},
                                          {"P_NeedLs", 1060},
                                          {"P_Ps", 1064},
                                          {"P_MaxMr", 1068},
                                          {"P_MaxMt", 1072},
                                          {"P_MaxMrR", 1076},
                                          {"P_MaxMtR", 1080},
                                          {"p_Needh", 1084},
                                          {"KasouHariLimit", 1088},
                                          {"BR_typYousetsu", 1090},
                                          {"BR_Kyokutyou", 1092},
                                          {"BR_TdKeiSuu", 1096},
                                          {"BR_NB1", 1100},
                                          {"BR_Yousetsu", 1104},
                                          {"BR_AB", 1108},
                                          {"BR_DB", 1116},
                                          {"BR_BC", 1124},
                                          {"BR_Sita", 1132},
                                          {"BR_KouzaiType", 1140},
                                          {"BR_DB1Type", 1142},
                                          {"BR_Futanritu", 1144},
                                          {"BR_W", 1148},
                                          {"BR_NB2", 1156},
                                          {"BR_PLt", 1160},
                                          {"BR_KuiAtu", 1168},
                                          {"BR_SyousaType", 1172},
                                          {"BR_IsSameBC", 1174},
                                          {"BR_InputYousetsu", 1176},
                                          {"KD_t1", 1180},
                                          {"KD_a", 1184},
                                          {"KD_b", 1188},
                                          {"KD_h1", 1192},
                                          {"KD_h2", 1196},
                                          {"KD_h3", 1200},
                                          {"KD_Dr", 1204},
                                          {"KD_G", 1208},
                                          {"KD_D", 1212},
                                          {"KD_u", 1216},
                                          {"KD_t2", 1220},
                                          {"KDcalc_G1", 1224},
                                          {"KDcalc_G2", 1228},
                                          {"KDcalc_E1", 1232},
                                          {"KDcalc_E2", 1236},
                                          {"KDcalc_D", 1240},
                                          {"KDcalc_MarumeType", 1244},
                                          {"KD_CalcType", 1246},
                                          {"KD_uDash", 1248},
                                          {"Type_KTB", 1252},
                                          {"Type_DCR", 1254},
                                          {"Type_ACR", 1256},
                                          {"Type_GET", 1258},
                                          {"Type_KAL", 1260},
                                          {"intKoalaUnpanCheck", 1264},
                                          {"sngKoalaUnpan", 1268},
                                          {"intKoalaKoubaiCheck", 1280},
                                          {"sngKoalaKoubai", 1284},
                                          {"intKoalaDoshitu", 1296},
                                          {"Type_RCC", 1298},
                                          {"Type_KIT", 1300},
                                          {"Type_DSC", 1302},
                                          {"IsAPLSheetRodo", 1304},
                                          {"bolShiatuCalcONOFF", 1306}};

// The distance between neighbouring rows of the table also fixes the array lengths. WakuKeijou
// runs from 220 to 260, that is ten Singles, and G_Space from 684 to 712, that is seven. An array
// that grows by one element moves the rows behind it.
TEST(HanRecordsLayout, BodyRecordFieldsStandAtTheirPublishedOffsets)
{
    const MemoryLayout layout = LayoutOf(typHanInf{});
    // This must be an ASSERT: the loop below indexes both lists by the same i and would read past
    // the shorter one if the counts differed.
    ASSERT_EQ(layout.fields.size(), kHanInfOffsets.size());
    for (std::size_t i = 0; i < kHanInfOffsets.size(); ++i) {
        EXPECT_EQ(layout.fields[i].first, kHanInfOffsets[i].name) << "field " << i;
        EXPECT_EQ(layout.fields[i].second, kHanInfOffsets[i].offset) << kHanInfOffsets[i].name;
    }
    // The offsets alone do not show how wide the last field is. bolShiatuCalcONOFF starts at 1306,
    // and its two bytes bring the record to 1308, which needs no further padding.
    EXPECT_EQ(layout.size(), 1308u);
}

// Six names occur twice in this list. They do not merge into one field because the first anchor
// record ends with IndexNut at 32 and the second opens with IndexKouzai at 34, so neighbouring
// names always differ.
TEST(HanRecordsLayout, SecondRecordAndAnchorIndicesStandAtTheirPublishedOffsets)
{
    // The two anchor records expand inline: IndexKouzai opens each of them.
    const std::vector<FieldAt> expected{
        {"KH_S_lr", 0},      {"KH_S_LB", 4},      {"Grasp_dType", 8},  {"Grasp_c", 12},     {"PlateType", 20},
        {"IndexKouzai", 22}, {"IndexKouhou", 24}, {"IndexKikaku", 26}, {"IndexYobina", 28}, {"IndexPlate", 30},
        {"IndexNut", 32},    {"IndexKouzai", 34}, {"IndexKouhou", 36}, {"IndexKikaku", 38}, {"IndexYobina", 40},
        {"IndexPlate", 42},  {"IndexNut", 44},    {"Type_ASRC", 46},   {"Type_ESCON", 48}};
    const MemoryLayout layout = LayoutOf(typHan2Inf{});
    ASSERT_EQ(layout.fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.fields[i].first, expected[i].name) << "field " << i;
        EXPECT_EQ(layout.fields[i].second, expected[i].offset) << expected[i].name;
    }
    EXPECT_EQ(layout.size(), 52u);
    // Measured alone, one anchor record is six 16-bit indices, 12 bytes. That agrees with the step
    // from 22 to 34 between the two IndexKouzai rows above.
    EXPECT_EQ(LayoutOf(typSelectAncIndex{}).size(), 12u);
}

// One row of the parameterised test. The records are unrelated C++ types, so a row carries a plain
// function that measures its record instead of the record itself. The field count is taken after
// array elements are merged, so an array counts once.
struct LayoutSize {
    const char* name;
    std::size_t bytes;
    std::size_t fields;
    MemoryLayout (*layout)();
};

// GoogleTest finds this overload through the namespace of LayoutSize, so it has to stay beside the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const LayoutSize& size, std::ostream* os)
{
    *os << size.name;
}

// Takes no argument, so that every instantiation has the same signature and its address fits
// LayoutSize::layout, whatever R is.
template <class R> MemoryLayout LayoutOfBlank()
{
    return LayoutOf(R{});
}

// Needs no state of its own; it only ties the rows listed below to the test.
class HanRecordsOldLayout : public ::testing::TestWithParam<LayoutSize> {};

// Compares just the total size and the number of fields. Names, types and offsets of the older
// layouts are covered line by line in HanRecordLayouts_test.cpp.
TEST_P(HanRecordsOldLayout, HasItsPublishedSizeAndFieldCount)
{
    const MemoryLayout layout = GetParam().layout();
    EXPECT_EQ(layout.size(), GetParam().bytes);
    // The count catches what padding can hide. OLD901 has the same 1308 bytes as the current
    // record but one field fewer: without the 16-bit IsAPLSheetRodo the data ends at 1306 and is
    // padded back to 1308.
    EXPECT_EQ(layout.fields.size(), GetParam().fields);
}

// Field counts: 205 of the current record less the fields each step drops,
// plus dummy where the layout has it.
INSTANTIATE_TEST_SUITE_P(Layouts, HanRecordsOldLayout,
                         ::testing::Values(LayoutSize{"OLD901", 1308, 204, &LayoutOfBlank<typOLD901HanInf>},
                                           LayoutSize{"OLD803", 1308, 198, &LayoutOfBlank<typOLD803HanInf>},
                                           LayoutSize{"OLD702", 1280, 192, &LayoutOfBlank<typOLD702HanInf>},
                                           LayoutSize{"OLD603", 1216, 176, &LayoutOfBlank<typOLD603HanInf>},
                                           LayoutSize{"OLD401", 1200, 171, &LayoutOfBlank<typOLD401HanInf>},
                                           LayoutSize{"OLD303", 1160, 165, &LayoutOfBlank<typOLD303HanInf>},
                                           LayoutSize{"OLD2", 1072, 141, &LayoutOfBlank<typOLD2HanInf>},
                                           LayoutSize{"OLD", 1056, 140, &LayoutOfBlank<typOLDHanInf>},
                                           LayoutSize{"OLD1401Han2", 48, 18, &LayoutOfBlank<typOLD1401Han2Inf>},
                                           LayoutSize{"OLD1304Han2", 20, 4, &LayoutOfBlank<typOLD1304Han2Inf>},
                                           LayoutSize{"OLD1102Han2", 8, 2, &LayoutOfBlank<typOLD1102Han2Inf>}),
                         [](const ::testing::TestParamInfo<LayoutSize>& info) { return std::string(info.param.name); });

// Writes go through the declared bounds and reads through items, which counts from 0. Index 2 of a
// 0-based array is therefore items[2], while index 2 of a 1-based one is items[1].
TEST(HanRecordsArrays, KeepTheirBoundsAndRefuseIndicesOutside)
{
    typHanInf rec;
    rec.w[0] = 1.0f; // 0 To 2
    rec.w[2] = 3.0f;
    rec.BR_Futanritu[2] = 100; // 1 To 2
    // This is the upper corner of a 2 by 5 array, so it lands in items[9] whichever index runs
    // faster: 1 * 5 + 4 or 4 * 2 + 1.
    rec.WakuKeijou(2, 5) = 7.5f;
    rec.Kyoyou[6] = 140.0f; // (1 To 6, 1 To 1) keeps only the first index
    EXPECT_EQ(rec.w.items[0], 1.0f);
    EXPECT_EQ(rec.w.items[2], 3.0f);
    EXPECT_EQ(rec.BR_Futanritu.items[1], 100);
    EXPECT_EQ(rec.WakuKeijou.items[9], 7.5f); // direction 2, item 5: the last of ten
    EXPECT_EQ(rec.Kyoyou.items[5], 140.0f);

    // Runs one access and turns its outcome into a number: the VbError number if it threw, 0 if it
    // went through. An access that is wrongly accepted thus shows up as 0 in the comparison. Any
    // other exception type is not caught here and fails the test.
    const auto outside = [](auto&& access) {
        try {
            access();
        } catch (const VbError& e) {
            return e.number();
        }
        return 0;
    };
    // The four cases cover both ends: one past the upper bound of a 0-based array, one below the
    // lower bound of a 1-based array, then each index of the two-dimensional one out of range
    // while the other is valid.
    EXPECT_EQ(outside([&] { return rec.w[3]; }), VbError::kSubscriptOutOfRange);
    EXPECT_EQ(outside([&] { return rec.BR_Futanritu[0]; }), VbError::kSubscriptOutOfRange);
    EXPECT_EQ(outside([&] { return rec.WakuKeijou(0, 1); }), VbError::kSubscriptOutOfRange);
    EXPECT_EQ(outside([&] { return rec.WakuKeijou(1, 6); }), VbError::kSubscriptOutOfRange);
}

// Changes the copy and then checks the original, for plain texts and for a text held inside a
// Variant element. Texts or Variants shared between the records would let the change show through
// in a.
TEST(HanRecordsCopy, TextsAndVariantsAreCopiedByValue)
{
    typHanInf a;
    a.Chikumei = "第1地区";
    a.G_RC_B = "1000";
    // The std::string is spelled out so that the Variant surely holds a text; the std::get calls
    // below throw if it holds any other type.
    a.G_Select[3] = HanVariant(std::string("A"));
    typHanInf b = a;
    b.Chikumei = "第2地区";
    b.G_RC_B = "";
    // Changes the text in place through the reference std::get returns, rather than assigning a
    // new Variant. This is the stricter check, since assigning a whole element would leave a
    // shared text untouched.
    std::get<std::string>(b.G_Select[3]) = "B";
    EXPECT_EQ(a.Chikumei, "第1地区");
    EXPECT_EQ(a.G_RC_B, "1000");
    EXPECT_EQ(std::get<std::string>(a.G_Select[3]), "A");
    EXPECT_NE(a, b);
}

// The markers are special field values, so a copy has to pass them on unchanged and not turn them
// into 0. Single and Integer fields have separate markers and separate tests for them.
TEST(HanRecordsCopy, NotEnteredMarkersSurviveACopy)
{
    typHanInf a;
    a.KH_Td = kNotEnteredSingle;
    a.KH_ln = kNotEnteredInteger;
    typHan2Inf a2;
    a2.KH_S_lr = kNotEnteredSingle;
    const typHanInf b = a;
    const typHan2Inf b2 = a2;
    EXPECT_TRUE(isNotEntered(b.KH_Td));
    EXPECT_TRUE(isNotEnteredInteger(b.KH_ln));
    EXPECT_TRUE(isNotEntered(b2.KH_S_lr));
    // Equality has to hold with markers in place as well. A marker that was unequal to itself, as
    // a NaN is, would break a comparison field by field.
    EXPECT_EQ(a, b);
}

// TypeValue and TypeValue2 without an argument read, with an argument they store. The test changes
// the record after storing it and the result after reading it, so it fails if either direction
// hands over a reference instead of a copy.
TEST(HanRecordsHolder, HandsOutIndependentCopies)
{
    typHanInf rec;
    rec.Chikumei = "地区";
    typHan2Inf rec2;
    rec2.Grasp_c = 88.0;
    CHanInf holder;
    // A new holder already returns a blank record, so reading before storing is allowed.
    EXPECT_EQ(holder.TypeValue(), typHanInf{});
    holder.TypeValue(rec);
    holder.TypeValue2(rec2);
    rec.Chikumei = "変更";
    typHanInf out = holder.TypeValue();
    EXPECT_EQ(out.Chikumei, "地区");
    out.Chikumei = "別";
    EXPECT_EQ(holder.TypeValue().Chikumei, "地区");
    // The second record is kept apart from the first: storing and reading the body record in
    // between leaves it as it was.
    EXPECT_EQ(holder.TypeValue2(), rec2);
}

// ---- lifting old records -----------------------------------------------------

TEST(HanRecordsLift, SharedFieldsCarryAndNewFieldsArriveBlank)
{
    // LiftRecord goes up a single step, and the type of its argument decides the target; from
    // typOLD901HanInf that is the current record. The values set here are all nonzero, so a field
    // that was not carried cannot pass for one that was.
    typOLD901HanInf old;
    old.Chikumei = "地区";
    old.Type_Han = 7;
    old.SekkeiAnchor = 300.0f;
    old.BR_Futanritu[2] = 60;
    old.Type_DSC = 2;
    // In the current record this flag stands directly behind IsAPLSheetRodo, which the older
    // layout does not have. Since it must arrive as -1 while IsAPLSheetRodo stays 0, fields have
    // to be matched by name and not by place.
    old.bolShiatuCalcONOFF = -1;
    const typHanInf lifted = LiftRecord(old);
    EXPECT_EQ(lifted.Chikumei, "地区");
    EXPECT_EQ(lifted.Type_Han, 7);
    EXPECT_EQ(lifted.SekkeiAnchor, 300.0f);
    EXPECT_EQ(lifted.BR_Futanritu[2], 60);
    EXPECT_EQ(lifted.Type_DSC, 2);
    EXPECT_EQ(lifted.bolShiatuCalcONOFF, -1);
    EXPECT_EQ(lifted.IsAPLSheetRodo, 0); // not in the older layout
}

// Type_PC is a single value in typOLD401HanInf and a 0-based array in typOLD603HanInf. The 3 has
// to land in element 0 alone and not be spread over the array, while Type_PUC, an array on both
// sides, is carried element by element.
TEST(HanRecordsLift, ScalarThatBecameAnArrayLandsInItsFirstElement)
{
    typOLD401HanInf old;
    old.Type_PC = 3;
    old.Type_PUC[0] = 2;
    old.Type_PUC[1] = 1;
    const typOLD603HanInf lifted = LiftRecord(old);
    EXPECT_EQ(lifted.Type_PC[0], 3);
    EXPECT_EQ(lifted.Type_PC[1], 0);
    EXPECT_EQ(lifted.Type_PUC[0], 2);
    EXPECT_EQ(lifted.Type_PUC[1], 1);
    EXPECT_EQ(lifted.Type_PUC[2], 0);
}

// Both arrays count from 1, so the five old elements keep their indices and the first new one is
// 6. The filling differs by a factor of ten, 3 against 30 at index 3, so that mixing up the two
// arrays would show as well.
TEST(HanRecordsLift, GrownArraysKeepTheirFirstElementsAndTypeKtbArrivesBlank)
{
    typOLDHanInf old;
    for (int i = 1; i <= 5; ++i) {
        old.G_Space[i] = static_cast<float>(i);
        old.G_Tekkin[i] = static_cast<float>(10 * i);
    }
    const typOLD2HanInf lifted = LiftRecord(old);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(lifted.G_Space[i], static_cast<float>(i)) << i;
        EXPECT_EQ(lifted.G_Tekkin[i], static_cast<float>(10 * i)) << i;
    }
    EXPECT_EQ(lifted.G_Space[6], 0.0f);
    EXPECT_EQ(lifted.G_Tekkin[7], 0.0f);
    EXPECT_EQ(lifted.Type_KTB, 0);
}

TEST(HanRecordsLift, RenamedPlateFieldsOfTheOldLayoutAreNotCarried)
{
    // Before typOLD803HanInf the places of P_Tsa and the KTB fields held
    // other quantities (P_Z, P_As ...); they must not reappear as allowables.
    typOLD702HanInf old;
    // P_Z and P_As get values that would be noticed if they turned up in P_Tsa or PKTB_As. P_Ss
    // and P_A0 have the same names in both layouts and must be carried, which shows that the lift
    // does not simply blank the whole group.
    old.P_Z = 12.0f;
    old.P_As = 34.0f;
    old.P_Ss = 5.0f;
    old.P_A0 = 6.0f;
    const typOLD803HanInf lifted = LiftRecord(old);
    EXPECT_EQ(lifted.P_Tsa, 0.0f);
    EXPECT_EQ(lifted.PKTB_As, 0.0f);
    EXPECT_EQ(lifted.P_Ss, 5.0f);
    EXPECT_EQ(lifted.P_A0, 6.0f);
    EXPECT_EQ(lifted.FukitukeZai, "");
    EXPECT_EQ(lifted.IsSiji, 0);
}

// LiftToCurrent takes a record from any depth to the newest layout in one call, here from
// typOLDHanInf. The values are only copied on the way and never recalculated, so exact comparison
// of Singles such as 1.4f is right.
TEST(HanRecordsLift, OldestBodyRecordReachesTheCurrentLayout)
{
    typOLDHanInf old;
    old.Chikumei = "旧地区";
    old.Type_Han = 2;
    old.HariDan = 1.4f;
    old.KD_t2 = 9.0f;
    old.KasouHariLimit = 1;
    const typHanInf lifted = LiftToCurrent(old);
    EXPECT_EQ(lifted.Chikumei, "旧地区");
    EXPECT_EQ(lifted.Type_Han, 2);
    EXPECT_EQ(lifted.HariDan, 1.4f);
    EXPECT_EQ(lifted.KD_t2, 9.0f);
    EXPECT_EQ(lifted.KasouHariLimit, 1);
    // Koala fields and the later flags arrive as 0: DataInitKoaraFrame is the
    // main program's to apply afterwards.
    EXPECT_EQ(lifted.intKoalaUnpanCheck, 0);
    EXPECT_EQ(lifted.sngKoalaUnpan[1], 0.0f);
    EXPECT_EQ(lifted.BR_IsSameBC, 0);
}

// Covers the second record both ways: LiftToCurrent from its two-field layout typOLD1102Han2Inf,
// then LiftRecord for the last single step from typOLD1401Han2Inf.
TEST(HanRecordsLift, SecondRecordStepsUpWithBlankNewFields)
{
    typOLD1102Han2Inf old;
    old.KH_S_lr = 1.5f;
    // A marker in an old record means the same after lifting, so it must not be confused with a
    // blank field and arrive as 0.
    old.KH_S_LB = kNotEnteredSingle;
    const typHan2Inf lifted = LiftToCurrent(old);
    EXPECT_EQ(lifted.KH_S_lr, 1.5f);
    EXPECT_TRUE(isNotEntered(lifted.KH_S_LB));
    EXPECT_EQ(lifted.Grasp_c, 0.0);
    // A blank record, not the -1 of a new case: the anchor indices arrive 0.
    EXPECT_EQ(lifted.SelectAncIndex.IndexKouzai, 0);
    EXPECT_EQ(lifted.Type_ESCON, 0);

    typOLD1401Han2Inf recent;
    // The two anchor records have the same field names, so each gets a value in a different field.
    // IndexKouzai is set only in AutoCalcAncIndex and must still read 0 in SelectAncIndex
    // afterwards; a lift that matched the inner names without regard to their record would mix
    // them.
    recent.SelectAncIndex.IndexNut = 4;
    recent.AutoCalcAncIndex.IndexKouzai = 2;
    recent.Type_ASRC = 1;
    const typHan2Inf lifted2 = LiftRecord(recent);
    EXPECT_EQ(lifted2.SelectAncIndex.IndexNut, 4);
    EXPECT_EQ(lifted2.AutoCalcAncIndex.IndexKouzai, 2);
    EXPECT_EQ(lifted2.SelectAncIndex.IndexKouzai, 0);
    EXPECT_EQ(lifted2.Type_ASRC, 1);
    EXPECT_EQ(lifted2.Type_ESCON, 0);
}

} // namespace
} // namespace tarvek::reaction
