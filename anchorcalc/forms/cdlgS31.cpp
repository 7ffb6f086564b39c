#include "anchorcalc/forms/cdlgS31.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

// The set the table shows and edits, whatever the unit system.
constexpr std::size_t kSI = 1;
constexpr int kFirstValueRow = 2;
constexpr int kLastValueRow = 15;
constexpr int kLowerCol = 4;
constexpr int kUpperCol = 6;

bool isValueCell(int col, int row)
{
    return (col == kLowerCol || col == kUpperCol) && row >= kFirstValueRow && row <= kLastValueRow;
}

// The table's cells hold the SI set; a friction value is required.
const kit::EntryRule kCellRule{"周面摩擦抵抗", 0.01f, 9.99f, "0.00", 1, 2, kit::BlankRule::EmptyWhenZero, true};

kit::EntryRule boxRule(std::int16_t unit)
{
    const CriteriaPicks::StressEntryRule r = CriteriaPicks::StressRule(unit);
    return {"周面摩擦抵抗", r.minimum, r.maximum, r.format, 2, 2, kit::BlankRule::EmptyWhenZero};
}

} // namespace

cdlgS31::cdlgS31(QWidget* parent, clsAnchor& lib)
    : QDialog(parent), lib_(lib), picker_(lib.State().DialogMode == 1), unit_(lib.State().UnitFlag),
      work_(lib.Criteria().Table<criteria_files::SK1>())
{
    setObjectName(QStringLiteral("cdlgS31"));
    setWindowTitle(QStringLiteral("アンカー体の周面摩擦抵抗"));
    setFont(kit::DialogFont());
    checks_ = new tarvek::forms::EntryChecks(this);

    // The reference lines and the entry line are laid out on this area
    // behind the grid, on the dialog's character grid.
    picArea_ = new PictureBox(this);
    picArea_->setObjectName(QStringLiteral("picArea"));
    const basDraw::CharCell cell = kit::MeasureCharGrid(*picArea_);

    sprValue_ = new widgets::SpreadGrid(picArea_);
    sprValue_->setObjectName(QStringLiteral("sprValue"));
    sprValue_->move(16, 8);
    buildGrid();
    kit::FitGridToCells(*sprValue_);
    const QRect gridRect = sprValue_->geometry();

    lblUnit_ = new QLabel(picArea_);
    lblUnit_->setObjectName(QStringLiteral("lblUnit"));
    lblUnit_->setGeometry(gridRect.right() + 8, gridRect.top(), 80, 18);
    auto* label1 = new QLabel(QStringLiteral("(ｃは粘着力)"), picArea_);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->adjustSize();
    label1->move(gridRect.right() + 8, gridRect.bottom() - label1->height());

    imTxtValue_ = new widgets::TextBox(picArea_);
    imTxtValue_->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue_->setAlignment(Qt::AlignRight);
    imTxtValue_->resize(widgets::twipsToPixels(0, 0, 810, 300).size());
    kit::SelectTextOnFocus(*imTxtValue_);

    // The area holds the grid, its labels and the lines below it.
    const int width = std::max({label1->geometry().right(), lblUnit_->geometry().right(),
                                kit::TextRight(*picArea_, cell, 13, QString::fromStdString(work_.strRef[kSI][0])),
                                kit::TextRight(*picArea_, cell, 27, QString::fromStdString(work_.strRef[kSI][1]))}) +
                      16;
    const int height = std::max(gridRect.bottom(), kit::GridPoint(cell, 0, picker_ ? 21.9 : 19.6).y()) + 8;
    picArea_->setGeometry(0, 0, width, height);
    okButton_ = kit::MakeOkButton(this, 0, 150);
    QPushButton* cancel = kit::MakeCancelButton(this, 0, 600);
    okButton_->move(width + 8, okButton_->y());
    cancel->move(width + 8, cancel->y());
    okButton_->setText(kit::ConfirmCaption(picker_));
    setFixedSize(okButton_->geometry().right() + 12, height);

    putFriction(cell);
    sprValue_->setActiveCell(kLowerCol, kFirstValueRow);

    if (picker_) {
        kit::MakeReadOnly(*sprValue_);
        kit::DrawText(*picArea_, cell, 4, 20.8, QStringLiteral("τ ＝"));
        kit::DrawText(*picArea_, cell, 20, 20.8,
                      QStringLiteral("(") + (unit_ == 0 ? QStringLiteral("kgf/cm2") : QStringLiteral("N/mm2")) +
                          QStringLiteral(")   "));
        const kit::EntryRule rule = boxRule(unit_);
        picked_ = CriteriaPicks::RoundThrough(lib_.State().CurrentAncData.usrCond[unit_ == 0 ? 0 : 1].sngResFri,
                                              rule.format.c_str());
        imTxtValue_->setText(kit::ShownText(picked_, rule));
        kit::PlaceControl(*picArea_, cell, *imTxtValue_, 11, 20.6);
        checks_->add(*imTxtValue_, [this] { return checkValueBox(); });
        imTxtValue_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
        connect(sprValue_, &widgets::SpreadGrid::clicked, this, &cdlgS31::onCellClicked);
        imTxtValue_->setFocus();
    } else {
        imTxtValue_->hide();
        const auto place = [this](int col, int row) -> float& {
            return work_.sngFric[col == kLowerCol ? 0 : 1][static_cast<std::size_t>(row - kFirstValueRow)][kSI];
        };
        cells_ = new kit::CheckedCells(
            *sprValue_, *checks_, lib_, [](int col, int row) { return isValueCell(col, row) ? &kCellRule : nullptr; },
            [place](int col, int row, float value) { place(col, row) = value; },
            [this, place](int col, int row) { sprValue_->setNumber(col, row, place(col, row)); }, false);
    }

    connect(okButton_, &QPushButton::clicked, this, &cdlgS31::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::int16_t cdlgS31::ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt051)
{
    cdlgS31 dialog(parent, lib);
    dialog.exec();
    if (dialog.isPicker() && dialog.okFlag() == -1) {
        imTxt051 = dialog.pickedText();
    }
    return dialog.okFlag();
}

std::int16_t cdlgS31::ShowForm(QWidget* parent, clsAnchor& lib)
{
    QString unused;
    return ShowForm(parent, lib, unused);
}

void cdlgS31::buildGrid()
{
    widgets::SpreadGrid& g = *sprValue_;
    widgets::CommonControl::SetSpreadStyle(g);
    g.setMaxCols(6);
    g.setMaxRows(16);
    kit::HideGridHeaders(g);
    const double widths[6] = {6.75, 2.6, 6.75, 6.4, 2.87, 6.4};
    for (int c = 1; c <= 6; ++c) {
        g.setColumnWidthChars(c, widths[c - 1]);
    }
    g.setRowHeightPoints(1, 13.64);
    for (int r = 2; r <= 16; ++r) {
        g.setRowHeightPoints(r, 10.23);
    }

    kit::SetLabelCell(g, 1, 1, QStringLiteral("地盤種類"));
    g.setCellSpan(1, 1, 3, 1);
    kit::SetLabelCell(g, 4, 1, QStringLiteral("摩擦抵抗"));
    g.setCellSpan(4, 1, 3, 1);
    g.setAlignment(1, 1, Qt::AlignCenter);
    g.setAlignment(4, 1, Qt::AlignCenter);

    kit::SetLabelCell(g, 1, 2, QStringLiteral("岩盤"));
    g.setCellSpan(1, 2, 2, 4);
    const char* rocks[4] = {"硬　岩", "軟　岩", "風化岩", "土　丹"};
    for (int i = 0; i < 4; ++i) {
        kit::SetLabelCell(g, 3, 2 + i, QString::fromUtf8(rocks[i]));
    }
    const std::pair<int, const char*> soils[2] = {{6, "砂礫"}, {11, "砂"}};
    for (const auto& [first, name] : soils) {
        kit::SetLabelCell(g, 1, first, QString::fromUtf8(name));
        g.setCellSpan(1, first, 1, 5);
        kit::SetLabelCell(g, 2, first, QStringLiteral("Ｎ値"));
        g.setCellSpan(2, first, 1, 5);
        for (int i = 0; i < 5; ++i) {
            kit::SetLabelCell(g, 3, first + i, QString::number(work_.intN[static_cast<std::size_t>(i)]));
        }
    }
    for (int r = kFirstValueRow; r <= kLastValueRow; ++r) {
        kit::SetLabelCell(g, 5, r, QStringLiteral("～"));
        g.setAlignment(5, r, Qt::AlignCenter);
    }
    kit::SetLabelCell(g, 1, 16, QStringLiteral("粘性土"));
    g.setCellSpan(1, 16, 3, 1);
    kit::SetLabelCell(g, 4, 16, QString::fromStdString(vb::Format(work_.sngCohesion, "0.0")) + QStringLiteral("c"));
    g.setCellSpan(4, 16, 3, 1);
}

void cdlgS31::putFriction(const basDraw::CharCell& cell)
{
    widgets::SpreadGrid& g = *sprValue_;
    g.setRedraw(false);
    for (int r = kFirstValueRow; r <= kLastValueRow; ++r) {
        const auto row = static_cast<std::size_t>(r - kFirstValueRow);
        for (int c : {kLowerCol, kUpperCol}) {
            kit::SetOpenNumberCell(g, c, r, 2);
            g.setLocked(c, r, false);
            g.setNumber(c, r, work_.sngFric[c == kLowerCol ? 0 : 1][row][kSI]);
        }
    }
    lblUnit_->setText(QStringLiteral("(N/mm2)"));
    g.setProtect(true);
    g.setRedraw(true);

    kit::DrawText(*picArea_, cell, 3, 17.5, QStringLiteral("参考文献："));
    kit::DrawText(*picArea_, cell, 13, 17.5, QString::fromStdString(work_.strRef[kSI][0]));
    kit::DrawText(*picArea_, cell, 27, 18.5, QString::fromStdString(work_.strRef[kSI][1]));
}

void cdlgS31::onCellClicked(int col, int row)
{
    if (!isValueCell(col, row)) {
        return;
    }
    sprValue_->setActiveCell(col, row);
    const kit::EntryRule rule = boxRule(unit_);
    picked_ = static_cast<float>(vb::FormatValue(sprValue_->number(col, row).value_or(0.0), rule.format));
    imTxtValue_->setText(QString::fromStdString(basAnchor::FormatAligned(picked_, rule.format, 2, 2)));
}

bool cdlgS31::checkValueBox()
{
    return kit::CheckEntry(*imTxtValue_, boxRule(unit_), picked_, lib_);
}

void cdlgS31::onOk()
{
    if (!checks_->readyForOk() || (cells_ != nullptr && !cells_->readyForOk())) {
        return;
    }
    if (picker_) {
        lib_.Criteria().PickSkinFriction(kit::BoxValue(*imTxtValue_));
        pickedText_ = imTxtValue_->text();
        okFlag_ = -1;
        accept();
        return;
    }
    if (const auto error = CriteriaPicks::FrictionRangeError(work_, 1)) {
        lib_.Sink().show(Message{*error, "入力エラー", MessageIcon::Exclamation});
        return;
    }
    if (!lib_.Criteria().Save<criteria_files::SK1>(work_)) {
        // The store has shown why; the user's values stay for another try.
        return;
    }
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
