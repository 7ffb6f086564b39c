// The calculation run: the inclination rows of the case times its tendon
// entries, each with the first specification of its tendon type that passes
// the method's check; the report-job variant; and the stepping of every
// result row one specification up or down.

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/DataKeeperForAncDll.h"
#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/ResultSort.h"
#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/basCalInternal.h"
#include "common/notentered.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvek::anchor::basCal {

using detail::at;
using detail::formatAndReadBackSingle;

namespace {

// Every working table is indexed by a 16-bit count.
constexpr std::size_t kMaxTableEntries = 32767;

// The working tables start with room for 30 entries.
constexpr std::size_t kInitialRoom = 30;

template <class T> std::int16_t appendEntry(std::vector<T>& table, const T& entry)
{
    if (table.size() >= kMaxTableEntries)
        throw VbError(VbError::kOverflow, "Overflow");
    table.push_back(entry);
    return static_cast<std::int16_t>(table.size() - 1);
}

// Where each specification of TendonCache sits, while a run or a step
// fills it: only ReadTendonRow adds to the cache then, and only what it does
// not hold, so the index stays in step with it. Outside a run, or when the
// cache does not match its index, the cache itself is searched.
//
// A run builds its cache in the storage of the previous run's: a
// specification holds texts and tables, and the same ones come back run
// after run. One found again in its old place, read from the catalogue
// snapshot that is still current, is kept as it is; any other place is
// written anew over what it held. Finish (or the end of the run) drops the
// places the run did not use.
class TendonIndex {
public:
    explicit TendonIndex(std::vector<typTENDONINF>& cache) : cache_(cache), previous_(active_)
    {
        slots_.assign(64, kEmpty);
        for (std::size_t i = 0; i < cache.size(); ++i) {
            const typTENDONKEY key = KeyOf(cache[i]);
            if (!find(key))
                added(key, static_cast<std::int16_t>(i));
        }
        active_ = this;
    }
    // For a run: the cache holds the previous run's specifications, read
    // from the snapshot `keptSnapshot` names; `snapshotOut` learns the one
    // this run reads from.
    TendonIndex(std::vector<typTENDONINF>& cache, std::uint64_t keptSnapshot, std::uint64_t& snapshotOut)
        : cache_(cache), previous_(active_), reusing_(true), kept_(keptSnapshot), snapshotOut_(&snapshotOut)
    {
        // Room for as many as the previous run read, so that the table
        // does not grow on the way.
        std::size_t room = 64;
        while (room < 2 * (cache.size() + 1))
            room *= 2;
        slots_.assign(room, kEmpty);
        *snapshotOut_ = 0;
        active_ = this;
    }
    ~TendonIndex()
    {
        Finish();
        active_ = previous_;
    }
    TendonIndex(const TendonIndex&) = delete;
    TendonIndex& operator=(const TendonIndex&) = delete;

    // The index kept for this cache, or null.
    static TendonIndex* For(const std::vector<typTENDONINF>& cache)
    {
        TendonIndex* index = active_;
        if (index == nullptr || &index->cache_ != &cache)
            return nullptr;
        return index->reusing_ || index->count_ == cache.size() ? index : nullptr;
    }

    // Once the catalogue is current for the run.
    void SnapshotIs(std::uint64_t serial) noexcept { serial_ = serial; }

    // The places of the cache the run did not use go.
    void Finish()
    {
        if (!reusing_)
            return;
        reusing_ = false;
        cache_.erase(cache_.begin() + static_cast<std::ptrdiff_t>(std::min(count_, cache_.size())), cache_.end());
        *snapshotOut_ = count_ > 0 ? serial_ : 0;
    }

    std::optional<std::int16_t> find(const typTENDONKEY& key) const
    {
        const std::uint64_t k = packed(key);
        for (std::size_t s = slotOf(k);; s = (s + 1) & (slots_.size() - 1)) {
            if (slots_[s].index < 0)
                return std::nullopt;
            if (slots_[s].key == k)
                return slots_[s].index;
        }
    }
    // A specification the cache does not hold yet: its place.
    std::int16_t place(const typTENDONINF& spec, const typTENDONKEY& key)
    {
        std::int16_t at = 0;
        if (reusing_ && count_ < cache_.size()) {
            typTENDONINF& old = cache_[count_];
            if (kept_ == 0 || kept_ != serial_ || KeyOf(old) != key)
                old = spec;
            at = static_cast<std::int16_t>(count_);
        } else {
            at = appendEntry(cache_, spec);
        }
        added(key, at);
        return at;
    }
    void added(const typTENDONKEY& key, std::int16_t index)
    {
        if (2 * (count_ + 1) > slots_.size()) {
            std::vector<Slot> old(slots_.size() * 2, kEmpty);
            old.swap(slots_);
            for (const Slot& slot : old)
                if (slot.index >= 0)
                    place(slot);
        }
        place({packed(key), index});
        ++count_;
    }

private:
    // An open-addressed table of the packed keys; a negative index marks a
    // free slot.
    struct Slot {
        std::uint64_t key;
        std::int16_t index;
    };
    static constexpr Slot kEmpty{0, -1};

    static std::uint64_t packed(const typTENDONKEY& k)
    {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(k.intCode)) << 48 |
               static_cast<std::uint64_t>(static_cast<std::uint16_t>(k.intMeCode)) << 32 |
               static_cast<std::uint64_t>(static_cast<std::uint16_t>(k.intStCode)) << 16 |
               static_cast<std::uint64_t>(static_cast<std::uint16_t>(k.intNum));
    }
    std::size_t slotOf(std::uint64_t k) const
    {
        return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 40) & (slots_.size() - 1);
    }
    void place(const Slot& slot)
    {
        std::size_t s = slotOf(slot.key);
        while (slots_[s].index >= 0)
            s = (s + 1) & (slots_.size() - 1);
        slots_[s] = slot;
    }

    std::vector<typTENDONINF>& cache_;
    TendonIndex* previous_;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    bool reusing_ = false;
    std::uint64_t kept_ = 0;
    std::uint64_t serial_ = 0;
    std::uint64_t* snapshotOut_ = nullptr;
    static thread_local TendonIndex* active_;
};

thread_local TendonIndex* TendonIndex::active_ = nullptr;

// The method rows of a run, built in the storage of the previous run's: a
// method row holds many texts, and the same rows come back run after run.
// A row found again in its old place, read from the catalogue snapshot
// that is still current, is kept as it is; any other place is read anew
// over what it held. Whatever the run ends with, the rows past the ones it
// used go.
class MethodRowTable {
public:
    explicit MethodRowTable(AnchorState& state) : state_(state), kept_(state.TmstCacheSnapshot)
    {
        state_.TmstCacheSnapshot = 0;
    }
    ~MethodRowTable() { Finish(); }
    // The places the run did not use go.
    void Finish()
    {
        if (finished_)
            return;
        finished_ = true;
        std::vector<typTMSTINF>& rows = state_.TmstCache;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(std::min(used_, rows.size())), rows.end());
        state_.TmstCacheSnapshot = used_ > 0 ? serial_ : 0;
    }
    MethodRowTable(const MethodRowTable&) = delete;
    MethodRowTable& operator=(const MethodRowTable&) = delete;

    // Once the catalogue is current for the run.
    void SnapshotIs(std::uint64_t serial) noexcept { serial_ = serial; }

    std::size_t Used() const noexcept { return used_; }
    // The kept row at the next place, when it is the one wanted.
    bool KeepNext(std::int16_t code, std::int16_t meCode)
    {
        const std::vector<typTMSTINF>& rows = state_.TmstCache;
        if (kept_ == 0 || kept_ != serial_ || used_ >= rows.size() || rows[used_].intCode != code ||
            rows[used_].intMeCode != meCode)
            return false;
        ++used_;
        return true;
    }
    void Take() noexcept { ++used_; }

private:
    AnchorState& state_;
    std::uint64_t kept_;
    std::uint64_t serial_ = 0;
    std::size_t used_ = 0;
    bool finished_ = false;
};

std::int16_t findMethodRows(AnchorState& state, CatalogCache& catalog, typCALRES& row, MethodRowTable* table)
{
    const std::int16_t code = row.usrTendon.intCode;
    std::vector<typTMSTINF>& cache = state.TmstCache;
    const auto locate = [&](std::int16_t meCode, std::int16_t& index) {
        const std::size_t used = table != nullptr ? table->Used() : cache.size();
        for (std::size_t i = 0; i < used; ++i) {
            if (cache[i].intCode == code && cache[i].intMeCode == meCode) {
                index = static_cast<std::int16_t>(i);
                return true;
            }
        }
        if (table != nullptr && table->KeepNext(code, meCode)) {
            index = static_cast<std::int16_t>(used);
            return true;
        }
        if (catalog.SelectTmst({code, meCode}, {code, meCode}) != 1)
            return false;
        // Read straight into its place: a method row is a large record.
        const bool added = used >= cache.size();
        typTMSTINF& place = added ? cache.emplace_back() : cache[used];
        if (catalog.ReadNextTmst(place) != kReadDone) {
            if (added)
                cache.pop_back();
            return false;
        }
        if (used + 1 > kMaxTableEntries) {
            if (added)
                cache.pop_back();
            throw VbError(VbError::kOverflow, "Overflow");
        }
        if (table != nullptr)
            table->Take();
        index = static_cast<std::int16_t>(used);
        return true;
    };
    if (!locate(0, row.intTmstHead) || !locate(row.usrTendon.intMeCode, row.intTmstMethod))
        return 1;
    return 0;
}

// The result rows of a run, built in the storage of the previous run's: a
// row holds the texts of its tendon entry, and copying them into a row that
// already has room for them allocates nothing. A row is built in place and
// counted once it is complete; Finish (or the end of the run) drops the
// places the run did not count, so CalcRows ends with exactly the rows of
// CalcRowCount, whatever the run ends with.
class CalcRowTable {
public:
    // `previous`: the rows of the last run, whose storage is taken over.
    CalcRowTable(AnchorState& state, std::vector<typCALRES>&& previous) : state_(state)
    {
        state_.CalcRows = std::move(previous);
        state_.CalcRows.reserve(kInitialRoom);
    }
    ~CalcRowTable() { Finish(); }
    CalcRowTable(const CalcRowTable&) = delete;
    CalcRowTable& operator=(const CalcRowTable&) = delete;

    // The place of the next row, holding `first` and the tendon entry `t`
    // of the case.
    typCALRES& Start(const typCALRES& first, const typANCINF& c, int t)
    {
        std::vector<typCALRES>& rows = state_.CalcRows;
        if (used_ >= rows.size())
            rows.emplace_back();
        typCALRES& row = rows[used_];
        row = first;
        row.usrTendon = c.usrTENDON[static_cast<std::size_t>(t)];
        row.usrDetail = c.usrTENDONDetail[static_cast<std::size_t>(t)];
        return row;
    }
    // The row Start gave is complete.
    const typCALRES& Add()
    {
        if (used_ >= kMaxTableEntries)
            throw VbError(VbError::kOverflow, "Overflow");
        ++used_;
        state_.CalcRowCount = static_cast<std::int16_t>(used_);
        return state_.CalcRows[used_ - 1];
    }
    void Finish()
    {
        std::vector<typCALRES>& rows = state_.CalcRows;
        if (rows.size() > used_)
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(used_), rows.end());
    }

private:
    AnchorState& state_;
    std::size_t used_ = 0;
};

// Empties SortKeys and adds the keys of a run or a step, written into the
// strings of the keys it replaces.
class SortKeyWriter {
public:
    explicit SortKeyWriter(AnchorState& state) : state_(state), spare_(std::move(state.SortKeys))
    {
        state_.SortKeys.clear();
        state_.SortKeys.reserve(spare_.size());
    }
    void add(const typCALRES& row, std::int16_t specNumber, std::int16_t rowIndex)
    {
        std::string& key =
            state_.SortKeys.emplace_back(next_ < spare_.size() ? std::move(spare_[next_++]) : std::string());
        ResultSort::AssignSortKey(key, row.usrTendon.intCode, row.usrTendon.intMeCode, row.usrTendon.intStaNo,
                                  specNumber, rowIndex);
    }

private:
    AnchorState& state_;
    std::vector<std::string> spare_;
    std::size_t next_ = 0;
};

bool runsOnIntoNextTypes(const AnchorState& state, const typCALRES& row)
{
    return detail::digitValue(MethodRowOf(state, row).strIntFlg) == 1;
}

enum class RunKind { Dialog, ReportJob };

std::int16_t runCalculation(AnchorState& state, CatalogCache& catalog, RunKind kind)
{
    const bool dialog = kind == RunKind::Dialog;
    if (dialog) {
        state.CalcStatus = kStatusAllRows;
        state.AncDataRows.assign(2, typ_Anc{});
    } else {
        state.AncDataRows.clear();
    }
    std::vector<typTMSTINF> previousMethodRows = std::move(state.TmstCache);
    std::vector<typTENDONINF> previousSpecs = std::move(state.TendonCache);
    std::vector<typCALRES> previousRows = std::move(state.CalcRows);
    ResetWorkTables(state);
    state.TmstCache = std::move(previousMethodRows);
    state.TendonCache = std::move(previousSpecs);
    CalcRowTable calcRows(state, std::move(previousRows));
    MethodRowTable methodRows(state);
    TendonIndex tendonIndex(state.TendonCache, state.TendonCacheSnapshot, state.TendonCacheSnapshot);

    const typANCINF& c = state.CurrentAncData;
    float lower = 0.0f;
    float upper = 0.0f;
    float interval = 0.0f;
    if (c.bytExtType == 0) {
        lower = c.sngGIncLow;
        upper = c.sngGIncUpp;
        interval = c.sngGIncInt;
    } else if (c.bytExtType == 1) {
        lower = c.sngIncLow;
        upper = c.sngIncUpp;
        interval = c.sngIncInt;
    }
    if (dialog && c.IsFixTd == -1) {
        // A fixed Td needs one row only.
        interval = 1.0f;
        upper = lower;
    }
    if (!BuildIncAngles(state.IncAngles, lower, upper, interval))
        return kRunFailed;
    if (!catalog.Refresh())
        return kRunFailed;
    methodRows.SnapshotIs(catalog.SnapshotSerial());
    tendonIndex.SnapshotIs(catalog.SnapshotSerial());
    SortKeyWriter keys(state);

    const int entries = UsedTendonCount(c);
    std::vector<std::pair<std::int16_t, std::int16_t>> methodRowsOf(static_cast<std::size_t>(entries), {-1, -1});
    const auto angleCount = static_cast<std::int16_t>(state.IncAngles.size());
    for (std::int16_t d = 0; d < angleCount; ++d) {
        typCALRES templ{};
        templ.intIncNo = d;
        const std::int16_t force = CalcDesignForce(state, templ);
        if (force == kTdInvalid) {
            if (dialog)
                state.CalcStatus = kStatusInvalidTd;
            continue;
        }
        if (!dialog && force != kTdOk)
            continue;

        for (int t = 0; t < entries; ++t) {
            typCALRES& row = calcRows.Start(templ, c, t);
            SetMethodKind(row);
            // The method rows of an entry are the same for every angle row.
            auto& known = methodRowsOf[static_cast<std::size_t>(t)];
            if (known.first >= 0) {
                row.intTmstHead = known.first;
                row.intTmstMethod = known.second;
            } else {
                if (findMethodRows(state, catalog, row, &methodRows) != 0)
                    return kRunFailed;
                known = {row.intTmstHead, row.intTmstMethod};
            }
            const typTENINF& ten = row.usrTendon;
            const std::int16_t count = catalog.SelectTendons({ten.intCode, ten.intMeCode, ten.intStaNo, 0},
                                                             {ten.intCode, ten.intMeCode, 9999, 9999});
            if (count == kDbFailed)
                return kRunFailed;
            const std::int16_t outcome = count == 0 ? kSpecNone : FindTendon(state, catalog, kForward, row);
            if (outcome == kSpecReadError)
                break;
            if (outcome == kSpecFound) {
                row.intSpecShift = 0;
                const typCALRES& added = calcRows.Add();
                if (dialog)
                    keys.add(added, added.intTdNum, static_cast<std::int16_t>(state.CalcRowCount - 1));
            } else {
                if (dialog) {
                    row.intTenStatus = kTenNoSpec;
                    row.intLaErr = 1;
                    row.sngLaDes = 0.0f;
                }
                const typCALRES& added = calcRows.Add();
                if (dialog)
                    keys.add(added, ResultSort::kNoSpecNumber, static_cast<std::int16_t>(state.CalcRowCount - 1));
            }
        }
        if (dialog && force == kTdOverLimit) {
            // The automatic design stops at the first row over its limit.
            state.CalcStatus = kStatusTdLimit;
            break;
        }
    }

    // The result table reads the caches as the run left them.
    methodRows.Finish();
    tendonIndex.Finish();
    calcRows.Finish();
    const std::int16_t result = state.CalcRowCount;
    if (result != 0) {
        if (dialog)
            DataKeeperForAncDll(state).RestoreFreeLength();
        FillResultTable(state);
    }
    return result;
}

} // namespace

// ---- The runs ----------------------------------------------------------------

std::int16_t subCalc(AnchorState& state, CatalogCache& catalog, MessageSink& /*sink*/)
{
    return runCalculation(state, catalog, RunKind::Dialog);
}

std::int16_t subCalcQuel3D(AnchorState& state, CatalogCache& catalog, MessageSink& /*sink*/)
{
    return runCalculation(state, catalog, RunKind::ReportJob);
}

bool StepSpecs(AnchorState& state, CatalogCache& catalog, MessageSink& /*sink*/, std::int16_t direction)
{
    if (!catalog.Refresh())
        return true;
    SortKeyWriter keys(state);
    const TendonIndex tendonIndex(state.TendonCache);
    const bool up = direction == kForward;
    const std::int16_t rowCount = state.CalcRowCount;

    std::int16_t d = 0;
    for (; d < rowCount; ++d) {
        typCALRES& stored = at(state.CalcRows, d);
        if (stored.intTenStatus == kTenNoSpec) {
            keys.add(stored, ResultSort::kNoSpecNumber, d);
            continue;
        }
        if (up && stored.intTenStatus == kTenLargest) {
            keys.add(stored, stored.intTdNum, d);
            continue;
        }
        typCALRES work = stored;
        const typTENINF& ten = work.usrTendon;
        const typTENDONKEY current{ten.intCode, ten.intMeCode, ten.intStaNo, work.intTdNum};
        const std::int16_t count = up ? catalog.SelectTendons(current, {ten.intCode, ten.intMeCode, ten.intStaNo, 9999})
                                      : catalog.SelectTendons(current, current);
        if (count == kDbFailed)
            break;

        std::int16_t outcome = kSpecNone;
        bool searched = false;
        if (count == 0) {
            stored.intTenStatus = kTenLargest;
        } else if (up && count == 1) {
            // Only the current specification is left in its type.
            if (runsOnIntoNextTypes(state, work)) {
                const std::int16_t next =
                    catalog.SelectTendons({ten.intCode, ten.intMeCode, static_cast<std::int16_t>(ten.intStaNo + 1), 0},
                                          {ten.intCode, ten.intMeCode, 9999, 9999});
                if (next == kDbFailed)
                    break;
                if (next == 0) {
                    stored.intTenStatus = kTenLargest;
                } else {
                    outcome = FindTendon(state, catalog, kForward, work);
                    searched = true;
                }
            } else {
                stored.intTenStatus = kTenLargest;
            }
        } else {
            if (ReadTendonRow(state, catalog, kForward, work) != 0)
                break;
            outcome = FindTendon(state, catalog, direction, work);
            searched = true;
        }
        if (searched) {
            if (outcome == kSpecReadError)
                break;
            if (outcome == kSpecFound) {
                work.intTenStatus = kTenNormal;
                work.intSpecShift = static_cast<std::int16_t>(work.intSpecShift + (up ? 1 : -1));
                stored = work;
            } else {
                stored.intTenStatus = kTenLargest;
            }
        }
        if (!up)
            stored.intTenStatus = kTenNormal;
        keys.add(stored, stored.intTdNum, d);
    }
    // Rows not reached after a failed selection keep their place in the
    // sorted order.
    for (; d < rowCount; ++d) {
        const typCALRES& stored = at(state.CalcRows, d);
        keys.add(stored, stored.intTenStatus == kTenNoSpec ? ResultSort::kNoSpecNumber : stored.intTdNum, d);
    }

    FillResultTable(state);
    return false;
}

// ---- Working tables ------------------------------------------------------------

void ResetWorkTables(AnchorState& state)
{
    state.IncAngles.clear();
    state.TmstCache.clear();
    state.TendonCache.clear();
    state.CalcRows.clear();
    state.CalcRowCount = 0;
    state.IncAngles.reserve(kInitialRoom);
    state.TmstCache.reserve(kInitialRoom);
    state.TendonCache.reserve(kInitialRoom);
    state.CalcRows.reserve(kInitialRoom);
}

bool BuildIncAngles(std::vector<float>& angles, float lower, float upper, float interval)
{
    angles.clear();
    if (lower > upper || interval < 0)
        return false;
    // An unset or damaged range would never reach its end.
    if (isNotEntered(lower) || isNotEntered(upper) || !std::isfinite(lower) || !std::isfinite(upper) ||
        !std::isfinite(interval))
        return false;

    float a = lower;
    while (true) {
        if (angles.size() >= kMaxTableEntries) {
            angles.clear();
            return false;
        }
        angles.push_back(formatAndReadBackSingle(static_cast<double>(a) + 0.04, "0.0"));
        if (a == upper)
            return true;
        const float next = formatAndReadBackSingle(a + interval, "0.0");
        if (!(next > a)) {
            // The step is too small to move the angle on.
            angles.clear();
            return false;
        }
        a = next;
        if (a > upper) {
            angles.push_back(formatAndReadBackSingle(static_cast<double>(upper) + 0.04, "0.0"));
            return true;
        }
    }
}

std::int16_t MethodKindOf(std::int16_t intCode, std::int16_t intMeCode, std::int16_t intStaNo)
{
    switch (MethodCodeOf(intCode, intMeCode)) {
    case kMethodSeee:
        return (intStaNo == 2 || intStaNo == 3) ? kKindSeeeTaUa : kKindSeee;
    case kMethodNm:
        return kKindNm;
    case kMethodAramid:
        return kKindAramid;
    case kMethodEgs:
        return kKindEgs;
    case kMethodShs:
        return kKindShs;
    case kMethodSuperFlotec:
        return kKindSuperFlotec;
    case kMethodKtb:
        return kKindKtb;
    case kMethodSslCe:
        return kKindSslCe;
    case kMethodKtbSc:
        return kKindKtbSc;
    case kMethodSuperMc:
        return kKindSuperMc;
    case kMethodEhd:
        return kKindEhd;
    case kMethodOpc:
        return kKindOpc;
    case kMethodPdg:
        return kKindPdg;
    case kMethodOps:
        return kKindOps;
    case kMethodVsl:
        return kKindVsl;
    case kMethodSslM:
        return kKindSslM;
    case kMethodSslP:
        return kKindSslP;
    case kMethodRsi:
        return kKindRsi;
    case kMethodKp:
        return kKindKp;
    case kMethodWedge:
        return kKindWedge;
    case kMethodQsa:
        return kKindQsa;
    default:
        return kKindOther;
    }
}

void SetMethodKind(typCALRES& row)
{
    row.intMethodKind = MethodKindOf(row.usrTendon.intCode, row.usrTendon.intMeCode, row.usrTendon.intStaNo);
}

std::int16_t FindMethodRows(AnchorState& state, CatalogCache& catalog, typCALRES& row)
{
    return findMethodRows(state, catalog, row, nullptr);
}

std::int16_t ReadTendonRow(AnchorState& state, CatalogCache& catalog, std::int16_t direction, typCALRES& row)
{
    // The specification is looked at where the catalogue holds it; only one
    // the working table does not hold yet is copied.
    const typTENDONINF* spec = nullptr;
    const std::int16_t read = direction == kForward ? catalog.ReadNextTendon(spec) : catalog.ReadPrevTendon(spec);
    if (read != kReadDone)
        return read;
    row.intTdNum = spec->intNum;
    const typTENDONKEY key = KeyOf(*spec);
    if (TendonIndex* index = TendonIndex::For(state.TendonCache)) {
        if (const auto found = index->find(key))
            row.intTendonNo = *found;
        else
            row.intTendonNo = index->place(*spec, key);
        return kReadDone;
    }
    for (std::size_t i = 0; i < state.TendonCache.size(); ++i) {
        if (KeyOf(state.TendonCache[i]) == key) {
            row.intTendonNo = static_cast<std::int16_t>(i);
            return kReadDone;
        }
    }
    row.intTendonNo = appendEntry(state.TendonCache, *spec);
    return kReadDone;
}

void AppendCalcRow(AnchorState& state, const typCALRES& row)
{
    appendEntry(state.CalcRows, row);
    state.CalcRowCount = static_cast<std::int16_t>(state.CalcRows.size());
}

// ---- The specification search --------------------------------------------------

std::int16_t FindTendon(AnchorState& state, CatalogCache& catalog, std::int16_t direction, typCALRES& row)
{
    while (true) {
        const std::int16_t before = row.intTendonNo;
        const std::int16_t read = ReadTendonRow(state, catalog, direction, row);
        if (read == kSpecReadError)
            return kSpecReadError;
        if (read != kReadDone)
            return kSpecNone;

        const typTENDONINF& spec = SpecOf(state, row);
        const bool otherMethod = spec.intCode != row.usrTendon.intCode || spec.intMeCode != row.usrTendon.intMeCode;
        if (spec.intStCode != row.usrTendon.intStaNo && detail::digitValue(MethodRowOf(state, row).strIntFlg) == 0) {
            // The type ends here: the row stays on the last specification
            // it pointed at.
            row.intTendonNo = before;
            return kSpecNone;
        }
        if (otherMethod)
            return kSpecNone;

        row.intLaCase = 1;
        row.intLsaCase = 1;
        row.usrTendon.intStaNo = spec.intStCode;
        if (detail::digitValue(spec.strFlg) != 1)
            continue;
        if (!IsSpecUsable(state, spec))
            continue;
        if (CheckMethod(state, catalog, row) == kSpecAdopted)
            return kSpecFound;
    }
}

bool IsSpecUsable(const AnchorState& state, const typTENDONINF& spec)
{
    if (MethodCodeOf(spec.intCode, spec.intMeCode) == kMethodSeee && (spec.intStCode == 3 || spec.intStCode == 4)) {
        const typTENDONMINLEN& m = at(spec.usrMinLen, state.CurrentAncData.bytBindType);
        return m.intMan != 0 && m.intFix != 0 && m.intRng != 0;
    }
    return true;
}

std::int16_t CheckMethod(AnchorState& state, CatalogCache& catalog, typCALRES& row)
{
    const typTENINF& t = row.usrTendon;
    const CriteriaTables& k = state.Criteria;
    switch (MethodCodeOf(t.intCode, t.intMeCode)) {
    case kMethodSeee:
        // Chosen by the tendon type of the specification being tried.
        if (t.intStaNo == 2 || t.intStaNo == 3)
            return CheckSeeeAnchor(state, row);
        return CheckStandardAnchor(state, row);
    case kMethodKtb:
        return CheckUnitAnchor(state, catalog, row, k.pusrIniKTB.sngMinSpace, k.pusrIniKTB.sngMaxSpace);
    case kMethodSslCe:
        return CheckBearingAnchor(state, row, kKindSslCe);
    case kMethodSuperMc:
        return CheckUnitAnchor(state, catalog, row, k.pusrIniSUPERMC.sngMinSpace, k.pusrIniSUPERMC.sngMaxSpace);
    case kMethodOpc:
        return CheckOpcAnchor(state, row);
    case kMethodSslM:
        return CheckExpansionAnchor(state, row, kKindSslM);
    case kMethodSslP:
        return CheckExpansionAnchor(state, row, kKindSslP);
    case kMethodRsi:
        return CheckRsiAnchor(state, row);
    case kMethodWedge:
        return CheckWedgeAnchor(state, row);
    case kMethodQsa:
        return CheckBearingAnchor(state, row, kKindQsa);
    default:
        return CheckStandardAnchor(state, row);
    }
}

} // namespace tarvek::anchor::basCal
