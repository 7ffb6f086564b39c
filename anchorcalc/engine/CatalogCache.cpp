#include "anchorcalc/engine/CatalogCache.h"

#include <algorithm>

namespace tarvek::anchor {

namespace {

std::array<std::int16_t, 2> keyArray(const typTMSTINF& r)
{
    return {r.intCode, r.intMeCode};
}
std::array<std::int16_t, 2> keyArray(const typTMSTKEY& k)
{
    return {k.intCode, k.intMeCode};
}
std::array<std::int16_t, 4> keyArray(const typTENDONINF& r)
{
    return {r.intCode, r.intMeCode, r.intStCode, r.intNum};
}
std::array<std::int16_t, 4> keyArray(const typTENDONKEY& k)
{
    return {k.intCode, k.intMeCode, k.intStCode, k.intNum};
}

// Index of the row with exactly this key, or -1.
template <class Rec, std::size_t N>
std::ptrdiff_t findKey(const std::vector<Rec>& rows, const std::array<std::int16_t, N>& key)
{
    const auto it = std::ranges::lower_bound(rows, key, {}, [](const Rec& r) { return keyArray(r); });
    if (it == rows.end() || keyArray(*it) != key)
        return -1;
    return it - rows.begin();
}

// The rows whose every key part lies between its own bounds, in key order.
// Such a row also lies between the two keys in key order, so only that run
// of the sorted rows needs to be looked at.
template <class Rec, std::size_t N>
std::vector<std::uint32_t> keyBox(const std::vector<Rec>& rows, const std::array<std::int16_t, N>& low,
                                  const std::array<std::int16_t, N>& high)
{
    std::vector<std::uint32_t> picked;
    if (!(low <= high))
        return picked;
    const auto proj = [](const Rec& r) { return keyArray(r); };
    const auto first = std::ranges::lower_bound(rows, low, {}, proj);
    const auto last = std::ranges::upper_bound(rows, high, {}, proj);
    // Room for the whole run at once: the layout search selects here for
    // every entry of every run.
    picked.reserve(static_cast<std::size_t>(std::max<std::ptrdiff_t>(last - first, 0)));
    for (auto it = first; it < last; ++it) {
        const auto key = keyArray(*it);
        bool inside = true;
        for (std::size_t i = 0; i < N && inside; ++i)
            inside = low[i] <= key[i] && key[i] <= high[i];
        if (inside)
            picked.push_back(static_cast<std::uint32_t>(it - rows.begin()));
    }
    return picked;
}

template <class Rec> void sortByKey(std::vector<Rec>& rows)
{
    const auto proj = [](const Rec& r) { return keyArray(r); };
    if (!std::ranges::is_sorted(rows, {}, proj))
        std::ranges::stable_sort(rows, {}, proj);
}

void showTooManyRows(MessageSink& sink, std::string_view fileName)
{
    basDB_TMST::ShowDbError(sink, fileName, VbError(VbError::kOverflow, "オーバーフローしました。"));
}

} // namespace

// ---- Cursor ---------------------------------------------------------------

template <class Rec>
void CatalogCache::Cursor<Rec>::selectOne(std::shared_ptr<const Snapshot> snap, const std::vector<Rec>& rows,
                                          std::ptrdiff_t found)
{
    snapshot_ = std::move(snap);
    rows_ = &rows;
    picked_.clear();
    whole_ = true;
    // Not found: no current row, like a seek that failed.
    pos_ = found >= 0 ? found : static_cast<std::ptrdiff_t>(rows.size());
    positioned_ = false;
}

template <class Rec>
void CatalogCache::Cursor<Rec>::selectSome(std::shared_ptr<const Snapshot> snap, const std::vector<Rec>& rows,
                                           std::vector<std::uint32_t> picked)
{
    snapshot_ = std::move(snap);
    rows_ = &rows;
    picked_ = std::move(picked);
    whole_ = false;
    pos_ = 0;
    positioned_ = false;
}

template <class Rec> std::int16_t CatalogCache::Cursor<Rec>::read(Rec& rec, bool forward)
{
    const auto n = static_cast<std::ptrdiff_t>(rows_ ? size() : 0);
    if (pos_ < 0 || pos_ >= n)
        return kReadEnd;
    const std::ptrdiff_t mark = pos_;
    if (positioned_)
        pos_ += forward ? 1 : -1;
    else
        positioned_ = true;
    if (pos_ < 0 || pos_ >= n) {
        pos_ = mark;
        return kReadEnd;
    }
    rec = at(pos_);
    return kReadDone;
}

// ---- CatalogCache -----------------------------------------------------------

CatalogCache::CatalogCache(std::filesystem::path catalogFolder, MessageSink& sink, const CatalogGeneration* generation)
    : folder_(std::move(catalogFolder)), sink_(sink), generation_(generation)
{
}

CatalogCache::FileStamp CatalogCache::stampOf(std::string_view fileName) const
{
    FileStamp s;
    std::error_code ec;
    const std::filesystem::path path = folder_ / fileName;
    s.modified = std::filesystem::last_write_time(path, ec);
    if (ec)
        return {};
    s.size = std::filesystem::file_size(path, ec);
    if (ec)
        return {};
    s.exists = true;
    return s;
}

bool CatalogCache::load()
{
    snapshot_.reset();
    auto snap = std::make_shared<Snapshot>();
    const std::uint64_t generation = generationNow();
    {
        basDB_TMST::TmstDb db(folder_, sink_);
        if (!db.OpenTmstDB())
            return false;
        const bool ok = db.ReadAllTmst(snap->tmst);
        db.CloseTmstDB();
        if (!ok)
            return false;
    }
    {
        basDB_TENDON::TendonDb db(folder_, sink_);
        if (!db.OpenTendonDB())
            return false;
        const bool ok = db.ReadAllTendons(snap->tendon);
        db.CloseTendonDB();
        if (!ok)
            return false;
    }
    sortByKey(snap->tmst);
    sortByKey(snap->tendon);
    // Taken once the files are closed again, so that our own reading can
    // never count as a change.
    tmstStamp_ = stampOf(kTmstFileName);
    tendonStamp_ = stampOf(kTendonFileName);
    loadedGeneration_ = generation;
    snapshot_ = std::move(snap);
    ++loadCount_;
    return true;
}

bool CatalogCache::Refresh()
{
    if (snapshot_ && loadedGeneration_ == generationNow() && tmstStamp_ == stampOf(kTmstFileName) &&
        tendonStamp_ == stampOf(kTendonFileName))
        return true;
    return load();
}

void CatalogCache::Invalidate()
{
    snapshot_.reset();
}

bool CatalogCache::ensureCurrent()
{
    if (snapshot_ && loadedGeneration_ == generationNow())
        return true;
    return load();
}

const std::vector<typTMSTINF>& CatalogCache::TmstRows()
{
    static const std::vector<typTMSTINF> none;
    return ensureCurrent() ? snapshot_->tmst : none;
}

const std::vector<typTENDONINF>& CatalogCache::TendonRows()
{
    static const std::vector<typTENDONINF> none;
    return ensureCurrent() ? snapshot_->tendon : none;
}

const typTMSTINF* CatalogCache::FindTmst(std::int16_t code, std::int16_t meCode)
{
    if (!ensureCurrent())
        return nullptr;
    const auto i = findKey(snapshot_->tmst, keyArray(typTMSTKEY{code, meCode}));
    return i < 0 ? nullptr : &snapshot_->tmst[i];
}

const typTENDONINF* CatalogCache::FindTendon(const typTENDONKEY& key)
{
    if (!ensureCurrent())
        return nullptr;
    const auto i = findKey(snapshot_->tendon, keyArray(key));
    return i < 0 ? nullptr : &snapshot_->tendon[i];
}

std::int16_t CatalogCache::SelectTmst(const typTMSTKEY& keyFrom, const typTMSTKEY& keyTo)
{
    if (!ensureCurrent())
        return kDbFailed;
    const auto& rows = snapshot_->tmst;
    if (keyFrom == keyTo) {
        const auto i = findKey(rows, keyArray(keyFrom));
        tmstCursor_.selectOne(snapshot_, rows, i);
        return i >= 0 ? 1 : 0;
    }
    auto picked = keyBox(rows, keyArray(keyFrom), keyArray(keyTo));
    if (picked.size() > kMaxSelectedRows) {
        showTooManyRows(sink_, kTmstFileName);
        return kDbFailed;
    }
    const auto count = static_cast<std::int16_t>(picked.size());
    tmstCursor_.selectSome(snapshot_, rows, std::move(picked));
    return count;
}

std::int16_t CatalogCache::ReadNextTmst(typTMSTINF& rec)
{
    return tmstCursor_.read(rec, true);
}

std::int16_t CatalogCache::SelectTendons(const typTENDONKEY& keyFrom, const typTENDONKEY& keyTo)
{
    if (!ensureCurrent())
        return kDbFailed;
    const auto& rows = snapshot_->tendon;
    if (keyFrom == keyTo) {
        const auto i = findKey(rows, keyArray(keyFrom));
        tendonCursor_.selectOne(snapshot_, rows, i);
        return i >= 0 ? 1 : 0;
    }
    auto picked = keyBox(rows, keyArray(keyFrom), keyArray(keyTo));
    if (picked.size() > kMaxSelectedRows) {
        showTooManyRows(sink_, kTendonFileName);
        return kDbFailed;
    }
    const auto count = static_cast<std::int16_t>(picked.size());
    tendonCursor_.selectSome(snapshot_, rows, std::move(picked));
    return count;
}

std::int16_t CatalogCache::ReadNextTendon(typTENDONINF& rec)
{
    return tendonCursor_.read(rec, true);
}

std::int16_t CatalogCache::ReadPrevTendon(typTENDONINF& rec)
{
    return tendonCursor_.read(rec, false);
}

} // namespace tarvek::anchor
