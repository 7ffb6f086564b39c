// TARVEK14's tendon reply as the plan reads it, and the tendon text it sends.

#include "cad/slopecommands/engine/anchorplan/TendonReply.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::cad::slope {
namespace {

struct TendonReplyCase {
    const char* what;
    const char* reply;
    bool changes;
    const char* kouzai;
    const char* kikaku;
    const char* yobina;
    double yotyou;
    int sakukoukei;
};

TEST(TendonReplyTest, ReadsTheNineTrimmedFields)
{
    const TendonReplyCase cases[] = {
        {"TARVEK14's reply", "PC鋼より線 , SEEE工法 , 規格A , F70TA , 1500 , 41.9 , 2610000 , 2220000 , 135 , ", true,
         "PC鋼より線", "規格A", "F70TA", 1.5, 135},
        {"an empty extra length", "鋼材 , 工法 , , F70 ,  , 0 , 0 , 0 , 115 , ", true, "鋼材", "", "F70", kUnsetDouble,
         115},
        {"an empty drilling diameter", "鋼材,工法,規格,F70,1200,0,0,0,", true, "鋼材", "規格", "F70", 1.2, kUnsetInt},
        {"letters for numbers", "鋼材,工法,規格,F70,abc,0,0,0,xyz", true, "鋼材", "規格", "F70", kUnsetDouble,
         kUnsetInt},
        {"a number read up to its end", "鋼材,工法,規格,F70,900mm,0,0,0,135.4", true, "鋼材", "規格", "F70", 0.9, 135},
        {"fewer than nine fields", "鋼材 , 工法 , 規格", true, "鋼材", "規格", "", kUnsetDouble, kUnsetInt},
        {"only the first field", "鋼材", true, "鋼材", "", "", kUnsetDouble, kUnsetInt},
        {"an empty first field", " , 工法 , 規格 , F70 , 1500 , 0 , 0 , 0 , 135 , ", false, "", "", "", 0, 0},
        {"an empty reply", "", false, "", "", "", 0, 0},
        {"blanks only", "   ", false, "", "", "", 0, 0},
    };
    for (const TendonReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TendonReply> r = ReadTendonReply(c.reply);
        ASSERT_EQ(r.has_value(), c.changes);
        if (!r)
            continue;
        EXPECT_EQ(r->kouzai, c.kouzai);
        EXPECT_EQ(r->kikaku, c.kikaku);
        EXPECT_EQ(r->yobina, c.yobina);
        EXPECT_EQ(r->yotyou, c.yotyou);
        EXPECT_EQ(r->sakukoukei, c.sakukoukei);
    }
}

TEST(TendonReplyTest, TheReplyTakenRecomputesAndClearsTheMarkOnlyForANewExtraLength)
{
    struct Row {
        const char* reply;
        int mark;
        double zentyou;
    };
    // The fixture's anchors are 12.0 long with 1.5 extra: total 13.5.
    const Row rows[] = {
        {"鋼材,工法,規格,F70,2000,0,0,0,135", 0, 14.0},
        {"鋼材,工法,規格,F70,1500,0,0,0,135", 1, 13.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        CAncArray a;
        plan_fixtures::FillTwoColumnPlan(a, 1);
        CommonSettingsValues shown = ReadCommonSettings(a);
        TakeTendonReply(*ReadTendonReply(row.reply), shown, a);
        EXPECT_EQ(a.m_strKouzai, "鋼材");
        EXPECT_EQ(a.m_strYobina, "F70");
        EXPECT_EQ(a.m_nSakukoukei, 135);
        EXPECT_EQ(a.m_bHokanOK, row.mark);
        EXPECT_EQ(a.GetAnc(0).m_dZentyou, row.zentyou);
        EXPECT_EQ(shown[kCommonKouhou].text, "工法");
    }
}

std::string tendonReplyRepeat(const char* s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(TendonReplyTest, TheTendonTextIsRefusedBeyond999Cp932Bytes)
{
    struct Row {
        const char* what;
        std::string kouzai;
        bool refused;
        const char* message;
    };
    // The text is the four fields each followed by a comma: with the other
    // three empty, the steel kind and four commas. "鋼" is 2 bytes in CP932
    // (3 in UTF-8): 497 of them, an "a" and the commas are 999.
    const Row rows[] = {
        {"999 bytes", std::string(995, 'a'), false, ""},
        {"1000 bytes", std::string(996, 'a'), true, kTendonTextTooLongText},
        {"999 bytes of double-byte letters", tendonReplyRepeat("鋼", 497) + "a", false, ""},
        {"1001 bytes of double-byte letters", tendonReplyRepeat("鋼", 498) + "a", true, kTendonTextTooLongText},
        {"a letter CP932 lacks", "鋼\xF0\x9F\x98\x80", true, kTendonTextNotCp932Text},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CAncArray a;
        a.m_strKouzai = row.kouzai;
        const TendonText t = MakeTendonText(a);
        EXPECT_EQ(t.refusal, row.message);
        EXPECT_EQ(t.text, a.GetTendonString());
    }
}

} // namespace
} // namespace tarvek::cad::slope
