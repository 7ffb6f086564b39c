#pragma once
// The zoom rules of the print-preview windows, apart from any widget so
// that they are tested without a display. The windows differ only in the
// paper they fit and the limits: see PreviewFit.

#include <string>
#include <vector>

namespace tarvek::reports {

struct PreviewFit {
    // The page the fits are computed for, in twips; 0 takes the document's
    // first sheet.
    double paperWidthTwips = 0;
    double paperHeightTwips = 0;
    int minZoom = 25;
    int maxZoom = 150;
};

// One entry of a zoom list: a fixed percent, or a fit.
struct ZoomChoice {
    enum class Kind { Percent, PageWidth, WholePage };
    std::string text;
    Kind kind = Kind::Percent;
    int percent = 100;
};

// "150%", "100%", "75%", "50%", "25%", "ページ幅を基準に", "ページ全体を表示".
std::vector<ZoomChoice> StandardZoomChoices();

// Width fit = 100 x viewer width / paper width, height fit likewise, each
// rounded half to even; the page-width fit takes the first, the whole-page
// fit the smaller; the result is kept within the limits. A paper of no size
// gives 100 within the limits.
int FitZoom(double viewerWidthTwips, double viewerHeightTwips, const PreviewFit& fit, ZoomChoice::Kind kind);

// "P." n "/" m.
std::string PageText(int page, int pages);

} // namespace tarvek::reports
