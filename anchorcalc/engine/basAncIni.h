#pragma once
// The criteria store: reads the design-criteria INI files of the DividoDova
// folder into a CriteriaTables and writes edited tables back.
//
// Folder. Every function takes `dataDir`, the DividoDova folder of the user
// data (the old library had two bases, DataPath and MainEXEPath +
// "DividoDova\", which always named this same folder). File names are
// matched inside it ignoring case. The files are CP932 private-profile files
// (common/IniFile.h).
//
// Two kinds of file:
// - Required files (KTB, SUPERMC, SK_00 to SK_03, SK_1, SK_3, SK_4, SK_5,
//   M_1 to M_3): a missing file or entry fails the read with a message
//   (caption "環境エラー", critical icon) and the reader returns 1. Entry
//   texts are comma-separated lists of at most 21 values; a blank number
//   counts as 0; "up to n" entries fill as many places as the list holds
//   and leave the others as they were.
// - Self-creating files (SK_05 to SK_09, M_0, RSI_Tta): a missing file
//   gives the built-in values and is written with them, silently.
//
// Beyond the old store, so that a bad file can never crash the program or
// slip wrong design values into a calculation:
// - Text where a number is expected (in either kind of file; in a
//   self-creating file also a missing or empty number) fails the read with
//   "設定ファイルの以下の項目に数値が正しく設定されていません。" naming the
//   file, section, key and the text found.
// - A fixed-count entry of a required file (two, three or five numbers)
//   holding fewer values fails the read with "設定ファイルの以下の項目に
//   必要な数の値が設定されていません。" naming file, section and key.
// - A self-creating file that exists but cannot be read fails with the
//   access message. Self-creating readers therefore return a failure flag
//   too, and LoadAllIni stops on it like on any other reader.
// - Nothing throws out of this module: a file fault becomes the access
//   message of its system error code.
// - A writer changes its file in one atomic save: after a failure the file
//   is exactly as it was (never half written), with one message.
// - The self-creating writers report a failed save when given a sink (the
//   editors pass theirs); when they create a missing file during a read they
//   get none and a failure goes unnoticed, as before: the next read finds no
//   file and uses the built-in values again.
//
// Failure flags: 0 success, 1 failure whose message has been shown.

#include "anchorcalc/engine/CriteriaIniFile.h"
#include "anchorcalc/engine/CriteriaTables.h"
#include "common/IniFile.h"
#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::anchor::basAncIni {

// The entry reader, the access message and the error codes live in the file
// layer (CriteriaIniFile.h); these are their names for the store's callers.
using criteria_ini::kCaption;
using criteria_ini::kErrorAccessDenied;
using criteria_ini::kErrorDiskFull;
using criteria_ini::kErrorFileNotFound;
using criteria_ini::kErrorGeneralFailure;
using criteria_ini::kErrorNotEnoughMemory;
using criteria_ini::kErrorOpenFailed;
using criteria_ini::kErrorPathNotFound;
using criteria_ini::kErrorWriteProtect;
using criteria_ini::ReadIniEntry;
using criteria_ini::ReadIniText;
using criteria_ini::ShowIniAccessError;
using criteria_ini::typIniEntry;
using criteria_ini::WindowsErrorForErrno;

// Reads every criteria file in the fixed order (KTB; SK_00..SK_03;
// SK_05..SK_09; SK_1, SK_3, SK_4, SK_5; M_0..M_3; SUPERMC), stopping at the
// first failure. True when all were read. Tables read before a failure keep
// their new values, the others their previous ones.
bool LoadAllIni(CriteriaTables& tables, const std::filesystem::path& dataDir, MessageSink& sink);

// --- Required files: 0 read, 1 failed after its message -------------------
// flag 0 KTB.ini, 1 SUPERMC.ini.
std::int16_t ReadTaikataiIni(typIniTaikatai& table, std::uint8_t flag, const std::filesystem::path& dataDir,
                             MessageSink& sink);
std::int16_t ReadSK00Ini(typIniSK00& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK01Ini(typIniSK01& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK02Ini(typIniSK02& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK03Ini(typIniSK03& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK1Ini(typIniSK1& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK3Ini(typIniSK3& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK4Ini(typIniSK4& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK5Ini(std::array<typIniSK5, 2>& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadM1Ini(std::int16_t& intRe, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadM2Ini(typM2l& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadM3Ini(typM2l& table, const std::filesystem::path& dataDir, MessageSink& sink);

// --- Self-creating files --------------------------------------------------
// A missing file: built-in values, file written, 0. An existing file: its
// entries; 1 after a message when it cannot be read or a number is bad.
std::int16_t ReadSK05Ini(typIniSK05& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK06Ini(typIniSK06& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK07Ini(typIniSK07& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK08Ini(typIniSK08& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadSK09Ini(typIniSK03& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t ReadM0Ini(typM0l& table, const std::filesystem::path& dataDir, MessageSink& sink);

// The built-in values of the self-creating files.
typIniSK05 BuiltInSK05();
typIniSK06 BuiltInSK06();
typIniSK07 BuiltInSK07();
typIniSK08 BuiltInSK08();
typIniSK03 BuiltInSK09(); // SI places only
typM0l BuiltInM0();

// RSI τta (RSI_Tta.ini), read when its dialog opens. Places 1 and 2 of
// `tta`. A missing file: SetRsiTtaDefaults, then WriteRsiTtaIni. An entry
// that is missing or not a number leaves its place unchanged. No message.
void ReadRsiTtaIni(std::array<float, 3>& tta, const std::filesystem::path& dataDir);
// Writes both places; 1 when the save failed (no message).
std::int16_t WriteRsiTtaIni(const std::array<float, 3>& tta, const std::filesystem::path& dataDir);
// τta1 = 0.5, τta2 = 0.75.
void SetRsiTtaDefaults(std::array<float, 3>& tta);

// --- Writers of the required files: 0 written, 1 failed after the access
// message (the file is then unchanged). They write only the numbers and
// flags the editors change, never heads, kind names, N values, the cohesion
// factor or reference texts. Numbers are written in their 7-digit form
// (1.6, 10, 1E-05), lists joined by "," without blanks.
std::int16_t WriteTaikataiIni(const typIniTaikatai& spacing, std::uint8_t flag, const std::filesystem::path& dataDir,
                              MessageSink& sink);
std::int16_t WriteSK00Ini(const typIniSK00& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteSK01Ini(const typIniSK01& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteSK02Ini(const typIniSK02& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteSK03Ini(const typIniSK03& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteSK1Ini(const typIniSK1& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteSK3Ini(const typIniSK3& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteSK4Ini(const typIniSK4& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteSK5Ini(const std::array<typIniSK5, 2>& table, const std::filesystem::path& dataDir,
                         MessageSink& sink);
// "する" for 1, "しない" otherwise.
std::int16_t WriteM1Ini(std::int16_t intRe, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteM2Ini(const typM2l& table, const std::filesystem::path& dataDir, MessageSink& sink);
std::int16_t WriteM3Ini(const typM2l& table, const std::filesystem::path& dataDir, MessageSink& sink);

// --- Writers of the self-creating files: every entry. With a sink a failed
// save shows the access message; the result is 1 after a failure either way.
std::int16_t WriteSK05Ini(const typIniSK05& table, const std::filesystem::path& dataDir, MessageSink* sink = nullptr);
std::int16_t WriteSK06Ini(const typIniSK06& table, const std::filesystem::path& dataDir, MessageSink* sink = nullptr);
std::int16_t WriteSK07Ini(const typIniSK07& table, const std::filesystem::path& dataDir, MessageSink* sink = nullptr);
std::int16_t WriteSK08Ini(const typIniSK08& table, const std::filesystem::path& dataDir, MessageSink* sink = nullptr);
std::int16_t WriteSK09Ini(const typIniSK03& table, const std::filesystem::path& dataDir, MessageSink* sink = nullptr);
// The remark entry ("Iniファイルについての備考" "1") first, then upper before
// lower limit of each design, then the two reference texts.
std::int16_t WriteM0Ini(const typM0l& table, const std::filesystem::path& dataDir, MessageSink* sink = nullptr);

// --- The criteria files as the store saves them ---------------------------
// One description per file: its name, its table among the CriteriaTables and
// the entries a save writes into it, which come from the same key table its
// reader reads (so a key is spelled once for both).
namespace files {

struct KTB {
    using Table = typIniTaikatai;
    static constexpr std::string_view kName = "KTB.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniKTB; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniKTB; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SUPERMC {
    using Table = typIniTaikatai;
    static constexpr std::string_view kName = "SUPERMC.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSUPERMC; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSUPERMC; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK00 {
    using Table = typIniSK00;
    static constexpr std::string_view kName = "SK_00.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK00; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK00; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK01 {
    using Table = typIniSK01;
    static constexpr std::string_view kName = "SK_01.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK01; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK01; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK02 {
    using Table = typIniSK02;
    static constexpr std::string_view kName = "SK_02.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK02; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK02; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK03 {
    using Table = typIniSK03;
    static constexpr std::string_view kName = "SK_03.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK03; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK03; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK05 {
    using Table = typIniSK05;
    static constexpr std::string_view kName = "SK_05.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK05; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK05; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK06 {
    using Table = typIniSK06;
    static constexpr std::string_view kName = "SK_06.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK06; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK06; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK07 {
    using Table = typIniSK07;
    static constexpr std::string_view kName = "SK_07.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK07; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK07; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK08 {
    using Table = typIniSK08;
    static constexpr std::string_view kName = "SK_08.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK08; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK08; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK09 {
    using Table = typIniSK03;
    static constexpr std::string_view kName = "SK_09.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK09; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK09; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK1 {
    using Table = typIniSK1;
    static constexpr std::string_view kName = "SK_1.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK1; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK1; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK3 {
    using Table = typIniSK3;
    static constexpr std::string_view kName = "SK_3.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK3; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK3; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK4 {
    using Table = typIniSK4;
    static constexpr std::string_view kName = "SK_4.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK4; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK4; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct SK5 {
    using Table = std::array<typIniSK5, 2>;
    static constexpr std::string_view kName = "SK_5.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniSK5; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniSK5; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct M0 {
    using Table = typM0l;
    static constexpr std::string_view kName = "M_0.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniM0; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniM0; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct M1 {
    using Table = std::int16_t;
    static constexpr std::string_view kName = "M_1.ini";
    static Table& In(CriteriaTables& c) { return c.pintIniM1; }
    static const Table& In(const CriteriaTables& c) { return c.pintIniM1; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct M2 {
    using Table = typM2l;
    static constexpr std::string_view kName = "M_2.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniM2; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniM2; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct M3 {
    using Table = typM2l;
    static constexpr std::string_view kName = "M_3.ini";
    static Table& In(CriteriaTables& c) { return c.pusrIniM3; }
    static const Table& In(const CriteriaTables& c) { return c.pusrIniM3; }
    static criteria_ini::EntryList Entries(const Table& table);
};
struct RsiTta {
    using Table = std::array<float, 3>;
    static constexpr std::string_view kName = "RSI_Tta.ini";
    static Table& In(CriteriaTables& c) { return c.psngIniRsiTta; }
    static const Table& In(const CriteriaTables& c) { return c.psngIniRsiTta; }
    static criteria_ini::EntryList Entries(const Table& table);
};

} // namespace files

} // namespace tarvek::anchor::basAncIni
