/*
 * Runs a GML import from start to end inside the command's first entry step. The dialog class
 * holds a working copy of the kept settings and the file queue; the command shows it, writes the
 * settings back and passes it to the import. The import reads into a list of its own, reports what
 * was refused, and only then touches the drawing. The settings live in the shared state, so they
 * outlast the command.
 */
#include "cad/drawcommands/engine/imports/Com142.h"

#include "cad/drawcommands/engine/imports/GmlSearch.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadhost/engine/GmlImport.h"

#include <charconv>
#include <cmath>

namespace tarvek::cad::draw {

namespace {

// A message naming every refused file could outgrow the screen: the first
// ones are named, the rest counted.
constexpr std::size_t kCom142NamedSkips = 20;

} // namespace

const std::array<const char*, Com142Dialog::kZoneCount>& Com142Dialog::ZoneRows()
{
    // The zones of the plane rectangular coordinate system with the areas
    // the standard assigns them, as the list shows them.
    static const std::array<const char*, kZoneCount> rows = {
        " 1 (I)   "
        "長崎県　鹿児島県のうち北方北緯32度南方北緯27度西方東経128度18分東方東経130度を境界線とする区域内（奄美群島は東"
        "経130度13分までを含む。)にあるすべての島、小島、環礁及び岩礁",
        " 2 (II)  福岡県　佐賀県　熊本県　大分県　宮崎県　鹿児島県（I系に規定する区域を除く。)",
        " 3 (III) 山口県　島根県　広島県",
        " 4 (IV)  香川県　愛媛県　徳島県　高知県",
        " 5 (V)   兵庫県　鳥取県　岡山県",
        " 6 (VI)  京都府　大阪府　福井県　滋賀県　三重県　奈良県 和歌山県",
        " 7 (VII) 石川県　富山県　岐阜県　愛知県",
        " 8 (VIII)新潟県　長野県　山梨県　静岡県",
        " 9 (IX)  東京都（XIV系、XVIII系及びXIX系に規定する区域を除く。)　福島県　栃木県　茨城県　埼玉県 千葉県 "
        "群馬県　神奈川県",
        "10 (X)   青森県　秋田県　山形県　岩手県　宮城県",
        "11 (XI)  "
        "小樽市　函館市　伊達市　北斗市　北海道後志総合振興局の所管区域　北海道胆振総合振興局の所管区域のうち豊浦町、壮"
        "瞥町及び洞爺湖町　北海道渡島総合振興局の所管区域　北海道檜山振興局の所管区域",
        "12 (XII) 北海道（XI系及びXIII系に規定する区域を除く。）",
        "13 "
        "(XIII)"
        "北見市　帯広市　釧路市　網走市　根室市　北海道オホーツク総合振興局の所管区域のうち美幌町、津別町、斜里町、清里"
        "町、小清水町、訓子府町、置戸町、佐呂間町及び大空町　北海道十勝総合振興局の所管区域　北海道釧路総合振興局の所管"
        "区域　北海道根室振興局の所管区域",
        "14 (XIV) 東京都のうち北緯28度から南であり、かつ東経140度30分から東であり東経143度から西である区域",
        "15 (XV)  沖縄県のうち東経126度から東であり、かつ東経130度から西である区域",
        "16 (XVI) 沖縄県のうち東経126度から西である区域",
        "17 (XVII)沖縄県のうち東経130度から東である区域",
        "18 (XVIII) 東京都のうち北緯28度から南であり、かつ東経140度30分から西である区域",
        "19 (XIX) 東京都のうち北緯28度から南であり、かつ東経143度から東である区域",
    };
    return rows;
}

// The kept settings hold row indexes and not scales, so a changed row order would make a kept
// index select another scale. The zone list has the same rule.
const std::array<const char*, Com142Dialog::kScaleCount>& Com142Dialog::ScaleRows()
{
    static const std::array<const char*, kScaleCount> rows = {
        "500", "1,000", "2,500", "5,000", "10,000", "25,000", "50,000", "100,000", "250,000", "500,000",
    };
    return rows;
}

double Com142Dialog::ScaleValue(std::string_view row)
{
    std::string digits;
    for (char c : row)
        if (c != ',')
            digits.push_back(c);
    double value = 0.0;
    const char* end = digits.data() + digits.size();
    // The whole text must be a number: "2,500m" stops at the m and gives 0, as do an empty text
    // and one too large for a double. The finite check is needed because from_chars accepts "inf".
    const auto [at, ec] = std::from_chars(digits.data(), end, value);
    if (ec != std::errc() || at != end || !std::isfinite(value))
        return 0.0;
    return value;
}

Com142Dialog::Com142Dialog(const Com142Kept& kept) : zone_(-1), scale_(-1), folder_(kept.folder)
{
    // Kept indexes go through the same range check as the user's choice, so a stale one opens the
    // window with no row selected.
    SelectZone(kept.zone);
    SelectScale(kept.scale);
}

void Com142Dialog::SelectZone(int index)
{
    // Rows count from 0: 18 selects zone XIX, while 19 or -5 becomes -1.
    zone_ = index >= 0 && index < kZoneCount ? index : -1;
}

void Com142Dialog::SelectScale(int index)
{
    scale_ = index >= 0 && index < kScaleCount ? index : -1;
}

double Com142Dialog::ScaleDenominator() const
{
    return scale_ < 0 ? 0.0 : ScaleValue(ScaleRows()[static_cast<std::size_t>(scale_)]);
}

std::string Com142Dialog::Description() const
{
    if (zone_ < 0)
        return "平面直角座標系を選択してください...";
    return ZoneRows()[static_cast<std::size_t>(zone_)];
}

std::string Com142Dialog::Information() const
{
    if (files_.empty())
        return "xmlファイルまたはフォルダを選択してください。";
    return " " + std::to_string(files_.size()) + "個のxmlファイルを変換予約しました...";
}

void Com142Dialog::ChooseFiles(std::vector<std::string> paths)
{
    if (!paths.empty())
        files_ = std::move(paths);
}

void Com142Dialog::ChooseFolder(const std::string& folder)
{
    if (folder.empty())
        return;
    folder_ = folder;
    files_ = SearchGmlFolder(folder);
}

std::string Com142Dialog::OkMessage() const
{
    if (scale_ < 0)
        return "縮尺を選択してください";
    if (zone_ < 0)
        return "平面直角座標系を選択してください";
    return {};
}

Com142Kept Com142Dialog::Kept() const
{
    return Com142Kept{zone_, scale_, folder_};
}

CCom142::CCom142(std::shared_ptr<DrawCommandsState> state) : state_(std::move(state))
{
    auxiliary_ = 0;
}

void CCom142::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    OnEntryStroke();
}

CStroke* CCom142::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    if (ran_)
        return nullptr;
    // Set before the window opens, so that an entry step called while it is open or when the
    // command ends cannot start a second import.
    ran_ = true;
    HostView* host = GetHostTargetWnd();
    if (!host)
        return nullptr;

    Com142Dialog dialog(state_->Com142());
    const bool confirmed = state_->Dialogs().RunCom142(dialog);
    // The folder chosen is kept even when the window is cancelled; the rows
    // only on OK.
    Com142Kept& kept = state_->Com142();
    kept.folder = dialog.Folder();
    // The OK check is repeated here, so a confirmation without a scale or zone imports nothing and
    // leaves the kept rows alone. Past this point both indexes are valid.
    if (confirmed && dialog.OkMessage().empty()) {
        // Kept before the import runs, so the choice is remembered even when the files give
        // nothing.
        kept = dialog.Kept();
        Import(*host, dialog);
        OnEntryStrokeAfter();
    }
    host->RequestEndCommand();
    return nullptr;
}

void CCom142::Import(HostView& host, const Com142Dialog& dialog)
{
    const double scale = dialog.ScaleDenominator();
    const std::vector<std::string> files = dialog.Files();

    // Everything is read into this local list; until it is handed to the host, returning early
    // leaves the drawing unchanged.
    CMyObList read;
    CDPoint corner;
    GmlReadReport report;
    int result = 0;
    {
        // A host without a window for it reads without one: the reading is
        // the same, only the cancel is missing.
        std::unique_ptr<CProgressDlg> progress;
        // The progress object lives only in this block, so it is destroyed before the message
        // below is shown.
        try {
            progress = host.CreateProgressDlg();
        } catch (const CadError&) {
            progress.reset();
        }
        if (progress)
            progress->Create();
        // The zone is passed as its row index, so zone IX goes over as 8, while the scale is
        // passed as its denominator. Without a progress window the last argument is null.
        result = LoadGML_Multi(read, files, dialog.Zone(), corner, scale, &report, progress.get());
    }
    if (report.cancelled)
        return; // the user stopped it: nothing was added, nothing to say

    std::string said;
    if (!report.skipped.empty()) {
        said = "次のファイルは読み込めませんでした。";
        for (std::size_t i = 0; i < report.skipped.size() && i < kCom142NamedSkips; ++i)
            said += "\n" + std::string(report.skipped[i].what());
        // With 23 refused files, 20 are named and the last line counts the other 3.
        if (report.skipped.size() > kCom142NamedSkips)
            said += "\nほか " + std::to_string(report.skipped.size() - kCom142NamedSkips) + " ファイル";
    }
    // Refused files alone do not stop the import: when others gave entities, the message lists
    // only the refusals and the entities are still added.
    if (result != 1 || read.IsEmpty()) {
        if (!said.empty())
            said += "\n\n";
        said += files.empty() ? "変換するxmlファイルが選択されていないため、何も追加しませんでした。"
                              : "xmlファイルから追加できる図形がありませんでした。";
    }
    if (!said.empty()) {
        Message box;
        box.text = said;
        box.icon = report.skipped.empty() ? MessageIcon::Information : MessageIcon::Exclamation;
        state_->Dialogs().Messages().show(box);
    }
    if (result != 1 || read.IsEmpty())
        return;

    host.AddEntities(read);
    // The reference point moves to the corner the reader gave only when entities were added, and
    // only if the host has such a point.
    if (CDPoint* reference = host.GetReferencePoint())
        *reference = corner;
    host.AfterEntry();
    host.EntitiesImported();
}

} // namespace tarvek::cad::draw
