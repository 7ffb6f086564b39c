/*
 * Builds a section drawing on a view of its own and runs the save and print dialogs for a section
 * picture. PatternPictureView fixes the transform and the order of the layers once, in its
 * constructor; SetResult then exchanges only the last layer, so one object can serve a series of
 * patterns. AskPictureFile yields a path and writes nothing, while PrintSectionView goes on from
 * its dialog to SectionView::print.
 */
#include "main/section/forms/SectionPicture.h"

#include "common/forms/FileDialogs.h"
#include "common/forms/QtText.h"
#include "main/layout/engine/LayoutSearchDriver.h"
#include "main/section/engine/SectionRedraw.h"
#include "main/section/engine/SectionReport.h"
#include "main/section/engine/StrataRecognition.h"
#include "main/section/forms/SectionView.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace tarvek::section {

PatternPictureView::PatternPictureView(const SlopeSection& s) : view_(std::make_unique<SectionView>())
{
    const SectionViewTransform transform = layout::SearchViewTransform(s);
    view_->setTransform(transform);
    SectionLayers layers;
    RedrawSection(s, -1, transform, StandardDrawingParts(), layers);
    layers.Strata = DrawSectionStrata(s);
    view_->setLayer("Background", std::move(layers.Background));
    view_->setLayer("Strata", std::move(layers.Strata));
    view_->setLayer("Lines", std::move(layers.Lines));
    view_->setLayer("SlopeRanges", std::move(layers.SlopeRanges));
    // The empty layer reserves the topmost place: a name keeps the position at which it was first
    // set, so a later SetResult paints over the strata and the lines.
    view_->setLayer("Result", {});
}

PatternPictureView::~PatternPictureView() = default;

void PatternPictureView::SetResult(DisplayList pattern)
{
    view_->setLayer("Result", std::move(pattern));
}

QString QtFileFilter(std::string_view vbFilter)
{
    const QStringList parts = tarvek::forms::qs(vbFilter).split(QLatin1Char('|'));
    QStringList filters;
    // An unpaired last part is dropped. "Map|*.wfm|" splits into three parts, and only i = 0
    // passes i + 1 < 3, so the empty part after the closing bar makes no filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString text = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (text.isEmpty())
            continue;
        // "Map|*.wfm" becomes "Map (*.wfm)"; a text that already holds its pattern is not given it
        // twice.
        filters << (text.contains(pattern) ? text : text + QStringLiteral(" (") + pattern + QStringLiteral(")"));
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::filesystem::path> AskPictureFile(QWidget* parent)
{
    QFileDialog dialog(parent, QString(), tarvek::forms::qs(kPictureFileProposedName),
                       QtFileFilter(kPictureFileFilter));
    dialog.setObjectName(QStringLiteral("PictureFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("wfm"));
    tarvek::forms::PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

bool PrintSectionView(const SectionView& view, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return view.print(printer);
}

} // namespace tarvek::section
