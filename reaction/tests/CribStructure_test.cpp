// The crib-frame report's frame on page forms: which chapters run, in which
// order, with which chapter number, and the moment-and-shear and
// section-check dispatch. The chapters are recorded with the chapter number
// they see.

#include "reaction/tests/CribReportFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace {

using cribtest::CribFixture;

// Keeps the log lines that begin with "chapter " and cuts off those 8 characters, so "chapter
// Write111 0" becomes "Write111 0". Calling rfind with position 0 tests only the start of the
// line, and other output is dropped without changing the order.
std::vector<std::string> ChapterLines(const recording::Log& log)
{
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.rfind("chapter ", 0) == 0)
            out.push_back(line.substr(8));
    return out;
}

// One row of the chapter table: set edits a copy of the Base selectors, and chapters lists the
// expected calls in order, each followed by the chapter number in force when it was made.
struct ChapterCase {
    const char* name;
    std::function<void(CribSelectors&)> set;
    std::vector<std::string> chapters;
};

// Continuous beam, vertical beams only, one section, no bearing check, plate
// not calculated, unless a case says otherwise.
CribSelectors Base()
{
    // Selectors not assigned here, such as IsSiji, PIsCalc, PPlate and KajuuBuntan, keep their
    // defaults. The cases count on those defaults meaning no bearing check and no calculated
    // plate.
    CribSelectors s;
    s.Type_Han = 0;
    s.WakuCalcType = 1;
    s.Kouzou = 0;
    s.Buntan = 1;
    s.Type_Danmen = 0;
    return s;
}

// Chapters ahead of the loads see number 0. The loads chapter and the moment and shear pages share
// 3, or 4 when the bearing chapter is printed, and each chapter after that sees one more. A
// chapter left out therefore moves all later numbers down.
TEST(CribStructure, ChapterOrderAndNumbers)
{
    const std::vector<ChapterCase> cases = {
        {"limit state: no materials chapter, performance sheets",
         [](CribSelectors& s) { s.WakuCalcType = 0; },
         {"Write111 0", "Write121 0", "Write141 3", "Write142_1 3", "WriteN15S 4", "Write171 5", "WriteTugite 6"}},
        {"allowable stress: materials chapter and rebar stresses",
         [](CribSelectors&) {},
         {"Write111 0", "Write121 0", "Write123 0", "Write141 3", "Write142_1 3", "Write152(1,0) 4", "Write171 5",
          "WriteTugite 6"}},
        {"bearing pressure chapter: loads numbered 4",
         [](CribSelectors& s) { s.IsSiji = -1; },
         {"Write111 0", "Write121 0", "Write123 0", "Write131 0", "Write141 4", "Write142_1 4", "Write152(1,0) 5",
          "Write171 6", "WriteTugite 7"}},
        {"both directions, a section each: horizontal check one higher, the rest too",
         [](CribSelectors& s) {
             // Buntan 0 prints both directions. With a section for each, Write152 runs twice, as
             // chapters 4 and 5, and Write171 moves to 6. With one common section, as in the next
             // case, there is a single Write152(0,1) and WriteN142_5 is added.
             s.Buntan = 0;
             s.Type_Danmen = 1;
         },
         {"Write111 0", "Write121 0", "Write123 0", "Write141 3", "Write142_1 3", "Write142_3 3", "Write152(1,0) 4",
          "Write152(2,0) 5", "Write171 6", "WriteTugite 7"}},
        {"both directions, one section: summary page and common check",
         [](CribSelectors& s) { s.Buntan = 0; },
         {"Write111 0", "Write121 0", "Write123 0", "Write141 3", "Write142_1 3", "Write142_3 3", "WriteN142_5 3",
          "Write152(0,1) 4", "Write171 5", "WriteTugite 6"}},
        {"automatic print, automatic design with plate calculated: neither plate chapter",
         [](CribSelectors& s) {
             // The combination drops both Write171 and Write191, so WriteTugite follows the
             // section check as 5. PIsCalc = -1 alone, the last but one case, prints both and puts
             // WriteTugite at 7.
             s.AutoCalcPrint = true;
             s.AutoRebarText = "D13";
             s.PIsCalc = -1;
         },
         {"Write111 0", "Write121 0", "Write123 0", "Write141 3", "Write142_1 3", "Write152(1,0) 4", "WriteTugite 5"}},
        {"SSL plate calculated: anchor plate but no bearing stress",
         [](CribSelectors& s) {
             // Compared with the plain calculated plate, PPlate 3 takes out only Write171, and
             // Write191 moves up from 6 to 5.
             s.PPlate = 3;
             s.PIsCalc = -1;
         },
         {"Write111 0", "Write121 0", "Write123 0", "Write141 3", "Write142_1 3", "Write152(1,0) 4", "Write191 5",
          "WriteTugite 6"}},
        {"plate calculated: bearing stress and anchor plate",
         [](CribSelectors& s) { s.PIsCalc = -1; },
         {"Write111 0", "Write121 0", "Write123 0", "Write141 3", "Write142_1 3", "Write152(1,0) 4", "Write171 5",
          "Write191 6", "WriteTugite 7"}},
        {"elastic foundation, both directions, a section each, one-direction load",
         [](CribSelectors& s) {
             // Kouzou 1 adds Write124 and swaps the load and moment pages for their WriteNS forms.
             // The section check and the numbering stay as in the case of both directions with a
             // section each.
             s.Kouzou = 1;
             s.Buntan = 0;
             s.Type_Danmen = 1;
             s.KajuuBuntan = 1;
         },
         {"Write111 0", "Write121 0", "Write123 0", "Write124 0", "WriteNS141 3", "WriteNS142(1,2) 3",
          "WriteNS143(1) 3", "WriteNS142(2,3) 3", "WriteNS143(2) 3", "Write152(1,0) 4", "Write152(2,0) 5", "Write171 6",
          "WriteTugite 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CribFixture f;
        // Base is assigned before the case's own changes, which would otherwise be overwritten.
        // The fixture is new for each case, so neither log nor chapter number carries over.
        f.run.Sel = Base();
        c.set(f.run.Sel);
        prnNori::WriteChapters(f.run);
        EXPECT_EQ(ChapterLines(f.log), c.chapters);
    }
}

// Calls the moment and shear dispatch directly, without the loads chapter that would set the
// number, so the expected lines end in 0.
TEST(CribStructure, ElasticFoundationMomentShear)
{
    struct Case {
        int buntan, danmen, kajuu;
        std::vector<std::string> calls;
    };
    // Buntan 0 runs both directions, and 1 or 2 only that one. The second argument of WriteNS142
    // starts at 2 for the first direction printed, so direction 2 gets 3 after direction 1 but 2
    // when alone. KajuuBuntan 2 replaces the pair by one common set with direction 0. WriteN142_5
    // follows only when both directions are printed separately with a common section. Buntan 3
    // prints nothing here and does not throw.
    const std::vector<Case> cases = {
        {0, 0, 0, {"WriteNS142(1,2) 0", "WriteNS143(1) 0", "WriteNS142(2,3) 0", "WriteNS143(2) 0", "WriteN142_5 0"}},
        {0, 0, 2, {"WriteNS142(0,2) 0", "WriteNS143(0) 0"}},
        {0, 1, 0, {"WriteNS142(1,2) 0", "WriteNS143(1) 0", "WriteNS142(2,3) 0", "WriteNS143(2) 0"}},
        {1, 1, 1, {"WriteNS142(1,2) 0", "WriteNS143(1) 0"}},
        {2, 0, 0, {"WriteNS142(2,2) 0", "WriteNS143(2) 0"}},
        {3, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buntan) + "/" + std::to_string(c.danmen) + "/" + std::to_string(c.kajuu));
        CribFixture f;
        f.run.Sel.Kouzou = 1;
        f.run.Sel.Buntan = static_cast<std::int16_t>(c.buntan);
        f.run.Sel.Type_Danmen = static_cast<std::int16_t>(c.danmen);
        f.run.Sel.KajuuBuntan = static_cast<std::int16_t>(c.kajuu);
        prnNori::WriteMomentShear(f.run);
        EXPECT_EQ(ChapterLines(f.log), c.calls);
    }
}

TEST(CribStructure, SectionCheckOfOtherBodiesIsRebarStress)
{
    // A block body designed by allowable stress (WakuCalcType is the crib
    // frame's selector; a block body still gets the rebar-stress pages).
    CribFixture f;
    f.run.Sel.Type_Han = 2;
    f.run.Sel.WakuCalcType = 0;
    f.run.Sel.Buntan = 2;
    // Set by hand and expected back as 5, so the section-check dispatch itself must not advance
    // the chapter number.
    f.state.ChapterNo = 5;
    PrnNoriPages pages(f.run);
    // The call goes through the base type, so it tests the interface that code holding only a
    // PrnNori reference uses.
    PrnNori& chapter = pages;
    chapter.WriteSectionCheck();
    EXPECT_EQ(ChapterLines(f.log), (std::vector<std::string>{"Write152(2,0) 5"}));
}

TEST(CribStructure, EntrySetsBodyWordsAndStirrupFlag)
{
    struct Case {
        int kind;
        int buntan;
        const char* stirrup; // into the slot Buntan + 1
        int printStirrup;
    };
    // With print kind 1 the flag depends on the stirrup name of the slot in use: D10 sets it,
    // while a name of one full-width and one ordinary space counts as blank and clears it.
    const std::vector<Case> cases = {
        {1, 0, "D10", 1},
        {1, 2, "　 ", 0},
        {1, 1, "", 0},
        {2, 1, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.buntan) + "/" + c.stirrup);
        CribFixture f;
        f.state.PrintKind = static_cast<std::int16_t>(c.kind);
        f.run.Sel.Buntan = static_cast<std::int16_t>(c.buntan);
        f.run.Sel.StirrupNames[static_cast<std::size_t>(c.buntan)] = c.stirrup;
        // An exception from the pages is swallowed, so the expectations below hold only if the
        // entry sets the words and the flag before it starts on anything that can throw.
        try {
            prnNori::PrintCribFrameReport(f.run);
        } catch (const std::exception&) {
            // the pages are not this test's matter
        }
        EXPECT_EQ(f.state.BodyName, "のり枠");
        EXPECT_EQ(f.state.PlateName, "のり枠");
        EXPECT_EQ(f.state.PrintStirrup, c.printStirrup);
    }
}

// Buntan picks the stirrup name slot, so the entry has to reject 3 before using it. The empty log
// shows that the error comes before any output.
TEST(CribStructure, LoadSharingOutsideTheSlotsIsAnError)
{
    CribFixture f;
    f.run.Sel.Buntan = 3;
    EXPECT_THROW(prnNori::PrintCribFrameReport(f.run), std::runtime_error);
    EXPECT_TRUE(f.log.empty());
}

} // namespace
} // namespace tarvek::reaction::bodyreports
