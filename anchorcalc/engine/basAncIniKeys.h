// The criteria files as key tables: every file is described once, as the
// list of its entries, and read and written by the one table (basAncIni.cpp
// holds the files' readers and writers, basAncIniKeys.cpp the tables).
#pragma once

#include "anchorcalc/engine/CriteriaIniFile.h"
#include "anchorcalc/engine/CriteriaTables.h"
#include "common/MessageSink.h"
#include "common/vb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::anchor::basAncIni::keys {
namespace fs = std::filesystem;
using namespace criteria_ini;

// --- Key tables ----------------------------------------------------------------
// Every file is described once, as the list of its entries in the order the
// reader reads them. The writer writes the entries marked `written`, in the
// same order, from the same places of the table; heads, kind names,
// N-values, the cohesion factor and the reference texts of the required
// files are read only.

enum class Kind {
    Texts,      // up to `count` texts
    Numbers,    // `count` numbers (with `exact` a shorter list fails)
    LeadingInt, // the leading whole number of the first value (N-values)
    Flag,       // "する" 1 / "しない" 0
    Fixed,      // a constant written before the values (never read)
};

template <class T> struct Key {
    Kind kind;
    std::string section;
    std::string key;
    std::size_t count = 1;
    bool exact = true;
    bool written = false;
    std::function<std::string&(T&, std::size_t)> text{};
    std::function<float&(T&, std::size_t)> number{};
    std::function<std::int16_t&(T&, std::size_t)> integer{};
    std::string fixed{};
};

template <class T> using Keys = std::vector<Key<T>>;

template <class T>
Key<T> texts(std::string section, std::string key, std::size_t upTo, std::function<std::string&(T&, std::size_t)> place)
{
    return {Kind::Texts, std::move(section), std::move(key), upTo, false, false, std::move(place)};
}

// A text of a self-creating file, which is written whole.
template <class T> Key<T> ownText(std::string section, std::string key, std::function<std::string&(T&)> place)
{
    Key<T> k{Kind::Texts, std::move(section), std::move(key), 1, true, true};
    k.text = [place = std::move(place)](T& t, std::size_t) -> std::string& { return place(t); };
    return k;
}

template <class T>
Key<T> numbers(std::string section, std::string key, std::size_t count, bool exact,
               std::function<float&(T&, std::size_t)> place, bool written = true)
{
    Key<T> k{Kind::Numbers, std::move(section), std::move(key), count, exact, written};
    k.number = std::move(place);
    return k;
}

template <class T>
Key<T> number(std::string section, std::string key, std::function<float&(T&)> place, bool written = true)
{
    return numbers<T>(
        std::move(section), std::move(key), 1, true,
        [place = std::move(place)](T& t, std::size_t) -> float& { return place(t); }, written);
}

template <class T> Key<T> flag(std::string section, std::string key, std::function<std::int16_t&(T&)> place)
{
    Key<T> k{Kind::Flag, std::move(section), std::move(key), 1, true, true};
    k.integer = [place = std::move(place)](T& t, std::size_t) -> std::int16_t& { return place(t); };
    return k;
}

template <class T> Key<T> fixed(std::string section, std::string key, std::string value)
{
    Key<T> k{Kind::Fixed, std::move(section), std::move(key), 1, true, true};
    k.fixed = std::move(value);
    return k;
}

// "文献" and "版" of a reference section (read only).
template <class T>
void reference(Keys<T>& keys, const std::string& section, std::function<std::string&(T&)> title,
               std::function<std::string&(T&)> edition)
{
    keys.push_back(texts<T>(section, "文献", 1, [title](T& t, std::size_t) -> std::string& { return title(t); }));
    keys.push_back(texts<T>(section, "版", 1, [edition](T& t, std::size_t) -> std::string& { return edition(t); }));
}

// Section suffix of each unit set in most files: "仮設" and "仮設SI".
constexpr std::array<std::string_view, 2> kUnitSuffix{"", "SI"};

inline std::string unitSection(std::string_view base, int unit)
{
    return std::string(base) + std::string(kUnitSuffix[static_cast<std::size_t>(unit)]);
}

inline std::string numbered(std::string_view stem, std::size_t i)
{
    return std::string(stem) + std::to_string(i + 1);
}

constexpr std::string_view kHeadSection = "グラウトの設計基準強度";
constexpr std::string_view kRsiSection = "インジェクションパイプとグラウトの許容付着力";

// --- The key tables of the files (basAncIniKeys.cpp) ---------------------------

const Keys<typIniTaikatai>& taikataiKeys();
const Keys<typIniSK00>& sk00Keys();
const Keys<typIniSK01>& sk01Keys();
const Keys<typIniSK02>& sk02Keys();
const Keys<typIniSK03>& sk03Keys();
const Keys<typIniSK1>& sk1Keys();
const Keys<typIniSK3>& sk3Keys();
const Keys<typIniSK4>& sk4Keys();
const Keys<std::array<typIniSK5, 2>>& sk5Keys();
const Keys<std::int16_t>& m1Keys();
// M_2.ini (body length, with the re-calculation flag) and M_3.ini (free
// length) share their record.
Keys<typM2l> lengthKeys(const std::string& section, bool withReCal);
const Keys<typM2l>& m2Keys();
const Keys<typM2l>& m3Keys();
const Keys<typIniSK05>& sk05Keys();
const Keys<typIniSK06>& sk06Keys();
const Keys<typIniSK07>& sk07Keys();
const Keys<typIniSK08>& sk08Keys();
// SK_09.ini holds the SI places only.
const Keys<typIniSK03>& sk09Keys();
const Keys<typM0l>& m0Keys();
const Keys<std::array<float, 3>>& rsiTtaKeys();

// --- Reading and writing by a key table ------------------------------------------

template <class T>
std::int16_t readRequired(T& t, const fs::path& dataDir, std::string_view name, const Keys<T>& keys, MessageSink& sink)
{
    RequiredFile f(dataDir, name, sink);
    if (!f.open()) {
        return 1;
    }
    for (const Key<T>& k : keys) {
        bool ok = true;
        switch (k.kind) {
        case Kind::Texts:
            ok = f.texts(k.section, k.key, k.count, [&](std::size_t i, const std::string& v) { k.text(t, i) = v; });
            break;
        case Kind::Numbers:
            ok = f.numbers(k.section, k.key, k.count, k.exact, [&](std::size_t i, float v) { k.number(t, i) = v; });
            break;
        case Kind::LeadingInt:
            ok = f.leadingInteger(k.section, k.key, k.integer(t, 0));
            break;
        case Kind::Flag:
            ok = f.flag(k.section, k.key, k.integer(t, 0));
            break;
        case Kind::Fixed:
            break;
        }
        if (!ok) {
            return 1;
        }
    }
    return 0;
}

template <class T> bool readOwn(T& t, SelfCreatingFile& f, const Keys<T>& keys)
{
    for (const Key<T>& k : keys) {
        if (k.kind == Kind::Texts) {
            k.text(t, 0) = f.text(k.section, k.key);
        } else if (k.kind == Kind::Numbers && !f.number(k.section, k.key, k.number(t, 0))) {
            return false;
        }
    }
    return true;
}

template <class T> EntryList entriesOf(const T& table, const Keys<T>& keys)
{
    T t = table; // the places hand out references into a table of their own
    EntryList entries;
    for (const Key<T>& k : keys) {
        if (!k.written) {
            continue;
        }
        std::string value;
        switch (k.kind) {
        case Kind::Texts:
            value = k.text(t, 0);
            break;
        case Kind::Numbers:
            for (std::size_t i = 0; i < k.count; ++i) {
                if (i > 0) {
                    value += ',';
                }
                value += vb::CStr(k.number(t, i));
            }
            break;
        case Kind::Flag:
            value = flagText(k.integer(t, 0));
            break;
        case Kind::Fixed:
            value = k.fixed;
            break;
        case Kind::LeadingInt:
            continue;
        }
        entries.push_back({k.section, k.key, std::move(value)});
    }
    return entries;
}

template <class File>
std::int16_t readSelf(typename File::Table& t, const fs::path& dataDir, MessageSink& sink,
                      typename File::Table (*builtIn)(), const Keys<typename File::Table>& keys)
{
    const fs::path path = fileIn(dataDir, File::kName);
    if (!isFile(path)) {
        t = builtIn();
        writeSelfCreating(dataDir, File::kName, File::Entries(t), nullptr);
        return 0;
    }
    SelfCreatingFile file(path, sink);
    if (!file.open()) {
        return 1;
    }
    return readOwn(t, file, keys) ? 0 : 1;
}

} // namespace tarvek::anchor::basAncIni::keys
