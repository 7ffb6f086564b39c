// The pictures the precast selection report and the blocks' punching-shear
// page name ship with the factory data and read as pictures of the kind
// their name says (a metafile name is read as the PNG of its stem).

#include "platform/docx/PictureInfo.h"
#include "platform/reports/engine/ReportDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::reaction::product_report_figures_test {

namespace fs = std::filesystem;

struct ProductPictures {
    int bodyType;
    std::vector<std::string> files; // as the report names them, under HanData/BMP/Report
};

// The pictures of every product's pages, by body type, in page order (the
// second KTB picture by sub-type: 0 and 1, 2, 3).
const std::vector<ProductPictures> kProductPictures = {
    {6, {"PC1.bmp", "PC2.emf"}},                                            // PC
    {7, {"PUC1.emf", "PUC2.emf"}},                                          // PUC
    {8, {"FIT11.bmp", "FIT12.bmp", "FIT2.emf"}},                            // FIT
    {9, {"CLS1.emf", "CLS2.emf"}},                                          // CLS
    {10, {"KKE1.emf", "KKE2.emf"}},                                         // KKE
    {11, {"FFU1.bmp", "FFU2.emf"}},                                         // FFU
    {12, {"KTB1.bmp", "KTB2.bmp", "KTB2スクエア.bmp", "KTB2オクト.bmp"}},   // KTB
    {13, {"DCR1.bmp", "DCR21.emf", "DCR22.emf", "DCR23.emf", "DCR24.emf"}}, // DCR
    {14, {"ACR11.bmp", "ACR12.bmp", "ACR13.bmp", "ACR2.bmp"}},              // ACR
    {15, {"GET1.emf", "GET2.bmp"}},                                         // GET
    {16, {"KAL1.emf", "KAL2.emf"}},                                         // KAL
    {17, {"RCC1.bmp", "RCC2.bmp"}},                                         // RCC
    {18, {"KIT1.bmp", "KIT2.bmp", "KIT3.bmp"}},                             // KIT
    {19, {"DSC1.bmp", "DSC2.bmp", "DSC3.bmp"}},                             // DSC
    {20, {"APL1.bmp", "APL2.bmp", "APL3.emf"}},                             // APL
    {21, {"AS1_1.bmp", "AS1_2.bmp", "AS2.emf"}},                            // AS
    {22, {"ASRC1.bmp", "ASRC2.bmp", "ASRC3.emf", "ASRC4.emf"}},             // ASRC
    {23, {"ESCON1.bmp", "ESCON2.emf"}},                                     // ESCON
};

// Where the report reads a picture it names, and the kind of file it must be.
struct Shipped {
    fs::path path;
    std::string kind;
};

Shipped shippedFile(const fs::path& folder, const std::string& name)
{
    fs::path path = folder / name;
    if (path.extension() == ".emf") {
        path.replace_extension(".png");
        return {path, "png"};
    }
    return {path, path.extension() == ".bmp" ? "bmp" : "png"};
}

void expectPicture(const fs::path& folder, const std::string& name)
{
    SCOPED_TRACE(name);
    const Shipped shipped = shippedFile(folder, name);
    ASSERT_TRUE(fs::is_regular_file(shipped.path)) << shipped.path;
    const auto bytes = reports::ReadPictureBytes(shipped.path.string());
    ASSERT_NE(bytes, nullptr);
    const auto info = docx::ExaminePicture(*bytes);
    ASSERT_TRUE(info.has_value()) << "not a picture the documents can carry";
    EXPECT_EQ(info->extension, shipped.kind);
    EXPECT_GT(info->widthEmu, 0);
    EXPECT_GT(info->heightEmu, 0);
}

TEST(ProductReportFigures, EveryProductPageHasItsPictures)
{
    const fs::path folder = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "BMP" / "Report";
    // every precast body type 6 to 23 in turn, none left out
    ASSERT_EQ(kProductPictures.size(), 18u);
    int count = 0;
    for (std::size_t i = 0; i < kProductPictures.size(); ++i) {
        EXPECT_EQ(kProductPictures[i].bodyType, static_cast<int>(i) + 6);
        for (const std::string& file : kProductPictures[i].files) {
            expectPicture(folder, file);
            ++count;
        }
    }
    EXPECT_EQ(count, 50);
}

TEST(ProductReportFigures, PunchingShearPageHasBothPlateShapes)
{
    const fs::path folder = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form";
    for (const char* name : {"OshinukiC.emf", "OshinukiS.emf"})
        expectPicture(folder, name);
}

} // namespace tarvek::reaction::product_report_figures_test
