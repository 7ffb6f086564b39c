#include "platform/film/FilmWriter.h"

#include "common/AtomicFile.h"
#include "common/VbError.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <algorithm>
#include <string_view>

namespace tarvek::film {

namespace {

constexpr std::uint32_t kAviHasIndex = 0x10;
constexpr std::uint32_t kIndexKeyFrame = 0x10;

void putU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

void putU16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFFu));
    out.push_back(static_cast<char>((v >> 8) & 0xFFu));
}

void putTag(std::string& out, std::string_view fourcc)
{
    out.append(fourcc.data(), 4);
}

std::string chunk(std::string_view fourcc, const std::string& body)
{
    std::string out;
    putTag(out, fourcc);
    putU32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
    if (body.size() % 2 != 0)
        out.push_back('\0');
    return out;
}

std::string list(std::string_view kind, const std::string& body)
{
    std::string inner;
    putTag(inner, kind);
    inner += body;
    return chunk("LIST", inner);
}

std::string failureText(const std::filesystem::path& target, const std::string& reason)
{
    const auto name = target.u8string();
    return "動画ファイルを保存できませんでした。\n" + std::string(name.begin(), name.end()) + "\n" + reason;
}

} // namespace

FilmWriter::FilmWriter() = default;

FilmWriter::~FilmWriter()
{
    discard();
}

FilmStatus FilmWriter::open(const std::filesystem::path& target, int framesPerSecond)
{
    discard();
    target_ = target;
    framesPerSecond_ = std::max(1, framesPerSecond);
    try {
        file_ = std::make_unique<AtomicFile>(target);
    } catch (const VbError& e) {
        file_.reset();
        return FilmStatus::failure(failureText(target_, e.what()));
    }
    return FilmStatus::success();
}

FilmStatus FilmWriter::addFrame(const QImage& image)
{
    if (!file_)
        return FilmStatus::failure(failureText(target_, "動画ファイルが開かれていません。"));
    QImage frame = image.size() == QSize(kFrameSide, kFrameSide)
                       ? image
                       : image.scaled(kFrameSide, kFrameSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    frame = frame.convertToFormat(QImage::Format_RGB32);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    if (frame.isNull() || !writer.write(frame)) {
        const std::string reason = writer.errorString().toStdString();
        discard();
        return FilmStatus::failure(failureText(target_, reason));
    }
    const std::string body(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    movi_ += chunk("00dc", body);
    frameSizes_.push_back(static_cast<std::uint32_t>(body.size()));
    return FilmStatus::success();
}

FilmStatus FilmWriter::close()
{
    if (!file_)
        return FilmStatus::failure(failureText(target_, "動画ファイルが開かれていません。"));

    const auto frames = static_cast<std::uint32_t>(frameSizes_.size());
    const std::uint32_t largest = frameSizes_.empty() ? 0u : *std::max_element(frameSizes_.begin(), frameSizes_.end());
    const auto side = static_cast<std::uint32_t>(kFrameSide);
    const auto fps = static_cast<std::uint32_t>(framesPerSecond_);

    std::string avih;
    putU32(avih, 1000000u / fps); // microseconds per frame
    putU32(avih, largest * fps);  // max bytes per second
    putU32(avih, 0);              // padding granularity
    putU32(avih, kAviHasIndex);   // flags
    putU32(avih, frames);         // total frames
    putU32(avih, 0);              // initial frames
    putU32(avih, 1);              // streams
    putU32(avih, largest);        // suggested buffer size
    putU32(avih, side);           // width
    putU32(avih, side);           // height
    for (int i = 0; i < 4; ++i)
        putU32(avih, 0);

    std::string strh;
    putTag(strh, "vids");
    putTag(strh, "MJPG");
    putU32(strh, 0); // flags
    putU16(strh, 0); // priority
    putU16(strh, 0); // language
    putU32(strh, 0); // initial frames
    putU32(strh, 1); // scale
    putU32(strh, fps);
    putU32(strh, 0); // start
    putU32(strh, frames);
    putU32(strh, largest);
    putU32(strh, 0xFFFFFFFFu); // default quality
    putU32(strh, 0);           // sample size: varies
    putU16(strh, 0);
    putU16(strh, 0);
    putU16(strh, static_cast<std::uint16_t>(side));
    putU16(strh, static_cast<std::uint16_t>(side));

    std::string strf; // BITMAPINFOHEADER
    putU32(strf, 40);
    putU32(strf, side);
    putU32(strf, side);
    putU16(strf, 1);
    putU16(strf, 24);
    putTag(strf, "MJPG");
    putU32(strf, side * side * 3);
    for (int i = 0; i < 4; ++i)
        putU32(strf, 0);

    const std::string hdrl =
        list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    // Index offsets count from the 'movi' tag, the first chunk at 4.
    std::string idx1;
    std::uint32_t offset = 4;
    for (const std::uint32_t size : frameSizes_) {
        putTag(idx1, "00dc");
        putU32(idx1, kIndexKeyFrame);
        putU32(idx1, offset);
        putU32(idx1, size);
        offset += 8 + size + (size % 2);
    }

    std::string body;
    putTag(body, "AVI ");
    body += hdrl;
    body += list("movi", movi_);
    body += chunk("idx1", idx1);
    const std::string riff = chunk("RIFF", body);

    try {
        file_->append(riff);
        file_->commit();
    } catch (const VbError& e) {
        discard();
        return FilmStatus::failure(failureText(target_, e.what()));
    }
    file_.reset();
    movi_.clear();
    frameSizes_.clear();
    return FilmStatus::success();
}

void FilmWriter::discard() noexcept
{
    if (file_) {
        file_->discard();
        file_.reset();
    }
    movi_.clear();
    frameSizes_.clear();
}

} // namespace tarvek::film
