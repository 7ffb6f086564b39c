/*
 * Builds and runs the modal dialog in which a design force, a tension percentage and a set of
 * plates and bars are chosen and then calculated. The handlers write each choice into the working
 * record rec_ and refresh the names and loads shown. The lists depend on one another: the RC side
 * decides which base plate sides are offered, and both sides together decide the bar counts, so a
 * change runs down that chain and tries to keep what was chosen below. Loading follows the same
 * order. The calculation hands the choices to the library before the result window opens.
 */
#include "reaction/forms/calc/frmCalcGRASP.h"

#include "common/MessageSink.h"
#include "common/forms/QtText.h"
#include "common/vb.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/DesignForceEntry.h"
#include "reaction/engine/GraspDialogRules.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/engine/mSubHanryoku.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/controls/PageKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace tarvek::reaction::forms {

namespace {

// With no current item this gives an empty string, which the code below treats as "nothing
// chosen".
std::string text(const QComboBox* list)
{
    return list->currentIndex() < 0 ? std::string() : list->currentText().toStdString();
}

// The lists hold the engine's own numbers, which Val reads; an empty list
// choice reads as 0.
float number(const std::string& s)
{
    return static_cast<float>(vb::Val(s));
}

} // namespace

// exec() blocks until the user closes the dialog, so the local object and the references it holds
// live long enough.
void frmCalcGRASP::ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows)
{
    frmCalcGRASP dialog(lib, windows, parent);
    dialog.exec();
}

frmCalcGRASP::frmCalcGRASP(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent)
    : CalcDialogBase(lib, windows, QStringLiteral("frmCalcGRASP"), parent)
{
    setWindowTitle(QStringLiteral("反力体計算 - GRASP"));
    lib_.BeginCalcDialog();
    // This copy must be taken before the lists are filled: choosing the default entries further
    // down runs the handlers, which overwrite the member texts in rec_. The restore at the end of
    // the load reads from here.
    const typHanInf stored = rec_;

    auto* top = new QVBoxLayout(this);
    auto* conditions = new QGroupBox(QStringLiteral("設計条件"), this);
    auto* c = new QVBoxLayout(conditions);
    const TdRows tdRows = AddTdRows(
        conditions, *c, QStringLiteral("設計アンカー力  　Td  ＝"), QStringLiteral("補正アンカー力    Td' ＝"),
        [](QWidget* parent, bool dash) {
            return MakeNumberBox(parent, dash ? QStringLiteral("ImnHoseiAnchor") : QStringLiteral("imnSekkeiAnchor"),
                                 -1, QStringLiteral("###0.0"), 0, 9999.9, !dash);
        });
    td_ = tdRows.td;
    tdDash_ = tdRows.tdDash;
    fraHosei_ = tdRows.fraHosei;
    auto* tension = new QGroupBox(QStringLiteral("１次緊張定着荷重 Tt"), conditions);
    tension->setObjectName(QStringLiteral("frameHosei"));
    auto* t = new QGridLayout(tension);
    t->addWidget(new QLabel(QStringLiteral("設計アンカー力の"), tension), 0, 0);
    percent_ = MakeNumberBox(tension, QStringLiteral("imNTt"), -1, QStringLiteral("##0;;"), 1, 100, true);
    t->addWidget(percent_, 0, 1);
    t->addWidget(new QLabel(QStringLiteral("％ とする"), tension), 0, 2);
    t->addWidget(new QLabel(QStringLiteral("一次緊張定着荷重　Tt ＝"), tension), 1, 0);
    tt_ = MakeNumberBox(tension, QStringLiteral("imnG1_6"), -1, QStringLiteral("###0.0"), 0, 9999.9, false);
    t->addWidget(tt_, 1, 1);
    t->addWidget(new QLabel(QStringLiteral("(ｋN/本)"), tension), 1, 2);
    c->addWidget(tension);
    auto* drill = new QGroupBox(QStringLiteral("削孔径"), conditions);
    auto* d = new QHBoxLayout(drill);
    const QString drillTexts[2] = {QStringLiteral("削孔径φ100mm以下"), QStringLiteral("削孔径φ101mm以上")};
    for (int k = 0; k < 2; ++k) {
        saku_[static_cast<std::size_t>(k)] = new QRadioButton(drillTexts[k], drill);
        NameControl(*saku_[static_cast<std::size_t>(k)], QStringLiteral("optG2_11"), k);
        d->addWidget(saku_[static_cast<std::size_t>(k)]);
        // A switch between the two buttons raises toggled twice, once for the button going off and
        // once for the one going on. Only the latter writes, so the record ends with the new index
        // whatever the order of the signals.
        connect(saku_[static_cast<std::size_t>(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                rec_.G_Type_Saku = static_cast<std::int16_t>(k);
        });
    }
    c->addWidget(drill);
    top->addWidget(conditions);

    auto* members = new QGroupBox(QStringLiteral("部材選択"), this);
    auto* m = new QGridLayout(members);
    const auto list = [members](const char* name) {
        auto* box = new QComboBox(members);
        box->setObjectName(QString::fromUtf8(name));
        box->setEditable(false);
        return box;
    };
    const auto nameBox = [members](const char* name) {
        auto* box = new QLineEdit(members);
        box->setObjectName(QString::fromUtf8(name));
        box->setReadOnly(true);
        return box;
    };
    m->addWidget(new QLabel(QStringLiteral("RC受圧板   　 ："), members), 0, 0);
    rcName_ = nameBox("imTextRCName");
    m->addWidget(rcName_, 0, 1);
    lblRC_ = new QLabel(members);
    lblRC_->setObjectName(QStringLiteral("LblRC"));
    m->addWidget(lblRC_, 0, 2, 1, 4);
    m->addWidget(new QLabel(QStringLiteral("辺長 ＝"), members), 1, 0);
    rcB_ = list("ComboRC_B");
    m->addWidget(rcB_, 1, 1);
    m->addWidget(new QLabel(QStringLiteral("(mm)　厚さ ＝"), members), 1, 2);
    rcT_ = list("ComboRC_t");
    m->addWidget(rcT_, 1, 3);
    m->addWidget(new QLabel(QStringLiteral("(mm)"), members), 1, 4);
    m->addWidget(new QLabel(QStringLiteral("鋼製支圧板   ：\n(ベースプレート)"), members), 2, 0);
    bpName_ = nameBox("imTextBPName");
    m->addWidget(bpName_, 2, 1);
    lblBP_ = new QLabel(members);
    lblBP_->setObjectName(QStringLiteral("LblBP"));
    m->addWidget(lblBP_, 2, 2, 1, 4);
    m->addWidget(new QLabel(QStringLiteral("辺長 ＝"), members), 3, 0);
    bpB_ = list("ComboBP_B");
    m->addWidget(bpB_, 3, 1);
    m->addWidget(new QLabel(QStringLiteral("(mm)　厚さ ＝"), members), 3, 2);
    bpT_ = list("ComboBP_t");
    m->addWidget(bpT_, 3, 3);
    m->addWidget(new QLabel(QStringLiteral("(mm)"), members), 3, 4);
    m->addWidget(new QLabel(QStringLiteral("（ 主鉄筋 ： D16　×"), members), 4, 0);
    bars_ = list("ComboBPHonsuu");
    m->addWidget(bars_, 4, 1);
    m->addWidget(new QLabel(QStringLiteral("本　)"), members), 4, 2);
    top->addWidget(members);

    addButtons(*top, QStringLiteral("反力体設定"));

    // Only the user's choices arrive through `activated`; the load calls the
    // handlers itself.
    connect(rcB_, &QComboBox::activated, this, &frmCalcGRASP::rcSideChosen);
    connect(rcT_, &QComboBox::activated, this, &frmCalcGRASP::rcThicknessChosen);
    connect(bpB_, &QComboBox::activated, this, &frmCalcGRASP::bpSideChosen);
    connect(bpT_, &QComboBox::activated, this, &frmCalcGRASP::bpThicknessChosen);
    connect(bars_, &QComboBox::activated, this, &frmCalcGRASP::barCountChosen);

    // ---- load
    fill(rcB_, graspdialog::RcSideItems());
    fill(rcT_, graspdialog::RcThicknessItems());
    fill(bpT_, graspdialog::BasePlateThicknessItems());
    // Defaults come first, so that stored texts that are empty leave a usable first entry
    // standing. The bar count gets no default here and stays open until it is restored or the user
    // picks one.
    choose(rcB_, 0);
    choose(rcT_, 0);
    choose(bpT_, 0);
    showRcName();
    rebuildBasePlateSides();
    choose(bpB_, 0);

    // A stored Td of 0 was never entered: the box stays empty.
    if (rec_.SekkeiAnchor != 0.0f)
        SetNumberBoxValue(*td_, rec_.SekkeiAnchor);
    // Called by hand because the box is not connected yet. It also has to come before
    // percentChanged, so that a Tt worked out from the percentage is the one that remains.
    tdChanged();
    fraHosei_->setVisible(rec_.Hosei == 1);
    if (rec_.G_TL_X != 0)
        SetNumberBoxValue(*percent_, rec_.G_TL_X);
    percentChanged();
    // Any stored value other than 0 selects the second button, and the toggled handler then writes
    // the index back: a stored 2 becomes 1 in rec_.
    saku_[rec_.G_Type_Saku != 0 ? 1 : 0]->setChecked(true);

    // The stored members, each choice rebuilding the lists after it. A text
    // its list no longer offers is dropped, as a changed RC side drops it.
    restoreChoice(rcB_, stored.G_RC_B);
    restoreChoice(rcT_, stored.G_RC_t);
    restoreChoice(bpB_, stored.G_BP_B);
    restoreChoice(bpT_, stored.G_BP_t);
    // The bar count depends on the other members, so it is restored only when all five texts were
    // stored. With one of them empty, the user has to choose the count again.
    if (!stored.G_RC_B.empty() && !stored.G_RC_t.empty() && !stored.G_BP_B.empty() && !stored.G_BP_t.empty() &&
        !stored.G_TekkinNum.empty())
        restoreChoice(bars_, stored.G_TekkinNum);

    // Connected last, so that values the load puts into the boxes cannot reach the handlers a
    // second time.
    connect(td_, &widgets::NumberBox::changed, this, &frmCalcGRASP::tdChanged);
    connect(percent_, &widgets::NumberBox::changed, this, &frmCalcGRASP::percentChanged);
}

void frmCalcGRASP::fill(QComboBox* list, const std::vector<std::string>& items)
{
    list->clear();
    for (const std::string& item : items)
        list->addItem(tarvek::forms::qs(item));
    // Qt makes the first item current when items are added to an empty combo box. Resetting to -1
    // leaves the choice to the caller.
    list->setCurrentIndex(-1);
}

// Selects an entry and runs its handler as if the user had picked it, even if that entry was
// already current. An index outside the list is ignored, so asking for entry 0 of an empty list
// does nothing.
void frmCalcGRASP::choose(QComboBox* list, int index)
{
    if (index < 0 || index >= list->count())
        return;
    list->setCurrentIndex(index);
    if (list == rcB_)
        rcSideChosen();
    else if (list == rcT_)
        rcThicknessChosen();
    else if (list == bpB_)
        bpSideChosen();
    else if (list == bpT_)
        bpThicknessChosen();
    else if (list == bars_)
        barCountChosen();
}

// Looks the wanted text up among the current items and chooses it through choose(), which carries
// the change on to the dependent lists. An empty text leaves the list untouched. The calls cannot
// loop, since each handler only rebuilds lists further down the chain.
void frmCalcGRASP::restoreChoice(QComboBox* list, const std::string& wanted)
{
    if (wanted.empty())
        return;
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->itemText(i).toStdString());
    if (const std::optional<int> at = graspdialog::KeepChoice(items, wanted)) {
        choose(list, *at);
        return;
    }
    // Not offered any more: nothing stays chosen.
    list->setCurrentIndex(-1);
    // setCurrentIndex does not emit activated, so no handler runs here; the record's text and the
    // shown plate name are brought in line by hand.
    if (list == bpB_) {
        rec_.G_BP_B.clear();
        showBpName();
    } else if (list == bars_) {
        rec_.G_TekkinNum.clear();
    }
}

void frmCalcGRASP::rcSideChosen()
{
    rec_.G_RC_B = text(rcB_);
    showRcName();
    rebuildBasePlateSides();
}

void frmCalcGRASP::rcThicknessChosen()
{
    rec_.G_RC_t = text(rcT_);
    showRcName();
}

void frmCalcGRASP::bpSideChosen()
{
    rec_.G_BP_B = text(bpB_);
    showBpName();
    rebuildBarCounts();
}

void frmCalcGRASP::bpThicknessChosen()
{
    rec_.G_BP_t = text(bpT_);
    showBpName();
}

void frmCalcGRASP::barCountChosen()
{
    const std::string count = text(bars_);
    // The text goes through a number and back, so the record holds plain integer digits: "08"
    // would be stored as "8". No choice is stored as empty text, not as "0".
    rec_.G_TekkinNum = count.empty() ? std::string() : std::to_string(static_cast<int>(number(count)));
}

void frmCalcGRASP::rebuildBasePlateSides()
{
    // Must be read before fill(), which empties the list and with it the current choice.
    const std::string remembered = text(bpB_);
    fill(bpB_, graspdialog::BasePlateSideItems(number(text(rcB_))));
    rec_.G_BP_B.clear();
    restoreChoice(bpB_, remembered);
    // When nothing was remembered, restoreChoice returns at once without touching the name, so it
    // is refreshed here for the open choice.
    if (bpB_->currentIndex() < 0)
        showBpName();
}

void frmCalcGRASP::rebuildBarCounts()
{
    // Without a result for this pair of sides, the list, its choice and the count in the record
    // all stay as they were.
    const auto items = graspdialog::BarCountItems(number(text(rcB_)), number(text(bpB_)));
    if (!items)
        return;
    const std::string remembered = text(bars_);
    fill(bars_, *items);
    rec_.G_TekkinNum.clear();
    restoreChoice(bars_, remembered);
}

void frmCalcGRASP::showRcName()
{
    const std::string side = text(rcB_);
    const std::string thickness = text(rcT_);
    rcName_->setText(side.empty() || thickness.empty()
                         ? QString()
                         : tarvek::forms::qs(mSubHanryoku::MakeRCPlateName(side, thickness)));
    lblRC_->setText(tarvek::forms::qs(graspdialog::DimensionLabel(side, thickness)));
}

void frmCalcGRASP::showBpName()
{
    const std::string side = text(bpB_);
    const std::string thickness = text(bpT_);
    bpName_->setText(side.empty() || thickness.empty()
                         ? QString()
                         : tarvek::forms::qs(mSubHanryoku::MakeBasePlateName(side, thickness)));
    lblBP_->setText(tarvek::forms::qs(graspdialog::DimensionLabel(side, thickness)));
}

void frmCalcGRASP::tdChanged()
{
    const std::optional<double> v = td_->value();
    // An empty box is passed on as "no value", which keeps it distinct from an entered 0. This
    // call comes first because the corrected force and the tension load below are both taken from
    // the updated rec_.
    TakeDesignForce(rec_, v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt, lib_.State().UnitType);
    if (const std::optional<float> shown = ShownCorrectedForce(rec_))
        SetNumberBoxValue(*tdDash_, *shown);
    else
        tdDash_->clear();
    showTensionLoad(graspdialog::TensionLoadAfterForce(rec_, lib_.State().UnitType));
}

void frmCalcGRASP::percentChanged()
{
    const std::optional<double> v = percent_->value();
    // The percentage is kept as a whole number and the cast cuts off decimals, so 33.7 is stored
    // as 33. An empty box is stored as 0, which the load takes as "not set" and does not put into
    // the box.
    rec_.G_TL_X = v ? static_cast<std::int16_t>(*v) : std::int16_t{0};
    showTensionLoad(graspdialog::TensionLoadAfterPercentage(rec_, lib_.State().UnitType));
}

void frmCalcGRASP::showTensionLoad(std::optional<float> tt)
{
    // No load worked out: Tt keeps what it had.
    if (tt) {
        rec_.G_TL = *tt;
        SetNumberBoxValue(*tt_, *tt);
    }
}

void frmCalcGRASP::cmdCalc_Click()
{
    // A returned text is the message to show; in that case nothing is stored and no result window
    // opens.
    if (const auto failure = graspdialog::CheckBeforeCalc(lib_.State().HanInf.Kyoyou[6], text(bpB_), text(bars_))) {
        Message message;
        message.text = *failure;
        message.icon = MessageIcon::Information;
        lib_.Sink().show(message);
        return;
    }
    storeAroundResult([this] {
        // The exception is caught inside the callback, so storeAroundResult sees a normal return
        // even when the calculation fails with a std::exception.
        try {
            GraspRow choice;
            choice.RCName = rcName_->text().toStdString();
            choice.RC_B = number(text(rcB_));
            choice.RC_t = number(text(rcT_));
            choice.BPName = bpName_->text().toStdString();
            choice.BP_B = number(text(bpB_));
            choice.BP_t = number(text(bpT_));
            const auto& lower = lib_.State().GraspMembers.LowerBasePlateTable;
            // Uses the same two-way reading of the drill choice as the radio buttons: 0 takes the
            // first row, anything else the second. If the table is too short, as with one row and
            // choice 1, the two fields keep the defaults of GraspRow.
            const std::size_t row = rec_.G_Type_Saku != 0 ? 1 : 0;
            if (row < lower.size()) {
                choice.ShikiitaName = lower[row].Name;
                choice.ShikiitaHen = lower[row].Hen;
            }
            choice.TekkinNum = static_cast<std::int16_t>(number(text(bars_)));
            // The result window is given only the library, so the choice has to be stored there
            // first.
            lib_.StoreGraspWorkFields(choice);
            windows_.ShowGraspResult(lib_);
        } catch (const std::exception& e) {
            Message message;
            message.text = std::string("計算できませんでした。\n") + e.what();
            message.icon = MessageIcon::Critical;
            lib_.Sink().show(message);
        }
    });
}

} // namespace tarvek::reaction::forms
