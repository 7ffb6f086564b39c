#include "estimate/engine/CondRecords.h"
#include "estimate/engine/basMath.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tarvek::estimate {
namespace {

// ---- Listings ------------------------------------------------------------------
// The stored layout of a record as "name:Type" lines, one per visited field
// (arrays one line per element), in the types of the record tables: Byte,
// Integer, Long, Single, Double, String. A Boolean is stored as an Integer.

template <class T> std::string CondStoredType()
{
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return "Byte";
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return "Integer";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "Long";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else
        static_assert(sizeof(T) == 0, "a field type the stored layout does not have");
}

template <class R> std::vector<std::string> CondListing(const R& rec)
{
    std::vector<std::string> lines;
    forEachField(rec, [&](const char* name, const auto& field) {
        std::string line = name;
        line += ':';
        line += CondStoredType<std::remove_cvref_t<decltype(field)>>();
        lines.push_back(std::move(line));
    });
    return lines;
}

// One row of a record table: the field, its type as the table names it and
// how many elements it has; a member record is given by its own rows.
struct CondTableRow {
    const char* name;
    const char* type;
    int count = 1;
};

std::vector<std::string> CondExpand(std::initializer_list<std::initializer_list<CondTableRow>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts)
        for (const CondTableRow& row : part)
            for (int i = 0; i < row.count; ++i) {
                // A Boolean is stored as an Integer.
                std::string line = row.name;
                line += ':';
                line += std::string_view(row.type) == "Boolean" ? "Integer" : row.type;
                lines.push_back(std::move(line));
            }
    return lines;
}

// The tables of the records, typed from the record descriptions.
const std::initializer_list<CondTableRow> kChoiceRows1To24 = {
    {"bytMethodANC", "Byte"},        {"bytDigTypeANC", "Byte"},       {"bytAssembleType", "Byte"},
    {"strFileNameB", "String"},      {"strFileNameT", "String"},      {"TeityakuMethod", "Integer"},
    {"IsIjikanri", "Boolean"},       {"LiftoffCalcType", "Integer"},  {"FixCalcType", "Integer"},
    {"LiftoffHonsu", "Integer"},     {"FixHonsu", "Integer"},         {"SekouEntyou", "Long"},
    {"LiftoffCount", "Integer"},     {"FixCount", "Integer"},         {"LiftoffRitu", "Double"},
    {"FixRitu", "Double"},           {"LiftoffHead", "Integer"},      {"FixHead", "Integer"},
    {"IsLiftoffZairyou", "Boolean"}, {"LiftoffZairyoumei", "String"}, {"LiftoffZairyouTanka", "Long"},
    {"Liftoffkusabi", "Boolean"},    {"Liftoffnut", "Boolean"},       {"Liftoffkusabinut", "Boolean"},
};
const std::initializer_list<CondTableRow> kChoiceRows25To29 = {
    {"IsDayConstruct", "Boolean"}, {"ExchangeRateType", "Integer"}, {"WorkDay", "Integer"},
    {"CalendarDay", "Integer"},    {"ExchangeRate", "Single"},
};
const std::initializer_list<CondTableRow> kChoiceRows30To34 = {
    {"IsIsetu", "Boolean"},   {"IsetuEntyou", "Double"}, {"IsAshiba", "Boolean"},
    {"AshibaHaba", "Double"}, {"AshibaHikou", "Double"},
};
const std::initializer_list<CondTableRow> kChoiceRow35 = {{"IsDaiza", "Boolean"}};

const std::initializer_list<CondTableRow> kCommStepRows = {
    {"bytIsWork", "Byte"},      {"sglAncNum", "Single"}, {"sglHorzSpace", "Single"},
    {"sglVertSpace", "Single"}, {"sglTd", "Single", 2},  {"intSekouDan", "Integer"},
};
const std::initializer_list<CondTableRow> kFrameSizeRows = {
    {"intSpanNum", "Integer"}, {"sglSpanL1", "Single"},       {"sglSpanL2", "Single"},   {"sglTopHari1", "Single"},
    {"sglTopHari2", "Single"}, {"sglBtmHari1", "Single"},     {"sglBtmHari2", "Single"}, {"sglWidth", "Single"},
    {"sglHeight", "Single"},   {"sglTanbuAtu", "Single"},     {"sglVert", "Single"},     {"sglHorz", "Single"},
    {"sglBP_t", "Single"},     {"intGRASPTekkin", "Integer"},
};

TEST(CondRecordsLayout, ConditionsRecordAndItsOlderLayouts)
{
    EXPECT_EQ(CondListing(typCOND_CHOICE{}),
              CondExpand({kChoiceRows1To24, kChoiceRows25To29, kChoiceRows30To34, kChoiceRow35}));
    EXPECT_EQ(CondListing(typOLD_COND_CHOICE{}), CondExpand({{{"bytMethodANC", "Byte"},
                                                              {"bytDigTypeANC", "Byte"},
                                                              {"strFileNameT", "String"},
                                                              {"strFileNameB", "String"}}}));
    EXPECT_EQ(CondListing(typOLD_COND_CHOICE_V1104{}), CondExpand({{{"bytMethodANC", "Byte"},
                                                                    {"bytDigTypeANC", "Byte"},
                                                                    {"strFileNameT", "String"},
                                                                    {"strFileNameB", "String"},
                                                                    {"bytAssembleType", "Byte"}}}));
    EXPECT_EQ(CondListing(typOLD_COND_CHOICE_V1202{}), CondExpand({kChoiceRows1To24}));
    EXPECT_EQ(CondListing(typOLD_COND_CHOICE_V1300{}), CondExpand({kChoiceRows1To24, kChoiceRows25To29}));
    EXPECT_EQ(CondListing(typOLD_COND_CHOICE_V1304{}),
              CondExpand({kChoiceRows1To24, kChoiceRows25To29, kChoiceRows30To34}));
}

TEST(CondRecordsLayout, AnchorListAndMaintenanceRecords)
{
    EXPECT_EQ(CondListing(typCOND_ANCLIST{}), CondExpand({{{"Kouhou", "String"},
                                                           {"Kikaku", "String"},
                                                           {"Nut", "String"},
                                                           {"Kakou", "Integer"},
                                                           {"CmbType", "Integer"},
                                                           {"LiftoffIndex", "Integer"},
                                                           {"FixingIndex", "Integer"}}}));
    EXPECT_EQ(CondListing(typCOND_IJI{}), CondExpand({{{"Td", "Double"},
                                                       {"LiftoffTeityakuType", "Integer"},
                                                       {"FixingTeityakuType", "Integer"},
                                                       {"LiftoffCalcType", "Integer"},
                                                       {"FixCalcType", "Integer"},
                                                       {"LiftoffHonsu", "Integer"},
                                                       {"FixHonsu", "Integer"},
                                                       {"SekouEntyou", "Long"},
                                                       {"LiftoffCount", "Integer"},
                                                       {"FixCount", "Integer"},
                                                       {"LiftoffRitu", "Double"},
                                                       {"FixRitu", "Double"},
                                                       {"IsLiftoffZairyou", "Boolean"},
                                                       {"LiftoffZairyoumei", "String"},
                                                       {"LiftoffZairyouTanka", "Long"},
                                                       {"Liftoffkusabi", "Boolean"},
                                                       {"Liftoffnut", "Boolean"},
                                                       {"Liftoffkusabinut", "Boolean"},
                                                       {"AnchorHead", "Integer"}}}));
}

TEST(CondRecordsLayout, CommonStepAndDrillingRecords)
{
    EXPECT_EQ(CondListing(typCOND_COMM{}), CondExpand({{{"bytBroadKind", "Byte"},
                                                        {"bytSI", "Byte"},
                                                        {"bytUnit", "Byte"},
                                                        {"intStepNumAnc", "Integer"},
                                                        {"intStepNumFrame", "Integer"},
                                                        {"intStepNo", "Integer"},
                                                        {"Td", "Double"},
                                                        {"LiftoffTeityakuType", "Integer"},
                                                        {"FixingTeityakuType", "Integer"},
                                                        {"IsLiftoffZairyou", "Boolean"},
                                                        {"LiftoffZairyoumei", "String"},
                                                        {"LiftoffZairyouTanka", "Long"},
                                                        {"Liftoffkusabi", "Boolean"},
                                                        {"Liftoffnut", "Boolean"},
                                                        {"Liftoffkusabinut", "Boolean"},
                                                        {"AnchorHead", "Integer"}}}));
    EXPECT_EQ(CondListing(typCOND_COMM_STEP{}), CondExpand({kCommStepRows}));
    EXPECT_EQ(CondListing(typCOND_DIG{}), CondExpand({{{"sglLength", "Single", 13}}}));
}

TEST(CondRecordsLayout, AnchorRowHoldsItsDrillingLengthsAndStepDataInline)
{
    EXPECT_EQ(CondListing(typCOND_ANC{}), CondExpand({{{"intNo", "Integer"},
                                                       {"intStdd1", "Integer"},
                                                       {"intStdd2", "Integer"},
                                                       {"intStrandNum", "Integer"},
                                                       {"bytPullType", "Byte"},
                                                       {"intDigFAI", "Integer"},
                                                       {"sglPlateThick", "Single"},
                                                       {"sglMansL", "Single"},
                                                       {"sglTeiL", "Single"},
                                                       {"sglRingL", "Single"},
                                                       {"TeiLBindType", "Integer"},
                                                       {"sglRestL", "Single"},
                                                       {"sglFreeL", "Single"},
                                                       {"sglFixL", "Single"},
                                                       {"intFrameNo", "Integer"},
                                                       {"sglFrameThick", "Single"},
                                                       {"sglLength", "Single", 13}},
                                                      kCommStepRows,
                                                      {{"bytNtype", "Byte"},
                                                       {"bytExtention", "Byte"},
                                                       {"sglHeisoku", "Single"},
                                                       {"sglPlateL", "Single"},
                                                       {"sglSSLShiatu", "Single"},
                                                       {"intAncTaiGeo", "Integer"},
                                                       {"sglInjectionKei", "Single"},
                                                       {"sglRSITauR", "Single"},
                                                       {"sglRSIMansL", "Single"},
                                                       {"TeityakuMethod", "Integer"},
                                                       {"KUSABI_SentanLen", "Single"},
                                                       {"KUSABI_la", "Single"},
                                                       {"AshibaArea", "Double"}}}));
}

TEST(CondRecordsLayout, FrameRowHoldsTwoFrameSizesAndItsStepDataInline)
{
    EXPECT_EQ(CondListing(typFRAME_SIZE{}), CondExpand({kFrameSizeRows}));
    EXPECT_EQ(CondListing(typCOND_FRAME{}),
              CondExpand({{{"intNo", "Integer"},
                           {"intStdd1", "Integer"},
                           {"intStdd2", "Integer"},
                           {"sglRowNum", "Single"},
                           {"sglColNum", "Single"}},
                          kFrameSizeRows,
                          kFrameSizeRows,
                          {{"sglChildSetWidth", "Single"}},
                          kCommStepRows,
                          {{"strNameIn", "String"},        {"strKikakuIn", "String"},
                           {"strTaniIn", "String"},        {"sglSuryoIn", "Single"},
                           {"lngTankaIn", "Long"},         {"sglDayIn", "Single"},
                           {"lngKingakuIn", "Long"},       {"strBikouIn", "String"},
                           {"sngKoalaUnpan", "Single"},    {"sngKoalaKoubai", "Single"},
                           {"intKoalaDoshitu", "Integer"}, {"sngKoalaKimenMenseki", "Single"},
                           {"sngPlateW", "Single"},        {"intJointRodo", "Integer"},
                           {"sngSheetMenseki", "Single"},  {"IsAPLSheetRodo", "Boolean"},
                           {"IsUragome", "Boolean"},       {"UragomeRitu", "Integer"},
                           {"MortarH", "Integer"},         {"UragomeSize", "Long", 5},
                           {"UragomeTanka", "Long", 5},    {"UragomeTankaType", "Integer"},
                           {"MortarHIndex", "Integer"},    {"UragomeDayConstruct", "Single", 5},
                           {"GRASP_c", "Double"}}}));
}

// ---- Field values ----------------------------------------------------------------
// A record as "name=value" lines in stored order, so that a failure names the
// fields that differ.

template <class R> std::vector<std::string> CondValues(const R& rec)
{
    std::vector<std::string> lines;
    forEachField(rec, [&](const char* name, const auto& field) {
        std::ostringstream s;
        using T = std::remove_cvref_t<decltype(field)>;
        s << name << "=";
        if constexpr (std::is_same_v<T, std::uint8_t>)
            s << static_cast<int>(field);
        else if constexpr (std::is_same_v<T, float>)
            s << std::setprecision(9) << field; // every float apart
        else if constexpr (std::is_same_v<T, double>)
            s << std::setprecision(17) << field;
        else
            s << field;
        lines.push_back(s.str());
    });
    return lines;
}

// The defaults of the conditions table, typed field by field.
typCOND_CHOICE CondTableDefaults()
{
    return typCOND_CHOICE{
        .bytMethodANC = 0,
        .bytDigTypeANC = 1,
        .bytAssembleType = 1,
        .strFileNameB = "Bugakari.b140",
        .strFileNameT = "Tanka.t140",
        .TeityakuMethod = 1,
        .IsIjikanri = 0,
        .LiftoffCalcType = 1,
        .FixCalcType = 0,
        .LiftoffHonsu = -32768,
        .FixHonsu = -32768,
        .SekouEntyou = 10,
        .LiftoffCount = 1,
        .FixCount = 1,
        .LiftoffRitu = -1E+308,
        .FixRitu = 100.0,
        .LiftoffHead = 1,
        .FixHead = 1,
        .IsLiftoffZairyou = 0,
        .LiftoffZairyoumei = "緊張用治具",
        .LiftoffZairyouTanka = -9999999,
        .Liftoffkusabi = -1,
        .Liftoffnut = 0,
        .Liftoffkusabinut = 0,
        .IsDayConstruct = -1,
        .ExchangeRateType = 0,
        .WorkDay = 20,
        .CalendarDay = 30,
        .ExchangeRate = -1.0E+38f,
        .IsIsetu = -1,
        .IsetuEntyou = -1E+308,
        .IsAshiba = -1,
        .AshibaHaba = 4.5,
        .AshibaHikou = 0.0,
        .IsDaiza = 0,
    };
}

TEST(CondChoiceDefaults, NewConditionsHoldTheTableDefaults)
{
    const typCOND_CHOICE made = MakeDefaultCondChoice();
    EXPECT_EQ(CondValues(made), CondValues(CondTableDefaults()));
    EXPECT_EQ(made, MakeDefaultCondChoice(false));
}

TEST(CondChoiceDefaults, The3dEstimateStartsRelocationScaffoldAndDaysOff)
{
    typCOND_CHOICE expected = CondTableDefaults();
    expected.IsDayConstruct = 0;
    expected.IsIsetu = 0;
    expected.IsAshiba = 0;
    EXPECT_EQ(CondValues(MakeDefaultCondChoice(true)), CondValues(expected));
    EXPECT_EQ(MakeDefaultCondChoice(true).IsIjikanri, 0);
}

TEST(CondChoiceDefaults, ABlankRecordIsAllZeroWithoutFileNames)
{
    // What a clsFrmSet keeps before its first SetCondChoice.
    const typCOND_CHOICE blank{};
    EXPECT_TRUE(blank.strFileNameB.empty());
    EXPECT_TRUE(blank.strFileNameT.empty());
    EXPECT_EQ(blank.WorkDay, 0);
    EXPECT_EQ(blank.IsIsetu, 0);
}

TEST(CondChoiceDefaults, ACopyOwnsItsTexts)
{
    const typCOND_CHOICE source = CondTableDefaults();
    typCOND_CHOICE copy = source;
    copy.strFileNameT = "Other.t140";
    copy.LiftoffZairyoumei[0] = 'X';
    EXPECT_EQ(source.strFileNameT, "Tanka.t140");
    EXPECT_EQ(source.LiftoffZairyoumei, "緊張用治具");
}

TEST(CondChoiceDefaults, CalendarDayRateFollowsTheRateType)
{
    typCOND_CHOICE c = CondTableDefaults();
    EXPECT_EQ(EffectiveExchangeRate(c), 1.5f); // 30 / 20
    c.WorkDay = 21;
    EXPECT_EQ(EffectiveExchangeRate(c), 1.429f); // 30 / 21 = 1.42857 to three decimals
    c.ExchangeRateType = 1;
    c.ExchangeRate = 1.4f;
    EXPECT_EQ(EffectiveExchangeRate(c), 1.4f);
}

// ---- Older layouts ------------------------------------------------------------------
// Each fixture holds values that differ from the defaults, so a field that is
// not carried, or carried into the wrong place, shows.

TEST(CondChoiceConversion, OldestLayoutNamesThePriceFileFirst)
{
    const typOLD_COND_CHOICE old{
        .bytMethodANC = 1, .bytDigTypeANC = 0, .strFileNameT = "Tanka.t22", .strFileNameB = "Bugakari.b22"};

    typCOND_CHOICE expected = CondTableDefaults();
    expected.bytMethodANC = 1;
    expected.bytDigTypeANC = 0;
    expected.strFileNameT = "Tanka.t22";
    expected.strFileNameB = "Bugakari.b22";
    expected.IsIsetu = 0;
    expected.IsAshiba = 0;
    // construction days stay on (-1), the assembly at its default (1)
    EXPECT_EQ(CondValues(ConvertCondChoice(old)), CondValues(expected));
}

TEST(CondChoiceConversion, V1104AddsTheAssemblyType)
{
    const typOLD_COND_CHOICE_V1104 old{.bytMethodANC = 1,
                                       .bytDigTypeANC = 0,
                                       .strFileNameT = "Tanka2.t22",
                                       .strFileNameB = "Buga2.b22",
                                       .bytAssembleType = 0};

    typCOND_CHOICE expected = CondTableDefaults();
    expected.bytMethodANC = 1;
    expected.bytDigTypeANC = 0;
    expected.bytAssembleType = 0;
    expected.strFileNameT = "Tanka2.t22";
    expected.strFileNameB = "Buga2.b22";
    expected.IsIsetu = 0;
    expected.IsAshiba = 0;
    EXPECT_EQ(CondValues(ConvertCondChoice(old)), CondValues(expected));
}

// Sets fields 1 to 24, which every version of the record has, to the values
// of a V12.02 case, none at its default.
template <typename CondRecord> void SetV1202Fields(CondRecord& r)
{
    r.bytMethodANC = 1;
    r.bytDigTypeANC = 0;
    r.bytAssembleType = 0;
    r.strFileNameB = "Site.b140";
    r.strFileNameT = "Site.t140";
    r.TeityakuMethod = 0;
    r.IsIjikanri = -1;
    r.LiftoffCalcType = 0;
    r.FixCalcType = 1;
    r.LiftoffHonsu = 3;
    r.FixHonsu = 2;
    r.SekouEntyou = 25;
    r.LiftoffCount = 2;
    r.FixCount = 3;
    r.LiftoffRitu = 12.5;
    r.FixRitu = 40.0;
    r.LiftoffHead = 0;
    r.FixHead = -1;
    r.IsLiftoffZairyou = -1;
    r.LiftoffZairyoumei = "専用ジャッキ";
    r.LiftoffZairyouTanka = 35000;
    r.Liftoffkusabi = 0;
    r.Liftoffnut = -1;
    r.Liftoffkusabinut = -1;
}

// Fields 1 to 24 of a V12.02 case.
typOLD_COND_CHOICE_V1202 CondFixtureV1202()
{
    typOLD_COND_CHOICE_V1202 old{};
    SetV1202Fields(old);
    return old;
}

// The same 24 values in a current record, everything after them at the
// table defaults.
typCOND_CHOICE CondExpectedFrom1202Fields()
{
    typCOND_CHOICE c = CondTableDefaults();
    SetV1202Fields(c);
    return c;
}

TEST(CondChoiceConversion, V1202HadNoConstructionDays)
{
    typCOND_CHOICE expected = CondExpectedFrom1202Fields();
    expected.IsDayConstruct = 0;
    expected.ExchangeRateType = 0;
    expected.WorkDay = 20;
    expected.CalendarDay = 30;
    expected.ExchangeRate = -1.0E+38f;
    expected.IsIsetu = 0;
    expected.IsAshiba = 0;
    EXPECT_EQ(CondValues(ConvertCondChoice(CondFixtureV1202())), CondValues(expected));
}

TEST(CondChoiceConversion, V1300KeepsItsDaySettings)
{
    typOLD_COND_CHOICE_V1300 old{};
    SetV1202Fields(old);
    old.IsDayConstruct = 0;
    old.ExchangeRateType = 1;
    old.WorkDay = 22;
    old.CalendarDay = 31;
    old.ExchangeRate = 1.4f;

    typCOND_CHOICE expected = CondExpectedFrom1202Fields();
    expected.IsDayConstruct = 0;
    expected.ExchangeRateType = 1;
    expected.WorkDay = 22;
    expected.CalendarDay = 31;
    expected.ExchangeRate = 1.4f;
    expected.IsIsetu = 0;
    expected.IsAshiba = 0;
    EXPECT_EQ(CondValues(ConvertCondChoice(old)), CondValues(expected));
}

TEST(CondChoiceConversion, V1304KeepsRelocationAndScaffoldAndHasNoBase)
{
    typOLD_COND_CHOICE_V1304 old{};
    SetV1202Fields(old);
    old.IsDayConstruct = 0;
    old.ExchangeRateType = 1;
    old.WorkDay = 22;
    old.CalendarDay = 31;
    old.ExchangeRate = 1.4f;
    old.IsIsetu = -1;
    old.IsetuEntyou = 30.0;
    old.IsAshiba = 0;
    old.AshibaHaba = 3.0;
    old.AshibaHikou = 1.5;

    typCOND_CHOICE expected = CondExpectedFrom1202Fields();
    expected.IsDayConstruct = 0;
    expected.ExchangeRateType = 1;
    expected.WorkDay = 22;
    expected.CalendarDay = 31;
    expected.ExchangeRate = 1.4f;
    expected.IsIsetu = -1;
    expected.IsetuEntyou = 30.0;
    expected.IsAshiba = 0;
    expected.AshibaHaba = 3.0;
    expected.AshibaHikou = 1.5;
    expected.IsDaiza = 0;
    EXPECT_EQ(CondValues(ConvertCondChoice(old)), CondValues(expected));
}

// ---- The maintenance record, cleared rows, arrays -------------------------------------

TEST(CondIji, CopiesEachFieldFromItsRecord)
{
    typCOND_CHOICE choice = CondExpectedFrom1202Fields();
    choice.LiftoffHead = 0; // no place in the working record
    typCOND_COMM comm{};
    comm.Td = 412.5;
    comm.LiftoffTeityakuType = 2;
    comm.FixingTeityakuType = 1;
    comm.AnchorHead = 3;
    // The common record's copies of the jig fields are not what the working
    // record takes: those come from the conditions.
    comm.LiftoffZairyoumei = "別名";
    comm.LiftoffZairyouTanka = 1;

    const typCOND_IJI expected{
        .Td = 412.5,
        .LiftoffTeityakuType = 2,
        .FixingTeityakuType = 1,
        .LiftoffCalcType = 0,
        .FixCalcType = 1,
        .LiftoffHonsu = 3,
        .FixHonsu = 2,
        .SekouEntyou = 25,
        .LiftoffCount = 2,
        .FixCount = 3,
        .LiftoffRitu = 12.5,
        .FixRitu = 40.0,
        .IsLiftoffZairyou = -1,
        .LiftoffZairyoumei = "専用ジャッキ",
        .LiftoffZairyouTanka = 35000,
        .Liftoffkusabi = 0,
        .Liftoffnut = -1,
        .Liftoffkusabinut = -1,
        .AnchorHead = 3,
    };
    EXPECT_EQ(CondValues(BuildCondIji(choice, comm)), CondValues(expected));
}

TEST(CondAncRows, AClearedRowIsZeroButForItsAnchorageMethod)
{
    const typCOND_ANC row = MakeClearedCondAnc();
    int fields = 0;
    forEachField(row, [&](const char* name, const auto& value) {
        ++fields;
        if (std::string(name) == "TeityakuMethod")
            EXPECT_EQ(value, 1);
        else
            EXPECT_EQ(value, 0) << name;
    });
    EXPECT_EQ(fields, 49); // 29 plain fields, the 13 drilling lengths and the 7 step values
    EXPECT_EQ(row.AshibaArea, 0.0);
}

// An index outside the stored bounds is run-time error 9, never a read or
// write beside the array.
void CondExpectSubscriptError(const std::function<void()>& access, const char* what)
{
    try {
        access();
        ADD_FAILURE() << what << " accepted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange) << what;
    }
}

TEST(CondRecordArrays, KeepTheirStoredBounds)
{
    typCOND_FRAME frame;
    frame.UragomeSize[1] = 100;
    frame.UragomeSize[5] = 500;
    EXPECT_EQ(frame.UragomeSize.items.front(), 100);
    EXPECT_EQ(frame.UragomeSize.items.back(), 500);
    CondExpectSubscriptError([&] { (void)frame.UragomeTanka[0]; }, "UragomeTanka(0)");
    CondExpectSubscriptError([&] { (void)frame.UragomeDayConstruct[6]; }, "UragomeDayConstruct(6)");

    typCOND_ANC row;
    row.usrDigL.sglLength[0] = 0.5f;
    row.usrDigL.sglLength[12] = 1.5f;
    EXPECT_EQ(row.usrDigL.sglLength.items.front(), 0.5f);
    EXPECT_EQ(row.usrDigL.sglLength.items.back(), 1.5f);
    CondExpectSubscriptError([&] { row.usrDigL.sglLength[13] = 1.0f; }, "sglLength(13)");
    CondExpectSubscriptError([&] { row.usrComm.sglTd[2] = 1.0f; }, "sglTd(2)");
    CondExpectSubscriptError([&] { row.usrComm.sglTd[-1] = 1.0f; }, "sglTd(-1)");
}

TEST(CondFrameRows, AReaderFillsEveryFieldFromTheWriterOrder)
{
    // One list serves writing (const record) and reading (fresh record).
    typCOND_FRAME source;
    source.intNo = 17;
    source.usrMainSize.sglTanbuAtu = 0.3f;
    source.usrChildSize.intGRASPTekkin = 4;
    source.usrComm.sglTd[1] = 294.0f;
    source.strBikouIn = "備考";
    source.lngKingakuIn = 123456;
    source.UragomeSize[3] = 33;
    source.UragomeDayConstruct[5] = 1.5f;
    source.GRASP_c = 0.85;

    using Value = std::variant<std::uint8_t, std::int16_t, std::int32_t, float, double, std::string>;
    std::vector<Value> stream;
    forEachField(source, [&](const char*, const auto& field) { stream.emplace_back(field); });

    typCOND_FRAME read;
    std::size_t next = 0;
    forEachField(read, [&](const char*, auto& field) {
        field = std::get<std::remove_cvref_t<decltype(field)>>(stream.at(next++));
    });
    EXPECT_EQ(next, stream.size());
    EXPECT_EQ(read, source);
}

} // namespace
} // namespace tarvek::estimate
