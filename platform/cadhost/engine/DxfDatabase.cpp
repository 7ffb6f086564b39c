// The DXF database in memory: its releases, the widths of integer groups,
// an entity's groups, DXF's comparison of names, and the tables and blocks
// found by name. The numbers' texts are in DxfNumbers.cpp, the writer in
// DxfWriter.cpp (DxfWriterKit.h).

#include "platform/cadhost/engine/DxfDatabase.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {

namespace {

struct DxfDbVersionName {
    DxfVersion version;
    const char* name;
};

// Searched in both directions, by release and by name. A release added to the enum needs a row
// here, or DxfVersionName gives it the fallback "AC1021" and its name is not recognised.
constexpr std::array<DxfDbVersionName, 9> kDxfDbVersionNames{{
    {DxfVersion::AC1009, "AC1009"},
    {DxfVersion::AC1012, "AC1012"},
    {DxfVersion::AC1014, "AC1014"},
    {DxfVersion::AC1015, "AC1015"},
    {DxfVersion::AC1018, "AC1018"},
    {DxfVersion::AC1021, "AC1021"},
    {DxfVersion::AC1024, "AC1024"},
    {DxfVersion::AC1027, "AC1027"},
    {DxfVersion::AC1032, "AC1032"},
}};

// Changes ASCII letters only and ignores the locale. The bytes of multi-byte UTF-8 characters lie
// outside A to Z and pass unchanged, so Japanese names stay whole.
char dxfDbLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

template <typename T> T* dxfDbFindByName(std::vector<T>& items, std::string_view name)
{
    for (T& item : items) {
        if (DxfNameEqual(item.name, name)) {
            return &item;
        }
    }
    return nullptr;
}

// The UTF-8 code point at s[i] (well-formed, of length n).

} // namespace

const char* DxfVersionName(DxfVersion version)
{
    for (const DxfDbVersionName& v : kDxfDbVersionNames) {
        if (v.version == version) {
            return v.name;
        }
    }
    return "AC1021";
}

// Names are matched byte for byte, case included: "AC1015" is found, "ac1015" gives nullopt.
std::optional<DxfVersion> DxfVersionFromName(std::string_view name)
{
    for (const DxfDbVersionName& v : kDxfDbVersionNames) {
        if (name == v.name) {
            return v.version;
        }
    }
    // The releases before R12 that wrote DXF with a $ACADVER: R2.5, R2.6,
    // R9 and R10.
    for (std::string_view older : {"AC1002", "AC1003", "AC1004", "AC1006"}) {
        if (name == older) {
            return DxfVersion::AC1009;
        }
    }
    return std::nullopt;
}

int DxfIntegerBits(int code)
{
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 299) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070)) {
        return 16;
    }
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071) {
        return 32;
    }
    if (code >= 160 && code <= 169) {
        return 64;
    }
    return 0;
}

// For code 70 (16 bits) 40000 does not fit; for code 90 (32 bits) it does. Codes of 64 bits or of
// no integer width take any long long.
bool DxfIntegerFits(int code, long long value)
{
    switch (DxfIntegerBits(code)) {
    case 16:
        return value >= -32768 && value <= 32767;
    case 32:
        return value >= -2147483648LL && value <= 2147483647LL;
    default:
        return true;
    }
}

std::string DxfIntegerRange(int code)
{
    switch (DxfIntegerBits(code)) {
    case 16:
        return "16 ビットの整数（-32768 から 32767 まで）";
    case 32:
        return "32 ビットの整数（-2147483648 から 2147483647 まで）";
    default:
        return "64 ビットの整数";
    }
}

// Walks the groups in order and returns the first match, so of a code that repeats, such as the 10
// of each LWPOLYLINE vertex, only the first is reached. The pointer holds only until `groups` is
// changed.
const DxfGroup* DxfEntity::Find(int code) const
{
    for (const DxfGroup& g : groups) {
        if (g.code == code) {
            return &g;
        }
    }
    return nullptr;
}

double DxfEntity::GetDouble(int code, double def) const
{
    const DxfGroup* g = Find(code);
    // The default stands in for a missing group and also for text that is not a number.
    return g ? DxfParseNumber(g->value).value_or(def) : def;
}

long long DxfEntity::GetInt(int code, long long def) const
{
    const DxfGroup* g = Find(code);
    // Here the default covers only a missing group: a group whose text starts with no digits gives
    // 0, as strtoll does.
    return g ? DxfLeadingInt(g->value) : def;
}

std::string DxfEntity::GetString(int code, std::string def) const
{
    const DxfGroup* g = Find(code);
    return g ? g->value : def;
}

// Must fold letters exactly as DxfNameEqual does, since the block index finds by this key and then
// confirms with that comparison.
std::string DxfNameKey(std::string_view name)
{
    std::string key(name);
    for (char& c : key) {
        c = dxfDbLower(c);
    }
    return key;
}

bool DxfNameEqual(std::string_view a, std::string_view b)
{
    // Folding case never changes the length, so names of different lengths cannot be equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (dxfDbLower(a[i]) != dxfDbLower(b[i])) {
            return false;
        }
    }
    return true;
}

// These entries exist before a file or a drawing adds its own. An added entry of the same name
// replaces the one here instead of making a second, and a default DxfLayer can refer to
// "Continuous" at once.
DxfDatabase::DxfDatabase()
{
    lineTypes.push_back({"ByBlock", "", {}});
    lineTypes.push_back({"ByLayer", "", {}});
    lineTypes.push_back({"Continuous", "Solid line", {}});
    DxfLayer zero;
    zero.name = "0";
    layers.push_back(zero);
    DxfTextStyle standard;
    standard.name = "Standard";
    styles.push_back(standard);
}

const DxfHeaderVariable* DxfDatabase::FindHeader(std::string_view name) const
{
    for (const DxfHeaderVariable& v : header) {
        if (DxfNameEqual(v.name, name)) {
            return &v;
        }
    }
    return nullptr;
}

// A variable already present keeps its place and spelling and gets only new values; a new one goes
// to the end.
void DxfDatabase::SetHeader(std::string name, std::vector<DxfGroup> values)
{
    for (DxfHeaderVariable& v : header) {
        if (DxfNameEqual(v.name, name)) {
            v.values = std::move(values);
            return;
        }
    }
    header.push_back({std::move(name), std::move(values)});
}

void DxfDatabase::SetHeaderPoint(std::string name, double x, double y)
{
    // DxfNumber throws for a value that is not finite before SetHeader runs, so the header is then
    // unchanged.
    SetHeader(std::move(name), {{10, DxfNumber(x)}, {20, DxfNumber(y)}});
}

void DxfDatabase::SetHeaderPoint3(std::string name, double x, double y, double z)
{
    SetHeader(std::move(name), {{10, DxfNumber(x)}, {20, DxfNumber(y)}, {30, DxfNumber(z)}});
}

DxfLineType* DxfDatabase::FindLineType(std::string_view name)
{
    return dxfDbFindByName(lineTypes, name);
}

const DxfLineType* DxfDatabase::FindLineType(std::string_view name) const
{
    // The cast only lets the shared search template be used; it changes nothing, and the result is
    // const again.
    return dxfDbFindByName(const_cast<std::vector<DxfLineType>&>(lineTypes), name);
}

DxfLayer* DxfDatabase::FindLayer(std::string_view name)
{
    return dxfDbFindByName(layers, name);
}

const DxfLayer* DxfDatabase::FindLayer(std::string_view name) const
{
    return dxfDbFindByName(const_cast<std::vector<DxfLayer>&>(layers), name);
}

DxfTextStyle* DxfDatabase::FindStyle(std::string_view name)
{
    return dxfDbFindByName(styles, name);
}

const DxfTextStyle* DxfDatabase::FindStyle(std::string_view name) const
{
    return dxfDbFindByName(const_cast<std::vector<DxfTextStyle>&>(styles), name);
}

DxfBlock* DxfDatabase::FindBlock(std::string_view name)
{
    return const_cast<DxfBlock*>(FindBlockIndexed(name));
}

const DxfBlock* DxfDatabase::FindBlock(std::string_view name) const
{
    return FindBlockIndexed(name);
}

// Looks the name up in an index that is brought up to date first, then checks the hit against the
// block itself. The index is mutable state changed under const, so even const look-ups must not
// run at the same time on one database.
const DxfBlock* DxfDatabase::FindBlockIndexed(std::string_view name) const
{
    const auto take = [&] {
        // Fewer blocks than were indexed means some were removed, so the stored positions cannot
        // be relied on and the index starts again from nothing.
        if (blocks.size() < blockIndexed_) {
            blockIndex_.clear();
            blockIndexed_ = 0;
        }
        for (; blockIndexed_ < blocks.size(); ++blockIndexed_) {
            // emplace leaves an existing key alone, so of two blocks with one name the first is
            // found.
            blockIndex_.emplace(DxfNameKey(blocks[blockIndexed_].name), blockIndexed_);
        }
    };
    const std::string key = DxfNameKey(name);
    // The second round runs only after a stale hit, on an index built anew from the current names.
    for (int attempt = 0; attempt < 2; ++attempt) {
        take();
        const auto it = blockIndex_.find(key);
        if (it == blockIndex_.end()) {
            return nullptr;
        }
        if (it->second < blocks.size() && DxfNameEqual(blocks[it->second].name, name)) {
            return &blocks[it->second];
        }
        // Changed in place since it was taken in: built again.
        blockIndex_.clear();
        blockIndexed_ = 0;
    }
    return nullptr;
}

DxfLineType& DxfDatabase::AddLineType(DxfLineType lineType)
{
    if (DxfLineType* existing = FindLineType(lineType.name)) {
        // The stored spelling is copied over before the move, so adding "CONTINUOUS" replaces the
        // pattern of "Continuous" but not its name. The reference returned is into the vector and
        // may dangle once another line type is added.
        lineType.name = existing->name;
        *existing = std::move(lineType);
        return *existing;
    }
    lineTypes.push_back(std::move(lineType));
    return lineTypes.back();
}

DxfLayer& DxfDatabase::AddLayer(DxfLayer layer)
{
    if (DxfLayer* existing = FindLayer(layer.name)) {
        layer.name = existing->name;
        *existing = std::move(layer);
        return *existing;
    }
    layers.push_back(std::move(layer));
    return layers.back();
}

DxfBlock& DxfDatabase::AddBlock(DxfBlock block)
{
    // A free name is kept as it is. With "DOOR" and "DOOR_2" taken, another "DOOR" becomes
    // "DOOR_3"; a block without a name tries "BLOCK", then "BLOCK_2".
    const std::string stem = block.name.empty() ? std::string("BLOCK") : block.name;
    std::string name = stem;
    for (int n = 2; FindBlock(name) != nullptr || name.empty(); ++n) {
        name = stem + "_" + std::to_string(n);
    }
    block.name = name;
    blocks.push_back(std::move(block));
    return blocks.back();
}

// Entries are not compared, so the same picture added twice gets two indices. An IMAGE refers to
// its definition by position, so removing or reordering entries would break those references.
int DxfDatabase::AddImageDef(DxfImageDef def)
{
    imageDefs.push_back(std::move(def));
    return static_cast<int>(imageDefs.size()) - 1;
}

// Replaces the whole style, not just the fields that were set: those left at their defaults
// overwrite the old values too.
DxfTextStyle& addStyle(DxfDatabase& db, DxfTextStyle style)
{
    if (DxfTextStyle* existing = db.FindStyle(style.name)) {
        style.name = existing->name;
        *existing = std::move(style);
        return *existing;
    }
    db.styles.push_back(std::move(style));
    return db.styles.back();
}

} // namespace tarvek::cad
