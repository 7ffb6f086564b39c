// Pins every result of a set of calculations on the factory catalogues to
// the values the calculation gave when this file was recorded, bit for bit:
// each field of every result row (typCALRES), of the rows handed to the main
// program (TypKekka, typ_Anc), of the result table, and the sort keys. It
// guards the rounding and text paths of the calculation against changes
// that are meant to make it faster without changing a single result.
//
// Each row is condensed into a hash of its field-by-field text (floats by
// their bit patterns) and compared with anchorcalc/tests/data/
// basCalGolden.txt. When a result is meant to change, the file is written
// again with
//   TARVEK_GOLDEN_WRITE=<file> build/bin/anchorcalc_tests --gtest_filter='BasCalGolden*'
// and TARVEK_GOLDEN_DUMP=<file> writes the full field texts, so that the
// runs of two versions can be compared field by field.

#include "anchorcalc/engine/ResultSort.h"
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/LayoutSearchCase.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tarvek::anchor {
namespace {

namespace fs = std::filesystem;

// ---- Field texts -----------------------------------------------------------------

class FieldText {
public:
    void put(const char* name, float v)
    {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.9g/%08x", static_cast<double>(v), std::bit_cast<std::uint32_t>(v));
        add(name, buf);
    }
    void put(const char* name, double v)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g/%016llx", v,
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
        add(name, buf);
    }
    void put(const char* name, std::int16_t v) { add(name, std::to_string(v)); }
    void put(const char* name, std::int32_t v) { add(name, std::to_string(v)); }
    void put(const char* name, std::uint8_t v) { add(name, std::to_string(v)); }
    void put(const char* name, bool v) { add(name, v ? "true" : "false"); }
    void put(const char* name, const std::string& v) { add(name, "\"" + v + "\""); }
    template <class T, std::size_t N> void put(const char* name, const std::array<T, N>& a)
    {
        for (std::size_t i = 0; i < N; ++i)
            put((std::string(name) + "[" + std::to_string(i) + "]").c_str(), a[i]);
    }

    const std::string& text() const { return text_; }

private:
    void add(const char* name, const std::string& value)
    {
        text_ += name;
        text_ += '=';
        text_ += value;
        text_ += '\n';
    }
    std::string text_;
};

#define PUT(f, r, field) f.put(#field, r.field)

void putTendonEntry(FieldText& f, const typTENINF& t)
{
    PUT(f, t, intCode);
    PUT(f, t, intMeCode);
    PUT(f, t, intStaNo);
    PUT(f, t, sngStrsAdh);
    PUT(f, t, strAncName);
    PUT(f, t, strStaName);
    PUT(f, t, TeityakuType);
    PUT(f, t, LiftoffIndex);
    PUT(f, t, FixingIndex);
}

void putDetail(FieldText& f, const TypDetailItemInf& d)
{
    PUT(f, d, sngSigmaca);
    PUT(f, d, IntGenbaHikinuki);
    PUT(f, d, IntKyokugen);
    PUT(f, d, sngHakaiAnzenritu);
    PUT(f, d, sngMaxKajyuu);
    PUT(f, d, intDoshitu);
    PUT(f, d, sngHeisokuAnzenritu);
    PUT(f, d, sngqu);
    PUT(f, d, sngPoason);
    PUT(f, d, sngk0);
    PUT(f, d, sngFai);
    PUT(f, d, sngC);
    PUT(f, d, RSI_TauR);
    PUT(f, d, RSI_TauTa);
    PUT(f, d, KUSABI_k_type);
    PUT(f, d, KUSABI_k);
}

void putLsaGroup(FieldText& f, const typLsaGroup& g)
{
    PUT(f, g, intLsaCase);
    PUT(f, g, lngLsa);
    PUT(f, g, sngLsa);
    PUT(f, g, intLsaErr);
}

void putLaGroup(FieldText& f, const typLaGroup& g)
{
    PUT(f, g, intLaCase);
    PUT(f, g, lngLa);
    PUT(f, g, sngLa);
    PUT(f, g, intLaErr);
    PUT(f, g, sngLaReq);
    PUT(f, g, sngLaRnd);
    PUT(f, g, sngLaDes);
}

std::string rowText(const typCALRES& r)
{
    FieldText f;
    PUT(f, r, intTenStatus);
    PUT(f, r, intSpecShift);
    PUT(f, r, intCheck);
    putTendonEntry(f, r.usrTendon);
    PUT(f, r, intIncNo);
    PUT(f, r, intTmstHead);
    PUT(f, r, intTmstMethod);
    PUT(f, r, intTendonNo);
    PUT(f, r, intTdNum);
    PUT(f, r, intMethodKind);
    PUT(f, r, dblAngle);
    PUT(f, r, sngForceM);
    PUT(f, r, sngTd);
    PUT(f, r, sngForceMCalc);
    PUT(f, r, intLsaCase);
    PUT(f, r, lngLsa);
    PUT(f, r, sngLsa);
    PUT(f, r, intLsaErr);
    PUT(f, r, intLaCase);
    PUT(f, r, lngLa);
    PUT(f, r, sngLa);
    PUT(f, r, intLaErr);
    PUT(f, r, sngLaReq);
    PUT(f, r, sngLaRnd);
    PUT(f, r, sngLaDes);
    PUT(f, r, sngFreeLen);
    PUT(f, r, intAdjust);
    PUT(f, r, intTendonNoOrg);
    putLsaGroup(f, r.usrLsaOrg);
    putLaGroup(f, r.usrLaOrg);
    putLsaGroup(f, r.usrLsaBond);
    PUT(f, r, sngLsaMin);
    PUT(f, r, bytAddStep);
    PUT(f, r, lngAddLen);
    PUT(f, r, sngBearArea);
    PUT(f, r, sngLreq);
    PUT(f, r, sngLbody);
    PUT(f, r, sngLtotal);
    PUT(f, r, sngPuCalc);
    PUT(f, r, sngPa);
    PUT(f, r, sngSslF);
    PUT(f, r, sngExpLen);
    putDetail(f, r.usrDetail);
    PUT(f, r, lngLt);
    PUT(f, r, sngLt);
    PUT(f, r, sngTau10);
    PUT(f, r, sngWedgeC1);
    PUT(f, r, sngWedgeC2);
    PUT(f, r, sngWedgeK);
    PUT(f, r, sngWedgeK375);
    PUT(f, r, sngWedgeP);
    PUT(f, r, sngWedgeLa1Mm);
    PUT(f, r, sngWedgeLa1);
    PUT(f, r, sngWedgeLa2Mm);
    PUT(f, r, sngWedgeLa2);
    PUT(f, r, sngWedgeLa);
    PUT(f, r, sngWedgeLaStep);
    PUT(f, r, sngWedgeTipCalc);
    PUT(f, r, sngWedgeTip);
    PUT(f, r, sngWedgeTotal);
    return f.text();
}

std::string kekkaText(const TypKekka& k)
{
    FieldText f;
    PUT(f, k, Dansuu);
    PUT(f, k, Kankaku);
    PUT(f, k, TateKankaku);
    PUT(f, k, Anckeikaku);
    PUT(f, k, AncRyoku);
    PUT(f, k, Syubetu);
    PUT(f, k, Tendon);
    PUT(f, k, Tei_lsa);
    PUT(f, k, Tei_la);
    PUT(f, k, Kettei_La);
    PUT(f, k, QSAL2Hantei);
    PUT(f, k, sngL2);
    PUT(f, k, Kensuu);
    PUT(f, k, mikakekei);
    PUT(f, k, sakukoukei);
    PUT(f, k, strAncMethod);
    PUT(f, k, strKouzaiSyubetu);
    PUT(f, k, strAncSyubetu);
    PUT(f, k, intKekkaType);
    PUT(f, k, strKasetuEikyu);
    PUT(f, k, strKouka);
    PUT(f, k, sngTd);
    PUT(f, k, strKekkaTendon);
    PUT(f, k, intTaikataiNum);
    PUT(f, k, snghr);
    PUT(f, k, sngShiatutai);
    PUT(f, k, Tei_lsaDash);
    PUT(f, k, AshibaArea);
    PUT(f, k, ErrNo);
    PUT(f, k, theta);
    return f.text();
}

std::string ancText(const typ_Anc& a)
{
    FieldText f;
    PUT(f, a, Int_Stdd1);
    PUT(f, a, Int_Stdd2);
    PUT(f, a, Int_StepNumAnc);
    PUT(f, a, Int_StepNumframe);
    PUT(f, a, Sgl_HorzSpace);
    PUT(f, a, TDCODENUM);
    PUT(f, a, TDMECODENUM);
    PUT(f, a, TDSTCODE);
    PUT(f, a, TDSTNUMCODE);
    PUT(f, a, Int_DataNum);
    PUT(f, a, Sgl_FixL);
    PUT(f, a, Byt_PullType);
    PUT(f, a, Sgl_Td);
    PUT(f, a, Sgl_FreeL);
    PUT(f, a, Int_DigFAI);
    PUT(f, a, byt_BindType);
    PUT(f, a, Byt_SI);
    PUT(f, a, Sgl_RestL);
    PUT(f, a, Sgl_MansL);
    PUT(f, a, sgl_RingL);
    PUT(f, a, intTdPltLeg);
    PUT(f, a, Sgl_PlateThick);
    PUT(f, a, sngTdPltH);
    PUT(f, a, sgl_Nut);
    PUT(f, a, Sgl_TeiL);
    PUT(f, a, byt_NType);
    PUT(f, a, lng_OPCLen);
    PUT(f, a, byt_Extention);
    PUT(f, a, sngHeisoku);
    PUT(f, a, sngSSLShiatu);
    PUT(f, a, sglInjectionKei);
    PUT(f, a, sglRSITauR);
    PUT(f, a, sglRSIMansL);
    PUT(f, a, TeityakuType);
    PUT(f, a, LiftoffIndex);
    PUT(f, a, FixingIndex);
    PUT(f, a, KUSABI_SentanLen);
    PUT(f, a, KUSABI_la);
    return f.text();
}

std::string gridText(const ResultTableRow& row)
{
    FieldText f;
    PUT(f, row, resultIndex);
    for (const ResultCell& c : row.cells) {
        PUT(f, c, text);
        PUT(f, c, colour);
        PUT(f, c, bold);
        PUT(f, c, locked);
    }
    return f.text();
}

// The working tables the rows point into, the run's codes and the table's
// header.
std::string tablesText(const AnchorState& s)
{
    FieldText f;
    PUT(f, s, CalcRowCount);
    PUT(f, s, CalcStatus);
    PUT(f, s, ResultSortMode);
    for (float a : s.IncAngles)
        f.put("IncAngles", a);
    for (const typTMSTINF& m : s.TmstCache) {
        f.put("TmstCache.intCode", m.intCode);
        f.put("TmstCache.intMeCode", m.intMeCode);
    }
    for (const typTENDONINF& t : s.TendonCache) {
        f.put("TendonCache.intCode", t.intCode);
        f.put("TendonCache.intMeCode", t.intMeCode);
        f.put("TendonCache.intStCode", t.intStCode);
        f.put("TendonCache.intNum", t.intNum);
    }
    for (const std::string& k : s.SortedKeys)
        f.put("SortedKeys", k);
    for (const std::string& c : s.ResultTable.captions)
        f.put("captions", c);
    f.put("gridRows", static_cast<std::int32_t>(s.ResultTable.rows.size()));
    f.put("KekkaRows", static_cast<std::int32_t>(s.KekkaRows.size()));
    f.put("AncDataRows", static_cast<std::int32_t>(s.AncDataRows.size()));
    return f.text();
}

#undef PUT

std::string hashOf(const std::string& text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// ---- Snapshots -------------------------------------------------------------------

// The lines of one state: "<name> tables <hash> <return>" and per row i
// "<name> <i> <row> <kekka> <anc> <grid> <key>", where kekka is KekkaRows[i],
// anc AncDataRows[i + 1] and grid the table's display row i + 1 ("-" where
// there is none). The full texts go to `dump`.
struct Snapshots {
    std::vector<std::string> lines;
    std::string dump;

    void take(const std::string& name, const AnchorState& s, const std::string& outcome)
    {
        const std::string tables = tablesText(s);
        lines.push_back(name + " tables " + hashOf(tables) + " " + outcome);
        dump += "== " + name + " " + outcome + "\n" + tables;
        if (!s.AncDataRows.empty()) {
            const std::string blank = ancText(s.AncDataRows[0]);
            lines.push_back(name + " anc0 " + hashOf(blank));
        }
        const std::size_t n = std::max({s.CalcRows.size(), s.KekkaRows.size(), s.ResultTable.rows.size(),
                                        s.AncDataRows.empty() ? 0 : s.AncDataRows.size() - 1, s.SortKeys.size()});
        for (std::size_t i = 0; i < n; ++i) {
            std::string line = name + " " + std::to_string(i);
            const auto part = [&](const char* what, bool present, const std::function<std::string()>& text) {
                if (!present) {
                    line += " -";
                    return;
                }
                const std::string t = text();
                line += " " + hashOf(t);
                dump += "-- " + name + " " + what + " " + std::to_string(i) + "\n" + t;
            };
            part("row", i < s.CalcRows.size(), [&] { return rowText(s.CalcRows[i]); });
            part("kekka", i < s.KekkaRows.size(), [&] { return kekkaText(s.KekkaRows[i]); });
            part("anc", i + 1 < s.AncDataRows.size(), [&] { return ancText(s.AncDataRows[i + 1]); });
            part("grid", i < s.ResultTable.rows.size(), [&] { return gridText(s.ResultTable.rows[i]); });
            line += " " + (i < s.SortKeys.size() ? s.SortKeys[i] : std::string("-"));
            lines.push_back(line);
        }
    }
};

// Runs a step and names its outcome: the return value, or the error it
// raised.
std::string outcomeOf(const std::function<long()>& step)
{
    try {
        return "ret=" + std::to_string(step());
    } catch (const VbError& e) {
        return "error=" + std::to_string(e.number());
    }
}

// ---- Cases -----------------------------------------------------------------------

class BasCalGolden : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("tarvek-golden-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", root_ / "DividoDova", fs::copy_options::recursive);
        lib_.MainEXEPath(root_);
        lib_.DataPath(root_ / "DividoDova");
        lib_.DatabaseFolder("AncDB00");
        ASSERT_TRUE(lib_.DataInit_LoadAnchorMDB());
    }
    void TearDown() override { fs::remove_all(root_); }

    AnchorState& state() { return MutableState(lib_); }
    typANCINF searchCase() const { return testing::LayoutSearchCase(MutableState(lib_).Methods); }

    // The silent run of the layout search; the case must pass the input
    // check, so that it is really calculated.
    std::string silentRun(const typANCINF& c, std::int16_t unit)
    {
        lib_.Set_pintUnit(unit);
        const std::size_t before = sink_.messages.size();
        std::string outcome = outcomeOf([&] {
            lib_.ExecCalcA(c, 0, 0, std::make_shared<CDataCheck>());
            return static_cast<long>(lib_.ResultCount());
        });
        EXPECT_EQ(sink_.messages.size(), before) << "the case did not pass the input check";
        return outcome;
    }

    // The run of the result dialog on the case as it stands.
    std::string dialogRun(const typANCINF& c, std::int16_t unit, std::int16_t sortMode)
    {
        AnchorState& s = state();
        s.UnitFlag = unit;
        s.CurrentAncData = c;
        s.AutoCalcMode = false;
        s.ResultGridWanted = true;
        s.ResultSortMode = sortMode;
        return outcomeOf([&] { return static_cast<long>(basCal::subCalc(s, lib_.Catalogs(), sink_)); });
    }

    std::string step(std::int16_t direction)
    {
        return outcomeOf(
            [&] { return static_cast<long>(basCal::StepSpecs(state(), lib_.Catalogs(), sink_, direction)); });
    }

    // Landslide force over 10 .. 35 degrees in SI: Pr 800 kN/m, theta 15,
    // two rows 2.5 m apart, both effects with the planned safety factor.
    typANCINF landslideCase() const
    {
        typANCINF c = searchCase();
        c.bytExtType = 0;
        c.sngGRest = {80.0f, 800.0f};
        c.sngGrade = 15.0f;
        c.sngGHInterval = 2.5f;
        c.intGPlateNum = 2;
        c.sngGIncLow = 10.0f;
        c.sngGIncUpp = 35.0f;
        c.sngGIncInt = 10.0f;
        c.bytCalType = 0;
        c.sngPSafetyFac = 1.2f;
        c.sngAngFri = 0.5774f;
        c.bytEffPul = 1;
        c.bytEffClamp = 1;
        c.usrCond[0].sngResFri = 5.0f;
        c.usrCond[1].sngResFri = 0.5f;
        return c;
    }

    fs::path root_;
    RecordingMessageSink sink_;
    clsAnchor lib_{sink_};
    Snapshots shots_;
};

TEST_F(BasCalGolden, EveryResultAsRecorded)
{
    // The layout search's case in SI and in gravitational units.
    const typANCINF si = searchCase();
    shots_.take("search_si", state(), silentRun(si, 1));
    ASSERT_EQ(state().CalcRowCount, 99);

    typANCINF grav = si;
    grav.usrHor[0].sngHori = 30.0f;
    grav.usrCond[0].sngResFri = 8.0f;
    shots_.take("search_grav", state(), silentRun(grav, 0));

    // Seismic anchors, the long SEEE type, the other OPC length, an entered
    // drilling diameter, a body-length step of 0.3 m and the other detail
    // settings (pull-out test, cohesive soil, an entered wedge coefficient).
    typANCINF variants = si;
    variants.bytTensType = 2;
    variants.bytBindType = 1;
    variants.bytNType = 1;
    variants.intASakukouType = 1;
    variants.intASakukou = 135;
    variants.usrCond[0].sngRndUnit = 0.3f;
    for (int i = 0; i < variants.intTendonNum; ++i) {
        TypDetailItemInf& d = variants.usrTENDONDetail[static_cast<std::size_t>(i)];
        d.IntGenbaHikinuki = 1;
        d.sngMaxKajyuu = 900.0f;
        d.intDoshitu = 0;
        d.sngC = 20.0f;
        d.KUSABI_k_type = 1;
        d.KUSABI_k = 600.0f;
    }
    shots_.take("search_variants", state(), silentRun(variants, 1));

    // The force per metre of wall with the Td limit of the automatic design:
    // 290 x 1.1 / cos 10 = 323.9 kN passes, 339.5 kN at 20 degrees stops the run.
    typANCINF limited = si;
    limited.usrHor[0].bytHorUnit = 0;
    limited.usrHor[1].sngHori = 290.0f;
    limited.sngHInterval = 1.1f;
    limited.sngIncLow = 10.0f;
    limited.sngIncUpp = 30.0f;
    limited.IsTdLimit = -1;
    limited.sngTdLimit = 330.0f;
    shots_.take("td_limit", state(), silentRun(limited, 1));
    EXPECT_EQ(state().CalcStatus, basCal::kStatusTdLimit);

    // No specification carries 5000 kN.
    typANCINF out = si;
    out.usrHor[1].sngHori = 5000.0f;
    shots_.take("all_out", state(), silentRun(out, 1));
    for (const typCALRES& r : state().CalcRows)
        EXPECT_EQ(r.intTenStatus, basCal::kTenNoSpec);

    // The result dialog on a landslide case, sorted by method, then stepped
    // up twice and down once, then shown in calculation order.
    shots_.take("landslide_si", state(), dialogRun(landslideCase(), 1, 1));
    shots_.take("landslide_si_up", state(), step(basCal::kForward));
    shots_.take("landslide_si_up2", state(), step(basCal::kForward));
    shots_.take("landslide_si_down", state(), step(basCal::kBackward));
    shots_.take("landslide_si_by_angle", state(),
                outcomeOf([&] { return static_cast<long>(ResultSort::ApplyOption(state(), 0)); }));

    // Gravitational units on the building basis, Pr shared by twelve
    // anchors, the restraining effect alone, with kept free lengths.
    typANCINF building = landslideCase();
    building.bytAssType = 1;
    building.usrCond[0].sngStrsFri = 4.0f;
    building.usrCond[1].sngStrsFri = 0.4f;
    building.usrCond[1].sngRndUnit = 0.5f;
    building.intPrType = 1;
    building.sngAncNum = 12.0f;
    building.sngGRest = {300.0f, 3000.0f};
    building.bytCalType = 1;
    building.bytEffClamp = 0;
    state().KeptFreeLengths = std::vector<float>{8.25f, 10.1f, 0.0f, 12.345f, 7.0f, 9.99f};
    shots_.take("building_grav", state(), dialogRun(building, 0, 0));
    state().KeptFreeLengths.reset();

    // Td fixed by the user in the dialog: one angle row.
    typANCINF fixedTd = landslideCase();
    fixedTd.IsFixTd = -1;
    fixedTd.sngFixTd = 45.3f;
    shots_.take("fixed_td_grav", state(), dialogRun(fixedTd, 0, 1));

    // The report job of the 3D slope-stability program with its free length.
    typANCINF report = landslideCase();
    report.sngGrade = 85.0f; // beta 95 .. 120: the last rows have no valid Td
    lib_.Set_pintUnit(1);
    shots_.take("quel3d", state(), outcomeOf([&] {
                    lib_.Quel3DReportOut(report, 0, 0, std::make_shared<CDataCheck>(), 1, 0, 0, 7.5f);
                    return static_cast<long>(lib_.ResultCount());
                }));

    if (const char* dump = std::getenv("TARVEK_GOLDEN_DUMP"))
        std::ofstream(dump) << shots_.dump;
    if (const char* write = std::getenv("TARVEK_GOLDEN_WRITE")) {
        std::ofstream out(write);
        out << "# case row typCALRES TypKekka typ_Anc grid-row sort-key (see basCalGolden_test.cpp)\n";
        for (const std::string& line : shots_.lines)
            out << line << '\n';
    }

    std::ifstream in(fs::path(TARVEK_SOURCE_DIR) / "anchorcalc" / "tests" / "data" / "basCalGolden.txt");
    ASSERT_TRUE(in) << "basCalGolden.txt is missing";
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            expected.push_back(line);
    ASSERT_EQ(shots_.lines.size(), expected.size());
    int shown = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (shots_.lines[i] != expected[i] && shown++ < 20)
            ADD_FAILURE() << "expected " << expected[i] << "\n     got " << shots_.lines[i];
    }
}

} // namespace
} // namespace tarvek::anchor
