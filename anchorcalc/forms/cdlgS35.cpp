#include "anchorcalc/forms/cdlgS35.h"

#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

constexpr std::size_t kGeotechnical = 0;
constexpr std::size_t kBuilding = 1;

// Grid factor cells: column 3 on Tus, column 5 on Tys; rows 3..5 the cases
// temporary, permanent normal, permanent seismic.
bool isFactorCell(int col, int row)
{
    return (col == 3 || col == 5) && row >= 3 && row <= 5;
}

// Entry boxes by index i: target i / 2 (0 Tus, 1 Tys), building case
// i % 2 + 1 (1 at tensioning, 2 after anchoring).
std::size_t boxTarget(int i)
{
    return static_cast<std::size_t>(i / 2);
}
std::size_t boxCase(int i)
{
    return static_cast<std::size_t>(i % 2 + 1);
}

kit::EntryRule boxRule(int i)
{
    return {boxTarget(i) == 0 ? "引張強度(Tus)" : "降伏強度(Tys)",
            0.01f,
            1.0f,
            "0.00",
            1,
            2,
            kit::BlankRule::EmptyWhenBlank,
            true};
}

const kit::EntryRule kCellRule{"許容引張力", 0.01f, 1.0f, "0.00", 1, 2, kit::BlankRule::EmptyWhenZero};

} // namespace

cdlgS35::cdlgS35(QWidget* parent, clsAnchor& lib)
    : QDialog(parent), lib_(lib), work_(lib.Criteria().Table<criteria_files::SK5>())
{
    setObjectName(QStringLiteral("cdlgS35"));
    setWindowTitle(QStringLiteral("許容引張り力"));
    setFont(kit::DialogFont());
    checks_ = new tarvek::forms::EntryChecks(this);
    picForm_ = kit::MakeFormSurface(*this);
    cell_ = kit::MeasureCharGrid(*picForm_);

    cboAss_ = new QComboBox(this);
    cboAss_->setObjectName(QStringLiteral("cboAss"));
    kit::PlaceTwips(cboAss_, 360, 120, 2600, 330);

    lblSprValue_ = new QLabel(QStringLiteral("テンドンの極限・降伏引張り力に対する低減率"), this);
    lblSprValue_->setObjectName(QStringLiteral("lblSprValue"));
    kit::PlaceTwips(lblSprValue_, 360, 540, 6000, 240);

    sprValue_ = new widgets::SpreadGrid(this);
    sprValue_->setObjectName(QStringLiteral("sprValue"));
    sprValue_->move(lblSprValue_->x(), lblSprValue_->geometry().bottom() + 4);
    buildGrid();
    kit::FitGridToCells(*sprValue_);

    // Tab order: each row's Tus box, then its Tys box.
    for (int i : {0, 2, 1, 3}) {
        auto* box = new widgets::TextBox(picForm_);
        box->setObjectName(QStringLiteral("%1_%2")
                               .arg(boxTarget(i) == 0 ? QStringLiteral("imTxtTus") : QStringLiteral("imTxtTys"))
                               .arg(i % 2));
        box->setAlignment(Qt::AlignRight);
        box->resize(widgets::twipsToPixels(0, 0, 700, 300).size());
        kit::SelectTextOnFocus(*box);
        kit::ArrowKeysMoveFocus(*box);
        checks_->add(*box, [this, i] { return checkBox(i); });
        box->setLeaveCheck([this](widgets::TextBox& b) { return checks_->leave(b); });
        boxes_[static_cast<std::size_t>(i)] = box;
    }

    // The widest of the page texts and references decides the width; the
    // buttons stand below the reference lines.
    int right = sprValue_->geometry().right();
    right = std::max(right, kit::TextRight(*picForm_, cell_, 43, QStringLiteral("Tysの小さいほうの値")));
    for (const typIniSK5& part : work_) {
        right = std::max({right, kit::TextRight(*picForm_, cell_, 16, QString::fromStdString(part.strRef[0])),
                          kit::TextRight(*picForm_, cell_, 30, QString::fromStdString(part.strRef[1]))});
    }
    const int buttonsTop = kit::GridPoint(cell_, 0, 13.7).y();
    QPushButton* ok = kit::MakeOkButton(this, 0, 0);
    QPushButton* cancel = kit::MakeCancelButton(this, 0, 0);
    cancel->move(right + 16 - cancel->width(), buttonsTop);
    ok->move(cancel->x() - 8 - ok->width(), buttonsTop);
    setFixedSize(right + 28, buttonsTop + ok->height() + 12);
    picForm_->setGeometry(0, 0, width(), height());

    cboAss_->addItems({QStringLiteral("地盤工学会"), QStringLiteral("日本建築学会")});
    cboAss_->setCurrentIndex(0);
    for (int r = 0; r < 3; ++r) {
        for (int t = 0; t < 2; ++t) {
            sprValue_->setNumber(
                t == 0 ? 3 : 5, r + 3,
                work_[kGeotechnical].sngFactor[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)]);
        }
    }
    const double boxCols[2] = {20, 35};
    for (int i = 0; i < 4; ++i) {
        const float factor = work_[kBuilding].sngFactor[boxTarget(i)][boxCase(i)];
        widgets::TextBox& box = *boxes_[static_cast<std::size_t>(i)];
        box.setText(factor == 0.0f ? QString()
                                   : QString::fromStdString(basAnchor::FormatAligned(factor, "0.00", 1, 2)));
        kit::PlaceControl(*picForm_, cell_, box, boxCols[boxTarget(i)], i % 2 == 0 ? 3.7 : 5.7);
    }
    showStandard(0);

    connect(cboAss_, &QComboBox::currentIndexChanged, this, &cdlgS35::showStandard);
    // An emptied cell counts as 0 and is refused with the range message.
    const auto factor = [this](int col, int row) -> float& {
        return work_[kGeotechnical].sngFactor[col == 3 ? 0 : 1][static_cast<std::size_t>(row - 3)];
    };
    cells_ = new kit::CheckedCells(
        *sprValue_, *checks_, lib_, [](int col, int row) { return isFactorCell(col, row) ? &kCellRule : nullptr; },
        [factor](int col, int row, float value) { factor(col, row) = value; },
        [this, factor](int col, int row) { sprValue_->setNumber(col, row, factor(col, row)); }, true);
    connect(ok, &QPushButton::clicked, this, &cdlgS35::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::int16_t cdlgS35::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgS35 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

void cdlgS35::buildGrid()
{
    widgets::SpreadGrid& g = *sprValue_;
    widgets::CommonControl::SetSpreadStyle(g);
    g.setMaxCols(6);
    g.setMaxRows(5);
    kit::HideGridHeaders(g);
    const double widths[6] = {8.79, 8.25, 13.25, 8.0, 13.25, 8.0};
    for (int c = 1; c <= 6; ++c) {
        g.setColumnWidthChars(c, widths[c - 1]);
    }
    g.setRowHeight(1, 24);
    g.setRowHeight(2, 24);
    for (int r = 3; r <= 5; ++r) {
        g.setRowHeightPoints(r, 12);
    }
    kit::SetLabelCell(g, 1, 1, QString());
    g.setCellSpan(1, 1, 2, 2);
    kit::SetLabelCell(g, 3, 1, QStringLiteral("ﾃﾝﾄﾞﾝ極限引張り力 (Tus)に対して"));
    g.setCellSpan(3, 1, 1, 2);
    kit::SetLabelCell(g, 4, 1, QString());
    g.setCellSpan(4, 1, 1, 2);
    kit::SetLabelCell(g, 5, 1, QStringLiteral("ﾃﾝﾄﾞﾝ降伏引張り力 (Tys)に対して"));
    g.setCellSpan(5, 1, 1, 2);
    kit::SetLabelCell(g, 6, 1, QString());
    g.setCellSpan(6, 1, 1, 2);
    g.setMultiLine(3, 1, true);
    g.setMultiLine(5, 1, true);
    kit::SetLabelCell(g, 1, 3, QStringLiteral("ランクB"));
    g.setCellSpan(1, 3, 2, 1);
    kit::SetLabelCell(g, 1, 4, QStringLiteral("ランクA"));
    g.setCellSpan(1, 4, 1, 2);
    kit::SetLabelCell(g, 2, 4, QStringLiteral("(常時)"));
    kit::SetLabelCell(g, 2, 5, QStringLiteral("(地震時)"));
    for (int r = 3; r <= 5; ++r) {
        kit::SetLabelCell(g, 4, r, QStringLiteral("Tus"));
        kit::SetLabelCell(g, 6, r, QStringLiteral("Tys"));
        for (int c : {3, 5}) {
            kit::SetOpenNumberCell(g, c, r, 2);
            g.setLocked(c, r, false);
        }
    }
    g.setProtect(true);
}

void cdlgS35::drawReference(int part)
{
    const typIniSK5& sk5 = work_[static_cast<std::size_t>(part)];
    kit::DrawText(*picForm_, cell_, 6, 11.5, QStringLiteral("参考文献："));
    kit::DrawText(*picForm_, cell_, 16, 11.5, QString::fromStdString(sk5.strRef[0]));
    kit::DrawText(*picForm_, cell_, 30, 12.5, QString::fromStdString(sk5.strRef[1]));
}

void cdlgS35::showStandard(int index)
{
    picForm_->Clear();
    const bool grid = index == 0;
    sprValue_->setVisible(grid);
    lblSprValue_->setVisible(grid);
    for (widgets::TextBox* box : boxes_) {
        box->setVisible(!grid);
    }
    if (grid) {
        sprValue_->setActiveCell(3, 3);
        drawReference(0);
        return;
    }
    for (double line : {4.0, 6.0}) {
        kit::DrawText(*picForm_, cell_, 6, line,
                      line == 4.0 ? QStringLiteral("緊張力導入時") : QStringLiteral("定着完了時"));
        kit::DrawText(*picForm_, cell_, 28, line, QStringLiteral("Tusと"));
        kit::DrawText(*picForm_, cell_, 43, line, QStringLiteral("Tysの小さいほうの値"));
    }
    kit::DrawText(*picForm_, cell_, 30, 8, QStringLiteral("(注) Tus：PC鋼材規格引張強度"));
    kit::DrawText(*picForm_, cell_, 30, 9, QStringLiteral("　　 Tys：PC鋼材規格降伏点強度"));
    drawReference(1);
}

bool cdlgS35::checkBox(int i)
{
    return kit::CheckEntry(*boxes_[static_cast<std::size_t>(i)], boxRule(i),
                           work_[kBuilding].sngFactor[boxTarget(i)][boxCase(i)], lib_);
}

void cdlgS35::onOk()
{
    // A box may hold an entry that was never checked (its page was left by
    // the chooser, or OK was pressed straight from it); a refused one is
    // shown on its page.
    if (!cells_->readyForOk()) {
        cboAss_->setCurrentIndex(0);
        return;
    }
    if (!checks_->readyForOk()) {
        if (checks_->refusedBox() != nullptr) {
            cboAss_->setCurrentIndex(1);
            checks_->refusedBox()->setFocus();
        }
        return;
    }
    if (!lib_.Criteria().Save<criteria_files::SK5>(work_)) {
        // The store has shown why; the user's values stay for another try.
        return;
    }
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
