#pragma once
// The flow of the automatic-calculation window: the four flow buttons with
// their checks and messages, the table a tab edits, the typed coordinates
// and the strata table's entries, the window's caption, the zoom steps, the
// data save and the closing procedure. The window is reached through
// AutoCalcFlowWindow, the other parts of the program through
// SectionPartners.h; nothing here knows a widget.

#include "anchorcalc/engine/AncRecords.h"
#include "common/MessageSink.h"
#include "main/data/SectionData.h"
#include "main/section/engine/SearchProgress.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/engine/SectionPartners.h"
#include "reaction/engine/HanRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::section {

inline constexpr std::string_view kAutoCalcCaption = "自動計算の地形条件";
inline constexpr std::string_view kNoGroundSurface = "地表面が入力されていません。";
inline constexpr std::string_view kNoSlipSurface = "すべり面が入力されていません。";
inline constexpr std::string_view kNoAnchorageGround = "定着地盤が入力されていません。";
inline constexpr std::string_view kNoSlopeFace = "のり面の設定が行なわれてません。[のり面指定]より指定してください。";
inline constexpr std::string_view kGroundLineShort = "地表線が入力不足です。";
inline constexpr std::string_view kNoSlopeFaceSet = "のり面設定が行なわれてません。";

// The tabs of the window's tab set and its coordinate tables (GridOfLine
// gives the table of a line).
enum class SectionTab { Ground = 0, StrataLines = 1, Slip = 2, Anchorage = 3, Strata = 4 };
inline constexpr int kGroundTable = 0;
inline constexpr int kSlipTable = 1;
inline constexpr int kAnchorageTable = 2;
inline constexpr int kStrataLineTable = 3;

// What the flow asks of the window.
class AutoCalcFlowWindow {
public:
    virtual ~AutoCalcFlowWindow() = default;
    virtual void SelectTab(SectionTab tab) = 0;
    virtual void ShowInputView(bool input) = 0;
    virtual void SetMouseInput(bool on) = 0;
    // The whole window usable or locked (busy).
    virtual void EnableCommands(bool enabled) = 0;
    virtual void Redraw() = 0;
    virtual void ReDrawKekka() = 0;
    virtual void ShowConditionRanges() = 0;
    // Lets the window paint what changed before a long step.
    virtual void RepaintNow() = 0;
    virtual void SetWaitCursor(bool wait) = 0;
    // Strata recognition and its check (soil classes too when asked);
    // true when the strata can be used. It shows its own messages.
    virtual bool CheckStrata(bool soilClasses) = 0;
    // The slope-face dialog, modeless; it unlocks the window when it closes.
    virtual void ShowSlopeFaceDialog() = 0;
    // The total of the result counter.
    virtual int ResultTotal() const = 0;
    virtual SearchProgressView& Progress() = 0;
};

// The run state of the main window's commands that the window shares.
struct AutoDesignRunLinks {
    std::int16_t* AnchorAdopted = nullptr;
    std::int16_t* HanAdopted = nullptr;
    anchor::typANCINF* AnchorDesignSnapshot = nullptr;
    reaction::typHanInf* HanDesignSnapshot = nullptr;
};

struct AutoCalcPartners {
    LayoutSearch& Search;
    ResultsWindow& Results;
    PatternTables& Patterns;
    MessageSink& Messages;
};

class AutoCalcFlow {
public:
    AutoCalcFlow(casedata::DesignCase& designCase, AutoDesignRunLinks links, AutoCalcPartners partners,
                 SearchProgress& progress);

    // Flow button 0 "座標入力", 1 "のり面指定", 2 "自動計算 (配置条件)",
    // 3 "概算工事費結果一覧".
    void FlowButton(int index, AutoCalcFlowWindow& window);

    // Steps 2 to 5 of the closing procedure (the adopted flags and the
    // snapshots) and the design flags.
    void Close();
    // The data save: the records back to the snapshots, the save, then the
    // snapshots taken again (also after a cancelled save).
    void DataSave(CaseCommands& commands);

private:
    void information(std::string_view text);
    void layoutSearch(AutoCalcFlowWindow& window);
    void showResults(AutoCalcFlowWindow& window);

    casedata::DesignCase* case_;
    AutoDesignRunLinks links_;
    AutoCalcPartners p_;
    SearchProgress* progress_;
};

// One of the ranges 0..9 has both point numbers.
bool AnySlopeRangeSet(const SlopeSection& section);

// The first of ground, slip surface and anchorage ground with fewer than two
// points, as its message.
std::optional<std::string_view> MissingLineMessage(const SlopeSection& section);

// "自動計算の地形条件", with " - [" name "]" when `projectFile` names a file.
std::string AutoCalcCaption(std::string_view projectFile);

// A typed row stored once both cells hold a value (StorePoint: the count
// grows to `row`, a row past the table is refused with its message; the
// point's kind is the window's, it follows the kind cell). Nothing while a
// cell is empty.
EditOutcome StoreTypedPoint(SlopeSection& section, int line, int row, std::optional<double> x, std::optional<double> y);

// The active cell may go at most one row past the last point.
bool TableMoveAllowed(const SlopeSection& section, int line, int newRow);

} // namespace tarvek::section
