// The window a file is read through: moved on and filled a block at a
// time, and the files and bytes handed to it.

#include "platform/sxf/StepParser.h"

namespace tarvek::sxf::step {

// A name read from a cut window ("ANNOTATION_CU") is no name of the
// file: the names are numbered as the whole file numbers them, and
// those read by a step undone are forgotten.
void Parser::forgetNames(std::size_t kept)
{
    if (file_.names.size() == kept) {
        return;
    }
    for (std::size_t code = kept; code < file_.names.size(); ++code) {
        nameCodes_.erase(file_.names[code]);
    }
    file_.names.resize(kept);
    for (KnownName& known : known_) {
        if (known.code != kNone && known.code >= kept) {
            known = KnownName{};
        }
    }
    for (std::size_t a = 0; a < kOrderNames; ++a) {
        for (std::size_t b = 0; b < kOrderNames; ++b) {
            if (a >= kept || b >= kept) {
                order_[a * kOrderNames + b] = 0;
            }
        }
    }
}

// Moves the window on to begin at the place read to, and reads until
// it holds `bytes` or the file's end. Nothing before the place is
// looked at again. The window's bytes are followed by a NUL, which no
// valid file holds: the quick reading below stops at it without asking
// where the window ends.
void Parser::more(std::size_t bytes)
{
    if (atEnd_) {
        return;
    }
    const std::size_t kept = s_.size() - i_;
    if (fd_ < 0) {
        // Bytes in memory are taken whole: one window, the reading a
        // file's blocks are read as.
        bytes = kept + (bytes_.size() - read_);
    }
    if (bytes + kPad > room_) {
        std::unique_ptr<char[]> larger(new char[bytes + kPad]);
        if (kept > 0) {
            std::memcpy(larger.get(), s_.data() + i_, kept);
        }
        window_ = std::move(larger);
        room_ = bytes + kPad;
    } else if (i_ > 0 && kept > 0) {
        std::memmove(window_.get(), s_.data() + i_, kept);
    }
    std::size_t held = kept;
    i_ = 0;
    while (held < bytes) {
        std::size_t n = 0;
        if (fd_ < 0) {
            n = std::min(bytes - held, bytes_.size() - read_);
            std::memcpy(window_.get() + held, bytes_.data() + read_, n);
        } else {
            const ssize_t got = ::read(fd_, window_.get() + held, bytes - held);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw fileError(errno, "ファイルを読めません", path_);
            }
            n = static_cast<std::size_t>(got);
        }
        if (n == 0) {
            atEnd_ = true;
            break;
        }
        held += n;
        read_ += n;
        if (read_ > kMaxStepFileBytes) {
            line_ = 1;
            fail("the file is larger than any drawing");
        }
    }
    if (fd_ < 0 && read_ == bytes_.size()) {
        atEnd_ = true;
    }
    std::memset(window_.get() + held, 0, kPad);
    s_ = std::string_view(window_.get(), held);
}

[[gnu::noinline]] char Parser::peekSlow()
{
    skipBlank();
    if (i_ >= s_.size() && current_ != 0) {
        fail("the file ends inside instance #" + std::to_string(current_));
    }
    return i_ < s_.size() ? s_[i_] : '\0';
}

} // namespace tarvek::sxf::step

namespace tarvek::sxf {

StepFile readStepFile(std::string_view bytes, std::string_view fileName)
{
    return step::Parser(bytes, fileName).run();
}

StepFile loadStepFile(const std::filesystem::path& path, std::string_view fileName)
{
    const ReadOnlyFile file(path);
    return step::Parser(file.fd(), file.size(), path, fileName).run();
}

} // namespace tarvek::sxf
