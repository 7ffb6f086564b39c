#pragma once
// The back-fill work under the pressure plates: whether it is used, for which
// share of the bodies, how it is priced (the estimate's registered unit price,
// or a price and a daily output per pressure-plate size class given here) and
// whether its thickness counts in the automatic anchor lengths.
//
// Entry i of the three lists is one size class: pieces whose plate size L is
// at most SetSizeList(i) cm cost SetPriceList(i) yen and SetDayList(i) of them
// are placed per day. The lists are objects held by reference; Copy gives this
// object's own lists the values, so an edited copy never reaches the original
// before it is copied back.

#include "reaction/engine/CDataValueList.h"

#include <cstdint>
#include <memory>

namespace tarvek::reaction {

class CDataUragome {
public:
    using LongList = CDataValueList<std::int32_t>;
    using SingleList = CDataValueList<float>;
    static constexpr int kSizeClassCount = 5;

    // A new object is initialised (InitData).
    CDataUragome();
    // Not copyable: a copy would share the lists; Copy takes the values.
    CDataUragome(const CDataUragome&) = delete;
    CDataUragome& operator=(const CDataUragome&) = delete;

    // Defaults, and three new lists of five entries at their not-entered markers.
    void InitData();
    // Takes over every value of vData; this object's lists keep their identity
    // and receive the entries (and lengths) of vData's lists.
    void Copy(const CDataUragome& vData);
    // True when a value differs or a list differs in length or in an entry.
    bool CheckModify(const CDataUragome& vData) const;

    const std::shared_ptr<LongList>& SetSizeList() const { return setSizeList_; }
    void setSetSizeList(std::shared_ptr<LongList> value);
    const std::shared_ptr<LongList>& SetPriceList() const { return setPriceList_; }
    void setSetPriceList(std::shared_ptr<LongList> value);
    const std::shared_ptr<SingleList>& SetDayList() const { return setDayList_; }
    void setSetDayList(std::shared_ptr<SingleList> value);

    std::int16_t IsUragome;       // -1 the back-fill work is used
    std::int16_t TankaType;       // 0 registered unit price, 1 the prices of the lists
    std::int16_t RegMortarHIndex; // 0-based registered thickness entry; -1 none
    std::int16_t SetMortarH;      // average mortar thickness of the given prices (cm)
    std::int16_t Ritu;            // share of the bodies that receive it (%)
    std::int16_t IsAddPlate;      // -1 add the thickness to the body thickness
    std::int16_t MortarHType;     // 0 the average thickness, 1 MortarH
    std::int16_t MortarH;         // fixed thickness to add (mm)

private:
    std::shared_ptr<LongList> setSizeList_;
    std::shared_ptr<LongList> setPriceList_;
    std::shared_ptr<SingleList> setDayList_;
};

} // namespace tarvek::reaction
