#include "main/layout/forms/Auto_Cal.h"

// The condition set moved into the controls and back, and the calculation
// button.

#include "main/layout/forms/AutoCalControls.h"
#include "main/layout/forms/AutoCalValuePairs.h"

#include "main/data/DesignCase.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/layout/engine/AutoCalCheck.h"

#include "common/forms/QtText.h"
#include "common/notentered.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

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

#include <array>
#include <optional>

namespace tarvek::layout {

using forms::qs;
using forms::u8;
using widgets::NumberBox;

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
