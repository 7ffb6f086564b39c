#include "cad/drawcommands/engine/DrawCommands.h"

#include "cad/drawcommands/engine/Com01.h"
#include "cad/drawcommands/engine/Com02.h"
#include "cad/drawcommands/engine/Com03.h"
#include "cad/drawcommands/engine/Com05.h"
#include "cad/drawcommands/engine/Com06.h"
#include "cad/drawcommands/engine/Com07.h"
#include "cad/drawcommands/engine/Com08.h"
#include "cad/drawcommands/engine/Com09.h"
#include "cad/drawcommands/engine/Com10.h"
#include "cad/drawcommands/engine/Com11.h"
#include "cad/drawcommands/engine/Com12.h"
#include "cad/drawcommands/engine/Com13.h"
#include "cad/drawcommands/engine/Com14.h"
#include "cad/drawcommands/engine/Com140.h"
#include "cad/drawcommands/engine/Com141.h"
#include "cad/drawcommands/engine/Com142.h"
#include "cad/drawcommands/engine/Com143.h"
#include "cad/drawcommands/engine/Com15.h"
#include "cad/drawcommands/engine/Com54.h"
#include "cad/drawcommands/engine/Com57.h"

#include "common/NotAvailable.h"
#include "platform/cadcmd/Com04.h"

#include <mutex>

namespace tarvek::cad::draw {

namespace {

std::mutex& drawCommandsCurrentMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<DrawCommandsState>& drawCommandsCurrent()
{
    static std::shared_ptr<DrawCommandsState> current;
    return current;
}

template <class Command> std::unique_ptr<CComBase> drawCatalogueMakeWithTexts(const DrawCommandContext& context)
{
    return std::make_unique<Command>(*context.strings);
}

std::unique_ptr<CComBase> drawCatalogueMakeCom143(const DrawCommandContext& context)
{
    return std::make_unique<CCom143>(context.state->TakeCom143Paper());
}

std::unique_ptr<CComBase> drawCatalogueMakeCom140(const DrawCommandContext& context)
{
    return std::make_unique<CCom140>(*context.strings, context.state);
}

std::unique_ptr<CComBase> drawCatalogueMakeCom142(const DrawCommandContext& context)
{
    return std::make_unique<CCom142>(context.state);
}

std::unique_ptr<CComBase> drawCatalogueMakeCom04(const DrawCommandContext&)
{
    return std::make_unique<CCom04>();
}

constexpr const char* kLines = "作図/線";
constexpr const char* kCurves = "作図/曲線";
constexpr const char* kCircles = "作図/円・楕円";
constexpr const char* kEdits = "作図/修正";
constexpr const char* kNotes = "作図/注記";
constexpr const char* kTerrain = "作図/地形";
constexpr const char* kImports = "作図/読込み";

} // namespace

bool DrawCommandDialogs::NotAvailable()
{
    ShowNotAvailable(Messages());
    return false;
}

void DrawCommandsState::SetDialogs(std::shared_ptr<DrawCommandDialogs> dialogs)
{
    dialogs_ = dialogs ? std::move(dialogs) : std::make_shared<StandInDrawCommandDialogs>();
}

std::shared_ptr<DrawCommandsState> DrawCommandsState::Current()
{
    const std::lock_guard<std::mutex> lock(drawCommandsCurrentMutex());
    return drawCommandsCurrent();
}

const std::vector<DrawCatalogueEntry>& DrawCommandCatalogue()
{
    // A command's line gets its maker when the command is built; until then
    // it is listed and not registered. Two menu items reading "円" (and two
    // "円弧") could not be told apart, so those four carry a menu label of
    // their own; their captions stay as the commands answer them.
    static const std::vector<DrawCatalogueEntry> catalogue = {
        {"CCom01", "直線", "直線", kLines, &drawCatalogueMakeWithTexts<CCom01>},
        {"CCom02", "連続線", "連続線", kLines, &drawCatalogueMakeWithTexts<CCom02>},
        {"CCom04", "閉じ連続線", "閉じ連続線", kLines, &drawCatalogueMakeCom04},
        {"CCom03", "四角形", "四角形", kLines, &drawCatalogueMakeWithTexts<CCom03>},
        {"CCom05", "平行線（片側）", "平行線（片側）", kLines, &CCom05::Make},
        {"CCom57", "平行線（両側）", "平行線（両側）", kLines, &CCom57::Make},
        {"CCom54", "直交線", "直交線", kLines, &CCom54::Make},
        {"CCom07", "開曲線", "開曲線", kCurves, &drawCatalogueMakeWithTexts<CCom07>},
        {"CCom08", "閉曲線", "閉曲線", kCurves, &drawCatalogueMakeWithTexts<CCom08>},
        {"CCom144", "ベジエ曲線を追加", "ベジエ曲線を追加", kCurves, &drawCatalogueMakeWithTexts<CCom144>},
        {"CCom10", "円", "円（中心・半径）", kCircles, &drawCatalogueMakeWithTexts<CCom10>},
        {"CCom12", "円", "円（直径）", kCircles, &drawCatalogueMakeWithTexts<CCom12>},
        {"CCom11", "円弧", "円弧（3点）", kCircles, &drawCatalogueMakeWithTexts<CCom11>},
        {"CCom13", "円弧", "円弧（中心・角度）", kCircles, &drawCatalogueMakeWithTexts<CCom13>},
        {"CCom14", "2直線に接する円", "2直線に接する円", kCircles, &drawCatalogueMakeWithTexts<CCom14>},
        {"CCom06", "2円の接線", "2円の接線", kCircles, &drawCatalogueMakeWithTexts<CCom06>},
        {"CCom09", "2直線に接する円弧", "2直線に接する円弧", kCircles, &drawCatalogueMakeWithTexts<CCom09>},
        {"CCom15", "楕円", "楕円", kCircles, &drawCatalogueMakeWithTexts<CCom15>},
        {"CCom16", "楕円弧", "楕円弧", kCircles, &drawCatalogueMakeWithTexts<CCom16>},
        {"CCom17", "1/4 楕円弧", "1/4 楕円弧", kCircles, &drawCatalogueMakeWithTexts<CCom17>},
        {"CCom21", "コピー", "コピー", kEdits, nullptr},
        {"CCom22", "移動", "移動", kEdits, nullptr},
        {"CCom23", "回転", "回転", kEdits, nullptr},
        {"CCom24", "回転コピー", "回転コピー", kEdits, nullptr},
        {"CCom25", "ﾐﾗｰｺﾋﾟｰ", "ﾐﾗｰｺﾋﾟｰ", kEdits, nullptr},
        {"CCom51", "図形サイズ変更", "図形サイズ変更", kEdits, nullptr},
        {"CCom30", "点移動", "点移動", kEdits, nullptr},
        {"CCom55", "線の長さ指定", "線の長さ指定", kEdits, nullptr},
        {"CCom31", "任意点でカット", "任意点でカット", kEdits, nullptr},
        {"CCom32", "他の線との交点でカット", "他の線との交点でカット", kEdits, nullptr},
        {"CCom33", "ﾄﾘﾐﾝｸﾞ", "ﾄﾘﾐﾝｸﾞ", kEdits, nullptr},
        {"CCom19", "線種変更", "線種変更", kEdits, nullptr},
        {"CCom20", "消去", "消去", kEdits, nullptr},
        {"CCom26", "グループ化", "グループ化", kEdits, nullptr},
        {"CCom27", "グループ解除", "グループ解除", kEdits, nullptr},
        {"CCom52", "直線に変換", "直線に変換", kEdits, nullptr},
        {"CCom53", "張り付け", "張り付け", kEdits, nullptr},
        {"CCom56", "線を接続", "線を接続", kEdits, nullptr},
        {"CCom65", "連続線を分解", "連続線を分解", kEdits, nullptr},
        {"CCom66", "部品を分解", "部品を分解", kEdits, nullptr},
        {"CCom35", "複数の矢印線", "複数の矢印線", kNotes, nullptr},
        {"CCom29", "複数の矢印線（直交）", "複数の矢印線（直交）", kNotes, nullptr},
        {"CCom34", "引出し線", "引出し線", kNotes, nullptr},
        {"CCom62", "引出し(バルーン)線", "引出し(バルーン)線", kNotes, nullptr},
        {"CCom36", "寸法線（連続線）", "寸法線（連続線）", kNotes, nullptr},
        {"CCom37", "寸法線（円弧）", "寸法線（円弧）", kNotes, nullptr},
        {"CCom38", "寸法線（半径）", "寸法線（半径）", kNotes, nullptr},
        {"CCom39", "寸法線（角度）", "寸法線（角度）", kNotes, nullptr},
        {"CCom41", "寸法線（垂直）", "寸法線（垂直）", kNotes, nullptr},
        {"CCom42", "寸法線（水平）", "寸法線（水平）", kNotes, nullptr},
        {"CCom43", "寸法線（平行）", "寸法線（平行）", kNotes, nullptr},
        {"CCom140", "等高線の標高を設定", "等高線の標高を設定", kTerrain, &drawCatalogueMakeCom140},
        {"CCom141", "多角形の外部を削除", "多角形の外部を削除", kTerrain, &drawCatalogueMakeWithTexts<CCom141>},
        {"CCom143", "用紙の原点", "用紙の原点", kTerrain, &drawCatalogueMakeCom143},
        {"CCom58", "測線追加", "測線追加", kTerrain, nullptr},
        {"CCom60", "点マーカ", "点マーカ", kTerrain, nullptr},
        {"CCom63", "ケバ記号作成", "ケバ記号作成", kTerrain, nullptr},
        {"CCom142", "GMLから追加", "GMLから追加", kImports, &drawCatalogueMakeCom142},
        {"CCom61", "CSVから連続線追加", "CSVから連続線追加", kImports, nullptr},
        // Nothing to convert it to is defined: reached by its class name only,
        // so that no menu item does nothing.
        {"CCom64", "ポリゴン化", "ポリゴン化", "", nullptr},
    };
    return catalogue;
}

const DrawCatalogueEntry* FindDrawCommand(std::string_view className)
{
    for (const DrawCatalogueEntry& entry : DrawCommandCatalogue())
        if (className == entry.className)
            return &entry;
    return nullptr;
}

std::string DrawCommandCaption(std::string_view className)
{
    const DrawCatalogueEntry* entry = FindDrawCommand(className);
    return entry ? entry->caption : " ";
}

void PutDrawGuideTexts(HostStrings& strings)
{
    // Lines, polyline, rectangle.
    strings.Set(33000, "始点を指示してください");
    strings.Set(33001, "終点を指示してください");
    strings.Set(33002, "始点を指示してください");
    strings.Set(33003, "次の点を指示するか確定してください");
    strings.Set(33004, "四角形の対角の2点を指示してください");
    // One-side parallels: the dialog, the line, the side.
    strings.Set(33005, "平行線の条件を設定してください");
    strings.Set(33006, "元になる線を選択してください");
    strings.Set(33007, "平行線を作る側を指示してください");
    // Tangents of two circles.
    strings.Set(33008, "1つ目の円を選択してください");
    strings.Set(33009, "2つ目の円を選択してください");
    strings.Set(33010, "残す接線の近くを指示してください");
    // Curves: the first point, then the next ones.
    strings.Set(33011, "曲線の始点を指示してください");
    strings.Set(33089, "次の点を指示するか確定してください");
    // The arc tangent to two lines.
    strings.Set(33012, "1本目の直線を選択してください");
    strings.Set(33013, "2本目の直線を選択してください");
    strings.Set(33014, "円弧の位置を指示してください");
    strings.Set(33015, "円弧の開始角度を指示するか数値を入力してください");
    strings.Set(33016, "円弧の終了角度を指示するか数値を入力してください");
    // Circles and arcs.
    strings.Set(33017, "円の中心を指示してください");
    strings.Set(33018, "半径を指示するか数値を入力してください");
    strings.Set(33019, "円弧の通る3点を順に指示してください");
    strings.Set(33020, "直径の両端を指示してください");
    strings.Set(33021, "円弧の中心を指示してください");
    strings.Set(33022, "半径を指示するか数値を入力してください");
    strings.Set(33023, "始点の角度を指示するか数値を入力してください");
    strings.Set(33024, "終点の角度を指示するか数値を入力してください");
    // The circle tangent to two lines.
    strings.Set(33025, "1本目の直線を選択してください");
    strings.Set(33026, "2本目の直線を選択してください");
    strings.Set(33027, "円の位置を指示してください");
    // Ellipses.
    strings.Set(33028, "軸の一方の端点を指示してください");
    strings.Set(33029, "軸のもう一方の端点を指示してください");
    strings.Set(33030, "もう一つの軸の長さを指示してください");
    strings.Set(33031, "軸の一方の端点を指示してください");
    strings.Set(33032, "軸のもう一方の端点を指示してください");
    strings.Set(33033, "もう一つの軸の長さを指示してください");
    strings.Set(33034, "円弧の始点を指示してください");
    strings.Set(33035, "円弧の終点を指示してください");
    strings.Set(33036, "円弧の一方の端点を指示してください");
    strings.Set(33037, "円弧のもう一方の端点を指示してください");
    // Orthogonal rows: the base, the dialog, the lines to reach to, the
    // start and the end along the base.
    strings.Set(33111, "直交線の基準にする線を選択してください");
    strings.Set(33112, "直交線の条件を設定してください");
    strings.Set(33113, "伸ばす先の線を選択して確定してください");
    strings.Set(33114, "書出し位置を指示するか数値を入力してください");
    strings.Set(33115, "終了位置を指示してください（1列 10000 本まで）");
    // Two-side parallels: the selection, the dialog, the entity, the extent.
    strings.Set(33143, "平行線を作る線を選択して確定してください");
    strings.Set(33144, "平行線の条件を設定してください");
    strings.Set(33145, "基準にする線を指示してください");
    strings.Set(33146, "平行線の範囲を指示してください（片側 10000 本まで）");
    // Bezier curves.
    strings.Set(61457, "ベジエ曲線の始点を指示してください");
    strings.Set(61458, "次の点を指示するか確定してください");
    // The outlines whose outside is deleted.
    strings.Set(61459, "残す範囲の閉じた線を選択して確定してください");
}

void RegisterDrawCommands(CommandRegistry& registry, HostStrings& strings,
                          const std::shared_ptr<DrawCommandsState>& state)
{
    PutDrawGuideTexts(strings);
    DrawCommandContext context{state, &strings};
    for (const DrawCatalogueEntry& line : DrawCommandCatalogue()) {
        if (!line.make)
            continue;
        CommandEntry entry;
        entry.className = line.className;
        entry.caption = line.menuLabel;
        entry.menuPath = line.menuPath;
        auto make = line.make;
        entry.factory = [make, context] { return make(context); };
        // The paper origin works on the sheet the host hands over just
        // before each start.
        if (entry.className == "CCom143") {
            std::shared_ptr<DrawCommandsState> kept = state;
            entry.beforeStart = [kept](CPaperSpec& paper) { CCom143::SetParam(*kept, &paper); };
        }
        registry.Register(std::move(entry));
    }
}

void RegisterDrawCommands(CommandRegistry& registry, HostStrings& strings, AppProfile&)
{
    auto state = std::make_shared<DrawCommandsState>();
    RegisterDrawCommands(registry, strings, state);
    const std::lock_guard<std::mutex> lock(drawCommandsCurrentMutex());
    drawCommandsCurrent() = std::move(state);
}

} // namespace tarvek::cad::draw
