#include "main/shell/ShellResultsWindow.h"

#include "main/reports/engine/bas_hensu.h"
#include "main/shell/ShellQuantity.h"

#include "common/ErrorReport.h"
#include "common/NotAvailable.h"
#include "common/forms/ExplanationContent.h"
#include "common/forms/QtMessageSink.h"
#include "common/forms/WebLink.h"
#include "common/notentered.h"
#include "common/vbformat.h"
#include "main/data/DesignCase.h"
#include "main/data/ProjectFileCommands.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/layout/engine/LayoutSearchDriver.h"
#include "main/results/engine/Comparison.h"
#include "main/results/engine/RangeBodies.h"
#include "main/results/forms/ComparisonPictureFiles.h"
#include "main/results/forms/frmHanRept.h"
#include "main/results/forms/frmHikakuReport.h"
#include "main/results/forms/frmKekka.h"
#include "main/section/forms/SectionPicture.h"
#include "main/section/forms/SectionView.h"
#include "main/shell/ShellLayoutSearch.h"
#include "main/shell/engine/CaseRunState.h"
#include "main/shell/forms/ShellExplanations.h"
#include "main/shell/forms/frmSort.h"
#include "reaction/engine/DataContener.h"
#include "reaction/engine/clsHanryoku.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <cstddef>
#include <exception>
#include <optional>

namespace tarvek::shell {

results::ResultListOptions ResultOptionsOf(const casedata::DesignCase& designCase)
{
    // The case holds its switches as numbers, and any nonzero value counts as on, so 1 and -1 both
    // give true. AutoResultsShowing below is different: exactly 1 is needed, and -1 would leave
    // afterSearch false.
    results::ResultListOptions options;
    options.maintenance = designCase.RodoChoice.IsIjikanri != 0;
    options.days = designCase.RodoChoice.IsDayConstruct != 0;
    options.typeHan = designCase.HanDesign.Type_Han;
    // The flow step sets it only while it opens the window right after a
    // finished search; the first row is then picked and shown.
    options.afterSearch = designCase.AutoResultsShowing == 1;
    return options;
}

results::ResultsWindowLabels ResultLabelsOf(const casedata::DesignCase& designCase)
{
    results::ResultsWindowLabels labels;
    const anchor::typANCINF& design = designCase.AnchorDesign;
    // The record holds the required force once per unit system. UnitSystem 0 reads element 0 and
    // any other value reads element 1.
    labels.requiredForce = design.sngGRest[designCase.UnitSystem == 0 ? 0 : 1];
    labels.bodyKindName = mainreports::HanryokuKindName(designCase.HanDesign, true);
    labels.tdLimitOn = design.IsTdLimit != 0;
    labels.tdLimit = design.sngTdLimit;
    // The program always selects anchors by its own conditions.
    labels.selectionConditions = true;
    return labels;
}

namespace {

// Boxes over the window in front when they are shown: the results window
// for its commands, the automatic-calculation window after it closed.
class ActiveWindowBoxes : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        // The sink is made anew for each message so that its parent is the window active at that
        // moment. One made when Show began would keep a parent that may have closed since. The
        // title is passed with its length because a view need not end in a null.
        forms::QtMessageSink boxes(QApplication::activeWindow(),
                                   QString::fromUtf8(casedata::kApplicationTitle.data(),
                                                     static_cast<qsizetype>(casedata::kApplicationTitle.size())));
        return boxes.show(message);
    }
};

} // namespace

// What the results reach outside their window. The boxes of these parts go
// where the window's go, over the window the user clicked in.
class ShellResultsWindow::Partners : public results::ResultsPartners {
public:
    Partners(ShellResultsWindow& owner, MessageSink& sink) : owner_(owner), sink_(sink) {}

    void ShowPattern(int patternIndex) override
    {
        // The function is optional; without it the section view simply keeps its pattern and no
        // message appears.
        if (owner_.showPattern_)
            owner_.showPattern_(patternIndex);
    }
    bool ChooseSortKeys(std::array<std::int16_t, 3>& columns, std::array<std::int16_t, 3>& orders) override
    {
        // The dialog works on a copy of the keys. The caller's arrays are written only after it
        // was accepted, so a cancelled choice leaves columns and orders as they were.
        ResultSortKeys keys;
        keys.keys = columns;
        keys.orders = orders;
        const casedata::DesignCase& c = owner_.case_;
        // Only -1 counts as accepted; any other answer returns false before the copy is written
        // back.
        if (frmSort::ShowForm(QApplication::activeWindow(), keys, c.RodoChoice.IsDayConstruct,
                              c.RodoChoice.IsIjikanri) != -1)
            return false;
        columns = keys.keys;
        orders = keys.orders;
        return true;
    }
    void ShowExplanation(std::string_view form) override
    {
        ShellExplanations::Show(QApplication::activeWindow(), ShellExplanations::FolderOf(owner_.paths_), form);
    }
    void OpenMaintenancePage() override
    {
        // The address is the user's to set up; an empty or unreadable one is
        // said by the link helper, a settings file that cannot be read here.
        QString error;
        // Links reports a settings failure through error, so error has to be looked at before the
        // address in links is used.
        const forms::LinkSettings links =
            forms::ExplanationContent(ShellExplanations::FolderOf(owner_.paths_)).Links(error);
        if (!error.isEmpty()) {
            sink_.show(Message{error.toStdString(), "", MessageIcon::Exclamation});
            return;
        }
        forms::WebLink::Open(links.anchorStudyUrl, sink_);
    }
    void HandOverToDetailedCalculation() override
    {
        // Tested before the run state is touched: without the function the command ends with a
        // message and AnchorAdopted keeps its value.
        if (!owner_.detailedCalculation_) {
            ShowNotAvailable(sink_);
            return;
        }
        // The automatic-calculation window keeps the record the pattern's
        // redraw wrote instead of putting back the one it saved at opening.
        owner_.runState_.AnchorAdopted = -1;
        // Comes last, because this function closes the automatic-calculation window, and the flag
        // must already be set when that happens.
        owner_.detailedCalculation_();
    }
    // The report of the recalculated row is the anchor library's to show;
    // no free lengths are handed over.
    void ShowAnchorReport(int row, int kind) override
    {
        if (!owner_.anchorReport_) {
            ShowNotAvailable(sink_, kReportsNotAvailableText);
            return;
        }
        // The free lengths are a list ended by 0, so a list holding just 0.0 means none. The row
        // is 1-based and passed on unchanged: row 1 with kind 0 prints the report of the first
        // row.
        owner_.anchorReport_(owner_.case_.AnchorDesign, static_cast<std::int16_t>(row), {0.0},
                             static_cast<std::int16_t>(kind));
    }

private:
    ShellResultsWindow& owner_;
    MessageSink& sink_;
};

namespace {

// The windows of the results built elsewhere: the product catalogue, the
// estimate summaries and the list by range when their partners are there;
// every other one stands in.
class ProductCatalogueOrStandIn : public results::LaterWindows {
public:
    // The body type is taken once, when the object is made. Show builds a new object for each
    // opening, so a type changed between two openings is picked up, but one changed while the
    // window is up is not.
    ProductCatalogueOrStandIn(MessageSink& sink, std::function<void(std::int16_t)> catalogue, std::int16_t typeHan,
                              std::function<void(int, std::int16_t)> costSummary, std::function<void(int)> showPattern,
                              std::function<void(int)> rangeBodies = {})
        : standIn_(sink), catalogue_(std::move(catalogue)), typeHan_(typeHan), costSummary_(std::move(costSummary)),
          showPattern_(std::move(showPattern)), rangeBodies_(std::move(rangeBodies))
    {
    }
    void Open(results::LaterWindow window, int patternIndex) override
    {
        if (window == results::LaterWindow::ProductCatalogue && catalogue_) {
            catalogue_(typeHan_);
            return;
        }
        if (window == results::LaterWindow::RangeBodies && rangeBodies_) {
            rangeBodies_(patternIndex);
            return;
        }
        // The optional is tested for having a value, not for its number, since the anchor works
        // are number 0. For CostSummaryBody on pattern 2, the section first shows pattern 2, then
        // costSummary_(2, 1) is called.
        const std::optional<std::int16_t> works = worksOf(window);
        if (works && costSummary_) {
            // The section shows the pattern whose summary opens.
            if (showPattern_)
                showPattern_(patternIndex);
            costSummary_(patternIndex, *works);
            return;
        }
        standIn_.Open(window, patternIndex);
    }

private:
    static std::optional<std::int16_t> worksOf(results::LaterWindow window)
    {
        switch (window) {
        case results::LaterWindow::CostSummaryAnchor:
            return 0;
        case results::LaterWindow::CostSummaryBody:
            return 1;
        case results::LaterWindow::CostSummaryMaintenance:
            return 2;
        default:
            return std::nullopt;
        }
    }

    results::LaterWindowsStandIn standIn_;
    std::function<void(std::int16_t)> catalogue_;
    std::int16_t typeHan_;
    std::function<void(int, std::int16_t)> costSummary_;
    std::function<void(int)> showPattern_;
    std::function<void(int)> rangeBodies_;
};

} // namespace

// The comparison window "比較表作成" from the results window: the proposals
// the results build, the case's title, and the pictures drawn here (the
// section with its strata filled and the pattern, as the automatic-calculation
// window draws them; the product pictures from HanData/BMP).
class ShellResultsWindow::Comparison : public results::ComparisonWindow {
public:
    Comparison(ShellResultsWindow& owner, results::PatternCostSource& costs, MessageSink& sink)
        : owner_(owner), costs_(costs), sink_(sink)
    {
    }

    // The list belongs to the owner, not to this object, which lives for one Show only. That is
    // how the proposals are still there when the results are opened again.
    casedata::CDataProposalList& Proposals() override { return owner_.proposals_; }
    std::string BodyKindName() const override { return mainreports::HanryokuKindName(owner_.case_.HanDesign, true); }
    void Show() override
    {
        const casedata::DesignCase& c = owner_.case_;
        const AppPaths& paths = owner_.paths_;
        results::ComparisonWindowSetup setup;
        setup.options.typeHan = c.HanDesign.Type_Han;
        setup.options.days = c.RodoChoice.IsDayConstruct != 0;
        setup.options.maintenance = c.RodoChoice.IsIjikanri != 0;
        setup.bodyKindName = BodyKindName();
        setup.workbook.requiredForce = c.AnchorDesign.sngGRest[1];
        setup.workbook.days = setup.options.days;
        setup.workbook.maintenance = setup.options.maintenance;
        setup.workbook.bodyBitmapName = results::ReactionBodyBitmapName(c.HanDesign, c.HanDesign2);
        setup.layoutFile = paths.factoryDataDir() / "DedezoVovi" / "Default" / results::kComparisonLayoutFile;
        setup.helpFolder = paths.factoryDataDir() / "Help" / "hikaku";
        // The capture refers to the owner's AppPaths object itself, which outlives the window, so
        // the function does not depend on the local name paths.
        setup.openWebPage = [&paths](MessageSink& sink) {
            QString error;
            const forms::LinkSettings links =
                forms::ExplanationContent(ShellExplanations::FolderOf(paths)).Links(error);
            if (!error.isEmpty()) {
                sink.show(Message{error.toStdString(), "", MessageIcon::Exclamation});
                return;
            }
            forms::WebLink::Open(links.anchorStudyUrl, sink);
        };
        // The drawing function captures this, so pictures must not be used after this Comparison
        // has gone. Both live past the exec call below.
        results::ComparisonPictureFiles pictures(paths.factoryDataDir() / "HanData" / "BMP", paths.temporaryDir(),
                                                 {[this](int index, QImage& image, double& shortest, double& longest) {
                                                     return drawPattern(index, image, shortest, longest);
                                                 }});
        // A copy, so that setting the scratch folder and moving the result into the window leave
        // the owner's output_ intact for the next opening.
        results::WorkbookOutput output = owner_.output_;
        output.scratchFolder = paths.temporaryDir();
        // The flag is the settings file's once SetWebPageFlag was called; before that it is the
        // owner's own member, which starts at 1.
        results::frmHikakuReport window(owner_.proposals_, owner_.case_.ComparisonTitle, *owner_.webPageFlag_,
                                        std::move(setup), costs_, pictures, sink_, QApplication::activeWindow(),
                                        std::move(output));
        // Modal, so the locals passed above stay alive for as long as the window uses them.
        window.exec();
    }

private:
    // Draws one pattern off screen for the comparison. When it returns false, for an index outside
    // the table or a pattern that cannot be drawn, image and both lengths are left untouched.
    bool drawPattern(int index, QImage& image, double& shortest, double& longest)
    {
        layout::LayoutSearchTables& tables = owner_.case_.SearchTables;
        // The negative test must come first, as the cast would turn -1 into a huge unsigned
        // number. With five patterns, indexes 0 to 4 pass.
        if (index < 0 || static_cast<std::size_t>(index) >= tables.PatternResults.size())
            return false;
        section::PatternDrawing drawn;
        if (!owner_.search_.DrawPattern(index, tables.PatternResults[static_cast<std::size_t>(index)], false, drawn))
            return false;
        section::PatternPictureView picture(owner_.case_.Section);
        section::SectionView& view = picture.View();
        // The view is not shown on screen here, so it gets its size explicitly, the same 640 that
        // pictureImage is asked for.
        view.resize(640, 640);
        // Only the layer is moved out; drawn.Rows is still read below for the anchor lengths.
        picture.SetResult(std::move(drawn.Layer));
        image = view.pictureImage(640);
        // A pattern whose rows could not be placed has no anchor lengths.
        shortest = kNotEnteredDouble;
        // Both lengths start as not entered and are replaced only when the pattern has rows, so a
        // picture without rows is still returned with true.
        longest = kNotEnteredDouble;
        if (!drawn.Rows.empty()) {
            layout::RowLengths lengths{};
            // The length array has a fixed size and starts as zeros. Rows beyond that size are
            // dropped, and with fewer rows the rest stays 0: lengths 12, 15 and 14 fill the first
            // three places.
            for (std::size_t r = 0; r < drawn.Rows.size() && r < lengths.size(); ++r)
                lengths[r] = drawn.Rows[r].AnchorLength;
            // The first argument selects the result: 0 gives the shortest length, 1 the longest.
            shortest = layout::Anchor_DrawModule::AnchorLengthMinMax(0, lengths);
            longest = layout::Anchor_DrawModule::AnchorLengthMinMax(1, lengths);
        }
        return true;
    }

    ShellResultsWindow& owner_;
    results::PatternCostSource& costs_;
    MessageSink& sink_;
};

// What the list by range reaches: the case's reaction-body records and
// objects, the layout search's anchor row of the pattern, the library.
class ShellResultsWindow::RangeBodies : public results::RangeBodyPartners {
    // The program's hand-over object takes the range's slope gradient.
    class NelvoSlopeOf final : public results::NelvoSlopeData {
    public:
        // Keeps a plain pointer without owning the object. It may be null, in which case
        // SetSlopeGradient does nothing.
        explicit NelvoSlopeOf(NelvoData* nelvo) : target_(nelvo) {}
        void SetSlopeGradient(const std::string& text) override
        {
            if (target_ != nullptr)
                target_->SetSlopeGradient(text);
        }

    private:
        NelvoData* target_;
    };

public:
    // The slope object is looked up once, from the run state as it is now. If the run state's
    // pointer were replaced while the list is open, slope_ would still point to the old object.
    RangeBodies(ShellResultsWindow& owner, const anchor::typ_Anc& anchorRow, float anchorForce, double drill,
                MessageSink& sink)
        : owner_(owner), anchorRow_(anchorRow), anchorForce_(anchorForce), drill_(drill),
          slope_(owner.runState_.DesignNelvoData.get()), sink_(sink)
    {
    }
    // Hands out the case's own records, not copies. What the range window writes there is in the
    // case at once, even if the user does not go on to the settings.
    reaction::typHanInf& CaseHanInf() override { return owner_.case_.HanDesign; }
    reaction::typHan2Inf& CaseHan2Inf() override { return owner_.case_.HanDesign2; }
    results::RangeBodyCase RangeCase() override
    {
        results::RangeBodyCase rc;
        rc.anchorForce = anchorForce_;
        rc.drillDiameter = drill_;
        // The row, conditions and seinouKeisuu are plain pointers into this object and the case,
        // so the returned value may be used only while both exist.
        rc.anchorRow = &anchorRow_;
        rc.conditions = &owner_.case_.Layout;
        rc.seinouKeisuu = owner_.case_.DesignSeinouKeisuu.get();
        rc.uragome = owner_.case_.DesignUragome;
        return rc;
    }
    const section::SlopeSection& Section() override { return owner_.case_.Section; }
    results::NelvoSlopeData& NelvoSlope() override { return slope_; }
    void SetChoice() override
    {
        // Optional: without it the step is left out silently.
        if (owner_.rangeBodies_.setChoice)
            owner_.rangeBodies_.setChoice();
    }
    void ExecCalcFromAuto(const reaction::typHanInf& han, const reaction::typHan2Inf& han2,
                          const std::string& chosenRebar, const reaction::DataContener& contener) override
    {
        // The library pointer is not tested here. Show makes the function for this command only
        // when a library is set, and OpenRangeBodies is called from nowhere else.
        owner_.rangeBodies_.library->ExecCalcFromAuto(han, han2, chosenRebar, reaction::ObjectsOf(contener),
                                                      owner_.runState_.DesignNelvoData);
    }
    void CopySectionObjects(const reaction::DataContener& contener) override
    {
        casedata::DesignCase& c = owner_.case_;
        // Contents are copied into the case's existing object instead of exchanging the pointer,
        // so other holders of that object see the new values. A part missing on either side is
        // skipped and the case keeps what it had; the same holds for the three parts below.
        if (c.DesignDanmenCommon && contener.DanmenCommon())
            c.DesignDanmenCommon->Copy(*contener.DanmenCommon());
        if (c.DesignTekkinRange && contener.TekkinRange())
            c.DesignTekkinRange->Copy(*contener.TekkinRange());
        if (c.DesignStirrupRange && contener.StirrupRange())
            c.DesignStirrupRange->Copy(*contener.StirrupRange());
        if (c.DesignSeinouKeisuu && contener.SeinouKeisuu())
            c.DesignSeinouKeisuu->Copy(*contener.SeinouKeisuu());
    }
    // The section window keeps the body record just written when it closes.
    void CloseAndOpenSettings() override { owner_.runState_.HanAdopted = -1; }
    void PrintRangeSheet(results::RangeSheetOutput output, int sheetNumber,
                         const results::RangeReportData& data) override
    {
        // With a function set, the sheet goes there whatever the kind of output; the message below
        // is only for the case without one.
        if (owner_.rangeSheetOutput_) {
            owner_.rangeSheetOutput_(output, sheetNumber, data);
            return;
        }
        ShowNotAvailable(sink_, kReportsNotAvailableText);
    }

private:
    ShellResultsWindow& owner_;
    // Copied from the search tables, so the row under the open list stays the same even if the
    // tables are rewritten meanwhile.
    anchor::typ_Anc anchorRow_;
    float anchorForce_;
    double drill_;
    NelvoSlopeOf slope_;
    MessageSink& sink_;
};

bool ShellResultsWindow::OpenRangeBodies(int patternIndex, QWidget* resultsWindow, MessageSink& sink)
{
    // Builds the window's inputs, adds the estimate amounts, runs the list modally and, if the
    // user went on to the settings, closes the results window too. The automatic-calculation
    // window is left to Show, which acts on the true returned here.
    layout::LayoutSearchTables& tables = case_.SearchTables;
    // This lookup counts patterns from 1, while patternIndex and tables.Result count from 0: index
    // 2 asks for record 3 here and for Result(2) below. Without a record the list does not open.
    const anchor::typ_Anc* anchorRow = results::PatternAnchorRecord(tables, patternIndex + 1, sink);
    if (anchorRow == nullptr)
        return false;
    const anchor::TypKekka& pattern = tables.Result(patternIndex);
    const casedata::DesignCase& c = case_;

    // Must come before the estimate, which writes its amounts into the bodies of this object.
    results::RangeWindowInputs in =
        results::RangeWindowInputsOf(case_, patternIndex, mainreports::HanryokuKindName(c.HanDesign, false));
    std::optional<std::int32_t> maintenanceTotal;
    if (rangeBodies_.rangeCosts)
        maintenanceTotal = rangeBodies_.rangeCosts(patternIndex, in.bodies);
    // No estimate becomes kNoAmount, while a calculated total of 0 stays 0. The total is set
    // before the setup is made from in.source.
    in.source.maintenanceTotal = maintenanceTotal.value_or(results::kNoAmount);
    results::RangeWindowSetup setup{in.source, in.header};
    // The same table the estimate has just filled, by reference, so the window shows those
    // amounts.
    layout::RangeBodyTable& bodies = in.bodies;

    RangeBodies partners(*this, *anchorRow, pattern.AncRyoku, pattern.sakukoukei, sink);
    results::frmHanRept window(setup, bodies, partners, sink, resultsWindow);
    window.exec();
    // Closing the list in the ordinary way returns false, and the results window stays open
    // beneath it.
    if (!window.HandedToSettings())
        return false;
    // The list has closed; the results window follows, then the section
    // window, and the settings open.
    if (auto* dialog = qobject_cast<QDialog*>(resultsWindow))
        dialog->reject();
    // Also reached when resultsWindow is null or not a dialog: the cast then gives null, nothing
    // is closed here, and the caller still learns that the settings are wanted.
    return true;
}

ShellResultsWindow::ShellResultsWindow(const AppPaths& paths, casedata::DesignCase& designCase, CaseRunState& runState,
                                       ShellLayoutSearch& search, std::function<void(int index)> showPattern)
    : paths_(paths), case_(designCase), runState_(runState), search_(search), showPattern_(std::move(showPattern))
{
}

void ShellResultsWindow::Show()
{
    // The main window is disabled while the automatic-calculation window is
    // up, so the results belong to the window the user clicked in.
    QWidget* parent = QApplication::activeWindow();
    // Declared ahead of the partners because sink may refer to it, and they keep that reference
    // until they are destroyed at the end of Show.
    ActiveWindowBoxes boxes;
    MessageSink& sink = messages_ != nullptr ? *messages_ : boxes;

    // The session works on three keys; the case keeps them in elements 1 to 3.
    std::array<std::int16_t, 3> columns{};
    std::array<std::int16_t, 3> orders{};
    // Element 0 of the case's arrays is not used: k = 0 reads element 1 and k = 2 reads element 3.
    // KeepKeys below writes back with the same shift.
    for (std::size_t k = 0; k < 3; ++k) {
        columns[k] = case_.ResultSortKeys[k + 1];
        orders[k] = case_.ResultSortOrders[k + 1];
    }
    results::ResultsSessionSetup setup;
    setup.options = ResultOptionsOf(case_);
    // The session gets the addresses of the local arrays, so keys chosen in the window land in
    // them and KeepKeys can carry them into the case. Both arrays must therefore outlive the
    // ShowResults call.
    setup.sortColumns = &columns;
    setup.sortOrders = &orders;
    setup.costsPending = &runState_.PatternCostsPending;
    setup.tendonCount = case_.AnchorDesign.intTendonNum;

    // Stands in when no cost source is set, so that costs is a valid reference either way and the
    // code below needs no null test.
    results::NoPatternCosts none;
    results::PatternCostSource& costs = costs_ != nullptr ? *costs_ : none;
    // Lives outside the function below, which sets it while the results window is up; it is read
    // after ShowResults has returned.
    bool toRangeSettings = false;
    std::function<void(int)> rangeBodies;
    if (rangeBodies_.library != nullptr) {
        rangeBodies = [this, &sink, &toRangeSettings](int patternIndex) {
            // The results window is the modal window the command came from.
            QWidget* resultsWindow = QApplication::activeModalWidget();
            // Falls back to the active window when no modal one is found. This may still be null,
            // which OpenRangeBodies accepts.
            if (resultsWindow == nullptr)
                resultsWindow = QApplication::activeWindow();
            // A calculation error ends here in a message instead of passing out through the
            // window's event handling. The flag keeps the value it had before the call.
            try {
                // The call stands on the left of the or so that it is always made; with the sides
                // swapped, a flag already true would skip opening the list. A later ordinary
                // closing does not clear the flag.
                toRangeSettings = OpenRangeBodies(patternIndex, resultsWindow, sink) || toRangeSettings;
            } catch (const std::exception& error) {
                ShowRunError(sink, "反力体範囲別計算", error);
            }
        };
    }
    ProductCatalogueOrStandIn others(sink, productCatalogue_, case_.HanDesign.Type_Han, costSummary_, showPattern_,
                                     std::move(rangeBodies));
    // Filled only when both the quantity and the program case are set. It wraps others and is
    // declared after it, so it is destroyed first.
    std::optional<QuantityLaterWindows> quantityWindows;
    if (quantity_ != nullptr && programCase_ != nullptr)
        quantityWindows.emplace(*quantity_, *programCase_, others, sink);
    // The two classes are different types, so one side is cast to the common base to let the
    // expression yield a reference. Nothing is copied.
    results::LaterWindows& later = quantityWindows ? static_cast<results::LaterWindows&>(*quantityWindows) : others;
    Partners partners(*this, sink);
    results::WorkbookOutput workbook = output_;
    workbook.scratchFolder = paths_.temporaryDir();
    // Keys chosen in the window are kept whatever ends it.
    struct KeepKeys {
        // All three members are references, so the destructor writes back the values the arrays
        // hold at the end, not those at the start.
        casedata::DesignCase& c;
        const std::array<std::int16_t, 3>& columns;
        const std::array<std::int16_t, 3>& orders;
        // Runs when Show ends, also through an exception. The object is declared after the arrays
        // it reads, so they still exist then. If the user changed nothing, the same values are
        // written back.
        ~KeepKeys()
        {
            for (std::size_t k = 0; k < 3; ++k) {
                c.ResultSortKeys[k + 1] = columns[k];
                c.ResultSortOrders[k + 1] = orders[k];
            }
        }
    } keep{case_, columns, orders};
    Comparison comparison(*this, costs, sink);
    // Gets messages_ itself rather than sink, so null reaches it when no sink was set; the
    // partners use boxes in that case. The code below relies on this call returning only after the
    // window has closed.
    results::ShowResults(parent, case_.SearchTables, setup, ResultLabelsOf(case_), costs, partners, later, messages_,
                         std::move(workbook), &comparison, reports_);
    // Done only now because the function closes the automatic-calculation window and opens the
    // settings, which has to wait until the results window is gone.
    if (toRangeSettings && rangeBodies_.closeAndOpenSettings)
        rangeBodies_.closeAndOpenSettings();
}

} // namespace tarvek::shell
