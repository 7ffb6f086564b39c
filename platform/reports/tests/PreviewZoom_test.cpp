/*
 * Checks how a preview window derives its zoom percentage from the viewer size and the paper size,
 * both in twips. FitZoom divides viewer by paper, rounds and then holds the result within the
 * limits carried by PreviewFit. The table covers ordinary fits and both limits, and the separate
 * cases cover ties in rounding, a paper of no size and the fixed list of choices.
 */
#include "platform/reports/engine/PreviewZoom.h"

#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

namespace tarvek::reports {
namespace {

using K = ZoomChoice::Kind;

// The preview windows' fit: paper 2200 x 3080 tenths of a millimetre (the
// results window's portrait page) is 12472 x 17461 twips.
constexpr double kPortraitWidth = 2200 / 254.0 * 1440;
constexpr double kPortraitHeight = 3080 / 254.0 * 1440;

struct FitCase {
    const char* name;
    double viewerWidth;
    double viewerHeight;
    K kind;
    int expected;
};

class PreviewFitZoom : public ::testing::TestWithParam<FitCase> {};

TEST_P(PreviewFitZoom, RoundsAndLimits)
{
    const FitCase& c = GetParam();
    const PreviewFit fit{kPortraitWidth, kPortraitHeight, 25, 150};
    EXPECT_EQ(FitZoom(c.viewerWidth, c.viewerHeight, fit, c.kind), c.expected);
}

// Worked from the paper above: 7485 / 12472.44 is 60.01 %, and 7365 / 17461.42 is 42.18 %, the
// smaller of the two and so the whole-page result.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewFitZoom,
                         ::testing::Values(FitCase{"page width of a 7485 viewer", 7485, 7365, K::PageWidth, 60},
                                           FitCase{"whole page of a 7485 x 7365 viewer", 7485, 7365, K::WholePage, 42},
                                           FitCase{"wide viewer is held at 150", 30000, 30000, K::PageWidth, 150},
                                           FitCase{"narrow viewer is held at 25", 1000, 30000, K::WholePage, 25},
                                           FitCase{"page width ignores the height", 12472.44, 10, K::PageWidth, 100}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and the readable ones contain blanks.
                             return test_support::CaseName(info.param.name);
                         });

TEST(PreviewFitZoom, HalvesGoToTheEvenNeighbour)
{
    // Limits of 1 to 1000 keep the clamp away from the first two results, so the rounding shows.
    const PreviewFit fit{1000, 1000, 1, 1000};
    EXPECT_EQ(FitZoom(625, 2000, fit, K::PageWidth), 62); // 62.5
    EXPECT_EQ(FitZoom(635, 2000, fit, K::PageWidth), 64); // 63.5
    EXPECT_EQ(FitZoom(625, 5, fit, K::WholePage), 0 + 1); // 0.5 -> 0, held at the lower limit 1
}

TEST(PreviewFitZoom, APaperOfNoSizeKeepsTheViewUsable)
{
    EXPECT_EQ(FitZoom(5000, 5000, PreviewFit{0, 0, 25, 150}, K::WholePage), 100);
    // The fallback of 100 obeys the limits too: with a lower limit of 125 it is raised to 125.
    EXPECT_EQ(FitZoom(5000, 5000, PreviewFit{0, 0, 125, 150}, K::WholePage), 125);
}

TEST(PreviewZoomList, StandardChoicesAndPageText)
{
    const std::vector<ZoomChoice> choices = StandardZoomChoices();
    ASSERT_EQ(choices.size(), 7u);
    EXPECT_EQ(choices[0].text, "150%");
    EXPECT_EQ(choices[4].percent, 25);
    EXPECT_EQ(choices[5].text, "ページ幅を基準に");
    EXPECT_EQ(choices[6].kind, K::WholePage);
    EXPECT_EQ(PageText(1, 3), "P.1/3");
}

} // namespace
} // namespace tarvek::reports
