#include "platform/film/FilmWriter.h"

#include "common/FileError.h"

#include "testsupport/ScratchDir.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::film {
namespace {

std::uint32_t u32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return v;
}

std::string tagAt(const std::string& bytes, std::size_t at)
{
    return bytes.substr(at, 4);
}

QImage filled(QColor colour, int side = kFrameSide)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Walks the chunks of one list body [begin, end) and returns the offset of
// the first chunk with the given tag (of a LIST: its kind), or npos.
std::size_t findChunk(const std::string& bytes, std::size_t begin, std::size_t end, const std::string& tag)
{
    std::size_t at = begin;
    while (at + 8 <= end) {
        const std::string id = tagAt(bytes, at);
        const std::uint32_t size = u32At(bytes, at + 4);
        if (id == tag || (id == "LIST" && tagAt(bytes, at + 8) == tag))
            return at;
        at += 8 + size + (size % 2);
    }
    return std::string::npos;
}

TEST(FilmWriter, ThreeFramesParseBackAndDecode)
{
    test_support::ScratchDir dir;
    const auto target = dir / "search.avi";
    FilmWriter film;
    ASSERT_TRUE(film.open(target).ok);
    const std::vector<QColor> colours{Qt::red, Qt::green, Qt::blue};
    ASSERT_TRUE(film.addFrame(filled(colours[0])).ok);
    ASSERT_TRUE(film.addFrame(filled(colours[1], 300)).ok); // scaled up to the frame
    ASSERT_TRUE(film.addFrame(filled(colours[2])).ok);
    EXPECT_EQ(film.frameCount(), 3);
    EXPECT_FALSE(std::filesystem::exists(target)) << "the target appears only at close";
    const FilmStatus closed = film.close();
    ASSERT_TRUE(closed.ok) << closed.message;

    const std::string avi = readFileBytes(target);
    ASSERT_GE(avi.size(), 12u);
    EXPECT_EQ(tagAt(avi, 0), "RIFF");
    EXPECT_EQ(u32At(avi, 4), avi.size() - 8);
    EXPECT_EQ(tagAt(avi, 8), "AVI ");

    const std::size_t hdrl = findChunk(avi, 12, avi.size(), "hdrl");
    ASSERT_NE(hdrl, std::string::npos);
    const std::size_t hdrlEnd = hdrl + 8 + u32At(avi, hdrl + 4);
    const std::size_t avih = findChunk(avi, hdrl + 12, hdrlEnd, "avih");
    ASSERT_NE(avih, std::string::npos);
    EXPECT_EQ(u32At(avi, avih + 4), 56u);
    EXPECT_EQ(u32At(avi, avih + 8 + 16), 3u);   // total frames
    EXPECT_EQ(u32At(avi, avih + 8 + 32), 600u); // width
    EXPECT_EQ(u32At(avi, avih + 8 + 36), 600u); // height
    const std::size_t strl = findChunk(avi, hdrl + 12, hdrlEnd, "strl");
    ASSERT_NE(strl, std::string::npos);
    const std::size_t strh = findChunk(avi, strl + 12, strl + 8 + u32At(avi, strl + 4), "strh");
    ASSERT_NE(strh, std::string::npos);
    EXPECT_EQ(tagAt(avi, strh + 8), "vids");
    EXPECT_EQ(tagAt(avi, strh + 12), "MJPG");
    EXPECT_EQ(u32At(avi, strh + 8 + 32), 3u); // stream length

    const std::size_t movi = findChunk(avi, 12, avi.size(), "movi");
    ASSERT_NE(movi, std::string::npos);
    const std::size_t idx1 = findChunk(avi, 12, avi.size(), "idx1");
    ASSERT_NE(idx1, std::string::npos);
    ASSERT_EQ(u32At(avi, idx1 + 4), 3u * 16u);

    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t entry = idx1 + 8 + 16 * k;
        EXPECT_EQ(tagAt(avi, entry), "00dc");
        const std::size_t frameChunk = movi + 8 + u32At(avi, entry + 8);
        const std::uint32_t size = u32At(avi, entry + 12);
        ASSERT_EQ(tagAt(avi, frameChunk), "00dc") << "frame " << k;
        ASSERT_EQ(u32At(avi, frameChunk + 4), size);
        const QImage frame = QImage::fromData(reinterpret_cast<const uchar*>(avi.data() + frameChunk + 8),
                                              static_cast<int>(size), "JPEG");
        ASSERT_FALSE(frame.isNull()) << "frame " << k;
        EXPECT_EQ(frame.size(), QSize(600, 600));
        const QColor centre = frame.pixelColor(300, 300);
        EXPECT_NEAR(centre.red(), colours[k].red(), 8) << "frame " << k;
        EXPECT_NEAR(centre.green(), colours[k].green(), 8) << "frame " << k;
        EXPECT_NEAR(centre.blue(), colours[k].blue(), 8) << "frame " << k;
    }
}

TEST(FilmWriter, FolderThatCannotTakeTheFilmIsReportedAtOpen)
{
    test_support::ScratchDir dir;
    FilmWriter film;
    const FilmStatus status = film.open(dir / "missing" / "search.avi");
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("search.avi"), std::string::npos) << status.message;
    EXPECT_FALSE(film.isOpen());
    EXPECT_FALSE(film.addFrame(filled(Qt::red)).ok);
    EXPECT_FALSE(film.close().ok);
}

TEST(FilmWriter, FailedCloseLeavesTheTargetAsItWasAndSaysWhy)
{
    test_support::ScratchDir dir;
    const auto folder = dir / "films";
    std::filesystem::create_directory(folder);
    FilmWriter film;
    ASSERT_TRUE(film.open(folder / "search.avi").ok);
    ASSERT_TRUE(film.addFrame(filled(Qt::red)).ok);
    std::filesystem::remove_all(folder); // the folder goes away during the search
    const FilmStatus status = film.close();
    EXPECT_FALSE(status.ok);
    EXPECT_FALSE(status.message.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "search.avi"));
    EXPECT_FALSE(film.isOpen());
}

TEST(FilmWriter, DestroyedWithoutCloseLeavesNoFile)
{
    test_support::ScratchDir dir;
    {
        FilmWriter film;
        ASSERT_TRUE(film.open(dir / "search.avi").ok);
        ASSERT_TRUE(film.addFrame(filled(Qt::red)).ok);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace
} // namespace tarvek::film
