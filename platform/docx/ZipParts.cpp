/*
 * Reads zip entries out of a byte buffer and packs named parts into a new zip in memory, both
 * through libzip. A reader opens and screens the archive once in its constructor, then looks
 * entries up by name on request; its reads share one byte budget, so what one read returns lowers
 * the limit for the next. Writing is a single call that keeps no state between calls. Failures
 * detected on either path surface as ZipRefusal, and libzip's reference rules decide who frees a
 * source at each exit.
 */
#include "platform/docx/ZipParts.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace tarvek::docx {

namespace {

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

// Holds the open libzip handle, which keeps libzip's types out of the header. Closing discards,
// since a reader has no changes to write.
struct ZipReader::Archive {
    struct Discard {
        void operator()(zip_t* archive) const { zip_discard(archive); }
    };
    std::unique_ptr<zip_t, Discard> zip;
};

ZipReader::ZipReader(std::string_view bytes, std::string_view name) : archive_(new Archive), name_(name)
{
    // A constructor that throws never reaches the destructor, so this holder frees the archive on
    // each refusal below. It lets go only at the end, when the destructor takes over.
    std::unique_ptr<Archive> holder(archive_);
    zip_error_t error;
    zip_error_init(&error);
    // The source does not own the bytes.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        throw ZipRefusal(name_ + " を読めません。");
    }
    // On success the archive owns the source; on failure it is still ours and must be freed.
    archive_->zip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    zip_error_fini(&error);
    if (!archive_->zip) {
        zip_source_free(source);
        throw ZipRefusal(name_ + " は文書ファイルではありません。");
    }
    const zip_int64_t count = zip_get_num_entries(archive_->zip.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > kMaxEntries)
        throw ZipRefusal(name_ + " は部品が多すぎます。");
    // Any entry that says it is too large is refused, used or not.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive_->zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0)
            throw ZipRefusal(name_ + " が壊れています。");
        if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > kMaxEntryBytes)
            throw ZipRefusal(name_ + " の " + ((st.valid & ZIP_STAT_NAME) != 0 ? st.name : "部品") +
                             " は大きすぎます（64 MB まで）。");
    }
    holder.release();
}

ZipReader::~ZipReader()
{
    delete archive_;
}

bool ZipReader::Has(const std::string& entry) const
{
    // Index 0 is a real entry; only a negative result means not found.
    return zip_name_locate(archive_->zip.get(), entry.c_str(), 0) >= 0;
}

std::string ZipReader::Read(const std::string& entry)
{
    const zip_int64_t index = zip_name_locate(archive_->zip.get(), entry.c_str(), 0);
    if (index < 0)
        throw ZipRefusal(name_ + " に " + entry + " がありません。");
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_->zip.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0)
        throw ZipRefusal(name_ + " が壊れています。");
    // The tighter of the two limits wins: after reads totalling 232 MB the budget is 24 MB, so a
    // 30 MB entry is refused although it is under 64 MB.
    const std::size_t limit = std::min(kMaxEntryBytes, budget_);
    if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > limit)
        throw ZipRefusal(name_ + " の " + entry + " は大きすぎます（64 MB まで）。");
    std::unique_ptr<zip_file_t, FileCloser> file(
        zip_fopen_index(archive_->zip.get(), static_cast<zip_uint64_t>(index), 0));
    if (!file)
        throw ZipRefusal(name_ + " の " + entry + " を読めません。");
    // Read in pieces and stop at the limit whatever the directory claims,
    // so a lying size cannot make us hold more.
    std::string data;
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0)
            throw ZipRefusal(name_ + " の " + entry + " が壊れています。");
        if (got == 0)
            break;
        if (data.size() + static_cast<std::size_t>(got) > limit)
            throw ZipRefusal(name_ + " の " + entry + " は大きすぎます（64 MB まで）。");
        data.append(buffer, static_cast<std::size_t>(got));
    }
    // Charged only after a complete read, and again each time the same entry is read.
    budget_ -= data.size();
    return data;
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
    // Always throws, so the code after a call to it never runs on a null source or a negative
    // index.
    auto fail = [&](const std::string& what) {
        zip_discard(archive);
        zip_source_free(target);
        throw ZipRefusal("文書をまとめられません（" + what + "）。");
    };
    for (const auto& [name, data] : parts) {
        // The data is not copied: libzip reads it during zip_close, so the parts must stay alive
        // and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (source == nullptr)
            fail(name);
        // A repeated name replaces the earlier entry. The archive owns the source only once this
        // succeeds.
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            fail(name);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
    }
    // A failed close leaves the archive open, so it still has to be discarded.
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
