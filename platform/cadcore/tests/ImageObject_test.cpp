/*
 * Checks how a picture entity reads its pixel size out of raw bytes, loads a picture from disk,
 * and carries its rectangle through moves, turns and mirrors. Short PNG and BMP headers built by
 * hand stand for whole pictures, because only the bytes and the size fields matter here. Two
 * corners define the rectangle, and the four edge points follow them at ResetEdgeCoord, so that
 * call comes after both setters. The tests of moving, drawing and refusing start from one placed
 * picture and compare it with positions worked by hand.
 */
#include "platform/cadcore/ImageObject.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <vector>

namespace tarvek::cad {
namespace {

// A PNG's signature and IHDR chunk: 640 x 480.
std::vector<std::uint8_t> ImagePngHeader()
{
    // Width and height are big-endian: 0x02 0x80 is 2 * 256 + 128 = 640, and 0x01 0xE0 is 256 +
    // 224 = 480. The vector holds 28 bytes, the count that the load and draw tests expect.
    return {0x89, 'P', 'N',  'G',  0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 'I',  'H',
            'D',  'R', 0x00, 0x00, 0x02, 0x80, 0x00, 0x00, 0x01, 0xE0, 0x08, 0x02, 0x00, 0x00};
}

// A BMP file header and the start of its DIB header of `dibSize` bytes.
std::vector<std::uint8_t> ImageBmpHeader(std::uint32_t dibSize, std::vector<std::uint8_t> sizeBytes)
{
    // These are the 14 bytes of the file header, so the DIB header starts at offset 14 with its
    // own size.
    std::vector<std::uint8_t> b{'B', 'M', 0x46, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0};
    // Lowest byte first: 124 is written as 0x7C, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(dibSize >> (8 * i)));
    // The caller gives the size fields as bytes because their width depends on the header: four
    // bytes each after 40 or 124, two each after 12.
    b.insert(b.end(), sizeBytes.begin(), sizeBytes.end());
    return b;
}

CImageObject ImagePlaced(double l, double b, double r, double t)
{
    CImageObject image;
    image.SetImageData("site.png", ImagePngHeader());
    image.SetLeftBottom({l, b});
    image.SetRightTop({r, t});
    // Without this call the edge points would still be at (0, 0), and GetBox with them.
    image.ResetEdgeCoord();
    return image;
}

// Compares the two corners only; a test that cares about the edge points or the box checks them
// itself.
void ImageExpectCorners(const CImageObject& image, double l, double b, double r, double t, const char* what)
{
    EXPECT_NEAR(image.GetLeftBottom().x, l, 1e-12) << what;
    EXPECT_NEAR(image.GetLeftBottom().y, b, 1e-12) << what;
    EXPECT_NEAR(image.GetRightTop().x, r, 1e-12) << what;
    EXPECT_NEAR(image.GetRightTop().y, t, 1e-12) << what;
}

TEST(CImageObject, PixelSizeFromTheHeader)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int width, height;
    };
    std::vector<std::uint8_t> shortPng = ImagePngHeader();
    // Twenty bytes still hold the whole width but end before the height, and the expected answer
    // is 0 x 0, not 640 x 0.
    shortPng.resize(20);
    // BMP sizes are little-endian: 0x2C 0x01 is 44 + 256 = 300. The negative height of the
    // top-down case is reported as plain 50. Bytes of another format, or none, give 0 x 0.
    const std::vector<Case> cases{
        {"PNG", ImagePngHeader(), 640, 480},
        // info header: width 100, height -50 (top-down)
        {"BMP, top-down", ImageBmpHeader(40, {100, 0, 0, 0, 0xCE, 0xFF, 0xFF, 0xFF}), 100, 50},
        {"BMP, bottom-up", ImageBmpHeader(124, {0x00, 0x01, 0, 0, 0x20, 0, 0, 0}), 256, 32},
        // core header: 16-bit width 300, height 200
        {"BMP core", ImageBmpHeader(12, {0x2C, 0x01, 0xC8, 0x00}), 300, 200},
        {"PNG cut short", shortPng, 0, 0},
        {"JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases) {
        CImageObject image;
        // The name has no extension, so the format has to be told from the bytes.
        image.SetImageData("x", c.bytes);
        EXPECT_EQ(image.GetSrcImageWidth(), c.width) << c.what;
        EXPECT_EQ(image.GetSrcImageHeight(), c.height) << c.what;
    }
}

TEST(CImageObject, LoadsTheFilesBytesOnly)
{
    const auto path = std::filesystem::temp_directory_path() / "tarvek_cadcore_image_test.png";
    {
        // The inner scope closes the stream, so the bytes are written out before LoadImageA opens
        // the path.
        std::ofstream out(path, std::ios::binary);
        const auto bytes = ImagePngHeader();
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    CImageObject image;
    EXPECT_EQ(image.GetStrokeType(), 11);
    ASSERT_EQ(image.LoadImageA(path.string()), 1);
    EXPECT_EQ(image.GetPath(), path.string());
    EXPECT_EQ(image.GetImageBytes(), ImagePngHeader());
    EXPECT_EQ(image.GetSrcImageWidth(), 640);

    EXPECT_EQ(image.LoadImageA((path.parent_path() / "tarvek_no_such_picture.png").string()), 0);
    EXPECT_EQ(image.GetPath(), path.string()) << "a failed load keeps the picture";
    EXPECT_EQ(image.GetImageBytes().size(), 28u);
    std::filesystem::remove(path);
}

TEST(CImageObject, CornersAndEdgeCoordinates)
{
    CImageObject image;
    image.SetLeftBottom({0, 0});
    image.SetRightTop({4, 2});
    EXPECT_EQ(image.GetBox(), CVect(0, 0, 0, 0)) << "the edge follows only at ResetEdgeCoord";
    image.ResetEdgeCoord();
    // The edge runs counter-clockwise from the lower-left corner; the turn test relies on index 1
    // being the lower-right one.
    const auto& edge = image.GetEdgeCoord();
    EXPECT_EQ(edge[0], CDPoint(0, 0));
    EXPECT_EQ(edge[1], CDPoint(4, 0));
    EXPECT_EQ(edge[2], CDPoint(4, 2));
    EXPECT_EQ(edge[3], CDPoint(0, 2));
    EXPECT_EQ(image.GetBox(), CVect(0, 0, 4, 2));
}

TEST(CImageObject, MovedRotatedAndMirroredAgainstHandResults)
{
    CImageObject moved = ImagePlaced(0, 0, 4, 2);
    moved.Move({1, 1});
    ImageExpectCorners(moved, 1, 1, 5, 3, "moved");
    // The box comes out moved without another ResetEdgeCoord, so Move shifts the edge points along
    // with the corners.
    EXPECT_EQ(moved.GetBox(), CVect(1, 1, 5, 3));

    // a quarter turn about (0, 0): the frame stands upright, 2 wide, 4 high
    CImageObject turned = ImagePlaced(0, 0, 4, 2);
    // A quarter turn takes (x, y) to (-y, x): (4, 0) goes to (0, 4) and (0, 2) to (-2, 0), so the
    // box is (-2, 0)-(0, 4).
    turned.Rotate({0, 0}, std::numbers::pi / 2);
    ImageExpectCorners(turned, -2, 0, 0, 4, "turned");
    EXPECT_NEAR(turned.GetEdgeCoord()[1].y, 4, 1e-12) << "the lower-right corner went up";

    // an eighth turn about the centre (2, 1): drawn in the turned frame's box
    CImageObject slanted = ImagePlaced(0, 0, 4, 2);
    slanted.Rotate({2, 1}, std::numbers::pi / 4);
    // h is about 2.121, so the box runs from -0.121 to 4.121 in x and from -1.121 to 3.121 in y.
    const double h = 3.0 / std::numbers::sqrt2; // (4 + 2) / 2 / sqrt 2 each way
    ImageExpectCorners(slanted, 2 - h, 1 - h, 2 + h, 1 + h, "slanted");

    CImageObject mirrored = ImagePlaced(1, 0, 4, 2);
    mirrored.Mirror({0, 0}, {0, 1});
    // x 1..4 becomes -1..-4, and the corners are sorted again so that the left one stays the
    // smaller.
    ImageExpectCorners(mirrored, -4, 0, -1, 2, "in the y axis");
    EXPECT_THROW(mirrored.Mirror({2, 2}, {2, 2}), CadError);
}

TEST(CImageObject, DrawsItsBytesIntoItsCorners)
{
    test_support::RecordingCanvas canvas;
    // The offset is added to both corners: x 0 and 4 are drawn at 1 and 5.
    ImagePlaced(0, 0, 4, 2).Draw(canvas, DrawMode::Xor, {1, 0}, CanvasPen{});
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"mode xor", "image 28 (1.000,0.000) (5.000,2.000)"}));

    const auto copy = ImagePlaced(0, 0, 4, 2).Clone();
    // The kind is asserted first because the static_cast below does not check it.
    ASSERT_EQ(copy->GetStrokeType(), 11);
    EXPECT_EQ(static_cast<const CImageObject&>(*copy).GetImageBytes(), ImagePngHeader());
}

TEST(CImageObject, NonFiniteRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    CImageObject image = ImagePlaced(0, 0, 4, 2);
    EXPECT_THROW(image.SetLeftBottom({inf, 0}), CadError);
    EXPECT_THROW(image.SetRightTop({0, std::numeric_limits<double>::quiet_NaN()}), CadError);
    EXPECT_THROW(image.Move({inf, 0}), CadError);
    EXPECT_THROW(image.Rotate({0, 0}, inf), CadError);
    EXPECT_THROW(image.Mirror({0, 0}, {inf, 1}), CadError);
    // Each call above has to refuse before it writes anything, or one of the corners would differ
    // here.
    ImageExpectCorners(image, 0, 0, 4, 2, "unchanged");
}

} // namespace
} // namespace tarvek::cad
