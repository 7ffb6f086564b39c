#pragma once
// The four safety-factor sets of the limit-state check and their file
// SeinouAnzen.ini in the data folder. Set 1 is the association's set, made
// with the guideline's values when the file is missing; sets 2 to 4 are the
// user's. The calculation never reads the file: a set reaches a case only
// when the safety-factor dialog assigns it.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::reaction {

// One set. Arrays are zero-based: [0] ultimate, [1] serviceability;
// Gammab [0..3] the four ultimate member factors, [4] serviceability (the
// indexing of CDataGammaKeisuu less one). A factor not entered holds
// kNotEnteredSingle.
struct typAnzenKeisuu {
    std::array<float, 2> GammaC{};
    std::array<float, 2> GammaS{};
    std::array<float, 2> Gammaf{};
    std::array<float, 2> Gammaa{};
    std::array<float, 2> Gammai{};
    std::array<float, 5> Gammab{};
    std::string Comment;

    // All 15 factors not entered; the comment stays.
    void ClearFactors();
    bool operator==(const typAnzenKeisuu&) const = default;
};

using SafetyFactorSets = std::array<typAnzenKeisuu, 4>;

inline constexpr std::string_view kSafetyFactorFileName = "SeinouAnzen.ini";
inline constexpr int kSafetyFactorKeyCount = 15;

// The file's factor keys in file order ("γc終局" .. "γi使用"); the field of
// key i is SafetyFactor(set, i).
const std::array<std::string_view, kSafetyFactorKeyCount>& SafetyFactorKeys();
float& SafetyFactor(typAnzenKeisuu& set, int key);
float SafetyFactor(const typAnzenKeisuu& set, int key);
inline constexpr std::string_view kSafetyFactorCommentKey = "コメント";
// "出典1" .. "出典4".
std::string SafetyFactorSection(int set);

// The association's set as the guideline gives it.
typAnzenKeisuu DefaultSafetyFactorSet();

class basIniFile {
public:
    explicit basIniFile(std::filesystem::path dataFolder);

    std::filesystem::path FilePath() const;

    // Fills the sets from the file. A missing file gives the association's
    // set and three empty user sets and is created with them; a failure to
    // create it is not an error here (the next reading starts from the
    // defaults again), CreateFailed tells it. A file that exists but cannot
    // be read raises VbError: its sets would otherwise show as empty and be
    // saved over the user's values.
    void ReadSafetyFactorSets();
    // Writes all four sets, keeping whatever else the file holds. Raises
    // VbError when the file cannot be written; it is then unchanged.
    void WriteSafetyFactorSets() const;

    // Whether the last reading found no file and could not create it.
    bool CreateFailed() const noexcept { return createFailed_; }

    SafetyFactorSets AnzenKeisuuSets;

private:
    std::filesystem::path dataFolder_;
    bool createFailed_ = false;
};

} // namespace tarvek::reaction
