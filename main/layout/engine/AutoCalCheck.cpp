#include "main/layout/engine/AutoCalCheck.h"

#include "main/data/CDataThicknessList.h"
#include "main/data/DesignCase.h"
#include "main/layout/engine/LayoutValidation.h"

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/DataConverter.h"
#include "reaction/engine/HanRecords.h"

namespace tarvek::layout {

ConditionsCheckResult CheckAutoCalConditions(AutoCalWorkingCopy& copy, const AutoCalControlValues& controls,
                                             const casedata::DesignCase& designCase, std::int16_t hanType,
                                             float inclinationLow, float inclinationHigh)
{
    LayoutValidationInput in;
    in.Working = &copy.Set;
    in.RequiredForce = copy.Pr;
    in.TendonCount = designCase.AnchorDesign.intTendonNum;
    in.IsTdLimit = copy.IsTdLimit;
    in.TdLimit = copy.TdLimit;
    in.InclinationLow = inclinationLow;
    in.InclinationHigh = inclinationHigh;
    in.HanType = hanType;
    in.IsSiji = designCase.HanDesign.IsSiji == -1;
    in.Siji = designCase.HanDesign.Siji;
    in.IsDayConstruct = designCase.RodoChoice.IsDayConstruct == -1;
    in.ThicknessCount = designCase.DesignThicknessList ? designCase.DesignThicknessList->Count() : 0;
    in.MinSizeChecked = controls.MinSizeChecked;
    in.MinSizeText = controls.MinSizeText;
    in.VerticalGapText = controls.VerticalGapFactorText;
    in.HorizontalGapText = controls.HorizontalGapFactorText;
    in.FilmChecked = controls.FilmChecked;
    in.FilmPathText = controls.FilmPath;
    in.SslPFlag = controls.Kinds.Kinds[1];
    in.SslSoilListIndex = controls.SslSoilIndex;
    in.HasRsiAnchor = controls.Kinds.HasRsiAnchor;
    in.RsiListIndex = controls.RsiTypeIndex;
    in.RsiRepeatPourText = controls.RsiRepeatPourText;
    in.AttachAngleChecked = controls.AttachAngleChecked;
    in.AttachAngleText = controls.AttachAngleText;
    in.OtherThicknessChecked = controls.OtherThicknessChecked;
    in.OtherThicknessTexts = controls.ThicknessCells;
    in.CheckSiteFrameSections = [&copy, &controls, hanType] {
        SiteFrameSectionCheck result;
        if (!copy.SiteFrames || hanType < 1 || hanType > copy.SiteFrames->Count())
            return SiteFrameSectionCheck{false, false};
        reaction::CDataGenbaFrame& frame = *copy.SiteFrames->item(hanType);
        if (controls.SectionList)
            reaction::DataConverter::SectionsFromListData(*controls.SectionList, frame);
        result.ItemDataValid = frame.CheckItemData(copy.Set.LayoutConditions.RebarLengthMode);
        const reaction::CDataDanmenList& list = *frame.DanmenList();
        result.AnySelected = false;
        for (int i = 1; i <= list.Count(); ++i)
            if (list.item(i)->IsSelect == -1)
                result.AnySelected = true;
        return result;
    };

    const LayoutValidationResult r = ValidateLayoutConditions(in);
    ConditionsCheckResult out;
    out.Passed = r.Passed;
    if (!r.Passed) {
        out.Box.text = r.Message;
        out.Box.caption = r.Caption;
        out.Box.icon = r.Icon;
        out.ShowPage = r.FocusTab;
        out.FocusBoxOut = r.FocusDiameter;
    }
    return out;
}

} // namespace tarvek::layout
