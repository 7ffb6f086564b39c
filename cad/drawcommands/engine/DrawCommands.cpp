#include "cad/drawcommands/engine/DrawCommands.h"

#include "cad/drawcommands/engine/circles/Com06.h"
#include "cad/drawcommands/engine/circles/Com09.h"
#include "cad/drawcommands/engine/circles/Com10.h"
#include "cad/drawcommands/engine/circles/Com11.h"
#include "cad/drawcommands/engine/circles/Com12.h"
#include "cad/drawcommands/engine/circles/Com13.h"
#include "cad/drawcommands/engine/circles/Com14.h"
#include "cad/drawcommands/engine/circles/Com15.h"
#include "cad/drawcommands/engine/curves/Com07.h"
#include "cad/drawcommands/engine/curves/Com08.h"
#include "cad/drawcommands/engine/dimensions/Com36.h"
#include "cad/drawcommands/engine/dimensions/Com37.h"
#include "cad/drawcommands/engine/dimensions/Com38.h"
#include "cad/drawcommands/engine/dimensions/Com39.h"
#include "cad/drawcommands/engine/dimensions/Com41.h"
#include "cad/drawcommands/engine/editing/Com19.h"
#include "cad/drawcommands/engine/editing/Com20.h"
#include "cad/drawcommands/engine/editing/Com26.h"
#include "cad/drawcommands/engine/editing/Com27.h"
#include "cad/drawcommands/engine/editing/Com52.h"
#include "cad/drawcommands/engine/editing/Com53.h"
#include "cad/drawcommands/engine/editing/Com64.h"
#include "cad/drawcommands/engine/editing/Com65.h"
#include "cad/drawcommands/engine/editing/Com66.h"
#include "cad/drawcommands/engine/imports/Com142.h"
#include "cad/drawcommands/engine/imports/Com61.h"
#include "cad/drawcommands/engine/leaders/Com29.h"
#include "cad/drawcommands/engine/leaders/Com34.h"
#include "cad/drawcommands/engine/leaders/Com35.h"
#include "cad/drawcommands/engine/leaders/Com62.h"
#include "cad/drawcommands/engine/lines/Com01.h"
#include "cad/drawcommands/engine/lines/Com02.h"
#include "cad/drawcommands/engine/lines/Com03.h"
#include "cad/drawcommands/engine/lines/Com05.h"
#include "cad/drawcommands/engine/lines/Com54.h"
#include "cad/drawcommands/engine/lines/Com57.h"
#include "cad/drawcommands/engine/terrain/Com140.h"
#include "cad/drawcommands/engine/terrain/Com141.h"
#include "cad/drawcommands/engine/terrain/Com143.h"
#include "cad/drawcommands/engine/terrain/Com58.h"
#include "cad/drawcommands/engine/terrain/Com60.h"
#include "cad/drawcommands/engine/terrain/Com63.h"
#include "cad/drawcommands/engine/transforms/Com21.h"
#include "cad/drawcommands/engine/transforms/Com22.h"
#include "cad/drawcommands/engine/transforms/Com23.h"
#include "cad/drawcommands/engine/transforms/Com24.h"
#include "cad/drawcommands/engine/transforms/Com25.h"
#include "cad/drawcommands/engine/transforms/Com51.h"
#include "cad/drawcommands/engine/trimming/Com30.h"
#include "cad/drawcommands/engine/trimming/Com31.h"
#include "cad/drawcommands/engine/trimming/Com32.h"
#include "cad/drawcommands/engine/trimming/Com33.h"
#include "cad/drawcommands/engine/trimming/Com55.h"
#include "cad/drawcommands/engine/trimming/Com56.h"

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

template <class Command> std::unique_ptr<CComBase> drawCatalogueMakePlain(const DrawCommandContext&)
{
    return std::make_unique<Command>();
}

std::unique_ptr<CComBase> drawCatalogueMakeCom61(const DrawCommandContext& context)
{
    return std::make_unique<CCom61>(context.state);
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
        {"CCom21", "コピー", "コピー", kEdits, &drawCatalogueMakeWithTexts<CCom21>},
        {"CCom22", "移動", "移動", kEdits, &drawCatalogueMakeWithTexts<CCom22>},
        {"CCom23", "回転", "回転", kEdits, &drawCatalogueMakeWithTexts<CCom23>},
        {"CCom24", "回転コピー", "回転コピー", kEdits, &drawCatalogueMakeWithTexts<CCom24>},
        {"CCom25", "ﾐﾗｰｺﾋﾟｰ", "ﾐﾗｰｺﾋﾟｰ", kEdits, &drawCatalogueMakeWithTexts<CCom25>},
        {"CCom51", "図形サイズ変更", "図形サイズ変更", kEdits, &CCom51::Make},
        {"CCom30", "点移動", "点移動", kEdits, &drawCatalogueMakeWithTexts<CCom30>},
        {"CCom55", "線の長さ指定", "線の長さ指定", kEdits, &drawCatalogueMakeWithTexts<CCom55>},
        {"CCom31", "任意点でカット", "任意点でカット", kEdits, &drawCatalogueMakeWithTexts<CCom31>},
        {"CCom32", "他の線との交点でカット", "他の線との交点でカット", kEdits, &drawCatalogueMakeWithTexts<CCom32>},
        {"CCom33", "ﾄﾘﾐﾝｸﾞ", "ﾄﾘﾐﾝｸﾞ", kEdits, &drawCatalogueMakeWithTexts<CCom33>},
        {"CCom19", "線種変更", "線種変更", kEdits, &drawCatalogueMakePlain<CCom19>},
        {"CCom20", "消去", "消去", kEdits, &drawCatalogueMakeWithTexts<CCom20>},
        {"CCom26", "グループ化", "グループ化", kEdits, &drawCatalogueMakeWithTexts<CCom26>},
        {"CCom27", "グループ解除", "グループ解除", kEdits, &drawCatalogueMakeWithTexts<CCom27>},
        {"CCom52", "直線に変換", "直線に変換", kEdits, &drawCatalogueMakeWithTexts<CCom52>},
        {"CCom53", "張り付け", "張り付け", kEdits, &drawCatalogueMakePlain<CCom53>},
        {"CCom56", "線を接続", "線を接続", kEdits, &drawCatalogueMakePlain<CCom56>},
        {"CCom65", "連続線を分解", "連続線を分解", kEdits, &drawCatalogueMakeWithTexts<CCom65>},
        {"CCom66", "部品を分解", "部品を分解", kEdits, &drawCatalogueMakeWithTexts<CCom66>},
        {"CCom35", "複数の矢印線", "複数の矢印線", kNotes, &CCom35::Make},
        {"CCom29", "複数の矢印線（直交）", "複数の矢印線（直交）", kNotes, &CCom29::Make},
        {"CCom34", "引出し線", "引出し線", kNotes, &CCom34::Make},
        {"CCom62", "引出し(バルーン)線", "引出し(バルーン)線", kNotes, &CCom62::Make},
        {"CCom36", "寸法線（連続線）", "寸法線（連続線）", kNotes, &drawCatalogueMakeWithTexts<CCom36>},
        {"CCom37", "寸法線（円弧）", "寸法線（円弧）", kNotes, &drawCatalogueMakeWithTexts<CCom37>},
        {"CCom38", "寸法線（半径）", "寸法線（半径）", kNotes, &drawCatalogueMakeWithTexts<CCom38>},
        {"CCom39", "寸法線（角度）", "寸法線（角度）", kNotes, &drawCatalogueMakeWithTexts<CCom39>},
        {"CCom41", "寸法線（垂直）", "寸法線（垂直）", kNotes, &drawCatalogueMakeWithTexts<CCom41>},
        {"CCom42", "寸法線（水平）", "寸法線（水平）", kNotes, &drawCatalogueMakeWithTexts<CCom42>},
        {"CCom43", "寸法線（平行）", "寸法線（平行）", kNotes, &drawCatalogueMakeWithTexts<CCom43>},
        {"CCom140", "等高線の標高を設定", "等高線の標高を設定", kTerrain, &drawCatalogueMakeCom140},
        {"CCom141", "多角形の外部を削除", "多角形の外部を削除", kTerrain, &drawCatalogueMakeWithTexts<CCom141>},
        {"CCom143", "用紙の原点", "用紙の原点", kTerrain, &drawCatalogueMakeCom143},
        {"CCom58", "測線追加", "測線追加", kTerrain, &CCom58::Make},
        {"CCom60", "点マーカ", "点マーカ", kTerrain, &drawCatalogueMakeWithTexts<CCom60>},
        {"CCom63", "ケバ記号作成", "ケバ記号作成", kTerrain, &drawCatalogueMakeWithTexts<CCom63>},
        {"CCom142", "GMLから追加", "GMLから追加", kImports, &drawCatalogueMakeCom142},
        {"CCom61", "CSVから連続線追加", "CSVから連続線追加", kImports, &drawCatalogueMakeCom61},
        // Nothing to convert it to is defined: reached by its class name only,
        // so that no menu item does nothing.
        {"CCom64", "ポリゴン化", "ポリゴン化", "", &drawCatalogueMakeWithTexts<CCom64>},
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
    // Copy, move, rotate, rotate copy, mirror copy and resize of the
    // selection.
    strings.Set(33038, "コピーする図形を選択してください");
    strings.Set(33039, "コピーの基準点を指示してください");
    strings.Set(33040, "コピー先を指示してください（続けて指示できます）");
    strings.Set(33041, "移動する図形を選択してください");
    strings.Set(33042, "移動の基準点を指示してください");
    strings.Set(33043, "移動先を指示してください");
    strings.Set(33044, "回転する図形を選択してください");
    strings.Set(33045, "回転の中心を指示してください");
    strings.Set(33046, "基準の方向を指示してください");
    strings.Set(33047, "回転後の方向を指示するか角度を入力してください");
    strings.Set(33048, "回転コピーする図形を選択してください");
    strings.Set(33049, "回転の中心を指示してください");
    strings.Set(33050, "基準の方向を指示してください");
    strings.Set(33051, "コピー先の方向を指示するか角度を入力してください（続けて指示できます）");
    strings.Set(33052, "ミラーコピーする図形を選択してください");
    strings.Set(33053, "対称軸の始点を指示してください");
    strings.Set(33054, "対称軸の終点を指示してください");
    strings.Set(33085, "サイズを変更する図形を選択してください");
    strings.Set(33090, "拡大率を設定してください");
    strings.Set(33086, "拡大の基準点を指示してください");
    strings.Set(33087, "配置先を指示してください");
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
    // Dimensions: along a polyline, of an arc, a radius, an angle, linear.
    strings.Set(33071, "寸法を記入する連続線を選択してください");
    strings.Set(33072, "寸法線の位置を指示してください");
    strings.Set(33073, "寸法を記入する円弧を選択してください");
    strings.Set(33074, "寸法線の位置を指示してください");
    strings.Set(33075, "円の中心を指示してください");
    strings.Set(33076, "円周上の点を指示してください");
    strings.Set(33077, "角の頂点を指示してください");
    strings.Set(33078, "1本目の辺上の点を指示してください");
    strings.Set(33079, "2本目の辺上の点を指示してください");
    strings.Set(33080, "寸法線の位置を指示してください");
    strings.Set(33081, "寸法の始点を指示してください");
    strings.Set(33082, "寸法の終点を指示してください");
    strings.Set(33083, "寸法線の位置を指示してください");
    strings.Set(33084, "分割する点を指示するか確定してください");
    // Bezier curves.
    strings.Set(61457, "ベジエ曲線の始点を指示してください");
    strings.Set(61458, "次の点を指示するか確定してください");
    // The outlines whose outside is deleted.
    strings.Set(61459, "残す範囲の閉じた線を選択して確定してください");
    // One-step edits of the selection.
    strings.Set(33088, "変換する図形を選択して確定してください");
    strings.Set(33100, "図形を選択して確定してください");
    strings.Set(33110, "消去する図形を選択して確定してください");
    // Arrow lines over bars, the orthogonal kind, leaders and balloons.
    strings.Set(33068, "矢印を付ける線を選択して確定してください");
    strings.Set(33069, "矢印線の始点を線上に指示してください");
    strings.Set(33070, "矢印線の折れ点を指示してください");
    strings.Set(33092, "矢印線の終点を指示してください");
    strings.Set(33093, "矢印線の文字を設定してください");
    strings.Set(33055, "矢印を付ける線を選択して確定してください");
    strings.Set(33056, "直交させる線を指示してください");
    strings.Set(33057, "矢印線の折れ点を指示してください");
    strings.Set(33066, "引出し線の始点を指示してください");
    strings.Set(33067, "次の点を指示するか確定してください");
    strings.Set(33091, "引出し線の文字を設定してください");
    // Survey line labels and point markers.
    strings.Set(33147, "測線の始点を指示してください");
    strings.Set(33148, "測線の方向を指示してください");
    strings.Set(33149, "測線の文字を設定してください");
    strings.Set(33151, "点マーカの位置を指示してください");
    // Hachures: the slope's top line, then its foot line.
    strings.Set(61447, "法肩の線を選択してください");
    strings.Set(61448, "法尻の線を指示してください");
    // Moving vertices, a line's length.
    strings.Set(33058, "移動する点を指示してください");
    strings.Set(33059, "移動の基点を指示してください");
    strings.Set(33109, "移動先を指示してください");
    strings.Set(33116, "長さを変える線の端の近くを指示してください");
    strings.Set(33117, "新しい端点を指示するか長さを入力してください");
    // Cutting and trimming.
    strings.Set(33060, "カットする線を選択してください");
    strings.Set(33061, "カットする点を指示して確定してください");
    strings.Set(33062, "カットする線を選択して確定してください");
    strings.Set(33063, "カットに使う線を選択してください");
    strings.Set(33064, "トリミングする線を選択してください");
    strings.Set(33065, "境界になる線を選択してください");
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
        // A line without a menu path is reached by its class name only.
        entry.inMenu = *line.menuPath != '\0';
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
