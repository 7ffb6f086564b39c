/*
 * Builds a rate editor window from a RateEditorDescription and keeps its controls in step with a
 * RateEditorModel, which holds the values and does the loading, checking and saving. The
 * constructor builds the controls, opens the file and calls refresh(), which shows the model's
 * values or empties the controls. Entries travel the other way through enterGridCell,
 * leaveNumberBox and the combo handlers, and the text the model answers is written back. The flag
 * filling_ marks changes made by the code, so that the handlers do not take them for the user's.
 * Before a save, open entries must be committed to the model.
 */
#include "estimate/forms/RateEditorFrame.h"

#include "common/MessageSink.h"
#include "common/forms/QtText.h"
#include "common/forms/ScreenFit.h"
#include "estimate/engine/RateInput.h"
#include "estimate/engine/RodoState.h"
#include "estimate/forms/FileCombo.h"
#include "estimate/forms/RateInputWidgets.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/LeaveCheckGuard.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TabStrip.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;
using widgets::SpreadGrid;

namespace {
// The largest a grid grows to show its whole table (pixels): the frame still
// fits a 1024 x 768 screen.
constexpr int kLargestGridWidth = 900;
constexpr int kLargestGridHeight = 420;
} // namespace

// A null answer makes buildPage leave the place out, so an editor overrides this just for the hook
// names its description uses.
QWidget* RateEditorHooks::createHook(RateEditorFrame&, const std::string&, QWidget*)
{
    return nullptr;
}
// The empty defaults let the frame call its hooks without a test, and a derived class override the
// ones it needs.
void RateEditorHooks::afterBuild(RateEditorFrame&) {}
void RateEditorHooks::afterDisplay(RateEditorFrame&) {}
void RateEditorHooks::afterClear(RateEditorFrame&) {}
void RateEditorHooks::pageShown(RateEditorFrame&, int) {}

namespace {

void ShowInputError(MessageSink& sink, const std::string& text)
{
    Message box;
    box.text = text;
    box.caption = std::string(kRateInputErrorCaption);
    box.icon = MessageIcon::Exclamation;
    sink.show(box);
}

// Grid column of a description column: the first header column is the
// grid's row header (column 0), further header columns are locked columns.
int SpreadColOf(const RateGrid& grid, int col)
{
    // With two header columns, description column 1 becomes grid column 2, column 0 becomes the
    // locked column 1, and column -1 the row header 0.
    return col + grid.headerCols - 1;
}

// Grid header row of a description header row (0 the one next to the data).
int SpreadHeaderRowOf(const RateGrid& grid, int row)
{
    // Header rows count downwards from 0 away from the data: with two of them, row 0 becomes grid
    // header row 1 and row -1 becomes 0.
    return row + grid.headerRows - 1;
}

} // namespace

// The order of the steps matters. The controls must exist before afterBuild and before the file
// combo is filled, and the model must have opened its file before refresh() reads from it. So
// afterBuild sees finished controls but no values yet; work that needs the values belongs in
// afterDisplay.
RateEditorFrame::RateEditorFrame(QWidget* parent, RodoState& state, MessageSink& sink,
                                 const RateEditorDescription& description, const std::string& fileName,
                                 RateEditorHooks* hooks, AskEditorFileName ask)
    : QDialog(parent), state_(state), sink_(sink), description_(description), hooks_(hooks), ask_(std::move(ask)),
      model_(std::make_unique<RateEditorModel>(state, description))
{
    if (!hooks_) {
        noHooks_ = std::make_unique<RateEditorHooks>();
        hooks_ = noHooks_.get();
    }
    if (!ask_)
        ask_ = DefaultAskRateFileName(this, state_, sink_);
    build();
    hooks_->afterBuild(*this);
    FillRateFileCombo(state_, sink_, *fileCombo_, fileName);
    model_->open(fileName, sink_);
    refresh();
}

RateEditorFrame::~RateEditorFrame() = default;

void RateEditorFrame::build()
{
    SetEditorWindowLook(*this, qs(description_.formName), qs(description_.caption));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    if (description_.pageChoice == RatePageChoice::Products) {
        auto* label = new QLabel(QStringLiteral("工種"), this);
        products_ = new QComboBox(this);
        products_->setObjectName(QStringLiteral("cboKouhou"));
        for (const RatePage& p : description_.pages)
            products_->addItem(qs(p.tab));
        label->setBuddy(products_);
        top->addWidget(label);
        top->addWidget(products_);
    }
    top->addStretch(1);
    // The label is found by counting from the end of the row, because the product label and combo,
    // when present, shift the positions at the front.
    fileCombo_ = AddEditorFileCombo(*top, this);
    // The caption in front of the combo is its buddy.
    if (auto* label = qobject_cast<QLabel*>(top->itemAt(top->count() - 2)->widget())) {
        label->setObjectName(QStringLiteral("Label2"));
        label->setBuddy(fileCombo_);
    }
    layout->addLayout(top);

    if (description_.pageChoice == RatePageChoice::Tabs) {
        tabs_ = new widgets::TabStrip(this);
        tabs_->setObjectName(QStringLiteral("TabStrip1"));
        // A page with a two-line caption of its own shows it on its tab.
        for (const RatePage& p : description_.pages)
            tabs_->addTab(widgets::TabStrip::TwoLineCaption(qs(p.label.empty() ? p.tab : p.label)));
        layout->addWidget(tabs_);
    }
    // Pages are added in the order of the description, as the tabs and products were, so one index
    // serves the stack, the tabs, the product combo and description_.pages alike.
    pages_ = new QStackedWidget(this);
    for (int i = 0; i < static_cast<int>(description_.pages.size()); ++i)
        pages_->addWidget(buildPage(i));
    layout->addWidget(pages_, 1);

    bar_ = BuildEditorSaveBar(this);
    bar_.save->setObjectName(QStringLiteral("Command1"));
    bar_.reName->setObjectName(QStringLiteral("Command4"));
    bar_.cancel->setObjectName(QStringLiteral("Command2"));
    if (auto* label = qobject_cast<QLabel*>(bar_.layout->itemAt(0)->widget())) {
        label->setObjectName(QStringLiteral("Label3"));
        label->setBuddy(bar_.history);
    }
    layout->addLayout(bar_.layout);
    resize(description_.widthTwips / kTwipsPerPixel, description_.heightTwips / kTwipsPerPixel);

    widgets::CommonControl::SetFormSpreadStyle(*this);
    // The pages' grids ask for more room than the stored size: take it now,
    // so that the window is placed at the size it shows, and scroll rather
    // than reach below a small screen.
    resize(size().expandedTo(minimumSizeHint()));
    tarvek::forms::ScrollWhenTallerThanScreen(*this);

    connect(fileCombo_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            switchFile(u8(fileCombo_->currentText()));
    });
    // Tabs and products are connected after they were filled. Qt makes the first item added the
    // current one and signals it, which would have called showPage before pages_ existed.
    if (tabs_)
        connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
            if (!filling_)
                showPage(index);
        });
    if (products_)
        connect(products_, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (!filling_)
                showPage(index);
        });
    connect(bar_.save, &QPushButton::clicked, this, [this] { onSave(); });
    connect(bar_.reName, &QPushButton::clicked, this, [this] { onSaveAs(); });
    connect(bar_.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Turns one page of the description into nested layouts: blocks from top to bottom, in a group box
// if they have a frame title, and in them lines of pieces from left to right. A piece other than
// text names a grid, box, choice or hook, and the control made for it is also entered in the map
// the frame later finds it by. A name the description does not know gives no control and is passed
// over.
QWidget* RateEditorFrame::buildPage(int index)
{
    const RatePage& page = description_.pages[static_cast<std::size_t>(index)];
    auto* widget = new QWidget(pages_);
    widget->setObjectName(qs(description_.pageObjectName + std::to_string(index)));
    auto* column = new QVBoxLayout(widget);
    for (const RateBlock& block : page.blocks) {
        QWidget* holder = widget;
        QVBoxLayout* lines = column;
        if (!block.frame.empty()) {
            auto* frame = new QGroupBox(qs(block.frame), widget);
            lines = new QVBoxLayout(frame);
            column->addWidget(frame);
            holder = frame;
        }
        for (const RateLine& line : block.lines) {
            auto* row = new QHBoxLayout;
            QLabel* lastLabel = nullptr;
            for (const RatePiece& piece : line.pieces) {
                QWidget* control = nullptr;
                switch (piece.kind) {
                case RatePiece::Kind::Text:
                    lastLabel = new QLabel(qs(piece.text), holder);
                    row->addWidget(lastLabel);
                    // This continues the loop over the pieces, not the switch, so lastLabel
                    // survives until the next control takes it as its buddy. Of two texts in a row
                    // the second one is used.
                    continue;
                case RatePiece::Kind::Grid:
                    if (const RateGrid* g = description_.grid(piece.text)) {
                        buildGrid(*g, holder);
                        control = grids_[piece.text];
                    }
                    break;
                case RatePiece::Kind::Box:
                    if (const RateBox* b = description_.box(piece.text)) {
                        if (b->kind == RateBoxKind::BaseChoice) {
                            auto* combo = new QComboBox(holder);
                            for (const std::string& name : RateBaseNames())
                                combo->addItem(qs(name));
                            // Adding names selected the first of them. Going back to none before
                            // the connect keeps the model from being told of a base nobody chose.
                            combo->setCurrentIndex(-1);
                            connect(combo, &QComboBox::currentIndexChanged, this, [this, name = b->name](int i) {
                                if (!filling_)
                                    model_->chooseBase(name, i);
                            });
                            combos_[b->name] = combo;
                            control = combo;
                        } else {
                            auto* edit = new QLineEdit(holder);
                            edit->setMaximumWidth(80);
                            edit->setAlignment(Qt::AlignRight);
                            // The pattern also matches an empty text, so the box can be cleared; a
                            // sign or a decimal point cannot be typed.
                            if (b->digitsOnly)
                                edit->setValidator(new QRegularExpressionValidator(
                                    QRegularExpression(QStringLiteral("[0-9]*")), edit));
                            if (b->check)
                                edit->setMaxLength(b->check->maxLength);
                            boxes_[b->name] = edit;
                            // The guard keeps this pointer for as long as it runs, so the boxes of
                            // description_ must not be moved or replaced while the window lives.
                            const RateBox* described = b;
                            new widgets::LeaveCheckGuard(edit,
                                                         [this, described] { return leaveNumberBox(*described); });
                            edit->installEventFilter(this);
                            control = edit;
                        }
                    }
                    break;
                case RatePiece::Kind::Choice:
                    if (const RateChoice* c = description_.choiceNamed(piece.text)) {
                        auto* combo = new QComboBox(holder);
                        for (const std::string& item : c->items)
                            combo->addItem(qs(item));
                        connect(combo, &QComboBox::currentIndexChanged, this, [this, name = c->name](int i) {
                            // Without a loaded file the choice is ignored, as there are no values
                            // to switch between.
                            if (filling_ || model_->fileState() != RateFileState::Loaded)
                                return;
                            // The model takes the choice first, because showGrid then reads the
                            // texts of the dependent grids from it. Grids tied to another choice
                            // are left alone.
                            model_->choose(name, i);
                            for (const RateGrid& g : description_.grids)
                                if (g.choice == name)
                                    showGrid(g);
                        });
                        choices_[c->name] = combo;
                        control = combo;
                    }
                    break;
                case RatePiece::Kind::Hook:
                    control = hooks_->createHook(*this, piece.text, holder);
                    if (control)
                        hooks_map_[piece.text] = control;
                    break;
                }
                if (!control)
                    continue;
                // The object name is more than a label: eventFilter finds a number box's
                // description by it, so it must stay the name used in the description.
                control->setObjectName(qs(piece.text));
                if (lastLabel && !lastLabel->buddy())
                    lastLabel->setBuddy(control);
                // A label belongs to the first control after it; further controls on the line get
                // none unless another text comes between.
                lastLabel = nullptr;
                row->addWidget(control);
            }
            row->addStretch(1);
            lines->addLayout(row);
        }
    }
    column->addStretch(1);
    return widget;
}

// Sets up one grid from its description: size, fixed texts, entry cells, hidden parts, widths and
// signals. No values are filled in here, that is left to showGrid. The description counts columns
// from the first data column, the grid from its row header, so columns pass through SpreadColOf on
// the way in and are reckoned back with gridDataCol0_ when a signal comes out.
void RateEditorFrame::buildGrid(const RateGrid& g, QWidget* parent)
{
    auto* grid = new SpreadGrid(parent);
    grids_[g.name] = grid;
    // The grid column of description column 1, equal to the number of header columns. With two
    // header columns it is 2, and grid column 4 is reckoned back as 4 - 2 + 1 = 3.
    gridDataCol0_[g.name] = SpreadColOf(g, 1);
    grid->setMaxCols(SpreadColOf(g, g.cols));
    grid->setMaxRows(g.rows);
    grid->setColumnHeaderRows(g.headerRows);
    // Header columns beyond the row header are locked text columns.
    for (int c = 1; c < gridDataCol0_[g.name]; ++c) {
        grid->setCellType(c, -1, widgets::CellType::StaticText);
        grid->setLocked(c, -1, true);
    }
    for (const RateGridText& t : g.texts) {
        const int col = SpreadColOf(g, t.col);
        // Rows from 0 downwards lie in the column header, rows from 1 up among the data.
        if (t.row <= 0) {
            const int headerRow = SpreadHeaderRowOf(g, t.row);
            grid->setHeaderText(headerRow, col, qs(t.text));
            if (t.rowSpan > 1 || t.colSpan > 1)
                grid->setHeaderSpan(headerRow, col, t.rowSpan, t.colSpan);
        } else {
            // Column 0 is the grid's row header and takes a text but no cell type or lock.
            if (col >= 1) {
                grid->setCellType(col, t.row, widgets::CellType::StaticText);
                grid->setLocked(col, t.row, true);
            }
            grid->setText(col, t.row, qs(t.text));
            // The spans are passed in opposite order: columns before rows here, rows before
            // columns for the header above.
            if (t.rowSpan > 1 || t.colSpan > 1)
                grid->setCellSpan(col, t.row, t.colSpan, t.rowSpan);
        }
    }
    for (const RateCell& cell : g.cells) {
        const int col = SpreadColOf(g, cell.col);
        if (cell.display == RateDisplay::BaseChoice) {
            QStringList names;
            for (const std::string& name : RateBaseNames())
                names << qs(name);
            grid->setCellType(col, cell.row, widgets::CellType::ComboBox);
            grid->setListItems(col, cell.row, names);
        } else {
            grid->setCellType(col, cell.row, widgets::CellType::Float);
            grid->setNumberFormat(col, cell.row, cell.range.decimals, cell.range.minimum, cell.range.maximum);
        }
        // A cell locked here stays locked for good, since showGrid sets the lock just for cells
        // the description leaves open.
        if (cell.locked) {
            grid->setLocked(col, cell.row, true);
            if (cell.grey)
                grid->setBackColor(col, cell.row, QColor(192, 192, 192));
        }
    }
    for (int r : g.hiddenRows)
        grid->setRowHidden(r, true);
    for (int c : g.hiddenCols)
        grid->setColumnHidden(SpreadColOf(g, c), true);
    grid->setProtect(true);
    if (g.columnWidths.empty()) {
        grid->fitColumnsToHeaders();
    } else {
        // The widths are counted in grid columns, so the first one is that of the row header, not
        // of the first data column.
        for (std::size_t i = 0; i < g.columnWidths.size(); ++i)
            grid->setColumnWidthChars(static_cast<int>(i), g.columnWidths[i]);
    }
    // A grid shows its whole table where the screen allows; only a table
    // larger than that scrolls.
    grid->setMinimumWidth(std::min(grid->fullWidth(), kLargestGridWidth));
    grid->setMinimumHeight(std::min(grid->fullHeight(), kLargestGridHeight));
    const std::string name = g.name;
    // The handlers keep the grid's name by value and look the description up again, so they do not
    // depend on the reference passed to buildGrid.
    connect(grid, &SpreadGrid::changed, this, [this, name](int col, int row) {
        if (filling_)
            return;
        if (const RateGrid* described = description_.grid(name))
            enterGridCell(*described, col, row);
    });
    connect(grid, &SpreadGrid::entryRejected, this, [this, name](int col, int row, const QString& text) {
        const RateGrid* described = description_.grid(name);
        if (!described)
            return;
        const int dataCol = col - gridDataCol0_[name] + 1;
        // A text the grid itself refused is still handed to the model, whose message then tells
        // the user why. Nothing is written back to the grid here.
        const RateEntry entry = model_->enterCell(name, row, dataCol, u8(text));
        if (!entry.accepted && !entry.message.empty())
            ShowInputError(sink_, entry.message);
    });
    if (g.deleteKey) {
        connect(grid, &SpreadGrid::keyPressed, this, [this, grid, name](int key, Qt::KeyboardModifiers) {
            // Read before the clearing, so that the loop below covers the cells that were selected
            // when the key was pressed.
            const widgets::CellBlock block = grid->selectionBlock();
            if (!widgets::CommonControl::ClearSpreadSelection(*grid, key))
                return;
            const RateGrid* described = description_.grid(name);
            if (!described)
                return;
            // The cleared cells are empty values in the working copy.
            const int col1 = block.isEmpty() ? grid->activeCol() : block.col1;
            const int col2 = block.isEmpty() ? grid->activeCol() : block.col2;
            const int row1 = block.isEmpty() ? grid->activeRow() : block.row1;
            const int row2 = block.isEmpty() ? grid->activeRow() : block.row2;
            // Cells that still hold a text were not cleared and are skipped. A cell whose change
            // has already reached the model is caught by the comparison in enterGridCell.
            for (int r = row1; r <= row2; ++r)
                for (int c = col1; c <= col2; ++c)
                    if (grid->text(c, r).isEmpty())
                        enterGridCell(*described, c, r);
        });
    }
}

// Takes a cell's text into the model and shows what the model makes of it. The message for a
// refused entry comes first, then the cell is overwritten with the text the model answers, whether
// it accepted the entry or not.
void RateEditorFrame::enterGridCell(const RateGrid& g, int col, int row)
{
    SpreadGrid* grid = grids_[g.name];
    const int dataCol = col - gridDataCol0_[g.name] + 1;
    const std::string before = model_->cellText(g.name, row, dataCol);
    const std::string text = u8(grid->text(col, row));
    // Comparing with the model's own text keeps an unchanged cell from being entered again, and so
    // also a change that is reported twice.
    if (text == before)
        return;
    const RateEntry entry = model_->enterCell(g.name, row, dataCol, text);
    if (!entry.accepted && !entry.message.empty())
        ShowInputError(sink_, entry.message);
    // The flag stops the grid's change handler from entering this text as if the user had typed
    // it.
    filling_ = true;
    grid->setText(col, row, qs(entry.shown));
    filling_ = false;
}

// Stores a number box in the model when the focus leaves it or before a save. True means the box
// may be left, false that its entry was refused; the message has been shown by then.
bool RateEditorFrame::leaveNumberBox(const RateBox& box)
{
    QLineEdit* edit = boxes_[box.name];
    // While the code fills the boxes, or when the model has nothing it could save, the focus moves
    // freely and nothing is checked.
    if (!edit || filling_ || !model_->canSave())
        return true;
    const std::string text = u8(edit->text().trimmed());
    const QString before = qs(model_->boxText(box.name)).trimmed();
    // An untouched box keeps its value, also where it shows it rounded.
    if (qs(text) == before)
        return true;
    const RateEntry entry = model_->enterBox(box.name, text);
    if (!entry.accepted && !entry.message.empty())
        ShowInputError(sink_, entry.message);
    // A box without a check keeps its text as typed, or as reformatted with
    // its blanks (" 7 ", "150 ").
    if (entry.accepted && !box.check && box.leave == RateBoxLeave::AsTyped)
        return true;
    // Blanks survive just in an accepted, reformatted box without a check: an answer of "150 " is
    // shown as it is there, but as "150" in a checked box. A refused entry is replaced too, by the
    // trimmed text the model answers.
    filling_ = true;
    edit->setText(!box.check && box.leave == RateBoxLeave::Reformatted && entry.accepted ? qs(entry.shown)
                                                                                         : qs(entry.shown).trimmed());
    filling_ = false;
    return entry.accepted;
}

// Enters the number boxes in the order of the description and stops at the first one refused, so
// the boxes after it have not been stored when this answers false. Base choices need no such step,
// because their handler tells the model at once.
bool RateEditorFrame::storeNumberBoxes()
{
    for (const RateBox& b : description_.boxes)
        if (b.kind == RateBoxKind::Number && !leaveNumberBox(b)) {
            if (QLineEdit* edit = numberBox(b.name))
                edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
    return true;
}

bool RateEditorFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit) {
        const RateBox* box = description_.box(u8(edit->objectName()));
        if (box && event->type() == QEvent::FocusIn) {
            // While the box has the focus it takes as many characters as its
            // check allows, the number selected.
            if (box->check)
                edit->setMaxLength(box->check->maxLength);
            SelectInputText(*edit);
        } else if (box && event->type() == QEvent::FocusOut && box->check) {
            // Without the focus the box holds five characters at the most. Qt cuts a longer text
            // when the limit is set and also when setText is called later, so the limit applies to
            // values the code shows as well.
            edit->setMaxLength(5);
        } else if (box && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                ArrowKeyToTab(*edit, key);
                // The key counts as handled and does not reach the line edit.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// This and the look-ups below use find, because the map's index operator would add an empty entry
// for an unknown name. They answer null instead, which callers must test for.
widgets::SpreadGrid* RateEditorFrame::grid(const std::string& name) const
{
    const auto it = grids_.find(name);
    return it == grids_.end() ? nullptr : it->second;
}

QLineEdit* RateEditorFrame::numberBox(const std::string& name) const
{
    const auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

QComboBox* RateEditorFrame::baseCombo(const std::string& name) const
{
    const auto it = combos_.find(name);
    return it == combos_.end() ? nullptr : it->second;
}

QComboBox* RateEditorFrame::choiceCombo(const std::string& name) const
{
    const auto it = choices_.find(name);
    return it == choices_.end() ? nullptr : it->second;
}

QWidget* RateEditorFrame::hook(const std::string& name) const
{
    const auto it = hooks_map_.find(name);
    return it == hooks_map_.end() ? nullptr : it->second;
}

QWidget* RateEditorFrame::page(int index) const
{
    return pages_->widget(index);
}

void RateEditorFrame::showGrid(const RateGrid& g)
{
    SpreadGrid* grid = grids_[g.name];
    // The earlier state is put back because showGrid runs both inside showLoaded, where the flag
    // is already set, and from a choice's handler, where it is not. Plain clearing would wake the
    // handlers halfway through showLoaded.
    const bool was = filling_;
    filling_ = true;
    for (const RateCell& cell : g.cells) {
        const int col = SpreadColOf(g, cell.col);
        grid->setText(col, cell.row, qs(model_->cellText(g.name, cell.row, cell.col)));
        // A place beyond its list takes no entry.
        if (!cell.locked)
            grid->setLocked(col, cell.row, !model_->cellEditable(g.name, cell.row, cell.col));
    }
    filling_ = was;
}

void RateEditorFrame::showLoaded()
{
    // With the flag set, moving a choice combo neither tells the model nor redraws its grids; the
    // loop below shows each grid once.
    filling_ = true;
    for (const RateChoice& c : description_.choices)
        if (QComboBox* combo = choiceCombo(c.name))
            combo->setCurrentIndex(model_->choiceIndex(c.name));
    for (const RateGrid& g : description_.grids)
        showGrid(g);
    for (const RateBox& b : description_.boxes) {
        if (b.kind == RateBoxKind::BaseChoice) {
            if (QComboBox* combo = baseCombo(b.name))
                combo->setCurrentIndex(model_->baseIndex(b.name));
        } else if (QLineEdit* edit = numberBox(b.name)) {
            edit->setText(qs(model_->boxText(b.name)).trimmed());
        }
    }
    filling_ = false;
}

void RateEditorFrame::clearControls()
{
    filling_ = true;
    for (const RateGrid& g : description_.grids) {
        SpreadGrid* grid = grids_[g.name];
        // The described entry cells alone are emptied, so headers and fixed texts stay. Controls
        // made by a hook are not touched; afterClear is the place for them.
        for (const RateCell& cell : g.cells)
            grid->setText(SpreadColOf(g, cell.col), cell.row, QString());
    }
    for (auto& [name, combo] : combos_)
        combo->setCurrentIndex(-1);
    for (auto& [name, combo] : choices_)
        combo->setCurrentIndex(-1);
    for (auto& [name, edit] : boxes_)
        edit->clear();
    filling_ = false;
}

// Brings the window in line with the model after a file was opened or switched. A file that did
// not load empties the controls, so that the numbers of the previous file do not stay on view
// under the new name.
void RateEditorFrame::refresh()
{
    bar_.history->setText(qs(model_->historyText()));
    bar_.setSaving(model_->canSave());
    if (model_->fileState() == RateFileState::Loaded) {
        showLoaded();
        hooks_->afterDisplay(*this);
    } else {
        clearControls();
        hooks_->afterClear(*this);
    }
}

void RateEditorFrame::switchFile(const std::string& fileName)
{
    // Choosing the file already loaded does nothing, which keeps its edits. If it did not load,
    // choosing it again tries once more.
    if (fileName == model_->fileName() && model_->fileState() == RateFileState::Loaded)
        return;
    RateSwitchAnswer answer = RateSwitchAnswer::NotAsked;
    if (model_->asksBeforeSwitch()) {
        // Open entries go into the model before the question, so that a Yes saves them too. The
        // result of storeNumberBoxes is not used: a refused box shows its message and the question
        // still follows.
        for (auto& [name, grid] : grids_)
            grid->commitEntry();
        storeNumberBoxes();
        const MessageAnswer reply = description_.saveQuestion == RateSaveQuestion::NamingFile
                                        ? AskEditorSaveQuestionNaming(sink_, model_->fileName())
                                        : AskEditorSaveQuestion(sink_);
        switch (reply) {
        case MessageAnswer::Yes:
            answer = RateSwitchAnswer::Yes;
            break;
        case MessageAnswer::No:
            answer = RateSwitchAnswer::No;
            break;
        // An answer other than Yes or No counts as Cancel, so edits are given up just on a clear
        // No.
        default:
            answer = RateSwitchAnswer::Cancel;
            break;
        }
    }
    if (!model_->switchTo(fileName, answer, sink_)) {
        // Cancelled, or the edits could not be saved: the editor stays on
        // its file with them.
        filling_ = true;
        SelectFileQuietly(*fileCombo_, model_->fileName());
        filling_ = false;
        return;
    }
    // Reached when the switch succeeded, so a Yes means that the previous file was written. The
    // flag is not taken back if the window is cancelled afterwards.
    if (answer == RateSwitchAnswer::Yes)
        saved_ = true;
    refresh();
}

void RateEditorFrame::onSave()
{
    // Entries still open go in first.
    for (auto& [name, grid] : grids_)
        grid->commitEntry();
    // A refused number box keeps the window open with the focus in that box, and nothing is
    // written.
    if (!storeNumberBoxes())
        return;
    // Zero means success. After any other result the window stays open with its edits, so the user
    // can try again or save under another name.
    if (model_->save(sink_) == 0) {
        saved_ = true;
        accept();
    }
}

void RateEditorFrame::onSaveAs()
{
    for (auto& [name, grid] : grids_)
        grid->commitEntry();
    // The boxes are checked before the name is asked for, so the user does not choose a name for
    // entries that are then refused.
    if (!storeNumberBoxes())
        return;
    const std::optional<std::string> name = ask_();
    // No name means the question was given up: nothing is written and the editor stays as it was.
    if (!name)
        return;
    // A name not written keeps the editor open on its file with the edits.
    if (model_->saveAs(*name, sink_) == 0) {
        saved_ = true;
        accept();
    }
}

// Makes one page current, whether a tab, the product combo or the first showing asked for it, and
// brings the other controls in line with it.
void RateEditorFrame::showPage(int index)
{
    // This also catches the -1 that Qt's combos and tab bars signal when nothing is selected.
    if (index < 0 || index >= static_cast<int>(description_.pages.size()))
        return;
    currentPage_ = index;
    // Setting the tab or combo signals a change, which would call showPage again from within
    // itself.
    filling_ = true;
    if (tabs_ && tabs_->currentIndex() != index)
        tabs_->setCurrentIndex(index);
    if (products_ && products_->currentIndex() != index)
        products_->setCurrentIndex(index);
    filling_ = false;
    pages_->setCurrentIndex(index);
    const RatePage& page = description_.pages[static_cast<std::size_t>(index)];
    // These rows are hidden again at each showing of the page, unlike hiddenRows, which buildGrid
    // hides once.
    for (const RateGrid& g : description_.grids)
        if (g.page == index)
            for (int r : g.hideOnPageShow)
                grids_[g.name]->setRowHidden(r, true);
    // The page's target takes the focus directly: the controls in between
    // are not entered, so none of their leave checks runs.
    if (isVisible() && !page.focusOrder.empty()) {
        // The last name in focusOrder is the target. It is looked up among the grids, then the
        // number boxes, then the hooks; a name found in none of them leaves the focus where it is.
        const std::string& target = page.focusOrder.back();
        QWidget* w = grid(target);
        if (!w)
            w = numberBox(target);
        if (!w)
            w = hook(target);
        if (w)
            w->setFocus(Qt::OtherFocusReason);
    }
    // Called last, so a hook finds the page current and the focus set, and can still change
    // either.
    hooks_->pageShown(*this, index);
}

void RateEditorFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first page is shown once, when the window first shows; a later
    // activation leaves page and focus as they are.
    if (!shownOnce_) {
        shownOnce_ = true;
        // A page chosen before the window showed is kept; otherwise the first one is taken.
        // Running this after the base class's showEvent means the window is visible, which
        // showPage requires before it sets the focus.
        showPage(currentPage_ < 0 ? 0 : currentPage_);
    }
}

// Runs the editor modally and returns once it is closed. The result of exec() is not used, because
// a file may have been saved while switching even if the window was cancelled in the end. The
// description and hooks must live until this returns. No AskEditorFileName is passed, so a new
// name is asked for through the frame's default.
bool ShowRateEditorFrame(QWidget* parent, RodoState& state, MessageSink& sink, const RateEditorDescription& description,
                         const std::string& fileName, RateEditorHooks* hooks)
{
    RateEditorFrame form(parent, state, sink, description, fileName, hooks);
    form.exec();
    return form.saved();
}

} // namespace tarvek::estimate::forms
