#include "reaction/engine/ProductCatalogueCache.h"
#include "reaction/engine/ProductSelection.h"
#include "reaction/engine/clsHanryoku.h"

#include "common/MessageSink.h"
#include "platform/sheets/Sheet.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The library's automatic product selection: the entry member, the end of a
// search and the catalogue snapshots it works on.

namespace tarvek::reaction {
namespace exec_calc_a2_test {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// A KIT catalogue of 72 rows: cross sizes in rows 1 to 3, semi-square sizes
// in rows 37 and 38, the rest empty as the editor keeps them.
sheets::Sheet kitSheet(const std::string& firstName = "KC-250")
{
    sheets::Sheet s(8, 72);
    s.setColumnType(1, sheets::CellType::Text);
    for (int c = 2; c <= 8; ++c)
        s.setColumnType(c, sheets::CellType::Number);
    const auto put = [&s](int row, std::vector<std::string> cells) {
        for (int c = 1; c <= 8; ++c)
            s.setCell(row, c, cells[static_cast<std::size_t>(c - 1)]);
    };
    put(1, {firstName, "250", "250", "", "25", "1.2", "300", "0.9"});
    put(2, {"KC-200", "200", "200", "", "22", "0.8", "250", "0.6"});
    put(3, {"KC-150", "150", "150", "", "20", "0.5", "150", "0.4"});
    put(37, {"KS-200", "200", "200", "141.4", "22", "0.9", "260", "0.6"});
    put(38, {"KS-160", "160", "160", "113.1", "20", "0.6", "180", "0.45"});
    return s;
}

typHanAuto2 patternRecord()
{
    typHanAuto2 r;
    r.Haridashi = 3.0f;
    r.ancSpan[1] = 2.2f;
    r.ancSpan[2] = 2.2f;
    r.l[1] = 2.2f;
    r.l[2] = 2.2f;
    r.AnchorPow = 200.0f;
    return r;
}

class ExecCalcA2Test : public ::testing::Test {
protected:
    ExecCalcA2Test()
    {
        fs::create_directories(data);
        sheets::saveSheet(data / "NijiKIT.dat", kitSheet());
        lib.DataPath(data);
        lib.SIunit(true);
        han.Type_Han = 18; // KIT
        state().ProductCatalogues.SetLoader([this](const fs::path& file) {
            ++reads;
            return sheets::loadSheet(file);
        });
    }

    HanryokuState& state() { return MutableState(lib); }

    typHanAuto2 run(typHanAuto2 rec)
    {
        typHanInf h = han;
        return lib.ExecCalcA2(h, han2, rec);
    }

    ScratchDir scratch;
    fs::path data = scratch / "HanData";
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    typHanInf han;
    typHan2Inf han2;
    int reads = 0;
};

TEST_F(ExecCalcA2Test, ChoosesFromTheCatalogueFileAndHandsTheRecordsBack)
{
    typHanInf h = han;
    h.Hosei = 0;
    typHanAuto2 rec = patternRecord();
    const typHanAuto2 out = lib.ExecCalcA2(h, han2, rec);
    EXPECT_EQ(out, rec); // written in place and returned
    EXPECT_EQ(out.HanOK, -1);
    EXPECT_EQ(out.HanYobina, "KC-200"); // 250 does not fit 2.2 m
    EXPECT_EQ(out.HanIndex, 2);
    EXPECT_FLOAT_EQ(out.AnchorPow, 200.0f); // Hosei 0: unchanged
    EXPECT_FLOAT_EQ(h.SekkeiAnchor, 200.0f);
    EXPECT_FLOAT_EQ(h.HoseiAnchor, 200.0f);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ExecCalcA2Test, AWithdrawnProductChoosesNothingButTheForceIsAlreadyCorrected)
{
    for (const std::int16_t typeHan : {std::int16_t{9}, std::int16_t{10}, std::int16_t{13}}) {
        typHanInf h = han;
        h.Type_Han = typeHan;
        h.Hosei = 1;
        h.Hosei_H = 30.0f; // 200 cos 30° = 173.2 kN
        h.Hosei_V = 0.0f;
        typHanAuto2 rec = patternRecord();
        rec.HanOK = -1;
        rec.HanYobina = "as passed";
        rec.ErrIndex = 5;
        const typHanAuto2 out = lib.ExecCalcA2(h, han2, rec);
        typHanAuto2 expected = patternRecord();
        expected.HanOK = 0;
        expected.HanYobina = "as passed";
        expected.ErrIndex = 5;
        expected.AnchorPow = 173.2f;
        EXPECT_EQ(out, expected) << typeHan;
        EXPECT_FLOAT_EQ(h.SekkeiAnchor, 200.0f);
        EXPECT_FLOAT_EQ(h.HoseiAnchor, 173.2f);
    }
    EXPECT_EQ(reads, 0);
}

TEST_F(ExecCalcA2Test, ASearchReadsTheCatalogueOnceAndChoosesAsARereadFileWould)
{
    std::vector<typHanAuto2> patterns;
    for (int i = 0; i < 40; ++i) {
        typHanAuto2 r = patternRecord();
        r.ancSpan[1] = 1.4f + 0.05f * static_cast<float>(i % 20);
        r.ancSpan[2] = r.ancSpan[1];
        r.l[1] = r.ancSpan[1];
        r.l[2] = r.ancSpan[1];
        r.AnchorPow = 120.0f + 10.0f * static_cast<float>(i % 7);
        r.Condition = static_cast<std::int16_t>(i % 3 == 0 ? 1 : 0);
        r.IsSortPriorityTa = static_cast<std::int16_t>(i % 2 == 0 ? -1 : 0);
        patterns.push_back(r);
    }
    const ProductCatalogue reread = ReadProductCatalogue(sheets::loadSheet(data / "NijiKIT.dat"));
    const mSubHanryoku::ProductFamily& kit = *mSubHanryoku::FindProductFamily(18);
    int chosen = 0;
    int notChosen = 0;
    for (const std::int16_t subType : {std::int16_t{0}, std::int16_t{1}}) {
        han.Type_KIT = subType;
        for (const typHanAuto2& p : patterns) {
            typHanAuto2 expected = p;
            mSubHanryoku::SelectFamilyProduct(kit, reread, han, han2, expected, 1);
            EXPECT_EQ(run(p), expected);
            ++(expected.HanOK != 0 ? chosen : notChosen);
        }
    }
    EXPECT_GT(chosen, 10);
    EXPECT_GT(notChosen, 10);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(state().ProductCatalogues.LoadCount(), 1u);
}

TEST_F(ExecCalcA2Test, ASecondCallGivesTheSameResultAsTheFirst)
{
    const typHanAuto2 first = run(patternRecord());
    EXPECT_EQ(run(patternRecord()), first);
}

TEST_F(ExecCalcA2Test, AFileChangedOutsideIsSeenAtTheNextSearchNotDuringThisOne)
{
    EXPECT_EQ(run(patternRecord()).HanYobina, "KC-200");
    typHanAuto2 small = patternRecord();
    small.ancSpan[1] = 3.0f;
    small.ancSpan[2] = 3.0f;
    small.l[1] = 3.0f;
    small.l[2] = 3.0f;
    // Another program rewrites the file (no save of ours): same search, same snapshot.
    scratch.put("HanData/NijiKIT.dat", sheets::formatSheet(kitSheet("KC-250 new")));
    EXPECT_EQ(run(small).HanYobina, "KC-250");
    EXPECT_EQ(reads, 1);
    // A search of another body type ends: the KIT snapshot stays but is
    // checked against its file at its next use.
    lib.ExecCalcAEnd(0);
    EXPECT_TRUE(state().ProductCatalogues.Holds("NijiKIT.dat"));
    EXPECT_EQ(run(small).HanYobina, "KC-250 new");
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(run(small).HanYobina, "KC-250 new");
    EXPECT_EQ(reads, 2);
}

TEST_F(ExecCalcA2Test, AnUnchangedFileIsNotReadAgainAfterASearchOfAnotherType)
{
    run(patternRecord());
    for (std::int16_t t = 0; t <= 4; ++t)
        lib.ExecCalcAEnd(t);
    EXPECT_TRUE(state().ProductCatalogues.Holds("NijiKIT.dat"));
    run(patternRecord());
    EXPECT_EQ(reads, 1);
}

TEST_F(ExecCalcA2Test, TheEndOfTheProductsSearchDropsItsSnapshot)
{
    run(patternRecord());
    ASSERT_TRUE(state().ProductCatalogues.Holds("NijiKIT.dat"));
    lib.ExecCalcAEnd(18);
    EXPECT_FALSE(state().ProductCatalogues.Holds("NijiKIT.dat"));
    run(patternRecord());
    EXPECT_EQ(reads, 2);
}

TEST_F(ExecCalcA2Test, ASaveOfACatalogueInThisProgramIsSeenAtTheNextCall)
{
    EXPECT_EQ(run(patternRecord()).HanYobina, "KC-200");
    sheets::Sheet edited = kitSheet();
    edited.setCell(2, 1, "KC-200 edited");
    sheets::saveSheet(data / "NijiKIT.dat", edited);
    EXPECT_EQ(run(patternRecord()).HanYobina, "KC-200 edited");
}

TEST_F(ExecCalcA2Test, ReadingTheTablesAnewTakesTheCatalogueAnew)
{
    run(patternRecord());
    lib.DataInitNijiData();
    sink.messages.clear(); // the other tables of the scratch folder are missing
    run(patternRecord());
    EXPECT_EQ(reads, 2);
}

// Mend: a catalogue that cannot be read used to leave the selection working
// on nothing without a word. Now the pattern gets HanOK 0 and ErrIndex 3,
// the file is tried once per search, and the reason is offered once.
TEST_F(ExecCalcA2Test, AnUnreadableCatalogueGivesErrIndex3AndOneReasonPerSearch)
{
    fs::remove(data / "NijiKIT.dat");
    typHanAuto2 rec = patternRecord();
    rec.HanOK = -1;
    const typHanAuto2 out = run(rec);
    EXPECT_EQ(out.HanOK, 0);
    EXPECT_EQ(out.ErrIndex, 3);
    const std::string reason = lib.TakeProductSelectionFailure();
    EXPECT_NE(reason.find("NijiKIT.dat"), std::string::npos) << reason;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(run(patternRecord()).ErrIndex, 3);
    }
    EXPECT_EQ(lib.TakeProductSelectionFailure(), "");
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(sink.messages.empty());

    lib.ExecCalcAEnd(18);
    run(patternRecord());
    EXPECT_EQ(lib.TakeProductSelectionFailure(), reason); // the next search is told again
}

TEST_F(ExecCalcA2Test, ASheetWithoutTheEightColumnsIsUnreadable)
{
    sheets::saveSheet(data / "NijiKIT.dat", sheets::Sheet(5, 72));
    EXPECT_EQ(run(patternRecord()).ErrIndex, 3);
    EXPECT_NE(lib.TakeProductSelectionFailure(), "");
}

// The factory KIT crosses come in sides of 1.6, 1.9, 2.2, 2.4, 2.6 and
// 2.9 m. With 2.2 m between the anchors the largest that fits is 2.2 m, and
// of its six force classes the smallest Ta that carries 200 kN, 230 kN:
// KIT22C-230-L, catalogue row 13 (0.36 × 2.2² = 1.742 m2, 12.25 cm thick).
TEST_F(ExecCalcA2Test, TheFactoryCatalogueGivesTheLargestCrossThatFits)
{
    lib.DataPath(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData");
    const typHanAuto2 out = run(patternRecord());
    EXPECT_EQ(out.HanOK, -1);
    EXPECT_EQ(out.ErrIndex, 0);
    EXPECT_EQ(out.HanIndex, 13);
    EXPECT_EQ(out.HanYobina, "KIT22C-230-L");
    EXPECT_FLOAT_EQ(out.HanTate, 2.2f);
    EXPECT_FLOAT_EQ(out.HanYoko, 2.2f);
    EXPECT_FLOAT_EQ(out.HanHeight, 0.1225f);
    EXPECT_FLOAT_EQ(out.HanArea, 1.742f);
    EXPECT_EQ(lib.TakeProductSelectionFailure(), "");
}

} // namespace exec_calc_a2_test
} // namespace tarvek::reaction
