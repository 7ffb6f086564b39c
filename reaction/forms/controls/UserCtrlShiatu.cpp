/*
 * Builds the bearing-stress page and keeps its controls in step with two records, rec_ and rec2_.
 * Typing in the D1 and u boxes stores the value straight away, but the check runs only when the
 * box is left; radio buttons and catalogue picks run it at once. refresh puts the full view on the
 * page, while showPlateShape applies just the formula frames and the picture. filling_ must be set
 * around a selection made by code, or the handlers take it for the user's and write it to the
 * records.
 */
#include "reaction/forms/controls/UserCtrlShiatu.h"

#include "common/forms/QtText.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/controls/CheckPageLookups.h"
#include "reaction/forms/controls/ControlFigures.h"
#include "reaction/forms/controls/PageKit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

QLabel* Caption(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

// The name and index are how a view finds the label to put its text in, so they have to agree with
// the ids the view uses.
QLabel* Result(QWidget* parent, const QString& name, int index)
{
    auto* label = new QLabel(parent);
    NameControl(*label, name, index);
    label->setMinimumWidth(70);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

} // namespace

UserCtrlShiatu::UserCtrlShiatu(clsHanryoku& lib, QWidget* parent)
    : CheckPageBase(lib, QStringLiteral("UserCtrlShiatu"), parent)
{
    build();
}

void UserCtrlShiatu::build()
{
    auto* top = new QVBoxLayout(this);

    auto* conditions = new QGroupBox(QStringLiteral("検討条件"), this);
    auto* c = new QGridLayout(conditions);
    // Both boxes take whole millimetres from 0 to 999, and 0 shows as an empty box.
    imND1_ = MakeNumberBox(conditions, QStringLiteral("imND1"), -1, QStringLiteral("##0;;"), 0, 999, true);
    imNu_ = MakeNumberBox(conditions, QStringLiteral("imNu"), -1, QStringLiteral("##0;;"), 0, 999, true);
    auto* cmdD1 = new QPushButton(QStringLiteral("参考値"), conditions);
    cmdD1->setObjectName(QStringLiteral("CmdD1"));
    auto* cmdU = new QPushButton(QStringLiteral("参考値"), conditions);
    cmdU->setObjectName(QStringLiteral("CmdU"));
    c->addWidget(Caption(conditions, QStringLiteral("アンカー箱抜径　D1 ＝")), 0, 0);
    c->addWidget(imND1_, 0, 1);
    c->addWidget(Caption(conditions, QStringLiteral("(mm)")), 0, 2);
    c->addWidget(cmdD1, 0, 3);
    c->addWidget(Caption(conditions, QStringLiteral("プレート幅　　　u ＝")), 1, 0);
    c->addWidget(imNu_, 1, 1);
    c->addWidget(Caption(conditions, QStringLiteral("(mm)")), 1, 2);
    c->addWidget(cmdU, 1, 3);

    auto* lblSigmack = new QLabel(conditions);
    lblSigmack->setObjectName(QStringLiteral("lblSigmack"));
    // This edit only displays: it is read only and takes no focus. ApplyPageView can fill it from
    // the view's labels, where a line edit is accepted as well as a QLabel.
    imTSigmack_ = new QLineEdit(conditions);
    imTSigmack_->setObjectName(QStringLiteral("imTSigmack"));
    imTSigmack_->setReadOnly(true);
    imTSigmack_->setAlignment(Qt::AlignRight);
    imTSigmack_->setFocusPolicy(Qt::NoFocus);
    imTSigmack_->setMaximumWidth(80);
    c->addWidget(lblSigmack, 2, 0);
    c->addWidget(imTSigmack_, 2, 1);
    c->addWidget(Caption(conditions, QStringLiteral("(N/mm²)")), 2, 2);
    auto* coment = new QLabel(QStringLiteral("※σck = f'ck とする"), conditions);
    coment->setObjectName(QStringLiteral("LblComent"));
    c->addWidget(coment, 3, 0, 1, 4);

    // The two area rules share one place: one section gives b1², two b1·b2.
    auto* areaCell = new QWidget(conditions);
    auto* areaGrid = new QGridLayout(areaCell);
    areaGrid->setContentsMargins(0, 0, 0, 0);
    const std::array<std::array<const char*, 2>, 2> areaTexts{{
        {"A ＝ b1²", "A ＝ b1² － π・D1²／4"},
        {"A ＝ b1・b2", "A ＝ b1・b2 － π・D1²／4"},
    }};
    // Each frame has its own button group, so each keeps one button selected, though both write
    // the same Type_Menseki. For f = 1 and i = 1 the button reads "A ＝ b1・b2 － π・D1²／4" and stores
    // 1.
    for (int f = 0; f < 2; ++f) {
        frameMensekiType_[f] = new QGroupBox(areaCell);
        NameControl(*frameMensekiType_[f], QStringLiteral("FrameMensekiType"), f);
        auto* l = new QVBoxLayout(frameMensekiType_[f]);
        auto* group = new QButtonGroup(frameMensekiType_[f]);
        // It has to be a reference, so that the buttons made below land in the member arrays that
        // SetDataUserCtrlShiatu uses.
        auto& options = f == 0 ? optMenseki1_ : optMenseki2_;
        for (int i = 0; i < 2; ++i) {
            options[i] = new QRadioButton(QString::fromUtf8(areaTexts[f][i]), frameMensekiType_[f]);
            NameControl(*options[i], f == 0 ? QStringLiteral("optMenseki1") : QStringLiteral("optMenseki2"), i);
            group->addButton(options[i], i);
            l->addWidget(options[i]);
            connect(options[i], &QRadioButton::toggled, this, [this, i](bool on) {
                if (!on || filling_)
                    return;
                rec_.Type_Menseki = static_cast<std::int16_t>(i);
                refresh();
            });
        }
        areaGrid->addWidget(frameMensekiType_[f], 0, 0);
    }
    c->addWidget(areaCell, 4, 0, 1, 4);

    auto* shape = new QGroupBox(QStringLiteral("プレート形状"), conditions);
    auto* s = new QHBoxLayout(shape);
    auto* shapeGroup = new QButtonGroup(shape);
    const std::array<QString, 2> shapeTexts{QStringLiteral("角形"), QStringLiteral("円形")};
    for (int i = 0; i < 2; ++i) {
        optPlateType_[i] = new QRadioButton(shapeTexts[i], shape);
        NameControl(*optPlateType_[i], QStringLiteral("OptPlateType"), i);
        shapeGroup->addButton(optPlateType_[i], i);
        s->addWidget(optPlateType_[i]);
        connect(optPlateType_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || filling_)
                return;
            setPlateType(static_cast<std::int16_t>(i));
            refresh();
        });
    }
    c->addWidget(shape, 5, 0, 1, 2);
    picPlate_ = new FigureBox(&figures::PaintBearingPlate, conditions);
    NameControl(*picPlate_, QStringLiteral("PicPlate"));
    c->addWidget(picPlate_, 0, 4, 6, 1);
    top->addWidget(conditions);

    auto* results = new QGroupBox(QStringLiteral("検討結果"), this);
    auto* r = new QGridLayout(results);
    r->addWidget(Caption(results, QStringLiteral("プレートの有効面積")), 0, 0, 1, 3);
    auto* formulaCell = new QWidget(results);
    auto* formulaGrid = new QGridLayout(formulaCell);
    formulaGrid->setContentsMargins(0, 0, 0, 0);
    const std::array<QString, 2> formulas{QStringLiteral("Aa ＝ u² － π・D1²／4 ＝"),
                                          QStringLiteral("Aa ＝ π・u²／4 － π・D1²／4 ＝")};
    // Both formulas sit in the same cell, and showPlateShape sets which one is visible. With u =
    // 200 and D1 = 100 the square plate gives 40000 - 7854 = 32146 mm² and the round one 31416 -
    // 7854 = 23562 mm².
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QFrame(formulaCell);
        NameControl(*frame, QStringLiteral("frmPlateshiki"), i);
        auto* fl = new QHBoxLayout(frame);
        fl->setContentsMargins(0, 0, 0, 0);
        fl->addWidget(new QLabel(formulas[i], frame));
        formulaGrid->addWidget(frame, 0, 0);
    }
    r->addWidget(formulaCell, 1, 0);
    r->addWidget(Result(results, QStringLiteral("LblAa"), -1), 1, 1);
    r->addWidget(Caption(results, QStringLiteral("(mm²)")), 1, 2);
    r->addWidget(Caption(results, QStringLiteral("許容支圧応力度")), 2, 0, 1, 3);
    r->addWidget(Caption(results, QStringLiteral("σba ＝ ( 0.25 ＋ 0.05 ･ A / Aa ) ･ σck ＝")), 3, 0);
    r->addWidget(Result(results, QStringLiteral("LblSigmaba"), 0), 3, 1);
    r->addWidget(Caption(results, QStringLiteral("(N/mm²)")), 3, 2);
    r->addWidget(Caption(results, QStringLiteral("σba ＝ 0.5 ･ σck  ＝")), 4, 0);
    r->addWidget(Result(results, QStringLiteral("LblSigmaba"), 1), 4, 1);
    r->addWidget(Caption(results, QStringLiteral("(N/mm²)")), 4, 2);
    r->addWidget(Caption(results, QStringLiteral("支圧応力度")), 5, 0, 1, 3);
    r->addWidget(Caption(results, QStringLiteral("σb  ＝ Td / Aa ＝")), 6, 0);
    r->addWidget(Result(results, QStringLiteral("LblSigmab"), 0), 6, 1);
    r->addWidget(Caption(results, QStringLiteral("(N/mm²)  ≦ σba ＝")), 6, 2);
    r->addWidget(Result(results, QStringLiteral("LblSigmab"), 1), 6, 3);
    r->addWidget(Caption(results, QStringLiteral("(N/mm²)  →")), 6, 4);
    auto* hantei = new QLabel(results);
    hantei->setObjectName(QStringLiteral("LblHantei"));
    hantei->setMinimumWidth(40);
    r->addWidget(hantei, 6, 5);
    top->addWidget(results);
    top->addStretch();

    // An emptied box is stored as 0. Only the record is updated here, so the results on the page
    // stay as they were until the leave check runs.
    connect(imNu_, &widgets::NumberBox::changed, this, [this] {
        if (!filling_)
            checkpages::SetSharedPlateWidth(rec_, static_cast<float>(imNu_->value().value_or(0)));
    });
    connect(imND1_, &widgets::NumberBox::changed, this, [this] {
        if (!filling_)
            checkpages::SetBoxOutDiameter(rec_, static_cast<float>(imND1_->value().value_or(0)));
    });
    // The result follows when the box is left, not at every keystroke.
    const auto refreshOnLeave = [this](widgets::NumberBox&) {
        refresh();
        // The answer is the same for every result: the verdict is shown on the page and does not
        // decide the leave check.
        return true;
    };
    imNu_->setLeaveCheck(refreshOnLeave);
    imND1_->setLeaveCheck(refreshOnLeave);
    connect(cmdD1, &QPushButton::clicked, this, &UserCtrlShiatu::CmdD1_Click);
    connect(cmdU, &QPushButton::clicked, this, &UserCtrlShiatu::CmdU_Click);
}

// Both option pairs are set from the one stored type, so that the two frames agree whichever is
// shown. For the area rule and the plate shape, a stored value other than 0 selects the second
// button.
void UserCtrlShiatu::SetDataUserCtrlShiatu()
{
    filling_ = true;
    const int menseki = rec_.Type_Menseki == 0 ? 0 : 1;
    optMenseki1_[menseki]->setChecked(true);
    optMenseki2_[menseki]->setChecked(true);
    optPlateType_[rec2_.PlateType == 0 ? 0 : 1]->setChecked(true);
    filling_ = false;
    showPlateShape();
    refresh();
}

// Runs the check and shows its view. The caption entry is taken out first because it is a title
// for the two area frames and the page has no control of that name; left in, it would count as a
// layout fault. When the view has no such entry, the titles keep their text.
void UserCtrlShiatu::refresh()
{
    checkpages::PageView view = checkpages::RefreshBearingPage(rec_, rec2_, lib_.State().UnitType);
    const auto caption = view.Labels.extract(checkpages::ControlId{"FrameMensekiTypeCaption", -1});
    showView(view);
    if (!caption.empty())
        for (QGroupBox* frame : frameMensekiType_)
            frame->setTitle(tarvek::forms::qs(caption.mapped().text));
}

// Copies only the visibility of the two formula frames and the pictures out of the full view. The
// boxes and labels of the partial view stay empty, so none of them is touched on the page.
void UserCtrlShiatu::showPlateShape()
{
    checkpages::PageView shape;
    const checkpages::PageView all = checkpages::ViewBearingPage(rec_, rec2_);
    for (int i = 0; i < 2; ++i)
        shape.Visible[{"frmPlateshiki", i}] = all.visible("frmPlateshiki", i);
    shape.Pictures = all.Pictures;
    showView(shape);
}

// Stores the shape and switches formula and picture, but does not run the check; the caller
// follows with refresh.
void UserCtrlShiatu::setPlateType(std::int16_t type)
{
    rec2_.PlateType = type;
    showPlateShape();
}

void UserCtrlShiatu::CmdD1_Click()
{
    // The lookup starts from the stored diameter and hands its choice back in the same variable.
    // When it returns false, the record is left as it was.
    float d1 = rec_.Shiatsu[3];
    if (!lookups_->BoxOutDiameter(window(), d1))
        return;
    // D1 is what the box shows of the diameter (whole mm, within its range).
    filling_ = true;
    SetNumberBoxValue(*imND1_, d1);
    filling_ = false;
    // The handler was held off, so the diameter is stored here, read back from the box: a choice
    // of 114.3 goes into the record as the 114 that is shown.
    checkpages::SetBoxOutDiameter(rec_, static_cast<float>(imND1_->value().value_or(0)));
    refresh();
}

void UserCtrlShiatu::CmdU_Click()
{
    const std::optional<PlateNutPick> pick = pickPlateNut(1);
    if (!pick)
        return;
    checkpages::TakeCataloguePlateWidth(rec_, rec2_, pick->u);
    // A catalogue pick selects the square shape. With the handler held off, setPlateType does not
    // run, so formula and picture are switched explicitly below.
    filling_ = true;
    optPlateType_[0]->setChecked(true);
    filling_ = false;
    showPlateShape();
    refresh();
}

} // namespace tarvek::reaction::forms
