#pragma once
// The film of the layout search: an AVI file (RIFF AVI 1.0) of Motion-JPEG
// frames, one square frame per stored result.
//
// The search must not open files while it runs, and a half-written film must
// never take the user's name: open() makes the private temporary file beside
// the target (so a folder that cannot take the film is known before the
// search starts), the frames are kept in memory as JPEG bytes, and close()
// writes header, frames and index in one go and renames the file over the
// target. Every failure comes back as a FilmStatus whose message the caller
// shows; the search then ends through its end steps.

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvek {
class AtomicFile;
}

namespace tarvek::film {

inline constexpr int kFrameSide = 600;

struct FilmStatus {
    bool ok = true;
    std::string message; // UTF-8; empty when ok

    static FilmStatus success() { return {}; }
    static FilmStatus failure(std::string text) { return {false, std::move(text)}; }
};

class FilmWriter {
public:
    FilmWriter();
    ~FilmWriter();
    FilmWriter(const FilmWriter&) = delete;
    FilmWriter& operator=(const FilmWriter&) = delete;

    // Starts a film for `target`. framesPerSecond sets the playing speed.
    FilmStatus open(const std::filesystem::path& target, int framesPerSecond = 2);

    // Appends one frame; an image of another size is scaled to the frame.
    FilmStatus addFrame(const QImage& image);

    // Writes the film and gives it the target's name. Without a successful
    // close (destroyed open, or after a failure) the target is untouched.
    FilmStatus close();

    // Drops the film without writing it.
    void discard() noexcept;

    bool isOpen() const noexcept { return file_ != nullptr; }
    int frameCount() const noexcept { return static_cast<int>(frameSizes_.size()); }

private:
    std::unique_ptr<AtomicFile> file_;
    std::filesystem::path target_;
    int framesPerSecond_ = 2;
    std::string movi_;                      // the frame chunks, in order
    std::vector<std::uint32_t> frameSizes_; // JPEG bytes of each frame
};

} // namespace tarvek::film
