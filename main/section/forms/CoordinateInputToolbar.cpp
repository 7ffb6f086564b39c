/*
 * Runs the commands of the toolbar and of the view's pop-up menu. Those that change the section or
 * its drawing range return without effect when the dialog or question is not confirmed; otherwise
 * they alter the case first and refresh grid and picture from it. Window size and anchor colours
 * come from links_.Settings, which may be null, so its users test it first.
 */
#include "main/section/forms/coordinate_INPUT.h"

// The toolbar and the view's pop-up menu: display range, line copy, single
// circle, colours, return, the kept window size and clearing the data.

#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/data/ProjectFileCommands.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/DlgTisouColor.h"
#include "main/section/forms/SectionPicture.h"
#include "main/section/forms/frmTanenko.h"
#include "main/section/forms/frmZahyouCopy.h"
#include "main/section/forms/landform_M.h"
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

void coordinate_INPUT::displayRange()
{
    // The dialog edits a copy, and the case receives it only after the answer -1.
    typDrawRange range = case_().Section.SectionDrawRange;
    if (forms::landform_M::ShowForm(this, range, sink_) != -1)
        return;
    case_().Section.SectionDrawRange = range;
    view_->setTransform(SetViewRange(case_().Section.SectionDrawRange));
    ALL_Redraw();
    // The drawing of a shown result has to be built again for the new range; on the input page
    // there is none to rebuild.
    if (views_->currentWidget() == resultPage_)
        RedrawShownResult();
}

void coordinate_INPUT::lineCopy()
{
    int source = 0;
    int target = 0;
    const int tab = tabs_->currentIndex();
    // Source and target stay at 0 unless the dialog sets them, so they count only after the answer
    // -1.
    if (forms::frmZahyouCopy::ShowForm(this, source, target, tab, strataLines_->currentIndex(), sink_) != -1)
        return;
    CopyLine(case_().Section, source, target);
    FillGrid();
    ALL_Redraw();
}

void coordinate_INPUT::singleCircle()
{
    // The window's top left corner in screen coordinates, handed on as the place for the command's
    // own windows.
    const QPoint at = mapToGlobal(QPoint(0, 0));
    const bool changed = RunSingleCircleCommand(this, at, case_().Section, *sink_, [this](const DisplayList& overlay) {
        // Drawings reported by the command go to the Marker layer, which leaves the other layers
        // alone.
        layers_.Marker = overlay;
        refreshView();
    });
    if (!changed)
        return;
    FillGrid();
    ALL_Redraw();
}

void coordinate_INPUT::colourScheme()
{
    if (links_.Settings == nullptr) {
        notThere();
        return;
    }
    DlgTisouColor dialog(*links_.Settings, this);
    // A confirmed change of colours leads to a new strata check, as that is what draws the
    // polygons again.
    if (dialog.ShowForm() == -1)
        CheckStrata(false);
}

void coordinate_INPUT::returnTo(int kind)
{
    // Set before closing starts, so that the code run by the close can already tell which return
    // was asked for.
    returnKind_ = kind;
    CloseWindow();
}

std::uint32_t coordinate_INPUT::anchorColour(int index) const
{
    const auto& colours = links_.Settings ? links_.Settings->Values().AnchorColors : shell::kDefaultAnchorColors;
    // Indexes outside 0 to 10 are drawn to the nearest end: 14 gives colour 10 and -2 gives colour
    // 0. Without settings the default colours serve.
    return static_cast<std::uint32_t>(colours[static_cast<std::size_t>(std::clamp(index, 0, 10))]);
}

// Restores what keepSize stored. Sizes are kept in twips, and a width or height of 0 or less means
// that none is kept, so the window stays as built.
void coordinate_INPUT::applyKeptSize()
{
    if (links_.Settings == nullptr)
        return;
    const shell::ShellSettings& s = links_.Settings->Values();
    if (s.AutoWindowState == 2) {
        setWindowState(windowState() | Qt::WindowMaximized);
        // Returns before the size is applied, since a maximised window takes its size from the
        // screen.
        return;
    }
    if (s.AutoWindowWidth > 0 && s.AutoWindowHeight > 0)
        resize(widgets::twipsToPixels(s.AutoWindowWidth), widgets::twipsToPixels(s.AutoWindowHeight));
}

void coordinate_INPUT::keepSize()
{
    if (links_.Settings == nullptr)
        return;
    shell::ShellSettings& s = links_.Settings->Values();
    // 2 stands for maximised, 1 for minimised and 0 for normal; applyKeptSize acts on the 2 alone
    // and treats the others as a plain size.
    s.AutoWindowState = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    s.AutoWindowHeight = widgets::pixelsToTwips(height());
    s.AutoWindowWidth = widgets::pixelsToTwips(width());
}

// Empties the section, the results and the automatic conditions in one go, once DeleteAllByButton
// has agreed. The grids are cleared here directly instead of through FillGrid, because that would
// reach just the current one.
void coordinate_INPUT::clearAllData()
{
    if (!DeleteAllByButton(case_().Section, *sink_))
        return;
    ClearKekkaList();
    layout::ResetAutoConditions(case_().Layout);
    SelectTab(SectionTab::Ground);
    for (SpreadGrid* g : grids_)
        g->clearBlock(1, 1, g->maxCols(), g->maxRows());
    // The kept count and the table's rows must drop together, as FillStrataTable runs up to
    // strataRows_.
    strataRows_ = 0;
    SetStrataRows(0);
    ALL_Redraw();
}

void coordinate_INPUT::viewPopup()
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("地形図コピー"));
    QAction* print = menu.addAction(QStringLiteral("画面印刷"));
    QAction* file = menu.addAction(QStringLiteral("地形図ファイル出力"));
    QAction* chosen = menu.exec(QCursor::pos());
    // Copying and saving go through runCaught, printing does not. A dismissed menu gives null and
    // so does nothing.
    if (chosen == copy)
        runCaught([this] { section::CopyPicture(*this); });
    else if (chosen == print)
        PrintSectionView(*view_, this);
    else if (chosen == file)
        runCaught([this] { SavePictureFile(*this); });
}

} // namespace tarvek::section
