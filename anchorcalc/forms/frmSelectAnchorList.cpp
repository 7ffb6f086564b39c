/*
 * Runs a two-page modal search over a method list that the caller owns. ShowForm copies the
 * caller's filter, and Prepare builds the list from the database, restores the earlier ticks and
 * loads the boxes. On page 1 a click on a type box goes through RefreshMethodList: boxes into
 * filter, filter into list, list into grid. Page 2 hands the same list to the selection control,
 * whose ticks decide through the list's count whether OK is enabled. Only after OK does the caller
 * receive the working filter.
 */
#include "anchorcalc/forms/frmSelectAnchorList.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"

#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/IdConvertor.h"
#include "anchorcalc/engine/TendonSelectionLimit.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/DlgAncKensaku.h"
#include "anchorcalc/forms/ExplanationPopups.h"
#include "anchorcalc/forms/UserCtrlAncSelect.h"
#include "anchorcalc/forms/basBitBLT.h"
#include "anchorcalc/forms/frmAncKaisetuDlg.h"
#include "common/VbError.h"
#include "common/forms/ExplanationContent.h"
#include "common/forms/WebLink.h"
#include "platform/catalogdb/DbError.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

using ::tarvek::forms::ExplanationContent;
using ::tarvek::forms::LinkSettings;
namespace WebLink = ::tarvek::forms::WebLink;
namespace {

using Group = CDataCheck::Group;

constexpr double kRowHeight = 11.5;
constexpr double kControlGridHeight = 7100; // twips

// The enumerator's number is the position of a group in groups_ and of its name in makeGroup, so
// the enum and the name table must keep the same order.
std::size_t indexOf(Group group)
{
    return static_cast<std::size_t>(group);
}

// Puts the database's file name and the error into one critical message and shows it through the
// library's sink. It does not throw again, so the caller has to report the failure through its own
// result.
void showDbFailure(clsAnchor& lib, catalogdb::CatalogDatabase& connection, const VbError& error)
{
    Message message;
    message.text = catalogdb::dbErrorBoxText(connection.path().filename().string(), error);
    message.caption = std::string(catalogdb::kDbErrorTitle);
    message.icon = MessageIcon::Critical;
    lib.Sink().show(message);
}

} // namespace

// Builds the widgets only and touches neither the database nor the check marks; Prepare does that.
// The list, the library and the connection are held by reference and must outlive the window,
// while the filter is copied into an object of its own so that a cancelled search leaves the
// caller's filter untouched.
frmSelectAnchorList::frmSelectAnchorList(QWidget* parent, clsAnchor& lib, catalogdb::CatalogDatabase& connection,
                                         CSelectAncList& list, std::int16_t selectType, const CDataCheck& filter)
    : QDialog(parent), lib_(lib), connection_(connection), list_(list), selectType_(selectType),
      filter_(std::make_shared<CDataCheck>())
{
    filter_->Copy(filter);
    setWindowTitle(QStringLiteral("アンカー工法検索"));
    setModal(true);

    // The two pages take the same place: only one is shown at a time.
    auto* layout = new QVBoxLayout(this);
    FrameJyouken_ = new QWidget(this);
    FrameJyouken_->setObjectName(QStringLiteral("FrameJyouken"));
    buildPage1(FrameJyouken_);
    layout->addWidget(FrameJyouken_, 1);

    control_ = new UserCtrlAncSelect(this);
    control_->hide();
    layout->addWidget(control_, 1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, QStringLiteral("決定"));
    const QString captions[] = {QStringLiteral("<< 戻る"), QStringLiteral("次へ >>")};
    for (int i = 0; i < 2; ++i) {
        CmdBackNext_[i] = new QPushButton(captions[i], this);
        CmdBackNext_[i]->setObjectName(QStringLiteral("CmdBackNext_%1").arg(i));
        // Back goes to position 1 and next to position 2, so both follow the item that already
        // stands first in the row.
        buttons.row->insertWidget(1 + i, CmdBackNext_[i]);
        connect(CmdBackNext_[i], &QPushButton::clicked, this, [this, i] { CmdBackNext_Click(i); });
    }
    CmdOK_ = buttons.ok;
    CmdOK_->setObjectName(QStringLiteral("CmdOK"));
    buttons.cancel->setObjectName(QStringLiteral("CmdCancel"));
    layout->addLayout(buttons.row);

    connect(CmdOK_, &QPushButton::clicked, this, &frmSelectAnchorList::CmdOK_Click);
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmSelectAnchorList"));
    connect(control_, &UserCtrlAncSelect::ClickCheckMark, this, &frmSelectAnchorList::UpdateOkEnabled);
    connect(control_, &UserCtrlAncSelect::ClickKaisetuButton, this, [this] {
        // The control reports the clicked method as a position in the same list, so the name is
        // looked up here and not carried by the signal.
        const auto& method = list_.Item(control_->ClickAncKata());
        frmAncKaisetuDlg::ShowForm(this, lib_, control_->ClickAncNo(), method->AncName);
    });
}

// Builds one frame of type boxes. The first branchCount boxes are indented under branchLabel and
// the rest stand at the outer level: with four types and a count of 3, as in the Kata group, boxes
// 0 to 2 are indented and box 3 is not. A count of 0 leaves the label out, and a null explanation
// leaves out the help button.
frmSelectAnchorList::FilterGroup frmSelectAnchorList::makeGroup(QWidget* parent, Group group, const QString& caption,
                                                                const QString& onOff, const QStringList& types,
                                                                const QString& branchLabel, int branchCount,
                                                                const char* explanation)
{
    // These names become parts of the object names, such as FraKata, ChkKata and ChkKataType_0.
    // Their order must follow the enum, since indexOf picks the entry.
    static constexpr const char* kNames[] = {"Zairyou", "Kata", "Teityakugu", "Kakou", "Syoumeisyo"};
    const QString name = QString::fromLatin1(kNames[indexOf(group)]);
    FilterGroup g;
    g.group = group;
    g.frame = new QGroupBox(parent);
    g.frame->setObjectName(QStringLiteral("Fra") + name);
    auto* layout = new QVBoxLayout(g.frame);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(1);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(caption, g.frame));
    head->addStretch();
    if (explanation != nullptr) {
        auto* button = new widgets::FlatButton(QStringLiteral("解説"), g.frame);
        button->setObjectName(QStringLiteral("TvFlatBtn") + name);
        head->addWidget(button);
        // The handler keeps its own copy of the name, because it runs long after this call has
        // returned.
        const std::string form(explanation);
        connect(button, &widgets::FlatButton::clicked, this, [this, form] {
            ExplanationPopups::Show(this, ExplanationContent::FolderOf(lib_.MainEXEPath()), form);
        });
    }
    layout->addLayout(head);
    // The group flag rides through the window on this box; nobody sees it.
    g.onOff = new QCheckBox(onOff, g.frame);
    g.onOff->setObjectName(QStringLiteral("Chk") + name);
    g.onOff->hide();
    if (branchCount > 0) {
        layout->addWidget(new QLabel(branchLabel, g.frame));
    }
    for (int k = 0; k < types.size(); ++k) {
        auto* box = new QCheckBox(types[k], g.frame);
        box->setObjectName(QStringLiteral("Chk%1Type_%2").arg(name).arg(k));
        if (k < branchCount) {
            auto* row = new QHBoxLayout;
            row->addSpacing(20);
            row->addWidget(box);
            layout->addLayout(row);
        } else {
            layout->addWidget(box);
        }
        // Uses clicked and not toggled, so setting the boxes from code does not start a database
        // search for each one.
        connect(box, &QCheckBox::clicked, this, &frmSelectAnchorList::RefreshMethodList);
        g.types.push_back(box);
    }
    return g;
}

void frmSelectAnchorList::buildPage1(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;

    SprdKouhou_ = new widgets::SpreadGrid(page);
    SprdKouhou_->setObjectName(QStringLiteral("SprdKouhou"));
    SprdKouhou_->setMaxCols(2);
    SprdKouhou_->setMaxRows(0);
    SprdKouhou_->setColumnHidden(0, true);
    SprdKouhou_->setCellType(-1, -1, widgets::CellType::StaticText);
    SprdKouhou_->setHeaderText(0, 1, QStringLiteral("鋼材名"));
    SprdKouhou_->setHeaderText(0, 2, QStringLiteral("工法名"));
    SprdKouhou_->setColumnWidth(1, 92);
    SprdKouhou_->setColumnWidth(2, 180);
    // A first width only; FillMethodGrid sets it again once the real names are in.
    SprdKouhou_->setMinimumWidth(SprdKouhou_->fullWidth());
    top->addWidget(SprdKouhou_);

    conditions_ = new QGroupBox(QStringLiteral("引張材の条件"), page);
    conditions_->setObjectName(QStringLiteral("FrameConditions"));
    conditions_->installEventFilter(this);
    auto* c = new QVBoxLayout(conditions_);
    c->setContentsMargins(6, 4, 6, 4);
    c->setSpacing(4);
    // Each group is stored under its enumerator, so a type's position in the list given here is
    // also its position in the filter's marks. Reordering the captions would shift the meaning of
    // the marks.
    groups_[indexOf(Group::Zairyou)] =
        makeGroup(conditions_, Group::Zairyou, QStringLiteral("引張材の構成"), QStringLiteral("引張材での検討する"),
                  {QStringLiteral("合成樹脂被覆"), QStringLiteral("シース材主体"), QStringLiteral("連続繊維補強材")},
                  QStringLiteral("PC鋼材"), 2, "frmHosokuAncSelect1");
    groups_[indexOf(Group::Kata)] =
        makeGroup(conditions_, Group::Kata, QStringLiteral("応力の伝達方式　"), QStringLiteral("伝達方式での検討する"),
                  {QStringLiteral("引張力"), QStringLiteral("圧縮力"), QStringLiteral("圧縮力(荷重分散型)"),
                   QStringLiteral("拡孔支圧型")},
                  QStringLiteral("摩擦型"), 3, "frmHosokuAncSelect2");
    groups_[indexOf(Group::Teityakugu)] =
        makeGroup(conditions_, Group::Teityakugu, QStringLiteral("定着機構"), QStringLiteral("定着機構"),
                  {QStringLiteral("くさび"), QStringLiteral("ナット"), QStringLiteral("くさびナット")}, QString(), 0,
                  "frmHosokuAncSelect3");
    groups_[indexOf(Group::Kakou)] =
        makeGroup(conditions_, Group::Kakou, QStringLiteral("加工条件　"), QStringLiteral("加工条件"),
                  {QStringLiteral("現場加工"), QStringLiteral("工場加工")}, QString(), 0, nullptr);
    groups_[indexOf(Group::Syoumeisyo)] =
        makeGroup(conditions_, Group::Syoumeisyo, QStringLiteral("評定・審査機関　"), QStringLiteral("評定・審査機関"),
                  {QStringLiteral("(財)砂防・地すべり技術センター"), QStringLiteral("(財)土木研究センター")}, QString(),
                  0, "frmHosokuAncSelect5");
    // The processing group takes part in the search but is not the user's to change.
    groups_[indexOf(Group::Kakou)].frame->hide();
    // The frames appear in the order of the enum, not in the order of the calls above.
    for (const FilterGroup& g : groups_) {
        c->addWidget(g.frame);
    }

    auto* table = new QPushButton(QStringLiteral("検索条件一覧表"), conditions_);
    table->setObjectName(QStringLiteral("CmdJyoukenTable"));
    connect(table, &QPushButton::clicked, this, &frmSelectAnchorList::CmdJyoukenTable_Click);
    c->addWidget(table, 0, Qt::AlignLeft);

    auto* guide = new QHBoxLayout;
    DestPictureBox_ = new QLabel(conditions_);
    DestPictureBox_->setObjectName(QStringLiteral("DestPictureBox"));
    DestPictureBox_->setMinimumSize(0, 0);
    guide->addWidget(DestPictureBox_);
    auto* balloonSide = new QVBoxLayout;
    DestPictureBox2_ = new QLabel(QStringLiteral("アンカーについて勉強をしよう！！"), conditions_);
    DestPictureBox2_->setObjectName(QStringLiteral("DestPictureBox2"));
    DestPictureBox2_->setMinimumSize(144, 41);
    DestPictureBox2_->setAlignment(Qt::AlignCenter);
    DestPictureBox2_->setStyleSheet(
        QStringLiteral("background-color: #ffffff; border: 1px solid #808080; border-radius: 8px; padding: 2px;"));
    DestPictureBox2_->hide();
    balloonSide->addWidget(DestPictureBox2_);
    LblHpAddress_ = new QLabel(QStringLiteral("アンカーの勉強へ"), conditions_);
    LblHpAddress_->setObjectName(QStringLiteral("LblHpAddress"));
    LblHpAddress_->setStyleSheet(QStringLiteral("color: #0000ff;"));
    // A plain label has no click signal, so eventFilter watches it for the mouse entering and for
    // the button being released.
    LblHpAddress_->installEventFilter(this);
    balloonSide->addWidget(LblHpAddress_);
    LineHpAddress_ = new QWidget(conditions_);
    LineHpAddress_->setObjectName(QStringLiteral("LineHpAddress"));
    LineHpAddress_->setFixedHeight(1);
    LineHpAddress_->setStyleSheet(QStringLiteral("background-color: #0000ff;"));
    LineHpAddress_->hide();
    balloonSide->addWidget(LineHpAddress_);
    guide->addLayout(balloonSide);
    guide->addStretch();
    c->addLayout(guide);
    c->addStretch();
    top->addWidget(conditions_);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("※　アンカー規格の決定は[次へ]ボタンを押すと選択できます。"), page));
}

// Gives null for an index outside the group instead of failing; a group with four types accepts 0
// to 3.
QCheckBox* frmSelectAnchorList::typeBox(Group group, int index) const
{
    const auto& types = groups_[indexOf(group)].types;
    return index >= 0 && index < static_cast<int>(types.size()) ? types[static_cast<std::size_t>(index)] : nullptr;
}

std::int16_t frmSelectAnchorList::ShowForm(QWidget* parent, clsAnchor& lib, catalogdb::CatalogDatabase& connection,
                                           CSelectAncList& list, std::int16_t& selectType,
                                           std::shared_ptr<CDataCheck>& filter, const IdConvertor& converter,
                                           std::span<const basSelectAnc::SelectedTypeEntry> selected)
{
    // A caller without a filter starts from a default one. The null pointer stays null unless the
    // user confirms.
    const CDataCheck incoming = filter ? *filter : CDataCheck();
    frmSelectAnchorList dialog(parent, lib, connection, list, selectType, incoming);
    if (!dialog.Prepare(converter, selected)) {
        return 0;
    }
    dialog.exec();
    if (dialog.okFlag() == -1) {
        // The caller shares ownership from here on, so the filter lives on when the dialog is
        // destroyed at the end of this function.
        filter = dialog.workingFilter();
    }
    return dialog.okFlag();
}

// Fills the list again from the database with the working filter. A VbError is shown here and
// turned into false; other exceptions pass through.
bool frmSelectAnchorList::rebuild()
{
    try {
        basSelectAnc::BuildSelectAncList(connection_, list_, *filter_);
    } catch (const VbError& error) {
        showDbFailure(lib_, connection_, error);
        return false;
    }
    return true;
}

bool frmSelectAnchorList::Prepare(const IdConvertor& converter,
                                  std::span<const basSelectAnc::SelectedTypeEntry> selected)
{
    if (!rebuild()) {
        return false;
    }
    // The ticks can only be set once the list is built, because building clears it. They must also
    // be there before LoadForm, which enables OK by their count.
    basSelectAnc::MarkSelectedPCTypes(list_, converter, selected);
    LoadForm();
    return true;
}

// Brings the filter into the boxes and the list into the grid. The list has to be built already,
// as nothing here reads the database.
void frmSelectAnchorList::LoadForm()
{
    widgets::CommonControl::SetSpreadStyle(*SprdKouhou_);
    const ExplanationContent content(ExplanationContent::FolderOf(lib_.MainEXEPath()));
    const QColor face = widgets::fromVbColor(widgets::VbSystemColor::kButtonFace);
    for (std::size_t k = 0; k < characters_.size(); ++k) {
        const QImage source(QString::fromStdString(
            content.PicturePath(QStringLiteral("AncChara%1.bmp").arg(static_cast<int>(k))).string()));
        // Pure blue pixels take the dialog's face colour, so the figure seems to have no
        // background. A picture that cannot be loaded stays a null image, and DrawCharacter then
        // hides its label.
        characters_[k] = source.isNull() ? QImage() : basBitBLT::ReplaceKeyColor(source, QColor(0, 0, 255), face);
    }
    DrawCharacter(false);

    // While this is set, RefreshMethodList returns at once, so half-loaded boxes cannot be written
    // back over the filter.
    loading_ = true;
    ShowPage(1);
    for (FilterGroup& g : groups_) {
        const std::vector<bool> marks = filter_->Marks(g.group);
        // Stops at the shorter of the two, so a filter with fewer marks than boxes leaves the
        // remaining boxes as they were.
        for (std::size_t k = 0; k < g.types.size() && k < marks.size(); ++k) {
            g.types[k]->setChecked(marks[k]);
        }
        // The Zairyou group has no switch of its own: ApplyGroupChecks turns it on whatever the
        // filter says.
        if (g.group != Group::Zairyou) {
            g.onOff->setChecked(filter_->Flag(g.group) == -1);
        }
    }
    loading_ = false;
    // Must follow the loop, because it reads the hidden group boxes back and writes them to the
    // filter. Run earlier, it would store every other group as off.
    ApplyGroupChecks();
    FillMethodGrid();
    UpdateOkEnabled();
}

// Carries each group's switch into the filter, with -1 for on and 0 for off, and greys out the
// type boxes of a group that is off. Their check marks are kept.
void frmSelectAnchorList::ApplyGroupChecks()
{
    for (FilterGroup& g : groups_) {
        bool on = true;
        if (g.group == Group::Zairyou) {
            filter_->SetFlag(g.group, -1);
        } else {
            on = g.onOff->isChecked();
            filter_->SetFlag(g.group, on ? -1 : 0);
        }
        for (QCheckBox* box : g.types) {
            box->setEnabled(on);
        }
    }
    UpdateOkEnabled();
}

// Copies every box in order, the disabled and hidden ones included, so marks of a group that is
// switched off are not lost.
void frmSelectAnchorList::StoreTypeChecks()
{
    for (const FilterGroup& g : groups_) {
        std::vector<bool> marks;
        for (const QCheckBox* box : g.types) {
            marks.push_back(box->isChecked());
        }
        filter_->SetMarks(g.group, marks);
    }
}

void frmSelectAnchorList::RefreshMethodList()
{
    if (loading_) {
        return;
    }
    // The order matters: the search reads the filter, the grid reads the list, and the OK button
    // depends on the ticks in the list that has just been rebuilt.
    StoreTypeChecks();
    rebuild();
    FillMethodGrid();
    UpdateOkEnabled();
}

// Writes one row per method, counting from 1 as the list does, and widens the window if the names
// need it.
void frmSelectAnchorList::FillMethodGrid()
{
    widgets::SpreadGrid& grid = *SprdKouhou_;
    grid.setRedraw(false);
    grid.setMaxRows(0);
    std::int16_t previousKind = 0;
    for (std::int16_t i = 1; i <= list_.Count(); ++i) {
        const auto& method = list_.Item(i);
        grid.setMaxRows(i);
        grid.setRowHeightPoints(i, kRowHeight);
        const auto& types = *method->PCTypeList();
        // A method takes its kind from its first tendon type; one without types counts as kind 0.
        const std::int16_t kind = types.Count() > 0 ? types.Item(1)->KouhouTypeNo : std::int16_t{0};
        // The kind is named only where it changes. Kinds 1, 1, 2 give a name in rows 1 and 3 and
        // leave row 2 blank, so the list must arrive grouped by kind for the column to read as
        // headings.
        if (kind != previousKind) {
            grid.setText(1, i, QString::fromStdString(basSelectAnc::GetPCTypeName(kind)));
        }
        previousKind = kind;
        grid.setText(2, i, QString::fromStdString(method->AncName));
    }
    grid.setRedraw(true);
    grid.fitColumnsToTexts();
    grid.setMinimumWidth(grid.fullWidth());
    fitToContent();
}

void frmSelectAnchorList::fitToContent()
{
    // Never smaller than what the page shown needs; the size the user gave
    // is kept otherwise.
    if (layout() != nullptr) {
        // The minimum only ever grows. A window of 800 x 500 whose page needs 900 x 400 becomes
        // 900 x 500: the width is raised and the height kept.
        setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
        resize(size().expandedTo(minimumSize()));
    }
}

void frmSelectAnchorList::UpdateOkEnabled()
{
    // Only the lower limit is tested here. Whether there are too many ticks is decided in
    // CmdOK_Click, where the user gets a message instead of a dead button.
    CmdOK_->setEnabled(list_.CheckCNT() >= 1);
}

// Page 1 is the search page, and any other number shows the selection control.
void frmSelectAnchorList::ShowPage(int page)
{
    if (page == 1) {
        control_->hide();
        FrameJyouken_->show();
        CmdBackNext_[0]->setEnabled(false);
        CmdBackNext_[1]->setEnabled(true);
    } else {
        // The old page goes before the new one comes, so the layout never has to make room for
        // both.
        FrameJyouken_->hide();
        control_->show();
        // Must come after show(), since a layout leaves hidden widgets out of its minimum size.
        fitToContent();
        CmdBackNext_[0]->setEnabled(true);
        CmdBackNext_[1]->setEnabled(false);
    }
    UpdateOkEnabled();
}

void frmSelectAnchorList::CmdBackNext_Click(int index)
{
    if (index == 1) {
        // Handed over at every step forward, before the page is shown, because the control fills
        // itself on showing and the list may have been rebuilt in the meantime.
        control_->setAncSlectList(&list_);
        control_->setAncSelectType(selectType_);
        control_->setCtrlSizeHeight(kControlGridHeight);
        // A control already shown fills again on its next showing.
        control_->hide();
        ShowPage(2);
    } else {
        ShowPage(1);
    }
}

void frmSelectAnchorList::CmdJyoukenTable_Click()
{
    // -1 means that the table dialog was confirmed. The filter already holds the current marks,
    // since each click stores them, so only the search has to run again.
    if (DlgAncKensaku::ShowForm(this, lib_, connection_) == -1) {
        rebuild();
        FillMethodGrid();
        UpdateOkEnabled();
    }
}

void frmSelectAnchorList::CmdOK_Click()
{
    // A refusal is shown and the window stays open with the ticks intact, so the user can remove
    // some and try again.
    if (const auto refusal = TendonCountRefusal(list_.CheckCNT())) {
        lib_.Sink().show(*refusal);
        return;
    }
    // ShowForm looks at this flag and not at the dialog's result code. Cancelling leaves it at 0,
    // which keeps the caller's filter.
    ok_ = -1;
    StoreTypeChecks();
    accept();
}

void frmSelectAnchorList::DrawCharacter(bool hover)
{
    const QImage& figure = characters_[hover ? 1 : 0];
    DestPictureBox_->setPixmap(figure.isNull() ? QPixmap() : QPixmap::fromImage(figure));
    // Without a picture the label is hidden altogether and takes no room beside the link. The
    // balloon still follows the mouse.
    DestPictureBox_->setVisible(!figure.isNull());
    DestPictureBox2_->setVisible(hover);
}

// Switches the underline, the cursor and the figure with its balloon together, so they cannot
// disagree.
void frmSelectAnchorList::SetLinkHover(bool hover)
{
    LineHpAddress_->setVisible(hover);
    LblHpAddress_->setCursor(hover ? Qt::PointingHandCursor : Qt::ArrowCursor);
    DrawCharacter(hover);
}

bool frmSelectAnchorList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LblHpAddress_) {
        if (event->type() == QEvent::Enter) {
            SetLinkHover(true);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            QString error;
            // The address is read from the explanation folder at each click, not kept in the
            // window.
            const LinkSettings links =
                ExplanationContent(ExplanationContent::FolderOf(lib_.MainEXEPath())).Links(error);
            WebLink::Open(links.anchorStudyUrl, lib_.Sink());
            SetLinkHover(false);
            // The release is used up here. The Enter event goes on to the base class, so the label
            // still handles it as usual.
            return true;
        }
    } else if (watched == conditions_ && event->type() == QEvent::Enter) {
        SetLinkHover(false);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvek::anchor::forms
