#pragma once
// The anchor methods by their codes in the method master and the tendon
// catalogue (class MT_CODE / TD_CODE / intCode, method MT_MECODE /
// TD_MECODE / intMeCode), and the method kinds the calculation gives a
// result row (typCALRES::intMethodKind). Records, files and the main
// program keep the codes and the kind as 16-bit integers; these names are
// for reading and comparing them.

#include <cstdint>

namespace tarvek::anchor {

// Tendon-material classes (the head rows of the method master).
enum TendonClass : std::int16_t {
    kClassPcStrand = 1,        // PC鋼線より線
    kClassCompositeStrand = 2, // 複合PC鋼線より線束
    kClassPcBar = 3,           // PC鋼棒
    kClassCarbonFibre = 4,     // 炭素繊維より線
    kClassAramid = 5,          // 有機複合材
};

// A method as one value: its class and its code within the class.
constexpr std::int32_t MethodCodeOf(std::int16_t intCode, std::int16_t intMeCode)
{
    return static_cast<std::int32_t>(intCode) * 65536 + static_cast<std::uint16_t>(intMeCode);
}

// The methods of the factory master the calculation tells apart.
enum MethodCode : std::int32_t {
    kMethodPcTemporary = MethodCodeOf(kClassPcStrand, 1), // 仮設・残置アンカー
    kMethodShs = MethodCodeOf(kClassPcStrand, 2),
    kMethodSuperFlotec = MethodCodeOf(kClassPcStrand, 5), // SFL
    kMethodKtb = MethodCodeOf(kClassPcStrand, 6),
    kMethodSslCe = MethodCodeOf(kClassPcStrand, 7),
    kMethodKtbSc = MethodCodeOf(kClassPcStrand, 8),
    kMethodSuperMc = MethodCodeOf(kClassPcStrand, 9),
    kMethodEhd = MethodCodeOf(kClassPcStrand, 10),
    kMethodOpc = MethodCodeOf(kClassPcStrand, 11),
    kMethodPdg = MethodCodeOf(kClassPcStrand, 12),
    kMethodOps = MethodCodeOf(kClassPcStrand, 13),
    kMethodVsl = MethodCodeOf(kClassPcStrand, 14),
    kMethodSslM = MethodCodeOf(kClassPcStrand, 15),
    kMethodSslP = MethodCodeOf(kClassPcStrand, 16),
    kMethodRsi = MethodCodeOf(kClassPcStrand, 17),
    kMethodKp = MethodCodeOf(kClassPcStrand, 18),
    kMethodWedge = MethodCodeOf(kClassPcStrand, 19), // くさび型アンカー
    kMethodQsa = MethodCodeOf(kClassPcStrand, 20),
    kMethodSeee = MethodCodeOf(kClassCompositeStrand, 1),
    kMethodEgs = MethodCodeOf(kClassPcBar, 4),
    kMethodNm = MethodCodeOf(kClassCarbonFibre, 1),
    kMethodAramid = MethodCodeOf(kClassAramid, 1), // アラミドFRPグラウンドアンカー
};

// The method kind of a result row: which checks its method needs and which
// lengths the table and the reports show for it.
enum MethodKind : std::int16_t {
    kKindOther = 0,    // any other method: the standard check
    kKindSeee = 1,     // SEEE, tendon types other than TA and UA
    kKindSeeeTaUa = 2, // SEEE TA (tendon type 2) and UA (3): minimum bond length of the specification
    kKindKtb = 3,      // unit lengths
    kKindSslCe = 4,    // bearing type
    kKindNm = 5,       // strength against Tus only
    kKindAramid = 6,   // strength against Tus only
    kKindKtbSc = 7,
    kKindSuperMc = 8, // unit lengths
    kKindEhd = 10,
    kKindOpc = 11, // minimum load-bearing body length
    kKindPdg = 12,
    kKindOps = 13,
    kKindVsl = 14,
    kKindShs = 15,
    kKindSuperFlotec = 16,
    kKindSslM = 17, // expansion type with Poisson's ratio
    kKindSslP = 18, // expansion type with k0
    kKindEgs = 19,
    kKindRsi = 20, // repeated injection
    kKindKp = 21,
    kKindWedge = 22, // wedge type
    kKindQsa = 23,   // bearing type
};

} // namespace tarvek::anchor
