#include "anchorcalc/forms/cdlgS35.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/forms/EntryChecks.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

constexpr std::size_t kGeotechnical = 0;
constexpr std::size_t kBuilding = 1;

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

kit::EntryRule factorBoxRule(int i)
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

// The building page on the drawing area: its lines, and where its
// references follow.
constexpr double kBuildingLines[2] = {0.5, 2.5};
constexpr double kBuildingReference = 7.3;

// Grid factor cells: column 3 on Tus, column 5 on Tys; rows 3..5 the cases
// temporary, permanent normal, permanent seismic. An emptied cell counts as
// 0 and is refused with the range message.
const CriteriaTableShape kShape{
    "cdlgS35",
    "許容引張り力",
    "picForm",
    6,
    5,
    {8.79, 8.25, 13.25, 8.0, 13.25, 8.0},
    {18, 18, 12, 12, 12},
    false,
    {
        {1, 1, "", 2, 2},
        {3, 1, "ﾃﾝﾄﾞﾝ極限引張り力 (Tus)に対して", 1, 2},
        {4, 1, "", 1, 2},
        {5, 1, "ﾃﾝﾄﾞﾝ降伏引張り力 (Tys)に対して", 1, 2},
        {6, 1, "", 1, 2},
        {1, 3, "ランクB", 2},
        {1, 4, "ランクA", 1, 2},
        {2, 4, "(常時)"},
        {2, 5, "(地震時)"},
        {4, 3, "Tus"},
        {6, 3, "Tys"},
        {4, 4, "Tus"},
        {6, 4, "Tys"},
        {4, 5, "Tus"},
        {6, 5, "Tys"},
    },
    {{3, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {5, 5}},
    2,
    {"許容引張力", 0.01f, 1.0f, "0.00", 1, 2, kit::BlankRule::EmptyWhenZero},
    true,
    6,
    16,
    30,
    "",
    0,
};

} // namespace

cdlgS35::cdlgS35(QWidget* parent, clsAnchor& lib)
    : CriteriaTableDialog(parent, lib, kShape, false), work_(lib.Criteria().Table<criteria_files::SK5>())
{
    cboAss_ = new QComboBox(this);
    cboAss_->setObjectName(QStringLiteral("cboAss"));
    cboAss_->addItems({QStringLiteral("地盤工学会"), QStringLiteral("日本建築学会")});
    lblSprValue_ = new QLabel(QStringLiteral("テンドンの極限・降伏引張り力に対する低減率"), this);
    lblSprValue_->setObjectName(QStringLiteral("lblSprValue"));
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(cboAss_);
    chooser->addStretch();
    top().addLayout(chooser);
    top().addWidget(lblSprValue_);
    grid().setMultiLine(3, 1, true);
    grid().setMultiLine(5, 1, true);

    // Tab order: each row's Tus box, then its Tys box.
    const double boxCols[2] = {20, 35};
    for (int i : {0, 2, 1, 3}) {
        auto* box = new widgets::TextBox(&area());
        box->setObjectName(QStringLiteral("%1_%2")
                               .arg(boxTarget(i) == 0 ? QStringLiteral("imTxtTus") : QStringLiteral("imTxtTys"))
                               .arg(i % 2));
        box->setAlignment(Qt::AlignRight);
        box->resize(widgets::twipsToPixels(0, 0, 700, 300).size());
        kit::SelectTextOnFocus(*box);
        kit::ArrowKeysMoveFocus(*box);
        const float factor = work_[kBuilding].sngFactor[boxTarget(i)][boxCase(i)];
        box->setText(factor == 0.0f ? QString()
                                    : QString::fromStdString(basAnchor::FormatAligned(factor, "0.00", 1, 2)));
        kit::PlaceControl(area(), charCell(), *box, boxCols[boxTarget(i)], kBuildingLines[i % 2] - 0.3);
        checks().add(*box, [this, i] { return checkBox(i); });
        box->setLeaveCheck([this](widgets::TextBox& b) { return checks().leave(b); });
        boxes_[static_cast<std::size_t>(i)] = box;
    }

    // The area holds the building page and, below it, its references.
    setAreaLines(kBuildingReference + 2.2);
    int width = kit::TextRight(area(), charCell(), 43, QStringLiteral("Tysの小さいほうの値"));
    width = std::max({width, kit::TextRight(area(), charCell(), 16, QString::fromStdString(work_[1].strRef[0])),
                      kit::TextRight(area(), charCell(), 30, QString::fromStdString(work_[1].strRef[1]))});
    finish(work_[kGeotechnical].strRef, width);
    showStandard(0);
    connect(cboAss_, &QComboBox::currentIndexChanged, this, &cdlgS35::showStandard);
}

std::int16_t cdlgS35::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgS35 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

float& cdlgS35::place(int col, int row)
{
    return work_[kGeotechnical].sngFactor[col == 3 ? 0 : 1][static_cast<std::size_t>(row - 3)];
}

void cdlgS35::showStandard(int index)
{
    area().Clear();
    const bool gridPage = index == 0;
    grid().setVisible(gridPage);
    lblSprValue_->setVisible(gridPage);
    for (widgets::TextBox* box : boxes_) {
        box->setVisible(!gridPage);
    }
    if (gridPage) {
        grid().setActiveCell(3, 3);
        drawReference(work_[kGeotechnical].strRef, 0.3);
        return;
    }
    const auto text = [this](double col, double line, const QString& t) {
        kit::DrawText(area(), charCell(), col, line, t);
    };
    for (int i = 0; i < 2; ++i) {
        const double line = kBuildingLines[i];
        text(6, line, i == 0 ? QStringLiteral("緊張力導入時") : QStringLiteral("定着完了時"));
        text(28, line, QStringLiteral("Tusと"));
        text(43, line, QStringLiteral("Tysの小さいほうの値"));
    }
    text(30, 4.5, QStringLiteral("(注) Tus：PC鋼材規格引張強度"));
    text(30, 5.5, QStringLiteral("　　 Tys：PC鋼材規格降伏点強度"));
    drawReference(work_[kBuilding].strRef, kBuildingReference);
}

bool cdlgS35::checkBox(int i)
{
    return kit::CheckEntry(*boxes_[static_cast<std::size_t>(i)], factorBoxRule(i),
                           work_[kBuilding].sngFactor[boxTarget(i)][boxCase(i)], lib_);
}

bool cdlgS35::readyForOk()
{
    // A box may hold an entry that was never checked (its page was left by
    // the chooser, or OK was pressed straight from it); a refused entry is
    // shown on its page.
    if (!cells()->readyForOk()) {
        cboAss_->setCurrentIndex(0);
        return false;
    }
    if (!checks().readyForOk()) {
        if (QLineEdit* box = checks().refusedBox()) {
            cboAss_->setCurrentIndex(1);
            box->setFocus();
        }
        return false;
    }
    return true;
}

bool cdlgS35::save()
{
    return lib_.Criteria().Save<criteria_files::SK5>(work_);
}

} // namespace tarvek::anchor::forms
