#pragma once
// A design case with every part filled: both anchor designs with all 33
// tendons, every point of every section line, strata with Japanese names,
// all slope ranges, quantity conditions with anchor-length rows, a thickness
// row per tendon, and ten standard site frames of ten sections each. The
// saved-file texts are fixed, so two saves of it give the same bytes.
// Shared by the tests and the benchmark of the project data file.

#include "main/data/DesignCase.h"
#include "main/data/ProjectFileWriter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarvek::casedata::test_fixture {

// Gives fixed saved-file texts and memory figures.
class FixedSaveEnvironment : public SaveEnvironment {
public:
    void MakeVersionTexts(typSaveInfo& info) override
    {
        info.VersionText = "システム本体：Version 14.02から保存";
        info.OsText = "OS : Linux";
    }
    MemoryStatus PhysicalMemory() override { return {37, 8589934592ull, 5411658137ull}; }
};

inline void FillDesign(anchor::typANCINF& d, const std::string& site)
{
    d.strDistName = site;
    d.strLineName = "測線No.3";
    d.strNote = "のり面アンカー工";
    d.sngGRest = {45.0f, 441.3f};
    d.intTendonNum = anchor::kTendonEntryCount;
    for (int i = 0; i < anchor::kTendonEntryCount; ++i) {
        anchor::typTENINF& t = d.usrTENDON[static_cast<std::size_t>(i)];
        t.intCode = static_cast<std::int16_t>(1 + i % 3);
        t.intMeCode = static_cast<std::int16_t>(i);
        t.intStaNo = static_cast<std::int16_t>(i % 7);
        t.sngStrsAdh = {8.0f + static_cast<float>(i), 0.8f};
        t.strAncName = "SEEEアンカー" + std::to_string(i);
        t.strStaName = "F" + std::to_string(100 + i) + "TA";
        t.TeityakuType = 1;
        t.LiftoffIndex = static_cast<std::int16_t>(i % 2);
        t.FixingIndex = 0;
        anchor::TypDetailItemInf& det = d.usrTENDONDetail[static_cast<std::size_t>(i)];
        det.sngSigmaca = 24.0f;
        det.intDoshitu = static_cast<std::int16_t>(i % 10);
        det.KUSABI_k_type = 1;
        det.KUSABI_k = 0.5f;
    }
}

inline std::shared_ptr<reaction::CDataGenbaFrameList> TenFramesOfTenSections()
{
    auto frames = std::make_shared<reaction::CDataGenbaFrameList>();
    for (int f = 0; f < 10; ++f) {
        auto frame = frames->AddNew();
        frame->DanmenList()->CheckValueType = 1;
        for (int s = 0; s < 10; ++s) {
            auto section = frame->DanmenList()->AddNew();
            section->IsSelect = -1;
            section->h = 300 + 50 * s;
            section->b = 300 + 50 * f;
            section->d = 220 + 50 * s;
            section->HaitiLen = 150.0f;
            section->ShinKaburi = 70.0f;
            section->TekkinRange()->IndexMin = 1;
            section->TekkinRange()->IndexMax = 6;
            section->TekkinRange()->MaxNum = 4;
            section->StirrupRange()->MaxLen = 300;
        }
        frame->DanmenCommon()->MinKaburi = 40.0f;
    }
    return frames;
}

inline DesignCase FullCase()
{
    DesignCase c = NewDesignCase(TenFramesOfTenSections().get());
    FixedSaveEnvironment().MakeVersionTexts(c.SaveInfo);
    MemoryUsageText(c.SaveInfo, FixedSaveEnvironment().PhysicalMemory());
    FillDesign(c.AnchorDesign, "○○地区");
    FillDesign(c.RetainingDesign, "△△地区");

    section::SlopeSection& s = c.Section;
    for (int point = 0; point < section::kSectionPointCount; ++point)
        for (int line = 0; line < section::kSectionLineCount; ++line)
            s.SectionLines(point, line) = {point * 0.25 + line, 100.0 - point * 0.125 - line * 0.5};
    s.SectionLineCounts.fill(section::kSectionPointCount);
    for (int point = 0; point < section::kSectionPointCount; ++point) {
        s.SlipPointKinds[static_cast<std::size_t>(point)] = static_cast<std::int16_t>(point % 6);
        s.AnchorageLinePointKinds[static_cast<std::size_t>(point)] = static_cast<std::int16_t>((point + 1) % 6);
    }
    for (int i = 0; i < section::kStrataEntryCount; ++i) {
        s.StrataSettings.SoilClass[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i % 11);
        s.StrataSettings.Name[static_cast<std::size_t>(i)] = "第" + std::to_string(i + 1) + "層 砂質土";
        s.StrataSettings.Colour[static_cast<std::size_t>(i)] = 0x102030 + i;
    }
    s.SingleCircle = {12.5, 40.25, 33.0};
    for (int k = 0; k < section::kSlopeRangeCount; ++k) {
        section::SlopeRange& r = s.SlopeRanges[static_cast<std::size_t>(k)];
        r.PointNo = {static_cast<std::int16_t>(1 + k), static_cast<std::int16_t>(100 + k)};
        r.Memo = "範囲" + std::to_string(k);
        r.MaxAnc = static_cast<std::int16_t>(10 + k);
        r.Jyogai = {0.5, 0.25, 20.0};
    }

    c.Layout.LayoutRanges.SpacingRange = {2.0, 3.0, 0.5};
    c.Layout.LayoutRanges.RowRange = {3.0, 6.0, 1.0};
    c.Layout.LayoutRanges.InclinationRange = {20.0, 45.0, 5.0};
    c.Layout.LayoutConditions.SpecialAnchorSoilCodes = {2, 3, 8};
    c.Layout.LayoutConditions.OtherThicknessOn = -1;
    c.Layout.AutoCondAN.BoxOutDiameter = 150.0f;

    c.HanDesign.Han_Title = "現場打コンクリートのり枠工";
    c.HanDesign.G_Select[1] = std::int16_t{2};
    c.HanDesign.G_Select[2] = std::string("D13");
    c.HanDesign.G_Select[3] = 0.5f;
    c.HanDesign.G_Select[4] = 1.25;
    c.HanDesign.G_Select[5] = std::int32_t{100000};
    c.HanDesign.G_Select[6] = VbNull{};
    c.HanDesign.G_Select[7] = VbCurrency{12345678}; // 1234.5678
    c.HanDesign.G_Select[8] = VbDate{45000.5};
    c.HanDesign.G_Select[9] = VbBoolean{-1};
    c.HanDesign.G_Select[10] = std::uint8_t{255};

    c.DesignQuantityConditions->InputAddString = " タイプ";
    for (int i = 0; i < 20; ++i) {
        auto row = c.DesignQuantityConditions->AnctyouList->AddNew();
        row->AncName = "A-" + std::to_string(i + 1);
        row->AncHonsuu = static_cast<std::int16_t>(4 + i);
        row->HanPlateAtusa = 0.3;
        row->SetSakukouList(6.5 + i, 1);
        row->Bikou = "備考";
    }
    c.DesignThicknessList = ThicknessRowsForTendons(c.AnchorDesign, nullptr);
    for (int i = 1; i <= c.DesignThicknessList->Count(); ++i)
        c.DesignThicknessList->Item(static_cast<std::int16_t>(i))->Thickness = static_cast<std::int16_t>(100 + i);
    c.DesignDataCheck->setKataType({true, false, true, false});
    c.DesignUragome->IsUragome = -1;
    c.DrawingTitle = "標準断面図（A区間）";
    return c;
}

} // namespace tarvek::casedata::test_fixture
