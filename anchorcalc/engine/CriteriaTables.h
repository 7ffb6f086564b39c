#pragma once
// The design criteria of the anchor works as the library holds them in
// memory: one table per criteria file of the DividoDova folder, filled by
// basAncIni (LoadAllIni, the readers) and written back by its writers. The
// calculation, the limit queries, the input check and the reports only read
// them; the criteria editors replace a table after its file was written.
//
// Index conventions (the arrays keep the subscript order of the old tables,
// outermost first, each from 0):
//   unit   0 gravitational set (kgf/cm2), 1 SI set (N/mm2). The tables keep
//          both sets side by side; nothing converts between them, users pick
//          the set of the library's unit flag.
//   column a grout design strength column, in the order of the file's
//          strength heads.
// Every number starts at 0 and every text empty, as the tables are before
// the first load.

#include <array>
#include <cstdint>
#include <string>

namespace tarvek::anchor {

// --- Records shared with the anchor limits (AncLimit) --------------------

// Lower and upper anchor inclination (degrees).
struct typM0ls {
    float sngLow = 0.0f;
    float sngUpp = 0.0f;

    bool operator==(const typM0ls&) const = default;
};

// Inclination limits (M_0.ini).
struct typM0l {
    std::array<std::string, 2> strRef; // 0 reference title, 1 edition
    std::array<typM0ls, 2> usrVal;     // 0 landslide-force design, 1 insufficient-horizontal-force design

    bool operator==(const typM0l&) const = default;
};

// Replacement option (M_1.ini).
struct typM1l {
    std::int16_t intRe = 0; // 1: a required anchor force Po below Pr is taken as Pr

    bool operator==(const typM1l&) const = default;
};

// Length limits: anchor body length (M_2.ini) or free length (M_3.ini), m.
struct typM2l {
    float sngLow = 0.0f;
    float sngUpp = 0.0f;
    std::int16_t intReCal = 0;         // M_2.ini only: 1 rejects a tendon whose lsa >= la
    std::array<std::string, 2> strRef; // 0 reference title, 1 edition

    bool operator==(const typM2l&) const = default;
};

// --- One table per criteria file -----------------------------------------

// KTB.ini, SUPERMC.ini: spacing of the load-bearing bodies (m).
struct typIniTaikatai {
    float sngMinSpace = 0.0f;
    float sngMaxSpace = 0.0f;

    bool operator==(const typIniTaikatai&) const = default;
};

// SK_00.ini: allowable bond stress tendon/grout of the geotechnical standard.
struct typIniSK00 {
    std::array<std::array<std::string, 5>, 2> strKyodo;          // (unit, column)
    std::array<std::array<std::string, 4>, 2> strKind;           // (class 0 PC / 1 異形PC, line)
    std::array<std::array<std::array<float, 4>, 5>, 2> sngTau{}; // (unit, column, case)
    std::array<std::string, 2> strRef;                           // 0 title, 1 edition
    // case: 0 temporary PC, 1 temporary deformed PC, 2 permanent PC,
    //       3 permanent deformed PC

    bool operator==(const typIniSK00&) const = default;
};

// SK_01.ini: allowable bond stress tendon/grout, F type and F-TA type.
struct typIniSK01 {
    std::array<std::array<std::string, 4>, 2> strKyodo;          // (unit, column)
    std::array<std::string, 3> strKind;                          // kind lines of the F table
    std::array<std::array<std::array<float, 2>, 3>, 4> sngTau{}; // (column, case, unit)
    std::array<std::string, 4> strRef;                           // title, edition of reference 1, then of reference 2
    // case: 0 temporary F, 1 permanent F, 2 permanent F-TA type

    bool operator==(const typIniSK01&) const = default;
};

// SK_02.ini: allowable bond stress of the PC class, building guideline.
struct typIniSK02 {
    std::array<std::string, 3> strKind;
    std::array<std::array<float, 3>, 2> sngTau{}; // (unit, load 0 long-term / 1 short-term / 2 temporary)
    float sngShortFactor = 0.0f;                  // short-term multiplier, no unit
    std::array<std::string, 2> strRef;            // 0 title, 1 edition

    bool operator==(const typIniSK02&) const = default;
};

// SK_03.ini (SSL, CE type) and SK_09.ini (QSA type, SI places only): bond
// stress and allowable compressive stress of the grout by strength column.
struct typIniSK03 {
    std::array<std::array<std::string, 5>, 2> strKyodo; // (unit, column)
    std::array<std::array<float, 5>, 2> sngTau{};       // (unit, column)
    std::array<std::array<float, 5>, 2> sngSigmaCa{};   // (unit, column)
    std::array<std::string, 2> strRef;                  // SK_03: title, edition; SK_09: 文献1, 文献2

    bool operator==(const typIniSK03&) const = default;
};

// SK_05.ini: OPC compression type.
struct typIniSK05 {
    std::array<std::array<std::string, 4>, 2> strKyodo; // (unit, column); column 3 unused
    std::array<std::array<float, 4>, 2> sngTau{};       // (unit, column 0..2 strengths 24/30/40, 3 小さい地盤)
    std::array<std::string, 2> strRef;                  // by unit

    bool operator==(const typIniSK05&) const = default;
};

// SK_06.ini: SHS method by sheath and ground.
struct typIniSK06 {
    // (unit, sheath 0 stainless / 1 polyethylene / 2 reinforced polyethylene,
    //  ground 0 soil / 1 rock)
    std::array<std::array<std::array<float, 2>, 3>, 2> sngTau{};
    std::array<std::string, 2> strRef; // 0 title, 1 date

    bool operator==(const typIniSK06&) const = default;
};

// SK_07.ini: RSI method (one set of values).
struct typIniSK07 {
    std::array<float, 2> sngTau{};     // 0 temporary, 1 permanent
    std::array<std::string, 2> strRef; // 0 title, 1 date

    bool operator==(const typIniSK07&) const = default;
};

// SK_08.ini: KP method (one set of values).
struct typIniSK08 {
    float sngTau = 0.0f;               // permanent
    std::array<std::string, 2> strRef; // 0 title, 1 date

    bool operator==(const typIniSK08&) const = default;
};

// SK_1.ini: skin friction resistance of the anchor body.
struct typIniSK1 {
    std::array<std::int16_t, 5> intN{}; // N values heading the gravel and sand columns
    // (bound 0 lower / 1 upper, row, unit); rows 0..3 hard rock, soft rock,
    // weathered rock, mudstone; 4..8 gravel N1..N5; 9..13 sand N1..N5
    std::array<std::array<std::array<float, 2>, 14>, 2> sngFric{};
    float sngCohesion = 0.0f;                         // cohesive soil: factor on c
    std::array<std::array<std::string, 2>, 2> strRef; // (unit, 0 title / 1 edition)

    bool operator==(const typIniSK1&) const = default;
};

// SK_3.ini: design safety factor against pull-out.
struct typIniSK3 {
    // 0 temporary, 1 permanent normal, 2 and 3 permanent seismic lower, upper
    std::array<float, 4> sngFs{};
    std::array<std::string, 2> strRef; // 0 title, 1 edition

    bool operator==(const typIniSK3&) const = default;
};

// SK_4.ini: bond stress anchorage body/grout of the two ground classes.
struct typIniSK4 {
    std::array<std::array<std::string, 4>, 2> strKyodo; // (unit, column 0..2 大きい地盤, 3 小さい地盤)
    std::array<std::array<float, 2>, 4> sngTau{};       // (column, unit)
    std::array<std::string, 2> strRef;                  // 0 title, 1 edition

    bool operator==(const typIniSK4&) const = default;
};

// One part of SK_5.ini: allowable tensile force factors.
struct typIniSK5 {
    // (target 0 on Tus / 1 on Tys, case)
    // geotechnical part: case 0 temporary, 1 permanent normal, 2 permanent seismic
    // building part: case 1 at tensioning, 2 after anchoring (0 unused)
    std::array<std::array<float, 3>, 2> sngFactor{};
    std::array<std::string, 2> strRef; // 0 title, 1 edition

    bool operator==(const typIniSK5&) const = default;
};

// --- The store ------------------------------------------------------------

// Every criteria table of the library. The library's state object owns one;
// LoadAllIni refills it, the editors copy single tables in after writing.
struct CriteriaTables {
    typIniTaikatai pusrIniKTB;
    typIniTaikatai pusrIniSUPERMC;
    typIniSK00 pusrIniSK00;
    typIniSK01 pusrIniSK01;
    typIniSK02 pusrIniSK02;
    typIniSK03 pusrIniSK03;
    typIniSK05 pusrIniSK05;
    typIniSK06 pusrIniSK06;
    typIniSK07 pusrIniSK07;
    typIniSK08 pusrIniSK08;
    typIniSK03 pusrIniSK09;
    typIniSK1 pusrIniSK1;
    typIniSK3 pusrIniSK3;
    typIniSK4 pusrIniSK4;
    std::array<typIniSK5, 2> pusrIniSK5; // 0 地盤工学会, 1 日本建築学会
    typM0l pusrIniM0;
    std::int16_t pintIniM1 = 0; // handed out as typM1l::intRe
    typM2l pusrIniM2;
    typM2l pusrIniM3;                     // intReCal is not read and stays 0
    std::array<float, 3> psngIniRsiTta{}; // places 1 and 2: τta1, τta2 (N/mm2); 0 unused

    bool operator==(const CriteriaTables&) const = default;
};

} // namespace tarvek::anchor
