/*
 * Supplies the default tables, converts tables to and from comma-separated text, and moves that
 * text between the library and the host's profile. Single entries are read and set through one
 * bounds-checked lookup, so an unknown table or index reads 0 or changes nothing. Loading fetches
 * the strings first and the tables follow from them; committing goes the other way, from tables to
 * strings to profile. Saving writes the strings alone, so edited tables reach the profile only
 * once the strings have been rebuilt.
 */
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include "platform/cadhost/engine/ProgramServices.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace tarvek::cad::slope {

namespace {

RocknetTables rocknetMakeDefaults()
{
    RocknetTables t;
    constexpr std::array<int, kRocknetRopeKinds> ltype = {2, 0, 0, 1, 1, 3};
    // One row per pattern, unlike the line types and file indexes beside it, which are the same
    // for all patterns.
    constexpr RocknetTable<kRocknetRopeKinds> spec = {{{0, 0, 0, 0, 0, 0},
                                                       {2, 2, 2, 0, 0, 1},
                                                       {2, 2, 2, 0, 0, 2},
                                                       {1, 1, 1, 0, 0, 1},
                                                       {2, 2, 2, 0, 0, 2},
                                                       {3, 3, 3, 1, 1, 3}}};
    constexpr std::array<int, kRocknetPartKinds> file = {0, 1, 2, 0, 1, 0, 0, 0, 0};
    constexpr std::array<int, kRocknetPartKinds> coverOn = {1, 1, 0, 1, 1, 1, 1, 0, 0};
    for (int p = 0; p < kRocknetPatternCount; ++p) {
        t.ltype[p] = ltype;
        t.kikakuId1[p] = spec[p];
        t.kikakuId2[p] = file;
        // Patterns 0 to 2 start with the rope-end clip, the post and the turnbuckle off, the zeros
        // at 2, 7 and 8 of coverOn; the other patterns start with all nine parts on.
        if (p < 3)
            t.buhinOn[p] = coverOn;
        else
            t.buhinOn[p].fill(1);
        t.buhinSize[p].fill(1);
    }
    return t;
}

// Gives a pointer into the table, or null when either index is outside it, so that reading and
// writing share one bounds check.
template <int Columns> int* rocknetEntry(RocknetTable<Columns>& table, int pattern, int index)
{
    if (pattern < 0 || pattern >= kRocknetPatternCount || index < 0 || index >= Columns)
        return nullptr;
    return &table[pattern][index];
}

int* rocknetEntry(RocknetTables& tables, int table, int pattern, int index)
{
    switch (table) {
    case kRocknetTableLinetype:
        // The column count has to be spelled out: std::array's size is a size_t, and an int
        // template parameter cannot be deduced from it.
        return rocknetEntry<kRocknetRopeKinds>(tables.ltype, pattern, index);
    case kRocknetTableRopeSpec:
        return rocknetEntry<kRocknetRopeKinds>(tables.kikakuId1, pattern, index);
    case kRocknetTablePartFile:
        return rocknetEntry<kRocknetPartKinds>(tables.kikakuId2, pattern, index);
    case kRocknetTablePartOn:
        return rocknetEntry<kRocknetPartKinds>(tables.buhinOn, pattern, index);
    case kRocknetTablePartSize:
        return rocknetEntry<kRocknetPartKinds>(tables.buhinSize, pattern, index);
    default:
        return nullptr;
    }
}

bool rocknetIsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The leading integer of one piece: blanks skipped, an optional sign, then
// digits. nullopt when there are no digits (the piece reads 0); `tooLarge`
// when the digits pass 32 bits.
std::optional<long long> rocknetLeadingInteger(std::string_view piece, bool& tooLarge)
{
    tooLarge = false;
    std::size_t i = 0;
    while (i < piece.size() && rocknetIsBlank(piece[i]))
        ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '-' || piece[i] == '+')) {
        negative = piece[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) {
        any = true;
        // Once the limit is passed, further digits are consumed but not added, so a piece of any
        // length cannot overflow the long long.
        if (!tooLarge) {
            value = value * 10 + (piece[i] - '0');
            // One more than the maximum is let through because the sign is not applied yet:
            // 2147483648 is valid only as -2147483648, which the test after the negation decides.
            if (value > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1)
                tooLarge = true;
        }
    }
    // A lone sign ends here as well. Text after the digits is ignored, so "12x" reads 12.
    if (!any)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        tooLarge = true;
    return value;
}

} // namespace

const RocknetTables& RocknetDefaultTables()
{
    // Built at the first call and shared afterwards; new libraries copy their tables from it, and
    // the parser takes its replacement values from it.
    static const RocknetTables defaults = rocknetMakeDefaults();
    return defaults;
}

int RocknetTableColumns(int table)
{
    switch (table) {
    case kRocknetTableLinetype:
    case kRocknetTableRopeSpec:
        return kRocknetRopeKinds;
    case kRocknetTablePartFile:
    case kRocknetTablePartOn:
    case kRocknetTablePartSize:
        return kRocknetPartKinds;
    default:
        return 0;
    }
}

int RocknetTableValue(const RocknetTables& tables, int table, int pattern, int index)
{
    // The cast only lets a read use the same lookup as a write; nothing is changed through this
    // pointer.
    const int* entry = rocknetEntry(const_cast<RocknetTables&>(tables), table, pattern, index);
    return entry ? *entry : 0;
}

void SetRocknetTableValue(RocknetTables& tables, int table, int pattern, int index, int value)
{
    if (int* entry = rocknetEntry(tables, table, pattern, index))
        *entry = value;
}

bool RocknetTableValueInRange(int table, int value)
{
    switch (table) {
    case kRocknetTableLinetype:
        return value >= -1;
    case kRocknetTableRopeSpec:
        return value >= 0 && value <= 3;
    case kRocknetTablePartFile:
        return value >= 0;
    case kRocknetTablePartOn:
        return value == 0 || value == 1;
    case kRocknetTablePartSize:
        return value >= 0 && value <= 2;
    default:
        return false;
    }
}

const std::array<std::string, kRocknetTableCount>& RocknetInitialProfileStrings()
{
    // These texts hold the same values as rocknetMakeDefaults and must change together with it. An
    // absent profile key is parsed from here, while an out-of-range value is replaced from the
    // default tables, so a difference would give two sets of defaults.
    static const std::array<std::string, kRocknetTableCount> initial = {
        "2,0,0,1,1,3, 2,0,0,1,1,3, 2,0,0,1,1,3, 2,0,0,1,1,3, 2,0,0,1,1,3, 2,0,0,1,1,3",
        "0,0,0,0,0,0, 2,2,2,0,0,1, 2,2,2,0,0,2, 1,1,1,0,0,1, 2,2,2,0,0,2, 3,3,3,1,1,3",
        "0,1,2,0,1,0,0,0,0, 0,1,2,0,1,0,0,0,0, 0,1,2,0,1,0,0,0,0, 0,1,2,0,1,0,0,0,0, 0,1,2,0,1,0,0,0,0, "
        "0,1,2,0,1,0,0,0,0",
        "1,1,0,1,1,1,1,0,0, 1,1,0,1,1,1,1,0,0, 1,1,0,1,1,1,1,0,0, 1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1,  "
        "1,1,1,1,1,1,1,1,1",
        "1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1, "
        "1,1,1,1,1,1,1,1,1"};
    return initial;
}

void ParseRocknetTableText(std::string_view text, int table, RocknetTables& tables)
{
    const int columns = RocknetTableColumns(table);
    if (columns == 0)
        return;
    std::size_t pos = 0;
    for (int p = 0; p < kRocknetPatternCount; ++p) {
        for (int c = 0; c < columns; ++c) {
            // Pieces fill the table row by row. For the size table "1,7,x" sets 1, then the
            // default 1 because 7 is outside 0..2, then 0 because x is no number; the remaining
            // entries keep what they had.
            const std::size_t comma = text.find(',', pos);
            const std::string_view piece =
                text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
            bool tooLarge = false;
            const std::optional<long long> read = rocknetLeadingInteger(piece, tooLarge);
            // A piece without digits skips the range test, which is sound because 0 is within the
            // range of each table.
            int value = 0;
            if (read) {
                // A value beyond 32 bits is changed by this cast, so tooLarge must be tested as
                // well: the changed value could happen to fall inside the range.
                value = static_cast<int>(*read);
                if (tooLarge || !RocknetTableValueInRange(table, value))
                    value = RocknetTableValue(RocknetDefaultTables(), table, p, c);
            }
            SetRocknetTableValue(tables, table, p, c, value);
            if (comma == std::string_view::npos)
                return;
            // After a trailing comma this equals the text's length, where substr still gives an
            // empty piece, which reads 0.
            pos = comma + 1;
        }
    }
}

std::string MakeRocknetTableText(const RocknetTables& tables, int table)
{
    // An unknown table has 0 columns and so gives an empty text.
    const int columns = RocknetTableColumns(table);
    std::string text;
    for (int p = 0; p < kRocknetPatternCount; ++p)
        for (int c = 0; c < columns; ++c) {
            if (!text.empty())
                text += ',';
            text += std::to_string(RocknetTableValue(tables, table, p, c));
        }
    return text;
}

RocknetLibrary::RocknetLibrary()
    : dataFolder([] {
          // The running services are looked up at each call, not once when the library is made.
          // Without them the folder is empty and the save names no failed values.
          const ProgramServices* services = ProgramServices::Current();
          return services ? services->UserDataDir() : std::filesystem::path();
      }),
      saveProfile([] {
          ProgramServices* services = ProgramServices::Current();
          return services ? services->SaveProfile() : std::vector<std::string>();
      })
{
}

// Defined here because the header only forward-declares CCom130Setting, and deleting the
// unique_ptr's object needs the complete type.
RocknetLibrary::~RocknetLibrary() = default;

CCom130Setting& RocknetLibrary::Setting()
{
    // Made at the first use; later calls return the same object with whatever the previous run
    // left in it.
    if (!setting_)
        setting_ = std::make_unique<CCom130Setting>(*this);
    return *setting_;
}

void LoadRocknetProfile(RocknetLibrary& library, const AppProfile& profile)
{
    const auto& initial = RocknetInitialProfileStrings();
    for (int t = 0; t < kRocknetTableCount; ++t)
        library.profileStrings[t] =
            profile.GetProfileString(kRocknetProfileSection, kRocknetProfileKeys[t], initial[t]);
    CCom130Setting::ParseProfString(library);
}

void SaveRocknetProfile(const RocknetLibrary& library, AppProfile& profile)
{
    for (int t = 0; t < kRocknetTableCount; ++t)
        profile.WriteProfileString(kRocknetProfileSection, kRocknetProfileKeys[t], library.profileStrings[t]);
}

std::vector<std::string> CommitRocknetTables(RocknetLibrary& library, const RocknetTables& edited)
{
    // The tables have to be in place before the strings are rebuilt from them, and the strings
    // before they are written.
    library.tables = edited;
    CCom130Setting::MakeProfString(library);
    // Without an attached profile the edit still holds for the session, and the empty result looks
    // the same as a complete save.
    if (!library.profile)
        return {};
    SaveRocknetProfile(library, *library.profile);
    return library.saveProfile ? library.saveProfile() : std::vector<std::string>();
}

void AttachRocknetProfile(CommandEntry& entry, std::shared_ptr<RocknetLibrary> library, AppProfile* profile)
{
    library->profile = profile;
    // The hook already on the entry is moved into the new one and runs first. The shared pointer
    // keeps the library alive as long as the hooks exist, whereas profile is a bare pointer
    // dereferenced when they run, so it must not be null.
    entry.onLoaded = [before = std::move(entry.onLoaded), library, profile] {
        if (before)
            before();
        LoadRocknetProfile(*library, *profile);
    };
    entry.onClosing = [before = std::move(entry.onClosing), library, profile] {
        if (before)
            before();
        SaveRocknetProfile(*library, *profile);
    };
}

} // namespace tarvek::cad::slope
