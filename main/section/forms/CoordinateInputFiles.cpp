/*
 * Exchanges sections, strata settings, site texts and pictures between the design case, the window
 * and the file dialogs. An import replaces the section in the design case and then rebuilds what
 * hangs on it, in order: the coordinate table, the view's transform, the drawing through that
 * transform. The strata table is filled only after the strata have been evaluated for the new
 * section. The methods that hand values out read either the design case or the fields on display,
 * and the ones asking for a file or a choice return nullopt when the user backs out.
 */
#include "main/section/forms/coordinate_INPUT.h"

// File exchange: sections taken from the terrain files and the strata
// tools, the project file saved, the picture and report values handed out.

#include "common/forms/FileDialogs.h"
#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/data/ProjectFileCommands.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/DlgXML.h"
#include "main/section/forms/SectionPicture.h"
#include "main/section/forms/frmQuelstabRead.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvek::section {

namespace {

using widgets::CellType;
using widgets::FlatButton;
using widgets::NumberBox;
using widgets::SpreadGrid;

} // namespace

// Moves to the ground tab and its line before filling, so the table shows the surface just
// imported. Returns the inner strata polygons found by the recognition.
std::vector<typPoint2D> coordinate_INPUT::TakeImportedSection(SlopeSection section)
{
    casedata::DesignCase& c = case_();
    c.Section = std::move(section);
    SelectTab(SectionTab::Ground);
    currentLine_ = kGroundSurfaceLine;
    FillGrid();
    // The range is snapped before the transform is made from it, and the transform is set before
    // ALL_Redraw, which draws through it.
    SnapRangeToGrid(c.Section.SectionDrawRange);
    view_->setTransform(SetViewRange(c.Section.SectionDrawRange));
    ALL_Redraw();
    const StrataCheck check = recognise(false);
    SetStrataRows(strataRows_);
    FillStrataTable();
    // Makes the first free row active: with 12 surface points that is row 13.
    grids_[kGroundTable]->setActiveCell(1, c.Section.SectionLineCounts[kGroundSurfaceLine] + 1);
    return check.Recognition.Polygons.Inner;
}

std::optional<std::vector<std::int16_t>> coordinate_INPUT::AskGeology(const std::vector<QuelstabGeologyRow>& rows)
{
    frmQuelstabRead dialog(rows, this);
    // Only -1 counts as a confirmed dialog. Any other result gives nullopt, which the caller can
    // tell apart from a list of classes.
    if (dialog.ShowForm() != -1)
        return std::nullopt;
    return dialog.ChosenClasses();
}

// The points stay as they are, so the coordinate table is not refilled, only the recognition and
// the strata table are renewed.
void coordinate_INPUT::TakeStrataSettings(const StrataSettingsTable& settings)
{
    case_().Section.StrataSettings = settings;
    recognise(false);
    SetStrataRows(strataRows_);
    FillStrataTable();
}

void coordinate_INPUT::dataSave()
{
    // The save's dialogs and boxes belong to the main window, which is
    // disabled while this window is open; a disabled owner would disable
    // them too.
    QWidget* main = links_.MainWindow;
    if (main != nullptr)
        main->setEnabled(true);
    runCaught([this] { flow_->DataSave(*links_.Commands); });
    if (main != nullptr)
        main->setEnabled(false);
    UpdateCaption();
}

int coordinate_INPUT::ShowChooser()
{
    DlgXML chooser(this);
    const QPoint at = pos();
    // ShowForm is given twips, so the window's pixel position is converted before the offset is
    // added. At 96 dpi the chooser opens about 187 pixels right of and 107 below the window's
    // corner.
    return chooser.ShowForm(widgets::pixelsToTwips(at.x()) + 2800.0, widgets::pixelsToTwips(at.y()) + 1600.0);
}

std::optional<std::filesystem::path> coordinate_INPUT::AskOpenTerrainFile()
{
    const QString file = tarvek::forms::GetOpenFileName(this, tarvek::forms::qs(std::string(kTerrainOpenTitle)),
                                                        QString(), QtFileFilter(kTerrainFileFilter));
    if (file.isEmpty())
        return std::nullopt;
    return std::filesystem::path(tarvek::forms::u8(file));
}

std::optional<std::filesystem::path> coordinate_INPUT::AskSaveTerrainFile()
{
    QFileDialog dialog(this, tarvek::forms::qs(std::string(kTerrainSaveTitle)), QString(),
                       QtFileFilter(kTerrainFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The first character is cut off, so the constant has to begin with its dot. Qt adds the
    // suffix to a name typed without one.
    dialog.setDefaultSuffix(tarvek::forms::qs(std::string(kTerrainFileExtension)).mid(1));
    tarvek::forms::PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(tarvek::forms::u8(dialog.selectedFiles().front()));
}

// Works on a copy, so the design case keeps its section until a caller puts the cleared one in its
// place.
SlopeSection coordinate_INPUT::ClearedSection() const
{
    SlopeSection cleared = case_().Section;
    DeleteWholeSection(cleared);
    return cleared;
}

const SlopeSection& coordinate_INPUT::CurrentSection() const
{
    return case_().Section;
}

cadlink::TerrainXmlExtras coordinate_INPUT::SaveExtras()
{
    cadlink::TerrainXmlExtras extras;
    const anchor::typANCINF& a = case_().AnchorDesign;
    extras.Site = {a.strDistName, a.strLineName, a.strNote};
    for (int k = 0; k <= 10; ++k)
        extras.SoilClassColours[static_cast<std::size_t>(k)] = anchorColour(k);
    // The strata are worked out anew from the current section, so the polygons match the points
    // being saved and not an earlier recognition.
    extras.StrataPolygons = links_.Strata(case_().Section, false).Recognition.Polygons.Vertices;
    return extras;
}

void coordinate_INPUT::TakeReadSection(cadlink::TerrainXmlData data)
{
    casedata::DesignCase& c = case_();
    // The results and automatic conditions were made for the old section, so they go before the
    // new one is taken.
    ClearKekkaList();
    layout::ResetAutoConditions(c.Layout);
    // Only the Section member is moved from, so data.Site can still be read below.
    c.Section = std::move(data.Section);
    if (links_.TakeSiteTexts) {
        links_.TakeSiteTexts(data.Site.DistrictName, data.Site.LineName, data.Site.Note);
    } else {
        c.AnchorDesign.strDistName = data.Site.DistrictName;
        c.AnchorDesign.strLineName = data.Site.LineName;
        c.AnchorDesign.strNote = data.Site.Note;
    }
    // Must follow the site texts, or the snapshot would still hold the old ones.
    if (links_.Run.AnchorDesignSnapshot != nullptr)
        *links_.Run.AnchorDesignSnapshot = c.AnchorDesign;
    FillGrid();
    CheckStrata(false);
    SetStrataRows(strataRows_);
    FillStrataTable();
    // The range is used as read, without the snapping that TakeImportedSection applies.
    view_->setTransform(SetViewRange(c.Section.SectionDrawRange));
    ALL_Redraw();
}

void coordinate_INPUT::OpenCadExport()
{
    links_.Cad->Show();
}

int coordinate_INPUT::ShownPattern() const
{
    // An empty counter gives pattern 0.
    return static_cast<int>(counterCurrent_->value().value_or(0.0));
}

// Reads the fields on display, so a report agrees with the screen. Index 1 of patternFields_, the
// vertical spacing, is not handed out, and empty number fields count as 0.
SimpleReportValues coordinate_INPUT::ShownValues() const
{
    SimpleReportValues v;
    v.HorizontalSpacing = patternFields_[0]->value().value_or(0.0);
    v.Rows = patternFields_[2]->value().value_or(0.0);
    v.Inclination = patternFields_[3]->value().value_or(0.0);
    v.BodyLength = bodyLengthField_->value().value_or(0.0);
    v.Pattern = ShownPattern();
    v.DesignForce = forceField_->value().value_or(0.0);
    v.AnchorKind = tarvek::forms::u8(anchorType_->text());
    v.Tendon = tarvek::forms::u8(tendon_->text());
    return v;
}

void coordinate_INPUT::SavePicture(const std::filesystem::path& path)
{
    view_->savePicture(path);
}

void coordinate_INPUT::CopyPicture()
{
    view_->copyToClipboard();
}

std::optional<std::filesystem::path> coordinate_INPUT::AskPictureFile()
{
    // The namespace has to be named: a bare AskPictureFile would find this method itself.
    return section::AskPictureFile(this);
}

} // namespace tarvek::section
