#include "reaction/engine/DataContener.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::reaction::data_contener_test {
namespace {

TEST(DataContenerChildren, NewContainerHoldsSixDefaultChildren)
{
    const DataContener c;
    ASSERT_NE(c.DanmenCommon(), nullptr);
    ASSERT_NE(c.TekkinRange(), nullptr);
    ASSERT_NE(c.StirrupRange(), nullptr);
    ASSERT_NE(c.GenbaFrameTBL(), nullptr);
    ASSERT_NE(c.SeinouKeisuu(), nullptr);
    ASSERT_NE(c.Uragome(), nullptr);

    EXPECT_EQ(c.StirrupRange()->IsSelect, -1);
    EXPECT_EQ(c.TekkinRange()->IndexMin, -32768);
    EXPECT_EQ(c.DanmenCommon()->MinKaburi, -1.0E+38f);
    EXPECT_EQ(c.GenbaFrameTBL()->DanmenList()->Count(), 0);
    EXPECT_EQ(c.GenbaFrameTBL()->DanmenCommon()->StirrupMarume, -1.0E+38f);
    EXPECT_EQ(c.GenbaFrameTBL()->DanmenCommon()->SuiheiAki, -1.0E+38f);
    EXPECT_EQ(c.SeinouKeisuu()->Sigmaa, 120.0f);
    EXPECT_EQ(c.Uragome()->Ritu, 100);
    EXPECT_NE(c.DanmenCommon(), c.GenbaFrameTBL()->DanmenCommon());
}

TEST(DataContenerChildren, ASetChildIsTheCallersObject)
{
    DataContener c;
    auto uragome = std::make_shared<CDataUragome>();
    c.setUragome(uragome);
    uragome->Ritu = 60;
    EXPECT_EQ(c.Uragome(), uragome);
    EXPECT_EQ(c.Uragome()->Ritu, 60);

    auto frame = std::make_shared<CDataGenbaFrame>();
    c.setGenbaFrameTBL(frame);
    frame->DanmenList()->AddNew();
    EXPECT_EQ(c.GenbaFrameTBL()->DanmenList()->Count(), 1);
}

TEST(DataContenerChildren, InitDataAfterASetGivesNewDefaultChildren)
{
    DataContener c;
    auto uragome = std::make_shared<CDataUragome>();
    uragome->Ritu = 60;
    c.setUragome(uragome);
    auto stirrups = std::make_shared<CDataStirrupRange>();
    stirrups->IsSelect = 0;
    c.setStirrupRange(stirrups);
    const auto oldSeinou = c.SeinouKeisuu();

    c.InitData();
    EXPECT_NE(c.Uragome(), uragome);
    EXPECT_EQ(c.Uragome()->Ritu, 100);
    EXPECT_EQ(uragome->Ritu, 60);
    EXPECT_NE(c.StirrupRange(), stirrups);
    EXPECT_EQ(c.StirrupRange()->IsSelect, -1);
    EXPECT_NE(c.SeinouKeisuu(), oldSeinou);
}

TEST(DataContenerChildren, AnEmptyChildIsRefusedAndTheOldOneStays)
{
    DataContener c;
    const auto frame = c.GenbaFrameTBL();
    try {
        c.setGenbaFrameTBL(nullptr);
        ADD_FAILURE();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kInvalidArgument);
    }
    EXPECT_EQ(c.GenbaFrameTBL(), frame);
    EXPECT_THROW(c.setDanmenCommon(nullptr), VbError);
    EXPECT_THROW(c.setTekkinRange(nullptr), VbError);
    EXPECT_THROW(c.setStirrupRange(nullptr), VbError);
    EXPECT_THROW(c.setSeinouKeisuu(nullptr), VbError);
    EXPECT_THROW(c.setUragome(nullptr), VbError);
}

TEST(DataContenerChildren, CaseRoundTripThroughCopyLeavesTheCaseObjectsTheirOwn)
{
    // The main program copies its case objects in, lets the library edit the
    // children, and copies them back.
    CDataGenbaFrame caseFrame;
    caseFrame.DanmenList()->AddNew()->h = 500;
    DataContener c;
    c.GenbaFrameTBL()->Copy(caseFrame);
    c.GenbaFrameTBL()->DanmenList()->item(1)->IsSelect = -1;
    EXPECT_EQ(caseFrame.DanmenList()->item(1)->IsSelect, 0);
    caseFrame.Copy(*c.GenbaFrameTBL());
    EXPECT_EQ(caseFrame.DanmenList()->item(1)->IsSelect, -1);
    EXPECT_EQ(caseFrame.DanmenList()->item(1)->h, 500);
}

} // namespace
} // namespace tarvek::reaction::data_contener_test
