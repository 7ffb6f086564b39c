#pragma once
// The check of the layout conditions when the user presses "計算開始" in the
// conditions dialog, before the dialog's working copy reaches the case. It
// walks one fixed sequence of checks; the first that fails gives the one
// message the dialog shows, and the search does not start. Nothing is
// repaired.
//
// The dialog hands in its working copy, a few values of the case and the
// texts of the entry fields some checks read as typed (an empty number field
// has an empty text, a span-linked factor showing zero reads "0.00").

#include "common/MessageSink.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::layout {

struct LayoutConditionSet;

// Check 20 of a crib frame, continuous plate or block: the section grid
// copied into the working site frame (the dialog does that when asked, so
// the copy happens only when the check is reached) and what the frame's
// checks say of it.
struct SiteFrameSectionCheck {
    bool ItemDataValid = true; // CheckItemData with the working RebarLengthMode
    bool AnySelected = true;   // some section of the frame is selected
};

struct LayoutValidationInput {
    const LayoutConditionSet* Working = nullptr; // the dialog's working copy
    float RequiredForce = 0.0f;                  // Pr (sngGRest(1)); 0 = not entered
    int TendonCount = 1;                         // intTendonNum of the case's anchor record
    std::int16_t IsTdLimit = 0;                  // working copy, -1 on
    float TdLimit = 0.0f;                        // working copy
    float InclinationLow = 0.0f;                 // the anchor library's inclination limits (degrees)
    float InclinationHigh = 90.0f;
    std::int16_t HanType = 0;    // reaction-body type of the case
    bool IsSiji = false;         // the bearing capacity of the ground is verified
    float Siji = 0.0f;           // its allowable value qa (kN/m2)
    bool IsDayConstruct = false; // construction days are estimated
    int ThicknessCount = 0;      // rows of the case's thickness list

    // Entries as typed
    bool MinSizeChecked = false;                  // ChkMinSize
    std::string MinSizeText;                      // imNMinSize
    std::string VerticalGapText;                  // imNumhei3(1)
    std::string HorizontalGapText;                // imNumhei4(1)
    bool FilmChecked = false;                     // ChkAutoImage
    std::string FilmPathText;                     // imText2
    std::int16_t SslPFlag = 0;                    // 2 when the case lists an SSL-P300 anchor
    int SslSoilListIndex = -1;                    // CmbSSLDoshitu
    std::int16_t HasRsiAnchor = 0;                // 1 when the case lists an RSI anchor
    int RsiListIndex = -1;                        // CmbRSI
    std::string RsiRepeatPourText;                // imNRSIRepeatPourNum
    bool AttachAngleChecked = false;              // ChkToritukekaku
    std::string AttachAngleText;                  // imNToritukekaku
    bool OtherThicknessChecked = false;           // ChkOtherThickness
    std::vector<std::string> OtherThicknessTexts; // column 3 of rows 1, 2, ... (a missing row reads empty)

    // Asked only when check 20 is reached for types 1 to 5.
    std::function<SiteFrameSectionCheck()> CheckSiteFrameSections;
};

struct LayoutValidationResult {
    bool Passed = true;
    int Check = 0;       // the number of the check that failed
    std::string Message; // exactly as shown
    std::string Caption; // "入力条件エラー"; empty: the program's title
    tarvek::MessageIcon Icon = tarvek::MessageIcon::Information;
    int FocusTab = -1;      // tab of the reaction-body shape after a box-out message
    int FocusDiameter = -1; // index of the box-out diameter field to focus
};

// The largest number of search results the search accepts.
inline constexpr int kMaxSearchResults = 500;

LayoutValidationResult ValidateLayoutConditions(const LayoutValidationInput& input);

} // namespace tarvek::layout
