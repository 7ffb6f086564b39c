/*
 * Builds the placement page and the standard section page of a dialog and keeps both in step with
 * a working copy of the settings, kit_.Copy. The Build methods create the controls under fixed
 * object names and connect handlers that write straight into the copy. The Load methods look the
 * controls up again by those names, show the stored values and set the options so that the enabled
 * fields match the stored modes; they therefore need the pages to be built first. The section list
 * is the exception: it is held in danmen_ and listData_, rebuilt by fillSectionList and handed out
 * by ReadControls.
 */
#include "main/layout/forms/AutoCalPlacementPages.h"

#include "main/layout/forms/AutoCalControls.h"
#include "main/layout/forms/AutoCalWindows.h"

#include "common/notentered.h"
#include "main/data/DesignCase.h"
#include "main/geometry/LayoutGeometry.h"

#include "common/forms/QtText.h"
#include "common/vb.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace tarvek::layout {

using forms::qs;
using forms::u8;
using widgets::NumberBox;

// Values reach the copy in two ways. Fields with a leave check are stored when the user leaves
// them, fields connected to NumberBox::changed are stored as they change. The lambdas run long
// after this method has returned, so they capture widget pointers by value and reach the copy
// through this.
void AutoCalPlacementPages::BuildPlacement(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* basic = acFrame(page, QStringLiteral("基本配置条件"));
    auto* g = new QGridLayout(basic);
    v->addWidget(basic);

    // LoadPlacement finds this box by its object name, so the string has to stay the same in both
    // places; the same holds for the other named controls below.
    NumberBox* pr = kit_.Number(basic, QStringLiteral("imNPr"), QStringLiteral("###0.0"), 0.0, 9999.9);
    pr->setClearOnDelete(true);
    g->addWidget(acLabel(basic, QStringLiteral("必要抑止力 Pr")), 0, 0);
    g->addWidget(pr, 0, 1);
    g->addWidget(acLabel(basic, QStringLiteral("(kN/m)")), 0, 2);
    auto* prHelp = acFlat(basic, QStringLiteral("TvFlatBtnPr"));
    g->addWidget(prHelp, 0, 6);
    // The leave check returns true for any input; how an empty or zero text becomes a number is
    // decided by acLeaveZeroText from the rule it is given.
    pr->setLeaveCheck([this](NumberBox& b) {
        kit_.Copy.Pr = static_cast<float>(acLeaveZeroText(b, ZeroTextField::Pr));
        return true;
    });
    // The vertical position is passed first, the horizontal one second. With the dialog at y = 200
    // and the button at y = 40 the first value is (200 + 40) * 15 + 1500 = 5100 twips; the added
    // 1500 twips are 100 pixels.
    connect(prHelp, &QAbstractButton::clicked, this, [this, prHelp] {
        // twips: 15 to the pixel of the program's 96-dpi forms
        kit_.Context.Windows->ShowPrExplanation(&kit_.Dialog,
                                                static_cast<float>((kit_.Dialog.y() + prHelp->y()) * 15 + 1500),
                                                static_cast<float>((kit_.Dialog.x() + prHelp->x()) * 15 + 400));
    });

    // One line of the range table: name is the stem of the three object names, to which _0, _1 and
    // _2 are added, and rule tells the leave check how to read an empty or zero text.
    struct RangeRow {
        const char* name;
        const char* caption;
        const char* unit;
        ZeroTextField rule;
    };
    // The order of the rows carries meaning: the index r chooses the format, the upper limit and
    // the member of LayoutRanges written below. Moving a row without changing those choices would
    // store one quantity as another.
    const std::array<RangeRow, 3> rows{RangeRow{"imNumber1", "水平間隔 a", "(m)", ZeroTextField::Spacing},
                                       RangeRow{"imNumber2", "施工段数 m", "(段)", ZeroTextField::Rows},
                                       RangeRow{"imNumber3", "アンカー傾角 α", "(°)", ZeroTextField::Inclination}};
    g->addWidget(acLabel(basic, QStringLiteral("ピッチ")), 1, 4);
    // Row r lands in grid row r + 2, because row 0 holds Pr and row 1 the heading over the pitch
    // column.
    for (int r = 0; r < 3; ++r) {
        const RangeRow& row = rows[static_cast<std::size_t>(r)];
        g->addWidget(acLabel(basic, qs(row.caption)), r + 2, 0);
        for (int i = 0; i < 3; ++i) {
            // Spacing takes two decimals up to 9.99, the number of rows whole numbers up to 99 and
            // the inclination up to 90.
            QString format = r == 0 ? QStringLiteral("0.00") : QStringLiteral("#0");
            double max = r == 0 ? 9.99 : (r == 1 ? 99.0 : 90.0);
            // Only the two ends of the inclination range show a decimal; its pitch, i = 2, keeps
            // the whole-number format.
            if (r == 2 && i < 2)
                format = QStringLiteral("#0.0");
            NumberBox* box = kit_.Number(basic, QStringLiteral("%1_%2").arg(qs(row.name)).arg(i), format, 0.0, max);
            if (r == 2)
                box->setClearOnDelete(true);
            // The two ends go to columns 1 and 3, which leaves column 2 for the range sign, and
            // the pitch goes to column 4 under its heading.
            g->addWidget(box, r + 2, i == 0 ? 1 : (i == 1 ? 3 : 4));
            // The rule is copied into the lambda because row refers to the local table, which is
            // gone by the time the check runs.
            box->setLeaveCheck([this, r, i, rule = row.rule](NumberBox& b) {
                typLayoutRanges& ranges = kit_.Copy.Set.LayoutRanges;
                // The choice yields a reference into the copy, not a temporary, so the assignment
                // below changes the stored range itself.
                std::array<double, 3>& range =
                    r == 0 ? ranges.SpacingRange : (r == 1 ? ranges.RowRange : ranges.InclinationRange);
                range[static_cast<std::size_t>(i)] = acLeaveZeroText(b, rule);
                // The number of patterns depends on these ranges, so it is counted again after the
                // new value is stored.
                showPatternCount();
                return true;
            });
        }
        g->addWidget(acLabel(basic, QStringLiteral("～")), r + 2, 2);
        g->addWidget(acLabel(basic, qs(row.unit)), r + 2, 5);
    }

    // The index of the entry is what gets stored as SlipAngleMode, so the order of the three items
    // must not change; index 0 is the fixed angle.
    auto* theta = new QComboBox(basic);
    theta->setObjectName(QStringLiteral("CmbThetaType"));
    theta->addItems({QStringLiteral("角度指定"), QStringLiteral("作図平均"), QStringLiteral("単純平均")});
    NumberBox* fixedTheta = kit_.Number(basic, QStringLiteral("imnTheta"), QStringLiteral("#0.00"), -90.0, 90.0);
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
            [this] { kit_.Context.Windows->ShowExplanation(&kit_.Dialog, "frmHosokuKakudo"); });
    // Connected after addItems on purpose of order: filling an empty combo box selects its first
    // item and emits this signal, which would otherwise write mode 0 into the copy while the page
    // is being built.
    connect(theta, &QComboBox::currentIndexChanged, this, [this, fixedTheta, k0, k1](int index) {
        kit_.Copy.Set.LayoutConditions.SlipAngleMode = static_cast<std::int16_t>(index);
        // The fixed angle and its two labels are usable for index 0 alone. An index of -1, which
        // LoadPlacement sets for a moment, switches them off too.
        const bool on = index == 0;
        AutoCalPageKit::Enable(fixedTheta, on);
        k0->setEnabled(on);
        k1->setEnabled(on);
    });
    fixedTheta->setLeaveCheck([this](NumberBox& b) {
        kit_.Copy.Set.LayoutConditions.SlipAngleFixed = acLeaveZeroText(b, ZeroTextField::SlipAngle);
        return true;
    });

    g->addWidget(acLabel(basic, QStringLiteral("パターン数")), 6, 0);
    // Left empty here; showPatternCount finds the label by this name and fills it.
    g->addWidget(acLabel(basic, QString(), QStringLiteral("LblPttern")), 6, 1);
    g->addWidget(acLabel(basic, QStringLiteral("件")), 6, 2);

    // Vertical spacing.
    auto* tate = acFrame(page, QStringLiteral("縦方向配置条件"));
    auto* tg = new QGridLayout(tate);
    v->addWidget(tate);
    QButtonGroup* tateType = kit_.Options(tate, QStringLiteral("OptTateType"),
                                          {QStringLiteral("水平間隔に連動"), QStringLiteral("縦間隔固定")});
    NumberBox* ratio = kit_.Number(tate, QStringLiteral("imNumber4"), QStringLiteral("0.00"), 0.0, 99.99);
    NumberBox* fixedLen = kit_.Number(tate, QStringLiteral("imNumber5"), QStringLiteral("0.00"), 0.0, 9.99);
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
    // idClicked follows a click, by the user or through click(), but not setChecked. The label
    // array is captured by value, so the lambda holds its own copy of the four pointers.
    connect(tateType, &QButtonGroup::idClicked, this, [this, ratio, fixedLen, tl](int i) {
        kit_.Copy.Set.LayoutConditions.VerticalSpacingMode = static_cast<std::int16_t>(i);
        // One of the two fields is enabled at a time: labels 0 and 1 go with the ratio, labels 2
        // and 3 with the fixed length. The value of the disabled field stays in the copy.
        const bool fixed = i != 0;
        AutoCalPageKit::Enable(fixedLen, fixed);
        tl[2]->setEnabled(fixed);
        tl[3]->setEnabled(fixed);
        AutoCalPageKit::Enable(ratio, !fixed);
        tl[0]->setEnabled(!fixed);
        tl[1]->setEnabled(!fixed);
    });
    ratio->setLeaveCheck([this](NumberBox& b) {
        kit_.Copy.Set.LayoutConditions.VerticalSpacingRatio = acLeaveZeroText(b, ZeroTextField::SpacingRatio);
        return true;
    });
    fixedLen->setLeaveCheck([this](NumberBox& b) {
        kit_.Copy.Set.LayoutConditions.VerticalSpacingFixed = acLeaveZeroText(b, ZeroTextField::SpacingFixed);
        return true;
    });

    // Drilling diameter.
    auto* saku = acFrame(page, QStringLiteral("削孔径"));
    auto* sg = new QHBoxLayout(saku);
    v->addWidget(saku);
    QButtonGroup* sakuOpt = kit_.Options(saku, QStringLiteral("OptSakukou"),
                                         {QStringLiteral("各アンカー鋼材の登録値"), QStringLiteral("固定値")});
    NumberBox* diameter = kit_.Number(saku, QStringLiteral("imNSakukou"), QStringLiteral("##0"), 0.0, 999.0);
    diameter->setClearOnDelete(true);
    QLabel* mm = acLabel(saku, QStringLiteral("(mm)"), QStringLiteral("LblSakukou"));
    QPushButton* fai = acButton(saku, QStringLiteral("CmdFai"), QStringLiteral("参考値"));
    sg->addWidget(sakuOpt->button(0));
    sg->addWidget(sakuOpt->button(1));
    sg->addWidget(diameter);
    sg->addWidget(mm);
    sg->addWidget(fai);
    // Id 0 uses the diameter registered for each anchor steel, so the field, its unit and the
    // reference button are of use only for id 1.
    connect(sakuOpt, &QButtonGroup::idClicked, this, [this, diameter, mm, fai](int i) {
        kit_.Copy.Set.LayoutConditions.DrillDiameterMode = static_cast<std::int16_t>(i);
        AutoCalPageKit::Enable(diameter, i != 0);
        AutoCalPageKit::Enable(fai, i != 0);
        mm->setEnabled(i != 0);
    });
    connect(diameter, &NumberBox::changed, this, [this, diameter] {
        kit_.Copy.Set.LayoutConditions.DrillDiameter =
            vb::CInt(acTypedZeroText(*diameter, ZeroTextField::DrillDiameter));
    });
    // The chosen diameter is written to the copy as well as to the box, so storing it does not
    // depend on the box raising its changed signal. When the window returns false, both keep their
    // former value.
    connect(fai, &QPushButton::clicked, this, [this, diameter] {
        std::int32_t d = 0;
        if (kit_.Context.Windows->ShowDrillReference(&kit_.Dialog, d)) {
            diameter->setValue(d);
            kit_.Copy.Set.LayoutConditions.DrillDiameter = static_cast<std::int16_t>(d);
        }
    });

    // Free-length rounding and insertion margin.
    auto* round = acFrame(page, QStringLiteral("自由長の丸め"));
    auto* rg = new QHBoxLayout(round);
    v->addWidget(round);
    QButtonGroup* roundOpt = kit_.Options(round, QStringLiteral("OptJiyuutyouMarume"),
                                          {QStringLiteral("0.5(m)"), QStringLiteral("1.0(m)"), QStringLiteral("任意")});
    NumberBox* unit = kit_.Number(round, QStringLiteral("imNJiyuuMarume"), QStringLiteral("#0.0"), 0.0, 9.9);
    QLabel* m1 = acLabel(round, QStringLiteral("(m)"), QStringLiteral("LblMarume1"));
    for (int i = 0; i < 3; ++i)
        rg->addWidget(roundOpt->button(i));
    rg->addWidget(unit);
    rg->addWidget(m1);
    // The first two ids stand for the lengths in their captions and id 2 for a free entry. Only
    // the mode is stored here; the unit in the copy is left as it was.
    connect(roundOpt, &QButtonGroup::idClicked, this, [this, unit, m1](int i) {
        kit_.Copy.Set.LayoutConditions.FreeLengthRoundMode = i;
        AutoCalPageKit::Enable(unit, i == 2);
        m1->setEnabled(i == 2);
    });
    // While the user types, the text is judged by RoundUnitChange and only the resulting number is
    // used, so the text in the box is left alone. The leave check below stores the unit again
    // under its own rule, RoundUnitLeave.
    connect(unit, &NumberBox::changed, this, [this, unit] {
        const ZeroTextOutcome out = ApplyZeroText(ZeroTextField::RoundUnitChange, u8(unit->text()), unit->value());
        kit_.Copy.Set.LayoutConditions.FreeLengthRoundUnit = out.Value;
    });
    unit->setLeaveCheck([this](NumberBox& b) {
        kit_.Copy.Set.LayoutConditions.FreeLengthRoundUnit = acLeaveZeroText(b, ZeroTextField::RoundUnitLeave);
        return true;
    });

    auto* margin = acFrame(page, QStringLiteral("定着地盤の挿入余裕長"));
    auto* mg = new QGridLayout(margin);
    v->addWidget(margin);
    QButtonGroup* marginOpt =
        kit_.Options(margin, QStringLiteral("OptYotyouValue"),
                     {QStringLiteral("0.5(m)"), QStringLiteral("1.0(m)"), QStringLiteral("任意")});
    NumberBox* marginValue = kit_.Number(margin, QStringLiteral("imNYoyuutyou"), QStringLiteral("#0.0"), 0.0, 9.9);
    QLabel* m2 = acLabel(margin, QStringLiteral("(m)"), QStringLiteral("LblMarume2"));
    // A group of its own, so that choosing a direction does not clear the choice of the margin in
    // the same frame.
    QButtonGroup* marginType =
        kit_.Options(margin, QStringLiteral("OptYotyouType"),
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
            [this] { kit_.Context.Windows->ShowExplanation(&kit_.Dialog, "DlgSounyuYotyou"); });
    // As with the rounding, id 2 alone opens the free entry; a margin typed earlier stays in the
    // copy when another id is chosen.
    connect(marginOpt, &QButtonGroup::idClicked, this, [this, marginValue, m2](int i) {
        kit_.Copy.Set.LayoutConditions.InsertionMarginMode = i;
        AutoCalPageKit::Enable(marginValue, i == 2);
        m2->setEnabled(i == 2);
    });
    connect(marginType, &QButtonGroup::idClicked, this,
            [this](int i) { kit_.Copy.Set.LayoutConditions.InsertionMarginDirection = static_cast<std::int16_t>(i); });
    // An empty field holds no number: the margin it stores is 0.
    connect(marginValue, &NumberBox::changed, this, [this, marginValue] {
        kit_.Copy.Set.LayoutConditions.InsertionMargin = marginValue->value().value_or(0.0);
    });

    // Td limit.
    auto* td = new QHBoxLayout;
    v->addLayout(td);
    QCheckBox* tdCheck = acCheck(page, QStringLiteral("ChkTdLimit"), QStringLiteral("設計アンカー力を制限する"));
    QLabel* td1 = acLabel(page, QStringLiteral("Td　≦"), QStringLiteral("LblTdLimit_1"));
    NumberBox* tdValue = kit_.Number(page, QStringLiteral("imNTdLimt"), QStringLiteral("###0.0"), 0.0, 9999.9);
    tdValue->setClearOnDelete(true);
    QLabel* td0 = acLabel(page, QStringLiteral("(kN/本)"), QStringLiteral("LblTdLimit_0"));
    auto* tdHelp = acFlat(page, QStringLiteral("TvFTdLimit"));
    td->addWidget(tdCheck);
    td->addWidget(td1);
    td->addWidget(tdValue);
    td->addWidget(td0);
    td->addWidget(tdHelp);
    td->addStretch();
    connect(tdHelp, &QAbstractButton::clicked, this,
            [this] { kit_.Context.Windows->ShowExplanation(&kit_.Dialog, "DlgTdLimit"); });
    // On is stored as -1 and off as 0, and LoadPlacement tests for -1, so the two must agree. The
    // toggled signal also follows setChecked, which LoadPlacement relies on to set the enabled
    // state.
    connect(tdCheck, &QCheckBox::toggled, this, [this, tdValue, td0, td1](bool on) {
        kit_.Copy.IsTdLimit = on ? -1 : 0;
        AutoCalPageKit::Enable(tdValue, on);
        td0->setEnabled(on);
        td1->setEnabled(on);
    });
    // The limit is kept apart from the switch: unticking the box disables the field but does not
    // clear TdLimit.
    connect(tdValue, &NumberBox::changed, this, [this, tdValue] {
        kit_.Copy.TdLimit = static_cast<float>(acTypedZeroText(*tdValue, ZeroTextField::TdLimit));
    });
    v->addStretch();
}

// Builds the choice of the rebar length, the button that opens the standard sections and the list
// itself. The list stays without data until fillSectionList hands it some.
void AutoCalPlacementPages::BuildSections(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* haiti = acFrame(page, QStringLiteral("鉄筋の配置長"), QStringLiteral("FrameHaitiLen"));
    auto* hg = new QHBoxLayout(haiti);
    QButtonGroup* haitiOpt = kit_.Options(haiti, QStringLiteral("OptHaitiLen"),
                                          {QStringLiteral("直接入力"), QStringLiteral("芯かぶりから計算")});
    hg->addWidget(haitiOpt->button(0));
    hg->addWidget(haitiOpt->button(1));
    auto* stirrupHelp = acFlat(haiti, QStringLiteral("TvFlatBtnStirrup"));
    hg->addWidget(stirrupHelp);
    hg->addStretch();
    v->addWidget(haiti);
    connect(stirrupHelp, &QAbstractButton::clicked, this,
            [this] { kit_.Context.Windows->ShowExplanation(&kit_.Dialog, "DlgHaitiLen"); });

    QPushButton* danmen = acButton(page, QStringLiteral("CmdDanmen"), QStringLiteral("標準断面"));
    auto* row = new QHBoxLayout;
    row->addWidget(danmen);
    row->addStretch();
    v->addLayout(row);
    // The page is the parent and deletes the list; danmen_ is only a pointer to it and must not be
    // used once the page is gone.
    danmen_ = new sectionlist::UCtrlDanmenList(page);
    danmen_->setObjectName(QStringLiteral("UCtrlDanmenTable"));
    v->addWidget(danmen_, 1);
    v->addWidget(acLabel(page, QStringLiteral("※スターラップ配置について"), QStringLiteral("LblComment_0")));
    v->addWidget(acLabel(page, QString(), QStringLiteral("LblComment_1")));

    // The list needs the new length type before ShowFrame, which brings the change on screen.
    // LoadSections reaches this handler through click().
    connect(haitiOpt, &QButtonGroup::idClicked, this, [this](int i) {
        kit_.Copy.Set.LayoutConditions.RebarLengthMode = static_cast<std::int16_t>(i);
        danmen_->SetHaitiLenType(static_cast<std::int16_t>(i));
        danmen_->ShowFrame();
    });
    // Opens the standard sections, takes the result into the copy and rebuilds the list. Without
    // an engine, or when the window returns false, it stops before the site frames are touched.
    connect(danmen, &QPushButton::clicked, this, [this] {
        const std::int16_t hanType = kit_.Context.HanType;
        // Kinds 3 and 5 are the ones treated as not being beams. HanType is Type_Han + 1, so this
        // is the same test as the one for 2 and 4 in fillSectionList.
        danmen_->SetIsBeam(!(hanType == 3 || hanType == 5));
        if (!kit_.Context.Hanryoku) {
            kit_.NotYet();
            return;
        }
        if (!kit_.Context.Hanryoku->mnuHDanmenShow(static_cast<std::int16_t>(hanType - 1), false, false, false))
            return;
        // Taken only after the window has closed, so that the clone holds the sections as they are
        // then. Its items are counted from 1, hence the checks against both counts: kind 3 needs
        // at least three frames on each side.
        const auto library = kit_.Context.Hanryoku->GetGenbaFrameListClone();
        if (library && kit_.Copy.SiteFrames && hanType >= 1 && hanType <= library->Count() &&
            hanType <= kit_.Copy.SiteFrames->Count())
            kit_.Copy.SiteFrames->item(hanType)->Copy(*library->item(hanType));
        // Runs even if the frame could not be copied; the list then shows what the copy already
        // held.
        fillSectionList();
    });
}

// Sets up the section page for the current kind. Kinds outside 1 to 5 skip the list and the rebar
// length, and only the notes are dealt with.
void AutoCalPlacementPages::LoadSections()
{
    const casedata::DesignCase& c = *kit_.Context.Case;
    const std::int16_t hanType = kit_.Context.HanType;
    if (hanType >= 1 && hanType <= 5) {
        // The list is filled before the click below, because the handler of that click calls
        // ShowFrame on it.
        fillSectionList();
        kit_.Group(QStringLiteral("OptHaitiLen"))
            ->button(kit_.Copy.Set.LayoutConditions.RebarLengthMode == 0 ? 0 : 1)
            ->click();
        // Kinds 3 and 5, which are not beams, have no choice of rebar length, so its frame is
        // hidden.
        kit_.Dialog.findChild<QWidget*>(QStringLiteral("FrameHaitiLen"))->setVisible(!(hanType == 3 || hanType == 5));
    }
    // Both notes appear from Type_Han 2 upwards, and for Type_Han 0 and 1 only when WakuCalcType
    // is not zero.
    const bool notes = c.HanDesign.Type_Han > 1 || c.HanDesign.WakuCalcType != 0;
    kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblComment_0"))->setVisible(notes);
    kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblComment_1"))->setVisible(notes);
}

// Several of the steps below run handlers that write into the same copy being read. Values at risk
// are therefore read out first, and the order of the steps matters.
void AutoCalPlacementPages::LoadPlacement()
{
    typLayoutConditions& w = kit_.Copy.Set.LayoutConditions;
    // The enabled state that belongs to the first choice of each group; the option handlers change
    // it where the stored mode asks for another.
    AutoCalPageKit::Enable(kit_.Box(QStringLiteral("imNJiyuuMarume")), false);
    AutoCalPageKit::Enable(kit_.Box(QStringLiteral("imNYoyuutyou")), false);
    AutoCalPageKit::Enable(kit_.Box(QStringLiteral("imNumber5")), false);
    AutoCalPageKit::Enable(kit_.Box(QStringLiteral("imNumber4")), true);
    // Copied by value, so nothing written to the copy's ranges during the loop can change what the
    // later boxes show.
    const typLayoutRanges ranges = kit_.Copy.Set.LayoutRanges;
    // The second argument of acShown is the value that counts as no entry. For spacing and rows
    // that is 0; for the inclination it is kNotEnteredDouble, so that an angle of 0 remains a real
    // entry.
    for (int i = 0; i < 3; ++i) {
        kit_.Box(QStringLiteral("imNumber1_%1").arg(i))
            ->setValue(acShown(ranges.SpacingRange[static_cast<std::size_t>(i)], 0.0));
        kit_.Box(QStringLiteral("imNumber2_%1").arg(i))
            ->setValue(acShown(ranges.RowRange[static_cast<std::size_t>(i)], 0.0));
        kit_.Box(QStringLiteral("imNumber3_%1").arg(i))
            ->setValue(acShown(ranges.InclinationRange[static_cast<std::size_t>(i)], kNotEnteredDouble));
    }
    kit_.Box(QStringLiteral("imNumber4"))->setValue(w.VerticalSpacingRatio);
    kit_.Box(QStringLiteral("imNumber5"))->setValue(w.VerticalSpacingFixed);
    kit_.Box(QStringLiteral("imnTheta"))->setValue(acShown(w.SlipAngleFixed, kNotEnteredDouble));
    // Clearing the choice first makes the stored mode's handler run even when
    // the box shows it already; the clearing itself runs the handler too, so
    // the mode is kept aside before it.
    auto* theta = kit_.Dialog.findChild<QComboBox*>(QStringLiteral("CmbThetaType"));
    const std::int16_t slipAngleMode = w.SlipAngleMode;
    // For a stored mode 1, this line puts -1 into w.SlipAngleMode and the next one puts 1 back.
    // Reading w again between them would give -1.
    theta->setCurrentIndex(-1);
    theta->setCurrentIndex(slipAngleMode);
    kit_.Pick(QStringLiteral("OptSakukou"), w.DrillDiameterMode == 0 ? 0 : 1);
    kit_.Box(QStringLiteral("imNSakukou"))->setValue(acShown(w.DrillDiameter, 0.0));
    auto* td = kit_.Check(QStringLiteral("ChkTdLimit"));
    // Read before the box is touched, since its handler overwrites IsTdLimit. With -1 stored, the
    // box is first unticked, which may write 0, and then ticked, which writes -1 and enables the
    // field.
    const bool tdOn = kit_.Copy.IsTdLimit == -1;
    td->setChecked(!tdOn); // makes the toggle below run
    td->setChecked(tdOn);
    kit_.Box(QStringLiteral("imNTdLimt"))->setValue(acShown(kit_.Copy.TdLimit, 0.0));
    // Kept aside because the changed handlers of these two boxes write the same members, by rules
    // that may turn what is shown into another number.
    const double roundUnit = w.FreeLengthRoundUnit;
    const double margin = w.InsertionMargin;
    kit_.Pick(QStringLiteral("OptTateType"), w.VerticalSpacingMode == 0 ? 0 : 1);
    kit_.Pick(QStringLiteral("OptJiyuutyouMarume"), static_cast<int>(w.FreeLengthRoundMode));
    kit_.Pick(QStringLiteral("OptYotyouType"), w.InsertionMarginDirection);
    kit_.Pick(QStringLiteral("OptYotyouValue"), static_cast<int>(w.InsertionMarginMode));
    kit_.Box(QStringLiteral("imNJiyuuMarume"))->setValue(roundUnit);
    kit_.Box(QStringLiteral("imNYoyuutyou"))->setValue(margin);
    // Puts the stored numbers back after all handlers have run, so that merely opening the dialog
    // does not alter them.
    w.FreeLengthRoundUnit = roundUnit;
    w.InsertionMargin = margin;
    kit_.Box(QStringLiteral("imNPr"))->setValue(acShown(kit_.Copy.Pr, 0.0));
    // The range boxes recount only in their leave checks, so the count is brought up to date here
    // once.
    showPatternCount();
}

// Sets the list up for the kind in the case and gives it new data made from the copy's site
// frames. Everything that affects the display is set before ShowFrame.
void AutoCalPlacementPages::fillSectionList()
{
    if (kit_.Context.Hanryoku)
        danmen_->SetTekkinNameList(kit_.Context.Hanryoku->SetTekkinNameList());
    danmen_->SetIsEdit(true);
    danmen_->SetHasKaisetu(true);
    danmen_->SetIsSingleSelect(false);
    const std::int16_t typeHan = kit_.Context.Case->HanDesign.Type_Han;
    danmen_->SetIsBeam(!(typeHan == 2 || typeHan == 4));
    danmen_->SetHaitiLenType(kit_.Copy.Set.LayoutConditions.RebarLengthMode);
    // Type_Han counts from 0 and the frames from 1: Type_Han 2 reads frame 3.
    const int element = typeHan + 1;
    // With no site frames, or none for this kind, an empty list is used instead, so listData_ is
    // not null once this method has run.
    if (kit_.Copy.SiteFrames && element >= 1 && element <= kit_.Copy.SiteFrames->Count())
        listData_ = reaction::DataConverter::SectionsToListData(*kit_.Copy.SiteFrames->item(element));
    else
        listData_ = std::make_shared<sectionlist::CDanmenFrameData>();
    danmen_->ShowFrame(listData_);
}

void AutoCalPlacementPages::showPatternCount()
{
    // The ranges come from the working copy, the tendon number from the case itself, so unsaved
    // range edits are already counted.
    const int n =
        Anchor_DrawModule::CountPatterns(kit_.Copy.Set.LayoutRanges, kit_.Context.Case->AnchorDesign.intTendonNum);
    kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblPttern"))->setText(qs(PatternCountText(n)));
}

// Hands over the pointer held here. It is null until fillSectionList has run for the first time.
void AutoCalPlacementPages::ReadControls(AutoCalControlValues& values) const
{
    values.SectionList = listData_;
}

} // namespace tarvek::layout
