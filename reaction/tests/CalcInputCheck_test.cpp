#include "reaction/engine/CalcInputCheck.h"

#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"

#include "common/MessageSink.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tarvek::reaction::calc_input_check_test {
namespace {

constexpr float kMarker = -1.0E+38f;
const std::string kJiban = "地盤反力係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。";
const std::string kHariDan1 = "梁の弾性係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。";
const std::string kHariDan2 = "梁の弾性係数が入力されていません\r反力体設定の[作用荷重]より入力して下さい。";

// A crib frame with two different sections, on elastic ground, with the
// allowable stresses entered and the SEEE plate checked: every check runs and
// every value is there.
struct Input {
    typHanInf h;
    CDataDanmenCommon common;
    CDataTekkinRange bars;
    CDataStirrupRange stirrups;

    Input()
    {
        h.Type_Han = 0;
        h.SekkeiAnchor = 300;
        for (int dir = 1; dir <= 2; ++dir) {
            h.WakuKeijou(dir, 1) = 2;    // n
            h.WakuKeijou(dir, 2) = 2000; // l
            h.WakuKeijou(dir, 5) = 4000; // L
            h.DanmenKeijou(dir, 1) = 300;
            h.DanmenKeijou(dir, 2) = 300;
            h.DanmenKeijou(dir, 3) = 230;
            h.DanmenKeijou(dir, 4) = 70;
            h.HaitiLenKeijyou(dir, 1) = 200;
            h.HaitiLenKeijyou(dir, 2) = 70;
        }
        h.Type_Danmen = 1;
        h.Buntan = 0;
        h.Kouzou = 1;
        h.Jiban = 5;
        h.HariDan = 22000;
        h.Type_Haikin = 1;
        h.Type_CalcHaitiLen = 0;
        h.WakuCalcType = 1;
        for (int i = 1; i <= 6; ++i)
            h.Kyoyou[i] = 10;
        h.Shiatsu[2] = 250; // u
        h.Shiatsu[3] = 100; // D
        h.PIsCalc = -1;
        h.PPlate = 1;
        h.PAtsusa = 25;
        h.PNut = 80;
        h.PAna = 50;
        h.PHaba = 250;
        h.PSayou = 150;
        h.PAncplateAna = 60;
        h.PPoason = 0.3f;
        common.MinKaburi = 40;
        common.SuiheiAki = 25;
        common.StirrupMarume = 50;
        bars.IndexMin = 2;
        bars.IndexMax = 5;
        bars.MaxNum = 4;
        stirrups.IsSelect = -1;
        stirrups.IndexTekkin = 1;
        stirrups.num = 2;
        stirrups.MinLen = 100;
        stirrups.MaxLen = 300;
    }

    std::optional<std::string> check() const { return FirstMissingCalcInput(h, common, bars, stirrups); }
};

TEST(CalcInputCheck, ACompleteCaseShowsNothing)
{
    Input in;
    RecordingMessageSink sink;
    EXPECT_FALSE(CheckCalcInput(in.h, in.common, in.bars, in.stirrups, sink));
    EXPECT_TRUE(sink.messages.empty());
}

TEST(CalcInputCheck, AMissingValueIsShownOnceAsAnInputConditionError)
{
    Input in;
    in.h.SekkeiAnchor = 0;
    in.h.Shiatsu[2] = 0; // also missing, later in the order
    const typHanInf before = in.h;
    RecordingMessageSink sink;
    EXPECT_TRUE(CheckCalcInput(in.h, in.common, in.bars, in.stirrups, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "設計アンカー力を入力してください");
    EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(in.h, before);
}

struct Case {
    const char* name;
    std::function<void(Input&)> change;
    std::optional<std::string> message; // nullopt: still complete
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class CalcInputCase : public ::testing::TestWithParam<Case> {};

TEST_P(CalcInputCase, ReportsTheFirstMissingValue)
{
    Input in;
    GetParam().change(in);
    EXPECT_EQ(in.check(), GetParam().message);
}

const Case kCases[] = {
    {"negative anchor force passes", [](Input& i) { i.h.SekkeiAnchor = -1; }, std::nullopt},
    {"total length of beam 2", [](Input& i) { i.h.WakuKeijou(2, 5) = 0; }, "枠形状を入力してください"},
    {"span of beam 1",
     [](Input& i) {
         i.h.Kouzou = 0;
         i.h.WakuKeijou(1, 2) = 0;
     },
     "スパン長を入力してください"},
    {"span of beam 1 not asked on elastic ground", [](Input& i) { i.h.WakuKeijou(1, 2) = 0; }, std::nullopt},
    {"span of beam 1 not asked without spans",
     [](Input& i) {
         i.h.Kouzou = 0;
         i.h.WakuKeijou(1, 1) = 0;
         i.h.WakuKeijou(1, 2) = 0;
     },
     std::nullopt},
    {"span of beam 1 not asked of the flat plate block",
     [](Input& i) {
         i.h.Kouzou = 0;
         i.h.Type_Han = 2;
         i.h.WakuKeijou(1, 2) = 0;
     },
     std::nullopt},
    {"span of beam 1 not asked of the cross block",
     [](Input& i) {
         i.h.Kouzou = 0;
         i.h.Type_Han = 3;
         i.h.WakuKeijou(1, 2) = 0;
     },
     std::nullopt},
    {"span of beam 2 asked of the cross block",
     [](Input& i) {
         i.h.Type_Han = 3;
         i.h.WakuKeijou(2, 2) = 0;
     },
     "スパン長を入力してください"},
    {"height before width",
     [](Input& i) {
         i.h.DanmenKeijou(1, 1) = 0;
         i.h.DanmenKeijou(1, 2) = 0;
     },
     "梁高を入力してください"},
    {"width of beam 1", [](Input& i) { i.h.DanmenKeijou(1, 1) = 0; }, "梁幅を入力してください"},
    {"effective depth of beam 2", [](Input& i) { i.h.DanmenKeijou(2, 3) = 0; }, "有効高を入力してください"},
    {"arrangement length", [](Input& i) { i.h.HaitiLenKeijyou(1, 1) = 0; }, "鉄筋の配置長を入力してください"},
    {"centre cover not asked by arrangement length", [](Input& i) { i.h.HaitiLenKeijyou(1, 2) = 0; }, std::nullopt},
    {"centre cover",
     [](Input& i) {
         i.h.Type_CalcHaitiLen = 1;
         i.h.HaitiLenKeijyou(2, 1) = 0;
         i.h.HaitiLenKeijyou(2, 2) = 0;
     },
     "芯かぶりを入力してください"},
    {"no arrangement length for the flat plate block",
     [](Input& i) {
         i.h.Type_Han = 2;
         i.h.HaitiLenKeijyou(1, 1) = 0;
     },
     std::nullopt},
    {"no centre cover for the continuous plate",
     [](Input& i) {
         i.h.Type_Han = 4;
         i.h.Type_CalcHaitiLen = 1;
         i.h.HaitiLenKeijyou(1, 2) = 0;
     },
     std::nullopt},
    {"compression cover", [](Input& i) { i.h.DanmenKeijou(2, 4) = 0; }, "圧縮鉄筋かぶりを入力してください"},
    {"compression cover only with double bars",
     [](Input& i) {
         i.h.Type_Haikin = 0;
         i.h.DanmenKeijou(2, 4) = 0;
     },
     std::nullopt},
    {"ground reaction", [](Input& i) { i.h.Jiban = 0; }, kJiban},
    {"elastic modulus with beam 1", [](Input& i) { i.h.HariDan = 0; }, kHariDan1},
    {"elastic modulus not asked on rigid ground",
     [](Input& i) {
         i.h.Kouzou = 0;
         i.h.HariDan = 0;
         i.h.Jiban = 0;
     },
     std::nullopt},
    {"one section under both beams asks beam 1 only",
     [](Input& i) {
         i.h.Type_Danmen = 0;
         i.h.DanmenKeijou(2, 1) = 0;
     },
     std::nullopt},
    {"one section under beam 2 only asks beam 2",
     [](Input& i) {
         i.h.Type_Danmen = 0;
         i.h.Buntan = 2;
         i.h.DanmenKeijou(1, 1) = 0;
         i.h.DanmenKeijou(2, 3) = 0;
     },
     "有効高を入力してください"},
    {"elastic modulus from beam 2 lacks the full stop",
     [](Input& i) {
         i.h.Type_Danmen = 0;
         i.h.Buntan = 2;
         i.h.HariDan = 0;
     },
     kHariDan2},
    {"ground reaction from beam 2",
     [](Input& i) {
         i.h.Type_Danmen = 0;
         i.h.Buntan = 2;
         i.h.Jiban = 0;
     },
     kJiban},
    {"sigma ck", [](Input& i) { i.h.Kyoyou[1] = 0; }, "許容応力度σckを入力してください"},
    {"sigma ca", [](Input& i) { i.h.Kyoyou[2] = 0; }, "許容応力度σcaを入力してください"},
    {"tau ca", [](Input& i) { i.h.Kyoyou[3] = 0; }, "許容応力度τcaを入力してください"},
    {"item 4 of the allowables is not asked", [](Input& i) { i.h.Kyoyou[4] = 0; }, std::nullopt},
    {"tau oa", [](Input& i) { i.h.Kyoyou[5] = 0; }, "許容応力度τoaを入力してください"},
    {"sigma sa", [](Input& i) { i.h.Kyoyou[6] = 0; }, "許容応力度σsaを入力してください"},
    {"no allowables asked by the limit state method",
     [](Input& i) {
         i.h.WakuCalcType = 0;
         for (int k = 1; k <= 6; ++k)
             i.h.Kyoyou[k] = 0;
     },
     std::nullopt},
    {"main bar conditions", [](Input& i) { i.bars.IndexMax = -32768; }, "主鉄筋の検討条件を入力してください。"},
    {"main bar range reversed", [](Input& i) { i.bars.IndexMin = 6; }, "主鉄筋の範囲が逆転しています。"},
    {"minimum cover", [](Input& i) { i.common.MinKaburi = kMarker; }, "最小かぶりを入力してください。"},
    {"zero cover is entered", [](Input& i) { i.common.MinKaburi = 0; }, std::nullopt},
    {"clear distance", [](Input& i) { i.common.SuiheiAki = kMarker; }, "最小水平あきを入力してください。"},
    {"stirrup conditions", [](Input& i) { i.stirrups.num = -32768; }, "スターラップ条件を入力してください。"},
    {"stirrup rounding", [](Input& i) { i.common.StirrupMarume = kMarker; }, "スターラップ条件を入力してください。"},
    {"stirrup rounding not asked without stirrups",
     [](Input& i) {
         i.stirrups.IsSelect = 0;
         i.common.StirrupMarume = kMarker;
     },
     std::nullopt},
    {"no bar checks for products",
     [](Input& i) {
         i.h.Type_Han = 5;
         i.bars.IndexMin = 6;
         i.common.MinKaburi = kMarker;
         i.stirrups.num = -32768;
     },
     std::nullopt},
    {"plate width", [](Input& i) { i.h.Shiatsu[2] = 0; }, "プレート幅を入力してください"},
    {"plate width before the plate values",
     [](Input& i) {
         i.h.Shiatsu[2] = 0;
         i.h.PAtsusa = 0;
     },
     "プレート幅を入力してください"},
    {"plate not checked",
     [](Input& i) {
         i.h.PIsCalc = 0;
         i.h.PAtsusa = 0;
     },
     std::nullopt},
    {"plate check flag 1 is not true",
     [](Input& i) {
         i.h.PIsCalc = 1;
         i.h.PAtsusa = 0;
     },
     std::nullopt},
    {"association formula box-out",
     [](Input& i) {
         i.h.PPlate = 0;
         i.h.Shiatsu[3] = 0;
     },
     "アンカー箱抜径を入力してください"},
    {"association formula thickness",
     [](Input& i) {
         i.h.PPlate = 0;
         i.h.PAtsusa = 0;
     },
     "プレート厚さを入力してください"},
    {"association formula needs no nut",
     [](Input& i) {
         i.h.PPlate = 0;
         i.h.PNut = 0;
     },
     std::nullopt},
    {"SEEE box-out", [](Input& i) { i.h.Shiatsu[3] = 0; }, "アンカー箱抜径を入力してください"},
    {"SEEE nut", [](Input& i) { i.h.PNut = 0; }, "ナット(アンカーヘッド)の径を入力してください"},
    {"SEEE hole", [](Input& i) { i.h.PAna = 0; }, "孔径を入力してください"},
    {"SEEE thickness", [](Input& i) { i.h.PAtsusa = 0; }, "プレート厚さを入力してください"},
    {"SEEE width equal to hole", [](Input& i) { i.h.PAna = 250; }, "(u－c)・σsa ＞ 0 となるように入力してください。"},
    {"SEEE width below hole", [](Input& i) { i.h.PAna = 300; }, "(u－c)・σsa ＞ 0 となるように入力してください。"},
    {"SEEE width just above hole", [](Input& i) { i.h.PAna = 249.9f; }, std::nullopt},
    {"KTB box",
     [](Input& i) {
         i.h.PPlate = 2;
         i.h.Shiatsu[3] = 0;
     },
     "アンカー箱径を入力してください"},
    {"KTB plate width",
     [](Input& i) {
         i.h.PPlate = 2;
         i.h.PHaba = 0;
     },
     "プレートの幅を入力してください"},
    {"KTB hole before nut",
     [](Input& i) {
         i.h.PPlate = 2;
         i.h.PAna = 0;
         i.h.PNut = 0;
     },
     "プレートの孔径を入力してください"},
    {"KTB nut",
     [](Input& i) {
         i.h.PPlate = 2;
         i.h.PNut = 0;
     },
     "ナット(アンカーヘッド)の径を入力してください"},
    {"KTB thickness",
     [](Input& i) {
         i.h.PPlate = 2;
         i.h.PAtsusa = 0;
     },
     "プレートの厚さを入力してください"},
    {"KTB width equal to hole passes",
     [](Input& i) {
         i.h.PPlate = 2;
         i.h.PAna = 250;
     },
     std::nullopt},
    {"SSL hole",
     [](Input& i) {
         i.h.PPlate = 3;
         i.h.Shiatsu[3] = 0;
     },
     "反力体の抜穴径を入力してください"},
    {"SSL load range",
     [](Input& i) {
         i.h.PPlate = 3;
         i.h.PSayou = 0;
     },
     "分布荷重の作用範囲を入力してください"},
    {"SSL plate hole",
     [](Input& i) {
         i.h.PPlate = 3;
         i.h.PAncplateAna = 0;
     },
     "アンカープレートの抜き穴径を入力してください"},
    {"SSL Poisson",
     [](Input& i) {
         i.h.PPlate = 3;
         i.h.PPoason = 0;
     },
     "アンカープレートのポアソン比を入力してください"},
    {"SSL thickness",
     [](Input& i) {
         i.h.PPlate = 3;
         i.h.PAtsusa = 0;
     },
     "プレート厚さを入力してください"},
    {"other formula asks nothing",
     [](Input& i) {
         i.h.PPlate = 4;
         i.h.Shiatsu[3] = 0;
         i.h.PAtsusa = 0;
     },
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Checks, CalcInputCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return test_support::CaseName(info.param.name);
                         });

} // namespace
} // namespace tarvek::reaction::calc_input_check_test
