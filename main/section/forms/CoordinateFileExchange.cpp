#include "main/section/forms/CoordinateFileExchange.h"

#include "common/forms/FileDialogs.h"
#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/data/ProjectFileCommands.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/section/engine/DisplayRange.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/CoordinateResultPanel.h"
#include "main/section/forms/CoordinateTablePanel.h"
#include "main/section/forms/DlgXML.h"
#include "main/section/forms/SectionPicture.h"
#include "main/section/forms/SectionViewPane.h"
#include "main/section/forms/frmQuelstabRead.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QFileDialog>

namespace tarvek::section {

CoordinateFileExchange::CoordinateFileExchange(const AutoCalcWindowLinks& links, MessageSink& sink,
                                               CoordinateWindowParts parts)
    : links_(links), sink_(sink), parts_(parts)
{
    if (links_.Reports == nullptr) {
        ownReports_ = std::make_unique<UnavailableSectionReports>(sink_);
        reports_ = ownReports_.get();
    } else {
        reports_ = links_.Reports;
    }
}

CoordinateFileExchange::~CoordinateFileExchange() = default;

SlopeSection CoordinateFileExchange::ClearedSection() const
{
    SlopeSection cleared = case_().Section;
    DeleteWholeSection(cleared);
    return cleared;
}

int CoordinateFileExchange::ShowChooser()
{
    DlgXML chooser(parts_.Window);
    const QPoint at = parts_.Window->pos();
    return chooser.ShowForm(widgets::pixelsToTwips(at.x()) + 2800.0, widgets::pixelsToTwips(at.y()) + 1600.0);
}

void CoordinateFileExchange::UncheckMouseInput()
{
    parts_.Tables->SetMouseInput(false);
}

std::optional<std::filesystem::path> CoordinateFileExchange::AskOpenTerrainFile()
{
    const QString file = tarvek::forms::GetOpenFileName(
        parts_.Window, tarvek::forms::qs(std::string(kTerrainOpenTitle)), QString(), QtFileFilter(kTerrainFileFilter));
    if (file.isEmpty())
        return std::nullopt;
    return std::filesystem::path(tarvek::forms::u8(file));
}

std::optional<std::filesystem::path> CoordinateFileExchange::AskSaveTerrainFile()
{
    QFileDialog dialog(parts_.Window, tarvek::forms::qs(std::string(kTerrainSaveTitle)), QString(),
                       QtFileFilter(kTerrainFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(tarvek::forms::qs(std::string(kTerrainFileExtension)).mid(1));
    tarvek::forms::PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(tarvek::forms::u8(dialog.selectedFiles().front()));
}

const SlopeSection& CoordinateFileExchange::CurrentSection() const
{
    return case_().Section;
}

cadlink::TerrainXmlExtras CoordinateFileExchange::SaveExtras()
{
    cadlink::TerrainXmlExtras extras;
    const anchor::typANCINF& a = case_().AnchorDesign;
    extras.Site = {a.strDistName, a.strLineName, a.strNote};
    const SoilClassColours scheme = parts_.Steps->ColourScheme();
    for (std::size_t k = 0; k < scheme.size(); ++k)
        extras.SoilClassColours[k] = static_cast<std::uint32_t>(scheme[k]);
    extras.StrataPolygons = links_.Strata(case_().Section, false).Recognition.Polygons.Vertices;
    return extras;
}

void CoordinateFileExchange::TakeReadSection(cadlink::TerrainXmlData data)
{
    casedata::DesignCase& c = case_();
    parts_.Steps->ClearResults();
    layout::ResetAutoConditions(c.Layout);
    c.Section = std::move(data.Section);
    if (links_.TakeSiteTexts) {
        links_.TakeSiteTexts(data.Site.DistrictName, data.Site.LineName, data.Site.Note);
    } else {
        c.AnchorDesign.strDistName = data.Site.DistrictName;
        c.AnchorDesign.strLineName = data.Site.LineName;
        c.AnchorDesign.strNote = data.Site.Note;
    }
    if (links_.Run.AnchorDesignSnapshot != nullptr)
        *links_.Run.AnchorDesignSnapshot = c.AnchorDesign;
    parts_.Tables->FillGrid();
    parts_.Steps->RecogniseStrata(false);
    parts_.Tables->ShowStrataRows();
    parts_.View->View().setTransform(SetViewRange(c.Section.SectionDrawRange));
    parts_.Steps->RedrawAll();
}

void CoordinateFileExchange::OpenCadExport()
{
    class Shown : public ShownResultDrawing {
    public:
        explicit Shown(CoordinateWindowSteps& steps) : steps_(steps) {}
        bool RedrawShown(PatternDrawing& out) override { return steps_.RedrawShownResult(out); }

    private:
        CoordinateWindowSteps& steps_;
    };
    Shown shown(*parts_.Steps);
    links_.Cad->Show(shown);
}

std::vector<typPoint2D> CoordinateFileExchange::TakeImportedSection(SlopeSection section)
{
    casedata::DesignCase& c = case_();
    c.Section = std::move(section);
    parts_.Tables->ShowGroundLine();
    parts_.Tables->FillGrid();
    SnapRangeToGrid(c.Section.SectionDrawRange);
    parts_.View->View().setTransform(SetViewRange(c.Section.SectionDrawRange));
    parts_.Steps->RedrawAll();
    const StrataCheck check = parts_.Steps->RecogniseStrata(false);
    parts_.Tables->ShowStrataRows();
    parts_.Tables->Grid(kGroundTable)->setActiveCell(1, c.Section.SectionLineCounts[kGroundSurfaceLine] + 1);
    return check.Recognition.Polygons.Inner;
}

std::optional<std::vector<std::int16_t>> CoordinateFileExchange::AskGeology(const std::vector<QuelstabGeologyRow>& rows)
{
    frmQuelstabRead dialog(rows, parts_.Window);
    if (dialog.ShowForm() != -1)
        return std::nullopt;
    return dialog.ChosenClasses();
}

void CoordinateFileExchange::TakeStrataSettings(const StrataSettingsTable& settings)
{
    case_().Section.StrataSettings = settings;
    parts_.Steps->RecogniseStrata(false);
    parts_.Tables->ShowStrataRows();
}

int CoordinateFileExchange::ShownPattern() const
{
    return parts_.Results->ShownPattern();
}

SimpleReportValues CoordinateFileExchange::ShownValues() const
{
    return parts_.Results->ShownValues();
}

std::vector<PatternRow> CoordinateFileExchange::ShownRows() const
{
    return parts_.Results->ShownRows();
}

PatternTotals CoordinateFileExchange::ShownTotals() const
{
    return parts_.Results->ShownTotals();
}

void CoordinateFileExchange::SetBusy(bool busy)
{
    parts_.Steps->SetBusy(busy);
}

void CoordinateFileExchange::SetWindowEnabled(bool enabled)
{
    parts_.Window->setEnabled(enabled);
}

void CoordinateFileExchange::SavePicture(const std::filesystem::path& path)
{
    parts_.View->View().savePicture(path);
}

void CoordinateFileExchange::CopyPicture()
{
    parts_.View->View().copyToClipboard();
}

std::optional<std::filesystem::path> CoordinateFileExchange::AskPictureFile()
{
    return section::AskPictureFile(parts_.Window);
}

void CoordinateFileExchange::BringToFront(WordOutcome outcome)
{
    if (outcome == WordOutcome::Cancelled) {
        parts_.Window->raise();
        parts_.Window->activateWindow();
    }
}

} // namespace tarvek::section
