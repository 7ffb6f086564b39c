#include "anchorcalc/engine/basAncIni.h"

#include "common/vb.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tarvek::anchor::basAncIni {
namespace fs = std::filesystem;
using namespace criteria_ini;

namespace {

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

std::string unitSection(std::string_view base, int unit)
{
    return std::string(base) + std::string(kUnitSuffix[static_cast<std::size_t>(unit)]);
}

std::string numbered(std::string_view stem, std::size_t i)
{
    return std::string(stem) + std::to_string(i + 1);
}

constexpr std::string_view kHeadSection = "グラウトの設計基準強度";
constexpr std::string_view kRsiSection = "インジェクションパイプとグラウトの許容付着力";

// --- The required files --------------------------------------------------------

const Keys<typIniTaikatai>& taikataiKeys()
{
    static const Keys<typIniTaikatai> keys{
        number<typIniTaikatai>("その他", "耐荷体最小間隔", [](typIniTaikatai& t) -> float& { return t.sngMinSpace; }),
        number<typIniTaikatai>("その他", "耐荷体最大間隔", [](typIniTaikatai& t) -> float& { return t.sngMaxSpace; }),
    };
    return keys;
}

const Keys<typIniSK00>& sk00Keys()
{
    static const Keys<typIniSK00> keys = [] {
        using T = typIniSK00;
        Keys<T> k;
        for (int unit = 0; unit < 2; ++unit) {
            k.push_back(texts<T>(unitSection(kHeadSection, unit), "強度", 5,
                                 [unit](T& t, std::size_t i) -> std::string& { return t.strKyodo[unit][i]; }));
        }
        k.push_back(texts<T>("種類", "PC", 4, [](T& t, std::size_t i) -> std::string& { return t.strKind[0][i]; }));
        k.push_back(texts<T>("種類", "異形PC", 4, [](T& t, std::size_t i) -> std::string& { return t.strKind[1][i]; }));
        reference<T>(
            k, "参考文献SI", [](T& t) -> std::string& { return t.strRef[0]; },
            [](T& t) -> std::string& { return t.strRef[1]; });
        // Cases: temporary PC, temporary deformed PC, permanent PC, permanent deformed PC.
        constexpr std::array<std::pair<std::string_view, std::string_view>, 4> cases{
            {{"仮設", "PC"}, {"仮設", "異形PC"}, {"永久", "PC"}, {"永久", "異形PC"}}};
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t c = 0; c < cases.size(); ++c) {
                k.push_back(numbers<T>(unitSection(cases[c].first, unit), std::string(cases[c].second), 5, false,
                                       [unit, c](T& t, std::size_t col) -> float& { return t.sngTau[unit][col][c]; }));
            }
        }
        return k;
    }();
    return keys;
}

const Keys<typIniSK01>& sk01Keys()
{
    static const Keys<typIniSK01> keys = [] {
        using T = typIniSK01;
        Keys<T> k;
        for (int unit = 0; unit < 2; ++unit) {
            k.push_back(texts<T>(unitSection(kHeadSection, unit), "強度", 4,
                                 [unit](T& t, std::size_t i) -> std::string& { return t.strKyodo[unit][i]; }));
        }
        k.push_back(texts<T>("種類", "F", 3, [](T& t, std::size_t i) -> std::string& { return t.strKind[i]; }));
        reference<T>(
            k, "参考文献1", [](T& t) -> std::string& { return t.strRef[0]; },
            [](T& t) -> std::string& { return t.strRef[1]; });
        reference<T>(
            k, "参考文献2", [](T& t) -> std::string& { return t.strRef[2]; },
            [](T& t) -> std::string& { return t.strRef[3]; });
        // Cases: temporary F, permanent F, permanent F-TA type.
        constexpr std::array<std::pair<std::string_view, std::string_view>, 3> cases{
            {{"仮設", "F"}, {"永久", "F"}, {"永久", "F-TA型"}}};
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t c = 0; c < cases.size(); ++c) {
                k.push_back(numbers<T>(unitSection(cases[c].first, unit), std::string(cases[c].second), 4, false,
                                       [unit, c](T& t, std::size_t col) -> float& { return t.sngTau[col][c][unit]; }));
            }
        }
        return k;
    }();
    return keys;
}

const Keys<typIniSK02>& sk02Keys()
{
    static const Keys<typIniSK02> keys = [] {
        using T = typIniSK02;
        Keys<T> k;
        k.push_back(texts<T>("種類", "PC", 3, [](T& t, std::size_t i) -> std::string& { return t.strKind[i]; }));
        reference<T>(
            k, "参考文献", [](T& t) -> std::string& { return t.strRef[0]; },
            [](T& t) -> std::string& { return t.strRef[1]; });
        constexpr std::array<std::string_view, 3> loads{"長期", "短期", "仮設"};
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t load = 0; load < loads.size(); ++load) {
                k.push_back(number<T>(unitSection("長期", unit), std::string(loads[load]),
                                      [unit, load](T& t) -> float& { return t.sngTau[unit][load]; }));
            }
        }
        k.push_back(number<T>(
            "短期", "倍数", [](T& t) -> float& { return t.sngShortFactor; }, false));
        return k;
    }();
    return keys;
}

const Keys<typIniSK03>& sk03Keys()
{
    static const Keys<typIniSK03> keys = [] {
        using T = typIniSK03;
        Keys<T> k;
        for (int unit = 0; unit < 2; ++unit) {
            k.push_back(texts<T>(unitSection(kHeadSection, unit), "強度", 5,
                                 [unit](T& t, std::size_t i) -> std::string& { return t.strKyodo[unit][i]; }));
        }
        reference<T>(
            k, "参考文献", [](T& t) -> std::string& { return t.strRef[0]; },
            [](T& t) -> std::string& { return t.strRef[1]; });
        for (int unit = 0; unit < 2; ++unit) {
            k.push_back(numbers<T>(unitSection("永久", unit), "CE", 5, true,
                                   [unit](T& t, std::size_t col) -> float& { return t.sngTau[unit][col]; }));
        }
        for (int unit = 0; unit < 2; ++unit) {
            k.push_back(numbers<T>(unitSection("許容圧縮応力度", unit), "CE", 5, true,
                                   [unit](T& t, std::size_t col) -> float& { return t.sngSigmaCa[unit][col]; }));
        }
        return k;
    }();
    return keys;
}

const Keys<typIniSK1>& sk1Keys()
{
    static const Keys<typIniSK1> keys = [] {
        using T = typIniSK1;
        Keys<T> k;
        constexpr std::array<std::string_view, 4> rocks{"硬岩", "軟岩", "風化岩", "土丹"};
        for (std::size_t i = 0; i < 5; ++i) {
            Key<T> n{Kind::LeadingInt, "Ｎ値", numbered("N", i)};
            n.integer = [i](T& t, std::size_t) -> std::int16_t& { return t.intN[i]; };
            k.push_back(std::move(n));
        }
        reference<T>(
            k, "参考文献", [](T& t) -> std::string& { return t.strRef[0][0]; },
            [](T& t) -> std::string& { return t.strRef[0][1]; });
        reference<T>(
            k, "参考文献SI", [](T& t) -> std::string& { return t.strRef[1][0]; },
            [](T& t) -> std::string& { return t.strRef[1][1]; });
        // Rows: 0..3 the rock kinds, 4..8 gravel N1..N5, 9..13 sand N1..N5;
        // each a lower and an upper value.
        for (int unit = 0; unit < 2; ++unit) {
            const auto pair = [&](std::string_view base, std::string key, std::size_t row) {
                k.push_back(
                    numbers<T>(unitSection(base, unit), std::move(key), 2, true,
                               [unit, row](T& t, std::size_t bound) -> float& { return t.sngFric[bound][row][unit]; }));
            };
            for (std::size_t i = 0; i < rocks.size(); ++i) {
                pair("岩盤", std::string(rocks[i]), i);
            }
            for (std::size_t i = 0; i < 5; ++i) {
                pair("砂礫", numbered("N", i), 4 + i);
            }
            for (std::size_t i = 0; i < 5; ++i) {
                pair("砂", numbered("N", i), 9 + i);
            }
        }
        k.push_back(number<T>(
            "粘性土", "粘着力", [](T& t) -> float& { return t.sngCohesion; }, false));
        return k;
    }();
    return keys;
}

const Keys<typIniSK3>& sk3Keys()
{
    static const Keys<typIniSK3> keys = [] {
        using T = typIniSK3;
        Keys<T> k;
        reference<T>(
            k, "参考文献", [](T& t) -> std::string& { return t.strRef[0]; },
            [](T& t) -> std::string& { return t.strRef[1]; });
        k.push_back(number<T>("安全率", "仮設", [](T& t) -> float& { return t.sngFs[0]; }));
        k.push_back(number<T>("安全率", "永久常時", [](T& t) -> float& { return t.sngFs[1]; }));
        k.push_back(
            numbers<T>("安全率", "永久地震", 2, true, [](T& t, std::size_t i) -> float& { return t.sngFs[2 + i]; }));
        return k;
    }();
    return keys;
}

const Keys<typIniSK4>& sk4Keys()
{
    static const Keys<typIniSK4> keys = [] {
        using T = typIniSK4;
        Keys<T> k;
        for (int unit = 0; unit < 2; ++unit) {
            const std::string section = unitSection(kHeadSection, unit);
            k.push_back(texts<T>(section, "大きい地盤", 3,
                                 [unit](T& t, std::size_t i) -> std::string& { return t.strKyodo[unit][i]; }));
            k.push_back(texts<T>(section, "小さい地盤", 1,
                                 [unit](T& t, std::size_t) -> std::string& { return t.strKyodo[unit][3]; }));
        }
        reference<T>(
            k, "参考文献", [](T& t) -> std::string& { return t.strRef[0]; },
            [](T& t) -> std::string& { return t.strRef[1]; });
        for (int unit = 0; unit < 2; ++unit) {
            const std::string section = unitSection("定着体", unit);
            k.push_back(numbers<T>(section, "大きい地盤", 3, true,
                                   [unit](T& t, std::size_t col) -> float& { return t.sngTau[col][unit]; }));
            k.push_back(number<T>(section, "小さい地盤", [unit](T& t) -> float& { return t.sngTau[3][unit]; }));
        }
        return k;
    }();
    return keys;
}

const Keys<std::array<typIniSK5, 2>>& sk5Keys()
{
    static const Keys<std::array<typIniSK5, 2>> keys = [] {
        using T = std::array<typIniSK5, 2>;
        Keys<T> k;
        // Each entry: the factor on Tus, then the one on Tys.
        const auto factors = [&k](std::size_t part, std::string section, std::string key, std::size_t c) {
            k.push_back(
                numbers<T>(std::move(section), std::move(key), 2, true,
                           [part, c](T& t, std::size_t target) -> float& { return t[part].sngFactor[target][c]; }));
        };
        factors(0, "地盤工学会", "仮設", 0);
        factors(0, "地盤工学会", "永久常時", 1);
        factors(0, "地盤工学会", "永久地震", 2);
        reference<T>(
            k, "参考文献／地盤工学会", [](T& t) -> std::string& { return t[0].strRef[0]; },
            [](T& t) -> std::string& { return t[0].strRef[1]; });
        factors(1, "日本建築学会", "緊張力導入時", 1);
        factors(1, "日本建築学会", "定着完了時", 2);
        reference<T>(
            k, "参考文献／日本建築学会", [](T& t) -> std::string& { return t[1].strRef[0]; },
            [](T& t) -> std::string& { return t[1].strRef[1]; });
        return k;
    }();
    return keys;
}

const Keys<std::int16_t>& m1Keys()
{
    static const Keys<std::int16_t> keys{
        flag<std::int16_t>("その他", "置換", [](std::int16_t& v) -> std::int16_t& { return v; })};
    return keys;
}

// M_2.ini (body length, with the re-calculation flag) and M_3.ini (free
// length) share their record.
Keys<typM2l> lengthKeys(const std::string& section, bool withReCal)
{
    using T = typM2l;
    Keys<T> k;
    k.push_back(number<T>(section, "下限値", [](T& t) -> float& { return t.sngLow; }));
    k.push_back(number<T>(section, "上限値", [](T& t) -> float& { return t.sngUpp; }));
    if (withReCal) {
        k.push_back(flag<T>("その他", "再計算", [](T& t) -> std::int16_t& { return t.intReCal; }));
    }
    reference<T>(
        k, "参考文献", [](T& t) -> std::string& { return t.strRef[0]; },
        [](T& t) -> std::string& { return t.strRef[1]; });
    return k;
}

const Keys<typM2l>& m2Keys()
{
    static const Keys<typM2l> keys = lengthKeys("アンカー体定着長", true);
    return keys;
}

const Keys<typM2l>& m3Keys()
{
    static const Keys<typM2l> keys = lengthKeys("アンカー自由長", false);
    return keys;
}

// --- The self-creating files (each entry one value, every entry written) -------

const Keys<typIniSK05>& sk05Keys()
{
    static const Keys<typIniSK05> keys = [] {
        using T = typIniSK05;
        Keys<T> k;
        constexpr std::array<std::string_view, 2> headSections{"設計基準強度重力", "設計基準強度"};
        constexpr std::array<std::string_view, 2> tauSections{"許容付着応力度重力", "許容付着応力度"};
        constexpr std::array<std::string_view, 4> tauKeys{"24", "30", "40", "小さい地盤"};
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t i = 0; i < 3; ++i) {
                k.push_back(ownText<T>(std::string(headSections[unit]), std::to_string(i + 1),
                                       [unit, i](T& t) -> std::string& { return t.strKyodo[unit][i]; }));
            }
        }
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t i = 0; i < tauKeys.size(); ++i) {
                k.push_back(number<T>(std::string(tauSections[unit]), std::string(tauKeys[i]),
                                      [unit, i](T& t) -> float& { return t.sngTau[unit][i]; }));
            }
        }
        k.push_back(ownText<T>("文献", "重力", [](T& t) -> std::string& { return t.strRef[0]; }));
        k.push_back(ownText<T>("文献", "SI", [](T& t) -> std::string& { return t.strRef[1]; }));
        return k;
    }();
    return keys;
}

const Keys<typIniSK06>& sk06Keys()
{
    static const Keys<typIniSK06> keys = [] {
        using T = typIniSK06;
        Keys<T> k;
        constexpr std::array<std::string_view, 3> sheaths{"ステンレス", "ポリエチレン", "補強ポリエチレン"};
        constexpr std::array<std::string_view, 2> grounds{"土砂", "岩盤"};
        constexpr std::array<std::string_view, 2> unitSuffix{"重力", "SI"};
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t g = 0; g < grounds.size(); ++g) {
                const std::string section = std::string(grounds[g]) + std::string(unitSuffix[unit]);
                for (std::size_t s = 0; s < sheaths.size(); ++s) {
                    k.push_back(number<T>(section, std::string(sheaths[s]),
                                          [unit, s, g](T& t) -> float& { return t.sngTau[unit][s][g]; }));
                }
            }
        }
        k.push_back(ownText<T>("参考文献", "文献", [](T& t) -> std::string& { return t.strRef[0]; }));
        k.push_back(ownText<T>("参考文献", "日付", [](T& t) -> std::string& { return t.strRef[1]; }));
        return k;
    }();
    return keys;
}

const Keys<typIniSK07>& sk07Keys()
{
    using T = typIniSK07;
    static const Keys<T> keys{
        number<T>("許容付着応力度", "仮設", [](T& t) -> float& { return t.sngTau[0]; }),
        number<T>("許容付着応力度", "永久", [](T& t) -> float& { return t.sngTau[1]; }),
        ownText<T>("参考文献", "文献", [](T& t) -> std::string& { return t.strRef[0]; }),
        ownText<T>("参考文献", "日付", [](T& t) -> std::string& { return t.strRef[1]; }),
    };
    return keys;
}

const Keys<typIniSK08>& sk08Keys()
{
    using T = typIniSK08;
    static const Keys<T> keys{
        number<T>("許容付着応力度", "永久", [](T& t) -> float& { return t.sngTau; }),
        ownText<T>("参考文献", "文献", [](T& t) -> std::string& { return t.strRef[0]; }),
        ownText<T>("参考文献", "日付", [](T& t) -> std::string& { return t.strRef[1]; }),
    };
    return keys;
}

// SK_09.ini holds the SI places only.
const Keys<typIniSK03>& sk09Keys()
{
    static const Keys<typIniSK03> keys = [] {
        using T = typIniSK03;
        Keys<T> k;
        for (std::size_t i = 0; i < 5; ++i) {
            k.push_back(ownText<T>("グラウトの設計基準強度タイトル", numbered("強度", i),
                                   [i](T& t) -> std::string& { return t.strKyodo[1][i]; }));
        }
        for (std::size_t i = 0; i < 5; ++i) {
            k.push_back(number<T>("設計基準強度", numbered("τb", i), [i](T& t) -> float& { return t.sngTau[1][i]; }));
        }
        for (std::size_t i = 0; i < 5; ++i) {
            k.push_back(
                number<T>("許容圧縮応力度", numbered("σca", i), [i](T& t) -> float& { return t.sngSigmaCa[1][i]; }));
        }
        k.push_back(ownText<T>("参考文献", "文献1", [](T& t) -> std::string& { return t.strRef[0]; }));
        k.push_back(ownText<T>("参考文献", "文献2", [](T& t) -> std::string& { return t.strRef[1]; }));
        return k;
    }();
    return keys;
}

const Keys<typM0l>& m0Keys()
{
    static const Keys<typM0l> keys = [] {
        using T = typM0l;
        Keys<T> k;
        // The remark comes first whenever the file is written; nothing reads it.
        k.push_back(fixed<T>("Iniファイルについての備考", "1", "アンカー傾角の制限情報"));
        constexpr std::array<std::string_view, 2> designs{"地すべり力", "不足水平力"};
        for (std::size_t d = 0; d < designs.size(); ++d) {
            k.push_back(
                number<T>(std::string(designs[d]), "上限値", [d](T& t) -> float& { return t.usrVal[d].sngUpp; }));
            k.push_back(
                number<T>(std::string(designs[d]), "下限値", [d](T& t) -> float& { return t.usrVal[d].sngLow; }));
        }
        k.push_back(ownText<T>("参考文献", "文献", [](T& t) -> std::string& { return t.strRef[0]; }));
        k.push_back(ownText<T>("参考文献", "版", [](T& t) -> std::string& { return t.strRef[1]; }));
        return k;
    }();
    return keys;
}

const Keys<std::array<float, 3>>& rsiTtaKeys()
{
    using T = std::array<float, 3>;
    static const Keys<T> keys{
        number<T>(std::string(kRsiSection), "τta1", [](T& t) -> float& { return t[1]; }),
        number<T>(std::string(kRsiSection), "τta2", [](T& t) -> float& { return t[2]; }),
    };
    return keys;
}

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

} // namespace

// --- The files' entries ------------------------------------------------------------

namespace files {
EntryList KTB::Entries(const Table& t)
{
    return entriesOf(t, taikataiKeys());
}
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
    return readRequired(t, dataDir, files::M3::kName, m3Keys(), sink);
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
    tta[1] = 0.5f;
    tta[2] = 0.75f;
}

void ReadRsiTtaIni(std::array<float, 3>& tta, const fs::path& dataDir)
{
    const fs::path path = fileIn(dataDir, files::RsiTta::kName);
    if (!isFile(path)) {
        SetRsiTtaDefaults(tta);
        WriteRsiTtaIni(tta, dataDir);
        return;
    }
    // Lenient: an entry that is missing or not a number leaves its place.
    for (const Key<std::array<float, 3>>& k : rsiTtaKeys()) {
        if (const std::optional<float> v = wholeNumber(ReadIniText(path, k.section, k.key))) {
            k.number(tta, 0) = *v;
        }
    }
}

std::int16_t WriteRsiTtaIni(const std::array<float, 3>& tta, const fs::path& dataDir)
{
    return writeSelfCreating(dataDir, files::RsiTta::kName, files::RsiTta::Entries(tta), nullptr);
}

// --- Writers of the required files -----------------------------------------

std::int16_t WriteTaikataiIni(const typIniTaikatai& spacing, std::uint8_t flag, const fs::path& dataDir,
                              MessageSink& sink)
{
    return writeRequired(dataDir, flag == 0 ? files::KTB::kName : files::SUPERMC::kName, files::KTB::Entries(spacing),
                         sink);
}

std::int16_t WriteSK00Ini(const typIniSK00& t, const fs::path& dataDir, MessageSink& sink)
{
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
