/*
 * Stores the partial factors in fixed arrays and reaches them by 1-based index. Getters and
 * setters go through factorAt, which has factorSlot check the index and turn it into a 0-based
 * slot, so the bounds rule and its error text sit in one place. Reset, copy and comparison work on
 * whole arrays and need no index.
 */
#include "reaction/engine/CDataGammaKeisuu.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <cstddef>
#include <string>

namespace tarvek::reaction {

namespace {

// The array slot of a 1-based factor index.
std::size_t factorSlot(std::size_t count, int Index, const char* name)
{
    // Zero needs the first test: cast to size_t it is not above count, and the subtraction below
    // would then give slot -1. With count 2, index 2 gives slot 1 and index 3 throws.
    if (Index < 1 || static_cast<std::size_t>(Index) > count)
        throw VbError(VbError::kSubscriptOutOfRange,
                      std::string("Subscript out of range: ") + name + "(" + std::to_string(Index) + ")");
    return static_cast<std::size_t>(Index - 1);
}

// N is deduced from the array, so the upper bound follows its declared size: 2 for most factors, 5
// for gammab_. The name serves only the error text.
template <std::size_t N> float& factorAt(std::array<float, N>& factors, int Index, const char* name)
{
    return factors[factorSlot(N, Index, name)];
}

// Chosen in the const getters, where the member arrays are const; it returns a value, so callers
// get no way to write.
template <std::size_t N> float factorAt(const std::array<float, N>& factors, int Index, const char* name)
{
    return factors[factorSlot(N, Index, name)];
}

} // namespace

CDataGammaKeisuu::CDataGammaKeisuu()
{
    InitData();
}

void CDataGammaKeisuu::InitData()
{
    // Replaces the zeros of the member initialisers, so a factor that was never set reads as not
    // entered instead of 0.
    gammaS_.fill(kNotEnteredSingle);
    gammaC_.fill(kNotEnteredSingle);
    gammaf_.fill(kNotEnteredSingle);
    gammaa_.fill(kNotEnteredSingle);
    gammai_.fill(kNotEnteredSingle);
    gammab_.fill(kNotEnteredSingle);
}

void CDataGammaKeisuu::Copy(const CDataGammaKeisuu& vData)
{
    gammaS_ = vData.gammaS_;
    gammaC_ = vData.gammaC_;
    gammaf_ = vData.gammaf_;
    gammaa_ = vData.gammaa_;
    gammai_ = vData.gammai_;
    gammab_ = vData.gammab_;
}

bool CDataGammaKeisuu::CheckModify(const CDataGammaKeisuu& vData) const
{
    return gammaS_ != vData.gammaS_ || gammaC_ != vData.gammaC_ || gammaf_ != vData.gammaf_ ||
           gammaa_ != vData.gammaa_ || gammai_ != vData.gammai_ || gammab_ != vData.gammab_;
}

float CDataGammaKeisuu::GammaS(int Index) const
{
    return factorAt(gammaS_, Index, "GammaS");
}
void CDataGammaKeisuu::setGammaS(int Index, float value)
{
    factorAt(gammaS_, Index, "GammaS") = value;
}
float CDataGammaKeisuu::GammaC(int Index) const
{
    return factorAt(gammaC_, Index, "GammaC");
}
void CDataGammaKeisuu::setGammaC(int Index, float value)
{
    factorAt(gammaC_, Index, "GammaC") = value;
}
float CDataGammaKeisuu::Gammaf(int Index) const
{
    return factorAt(gammaf_, Index, "Gammaf");
}
void CDataGammaKeisuu::setGammaf(int Index, float value)
{
    factorAt(gammaf_, Index, "Gammaf") = value;
}
float CDataGammaKeisuu::Gammaa(int Index) const
{
    return factorAt(gammaa_, Index, "Gammaa");
}
void CDataGammaKeisuu::setGammaa(int Index, float value)
{
    factorAt(gammaa_, Index, "Gammaa") = value;
}
float CDataGammaKeisuu::Gammai(int Index) const
{
    return factorAt(gammai_, Index, "Gammai");
}
void CDataGammaKeisuu::setGammai(int Index, float value)
{
    factorAt(gammai_, Index, "Gammai") = value;
}
float CDataGammaKeisuu::Gammab(int Index) const
{
    return factorAt(gammab_, Index, "Gammab");
}
void CDataGammaKeisuu::setGammab(int Index, float value)
{
    // Index 5 writes slot 4; index 6 throws with "Gammab(6)" in the text before a reference exists
    // to assign through.
    factorAt(gammab_, Index, "Gammab") = value;
}

} // namespace tarvek::reaction
