#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg_4.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/forms/anchorplan/PlanExplanations.h"
#include "cad/slopecommands/forms/common/CColorTextButton.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"

#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvek::cad::slope {
namespace {

// Both grids share one column layout, so that the strip stays over the
// matrix's columns.
constexpr int kPlacementColWidth = 36;
constexpr int kPlacementHeaderWidth = 64;

QString placementText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string placementStd(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QColor placementColor(PlacementBack back)
{
    switch (back) {
    case PlacementBack::Orange:
        return CCom120_Dlg_4::kOrange;
    case PlacementBack::LightCyan:
        return CCom120_Dlg_4::kLightCyan;
    default:
        return CCom120_Dlg_4::kWhite;
    }
}

} // namespace

CCom120_Dlg_4::CCom120_Dlg_4(AnchorPlanPageHost& host, QWidget* parent) : AnchorPlanPage(host, parent)
{
    build();
}

CCom120_Dlg_4::~CCom120_Dlg_4() = default;

void CCom120_Dlg_4::build()
{
    setObjectName(QStringLiteral("CCom120_Dlg_4"));

    auto* danLabel = new QLabel(QStringLiteral("段数："), this);
    dan_ = new CT_Edit(CT_Edit::Kind::Number, this);
    auto* retuLabel = new QLabel(QStringLiteral("列数："), this);
    retu_ = new CT_Edit(CT_Edit::Kind::Number, this);
    for (CT_Edit* field : {dan_, retu_}) {
        // Whole numbers without a sign; a size beyond the grid's limits is
        // typed and ignored, not refused, so the range only bounds the digits.
        field->numberBox()->setDecimals(0);
        field->numberBox()->setRange(0, 999);
        field->setMaximumWidth(60);
    }
    danLabel->setBuddy(dan_->entry());
    retuLabel->setBuddy(retu_->entry());

    auto* modeGroup = new QGroupBox(QStringLiteral("指定方法"), this);
    auto* modeLayout = new QHBoxLayout(modeGroup);
    const char* const modeNames[] = {"設置", "入力", "編集"};
    for (int m = 0; m < 3; ++m) {
        modes_[m] = new QRadioButton(QString::fromUtf8(modeNames[m]), modeGroup);
        modeLayout->addWidget(modes_[m]);
        connect(modes_[m], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                readModeRadios();
        });
    }

    count_ = new QLabel(placementText(PlacementCountText(CAncArray())), this);
    help_ = new CColorTextButton(QStringLiteral("操作方法"), this);
    help_->Attach(CColorTextButton::kHelpBack, CColorTextButton::kHelpText, CColorTextButton::kHelpDisabledText,
                  CColorTextButton::kHelpFrameWidth);

    auto* top = new QHBoxLayout;
    top->addWidget(danLabel);
    top->addWidget(dan_);
    top->addWidget(new QLabel(QStringLiteral("(本)"), this));
    top->addSpacing(12);
    top->addWidget(retuLabel);
    top->addWidget(retu_);
    top->addWidget(new QLabel(QStringLiteral("(本)"), this));
    top->addSpacing(12);
    top->addWidget(modeGroup);
    top->addSpacing(12);
    top->addWidget(count_);
    top->addStretch(1);
    top->addWidget(help_);

    strip_ = new widgets::SpreadGrid(this);
    strip_->setObjectName(QStringLiteral("SokusenStrip"));
    strip_->setAccessibleName(QStringLiteral("測線No"));
    strip_->setMaxRows(1);
    strip_->setMaxCols(0);
    strip_->setText(0, 1, QStringLiteral("測線No"));
    strip_->view()->horizontalHeader()->hide();
    strip_->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip_->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip_->setFixedHeight(strip_->fullHeight());

    matrix_ = new widgets::SpreadGrid(this);
    matrix_->setObjectName(QStringLiteral("PlacementMatrix"));
    matrix_->setAccessibleName(QStringLiteral("アンカー配置"));
    matrix_->setMaxRows(0);
    matrix_->setMaxCols(0);
    matrix_->setHeaderText(0, 0, QStringLiteral("段＼列"));
    matrix_->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    for (widgets::SpreadGrid* grid : {strip_, matrix_}) {
        grid->setColumnWidth(0, kPlacementHeaderWidth);
        grid->view()->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    }

    // The matrix keeps a vertical scroll bar; the strip gets the same width
    // of room beside it, so both show the same columns.
    auto* stripRow = new QHBoxLayout;
    stripRow->setSpacing(0);
    stripRow->addWidget(strip_);
    stripRow->addSpacing(matrix_->view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, matrix_->view()));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(stripRow);
    layout->addWidget(matrix_, 1);

    for (CT_Edit* field : {dan_, retu_}) {
        connect(field, &CT_Edit::changed, this, [this] {
            if (!Filling())
                ChangeSize(false);
        });
        if (auto* edit = qobject_cast<QLineEdit*>(field->entry())) {
            // A window being closed or destroyed takes the focus away too;
            // its plan may be gone by then, and it is no entry of the user's.
            connect(edit, &QLineEdit::editingFinished, this, [this] {
                if (!Filling() && !window()->isHidden())
                    ChangeSize(true);
            });
        }
    }
    connect(matrix_, &widgets::SpreadGrid::clicked, this, [this](int col, int row) {
        if (!Filling())
            ClickMatrix(col, row);
        // A header click selects its line, and the selection's colour would
        // hide the colours that say what each position is.
        matrix_->view()->clearSelection();
    });
    // Each click of a double click counts, as a check box takes it.
    connect(matrix_, &widgets::SpreadGrid::doubleClicked, this, [this](int col, int row) {
        if (!Filling() && col >= 1 && row >= 1)
            ClickMatrix(col, row);
    });
    if (auto* corner = matrix_->view()->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        connect(corner, &QAbstractButton::clicked, this, [this] {
            if (!Filling())
                ClickMatrix(0, 0);
        });
    }
    // Space on the active cell is a click on it, as a check box takes it.
    connect(matrix_, &widgets::SpreadGrid::keyPressed, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        if (!Filling() && key == Qt::Key_Space && modifiers == Qt::NoModifier)
            ClickMatrix(matrix_->activeCol(), matrix_->activeRow());
    });
    connect(matrix_, &widgets::SpreadGrid::rightClicked, this, [this](int col, int row, const QPoint& at) {
        if (!Filling())
            RightClickMatrix(col, row, at);
    });
    connect(strip_, &widgets::SpreadGrid::changed, this, [this](int col, int row) {
        if (!Filling())
            SetSokusenCell(col, row);
    });
    connect(strip_, &widgets::SpreadGrid::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (!Filling())
            KeyDownStrip(key);
    });
    connect(strip_, &widgets::SpreadGrid::rightClicked, this, [this](int, int, const QPoint& at) {
        if (!Filling())
            RightClickStrip(at);
    });
    connect(help_, &QPushButton::clicked, this, [this] { ShowHelp(); });
    coupleScrolling();

    ShowSize();
    ShowMatrix();
    ShowCount();
    showModeRadios();
}

void CCom120_Dlg_4::coupleScrolling()
{
    // Per-column scrolling: a bar's value is the left column, so the other
    // grid takes the same value.
    QScrollBar* stripBar = strip_->view()->horizontalScrollBar();
    QScrollBar* matrixBar = matrix_->view()->horizontalScrollBar();
    auto follow = [this](QScrollBar* to) {
        return [this, to](int value) {
            if (coupling_ || to->value() == value)
                return;
            coupling_ = true;
            to->setValue(value);
            coupling_ = false;
        };
    };
    connect(matrixBar, &QScrollBar::valueChanged, this, follow(stripBar));
    connect(stripBar, &QScrollBar::valueChanged, this, follow(matrixBar));
    // A grid whose range changes (a resize) keeps its partner's column.
    connect(stripBar, &QScrollBar::rangeChanged, this, [this, stripBar, matrixBar] {
        if (!coupling_ && stripBar->value() != matrixBar->value())
            stripBar->setValue(matrixBar->value());
    });
}

QRadioButton* CCom120_Dlg_4::ModeRadio(int mode) const
{
    return mode >= 0 && mode < 3 ? modes_[mode] : nullptr;
}

void CCom120_Dlg_4::SetAncData(CAncArray& anchors, CAncTypeArray&, CAncSettei&)
{
    anchors_ = &anchors;
}

void CCom120_Dlg_4::ExchangeAncData(int collect)
{
    if (!anchors_)
        return;
    if (collect == 1) {
        readModeRadios();
        if (ReadPage(true)) {
            ShowMatrix();
            ShowCount();
        }
        return;
    }
    model_.Show(*anchors_);
    ShowSize();
    ShowMatrix();
    ShowCount();
    showModeRadios();
}

void CCom120_Dlg_4::ShowSize()
{
    const FillGuard guard(*this);
    dan_->SetIntValue(anchors_ ? anchors_->m_nDanNum : 0);
    retu_->SetIntValue(anchors_ ? anchors_->m_nRetuNum : 0);
}

void CCom120_Dlg_4::paintCell(int col, int row)
{
    const PlacementLook look = model_.Look(col, row);
    matrix_->setChecked(col, row, look.ticked);
    matrix_->setBackColor(col, row, placementColor(look.back));
}

void CCom120_Dlg_4::ShowMatrix()
{
    const FillGuard guard(*this);
    const int rows = model_.Rows();
    const int cols = model_.Cols();
    matrix_->setRedraw(false);
    strip_->setRedraw(false);
    matrix_->setMaxRows(rows);
    matrix_->setMaxCols(cols);
    strip_->setMaxRows(1);
    strip_->setMaxCols(cols);
    if (rows > 0 && cols > 0) {
        matrix_->setCellType(-1, -1, widgets::CellType::CheckBox);
        matrix_->setAlignment(-1, -1, Qt::AlignCenter);
        // The cells change only through the page's rules, never by the
        // grid's own toggling.
        matrix_->setLocked(-1, -1, true);
    }
    for (int c = 1; c <= cols; ++c) {
        matrix_->setColumnWidth(c, kPlacementColWidth);
        strip_->setColumnWidth(c, kPlacementColWidth);
        matrix_->setText(c, 0, QString::number(c));
        strip_->setText(c, 1, anchors_ ? placementText(anchors_->GetSokusen(c)) : QString());
    }
    for (int g = 1; g <= rows; ++g) {
        matrix_->setText(0, g, QString::number(model_.DanOfGridRow(g)));
        for (int c = 1; c <= cols; ++c)
            paintCell(c, g);
    }
    strip_->setRedraw(true);
    matrix_->setRedraw(true);
}

void CCom120_Dlg_4::ShowCount()
{
    count_->setText(placementText(PlacementCountText(anchors_ ? *anchors_ : CAncArray())));
}

void CCom120_Dlg_4::showModeRadios()
{
    const FillGuard guard(*this);
    if (QRadioButton* radio = ModeRadio(haitiMode_))
        radio->setChecked(true);
}

void CCom120_Dlg_4::readModeRadios()
{
    for (int m = 0; m < 3; ++m) {
        if (modes_[m]->isChecked())
            haitiMode_ = m;
    }
}

bool CCom120_Dlg_4::ReadPage(bool entryFinished)
{
    if (!anchors_)
        return false;
    return model_.ReadPage(*anchors_, dan_->GetIntValue(), retu_->GetIntValue(), entryFinished) ==
           PlacementRead::Resized;
}

void CCom120_Dlg_4::ChangeSize(bool entryFinished)
{
    if (!anchors_)
        return;
    ReadPage(entryFinished);
    ShowMatrix();
    ShowCount();
}

void CCom120_Dlg_4::ClickMatrix(int col, int row)
{
    if (!anchors_ || !model_.Click(col, row, haitiMode_))
        return;
    for (int g = 1; g <= model_.Rows(); ++g) {
        for (int c = 1; c <= model_.Cols(); ++c)
            paintCell(c, g);
    }
    if (ReadPage(true))
        ShowMatrix();
    ShowCount();
}

void CCom120_Dlg_4::RightClickMatrix(int col, int row, const QPoint& globalPos)
{
    if (!anchors_ || !model_.RightClick(col, row))
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Popup_Menu"));
    QAction* left = menu.addAction(QStringLiteral("ここから左側のアンカーを削除"));
    QAction* right = menu.addAction(QStringLiteral("ここから右側のアンカーを削除"));
    QAction* chosen = RunPopup(menu, globalPos + QPoint(5, 5));
    if (chosen == left)
        OnDeleteLeft();
    else if (chosen == right)
        OnDeleteRight();
}

void CCom120_Dlg_4::OnDeleteLeft()
{
    DeleteToOneSide(true);
}

void CCom120_Dlg_4::OnDeleteRight()
{
    DeleteToOneSide(false);
}

void CCom120_Dlg_4::DeleteToOneSide(bool left)
{
    if (!anchors_)
        return;
    const int row = model_.RightRow();
    if (!(left ? model_.DeleteLeft() : model_.DeleteRight()))
        return;
    for (int c = 1; c <= model_.Cols(); ++c)
        paintCell(c, row);
    if (ReadPage(true))
        ShowMatrix();
    ShowCount();
}

void CCom120_Dlg_4::SetSokusenCell(int col, int row)
{
    if (anchors_)
        StoreStripText(*anchors_, col, placementStd(strip_->text(col, row)), model_.Cols());
}

void CCom120_Dlg_4::storeStripColumns(const PlacementColumns& columns)
{
    if (!anchors_)
        return;
    for (int c = columns.first; c <= columns.last; ++c)
        StoreStripText(*anchors_, c, placementStd(strip_->text(c, 1)), model_.Cols());
}

void CCom120_Dlg_4::KeyDownStrip(int key)
{
    if (key != Qt::Key_Delete || !anchors_)
        return;
    const widgets::CellBlock block = strip_->selectionBlock();
    const PlacementColumns columns = StripDeleteColumns(block.col1, block.col2, model_.Cols());
    for (int c = columns.first; c <= columns.last; ++c) {
        if (strip_->isLocked(c, 1))
            continue;
        strip_->setText(c, 1, QString());
        StoreStripText(*anchors_, c, std::string(), model_.Cols());
    }
}

void CCom120_Dlg_4::RightClickStrip(const QPoint& globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("OnSpreadAnc"));
    QAction* cut = menu.addAction(QStringLiteral("切り取り(&T)"));
    QAction* copy = menu.addAction(QStringLiteral("コピー(&C)"));
    QAction* paste = menu.addAction(QStringLiteral("貼り付け(&P)"));
    QAction* chosen = RunPopup(menu, globalPos);
    if (chosen == cut)
        OnEditCut();
    else if (chosen == copy)
        OnEditCopy();
    else if (chosen == paste)
        OnEditPaste();
}

void CCom120_Dlg_4::OnEditCopy()
{
    strip_->copySelection();
}

void CCom120_Dlg_4::OnEditCut()
{
    const widgets::CellBlock block = strip_->selectionBlock();
    strip_->copySelection();
    for (int row = block.row1; row <= block.row2; ++row) {
        for (int c = block.col1; c <= block.col2; ++c) {
            if (!strip_->isLocked(c, row))
                strip_->setText(c, row, QString());
        }
    }
    storeStripColumns(StripCutColumns(strip_->activeCol(), block.col2, model_.Cols()));
}

void CCom120_Dlg_4::OnEditPaste()
{
    // The cells a paste changes are stored one by one as they change; the
    // selected block is stored as well, as a cut stores its columns.
    strip_->paste();
    const widgets::CellBlock block = strip_->selectionBlock();
    storeStripColumns(StripPasteColumns(block.col1, block.col2, model_.Cols()));
}

QAction* CCom120_Dlg_4::RunPopup(QMenu& menu, const QPoint& at)
{
    return menu.exec(at);
}

void CCom120_Dlg_4::ShowHelp()
{
    ShowPlanExplanation(PlanExplanation::Haichi, this);
}

AnchorPlanPage* MakePlacementPage(AnchorPlanPageHost& host, QWidget* parent)
{
    return new CCom120_Dlg_4(host, parent);
}

} // namespace tarvek::cad::slope
