// The rockfall net's settings: the shared tables and their defaults, the
// profile strings (read, written, kept between sessions), the lookups for
// the current pattern and the unit conversions.

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include "cad/slopecommands/engine/SlopeCommands.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvek::cad::slope {
namespace {

using RocknetRow6 = std::array<int, 6>;
using RocknetRow9 = std::array<int, 9>;

// The six patterns share line types, part files and sizes. They differ in the rope and net
// specifications and in the parts switched on: patterns 0 to 2 leave kinds 2, 7 and 8 off.
TEST(RocknetSettingTest, DefaultTablesAreTheFactoryValues)
{
    const RocknetTables& t = RocknetDefaultTables();
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(t.ltype[p], (RocknetRow6{2, 0, 0, 1, 1, 3})) << p;
        EXPECT_EQ(t.kikakuId2[p], (RocknetRow9{0, 1, 2, 0, 1, 0, 0, 0, 0})) << p;
        EXPECT_EQ(t.buhinSize[p], (RocknetRow9{1, 1, 1, 1, 1, 1, 1, 1, 1})) << p;
        EXPECT_EQ(t.buhinOn[p],
                  p < 3 ? (RocknetRow9{1, 1, 0, 1, 1, 1, 1, 0, 0}) : (RocknetRow9{1, 1, 1, 1, 1, 1, 1, 1, 1}))
            << p;
    }
    EXPECT_EQ(t.kikakuId1[0], (RocknetRow6{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.kikakuId1[1], (RocknetRow6{2, 2, 2, 0, 0, 1}));
    EXPECT_EQ(t.kikakuId1[2], (RocknetRow6{2, 2, 2, 0, 0, 2}));
    EXPECT_EQ(t.kikakuId1[3], (RocknetRow6{1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(t.kikakuId1[4], (RocknetRow6{2, 2, 2, 0, 0, 2}));
    EXPECT_EQ(t.kikakuId1[5], (RocknetRow6{3, 3, 3, 1, 1, 3}));

    // The initial texts say the same.
    RocknetLibrary library;
    // Emptied first, so that each nonzero value found afterwards must have come from the initial
    // texts and not from the defaults a new library starts with. This ties the two sources
    // together: changing a default in one place only fails here.
    library.tables = RocknetTables{};
    CCom130Setting::ParseProfString(library);
    EXPECT_EQ(library.tables, RocknetDefaultTables());
}

TEST(RocknetSettingTest, ConstructingASettingsObjectKeepsTheSessionTables)
{
    RocknetLibrary library;
    // Both values differ from the defaults and are set before the object is made. If the
    // constructor reset the shared tables, opening a settings object would wipe the edits of the
    // session; only `ResetTables` may do that.
    library.tables.buhinOn[0][7] = 1;
    library.tables.ltype[4][2] = 7;
    const CCom130Setting setting(library);
    EXPECT_EQ(library.tables.buhinOn[0][7], 1);
    EXPECT_EQ(library.tables.ltype[4][2], 7);
    CCom130Setting::ResetTables(library);
    EXPECT_EQ(library.tables, RocknetDefaultTables());
}

TEST(RocknetSettingTest, NewSettingsHoldTheDefaults)
{
    RocknetLibrary library;
    CCom130Setting s(library);
    EXPECT_EQ(s.GetPatternID(), 0);
    EXPECT_EQ(s.m_spanV, 4.0);
    EXPECT_EQ(s.m_spanH, 10.0);
    EXPECT_EQ(s.m_countV, 6);
    EXPECT_EQ(s.m_countH, 4);
    EXPECT_EQ(s.m_extV, 10.0);
    EXPECT_EQ(s.m_extH, 5.0);
    EXPECT_EQ(s.m_extTop, 5.0);
    EXPECT_EQ(s.m_scale, 200.0);
    // The sum checks the three switches at once: with each at 0 or 1, a total of 3 means all are
    // on.
    EXPECT_EQ(s.m_extVOn + s.m_extHOn + s.m_extTopOn, 3);
    EXPECT_EQ(s.m_pBlockList, nullptr);
    // Width and height are derived and have to be worked out again after a change of spans or
    // counts. Ropes bound the spaces between them, so 6 ropes 4 m apart give 5 x 4 = 20 and 4
    // ropes 10 m apart give 3 x 10 = 30.
    s.RecalcArea();
    EXPECT_EQ(s.m_width, 20.0);
    EXPECT_EQ(s.m_height, 30.0);
}

TEST(RocknetSettingTest, PatternsAreTypeTimesThreePlusSize)
{
    RocknetLibrary library;
    CCom130Setting s(library);
    // Type 1 with size 2 gives 1 x 3 + 2 = 5. The pocket answer follows the type, so ids 0 and 2
    // say 0 while 3 and 5 say 1.
    const struct {
        int type, size, id, pocket;
    } cases[] = {{0, 0, 0, 0}, {0, 2, 2, 0}, {1, 0, 3, 1}, {1, 2, 5, 1}};
    for (const auto& c : cases) {
        s.SetPatternID(c.type, c.size);
        EXPECT_EQ(s.GetPatternID(), c.id);
        EXPECT_EQ(s.IsPocketType(), c.pocket) << c.id;
    }
}

TEST(RocknetSettingTest, AreaOfNoneOrOneRopeIsZero)
{
    RocknetLibrary library;
    CCom130Setting s(library);
    // Two ropes leave one space of 4 m, three leave two of 10 m. The -3 must give 0 and not 4 x -4
    // = -16. It comes after the 4 x 20 case on the same object, so a result merely left standing
    // would be noticed too.
    const struct {
        int countV, countH;
        double width, height;
    } cases[] = {{0, 0, 0.0, 0.0}, {1, 1, 0.0, 0.0}, {2, 3, 4.0, 20.0}, {-3, 1, 0.0, 0.0}};
    for (const auto& c : cases) {
        s.m_countV = c.countV;
        s.m_countH = c.countH;
        s.RecalcArea();
        EXPECT_EQ(s.m_width, c.width) << c.countV;
        EXPECT_EQ(s.m_height, c.height) << c.countH;
    }
}

TEST(RocknetSettingTest, MetresAndPaperMillimetres)
{
    RocknetLibrary library;
    CCom130Setting s(library);
    // 10 m are 10000 mm, divided by 200 that is 50 mm on paper. Both directions use the current
    // scale: after `SetScale(500.0)` one metre is 1000 / 500 = 2 mm.
    EXPECT_DOUBLE_EQ(s.M2mm(10.0), 50.0) << "10 m at 1:200";
    EXPECT_DOUBLE_EQ(s.mm2M(50.0), 10.0);
    s.SetScale(500.0);
    EXPECT_DOUBLE_EQ(s.M2mm(1.0), 2.0);
    EXPECT_DOUBLE_EQ(s.mm2M(2.0), 1.0);
}

TEST(RocknetSettingTest, SpecificationNamesAndLineTypesOfThePattern)
{
    RocknetLibrary library;
    CCom130Setting s(library);
    // The name is found in two steps: pattern and kind give an index in `kikakuId1`, and the index
    // picks the name. Pattern 3, kind 2 holds 1 and reads φ14; pattern 5, kind 0 holds 3 and reads
    // φ18. Kind 5 has a list of names of its own, the wire and mesh sizes.
    const struct {
        int pattern, kind;
        const char* name;
    } cases[] = {{0, 0, "φ12"}, {0, 5, "φ2.6×50"}, {1, 1, "φ16"}, {2, 5, "φ4.0×50"},
                 {3, 2, "φ14"}, {5, 3, "φ14"},     {5, 0, "φ18"}, {5, 5, "φ5.0×50"}};
    for (const auto& c : cases) {
        s.m_patternId = c.pattern;
        EXPECT_EQ(s.KikakuName(c.kind), c.name) << c.pattern << "/" << c.kind;
    }
    s.m_patternId = 0;
    // Kinds here are 0 to 5. A kind outside gives an empty name, unlike a bad index in the table,
    // which falls back to the first name of its kind.
    EXPECT_EQ(s.KikakuName(6), "");
    // Written to the library after the settings object was made: lookups read the shared tables at
    // the time of the call, so no refresh is needed.
    library.tables.kikakuId1[0][1] = 9;
    EXPECT_EQ(s.KikakuName(1), "φ12") << "an index outside the names takes the first";
    library.tables.kikakuId1[0][5] = -2;
    EXPECT_EQ(s.KikakuName(5), "φ2.6×50");

    EXPECT_EQ(s.LinetypeSel(0), 2);
    EXPECT_EQ(s.LinetypeSel(5), 3);
    EXPECT_EQ(s.LinetypeSel(9), 0);
    // Only values from 0 to count - 1 are drawn as they are. -1, a value equal to the count and
    // any value for an empty list become 0, which keeps the result usable as a position whenever
    // the list has an entry.
    const struct {
        int value, count, drawn;
    } lines[] = {{-1, 5, 0}, {0, 5, 0}, {4, 5, 4}, {5, 5, 0}, {3, 0, 0}};
    for (const auto& l : lines)
        EXPECT_EQ(RocknetDrawnLineType(l.value, l.count), l.drawn) << l.value << " of " << l.count;
    EXPECT_EQ(RocknetSizeFactor(0), 1.5);
    EXPECT_EQ(RocknetSizeFactor(1), 1.0);
    EXPECT_EQ(RocknetSizeFactor(2), 0.5);
    // An unknown class gives the medium factor 1.0 here, whereas `AccessorySizeFactor` answers 1.5
    // for a selection it does not know. The two are not interchangeable.
    EXPECT_EQ(RocknetSizeFactor(7), 1.0);
}

// The second argument picks the table: 0 `ltype`, 1 `kikakuId1`, 2 `kikakuId2`, 3 `buhinOn`, 4
// `buhinSize`; then come pattern and column. Tables 0 and 1 have six columns, the others nine.
TEST(RocknetSettingTest, TablesByNumber)
{
    RocknetLibrary library;
    CCom130Setting::SetProfValue(library, 0, 2, 5, -1);
    CCom130Setting::SetProfValue(library, 1, 5, 0, 2);
    CCom130Setting::SetProfValue(library, 2, 0, 8, 4);
    CCom130Setting::SetProfValue(library, 3, 1, 7, 1);
    CCom130Setting::SetProfValue(library, 4, 4, 3, 0);
    EXPECT_EQ(library.tables.ltype[2][5], -1);
    EXPECT_EQ(library.tables.kikakuId1[5][0], 2);
    EXPECT_EQ(library.tables.kikakuId2[0][8], 4);
    EXPECT_EQ(library.tables.buhinOn[1][7], 1);
    EXPECT_EQ(library.tables.buhinSize[4][3], 0);
    EXPECT_EQ(CCom130Setting::GetProfValue(library, 4, 4, 3), 0);
    EXPECT_EQ(CCom130Setting::GetProfValue(library, 2, 0, 8), 4);

    // One argument at a time is out of range: table 5, pattern 6, column 6 of a six-column table,
    // column -1. Column 6 matters most, since without a check it would land on the next pattern's
    // first entry.
    const RocknetTables before = library.tables;
    CCom130Setting::SetProfValue(library, 5, 0, 0, 9);
    CCom130Setting::SetProfValue(library, 0, 6, 0, 9);
    CCom130Setting::SetProfValue(library, 0, 0, 6, 9);
    CCom130Setting::SetProfValue(library, 2, 0, -1, 9);
    EXPECT_EQ(library.tables, before) << "nothing outside the tables is written";
    // Reading outside gives 0, which is also an ordinary entry, so a caller cannot tell the two
    // apart by the value.
    EXPECT_EQ(CCom130Setting::GetProfValue(library, 5, 0, 0), 0);
    EXPECT_EQ(CCom130Setting::GetProfValue(library, 0, 0, 6), 0);
}

// One profile string read into table `table` of the defaults: the first
// entries after, the remaining ones checked unchanged.
struct RocknetParseCase {
    const char* why;
    int table;
    const char* text;
    std::vector<int> leading; // row by row from [0][0]
    // Equals the number of entries the text holds, including those that keep their default; the
    // entries from this position on are compared with the defaults.
    int changed;              // how many entries may differ from the defaults
};

TEST(RocknetSettingTest, ProfileStringsReadEntryByEntry)
{
    // A refused entry still uses up its place. In "4,-1,3" the first two keep their defaults 0 and
    // 0 and the 3 goes to the third. Text without digits is different: it reads as 0 and is
    // stored. 2147483647 is the largest 32-bit value and is accepted, as a line type has no upper
    // limit here; one more is refused.
    const RocknetParseCase cases[] = {
        {"an empty string sets the first entry to 0", 0, "", {0, 0, 0, 1}, 1},
        {"blanks after the commas", 1, "3, 2,\t1 , 0", {3, 2, 1, 0, 0, 0}, 4},
        {"a short string changes the leading entries", 4, "0,2", {0, 2, 1}, 2},
        {"a sign is read: -1 is the host's first line type", 0, "-1,-1,+3", {-1, -1, 3, 1, 1, 3}, 3},
        {"a line type below -1 keeps its default", 0, "-2,4", {2, 4, 0}, 2},
        {"a specification beyond 0..3 keeps its default", 1, "4,-1,3", {0, 0, 3}, 3},
        {"on/off beyond 0..1 keeps its default", 3, "2,0,1", {1, 0, 1}, 3},
        {"a size class beyond 0..2 keeps its default", 4, "3,2", {1, 2}, 2},
        {"beyond 32 bits keeps the default",
         0,
         "2147483648,2147483647,-2147483649,99999999999999999999",
         {2, 2147483647, 0, 1},
         4},
        {"what is no number reads 0", 0, "x,-,  ,1", {0, 0, 0, 1}, 4},
        {"a number followed by more reads its digits", 2, "3abc,7 8", {3, 7, 2}, 2},
    };
    for (const RocknetParseCase& c : cases) {
        // Each case starts from a fresh copy of the defaults, so an entry that is kept can be told
        // from one that was read.
        RocknetTables t = RocknetDefaultTables();
        ParseRocknetTableText(c.text, c.table, t);
        // Turns the running number into row and column. With six columns entry 7 is row 1, column
        // 1; with nine it is row 0, column 7.
        const int columns = RocknetTableColumns(c.table);
        for (int i = 0; i < static_cast<int>(c.leading.size()); ++i)
            EXPECT_EQ(RocknetTableValue(t, c.table, i / columns, i % columns), c.leading[i])
                << c.why << ", entry " << i;
        for (int i = c.changed; i < 6 * columns; ++i)
            EXPECT_EQ(RocknetTableValue(t, c.table, i / columns, i % columns),
                      RocknetTableValue(RocknetDefaultTables(), c.table, i / columns, i % columns))
                << c.why << ", entry " << i << " unchanged";
    }
}

TEST(RocknetSettingTest, ALongStringIgnoresTheSurplusAndBlanksChangeNothing)
{
    // Both start as zeros instead of the defaults. A text that was not read at all would then fail
    // the last comparison.
    RocknetTables withBlanks{};
    RocknetTables without{};
    std::string longText;
    // Forty values running 0, 1, 2, 3 over and over, all within the range of table 1, which has 6
    // x 6 = 36 places. Entry 30 is 30 % 4 = 2, the start of the last row.
    for (int i = 0; i < 40; ++i)
        longText += (i ? "," : "") + std::to_string(i % 4);
    ParseRocknetTableText(longText, 1, without);
    EXPECT_EQ(without.kikakuId1[0], (RocknetRow6{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(without.kikakuId1[5], (RocknetRow6{2, 3, 0, 1, 2, 3})) << "values 30 to 35; 36 on are ignored";

    ParseRocknetTableText(RocknetInitialProfileStrings()[3], 3, withBlanks);
    ParseRocknetTableText("1,1,0,1,1,1,1,0,0,1,1,0,1,1,1,1,0,0,1,1,0,1,1,1,1,0,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
                          "1,1,1,1,1,1,1,1",
                          3, without);
    // Only `buhinOn` is compared, because `without` still carries the specification values of the
    // long text above.
    EXPECT_EQ(withBlanks.buhinOn, without.buhinOn);
    EXPECT_EQ(withBlanks.buhinOn, RocknetDefaultTables().buhinOn);
}

TEST(RocknetSettingTest, WrittenStringsHaveNoBlanks)
{
    RocknetLibrary library;
    // Fills the tables from the initial texts, then `MakeProfString` replaces those texts with its
    // own writing of the same values. The strings below are therefore written output and not the
    // initial texts.
    CCom130Setting::ParseProfString(library);
    CCom130Setting::MakeProfString(library);
    EXPECT_EQ(library.profileStrings[0], "2,0,0,1,1,3,2,0,0,1,1,3,2,0,0,1,1,3,2,0,0,1,1,3,2,0,0,1,1,3,2,0,0,1,1,3");
    EXPECT_EQ(library.profileStrings[1], "0,0,0,0,0,0,2,2,2,0,0,1,2,2,2,0,0,2,1,1,1,0,0,1,2,2,2,0,0,2,3,3,3,1,1,3");
    EXPECT_EQ(library.profileStrings[4].size(), 54u * 2 - 1) << "54 ones, commas between";
    // Nine single digits with nine commas are 18 characters: the whole first pattern.
    EXPECT_EQ(library.profileStrings[2].substr(0, 18), "0,1,2,0,1,0,0,0,0,");

    // -1 round trips (it came back 0 when the reading stopped at "-").
    library.tables.ltype[0][0] = -1;
    library.tables.ltype[5][5] = -1;
    CCom130Setting::MakeProfString(library);
    EXPECT_EQ(library.profileStrings[0].substr(0, 5), "-1,0,");
    // Cleared so that the two -1 below can only come from the written text. The first and the last
    // entry are used to cover both ends of the string, and the neighbour at [5][4] shows that
    // nothing has shifted.
    library.tables = RocknetTables{};
    CCom130Setting::ParseProfString(library);
    EXPECT_EQ(library.tables.ltype[0][0], -1);
    EXPECT_EQ(library.tables.ltype[5][5], -1);
    EXPECT_EQ(library.tables.ltype[5][4], 1);
}

TEST(RocknetSettingTest, ProfileRoundTrip)
{
    AppProfile profile;
    {
        // With no keys in the profile, each of the five texts falls back to its initial one.
        RocknetLibrary absent;
        absent.tables = RocknetTables{};
        LoadRocknetProfile(absent, profile);
        EXPECT_EQ(absent.tables, RocknetDefaultTables()) << "no keys: the initial texts";
        EXPECT_EQ(absent.profileStrings, RocknetInitialProfileStrings());
    }
    // Each key here breaks the regular form in its own way: too short and with a blank, no number,
    // empty, too long. `buhinOnOff` is left out on purpose, to be the absent key.
    profile.WriteProfileString("Rocknet", "linetype", "-1, 4");
    profile.WriteProfileString("Rocknet", "rp_id", "garbage");
    profile.WriteProfileString("Rocknet", "np_id", "");
    // The table takes 6 x 9 = 54 values. The three ones at the end lie beyond them; had they been
    // stored, the last pattern would not read all zeros.
    profile.WriteProfileString("Rocknet", "buhinSize",
                               "0,0,0,0,0,0,0,0,0,2,2,2,2,2,2,2,2,2,0,0,0,0,0,0,0,0,0,0,0,0,"
                               "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1");
    RocknetLibrary library;
    LoadRocknetProfile(library, profile);
    EXPECT_EQ(library.tables.ltype[0], (RocknetRow6{-1, 4, 0, 1, 1, 3}));
    EXPECT_EQ(library.tables.kikakuId1[0][0], 0) << "garbage reads 0";
    EXPECT_EQ(library.tables.kikakuId1[1], (RocknetRow6{2, 2, 2, 0, 0, 1})) << "the rest as before";
    EXPECT_EQ(library.tables.kikakuId2, RocknetDefaultTables().kikakuId2) << "the defaults' first entry is 0";
    EXPECT_EQ(library.tables.buhinOn, RocknetDefaultTables().buhinOn) << "an absent key";
    EXPECT_EQ(library.tables.buhinSize[1], (RocknetRow9{2, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(library.tables.buhinSize[5], (RocknetRow9{0, 0, 0, 0, 0, 0, 0, 0, 0})) << "the surplus ignored";

    // The strings go back as they are: a cancelled edit of the tables
    // stays in the session.
    library.tables.ltype[0][0] = 3;
    AppProfile saved;
    SaveRocknetProfile(library, saved);
    EXPECT_EQ(saved.GetProfileString("Rocknet", "linetype", "?"), "-1, 4");
    EXPECT_EQ(saved.GetProfileString("Rocknet", "np_id", "?"), "");
    EXPECT_EQ(saved.GetProfileString("Rocknet", "buhinOnOff", "?"), RocknetInitialProfileStrings()[3]);
    CCom130Setting::MakeProfString(library);
    SaveRocknetProfile(library, saved);
    RocknetLibrary next;
    LoadRocknetProfile(next, saved);
    EXPECT_EQ(next.tables, library.tables) << "confirmed tables come back whole";
}

TEST(RocknetSettingTest, ConfirmedTablesAreSavedAtOnce)
{
    RocknetLibrary library;
    AppProfile profile;
    int saves = 0;
    std::string savedLinetype;
    // Reads the profile at the moment it is called, so `savedLinetype` shows whether the keys had
    // already been written. It holds references to local variables and must not be called after
    // the test ends.
    library.saveProfile = [&] {
        ++saves;
        savedLinetype = profile.GetProfileString("Rocknet", "linetype", "?");
        return std::vector<std::string>{};
    };
    RocknetTables edited = RocknetDefaultTables();
    edited.ltype[0][0] = -1;
    // Without a profile the commit still updates the tables and their texts, and returns an empty
    // list; only the writing and the save are left out.
    EXPECT_TRUE(CommitRocknetTables(library, edited).empty());
    EXPECT_EQ(saves, 0) << "no profile, nothing saved";
    EXPECT_EQ(library.tables.ltype[0][0], -1);
    EXPECT_EQ(library.profileStrings[0].substr(0, 3), "-1,");

    library.profile = &profile;
    edited.buhinOn[0][7] = 1;
    CommitRocknetTables(library, edited);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(savedLinetype.substr(0, 3), "-1,") << "written before the save";
    EXPECT_EQ(profile.GetProfileString("Rocknet", "buhinOnOff", "?").substr(0, 18), "1,1,0,1,1,1,1,1,0,");

    // The tables are changed before the save is tried. A failing save therefore passes its
    // exception on to the caller while the new values stay in force.
    library.saveProfile = []() -> std::vector<std::string> { throw std::runtime_error("disk full"); };
    edited.buhinSize[0][0] = 2;
    EXPECT_THROW(CommitRocknetTables(library, edited), std::runtime_error);
    EXPECT_EQ(library.tables.buhinSize[0][0], 2) << "the session keeps the edit";
}

TEST(RocknetSettingTest, TheRegistryReadsTheProfileAtLoadAndWritesItAtTheEnd)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    // Set before registering, so that a read at registration would already show -1. The 2 found
    // next is the default, and the profile counts only once `Loaded` has been called.
    profile.WriteProfileString("Rocknet", "linetype", "-1");
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    EXPECT_EQ(state->Rocknet().tables.ltype[0][0], 2) << "not before the host has loaded every library";
    registry.Loaded();
    EXPECT_EQ(state->Rocknet().tables.ltype[0][0], -1);
    // Changes the text alone. `Closing` writes it unread and unchanged, and the other keys go out
    // too, such as `rp_id` with its initial text.
    state->Rocknet().profileStrings[4] = "2";
    registry.Closing();
    EXPECT_EQ(profile.GetProfileString("Rocknet", "buhinSize", "?"), "2");
    EXPECT_EQ(profile.GetProfileString("Rocknet", "rp_id", "?"), RocknetInitialProfileStrings()[1]);
    // Compares addresses: the settings must refer to this very library, as a copy would miss later
    // changes to the tables.
    EXPECT_EQ(&state->Rocknet().Setting().Library(), &state->Rocknet()) << "the drawing command's settings";
    EXPECT_EQ(state->Rocknet().profile, &profile);
}

} // namespace
} // namespace tarvek::cad::slope
