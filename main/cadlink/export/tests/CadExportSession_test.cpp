/*
 * Runs a CadExportSession against recording drawing controls for the output and the preview, then
 * checks the calls they received, the session's settings and the messages said. In the target's
 * calls DeleteAll marks one composition, ZoomSizeInit a return to the whole drawing, and SaveFile
 * both the temporary drawing and the final save. The fixture owns what a session works on, so a
 * test can open one session after another and see what carries over. Opening already composes, so
 * tests that count the calls of a single change clear the record first. The last test uses the
 * real control and reads its file back.
 */
#include "main/cadlink/export/CadExportSession.h"

#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "main/cadlink/export/CadExportSettings.h"
#include "main/cadlink/export/tests/CadExportRecorder.h"
#include "main/data/SectionData.h"
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SxfRules.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cadlink {
namespace {

using test::CadExportRecorder;

// Ground (0, 123.4) (50, 140): the automatic DL is 120.
section::SlopeSection cadSessionSection()
{
    section::SlopeSection s;
    s.SectionDrawRange.XBoundB = 50.0;
    s.SectionDrawRange.YBoundA = 100.0;
    s.SectionDrawRange.YBoundB = 150.0;
    s.SectionLines(0, 0) = {0, 123.4};
    s.SectionLines(1, 0) = {50, 140};
    // The count decides how many stored points belong to the line: lowering it to 1, as the
    // notices test does, leaves no usable ground surface although both points are still stored.
    s.SectionLineCounts[0] = 2;
    return s;
}

// Has to outlive the sessions it opens, so the tests declare it first. The state is what one
// opening hands to the next, and the section can be changed before open() to set up another
// drawing.
struct CadSessionFixture {
    ::tarvek::test_support::ScratchDir scratch;
    CadExportRecorder target;
    CadExportRecorder preview;
    section::SlopeSection section = cadSessionSection();
    std::int16_t active = 0;
    CadExportState state;
    RecordingMessageSink messages;

    // Uses customTarget when one is given and the recorder otherwise; the preview stays a recorder
    // in both cases. The session comes back already opened, so its first composition is in the
    // record. The failure callback supplies the reason that Save adds to its refusal message.
    std::unique_ptr<CadExportSession> open(cad::Dt_dr5gen6* customTarget = nullptr,
                                           std::function<std::string()> failure = {})
    {
        auto s = std::make_unique<CadExportSession>(CadExportSessionInput{customTarget ? *customTarget : target,
                                                                          &preview,
                                                                          section,
                                                                          active,
                                                                          12.5f,
                                                                          state,
                                                                          messages,
                                                                          scratch.path(),
                                                                          {},
                                                                          std::move(failure)});
        s->Open();
        return s;
    }

    // Looks at the target's calls only; the preview's have to be searched separately, as the zoom
    // test does.
    int targetCalls(const std::string& name) const
    {
        return static_cast<int>(std::count_if(target.calls.begin(), target.calls.end(),
                                              [&](const test::CadExportCall& c) { return c.name == name; }));
    }
};

TEST(CadExportSession, OpeningDefaults)
{
    CadSessionFixture f;
    // All layers on differs from the defaults at 4, 5 and 8, so the comparison below shows that
    // opening overwrites the stored layer choice as well as the session's own settings.
    f.state.CadLayerOutput.fill(1);
    const auto s = f.open();
    const CadComposeSettings& set = s->Settings();
    EXPECT_EQ(set.PaperIndex, 1);
    EXPECT_EQ(set.ScaleIndex, 3);
    EXPECT_FALSE(set.SoilTableRight);
    EXPECT_TRUE(s->AutoDatum());
    EXPECT_DOUBLE_EQ(set.DatumLevel, 120.0);
    const std::array<std::int16_t, kCadLayerCount> defaults = {1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1};
    EXPECT_EQ(set.LayerChecks, defaults);
    EXPECT_EQ(f.state.CadLayerOutput, defaults);
    // Follows from the defaults: layer 8, the soil table, starts at 0.
    EXPECT_FALSE(s->SoilNoteShown());
    // the first composition initialises and zooms
    EXPECT_EQ(f.target.calls.front().name, "Initialize");
    EXPECT_EQ(f.targetCalls("ZoomSizeInit"), 1);
    EXPECT_EQ(f.active, 0);
    EXPECT_TRUE(f.messages.messages.empty());
}

// The inner scope ends the first session before the second opens, which leaves f.state as the link
// between them. EditTitle alone is enough to keep the title; TitleDone is not called here.
TEST(CadExportSession, TitleIsKeptBetweenOpeningsTheLayerChoiceIsNot)
{
    CadSessionFixture f;
    {
        const auto s = f.open();
        s->EditTitle("A断面");
        s->SetAllLayerChecks(false);
    }
    const auto s = f.open();
    EXPECT_EQ(s->Settings().Title, "A断面");
    EXPECT_EQ(s->Settings().LayerChecks, DefaultCadLayerOutput());
}

// The dialog calls EditTitle at each keystroke, so it must store the text without redrawing.
// TitleDone then composes once, seen as a single DeleteAll.
TEST(CadExportSession, TitleEditsComposeOnlyWhenTheFieldIsLeft)
{
    CadSessionFixture f;
    const auto s = f.open();
    f.target.calls.clear();
    s->EditTitle("B");
    EXPECT_TRUE(f.target.calls.empty());
    s->TitleDone();
    EXPECT_EQ(s->Settings().Title, "B");
    EXPECT_EQ(f.targetCalls("DeleteAll"), 1);
}

// Switching the automatic DL off changes no value, so editing starts from 120. Switching it on
// drops the typed 55 and takes the level from the ground again: the lowest point 123.4 goes down
// to 120.
TEST(CadExportSession, AutomaticDatumOffKeepsTheValueOnPutsItBack)
{
    CadSessionFixture f;
    const auto s = f.open();
    s->SetAutoDatum(false);
    EXPECT_DOUBLE_EQ(s->Settings().DatumLevel, 120.0);
    s->SetDatum(55.0);
    EXPECT_DOUBLE_EQ(s->Settings().DatumLevel, 55.0);
    s->SetAutoDatum(true);
    EXPECT_DOUBLE_EQ(s->Settings().DatumLevel, 120.0);
}

TEST(CadExportSession, SoilNoteFollowsTheSoilTableCheck)
{
    struct Step {
        const char* what;
        std::function<void(CadExportSession&)> act;
        bool shown;
    };
    // The steps run in order on one session, each starting from the checks the last one left.
    // After 全ON, clearing layer 2 leaves layer 8 set and the note stays; after 全OFF, layer 8 alone
    // brings it back. Moving a step can therefore change what the later ones should expect.
    const Step steps[] = {
        {"全ON", [](CadExportSession& s) { s.SetAllLayerChecks(true); }, true},
        {"another row off", [](CadExportSession& s) { s.SetLayerCheck(2, false); }, true},
        {"全OFF", [](CadExportSession& s) { s.SetAllLayerChecks(false); }, false},
        {"the soil table on", [](CadExportSession& s) { s.SetLayerCheck(8, true); }, true},
        {"another row on", [](CadExportSession& s) { s.SetLayerCheck(0, true); }, true},
        {"the soil table off", [](CadExportSession& s) { s.SetLayerCheck(8, false); }, false},
    };
    CadSessionFixture f;
    const auto s = f.open();
    for (const Step& step : steps) {
        step.act(*s);
        EXPECT_EQ(s->SoilNoteShown(), step.shown) << step.what;
    }
}

TEST(CadExportSession, PaperAndScaleZoomTheOtherSettingsDoNot)
{
    struct Case {
        const char* what;
        std::function<void(CadExportSession&)> act;
        int zooms;
    };
    // Paper 3 and scale 0 differ from the opening's 1 and 3. The title case leaves the field
    // without an edit and still expects one composition, so TitleDone redraws even for unchanged
    // text.
    const Case cases[] = {
        {"paper", [](CadExportSession& s) { s.SetPaper(3); }, 1},
        {"scale", [](CadExportSession& s) { s.SetScale(0); }, 1},
        {"layer", [](CadExportSession& s) { s.SetLayerCheck(4, true); }, 0},
        {"title", [](CadExportSession& s) { s.TitleDone(); }, 0},
        {"DL", [](CadExportSession& s) { s.SetDatum(3.0); }, 0},
        {"table side", [](CadExportSession& s) { s.SetSoilTableRight(true); }, 0},
    };
    for (const Case& c : cases) {
        CadSessionFixture f;
        const auto s = f.open();
        // Opening has already composed and zoomed once; without clearing, the paper case would
        // count 2 zooms and the layer case 1.
        f.target.calls.clear();
        f.preview.calls.clear();
        c.act(*s);
        EXPECT_EQ(f.targetCalls("ZoomSizeInit"), c.zooms) << c.what;
        EXPECT_EQ(f.targetCalls("DeleteAll"), 1) << c.what;
        const bool previewZoomed =
            std::any_of(f.preview.calls.begin(), f.preview.calls.end(),
                        [](const test::CadExportCall& call) { return call.name == "ZoomSizeInit"; });
        EXPECT_EQ(previewZoomed, c.zooms == 1) << c.what;
    }
}

TEST(CadExportSession, TemporaryDrawingInThePrivateFolderAndGoneAtTheEnd)
{
    CadSessionFixture f;
    std::filesystem::path first;
    {
        // Both sessions are open at once over the same folder, so their temporary names have to
        // differ or one would overwrite the other's drawing.
        const auto s = f.open();
        const auto other = f.open();
        first = s->TemporaryFile();
        EXPECT_EQ(first.parent_path(), f.scratch.path());
        EXPECT_EQ(first.extension(), ".dvx");
        EXPECT_NE(first, other->TemporaryFile());
        EXPECT_TRUE(std::filesystem::exists(first));
        // the composition went through it
        const auto saved = std::find_if(f.target.calls.begin(), f.target.calls.end(),
                                        [](const test::CadExportCall& c) { return c.name == "SaveFile"; });
        // Stops the test before the iterator is dereferenced if nothing was saved. The first
        // SaveFile belongs to s, because it was opened before the other session on the shared
        // recorder.
        ASSERT_NE(saved, f.target.calls.end());
        EXPECT_EQ(saved->text, first.string());
    }
    // The path was copied out of the session, so it can still be checked once the session is
    // destroyed and has removed its file.
    EXPECT_FALSE(std::filesystem::exists(first));
}

TEST(CadExportSession, NoticesAreSaidOncePerOpening)
{
    CadSessionFixture f;
    f.section.SectionLineCounts[0] = 1; // no ground surface
    f.preview.loadFileResult = 0;
    {
        const auto s = f.open();
        // With the opening, these changes make four compositions on a section without ground and a
        // preview that refuses to load, yet only two messages follow: each notice is said once
        // until the next opening.
        s->SetPaper(2);
        s->SetScale(2);
        s->SetLayerCheck(8, true);
    }
    ASSERT_EQ(f.messages.messages.size(), 2u);
    EXPECT_EQ(f.messages.messages[0].text, "地表線が入力されていません。");
    EXPECT_EQ(f.messages.messages[1].text, kCadPreviewFailed);
    // the next opening says them again
    const auto s = f.open();
    EXPECT_EQ(f.messages.messages.size(), 4u);
}

TEST(CadExportSession, SavesUnderTheChosenKind)
{
    struct Case {
        std::string chosen;
        int kind;
        std::int16_t answer;
        std::string written;
        std::vector<std::string> said;
    };
    // A known extension wins over the kind, so plan.DXF with kind 0 is not renamed to .dvx. An
    // empty written name is Save's answer to a refused save.
    const Case cases[] = {
        {"/w/plan", 2, 1, "/w/plan.dxf", {"CAD出力が完了しました。"}},
        {"/w/plan.DXF", 0, 1, "/w/plan.DXF", {"CAD出力が完了しました。"}},
        // the control refusing every save refuses the preview's drawing too
        {"/w/plan", 0, 0, "", {std::string(kCadPreviewFailed), "CAD出力できませんでした。\n書けません"}},
    };
    for (const Case& c : cases) {
        CadSessionFixture f;
        const auto s = f.open(nullptr, [] { return std::string("書けません"); });
        f.target.calls.clear();
        // Set after opening, so the opening composition succeeds and the messages come from Save
        // alone. When refused, Save recomposes and reports the preview first, then reports the
        // chosen file with the reason.
        f.target.saveFileResult = c.answer;
        EXPECT_EQ(s->Save(c.chosen, c.kind), c.written) << c.chosen;
        // recomposed first, then saved under the full name
        EXPECT_EQ(f.target.calls.front().name, "DeleteAll");
        // Recomposing also saves the temporary drawing, so only the last SaveFile carries the
        // chosen name.
        EXPECT_EQ(f.target.calls.back().name, "SaveFile");
        EXPECT_EQ(f.target.calls.back().text, CadSaveFileName(c.chosen, c.kind));
        std::vector<std::string> said;
        for (const Message& m : f.messages.messages)
            said.push_back(m.text);
        EXPECT_EQ(said, c.said);
    }
}

TEST(CadExportSession, TheDrawingControlWritesDxfAndSxf)
{
    CadSessionFixture f;
    cad::Ct_dr5gen6Ctrl control;
    // The reason is fetched from the control when it is needed, not at opening, so it describes
    // the latest failure.
    const auto s = f.open(&control, [&] { return control.LastFailure(); });
    const std::string base = (f.scratch.path() / "plan").string();
    EXPECT_EQ(s->Save(base, 2), base + ".dxf");
    EXPECT_TRUE(std::filesystem::exists(base + ".dxf"));
    EXPECT_EQ(s->Save(base, 3), base + ".sfc");
    // The file keeps the rules of SXF files and holds the drawing composed.
    const sxf::SxfDocument doc = sxf::loadSfc(base + ".sfc");
    // checkDocument yields a value when a rule is broken; an empty result is the pass.
    EXPECT_FALSE(sxf::checkDocument(doc).has_value());
    cad::Ct_dr5gen6Ctrl reader;
    ASSERT_EQ(reader.LoadFile(base + ".sfc"), 1);
    EXPECT_TRUE(reader.LastFailure().empty()) << reader.LastFailure();
    cad::QueryRecord record;
    // Strokes are compared by their number per type, not by order or coordinates: a type lost,
    // added or turned into another on the way through the file makes the two maps differ.
    std::map<int, int> wrote, read;
    for (const cad::CStroke& e : control.Document().Data().Manage().GetStrokeList())
        ++wrote[e.GetStrokeType()];
    for (const cad::CStroke& e : reader.Document().Data().Manage().GetStrokeList())
        ++read[e.GetStrokeType()];
    EXPECT_EQ(read, wrote);
    EXPECT_EQ(reader.PreQueryShape(&record, 0, ""), control.PreQueryShape(&record, 0, ""));
    // Two empty drawings would pass the comparison above; this rules them out.
    EXPECT_GT(reader.PreQueryShape(&record, 0, ""), 0);
    ASSERT_EQ(f.messages.messages.size(), 2u);
    EXPECT_EQ(f.messages.messages[0].text, "CAD出力が完了しました。");
    EXPECT_EQ(f.messages.messages[1].text, "CAD出力が完了しました。");
    // The second kind is DWG, the fifth STEP AP202.
    EXPECT_EQ(CadSaveFileName(base, 1), base + ".dwg");
    EXPECT_EQ(CadSaveFileName(base, 4), base + ".p21");
}

} // namespace
} // namespace tarvek::cadlink
