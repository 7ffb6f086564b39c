#pragma once
// The reference case of the main program's report gallery: one landslide
// slope computed by the program from its inputs, as a user enters it and
// runs it. The section has a ground surface with a berm, a slip surface, an
// anchorage ground and three strata; the layout search runs on the factory
// catalogues with both libraries themselves (every pattern's anchors designed
// by the anchor library, its reaction body sized range by range by the
// reaction-body library); the results window's opening prices every pattern
// through the cost bridge from the factory labour-rate and unit-price files.
// The cost list, the placement-range sheets, the comparison and the simple
// report of the gallery are all written from this case through the calls
// their windows make, so every number on their pages can be checked against
// the others.
//
// The reaction body is the one thing that differs between the families of
// the sheets: the same slope and conditions are searched with a site-cast
// crib frame, a cross block, GRASP or a precast product.

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"
#include "estimate/engine/EstimateWindows.h"
#include "estimate/engine/RodoState.h"
#include "main/data/CDataProposalList.h"
#include "main/data/DesignCase.h"
#include "main/data/SectionData.h"
#include "main/layout/engine/LayoutSearchDriver.h"
#include "main/quantity/engine/CostBridge.h"
#include "main/quantity/engine/QuantityState.h"
#include "main/results/engine/Comparison.h"
#include "main/results/engine/RangeBodies.h"
#include "main/results/engine/RangeCosts.h"
#include "main/results/engine/ResultList.h"
#include "main/results/engine/ResultsSession.h"
#include "main/section/engine/ResultStepping.h"
#include "main/section/engine/SectionPartners.h"
#include "main/section/engine/SectionReport.h"
#include "main/section/engine/tests/SectionLineSupport.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/SettingRules.h"
#include "reaction/engine/clsHanryoku.h"
#include "testsupport/ScratchDir.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::mainreports::reference_case {

namespace fs = std::filesystem;

// The reaction bodies the gallery searches the slope with (Type_Han).
enum class Body : std::int16_t {
    CribFrame = 0,  // 現場打コンクリート枠: site-cast, placement-range sheet 1
    CrossBlock = 3, // 十字ブロック: sheet 2
    Grasp = 5,      // GRASP: sheet 4
    PcFrame = 6,    // PCフレーム (クロス): a precast product, sheet 3
};

// What the estimate conditions ask besides the anchor and body works.
struct Estimate {
    bool maintenance = false; // 維持管理工 (lift-off tests)
    bool days = false;        // 施工日数
};

// The slope: a cut of 1:0.8 in two faces with a 2 m berm, its crest at 30 m;
// a circular slip surface through the crest's back, the berm's depth and the
// toe; the anchorage ground (soft rock) below it; colluvium over weathered
// rock over soft rock. Each face is one placement range, its rows kept 1 m
// from its ends.
inline section::SlopeSection Slope()
{
    using section::testlines::SetSectionLine;
    section::SlopeSection s;
    SetSectionLine(s, section::kGroundSurfaceLine,
                   {{-30, 30}, {0, 30}, {8, 20}, {10, 20}, {18, 10}, {20, 10}, {28, 0}, {50, 0}});
    // three points of one circle: behind the crest, under the berm, at the toe
    SetSectionLine(s, section::kSlipSurfaceLine, {{-6, 30}, {10, 9}, {29, 0}});
    s.SlipPointKinds[0] = 1;
    SetSectionLine(s, section::kAnchorageGroundLine, {{-30, 18}, {50, -10}});
    // two boundary lines under the ground: colluvium | soft rock |
    // medium-hard rock (the lowest stratum closed at the foot of the
    // drawing range)
    SetSectionLine(s, section::kFirstStrataLine, {{-30, 24}, {50, -12}});
    SetSectionLine(s, section::kFirstStrataLine + 1, {{-30, 14}, {50, -18}});
    const std::int16_t soils[] = {4, 8, 9}; // 崩積土, 軟岩, 中硬岩
    for (std::size_t i = 0; i < 3; ++i)
        s.StrataSettings.SoilClass[i] = soils[i];
    for (std::size_t r = 0; r < 2; ++r) {
        section::SlopeRange& range = s.SlopeRanges[r];
        range.PointNo = {static_cast<std::int16_t>(r == 0 ? 2 : 4), static_cast<std::int16_t>(r == 0 ? 3 : 5)};
        range.HaitiType = 1;
        range.Pich[1] = 1.5;
        range.AncEndType = 2;
        range.AncEndLen = 1.5;
    }
    s.SectionDrawRange = {-30, 50, -25, 40};
    return s;
}

// The beam sections the user offers the automatic design in the standard
// frame of body type `typeHan` (the factory has one, 300 × 300, for the crib
// frames and none for the blocks): 300, 400 and 500 mm square, each like the
// factory's section (its bars, stirrups and 200 mm bar length).
inline void OfferSections(reaction::CDataGenbaFrameList& frames, std::int16_t typeHan)
{
    if (typeHan > 4)
        return;
    const std::shared_ptr<reaction::CDataDanmen> factory = frames.item(1)->DanmenList()->item(1);
    const std::shared_ptr<reaction::CDataDanmenList> sections = frames.item(typeHan + 1)->DanmenList();
    const std::int32_t sizes[][3] = {{300, 300, 230}, {400, 400, 330}, {500, 500, 430}};
    for (int k = 0; k < 3; ++k) {
        const std::shared_ptr<reaction::CDataDanmen> section = sections->item(k + 1);
        section->Copy(*factory);
        section->IsSelect = -1;
        section->h = sizes[k][0];
        section->b = sizes[k][1];
        section->d = sizes[k][2];
    }
}

class NoPartners final : public results::ResultsPartners {
public:
    void ShowPattern(int) override {}
    bool ChooseSortKeys(std::array<std::int16_t, 3>&, std::array<std::int16_t, 3>&) override { return false; }
    void ShowExplanation(std::string_view) override {}
    void OpenMaintenancePage() override {}
    void HandOverToDetailedCalculation() override {}
    void ShowAnchorReport(int, int) override {}
};

class NullObserver final : public layout::LayoutSearchObserver {};

// The estimate's windows, which none of the reports opens.
class NoEstimateWindows final : public estimate::EstimateWindows {
public:
    void ShowConvertFileDialog(estimate::RodoState&) override {}
    std::optional<std::string> ShowFileNameDialog(const estimate::RodoState&, estimate::CostFileKind) override
    {
        return std::nullopt;
    }
    bool ShowRateEditor(estimate::RodoState&, std::int16_t, const std::string&) override { return false; }
    bool ShowUnitPriceEditor(estimate::RodoState&, const std::string&, std::int16_t) override { return false; }
    bool ShowMaterialInfoEditor(estimate::RodoState&, const std::string&) override { return false; }
    std::int16_t ShowConditionsForm(estimate::RodoState&, estimate::typCOND_CHOICE&,
                                    std::vector<estimate::typCOND_ANCLIST>&,
                                    std::vector<estimate::typCOND_ANCLIST>&) override
    {
        return 0;
    }
    void ShowRSIRepeatPourDialog(estimate::RodoState&) override {}
    std::optional<estimate::DrillLengthAnswer> ShowDrillLengths(estimate::RodoState&,
                                                                const estimate::DrillLengthRequest&) override
    {
        return std::nullopt;
    }
    void ShowSummary(estimate::RodoState&, const estimate::SummaryView&) override {}
    std::int16_t ShowUnitPriceEditorUragomeOnly(estimate::RodoState&, const std::string&, std::int16_t) override
    {
        return 0;
    }
    std::int16_t ShowRateEditorUragomeOnly(estimate::RodoState&, const std::string&, std::int16_t) override
    {
        return 0;
    }
    void ShowRegisteredBackFillPrices(const estimate::RodoState&) override {}
};

// The list by range's partners as far as its sheet goes: the sheet it asks
// for is kept.
class RangeSheetPartners final : public results::RangeBodyPartners {
public:
    RangeSheetPartners(casedata::DesignCase& c, const anchor::typ_Anc& row) : c_(c), row_(row) {}
    reaction::typHanInf& CaseHanInf() override { return c_.HanDesign; }
    reaction::typHan2Inf& CaseHan2Inf() override { return c_.HanDesign2; }
    results::RangeBodyCase RangeCase() override
    {
        results::RangeBodyCase rc;
        rc.anchorRow = &row_;
        rc.conditions = &c_.Layout;
        rc.seinouKeisuu = c_.DesignSeinouKeisuu.get();
        rc.uragome = c_.DesignUragome;
        return rc;
    }
    const section::SlopeSection& Section() override { return c_.Section; }
    results::NelvoSlopeData& NelvoSlope() override { return slope_; }
    void SetChoice() override {}
    void ExecCalcFromAuto(const reaction::typHanInf&, const reaction::typHan2Inf&, const std::string&,
                          const reaction::DataContener&) override
    {
    }
    void CopySectionObjects(const reaction::DataContener&) override {}
    void CloseAndOpenSettings() override {}
    void PrintRangeSheet(results::RangeSheetOutput, int sheetNumber, const results::RangeReportData& data) override
    {
        sheet = sheetNumber;
        report = data;
    }

    int sheet = 0;
    results::RangeReportData report;

private:
    class NoSlope final : public results::NelvoSlopeData {
    public:
        void SetSlopeGradient(const std::string&) override {}
    };
    casedata::DesignCase& c_;
    anchor::typ_Anc row_;
    NoSlope slope_;
};

// What the automatic-calculation window shows of one pattern: the figures
// and grids the simple report takes, and the pattern's drawing.
struct ShownPattern {
    section::SimpleReportValues values;
    section::DisplayList drawing;
};

struct ReferenceCase {
    test_support::ScratchDir root;
    RecordingMessageSink sink;
    anchor::clsAnchor anchors{sink};
    reaction::clsHanryoku hanryoku{sink};
    casedata::DesignCase c;
    anchor::AncLimit limits{};
    std::shared_ptr<reaction::CDataGenbaFrameList> frames;
    std::shared_ptr<reaction::CDataUragome> uragome;
    quantity::QuantityState quantities;
    estimate::RodoState rodo;
    NoEstimateWindows estimateWindows;
    std::vector<anchor::typ_Anc> calcRows = std::vector<anchor::typ_Anc>(501);
    std::unique_ptr<quantity::CostBridge> bridge;
    layout::LayoutSearchOutcome outcome;
    std::optional<results::ResultList> list;

    ReferenceCase(Body body, Estimate estimate)
    {
        OpenLibraries();
        EnterCase(body, estimate);
        Search();
        OpenResults();
    }

    // The factory catalogues copied into the case's own folder, both
    // libraries opened on them in SI, as the program starts.
    void OpenLibraries()
    {
        const fs::path factory(TARVEK_FACTORY_DATA_DIR);
        fs::copy(factory / "DividoDova", root.path() / "DividoDova", fs::copy_options::recursive);
        fs::copy(factory / "HanData", root.path() / "HanData", fs::copy_options::recursive);
        anchors.MainEXEPath(root.path());
        anchors.DataPath(root.path() / "DividoDova");
        anchors.DatabaseFolder("AncDB00\\");
        if (!anchors.DataInit_LoadAnchorMDB())
            throw std::runtime_error("the factory anchor catalogue does not open");
        anchors.Set_pintUnit(1);
        hanryoku.DataPath(root.path() / "HanData");
        hanryoku.SIunit(true);
        rodo.MainEXEPath = factory;
        rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
    }

    // "新規作成" and what the user enters: the site, the design force and
    // criteria, two anchor methods, the reaction body, the section, the
    // layout conditions and the estimate conditions.
    void EnterCase(Body body, Estimate estimate)
    {
        c = casedata::NewDesignCase(nullptr);
        anchors.DataInit_DefaultData(c.AnchorDesign);
        anchors.DataInit_DefaultData(c.RetainingDesign);
        hanryoku.DataInit(c.HanDesign, c.HanDesign2);
        // the case designs with a copy of the library's standard site frames
        c.DesignGenbaFrameList = hanryoku.GetGenbaFrameListClone();
        frames = c.DesignGenbaFrameList;
        OfferSections(*frames, static_cast<std::int16_t>(body));

        anchor::typANCINF& a = c.AnchorDesign;
        a.strDistName = "北山地区";
        a.strLineName = "No.3測線";
        a.strNote = "地すべり対策 自動設計";
        a.sngGRest = {20.0f, 200.0f}; // Pr (tf/m, kN/m)
        a.bytCalType = 1;             // the required restraining force is given
        a.bytAssType = 0;             // skin friction and safety factor of the ground
        a.usrCond[1].sngResFri = 0.8f;
        a.usrCond[0].sngDSafetyFac = 2.5f;
        a.bytEffPul = 1;
        a.bytEffClamp = 1;
        a.sngAngFri = 0.5774f; // tanφ of the slip surface (φ = 30°)
        // four methods to compare: KTB (load-distributing), SEEE (composite
        // strand), SHS (strand) and RSI (repeated injection, with its detail
        // settings: the bond's increase rate and the pipe's allowable bond)
        a.intTendonNum = 0;
        for (const auto& [code, meCode] : {std::pair<std::int16_t, std::int16_t>{1, 6}, {2, 1}, {1, 2}, {1, 17}}) {
            const auto i = static_cast<std::size_t>(a.intTendonNum++);
            anchor::typTENINF& t = a.usrTENDON[i];
            t.intCode = code;
            t.intMeCode = meCode;
            t.sngStrsAdh = {10.0f, 1.0f};
            t.TeityakuType = 1;
            // the heads' anchorage by wedges for the lift-off tests and the
            // re-tensioning
            t.LiftoffIndex = 0;
            t.FixingIndex = 0;
            if (meCode == 17 && code == 1) {
                a.usrTENDONDetail[i].RSI_TauR = 1.5f;
                a.usrTENDONDetail[i].RSI_TauTa = 0.5f;
            }
        }
        c.AncSelectNumType = 0;
        c.AncSelectType = 0;

        reaction::settings::ChooseBodyType(c.HanDesign, static_cast<std::int16_t>(body));
        // the ground's allowable bearing under the bodies (colluvium), and
        // the concrete and the bars of the allowable-stress checks
        reaction::typHanInf& h = c.HanDesign;
        h.Siji = 200.0f;      // qa (kN/m²)
        h.Kyoyou[1] = 24.0f;  // σck (N/mm²)
        h.Kyoyou[2] = 8.0f;   // σca
        h.Kyoyou[3] = 0.39f;  // τca
        h.Kyoyou[5] = 1.4f;   // τoa
        h.Kyoyou[6] = 180.0f; // σsa
        h.Shiatsu[1] = h.Kyoyou[1];
        h.WakuCalcType = 1; // the crib frames by allowable stresses
        // GRASP: the base plate's bearing on the RC plate, SS400's allowable
        // bending and shear stresses
        h.G_Jiban = 7200.0f; // kN/m²
        h.G_Ouryokudo[1] = 140.0f;
        h.G_Ouryokudo[2] = 80.0f;
        hanryoku.HanData(c.HanDesign);

        c.Section = Slope();

        layout::LayoutConditionSet& set = c.Layout;
        set.LayoutRanges.SpacingRange = {2.5, 3.0, 0.5};
        set.LayoutRanges.RowRange = {6, 8, 1};
        set.LayoutRanges.InclinationRange = {25, 45, 10};
        set.LayoutConditions.VerticalSpacingMode = 1;
        set.LayoutConditions.VerticalSpacingFixed = 2.5;
        set.LayoutConditions.InsertionMargin = 0.0;
        set.LayoutConditions.InsertionMarginDirection = 1;
        set.LayoutConditions.SlipAngleMode = 1;

        c.RodoChoice.IsIjikanri = estimate.maintenance ? -1 : 0;
        c.RodoChoice.IsDayConstruct = estimate.days ? -1 : 0;
        c.RodoChoice.IsetuEntyou = 10.0; // the machine moves every 10 m of works
        // maintenance: lift-off tests on 2 anchors per 10 m, re-tensioning of
        // 10 % of the anchors, once each
        c.RodoChoice.LiftoffHonsu = 2;
        c.RodoChoice.FixCalcType = 0;
        c.RodoChoice.FixRitu = 10.0;
    }

    layout::LayoutSearchCase SearchCase(layout::SizingCase& sizing)
    {
        return layout::LayoutSearchCase{c.Section,
                                        c.Layout,
                                        c.AnchorDesign,
                                        sizing,
                                        c.AncSelectNumType,
                                        c.AncSelectType,
                                        c.DesignDataCheck,
                                        limits,
                                        c.DesignThicknessList.get(),
                                        *uragome,
                                        c.RodoChoice,
                                        c.HanDesign.Han_Title};
    }

    // "自動計算 (配置条件)": the search on the case.
    void Search()
    {
        limits = anchors.AncLimitGet();
        uragome = c.DesignUragome ? c.DesignUragome : std::make_shared<reaction::CDataUragome>();
        layout::SizingCase sizing{c.HanDesign, c.HanDesign2, *frames, *c.DesignSeinouKeisuu, c.Layout};
        layout::ClsAnchorPatternLibrary anchorLib(anchors);
        layout::ClsHanryokuSizingLibrary reactionLib(hanryoku);
        section::SearchProgress progress;
        NullObserver observer;
        outcome =
            layout::RunLayoutSearch(SearchCase(sizing), {anchorLib, reactionLib}, c.SearchTables, progress, observer);
    }

    // "概算工事費結果一覧": the results window's opening right after the
    // search, which prices every pattern.
    void OpenResults()
    {
        bridge = std::make_unique<quantity::CostBridge>(
            c, quantities, rodo, quantity::CostBridgeSources{&calcRows, 1},
            [this] { return std::make_unique<quantity::FrmOutSummary>(rodo, estimateWindows, sink); });
        results::ResultsSessionSetup setup;
        setup.options.maintenance = c.RodoChoice.IsIjikanri != 0;
        setup.options.days = c.RodoChoice.IsDayConstruct != 0;
        setup.options.typeHan = c.HanDesign.Type_Han;
        setup.options.afterSearch = true;
        std::uint8_t pending = 1;
        std::array<std::int16_t, 3> columns{18, 5, 6};
        std::array<std::int16_t, 3> orders{};
        setup.sortColumns = &columns;
        setup.sortOrders = &orders;
        setup.costsPending = &pending;
        setup.tendonCount = c.AnchorDesign.intTendonNum;
        NoPartners partners;
        results::LaterWindowsStandIn later(sink);
        results::ResultsSession session(c.SearchTables, setup, *bridge, partners, later, sink);
        session.Load();
        list = session.List();
    }

    // The list snapshot every list output reads.
    std::vector<std::vector<std::string>> ListTexts() const { return list->CollectListTexts(); }

    // The anchor library's last calculation: its row count and the anchor
    // kind of its first row (the cost list's header).
    std::pair<int, std::string> AnchorResults() const { return {anchors.ResultCount(), anchors.Anc_Syubetu(0)}; }

    // The pattern of list row `row` (the row ticked on opening is 1).
    int PatternOfRow(int row) const { return std::stoi(list->Cell(results::kPatternIndexColumn, row).text); }

    // "反力体範囲別計算" on pattern `index`: the list by range opened as the
    // results window opens it (its range costs from the pattern's estimate)
    // and the record its print button stores; `title` is the body's name
    // in parentheses. The sheet number the list asks for in `sheet`.
    results::RangeReportData RangeSheet(int index, const std::string& title, int& sheet)
    {
        results::RangeWindowInputs in = results::RangeWindowInputsOf(c, index, title);
        std::int32_t maintenanceTotal = results::kNoAmount;
        if (bridge->EstimatePattern(index + 1))
            maintenanceTotal = results::FillRangeCosts(in.bodies, c.SearchTables, index, quantities.DirOrovResult,
                                                       quantities.FrameRodoResult, quantities.IjikanriRodoResult,
                                                       c.RodoChoice.IsIjikanri != 0);
        in.source.maintenanceTotal = maintenanceTotal;
        RangeSheetPartners partners(c, c.SearchTables.PatternAnchorRows[static_cast<std::size_t>(index)]);
        results::RangeBodiesSession session(in.source, in.bodies, in.header, partners, sink);
        session.SheetOutput(results::RangeSheetOutput::Print);
        sheet = partners.sheet;
        return partners.report;
    }

    // "比較表" and the comparison window's first `checked` rows ticked: the
    // proposals the workbook is filled from; `bodyKind` the body's bare name.
    results::ProposalSet Proposals(int checked, const std::string& bodyKind)
    {
        casedata::CDataProposalList proposals;
        results::BuildProposalList(proposals, *list, c.SearchTables, bodyKind);
        std::vector<int> rows;
        for (int r = 1; r <= checked; ++r)
            rows.push_back(r);
        return results::CollectCheckedProposals(proposals, rows, c.ComparisonTitle);
    }

    // Pattern `index` shown on the automatic-calculation window: the result
    // view's figures, the pattern drawn again with its row grids (the
    // anchor library's last calculation is then this pattern's).
    ShownPattern Show(int index)
    {
        const section::CasePatternTables tables(c);
        const std::optional<section::PatternView> view = section::PatternViewOf(tables, index);
        if (!view)
            throw std::runtime_error("no pattern " + std::to_string(index));
        layout::SizingCase sizing{c.HanDesign, c.HanDesign2, *frames, *c.DesignSeinouKeisuu, c.Layout};
        layout::ClsAnchorPatternLibrary anchorLib(anchors);
        layout::ClsHanryokuSizingLibrary reactionLib(hanryoku);
        layout::DrawnResult drawn =
            layout::DrawLayoutResult(SearchCase(sizing), {anchorLib, reactionLib}, c.SearchTables, index);
        ShownPattern shown;
        section::SimpleReportValues& v = shown.values;
        v.HorizontalSpacing = view->Spacing;
        v.Rows = view->Rows;
        v.Inclination = view->Inclination;
        v.BodyLength = drawn.BondLength;
        v.Pattern = view->Current;
        v.DesignForce = view->DesignForce;
        v.AnchorKind = view->AnchorType;
        v.Tendon = view->Tendon;
        layout::ToWindowGrids(drawn.Grids, v.AnchorRows, v.Totals);
        shown.drawing = std::move(drawn.Drawing);
        return shown;
    }
};

} // namespace tarvek::mainreports::reference_case
