#pragma once
// The pictures of the comparison workbook as files the workbook takes: the
// product pictures of the program (bitmaps under HanData/BMP) as PNG copies,
// and the layout drawings the caller makes, all in the program's private
// temporary folder. The files are removed with this object.

#include "main/results/engine/ComparisonWorkbook.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QImage;

namespace tarvek::results {

class ComparisonPictureFiles : public ComparisonPictures {
public:
    // The drawing of a pattern as an image with the shortest and longest
    // anchor of its layout; nothing when it cannot be drawn.
    struct Drawn {
        std::function<bool(int patternIndex, QImage& image, double& shortest, double& longest)> draw;
    };

    ComparisonPictureFiles(std::filesystem::path pictureFolder, std::filesystem::path scratchFolder, Drawn drawing);
    ~ComparisonPictureFiles() override;
    ComparisonPictureFiles(const ComparisonPictureFiles&) = delete;
    ComparisonPictureFiles& operator=(const ComparisonPictureFiles&) = delete;

    std::optional<ProposalDrawing> DrawProposal(int patternIndex) override;
    // A picture that is missing or cannot be read gives none.
    std::optional<std::filesystem::path> ProductPicture(const std::string& name) override;

private:
    // Throws VbError when the file cannot be written.
    std::optional<std::filesystem::path> save(const QImage& image, const std::string& stem);

    std::filesystem::path pictures_;
    std::filesystem::path scratch_;
    Drawn drawing_;
    std::vector<std::filesystem::path> made_;
};

} // namespace tarvek::results
