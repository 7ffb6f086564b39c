#include "main/layout/engine/AutoCalCheck.h"

#include "main/data/DesignCase.h"

#include "platform/sectionlist/DanmenListData.h"
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::layout {
namespace {

// A precast-product case whose conditions pass every check but the ranges'.
casedata::DesignCase PassingPrecastCase(int tendons)
{
    casedata::DesignCase c = casedata::NewDesignCase(nullptr);
    c.AnchorDesign.intTendonNum = static_cast<std::int16_t>(tendons);
    c.AnchorDesign.sngGRest[1] = 100.0f;
    c.HanDesign.IsSiji = 0;
    return c;
}

struct CountCase {
    const char* name;
    int tendons;
    std::array<double, 3> spacing, rows;
    bool passes;
};

class PatternLimit : public testing::TestWithParam<CountCase> {};

// spacing (1.0, 2.5, 0.5) gives 4 values, (1.0, 1.5, 0.5) 2 and (1.0, 2.0,
// 0.5) 3; rows (1, n, 1) give n; one inclination (30, 30, 1).
TEST_P(PatternLimit, AtMost500ResultsCountingEveryTendon)
{
    const CountCase& k = GetParam();
    casedata::DesignCase c = PassingPrecastCase(k.tendons);
    AutoCalWorkingCopy copy = LoadWorkingCopy(c);
    copy.Set.LayoutRanges.SpacingRange = k.spacing;
    copy.Set.LayoutRanges.RowRange = k.rows;
    copy.Set.LayoutRanges.InclinationRange = {30.0, 30.0, 1.0};
    const ConditionsCheckResult r = CheckAutoCalConditions(copy, {}, c, 7, 0.0f, 90.0f);
    EXPECT_EQ(r.Passed, k.passes) << r.Box.text;
    if (!k.passes) {
        // the limit is named, not the count; the box has the program's title
        EXPECT_EQ(r.Box.text, "パターン数が500件を超えてしまいました。もう少し範囲を限定してください。");
        EXPECT_EQ(r.Box.caption, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, PatternLimit,
                         testing::Values(CountCase{"Exactly500", 1, {1.0, 2.5, 0.5}, {1.0, 125.0, 1.0}, true},
                                         CountCase{"Results501", 1, {1.0, 2.0, 0.5}, {1.0, 167.0, 1.0}, false},
                                         CountCase{"TwoTendons250", 2, {1.0, 1.5, 0.5}, {1.0, 125.0, 1.0}, true},
                                         CountCase{"TwoTendons251", 2, {1.0, 1.0, 0.5}, {1.0, 251.0, 1.0}, false},
                                         // 4 x 10000 does not fit into 16 bits: above the limit, not wrapped
                                         CountCase{"Beyond16Bits", 1, {1.0, 2.5, 0.5}, {1.0, 10000.0, 1.0}, false}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(AutoCalCheckTest, AnInclinationStepOfZeroIsNotEntered)
{
    casedata::DesignCase c = PassingPrecastCase(1);
    AutoCalWorkingCopy copy = LoadWorkingCopy(c);
    copy.Set.LayoutRanges.SpacingRange = {2.0, 2.0, 1.0};
    copy.Set.LayoutRanges.RowRange = {3.0, 3.0, 1.0};
    copy.Set.LayoutRanges.InclinationRange = {30.0, 30.0, 0.0};
    const ConditionsCheckResult r = CheckAutoCalConditions(copy, {}, c, 7, 0.0f, 90.0f);
    EXPECT_FALSE(r.Passed);
    EXPECT_EQ(r.Box.text, "アンカー傾角が入力されていません。");
    EXPECT_EQ(r.Box.caption, "入力条件エラー");
}

// A crib frame: the section list reaches the working frame of the type when
// the check gets to the sections, and stays there after the refusal.
TEST(AutoCalCheckTest, SectionListIsTakenIntoTheWorkingFrame)
{
    casedata::DesignCase c = PassingPrecastCase(1);
    c.DesignGenbaFrameList = std::make_shared<reaction::CDataGenbaFrameList>();
    c.DesignGenbaFrameList->AddNew()->DanmenList()->AddNew();
    AutoCalWorkingCopy copy = LoadWorkingCopy(c);
    copy.Set.LayoutRanges.SpacingRange = {2.0, 2.0, 1.0};
    copy.Set.LayoutRanges.RowRange = {3.0, 3.0, 1.0};
    copy.Set.LayoutRanges.InclinationRange = {30.0, 30.0, 1.0};
    AutoCalControlValues controls;
    controls.SectionList = std::make_shared<sectionlist::CDanmenFrameData>();
    auto row = std::make_shared<sectionlist::CDanmenRowData>();
    row->b = 300;
    controls.SectionList->Rows().Add(row);
    const ConditionsCheckResult r = CheckAutoCalConditions(copy, controls, c, 1, 0.0f, 90.0f);
    EXPECT_FALSE(r.Passed);
    EXPECT_EQ(copy.SiteFrames->item(1)->DanmenList()->item(1)->b, 300);
    // the case's own frame is untouched
    EXPECT_NE(c.DesignGenbaFrameList->item(1)->DanmenList()->item(1)->b, 300);
}

} // namespace
} // namespace tarvek::layout
