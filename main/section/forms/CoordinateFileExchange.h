#pragma once
// The file exchange of the automatic-calculation window: the terrain files
// (read and save through DlgXML and the file dialogs), the slope-stability
// import with its geology dialog, and the reports and pictures of the
// section. It implements the hosts the section engines declare for these,
// on the window's parts; the few steps that belong to the whole window it
// asks of CoordinateWindowSteps.

#include "main/section/engine/QuelstabImport.h"
#include "main/section/engine/SectionReport.h"
#include "main/section/engine/StrataColours.h"
#include "main/section/engine/TerrainExchange.h"
#include "main/section/forms/AutoCalcWindowLinks.h"

#include <cstdint>
#include <memory>

class QWidget;

namespace tarvek::section {

class CoordinateResultPanel;
class CoordinateTablePanel;
class SectionViewPane;

// What the file exchange asks of the window around its parts.
class CoordinateWindowSteps {
public:
    virtual ~CoordinateWindowSteps() = default;
    // The results shown and kept emptied (ClearKekkaList).
    virtual void ClearResults() = 0;
    // Recognition and its check shown on the window; the check is returned.
    virtual StrataCheck RecogniseStrata(bool soilClasses) = 0;
    // The whole section drawn again (ALL_Redraw).
    virtual void RedrawAll() = 0;
    // The panes locked with the hourglass, the close refused, or undone.
    virtual void SetBusy(bool busy) = 0;
    // The strata colour scheme as it is now.
    virtual SoilClassColours ColourScheme() const = 0;
    // The result shown drawn again for the CAD export (ReDrawKekka with the
    // export's drawing control); false when none is shown.
    virtual bool RedrawShownResult(PatternDrawing& out)
    {
        (void)out;
        return false;
    }
};

// The parts of the window the exchange fills and reads.
struct CoordinateWindowParts {
    QWidget* Window = nullptr;
    CoordinateTablePanel* Tables = nullptr;
    SectionViewPane* View = nullptr;
    CoordinateResultPanel* Results = nullptr;
    CoordinateWindowSteps* Steps = nullptr;
};

class CoordinateFileExchange : public TerrainExchangeHost, public QuelstabImportHost, public SectionReportHost {
public:
    CoordinateFileExchange(const AutoCalcWindowLinks& links, MessageSink& sink, CoordinateWindowParts parts);
    ~CoordinateFileExchange() override;

    MessageSink& Messages() override { return sink_; }
    SlopeSection ClearedSection() const override;

    // TerrainExchangeHost
    int ShowChooser() override;
    void UncheckMouseInput() override;
    std::optional<std::filesystem::path> AskOpenTerrainFile() override;
    std::optional<std::filesystem::path> AskSaveTerrainFile() override;
    const SlopeSection& CurrentSection() const override;
    cadlink::TerrainXmlExtras SaveExtras() override;
    void TakeReadSection(cadlink::TerrainXmlData data) override;
    void ImportStabilitySection() override { section::ImportStabilitySection(*this); }
    void OpenCadExport() override;

    // QuelstabImportHost
    QuelstabReader& Reader() override { return quelstabReader_; }
    std::vector<typPoint2D> TakeImportedSection(SlopeSection section) override;
    std::optional<std::vector<std::int16_t>> AskGeology(const std::vector<QuelstabGeologyRow>& rows) override;
    void TakeStrataSettings(const StrataSettingsTable& settings) override;

    // SectionReportHost
    int ShownPattern() const override;
    SimpleReportValues ShownValues() const override;
    std::vector<PatternRow> ShownRows() const override;
    PatternTotals ShownTotals() const override;
    void SetBusy(bool busy) override;
    void SetWindowEnabled(bool enabled) override;
    void SavePicture(const std::filesystem::path& path) override;
    void CopyPicture() override;
    std::optional<std::filesystem::path> AskPictureFile() override;
    std::filesystem::path TemporaryFolder() const override { return links_.TemporaryFolder; }
    void BringToFront(WordOutcome outcome) override;
    SectionReportOutput& Reports() override { return *reports_; }

private:
    casedata::DesignCase& case_() const { return *links_.Case; }

    const AutoCalcWindowLinks& links_;
    MessageSink& sink_;
    CoordinateWindowParts parts_;
    // The slope-stability program's files cannot be read yet.
    UnavailableQuelstabReader quelstabReader_;
    std::unique_ptr<UnavailableSectionReports> ownReports_;
    SectionReportOutput* reports_ = nullptr;
};

} // namespace tarvek::section
