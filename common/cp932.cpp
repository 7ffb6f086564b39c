#include "common/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace tarvek::cp932 {
namespace {

struct IconvCloser {
    void operator()(void* cd) const noexcept { iconv_close(static_cast<iconv_t>(cd)); }
};

std::unique_ptr<void, IconvCloser> openConverter(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw ConversionError(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    return std::unique_ptr<void, IconvCloser>(cd);
}

// Converts `in` with iconv. On an invalid or unconvertible sequence either
// throws or, when `replacement` is given, emits it and skips one input byte.
std::string convert(const char* to, const char* from, std::string_view in, const char* replacement)
{
    // ASCII reads the same in both (CP932's 0x5C and 0x7E are the backslash
    // and the tilde, as iconv maps them), and most texts of the files are.
    if (std::all_of(in.begin(), in.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }))
        return std::string(in);
    // Opening a converter costs far more than a short conversion; layouts
    // measure thousands of cells, so each thread keeps its two converters.
    thread_local auto toCp932 = openConverter("CP932", "UTF-8");
    thread_local auto fromCp932 = openConverter("UTF-8", "CP932");
    auto& cd = (std::string_view(to) == "CP932") ? toCp932 : fromCp932;
    iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 8);

    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t rc = iconv(static_cast<iconv_t>(cd.get()), &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                continue;
            }
            if (replacement == nullptr) {
                throw ConversionError(std::string("text cannot be converted from ") + from + " to " + to);
            }
            out.append(replacement);
            ++inPtr;
            --inLeft;
            iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

} // namespace

std::string fromUtf8(std::string_view utf8)
{
    return convert("CP932", "UTF-8", utf8, nullptr);
}

std::string toUtf8(std::string_view bytes)
{
    return convert("UTF-8", "CP932", bytes, nullptr);
}

std::string toUtf8Lenient(std::string_view bytes)
{
    return convert("UTF-8", "CP932", bytes, "\xEF\xBF\xBD");
}

std::size_t byteLength(std::string_view utf8)
{
    return fromUtf8(utf8).size();
}

} // namespace tarvek::cp932
