/*
 * Builds and runs a page of two one-row grids, two number boxes and a tick box that edit objects
 * shared with the dialog. Data comes in through SetDataUserCtrlTekkin, which reads the three
 * shared objects into the widgets, and goes back through the change handlers, which store an edit
 * as soon as it is signalled. The flag filling_ keeps the two directions apart: while it is set,
 * the grid and box handlers return without storing. The shared objects have to be set before the
 * page is filled or edited. The body record is a separate copy that decides only the caption and
 * the figure.
 */
#include "reaction/forms/controls/UserCtrlTekkin.h"

#include "common/VbError.h"
#include "common/forms/QtText.h"
#include "common/vb.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/RebarArrangement.h"
#include "reaction/engine/RebarPageRules.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/controls/ControlFigures.h"
#include "reaction/forms/controls/PageKit.h"
#include "reaction/forms/controls/frmStirrup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

using widgets::CellType;
using widgets::SpreadGrid;
namespace rp = rebarpage;

// Shared by the three accessors, so that an object the dialog has not set ends in a VbError
// instead of a null dereference.
[[noreturn]] void ObjectNotSet()
{
    throw VbError(VbError::kObjectNotSet, "Object variable or With block variable not set");
}

// A negative position stands for no choice. The text is then emptied as well, so the cell ends
// blank whatever setListIndex leaves in it.
void SetList(SpreadGrid& grid, int col, int position)
{
    grid.setListIndex(col, 1, position);
    if (position < 0)
        grid.setText(col, 1, QString());
}

void SetNumber(SpreadGrid& grid, int col, const std::optional<double>& v)
{
    grid.setNumber(col, 1, v);
}

// Widens the integer to the double the grid takes and keeps an empty value empty: 3 becomes 3.0,
// while nullopt stays nullopt and does not turn into 0.
void SetInteger(SpreadGrid& grid, int col, const std::optional<int>& v)
{
    grid.setNumber(col, 1, v ? std::optional<double>(*v) : std::nullopt);
}

// One data row: the grid shows whole, without scroll bars.
void FitGrid(SpreadGrid& grid)
{
    // The columns are fitted first because the fixed size below is taken from the resulting full
    // width. FitGrid runs only in build, so filling in values later does not set the size again.
    grid.fitColumnsToTexts();
    grid.view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setFixedSize(grid.fullWidth(), grid.fullHeight());
}

} // namespace

UserCtrlTekkin::UserCtrlTekkin(clsHanryoku& lib, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserCtrlTekkin"));
    // A VbError from the rebar table must not stop the page: it is shown, barNames_ stays empty
    // and build still runs, giving size cells with empty lists.
    try {
        const QString list = tarvek::forms::qs(lib.SetTekkinNameList());
        // The names come in one text separated by tabs. Splitting an empty text would give one
        // empty name, not an empty list, so that case is left out.
        if (!list.isEmpty())
            barNames_ = list.split(QLatin1Char('\t'));
    } catch (const VbError& e) {
        lib.Sink().show(
            Message{"鉄筋の呼び名を読み込めませんでした。\n" + std::string(e.what()), {}, MessageIcon::Exclamation});
    }
    // Has to follow the reading of the names, since build hands barNames_ to the size cells.
    build();
}

UserCtrlTekkin::~UserCtrlTekkin() = default;

// The signals are connected only after the widgets have their formats, lists and captions.
// Connected earlier, the setup could run handlers that need the objects the dialog has not set
// yet.
void UserCtrlTekkin::build()
{
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    sprdTekkin_ = new SpreadGrid(this);
    sprdTekkin_->setObjectName(QStringLiteral("SprdTekkin"));
    sprdTekkin_->setMaxCols(3);
    sprdTekkin_->setMaxRows(1);
    sprdTekkin_->setColumnHeaderRows(2);
    sprdTekkin_->setHeaderText(0, rp::kMinSize, QStringLiteral("主鉄筋の範囲"));
    // The last two arguments are rows, then columns: the range title covers one header row of two
    // columns, the count title both header rows of one column.
    sprdTekkin_->setHeaderSpan(0, rp::kMinSize, 1, 2);
    sprdTekkin_->setHeaderText(0, rp::kMaxNum, QStringLiteral("最大本数\n(片側)"));
    sprdTekkin_->setHeaderSpan(0, rp::kMaxNum, 2, 1);
    sprdTekkin_->setHeaderText(1, rp::kMinSize, QStringLiteral("最小"));
    sprdTekkin_->setHeaderText(1, rp::kMaxSize, QStringLiteral("最大"));
    sprdTekkin_->setText(0, 1, QStringLiteral("主鉄筋"));
    for (int col : {rp::kMinSize, rp::kMaxSize}) {
        sprdTekkin_->setCellType(col, 1, CellType::ComboBox);
        // Both size cells here and the stirrup size cell take the same list, so one position means
        // the same bar in each.
        sprdTekkin_->setListItems(col, 1, barNames_);
    }
    sprdTekkin_->setCellType(rp::kMaxNum, 1, CellType::Integer);
    // 0 and 1 reach the count rule, which empties them.
    sprdTekkin_->setNumberFormat(rp::kMaxNum, 1, 0, 0, 20);
    widgets::CommonControl::SetSpreadStyle(*sprdTekkin_);
    widgets::CommonControl::ResetSpreadProperty(*sprdTekkin_);
    FitGrid(*sprdTekkin_);
    left->addWidget(sprdTekkin_);

    auto* boxes = new QGridLayout;
    imNKaburi_ = MakeNumberBox(this, QStringLiteral("imNKaburi"), -1, QStringLiteral("##0;;"), 1, 999, true);
    imNAki_ = MakeNumberBox(this, QStringLiteral("imNAki"), -1, QStringLiteral("##0;;"), 1, 999, true);
    imNKaburi_->setMaximumWidth(90);
    imNAki_->setMaximumWidth(90);
    boxes->setColumnStretch(3, 1);
    boxes->addWidget(new QLabel(QStringLiteral("最小かぶり"), this), 0, 0);
    boxes->addWidget(imNKaburi_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("(mm)"), this), 0, 2);
    boxes->addWidget(new QLabel(QStringLiteral("最小水平あき"), this), 1, 0);
    boxes->addWidget(imNAki_, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("(mm)"), this), 1, 2);
    left->addLayout(boxes);

    // rec_ is still the default record here; showEvent sets the caption again from the record the
    // dialog has handed in by then.
    chkStirrup_ = new QCheckBox(QString::fromUtf8(rp::StirrupCaption(rec_).c_str()), this);
    chkStirrup_->setObjectName(QStringLiteral("ChkStirrup"));
    left->addWidget(chkStirrup_);

    auto* stirrupRow = new QHBoxLayout;
    sprdStirrup_ = new SpreadGrid(this);
    sprdStirrup_->setObjectName(QStringLiteral("SprdStirrup"));
    sprdStirrup_->setMaxCols(5);
    sprdStirrup_->setMaxRows(1);
    sprdStirrup_->setColumnHeaderRows(2);
    sprdStirrup_->setHeaderText(0, rp::kStirrupSize, QStringLiteral("スターラップ"));
    sprdStirrup_->setHeaderSpan(0, rp::kStirrupSize, 1, 2);
    sprdStirrup_->setHeaderText(0, rp::kMinLen, QStringLiteral("配置間隔 (mm)"));
    sprdStirrup_->setHeaderSpan(0, rp::kMinLen, 1, 3);
    const QStringList second{QStringLiteral("呼び径"), QStringLiteral("本数"), QStringLiteral("最小"),
                             QStringLiteral("最大"), QStringLiteral("丸め")};
    // Grid columns count from 1 and the list from 0: column 3 takes second[2], "最小".
    for (int col = 1; col <= 5; ++col)
        sprdStirrup_->setHeaderText(1, col, second[col - 1]);
    sprdStirrup_->setText(0, 1, QString()); // no row caption
    sprdStirrup_->setCellType(rp::kStirrupSize, 1, CellType::ComboBox);
    sprdStirrup_->setListItems(rp::kStirrupSize, 1, barNames_);
    sprdStirrup_->setCellType(rp::kStirrupNum, 1, CellType::Integer);
    sprdStirrup_->setNumberFormat(rp::kStirrupNum, 1, 0, 0, 9);
    for (int col : {rp::kMinLen, rp::kMaxLen, rp::kRounding}) {
        sprdStirrup_->setCellType(col, 1, CellType::Integer);
        sprdStirrup_->setNumberFormat(col, 1, 0, 0, 999);
    }
    widgets::CommonControl::SetSpreadStyle(*sprdStirrup_);
    widgets::CommonControl::ResetSpreadProperty(*sprdStirrup_);
    FitGrid(*sprdStirrup_);
    stirrupRow->addWidget(sprdStirrup_);

    tvFlatBtnStirrup_ = new widgets::FlatButton(QStringLiteral("解説"), this);
    tvFlatBtnStirrup_->setObjectName(QStringLiteral("TvFlatBtnStirrup"));
    tvFlatBtnStirrup_->setTextColor(QColor(0, 0, 255));
    tvFlatBtnStirrup_->setPressedTextColor(QColor(0, 0, 128));
    tvFlatBtnStirrup_->setFaceColor(QColor(170, 223, 249));
    tvFlatBtnStirrup_->setBorderColor(QColor(0, 0, 128));
    tvFlatBtnStirrup_->setBorderWidth(2);
    stirrupRow->addWidget(tvFlatBtnStirrup_);
    left->addLayout(stirrupRow);
    top->addLayout(left);

    picArea_ = new FigureBox(&figures::PaintSection, this);
    NameControl(*picArea_, QStringLiteral("PicArea"));
    top->addWidget(picArea_);

    connect(sprdTekkin_, &SpreadGrid::changed, this, &UserCtrlTekkin::SprdTekkin_Change);
    connect(sprdStirrup_, &SpreadGrid::changed, this, &UserCtrlTekkin::SprdStirrup_Change);
    connect(sprdTekkin_, &SpreadGrid::keyPressed, this,
            [this](int key, Qt::KeyboardModifiers) { SprdTekkin_KeyDown(key); });
    // One handler serves both boxes: the pointer to member picks the field a box writes to. The
    // inner lambda captures box and field by value because it outlives this call.
    const auto boxEdit = [this](widgets::NumberBox* box, float CDataDanmenCommon::*field) {
        connect(box, &widgets::NumberBox::changed, this, [this, box, field] {
            if (filling_)
                return;
            const auto v = box->value();
            // An empty box is passed on as an empty text, not as 0, so BoxValue decides what is
            // stored when nothing is entered.
            common().*field = rp::BoxValue(v ? vb::CStr(*v) : std::string());
        });
    };
    boxEdit(imNKaburi_, &CDataDanmenCommon::MinKaburi);
    boxEdit(imNAki_, &CDataDanmenCommon::SuiheiAki);
    connect(chkStirrup_, &QCheckBox::toggled, this, &UserCtrlTekkin::ChkStirrup_Click);
    connect(tvFlatBtnStirrup_, &widgets::FlatButton::clicked, this, [this] { frmStirrup::ShowForm(this); });
    // No toggle has been signalled yet, so the grid state and the figure are matched to the
    // unticked box by hand.
    enableStirrupGrid(false);
    chooseFigure();
}

// The pointer is looked up at each use, so an object the dialog swaps in later receives the next
// edit. The widgets show its values only after SetDataUserCtrlTekkin.
CDataDanmenCommon& UserCtrlTekkin::common() const
{
    if (!common_)
        ObjectNotSet();
    return *common_;
}

CDataTekkinRange& UserCtrlTekkin::range() const
{
    if (!range_)
        ObjectNotSet();
    return *range_;
}

CDataStirrupRange& UserCtrlTekkin::stirrup() const
{
    if (!stirrup_)
        ObjectNotSet();
    return *stirrup_;
}

// Only stores the record. The caption follows at the next showEvent and the figure at the next
// chooseFigure, so call this before SetDataUserCtrlTekkin.
void UserCtrlTekkin::SetHanInf(const CHanInf& holder)
{
    rec_ = holder.TypeValue();
}

std::shared_ptr<CHanInf> UserCtrlTekkin::GetHanInf() const
{
    auto holder = std::make_shared<CHanInf>();
    holder->TypeValue(rec_);
    return holder;
}

// The main-bar grid gets its style again at each showing. The stirrup grid is left out because its
// style depends on the tick and is handled in enableStirrupGrid.
void UserCtrlTekkin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    widgets::CommonControl::SetSpreadStyle(*sprdTekkin_);
    widgets::CommonControl::ResetSpreadProperty(*sprdTekkin_);
    chkStirrup_->setText(QString::fromUtf8(rp::StirrupCaption(rec_).c_str()));
}

void UserCtrlTekkin::SetDataUserCtrlTekkin()
{
    // The values are worked out before any widget changes: an object that is not set throws here,
    // with filling_ still false and the page as it was.
    const rp::PageValues v = rp::ValuesOf(common(), range(), stirrup(), static_cast<int>(barNames_.size()));
    filling_ = true;
    sprdTekkin_->clearBlock(-1, -1, -1, -1);
    SetList(*sprdTekkin_, rp::kMinSize, v.MinSize);
    SetList(*sprdTekkin_, rp::kMaxSize, v.MaxSize);
    SetInteger(*sprdTekkin_, rp::kMaxNum, v.MaxNum);
    // A value not entered leaves its box as it was.
    if (v.Aki)
        SetNumberBoxValue(*imNAki_, v.Aki);
    if (v.Kaburi)
        SetNumberBoxValue(*imNKaburi_, v.Kaburi);
    filling_ = false;
    // ChkStirrup_Click does not look at filling_: if the tick changes here, it writes -1 or 0 to
    // IsSelect of the shared object. A tick that stays the same sends no signal.
    chkStirrup_->setChecked(v.Stirrups);
    filling_ = true;
    sprdStirrup_->clearBlock(-1, -1, -1, -1);
    SetList(*sprdStirrup_, rp::kStirrupSize, v.StirrupSize);
    SetInteger(*sprdStirrup_, rp::kStirrupNum, v.Num);
    SetInteger(*sprdStirrup_, rp::kMinLen, v.MinLen);
    SetInteger(*sprdStirrup_, rp::kMaxLen, v.MaxLen);
    SetNumber(*sprdStirrup_, rp::kRounding, v.Rounding);
    filling_ = false;
    // Needed besides the toggle handler: when the tick was already right, no signal came, yet the
    // record or the grid contents may have changed.
    enableStirrupGrid(chkStirrup_->isChecked());
    chooseFigure();
}

// Row 1 is the only data row. The rule gets both the list position and the text, because the size
// columns are lists and the count is a number. If it returns a text, that replaces what the user
// entered; otherwise the cell stays as it is.
void UserCtrlTekkin::SprdTekkin_Change(int col, int row)
{
    if (filling_ || row != 1)
        return;
    const auto shown = rp::StoreMainBarCell(range(), col, sprdTekkin_->listIndex(col, row),
                                            tarvek::forms::u8(sprdTekkin_->text(col, row)));
    if (shown)
        sprdTekkin_->setText(col, row, tarvek::forms::qs(*shown));
}

void UserCtrlTekkin::SprdStirrup_Change(int col, int row)
{
    if (filling_ || row != 1)
        return;
    // This rule takes the common section object besides the stirrup range, so both have to be set
    // before this grid can be edited.
    const auto shown = rp::StoreStirrupCell(stirrup(), common(), col, sprdStirrup_->listIndex(col, row),
                                            tarvek::forms::u8(sprdStirrup_->text(col, row)));
    if (shown)
        sprdStirrup_->setText(col, row, tarvek::forms::qs(*shown));
}

void UserCtrlTekkin::SprdTekkin_KeyDown(int key)
{
    if (key != Qt::Key_Delete)
        return;
    const int col = sprdTekkin_->activeCol();
    const int row = sprdTekkin_->activeRow();
    // Delete acts only on the data row, and a locked cell keeps both its text and its stored
    // value.
    if (row != 1 || sprdTekkin_->isLocked(col, row))
        return;
    CommonEvent::ClearActiveCell(*sprdTekkin_);
    // What the emptied cell showed is no longer stored: a size as well as the count.
    rp::ClearMainBarCell(range(), col);
}

// Unticking changes only IsSelect; the size, number and spacings stay in the stirrup object and
// are there again at the next tick.
void UserCtrlTekkin::ChkStirrup_Click(bool ticked)
{
    // Tests the pointer instead of calling stirrup(), which would throw if the box is toggled
    // before the dialog has set the object. -1 is Visual Basic's True.
    if (stirrup_)
        stirrup_->IsSelect = ticked ? -1 : 0;
    enableStirrupGrid(ticked);
    chooseFigure();
}

// A tick gives the grid its normal style back before input is enabled; without a tick the style
// calls are skipped and input is only disabled.
void UserCtrlTekkin::enableStirrupGrid(bool ticked)
{
    if (ticked) {
        widgets::CommonControl::SetSpreadStyle(*sprdStirrup_);
        widgets::CommonControl::ResetSpreadProperty(*sprdStirrup_);
    }
    widgets::CommonControl::SetInputEnabled(ticked, *sprdStirrup_);
}

// The figure depends on the tick and on Type_Haikin of the record copy, so it has to be chosen
// again whenever either may have changed.
void UserCtrlTekkin::chooseFigure()
{
    picArea_->setImage(rp::SectionFigure(chkStirrup_->isChecked(), rec_.Type_Haikin));
}

} // namespace tarvek::reaction::forms
