/*
 * Turns layout drawings and product pictures into PNG files in the scratch folder and hands back
 * their paths. Both public methods end in save, which notes each file it creates so that the
 * destructor can delete it. The paths therefore hold only as long as this object lives, and the
 * workbook must have taken the pictures by then. A picture that does not exist gives an empty
 * result, while one that cannot be written throws.
 */
#include "main/results/forms/ComparisonPictureFiles.h"

#include "common/VbError.h"
#include "common/forms/QtText.h"

#include <QImage>
#include <QTemporaryFile>

#include <system_error>

namespace tarvek::results {

ComparisonPictureFiles::ComparisonPictureFiles(std::filesystem::path pictureFolder, std::filesystem::path scratchFolder,
                                               Drawn drawing)
    : pictures_(std::move(pictureFolder)), scratch_(std::move(scratchFolder)), drawing_(std::move(drawing))
{
}

ComparisonPictureFiles::~ComparisonPictureFiles()
{
    // The error code form of remove reports a failure without throwing, which a destructor must
    // not do; one stubborn file does not stop the rest.
    std::error_code ec;
    for (const std::filesystem::path& file : made_) {
        std::filesystem::remove(file, ec);
    }
}

std::optional<std::filesystem::path> ComparisonPictureFiles::save(const QImage& image, const std::string& stem)
{
    // A name of its own in the private folder, never one another program chose.
    // A picture that cannot be written is a failure of the workbook, not a
    // workbook quietly without its pictures.
    QTemporaryFile file(forms::qs((scratch_ / (stem + "-XXXXXX.png")).string()));
    // Otherwise Qt would delete the file when this function returns, before the workbook could
    // read it.
    file.setAutoRemove(false);
    if (!file.open()) {
        throw VbError(VbError::kDeviceIoError, scratch_.string() + ": " + file.errorString().toStdString());
    }
    const std::filesystem::path path(file.fileName().toStdString());
    // Noted before the image is written, so a file left half written by a failed save is removed
    // too.
    made_.push_back(path);
    if (!image.save(&file, "PNG")) {
        throw VbError(VbError::kDeviceIoError, path.string() + ": the picture could not be written");
    }
    file.close();
    return path;
}

std::optional<ProposalDrawing> ComparisonPictureFiles::DrawProposal(int patternIndex)
{
    if (!drawing_.draw) {
        return std::nullopt;
    }
    QImage image;
    ProposalDrawing drawn;
    if (!drawing_.draw(patternIndex, image, drawn.shortest, drawn.longest) || image.isNull()) {
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> file = save(image, "comparison-layout");
    if (!file) {
        return std::nullopt;
    }
    drawn.picture = *file;
    return drawn;
}

std::optional<std::filesystem::path> ComparisonPictureFiles::ProductPicture(const std::string& name)
{
    if (name.empty()) {
        return std::nullopt;
    }
    const QImage image(forms::qs((pictures_ / name).string()));
    if (image.isNull()) {
        return std::nullopt;
    }
    return save(image, "comparison-product");
}

} // namespace tarvek::results
