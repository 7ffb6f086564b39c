/*
 * Runs a modal dialog on the safety factor sets, either to edit and save them or to hand the shown
 * one to the caller. The sets go from the file into the model at construction, and the grid and
 * comment box show one at a time. A change of source gives the model what is on screen and shows
 * the set it returns. OK in editing mode stores the shown set, copies the model's sets to file_
 * and writes them. model_.Editing() decides both whether the grid is locked and which way OK goes.
 */
#include "reaction/forms/designtables/DlgAnzenKeisuu.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "reaction/engine/CDataGammaKeisuu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::reaction::forms {

using tarvek::forms::qs;

namespace {

// The comment is read back through a 255-byte buffer.
constexpr int kCommentBytes = 254;

// Every opening starts again from the file (a missing one is made here).
const SafetyFactorSets& readSets(basIniFile& file)
{
    // The returned reference points into file, so it is valid only as long as file lives.
    file.ReadSafetyFactorSets();
    return file.AnzenKeisuuSets;
}

} // namespace

// The constructor reads the file, so a read that throws a VbError ends in the catch before the
// dialog is shown: the error goes to sink and the caller gets 0, with gamma not filled. gamma may
// be null; OK then fills nothing.
std::int16_t DlgAnzenKeisuu::ShowForm(QWidget* parent, const std::filesystem::path& dataFolder, MessageSink& sink,
                                      std::int16_t mode, const std::string& frameMaterial, CDataGammaKeisuu* gamma)
{
    try {
        DlgAnzenKeisuu dialog(dataFolder, sink, mode, frameMaterial, gamma, parent);
        dialog.exec();
        return dialog.Result();
    } catch (const VbError& e) {
        ShowRunError(sink, std::string(kSafetyFactorFileName) + " を読めませんでした。", e);
        return 0;
    }
}

// model_ is initialised from sets read through file_, so file_ has to be declared before it:
// members are initialised in the order of their declaration, not of this list.
DlgAnzenKeisuu::DlgAnzenKeisuu(const std::filesystem::path& dataFolder, MessageSink& sink, std::int16_t mode,
                               const std::string& frameMaterial, CDataGammaKeisuu* gamma, QWidget* parent)
    : QDialog(parent), file_(dataFolder), sink_(sink), model_(mode, readSets(file_)), frameMaterial_(frameMaterial),
      gamma_(gamma)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgAnzenKeisuu"), QStringLiteral("安全係数"));

    auto* top = new QVBoxLayout(this);
    auto* sourceRow = new QHBoxLayout;
    auto* sourceLabel = new QLabel(QStringLiteral("出典"), this);
    sourceLabel->setObjectName(QStringLiteral("Label1_0"));
    source_ = new QComboBox(this);
    source_->setObjectName(QStringLiteral("CmbSyutten"));
    for (std::string_view name : anzenkeisuu::kSourceNames)
        source_->addItem(qs(std::string(name)));
    sourceLabel->setBuddy(source_);
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(source_, 1);
    top->addLayout(sourceRow);

    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("SprdAnzenKeisuu"));
    grid_->setMaxCols(anzenkeisuu::kColumns);
    grid_->setMaxRows(anzenkeisuu::kRows);
    grid_->setColumnHeaderRows(2);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    grid_->setHeaderText(0, 1, QStringLiteral("材料係数"));
    grid_->setHeaderSpan(0, 1, 1, 2);
    grid_->setHeaderText(1, 1, qs(anzenkeisuu::MaterialHeading(frameMaterial_)));
    grid_->setHeaderText(1, 2, QStringLiteral("鋼材\nγs"));
    grid_->setHeaderText(0, 3, QStringLiteral("部材係数\nγb"));
    grid_->setHeaderSpan(0, 3, 2, 2);
    grid_->setHeaderText(0, 5, QStringLiteral("構造解析\n係数\nγa"));
    grid_->setHeaderSpan(0, 5, 2, 1);
    grid_->setHeaderText(0, 6, QStringLiteral("荷重係数\nγf"));
    grid_->setHeaderSpan(0, 6, 2, 1);
    grid_->setHeaderText(0, 7, QStringLiteral("構造物係数\nγi"));
    grid_->setHeaderSpan(0, 7, 2, 1);
    grid_->setText(0, 1, QStringLiteral("終局限界状態"));
    // Cell spans take column, row, columns, rows, whereas header spans take the row first. This
    // caption covers rows 1 to 4, and row 5 has the second one.
    grid_->setCellSpan(0, 1, 1, 4);
    grid_->setText(0, 5, QStringLiteral("使用限界状態"));
    // 0.01 to 9.99; a 0 is taken and then emptied (not entered).
    for (const anzenkeisuu::GridCell& c : anzenkeisuu::FactorCells()) {
        grid_->setCellType(c.Column, c.Row, widgets::CellType::Float);
        grid_->setNumberFormat(c.Column, c.Row, 2, 0.0, 9.99);
    }
    // Only the member factor differs between rows 1 to 4; the factors in these columns share one
    // cell over the four rows.
    for (int c : {1, 2, 5, 6, 7})
        grid_->setCellSpan(c, 1, 1, 4);
    // Row 5 has no member label, so columns 3 and 4 become one cell there.
    grid_->setCellSpan(3, 5, 2, 1);
    for (int r = 1; r <= 4; ++r) {
        // These cells hold the member labels that showSet writes, so the user must not be able to
        // type over them.
        grid_->setCellType(3, r, widgets::CellType::StaticText);
        grid_->setLocked(3, r, true);
    }
    grid_->setBlockSelection(false);
    top->addWidget(grid_, 1);

    auto* commentRow = new QHBoxLayout;
    auto* commentLabel = new QLabel(QStringLiteral("コメント"), this);
    commentLabel->setObjectName(QStringLiteral("Label1_1"));
    comment_ = new widgets::TextBox(this);
    comment_->setObjectName(QStringLiteral("imTComment"));
    comment_->setMaxBytes(kCommentBytes);
    commentLabel->setBuddy(comment_);
    commentRow->addWidget(commentLabel);
    commentRow->addWidget(comment_, 1);
    top->addLayout(commentRow);

    const tarvek::forms::OkCancelRow buttons =
        tarvek::forms::MakeOkCancelRow(this, qs(std::string(model_.OkCaption())));
    connect(buttons.ok, &QPushButton::clicked, this, &DlgAnzenKeisuu::OKButton_Click);
    top->addLayout(buttons.row);

    connect(source_, &QComboBox::currentIndexChanged, this, &DlgAnzenKeisuu::CmbSyutten_Click);
    connect(grid_, &widgets::SpreadGrid::changed, this, &DlgAnzenKeisuu::SprdAnzenKeisuu_Change);
    connect(grid_, &widgets::SpreadGrid::keyPressed, this,
            [this](int key, Qt::KeyboardModifiers) { SprdAnzenKeisuu_KeyDown(key); });

    lockGrid();
    // The first set is shown before the sizes are taken, because the column widths follow the
    // texts in the cells.
    showSet(model_.Load());
    grid_->fitColumnsToTexts();
    // The minimum width is capped so that long texts cannot force a very wide dialog: a full width
    // of 1400 asks for 1200, one of 900 for 900.
    grid_->setMinimumWidth(std::min(grid_->fullWidth(), 1200));
    grid_->setMinimumHeight(grid_->fullHeight());
    // CmbSyutten_Click returns at once while loading_ is set, so nothing done during construction
    // can make the model change its source.
    loading_ = false;
}

void DlgAnzenKeisuu::CmbSyutten_Click(int index)
{
    if (loading_ || index < 0)
        return;
    // Puts an entry still being typed into its cell; without this, screen() would miss it and the
    // model would keep the older value.
    grid_->commitEntry();
    lockGrid();
    // The list counts from 0 and the model's sources from 1, so the first entry asks for source 1.
    // The arguments are read from the widgets before showSet overwrites them, and they belong to
    // the set being left.
    showSet(model_.ChangeSource(index + 1, screen(), comment_->text().toStdString()));
}

// Emptying the grid also removes the labels in column 3, so they are written again each time.
// Values runs parallel to FactorCells: the value at k belongs in the cell at k.
void DlgAnzenKeisuu::showSet(const anzenkeisuu::ShownSet& shown)
{
    for (int c = 1; c <= anzenkeisuu::kColumns; ++c) {
        for (int r = 1; r <= anzenkeisuu::kRows; ++r)
            grid_->setText(c, r, QString());
    }
    const auto labels = anzenkeisuu::MemberLabels(frameMaterial_);
    for (int r = 1; r <= 4; ++r)
        grid_->setText(3, r, qs(labels[static_cast<std::size_t>(r - 1)]));
    const auto& cells = anzenkeisuu::FactorCells();
    for (std::size_t k = 0; k < cells.size(); ++k)
        grid_->setNumber(cells[k].Column, cells[k].Row, shown.Values[k]);
    comment_->setText(qs(shown.Comment));
}

// Reads the cells in the FactorCells order that showSet writes them in, so an index means the same
// factor in both directions.
anzenkeisuu::CellValues DlgAnzenKeisuu::screen() const
{
    anzenkeisuu::CellValues values;
    const auto& cells = anzenkeisuu::FactorCells();
    for (std::size_t k = 0; k < cells.size(); ++k)
        values[k] = grid_->number(cells[k].Column, cells[k].Row);
    return values;
}

// Works one way only: it locks when the model is not editing and does nothing otherwise. The
// repeated call at a change of source therefore leaves the same state.
void DlgAnzenKeisuu::lockGrid()
{
    if (model_.Editing())
        return;
    grid_->setLocked(-1, -1, true);
    grid_->setProtect(true);
    comment_->setReadOnly(true);
    QPalette p = comment_->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 238));
    comment_->setPalette(p);
}

void DlgAnzenKeisuu::SprdAnzenKeisuu_Change(int col, int row)
{
    // showSet writes labels into this grid too; cells that FactorAt does not accept as factors are
    // not tested as numbers.
    if (!anzenkeisuu::FactorAt({col, row}))
        return;
    if (!anzenkeisuu::AfterEdit(grid_->number(col, row)))
        grid_->setText(col, row, QString());
}

void DlgAnzenKeisuu::SprdAnzenKeisuu_KeyDown(int key)
{
    if (key != Qt::Key_Delete || !model_.Editing())
        return;
    // The cell to empty may differ from the active one, so DeleteTarget names it; when it names
    // none, the key does nothing.
    if (const auto target = anzenkeisuu::DeleteTarget({grid_->activeCol(), grid_->activeRow()}))
        grid_->setText(target->Column, target->Row, QString());
}

void DlgAnzenKeisuu::OKButton_Click()
{
    grid_->commitEntry();
    // Without editing, OK is a pick: the model fills the caller's object from the shown set, if
    // there is one, and the file is not written.
    if (!model_.Editing()) {
        if (gamma_ != nullptr)
            model_.FillShown(*gamma_);
        result_ = -1;
        accept();
        return;
    }
    // The set on screen has to go into the model before WorkSets is copied, or the last edits
    // would be missing from the file. The sets shown earlier were handed over at each change of
    // source.
    model_.StoreShown(screen(), comment_->text().toStdString());
    file_.AnzenKeisuuSets = model_.WorkSets();
    try {
        file_.WriteSafetyFactorSets();
    } catch (const VbError& e) {
        // Nothing typed is lost: the dialog stays open with every set.
        Message failed;
        failed.text = file_.FilePath().string() + " を保存できませんでした。\n" + e.what();
        failed.icon = MessageIcon::Exclamation;
        sink_.show(failed);
        return;
    }
    // Set only after the write has succeeded. On a failed save the return above leaves both the
    // result and the open dialog as they were, so the user can press OK again.
    result_ = -1;
    accept();
}

} // namespace tarvek::reaction::forms
