#include "testsupport/GalleryRaster.h"

#include "testsupport/OfficePdf.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace tarvek::test_support::gallery {

namespace fs = std::filesystem;

namespace {

// The darkest level still counted as paper: a light fill (a figure's
// concrete grey) is drawing, the noise of a compressed picture is not.
constexpr std::uint8_t kPaper = 235;

// A private folder for poppler's files, gone with the object.
class PrivateFolder {
public:
    PrivateFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tarvek-gallery-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~PrivateFolder()
    {
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files poppler wrote into `folder`, in the order of their names (its
// numbers are padded to one width).
std::vector<fs::path> Written(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool Written(std::uint8_t level)
{
    return level < kPaper;
}

std::vector<bool> WrittenRows(const Raster& page)
{
    std::vector<bool> rows(static_cast<std::size_t>(page.height), false);
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (Written(page.At(x, y))) {
                rows[static_cast<std::size_t>(y)] = true;
                break;
            }
    return rows;
}

} // namespace

Raster ParsePnm(std::string_view bytes)
{
    Raster r;
    if (bytes.size() < 3 || bytes[0] != 'P' || (bytes[1] != '4' && bytes[1] != '5' && bytes[1] != '6'))
        return r;
    const char kind = bytes[1];
    // The header: magic, width, height and (but for a bitmap) the maximum,
    // separated by blanks, "#" comments to the line's end.
    std::size_t at = 2;
    const auto number = [&]() -> long {
        while (at < bytes.size()) {
            if (bytes[at] == '#') {
                while (at < bytes.size() && bytes[at] != '\n')
                    ++at;
            } else if (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n') {
                ++at;
            } else {
                break;
            }
        }
        long value = 0;
        bool digits = false;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && value < 1000000) {
            value = value * 10 + (bytes[at++] - '0');
            digits = true;
        }
        return digits ? value : -1;
    };
    const long width = number();
    const long height = number();
    const long maximum = kind == '4' ? 1 : number();
    if (width <= 0 || height <= 0 || (kind != '4' && maximum != 255) || at >= bytes.size())
        return r;
    ++at; // the one blank before the data
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    const std::size_t rowBytes = kind == '4' ? (w + 7) / 8 : kind == '5' ? w : 3 * w;
    if (bytes.size() - at < rowBytes * h)
        return r;
    r.width = static_cast<int>(width);
    r.height = static_cast<int>(height);
    r.grey.resize(w * h);
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            std::uint8_t level = 0;
            if (kind == '4') {
                level = (byte(y * rowBytes + x / 8) >> (7 - x % 8)) & 1 ? 0 : 255;
            } else if (kind == '5') {
                level = byte(y * rowBytes + x);
            } else {
                const std::size_t p = y * rowBytes + 3 * x;
                level = static_cast<std::uint8_t>((byte(p) * 299 + byte(p + 1) * 587 + byte(p + 2) * 114) / 1000);
            }
            r.grey[y * w + x] = level;
        }
    return r;
}

std::vector<Raster> PageRasters(const fs::path& pdf, double dpi)
{
    PrivateFolder folder;
    if (folder.path().empty())
        return {};
    std::ostringstream command;
    command << "pdftoppm -gray -r " << dpi << " " << ShellQuoted(pdf) << " " << ShellQuoted(folder.path() / "p")
            << " 2>/dev/null";
    if (std::system(command.str().c_str()) != 0)
        return {};
    std::vector<Raster> pages;
    for (const fs::path& file : Written(folder.path()))
        pages.push_back(ParsePnm(ReadAll(file)));
    return pages;
}

std::vector<std::vector<Raster>> PagePictures(const fs::path& pdf, int pages)
{
    std::vector<std::vector<Raster>> pictures(static_cast<std::size_t>(std::max(pages, 0)));
    PrivateFolder folder;
    if (folder.path().empty())
        return pictures;
    // -p puts the page number into each name: "i-<page>-<index>.ppm".
    const std::string command =
        "pdfimages -p " + ShellQuoted(pdf) + " " + ShellQuoted(folder.path() / "i") + " 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return pictures;
    for (const fs::path& file : Written(folder.path())) {
        const std::string name = file.filename().string();
        const std::size_t dash = name.find('-');
        const int page = dash == std::string::npos ? 0 : std::atoi(name.c_str() + dash + 1);
        if (page >= 1 && page <= pages)
            pictures[static_cast<std::size_t>(page - 1)].push_back(ParsePnm(ReadAll(file)));
    }
    return pictures;
}

namespace {

// The pictures of the pages are written beside the checks, which do not
// wait for them, by a few workers in the order asked; the program waits for
// the last at its end.
class Painters {
public:
    ~Painters()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            closing_ = true;
        }
        ready_.notify_all();
        for (std::thread& t : workers_)
            t.join();
    }
    void Add(std::function<void()> work)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(work));
            if (workers_.size() < kWorkers)
                workers_.emplace_back([this] { Work(); });
        }
        ready_.notify_one();
    }

private:
    static constexpr std::size_t kWorkers = 3;

    void Work()
    {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                ready_.wait(lock, [this] { return closing_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    bool closing_ = false;
};

Painters& ThePainters()
{
    static Painters painters;
    return painters;
}

void WritePagePictures(const fs::path& pdf, const fs::path& folder, double dpi)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string stem = pdf.stem().string();
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > stem.size() + 1 && name.compare(0, stem.size() + 1, stem + "-") == 0 &&
            name.find_first_not_of("0123456789", stem.size() + 1) == name.size() - 4 &&
            entry.path().extension() == ".png")
            fs::remove(entry.path(), ec);
    }
    std::ostringstream command;
    command << "pdftoppm -png -r " << dpi << " " << ShellQuoted(pdf) << " " << ShellQuoted(folder / stem)
            << " >/dev/null 2>&1";
    std::system(command.str().c_str());
}

} // namespace

void KeepPagePictures(const fs::path& pdf, const fs::path& folder, double dpi)
{
    ThePainters().Add([pdf, folder, dpi] { WritePagePictures(pdf, folder, dpi); });
}

double WrittenShare(const Raster& page, double dpi)
{
    if (page.height <= 0)
        return 0;
    const std::vector<bool> rows = WrittenRows(page);
    const int reach = std::max(1, static_cast<int>(2.5 * dpi / 25.4));
    std::vector<bool> covered(rows.size(), false);
    for (int y = 0; y < page.height; ++y)
        if (rows[static_cast<std::size_t>(y)])
            for (int k = std::max(0, y - reach); k <= std::min(page.height - 1, y + reach); ++k)
                covered[static_cast<std::size_t>(k)] = true;
    return static_cast<double>(std::count(covered.begin(), covered.end(), true)) / page.height;
}

double LargestEmptyBlock(const Raster& page)
{
    if (page.height <= 0)
        return 0;
    const std::vector<bool> rows = WrittenRows(page);
    const int top = page.height * 8 / 100, bottom = page.height * 90 / 100;
    int last = -1, largest = 0;
    for (int y = top; y < bottom; ++y) {
        if (!rows[static_cast<std::size_t>(y)])
            continue;
        if (last >= 0)
            largest = std::max(largest, y - last - 1);
        last = y;
    }
    return static_cast<double>(largest) / page.height;
}

bool HoldsADrawing(const Raster& picture)
{
    // A drawing's lines and letters change the level sharply from one pixel
    // to the next; a box of one grey or a gradient never does.
    constexpr int kStep = 48;
    long edges = 0;
    for (int y = 0; y + 1 < picture.height; ++y)
        for (int x = 0; x + 1 < picture.width; ++x) {
            const int p = picture.At(x, y);
            if (std::abs(p - picture.At(x + 1, y)) > kStep || std::abs(p - picture.At(x, y + 1)) > kStep)
                ++edges;
        }
    const long pixels = static_cast<long>(picture.width) * picture.height;
    return edges >= 8 && edges * 500 >= pixels;
}

} // namespace tarvek::test_support::gallery
