#pragma once
// The plate-and-nut lookup: the bearing-plate and head-nut dimensions of an
// anchor's tendons, narrowed from steel kind to method, standard, plate type
// and nut type, for the bearing-pressure page (plate width u) and the anchor
// bearing-plate page (thickness t, hole c and nut D2). The rules work on a
// snapshot of the three anchor catalogues that the main program reads once
// and hands over: nothing here opens, locks or writes a catalogue file, and
// no query text is ever built from a value.

#include "reaction/engine/HanRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction {

inline constexpr int kPlateNutVariants = 10;

// One row of the method master: MT_MECODE 0 heads a steel kind, 1 and up is
// a method of that kind.
struct PlateNutMethodRow {
    std::int16_t Code = 0;
    std::int16_t MeCode = 0;
    bool Deleted = false;    // MT_DLTFLG other than "0"
    std::string Name;        // MT_MENAME
    std::int16_t DispNo = 0; // MT_MEDISPNO
    // MT_STANAME1 .. MT_STANAMEn, n = MT_STANUM
    std::vector<std::string> Standards;
};

// The plate and nut names of a method (NM_PLATE1..10, NM_NAT1..10).
struct PlateNutNameRow {
    std::int16_t Code = 0;
    std::int16_t MeCode = 0;
    std::array<std::string, kPlateNutVariants> Plates{};
    std::array<std::string, kPlateNutVariants> Nuts{};
};

struct PlateNutDimensions {
    double PlateWidth = 0.0;     // TD_PLTLEGp, u
    double PlateThickness = 0.0; // TD_PLTTHKp, t
    double PlateHole = 0.0;      // TD_PLTHp, c
    double Nut = 0.0;            // TD_NUTp, D2
};

struct PlateNutTendonRow {
    std::int16_t Code = 0;
    std::int16_t MeCode = 0;
    std::int16_t StCode = 0;
    std::int16_t Num = 0;
    std::string Name; // TD_NAME
    std::array<PlateNutDimensions, kPlateNutVariants> Variants{};
};

struct PlateNutCatalogue {
    std::vector<PlateNutMethodRow> Methods; // in key order
    std::vector<PlateNutNameRow> Names;
    std::vector<PlateNutTendonRow> Tendons; // in key order
};

// How the main program hands the catalogues over: the snapshot, or nullopt
// with the reason (naming the catalogue) when one cannot be read.
class PlateNutCatalogueSource {
public:
    virtual ~PlateNutCatalogueSource() = default;
    virtual std::optional<PlateNutCatalogue> Read(std::string& error) = 0;
};

class PlateNutLookup {
public:
    // openType 1: the bearing-pressure page (u only); 2: the anchor-plate page.
    // autoIndex is the selection handed over from the anchor calculation
    // (IndexKouzai -1: none), selIndex the page's current selection.
    PlateNutLookup(PlateNutCatalogue catalogue, std::int16_t openType, const typSelectAncIndex& autoIndex,
                   const typSelectAncIndex& selIndex);

    struct Item {
        std::string Text;
        std::int16_t Number = 0;
        bool operator==(const Item&) const = default;
    };
    struct List {
        std::vector<Item> Items;
        int Selected = -1; // position in Items, -1 none
        bool Enabled = true;
    };
    // The grid: the tendon's name, then u, t, c and D2 (nullopt: an empty
    // cell, for 0 or a type not chosen).
    struct Row {
        std::string Name;
        std::array<std::optional<double>, 4> Values{};
    };

    std::int16_t OpenType() const noexcept { return openType_; }
    const List& SteelKinds() const noexcept { return kinds_; }
    const List& Methods() const noexcept { return methods_; }
    const List& Standards() const noexcept { return standards_; }
    const List& PlateTypes() const noexcept { return plates_; }
    const List& NutTypes() const noexcept { return nuts_; }
    const std::vector<Row>& Grid() const noexcept { return grid_; }
    int ActiveRow() const noexcept { return activeRow_; }
    const typSelectAncIndex& Selection() const noexcept { return current_; }

    // The user's choices, by position in the list.
    void ChooseSteelKind(int position);
    void ChooseMethod(int position);
    void ChooseStandard(int position);
    void ChoosePlateType(int position);
    void ChooseNutType(int position);
    // The grid's cursor (1-based; 0 none).
    void SetActiveRow(int row);

    // "結果代入値に戻す": false with the message to show when nothing was
    // handed over; else the handed-over selection is shown.
    bool BackToHandOver(std::string& message);

    // "代入" with set type 0 "全て代入" or 1 "プレートのみ代入": nullopt when no
    // row is picked. The values are the picked row's cells taken as Long
    // (an empty cell 0).
    struct Picked {
        typSelectAncIndex Selection;
        double PlateU = 0.0;
        double PlateT = 0.0;
        double PlateC = 0.0;
        double NutD2 = 0.0;
        std::int16_t SetType = 0;
    };
    std::optional<Picked> Assign(std::int16_t setType) const;

private:
    void fillSteelKinds();
    void fillMethods();
    void fillStandards();
    void fillPlateTypes();
    void fillNutTypes();
    void fillTendonGrid();
    void clearBelowMethod();
    void showSelection();

    PlateNutCatalogue catalogue_;
    std::int16_t openType_;
    typSelectAncIndex handOver_;
    typSelectAncIndex current_;
    List kinds_;
    List methods_;
    List standards_;
    List plates_;
    List nuts_;
    std::vector<Row> grid_;
    int activeRow_ = 0;
};

} // namespace tarvek::reaction
