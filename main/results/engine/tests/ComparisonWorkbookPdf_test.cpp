// The comparison sheet as a client who opens it in LibreOffice sees it: the
// written workbook converted to PDF, its pages counted, its text and
// pictures read back. Three proposals stand side by side on one page, each
// with its layout drawing (the 640 × 640 picture the section window draws,
// put in at 50 %) and its product picture (240 × 170, at 100 %).

#include "main/results/engine/ComparisonWorkbook.h"

#include "estimate/engine/clsAmountCol.h"
#include "main/results/engine/PatternCosts.h"
#include "platform/xlsx/ExcelModule.h"
#include "testsupport/OfficePdf.h"
#include "testsupport/ReportGallery.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::results {
namespace {

using namespace test_support;

std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBig(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& png, const char* type, const std::string& data)
{
    PutBig(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    PutBig(png, Crc32(body));
}

// A mid-grey greyscale PNG of width × height pixels, its pixels in stored
// (uncompressed) deflate blocks; no resolution chunk, so 96 dpi.
std::string GreyPng(int width, int height)
{
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0'; // filter: none
        raw.append(static_cast<std::size_t>(width), static_cast<char>(0x80));
    }
    std::string z = "\x78\x01";
    for (std::size_t at = 0; at < raw.size(); at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z += static_cast<char>(at + n == raw.size() ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, at, n);
    }
    std::uint32_t a = 1, b = 0;
    for (const char ch : raw) {
        a = (a + static_cast<unsigned char>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    PutBig(z, (b << 16) | a);
    std::string header;
    PutBig(header, static_cast<std::uint32_t>(width));
    PutBig(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x00\x00\x00\x00", 5); // 8-bit greyscale
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

// Every estimate: three summary lines and the closing one (general code 4).
class ThreeLineCosts : public PatternCostSource {
public:
    std::optional<PatternCostTotals> EstimatePattern(int) override { return std::nullopt; }
    std::optional<estimate::clsAmountCol> CostLines(int) override
    {
        estimate::clsAmountCol col;
        for (std::int16_t g = 1; g <= 4; ++g) {
            auto line = std::make_shared<estimate::clsAmount>();
            line->intGeneralCode = g;
            line->strName = g < 4 ? "工種" + std::to_string(g) : "合計";
            line->strKikaku = "規格" + std::to_string(g);
            line->lngKingaku = 100000 * g;
            line->sglConstruct = 2.0f;
            line->sglCalendar = 3.0f;
            col.Add(line);
        }
        return col;
    }
};

class SizedPictures : public ComparisonPictures {
public:
    explicit SizedPictures(const ScratchDir& dir)
        : layout_(dir.put("layout.png", GreyPng(640, 640))), product_(dir.put("product.png", GreyPng(240, 170)))
    {
    }
    std::optional<ProposalDrawing> DrawProposal(int) override { return ProposalDrawing{layout_, 8.3, 12.6}; }
    std::optional<std::filesystem::path> ProductPicture(const std::string&) override { return product_; }

private:
    std::filesystem::path layout_, product_;
};

// A picture's place on the page: the box of one patch of the pictures'
// mid-grey on page 1 rendered at 60 dpi, in pixels.
struct GreyBox {
    int left, top, right, bottom;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The mid-grey patches of page 1 of `pdf` larger than `minPixels`, from a
// greyscale rendering (pdftoppm -gray, a binary PGM), each flood-filled.
std::vector<GreyBox> GreyPatches(const std::filesystem::path& pdf, const std::filesystem::path& dir, int minPixels)
{
    const std::filesystem::path stem = dir / "page";
    CommandOutput("pdftoppm -r 60 -gray -singlefile -f 1 -l 1 " + ShellQuoted(pdf) + " " + ShellQuoted(stem));
    const std::string pgm = ScratchDir::read(dir / "page.pgm");
    // "P5\n<width> <height>\n255\n" then the pixels.
    int width = 0, height = 0, maxValue = 0, consumed = 0;
    if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maxValue, &consumed) != 3)
        return {};
    const std::size_t start = static_cast<std::size_t>(consumed) + 1;
    if (pgm.size() < start + static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    const auto grey = [&](int x, int y) {
        const int v = static_cast<unsigned char>(pgm[start + static_cast<std::size_t>(y) * width + x]);
        return v >= 0x70 && v <= 0x90;
    };
    std::vector<char> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::vector<GreyBox> boxes;
    for (int y0 = 0; y0 < height; ++y0) {
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[static_cast<std::size_t>(y0) * width + x0] || !grey(x0, y0))
                continue;
            GreyBox box{x0, y0, x0, y0};
            int pixels = 0;
            std::vector<std::pair<int, int>> stack{{x0, y0}};
            seen[static_cast<std::size_t>(y0) * width + x0] = 1;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++pixels;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    char& s = seen[static_cast<std::size_t>(ny) * width + nx];
                    if (!s && grey(nx, ny)) {
                        s = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
            if (pixels >= minPixels)
                boxes.push_back(box);
        }
    }
    return boxes;
}

TEST(ComparisonWorkbookPdf, ThreeProposalsWithTheirPicturesOnOnePage)
{
    if (!HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it";
    ScratchDir dir;
    ProposalSet set;
    set.title = "アンカー工法による比較表";
    for (int k = 0; k < 3; ++k) {
        typProposal p;
        p.Used = -1;
        p.PatternIndex = static_cast<std::int16_t>(k);
        p.AncMethod = "工法" + std::to_string(k + 1);
        p.HanryokuName = "現場吹付法枠";
        p.HanryokuYobina = "300×300";
        p.Dan = 3;
        p.Td = 412.34;
        set.proposals.push_back(p);
    }
    ComparisonCase c;
    c.requiredForce = 250.04;
    c.bodyBitmapName = "GRASP.bmp";
    ThreeLineCosts costs;
    SizedPictures pictures(dir);
    xlsx::ExcelOutputState state;
    // The report gallery's comparison is the reference case's, with its
    // drawings (MainReportGallery); this one's pictures are stand-ins to
    // measure.
    const std::filesystem::path book = dir / "比較表.xlsx";
    ASSERT_TRUE(WriteComparisonWorkbook(std::filesystem::path(TARVEK_SOURCE_DIR) / "data/DedezoVovi/Default" /
                                            kComparisonLayoutFile,
                                        book, dir.path(), set, c, costs, pictures, state));
    const auto pdfs = ConvertToPdf({book}, book.parent_path(), dir / "profile");

    // The sheet's print area is one page: no page break runs through the
    // drawings or the product pictures below them.
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    const std::string text = PdfText(pdfs[0], 1);
    for (const char* heading : {"第1案", "第2案", "第3案", "配置図", "反力体"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading << "\n" << text;
    // Six pictures, all on page 1: three drawings and three products.
    const std::string images = CommandOutput("pdfimages -list " + ShellQuoted(pdfs[0]) + " 2>/dev/null");
    int onPageOne = 0;
    std::size_t at = images.find('\n', images.find('\n') + 1); // after the heading and its rule
    while (at != std::string::npos && at + 1 < images.size()) {
        const std::size_t end = images.find('\n', at + 1);
        const std::string row = images.substr(at + 1, end - at - 1);
        if (row.find_first_not_of(' ') != std::string::npos && std::atoi(row.c_str()) == 1)
            ++onPageOne;
        at = end;
    }
    EXPECT_EQ(onPageOne, 6) << images;

    // Each picture keeps its own shape on the page: the three drawings are
    // square (640 × 640 pixels), the three products 240 × 170 (width / height
    // 1.41); a picture anchored by its cells would take the shape of the
    // cells LibreOffice lays out. Within 6 % for the rounding of a 60 dpi
    // rendering.
    const std::vector<GreyBox> boxes = GreyPatches(pdfs[0], dir.path(), 160);
    int squares = 0, products = 0;
    std::string shapes;
    for (const GreyBox& b : boxes) {
        const double aspect = static_cast<double>(b.Width()) / b.Height();
        shapes += std::to_string(b.Width()) + " x " + std::to_string(b.Height()) + "\n";
        if (std::abs(aspect - 1.0) < 0.06)
            ++squares;
        else if (std::abs(aspect - 240.0 / 170.0) < 0.06 * 240.0 / 170.0)
            ++products;
    }
    EXPECT_EQ(boxes.size(), 6u) << shapes;
    EXPECT_EQ(squares, 3) << shapes;
    EXPECT_EQ(products, 3) << shapes;

    // The page's texts pass the gallery's checks; its pictures are the
    // stand-ins measured above, not drawings.
    test_support::gallery::CheckOptions options;
    options.looks = false;
    const auto faults = test_support::gallery::CheckPdf(pdfs[0], options);
    EXPECT_TRUE(faults.empty()) << test_support::gallery::Describe(faults);
}

} // namespace
} // namespace tarvek::results
