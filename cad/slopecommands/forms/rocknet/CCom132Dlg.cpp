/*
 * Shows a NetQuantityTotalsSession's totals in an editable grid beside the settings panel, and
 * turns button presses into session calls. FillGrid copies the session's model into the controls;
 * cell edits go back through CellChanged, with filling_ keeping the two directions apart. Adding,
 * selecting again and recalculating first pass through TakeSettings, which stops them when a
 * settings field refuses its entry. RunNetTotalsDialog sets up the message sink, session and
 * dialog in that order and returns how the dialog was closed.
 */
#include "cad/slopecommands/forms/rocknet/CCom132Dlg.h"

#include "cad/slopecommands/forms/rocknet/NetQuantitySettingsPanel.h"

#include "common/forms/QtMessageSink.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

namespace {

// Widths by grid column number: the first is for column 0, left of the data, and the other five
// are for data columns 1 to 5.
constexpr std::array<double, 6> kNetTotalsColumnChars = {3, 15, 15, 7, 5, 24};
// The notes' colour: dark green.
const QColor kNetTotalsNoteColour(0, 128, 0);

// Push buttons in a QDialog are auto-default unless told otherwise, and would take over the
// default role on getting the focus. Turning this off leaves that role with the one button set
// below.
QPushButton* netTotalsButton(QWidget* parent, const char* text)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CCom132Dlg::CCom132Dlg(NetQuantityTotalsSession& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("CCom132Dlg"));
    setWindowTitle(QString::fromUtf8(kNetTotalsDialogCaption));

    grid_ = new widgets::SpreadGrid(this);
    settings_ = new NetQuantitySettingsPanel(this);
    select_ = netTotalsButton(this, "図形を選択して集計");
    recalc_ = netTotalsButton(this, "再計算");
    copy_ = netTotalsButton(this, "クリップボードへコピー");
    paste_ = netTotalsButton(this, "クリップボードから貼り付け");
    add_ = netTotalsButton(this, "図面に追加");
    add_->setDefault(true);
    close_ = netTotalsButton(this, "閉じる");

    auto* notes = new QVBoxLayout;
    for (const char* note : {kNetTotalsNote1, kNetTotalsNote2}) {
        auto* label = new QLabel(QString::fromUtf8(note), this);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kNetTotalsNoteColour);
        label->setPalette(palette);
        notes->addWidget(label);
    }

    auto* side = new QVBoxLayout;
    side->addLayout(notes);
    side->addWidget(settings_);
    side->addWidget(select_);
    side->addWidget(recalc_);
    side->addWidget(copy_);
    side->addWidget(paste_);
    side->addStretch(1);
    auto* endRow = new QHBoxLayout;
    endRow->addWidget(add_);
    endRow->addWidget(close_);
    side->addLayout(endRow);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(side);

    // The columns are set up before the first fill, and both run before the changed signal is
    // connected. Later fills rely on filling_ instead.
    SetupGrid();
    FillGrid();

    // The signal gives column before row, while CellChanged takes row before column. Grid rows
    // count from 1 and ColourRow from 0: an edit in grid row 5 calls CellChanged with 5 and
    // ColourRow with 4. Row 0 is not data and is dropped.
    connect(grid_, &widgets::SpreadGrid::changed, this, [this](int col, int row) {
        if (filling_ || row < 1 || row > kNetQuantityRows)
            return;
        session_.CellChanged(row, col, grid_->text(col, row).toStdString());
        ColourRow(row - 1);
    });
    // Passes the settings on at once but does not recalculate; the grid keeps its totals until
    // then.
    connect(settings_, &NetQuantitySettingsPanel::foldOnClicked, this,
            [this] { session_.SetSettings(settings_->settings()); });
    // A refused field leaves the dialog open and the drawing untouched. The session does its work
    // before Finish ends the dialog.
    connect(add_, &QPushButton::clicked, this, [this] {
        if (TakeSettings()) {
            session_.AddToDrawing();
            Finish(RocknetTotalsClose::AddToDrawing);
        }
    });
    connect(select_, &QPushButton::clicked, this, [this] {
        if (TakeSettings()) {
            session_.SelectAgain();
            Finish(RocknetTotalsClose::SelectAgain);
        }
    });
    // Refilling shows the new totals and also recolours the rows by the session's fresh edited
    // flags.
    connect(recalc_, &QPushButton::clicked, this, [this] {
        if (!TakeSettings())
            return;
        session_.Recalculate();
        FillGrid();
    });
    connect(copy_, &QPushButton::clicked, this, [this] { grid_->copySelection(); });
    connect(paste_, &QPushButton::clicked, this, [this] { grid_->paste(); });
    // Closing skips TakeSettings, so a faulty entry in a settings field cannot keep the dialog
    // open.
    connect(close_, &QPushButton::clicked, this, [this] { Finish(RocknetTotalsClose::Closed); });
}

CCom132Dlg::~CCom132Dlg() = default;

void CCom132Dlg::SetFieldMessageSink(MessageSink* sink)
{
    settings_->setMessageSink(sink);
}

// Does the lasting set-up that refilling leaves alone: size, widths, headings and cell types.
// Column 3, the quantity, starts with one decimal; FillGrid then sets the decimals row by row.
void CCom132Dlg::SetupGrid()
{
    grid_->setMaxRows(kNetQuantityRows);
    grid_->setMaxCols(kNetTotalsColumns);
    for (std::size_t c = 0; c < kNetTotalsColumnChars.size(); ++c)
        grid_->setColumnWidthChars(static_cast<int>(c), kNetTotalsColumnChars[c]);
    grid_->setRowHeightPoints(-1, 12);
    for (int c = 0; c < kNetTotalsColumns; ++c)
        grid_->setHeaderText(0, c + 1, QString::fromUtf8(kNetTotalsHeaders[static_cast<std::size_t>(c)]));
    // The five columns whole, headers included, so that the unit and the
    // remark need no scrolling.
    grid_->fitColumnsToHeaders();
    grid_->setMinimumWidth(grid_->fullWidth());
    for (int row = 1; row <= kNetQuantityRows; ++row) {
        grid_->setCellType(3, row, widgets::CellType::Float);
        grid_->setNumberFormat(3, row, 1, -1e9, 1e9);
        grid_->setAlignment(3, row, Qt::AlignRight | Qt::AlignVCenter);
        grid_->setAlignment(4, row, Qt::AlignCenter);
    }
}

// The model counts rows and columns from 0 and the grid's data from 1, so cells[0][2] goes to
// column 3, row 1. filling_ stays set throughout; otherwise these writes would return to the
// session as user edits and mark the rows as changed.
void CCom132Dlg::FillGrid()
{
    filling_ = true;
    const NetTotalsGridModel& model = session_.Grid();
    for (int i = 0; i < kNetQuantityRows; ++i) {
        const auto& cells = model.cells[static_cast<std::size_t>(i)];
        grid_->setNumberFormat(3, i + 1, model.decimals[static_cast<std::size_t>(i)], -1e9, 1e9);
        for (int c = 0; c < kNetTotalsColumns; ++c)
            grid_->setText(c + 1, i + 1, QString::fromStdString(cells[static_cast<std::size_t>(c)]));
        ColourRow(i);
    }
    settings_->setSettings(session_.Settings());
    filling_ = false;
}

// Takes the model's row number, from 0. Black is set explicitly as well as red, so a row that is
// no longer edited loses its red.
void CCom132Dlg::ColourRow(int i)
{
    const bool red = session_.Grid().edited[static_cast<std::size_t>(i)];
    for (int c = 1; c <= kNetTotalsColumns; ++c)
        grid_->setForeColor(c, i + 1, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

// The cell being edited is committed first, so that the session's next action can take it into
// account. If a settings field then refuses, the session keeps its former settings.
bool CCom132Dlg::TakeSettings()
{
    grid_->commitEntry();
    if (!settings_->commitEntries())
        return false;
    session_.SetSettings(settings_->settings());
    return true;
}

// The result is stored before accept or reject ends the modal loop. Closing with Escape bypasses
// this method and leaves the initial Closed, which matches the button's outcome.
void CCom132Dlg::Finish(RocknetTotalsClose result)
{
    result_ = result;
    if (result == RocknetTotalsClose::Closed)
        reject();
    else
        accept();
}

// Handling Enter here keeps it from QDialog, which would press the default button from any field.
// Escape is passed on, and QDialog rejects the dialog.
void CCom132Dlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        } else {
            focusNextChild();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

RocknetTotalsClose RunNetTotalsDialog(NetQuantityLibrary& quantities, const CMyObList& selection, QWidget* parent,
                                      MessageSink* messages)
{
    // Declared before the session, which may be given a reference to it, and so destroyed after
    // it.
    forms::QtMessageSink boxes(parent, QApplication::applicationDisplayName());
    NetQuantityTotalsSession session(quantities, selection, messages != nullptr ? *messages : boxes);
    // Must come before the dialog is made, because its constructor already fills the grid from the
    // session.
    session.Open();
    CCom132Dlg dialog(session, parent);
    if (messages != nullptr)
        dialog.SetFieldMessageSink(messages);
    dialog.exec();
    // exec's own return value is not enough: adding to the drawing and selecting again both end in
    // accept, and Result tells them apart.
    return dialog.Result();
}

} // namespace tarvek::cad::slope
