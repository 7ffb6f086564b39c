#pragma once
// The picture outputs of the section view as the automatic-calculation
// window offers them: the picture file ("地形図ファイル出力", its save dialog
// with the old filter), the copy, and the print of the view ("画面印刷").
// The window's SectionReportHost hands its picture calls to these.

#include "main/geometry/DisplayList.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

class QWidget;

namespace tarvek::section {

class SectionView;
struct SlopeSection;

// A section drawn as the automatic-calculation window draws it when it shows
// a pattern (the grid and axes, the strata filled, the lines, the slope
// ranges) with the pattern's drawing as its result layer, on a view of its
// own that is never shown. The search's film frames, the comparison's
// layout drawings and the pictures of the reports are this one drawing.
class PatternPictureView {
public:
    explicit PatternPictureView(const SlopeSection& section);
    ~PatternPictureView();
    PatternPictureView(const PatternPictureView&) = delete;
    PatternPictureView& operator=(const PatternPictureView&) = delete;

    // The pattern's rows, labels and bodies as the result layer.
    void SetResult(DisplayList pattern);
    SectionView& View() { return *view_; }
    const SectionView& View() const { return *view_; }

private:
    std::unique_ptr<SectionView> view_;
};

// An old "text|pattern|text|pattern|" filter as a Qt name filter
// ("text (pattern);;..."): the display texts, which carry their patterns.
QString QtFileFilter(std::string_view vbFilter);

// The save dialog of the picture file: filter "地形図ファイル (*.wfm)",
// proposed name "地形図", asks before overwriting; nullopt when cancelled.
std::optional<std::filesystem::path> AskPictureFile(QWidget* parent);

// "画面印刷": the print dialog, then the view's picture on one page. Returns
// false when the dialog was cancelled or the printer could not be started.
bool PrintSectionView(const SectionView& view, QWidget* parent);

} // namespace tarvek::section
