#include "reaction/engine/basIniFile.h"

#include "common/IniFile.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"

#include <system_error>

namespace tarvek::reaction {

void typAnzenKeisuu::ClearFactors()
{
    for (int k = 0; k < kSafetyFactorKeyCount; ++k)
        SafetyFactor(*this, k) = kNotEnteredSingle;
}

const std::array<std::string_view, kSafetyFactorKeyCount>& SafetyFactorKeys()
{
    static const std::array<std::string_view, kSafetyFactorKeyCount> keys{
        "γc終局", "γc使用", "γs終局", "γs使用", "γb1終局", "γb2終局", "γb3終局", "γb4終局",
        "γb使用", "γa終局", "γa使用", "γf終局", "γf使用",  "γi終局",  "γi使用",
    };
    return keys;
}

float& SafetyFactor(typAnzenKeisuu& set, int key)
{
    switch (key) {
    case 0:
    case 1:
        return set.GammaC[static_cast<std::size_t>(key)];
    case 2:
    case 3:
        return set.GammaS[static_cast<std::size_t>(key - 2)];
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return set.Gammab[static_cast<std::size_t>(key - 4)];
    case 9:
    case 10:
        return set.Gammaa[static_cast<std::size_t>(key - 9)];
    case 11:
    case 12:
        return set.Gammaf[static_cast<std::size_t>(key - 11)];
    case 13:
    case 14:
        return set.Gammai[static_cast<std::size_t>(key - 13)];
    default:
        throw VbError(VbError::kSubscriptOutOfRange, "安全係数の番号 " + std::to_string(key) + " はありません。");
    }
}

float SafetyFactor(const typAnzenKeisuu& set, int key)
{
    return SafetyFactor(const_cast<typAnzenKeisuu&>(set), key);
}

std::string SafetyFactorSection(int set)
{
    return "出典" + std::to_string(set);
}

typAnzenKeisuu DefaultSafetyFactorSet()
{
    typAnzenKeisuu s;
    s.GammaC = {1.3f, 1.0f};
    s.GammaS = {1.0f, 1.0f};
    s.Gammab = {1.15f, 1.3f, 1.1f, 1.3f, 1.0f};
    s.Gammaa = {1.0f, 1.0f};
    s.Gammaf = {1.2f, 1.0f};
    s.Gammai = {1.2f, 1.0f};
    s.Comment = "のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4";
    return s;
}

basIniFile::basIniFile(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder))
{
    for (typAnzenKeisuu& s : AnzenKeisuuSets)
        s.ClearFactors();
}

std::filesystem::path basIniFile::FilePath() const
{
    return dataFolder_ / std::string(kSafetyFactorFileName);
}

namespace {

// A factor's text: a number gives its Single, anything else not entered.
float factorFromText(const std::string& text)
{
    if (!vb::IsNumeric(text))
        return kNotEnteredSingle;
    try {
        return vb::CSng(vb::CDbl(text));
    } catch (const VbError&) {
        return kNotEnteredSingle;
    }
}

} // namespace

void basIniFile::ReadSafetyFactorSets()
{
    createFailed_ = false;
    for (typAnzenKeisuu& s : AnzenKeisuuSets)
        s.ClearFactors();
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        AnzenKeisuuSets[0] = DefaultSafetyFactorSet();
        try {
            WriteSafetyFactorSets();
        } catch (const VbError&) {
            createFailed_ = true;
        }
        return;
    }
    const IniFile file(path);
    for (int n = 1; n <= 4; ++n) {
        typAnzenKeisuu& set = AnzenKeisuuSets[static_cast<std::size_t>(n - 1)];
        const std::string section = SafetyFactorSection(n);
        for (int k = 0; k < kSafetyFactorKeyCount; ++k)
            SafetyFactor(set, k) = factorFromText(file.read(section, SafetyFactorKeys()[static_cast<std::size_t>(k)]));
        set.Comment = file.read(section, kSafetyFactorCommentKey);
    }
}

void basIniFile::WriteSafetyFactorSets() const
{
    IniFile file(FilePath());
    for (int n = 1; n <= 4; ++n) {
        const typAnzenKeisuu& set = AnzenKeisuuSets[static_cast<std::size_t>(n - 1)];
        const std::string section = SafetyFactorSection(n);
        for (int k = 0; k < kSafetyFactorKeyCount; ++k)
            file.write(section, SafetyFactorKeys()[static_cast<std::size_t>(k)], vb::CStr(SafetyFactor(set, k)));
        // An empty comment is no key at all, so that a cleared comment does
        // not come back from the file.
        if (set.Comment.empty())
            file.deleteKey(section, kSafetyFactorCommentKey);
        else
            file.write(section, kSafetyFactorCommentKey, set.Comment);
    }
    if (file.modified() || !file.existed())
        file.save();
}

} // namespace tarvek::reaction
