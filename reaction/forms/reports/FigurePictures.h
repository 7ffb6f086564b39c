#pragma once
// The report runs' figures drawn as pictures: each ReportFigure painted at
// print resolution into a PNG of the figure's own size in a private
// temporary folder, which goes when the object goes (after the run: the
// printed document and the Word file keep the pictures' bytes).

#include "reaction/engine/reports/ReportFigure.h"

#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <string_view>

namespace tarvek::reaction::forms {

class FigurePictures final : public bodyreports::ReportFigureSink {
public:
    FigurePictures();
    std::string PictureFile(const bodyreports::ReportFigure& figure, std::string_view name) override;

private:
    QTemporaryDir folder_;
    int serial_ = 0;
};

// The figure painted into an image of `pixelsPerMm` (white ground).
QImage PaintFigure(const bodyreports::ReportFigure& figure, double pixelsPerMm);

} // namespace tarvek::reaction::forms
