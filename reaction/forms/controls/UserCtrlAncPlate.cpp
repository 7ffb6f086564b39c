/*
 * Builds and runs the page that checks an anchor plate by one of four rules. An edit or a choice
 * is written to rec_, then refresh passes rec_ to RefreshPlatePage and hands the returned view to
 * showView, so the widgets follow the record. filling_ marks the times when code sets the widgets,
 * and the handlers for boxes and radio buttons do nothing while it is set. The control names and
 * indexes given in the build methods are the keys that StorePlateBox and the views use, so they
 * cannot be changed on one side alone.
 */
#include "reaction/forms/controls/UserCtrlAncPlate.h"

#include "common/forms/QtText.h"
#include "common/vbformat.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/controls/ControlFigures.h"
#include "reaction/forms/controls/PageKit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

QLabel* Text(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

QLabel* Shown(QWidget* parent, const QString& name, int index = -1)
{
    auto* label = new QLabel(parent);
    NameControl(*label, name, index);
    label->setMinimumWidth(60);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// One row of a rule's frame: caption, box, unit.
void Row(QGridLayout& g, int row, QWidget* parent, const QString& caption, QWidget* field, const QString& unit)
{
    g.addWidget(Text(parent, caption), row, 0);
    g.addWidget(field, row, 1);
    g.addWidget(Text(parent, unit), row, 2);
}

// Rules 0, 1 and 2 start with images 1, 3 and 5; rule 3 takes the annular plate image instead. A
// view can change the number later through the picture's name and index.
FigureBox* Figure(QWidget* parent, int index)
{
    auto* figure = new FigureBox(&figures::PaintAnchorPlate, parent);
    NameControl(*figure, QStringLiteral("PicPlate"), index);
    figure->setImage(index < 3 ? 1 + 2 * index : figures::kAnnularPlateImage);
    return figure;
}

} // namespace

UserCtrlAncPlate::UserCtrlAncPlate(clsHanryoku& lib, QWidget* parent)
    : CheckPageBase(lib, QStringLiteral("UserCtrlAncPlate"), parent)
{
    build();
}

// Makes a number box and, when it is editable, ties it to rec_: a change stores the value under
// the box's id and refreshes the page around it. Display boxes get no connection, since their
// values come only from the view.
widgets::NumberBox* UserCtrlAncPlate::box(QWidget* parent, const char* name, int index, const char* format,
                                          double minimum, double maximum, bool editable)
{
    widgets::NumberBox* b = MakeNumberBox(parent, QString::fromLatin1(name), index, QString::fromLatin1(format),
                                          minimum, maximum, editable);
    if (editable) {
        // Captured by value, because the handler runs long after this call has returned.
        const checkpages::ControlId id{name, index};
        connect(b, &widgets::NumberBox::changed, this, [this, b, id] {
            if (filling_)
                return;
            checkpages::StorePlateBox(rec_, id, b->value());
            refresh(b);
        });
    }
    return b;
}

// Lays out the head row, the two choice frames and the four rule frames, once, from the
// constructor. No record is read here; the state comes with SetDataUserCtrlAncPlate or when the
// page is shown.
void UserCtrlAncPlate::build()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    chkCalcPlate_ = new QCheckBox(QStringLiteral("アンカープレートを検討する"), this);
    chkCalcPlate_->setObjectName(QStringLiteral("ChkCalcPlate"));
    cmdU_ = new QPushButton(QStringLiteral("参考値"), this);
    cmdU_->setObjectName(QStringLiteral("CmdU"));
    head->addWidget(chkCalcPlate_);
    head->addStretch();
    head->addWidget(cmdU_);
    top->addLayout(head);

    auto* choices = new QHBoxLayout;
    frameType_ = new QGroupBox(QStringLiteral("プレート検討式の選択"), this);
    frameType_->setObjectName(QStringLiteral("FrameType"));
    auto* t = new QVBoxLayout(frameType_);
    auto* ruleGroup = new QButtonGroup(frameType_);
    const std::array<QString, 4> rules{QStringLiteral("日本アンカー協会"), QStringLiteral("SEEEグランドアンカー研究会"),
                                       QStringLiteral("KTB協会"), QStringLiteral("SSLアンカー協会")};
    for (int i = 0; i < 4; ++i) {
        optPPlate_[i] = new QRadioButton(rules[i], frameType_);
        NameControl(*optPPlate_[i], QStringLiteral("optPPlate"), i);
        ruleGroup->addButton(optPPlate_[i], i);
        t->addWidget(optPPlate_[i]);
        connect(optPPlate_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of rule toggles two buttons, the one released and the one pressed. Only the
            // pressed one may write its index, and a selection made while filling must not write
            // at all.
            if (!on || filling_)
                return;
            rec_.PPlate = static_cast<std::int16_t>(i);
            refresh();
        });
    }
    choices->addWidget(frameType_);

    frameSigmasa_ = new QGroupBox(QStringLiteral("プレートの許容曲げ応力度(σsa)"), this);
    frameSigmasa_->setObjectName(QStringLiteral("FrameSigmasa"));
    auto* s = new QGridLayout(frameSigmasa_);
    auto* stressGroup = new QButtonGroup(frameSigmasa_);
    const std::array<QString, 2> terms{QStringLiteral("長期"), QStringLiteral("短期")};
    for (int i = 0; i < 2; ++i) {
        optPKyoyou_[i] = new QRadioButton(terms[i], frameSigmasa_);
        NameControl(*optPKyoyou_[i], QStringLiteral("optPKyoyou"), i);
        stressGroup->addButton(optPKyoyou_[i], i);
        lblSigmasa_[i] = Shown(frameSigmasa_, QStringLiteral("LblSigmasa"), i);
        // The unit is split over two labels: entries 0 and 1 hold the text with a gap, entries 2
        // and 3 the small raised 2 of the same row. For i = 1 these are labels 1 and 3.
        lblTani_[i] = new QLabel(QStringLiteral("(N/mm  )"), frameSigmasa_);
        NameControl(*lblTani_[i], QStringLiteral("LblTani"), i);
        lblTani_[i + 2] = new QLabel(QStringLiteral("2"), frameSigmasa_);
        NameControl(*lblTani_[i + 2], QStringLiteral("LblTani"), i + 2);
        QFont small = lblTani_[i + 2]->font();
        small.setPointSizeF(small.pointSizeF() * 0.7);
        lblTani_[i + 2]->setFont(small);
        lblTani_[i + 2]->setAlignment(Qt::AlignTop);
        s->addWidget(optPKyoyou_[i], i, 0);
        s->addWidget(lblSigmasa_[i], i, 1);
        s->addWidget(lblTani_[i], i, 2);
        s->addWidget(lblTani_[i + 2], i, 3);
        connect(optPKyoyou_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || filling_)
                return;
            rec_.PKyoyou = static_cast<std::int16_t>(i);
            refresh();
        });
    }
    s->setColumnStretch(4, 1);
    s->setHorizontalSpacing(2);
    choices->addWidget(frameSigmasa_);
    top->addLayout(choices);

    // The four rule frames share one place; only the chosen rule's shows.
    auto* frames = new QWidget(this);
    auto* stack = new QGridLayout(frames);
    stack->setContentsMargins(0, 0, 0, 0);
    // The position in this array is also the button index and the value of rec_.PPlate, so the
    // order of the four calls matters.
    fraAPlate_ = {buildRule0(), buildRule1(), buildRule2(), buildRule3()};
    for (int i = 0; i < 4; ++i) {
        fraAPlate_[i]->setParent(frames);
        NameControl(*fraAPlate_[i], QStringLiteral("fraAPlate"), i);
        stack->addWidget(fraAPlate_[i], 0, 0);
    }
    top->addWidget(frames);
    top->addStretch();

    // clicked is emitted for the user's action but not for setChecked, so showPage can tick the
    // box without writing PIsCalc or running enable twice.
    connect(chkCalcPlate_, &QCheckBox::clicked, this, [this](bool ticked) {
        rec_.PIsCalc = ticked ? -1 : 0;
        enable(ticked);
    });
    connect(cmdU_, &QPushButton::clicked, this, &UserCtrlAncPlate::CmdU_Click);
}

// Builds the frame of rule 0, where the chosen thickness is the only input. By the captions, Px =
// 100000 N and D1 = 100 mm give M = 2500000 N・mm; with u = 200 mm and σsa = 140 N/mm² the required
// thickness is √(15000000 / 28000), about 23.1 mm.
QGroupBox* UserCtrlAncPlate::buildRule0()
{
    auto* f = new QGroupBox(QStringLiteral("日本アンカー協会"), this);
    auto* g = new QGridLayout(f);
    Row(*g, 0, f, QStringLiteral("プレート幅　u ＝"), box(f, "imnAPHaba", 0, "####0;;", -99999, 99999, false),
        QStringLiteral("(mm)"));
    Row(*g, 1, f, QStringLiteral("アンカー箱抜径　D1 ＝"), box(f, "imnAPHako", 0, "####0;;", -99999, 99999, false),
        QStringLiteral("(mm)"));
    g->addWidget(Text(f, QStringLiteral("プレートを二方向の梁と考えると")), 2, 0, 1, 3);
    auto* shiki = Shown(f, QStringLiteral("LblTdShiki"), 0);
    shiki->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Row(*g, 3, f, QString(), shiki, QString());
    Row(*g, 4, f, QStringLiteral("Px ＝"), box(f, "imnAPPx", 0, "#####0;;", -999999, 999999, false),
        QStringLiteral("(N)"));
    Row(*g, 5, f, QStringLiteral("曲げモーメント　M ＝ Px・D1／4 ＝"),
        box(f, "imnAPM", 0, "#######0;;", -99999999, 99999999, false), QStringLiteral("(N・mm)"));
    Row(*g, 6, f, QStringLiteral("プレートの必要厚さ　t' ＝ √(6・M／(u・σsa)) ＝"),
        box(f, "imnAPHAtsusa", 0, "###0.0;;", 0, 9999.9, false), QStringLiteral("(mm)"));
    Row(*g, 7, f, QStringLiteral("したがって、　t ＝"), box(f, "imnPAtsusa", 0, "##0;;", 0, 999, true),
        QStringLiteral("(mm)"));
    // The figure stands beside all eight rows, so a row added above needs a larger span here.
    g->addWidget(Figure(f, 0), 0, 3, 8, 1);
    return f;
}

// Takes the nut and hole diameters as inputs besides the thickness. The moment and the required
// thickness are text labels here, not number boxes, so the view has to supply them among its
// labels. In the caption's formula the hole reduces the width: u = 200 and c = 60 leave 140 mm.
QGroupBox* UserCtrlAncPlate::buildRule1()
{
    auto* f = new QGroupBox(QStringLiteral("SEEEグランドアンカー協会"), this);
    auto* g = new QGridLayout(f);
    Row(*g, 0, f, QStringLiteral("プレート幅　u ＝"), box(f, "imnAPHaba", 1, "####0;;", 0, 99999, false),
        QStringLiteral("(mm)"));
    Row(*g, 1, f, QStringLiteral("アンカー箱抜径　D1 ＝"), box(f, "imnAPHako", 1, "####0;;", 0, 99999, false),
        QStringLiteral("(mm)"));
    Row(*g, 2, f, QStringLiteral("ナットの径　D2 ＝"), box(f, "imnAPNut", 1, "####0;;", 0, 999, true),
        QStringLiteral("(mm)"));
    Row(*g, 3, f, QStringLiteral("プレートの孔径　c ＝"), box(f, "imnAPAna", 1, "####0;;", 0, 999, true),
        QStringLiteral("(mm)"));
    auto* shiki = Shown(f, QStringLiteral("LblTdShiki"), 1);
    shiki->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Row(*g, 4, f, QString(), shiki, QString());
    Row(*g, 5, f, QStringLiteral("Px ＝"), box(f, "imnAPPx", 1, "#####0;;", 0, 999999, false), QStringLiteral("(N)"));
    Row(*g, 6, f, QStringLiteral("M ＝ Px・(D1－D2)／2 ＝"), Shown(f, QStringLiteral("LblAPM1")),
        QStringLiteral("(N・mm)"));
    Row(*g, 7, f, QStringLiteral("t' ＝ √(6・M／((u－c)・σsa)) ＝"), Shown(f, QStringLiteral("LblAPHAtsusa1")),
        QStringLiteral("(mm)"));
    auto* comment = Shown(f, QStringLiteral("LbltdashComment"));
    comment->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(comment, 8, 0, 1, 3);
    // Without the ";;" ending a thickness of 0 is shown as 0, where rule 0 leaves its box empty.
    Row(*g, 9, f, QStringLiteral("したがって、　t ＝"), box(f, "imnPAtsusa", 1, "##0", 0, 999, true),
        QStringLiteral("(mm)"));
    g->addWidget(Figure(f, 1), 0, 3, 10, 1);
    return f;
}

// Here the plate thickness is an input and the stresses are set against their allowables, instead
// of a required thickness being shown. This is the only rule frame in which the plate width can be
// edited.
QGroupBox* UserCtrlAncPlate::buildRule2()
{
    auto* f = new QGroupBox(QStringLiteral("KTB"), this);
    auto* g = new QGridLayout(f);
    Row(*g, 0, f, QStringLiteral("プレート幅　u ＝"), box(f, "imnAPHaba", 2, "###0", 0, 2000, true),
        QStringLiteral("(mm)"));
    Row(*g, 1, f, QStringLiteral("アンカー箱抜径　D1 ＝"), box(f, "imnAPHako", 2, "###0", 0, 9999, false),
        QStringLiteral("(mm)"));
    Row(*g, 2, f, QStringLiteral("プレートの孔径　c ＝"), box(f, "imnAPAna", 2, "##0", 0, 999, true),
        QStringLiteral("(mm)"));
    Row(*g, 3, f, QStringLiteral("アンカーヘッド・ナットの径　D2 ＝"), box(f, "imnAPNut", 2, "###0", 0, 9999, true),
        QStringLiteral("(mm)"));
    Row(*g, 4, f, QStringLiteral("プレートの厚さ　t ＝"), box(f, "imnAPAtsusa", 2, "##0", 0, 999, true),
        QStringLiteral("(mm)"));
    auto* result = new QGroupBox(f);
    auto* r = new QGridLayout(result);
    r->addWidget(Text(result, QStringLiteral("せん断応力度　τ ＝")), 0, 0);
    // For imnAPSs and lblAPok, index 2 is the shear line and index 3 the bending line; the index
    // does not stand for the rule here.
    r->addWidget(box(result, "imnAPSs", 2, "#####0.0", 0, 999999.9, false), 0, 1);
    r->addWidget(Text(result, QStringLiteral("(N/m㎡)　≦ τsa ＝")), 0, 2);
    r->addWidget(box(result, "imnAPTsa", -1, "####0.0;;", 0, 99999.9, false), 0, 3);
    r->addWidget(Text(result, QStringLiteral("(N/m㎡)　→")), 0, 4);
    r->addWidget(Shown(result, QStringLiteral("lblAPok"), 2), 0, 5);
    r->addWidget(Text(result, QStringLiteral("曲げ応力度　σ ＝")), 1, 0);
    r->addWidget(box(result, "imnAPSs", 3, "#####0.0;;", 0, 999999.9, false), 1, 1);
    r->addWidget(Text(result, QStringLiteral("(N/m㎡)　≦ σsa ＝")), 1, 2);
    r->addWidget(box(result, "imnAPSsa", -1, "####0.0;;", 0, 99999.9, false), 1, 3);
    r->addWidget(Text(result, QStringLiteral("(N/m㎡)　→")), 1, 4);
    r->addWidget(Shown(result, QStringLiteral("lblAPok"), 3), 1, 5);
    auto* comment = new QLabel(QStringLiteral("※ D1≦D2より、曲げ応力度は発生しない。"), result);
    comment->setObjectName(QStringLiteral("LblComment"));
    r->addWidget(comment, 2, 0, 1, 6);
    g->addWidget(result, 5, 0, 1, 4);
    g->addWidget(Figure(f, 2), 0, 3, 5, 1);
    return f;
}

// Several boxes of this rule have names of their own with index -1 instead of a shared name with
// index 3, so their ids differ in form from those of the other frames. The moments and the verdict
// are labels, and the chosen thickness sits in the result frame, right below the required one.
QGroupBox* UserCtrlAncPlate::buildRule3()
{
    auto* f = new QGroupBox(QStringLiteral("SSLアンカー協会"), this);
    auto* g = new QGridLayout(f);
    Row(*g, 0, f, QStringLiteral("プレート幅　u ＝"), box(f, "imnAPHaba", 3, "####0;;", -99999, 99999, false),
        QStringLiteral("(mm)"));
    Row(*g, 1, f, QStringLiteral("アンカー箱抜径　D1 ＝"), box(f, "imnAPHakonuki", -1, "####0;;", -99999, 99999, false),
        QStringLiteral("(mm)"));
    Row(*g, 2, f, QStringLiteral("プレートの孔径　c ＝"), box(f, "imnAPSSLAPAna", -1, "###0;;", 0, 2000, true),
        QStringLiteral("(mm)"));
    Row(*g, 3, f, QStringLiteral("プレートのポアソン比　νs ＝"), box(f, "imnAPPoason", -1, "0.00;;", 0, 9.99, true),
        QString());
    Row(*g, 4, f, QStringLiteral("分布荷重の作用範囲　l ＝"), box(f, "imnAPSayou", -1, "###0;;", 0, 2000, true),
        QStringLiteral("(mm)"));
    auto* result = new QGroupBox(f);
    auto* r = new QGridLayout(result);
    r->addWidget(Text(result, QStringLiteral("半径方向の最大曲げモーメント　(Mr)max ＝")), 0, 0);
    r->addWidget(Shown(result, QStringLiteral("LblMr")), 0, 1);
    r->addWidget(Text(result, QStringLiteral("(N・mm/mm)　r ＝")), 0, 2);
    r->addWidget(Shown(result, QStringLiteral("LblMr_r")), 0, 3);
    r->addWidget(Text(result, QStringLiteral("(mm)")), 0, 4);
    r->addWidget(Text(result, QStringLiteral("円周方向の最大曲げモーメント　(Mt)max ＝")), 1, 0);
    r->addWidget(Shown(result, QStringLiteral("LblMt")), 1, 1);
    r->addWidget(Text(result, QStringLiteral("(N・mm/mm)　r ＝")), 1, 2);
    r->addWidget(Shown(result, QStringLiteral("LblMt_r")), 1, 3);
    r->addWidget(Text(result, QStringLiteral("(mm)")), 1, 4);
    r->addWidget(Text(result, QStringLiteral("※　r = プレートの抜き穴中心からの距離")), 2, 0, 1, 5);
    r->addWidget(Text(result, QStringLiteral("(Mr)max  > (Mt)max  より")), 3, 0, 1, 5);
    r->addWidget(Text(result, QStringLiteral("最大曲げモーメント 　Mmax = ")), 4, 0);
    r->addWidget(Shown(result, QStringLiteral("LblMmax")), 4, 1);
    r->addWidget(Text(result, QStringLiteral("(N・mm/mm)")), 4, 2);
    r->addWidget(Text(result, QStringLiteral("必要板厚　h' ＝")), 5, 0);
    r->addWidget(Shown(result, QStringLiteral("LblAtusa")), 5, 1);
    r->addWidget(Text(result, QStringLiteral("(mm)")), 5, 2);
    r->addWidget(Text(result, QStringLiteral("したがって、　h ＝")), 6, 0);
    r->addWidget(box(result, "imnAPAtsusa", 3, "###0", 0, 2000, true), 6, 1);
    r->addWidget(Text(result, QStringLiteral("(mm)　→")), 6, 2);
    r->addWidget(Shown(result, QStringLiteral("LblSSLHantei")), 6, 3);
    g->addWidget(result, 5, 0, 1, 4);
    g->addWidget(Figure(f, 3), 0, 3, 5, 1);
    return f;
}

// Selects the radio buttons with filling_ set, so that the stored choices are not written back. A
// PKyoyou other than 0 selects the second button; a PPlate outside 0 to 3 leaves the rule buttons
// as they are.
void UserCtrlAncPlate::SetDataUserCtrlAncPlate()
{
    filling_ = true;
    optPKyoyou_[rec_.PKyoyou == 0 ? 0 : 1]->setChecked(true);
    if (rec_.PPlate >= 0 && rec_.PPlate <= 3)
        optPPlate_[rec_.PPlate]->setChecked(true);
    filling_ = false;
    showPage();
}

// Going through showPage at each appearance takes up whatever changed in rec_ or the tables while
// the page was hidden.
void UserCtrlAncPlate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showPage();
}

void UserCtrlAncPlate::showPage()
{
    // The two allowables are read straight from the first table row and not through the view, so
    // they are filled in even when the check is off. A value of 140 reads 140.0.
    const auto& ss400 = lib_.State().Tables.SteelAllowableSS400;
    lblSigmasa_[0]->setText(tarvek::forms::qs(vb::Format(ss400[0].SIValue1, "0.0")));
    lblSigmasa_[1]->setText(tarvek::forms::qs(vb::Format(ss400[0].SIValue2, "0.0")));
    const bool on = rec_.PIsCalc != 0;
    chkCalcPlate_->setChecked(on);
    enable(on);
}

// Switches the inputs on or off together. Turning on goes through refresh, whose view brings the
// chosen rule's frame back; turning off hides all four frames and recalculates nothing, leaving
// the inputs in rec_ as they are.
void UserCtrlAncPlate::enable(bool on)
{
    frameSigmasa_->setEnabled(on);
    frameType_->setEnabled(on);
    for (QRadioButton* o : optPPlate_)
        o->setEnabled(on);
    for (QRadioButton* o : optPKyoyou_)
        o->setEnabled(on);
    for (QLabel* l : lblSigmasa_)
        l->setEnabled(on);
    for (QLabel* l : lblTani_)
        l->setEnabled(on);
    cmdU_->setVisible(on);
    if (on) {
        refresh();
    } else {
        for (QGroupBox* f : fraAPlate_)
            f->setVisible(false);
    }
}

// Recalculates from rec_ and the tables and puts the result on the page. typing names a box to be
// left alone; it stays null after a choice or a catalogue pick, when each box in the view may be
// rewritten.
void UserCtrlAncPlate::refresh(const QWidget* typing)
{
    showView(checkpages::RefreshPlatePage(rec_, lib_.State().Tables, lib_.State().UnitType), typing);
}

// An empty pick changes nothing. Otherwise the thickness, the hole and nut diameters and the set
// type go into rec_, and the refresh without a box lets the new numbers appear.
void UserCtrlAncPlate::CmdU_Click()
{
    const std::optional<PlateNutPick> pick = pickPlateNut(2);
    if (!pick)
        return;
    checkpages::TakeCataloguePlate(rec_, pick->t, pick->c, pick->d2, pick->setType);
    refresh();
}

} // namespace tarvek::reaction::forms
