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

struct ProductPicture {
    int bodyType;
    const char* file; // as the report names it, under HanData/BMP/Report
};

// Every picture of the product pages, by body type, in page order (the
// second KTB picture by sub-type: 0 and 1, 2, 3).
const std::vector<ProductPicture> kProductPictures = {
    {6, "PC1.bmp"},           {6, "PC2.emf"},       {7, "PUC1.emf"},      {7, "PUC2.emf"},
    {8, "FIT11.bmp"},         {8, "FIT12.bmp"},     {8, "FIT2.emf"},      {9, "CLS1.emf"},
    {9, "CLS2.emf"},          {10, "KKE1.emf"},     {10, "KKE2.emf"},     {11, "FFU1.bmp"},
    {11, "FFU2.emf"},         {12, "KTB1.bmp"},     {12, "KTB2.bmp"},     {12, "KTB2スクエア.bmp"},
    {12, "KTB2オクト.bmp"},   {13, "DCR1.bmp"},     {13, "DCR21.emf"},    {13, "DCR22.emf"},
    {13, "DCR23.emf"},        {13, "DCR24.emf"},    {14, "ACR11.bmp"},    {14, "ACR12.bmp"},
    {14, "ACR13.bmp"},        {14, "ACR2.bmp"},     {15, "GET1.emf"},     {15, "GET2.bmp"},
    {16, "KAL1.emf"},         {16, "KAL2.emf"},     {17, "RCC1.bmp"},     {17, "RCC2.bmp"},
    {18, "KIT1.bmp"},         {18, "KIT2.bmp"},     {18, "KIT3.bmp"},     {19, "DSC1.bmp"},
    {19, "DSC2.bmp"},         {19, "DSC3.bmp"},     {20, "APL1.bmp"},     {20, "APL2.bmp"},
    {20, "APL3.emf"},         {21, "AS1_1.bmp"},    {21, "AS1_2.bmp"},    {21, "AS2.emf"},
    {22, "ASRC1.bmp"},        {22, "ASRC2.bmp"},    {22, "ASRC3.emf"},    {22, "ASRC4.emf"},
    {23, "ESCON1.bmp"},       {23, "ESCON2.emf"},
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
    ASSERT_EQ(kProductPictures.size(), 50u);
    int lastType = 5;
    for (const ProductPicture& picture : kProductPictures) {
        // every precast body type 6 to 23 has pictures, none is left out
        EXPECT_TRUE(picture.bodyType == lastType || picture.bodyType == lastType + 1) << picture.file;
        lastType = picture.bodyType;
        expectPicture(folder, picture.file);
    }
    EXPECT_EQ(lastType, 23);
}

TEST(ProductReportFigures, PunchingShearPageHasBothPlateShapes)
{
    const fs::path folder = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form";
    for (const char* name : {"OshinukiC.emf", "OshinukiS.emf"})
        expectPicture(folder, name);
}

} // namespace tarvek::reaction::product_report_figures_test
