#pragma once
// Shared pieces of the fuzz targets. A target feeds bytes to one reader and
// lets only the errors the reader is meant to raise (VbError and the
// catalogue's DbError, which is one) go by; anything else — a sanitizer
// report, an uncaught exception of another type, a broken invariant that
// FUZZ_CHECK names — is a fault of the reader.

#include "common/VbError.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition);                     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace tarvek::fuzz {

// Runs `body`; a VbError is an answer, not a fault.
template <class Body> void expectingVbErrors(Body&& body)
{
    try {
        body();
    } catch (const VbError&) {
    }
}

// A private folder for the life of the fuzzing process.
inline const std::filesystem::path& scratchFolder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace tarvek::fuzz
