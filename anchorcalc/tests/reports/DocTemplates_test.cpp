// The Word report's templates against the sections that fill them: real
// calculations of the factory catalogues over every method a search compares,
// in design cases that take every way through the report and both unit
// systems, the report of each outcome of every entry and the list written
// with a trace of what the templates could not give. Every template a run
// asks for is there, carries every placeholder and table row its section
// fills, and leaves nothing unfilled that the report does not mean to leave;
// every template of the factory folder is asked for by some run. The few
// templates only a row the factory data never gives asks for are reached by
// changing the calculated rows (ChangedRowCases).

#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/LayoutSearchCase.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc::doc_templates_test {
namespace {

namespace fs = std::filesystem;
using test_support::KeepingDelivery;
using test_support::ReadBack;

// An entry of the method list: class, method and tendon type.
struct Entry {
    std::int16_t code;
    std::int16_t meCode;
    std::int16_t staNo;
};

// A design case: the search case of the layout search, changed; `entries`
// (when not empty) replaces the search case's method list, so a case that
// aims at a few methods calculates only those; `after` changes the state
// after the calculation as the program's own dialogs do; `shown` calculates
// as the result dialog does instead of as the layout search (which takes no
// given Td); `stays` are placeholders the report of this case leaves
// standing on purpose.
struct DesignCase {
    std::string name;
    std::function<void(typANCINF&)> change;
    std::vector<Entry> entries;
    std::function<void(AnchorState&)> after;
    bool shown = false;
    std::set<std::string> stays{};
};

// A landslide force: 20 tf/m, 200 kN/m on a 25 degree slip surface, three
// rows 2.5 m apart.
void Landslide(typANCINF& c)
{
    c.bytExtType = 0;
    c.sngGRest = {20.0f, 200.0f};
    c.sngGrade = 25.0f;
    c.sngGHInterval = 2.5f;
    c.intGPlateNum = 3;
    c.sngGIncLow = 20.0f;
    c.sngGIncUpp = 40.0f;
    c.sngGIncInt = 10.0f;
    c.sngAngFri = 0.4f;
    c.sngPSafetyFac = 1.2f;
}

// A landslide case by its effects and safety-factor formula.
std::function<void(typANCINF&)> LandslideWith(std::uint8_t clamp, std::uint8_t pull, std::uint8_t calType)
{
    return [=](typANCINF& c) {
        Landslide(c);
        c.bytEffClamp = clamp;
        c.bytEffPul = pull;
        c.bytCalType = calType;
    };
}

// The landslide force as a total shared by 3.5 anchors.
std::function<void(typANCINF&)> LandslidePerAnchors(std::uint8_t calType)
{
    return [=](typANCINF& c) {
        LandslideWith(1, 1, calType)(c);
        c.intPrType = 1;
        c.sngAncNum = 3.5f;
    };
}

// The temporary anchor, the standard check of every other method.
const std::vector<Entry> kTemporary{{1, 1, 0}};
// One method of each kind of result table.
const std::vector<Entry> kTableKinds{{1, 1, 0},  {1, 6, 0},  {1, 9, 0},  {1, 15, 0},
                                     {1, 16, 0}, {1, 17, 0}, {1, 19, 0}, {1, 7, 0}};
// SEEE F-TA and F-UA: the bond length against the catalogue's minimum.
const std::vector<Entry> kSeeeTaUa{{2, 1, 2}, {2, 1, 3}};
// SSL-M and SSL-P in their first two tendon types.
const std::vector<Entry> kSsl{{1, 15, 0}, {1, 15, 1}, {1, 16, 0}, {1, 16, 1}};

// The free length a report job of the slope-stability program fixes for
// every row with a specification.
void FixFreeLength(AnchorState& s)
{
    SetFixedFreeLength(s, 5.0f);
    basCal::FillResultTable(s);
    ClearFixedFreeLength(s);
}

const std::vector<DesignCase>& DesignCases()
{
    static const std::vector<DesignCase> cases{
        {"horizontal force per anchor", [](typANCINF&) {}, {}, {}},
        {"horizontal force per metre",
         [](typANCINF& c) {
             c.usrHor[0].bytHorUnit = 0;
             c.sngHInterval = 2.5f;
         },
         {},
         {}},
        {"landslide force", LandslideWith(1, 1, 1), {}, {}},
        {"landslide, clamping only, planned safety factor", LandslideWith(0, 1, 0), kTemporary, {}},
        {"landslide, tightening and clamping, planned safety factor", LandslideWith(1, 1, 0), kTemporary, {}},
        {"landslide, tightening only, planned safety factor", LandslideWith(1, 0, 0), kTemporary, {}},
        {"landslide, clamping only", LandslideWith(0, 1, 1), kTemporary, {}},
        {"landslide force shared by anchors, planned safety factor", LandslidePerAnchors(0), kTemporary, {}},
        {"landslide force shared by anchors", LandslidePerAnchors(1), kTemporary, {}},
        // A total force needs no layout: the summary writes a spacing and a
        // row count only when they were given and leaves their keys
        // otherwise; the layout section writes them empty.
        {"landslide force shared by anchors, no layout",
         [](typANCINF& c) {
             LandslidePerAnchors(0)(c);
             c.sngGHInterval = 0.0f;
             c.intGPlateNum = 0;
         },
         kTemporary,
         {},
         false,
         {"#a#", "#m#"}},
        {"landslide with Td given",
         [](typANCINF& c) {
             LandslideWith(1, 1, 1)(c);
             c.IsFixTd = -1;
             c.sngFixTd = 300.0f;
         },
         kTemporary,
         {},
         true},
        {"building standard",
         [](typANCINF& c) {
             c.bytAssType = 1;
             c.usrCond[0].sngStrsFri = 1.0f;
             c.usrCond[1].sngStrsFri = 0.1f;
         },
         {},
         {}},
        // Allowable friction high enough for a body below 3 m.
        {"building standard, short body",
         [](typANCINF& c) {
             c.bytAssType = 1;
             c.usrCond[0].sngStrsFri = 10.0f;
             c.usrCond[1].sngStrsFri = 1.0f;
         },
         kTableKinds,
         {}},
        {"fixed Td",
         [](typANCINF& c) {
             c.IsFixTd = -1;
             c.sngFixTd = 300.0f;
         },
         {},
         {}},
        {"SEEE F-TA and F-UA, large restraint", [](typANCINF& c) { c.bytBindType = 0; }, kSeeeTaUa, {}},
        {"SEEE F-TA and F-UA, small restraint, small force",
         [](typANCINF& c) {
             c.bytBindType = 1;
             c.usrHor[0].sngHori = 5.0f;
             c.usrHor[1].sngHori = 50.0f;
         },
         kSeeeTaUa,
         {}},
        {"SEEE F-TA and F-UA, building standard",
         [](typANCINF& c) {
             c.bytAssType = 1;
             c.usrCond[0].sngStrsFri = 10.0f;
             c.usrCond[1].sngStrsFri = 1.0f;
         },
         kSeeeTaUa,
         {}},
        {"SSL-M and SSL-P, field pull-out test, clay ground",
         [](typANCINF& c) {
             for (int e = 0; e < c.intTendonNum; ++e) {
                 TypDetailItemInf& d = c.usrTENDONDetail[static_cast<std::size_t>(e)];
                 d.IntGenbaHikinuki = 1;
                 d.sngMaxKajyuu = 1000.0f;
                 d.intDoshitu = 0;
                 d.sngC = 50.0f;
             }
         },
         kSsl,
         {}},
        {"SSL-M and SSL-P, field pull-out test without the ultimate load, landslide",
         [](typANCINF& c) {
             LandslideWith(1, 1, 0)(c);
             for (int e = 0; e < c.intTendonNum; ++e) {
                 TypDetailItemInf& d = c.usrTENDONDetail[static_cast<std::size_t>(e)];
                 d.IntGenbaHikinuki = 1;
                 d.IntKyokugen = 1;
                 d.sngMaxKajyuu = 1000.0f;
             }
         },
         kSsl,
         {}},
        {"free length fixed for the report job", [](typANCINF&) {}, kTableKinds, FixFreeLength},
        {"free length fixed for the report job, one method", [](typANCINF&) {}, kTemporary, FixFreeLength},
    };
    return cases;
}

// ---- Rows no calculation of the factory data gives ----------------------
// Templates a report asks for only for a result row the calculation of the
// factory catalogues never produces: the case is calculated, then its rows
// are changed before the report is written.
const std::vector<DesignCase>& ChangedRowCases()
{
    static const std::vector<DesignCase> cases{
        // The body-length formula form 0: only a tendon type whose drilling
        // column in the method master is not a digit leaves the form unset
        // (its ground bond length cannot be computed and the tendon bond
        // length decides); every type of the factory master names its
        // column.
        {"body-length formula left unset", [](typANCINF&) {}, kTemporary,
         [](AnchorState& s) {
             for (typCALRES& r : s.CalcRows) {
                 r.intLaCase = 0;
                 r.intLaErr = 1;
                 r.lngLa = 0;
                 r.sngLa = 0.0f;
             }
         }},
    };
    return cases;
}

// What every run asked for and what it left.
struct Coverage {
    std::set<std::string> inserted;              // template names without extension
    std::map<std::string, std::string> missed;   // "<template> #key#" -> run
    std::map<std::string, std::string> misfits;  // table misfit -> run
    std::map<std::string, std::string> leftover; // "#key#" left in a document -> run
    std::map<std::string, std::string> failures; // run -> message or writer text
};

std::string Stem(std::string name)
{
    for (const char* ext : {".doc", ".docx"})
        if (name.size() > std::string(ext).size() && name.ends_with(ext))
            name.resize(name.size() - std::string(ext).size());
    return name;
}

// Placeholders the report leaves standing on purpose: the QSA bond check's
// verdict lines of a check that failed, the sentence of a method that is
// neither SSL-CE nor QSA.
bool MeantToStay(const std::string& key)
{
    static const std::set<std::string> kept{"#L2nOK1#", "#L2nOK2#", "#L2nOK3#", "#bun1#"};
    return kept.count(key) != 0;
}

// A row without a usable tendon specification says "規格なし" in its result
// table and fills nothing after it: those keys stay.
bool StaysWithoutSpecification(const std::string& key)
{
    static const std::set<std::string> kept{"#La#",  "#LargeLa#", "#Shiatu#", "#dA#",  "#ds#",      "#hr#",
                                            "#la#",  "#laErr#",   "#lab#",    "#lsa#", "#lsaDash#", "#n#",
                                            "#sla#", "#Lf#",      "#L#",      "#τb#",  "#τb_SI#",   "#U#"};
    return kept.count(key) != 0;
}

class DocTemplatesTest : public ::testing::Test {
protected:
    static void Collect(Coverage& cover, const std::string& run, WordOutput& wd, const docx::WriteTrace& trace,
                        const KeepingDelivery& delivery, const RecordingMessageSink& sink, bool withoutSpecification,
                        const std::set<std::string>& stays)
    {
        for (const auto& t : trace.templates)
            cover.inserted.insert(Stem(t));
        for (const auto& m : trace.missedFields)
            cover.missed.emplace(m, run);
        for (const auto& m : trace.tableMisfits)
            cover.misfits.emplace(m, run);
        if (!sink.messages.empty())
            cover.failures.emplace(run, sink.messages.front().text);
        else if (wd.Status() != 0)
            cover.failures.emplace(run, wd.ErrorText());
        if (delivery.bytes.empty())
            return;
        static const std::regex placeholder("#[^#\\s]{1,40}#");
        const ReadBack doc(delivery.bytes);
        for (const auto& p : doc.Paragraphs())
            for (std::sregex_iterator it(p.begin(), p.end(), placeholder), end; it != end; ++it)
                if (!MeantToStay(it->str()) && !(withoutSpecification && StaysWithoutSpecification(it->str())) &&
                    !stays.count(it->str()))
                    cover.leftover.emplace(it->str(), run);
    }

    // The search case with the entries `entries` (the search case's own list
    // when empty), every entry named as the method selection names it: the
    // selection sheet is written for a named method.
    static typANCINF CaseEntries(const MethodTableState& methods, const std::vector<Entry>& entries)
    {
        typANCINF c = anchor::testing::LayoutSearchCase(methods);
        if (!entries.empty()) {
            const typTENINF tendon = c.usrTENDON[0];
            const TypDetailItemInf detail = c.usrTENDONDetail[0];
            c.intTendonNum = static_cast<std::int16_t>(entries.size());
            for (std::size_t e = 0; e < entries.size(); ++e) {
                c.usrTENDON[e] = tendon;
                c.usrTENDON[e].intCode = entries[e].code;
                c.usrTENDON[e].intMeCode = entries[e].meCode;
                c.usrTENDON[e].intStaNo = entries[e].staNo;
                c.usrTENDONDetail[e] = detail;
            }
        }
        for (int e = 0; e < c.intTendonNum; ++e) {
            typTENINF& t = c.usrTENDON[static_cast<std::size_t>(e)];
            for (std::int16_t i = 0; i < methods.MethodTableCount; ++i) {
                const auto& m = methods.MethodTable[static_cast<std::size_t>(i)];
                if (m.intCode == t.intCode && m.intMeCode == t.intMeCode) {
                    t.strAncName = m.strMeName;
                    t.strStaName = m.usrSta[static_cast<std::size_t>(t.intStaNo)].strStaName;
                    break;
                }
            }
        }
        return c;
    }

    // Runs design case `dc` in unit system `unit`: the report of the rows
    // (with their selection sheets) and the list.
    static void RunCase(Coverage& cover, const DesignCase& dc, std::int16_t unit)
    {
        test_support::ScratchDir dir;
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", dir / "DividoDova", fs::copy_options::recursive);
        RecordingMessageSink calcSink;
        clsAnchor lib{calcSink};
        lib.MainEXEPath(dir.path());
        lib.DataPath(dir / "DividoDova");
        lib.DatabaseFolder("AncDB00");
        ASSERT_TRUE(lib.DataInit_LoadAnchorMDB());
        lib.Set_pintUnit(unit);
        typANCINF c = CaseEntries(MutableState(lib).Methods, dc.entries);
        // The search case's values in gravitational units: 30 tf, 8 kgf/cm2.
        c.usrHor[0].sngHori = 30.0f;
        c.usrCond[0].sngResFri = 8.0f;
        dc.change(c);
        if (unit == 0 && c.IsFixTd != 0)
            c.sngFixTd = 30.0f;
        // Test loads are given in kN: tf in gravitational units.
        if (unit == 0)
            for (TypDetailItemInf& d : c.usrTENDONDetail)
                d.sngMaxKajyuu /= 10.0f;
        if (dc.shown) {
            ASSERT_EQ(lib.CheckAncData(c), basAnchor::kAncInputOk) << dc.name;
            MutableState(lib).CurDataCheck = std::make_shared<CDataCheck>();
            lib.Results().Calculate(true);
        } else {
            lib.ExecCalcA(c, 0, 0, std::make_shared<CDataCheck>());
        }
        AnchorState& s = MutableState(lib);
        const std::string where = dc.name + (unit == 1 ? " (SI)" : " (gravitational)");
        if (s.CalcRows.empty()) {
            ADD_FAILURE() << where << ": no result rows"
                          << (calcSink.messages.empty() ? std::string() : ": " + calcSink.messages.front().text);
            return;
        }
        if (dc.after)
            dc.after(s);
        s.PrintPageNumbers = true;
        s.ReportWithCalcReport = 1;
        s.ReportWithTendonSheet = 1;
        // A report job with one free length for every row has no free
        // lengths per construction row.
        const bool perRowFreeLengths = s.CalcRows.front().sngFreeLen == 0.0f;
        // The rows of one entry at its other angles take the same way through
        // the report unless their outcome differs: one report per outcome,
        // every second one with free lengths per construction row.
        std::set<std::vector<int>> written;
        for (int shown = 1; shown <= static_cast<int>(s.CalcRows.size()); ++shown) {
            s.PosCheckNo = static_cast<std::int16_t>(shown);
            const typCALRES& r = s.CalcRows[static_cast<std::size_t>(
                basCal::GetResultIndex(s, s.ResultSortMode, static_cast<std::int16_t>(shown)))];
            const typTENINF& t = r.usrTendon;
            if (!written
                     .insert({t.intCode, t.intMeCode, t.intStaNo, r.intTenStatus, r.intLaCase, r.intLaErr, r.intLsaErr})
                     .second)
                continue;
            s.IsFreeLengthInput = static_cast<std::int16_t>(perRowFreeLengths ? written.size() % 2 : 0);
            s.FreeLengthRows = {{1, 2.5f, r.sngLaDes + 2.5f}, {2, 3.0f, r.sngLaDes + 3.0f}};
            KeepingDelivery delivery;
            WordOutput wd(&delivery);
            docx::WriteTrace trace;
            wd.SetTrace(&trace);
            RecordingMessageSink sink;
            DocRun run{wd, sink, {}};
            std::int16_t first = 0;
            OutputReportDoc(s, run, first);
            Collect(cover,
                    where + " row " + std::to_string(shown) + " (method " + std::to_string(r.intMethodKind) + ")", wd,
                    trace, delivery, sink, r.intTenStatus < 0, dc.stays);
        }
        KeepingDelivery delivery;
        WordOutput wd(&delivery);
        docx::WriteTrace trace;
        wd.SetTrace(&trace);
        RecordingMessageSink sink;
        DocRun run{wd, sink, {}};
        OutputListDoc(s, run, 0);
        Collect(cover, where + " list", wd, trace, delivery, sink, false, dc.stays);
    }

    static void RunAll(Coverage& cover, std::int16_t unit)
    {
        for (const DesignCase& dc : DesignCases())
            RunCase(cover, dc, unit);
        for (const DesignCase& dc : ChangedRowCases())
            RunCase(cover, dc, unit);
    }

    static const Coverage& Cover()
    {
        static const Coverage cover = [] {
            Coverage c;
            RunAll(c, 0);
            RunAll(c, 1);
            return c;
        }();
        return cover;
    }
};

TEST_F(DocTemplatesTest, EveryRunEndsWithADeliveredDocument)
{
    for (const auto& [run, text] : Cover().failures)
        ADD_FAILURE() << run << ": " << text;
}

TEST_F(DocTemplatesTest, EveryPlaceholderAndTableRowASectionFillsIsInItsTemplate)
{
    for (const auto& [field, run] : Cover().missed)
        ADD_FAILURE() << field << " (first in " << run << ")";
    for (const auto& [misfit, run] : Cover().misfits)
        ADD_FAILURE() << misfit << " (first in " << run << ")";
}

TEST_F(DocTemplatesTest, NothingIsLeftUnfilledButWhatTheReportLeaves)
{
    for (const auto& [key, run] : Cover().leftover)
        ADD_FAILURE() << key << " stays in " << run;
}

// Every template source of the factory folder is one some run asks for.
TEST_F(DocTemplatesTest, EveryTemplateIsAskedForBySomeRun)
{
    const fs::path sources = fs::path(TARVEK_SOURCE_DIR) / "data" / "DividoDova" / "form-src";
    ASSERT_TRUE(fs::is_directory(sources));
    std::vector<std::string> unasked;
    for (const auto& entry : fs::directory_iterator(sources)) {
        const std::string stem = entry.path().stem().string();
        if (!Cover().inserted.count(stem))
            unasked.push_back(stem);
    }
    std::sort(unasked.begin(), unasked.end());
    std::string names;
    for (const auto& name : unasked)
        names += " " + name;
    EXPECT_TRUE(unasked.empty()) << "never asked for:" << names;
}

} // namespace
} // namespace tarvek::anchor::basReportDoc::doc_templates_test
