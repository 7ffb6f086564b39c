#pragma once
// The anchor types of the type table: anchors of one anchor length (and, when
// asked, one thickness and soil make-up) with their count and sums, built from
// the grid, merged, named and tested for freshness against the grid.

#include "cad/slopecommands/engine/anchorplan/Anchor.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

// Item numbers of GetValue and GetSum.
enum AncTypeItem : int {
    kTypeItemZentyou = 0,
    kTypeItemAncLen = 1,
    kTypeItemHanAtusa = 2,
    kTypeItemSakukoutyou = 3,
    kTypeItemSoil0 = 4, // 4..8: the five soil classes
};

class CAncType {
public:
    CAncType() = default;
    virtual ~CAncType() = default;
    CAncType(const CAncType&) = default;
    CAncType& operator=(const CAncType&) = default;

    void InitData();
    std::unique_ptr<CAncType> Copy() const;
    void Copy(const CAncType& from);
    // The per-anchor value or the sum of an item; any other item is unset.
    double GetValue(int item) const;
    double GetSum(int item) const;
    // Per-anchor soil lengths from the sums, the rounding difference placed so
    // that thickness + soils = anchor length.
    void AdjustSoil();
    // Name, count and all eighteen lengths equal (exactly).
    bool IsSame(const CAncType& other) const;

    std::string m_strTypeName;
    int m_nHonsu = 0;
    double m_dAncLen = kUnsetDouble;
    double m_dZentyou = kUnsetDouble;
    double m_dHanAtusa = kUnsetDouble;
    double m_dSakukoutyou = kUnsetDouble;
    SoilLengths m_dSoil = kUnsetSoil;
    double m_dAncLenSum = kUnsetDouble;
    double m_dZentyouSum = kUnsetDouble;
    double m_dHanAtusaSum = kUnsetDouble;
    double m_dSakukoutyouSum = kUnsetDouble;
    SoilLengths m_dSoilSum = kUnsetSoil;
};

// The types (owned) and the total row m_total ("合計").
//
// m_total is what MakeType summed over the anchors, in row-then-column order;
// IsSameAnc sums the same way, so unchanged anchors always match bit for bit.
// Merging, splitting, naming and sorting never touch it.
class CAncTypeArray {
public:
    CAncTypeArray();
    virtual ~CAncTypeArray() = default;
    CAncTypeArray(const CAncTypeArray& other);
    CAncTypeArray& operator=(const CAncTypeArray& other);
    CAncTypeArray(CAncTypeArray&&) noexcept = default;
    CAncTypeArray& operator=(CAncTypeArray&&) noexcept = default;

    int GetSize() const noexcept { return static_cast<int>(m_types.size()); }
    bool IsEmpty() const noexcept { return m_types.empty(); }
    // Throws CadError (InvalidArgument) for an index outside 0..size-1.
    CAncType& GetType(int index);
    const CAncType& GetType(int index) const;
    // Appends a type (taken over); returns its index.
    int Add(std::unique_ptr<CAncType> type);
    // Replace, free or insert the type at the index; throw like GetType
    // (InsertAt accepts 0..size).
    void SetAt(int index, std::unique_ptr<CAncType> type);
    void RemoveAt(int index);
    void InsertAt(int index, std::unique_ptr<CAncType> type);

    // Frees every type; m_total stays.
    void DeleteAll();
    // Types and m_total copied from source; returns the number of types.
    int Copy(const CAncTypeArray& source);
    bool IsSame(const CAncTypeArray& other) const;

    void MakeType(const CAncArray& anchors);
    int TogoAll(bool keepHanAtusa, bool keepSoil);
    // A new type merging types i and j; the array is not changed.
    std::unique_ptr<CAncType> TogoType(int i, int j) const;
    int SortType(int flag);
    // basis 1: anchor length, else total length; branch 1: branch numbers.
    void SetYobina(int basis, const std::string& suffix, int branch);
    static int GetKeta(double value);
    // m_total re-summed from the types (for a table not built from anchors).
    int CalcTotal();
    void InitTotal();
    int GetSoilExist(std::array<int, kSoilCount>& exist) const;
    // True when m_total still matches the anchors. Sorts them row then column.
    bool IsSameAnc(CAncArray& anchors) const;

    CAncType m_total;

private:
    std::vector<std::unique_ptr<CAncType>> m_types;
};

} // namespace tarvek::cad::slope
