#pragma once
// The NM ground anchor (rate kind 3): the classes of a row, the days and
// coefficients its unit-price tables read from the NM section of the rate
// record, the grout volume of its grouting lines, and its work items. Ahead of
// them, what the NM and SSL work items share (anc_items): guarded reads of the
// rate and price data, and the one table shape (labour, machine, material)
// their items are written as.
//
// Every read of a rate list goes through an index test: a row whose diameter
// class, soil code, load class or product class lies outside the stored
// lists gives no value (-9.0E+10) for the line that needs it, and the run goes
// on. In particular the site-assembly efficiency is read at product class 17,
// which the NM rate editor does not show: a rate file without that column
// gives no site-assembly days, never the column of another product.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceInfo.h"
#include "estimate/engine/TablePriceCache.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {
class clsRodoAnc;
struct AnchorWorksHooks;
} // namespace tarvek::estimate

// ---- What the NM and SSL items share ---------------------------------------------------

namespace tarvek::estimate::anc_items {

// Reads of the unit-price data: a position of 0 (not found) or outside its
// list, or a price number outside 1..50, gives no price (-9999999) and no
// text, never an error.
Yen PriceAt(const typPRICEINFO& info, PricePosition position, int priceNo);
// The specification text of a standard row.
std::string StddText(const typPRICEINFO& info, PricePosition position);
// The item row at a position; none outside the list.
const typPRICE_ITEM* ItemAt(const typPRICEINFO& info, PricePosition position);

// An element of a stored rate list; no value (or no crew) outside it.
float RateAt(const typBUGA_VAL& list, int index);
float RateAt(const std::vector<float>& list, int index);
template <class T> const T* EntryAt(const std::vector<T>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}
// An entry of a list of misc-cost records; outside it a record that prices
// no misc cost.
typBUGA_ZAPPI ZappiAt(const std::vector<typBUGA_ZAPPI>& list, int index);
inline constexpr typBUGA_ZAPPI kNoZappi{0, kNoSingle};

// The unit-price table of one table quantity of a work item, in the shape
// both rate kinds share: a labour line (crew price per day times days), a
// machine line (the machines' price per day times the same days), a material
// line, then the misc-cost line and the total line. A part a table does not
// have is left out. The detail lines of each sub-line are written just
// before it, in this order.
// The few machines of a table and their quantities, held in place: a table is
// made for every item of every row.
template <class T> class MachineList {
public:
    static constexpr std::size_t kCapacity = 8;
    MachineList() = default;
    MachineList(std::initializer_list<T> values) { *this = values; }
    MachineList& operator=(std::initializer_list<T> values)
    {
        size_ = 0;
        for (const T& v : values)
            push_back(v);
        return *this;
    }
    void assign(std::size_t count, const T& value)
    {
        size_ = 0;
        for (std::size_t i = 0; i < count; ++i)
            push_back(value);
    }
    void push_back(const T& value)
    {
        if (size_ >= kCapacity)
            throw std::length_error("more machines than a table holds");
        values_[size_++] = value;
    }
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    const T& operator[](std::size_t i) const noexcept { return values_[i]; }
    operator std::span<const T>() const noexcept { return {values_.data(), size_}; }

private:
    std::array<T, kCapacity> values_{};
    std::size_t size_ = 0;
};

struct ItemTable {
    typBUGA_ZAPPI zappi = kNoZappi; // misc-base flags and the misc amount
    bool miscLine = true;           // false: the total line alone, misc amount 0

    bool labour = false;
    float days = kNoSingle;            // quantity of the labour and machine lines
    const typBUGA_VAL* crew = nullptr; // none: the labour line has no price

    MachineList<int> machines; // machine numbers; empty: no machine line
    MachineList<float> machineQty;
    // Names and units are literals or texts of the loaded data and the item
    // list, which outlive the table.
    std::string_view machineName = "機械運転・損料";

    // The material line: its price comes from the builder, which writes the
    // detail lines first; no builder: no material line.
    std::function<Yen()> materialPrice;
    std::string_view materialName;
    std::string materialSpec;
    std::string_view materialUnit;
    std::string materialRemarks;
    float materialQty = kNoSingle;
    // What the material builder reads besides the row's classes the table
    // key holds (kind of works, item, tube type, diameter class, the used
    // labour and wear lists): a silent estimate keeps the table's price for
    // the driver's later rows. -1: the builder reads more, and the table is
    // built every time.
    std::int32_t materialKey = -1;

    // The total line.
    std::string_view unit;
    float tableQty = 0.0f;
    std::string spec;
};
// Writes the table and returns the price per item unit: the sum of the class
// amounts over the table quantity, half up to the yen; -9999999 when a class
// amount has no value or the table quantity is not positive.
Yen BuildItemTable(clsRodoAnc& anc, const ItemTable& table);

// The price `build` forms for a table whose inputs `key` names (with the kind
// of works and the item, which are added here). A silent estimate takes it,
// with the amounts the build leaves, from the driver's earlier rows when they
// formed it; with lines, or for a key that does not fit, `build` runs.
Yen KeptTablePrice(clsRodoAnc& anc, TablePriceCache::Key key, const std::function<Yen()>& build);

// The work-item line of the current item (level 1, its amount worked out by
// the line) and its line slot: the amount quantity x unit price and the
// calendar days of quantity x days per unit (-1 days: none, the slot keeps
// 0 days).
void AddItemWithSlot(clsRodoAnc& anc, int slot, std::string_view spec, float quantity, Yen unitPrice,
                     std::string_view remarks, float dayPerUnit, std::int16_t geo);

} // namespace tarvek::estimate::anc_items

namespace tarvek::estimate::nm {

// The product class of every NM row.
inline constexpr std::uint8_t kProductClassNM = 17;

// ---- Classes of the row ---------------------------------------------------------

// Design-load classes from the design force td in the estimate's unit (si 0
// tf, 1 kN; the bounds are 40 and 70 tf, ten times that in kN, each bound
// included in the class below it): 0 for td <= 0, 1 up to 40, 2 up to 70, 3
// above.
std::uint8_t GetLoadClassNM(float td, std::uint8_t si);
std::string LoadClassTextNM(std::uint8_t loadClass, std::uint8_t si);
// The head-treatment classes: 0 for td <= 0, 1 up to 70, 2 above.
std::uint8_t GetToubuLoadClassNM(float td, std::uint8_t si);
std::string ToubuLoadClassTextNM(std::uint8_t loadClass, std::uint8_t si);
// The tensioning-jack grade 0..5: bounds 40, 70, 150 and 250 tf.
std::uint8_t GetJackClass(float td, std::uint8_t si);

// Tendon length classes: 0 for 0 or less, 1 below 30 m, 2 from 30 m.
std::uint8_t GetTendonLengthClass(float tendonLength);
std::string TendonLengthText(std::uint8_t lengthClass);
// Wear length classes of the drilled length per anchor: 0 for 0 or less, then
// up to 20, 30, 40 m and above 40 m (1..4).
std::uint8_t GetSonmoLengthClass(float drilledLength);

// ---- Rates of the NM section ------------------------------------------------------

// The length factor of the drilling days: 1 below 10 m of drilled length per
// anchor, else 0.013 x length + 0.87; no value for a length without value.
float DrillLengthFactorNM(float drilledLength);

// Days of one drilling table quantity in soil code `soil`: the geology,
// diameter, method, machine and working-condition coefficients times the
// length factor; no value when any of them has none.
float GetSakukouBugaNM(const typBUGA_SAKUKOU2& drilling, std::uint8_t soil, std::uint8_t digFaiKind,
                       std::uint8_t digType, float drilledLength);

// The wear coefficient of soil code `soil`: the wear geology coefficient of
// the tube type times the wear length coefficient of the drilled length.
float GetSonmoKeisuuNM(const typBUGA_SAKUKOU2& drilling, std::uint8_t soil, std::uint8_t digType, float drilledLength);

// Site-assembly days per anchor: the efficiency v (days per 10 m of tendon) at
// (load class, product class) over the tendon length, the part beyond 30 m
// again at 0.8 v; to three decimals.
float GetGenbaKumitateBugaNM(const typBUGA_TABLE& assembly, std::uint8_t loadClass, std::uint8_t productClass,
                             float tendonLength);

// Insertion days per anchor: the efficiency at (tendon-length class, load
// class, 0) over the tendon length per 10 m, to three decimals.
float GetSounyuuBugaNM(const typBUGA_TABLE3& insertion, std::uint8_t loadClass, float tendonLength);

// Days per table quantity of a per-class rate list (tensioning, head
// treatment) to three decimals; no value outside the list.
float ClassRateNM(const typBUGA_RATE& rate, std::uint8_t rateClass);

// The grout volume of one soil code for all anchors of the step (m^3, to three
// decimals): the hole of the nominal diameter over drilled length x anchors,
// times the grout factor of the soil. No value when the diameter is not known
// (class 0), the factor has none or the length is negative.
float GroutVolumeNM(std::int16_t digFaiSize, float drilledLength, float ancCount, float factor);

// ---- Anchor parts -------------------------------------------------------------------

// The part numbers (1-based) of a group of anchor parts: 1 factory assembly,
// 2 site assembly, 3 tensioning (with the two pedestal parts when the
// pedestal is used), 4 head treatment. An unknown group has none.
struct PartGroupNM {
    std::uint8_t first = 0;
    std::uint8_t last = 0; // first > last: no part
};
PartGroupNM PartGroupOfNM(std::uint8_t group, bool withPedestal);

// One part of one NM anchor: quantity per anchor (-1.0 not used, -9.0E+10 no
// value) and its specification text.
struct PartNM {
    float quantity = kNoSingle;
    std::string spec;
};
// The part rules of product 17 for the current row, part index from 0.
PartNM GetPartSuuryouClass17(clsRodoAnc& anc, int partIndex);

// ---- The driver ------------------------------------------------------------------------

// Prices the current row by the NM rates: drilling and grouting per soil,
// relocation, factory and site assembly, insertion, tensioning and head
// treatment, the misc item and the step total; no construction days.
void RodoAncNM(clsRodoAnc& anc);

// Puts the NM driver in the hooks (rate kind 3).
void RegisterItemsNM(AnchorWorksHooks& hooks);

} // namespace tarvek::estimate::nm
