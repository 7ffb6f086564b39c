/*
 * Checks the geometry of a paper sheet and a list that holds sheets with one active index. A sheet
 * built without an origin is centred on (0, 0), so its origin is minus half its size. The list
 * stores any active index it is given and checks it only when the active sheet is fetched, so the
 * error cases set the index first and then fetch.
 */
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Paper.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using tarvek::cad::CadError;
using tarvek::cad::CDPoint;
using tarvek::cad::CPaperSpec;
using tarvek::cad::CUserFieldArray;

TEST(CPaperSpecTest, NewSheetIsCentredOnTheOrigin)
{
    const CPaperSpec paper;
    EXPECT_EQ(paper.name, "用紙設定-1");
    EXPECT_EQ(paper.width, 841.0);
    EXPECT_EQ(paper.height, 594.0);
    EXPECT_EQ(paper.third, 10.0);
    EXPECT_EQ(paper.sizeNo, 2);
    EXPECT_EQ(paper.originX, -420.5);
    EXPECT_EQ(paper.originY, -297.0);
    EXPECT_EQ(paper.centerpoint(), CDPoint(0.0, 0.0));
}

TEST(CPaperSpecTest, CentrePointIsOriginPlusHalfTheSheet)
{
    CPaperSpec a3("A3", 420.0, 297.0, 5.0, 3);
    EXPECT_EQ(a3.originX, -210.0);
    EXPECT_EQ(a3.originY, -148.5);
    EXPECT_EQ(a3.centerpoint(), CDPoint(0.0, 0.0));
    // The centre follows the current origin fields: 0 + 420/2 = 210 and 0 + 297/2 = 148.5. Writing
    // the fields directly needs no further update call.
    a3.originX = 0.0;
    a3.originY = 0.0;
    EXPECT_EQ(a3.centerpoint(), CDPoint(210.0, 148.5));
    a3.originX = -10.0;
    a3.originY = 20.0;
    EXPECT_EQ(a3.centerpoint(), CDPoint(200.0, 168.5));
    EXPECT_THROW(CPaperSpec("x", std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0, 0), CadError);
}

TEST(CUserFieldArrayTest, NewListHoldsOneActiveSheet)
{
    const CUserFieldArray papers;
    EXPECT_EQ(papers.GetSize(), 1);
    EXPECT_EQ(papers.GetActiveId(), 0);
    EXPECT_EQ(papers.GetActive(), CPaperSpec());
}

TEST(CUserFieldArrayTest, ActiveSheetFollowsTheActiveIndex)
{
    CUserFieldArray papers;
    EXPECT_EQ(papers.Add(CPaperSpec("用紙設定-2", 420.0, 297.0, 10.0, 3)), 1);
    papers.SetActiveId(1);
    EXPECT_EQ(papers.GetActive().name, "用紙設定-2");
    // GetActive gives access to the stored sheet itself, so the new width is visible through
    // GetAt(1).
    papers.GetActive().width = 400.0;
    EXPECT_EQ(papers.GetAt(1).width, 400.0);
}

TEST(CUserFieldArrayTest, ActiveIndexOutsideTheListIsATypedError)
{
    CUserFieldArray papers;
    for (int id : {1, -1, 1000}) {
        SCOPED_TRACE(id);
        papers.SetActiveId(id);
        EXPECT_EQ(papers.GetActiveId(), id);
        try {
            (void)papers.GetActive();
            FAIL() << "no error";
        } catch (const CadError& e) {
            EXPECT_EQ(e.kind(), CadError::Kind::InvalidArgument);
        }
        // The same failing call is caught above as CadError and here as std::invalid_argument, so
        // callers may rely on either type.
        EXPECT_THROW((void)papers.GetActive(), std::invalid_argument);
    }
    papers.SetActiveId(0);
    // Index 0 is kept after the list is emptied, but it no longer names a sheet, so fetching must
    // throw.
    papers.RemoveAll();
    EXPECT_EQ(papers.GetSize(), 0);
    EXPECT_EQ(papers.GetActiveId(), 0);
    EXPECT_THROW((void)papers.GetActive(), CadError);
    const CUserFieldArray& constPapers = papers;
    EXPECT_THROW((void)constPapers.GetAt(0), CadError);
}

} // namespace
