// The program's anchor session answers the library's in-use question from
// the case it holds, as the case is at the moment of asking.

#include "main/shell/AnchorSession.h"

#include "anchorcalc/tests/AnchorStateAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tarvek::shell {
namespace {

namespace fs = std::filesystem;

// Both tests build their session on folders under one scratch root, which is created before each
// test and removed after it.
class AnchorSessionUse : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(root_); }
    void TearDown() override { fs::remove_all(root_); }

    // Fills one tendon row but leaves intTendonNum alone, so a row counts as selected only once
    // the caller sets the count past its index.
    static void select(anchor::typANCINF& rec, int entry, std::int16_t code, std::int16_t meCode, std::int16_t type)
    {
        anchor::typTENINF& e = rec.usrTENDON[static_cast<std::size_t>(entry)];
        e.intCode = code;
        e.intMeCode = meCode;
        e.intStaNo = type;
    }

    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path root_ = fs::temp_directory_path() / ("tarvek-anchorsession-" + std::to_string(::getpid()));
};

TEST_F(AnchorSessionUse, TheHeldCaseAnswersWhetherATypeIsInUse)
{
    AnchorSession session(AppPaths(root_ / "bin", root_ / "share", root_ / "user", root_));
    const anchor::SteelUseQuery* query = session.Library().SteelUse();
    ASSERT_EQ(query, &session);

    anchor::typANCINF& rec = session.Case();
    select(rec, 0, 1, 2, 0);
    select(rec, 1, 9, 3, 1);
    select(rec, 2, 9, 4, 0); // beyond the count: not selected
    rec.intTendonNum = 2;

    // Arguments run code, method, type: row 1 holds 9, 3, 1, so only the type differs in the next
    // query.
    EXPECT_TRUE(query->IsTendonTypeInUse(9, 3, 1));
    EXPECT_FALSE(query->IsTendonTypeInUse(9, 3, 0));
    EXPECT_FALSE(query->IsTendonTypeInUse(9, 4, 0));
    // Code 1 is in row 0 and method 3 in row 1; a match must come from a single row.
    EXPECT_FALSE(query->IsTendonTypeInUse(1, 3, 1));

    // Asked again after the case changed, the answer follows it.
    rec.intTendonNum = 0;
    EXPECT_FALSE(query->IsTendonTypeInUse(9, 3, 1));
}

TEST_F(AnchorSessionUse, AMethodSearchedAsOneIsInUseWithEveryType)
{
    AnchorSession session(AppPaths(root_ / "bin", root_ / "share", root_ / "user", root_));
    anchor::MethodTableState& methods = anchor::MutableState(session.Library()).Methods;
    methods.MethodTable.resize(2);
    methods.MethodTable[1].intCode = 1;
    methods.MethodTable[1].intMeCode = 5;
    methods.MethodTable[1].strIntFlg = "1";
    methods.MethodTableCount = 2;
    // The row selects type 0 while the queries ask for type 3, so only the method's flag can make
    // the answer true.
    select(session.Case(), 0, 1, 5, 0);
    session.Case().intTendonNum = 1;

    EXPECT_TRUE(session.IsTendonTypeInUse(1, 5, 3));
    methods.MethodTable[1].strIntFlg = "0";
    EXPECT_FALSE(session.IsTendonTypeInUse(1, 5, 3));
}

} // namespace
} // namespace tarvek::shell
