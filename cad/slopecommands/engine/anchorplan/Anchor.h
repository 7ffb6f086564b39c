#pragma once
// One anchor of the plan's grid and the grid itself with the values common to
// every anchor: derived lengths, interpolation between the entered anchors of a
// row, resizing, sorting and counting.

#include "cad/slopecommands/engine/common/Unset.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::cad::slope {

// The five soil classes, always in this order.
inline constexpr int kSoilCount = 5;
using SoilLengths = std::array<double, kSoilCount>;

// The anchor's input/interpolation setting (m_nKind).
enum AncKind : int {
    kAncInput = 0,  // 入力: lengths entered by the user
    kAncHokan = 1,  // 補間: interpolated from the row's input anchors
    kAncHensyu = 2, // 編集: lengths entered, limits checked on their own
    kAncNone = 3,   // ―: no anchor at this position
};

inline constexpr SoilLengths kUnsetSoil{kUnsetDouble, kUnsetDouble, kUnsetDouble, kUnsetDouble, kUnsetDouble};

class CAnchor {
public:
    CAnchor() = default;
    CAnchor(int dan, int retu);
    virtual ~CAnchor() = default;
    CAnchor(const CAnchor&) = default;
    CAnchor& operator=(const CAnchor&) = default;

    // Every field back to its default.
    void InitData();
    // A new anchor with every field copied.
    std::unique_ptr<CAnchor> Copy() const;
    // Anchor, total, extra, free, body length, thickness and drilling length
    // set and the set soil lengths summing above 0: only such anchors are typed.
    bool IsDataOK() const;
    // Every field equal (doubles exactly).
    bool IsSame(const CAnchor& other) const;

    int m_nDan = kUnsetInt;
    int m_nRetu = kUnsetInt;
    int m_nKind = kAncHokan;
    std::string m_strKouNo;
    double m_dZentyou = kUnsetDouble;
    double m_dYotyou = kUnsetDouble;
    double m_dAncLen = kUnsetDouble;
    double m_dJiyuutyou = kUnsetDouble;
    double m_dAncTaityou = kUnsetDouble;
    double m_dHanAtusa = kUnsetDouble;
    double m_dSakukoutyou = kUnsetDouble;
    SoilLengths m_dSoil = kUnsetSoil;
    std::string m_strBikou;
    std::string m_strSokusen;
    // The interpolation's working values, kept for its detail display.
    double m_dJiyuutyouHokan = kUnsetDouble;
    SoilLengths m_dSoilWariai = kUnsetSoil;
    double m_dSoilWariaiSum = kUnsetDouble;
    SoilLengths m_dSoilHokan = kUnsetSoil;
};

// Decimals (1 to 3) needed to show a length: the last three digits of its
// "%.3f" form; "000" gives 1.
int ShownDecimals(double value);

// Row then column: the order the interpolation and the type totals work in.
bool AnchorRowColumnBefore(const CAnchor& x, const CAnchor& y);

// The plan's sort: for each i, for each j > i, swap when j belongs before i.
// Kept as it is (rather than std::sort) so that anchors or types with equal
// keys end in the same order every time, whoever sorts them.
template <class T, class Before> void ExchangeSort(std::vector<T>& items, Before before)
{
    // Items already in order are left as they are (the sort would swap
    // nothing); the grid is in row order nearly always, and this keeps the
    // freshness test of a large plan linear.
    bool sorted = true;
    for (std::size_t k = 1; k < items.size() && sorted; ++k) {
        sorted = !before(items[k], items[k - 1]);
    }
    if (sorted) {
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (before(items[j], items[i])) {
                std::swap(items[i], items[j]);
            }
        }
    }
}

// The grid of anchors. It owns its anchors; a copy of the array copies them.
class CAncArray {
public:
    CAncArray() = default;
    virtual ~CAncArray() = default;
    CAncArray(const CAncArray& other);
    CAncArray& operator=(const CAncArray& other);
    CAncArray(CAncArray&&) noexcept = default;
    CAncArray& operator=(CAncArray&&) noexcept = default;

    // --- the array of anchors ---
    int GetSize() const noexcept { return static_cast<int>(m_anchors.size()); }
    bool IsEmpty() const noexcept { return m_anchors.empty(); }
    // Throws CadError (InvalidArgument) for an index outside 0..size-1.
    CAnchor& GetAnc(int index);
    const CAnchor& GetAnc(int index) const;
    // Appends an anchor (taken over); returns its index.
    int Add(std::unique_ptr<CAnchor> anchor);
    // Replaces the anchor at the index (the old one is freed). Throws like GetAnc.
    void SetAt(int index, std::unique_ptr<CAnchor> anchor);
    // Frees the anchor at the index and closes the gap. Throws like GetAnc.
    void RemoveAt(int index);

    // Every common field to its default; the anchors are freed as well (an
    // owning array cannot drop them without freeing).
    void InitData();
    void DeleteAll();
    // This array becomes a copy of from (fields and anchors, in order).
    void Copy(const CAncArray& from);
    bool IsSame(const CAncArray& other) const;

    // --- the grid ---
    void SetDanRetu(int dan, int retu);
    // The first anchor at (row, column), or nullptr.
    CAnchor* FindAnc(int dan, int retu);
    const CAnchor* FindAnc(int dan, int retu) const;
    int GetDanAncNum(int dan) const;
    bool IsBlankHensyu(int index) const;
    int GetOutAncNum() const;
    int GetOutAncNumDan(int a, int b) const;
    // Each flag 1 when some anchor has that soil length set; returns the size.
    int GetSoilExist(std::array<int, kSoilCount>& exist) const;
    void SetSokusen(int retu, const std::string& text);
    std::string GetSokusen(int retu) const;
    int SokusenToBikou();
    std::string GetTendonString() const;
    // Decimals (1..3) with which total lengths are shown.
    int GetZentyouKeta() const;
    // Mode 1: row then column; any other: column, then descending row.
    int SortAnc(int mode);

    // --- lengths ---
    void CalcAnchor(int index);
    int CalcHokan();
    bool IsHokanNone() const;
    bool CheckHensyuJiyuutyou() const;
    // One step of the interpolation: anchor k filled from the input anchors
    // a and b (equal at a row's corners).
    void HokanAnchor(int a, int b, int k);
    void SetHokanSelf(int k);

    double m_dYotyou = kUnsetDouble;
    double m_dAncTaityou = kUnsetDouble;
    double m_dMarume = 0.5;
    double m_dJiyuuMax = 30.0;
    double m_dJiyuuMin = 4.0;
    int m_nDanNum = 0;
    int m_nRetuNum = 0;
    double m_dKajyuu = kUnsetDouble;
    int m_nSakukoukei = kUnsetInt;
    std::string m_strKouzai;
    std::string m_strKouhou;
    std::string m_strKikaku;
    std::string m_strYobina;
    int m_nKakudo = kUnsetInt;
    std::string m_strKouji;
    double m_dSemento = kUnsetDouble;
    double m_dMizu = kUnsetDouble;
    double m_dKonwa = kUnsetDouble;
    int m_nMizuhi = kUnsetInt;
    double m_dRosu = 2.2;
    int m_bHokanOK = 0;

private:
    std::vector<std::unique_ptr<CAnchor>> m_anchors;
};

} // namespace tarvek::cad::slope
