/*
 * Moves the design criteria between INI files and the tables in memory; most functions are one
 * call that pairs a table with a file name and a key table. The key tables give the section, key
 * and table place of an entry for both directions, so a change there alters reading and saving
 * together. Required files go through readRequired and writeRequired, self-creating ones through
 * readSelf and writeSelfCreating, where built-in values stand in for a file that does not exist.
 * LoadAllIni runs the readers in a fixed order and stops at the first failure. RSI τta stands
 * apart from that run, and its reader reports nothing.
 */
#include "anchorcalc/engine/basAncIni.h"

#include "anchorcalc/engine/basAncIniKeys.h"

#include "common/vb.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tarvek::anchor::basAncIni {
namespace fs = std::filesystem;
using namespace criteria_ini;
using namespace keys;

// --- The files' entries ------------------------------------------------------------

namespace files {
EntryList KTB::Entries(const Table& t)
{
    return entriesOf(t, taikataiKeys());
}
// Same keys as KTB; the two files differ in name only.
EntryList SUPERMC::Entries(const Table& t)
{
    return entriesOf(t, taikataiKeys());
}
EntryList SK00::Entries(const Table& t)
{
    return entriesOf(t, sk00Keys());
}
EntryList SK01::Entries(const Table& t)
{
    return entriesOf(t, sk01Keys());
}
EntryList SK02::Entries(const Table& t)
{
    return entriesOf(t, sk02Keys());
}
EntryList SK03::Entries(const Table& t)
{
    return entriesOf(t, sk03Keys());
}
EntryList SK05::Entries(const Table& t)
{
    return entriesOf(t, sk05Keys());
}
EntryList SK06::Entries(const Table& t)
{
    return entriesOf(t, sk06Keys());
}
EntryList SK07::Entries(const Table& t)
{
    return entriesOf(t, sk07Keys());
}
EntryList SK08::Entries(const Table& t)
{
    return entriesOf(t, sk08Keys());
}
// The record type is that of SK_03 but the key table is its own: this file has one key per value
// where SK_03 has comma-separated lists.
EntryList SK09::Entries(const Table& t)
{
    return entriesOf(t, sk09Keys());
}
EntryList SK1::Entries(const Table& t)
{
    return entriesOf(t, sk1Keys());
}
EntryList SK3::Entries(const Table& t)
{
    return entriesOf(t, sk3Keys());
}
EntryList SK4::Entries(const Table& t)
{
    return entriesOf(t, sk4Keys());
}
EntryList SK5::Entries(const Table& t)
{
    return entriesOf(t, sk5Keys());
}
EntryList M0::Entries(const Table& t)
{
    return entriesOf(t, m0Keys());
}
EntryList M1::Entries(const Table& t)
{
    return entriesOf(t, m1Keys());
}
EntryList M2::Entries(const Table& t)
{
    return entriesOf(t, m2Keys());
}
EntryList M3::Entries(const Table& t)
{
    return entriesOf(t, m3Keys());
}
EntryList RsiTta::Entries(const Table& t)
{
    return entriesOf(t, rsiTtaKeys());
}
} // namespace files

// --- Required files ----------------------------------------------------------

std::int16_t ReadTaikataiIni(typIniTaikatai& table, std::uint8_t flag, const fs::path& dataDir, MessageSink& sink)
{
    // A flag other than 0 selects SUPERMC, so 2 would read the same file as 1. The key table does
    // not depend on the flag.
    return readRequired(table, dataDir, flag == 0 ? files::KTB::kName : files::SUPERMC::kName, taikataiKeys(), sink);
}

std::int16_t ReadSK00Ini(typIniSK00& t, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(t, dataDir, files::SK00::kName, sk00Keys(), sink);
}

std::int16_t ReadSK01Ini(typIniSK01& t, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(t, dataDir, files::SK01::kName, sk01Keys(), sink);
}

std::int16_t ReadSK02Ini(typIniSK02& t, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(t, dataDir, files::SK02::kName, sk02Keys(), sink);
}

std::int16_t ReadSK03Ini(typIniSK03& t, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(t, dataDir, files::SK03::kName, sk03Keys(), sink);
}

std::int16_t ReadSK1Ini(typIniSK1& t, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(t, dataDir, files::SK1::kName, sk1Keys(), sink);
}

std::int16_t ReadSK3Ini(typIniSK3& t, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(t, dataDir, files::SK3::kName, sk3Keys(), sink);
}

std::int16_t ReadSK4Ini(typIniSK4& t, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(t, dataDir, files::SK4::kName, sk4Keys(), sink);
}

std::int16_t ReadSK5Ini(std::array<typIniSK5, 2>& t, const fs::path& dataDir, MessageSink& sink)
{
    // One read fills both array elements; the key table picks the element together with the
    // section.
    return readRequired(t, dataDir, files::SK5::kName, sk5Keys(), sink);
}

std::int16_t ReadM1Ini(std::int16_t& intRe, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(intRe, dataDir, files::M1::kName, m1Keys(), sink);
}

std::int16_t ReadM2Ini(typM2l& t, const fs::path& dataDir, MessageSink& sink)
{
    return readRequired(t, dataDir, files::M2::kName, m2Keys(), sink);
}

std::int16_t ReadM3Ini(typM2l& t, const fs::path& dataDir, MessageSink& sink)
{
    // M_3 shares the record of M_2 but has no key for t.intReCal, so nothing in this file can set
    // it.
    return readRequired(t, dataDir, files::M3::kName, m3Keys(), sink);
}

// --- Self-creating files -------------------------------------------------------

typIniSK05 BuiltInSK05()
{
    typIniSK05 t;
    // Index 0 is the gravitational unit system and index 1 SI, as in the sections of sk05Keys. The
    // last head is blank because the file has keys for three heads only; the fourth stress below
    // belongs to the small-ground key.
    t.strKyodo[0] = {"240", "300", "400以上", ""};
    t.strKyodo[1] = {"24", "30", "40以上", ""};
    // The two rows hold the same stresses at ten to one: 16 here stands beside 1.6 in the next
    // row. Neither is derived from the other, so change them together.
    t.sngTau[0] = {16.0f, 18.0f, 20.0f, 10.0f};
    t.sngTau[1] = {1.6f, 1.8f, 2.0f, 1.0f};
    t.strRef[0] = t.strRef[1] = "OPCアンカー工法(圧縮型)設計・計算マニュアル H12年度 P31";
    return t;
}

typIniSK06 BuiltInSK06()
{
    typIniSK06 t;
    // (sheath, ground): soil, rock
    t.sngTau[0] = {{{10.0f, 12.0f}, {4.0f, 7.0f}, {10.0f, 12.0f}}};
    // One tenth of row 0, place for place: soil under the second sheath is 4 there and 0.4 here.
    t.sngTau[1] = {{{1.0f, 1.2f}, {0.4f, 0.7f}, {1.0f, 1.2f}}};
    t.strRef = {"SHS永久アンカー工法設計施工指針 第6次", "(2009年6月　SHS永久アンカー協会)"};
    return t;
}

typIniSK07 BuiltInSK07()
{
    typIniSK07 t;
    // Place 0 is the temporary stress and place 1 the permanent one, the order in which sk07Keys
    // names them.
    t.sngTau = {1.5f, 1.0f};
    t.strRef = {"RSIグラウンドアンカー工法 設計・施工マニュアル", "(平成23年4月　RSIアンカー協会)"};
    return t;
}

typIniSK08 BuiltInSK08()
{
    typIniSK08 t;
    t.sngTau = 1.0f;
    t.strRef = {"KPアンカー工法　設計・施工マニュアル", "(平成24年7月 弘和産業(株))"};
    return t;
}

typIniSK03 BuiltInSK09()
{
    typIniSK03 t;
    // Only index 1, the SI places, is filled, since sk09Keys has no key for index 0 and a save
    // leaves that half out.
    t.strKyodo[1] = {"15", "18", "24", "30", "40以上"};
    // The five places run parallel to the heads above, so only the "24" column carries stresses:
    // 1.6 here and 5.4 in the next row. The zeros have to reach the file too, because a missing
    // number fails the next read.
    t.sngTau[1] = {0.0f, 0.0f, 1.6f, 0.0f, 0.0f};
    t.sngSigmaCa[1] = {0.0f, 0.0f, 5.4f, 0.0f, 0.0f};
    t.strRef = {"QSA型永久アンカー工法 設計施工指針", "(平成27年1月 サンスイ・ナビコ(株))"};
    return t;
}

typM0l BuiltInM0()
{
    typM0l t;
    // Index 0 is the landslide force and index 1 the lacking horizontal force, the order of the
    // designs in m0Keys. Both start from the same pair, 5 and 45.
    t.usrVal[0] = {5.0f, 45.0f};
    t.usrVal[1] = {5.0f, 45.0f};
    t.strRef = {"グラウンドアンカー設計・施工基準 同解説 P.96", "(平成15年8月26日版　地盤工学会)"};
    return t;
}

std::int16_t ReadSK05Ini(typIniSK05& t, const fs::path& dataDir, MessageSink& sink)
{
    // The description type supplies the file name, so none is passed here. BuiltInSK05 goes in as
    // a function; its result fills the table when the file does not exist and is then what gets
    // written.
    return readSelf<files::SK05>(t, dataDir, sink, BuiltInSK05, sk05Keys());
}

std::int16_t ReadSK06Ini(typIniSK06& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelf<files::SK06>(t, dataDir, sink, BuiltInSK06, sk06Keys());
}

std::int16_t ReadSK07Ini(typIniSK07& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelf<files::SK07>(t, dataDir, sink, BuiltInSK07, sk07Keys());
}

std::int16_t ReadSK08Ini(typIniSK08& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelf<files::SK08>(t, dataDir, sink, BuiltInSK08, sk08Keys());
}

std::int16_t ReadSK09Ini(typIniSK03& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelf<files::SK09>(t, dataDir, sink, BuiltInSK09, sk09Keys());
}

std::int16_t ReadM0Ini(typM0l& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelf<files::M0>(t, dataDir, sink, BuiltInM0, m0Keys());
}

void SetRsiTtaDefaults(std::array<float, 3>& tta)
{
    // Place 0 is left alone: the indexes follow the key names, τta1 and τta2.
    tta[1] = 0.5f;
    tta[2] = 0.75f;
}

// With neither a sink nor a result, the caller cannot tell whether the values came from the file,
// from the defaults or were left as they stood. A caller that needs usable values even with a bad
// entry must fill tta beforehand.
void ReadRsiTtaIni(std::array<float, 3>& tta, const fs::path& dataDir)
{
    const fs::path path = fileIn(dataDir, files::RsiTta::kName);
    if (!isFile(path)) {
        SetRsiTtaDefaults(tta);
        // The defaults are already in tta, so a failed write costs only the file, and the next
        // read comes through this branch again.
        WriteRsiTtaIni(tta, dataDir);
        return;
    }
    // Lenient: an entry that is missing or not a number leaves its place.
    for (const Key<std::array<float, 3>>& k : rsiTtaKeys()) {
        // The entries are judged one by one: with "abc" for τta1 and "0.8" for τta2, place 1 keeps
        // its old value and place 2 becomes 0.8.
        if (const std::optional<float> v = wholeNumber(ReadIniText(path, k.section, k.key))) {
            // The index matters to list entries only. These hold one value, so 0 is passed and the
            // accessor itself picks place 1 or 2.
            k.number(tta, 0) = *v;
        }
    }
}

std::int16_t WriteRsiTtaIni(const std::array<float, 3>& tta, const fs::path& dataDir)
{
    // The null sink keeps a failed save silent, which leaves the return value as its only sign.
    return writeSelfCreating(dataDir, files::RsiTta::kName, files::RsiTta::Entries(tta), nullptr);
}

// --- Writers of the required files -----------------------------------------

std::int16_t WriteTaikataiIni(const typIniTaikatai& spacing, std::uint8_t flag, const fs::path& dataDir,
                              MessageSink& sink)
{
    // KTB::Entries serves both names because the two files share one key table. If their keys ever
    // diverge, the entries must be chosen by flag as well.
    return writeRequired(dataDir, flag == 0 ? files::KTB::kName : files::SUPERMC::kName, files::KTB::Entries(spacing),
                         sink);
}

std::int16_t WriteSK00Ini(const typIniSK00& t, const fs::path& dataDir, MessageSink& sink)
{
    // The stress lists go out; heads, kind names and references are in the same key table but stay
    // as the file has them.
    return writeRequired(dataDir, files::SK00::kName, files::SK00::Entries(t), sink);
}

std::int16_t WriteSK01Ini(const typIniSK01& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::SK01::kName, files::SK01::Entries(t), sink);
}

std::int16_t WriteSK02Ini(const typIniSK02& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::SK02::kName, files::SK02::Entries(t), sink);
}

std::int16_t WriteSK03Ini(const typIniSK03& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::SK03::kName, files::SK03::Entries(t), sink);
}

std::int16_t WriteSK1Ini(const typIniSK1& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::SK1::kName, files::SK1::Entries(t), sink);
}

std::int16_t WriteSK3Ini(const typIniSK3& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::SK3::kName, files::SK3::Entries(t), sink);
}

std::int16_t WriteSK4Ini(const typIniSK4& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::SK4::kName, files::SK4::Entries(t), sink);
}

std::int16_t WriteSK5Ini(const std::array<typIniSK5, 2>& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::SK5::kName, files::SK5::Entries(t), sink);
}

std::int16_t WriteM1Ini(std::int16_t intRe, const fs::path& dataDir, MessageSink& sink)
{
    // The flag is saved as one of two words, so a value such as 2 is written as "しない", the same as
    // 0.
    return writeRequired(dataDir, files::M1::kName, files::M1::Entries(intRe), sink);
}

std::int16_t WriteM2Ini(const typM2l& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::M2::kName, files::M2::Entries(t), sink);
}

std::int16_t WriteM3Ini(const typM2l& t, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, files::M3::kName, files::M3::Entries(t), sink);
}

// --- Writers of the self-creating files ------------------------------------

std::int16_t WriteSK05Ini(const typIniSK05& t, const fs::path& dataDir, MessageSink* sink)
{
    // Unlike the required files, this one is saved whole, so the reference texts in the table
    // replace those in the file.
    return writeSelfCreating(dataDir, files::SK05::kName, files::SK05::Entries(t), sink);
}

std::int16_t WriteSK06Ini(const typIniSK06& t, const fs::path& dataDir, MessageSink* sink)
{
    return writeSelfCreating(dataDir, files::SK06::kName, files::SK06::Entries(t), sink);
}

std::int16_t WriteSK07Ini(const typIniSK07& t, const fs::path& dataDir, MessageSink* sink)
{
    return writeSelfCreating(dataDir, files::SK07::kName, files::SK07::Entries(t), sink);
}

std::int16_t WriteSK08Ini(const typIniSK08& t, const fs::path& dataDir, MessageSink* sink)
{
    return writeSelfCreating(dataDir, files::SK08::kName, files::SK08::Entries(t), sink);
}

std::int16_t WriteSK09Ini(const typIniSK03& t, const fs::path& dataDir, MessageSink* sink)
{
    // Index 1 of the record is what gets saved; values a caller put in index 0 do not reach the
    // file.
    return writeSelfCreating(dataDir, files::SK09::kName, files::SK09::Entries(t), sink);
}

std::int16_t WriteM0Ini(const typM0l& t, const fs::path& dataDir, MessageSink* sink)
{
    return writeSelfCreating(dataDir, files::M0::kName, files::M0::Entries(t), sink);
}

// --- Load --------------------------------------------------------------------

bool LoadAllIni(CriteriaTables& tables, const fs::path& dataDir, MessageSink& sink)
{
    using Step = std::int16_t (*)(CriteriaTables&, const fs::path&, MessageSink&);
    // The lambdas capture nothing, so they convert to plain function pointers and the list can be
    // a compile-time constant. The order decides which tables are already new when a later file
    // fails: with a bad SK_05, KTB and SK_00 to SK_03 hold fresh values and the steps after SK_05
    // do not run. RSI_Tta has no step here.
    static constexpr Step kSteps[] = {
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadTaikataiIni(t.pusrIniKTB, 0, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK00Ini(t.pusrIniSK00, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK01Ini(t.pusrIniSK01, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK02Ini(t.pusrIniSK02, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK03Ini(t.pusrIniSK03, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK05Ini(t.pusrIniSK05, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK06Ini(t.pusrIniSK06, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK07Ini(t.pusrIniSK07, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK08Ini(t.pusrIniSK08, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK09Ini(t.pusrIniSK09, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK1Ini(t.pusrIniSK1, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK3Ini(t.pusrIniSK3, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK4Ini(t.pusrIniSK4, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadSK5Ini(t.pusrIniSK5, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadM0Ini(t.pusrIniM0, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadM1Ini(t.pintIniM1, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadM2Ini(t.pusrIniM2, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadM3Ini(t.pusrIniM3, d, s); },
        [](CriteriaTables& t, const fs::path& d, MessageSink& s) { return ReadTaikataiIni(t.pusrIniSUPERMC, 1, d, s); },
    };
    for (Step step : kSteps) {
        std::int16_t failed = 1;
        // The readers turn every file fault into a message; this is the last
        // line for anything else (memory), so that the caller only ever sees
        // True or False.
        const int code = guarded([&] { failed = step(tables, dataDir, sink); });
        // This is tested before failed, because a step that was cut short has shown no message of
        // its own. The message names the folder, as the file being read is not known at this
        // point.
        if (code != 0) {
            ShowIniAccessError(code, dataDir.string(), sink);
            return false;
        }
        // The reader has already shown its message, so a second one here would report the same
        // fault twice.
        if (failed != 0) {
            return false;
        }
    }
    return true;
}

} // namespace tarvek::anchor::basAncIni
