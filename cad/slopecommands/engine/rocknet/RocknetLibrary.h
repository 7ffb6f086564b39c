#pragma once
// What the rockfall-net commands share while the library is loaded: the
// per-pattern tables (line types, rope and net specifications, which
// accessory parts are drawn, which parts file and which size each part
// uses), the five profile strings the tables travel in between sessions,
// the parts file lists by kind, and the drawing command's own settings
// object.
//
// A pattern id is net type x 3 + size class: 0..2 cover type (覆式), 3..5
// pocket type (ポケット式). Rope kinds (the six-wide tables): 0 hanging rope,
// 1 vertical main, 2 horizontal main, 3 vertical auxiliary, 4 horizontal
// auxiliary, 5 wire net. Part kinds (the nine-wide tables): 0 cross clip
// (main), 1 cross clip (auxiliary), 2 cross clip (rope end), 3 grip (main
// and hanging), 4 grip (auxiliary), 5 anchor, 6 joining coil, 7 post,
// 8 turnbuckle.
//
// The tables are filled with their defaults once, when the library state is
// made; making a settings object does not reset them (the accessory command
// makes one per element, and an edit of the session would be lost).
//
// Profile strings: the values row by row, pattern 0 first, decimal integers
// separated by ",". Reading is forgiving of blanks but sound about values: a
// sign is read (line type -1 is "the first of the host's list" and was
// written so), a value outside its table's range or beyond 32 bits keeps
// the entry's default, anything that is no number reads 0, a short string
// changes only the leading entries and a long one's surplus is ignored.

#include "common/MessageSink.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad::slope {

class CCom130Setting;
class RocknetWindows;
struct RocknetAccessoryMemory;

inline constexpr int kRocknetPatternCount = 6;
inline constexpr int kRocknetRopeKinds = 6;
inline constexpr int kRocknetPartKinds = 9;

// Table numbers, in the order the profile strings are read.
inline constexpr int kRocknetTableLinetype = 0;
inline constexpr int kRocknetTableRopeSpec = 1;
inline constexpr int kRocknetTablePartFile = 2;
inline constexpr int kRocknetTablePartOn = 3;
inline constexpr int kRocknetTablePartSize = 4;
inline constexpr int kRocknetTableCount = 5;

// Part kinds by name.
inline constexpr int kRocknetPartClipMain = 0;
inline constexpr int kRocknetPartClipSub = 1;
inline constexpr int kRocknetPartClipEnd = 2;
inline constexpr int kRocknetPartGripMain = 3;
inline constexpr int kRocknetPartGripSub = 4;
inline constexpr int kRocknetPartAnchor = 5;
inline constexpr int kRocknetPartCoil = 6;
inline constexpr int kRocknetPartPost = 7;
inline constexpr int kRocknetPartTurnbuckle = 8;

template <int Columns> using RocknetTable = std::array<std::array<int, Columns>, kRocknetPatternCount>;

struct RocknetTables {
    RocknetTable<kRocknetRopeKinds> ltype{};     // line-type number; -1 the host's first
    RocknetTable<kRocknetRopeKinds> kikakuId1{}; // 0..3 into the rope (kinds 0-4) or net (kind 5) names
    RocknetTable<kRocknetPartKinds> kikakuId2{}; // index into the kind's parts file list
    RocknetTable<kRocknetPartKinds> buhinOn{};   // 1 drawn, 0 not
    RocknetTable<kRocknetPartKinds> buhinSize{}; // 0 large (1.5), 1 medium (1.0), 2 small (0.5)

    bool operator==(const RocknetTables&) const = default;
};

// The factory defaults.
const RocknetTables& RocknetDefaultTables();

// Columns of table `table` (6 or 9); 0 for an unknown table.
int RocknetTableColumns(int table);
// Entry [pattern][index] of table `table`; 0 for an unknown table or an
// index outside it.
int RocknetTableValue(const RocknetTables& tables, int table, int pattern, int index);
// Sets the entry; an unknown table or an index outside it sets nothing.
void SetRocknetTableValue(RocknetTables& tables, int table, int pattern, int index, int value);
// Whether `value` is one the table may hold: line types from -1, the
// specification indexes 0..3, file indexes from 0, on/off 0 or 1, size
// classes 0..2.
bool RocknetTableValueInRange(int table, int value);

// The profile: section and keys of the five strings, in table order.
inline constexpr const char* kRocknetProfileSection = "Rocknet";
inline constexpr std::array<const char*, kRocknetTableCount> kRocknetProfileKeys = {"linetype", "rp_id", "np_id",
                                                                                    "buhinOnOff", "buhinSize"};
// The strings before any profile was read (the factory defaults, as the
// original program wrote them, blanks included).
const std::array<std::string, kRocknetTableCount>& RocknetInitialProfileStrings();

// One profile string into table `table` (rules above).
void ParseRocknetTableText(std::string_view text, int table, RocknetTables& tables);
// Table `table` as a profile string: every value, "," between, no blanks.
std::string MakeRocknetTableText(const RocknetTables& tables, int table);

struct RocknetLibrary {
    RocknetLibrary();
    ~RocknetLibrary();
    RocknetLibrary(const RocknetLibrary&) = delete;
    RocknetLibrary& operator=(const RocknetLibrary&) = delete;

    RocknetTables tables = RocknetDefaultTables();
    std::array<std::string, kRocknetTableCount> profileStrings = RocknetInitialProfileStrings();
    // The parts file names by part kind (whole names with extension, sorted
    // by code point); 1 and 2 repeat 0, 4 repeats 3.
    std::array<std::vector<std::string>, kRocknetPartKinds> partsName;
    // The user data folder, read at each listing (the parts lie in its
    // "DROVA5/RocknetParts"; no link in there may lead out of it). By
    // default the running program's.
    std::function<std::filesystem::path()> dataFolder;

    // The host's profile the strings travel in (AttachRocknetProfile sets
    // it; null: none), and how the profile file is saved at once (by default
    // the running program's save; the names of the values it could not
    // save).
    AppProfile* profile = nullptr;
    std::function<std::vector<std::string>()> saveProfile;

    // The drawing command's settings, kept from one run to the next.
    CCom130Setting& Setting();
    // The tab the accessory settings dialog showed last (0 "ロープ", 1
    // "付属品").
    int settingsDialogTab = 0;

    // The commands' windows (RocknetWindows.h; null: the stand-in) and where
    // their messages go (null: the guide line).
    std::shared_ptr<RocknetWindows> windows;
    std::shared_ptr<MessageSink> messages;
    // The accessory command's remembered dialog choices (AccessoryPageRules.h;
    // made at the first use).
    std::shared_ptr<RocknetAccessoryMemory> accessoryMemory;

private:
    std::unique_ptr<CCom130Setting> setting_;
};

// The five strings from the profile (an absent key gives its initial text),
// then the tables from them.
void LoadRocknetProfile(RocknetLibrary& library, const AppProfile& profile);
// The five strings into the profile as they are (an edit the user cancelled
// lives for the session only, and never reached the strings).
void SaveRocknetProfile(const RocknetLibrary& library, AppProfile& profile);
// What confirming the accessory settings does: the edited tables become the
// session's, the strings are rebuilt from them, written to the profile and
// the profile file saved at once (a crash before the program's end lost
// them). The tables and strings are taken even when the save fails, whose
// error (VbError) is the caller's to say; the names of values it could not
// save are returned.
std::vector<std::string> CommitRocknetTables(RocknetLibrary& library, const RocknetTables& edited);
// Puts the load and the save on the entry's registry hooks (after any the
// entry has) and keeps `profile` in the library; `profile` must outlive the
// registry.
void AttachRocknetProfile(CommandEntry& entry, std::shared_ptr<RocknetLibrary> library, AppProfile* profile);

} // namespace tarvek::cad::slope
