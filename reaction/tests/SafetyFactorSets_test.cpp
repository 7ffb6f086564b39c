// The safety-factor file and the dialog's rules: what a missing, empty,
// partial or damaged file reads as, that writing keeps the rest of the file
// and refuses loudly when it cannot, and how the grid maps, rounds, empties
// and stores the factors of the four sets.

#include "common/IniFile.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/SafetyFactorDialog.h"
#include "reaction/engine/basIniFile.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::reaction::safetyfactor_test {
namespace {

namespace fs = std::filesystem;
using anzenkeisuu::CellValues;
using anzenkeisuu::GridCell;

bool allNotEntered(const typAnzenKeisuu& s)
{
    for (int k = 0; k < kSafetyFactorKeyCount; ++k) {
        if (!isNotEntered(SafetyFactor(s, k)))
            return false;
    }
    return true;
}

class SafetyFactorFileTest : public ::testing::Test {
protected:
    fs::path file() const { return scratch / "SeinouAnzen.ini"; }
    std::string onDisk(int set, std::string_view key) const
    {
        return IniFile::readRawFrom(file(), SafetyFactorSection(set), key).value_or("<missing>");
    }
    basIniFile read()
    {
        basIniFile f(scratch.path());
        f.ReadSafetyFactorSets();
        return f;
    }

    test_support::ScratchDir scratch;
};

TEST_F(SafetyFactorFileTest, AMissingFileGivesTheGuidelineSetAndIsCreatedWithFourSections)
{
    const basIniFile f = read();
    const typAnzenKeisuu& s = f.AnzenKeisuuSets[0];
    EXPECT_EQ(s.GammaC, (std::array<float, 2>{1.3f, 1.0f}));
    EXPECT_EQ(s.GammaS, (std::array<float, 2>{1.0f, 1.0f}));
    EXPECT_EQ(s.Gammab, (std::array<float, 5>{1.15f, 1.3f, 1.1f, 1.3f, 1.0f}));
    EXPECT_EQ(s.Gammaa, (std::array<float, 2>{1.0f, 1.0f}));
    EXPECT_EQ(s.Gammaf, (std::array<float, 2>{1.2f, 1.0f}));
    EXPECT_EQ(s.Gammai, (std::array<float, 2>{1.2f, 1.0f}));
    EXPECT_EQ(s.Comment, "のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4");
    for (int n = 2; n <= 4; ++n) {
        EXPECT_TRUE(allNotEntered(f.AnzenKeisuuSets[static_cast<std::size_t>(n - 1)])) << n;
        EXPECT_EQ(f.AnzenKeisuuSets[static_cast<std::size_t>(n - 1)].Comment, "") << n;
    }
    EXPECT_FALSE(f.CreateFailed());
    ASSERT_TRUE(fs::exists(file()));
    EXPECT_EQ(IniFile(file()).sectionNames(), (std::vector<std::string>{"出典1", "出典2", "出典3", "出典4"}));
    // The texts as written, in the order of the keys.
    const auto entries = IniFile(file()).readSection("出典1");
    ASSERT_EQ(entries.size(), 16u);
    const std::array<std::string, 16> texts{"1.3", "1", "1", "1",   "1.15", "1.3", "1.1", "1.3",
                                            "1",   "1", "1", "1.2", "1",    "1.2", "1",   s.Comment};
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(entries[i].first, SafetyFactorKeys()[i]) << i;
        EXPECT_EQ(entries[i].second, texts[i]) << i;
    }
    EXPECT_EQ(entries[15], (std::pair<std::string, std::string>{"コメント", texts[15]}));
    EXPECT_EQ(onDisk(2, "γb1終局"), "-1E+38");
    EXPECT_EQ(onDisk(4, "コメント"), "<missing>");
}

TEST_F(SafetyFactorFileTest, OnlyAMissingFileBringsTheBuiltInValues)
{
    scratch.put("SeinouAnzen.ini", "");
    basIniFile empty = read();
    for (const typAnzenKeisuu& s : empty.AnzenKeisuuSets) {
        EXPECT_TRUE(allNotEntered(s));
        EXPECT_EQ(s.Comment, "");
    }

    // A file with the first section only: the rest is empty, and reading
    // leaves the file as it was.
    IniFile::writeTo(file(), "出典1", "γc終局", "1.5");
    IniFile::writeTo(file(), "出典1", "γf使用", "abc");
    IniFile::writeTo(file(), "出典1", "γi使用", "");
    IniFile::writeTo(file(), "出典1", "コメント", "手入力");
    const std::string before = IniFile(file()).bytes();
    const basIniFile partial = read();
    const typAnzenKeisuu& s1 = partial.AnzenKeisuuSets[0];
    EXPECT_EQ(s1.GammaC[0], 1.5f);
    EXPECT_TRUE(isNotEntered(s1.Gammaf[1])); // "abc"
    EXPECT_TRUE(isNotEntered(s1.Gammai[1])); // empty text
    EXPECT_TRUE(isNotEntered(s1.GammaC[1])); // no key
    EXPECT_EQ(s1.Comment, "手入力");
    for (int n = 2; n <= 4; ++n)
        EXPECT_TRUE(allNotEntered(partial.AnzenKeisuuSets[static_cast<std::size_t>(n - 1)]));
    EXPECT_EQ(IniFile(file()).bytes(), before);
}

TEST_F(SafetyFactorFileTest, WritingReadsBackAndKeepsWhatElseTheFileHolds)
{
    IniFile::writeTo(file(), "他の設定", "キー", "値");
    IniFile::writeTo(file(), "出典2", "メモ", "残す");
    basIniFile f(scratch.path());
    f.AnzenKeisuuSets[0] = DefaultSafetyFactorSet();
    f.AnzenKeisuuSets[1].GammaC[0] = 1.15f;
    f.AnzenKeisuuSets[1].Gammab[4] = 9.99f;
    f.AnzenKeisuuSets[1].Comment = "ユーザの値";
    f.WriteSafetyFactorSets();
    EXPECT_EQ(onDisk(2, "γc終局"), "1.15");
    EXPECT_EQ(onDisk(2, "γb使用"), "9.99");
    EXPECT_EQ(onDisk(2, "メモ"), "残す");
    EXPECT_EQ(IniFile::readRawFrom(file(), "他の設定", "キー"), "値");

    const basIniFile back = read();
    EXPECT_EQ(back.AnzenKeisuuSets, f.AnzenKeisuuSets);

    // A set whose factors were all cleared and whose comment was emptied.
    f.AnzenKeisuuSets[1].ClearFactors();
    f.AnzenKeisuuSets[1].Comment.clear();
    f.WriteSafetyFactorSets();
    EXPECT_EQ(onDisk(2, "γc終局"), "-1E+38");
    EXPECT_EQ(onDisk(2, "コメント"), "<missing>");
    EXPECT_TRUE(allNotEntered(read().AnzenKeisuuSets[1]));
}

TEST_F(SafetyFactorFileTest, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas)
{
    basIniFile first = read();
    fs::remove(file());
    fs::create_directory(file()); // the name taken by a folder: neither read nor written
    first.AnzenKeisuuSets[0].GammaC[0] = 1.25f;
    EXPECT_THROW(first.WriteSafetyFactorSets(), VbError);

    // A folder that is not there: the defaults, and the file could not be made.
    basIniFile missing(scratch / "nowhere");
    missing.ReadSafetyFactorSets();
    EXPECT_TRUE(missing.CreateFailed());
    EXPECT_EQ(missing.AnzenKeisuuSets[0], DefaultSafetyFactorSet());
    EXPECT_THROW(missing.WriteSafetyFactorSets(), VbError);
    EXPECT_FALSE(fs::exists(scratch / "nowhere"));
}

TEST_F(SafetyFactorFileTest, AFileThatExistsButCannotBeReadIsNotTakenForEmptySets)
{
    fs::create_directory(file());
    basIniFile f(scratch.path());
    // A folder in the file's place reads as no file and cannot be created.
    f.ReadSafetyFactorSets();
    EXPECT_TRUE(f.CreateFailed());
    fs::remove(file());
    // A line that is not CP932: the file is damaged, not empty.
    scratch.put("SeinouAnzen.ini", "[\x81\x7f\xff]\r\nx=1\r\n");
    EXPECT_THROW(f.ReadSafetyFactorSets(), VbError);
}

// ---- the dialog's rules

TEST(SafetyFactorGrid, EachFactorHasItsCellAndDeleteEmptiesTheCellItBelongsTo)
{
    // Keys in file order against (column, row) of the grid.
    const std::array<GridCell, 15> expected{{{1, 1},
                                             {1, 5},
                                             {2, 1},
                                             {2, 5},
                                             {4, 1},
                                             {4, 2},
                                             {4, 3},
                                             {4, 4},
                                             {3, 5},
                                             {5, 1},
                                             {5, 5},
                                             {6, 1},
                                             {6, 5},
                                             {7, 1},
                                             {7, 5}}};
    EXPECT_EQ(anzenkeisuu::FactorCells(), expected);
    EXPECT_EQ(anzenkeisuu::FactorAt({4, 5}), std::nullopt); // under γb's span
    EXPECT_EQ(anzenkeisuu::FactorAt({5, 3}), std::nullopt);

    struct Case {
        GridCell active;
        std::optional<GridCell> emptied;
    };
    const Case cases[] = {
        {{1, 3}, GridCell{1, 1}}, {{2, 4}, GridCell{2, 1}}, {{5, 2}, GridCell{5, 1}}, {{7, 4}, GridCell{7, 1}},
        {{6, 5}, GridCell{6, 5}}, {{1, 5}, GridCell{1, 5}}, {{3, 1}, std::nullopt},   {{3, 4}, std::nullopt},
        {{3, 5}, GridCell{3, 5}}, {{4, 5}, GridCell{3, 5}}, {{4, 3}, GridCell{4, 3}}, {{8, 1}, std::nullopt},
        {{1, 0}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(anzenkeisuu::DeleteTarget(c.active), c.emptied) << c.active.Column << "," << c.active.Row;
}

TEST(SafetyFactorGrid, ShowingRoundsToTwoDecimalsAndStoringEmptiesZeros)
{
    typAnzenKeisuu s = DefaultSafetyFactorSet();
    s.GammaS[1] = kNotEnteredSingle;
    s.Gammaf[0] = 1.236f; // three decimals typed into the file by hand
    const anzenkeisuu::ShownSet shown = anzenkeisuu::ShowSet(s);
    EXPECT_EQ(shown.Values[0], 1.3);
    EXPECT_EQ(shown.Values[3], std::nullopt);
    EXPECT_EQ(shown.Values[11], 1.24);
    EXPECT_EQ(shown.Comment, s.Comment);

    CellValues cells = shown.Values;
    cells[0] = 1.25;
    cells[8] = 0.0; // a zero typed: not entered
    typAnzenKeisuu stored;
    anzenkeisuu::StoreSet(stored, cells, "新しい出典");
    EXPECT_EQ(stored.GammaC[0], 1.25f);
    EXPECT_TRUE(isNotEntered(stored.Gammab[4]));
    EXPECT_TRUE(isNotEntered(stored.GammaS[1]));
    EXPECT_EQ(stored.Gammaf[0], 1.24f);
    EXPECT_EQ(stored.Comment, "新しい出典");
    EXPECT_EQ(anzenkeisuu::AfterEdit(0.0), std::nullopt);
    EXPECT_EQ(anzenkeisuu::AfterEdit(0.01), 0.01);
}

TEST(SafetyFactorDialogModel, SwitchingSourcesKeepsEachSetsEditsAndAssignsTheShownSet)
{
    SafetyFactorSets sets;
    for (typAnzenKeisuu& s : sets)
        s.ClearFactors();
    sets[0] = DefaultSafetyFactorSet();

    anzenkeisuu::DlgAnzenKeisuuModel edit(-1, sets);
    EXPECT_TRUE(edit.Editing());
    EXPECT_EQ(edit.OkCaption(), "OK");
    CellValues screen = edit.Load().Values;
    ASSERT_EQ(edit.Shown(), 1);
    screen = edit.ChangeSource(2, screen, sets[0].Comment).Values;
    screen[0] = 2.0;
    screen = edit.ChangeSource(3, screen, "二").Values;
    EXPECT_EQ(screen[0], std::nullopt);
    screen[14] = 1.5;
    edit.StoreShown(screen, "三");
    EXPECT_EQ(edit.WorkSets()[0], sets[0]);
    EXPECT_EQ(edit.WorkSets()[1].GammaC[0], 2.0f);
    EXPECT_EQ(edit.WorkSets()[1].Comment, "二");
    EXPECT_EQ(edit.WorkSets()[2].Gammai[1], 1.5f);

    // Bulk assignment from a set never filled: all 15 members not entered,
    // whatever the object held before.
    anzenkeisuu::DlgAnzenKeisuuModel bulk(0, sets);
    EXPECT_FALSE(bulk.Editing());
    EXPECT_EQ(bulk.OkCaption(), "一括代入");
    screen = bulk.Load().Values;
    bulk.ChangeSource(4, screen, sets[0].Comment);
    CDataGammaKeisuu gamma;
    for (int i = 1; i <= 5; ++i)
        gamma.setGammab(i, 7.0f);
    gamma.setGammaC(1, 7.0f);
    gamma.setGammai(2, 7.0f);
    bulk.FillShown(gamma);
    EXPECT_FALSE(gamma.CheckModify(CDataGammaKeisuu{}));

    // The association's set goes over member by member.
    anzenkeisuu::DlgAnzenKeisuuModel first(0, sets);
    first.Load();
    first.FillShown(gamma);
    EXPECT_EQ(gamma.GammaC(1), 1.3f);
    EXPECT_EQ(gamma.GammaS(2), 1.0f);
    EXPECT_EQ(gamma.Gammab(1), 1.15f);
    EXPECT_EQ(gamma.Gammab(3), 1.1f);
    EXPECT_EQ(gamma.Gammab(5), 1.0f);
    EXPECT_EQ(gamma.Gammaf(1), 1.2f);
    EXPECT_EQ(gamma.Gammai(1), 1.2f);
    EXPECT_EQ(gamma.Gammaa(2), 1.0f);
}

} // namespace
} // namespace tarvek::reaction::safetyfactor_test
