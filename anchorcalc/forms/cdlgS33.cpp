#include "anchorcalc/forms/cdlgS33.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "anchorcalc/engine/basAnchor.h"

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

// The value cell of each factor: temporary, permanent normal, seismic lower, seismic upper.
constexpr std::pair<int, int> kFactorCells[4] = {{4, 1}, {4, 2}, {4, 3}, {6, 3}};

std::size_t factorAt(int col, int row)
{
    for (std::size_t i = 0; i < 4; ++i) {
        if (kFactorCells[i] == std::pair{col, row}) {
            return i;
        }
    }
    return 0;
}

// An emptied cell counts as 0 and is refused with the range message.
const CriteriaTableShape kShape{
    "cdlgS33",
    "設計安全率",
    "picForm",
    6,
    3,
    {7.5, 7.5, 7.5, 7.5, 3.3, 7.5},
    {},
    true,
    {
        {1, 0, "　　", 3},
        {4, 0, "安全率", 3},
        {1, 1, "ランクB", 2},
        {1, 2, "ランクA", 1, 2},
        {2, 2, "(常時)"},
        {2, 3, "(地震時)"},
        {3, 1, " Tug /"},
        {3, 2, " Tug /"},
        {3, 3, " Tug /"},
        {5, 1, "", 2},
        {5, 2, "", 2},
        {5, 3, "～", 1, 1, true},
    },
    {std::begin(kFactorCells), std::end(kFactorCells)},
    1,
    {"安全率", 1.0f, 9.9f, "0.0", 1, 1, kit::BlankRule::EmptyWhenZero},
    true,
    2,
    12,
    27,
    "Fs ＝",
    0,
};

} // namespace

cdlgS33::cdlgS33(QWidget* parent, clsAnchor& lib, std::int16_t mode)
    : CriteriaTableDialog(parent, lib, kShape, (mode < 0 ? lib.State().DialogMode : mode) == 1),
      work_(lib.Criteria().Table<criteria_files::SK3>())
{
    finish(work_.strRef);
}

std::int16_t cdlgS33::ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt053)
{
    cdlgS33 dialog(parent, lib);
    dialog.exec();
    if (dialog.isPicker() && dialog.okFlag() == -1) {
        imTxt053 = dialog.pickedText();
    }
    return dialog.okFlag();
}

std::int16_t cdlgS33::ShowForm(QWidget* parent, clsAnchor& lib)
{
    QString unused;
    return ShowForm(parent, lib, unused);
}

float& cdlgS33::place(int col, int row)
{
    return work_.sngFs[factorAt(col, row)];
}

std::optional<std::string> cdlgS33::rangeError() const
{
    if (work_.sngFs[2] > work_.sngFs[3]) {
        return std::string("永久アンカー(地震時)の指定に誤りがあります。\r") + CriteriaPicks::kLowerUpperHint;
    }
    return std::nullopt;
}

bool cdlgS33::save()
{
    return lib_.Criteria().Save<criteria_files::SK3>(work_);
}

kit::EntryRule cdlgS33::boxRule() const
{
    return {"設計安全率", 1.0f, 9.9f, "0.0", 1, 1, kit::BlankRule::EmptyWhenZero};
}

float cdlgS33::caseValue() const
{
    const float value = lib_.State().CurrentAncData.usrCond[0].sngDSafetyFac;
    return value > 0.0f ? value : 0.0f;
}

void cdlgS33::pick(float value)
{
    lib_.Criteria().PickSafetyFactor(value);
}

QString cdlgS33::pickedTextFor(float value) const
{
    return value == 0.0f ? QString() : QString::fromStdString(basAnchor::FormatAligned(value, "0.0", 2, 2));
}

} // namespace tarvek::anchor::forms
