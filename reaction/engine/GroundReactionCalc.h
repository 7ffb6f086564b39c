#pragma once
// The ground reaction coefficient K of a beam on an elastic foundation under
// a concentrated load, from the loading area, the ground's deformation
// modulus and the coefficient α (road bridge specification, substructures):
//   Bv = √Av, Kvo = α·Eo / 0.3 / 10^4, K = Kvo·(Bv / 0.3)^(-3/4),
// rounded half up to 4, 2 and 1 decimals as shown and handed back.

#include <optional>
#include <string_view>

namespace tarvek::reaction::groundreaction {

// The dialog's working record: Av m2, Bv m, Eo kN/m2, α, Kvo and K in
// 10^4 kN/m3.
struct GroundReactionWork {
    double Av = 0.0;
    double Bv = 0.0;
    double Eo = 0.0;
    double Alfa = 0.0;
    double Kvo = 0.0;
    double K = 0.0;
};

// Bv, Kvo and K from Av, Eo and α; a missing (0) input makes the values
// that need it 0.
void Recompute(GroundReactionWork& work);

// An input box left: an empty box is 0, so the record always holds what the
// boxes show. A negative area is ignored (the previous value stays).
void TakeArea(GroundReactionWork& work, std::optional<double> box);
void TakeModulus(GroundReactionWork& work, std::optional<double> box);
void TakeAlfa(GroundReactionWork& work, std::optional<double> box);

// "代入" takes K from 0.1 to 9999.9 (compared as the Single the caller
// keeps, so that the largest shown value is taken).
bool Acceptable(double k);
inline constexpr std::string_view kOutOfRangeMessage =
    "算出された地盤反力係数 K が入力範囲を越えました。\n入力制限 ： 0.1～9999.9 (kN/m3)\n\n値を見直してください。";

} // namespace tarvek::reaction::groundreaction
