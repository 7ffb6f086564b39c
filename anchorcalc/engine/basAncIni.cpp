#include "anchorcalc/engine/basAncIni.h"

#include "anchorcalc/engine/CriteriaIniFile.h"
#include "common/vb.h"

#include <cerrno>
#include <optional>
#include <utility>

namespace tarvek::anchor::basAncIni {
namespace fs = std::filesystem;
using namespace criteria_ini;

namespace {

// Section suffix of each unit set in most files: "仮設" and "仮設SI".
constexpr std::array<std::string_view, 2> kUnitSuffix{"", "SI"};

// What the profile function hands back for a missing entry.
constexpr std::string_view kMissingMarker = "INIERROR";

// Buffer size of the old profile calls for the entries of the required
// files: texts are cut to 255 bytes.
constexpr int kEntryBuffer = 256;

std::string unitSection(std::string_view base, int unit)
{
    return std::string(base) + std::string(kUnitSuffix[unit]);
}

// Row keys of SK_1.ini: rock kinds, then N1..N5 for gravel and for sand.
constexpr std::array<std::string_view, 4> kRockKeys{"硬岩", "軟岩", "風化岩", "土丹"};
constexpr std::array<std::string_view, 5> kNKeys{"N1", "N2", "N3", "N4", "N5"};

// SK_00.ini cases: (section, key) of temporary PC, temporary deformed PC,
// permanent PC, permanent deformed PC.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSK00Cases{
    {{"仮設", "PC"}, {"仮設", "異形PC"}, {"永久", "PC"}, {"永久", "異形PC"}}};

// SK_01.ini cases: temporary F, permanent F, permanent F-TA type.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kSK01Cases{
    {{"仮設", "F"}, {"永久", "F"}, {"永久", "F-TA型"}}};

constexpr std::array<std::string_view, 3> kSK02Loads{"長期", "短期", "仮設"};
constexpr std::array<std::string_view, 3> kSK06Sheaths{"ステンレス", "ポリエチレン", "補強ポリエチレン"};
constexpr std::array<std::string_view, 2> kSK06Grounds{"土砂", "岩盤"};
constexpr std::array<std::string_view, 2> kSK06UnitSuffix{"重力", "SI"};
constexpr std::array<std::string_view, 3> kSK3Keys{"仮設", "永久常時", "永久地震"};
constexpr std::array<std::string_view, 3> kSK5GeoKeys{"仮設", "永久常時", "永久地震"};
constexpr std::array<std::string_view, 2> kSK5BuildingKeys{"緊張力導入時", "定着完了時"};
constexpr std::array<std::string_view, 2> kM0Sections{"地すべり力", "不足水平力"};

constexpr std::string_view kHeadSection = "グラウトの設計基準強度";
constexpr std::string_view kRsiSection = "インジェクションパイプとグラウトの許容付着力";

} // namespace

// =============================================================================

int WindowsErrorForErrno(int errnoValue) noexcept
{
    switch (errnoValue) {
    case ENOENT:
        return kErrorFileNotFound;
    case ENOTDIR:
        return kErrorPathNotFound;
    case EMFILE:
    case ENFILE:
        return kErrorOpenFailed;
    case EACCES:
    case EPERM:
    case EISDIR: // Windows refuses to open a folder as a file with "access denied"
        return kErrorAccessDenied;
    case ENOMEM:
        return kErrorNotEnoughMemory;
    case EROFS:
        return kErrorWriteProtect;
    case ENOSPC:
    case EDQUOT:
        return kErrorDiskFull;
    default:
        return kErrorGeneralFailure;
    }
}

void ShowIniAccessError(int code, std::string_view path, MessageSink& sink)
{
    std::string text;
    switch (code) {
    case kErrorFileNotFound:
        text = "ファイルが見つかりません。";
        break;
    case kErrorPathNotFound:
        text = "パスが見つかりません。";
        break;
    case kErrorOpenFailed:
        text = "ファイルのオープンに失敗しました。";
        break;
    case kErrorAccessDenied:
        text = "アクセスが拒否されました。";
        break;
    case kErrorNotEnoughMemory:
        text = "メモリが不足しています。";
        break;
    case kErrorWriteProtect:
        text = "書き込み禁止ファイルです。";
        break;
    case kErrorDiskFull:
        text = "ディスクがいっぱいです。";
        break;
    default:
        text = "設定ファイルアクセスで異常が発生しました。";
        break;
    }
    text += "\r\rファイル名：";
    text += path;
    showCritical(sink, std::move(text));
}

std::int16_t ReadIniEntry(const IniFile& file, typIniEntry& entry, MessageSink& sink)
{
    entry.intCount = 0;
    std::string text;
    if (const int code =
            guarded([&] { text = file.read(entry.strSection, entry.strEntry, kMissingMarker, kEntryBuffer); });
        code != 0) {
        ShowIniAccessError(code, entry.strFile, sink);
        return 1;
    }
    if (text.empty()) {
        // Present but empty. The profile function left no error code that
        // would say more, so this is the general access message.
        ShowIniAccessError(kErrorGeneralFailure, entry.strFile, sink);
        return 1;
    }
    if (text.compare(0, kMissingMarker.size(), kMissingMarker) == 0) {
        showMissingEntry(sink, entry);
        return 1;
    }

    const std::string_view list = trimSpaces(text);
    std::size_t pos = 0;
    while (entry.intCount < static_cast<std::int16_t>(entry.strValue.size())) {
        const std::size_t comma = list.find(',', pos);
        const std::string_view value =
            comma == std::string_view::npos ? list.substr(pos) : list.substr(pos, comma - pos);
        entry.strValue[static_cast<std::size_t>(entry.intCount)] = std::string(trimTrailingSpaces(value));
        ++entry.intCount;
        if (comma == std::string_view::npos) {
            break;
        }
        pos = comma + 1;
    }
    return 0;
}

std::int16_t ReadIniEntry(typIniEntry& entry, MessageSink& sink)
{
    entry.intCount = 0;
    std::optional<IniFile> file;
    if (const int code = guarded([&] { file.emplace(fs::path(entry.strFile)); }); code != 0) {
        ShowIniAccessError(code, entry.strFile, sink);
        return 1;
    }
    return ReadIniEntry(*file, entry, sink);
}

std::string ReadIniText(const fs::path& file, std::string_view section, std::string_view key)
{
    std::string text;
    guarded([&] { text = IniFile::readFrom(file, section, key, {}, kTextBuffer); });
    return text;
}

// --- Required files ----------------------------------------------------------

std::int16_t ReadTaikataiIni(typIniTaikatai& table, std::uint8_t flag, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, flag == 0 ? "KTB.ini" : "SUPERMC.ini", sink);
    const bool ok = f.open() && f.firstNumber("その他", "耐荷体最小間隔", table.sngMinSpace) &&
                    f.firstNumber("その他", "耐荷体最大間隔", table.sngMaxSpace);
    return ok ? 0 : 1;
}

std::int16_t ReadSK00Ini(typIniSK00& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "SK_00.ini", sink);
    if (!f.open()) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        if (!f.texts(unitSection(kHeadSection, unit), "強度", 5,
                     [&](std::size_t i, const std::string& v) { t.strKyodo[unit][i] = v; })) {
            return 1;
        }
    }
    if (!f.texts("種類", "PC", 4, [&](std::size_t i, const std::string& v) { t.strKind[0][i] = v; }) ||
        !f.texts("種類", "異形PC", 4, [&](std::size_t i, const std::string& v) { t.strKind[1][i] = v; }) ||
        !f.reference("参考文献SI", t.strRef[0], t.strRef[1])) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t c = 0; c < kSK00Cases.size(); ++c) {
            if (!f.numbers(unitSection(kSK00Cases[c].first, unit), kSK00Cases[c].second, 5, false,
                           [&](std::size_t col, float v) { t.sngTau[unit][col][c] = v; })) {
                return 1;
            }
        }
    }
    return 0;
}

std::int16_t ReadSK01Ini(typIniSK01& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "SK_01.ini", sink);
    if (!f.open()) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        if (!f.texts(unitSection(kHeadSection, unit), "強度", 4,
                     [&](std::size_t i, const std::string& v) { t.strKyodo[unit][i] = v; })) {
            return 1;
        }
    }
    if (!f.texts("種類", "F", 3, [&](std::size_t i, const std::string& v) { t.strKind[i] = v; }) ||
        !f.reference("参考文献1", t.strRef[0], t.strRef[1]) || !f.reference("参考文献2", t.strRef[2], t.strRef[3])) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t c = 0; c < kSK01Cases.size(); ++c) {
            if (!f.numbers(unitSection(kSK01Cases[c].first, unit), kSK01Cases[c].second, 4, false,
                           [&](std::size_t col, float v) { t.sngTau[col][c][unit] = v; })) {
                return 1;
            }
        }
    }
    return 0;
}

std::int16_t ReadSK02Ini(typIniSK02& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "SK_02.ini", sink);
    if (!f.open() || !f.texts("種類", "PC", 3, [&](std::size_t i, const std::string& v) { t.strKind[i] = v; }) ||
        !f.reference("参考文献", t.strRef[0], t.strRef[1])) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t load = 0; load < kSK02Loads.size(); ++load) {
            if (!f.firstNumber(unitSection("長期", unit), kSK02Loads[load], t.sngTau[unit][load])) {
                return 1;
            }
        }
    }
    return f.firstNumber("短期", "倍数", t.sngShortFactor) ? 0 : 1;
}

std::int16_t ReadSK03Ini(typIniSK03& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "SK_03.ini", sink);
    if (!f.open()) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        if (!f.texts(unitSection(kHeadSection, unit), "強度", 5,
                     [&](std::size_t i, const std::string& v) { t.strKyodo[unit][i] = v; })) {
            return 1;
        }
    }
    if (!f.reference("参考文献", t.strRef[0], t.strRef[1])) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        if (!f.numbers(unitSection("永久", unit), "CE", 5, true,
                       [&](std::size_t col, float v) { t.sngTau[unit][col] = v; })) {
            return 1;
        }
    }
    for (int unit = 0; unit < 2; ++unit) {
        if (!f.numbers(unitSection("許容圧縮応力度", unit), "CE", 5, true,
                       [&](std::size_t col, float v) { t.sngSigmaCa[unit][col] = v; })) {
            return 1;
        }
    }
    return 0;
}

std::int16_t ReadSK1Ini(typIniSK1& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "SK_1.ini", sink);
    if (!f.open()) {
        return 1;
    }
    for (std::size_t i = 0; i < kNKeys.size(); ++i) {
        if (!f.leadingInteger("Ｎ値", kNKeys[i], t.intN[i])) {
            return 1;
        }
    }
    if (!f.reference("参考文献", t.strRef[0][0], t.strRef[0][1]) ||
        !f.reference("参考文献SI", t.strRef[1][0], t.strRef[1][1])) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        auto pair = [&](std::string_view base, std::string_view key, std::size_t row) {
            return f.numbers(unitSection(base, unit), key, 2, true,
                             [&](std::size_t bound, float v) { t.sngFric[bound][row][unit] = v; });
        };
        for (std::size_t i = 0; i < kRockKeys.size(); ++i) {
            if (!pair("岩盤", kRockKeys[i], i)) {
                return 1;
            }
        }
        for (std::size_t i = 0; i < kNKeys.size(); ++i) {
            if (!pair("砂礫", kNKeys[i], 4 + i)) {
                return 1;
            }
        }
        for (std::size_t i = 0; i < kNKeys.size(); ++i) {
            if (!pair("砂", kNKeys[i], 9 + i)) {
                return 1;
            }
        }
    }
    return f.firstNumber("粘性土", "粘着力", t.sngCohesion) ? 0 : 1;
}

std::int16_t ReadSK3Ini(typIniSK3& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "SK_3.ini", sink);
    const bool ok = f.open() && f.reference("参考文献", t.strRef[0], t.strRef[1]) &&
                    f.firstNumber("安全率", "仮設", t.sngFs[0]) && f.firstNumber("安全率", "永久常時", t.sngFs[1]) &&
                    f.numbers("安全率", "永久地震", 2, true, [&](std::size_t i, float v) { t.sngFs[2 + i] = v; });
    return ok ? 0 : 1;
}

std::int16_t ReadSK4Ini(typIniSK4& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "SK_4.ini", sink);
    if (!f.open()) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        const std::string section = unitSection(kHeadSection, unit);
        if (!f.texts(section, "大きい地盤", 3, [&](std::size_t i, const std::string& v) { t.strKyodo[unit][i] = v; }) ||
            !f.firstText(section, "小さい地盤", t.strKyodo[unit][3])) {
            return 1;
        }
    }
    if (!f.reference("参考文献", t.strRef[0], t.strRef[1])) {
        return 1;
    }
    for (int unit = 0; unit < 2; ++unit) {
        const std::string section = unitSection("定着体", unit);
        if (!f.numbers(section, "大きい地盤", 3, true, [&](std::size_t col, float v) { t.sngTau[col][unit] = v; }) ||
            !f.firstNumber(section, "小さい地盤", t.sngTau[3][unit])) {
            return 1;
        }
    }
    return 0;
}

std::int16_t ReadSK5Ini(std::array<typIniSK5, 2>& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "SK_5.ini", sink);
    if (!f.open()) {
        return 1;
    }
    auto factors = [&](int part, std::string_view section, std::string_view key, std::size_t c) {
        return f.numbers(section, key, 2, true, [&](std::size_t target, float v) { t[part].sngFactor[target][c] = v; });
    };
    for (std::size_t c = 0; c < kSK5GeoKeys.size(); ++c) {
        if (!factors(0, "地盤工学会", kSK5GeoKeys[c], c)) {
            return 1;
        }
    }
    if (!f.reference("参考文献／地盤工学会", t[0].strRef[0], t[0].strRef[1])) {
        return 1;
    }
    for (std::size_t c = 0; c < kSK5BuildingKeys.size(); ++c) {
        if (!factors(1, "日本建築学会", kSK5BuildingKeys[c], c + 1)) {
            return 1;
        }
    }
    return f.reference("参考文献／日本建築学会", t[1].strRef[0], t[1].strRef[1]) ? 0 : 1;
}

std::int16_t ReadM1Ini(std::int16_t& intRe, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "M_1.ini", sink);
    return f.open() && f.flag("その他", "置換", intRe) ? 0 : 1;
}

std::int16_t ReadM2Ini(typM2l& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "M_2.ini", sink);
    const bool ok = f.open() && f.firstNumber("アンカー体定着長", "下限値", t.sngLow) &&
                    f.firstNumber("アンカー体定着長", "上限値", t.sngUpp) && f.flag("その他", "再計算", t.intReCal) &&
                    f.reference("参考文献", t.strRef[0], t.strRef[1]);
    return ok ? 0 : 1;
}

std::int16_t ReadM3Ini(typM2l& t, const fs::path& dataDir, MessageSink& sink)
{
    RequiredFile f(dataDir, "M_3.ini", sink);
    const bool ok = f.open() && f.firstNumber("アンカー自由長", "下限値", t.sngLow) &&
                    f.firstNumber("アンカー自由長", "上限値", t.sngUpp) &&
                    f.reference("参考文献", t.strRef[0], t.strRef[1]);
    return ok ? 0 : 1;
}

// --- Self-creating files -------------------------------------------------------

typIniSK05 BuiltInSK05()
{
    typIniSK05 t;
    t.strKyodo[0] = {"240", "300", "400以上", ""};
    t.strKyodo[1] = {"24", "30", "40以上", ""};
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
    t.sngTau[1] = {{{1.0f, 1.2f}, {0.4f, 0.7f}, {1.0f, 1.2f}}};
    t.strRef = {"SHS永久アンカー工法設計施工指針 第6次", "(2009年6月　SHS永久アンカー協会)"};
    return t;
}

typIniSK07 BuiltInSK07()
{
    typIniSK07 t;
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
    t.strKyodo[1] = {"15", "18", "24", "30", "40以上"};
    t.sngTau[1] = {0.0f, 0.0f, 1.6f, 0.0f, 0.0f};
    t.sngSigmaCa[1] = {0.0f, 0.0f, 5.4f, 0.0f, 0.0f};
    t.strRef = {"QSA型永久アンカー工法 設計施工指針", "(平成27年1月 サンスイ・ナビコ(株))"};
    return t;
}

typM0l BuiltInM0()
{
    typM0l t;
    t.usrVal[0] = {5.0f, 45.0f};
    t.usrVal[1] = {5.0f, 45.0f};
    t.strRef = {"グラウンドアンカー設計・施工基準 同解説 P.96", "(平成15年8月26日版　地盤工学会)"};
    return t;
}

std::int16_t ReadSK05Ini(typIniSK05& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelfCreating(t, dataDir, "SK_05.ini", sink, BuiltInSK05, WriteSK05Ini, [&](SelfCreatingFile& f) {
        constexpr std::array<std::string_view, 3> headKeys{"1", "2", "3"};
        constexpr std::array<std::string_view, 4> tauKeys{"24", "30", "40", "小さい地盤"};
        constexpr std::array<std::string_view, 2> headSections{"設計基準強度重力", "設計基準強度"};
        constexpr std::array<std::string_view, 2> tauSections{"許容付着応力度重力", "許容付着応力度"};
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t i = 0; i < headKeys.size(); ++i) {
                t.strKyodo[unit][i] = f.text(headSections[unit], headKeys[i]);
            }
        }
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t i = 0; i < tauKeys.size(); ++i) {
                if (!f.number(tauSections[unit], tauKeys[i], t.sngTau[unit][i])) {
                    return false;
                }
            }
        }
        t.strRef[0] = f.text("文献", "重力");
        t.strRef[1] = f.text("文献", "SI");
        return true;
    });
}

std::int16_t ReadSK06Ini(typIniSK06& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelfCreating(t, dataDir, "SK_06.ini", sink, BuiltInSK06, WriteSK06Ini, [&](SelfCreatingFile& f) {
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t g = 0; g < kSK06Grounds.size(); ++g) {
                const std::string section = std::string(kSK06Grounds[g]) + std::string(kSK06UnitSuffix[unit]);
                for (std::size_t s = 0; s < kSK06Sheaths.size(); ++s) {
                    if (!f.number(section, kSK06Sheaths[s], t.sngTau[unit][s][g])) {
                        return false;
                    }
                }
            }
        }
        t.strRef[0] = f.text("参考文献", "文献");
        t.strRef[1] = f.text("参考文献", "日付");
        return true;
    });
}

std::int16_t ReadSK07Ini(typIniSK07& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelfCreating(t, dataDir, "SK_07.ini", sink, BuiltInSK07, WriteSK07Ini, [&](SelfCreatingFile& f) {
        if (!f.number("許容付着応力度", "仮設", t.sngTau[0]) || !f.number("許容付着応力度", "永久", t.sngTau[1])) {
            return false;
        }
        t.strRef[0] = f.text("参考文献", "文献");
        t.strRef[1] = f.text("参考文献", "日付");
        return true;
    });
}

std::int16_t ReadSK08Ini(typIniSK08& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelfCreating(t, dataDir, "SK_08.ini", sink, BuiltInSK08, WriteSK08Ini, [&](SelfCreatingFile& f) {
        if (!f.number("許容付着応力度", "永久", t.sngTau)) {
            return false;
        }
        t.strRef[0] = f.text("参考文献", "文献");
        t.strRef[1] = f.text("参考文献", "日付");
        return true;
    });
}

std::int16_t ReadSK09Ini(typIniSK03& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelfCreating(t, dataDir, "SK_09.ini", sink, BuiltInSK09, WriteSK09Ini, [&](SelfCreatingFile& f) {
        for (std::size_t i = 0; i < 5; ++i) {
            t.strKyodo[1][i] = f.text("グラウトの設計基準強度タイトル", "強度" + std::to_string(i + 1));
        }
        for (std::size_t i = 0; i < 5; ++i) {
            if (!f.number("設計基準強度", "τb" + std::to_string(i + 1), t.sngTau[1][i])) {
                return false;
            }
        }
        for (std::size_t i = 0; i < 5; ++i) {
            if (!f.number("許容圧縮応力度", "σca" + std::to_string(i + 1), t.sngSigmaCa[1][i])) {
                return false;
            }
        }
        t.strRef[0] = f.text("参考文献", "文献1");
        t.strRef[1] = f.text("参考文献", "文献2");
        return true;
    });
}

std::int16_t ReadM0Ini(typM0l& t, const fs::path& dataDir, MessageSink& sink)
{
    return readSelfCreating(t, dataDir, "M_0.ini", sink, BuiltInM0, WriteM0Ini, [&](SelfCreatingFile& f) {
        for (std::size_t d = 0; d < kM0Sections.size(); ++d) {
            if (!f.number(kM0Sections[d], "上限値", t.usrVal[d].sngUpp) ||
                !f.number(kM0Sections[d], "下限値", t.usrVal[d].sngLow)) {
                return false;
            }
        }
        t.strRef[0] = f.text("参考文献", "文献");
        t.strRef[1] = f.text("参考文献", "版");
        return true;
    });
}

void SetRsiTtaDefaults(std::array<float, 3>& tta)
{
    tta[1] = 0.5f;
    tta[2] = 0.75f;
}

void ReadRsiTtaIni(std::array<float, 3>& tta, const fs::path& dataDir)
{
    const fs::path path = fileIn(dataDir, "RSI_Tta.ini");
    if (!isFile(path)) {
        SetRsiTtaDefaults(tta);
        WriteRsiTtaIni(tta, dataDir);
        return;
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        if (const std::optional<float> v = wholeNumber(ReadIniText(path, kRsiSection, "τta" + std::to_string(i)))) {
            tta[i] = *v;
        }
    }
}

std::int16_t WriteRsiTtaIni(const std::array<float, 3>& tta, const fs::path& dataDir)
{
    const EntryList entries{{std::string(kRsiSection), "τta1", vb::CStr(tta[1])},
                            {std::string(kRsiSection), "τta2", vb::CStr(tta[2])}};
    return writeSelfCreating(dataDir, "RSI_Tta.ini", entries, nullptr);
}

// --- Writers of the required files -----------------------------------------

std::int16_t WriteTaikataiIni(const typIniTaikatai& spacing, std::uint8_t flag, const fs::path& dataDir,
                              MessageSink& sink)
{
    const EntryList entries{{"その他", "耐荷体最小間隔", vb::CStr(spacing.sngMinSpace)},
                            {"その他", "耐荷体最大間隔", vb::CStr(spacing.sngMaxSpace)}};
    return writeRequired(dataDir, flag == 0 ? "KTB.ini" : "SUPERMC.ini", entries, sink);
}

std::int16_t WriteSK00Ini(const typIniSK00& t, const fs::path& dataDir, MessageSink& sink)
{
    EntryList entries;
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t c = 0; c < kSK00Cases.size(); ++c) {
            const auto& tau = t.sngTau[unit];
            entries.push_back({unitSection(kSK00Cases[c].first, unit), std::string(kSK00Cases[c].second),
                               joinNumbers({tau[0][c], tau[1][c], tau[2][c], tau[3][c], tau[4][c]})});
        }
    }
    return writeRequired(dataDir, "SK_00.ini", entries, sink);
}

std::int16_t WriteSK01Ini(const typIniSK01& t, const fs::path& dataDir, MessageSink& sink)
{
    EntryList entries;
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t c = 0; c < kSK01Cases.size(); ++c) {
            const auto& tau = t.sngTau;
            entries.push_back({unitSection(kSK01Cases[c].first, unit), std::string(kSK01Cases[c].second),
                               joinNumbers({tau[0][c][unit], tau[1][c][unit], tau[2][c][unit], tau[3][c][unit]})});
        }
    }
    return writeRequired(dataDir, "SK_01.ini", entries, sink);
}

std::int16_t WriteSK02Ini(const typIniSK02& t, const fs::path& dataDir, MessageSink& sink)
{
    EntryList entries;
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t load = 0; load < kSK02Loads.size(); ++load) {
            entries.push_back(
                {unitSection("長期", unit), std::string(kSK02Loads[load]), vb::CStr(t.sngTau[unit][load])});
        }
    }
    return writeRequired(dataDir, "SK_02.ini", entries, sink);
}

std::int16_t WriteSK03Ini(const typIniSK03& t, const fs::path& dataDir, MessageSink& sink)
{
    EntryList entries;
    auto five = [](const std::array<float, 5>& v) { return joinNumbers({v[0], v[1], v[2], v[3], v[4]}); };
    for (int unit = 0; unit < 2; ++unit) {
        entries.push_back({unitSection("永久", unit), "CE", five(t.sngTau[unit])});
    }
    for (int unit = 0; unit < 2; ++unit) {
        entries.push_back({unitSection("許容圧縮応力度", unit), "CE", five(t.sngSigmaCa[unit])});
    }
    return writeRequired(dataDir, "SK_03.ini", entries, sink);
}

std::int16_t WriteSK1Ini(const typIniSK1& t, const fs::path& dataDir, MessageSink& sink)
{
    EntryList entries;
    for (int unit = 0; unit < 2; ++unit) {
        auto pair = [&](std::string_view base, std::string_view key, std::size_t row) {
            entries.push_back({unitSection(base, unit), std::string(key),
                               joinNumbers({t.sngFric[0][row][unit], t.sngFric[1][row][unit]})});
        };
        for (std::size_t i = 0; i < kRockKeys.size(); ++i) {
            pair("岩盤", kRockKeys[i], i);
        }
        for (std::size_t i = 0; i < kNKeys.size(); ++i) {
            pair("砂礫", kNKeys[i], 4 + i);
        }
        for (std::size_t i = 0; i < kNKeys.size(); ++i) {
            pair("砂", kNKeys[i], 9 + i);
        }
    }
    return writeRequired(dataDir, "SK_1.ini", entries, sink);
}

std::int16_t WriteSK3Ini(const typIniSK3& t, const fs::path& dataDir, MessageSink& sink)
{
    const EntryList entries{{"安全率", std::string(kSK3Keys[0]), vb::CStr(t.sngFs[0])},
                            {"安全率", std::string(kSK3Keys[1]), vb::CStr(t.sngFs[1])},
                            {"安全率", std::string(kSK3Keys[2]), joinNumbers({t.sngFs[2], t.sngFs[3]})}};
    return writeRequired(dataDir, "SK_3.ini", entries, sink);
}

std::int16_t WriteSK4Ini(const typIniSK4& t, const fs::path& dataDir, MessageSink& sink)
{
    EntryList entries;
    for (int unit = 0; unit < 2; ++unit) {
        entries.push_back({unitSection("定着体", unit), "大きい地盤",
                           joinNumbers({t.sngTau[0][unit], t.sngTau[1][unit], t.sngTau[2][unit]})});
        entries.push_back({unitSection("定着体", unit), "小さい地盤", vb::CStr(t.sngTau[3][unit])});
    }
    return writeRequired(dataDir, "SK_4.ini", entries, sink);
}

std::int16_t WriteSK5Ini(const std::array<typIniSK5, 2>& t, const fs::path& dataDir, MessageSink& sink)
{
    EntryList entries;
    auto factors = [&](int part, std::string_view section, std::string_view key, std::size_t c) {
        entries.push_back(
            {std::string(section), std::string(key), joinNumbers({t[part].sngFactor[0][c], t[part].sngFactor[1][c]})});
    };
    for (std::size_t c = 0; c < kSK5GeoKeys.size(); ++c) {
        factors(0, "地盤工学会", kSK5GeoKeys[c], c);
    }
    for (std::size_t c = 0; c < kSK5BuildingKeys.size(); ++c) {
        factors(1, "日本建築学会", kSK5BuildingKeys[c], c + 1);
    }
    return writeRequired(dataDir, "SK_5.ini", entries, sink);
}

std::int16_t WriteM1Ini(std::int16_t intRe, const fs::path& dataDir, MessageSink& sink)
{
    return writeRequired(dataDir, "M_1.ini", {{"その他", "置換", flagText(intRe)}}, sink);
}

std::int16_t WriteM2Ini(const typM2l& t, const fs::path& dataDir, MessageSink& sink)
{
    const EntryList entries{{"アンカー体定着長", "下限値", vb::CStr(t.sngLow)},
                            {"アンカー体定着長", "上限値", vb::CStr(t.sngUpp)},
                            {"その他", "再計算", flagText(t.intReCal)}};
    return writeRequired(dataDir, "M_2.ini", entries, sink);
}

std::int16_t WriteM3Ini(const typM2l& t, const fs::path& dataDir, MessageSink& sink)
{
    const EntryList entries{{"アンカー自由長", "下限値", vb::CStr(t.sngLow)},
                            {"アンカー自由長", "上限値", vb::CStr(t.sngUpp)}};
    return writeRequired(dataDir, "M_3.ini", entries, sink);
}

// --- Writers of the self-creating files ------------------------------------

std::int16_t WriteSK05Ini(const typIniSK05& t, const fs::path& dataDir, MessageSink* sink)
{
    EntryList entries;
    constexpr std::array<std::string_view, 2> headSections{"設計基準強度重力", "設計基準強度"};
    constexpr std::array<std::string_view, 2> tauSections{"許容付着応力度重力", "許容付着応力度"};
    constexpr std::array<std::string_view, 4> tauKeys{"24", "30", "40", "小さい地盤"};
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t i = 0; i < 3; ++i) {
            entries.push_back({std::string(headSections[unit]), std::to_string(i + 1), t.strKyodo[unit][i]});
        }
    }
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t i = 0; i < tauKeys.size(); ++i) {
            entries.push_back({std::string(tauSections[unit]), std::string(tauKeys[i]), vb::CStr(t.sngTau[unit][i])});
        }
    }
    entries.push_back({"文献", "重力", t.strRef[0]});
    entries.push_back({"文献", "SI", t.strRef[1]});
    return writeSelfCreating(dataDir, "SK_05.ini", entries, sink);
}

std::int16_t WriteSK06Ini(const typIniSK06& t, const fs::path& dataDir, MessageSink* sink)
{
    EntryList entries;
    for (int unit = 0; unit < 2; ++unit) {
        for (std::size_t g = 0; g < kSK06Grounds.size(); ++g) {
            const std::string section = std::string(kSK06Grounds[g]) + std::string(kSK06UnitSuffix[unit]);
            for (std::size_t s = 0; s < kSK06Sheaths.size(); ++s) {
                entries.push_back({section, std::string(kSK06Sheaths[s]), vb::CStr(t.sngTau[unit][s][g])});
            }
        }
    }
    entries.push_back({"参考文献", "文献", t.strRef[0]});
    entries.push_back({"参考文献", "日付", t.strRef[1]});
    return writeSelfCreating(dataDir, "SK_06.ini", entries, sink);
}

std::int16_t WriteSK07Ini(const typIniSK07& t, const fs::path& dataDir, MessageSink* sink)
{
    const EntryList entries{{"許容付着応力度", "仮設", vb::CStr(t.sngTau[0])},
                            {"許容付着応力度", "永久", vb::CStr(t.sngTau[1])},
                            {"参考文献", "文献", t.strRef[0]},
                            {"参考文献", "日付", t.strRef[1]}};
    return writeSelfCreating(dataDir, "SK_07.ini", entries, sink);
}

std::int16_t WriteSK08Ini(const typIniSK08& t, const fs::path& dataDir, MessageSink* sink)
{
    const EntryList entries{{"許容付着応力度", "永久", vb::CStr(t.sngTau)},
                            {"参考文献", "文献", t.strRef[0]},
                            {"参考文献", "日付", t.strRef[1]}};
    return writeSelfCreating(dataDir, "SK_08.ini", entries, sink);
}

std::int16_t WriteSK09Ini(const typIniSK03& t, const fs::path& dataDir, MessageSink* sink)
{
    EntryList entries;
    for (std::size_t i = 0; i < 5; ++i) {
        entries.push_back({"グラウトの設計基準強度タイトル", "強度" + std::to_string(i + 1), t.strKyodo[1][i]});
    }
    for (std::size_t i = 0; i < 5; ++i) {
        entries.push_back({"設計基準強度", "τb" + std::to_string(i + 1), vb::CStr(t.sngTau[1][i])});
    }
    for (std::size_t i = 0; i < 5; ++i) {
        entries.push_back({"許容圧縮応力度", "σca" + std::to_string(i + 1), vb::CStr(t.sngSigmaCa[1][i])});
    }
    entries.push_back({"参考文献", "文献1", t.strRef[0]});
    entries.push_back({"参考文献", "文献2", t.strRef[1]});
    return writeSelfCreating(dataDir, "SK_09.ini", entries, sink);
}

std::int16_t WriteM0Ini(const typM0l& t, const fs::path& dataDir, MessageSink* sink)
{
    EntryList entries{{"Iniファイルについての備考", "1", "アンカー傾角の制限情報"}};
    for (std::size_t d = 0; d < kM0Sections.size(); ++d) {
        entries.push_back({std::string(kM0Sections[d]), "上限値", vb::CStr(t.usrVal[d].sngUpp)});
        entries.push_back({std::string(kM0Sections[d]), "下限値", vb::CStr(t.usrVal[d].sngLow)});
    }
    entries.push_back({"参考文献", "文献", t.strRef[0]});
    entries.push_back({"参考文献", "版", t.strRef[1]});
    return writeSelfCreating(dataDir, "M_0.ini", entries, sink);
}

// --- Load --------------------------------------------------------------------

bool LoadAllIni(CriteriaTables& tables, const fs::path& dataDir, MessageSink& sink)
{
    using Step = std::int16_t (*)(CriteriaTables&, const fs::path&, MessageSink&);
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
        if (code != 0) {
            ShowIniAccessError(code, dataDir.string(), sink);
            return false;
        }
        if (failed != 0) {
            return false;
        }
    }
    return true;
}

} // namespace tarvek::anchor::basAncIni
