/*
 * Builds the five pages for the shapes of the reaction structures (crib, flat plate, cross block,
 * continuous plate and precast products) and ties them to the working copy in kit_.Copy. Most
 * inputs are pairs of a fixed value and a factor described by the table kValuePairs, which drives
 * their layout, wiring and loading alike. The order of calls matters: all Build methods first,
 * then Wire, which finds the controls of every page by name, then Load. Load depends on Wire
 * because switchPair clicks option buttons and leaves the rest to the connected handlers. The
 * layout methods decide which pairs of a page are open, by their position in the table.
 */
#include "main/layout/forms/AutoCalShapePages.h"

#include "main/layout/forms/AutoCalControls.h"
#include "main/layout/forms/AutoCalValuePairs.h"
#include "main/layout/forms/AutoCalWindows.h"

#include "main/data/DesignCase.h"

#include "common/forms/QtText.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "reaction/engine/clsHanryoku.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <string>

namespace tarvek::layout {

using forms::qs;
using widgets::NumberBox;

namespace {

// Adds the pairs of one page into the grid from `row` on; a heading before the page's third pair gets a row
// of its own so that it does not sit on that pair's caption.
void acAddPairs(QWidget* parent, QGridLayout* g, int page, int row,
                const std::function<QButtonGroup*(const ValuePair&)>& makeOptions,
                const std::function<NumberBox*(const ValuePair&, int)>& makeField, const QString& thirdHeading)
{
    // Counts the pairs of this page alone, not the table entries passed over. With row 4 and a
    // heading, the first two pairs take rows 4 and 5, the heading row 6 and the third pair row 7.
    int placed = 0;
    for (const ValuePair& p : kValuePairs) {
        if (p.page != page)
            continue;
        if (placed++ == 2 && !thirdHeading.isEmpty())
            g->addWidget(acLabel(parent, thirdHeading), row++, 0);
        // Columns 1 to 3 hold the fixed value with its option, columns 4 to 6 the factor with its
        // own; the button ids 0 and 1 match the field numbers passed to makeField.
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

// Rows 0 to 2 hold the span count and the overhang rule, row 3 the first heading, and the pairs
// follow from row 4. The pairs and the bore diameter take no input into the copy until Wire has
// connected them.
void AutoCalShapePages::BuildCrib(QWidget* page)
{
    auto* g = new QGridLayout(page);
    NumberBox* span = kit_.Number(page, QStringLiteral("imNSpanNum"), QStringLiteral("####0"), 0.0, 99.0);
    g->addWidget(acLabel(page, QStringLiteral("横梁におけるアンカーのスパン数")), 0, 0, 1, 3);
    g->addWidget(span, 0, 3);
    g->addWidget(acLabel(page, QStringLiteral("(スパン)")), 0, 4);
    // An empty field has no value, and 0 is stored for it.
    connect(span, &NumberBox::changed, this,
            [this, span] { kit_.Copy.Set.AutoCondAN.HorizontalSpanCount = span->value().value_or(0.0); });
    QCheckBox* cut = acCheck(page, QStringLiteral("ChkMinHaridashi"),
                             QStringLiteral("張出し長がのり面指定範囲からはみ出した場合はカットする"));
    NumberBox* minCut = kit_.Number(page, QStringLiteral("imNMinHaridashi"), QStringLiteral("0.00"), 0.0, 9.99);
    g->addWidget(cut, 1, 0, 1, 7);
    g->addWidget(acLabel(page, QStringLiteral("ただし、カットした張出し長が")), 2, 0, 1, 2);
    g->addWidget(minCut, 2, 2);
    g->addWidget(acLabel(page, QStringLiteral("未満となる場合は「張出不可」とする")), 2, 3, 1, 4);
    // Connected to toggled, so that setChecked in Load runs it as well. This flag is stored as 1
    // or 0, and Load compares it with 1, unlike the -1 used for the flags of the precast page.
    connect(cut, &QCheckBox::toggled, this, [this, minCut](bool on) {
        kit_.Copy.Set.AutoCondAN.CutOverhang = on ? 1 : 0;
        AutoCalPageKit::Enable(minCut, on);
    });
    connect(minCut, &NumberBox::changed, this,
            [this, minCut] { kit_.Copy.Set.AutoCondAN.MinCutOverhang = minCut->value().value_or(0.0); });
    g->addWidget(acLabel(page, QStringLiteral("縦梁")), 3, 0);
    // The number 2 is the page key in kValuePairs, not a row. The heading passed here separates
    // the first two pairs from those that follow.
    addValuePairs(page, g, 2, 4, QStringLiteral("横梁"));
    addBoxOutRow(page, g, 0);
    g->setRowStretch(10, 1);
}

// Lays out the virtual beam width, three ways of placing the plate, the value pairs and the bore
// diameter. The picture and the text of Label27 stay empty until Load fills them.
void AutoCalShapePages::BuildFlatPlate(QWidget* page)
{
    auto* g = new QGridLayout(page);
    auto* beam = acFrame(page, QStringLiteral("仮想梁幅の算出方法"));
    auto* bl = new QHBoxLayout(beam);
    bl->addWidget(acLabel(beam, QString(), QStringLiteral("Picture1_0")));
    bl->addWidget(acButton(beam, QStringLiteral("CmdKasouhariHeiban"), QStringLiteral("仮想梁幅設定")));
    g->addWidget(beam, 0, 0, 1, 7);
    QButtonGroup* method = kit_.Options(page, QStringLiteral("OptHeibanHaichi"),
                                        {QStringLiteral("長さを指定する"), QStringLiteral("空き間隔を指定する"),
                                         QStringLiteral("地盤の許容支持力による最小形状")});
    // The ids 0 to 2 are also the stored PlacementMethod, so the order of the captions must be
    // kept.
    for (int i = 0; i < 3; ++i)
        g->addWidget(method->button(i), 1 + i, 0, 1, 7);
    g->addWidget(acLabel(page, QString(), QStringLiteral("Label27")), 4, 0, 1, 7);
    // The method is stored here because setFlatPlateLayoutMethod only opens and closes pairs. Id
    // 2, the smallest shape by bearing capacity, leaves all four pairs closed.
    connect(method, &QButtonGroup::idClicked, this, [this](int i) {
        kit_.Copy.Set.AutoCondAH.PlacementMethod = static_cast<std::int16_t>(i);
        setFlatPlateLayoutMethod(i);
    });
    addValuePairs(page, g, 3, 5);
    addBoxOutRow(page, g, 1);
    g->addWidget(acButton(page, QStringLiteral("CmdSelectPlate_0"), QStringLiteral("選択プレート確認")), 10, 0, 1, 2);
    g->setRowStretch(11, 1);
}

// Offers two methods by button, but the page also has to show a stored method 2, for which the
// extra frame in row 6 is built.
void AutoCalShapePages::BuildCrossBlock(QWidget* page)
{
    auto* g = new QGridLayout(page);
    QButtonGroup* method = kit_.Options(page, QStringLiteral("OptJyujiHaichi"),
                                        {QStringLiteral("長さを指定する"), QStringLiteral("空き間隔を指定する")});
    g->addWidget(method->button(0), 0, 0, 1, 7);
    g->addWidget(method->button(1), 1, 0, 1, 7);
    // Nothing is stored in this lambda, as setCrossBlockLayoutMethod writes PlacementMethod
    // itself.
    connect(method, &QButtonGroup::idClicked, this, [this](int i) { setCrossBlockLayoutMethod(i); });
    addValuePairs(page, g, 4, 2);
    // The fixed beam comes only from a stored method 2; no button leads to it.
    auto* fixedBeam = acFrame(page, QString(), QStringLiteral("FrameJyuBeam"));
    auto* fb = new QHBoxLayout(fixedBeam);
    QButtonGroup* beamOpt =
        kit_.Options(fixedBeam, QStringLiteral("OptionJyu5"), {QStringLiteral("梁幅固定"), QStringLiteral("梁長固定")});
    NumberBox* beamWidth = kit_.Number(fixedBeam, QStringLiteral("imNumJyu5_0"), QStringLiteral("###0"), 0.0, 9999.0);
    NumberBox* beamLength =
        kit_.Number(fixedBeam, QStringLiteral("imNumJyu5_1"), QStringLiteral("###0.00"), 0.0, 9999.99);
    fb->addWidget(beamOpt->button(0));
    fb->addWidget(beamWidth);
    fb->addWidget(beamOpt->button(1));
    fb->addWidget(beamLength);
    // Hidden from the start; setCrossBlockLayoutMethod shows the frame for method 2 and hides it
    // for the others.
    fixedBeam->setVisible(false);
    g->addWidget(fixedBeam, 6, 0, 1, 7);
    // Id 0 fixes the width and id 1 the length, and only the field of the fixed dimension stays
    // enabled.
    connect(beamOpt, &QButtonGroup::idClicked, this, [this, beamWidth, beamLength](int i) {
        kit_.Copy.Set.AutoCondAJ.BeamFixMode = static_cast<std::int16_t>(i);
        AutoCalPageKit::Enable(beamWidth, i == 0);
        AutoCalPageKit::Enable(beamLength, i != 0);
    });
    connect(beamWidth, &NumberBox::changed, this,
            [this, beamWidth] { kit_.Copy.Set.AutoCondAJ.BeamWidthFixed = beamWidth->value().value_or(0.0); });
    connect(beamLength, &NumberBox::changed, this,
            [this, beamLength] { kit_.Copy.Set.AutoCondAJ.BeamLengthFixed = beamLength->value().value_or(0.0); });
    addBoxOutRow(page, g, 2);
    g->setRowStretch(10, 1);
}

// Combines parts of two other pages: the virtual beam width of the flat plate and the span count
// and overhang rule of the crib, each with its own controls and its own settings in AutoCondAR.
void AutoCalShapePages::BuildContinuousPlate(QWidget* page)
{
    auto* g = new QGridLayout(page);
    auto* beam = acFrame(page, QStringLiteral("仮想梁幅の算出方法"));
    auto* bl = new QHBoxLayout(beam);
    bl->addWidget(acLabel(beam, QString(), QStringLiteral("Picture1_1")));
    bl->addWidget(acButton(beam, QStringLiteral("CmdKasouhariRenzoku"), QStringLiteral("仮想梁幅設定")));
    g->addWidget(beam, 0, 0, 1, 7);
    NumberBox* span = kit_.Number(page, QStringLiteral("imNRenzokuYokoSpan"), QStringLiteral("#0"), 0.0, 99.0);
    g->addWidget(acLabel(page, QStringLiteral("横梁におけるアンカーのスパン数")), 1, 0, 1, 3);
    g->addWidget(span, 1, 3);
    g->addWidget(acLabel(page, QStringLiteral("(スパン)")), 1, 4);
    // The count goes through vb::CInt before it is stored, whereas the crib page stores its count
    // as the double it gets from the box. An empty field gives 0 on both.
    connect(span, &NumberBox::changed, this,
            [this, span] { kit_.Copy.Set.AutoCondAR.HorizontalSpanCount = vb::CInt(span->value().value_or(0.0)); });
    QCheckBox* cut = acCheck(page, QStringLiteral("ChkHaridashiCut2"),
                             QStringLiteral("張出し長がのり面指定範囲からはみ出した場合はカットする"));
    NumberBox* minCut = kit_.Number(page, QStringLiteral("imNMinHaridashi2"), QStringLiteral("0.00"), 0.0, 9.99);
    g->addWidget(cut, 2, 0, 1, 7);
    g->addWidget(acLabel(page, QStringLiteral("ただし、カットした張出し長が")), 3, 0, 1, 2);
    g->addWidget(minCut, 3, 2);
    g->addWidget(acLabel(page, QStringLiteral("未満となる場合は「張出不可」とする")), 3, 3, 1, 4);
    // Does the same for AutoCondAR as the crib's box does for AutoCondAN, again with 1 and 0.
    connect(cut, &QCheckBox::toggled, this, [this, minCut](bool on) {
        kit_.Copy.Set.AutoCondAR.CutOverhang = on ? 1 : 0;
        AutoCalPageKit::Enable(minCut, on);
    });
    connect(minCut, &NumberBox::changed, this,
            [this, minCut] { kit_.Copy.Set.AutoCondAR.MinCutOverhang = minCut->value().value_or(0.0); });
    // Without a heading the pairs follow each other from row 4 and have to end before row 9, where
    // addBoxOutRow puts its line.
    addValuePairs(page, g, 5, 4);
    addBoxOutRow(page, g, 3);
    g->addWidget(acButton(page, QStringLiteral("CmdSelectPlate_1"), QStringLiteral("選択プレート確認")), 10, 0, 1, 2);
    g->setRowStretch(11, 1);
}

// The method options are spread over the page: the largest size with its gap settings on top, the
// two smallest-size methods below, then a frame with conditions for the smallest size.
void AutoCalShapePages::BuildPrecast(QWidget* page)
{
    auto* g = new QGridLayout(page);
    // The ids are 0, 1 and 3, so the group has no button 2 and must not be walked with a plain
    // index. The same numbers go to setPrecastLayoutMethod and are chosen again in Load.
    QButtonGroup* method = kit_.Options(page, QStringLiteral("OptNijiHaichi"),
                                        {QStringLiteral("最大寸法 （配置可能な最大形状）"),
                                         QStringLiteral("最小寸法 （地盤支持力による最小形状）"),
                                         QStringLiteral("最小寸法 （許容アンカー力による最小形状）")},
                                        {0, 1, 3});
    g->addWidget(method->button(0), 0, 0, 1, 5);
    QCheckBox* gap = acCheck(page, QStringLiteral("ChkAkikankaku"), QStringLiteral("空き間隔を指定（最小間隔）する"));
    g->addWidget(gap, 1, 1, 1, 6);
    // Placed between the first option and the other two because the gap settings belong to the
    // largest size.
    addValuePairs(page, g, 6, 2);
    g->addWidget(method->button(1), 4, 0, 1, 5);
    g->addWidget(method->button(3), 5, 0, 1, 5);
    g->addWidget(acLabel(page, QString(), QStringLiteral("Label31")), 6, 0, 1, 7);
    connect(method, &QButtonGroup::idClicked, this, [this](int i) { setPrecastLayoutMethod(i); });
    // The gap box refines method 0, so ticking it applies that method again with the new state. It
    // uses clicked, which setChecked does not emit, so Load can set the box without running this.
    connect(gap, &QCheckBox::clicked, this, [this] { setPrecastLayoutMethod(0); });

    auto* minFrame = acFrame(page, QStringLiteral("最小寸法の配置条件"), QStringLiteral("FrameMinSize"));
    auto* mg = new QGridLayout(minFrame);
    QCheckBox* tilt = acCheck(minFrame, QStringLiteral("ChkSemiSquer45do"),
                              QStringLiteral("反力体を 45°傾ける （セミスクエアのみ）"));
    QLabel* pic = acLabel(minFrame, QString(), QStringLiteral("PicSemi"));
    QCheckBox* minSize = acCheck(minFrame, QStringLiteral("ChkMinSize"), QStringLiteral("反力体寸法(縦・横)"));
    NumberBox* limit = kit_.Number(minFrame, QStringLiteral("imNMinSize"), QStringLiteral("##0.0"), 0.0, 999.9);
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
    // Stored as -1 or 0. The caption of the size limit depends on the tilt, so it is renewed at
    // once from the value just stored.
    connect(tilt, &QCheckBox::clicked, this, [this, minSize](bool on) {
        kit_.Copy.Set.AutoCondAG.Tilt45 = on ? -1 : 0;
        minSize->setText(qs(MinSizeCaption(semiSquare_, kit_.Copy.Set.AutoCondAG.Tilt45)));
    });
    // Does nothing while the dialog is loading, so that the stored switch is not overwritten then;
    // the enabled state is set by setPrecastLayoutMethod in that phase.
    connect(minSize, &QCheckBox::clicked, this, [this](bool on) {
        if (kit_.Loading)
            return;
        kit_.Copy.Set.AutoCondAG.ExcludeSmall = on ? -1 : 0;
        enableMinSizeField(on);
    });
    // Both the text and the number are passed on, since the number alone cannot tell how the field
    // was left when it holds no value.
    limit->setLeaveCheck([this](NumberBox& b) {
        kit_.Copy.Set.AutoCondAG.ExcludeSizeLimit = ExcludeSizeLimitFromText(acShownText(b), b.value());
        return true;
    });
    connect(ignore, &QCheckBox::clicked, this,
            [this](bool on) { kit_.Copy.Set.AutoCondAG.IgnorePlacementCheck = on ? -1 : 0; });
    connect(ignoreHelp, &QAbstractButton::clicked, this,
            [this] { kit_.Context.Windows->ShowExplanation(&kit_.Dialog, "DlgNoneHaichi"); });
    connect(priority, &QAbstractButton::clicked, this,
            [this] { kit_.Context.Windows->ShowExplanation(&kit_.Dialog, "DlgPriorityTa"); });
    // The catalogue belongs to the engine, so without one the user gets the kit's notice and
    // nothing is opened.
    connect(list, &QPushButton::clicked, this, [this] {
        if (kit_.Context.Hanryoku == nullptr) {
            kit_.NotYet();
            return;
        }
        // The case's product catalogue, read only (HanType is Type_Han + 1).
        kit_.Context.Hanryoku->mnuSetNiji(static_cast<std::int16_t>(kit_.Context.HanType - 1), false);
    });
}

// Supplies acAddPairs with the two makers that need the kit. Every pair gets its own option group,
// named in the table, which is how Wire and Load find it later.
void AutoCalShapePages::addValuePairs(QWidget* page, QGridLayout* g, int pageNo, int row, const QString& thirdHeading)
{
    acAddPairs(
        page, g, pageNo, row,
        [this, page](const ValuePair& p) {
            return kit_.Options(page, qs(p.options), {QStringLiteral("固定値"), QStringLiteral("スパン長に連動")});
        },
        [this, page](const ValuePair& p, int i) {
            // Field 0 is the fixed length from 0 to 9.99, field 1 the factor from 0.01 up to the
            // pair's own maximum. The names end in _0 and _1 accordingly.
            return kit_.Number(page, QStringLiteral("%1_%2").arg(qs(p.field)).arg(i), QStringLiteral("0.00"),
                               i == 0 ? 0.0 : 0.01, i == 0 ? 9.99 : p.factorMax);
        },
        thirdHeading);
}

// The row is fixed at 9, so the pairs and headings of each calling page must end above it. The
// index runs from 0 for the crib over flat plate and cross block to 3 for the continuous plate,
// and acBoxOut takes the same number.
void AutoCalShapePages::addBoxOutRow(QWidget* page, QGridLayout* g, int index)
{
    g->addWidget(acLabel(page, QStringLiteral("アンカー箱抜径 D1")), 9, 0, 1, 2);
    g->addWidget(kit_.Number(page, QStringLiteral("imNumD1_%1").arg(index), QStringLiteral("##0"), 1.0, 999.0), 9, 2);
    g->addWidget(acLabel(page, QStringLiteral("(mm)")), 9, 3);
    g->addWidget(acButton(page, QStringLiteral("CmdD1_%1").arg(index), QStringLiteral("参考値")), 9, 4);
}

// Connects what the pages have in common after they are built. It uses the controls it finds
// without testing for null, so every page must exist before this is called; calling it twice would
// connect the handlers twice.
void AutoCalShapePages::Wire()
{
    // The loop variable has to remain a reference: the lambdas below keep referring to the table
    // entry, and a copy made for each turn would be gone when they run.
    for (const ValuePair& p : kValuePairs) {
        QButtonGroup* opt = kit_.Group(qs(p.options));
        auto* fixed = kit_.Dialog.findChild<NumberBox*>(QStringLiteral("%1_0").arg(qs(p.field)));
        auto* ratio = kit_.Dialog.findChild<NumberBox*>(QStringLiteral("%1_1").arg(qs(p.field)));
        connect(opt, &QButtonGroup::idClicked, this, [this, &p, opt, fixed, ratio](int i) {
            // The mode accessor returns a reference into the settings it is given, so the table
            // entry alone tells which member is written.
            p.mode(kit_.Copy.Set) = static_cast<std::int16_t>(i);
            const bool isFixed = opt->button(0)->isChecked();
            AutoCalPageKit::Enable(fixed, isFixed);
            AutoCalPageKit::Enable(ratio, !isFixed);
        });
        fixed->setLeaveCheck([this, &p](NumberBox& b) {
            // The rule of the pair decides what an empty or zero text is worth and whether the box
            // is emptied. The number is stored before the box is cleared, so the clearing does not
            // affect it.
            const ZeroTextOutcome out = PairFixedFromText(p.rule, acShownText(b), b.value());
            p.fixed(kit_.Copy.Set) = out.Value;
            if (out.ClearText)
                b.clear();
            return true;
        });
        ratio->setLeaveCheck([this, &p](NumberBox& b) {
            // The factor has no rule of its own on leaving: no value means 0.
            p.ratio(kit_.Copy.Set) = b.value().value_or(0.0);
            return true;
        });
    }
    for (int i = 0; i < 4; ++i) {
        auto* box = kit_.Dialog.findChild<NumberBox*>(QStringLiteral("imNumD1_%1").arg(i));
        connect(box, &NumberBox::changed, this, [this, box, i] {
            // Emptying the field keeps the last diameter in the copy, so deleting the digits
            // before typing new ones does not store a 0 in between.
            if (box->text().isEmpty())
                return;
            acBoxOut(kit_.Copy.Set, i) = static_cast<float>(box->value().value_or(0.0));
        });
        connect(kit_.Dialog.findChild<QPushButton*>(QStringLiteral("CmdD1_%1").arg(i)), &QPushButton::clicked, this,
                [this, box, i] {
                    if (kit_.Context.Hanryoku == nullptr) {
                        kit_.NotYet();
                        return;
                    }
                    float diameter = 0.0f;
                    // A false result leaves both the box and the copy unchanged.
                    if (!kit_.Context.Hanryoku->mnuSetAncHakonuki(diameter, false))
                        return;
                    box->setValue(diameter);
                    // The copy takes the value back from the box instead of using diameter
                    // directly, so that what is stored is what the box holds.
                    acBoxOut(kit_.Copy.Set, i) = static_cast<float>(box->value().value_or(0.0));
                });
    }
    connect(
        kit_.Dialog.findChild<QPushButton*>(QStringLiteral("CmdKasouhariHeiban")), &QPushButton::clicked, this, [this] {
            typAutoCondAH& ah = kit_.Copy.Set.AutoCondAH;
            kit_.Context.Windows->ShowVirtualBeamWidth(&kit_.Dialog, ah.VirtualBeamWidthType, ah.VirtualBeamWidthLimit);
            // The picture is chosen from the type in the copy once the window has closed, so that
            // it agrees with the stored setting; number 0 is the flat plate's picture, 1 the
            // continuous plate's.
            showVirtualBeamPicture(0, ah.VirtualBeamWidthType);
        });
    connect(kit_.Dialog.findChild<QPushButton*>(QStringLiteral("CmdKasouhariRenzoku")), &QPushButton::clicked, this,
            [this] {
                typAutoCondAR& ar = kit_.Copy.Set.AutoCondAR;
                kit_.Context.Windows->ShowVirtualBeamWidth(&kit_.Dialog, ar.VirtualBeamWidthType,
                                                           ar.VirtualBeamWidthLimit);
                showVirtualBeamPicture(1, ar.VirtualBeamWidthType);
            });
    // Both buttons open the same window, and neither passes on which page it was pressed on.
    for (int i = 0; i < 2; ++i)
        connect(kit_.Dialog.findChild<QPushButton*>(QStringLiteral("CmdSelectPlate_%1").arg(i)), &QPushButton::clicked,
                this, [this] { kit_.Context.Windows->ShowSelectPlate(&kit_.Dialog); });
}

// Shows the copy on all five pages. Controls whose handlers write to the copy are set from values
// read beforehand, and the layout methods run after their options are set.
void AutoCalShapePages::Load()
{
    const casedata::DesignCase& c = *kit_.Context.Case;
    // Kind 6 does without the conditions for the smallest size; the rest of the precast page stays
    // visible.
    if (kit_.Context.HanType == 6)
        kit_.Dialog.findChild<QWidget*>(QStringLiteral("FrameMinSize"))->setVisible(false);
    // Crib frame.
    {
        // A copy by value, because setting the boxes runs handlers that write to AutoCondAN; the
        // values still to be shown must not change meanwhile.
        const typAutoCondAN an = kit_.Copy.Set.AutoCondAN;
        kit_.Box(QStringLiteral("imNSpanNum"))->setValue(an.HorizontalSpanCount);
        kit_.Check(QStringLiteral("ChkMinHaridashi"))->setChecked(an.CutOverhang == 1);
        // Set explicitly because toggled is emitted only on a change: with 0 stored and the box
        // already unticked, the handler would not run and the field would keep its old state.
        AutoCalPageKit::Enable(kit_.Box(QStringLiteral("imNMinHaridashi")), an.CutOverhang == 1);
        kit_.Box(QStringLiteral("imNMinHaridashi"))->setValue(an.MinCutOverhang);
    }
    // Every pair: the option of its mode, then both values.
    for (const ValuePair& p : kValuePairs) {
        if (p.page == 3 || p.page == 4 || p.page == 6)
            continue; // the layout methods select these
        // Any mode other than 0 selects the second option, the factor.
        kit_.Pick(qs(p.options), p.mode(kit_.Copy.Set) == 0 ? 0 : 1);
    }
    for (const ValuePair& p : kValuePairs) {
        // Both numbers are read before either box is set, so a handler run by the first cannot
        // alter the second.
        const double fixed = p.fixed(kit_.Copy.Set);
        const double ratio = p.ratio(kit_.Copy.Set);
        // Decides where a stored 0 is shown as an empty field. On pages 3 and 4 this holds for
        // factors and for fixed values with the rule Zero; on page 6 for factors alone, so a fixed
        // 0 appears there as 0.
        const bool emptyZeroFixed = p.page == 3 || p.page == 4 ? p.rule == PairEmptyRule::Zero : false;
        const bool emptyZeroRatio = p.page == 3 || p.page == 4 || p.page == 6;
        kit_.Box(QStringLiteral("%1_0").arg(qs(p.field)))
            ->setValue(emptyZeroFixed ? acShown(fixed, 0.0) : std::optional<double>(fixed));
        kit_.Box(QStringLiteral("%1_1").arg(qs(p.field)))
            ->setValue(emptyZeroRatio ? acShown(ratio, 0.0) : std::optional<double>(ratio));
    }
    // The four bore diameters, in the index order used by addBoxOutRow; a stored 0 leaves the
    // field empty.
    for (int i = 0; i < 4; ++i)
        kit_.Box(QStringLiteral("imNumD1_%1").arg(i))->setValue(acShown(acBoxOut(kit_.Copy.Set, i), 0.0));

    // Flat plate, cross block, continuous plate.
    showVirtualBeamPicture(0, kit_.Copy.Set.AutoCondAH.VirtualBeamWidthType);
    kit_.Pick(QStringLiteral("OptHeibanHaichi"), kit_.Copy.Set.AutoCondAH.PlacementMethod);
    // Called directly so that the pairs are opened and closed to suit the stored method, without
    // depending on the option's own signal.
    setFlatPlateLayoutMethod(kit_.Copy.Set.AutoCondAH.PlacementMethod);
    kit_.Pick(QStringLiteral("OptJyujiHaichi"), kit_.Copy.Set.AutoCondAJ.PlacementMethod);
    // This call is what brings up the fixed beam for a stored method 2, which has no button of its
    // own.
    setCrossBlockLayoutMethod(kit_.Copy.Set.AutoCondAJ.PlacementMethod);
    kit_.Box(QStringLiteral("imNumJyu5_0"))->setValue(kit_.Copy.Set.AutoCondAJ.BeamWidthFixed);
    kit_.Box(QStringLiteral("imNumJyu5_1"))->setValue(kit_.Copy.Set.AutoCondAJ.BeamLengthFixed);
    showVirtualBeamPicture(1, kit_.Copy.Set.AutoCondAR.VirtualBeamWidthType);
    {
        // Taken by value for the same reason as the crib's settings, and the enabled state is
        // again set by hand.
        const typAutoCondAR ar = kit_.Copy.Set.AutoCondAR;
        kit_.Box(QStringLiteral("imNRenzokuYokoSpan"))->setValue(ar.HorizontalSpanCount);
        kit_.Check(QStringLiteral("ChkHaridashiCut2"))->setChecked(ar.CutOverhang == 1);
        AutoCalPageKit::Enable(kit_.Box(QStringLiteral("imNMinHaridashi2")), ar.CutOverhang == 1);
        kit_.Box(QStringLiteral("imNMinHaridashi2"))->setValue(ar.MinCutOverhang);
    }

    // Precast products.
    {
        // A reference this time, since setPrecastLayoutMethod may change these settings and the
        // lines after it have to see the result.
        typAutoCondAG& ag = kit_.Copy.Set.AutoCondAG;
        int index = 0;
        // Ticked for mode 2, and before setPrecastLayoutMethod below, which reads this box. Mode 2
        // keeps index 0, so it appears as the largest size with a gap; mode 1 becomes 3 when
        // MinSizeByAnchorForce is set and 1 otherwise.
        kit_.Check(QStringLiteral("ChkAkikankaku"))->setChecked(ag.PlacementMode == 2);
        if (ag.PlacementMode == 1)
            index = ag.MinSizeByAnchorForce != 0 ? 3 : 1;
        // setChecked does not emit idClicked, so the method has to be applied by the call that
        // follows.
        kit_.Group(QStringLiteral("OptNijiHaichi"))->button(index)->setChecked(true);
        kit_.Check(QStringLiteral("ChkMinSize"))->setChecked(ag.ExcludeSmall == -1);
        setPrecastLayoutMethod(index);
        kit_.Box(QStringLiteral("imNMinSize"))->setValue(acShown(ag.ExcludeSizeLimit, kNotEnteredDouble));
        kit_.Check(QStringLiteral("ChkNoneHaichi"))->setChecked(ag.IgnorePlacementCheck == -1);
        semiSquare_ = IsSemiSquareProduct(c.HanDesign, c.HanDesign2);
        // For other products the box is hidden, and the tilt is reset in the copy so that a stored
        // one does not go on acting where the user cannot see it.
        if (semiSquare_)
            kit_.Check(QStringLiteral("ChkSemiSquer45do"))->setChecked(ag.Tilt45 == -1);
        else
            ag.Tilt45 = 0;
        kit_.Check(QStringLiteral("ChkSemiSquer45do"))->setVisible(semiSquare_);
        kit_.Dialog.findChild<QLabel*>(QStringLiteral("PicSemi"))->setVisible(semiSquare_);
        // Comes last because the caption needs both the kind of product and the tilt as corrected
        // above.
        kit_.Check(QStringLiteral("ChkMinSize"))->setText(qs(MinSizeCaption(semiSquare_, ag.Tilt45)));
    }
    // The flat plate and precast pages show the same text on bearing capacity, taken from the case
    // and not from the working copy.
    const QString qa = qs(BearingCapacityText(c.HanDesign.IsSiji, c.HanDesign.Siji));
    kit_.Dialog.findChild<QLabel*>(QStringLiteral("Label27"))->setText(qa);
    kit_.Dialog.findChild<QLabel*>(QStringLiteral("Label31"))->setText(qa);
}

// Collects the raw texts besides the tick, because the stored numbers no longer tell an empty
// field from a typed 0.
void AutoCalShapePages::ReadControls(AutoCalControlValues& v) const
{
    v.MinSizeChecked = kit_.Check(QStringLiteral("ChkMinSize"))->isChecked();
    v.MinSizeText = acShownText(*kit_.Box(QStringLiteral("imNMinSize")));
    v.VerticalGapFactorText = acShownText(*kit_.Box(QStringLiteral("imNumhei3_1")));
    v.HorizontalGapFactorText = acShownText(*kit_.Box(QStringLiteral("imNumhei4_1")));
}

// Accepts 0 to 3, the numbers given to addBoxOutRow. The focus goes to the line edit inside the
// box, where the typing takes place.
void AutoCalShapePages::FocusBoxOut(int index) const
{
    kit_.Box(QStringLiteral("imNumD1_%1").arg(index))->lineEdit()->setFocus();
}

// Number 0 is the label on the flat plate page and 1 the one on the continuous plate page; formula
// selects the image.
void AutoCalShapePages::showVirtualBeamPicture(int picture, std::int16_t formula)
{
    auto* label = kit_.Dialog.findChild<QLabel*>(QStringLiteral("Picture1_%1").arg(picture));
    label->setPixmap(QPixmap::fromImage(kit_.Context.Windows->VirtualBeamPicture(formula)));
}

// Opens or closes a whole pair, both options and both fields. When closed, the stored mode and
// values stay in the copy for the next time it is opened.
void AutoCalShapePages::switchPair(const ValuePair& p, bool on)
{
    QButtonGroup* opt = kit_.Group(qs(p.options));
    for (int i = 0; i < 2; ++i) {
        opt->button(i)->setEnabled(on);
        AutoCalPageKit::Enable(kit_.Box(QStringLiteral("%1_%2").arg(qs(p.field)).arg(i)), on);
    }
    // The click has to come after the buttons are enabled, since a disabled button ignores
    // click(). With mode 1, both fields are open at this point, and the handler from Wire then
    // closes the fixed one.
    if (on)
        opt->button(p.mode(kit_.Copy.Set) == 0 ? 0 : 1)->click();
}

// Works on four neighbouring table entries, lengths first and gaps after them. With first = 4,
// method 0 opens entries 4 and 5, method 1 opens 6 and 7, and any other number closes all four.
// Reordering kValuePairs breaks this.
void AutoCalShapePages::switchBlockPairs(std::size_t first, int method)
{
    for (std::size_t k = 0; k < 4; ++k)
        switchPair(kValuePairs[first + k], (method == 0 && k < 2) || (method == 1 && k >= 2));
}

void AutoCalShapePages::setFlatPlateLayoutMethod(int method)
{
    // The flat plate's pairs start at entry 4 of the table.
    switchBlockPairs(4, method);
}

void AutoCalShapePages::setCrossBlockLayoutMethod(int method)
{
    // Stored here and not in the button's handler, so Load, which passes the stored method, writes
    // the same number back.
    kit_.Copy.Set.AutoCondAJ.PlacementMethod = static_cast<std::int16_t>(method);
    // The cross block's pairs start at entry 8; method 2 closes them all, and the fixed beam takes
    // their place.
    switchBlockPairs(8, method);
    QButtonGroup* beam = kit_.Group(QStringLiteral("OptionJyu5"));
    for (int i = 0; i < 2; ++i) {
        beam->button(i)->setEnabled(method == 2);
        AutoCalPageKit::Enable(kit_.Dialog.findChild<NumberBox*>(QStringLiteral("imNumJyu5_%1").arg(i)), method == 2);
    }
    kit_.Dialog.findChild<QWidget*>(QStringLiteral("FrameJyuBeam"))->setVisible(method == 2);
    if (method == 2)
        beam->button(1)->click();
}

// Applies a method with the id 0, 1 or 3. The free function SetPrecastLayoutMethod gets the
// settings of the copy and returns which controls are to be open; this method only carries that
// out.
void AutoCalShapePages::setPrecastLayoutMethod(int index)
{
    auto* gap = kit_.Dialog.findChild<QCheckBox*>(QStringLiteral("ChkAkikankaku"));
    const PrecastEnabling e = SetPrecastLayoutMethod(kit_.Copy.Set.AutoCondAG, index, gap->isChecked());
    // Entries 16 and 17 are the gap pairs of the precast page. Opening them clicks the option of
    // the stored mode, so Wire must have run.
    for (std::size_t k = 16; k < 18; ++k)
        switchPair(kValuePairs[k], e.GapPairs);
    gap->setEnabled(e.ClearSpacingBox);
    kit_.Dialog.findChild<QCheckBox*>(QStringLiteral("ChkNoneHaichi"))->setEnabled(e.MinSizeBoxes);
    kit_.Dialog.findChild<QCheckBox*>(QStringLiteral("ChkMinSize"))->setEnabled(e.MinSizeBoxes);
    enableMinSizeField(e.MinSizeField);
}

// Keeps the limit and its label in the same state, whether the change comes from the tick box or
// from the layout method.
void AutoCalShapePages::enableMinSizeField(bool on)
{
    AutoCalPageKit::Enable(kit_.Dialog.findChild<NumberBox*>(QStringLiteral("imNMinSize")), on);
    kit_.Dialog.findChild<QLabel*>(QStringLiteral("LblMinSize"))->setEnabled(on);
}

} // namespace tarvek::layout
