/*
 * Builds a form that passes CheckInputs as it stands, so that a test can spoil one entry and see
 * the effect. SetGridRow writes the typed cells of a row, and FilledForm ends with RecalcAncGrid
 * to fill the computed ones; a test that edits the grid or La afterwards has to recalculate again.
 * FakeCostFiles answers for the cost settings and records what it was handed.
 */
#pragma once
// A quantity-conditions form filled as a user leaves it before 計算書作成:
// an SSL-CE tendon, the entries the lists need and two anchor types.

#include "main/quantity/engine/AncTypeGrid.h"
#include "main/quantity/engine/ConditionChecks.h"
#include "main/quantity/engine/ConditionsForm.h"

namespace tarvek::quantity::test_fixture {

// The row has to exist already, so callers set the row count first. An omitted rock length blanks
// its cell.
inline void SetGridRow(ConditionsForm& f, int row, const std::string& name, const std::string& count,
                       const std::string& thick, const std::string& clay, const std::string& rock = "")
{
    f.Grid.SetText(row, grid_col::Name, name);
    f.Grid.SetText(row, grid_col::Count, count);
    f.Grid.SetText(row, grid_col::Thick, thick);
    f.Grid.SetText(row, grid_col::Soil1, clay);
    f.Grid.SetText(row, grid_col::Soil1 + 3, rock);
}

inline ConditionsForm FilledForm()
{
    ConditionsForm f;
    f.Kouzai.Entries = {{"鋼より線", 1}};
    f.Kouzai.ListIndex = 0;
    f.KouhouName.Entries = {{"SSL-CE", 7}};
    f.KouhouName.ListIndex = 0;
    f.Kikaku.Entries = {{"標準", 0}, {"CE", 1}};
    f.Kikaku.ListIndex = 1;
    f.Yobina.Entries = {{"CE6-5", 3}};
    // ListIndex is a position, while the fields below hold the entries' codes: position 0 here
    // carries code 3, which DesignationNo has to match.
    f.Yobina.ListIndex = 0;
    f.SteelCode = 1;
    f.MethodCode = 7;
    f.SpecIndex = 1;
    f.DesignationNo = 3;
    f.ExtensionKitOption = true;
    f.Extenshion = "0";
    f.Td = "450.0";
    f.Yotyou = "1.5";
    f.La = "4.0";
    f.Sakukoukei = "135.0";
    f.PlateH = "250.0";
    f.PlateThick = "30.0";
    f.SakukouType = 0;
    f.Kumitate = 0;
    f.Teityaku = 0;
    f.KakudoDaiza = 0;
    f.Loss = "2.2";
    f.IsetuChecked = true;
    f.Isetu = "3.0";
    f.AshibaChecked = true;
    f.Ashiba = "12.0";
    f.InjectionPipe = 1;
    f.Grid.SetRowCount(2);
    f.AncTypeCount = 2;
    // Anchor lengths of 8.9 m and 12.4 m, which La 4.0 turns into free lengths of 4.9 m and 8.4 m.
    SetGridRow(f, 1, "A", "4", "0.4", "3.0", "5.5");
    SetGridRow(f, 2, "B", "6", "0.4", "12.0");
    RecalcAncGrid(f);
    return f;
}

// The estimate settings with both files present or not.
class FakeCostFiles : public CostFileSettings {
public:
    void SetCondChoice(const estimate::typCOND_CHOICE& choice) override
    {
        given = choice;
        ++handed;
    }
    std::uint8_t MTFileListExist() override { return priceFile; }
    std::uint8_t BugaFileListExist() override { return rateFile; }

    std::uint8_t priceFile = 1;
    std::uint8_t rateFile = 1;
    int handed = 0;
    estimate::typCOND_CHOICE given{};
};

} // namespace tarvek::quantity::test_fixture
