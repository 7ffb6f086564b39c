#include "estimate/forms/frmBugaH.h"

#include "common/MessageSink.h"
#include "common/forms/QtText.h"
#include "estimate/engine/RodoFileList.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/editors/ReactionBodyRates.h"
#include "estimate/forms/CenterForm.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;
using widgets::CellType;
using widgets::SpreadGrid;

namespace {

// The light yellow of a list the back-fill view locks.
constexpr const char* kLockedComboStyle = "QComboBox { background-color: #FFFFC0; }";

void LockCombo(QComboBox* combo)
{
    if (!combo)
        return;
    combo->setEnabled(false);
    combo->setStyleSheet(QString::fromLatin1(kLockedComboStyle));
}

// The place of a cell that takes an entry, with its limits; empty for one
// that takes none.
std::string EnterablePlace(const typBUGA_ZABUTON& z, int shownType, int col, int row, BackFillLimits& limits)
{
    std::string place = BackFillPlace(z, shownType, col, row);
    if (place.empty() || !BackFillCellLimits(z, shownType, col, row, limits))
        return {};
    return place;
}

} // namespace

BugaHHooks::BugaHHooks(bool backFillOnly, int formType)
    : backFillOnly_(backFillOnly), formType_(formType >= 0 && formType <= 2 ? formType : -1)
{
}

QWidget* BugaHHooks::createHook(RateEditorFrame& frame, const std::string& name, QWidget* parent)
{
    if (name == kBackFillOptionsName) {
        auto* box = new QWidget(parent);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        for (int t = 0; t < kBackFillTypes; ++t) {
            auto* option = new QRadioButton(qs(std::string(kBackFillTypeNames[static_cast<std::size_t>(t)])), box);
            option->setObjectName(QStringLiteral("OptZabuton%1").arg(t));
            options_[static_cast<std::size_t>(t)] = option;
            row->addWidget(option);
            QObject::connect(option, &QRadioButton::toggled, box, [this, &frame, t](bool on) {
                if (on && !filling_)
                    chooseType(frame, t);
            });
        }
        options_[0]->setChecked(true);
        return box;
    }
    if (name == kBackFillGridName) {
        grid_ = new SpreadGrid(parent);
        // Its first three rows are its headings: the grid's own header row
        // and row-header column stay narrow and blank.
        grid_->setHeaderRowHeight(0, 2);
        grid_->setColumnWidth(0, 2);
        grid_->setProtect(true);
        QObject::connect(grid_, &SpreadGrid::changed, grid_, [this, &frame](int col, int row) {
            if (!filling_)
                enterCell(frame, col, row);
        });
        // An entry the cell itself refused (out of range, not a number):
        // the check's message.
        QObject::connect(
            grid_, &SpreadGrid::entryRejected, grid_,
            [this, &frame](int col, int row, const QString& text) { enterText(frame, col, row, u8(text)); });
        // The Delete key empties the selected cells (values only).
        QObject::connect(grid_, &SpreadGrid::keyPressed, grid_, [this, &frame](int key, Qt::KeyboardModifiers) {
            const widgets::CellBlock block = grid_->selectionBlock();
            if (!widgets::CommonControl::ClearSpreadSelection(*grid_, key))
                return;
            const int col1 = block.isEmpty() ? grid_->activeCol() : block.col1;
            const int col2 = block.isEmpty() ? grid_->activeCol() : block.col2;
            const int row1 = block.isEmpty() ? grid_->activeRow() : block.row1;
            const int row2 = block.isEmpty() ? grid_->activeRow() : block.row2;
            for (int r = row1; r <= row2; ++r)
                for (int c = col1; c <= col2; ++c)
                    if (grid_->text(c, r).isEmpty())
                        enterCell(frame, c, r);
        });
        return grid_;
    }
    return nullptr;
}

void BugaHHooks::afterBuild(RateEditorFrame& frame)
{
    if (!backFillOnly_)
        return;
    frame.model().setViewOnly(true);
    frame.cancelButton()->setText(QStringLiteral("閉じる"));
    frame.saveButton()->hide();
    frame.saveAsButton()->hide();
    LockCombo(frame.productCombo());
    LockCombo(frame.fileCombo());
    const int type = formType_ < 0 ? 0 : formType_;
    for (int t = 0; t < kBackFillTypes; ++t)
        options_[static_cast<std::size_t>(t)]->setEnabled(formType_ < 0 || t == type);
    filling_ = true;
    options_[static_cast<std::size_t>(type)]->setChecked(true);
    filling_ = false;
    shownType_ = type;
}

void BugaHHooks::afterDisplay(RateEditorFrame& frame)
{
    fillGrid(frame);
}

void BugaHHooks::afterClear(RateEditorFrame&)
{
    // Another signature or a file that could not be read: the back-fill
    // page is emptied with every other page.
    if (!grid_)
        return;
    filling_ = true;
    grid_->clearBlock(-1, -1, -1, -1);
    grid_->setLocked(-1, -1, true);
    filling_ = false;
}

void BugaHHooks::pageShown(RateEditorFrame& frame, int)
{
    // The product list keeps the focus after a page is chosen.
    if (QComboBox* products = frame.productCombo(); products && frame.isVisible())
        products->setFocus(Qt::OtherFocusReason);
}

void BugaHHooks::chooseType(RateEditorFrame& frame, int type)
{
    if (type < 0 || type >= kBackFillTypes)
        return;
    if (grid_)
        grid_->commitEntry();
    shownType_ = type;
    if (frame.model().fileState() == RateFileState::Loaded)
        fillGrid(frame);
}

void BugaHHooks::fillGrid(RateEditorFrame& frame)
{
    if (!grid_)
        return;
    RateEditorModel& model = frame.model();
    const typBUGA_ZABUTON& z = model.working().Zabuton;
    const BackFillLayout layout = BackFillLayoutOf(z);
    filling_ = true;
    grid_->setRedraw(false);
    grid_->setMaxCols(layout.Cols());
    grid_->setMaxRows(layout.Rows());
    for (int col = 1; col <= layout.Cols(); ++col)
        grid_->setHeaderText(0, col, QString());
    for (int row = 1; row <= layout.Rows(); ++row) {
        grid_->setText(0, row, QString());
        for (int col = 1; col <= layout.Cols(); ++col) {
            BackFillLimits limits{};
            if (BackFillCellLimits(z, shownType_, col, row, limits)) {
                grid_->setCellType(col, row, CellType::Float);
                grid_->setNumberFormat(col, row, limits.Decimals, limits.Min, limits.Max);
                grid_->setLocked(col, row, !model.canSave());
            } else {
                grid_->setCellType(col, row, CellType::StaticText);
                grid_->setLocked(col, row, true);
            }
            grid_->setText(col, row, qs(BackFillText(z, shownType_, col, row)));
        }
    }
    for (int row = 1; row <= layout.Rows(); ++row)
        grid_->setRowHidden(row, !BackFillRowShown(z, shownType_, row));
    grid_->setCellSpan(1, 1, 1, 3);
    grid_->setActiveCell(2, layout.FirstRow(shownType_));
    grid_->setRedraw(true);
    filling_ = false;
    grid_->fitColumnsToTexts();
    // Every size and thickness of the type in view, as far as the screen allows.
    grid_->setMinimumWidth(std::min(grid_->fullWidth(), 900));
    grid_->setMinimumHeight(std::min(grid_->fullHeight(), 360));
}

void BugaHHooks::enterCell(RateEditorFrame& frame, int col, int row)
{
    RateEditorModel& model = frame.model();
    const typBUGA_ZABUTON& z = model.working().Zabuton;
    BackFillLimits limits{};
    const std::string place = EnterablePlace(z, shownType_, col, row, limits);
    if (place.empty())
        return;
    const std::string text = u8(grid_->text(col, row));
    if (text == BackFillText(z, shownType_, col, row))
        return;
    enterText(frame, col, row, text);
}

void BugaHHooks::enterText(RateEditorFrame& frame, int col, int row, const std::string& text)
{
    RateEditorModel& model = frame.model();
    const typBUGA_ZABUTON& z = model.working().Zabuton;
    BackFillLimits limits{};
    const std::string place = EnterablePlace(z, shownType_, col, row, limits);
    if (place.empty())
        return;
    // The item name of a message: the shown type and the kind of cell.
    const BackFillCellKind kind = BackFillCellAt(z, shownType_, col, row).Kind;
    std::string itemName = std::string(kBackFillTypeNames[static_cast<std::size_t>(shownType_)]) + " " +
                           (kind == BackFillCellKind::Size        ? "受圧板寸法L"
                            : kind == BackFillCellKind::Thickness ? "モルタルの平均厚さ"
                                                                  : "日当たり施工量");
    const RateEntry entry = model.enterPlace(place, text, RateRange{limits.Min, limits.Max, limits.Decimals}, itemName);
    if (!entry.accepted && !entry.message.empty()) {
        Message box;
        box.text = entry.message;
        box.caption = "入力エラー";
        box.icon = MessageIcon::Exclamation;
        frame.sink().show(box);
    }
    // A thickness shows in every block: the grid is written anew.
    fillGrid(frame);
}

std::unique_ptr<RateEditorFrame> MakeBugaHForm(QWidget* parent, RodoState& state, MessageSink& sink,
                                               const std::string& fileName, BugaHHooks& hooks, AskEditorFileName ask)
{
    const RateEditorDescription& description = hooks.backFillOnly() ? ReactionBodyBackFillView() : FrameRateEditor();
    return std::make_unique<RateEditorFrame>(parent, state, sink, description, fileName, &hooks, std::move(ask));
}

bool frmBugaH::ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName)
{
    BugaHHooks hooks;
    std::unique_ptr<RateEditorFrame> form = MakeBugaHForm(parent, state, sink, fileName, hooks);
    CenterForm(*form);
    form->exec();
    return form->saved();
}

std::int16_t frmBugaH::ShowFormUragomeOnly(QWidget* parent, RodoState& state, MessageSink& sink,
                                           const std::string& fileName, std::int16_t formType)
{
    // A file the list does not hold: no window at all, the caller says why.
    int listed = -1;
    try {
        listed = FindFileName(state.DirOrov(), state.RateFileList, fileName, 1);
    } catch (const std::exception&) {
        listed = -1;
    }
    if (listed < 0)
        return -1;
    BugaHHooks hooks(true, formType);
    std::unique_ptr<RateEditorFrame> form = MakeBugaHForm(parent, state, sink, fileName, hooks);
    CenterForm(*form);
    form->exec();
    return 0;
}

} // namespace tarvek::estimate::forms
