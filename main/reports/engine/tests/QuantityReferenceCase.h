#pragma once
// The reference case of the quantity reports, as an engineer states it in
// the quantity-conditions form "数量計算の条件" over the factory catalogues
// and has the program build the lists with 計算書作成:
//
//   the tendon PC鋼線より線 / SSL-CE型永久アンカー / CE6 / CE6-3 picked in
//   cascade, its reference values taken over from the catalogue (extra
//   length, drilling diameter, bearing plate), the design load 350 kN, the
//   anchor body 4.5 m, single-tube drilling, site assembly, wedge anchorage,
//   the loss rate 2.2, 3 relocations of the machine and 150 空m3 of scaffold;
//   three rows of anchors on the slope, 6 + 6 + 5 anchors behind a 0.5 m
//   crib frame, drilled through clay and sand, gravelly soil and into soft
//   rock, named by the batch naming after their anchor lengths.
//
// The material rows come from the program's own estimate over the factory
// rate and price files. The list window is a stand-in that hands the lists
// to `whileShown` as the window holds them (a session of its own), so a test
// prints and exports what the window's buttons would.

#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/AncGridEdits.h"
#include "main/quantity/engine/AncTypeGrid.h"
#include "main/quantity/engine/ConditionChecks.h"
#include "main/quantity/engine/ConditionsForm.h"
#include "main/quantity/engine/MaterialCascade.h"
#include "main/quantity/engine/QuantityCatalog.h"
#include "main/quantity/engine/QuantityListBuilder.h"
#include "main/quantity/engine/QuantityListRules.h"
#include "main/quantity/engine/QuantityState.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace tarvek::mainreports::quantity_reference {

// The estimate settings' two files are there (the factory's).
class FactoryCostFiles : public quantity::CostFileSettings {
public:
    void SetCondChoice(const estimate::typCOND_CHOICE&) override {}
    std::uint8_t MTFileListExist() override { return 1; }
    std::uint8_t BugaFileListExist() override { return 1; }
};

// The list window "数量計算結果" without its widgets: one session over the
// lists the build made, handed to `whileShown`.
class ListWindow : public quantity::QuantityListWindow {
public:
    explicit ListWindow(quantity::QuantityState& state) : state_(&state) {}
    void ShowForm(std::int16_t& printTogether, std::int16_t& headerType) override
    {
        quantity::QuantityState& s = *state_;
        const quantity::QuantityLists lists{s.QuantitySummaryGroup.get(), s.QuantityCalcSheets.get(),
                                            s.QuantityTallyGroup.get(), s.QuantityOverviewList.get()};
        quantity::QuantityListSession session(lists, printTogether != 0, headerType);
        if (whileShown)
            whileShown(session);
        printTogether = session.Bulk() ? -1 : 0;
        headerType = session.HeaderKind();
    }
    std::function<void(quantity::QuantityListSession&)> whileShown;

private:
    quantity::QuantityState* state_;
};

class ReferenceCase {
public:
    ReferenceCase() : parts_(quantity::CatalogueFiles{Factory() / "DividoDova" / "AncDB00"}, sink)
    {
        c.RodoChoice = estimate::MakeDefaultCondChoice();
        rodo.MainEXEPath = Factory();
        rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
        FillForm();
    }

    // 計算書作成: the checks, the estimate's materials, the four lists and
    // the list window.
    quantity::BuildOutcome Build()
    {
        return quantity::MakeQuantityLists(form, parts_, c, state, rodo, files_, window, sink);
    }

    quantity::ConditionsForm form;
    casedata::DesignCase c;
    quantity::QuantityState state;
    estimate::RodoState rodo;
    RecordingMessageSink sink;
    ListWindow window{state};

private:
    static std::filesystem::path Factory() { return std::filesystem::path(TARVEK_FACTORY_DATA_DIR); }

    void Pick(quantity::PickList& list, const std::string& text)
    {
        if (!list.SelectText(text))
            throw std::runtime_error("the catalogue offers no \"" + text + "\"");
        parts_.PickSelected(form, list);
    }

    void FillForm()
    {
        form.Loading = true;
        form.Grid.SetRowCount(1);
        quantity::DisplayConditions(form, parts_);
        parts_.ShowMethodOptions(form);
        form.Loading = false;

        Pick(form.Kouzai, "PC鋼線より線");
        Pick(form.KouhouName, "SSL-CE型永久アンカー");
        Pick(form.Kikaku, "CE6");
        Pick(form.Yobina, "CE6-3");
        TakeReferenceValues();

        form.Td = "350";
        form.La = "4.5";
        form.SakukouType = 0; // 単管
        form.Kumitate = 0;    // 現場組立加工
        form.Teityaku = 0;    // くさび定着
        form.KakudoDaiza = 1; // 使用しない
        form.Loss = "2.2";
        form.IsetuChecked = true;
        form.Isetu = "3";
        form.AshibaChecked = true;
        form.Ashiba = "150";
        if (form.ExtensionKitOption)
            form.Extenshion = "0";

        // Three rows of anchors: upper, middle, lower.
        struct Row {
            const char* count;
            const char* clay;
            const char* gravel;
            const char* rock;
        };
        const Row rows[] = {{"6", "6.0", "", "4.5"}, {"6", "4.0", "", "4.5"}, {"5", "8.5", "2.0", "4.5"}};
        form.Grid.SetRowCount(3);
        form.AncTypeCount = 3;
        for (int r = 1; r <= 3; ++r) {
            const Row& row = rows[r - 1];
            form.Grid.SetText(r, quantity::grid_col::Count, row.count);
            form.Grid.SetText(r, quantity::grid_col::Thick, "0.5");
            form.Grid.SetText(r, quantity::grid_col::Soil1, row.clay);
            form.Grid.SetText(r, quantity::grid_col::Soil1 + 1, row.gravel);
            form.Grid.SetText(r, quantity::grid_col::Soil1 + 3, row.rock);
        }
        quantity::RecalcAncGrid(form);
        // 呼び名の一括入力: each type by its anchor length.
        quantity::NameAncRows(form, [](std::int16_t& kind, std::string& suffix) {
            kind = 0;
            suffix.clear();
            return true;
        });
        quantity::RecalcAncGrid(form);
    }

    // The three "参考値" lists, each taken over at the chosen designation's
    // row (the drilling diameter of the standard drilling type, the first
    // plate).
    void TakeReferenceValues()
    {
        catalogdb::CatalogDatabase tendon;
        catalogdb::CatalogDatabase tmst;
        if (!quantity::basDB::EnsureConnection(tendon, parts_.Files().Tendon(), sink) ||
            !quantity::basDB::EnsureConnection(tmst, parts_.Files().Tmst(), sink))
            throw std::runtime_error("the catalogues cannot be opened");
        const auto rows = quantity::DesignationsOf(tendon, form.SteelCode, form.MethodCode, form.SpecIndex);
        // The drilling list opens at the method's standard drilling type.
        const quantity::DrillingHeadings headings =
            quantity::DrillingHeadingsOf(tmst, form.SteelCode, form.MethodCode, form.SpecIndex);
        quantity::basDB::CloseConnection(tendon);
        quantity::basDB::CloseConnection(tmst);
        const std::size_t drilling = static_cast<std::size_t>(headings.StandardType.value_or(0));
        for (const quantity::DesignationRow& row : rows) {
            if (row.Number != form.DesignationNo)
                continue;
            form.Yotyou = quantity::ExtraLengthFieldText(row.Remain);
            form.Sakukoukei = quantity::DiameterFieldText(row.Drilling[drilling]);
            form.PlateH = quantity::PlateFieldText(row.PlateSide[0]);
            form.PlateThick = quantity::PlateFieldText(row.PlateThickness[0]);
            return;
        }
        throw std::runtime_error("the designation is not in the tendon catalogue");
    }

    quantity::MaterialCascade parts_;
    FactoryCostFiles files_;
};

} // namespace tarvek::mainreports::quantity_reference
