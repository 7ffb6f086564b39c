#include "main/layout/forms/Auto_Cal.h"

#include "main/layout/forms/AutoCalWindows.h"

#include "main/data/DesignCase.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/layout/engine/AutoCalCheck.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FileDialogs.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/sectionlist/forms/UCtrlDanmenList.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/DataConverter.h"
#include "reaction/engine/clsHanryoku.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace tarvek::layout {

using forms::qs;
using forms::u8;
using widgets::NumberBox;

namespace {

// The text a number field shows once the focus has left it: the old fields'
// texts that the zero-text rules compare with.
std::string acShownText(const NumberBox& box)
{
    const auto v = box.value();
    if (!v)
        return {};
    const QString picture = box.displayFormat().isEmpty() ? box.format() : box.displayFormat();
    return vb::Format(*v, picture.toStdString());
}

// A number field's zero-text rule once the focus leaves it: the working
// value, with the shown text emptied where the rule says "not entered".
double acLeaveZeroText(NumberBox& b, ZeroTextField field)
{
    const ZeroTextOutcome out = ApplyZeroText(field, acShownText(b), b.value());
    if (out.ClearText)
        b.clear();
    return out.Value;
}

// The same rule as the user types: the text is taken as typed, and an empty
// field is left alone so that typing can go on.
double acTypedZeroText(NumberBox& b, ZeroTextField field)
{
    const ZeroTextOutcome out = ApplyZeroText(field, u8(b.text().trimmed()), b.value());
    if (out.ClearText && !b.text().isEmpty())
        b.lineEdit()->clear();
    return out.Value;
}

std::optional<double> acShown(double v, double none)
{
    if (v == none)
        return std::nullopt;
    return v;
}

QLabel* acLabel(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

widgets::FlatButton* acFlat(QWidget* parent, const QString& name, const QString& caption = QStringLiteral("解説"))
{
    auto* b = new widgets::FlatButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QPushButton* acButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QCheckBox* acCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

QGroupBox* acFrame(QWidget* parent, const QString& caption, const QString& name = {})
{
    auto* g = new QGroupBox(caption, parent);
    if (!name.isEmpty())
        g->setObjectName(name);
    return g;
}

// A pair of a fixed value and a span-linked factor of one shape record.
struct ValuePair {
    const char* field;   // number fields <field>_0, <field>_1
    const char* options; // option buttons <options>_0, <options>_1
    int page;
    const char* caption;
    const char* factorUnit;
    double factorMax;
    enum class EmptyRule { Zero, ZeroAndClear, Kept } rule; // field 0 left empty
    std::int16_t& (*mode)(LayoutConditionSet&);
    double& (*fixed)(LayoutConditionSet&);
    double& (*ratio)(LayoutConditionSet&);
};

#define AC_PAIR(field, options, page, caption, unit, max, rule, rec, name)                                             \
    ValuePair                                                                                                          \
    {                                                                                                                  \
        field, options, page, caption, unit, max, ValuePair::EmptyRule::rule,                                          \
            [](LayoutConditionSet& s) -> std::int16_t& { return s.rec.name##Mode; },                                   \
            [](LayoutConditionSet& s) -> double& { return s.rec.name##Fixed; },                                        \
            [](LayoutConditionSet& s) -> double& { return s.rec.name##Ratio; }                                         \
    }

const std::array<ValuePair, 18> kValuePairs{
    AC_PAIR("imNum1", "OptionKon1", 2, "上側", "×縦間隔", 9.99, Kept, AutoCondAN, TopOverhang),
    AC_PAIR("imNum2", "OptionKon2", 2, "下側", "×縦間隔", 9.99, Kept, AutoCondAN, BottomOverhang),
    AC_PAIR("imNum3", "OptionKon3", 2, "左側", "×水平間隔", 9.99, Kept, AutoCondAN, LeftOverhang),
    AC_PAIR("imNum4", "OptionKon4", 2, "右側", "×水平間隔", 9.99, Kept, AutoCondAN, RightOverhang),
    AC_PAIR("imNumhei1", "Optionhei1", 3, "縦長", "×スパン長", 1.0, Zero, AutoCondAH, Height),
    AC_PAIR("imNumhei2", "Optionhei2", 3, "横長", "×スパン長", 1.0, Zero, AutoCondAH, Width),
    AC_PAIR("imNumhei3", "Optionhei3", 3, "縦方向", "×スパン長", 0.99, ZeroAndClear, AutoCondAH, VerticalGap),
    AC_PAIR("imNumhei4", "Optionhei4", 3, "横方向", "×スパン長", 0.99, ZeroAndClear, AutoCondAH, HorizontalGap),
    AC_PAIR("imNumJyu1", "OptionJyu1", 4, "縦長", "×スパン長", 1.0, Zero, AutoCondAJ, Height),
    AC_PAIR("imNumJyu2", "OptionJyu2", 4, "横長", "×スパン長", 1.0, Zero, AutoCondAJ, Width),
    AC_PAIR("imNumJyu3", "OptionJyu3", 4, "縦方向", "×スパン長", 0.99, ZeroAndClear, AutoCondAJ, VerticalGap),
    AC_PAIR("imNumJyu4", "OptionJyu4", 4, "横方向", "×スパン長", 0.99, ZeroAndClear, AutoCondAJ, HorizontalGap),
    AC_PAIR("imNumRen1", "OptionRen1", 5, "上側", "×スパン長", 9.99, Zero, AutoCondAR, TopOverhang),
    AC_PAIR("imNumRen2", "OptionRen2", 5, "下側", "×スパン長", 9.99, Zero, AutoCondAR, BottomOverhang),
    AC_PAIR("imNumRen3", "OptionRen3", 5, "左側", "×スパン長", 9.99, Zero, AutoCondAR, LeftOverhang),
    AC_PAIR("imNumRen4", "OptionRen4", 5, "右側", "×スパン長", 9.99, Zero, AutoCondAR, RightOverhang),
    AC_PAIR("imNumNiji1", "OptionNiji1", 6, "縦方向", "×スパン長", 9.99, Zero, AutoCondAG, VerticalGap),
    AC_PAIR("imNumNiji2", "OptionNiji2", 6, "横方向", "×スパン長", 9.99, Zero, AutoCondAG, HorizontalGap),
};

#undef AC_PAIR

// The box-out diameter of pages 2 to 5.
float& acBoxOut(LayoutConditionSet& s, int i)
{
    switch (i) {
    case 0:
        return s.AutoCondAN.BoxOutDiameter;
    case 1:
        return s.AutoCondAH.BoxOutDiameter;
    case 2:
        return s.AutoCondAJ.BoxOutDiameter;
    default:
        return s.AutoCondAR.BoxOutDiameter;
    }
}

const QStringList kPageCaptions{"アンカー配置", "反力体の検討規格", "反力体形状",       "反力体形状",  "反力体形状",
                                "反力体形状",   "反力体形状",       "アンカー長の調整", "その他の設定"};

const QColor kLightGrid(224, 254, 247); // 16252640

} // namespace

bool NotYetAvailableWindows::notYet()
{
    ShowNotAvailable(messages_);
    return false;
}

bool Auto_Cal::ShowForm(QWidget* parent, AutoCalContext& context)
{
    Auto_Cal dialog(context, parent);
    dialog.exec();
    return dialog.Started();
}

Auto_Cal::Auto_Cal(AutoCalContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("Auto_Cal"));
    auto* top = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs_);
    using Build = void (Auto_Cal::*)(QWidget*);
    const std::array<Build, 9> builders{&Auto_Cal::buildPage0, &Auto_Cal::buildPage1, &Auto_Cal::buildPage2,
                                        &Auto_Cal::buildPage3, &Auto_Cal::buildPage4, &Auto_Cal::buildPage5,
                                        &Auto_Cal::buildPage6, &Auto_Cal::buildPage7, &Auto_Cal::buildPage8};
    for (int i = 0; i < 9; ++i) {
        auto* frame = new QWidget(tabs_);
        frame->setObjectName(QStringLiteral("FrameWork_%1").arg(i));
        frames_[static_cast<std::size_t>(i)] = frame;
        (this->*builders[static_cast<std::size_t>(i)])(frame);
        tabs_->addTab(frame, kPageCaptions[i]);
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
        if (!loading_)
            activateTabFrame(page);
    });

    const forms::OkCancelRow row = forms::MakeOkCancelRow(this, QStringLiteral("計算開始"));
    row.ok->setObjectName(QStringLiteral("CmdCalc"));
    row.cancel->setObjectName(QStringLiteral("CmdCancel"));
    connect(row.ok, &QPushButton::clicked, this, &Auto_Cal::CmdCalc_Click);
    top->addLayout(row.row);

    load();
    adjustSize();
    forms::ResizableAndRemembered(*this, QStringLiteral("Auto_Cal"));
}

Auto_Cal::~Auto_Cal() = default;

void Auto_Cal::notYet()
{
    ShowNotAvailable(*context_.Messages);
}

NumberBox* Auto_Cal::number(QWidget* parent, const QString& name, const QString& format, double minimum, double maximum)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(format);
    box->setDisplayFormat(format);
    box->setRange(minimum, maximum);
    box->setMessageSink(context_.Messages);
    Message refusal;
    refusal.text = "範囲外の数値が入力されました。\r入力範囲：  " + vb::Format(minimum, format.toStdString()) + " ～ " +
                   vb::Format(maximum, format.toStdString());
    refusal.caption = "入力条件エラー";
    refusal.icon = tarvek::MessageIcon::Exclamation;
    box->setRefusalMessage(refusal);
    return box;
}

QButtonGroup* Auto_Cal::options(QWidget* parent, const QString& name, const QStringList& captions,
                                const std::vector<int>& ids)
{
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    for (int i = 0; i < captions.size(); ++i) {
        const int id = ids.empty() ? i : ids[static_cast<std::size_t>(i)];
        auto* b = new QRadioButton(captions[i], parent);
        b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(id));
        group->addButton(b, id);
    }
    groups_[name] = group;
    return group;
}

void Auto_Cal::enable(QWidget* w, bool on)
{
    if (!w)
        return;
    if (qobject_cast<NumberBox*>(w) || qobject_cast<widgets::TextBox*>(w) || qobject_cast<QPushButton*>(w))
        widgets::CommonControl::SetControlEnabled(on, *w);
    else
        w->setEnabled(on);
}

// ---- Page 0: anchor placement -----------------------------------------------------------

void Auto_Cal::buildPage0(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* basic = acFrame(page, QStringLiteral("基本配置条件"));
    auto* g = new QGridLayout(basic);
    v->addWidget(basic);

    NumberBox* pr = number(basic, QStringLiteral("imNPr"), QStringLiteral("###0.0"), 0.0, 9999.9);
    pr->setClearOnDelete(true);
    g->addWidget(acLabel(basic, QStringLiteral("必要抑止力 Pr")), 0, 0);
    g->addWidget(pr, 0, 1);
    g->addWidget(acLabel(basic, QStringLiteral("(kN/m)")), 0, 2);
    auto* prHelp = acFlat(basic, QStringLiteral("TvFlatBtnPr"));
    g->addWidget(prHelp, 0, 6);
    pr->setLeaveCheck([this](NumberBox& b) {
        copy_.Pr = static_cast<float>(acLeaveZeroText(b, ZeroTextField::Pr));
        return true;
    });
    connect(prHelp, &QAbstractButton::clicked, this, [this, prHelp] {
        // twips: 15 to the pixel of the program's 96-dpi forms
        context_.Windows->ShowPrExplanation(this, static_cast<float>((y() + prHelp->y()) * 15 + 1500),
                                            static_cast<float>((x() + prHelp->x()) * 15 + 400));
    });

    struct RangeRow {
        const char* name;
        const char* caption;
        const char* unit;
        ZeroTextField rule;
    };
    const std::array<RangeRow, 3> rows{RangeRow{"imNumber1", "水平間隔 a", "(m)", ZeroTextField::Spacing},
                                       RangeRow{"imNumber2", "施工段数 m", "(段)", ZeroTextField::Rows},
                                       RangeRow{"imNumber3", "アンカー傾角 α", "(°)", ZeroTextField::Inclination}};
    g->addWidget(acLabel(basic, QStringLiteral("ピッチ")), 1, 4);
    for (int r = 0; r < 3; ++r) {
        const RangeRow& row = rows[static_cast<std::size_t>(r)];
        g->addWidget(acLabel(basic, qs(row.caption)), r + 2, 0);
        for (int i = 0; i < 3; ++i) {
            QString format = r == 0 ? QStringLiteral("0.00") : QStringLiteral("#0");
            double max = r == 0 ? 9.99 : (r == 1 ? 99.0 : 90.0);
            if (r == 2 && i < 2)
                format = QStringLiteral("#0.0");
            NumberBox* box = number(basic, QStringLiteral("%1_%2").arg(qs(row.name)).arg(i), format, 0.0, max);
            if (r == 2)
                box->setClearOnDelete(true);
            g->addWidget(box, r + 2, i == 0 ? 1 : (i == 1 ? 3 : 4));
            box->setLeaveCheck([this, r, i, rule = row.rule](NumberBox& b) {
                typLayoutRanges& ranges = copy_.Set.LayoutRanges;
                std::array<double, 3>& range =
                    r == 0 ? ranges.SpacingRange : (r == 1 ? ranges.RowRange : ranges.InclinationRange);
                range[static_cast<std::size_t>(i)] = acLeaveZeroText(b, rule);
                showPatternCount();
                return true;
            });
        }
        g->addWidget(acLabel(basic, QStringLiteral("～")), r + 2, 2);
        g->addWidget(acLabel(basic, qs(row.unit)), r + 2, 5);
    }

    auto* theta = new QComboBox(basic);
    theta->setObjectName(QStringLiteral("CmbThetaType"));
    theta->addItems({QStringLiteral("角度指定"), QStringLiteral("作図平均"), QStringLiteral("単純平均")});
    NumberBox* fixedTheta = number(basic, QStringLiteral("imnTheta"), QStringLiteral("#0.00"), -90.0, 90.0);
    QLabel* k0 = acLabel(basic, QStringLiteral("固定値"), QStringLiteral("LblKakudo_0"));
    QLabel* k1 = acLabel(basic, QStringLiteral("(°)"), QStringLiteral("LblKakudo_1"));
    g->addWidget(acLabel(basic, QStringLiteral("すべり面勾配")), 5, 0);
    g->addWidget(theta, 5, 1);
    g->addWidget(k0, 5, 2);
    g->addWidget(fixedTheta, 5, 3);
    g->addWidget(k1, 5, 4);
    auto* thetaHelp = acFlat(basic, QStringLiteral("TvFlatBtnTheta"));
    g->addWidget(thetaHelp, 5, 6);
    connect(thetaHelp, &QAbstractButton::clicked, this,
            [this] { context_.Windows->ShowExplanation(this, "frmHosokuKakudo"); });
    connect(theta, &QComboBox::currentIndexChanged, this, [this, fixedTheta, k0, k1](int index) {
        copy_.Set.LayoutConditions.SlipAngleMode = static_cast<std::int16_t>(index);
        const bool on = index == 0;
        enable(fixedTheta, on);
        k0->setEnabled(on);
        k1->setEnabled(on);
    });
    fixedTheta->setLeaveCheck([this](NumberBox& b) {
        copy_.Set.LayoutConditions.SlipAngleFixed = acLeaveZeroText(b, ZeroTextField::SlipAngle);
        return true;
    });

    g->addWidget(acLabel(basic, QStringLiteral("パターン数")), 6, 0);
    g->addWidget(acLabel(basic, QString(), QStringLiteral("LblPttern")), 6, 1);
    g->addWidget(acLabel(basic, QStringLiteral("件")), 6, 2);

    // Vertical spacing.
    auto* tate = acFrame(page, QStringLiteral("縦方向配置条件"));
    auto* tg = new QGridLayout(tate);
    v->addWidget(tate);
    QButtonGroup* tateType =
        options(tate, QStringLiteral("OptTateType"), {QStringLiteral("水平間隔に連動"), QStringLiteral("縦間隔固定")});
    NumberBox* ratio = number(tate, QStringLiteral("imNumber4"), QStringLiteral("0.00"), 0.0, 99.99);
    NumberBox* fixedLen = number(tate, QStringLiteral("imNumber5"), QStringLiteral("0.00"), 0.0, 9.99);
    std::array<QLabel*, 4> tl{acLabel(tate, QStringLiteral("縦間隔　＝"), QStringLiteral("LblTateHaiti_0")),
                              acLabel(tate, QStringLiteral("× 水平間隔 (m)"), QStringLiteral("LblTateHaiti_1")),
                              acLabel(tate, QStringLiteral("固定長　＝"), QStringLiteral("LblTateHaiti_2")),
                              acLabel(tate, QStringLiteral("(m)"), QStringLiteral("LblTateHaiti_3"))};
    tg->addWidget(tateType->button(0), 0, 0);
    tg->addWidget(tl[0], 0, 1);
    tg->addWidget(ratio, 0, 2);
    tg->addWidget(tl[1], 0, 3);
    tg->addWidget(tateType->button(1), 1, 0);
    tg->addWidget(tl[2], 1, 1);
    tg->addWidget(fixedLen, 1, 2);
    tg->addWidget(tl[3], 1, 3);
    connect(tateType, &QButtonGroup::idClicked, this, [this, ratio, fixedLen, tl](int i) {
        copy_.Set.LayoutConditions.VerticalSpacingMode = static_cast<std::int16_t>(i);
        const bool fixed = i != 0;
        enable(fixedLen, fixed);
        tl[2]->setEnabled(fixed);
        tl[3]->setEnabled(fixed);
        enable(ratio, !fixed);
        tl[0]->setEnabled(!fixed);
        tl[1]->setEnabled(!fixed);
    });
    ratio->setLeaveCheck([this](NumberBox& b) {
        copy_.Set.LayoutConditions.VerticalSpacingRatio = acLeaveZeroText(b, ZeroTextField::SpacingRatio);
        return true;
    });
    fixedLen->setLeaveCheck([this](NumberBox& b) {
        copy_.Set.LayoutConditions.VerticalSpacingFixed = acLeaveZeroText(b, ZeroTextField::SpacingFixed);
        return true;
    });

    // Drilling diameter.
    auto* saku = acFrame(page, QStringLiteral("削孔径"));
    auto* sg = new QHBoxLayout(saku);
    v->addWidget(saku);
    QButtonGroup* sakuOpt = options(saku, QStringLiteral("OptSakukou"),
                                    {QStringLiteral("各アンカー鋼材の登録値"), QStringLiteral("固定値")});
    NumberBox* diameter = number(saku, QStringLiteral("imNSakukou"), QStringLiteral("##0"), 0.0, 999.0);
    diameter->setClearOnDelete(true);
    QLabel* mm = acLabel(saku, QStringLiteral("(mm)"), QStringLiteral("LblSakukou"));
    QPushButton* fai = acButton(saku, QStringLiteral("CmdFai"), QStringLiteral("参考値"));
    sg->addWidget(sakuOpt->button(0));
    sg->addWidget(sakuOpt->button(1));
    sg->addWidget(diameter);
    sg->addWidget(mm);
    sg->addWidget(fai);
    connect(sakuOpt, &QButtonGroup::idClicked, this, [this, diameter, mm, fai](int i) {
        copy_.Set.LayoutConditions.DrillDiameterMode = static_cast<std::int16_t>(i);
        enable(diameter, i != 0);
        enable(fai, i != 0);
        mm->setEnabled(i != 0);
    });
    connect(diameter, &NumberBox::changed, this, [this, diameter] {
        copy_.Set.LayoutConditions.DrillDiameter = vb::CInt(acTypedZeroText(*diameter, ZeroTextField::DrillDiameter));
    });
    connect(fai, &QPushButton::clicked, this, [this, diameter] {
        std::int32_t d = 0;
        if (context_.Windows->ShowDrillReference(this, d)) {
            diameter->setValue(d);
            copy_.Set.LayoutConditions.DrillDiameter = static_cast<std::int16_t>(d);
        }
    });

    // Free-length rounding and insertion margin.
    auto* round = acFrame(page, QStringLiteral("自由長の丸め"));
    auto* rg = new QHBoxLayout(round);
    v->addWidget(round);
    QButtonGroup* roundOpt = options(round, QStringLiteral("OptJiyuutyouMarume"),
                                     {QStringLiteral("0.5(m)"), QStringLiteral("1.0(m)"), QStringLiteral("任意")});
    NumberBox* unit = number(round, QStringLiteral("imNJiyuuMarume"), QStringLiteral("#0.0"), 0.0, 9.9);
    QLabel* m1 = acLabel(round, QStringLiteral("(m)"), QStringLiteral("LblMarume1"));
    for (int i = 0; i < 3; ++i)
        rg->addWidget(roundOpt->button(i));
    rg->addWidget(unit);
    rg->addWidget(m1);
    connect(roundOpt, &QButtonGroup::idClicked, this, [this, unit, m1](int i) {
        copy_.Set.LayoutConditions.FreeLengthRoundMode = i;
        enable(unit, i == 2);
        m1->setEnabled(i == 2);
    });
    connect(unit, &NumberBox::changed, this, [this, unit] {
        const ZeroTextOutcome out = ApplyZeroText(ZeroTextField::RoundUnitChange, u8(unit->text()), unit->value());
        copy_.Set.LayoutConditions.FreeLengthRoundUnit = out.Value;
    });
    unit->setLeaveCheck([this](NumberBox& b) {
        copy_.Set.LayoutConditions.FreeLengthRoundUnit = acLeaveZeroText(b, ZeroTextField::RoundUnitLeave);
        return true;
    });

    auto* margin = acFrame(page, QStringLiteral("定着地盤の挿入余裕長"));
    auto* mg = new QGridLayout(margin);
    v->addWidget(margin);
    QButtonGroup* marginOpt = options(margin, QStringLiteral("OptYotyouValue"),
                                      {QStringLiteral("0.5(m)"), QStringLiteral("1.0(m)"), QStringLiteral("任意")});
    NumberBox* marginValue = number(margin, QStringLiteral("imNYoyuutyou"), QStringLiteral("#0.0"), 0.0, 9.9);
    QLabel* m2 = acLabel(margin, QStringLiteral("(m)"), QStringLiteral("LblMarume2"));
    QButtonGroup* marginType = options(margin, QStringLiteral("OptYotyouType"),
                                       {QStringLiteral("定着地盤線に直行方向"), QStringLiteral("アンカー打設方向")});
    for (int i = 0; i < 3; ++i)
        mg->addWidget(marginOpt->button(i), 0, i);
    mg->addWidget(marginValue, 0, 3);
    mg->addWidget(m2, 0, 4);
    mg->addWidget(marginType->button(0), 1, 0, 1, 2);
    mg->addWidget(marginType->button(1), 1, 2, 1, 2);
    auto* marginHelp = acFlat(margin, QStringLiteral("TvFlatBtnYotyou"));
    mg->addWidget(marginHelp, 0, 5);
    connect(marginHelp, &QAbstractButton::clicked, this,
            [this] { context_.Windows->ShowExplanation(this, "DlgSounyuYotyou"); });
    connect(marginOpt, &QButtonGroup::idClicked, this, [this, marginValue, m2](int i) {
        copy_.Set.LayoutConditions.InsertionMarginMode = i;
        enable(marginValue, i == 2);
        m2->setEnabled(i == 2);
    });
    connect(marginType, &QButtonGroup::idClicked, this,
            [this](int i) { copy_.Set.LayoutConditions.InsertionMarginDirection = static_cast<std::int16_t>(i); });
    // An empty field holds no number: the margin it stores is 0.
    connect(marginValue, &NumberBox::changed, this,
            [this, marginValue] { copy_.Set.LayoutConditions.InsertionMargin = marginValue->value().value_or(0.0); });

    // Td limit.
    auto* td = new QHBoxLayout;
    v->addLayout(td);
    QCheckBox* tdCheck = acCheck(page, QStringLiteral("ChkTdLimit"), QStringLiteral("設計アンカー力を制限する"));
    QLabel* td1 = acLabel(page, QStringLiteral("Td　≦"), QStringLiteral("LblTdLimit_1"));
    NumberBox* tdValue = number(page, QStringLiteral("imNTdLimt"), QStringLiteral("###0.0"), 0.0, 9999.9);
    tdValue->setClearOnDelete(true);
    QLabel* td0 = acLabel(page, QStringLiteral("(kN/本)"), QStringLiteral("LblTdLimit_0"));
    auto* tdHelp = acFlat(page, QStringLiteral("TvFTdLimit"));
    td->addWidget(tdCheck);
    td->addWidget(td1);
    td->addWidget(tdValue);
    td->addWidget(td0);
    td->addWidget(tdHelp);
    td->addStretch();
    connect(tdHelp, &QAbstractButton::clicked, this, [this] { context_.Windows->ShowExplanation(this, "DlgTdLimit"); });
    connect(tdCheck, &QCheckBox::toggled, this, [this, tdValue, td0, td1](bool on) {
        copy_.IsTdLimit = on ? -1 : 0;
        enable(tdValue, on);
        td0->setEnabled(on);
        td1->setEnabled(on);
    });
    connect(tdValue, &NumberBox::changed, this,
            [this, tdValue] { copy_.TdLimit = static_cast<float>(acTypedZeroText(*tdValue, ZeroTextField::TdLimit)); });
    v->addStretch();
}

// ---- Page 1: standard sections ------------------------------------------------------------

void Auto_Cal::buildPage1(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* haiti = acFrame(page, QStringLiteral("鉄筋の配置長"), QStringLiteral("FrameHaitiLen"));
    auto* hg = new QHBoxLayout(haiti);
    QButtonGroup* haitiOpt =
        options(haiti, QStringLiteral("OptHaitiLen"), {QStringLiteral("直接入力"), QStringLiteral("芯かぶりから計算")});
    hg->addWidget(haitiOpt->button(0));
    hg->addWidget(haitiOpt->button(1));
    auto* stirrupHelp = acFlat(haiti, QStringLiteral("TvFlatBtnStirrup"));
    hg->addWidget(stirrupHelp);
    hg->addStretch();
    v->addWidget(haiti);
    connect(stirrupHelp, &QAbstractButton::clicked, this,
            [this] { context_.Windows->ShowExplanation(this, "DlgHaitiLen"); });

    QPushButton* danmen = acButton(page, QStringLiteral("CmdDanmen"), QStringLiteral("標準断面"));
    auto* row = new QHBoxLayout;
    row->addWidget(danmen);
    row->addStretch();
    v->addLayout(row);
    danmen_ = new sectionlist::UCtrlDanmenList(page);
    danmen_->setObjectName(QStringLiteral("UCtrlDanmenTable"));
    v->addWidget(danmen_, 1);
    v->addWidget(acLabel(page, QStringLiteral("※スターラップ配置について"), QStringLiteral("LblComment_0")));
    v->addWidget(acLabel(page, QString(), QStringLiteral("LblComment_1")));

    connect(haitiOpt, &QButtonGroup::idClicked, this, [this](int i) {
        copy_.Set.LayoutConditions.RebarLengthMode = static_cast<std::int16_t>(i);
        danmen_->SetHaitiLenType(static_cast<std::int16_t>(i));
        danmen_->ShowFrame();
    });
    connect(danmen, &QPushButton::clicked, this, [this] {
        const std::int16_t hanType = context_.HanType;
        danmen_->SetIsBeam(!(hanType == 3 || hanType == 5));
        if (!context_.Hanryoku) {
            notYet();
            return;
        }
        if (!context_.Hanryoku->mnuHDanmenShow(static_cast<std::int16_t>(hanType - 1), false, false, false))
            return;
        const auto library = context_.Hanryoku->GetGenbaFrameListClone();
        if (library && copy_.SiteFrames && hanType >= 1 && hanType <= library->Count() &&
            hanType <= copy_.SiteFrames->Count())
            copy_.SiteFrames->item(hanType)->Copy(*library->item(hanType));
        fillSectionList();
    });
}

void Auto_Cal::fillSectionList()
{
    if (context_.Hanryoku)
        danmen_->SetTekkinNameList(context_.Hanryoku->SetTekkinNameList());
    danmen_->SetIsEdit(true);
    danmen_->SetHasKaisetu(true);
    danmen_->SetIsSingleSelect(false);
    const std::int16_t typeHan = context_.Case->HanDesign.Type_Han;
    danmen_->SetIsBeam(!(typeHan == 2 || typeHan == 4));
    danmen_->SetHaitiLenType(copy_.Set.LayoutConditions.RebarLengthMode);
    const int element = typeHan + 1;
    if (copy_.SiteFrames && element >= 1 && element <= copy_.SiteFrames->Count())
        listData_ = reaction::DataConverter::SectionsToListData(*copy_.SiteFrames->item(element));
    else
        listData_ = std::make_shared<sectionlist::CDanmenFrameData>();
    danmen_->ShowFrame(listData_);
}

// ---- Pages 2 to 6: shapes -------------------------------------------------------------

namespace {

// Adds the pairs of one page into the grid from `row` on; a heading before the page's third pair gets a row
// of its own so that it does not sit on that pair's caption.
void acAddPairs(QWidget* parent, QGridLayout* g, int page, int row,
                const std::function<QButtonGroup*(const ValuePair&)>& makeOptions,
                const std::function<NumberBox*(const ValuePair&, int)>& makeField, const QString& thirdHeading)
{
    int placed = 0;
    for (const ValuePair& p : kValuePairs) {
        if (p.page != page)
            continue;
        if (placed++ == 2 && !thirdHeading.isEmpty())
            g->addWidget(acLabel(parent, thirdHeading), row++, 0);
        QButtonGroup* opt = makeOptions(p);
        g->addWidget(acLabel(parent, qs(p.caption)), row, 0);
        g->addWidget(opt->button(0), row, 1);
        g->addWidget(makeField(p, 0), row, 2);
        g->addWidget(acLabel(parent, QStringLiteral("(m)")), row, 3);
        g->addWidget(opt->button(1), row, 4);
        g->addWidget(makeField(p, 1), row, 5);
        g->addWidget(acLabel(parent, qs(p.factorUnit)), row, 6);
        ++row;
    }
}

} // namespace

void Auto_Cal::addValuePairs(QWidget* page, QGridLayout* g, int pageNo, int row, const QString& thirdHeading)
{
    acAddPairs(
        page, g, pageNo, row,
        [this, page](const ValuePair& p) {
            return options(page, qs(p.options), {QStringLiteral("固定値"), QStringLiteral("スパン長に連動")});
        },
        [this, page](const ValuePair& p, int i) {
            return number(page, QStringLiteral("%1_%2").arg(qs(p.field)).arg(i), QStringLiteral("0.00"),
                          i == 0 ? 0.0 : 0.01, i == 0 ? 9.99 : p.factorMax);
        },
        thirdHeading);
}

void Auto_Cal::addBoxOutRow(QWidget* page, QGridLayout* g, int index)
{
    g->addWidget(acLabel(page, QStringLiteral("アンカー箱抜径 D1")), 9, 0, 1, 2);
    g->addWidget(number(page, QStringLiteral("imNumD1_%1").arg(index), QStringLiteral("##0"), 1.0, 999.0), 9, 2);
    g->addWidget(acLabel(page, QStringLiteral("(mm)")), 9, 3);
    g->addWidget(acButton(page, QStringLiteral("CmdD1_%1").arg(index), QStringLiteral("参考値")), 9, 4);
}

void Auto_Cal::buildPage2(QWidget* page)
{
    auto* g = new QGridLayout(page);
    NumberBox* span = number(page, QStringLiteral("imNSpanNum"), QStringLiteral("####0"), 0.0, 99.0);
    g->addWidget(acLabel(page, QStringLiteral("横梁におけるアンカーのスパン数")), 0, 0, 1, 3);
    g->addWidget(span, 0, 3);
    g->addWidget(acLabel(page, QStringLiteral("(スパン)")), 0, 4);
    connect(span, &NumberBox::changed, this,
            [this, span] { copy_.Set.AutoCondAN.HorizontalSpanCount = span->value().value_or(0.0); });
    QCheckBox* cut = acCheck(page, QStringLiteral("ChkMinHaridashi"),
                             QStringLiteral("張出し長がのり面指定範囲からはみ出した場合はカットする"));
    NumberBox* minCut = number(page, QStringLiteral("imNMinHaridashi"), QStringLiteral("0.00"), 0.0, 9.99);
    g->addWidget(cut, 1, 0, 1, 7);
    g->addWidget(acLabel(page, QStringLiteral("ただし、カットした張出し長が")), 2, 0, 1, 2);
    g->addWidget(minCut, 2, 2);
    g->addWidget(acLabel(page, QStringLiteral("未満となる場合は「張出不可」とする")), 2, 3, 1, 4);
    connect(cut, &QCheckBox::toggled, this, [this, minCut](bool on) {
        copy_.Set.AutoCondAN.CutOverhang = on ? 1 : 0;
        enable(minCut, on);
    });
    connect(minCut, &NumberBox::changed, this,
            [this, minCut] { copy_.Set.AutoCondAN.MinCutOverhang = minCut->value().value_or(0.0); });
    g->addWidget(acLabel(page, QStringLiteral("縦梁")), 3, 0);
    addValuePairs(page, g, 2, 4, QStringLiteral("横梁"));
    addBoxOutRow(page, g, 0);
    g->setRowStretch(10, 1);
}

void Auto_Cal::buildPage3(QWidget* page)
{
    auto* g = new QGridLayout(page);
    auto* beam = acFrame(page, QStringLiteral("仮想梁幅の算出方法"));
    auto* bl = new QHBoxLayout(beam);
    bl->addWidget(acLabel(beam, QString(), QStringLiteral("Picture1_0")));
    bl->addWidget(acButton(beam, QStringLiteral("CmdKasouhariHeiban"), QStringLiteral("仮想梁幅設定")));
    g->addWidget(beam, 0, 0, 1, 7);
    QButtonGroup* method = options(page, QStringLiteral("OptHeibanHaichi"),
                                   {QStringLiteral("長さを指定する"), QStringLiteral("空き間隔を指定する"),
                                    QStringLiteral("地盤の許容支持力による最小形状")});
    for (int i = 0; i < 3; ++i)
        g->addWidget(method->button(i), 1 + i, 0, 1, 7);
    g->addWidget(acLabel(page, QString(), QStringLiteral("Label27")), 4, 0, 1, 7);
    connect(method, &QButtonGroup::idClicked, this, [this](int i) {
        copy_.Set.AutoCondAH.PlacementMethod = static_cast<std::int16_t>(i);
        setFlatPlateLayoutMethod(i);
    });
    addValuePairs(page, g, 3, 5);
    addBoxOutRow(page, g, 1);
    g->addWidget(acButton(page, QStringLiteral("CmdSelectPlate_0"), QStringLiteral("選択プレート確認")), 10, 0, 1, 2);
    g->setRowStretch(11, 1);
}

void Auto_Cal::buildPage4(QWidget* page)
{
    auto* g = new QGridLayout(page);
    QButtonGroup* method = options(page, QStringLiteral("OptJyujiHaichi"),
                                   {QStringLiteral("長さを指定する"), QStringLiteral("空き間隔を指定する")});
    g->addWidget(method->button(0), 0, 0, 1, 7);
    g->addWidget(method->button(1), 1, 0, 1, 7);
    connect(method, &QButtonGroup::idClicked, this, [this](int i) { setCrossBlockLayoutMethod(i); });
    addValuePairs(page, g, 4, 2);
    // The fixed beam comes only from a stored method 2; no button leads to it.
    auto* fixedBeam = acFrame(page, QString(), QStringLiteral("FrameJyuBeam"));
    auto* fb = new QHBoxLayout(fixedBeam);
    QButtonGroup* beamOpt =
        options(fixedBeam, QStringLiteral("OptionJyu5"), {QStringLiteral("梁幅固定"), QStringLiteral("梁長固定")});
    NumberBox* beamWidth = number(fixedBeam, QStringLiteral("imNumJyu5_0"), QStringLiteral("###0"), 0.0, 9999.0);
    NumberBox* beamLength = number(fixedBeam, QStringLiteral("imNumJyu5_1"), QStringLiteral("###0.00"), 0.0, 9999.99);
    fb->addWidget(beamOpt->button(0));
    fb->addWidget(beamWidth);
    fb->addWidget(beamOpt->button(1));
    fb->addWidget(beamLength);
    fixedBeam->setVisible(false);
    g->addWidget(fixedBeam, 6, 0, 1, 7);
    connect(beamOpt, &QButtonGroup::idClicked, this, [this, beamWidth, beamLength](int i) {
        copy_.Set.AutoCondAJ.BeamFixMode = static_cast<std::int16_t>(i);
        enable(beamWidth, i == 0);
        enable(beamLength, i != 0);
    });
    connect(beamWidth, &NumberBox::changed, this,
            [this, beamWidth] { copy_.Set.AutoCondAJ.BeamWidthFixed = beamWidth->value().value_or(0.0); });
    connect(beamLength, &NumberBox::changed, this,
            [this, beamLength] { copy_.Set.AutoCondAJ.BeamLengthFixed = beamLength->value().value_or(0.0); });
    addBoxOutRow(page, g, 2);
    g->setRowStretch(10, 1);
}

void Auto_Cal::buildPage5(QWidget* page)
{
    auto* g = new QGridLayout(page);
    auto* beam = acFrame(page, QStringLiteral("仮想梁幅の算出方法"));
    auto* bl = new QHBoxLayout(beam);
    bl->addWidget(acLabel(beam, QString(), QStringLiteral("Picture1_1")));
    bl->addWidget(acButton(beam, QStringLiteral("CmdKasouhariRenzoku"), QStringLiteral("仮想梁幅設定")));
    g->addWidget(beam, 0, 0, 1, 7);
    NumberBox* span = number(page, QStringLiteral("imNRenzokuYokoSpan"), QStringLiteral("#0"), 0.0, 99.0);
    g->addWidget(acLabel(page, QStringLiteral("横梁におけるアンカーのスパン数")), 1, 0, 1, 3);
    g->addWidget(span, 1, 3);
    g->addWidget(acLabel(page, QStringLiteral("(スパン)")), 1, 4);
    connect(span, &NumberBox::changed, this,
            [this, span] { copy_.Set.AutoCondAR.HorizontalSpanCount = vb::CInt(span->value().value_or(0.0)); });
    QCheckBox* cut = acCheck(page, QStringLiteral("ChkHaridashiCut2"),
                             QStringLiteral("張出し長がのり面指定範囲からはみ出した場合はカットする"));
    NumberBox* minCut = number(page, QStringLiteral("imNMinHaridashi2"), QStringLiteral("0.00"), 0.0, 9.99);
    g->addWidget(cut, 2, 0, 1, 7);
    g->addWidget(acLabel(page, QStringLiteral("ただし、カットした張出し長が")), 3, 0, 1, 2);
    g->addWidget(minCut, 3, 2);
    g->addWidget(acLabel(page, QStringLiteral("未満となる場合は「張出不可」とする")), 3, 3, 1, 4);
    connect(cut, &QCheckBox::toggled, this, [this, minCut](bool on) {
        copy_.Set.AutoCondAR.CutOverhang = on ? 1 : 0;
        enable(minCut, on);
    });
    connect(minCut, &NumberBox::changed, this,
            [this, minCut] { copy_.Set.AutoCondAR.MinCutOverhang = minCut->value().value_or(0.0); });
    addValuePairs(page, g, 5, 4);
    addBoxOutRow(page, g, 3);
    g->addWidget(acButton(page, QStringLiteral("CmdSelectPlate_1"), QStringLiteral("選択プレート確認")), 10, 0, 1, 2);
    g->setRowStretch(11, 1);
}

void Auto_Cal::buildPage6(QWidget* page)
{
    auto* g = new QGridLayout(page);
    QButtonGroup* method = options(page, QStringLiteral("OptNijiHaichi"),
                                   {QStringLiteral("最大寸法 （配置可能な最大形状）"),
                                    QStringLiteral("最小寸法 （地盤支持力による最小形状）"),
                                    QStringLiteral("最小寸法 （許容アンカー力による最小形状）")},
                                   {0, 1, 3});
    g->addWidget(method->button(0), 0, 0, 1, 5);
    QCheckBox* gap = acCheck(page, QStringLiteral("ChkAkikankaku"), QStringLiteral("空き間隔を指定（最小間隔）する"));
    g->addWidget(gap, 1, 1, 1, 6);
    addValuePairs(page, g, 6, 2);
    g->addWidget(method->button(1), 4, 0, 1, 5);
    g->addWidget(method->button(3), 5, 0, 1, 5);
    g->addWidget(acLabel(page, QString(), QStringLiteral("Label31")), 6, 0, 1, 7);
    connect(method, &QButtonGroup::idClicked, this, [this](int i) { setPrecastLayoutMethod(i); });
    connect(gap, &QCheckBox::clicked, this, [this] { setPrecastLayoutMethod(0); });

    auto* minFrame = acFrame(page, QStringLiteral("最小寸法の配置条件"), QStringLiteral("FrameMinSize"));
    auto* mg = new QGridLayout(minFrame);
    QCheckBox* tilt = acCheck(minFrame, QStringLiteral("ChkSemiSquer45do"),
                              QStringLiteral("反力体を 45°傾ける （セミスクエアのみ）"));
    QLabel* pic = acLabel(minFrame, QString(), QStringLiteral("PicSemi"));
    QCheckBox* minSize = acCheck(minFrame, QStringLiteral("ChkMinSize"), QStringLiteral("反力体寸法(縦・横)"));
    NumberBox* limit = number(minFrame, QStringLiteral("imNMinSize"), QStringLiteral("##0.0"), 0.0, 999.9);
    QLabel* limitLabel = acLabel(minFrame, QStringLiteral("(cm) 以下は除外する"), QStringLiteral("LblMinSize"));
    QCheckBox* ignore =
        acCheck(minFrame, QStringLiteral("ChkNoneHaichi"), QStringLiteral("反力体の配置判定を無視する"));
    auto* ignoreHelp = acFlat(minFrame, QStringLiteral("TvFlatBtnNoneHaichi"));
    QPushButton* list = acButton(minFrame, QStringLiteral("CmdNijiList"), QStringLiteral("規格一覧"));
    auto* priority = acFlat(minFrame, QStringLiteral("TvFlatBtnPriorityTa"));
    mg->addWidget(tilt, 0, 0, 1, 3);
    mg->addWidget(pic, 0, 3);
    mg->addWidget(minSize, 1, 0);
    mg->addWidget(limit, 1, 1);
    mg->addWidget(limitLabel, 1, 2);
    mg->addWidget(ignore, 2, 0, 1, 2);
    mg->addWidget(ignoreHelp, 2, 2);
    mg->addWidget(list, 3, 0);
    mg->addWidget(priority, 3, 1);
    g->addWidget(minFrame, 7, 0, 1, 7);
    g->setRowStretch(8, 1);
    connect(tilt, &QCheckBox::clicked, this, [this, minSize](bool on) {
        copy_.Set.AutoCondAG.Tilt45 = on ? -1 : 0;
        minSize->setText(qs(MinSizeCaption(semiSquare_, copy_.Set.AutoCondAG.Tilt45)));
    });
    connect(minSize, &QCheckBox::clicked, this, [this](bool on) {
        if (loading_)
            return;
        copy_.Set.AutoCondAG.ExcludeSmall = on ? -1 : 0;
        enableMinSizeField(on);
    });
    limit->setLeaveCheck([this](NumberBox& b) {
        copy_.Set.AutoCondAG.ExcludeSizeLimit = ExcludeSizeLimitFromText(acShownText(b), b.value());
        return true;
    });
    connect(ignore, &QCheckBox::clicked, this,
            [this](bool on) { copy_.Set.AutoCondAG.IgnorePlacementCheck = on ? -1 : 0; });
    connect(ignoreHelp, &QAbstractButton::clicked, this,
            [this] { context_.Windows->ShowExplanation(this, "DlgNoneHaichi"); });
    connect(priority, &QAbstractButton::clicked, this,
            [this] { context_.Windows->ShowExplanation(this, "DlgPriorityTa"); });
    connect(list, &QPushButton::clicked, this, [this] { notYet(); });
}

void Auto_Cal::wireShapeControls()
{
    for (const ValuePair& p : kValuePairs) {
        QButtonGroup* opt = groups_.at(qs(p.options));
        auto* fixed = findChild<NumberBox*>(QStringLiteral("%1_0").arg(qs(p.field)));
        auto* ratio = findChild<NumberBox*>(QStringLiteral("%1_1").arg(qs(p.field)));
        connect(opt, &QButtonGroup::idClicked, this, [this, &p, opt, fixed, ratio](int i) {
            p.mode(copy_.Set) = static_cast<std::int16_t>(i);
            const bool isFixed = opt->button(0)->isChecked();
            enable(fixed, isFixed);
            enable(ratio, !isFixed);
        });
        fixed->setLeaveCheck([this, &p](NumberBox& b) {
            const std::string text = acShownText(b);
            const bool empty = text.empty() || (p.rule == ValuePair::EmptyRule::Zero && text == "0.00");
            p.fixed(copy_.Set) = empty ? 0.0 : b.value().value_or(0.0);
            if (empty && p.rule == ValuePair::EmptyRule::ZeroAndClear)
                b.clear();
            return true;
        });
        ratio->setLeaveCheck([this, &p](NumberBox& b) {
            p.ratio(copy_.Set) = b.value().value_or(0.0);
            return true;
        });
    }
    for (int i = 0; i < 4; ++i) {
        auto* box = findChild<NumberBox*>(QStringLiteral("imNumD1_%1").arg(i));
        connect(box, &NumberBox::changed, this, [this, box, i] {
            if (box->text().isEmpty())
                return;
            acBoxOut(copy_.Set, i) = static_cast<float>(box->value().value_or(0.0));
        });
        connect(findChild<QPushButton*>(QStringLiteral("CmdD1_%1").arg(i)), &QPushButton::clicked, this,
                [this, box, i] {
                    if (context_.Hanryoku == nullptr) {
                        notYet();
                        return;
                    }
                    float diameter = 0.0f;
                    if (!context_.Hanryoku->mnuSetAncHakonuki(diameter, false))
                        return;
                    box->setValue(diameter);
                    acBoxOut(copy_.Set, i) = static_cast<float>(box->value().value_or(0.0));
                });
    }
    connect(findChild<QPushButton*>(QStringLiteral("CmdKasouhariHeiban")), &QPushButton::clicked, this, [this] {
        typAutoCondAH& ah = copy_.Set.AutoCondAH;
        context_.Windows->ShowVirtualBeamWidth(this, ah.VirtualBeamWidthType, ah.VirtualBeamWidthLimit);
        showVirtualBeamPicture(0, ah.VirtualBeamWidthType);
    });
    connect(findChild<QPushButton*>(QStringLiteral("CmdKasouhariRenzoku")), &QPushButton::clicked, this, [this] {
        typAutoCondAR& ar = copy_.Set.AutoCondAR;
        context_.Windows->ShowVirtualBeamWidth(this, ar.VirtualBeamWidthType, ar.VirtualBeamWidthLimit);
        showVirtualBeamPicture(1, ar.VirtualBeamWidthType);
    });
    for (int i = 0; i < 2; ++i)
        connect(findChild<QPushButton*>(QStringLiteral("CmdSelectPlate_%1").arg(i)), &QPushButton::clicked, this,
                [this] { context_.Windows->ShowSelectPlate(this); });
}

void Auto_Cal::showVirtualBeamPicture(int picture, std::int16_t formula)
{
    auto* label = findChild<QLabel*>(QStringLiteral("Picture1_%1").arg(picture));
    label->setPixmap(QPixmap::fromImage(context_.Windows->VirtualBeamPicture(formula)));
}

void Auto_Cal::setFlatPlateLayoutMethod(int method)
{
    const typAutoCondAH& ah = copy_.Set.AutoCondAH;
    for (int k = 0; k < 4; ++k) {
        const ValuePair& p = kValuePairs[static_cast<std::size_t>(4 + k)];
        const bool on = (method == 0 && k < 2) || (method == 1 && k >= 2);
        QButtonGroup* opt = groups_.at(qs(p.options));
        for (int i = 0; i < 2; ++i) {
            opt->button(i)->setEnabled(on);
            enable(findChild<NumberBox*>(QStringLiteral("%1_%2").arg(qs(p.field)).arg(i)), on);
        }
        if (on) {
            const std::int16_t mode =
                k == 0 ? ah.HeightMode : (k == 1 ? ah.WidthMode : (k == 2 ? ah.VerticalGapMode : ah.HorizontalGapMode));
            opt->button(mode == 0 ? 0 : 1)->click();
        }
    }
}

void Auto_Cal::setCrossBlockLayoutMethod(int method)
{
    copy_.Set.AutoCondAJ.PlacementMethod = static_cast<std::int16_t>(method);
    const typAutoCondAJ& aj = copy_.Set.AutoCondAJ;
    for (int k = 0; k < 4; ++k) {
        const ValuePair& p = kValuePairs[static_cast<std::size_t>(8 + k)];
        const bool on = (method == 0 && k < 2) || (method == 1 && k >= 2);
        QButtonGroup* opt = groups_.at(qs(p.options));
        for (int i = 0; i < 2; ++i) {
            opt->button(i)->setEnabled(on);
            enable(findChild<NumberBox*>(QStringLiteral("%1_%2").arg(qs(p.field)).arg(i)), on);
        }
        if (on) {
            const std::int16_t mode =
                k == 0 ? aj.HeightMode : (k == 1 ? aj.WidthMode : (k == 2 ? aj.VerticalGapMode : aj.HorizontalGapMode));
            opt->button(mode == 0 ? 0 : 1)->click();
        }
    }
    QButtonGroup* beam = groups_.at(QStringLiteral("OptionJyu5"));
    for (int i = 0; i < 2; ++i) {
        beam->button(i)->setEnabled(method == 2);
        enable(findChild<NumberBox*>(QStringLiteral("imNumJyu5_%1").arg(i)), method == 2);
    }
    findChild<QWidget*>(QStringLiteral("FrameJyuBeam"))->setVisible(method == 2);
    if (method == 2)
        beam->button(1)->click();
}

void Auto_Cal::setPrecastLayoutMethod(int index)
{
    auto* gap = findChild<QCheckBox*>(QStringLiteral("ChkAkikankaku"));
    const PrecastEnabling e = SetPrecastLayoutMethod(copy_.Set.AutoCondAG, index, gap->isChecked());
    const typAutoCondAG& ag = copy_.Set.AutoCondAG;
    for (int k = 0; k < 2; ++k) {
        const ValuePair& p = kValuePairs[static_cast<std::size_t>(16 + k)];
        QButtonGroup* opt = groups_.at(qs(p.options));
        for (int i = 0; i < 2; ++i) {
            opt->button(i)->setEnabled(e.GapPairs);
            enable(findChild<NumberBox*>(QStringLiteral("%1_%2").arg(qs(p.field)).arg(i)), e.GapPairs);
        }
        if (e.GapPairs)
            opt->button((k == 0 ? ag.VerticalGapMode : ag.HorizontalGapMode) == 0 ? 0 : 1)->click();
    }
    gap->setEnabled(e.ClearSpacingBox);
    findChild<QCheckBox*>(QStringLiteral("ChkNoneHaichi"))->setEnabled(e.MinSizeBoxes);
    findChild<QCheckBox*>(QStringLiteral("ChkMinSize"))->setEnabled(e.MinSizeBoxes);
    enableMinSizeField(e.MinSizeField);
}

void Auto_Cal::enableMinSizeField(bool on)
{
    enable(findChild<NumberBox*>(QStringLiteral("imNMinSize")), on);
    findChild<QLabel*>(QStringLiteral("LblMinSize"))->setEnabled(on);
}

// ---- Page 7: anchor-length adjustment ---------------------------------------------------

void Auto_Cal::buildPage7(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    QCheckBox* other =
        acCheck(page, QStringLiteral("ChkOtherThickness"), QStringLiteral("プレート・台座厚さ等を考慮する"));
    v->addWidget(other);
    thickness_ = new widgets::SpreadGrid(page);
    thickness_->setObjectName(QStringLiteral("SprdOtherThickness"));
    thickness_->setMaxCols(3);
    thickness_->setMaxRows(0);
    thickness_->setHeaderText(0, 1, QStringLiteral("アンカー工法"));
    thickness_->setHeaderText(0, 2, QStringLiteral("鋼材規格"));
    thickness_->setHeaderText(0, 3, QStringLiteral("加算厚さ(mm)"));
    v->addWidget(thickness_, 1);
    v->addWidget(
        acLabel(page, QStringLiteral("※アンカープレートや角度調整台座等の部材厚さを入力し、アンカー長（反力体厚さ等）"
                                     "に加算します。")));
    connect(other, &QCheckBox::toggled, this, [this](bool on) { enableThicknessGrid(on); });
}

void Auto_Cal::enableThicknessGrid(bool on)
{
    widgets::SpreadGrid& g = *thickness_;
    const QPalette pal = palette();
    if (!on) {
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= 3; ++c) {
                g.setBackColor(c, r, pal.color(QPalette::Button));
                g.setForeColor(c, r, pal.color(QPalette::Disabled, QPalette::Text));
            }
        g.setEnabled(false);
        return;
    }
    widgets::CommonControl::SetSpreadStyle(g);
    g.setEnabled(true);
    for (int r = 1; r <= g.maxRows(); ++r)
        for (int c = 1; c <= 3; ++c) {
            g.setForeColor(c, r, pal.color(QPalette::WindowText));
            g.setBackColor(c, r, c < 3 ? kLightGrid : QColor(Qt::white));
        }
}

// ---- Page 8: other settings --------------------------------------------------------------

void Auto_Cal::buildPage8(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* angle = acFrame(page, QStringLiteral("取付角の制限"));
    auto* ag = new QGridLayout(angle);
    QCheckBox* limit =
        acCheck(angle, QStringLiteral("ChkToritukekaku"), QStringLiteral("反力体とのアンカー取付角を制限する"));
    QLabel* l0 = acLabel(angle, QStringLiteral("δ＝±"), QStringLiteral("LblTorituke_0"));
    NumberBox* value = number(angle, QStringLiteral("imNToritukekaku"), QStringLiteral("#0.0"), 0.0, 90.0);
    value->setClearOnDelete(true);
    QLabel* l1 = acLabel(angle, QStringLiteral("(°) より大きい場合は配置不可とする"), QStringLiteral("LblTorituke_1"));
    auto* angleHelp = acFlat(angle, QStringLiteral("TvFlatBtnToritukekaku"));
    ag->addWidget(limit, 0, 0, 1, 3);
    ag->addWidget(angleHelp, 0, 3);
    ag->addWidget(l0, 1, 0);
    ag->addWidget(value, 1, 1);
    ag->addWidget(l1, 1, 2);
    v->addWidget(angle);
    connect(limit, &QCheckBox::toggled, this, [this, value, l0, l1](bool on) {
        enable(value, on);
        l0->setEnabled(on);
        l1->setEnabled(on);
    });
    connect(angleHelp, &QAbstractButton::clicked, this,
            [this] { context_.Windows->ShowExplanation(this, "DlgAncToritukekaku"); });

    auto* film = new QGridLayout;
    QCheckBox* image =
        acCheck(page, QStringLiteral("ChkAutoImage"), QStringLiteral("自動計算時のアンカー配置画像を保存する"));
    QLabel* filmLabel = acLabel(page, QStringLiteral("保存先："), QStringLiteral("LblAutoImage"));
    auto* path = new widgets::TextBox(page);
    path->setObjectName(QStringLiteral("imText2"));
    QPushButton* browse = acButton(page, QStringLiteral("Command5"), QStringLiteral("参照"));
    film->addWidget(image, 0, 0, 1, 3);
    film->addWidget(filmLabel, 1, 0);
    film->addWidget(path, 1, 1);
    film->addWidget(browse, 1, 2);
    v->addLayout(film);
    connect(image, &QCheckBox::toggled, this, [this, filmLabel, path, browse](bool on) {
        filmLabel->setEnabled(on);
        browse->setEnabled(on);
        enable(path, on);
    });
    connect(browse, &QPushButton::clicked, this, [this, path] {
        const QString file = tarvek::forms::GetSaveFileName(this, QStringLiteral("地形動画ファイルの保存"),
                                                            path->text(), QStringLiteral("AVIファイル (*.avi)"));
        if (!file.isEmpty())
            path->setText(file);
    });

    auto* hogo = acFrame(page, QStringLiteral("のり面保護工 (概算工事費)"));
    auto* hg = new QGridLayout(hogo);
    QCheckBox* considered = acCheck(hogo, QStringLiteral("ChkNorimenHogo"), QStringLiteral("のり面保護工考慮"));
    auto* name = new widgets::TextBox(hogo);
    name->setObjectName(QStringLiteral("imTNorimenHogoName"));
    NumberBox* price = number(hogo, QStringLiteral("imNNorimenHogoTanka"), QStringLiteral("#,##0"), 0.0, 9999.0);
    NumberBox* daily = number(hogo, QStringLiteral("imTNorimenHogoDay"), QStringLiteral("##0.0"), 0.0, 999.9);
    hg->addWidget(considered, 0, 0, 1, 4);
    hg->addWidget(acLabel(hogo, QStringLiteral("名称"), QStringLiteral("LblHogo_0")), 1, 0);
    hg->addWidget(name, 1, 1, 1, 2);
    hg->addWidget(acLabel(hogo, QStringLiteral("単価"), QStringLiteral("LblHogo_1")), 2, 0);
    hg->addWidget(price, 2, 1);
    hg->addWidget(acLabel(hogo, QStringLiteral("（千円/m2）"), QStringLiteral("LblHogo_2")), 2, 2);
    hg->addWidget(acLabel(hogo, QStringLiteral("施工量"), QStringLiteral("LblHogo_3")), 3, 0);
    hg->addWidget(daily, 3, 1);
    hg->addWidget(acLabel(hogo, QStringLiteral("(m2/日)"), QStringLiteral("LblHogo_4")), 3, 2);
    v->addWidget(hogo);
    connect(considered, &QCheckBox::clicked, this, [this](bool on) {
        enableSlopeProtectionFields(on);
        copy_.Set.SlopeProtectionCost.Considered = on ? 1 : 0;
    });
    connect(name, &QLineEdit::textChanged, this,
            [this](const QString& text) { copy_.Set.SlopeProtectionCost.Name = u8(text); });
    connect(price, &NumberBox::changed, this, [this, price] {
        copy_.Set.SlopeProtectionCost.UnitPrice = vb::CInt(acTypedZeroText(*price, ZeroTextField::UnitPrice));
    });
    connect(daily, &NumberBox::changed, this, [this, daily] {
        copy_.Set.SlopeProtectionCost.DailyOutput =
            static_cast<float>(acTypedZeroText(*daily, ZeroTextField::DailyOutput));
    });

    auto* kobari = acFrame(page, QStringLiteral("小梁工 (概算工事費)"), QStringLiteral("FrameKobariCost"));
    auto* kg = new QGridLayout(kobari);
    QCheckBox* beams = acCheck(kobari, QStringLiteral("ChkKobari"), QStringLiteral("小梁を設ける"));
    NumberBox* spacing = number(kobari, QStringLiteral("imNumber21"), QStringLiteral("0.00"), 0.0, 9.99);
    NumberBox* size = number(kobari, QStringLiteral("imNumber22"), QStringLiteral("###0"), 0.0, 9999.0);
    auto* section = acFrame(kobari, QStringLiteral("小梁の断面形状"), QStringLiteral("FrameKobari"));
    auto* sg = new QHBoxLayout(section);
    QButtonGroup* sectionOpt = options(section, QStringLiteral("Option7"),
                                       {QStringLiteral("主梁と同断面"), QStringLiteral("梁幅 ＝ 梁高 ＝")});
    sg->addWidget(sectionOpt->button(0));
    sg->addWidget(sectionOpt->button(1));
    sg->addWidget(size);
    sg->addWidget(acLabel(section, QStringLiteral("(mm)"), QStringLiteral("LblKobari_2")));
    kg->addWidget(beams, 0, 0, 1, 3);
    kg->addWidget(acLabel(kobari, QStringLiteral("梁間隔"), QStringLiteral("LblKobari_0")), 1, 0);
    kg->addWidget(spacing, 1, 1);
    kg->addWidget(acLabel(kobari, QStringLiteral("(m) 以上に設置"), QStringLiteral("LblKobari_1")), 1, 2);
    kg->addWidget(section, 2, 0, 1, 3);
    v->addWidget(kobari);
    connect(beams, &QCheckBox::clicked, this, [this](bool on) {
        copy_.Set.AutoCondAN.SmallBeams = on ? 1 : 0;
        enableSmallBeamFields(on);
    });
    connect(sectionOpt, &QButtonGroup::idClicked, this, [this, size](int i) {
        copy_.Set.AutoCondAN.SmallBeamSectionMode = static_cast<std::int16_t>(i);
        const bool own = !groups_.at(QStringLiteral("Option7"))->button(0)->isChecked();
        enable(size, own);
        findChild<QLabel*>(QStringLiteral("LblKobari_2"))->setEnabled(own);
    });
    connect(spacing, &NumberBox::changed, this,
            [this, spacing] { copy_.Set.AutoCondAN.SmallBeamSpacing = spacing->value().value_or(0.0); });
    connect(size, &NumberBox::changed, this,
            [this, size] { copy_.Set.AutoCondAN.SmallBeamSize = size->value().value_or(0.0); });

    auto* rsi = acFrame(page, QStringLiteral("RSIグラウンドアンカー (概算工事費)"), QStringLiteral("FrameRSI"));
    auto* rg = new QGridLayout(rsi);
    auto* rsiType = new QComboBox(rsi);
    rsiType->setObjectName(QStringLiteral("CmbRSI"));
    rsiType->addItems({QStringLiteral("Ａタイプ（100cm)"), QStringLiteral("Ｂタイプ（50cm）")});
    NumberBox* pours = number(rsi, QStringLiteral("imNRSIRepeatPourNum"), QStringLiteral("#0"), 0.0, 99.0);
    auto* rsiHelp = acFlat(rsi, QStringLiteral("TvFlatBtnRSI"));
    rg->addWidget(rsiType, 0, 0, 1, 2);
    rg->addWidget(rsiHelp, 0, 2);
    rg->addWidget(acLabel(rsi, QStringLiteral("注入回数")), 1, 0);
    rg->addWidget(pours, 1, 1);
    rg->addWidget(acLabel(rsi, QStringLiteral("回")), 1, 2);
    v->addWidget(rsi);
    connect(rsiHelp, &QAbstractButton::clicked, this, [this] { notYet(); });

    auto* ssl = acFrame(page, QStringLiteral("SSL-P300型永久アンカー (概算工事費) "), QStringLiteral("FrameSSL"));
    auto* slg = new QHBoxLayout(ssl);
    auto* soil = new QComboBox(ssl);
    soil->setObjectName(QStringLiteral("CmbSSLDoshitu"));
    soil->addItems({QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("軟岩")});
    slg->addWidget(acLabel(ssl, QStringLiteral("拘束部土質")));
    slg->addWidget(soil);
    v->addWidget(ssl);
    // The soil goes into the case at once: it stays after キャンセル.
    connect(soil, &QComboBox::activated, this, [this](int index) {
        context_.Case->Layout.LayoutConditions.SslRestraintSoil = static_cast<std::int16_t>(index);
    });
    v->addStretch();
}

void Auto_Cal::enableSlopeProtectionFields(bool on)
{
    enable(findChild<NumberBox*>(QStringLiteral("imNNorimenHogoTanka")), on);
    enable(findChild<widgets::TextBox*>(QStringLiteral("imTNorimenHogoName")), on);
    const bool day = context_.Case->RodoChoice.IsDayConstruct == -1 && on;
    enable(findChild<NumberBox*>(QStringLiteral("imTNorimenHogoDay")), day);
    findChild<QLabel*>(QStringLiteral("LblHogo_3"))->setEnabled(day);
    findChild<QLabel*>(QStringLiteral("LblHogo_4"))->setEnabled(day);
    for (int i = 0; i < 3; ++i)
        findChild<QLabel*>(QStringLiteral("LblHogo_%1").arg(i))->setEnabled(on);
}

void Auto_Cal::enableSmallBeamFields(bool on)
{
    enable(findChild<NumberBox*>(QStringLiteral("imNumber21")), on);
    enable(findChild<NumberBox*>(QStringLiteral("imNumber22")), on);
    QButtonGroup* opt = groups_.at(QStringLiteral("Option7"));
    opt->button(0)->setEnabled(on);
    opt->button(1)->setEnabled(on);
    for (int i = 0; i < 3; ++i)
        findChild<QLabel*>(QStringLiteral("LblKobari_%1").arg(i))->setEnabled(on);
    findChild<QWidget*>(QStringLiteral("FrameKobari"))->setEnabled(on);
    if (on) {
        const bool own = !opt->button(0)->isChecked();
        enable(findChild<NumberBox*>(QStringLiteral("imNumber22")), own);
        findChild<QLabel*>(QStringLiteral("LblKobari_2"))->setEnabled(own);
    }
}

void Auto_Cal::activateTabFrame(int page)
{
    for (int i = 0; i < 9; ++i)
        frames_[static_cast<std::size_t>(i)]->setEnabled(i == page);
}

void Auto_Cal::showPatternCount()
{
    const int n = Anchor_DrawModule::CountPatterns(copy_.Set.LayoutRanges, context_.Case->AnchorDesign.intTendonNum);
    findChild<QLabel*>(QStringLiteral("LblPttern"))->setText(qs(PatternCountText(n)));
}

// ---- Loading and storing ------------------------------------------------------------------

void Auto_Cal::load()
{
    loading_ = true;
    const casedata::DesignCase& c = *context_.Case;
    const std::int16_t hanType = context_.HanType;
    widgets::CommonControl::SetSpreadStyle(*thickness_);
    copy_ = LoadWorkingCopy(c);
    wireShapeControls();

    const std::array<bool, 9> visible = VisiblePages(hanType);
    for (int i = 0; i < 9; ++i)
        tabs_->setTabVisible(i, visible[static_cast<std::size_t>(i)]);
    tabs_->setCurrentIndex(0);
    if (hanType >= 1 && hanType <= 5) {
        fillSectionList();
        groups_.at(QStringLiteral("OptHaitiLen"))
            ->button(copy_.Set.LayoutConditions.RebarLengthMode == 0 ? 0 : 1)
            ->click();
        findChild<QWidget*>(QStringLiteral("FrameHaitiLen"))->setVisible(!(hanType == 3 || hanType == 5));
    }
    if (hanType == 6)
        findChild<QWidget*>(QStringLiteral("FrameMinSize"))->setVisible(false);
    setWindowTitle(qs(DialogCaption(context_.KindName)));

    auto box = [this](const QString& name) { return findChild<NumberBox*>(name); };
    auto check = [this](const QString& name) { return findChild<QCheckBox*>(name); };
    auto pick = [this](const QString& group, int id) {
        if (QAbstractButton* b = groups_.at(group)->button(id))
            b->click();
    };

    // Crib frame.
    typLayoutConditions& w = copy_.Set.LayoutConditions;
    {
        const typAutoCondAN an = copy_.Set.AutoCondAN;
        box(QStringLiteral("imNSpanNum"))->setValue(an.HorizontalSpanCount);
        check(QStringLiteral("ChkMinHaridashi"))->setChecked(an.CutOverhang == 1);
        enable(box(QStringLiteral("imNMinHaridashi")), an.CutOverhang == 1);
        box(QStringLiteral("imNMinHaridashi"))->setValue(an.MinCutOverhang);
    }
    // Every pair: the option of its mode, then both values.
    for (const ValuePair& p : kValuePairs) {
        if (p.page == 3 || p.page == 4 || p.page == 6)
            continue; // the layout methods select these
        pick(qs(p.options), p.mode(copy_.Set) == 0 ? 0 : 1);
    }
    for (const ValuePair& p : kValuePairs) {
        const double fixed = p.fixed(copy_.Set);
        const double ratio = p.ratio(copy_.Set);
        const bool emptyZeroFixed = p.page == 3 || p.page == 4 ? p.rule == ValuePair::EmptyRule::Zero : false;
        const bool emptyZeroRatio = p.page == 3 || p.page == 4 || p.page == 6;
        box(QStringLiteral("%1_0").arg(qs(p.field)))
            ->setValue(emptyZeroFixed ? acShown(fixed, 0.0) : std::optional<double>(fixed));
        box(QStringLiteral("%1_1").arg(qs(p.field)))
            ->setValue(emptyZeroRatio ? acShown(ratio, 0.0) : std::optional<double>(ratio));
    }
    for (int i = 0; i < 4; ++i)
        box(QStringLiteral("imNumD1_%1").arg(i))->setValue(acShown(acBoxOut(copy_.Set, i), 0.0));

    // Flat plate, cross block, continuous plate.
    showVirtualBeamPicture(0, copy_.Set.AutoCondAH.VirtualBeamWidthType);
    pick(QStringLiteral("OptHeibanHaichi"), copy_.Set.AutoCondAH.PlacementMethod);
    setFlatPlateLayoutMethod(copy_.Set.AutoCondAH.PlacementMethod);
    pick(QStringLiteral("OptJyujiHaichi"), copy_.Set.AutoCondAJ.PlacementMethod);
    setCrossBlockLayoutMethod(copy_.Set.AutoCondAJ.PlacementMethod);
    box(QStringLiteral("imNumJyu5_0"))->setValue(copy_.Set.AutoCondAJ.BeamWidthFixed);
    box(QStringLiteral("imNumJyu5_1"))->setValue(copy_.Set.AutoCondAJ.BeamLengthFixed);
    showVirtualBeamPicture(1, copy_.Set.AutoCondAR.VirtualBeamWidthType);
    {
        const typAutoCondAR ar = copy_.Set.AutoCondAR;
        box(QStringLiteral("imNRenzokuYokoSpan"))->setValue(ar.HorizontalSpanCount);
        check(QStringLiteral("ChkHaridashiCut2"))->setChecked(ar.CutOverhang == 1);
        enable(box(QStringLiteral("imNMinHaridashi2")), ar.CutOverhang == 1);
        box(QStringLiteral("imNMinHaridashi2"))->setValue(ar.MinCutOverhang);
    }

    // Precast products.
    {
        typAutoCondAG& ag = copy_.Set.AutoCondAG;
        int index = 0;
        check(QStringLiteral("ChkAkikankaku"))->setChecked(ag.PlacementMode == 2);
        if (ag.PlacementMode == 1)
            index = ag.MinSizeByAnchorForce != 0 ? 3 : 1;
        groups_.at(QStringLiteral("OptNijiHaichi"))->button(index)->setChecked(true);
        check(QStringLiteral("ChkMinSize"))->setChecked(ag.ExcludeSmall == -1);
        setPrecastLayoutMethod(index);
        box(QStringLiteral("imNMinSize"))->setValue(acShown(ag.ExcludeSizeLimit, kNotEnteredDouble));
        check(QStringLiteral("ChkNoneHaichi"))->setChecked(ag.IgnorePlacementCheck == -1);
        semiSquare_ = IsSemiSquareProduct(c.HanDesign, c.HanDesign2);
        if (semiSquare_)
            check(QStringLiteral("ChkSemiSquer45do"))->setChecked(ag.Tilt45 == -1);
        else
            ag.Tilt45 = 0;
        check(QStringLiteral("ChkSemiSquer45do"))->setVisible(semiSquare_);
        findChild<QLabel*>(QStringLiteral("PicSemi"))->setVisible(semiSquare_);
        check(QStringLiteral("ChkMinSize"))->setText(qs(MinSizeCaption(semiSquare_, ag.Tilt45)));
    }

    // Page 0.
    enable(box(QStringLiteral("imNJiyuuMarume")), false);
    enable(box(QStringLiteral("imNYoyuutyou")), false);
    enable(box(QStringLiteral("imNumber5")), false);
    enable(box(QStringLiteral("imNumber4")), true);
    const typLayoutRanges ranges = copy_.Set.LayoutRanges;
    for (int i = 0; i < 3; ++i) {
        box(QStringLiteral("imNumber1_%1").arg(i))
            ->setValue(acShown(ranges.SpacingRange[static_cast<std::size_t>(i)], 0.0));
        box(QStringLiteral("imNumber2_%1").arg(i))
            ->setValue(acShown(ranges.RowRange[static_cast<std::size_t>(i)], 0.0));
        box(QStringLiteral("imNumber3_%1").arg(i))
            ->setValue(acShown(ranges.InclinationRange[static_cast<std::size_t>(i)], kNotEnteredDouble));
    }
    const QString qa = qs(BearingCapacityText(c.HanDesign.IsSiji, c.HanDesign.Siji));
    findChild<QLabel*>(QStringLiteral("Label27"))->setText(qa);
    findChild<QLabel*>(QStringLiteral("Label31"))->setText(qa);
    box(QStringLiteral("imNumber4"))->setValue(w.VerticalSpacingRatio);
    box(QStringLiteral("imNumber5"))->setValue(w.VerticalSpacingFixed);
    box(QStringLiteral("imnTheta"))->setValue(acShown(w.SlipAngleFixed, kNotEnteredDouble));
    // Clearing the choice first makes the stored mode's handler run even when
    // the box shows it already; the clearing itself runs the handler too, so
    // the mode is kept aside before it.
    auto* theta = findChild<QComboBox*>(QStringLiteral("CmbThetaType"));
    const std::int16_t slipAngleMode = w.SlipAngleMode;
    theta->setCurrentIndex(-1);
    theta->setCurrentIndex(slipAngleMode);
    pick(QStringLiteral("OptSakukou"), w.DrillDiameterMode == 0 ? 0 : 1);
    box(QStringLiteral("imNSakukou"))->setValue(acShown(w.DrillDiameter, 0.0));
    auto* td = check(QStringLiteral("ChkTdLimit"));
    const bool tdOn = copy_.IsTdLimit == -1;
    td->setChecked(!tdOn); // makes the toggle below run
    td->setChecked(tdOn);
    box(QStringLiteral("imNTdLimt"))->setValue(acShown(copy_.TdLimit, 0.0));
    const double roundUnit = w.FreeLengthRoundUnit;
    const double margin = w.InsertionMargin;
    pick(QStringLiteral("OptTateType"), w.VerticalSpacingMode == 0 ? 0 : 1);
    pick(QStringLiteral("OptJiyuutyouMarume"), static_cast<int>(w.FreeLengthRoundMode));
    pick(QStringLiteral("OptYotyouType"), w.InsertionMarginDirection);
    pick(QStringLiteral("OptYotyouValue"), static_cast<int>(w.InsertionMarginMode));
    box(QStringLiteral("imNJiyuuMarume"))->setValue(roundUnit);
    box(QStringLiteral("imNYoyuutyou"))->setValue(margin);
    w.FreeLengthRoundUnit = roundUnit;
    w.InsertionMargin = margin;
    box(QStringLiteral("imNPr"))->setValue(acShown(copy_.Pr, 0.0));
    showPatternCount();

    // Pages 7 and 8.
    auto* other = check(QStringLiteral("ChkOtherThickness"));
    const ThicknessGrid grid = LoadThicknessGrid(c, context_.TendonNames);
    kinds_ = grid.Kinds;
    thickness_->setMaxRows(grid.RowCount);
    for (int r = 1; r <= grid.RowCount; ++r) {
        thickness_->setLocked(1, r, true);
        thickness_->setLocked(2, r, true);
        thickness_->setCellType(3, r, widgets::CellType::Float);
        thickness_->setNumberFormat(3, r, 0, 0.0, 9999.0);
    }
    for (std::size_t i = 0; i < grid.Filled.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        thickness_->setText(1, r, qs(grid.Filled[i].MethodName));
        thickness_->setText(2, r, qs(grid.Filled[i].SpecName));
        thickness_->setText(3, r, qs(grid.Filled[i].ThicknessText));
    }
    other->setChecked(w.OtherThicknessOn == -1);
    enableThicknessGrid(w.OtherThicknessOn == -1);
    auto* angle = check(QStringLiteral("ChkToritukekaku"));
    angle->setChecked(w.LimitAttachAngle != -1);
    angle->setChecked(w.LimitAttachAngle == -1);
    box(QStringLiteral("imNToritukekaku"))->setValue(acShown(w.AttachAngleLimit, kNotEnteredDouble));
    findChild<widgets::TextBox*>(QStringLiteral("imText2"))->setText(QString());
    auto* image = check(QStringLiteral("ChkAutoImage"));
    image->setChecked(true);
    image->setChecked(false);

    const typSlopeProtectionCost hogo = copy_.Set.SlopeProtectionCost;
    check(QStringLiteral("ChkNorimenHogo"))->setChecked(hogo.Considered == 1);
    enableSlopeProtectionFields(hogo.Considered == 1);
    findChild<widgets::TextBox*>(QStringLiteral("imTNorimenHogoName"))->setText(qs(hogo.Name));
    box(QStringLiteral("imNNorimenHogoTanka"))->setValue(hogo.UnitPrice);
    box(QStringLiteral("imTNorimenHogoDay"))->setValue(acShown(hogo.DailyOutput, kNotEnteredSingle));
    copy_.Set.SlopeProtectionCost = hogo;

    const typAutoCondAN an = copy_.Set.AutoCondAN;
    check(QStringLiteral("ChkKobari"))->setChecked(an.SmallBeams == 1);
    pick(QStringLiteral("Option7"), an.SmallBeamSectionMode == 0 ? 0 : 1);
    enableSmallBeamFields(an.SmallBeams == 1);
    box(QStringLiteral("imNumber21"))->setValue(an.SmallBeamSpacing);
    box(QStringLiteral("imNumber22"))->setValue(an.SmallBeamSize);

    const Page8Frames frames = Page8FrameTops(kinds_);
    findChild<QWidget*>(QStringLiteral("FrameRSI"))->setVisible(frames.RsiTop.has_value());
    findChild<QWidget*>(QStringLiteral("FrameSSL"))->setVisible(frames.SslTop.has_value());
    if (frames.RsiTop) {
        findChild<QComboBox*>(QStringLiteral("CmbRSI"))->setCurrentIndex(w.RsiInjectionType);
        box(QStringLiteral("imNRSIRepeatPourNum"))->setValue(w.RsiRepeatPourNum);
    }
    if (frames.SslTop)
        findChild<QComboBox*>(QStringLiteral("CmbSSLDoshitu"))
            ->setCurrentIndex(c.Layout.LayoutConditions.SslRestraintSoil);
    findChild<QWidget*>(QStringLiteral("FrameKobariCost"))->setVisible(hanType == 1 || hanType == 2);
    const bool notes = c.HanDesign.Type_Han > 1 || c.HanDesign.WakuCalcType != 0;
    findChild<QLabel*>(QStringLiteral("LblComment_0"))->setVisible(notes);
    findChild<QLabel*>(QStringLiteral("LblComment_1"))->setVisible(notes);
    activateTabFrame(0);
    loading_ = false;
}

AutoCalControlValues Auto_Cal::controlValues() const
{
    AutoCalControlValues v;
    v.FilmChecked = findChild<QCheckBox*>(QStringLiteral("ChkAutoImage"))->isChecked();
    v.FilmPath = u8(findChild<widgets::TextBox*>(QStringLiteral("imText2"))->text());
    v.OtherThicknessChecked = findChild<QCheckBox*>(QStringLiteral("ChkOtherThickness"))->isChecked();
    v.AttachAngleChecked = findChild<QCheckBox*>(QStringLiteral("ChkToritukekaku"))->isChecked();
    v.AttachAngleText = u8(findChild<NumberBox*>(QStringLiteral("imNToritukekaku"))->text().trimmed());
    const auto* soil = findChild<QComboBox*>(QStringLiteral("CmbSSLDoshitu"));
    v.SslSoilIndex = soil->currentIndex();
    v.RsiTypeIndex = findChild<QComboBox*>(QStringLiteral("CmbRSI"))->currentIndex();
    v.RsiRepeatPour = findChild<NumberBox*>(QStringLiteral("imNRSIRepeatPourNum"))->value();
    for (int r = 1; r <= thickness_->maxRows(); ++r)
        v.ThicknessCells.push_back(u8(thickness_->text(3, r).trimmed()));
    v.SectionList = listData_;
    v.MinSizeChecked = findChild<QCheckBox*>(QStringLiteral("ChkMinSize"))->isChecked();
    v.MinSizeText = acShownText(*findChild<NumberBox*>(QStringLiteral("imNMinSize")));
    v.VerticalGapFactorText = acShownText(*findChild<NumberBox*>(QStringLiteral("imNumhei3_1")));
    v.HorizontalGapFactorText = acShownText(*findChild<NumberBox*>(QStringLiteral("imNumhei4_1")));
    v.RsiRepeatPourText = acShownText(*findChild<NumberBox*>(QStringLiteral("imNRSIRepeatPourNum")));
    v.Kinds = kinds_;
    return v;
}

void Auto_Cal::CmdCalc_Click()
{
    AutoCalControlValues controls = controlValues();
    ConditionsCheckResult result;
    if (context_.Check)
        result = context_.Check(copy_, controls);
    else {
        const auto limits = context_.InclinationLimits ? context_.InclinationLimits() : std::pair{0.0f, 90.0f};
        result = CheckAutoCalConditions(copy_, controls, *context_.Case, context_.HanType, limits.first, limits.second);
    }
    {
        if (!result.Passed) {
            context_.Messages->show(result.Box);
            if (result.ShowPage >= 0)
                tabs_->setCurrentIndex(result.ShowPage);
            if (result.FocusBoxOut >= 0)
                findChild<NumberBox*>(QStringLiteral("imNumD1_%1").arg(result.FocusBoxOut))->lineEdit()->setFocus();
            return;
        }
    }
    started_ = true;
    StoreWorkingCopy(copy_, controls, kinds_, *context_.Case, context_.Hooks);
    // The section window steps through results and redraws them only once a
    // search has been asked for.
    context_.Case->LayoutSearchStarted = -1;
    accept();
}

} // namespace tarvek::layout
