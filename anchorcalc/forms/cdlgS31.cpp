#include "anchorcalc/forms/cdlgS31.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "common/vbformat.h"

#include "platform/widgets/SpreadGrid.h"
#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

// The set the table shows and edits, whatever the unit system.
constexpr std::size_t kSI = 1;
constexpr int kFirstValueRow = 2;
constexpr int kLastValueRow = 15;
constexpr int kLowerCol = 4;
constexpr int kUpperCol = 6;

CriteriaTableShape makeShape()
{
    CriteriaTableShape s{
        "cdlgS31",
        "アンカー体の周面摩擦抵抗",
        "picArea",
        6,
        16,
        {6.75, 2.6, 6.75, 6.4, 2.87, 6.4},
        {13.64},
        false,
        {
            {1, 1, "地盤種類", 3, 1, true},
            {4, 1, "摩擦抵抗", 3, 1, true},
            {1, 2, "岩盤", 2, 4},
            {3, 2, "硬　岩"},
            {3, 3, "軟　岩"},
            {3, 4, "風化岩"},
            {3, 5, "土　丹"},
            {1, 6, "砂礫", 1, 5},
            {2, 6, "Ｎ値", 1, 5},
            {1, 11, "砂", 1, 5},
            {2, 11, "Ｎ値", 1, 5},
            {1, 16, "粘性土", 3, 1},
        },
        {},
        2,
        // A friction value is required; the grid holds the SI set.
        {"周面摩擦抵抗", 0.01f, 9.99f, "0.00", 1, 2, kit::BlankRule::EmptyWhenZero, true},
        false,
        3,
        13,
        27,
        "τ ＝",
        20,
    };
    for (int r = 2; r <= 16; ++r) {
        s.rowPoints.push_back(10.23);
    }
    for (int r = kFirstValueRow; r <= kLastValueRow; ++r) {
        s.labels.push_back({5, r, "～", 1, 1, true});
        s.values.emplace_back(kLowerCol, r);
        s.values.emplace_back(kUpperCol, r);
    }
    return s;
}

const CriteriaTableShape kShape = makeShape();

} // namespace

cdlgS31::cdlgS31(QWidget* parent, clsAnchor& lib, std::int16_t mode)
    : CriteriaTableDialog(parent, lib, kShape, (mode < 0 ? lib.State().DialogMode : mode) == 1),
      work_(lib.Criteria().Table<criteria_files::SK1>())
{
    widgets::SpreadGrid& g = grid();
    for (int first : {6, 11}) {
        for (int i = 0; i < 5; ++i) {
            kit::SetLabelCell(g, 3, first + i, QString::number(work_.intN[static_cast<std::size_t>(i)]));
        }
    }
    kit::SetLabelCell(g, 4, 16, QString::fromStdString(vb::Format(work_.sngCohesion, "0.0")) + QStringLiteral("c"));
    // "Ｎ値" beside the N-values.
    g.setColumnWidth(
        2, std::max(g.columnWidth(2), QFontMetrics(g.view()->font()).horizontalAdvance(QStringLiteral("Ｎ値")) + 8));
    g.setCellSpan(4, 16, 3, 1);

    // The unit of the table and what c stands for, beside the grid.
    auto* side = new QHBoxLayout;
    auto* lblUnit = new QLabel(QStringLiteral("(N/mm2)"), this);
    lblUnit->setObjectName(QStringLiteral("lblUnit"));
    auto* label1 = new QLabel(QStringLiteral("(ｃは粘着力)"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    side->addWidget(label1);
    side->addStretch();
    side->addWidget(lblUnit);
    top().addLayout(side);
    if (isPicker()) {
        setAreaLines(4.0);
    }
    finish(work_.strRef[kSI]);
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

float& cdlgS31::place(int col, int row)
{
    return work_.sngFric[col == kLowerCol ? 0 : 1][static_cast<std::size_t>(row - kFirstValueRow)][kSI];
}

std::optional<std::string> cdlgS31::rangeError() const
{
    return CriteriaPicks::FrictionRangeError(work_, 1);
}

bool cdlgS31::save()
{
    return lib_.Criteria().Save<criteria_files::SK1>(work_);
}

kit::EntryRule cdlgS31::boxRule() const
{
    const CriteriaPicks::StressEntryRule r = CriteriaPicks::StressRule(lib_.State().UnitFlag);
    return {"周面摩擦抵抗", r.minimum, r.maximum, r.format, 2, 2, kit::BlankRule::EmptyWhenZero};
}

float cdlgS31::caseValue() const
{
    return lib_.State().CurrentAncData.usrCond[lib_.State().UnitFlag == 0 ? 0 : 1].sngResFri;
}

void cdlgS31::pick(float value)
{
    lib_.Criteria().PickSkinFriction(value);
}

} // namespace tarvek::anchor::forms
