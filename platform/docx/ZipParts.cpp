#include "platform/docx/ZipParts.h"

#include <zip.h>

#include <memory>

namespace tarvek::docx {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

std::map<std::string, std::string> ReadZipParts(std::string_view bytes, std::string_view name)
{
    const std::string label(name);
    zip_error_t error;
    zip_error_init(&error);
    // The source does not own the bytes; the archive is discarded before
    // this function returns.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        throw ZipRefusal(label + " を読めません。");
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        zip_source_free(source);
        zip_error_fini(&error);
        throw ZipRefusal(label + " は文書ファイルではありません。");
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > kMaxEntries)
        throw ZipRefusal(label + " は部品が多すぎます。");
    std::map<std::string, std::string> parts;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), index, 0, &st) != 0 || (st.valid & ZIP_STAT_NAME) == 0)
            throw ZipRefusal(label + " が壊れています。");
        std::string entry(st.name);
        if (!entry.empty() && entry.back() == '/')
            continue;
        if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > kMaxEntryBytes)
            throw ZipRefusal(label + " の " + entry + " は大きすぎます（64 MB まで）。");
        std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), index, 0));
        if (!file)
            throw ZipRefusal(label + " の " + entry + " を読めません。");
        // Read in pieces and stop at the limit whatever the directory
        // claims, so a lying size cannot make us hold more.
        std::string data;
        char buffer[65536];
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
            if (got < 0)
                throw ZipRefusal(label + " の " + entry + " が壊れています。");
            if (got == 0)
                break;
            if (data.size() + static_cast<std::size_t>(got) > kMaxEntryBytes)
                throw ZipRefusal(label + " の " + entry + " は大きすぎます（64 MB まで）。");
            data.append(buffer, static_cast<std::size_t>(got));
        }
        parts[entry] = std::move(data);
    }
    return parts;
}

std::string WriteZipParts(const std::vector<std::pair<std::string, std::string>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (target == nullptr) {
        zip_error_fini(&error);
        throw ZipRefusal("文書をまとめられません。");
    }
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(target);
        zip_error_fini(&error);
        throw ZipRefusal("文書をまとめられません。");
    }
    zip_error_fini(&error);
    zip_source_keep(target); // the bytes are read from it after the close
    auto fail = [&](const std::string& what) {
        zip_discard(archive);
        zip_source_free(target);
        throw ZipRefusal("文書をまとめられません（" + what + "）。");
    };
    for (const auto& [name, data] : parts) {
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (source == nullptr)
            fail(name);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            fail(name);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(target);
        throw ZipRefusal("文書をまとめられません。");
    }
    std::string bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(target, &st) != 0 || zip_source_open(target) != 0) {
        zip_source_free(target);
        throw ZipRefusal("文書をまとめられません。");
    }
    bytes.resize(static_cast<std::size_t>(st.size));
    const zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    if (got != static_cast<zip_int64_t>(bytes.size()))
        throw ZipRefusal("文書をまとめられません。");
    return bytes;
}

} // namespace tarvek::docx
