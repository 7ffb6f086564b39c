#pragma once
// Reading a written Office package back the way an office program does: it
// is a zip of parts, each read whole with libzip. And a small picture for the
// writers to place.

#include <zip.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace tarvek::test_support {

// A valid 40 x 20 pixel greyscale PNG without a resolution chunk (96 dpi).
inline const std::string& PngPicture()
{
    static const std::string bytes(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x28\x00\x00\x00\x14\x08\x00\x00"
        "\x00\x00\xda\x2d\x20\x67\x00\x00\x00\x3c\x49\x44\x41\x54\x78\xda\x63\x60\x60\xe3\x11\x92\x90\x53\xd1\x32\x30"
        "\xb3\x71\xf2\xf0\x0b\x89\x4a\x48\xcb\x29\xaa\xa8\x6b\xe9\x9a\x30\x6d\xce\xa2\x15\xeb\xb6\xec\x3a\x70\xec\xcc"
        "\xa5\x1b\xf7\x9e\xbc\x62\x18\x55\x38\xaa\x70\x54\x21\x48\x21\x00\xf4\xb5\x6d\xb0\xb1\xb8\x95\x56\x00\x00\x00"
        "\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        117);
    return bytes;
}

// Every part of an open archive by name; the archive is closed afterwards.
inline std::map<std::string, std::string> TakeZipParts(zip_t* archive)
{
    std::map<std::string, std::string> parts;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (f == nullptr || zip_fread(f, bytes.data(), st.size) != static_cast<zip_int64_t>(st.size)) {
            zip_discard(archive);
            throw std::runtime_error(std::string("cannot read ") + st.name);
        }
        zip_fclose(f);
        parts.emplace(st.name, std::move(bytes));
    }
    zip_discard(archive);
    return parts;
}

// Every part of a package held in memory.
inline std::map<std::string, std::string> UnzipBytes(const std::string& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr)
        throw std::runtime_error("the package is not a zip");
    return TakeZipParts(archive);
}

// Every part of a package file.
inline std::map<std::string, std::string> UnzipFile(const std::filesystem::path& file)
{
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot open " + file.string() + " as a zip");
    return TakeZipParts(archive);
}

} // namespace tarvek::test_support
