// The key tables of the criteria files: each file's entries in the order
// the reader reads them, with the places of the table they fill.

#include "anchorcalc/engine/basAncIniKeys.h"

namespace tarvek::anchor::basAncIni::keys {

// --- The required files --------------------------------------------------------

const Keys<typIniTaikatai>& taikataiKeys()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The accessors get the table as an argument, which lets one key table serve KTB and
    // SUPERMC alike. They return a reference so that the same accessor can fill a place on reading
    // and supply its value on saving.
    static const Keys<typIniTaikatai> keys{
        number<typIniTaikatai>("その他", "耐荷体最小間隔", [](typIniTaikatai& t) -> float& { return t.sngMinSpace; }),
        number<typIniTaikatai>("その他", "耐荷体最大間隔", [](typIniTaikatai& t) -> float& { return t.sngMaxSpace; }),
    };
    return keys;
}

const Keys<typIniSK00>& sk00Keys()
{
    // A lambda called on the spot allows loops to build a table that is const afterwards. The
    // accessors capture the loop counters by value: they run long after the loops have ended, when
    // references to the counters would dangle.
    static const Keys<typIniSK00> keys = [] {
        using T = typIniSK00;
        Keys<T> k;
        for (int unit = 0; unit < 2; ++unit) {
            // Index 0 stands for the gravitational units and index 1 for SI, in this table and in
            // the other tables with a unit index. unitSection makes the section name from the base
            // name and that index.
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
                // The key picks the last index and the position in the list the middle one. In the
                // SI section for permanent anchors, the third value of "PC" goes to
                // sngTau[1][2][2]: unit 1, col 2, c 2. The false makes five an upper bound, so a
                // shorter list is accepted and the places beyond it keep what they held.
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
        // One key covers two strings, with an accessor for each. This reference takes places 0 and
        // 1 of strRef, the next one places 2 and 3.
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
                // The index order differs from SK_00: column, case, unit. The third value of
                // permanent "F" in SI goes to sngTau[2][1][1]. An accessor copied from sk00Keys
                // would have to be reordered, not just renamed.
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
        // The position in this list is the last index of sngTau, so reordering the names would
        // move stresses to other load cases.
        constexpr std::array<std::string_view, 3> loads{"長期", "短期", "仮設"};
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t load = 0; load < loads.size(); ++load) {
                // The three load cases share the long-term section of their unit system, and the
                // key alone tells them apart. The temporary stress in SI is key "仮設" in that
                // section and fills sngTau[1][2].
                k.push_back(number<T>(unitSection("長期", unit), std::string(loads[load]),
                                      [unit, load](T& t) -> float& { return t.sngTau[unit][load]; }));
            }
        }
        // A multiplier has no unit, so the section is the bare name and there is one entry instead
        // of two. The final false marks an entry that is read but left out when the table is
        // saved.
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
            // The true demands all five values, unlike the lists of SK_00: with four, the read
            // fails instead of leaving the last place at an old value.
            k.push_back(numbers<T>(unitSection("永久", unit), "CE", 5, true,
                                   [unit](T& t, std::size_t col) -> float& { return t.sngTau[unit][col]; }));
        }
        for (int unit = 0; unit < 2; ++unit) {
            // Column i here belongs to column i of sngTau and to head i of strKyodo, so the three
            // lists must keep the same order in the file.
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
            // This key is assembled by hand because its place is an int16, reached through the
            // integer accessor instead of number. Keys N1 to N5 fill intN[0] to intN[4], and the
            // accessor ignores its index argument since a key holds a single value.
            Key<T> n{Kind::LeadingInt, "Ｎ値", numbered("N", i)};
            n.integer = [i](T& t, std::size_t) -> std::int16_t& { return t.intN[i]; };
            k.push_back(std::move(n));
        }
        reference<T>(
            k, "参考文献", [](T& t) -> std::string& { return t.strRef[0][0]; },
            [](T& t) -> std::string& { return t.strRef[0][1]; });
        // The first index of strRef is the unit system here and the second the line, so the SI
        // texts go to strRef[1].
        reference<T>(
            k, "参考文献SI", [](T& t) -> std::string& { return t.strRef[1][0]; },
            [](T& t) -> std::string& { return t.strRef[1][1]; });
        // Rows: 0..3 the rock kinds, 4..8 gravel N1..N5, 9..13 sand N1..N5;
        // each a lower and an upper value.
        for (int unit = 0; unit < 2; ++unit) {
            // Capturing by reference is enough for this helper, because it is called only within
            // the current pass of the loop. The accessor it stores lives on after the pass and
            // therefore copies unit and row.
            const auto pair = [&](std::string_view base, std::string key, std::size_t row) {
                k.push_back(
                    numbers<T>(unitSection(base, unit), std::move(key), 2, true,
                               [unit, row](T& t, std::size_t bound) -> float& { return t.sngFric[bound][row][unit]; }));
            };
            for (std::size_t i = 0; i < rocks.size(); ++i) {
                // The position in rocks is the row, so "風化岩" fills row 2: its lower value goes to
                // sngFric[0][2][unit] and its upper one to sngFric[1][2][unit].
                pair("岩盤", std::string(rocks[i]), i);
            }
            for (std::size_t i = 0; i < 5; ++i) {
                // Gravel starts after the four rock rows: N3 has i = 2 and lands in row 4 + 2 = 6.
                pair("砂礫", numbered("N", i), 4 + i);
            }
            for (std::size_t i = 0; i < 5; ++i) {
                // Sand starts after the five gravel rows: N3 lands in row 9 + 2 = 11, and N5 in
                // row 13, the last one.
                pair("砂", numbered("N", i), 9 + i);
            }
        }
        // The cohesion factor is needed for calculation but is not saved, hence the final false.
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
        // One key fills places 2 and 3, and both values must be present. The two factors before it
        // have a key each and take places 0 and 1.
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
            // A list of one, whose accessor ignores the index and puts the text in place 3, behind
            // the three heads for large ground.
            k.push_back(texts<T>(section, "小さい地盤", 1,
                                 [unit](T& t, std::size_t) -> std::string& { return t.strKyodo[unit][3]; }));
        }
        reference<T>(
            k, "参考文献", [](T& t) -> std::string& { return t.strRef[0]; },
            [](T& t) -> std::string& { return t.strRef[1]; });
        for (int unit = 0; unit < 2; ++unit) {
            const std::string section = unitSection("定着体", unit);
            // Here the column comes first and the unit last, the reverse of strKyodo[unit][i]
            // above. The third large-ground value in SI goes to sngTau[2][1].
            k.push_back(numbers<T>(section, "大きい地盤", 3, true,
                                   [unit](T& t, std::size_t col) -> float& { return t.sngTau[col][unit]; }));
            // Column 3 pairs with the small-ground head in place 3, so a column number means the
            // same ground and grade in both arrays.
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
            // part picks the array element, c the case, and the position in the list the target.
            // The second value of "永久地震" goes to t[0].sngFactor[1][2]. Both values are required.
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
        // The cases of this part start at 1. No key fills c = 0, so sngFactor[0][0] and
        // sngFactor[1][0] of t[1] are not set from the file.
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
    // The table is the integer itself, so the accessor hands back its own argument.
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
    // M_3 has to go without this key: an entry missing from a required file fails the read, and a
    // save would write the flag into that file.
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
        // The gravitational sections carry the suffix "重力" and the SI ones have the bare name, so
        // the order of each pair must match the unit index.
        constexpr std::array<std::string_view, 2> headSections{"設計基準強度重力", "設計基準強度"};
        constexpr std::array<std::string_view, 2> tauSections{"許容付着応力度重力", "許容付着応力度"};
        // The same key names serve both unit systems: with the built-in values, "24" holds 16 in
        // the gravitational section and 1.6 in the SI one.
        constexpr std::array<std::string_view, 4> tauKeys{"24", "30", "40", "小さい地盤"};
        for (int unit = 0; unit < 2; ++unit) {
            for (std::size_t i = 0; i < 3; ++i) {
                // One key per value, numbered from "1" to "3" for places 0 to 2. The fourth head,
                // strKyodo[unit][3], has no key, although sngTau has a fourth stress for small
                // ground.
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
        // strRef is indexed by unit system here: one text for each, not two lines of one
        // reference.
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
                // Ground and unit system together form the section name, for example "岩盤SI", which
                // leaves only the sheath for the key.
                const std::string section = std::string(grounds[g]) + std::string(unitSuffix[unit]);
                for (std::size_t s = 0; s < sheaths.size(); ++s) {
                    // The record puts the sheath before the ground although the loops run the
                    // other way round. Section "岩盤SI" with key "ポリエチレン" is unit 1, s 1, g 1, where
                    // the built-in value is 0.7.
                    k.push_back(number<T>(section, std::string(sheaths[s]),
                                          [unit, s, g](T& t) -> float& { return t.sngTau[unit][s][g]; }));
                }
            }
        }
        // The two texts have separate keys, the title in place 0 and the date in place 1.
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
    // This record has a single stress, a plain float with no index, and the file has no key for
    // temporary anchors.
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
            // The first index is fixed at 1 throughout this table, so reading the file cannot
            // touch the gravitational half of the record it shares with SK_03.
            k.push_back(ownText<T>("グラウトの設計基準強度タイトル", numbered("強度", i),
                                   [i](T& t) -> std::string& { return t.strKyodo[1][i]; }));
        }
        for (std::size_t i = 0; i < 5; ++i) {
            // Key "τb3" fills sngTau[1][2], which is 1.6 in the built-in values. A blank or
            // missing number fails the read, so a grade without a stress needs an explicit 0.
            k.push_back(number<T>("設計基準強度", numbered("τb", i), [i](T& t) -> float& { return t.sngTau[1][i]; }));
        }
        for (std::size_t i = 0; i < 5; ++i) {
            // The numbering matches the one above: "σca3" belongs to the same grade as "τb3" and
            // has the built-in value 5.4.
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
        // The position in this list is the index into usrVal, so "上限値" under "不足水平力" fills
        // usrVal[1].sngUpp. The sections are also written in this order.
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
    // The key numbers equal the array indexes, so t[0] has no key and is neither read nor saved.
    // ReadRsiTtaIni goes through this table itself and uses the section, key and number accessor
    // of an entry.
    static const Keys<T> keys{
        number<T>(std::string(kRsiSection), "τta1", [](T& t) -> float& { return t[1]; }),
        number<T>(std::string(kRsiSection), "τta2", [](T& t) -> float& { return t[2]; }),
    };
    return keys;
}

} // namespace tarvek::anchor::basAncIni::keys
