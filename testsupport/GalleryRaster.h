#pragma once
// The gallery's pages and pictures as pixels, for the checks that look at a
// page as its reader does rather than at its text: how much of the page is
// written on, where a block of it stands empty, whether a picture holds a
// drawing. The pages come from poppler (pdftoppm, pdfimages) as portable
// any-maps, read here without a library.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tarvek::test_support::gallery {

// Grey levels row by row, 0 the darkest ink, 255 white paper.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> grey;

    std::uint8_t At(int x, int y) const { return grey[static_cast<std::size_t>(y) * width + x]; }
};

// A portable bitmap, grey map or pix map (P4, P5, P6 with 255 levels), a
// colour taken to its luminance; an empty raster when the bytes are none.
Raster ParsePnm(std::string_view bytes);

// Each page of `pdf` at `dpi`, in grey, in page order; empty when poppler
// cannot read the file.
std::vector<Raster> PageRasters(const std::filesystem::path& pdf, double dpi);

// The pictures embedded on each page of `pdf` (pdfimages), one list a page
// for `pages` pages.
std::vector<std::vector<Raster>> PagePictures(const std::filesystem::path& pdf, int pages);

// Writes each page of `pdf` as "<folder>/<stem>-<n>.png" at `dpi`, for a
// person to leaf through; an older run's pages of the same stem go first.
// The pictures are written while the caller goes on; the program's end
// waits for them.
void KeepPagePictures(const std::filesystem::path& pdf, const std::filesystem::path& folder, double dpi);

// The share of the page's height that holds something, each written row
// standing for the line it belongs to (2.5 mm above and below it): a page
// of text lines top to bottom is nearly 1, a heading and three lines less
// than a tenth.
double WrittenShare(const Raster& page, double dpi);

// The tallest band of the page's body (between 8 % and 90 % of its height,
// clear of its header and its page number) that stands empty between two
// written rows, as a share of the page's height; 0 when there is none.
double LargestEmptyBlock(const Raster& page);

// Whether a picture holds a drawing: lines, letters, edges of shapes. A
// plain grey box or a smooth gradient (a stand-in where the drawing should
// be) holds none.
bool HoldsADrawing(const Raster& picture);

} // namespace tarvek::test_support::gallery
