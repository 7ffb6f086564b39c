/*
 * Shows two modal explanation dialogs: one whose rule text follows the literature source picked in
 * a list, the other with a fixed picture and formula. The constructors add their content to the
 * ExplanationWindow, and the static ShowForm functions run a dialog on the stack and return when
 * it is closed. One table feeds both the list and its handler, so a list position is also the
 * index of the table entry.
 */
#include "reaction/forms/controls/frmStirrup.h"

#include "reaction/forms/controls/ControlFigures.h"
#include "reaction/forms/controls/PageKit.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

struct StirrupSource {
    const char* name;
    const char* rule;
    const char* reference;
    const char* page;
};

constexpr std::array<StirrupSource, 2> kSources{{
    {"(社)日本道路協会",
     "計算上せん断補強鉄筋を配置する必要がある場合、せん断\n補強鉄筋の間隔は、はりの有効高の1/"
     "2以下かつ300mm以下\nとする。",
     "参考文献：道路橋示方書・同解説 Ⅳ下部構造編", "平成24年3月 P198"},
    {"(一社)全国特定法面保護協会",
     "吹付枠工にグラウンドアンカー工を併用する場合は、スター\nラップを配置することを原則とする。\n"
     "スターラップの間隔は、有効高さ程度以下とし、最小間隔は\n施工性・充填性を考慮して250mm程度とするのがよい。",
     "参考文献：のり枠工の設計・施工指針 (改訂版第3版)", "平成25年10月 P60"},
}};

} // namespace

frmStirrup::frmStirrup(QWidget* parent) : ExplanationWindow(QStringLiteral("スターラップについて"), parent)
{
    setObjectName(QStringLiteral("frmStirrup"));
    cmbBunken_ = new QComboBox(this);
    cmbBunken_->setObjectName(QStringLiteral("CmbBunken"));
    for (const StirrupSource& s : kSources)
        cmbBunken_->addItem(QString::fromUtf8(s.name));
    // Puts the list above everything else in the window. This relies on the base window having a
    // vertical box layout; with another kind the cast gives null and the list is not placed.
    if (auto* top = qobject_cast<QVBoxLayout*>(layout()))
        top->insertWidget(0, cmbBunken_);
    addPicture(figures::StirrupBeamPicture());
    picArea_ = addText(QString());
    picArea_->setObjectName(QStringLiteral("PicArea"));
    picArea_->setFrameShape(QFrame::Box);
    picArea_->setMargin(8);
    for (int i = 0; i < 2; ++i) {
        lblBunken_[i] = addText(QString());
        NameControl(*lblBunken_[i], QStringLiteral("LblBunken"), i);
        lblBunken_[i]->setAlignment(Qt::AlignRight);
    }
    // Connected before the choice is made, so that choosing entry 1 fills the empty labels through
    // CmbBunken_Click. Adding the first name already made entry 0 current, so this is a real
    // change and sends the signal.
    connect(cmbBunken_, &QComboBox::currentIndexChanged, this, &frmStirrup::CmbBunken_Click);
    cmbBunken_->setCurrentIndex(1);
}

void frmStirrup::ShowForm(QWidget* parent)
{
    frmStirrup dialog(parent);
    dialog.exec();
}

void frmStirrup::CmbBunken_Click(int position)
{
    // A combo box reports -1 when nothing is chosen, which must not be used as an index.
    if (position < 0 || position >= static_cast<int>(kSources.size()))
        return;
    const StirrupSource& s = kSources[static_cast<std::size_t>(position)];
    picArea_->setText(QString::fromUtf8(s.rule));
    lblBunken_[0]->setText(QString::fromUtf8(s.reference));
    lblBunken_[1]->setText(QString::fromUtf8(s.page));
}

DlgHaitiLen::DlgHaitiLen(QWidget* parent) : ExplanationWindow(QStringLiteral("鉄筋の配置長"), parent)
{
    setObjectName(QStringLiteral("DlgHaitiLen"));
    addPicture(figures::PlacementLengthPicture());
    addText(QStringLiteral("※芯かぶりから計算する場合は、以下の式による。"));
    // With a beam of 300, a centre cover of 50 and a bar of 16 this gives 300 - 100 + 16 = 216.
    // The cover runs to the bar centre, so half a diameter is added on each side.
    addText(QStringLiteral("鉄筋の配置長 ＝ 梁幅 － 芯かぶり × 2 ＋ 鉄筋径"));
}

void DlgHaitiLen::ShowForm(QWidget* parent)
{
    DlgHaitiLen dialog(parent);
    dialog.exec();
}

} // namespace tarvek::reaction::forms
