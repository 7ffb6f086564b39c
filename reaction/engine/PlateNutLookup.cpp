#include "reaction/engine/PlateNutLookup.h"

#include "common/vb.h"

#include <algorithm>
#include <utility>

namespace tarvek::reaction {

namespace {

// The list position of the item numbered `number`; -1 when none carries it.
int positionOf(const PlateNutLookup::List& list, std::int16_t number)
{
    if (number == -1)
        return -1;
    for (std::size_t i = 0; i < list.Items.size(); ++i)
        if (list.Items[i].Number == number)
            return static_cast<int>(i);
    return -1;
}

bool valid(const PlateNutLookup::List& list, int position)
{
    return position >= 0 && position < static_cast<int>(list.Items.size());
}

std::optional<double> cellOf(double value)
{
    // A 0 in the catalogue is an empty cell.
    if (value == 0.0)
        return std::nullopt;
    return value;
}

} // namespace

PlateNutLookup::PlateNutLookup(PlateNutCatalogue catalogue, std::int16_t openType, const typSelectAncIndex& autoIndex,
                               const typSelectAncIndex& selIndex)
    : catalogue_(std::move(catalogue)), openType_(openType), handOver_(autoIndex), current_(selIndex)
{
    fillSteelKinds();
    showSelection();
}

void PlateNutLookup::fillSteelKinds()
{
    kinds_ = {};
    for (const PlateNutMethodRow& r : catalogue_.Methods)
        if (r.MeCode == 0 && !r.Deleted)
            kinds_.Items.push_back({r.Name, r.Code});
}

void PlateNutLookup::fillMethods()
{
    methods_ = {};
    std::vector<const PlateNutMethodRow*> rows;
    for (const PlateNutMethodRow& r : catalogue_.Methods)
        if (r.Code == current_.IndexKouzai && r.MeCode != 0 && !r.Deleted)
            rows.push_back(&r);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PlateNutMethodRow* a, const PlateNutMethodRow* b) { return a->DispNo < b->DispNo; });
    for (const PlateNutMethodRow* r : rows)
        methods_.Items.push_back({r->Name, r->MeCode});
}

void PlateNutLookup::fillStandards()
{
    standards_ = {};
    standards_.Enabled = false;
    for (const PlateNutMethodRow& r : catalogue_.Methods) {
        if (r.Code != current_.IndexKouzai || r.MeCode != current_.IndexKouhou || r.Deleted)
            continue;
        standards_.Enabled = true;
        for (std::size_t i = 0; i < r.Standards.size(); ++i)
            standards_.Items.push_back({r.Standards[i], static_cast<std::int16_t>(i)});
        break;
    }
    // With one standard or none there is nothing to choose: every tendon of
    // the method is listed.
    if (standards_.Items.size() <= 1) {
        standards_.Items.clear();
        standards_.Enabled = false;
    }
}

void PlateNutLookup::fillPlateTypes()
{
    plates_ = {};
    for (const PlateNutNameRow& r : catalogue_.Names) {
        if (r.Code != current_.IndexKouzai || r.MeCode != current_.IndexKouhou)
            continue;
        // Each item carries its column's number, so that a gap among the names
        // still reads the plate dimensions of the same column.
        for (int i = 0; i < kPlateNutVariants; ++i)
            if (!r.Plates[static_cast<std::size_t>(i)].empty())
                plates_.Items.push_back({r.Plates[static_cast<std::size_t>(i)], static_cast<std::int16_t>(i + 1)});
        break;
    }
}

void PlateNutLookup::fillNutTypes()
{
    nuts_ = {};
    nuts_.Enabled = openType_ != 1;
    for (const PlateNutNameRow& r : catalogue_.Names) {
        if (r.Code != current_.IndexKouzai || r.MeCode != current_.IndexKouhou)
            continue;
        for (int i = 0; i < kPlateNutVariants; ++i)
            if (!r.Nuts[static_cast<std::size_t>(i)].empty())
                nuts_.Items.push_back({r.Nuts[static_cast<std::size_t>(i)], static_cast<std::int16_t>(i + 1)});
        break;
    }
}

void PlateNutLookup::fillTendonGrid()
{
    grid_.clear();
    activeRow_ = 0;
    const bool byStandard = standards_.Selected >= 0;
    std::vector<const PlateNutTendonRow*> rows;
    for (const PlateNutTendonRow& r : catalogue_.Tendons)
        if (r.Code == current_.IndexKouzai && r.MeCode == current_.IndexKouhou &&
            (!byStandard || r.StCode == current_.IndexKikaku))
            rows.push_back(&r);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PlateNutTendonRow* a, const PlateNutTendonRow* b) { return a->Num < b->Num; });
    const int plate = current_.IndexPlate;
    const int nut = current_.IndexNut;
    for (const PlateNutTendonRow* r : rows) {
        Row row;
        row.Name = r->Name;
        if (plate >= 1 && plate <= kPlateNutVariants) {
            const PlateNutDimensions& d = r->Variants[static_cast<std::size_t>(plate - 1)];
            row.Values[0] = cellOf(d.PlateWidth);
            row.Values[1] = cellOf(d.PlateThickness);
            row.Values[2] = cellOf(d.PlateHole);
        }
        if (nut >= 1 && nut <= kPlateNutVariants)
            row.Values[3] = cellOf(r->Variants[static_cast<std::size_t>(nut - 1)].Nut);
        grid_.push_back(std::move(row));
    }
}

void PlateNutLookup::clearBelowMethod()
{
    grid_.clear();
    activeRow_ = 0;
    standards_ = {};
    plates_ = {};
    nuts_ = {};
    nuts_.Enabled = openType_ != 1;
    current_.IndexKikaku = -1;
    current_.IndexPlate = -1;
    current_.IndexNut = -1;
}

void PlateNutLookup::showSelection()
{
    fillMethods();
    fillStandards();
    fillPlateTypes();
    fillNutTypes();
    grid_.clear();
    activeRow_ = 0;
    // The steel-kind list is not refilled: a value it does not carry leaves
    // its selection as it was.
    if (const int k = positionOf(kinds_, current_.IndexKouzai); k >= 0 || current_.IndexKouzai == -1)
        kinds_.Selected = k;
    methods_.Selected = positionOf(methods_, current_.IndexKouhou);
    standards_.Selected = positionOf(standards_, current_.IndexKikaku);
    plates_.Selected = positionOf(plates_, current_.IndexPlate);
    nuts_.Selected = positionOf(nuts_, current_.IndexNut);
    if (standards_.Selected >= 0 || !standards_.Enabled) {
        fillTendonGrid();
        if (current_.IndexYobina > 0 && current_.IndexYobina <= static_cast<int>(grid_.size()))
            activeRow_ = current_.IndexYobina;
    }
}

void PlateNutLookup::ChooseSteelKind(int position)
{
    if (!valid(kinds_, position))
        return;
    methods_ = {};
    current_.IndexKouhou = -1;
    clearBelowMethod();
    kinds_.Selected = position;
    current_.IndexKouzai = kinds_.Items[static_cast<std::size_t>(position)].Number;
    fillMethods();
}

void PlateNutLookup::ChooseMethod(int position)
{
    if (kinds_.Selected < 0 || !valid(methods_, position))
        return;
    clearBelowMethod();
    current_.IndexKouhou = methods_.Items[static_cast<std::size_t>(position)].Number;
    fillStandards();
    fillPlateTypes();
    fillNutTypes();
    showSelection();
}

void PlateNutLookup::ChooseStandard(int position)
{
    if (kinds_.Selected < 0 || methods_.Selected < 0 || !valid(standards_, position))
        return;
    current_.IndexKikaku = standards_.Items[static_cast<std::size_t>(position)].Number;
    fillPlateTypes();
    fillNutTypes();
    showSelection();
}

void PlateNutLookup::ChoosePlateType(int position)
{
    if (!valid(plates_, position))
        return;
    current_.IndexPlate = plates_.Items[static_cast<std::size_t>(position)].Number;
    showSelection();
}

void PlateNutLookup::ChooseNutType(int position)
{
    if (!valid(nuts_, position))
        return;
    current_.IndexNut = nuts_.Items[static_cast<std::size_t>(position)].Number;
    showSelection();
}

void PlateNutLookup::SetActiveRow(int row)
{
    activeRow_ = row >= 1 && row <= static_cast<int>(grid_.size()) ? row : 0;
}

bool PlateNutLookup::BackToHandOver(std::string& message)
{
    if (handOver_.IndexKouzai == -1) {
        message = "アンカーの個別計算もしくは、自動計算からの詳細計算を行うための条件が、代入されていません。";
        return false;
    }
    current_ = handOver_;
    showSelection();
    return true;
}

std::optional<PlateNutLookup::Picked> PlateNutLookup::Assign(std::int16_t setType) const
{
    if (activeRow_ <= 0 || activeRow_ > static_cast<int>(grid_.size()))
        return std::nullopt;
    const Row& row = grid_[static_cast<std::size_t>(activeRow_ - 1)];
    const auto asLong = [](const std::optional<double>& v) { return static_cast<double>(vb::CLng(v.value_or(0.0))); };
    Picked p;
    p.Selection = current_;
    p.Selection.IndexYobina = static_cast<std::int16_t>(activeRow_);
    p.PlateU = asLong(row.Values[0]);
    p.PlateT = asLong(row.Values[1]);
    p.PlateC = asLong(row.Values[2]);
    p.NutD2 = asLong(row.Values[3]);
    p.SetType = setType;
    return p;
}

} // namespace tarvek::reaction
