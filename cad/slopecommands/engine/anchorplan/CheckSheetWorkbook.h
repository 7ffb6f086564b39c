#pragma once
// The anchor check sheet without its window: the values its fields show and
// store, the checks of the output range, and the workbook it writes from the
// layout "AnchorIchiran.xml" of the CAD program's system folder — a list
// sheet with a two-row block per anchor (design values, measured values)
// and a graph sheet with one page and one chart per anchor.
//
// The workbook is built in memory and saved once through a private scratch
// file and one rename, so the old file stays whole whatever fails and
// "出力完了" is said only of a file that is there. Nothing goes through the
// clipboard.

#include "cad/slopecommands/engine/common/Unset.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::xlsx {
class Workbook;
}

namespace tarvek::cad::slope {

class CAncArray;
class CAncSettei;

inline constexpr int kCheckSheetMaxAnchors = 200;
inline constexpr const char* kCheckSheetLayoutName = "AnchorIchiran.xml";
inline constexpr const char* kCheckSheetProposedName = "アンカー工 チェックシート (一覧).xlsx";

inline constexpr const char* kCheckSheetRangeWrongText = "入力した段の範囲が正しくありません。";
inline constexpr const char* kCheckSheetTooManyAllText =
    "全段のアンカーの合計本数が200本以上になってます、\n"
    "全段出力のチェックを外し、一度の出力本数が200本以下になるように段数を指定して下さい。";
inline constexpr const char* kCheckSheetTooManyText =
    "出力の合計本数が200本以上になってます、\n一度の出力本数が200本以下になるように段数を指定して下さい。";
inline constexpr const char* kCheckSheetLayoutUnreadText = "Excelファイルを開けませんでした。";
inline constexpr const char* kCheckSheetWriteProtectedText = "ファイルの書き込み制限により、出力できません";
inline constexpr const char* kCheckSheetFailedText = "失敗しました、もう一度試してみてください。";
inline constexpr const char* kCheckSheetDoneText = "出力完了";

// The row range of the output, kept by the dialog while the library is
// loaded (in no file).
struct CheckSheetRange {
    int allDan = 1; // "全段出力"
    int stDan = 0;
    int edDan = 0;
};

// What the dialog's fields show and give back. Unset values stay the
// anchor set's markers; the grid shows them as empty cells.
struct CheckSheetFields {
    std::string kouji;
    double semento = kUnsetDouble;
    double mizu = kUnsetDouble;
    double konwa = kUnsetDouble;
    int mizuhi = kUnsetInt;
    double rosu = kUnsetDouble;
    int zissoku = 0;
    CheckSheetRange range;
};

// Opening: with "全段出力" on and a plan of rows, the range becomes all rows.
void OpenCheckSheetRange(int danNum, CheckSheetRange& range);
// The fields from the records (SetData).
CheckSheetFields CheckSheetFieldsOf(const CAncArray& anchors, const CAncSettei& settings, const CheckSheetRange& range);
// The fields into the records and the range (GetData).
void StoreCheckSheetFields(const CheckSheetFields& fields, CAncArray& anchors, CAncSettei& settings,
                           CheckSheetRange& range);
// A click on "全段出力": on, the range becomes 1 .. danNum (0 .. 0 for a plan
// without rows); off, it stays for the user to type.
void ClickCheckSheetAllDan(bool on, int danNum, CheckSheetRange& range);

// The output's checks: the message that keeps the dialog open, or nothing.
// Each bound must lie in 1 .. m_nDanNum (in either order); more than 200
// output anchors are refused with the text that fits "全段出力".
std::optional<std::string> CheckSheetRefusal(const CAncArray& anchors, const CheckSheetRange& range);
// The indices, in the anchor set's order, of the anchors the sheet lists:
// set, not a blank 編集 anchor, row within the two bounds (either order).
std::vector<int> CheckSheetAnchors(const CAncArray& anchors, const CheckSheetRange& range);

// Fills a workbook read from the layout: header cells, one block and one
// graph page per output anchor. `progress` (may be empty) hears k + 1 after
// anchor k. The layout must hold the list sheet first and the graph sheet
// second with its chart "グラフ 1" (VbError 1004 otherwise).
void FillCheckSheet(xlsx::Workbook& book, const CAncArray& anchors, int zissoku, const std::vector<int>& output,
                    const std::function<void(int done)>& progress = {});

// How an output ended: the message to show, and whether the file was
// written ("出力完了").
struct CheckSheetOutcome {
    bool saved = false;
    std::string message;
};

// The whole output: reads the layout (a layout that cannot be read gives
// "Excelファイルを開けませんでした。" and the reader's file and line), fills
// it and saves it to `target` through `scratchFolder`. A target that exists
// without write permission, or a folder that refuses it, gives the
// write-protection message; any other failure the "失敗しました" message and
// the reason. The old file stays in both cases. `total` (may be empty)
// hears the anchor count before the fill starts.
CheckSheetOutcome WriteCheckSheet(const CAncArray& anchors, int zissoku, const CheckSheetRange& range,
                                  const std::filesystem::path& layoutFile, const std::filesystem::path& target,
                                  const std::filesystem::path& scratchFolder,
                                  const std::function<void(int total)>& total = {},
                                  const std::function<void(int done)>& progress = {});

} // namespace tarvek::cad::slope
