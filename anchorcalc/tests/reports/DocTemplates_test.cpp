// The Word report's templates against the sections that fill them: real
// calculations of the factory catalogues over every method a search compares,
// in several design cases and both unit systems, each row's report and the
// list written with a trace of what the templates could not give. Every
// template a run asks for is there, carries every placeholder and table row
// its section fills, and leaves nothing unfilled that the report does not
// mean to leave; every template of the factory folder is asked for by some
// run.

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

// A design case: the search case of the layout search, changed.
struct DesignCase {
    std::string name;
    std::function<void(typANCINF&)> change;
};

const std::vector<DesignCase>& DesignCases()
{
    static const std::vector<DesignCase> cases{
        {"horizontal force per anchor", [](typANCINF&) {}},
        {"horizontal force per metre",
         [](typANCINF& c) {
             c.usrHor[0].bytHorUnit = 0;
             c.sngHInterval = 2.5f;
         }},
        {"landslide force",
         [](typANCINF& c) {
             c.bytExtType = 0;
             c.sngGRest = {20.0f, 200.0f};
             c.sngGrade = 25.0f;
             c.sngGHInterval = 2.5f;
             c.intGPlateNum = 3;
             c.sngGIncLow = 20.0f;
             c.sngGIncUpp = 40.0f;
             c.sngGIncInt = 10.0f;
             c.bytEffPul = 1;
             c.bytEffClamp = 1;
             c.sngAngFri = 0.4f;
         }},
        {"building standard",
         [](typANCINF& c) {
             c.bytAssType = 1;
             c.usrCond[0].sngStrsFri = 1.0f;
             c.usrCond[1].sngStrsFri = 0.1f;
         }},
        {"fixed Td",
         [](typANCINF& c) {
             c.IsFixTd = -1;
             c.sngFixTd = 300.0f;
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
                        const KeepingDelivery& delivery, const RecordingMessageSink& sink,
                        bool withoutSpecification = false)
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
                if (!MeantToStay(it->str()) && !(withoutSpecification && StaysWithoutSpecification(it->str())))
                    cover.leftover.emplace(it->str(), run);
    }

    // Runs every design case in unit system `unit`: the report of every
    // displayed row (with its selection sheet and, for every second row, free
    // lengths per construction row) and the list.
    static void RunAll(Coverage& cover, std::int16_t unit)
    {
        for (const DesignCase& dc : DesignCases()) {
            test_support::ScratchDir dir;
            fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", dir / "DividoDova", fs::copy_options::recursive);
            RecordingMessageSink calcSink;
            clsAnchor lib{calcSink};
            lib.MainEXEPath(dir.path());
            lib.DataPath(dir / "DividoDova");
            lib.DatabaseFolder("AncDB00");
            ASSERT_TRUE(lib.DataInit_LoadAnchorMDB());
            lib.Set_pintUnit(unit);
            typANCINF c = anchor::testing::LayoutSearchCase(MutableState(lib).Methods);
            // The search case's values in gravitational units: 30 tf, 8 kgf/cm2.
            c.usrHor[0].sngHori = 30.0f;
            c.usrCond[0].sngResFri = 8.0f;
            // The names the method selection gives each entry: the selection
            // sheet is written for a named method.
            const MethodTableState& methods = MutableState(lib).Methods;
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
            dc.change(c);
            if (unit == 0 && c.IsFixTd != 0)
                c.sngFixTd = 30.0f;
            lib.ExecCalcA(c, 0, 0, std::make_shared<CDataCheck>());
            AnchorState& s = MutableState(lib);
            const std::string where = dc.name + (unit == 1 ? " (SI)" : " (gravitational)");
            if (s.CalcRows.empty()) {
                ADD_FAILURE() << where << ": no result rows"
                              << (calcSink.messages.empty() ? std::string() : ": " + calcSink.messages.front().text);
                continue;
            }
            s.PrintPageNumbers = true;
            s.ReportWithCalcReport = 1;
            s.ReportWithTendonSheet = 1;
            for (int shown = 1; shown <= static_cast<int>(s.CalcRows.size()); ++shown) {
                s.PosCheckNo = static_cast<std::int16_t>(shown);
                const typCALRES& r = s.CalcRows[static_cast<std::size_t>(
                    basCal::GetResultIndex(s, s.ResultSortMode, static_cast<std::int16_t>(shown)))];
                s.IsFreeLengthInput = static_cast<std::int16_t>(shown % 2);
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
                        where + " row " + std::to_string(shown) + " (method " + std::to_string(r.intMethodKind) + ")",
                        wd, trace, delivery, sink, r.intTenStatus < 0);
            }
            KeepingDelivery delivery;
            WordOutput wd(&delivery);
            docx::WriteTrace trace;
            wd.SetTrace(&trace);
            RecordingMessageSink sink;
            DocRun run{wd, sink, {}};
            OutputListDoc(s, run, 0);
            Collect(cover, where + " list", wd, trace, delivery, sink);
        }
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
