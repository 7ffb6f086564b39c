#pragma once
// What the quantity-conditions form "数量計算の条件" shows, as plain values:
// the working conditions, the four tendon pick lists, the number fields as
// their texts, the option lists and boxes, the anchor-type grid and the
// labels above it. The window paints this record and writes its edits into
// it; the grid rules, the checks, the storing and the list builder work on
// it without a display. What the form's catalogue half does (pick-list
// fills, method options, tendon part lengths) is reached through
// ConditionsFormParts.

#include "main/data/CDataSuuryouJyouken.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::quantity {

// One pick list filled from the catalogues: its entries with their item
// data and the chosen position.
struct PickList {
    struct Entry {
        std::string Text;
        std::int16_t Data = 0;
    };
    std::vector<Entry> Entries;
    int ListIndex = -1; // -1: nothing chosen
    bool Enabled = true;

    // The chosen entry's text; empty when nothing is chosen.
    std::string Text() const;
    // The chosen entry's item data; -1 when nothing is chosen.
    std::int16_t ItemData() const;
    // True when some entry's text equals `text` exactly.
    bool Holds(const std::string& text) const;
    // Chooses the first entry whose text (data) equals the argument; false
    // (the choice unchanged) when none does.
    bool SelectText(const std::string& text);
    bool SelectData(std::int16_t data);
    void Clear()
    {
        Entries.clear();
        ListIndex = -1;
    }
};

// Columns of the anchor-type grid (column 0 is the row header).
namespace grid_col {
inline constexpr int Name = 1;   // アンカータイプ呼び名, text up to 30 characters
inline constexpr int Count = 2;  // 本数 (本/式), 0 decimals, 0..999
inline constexpr int Tendon = 3; // 全長 (ﾃﾝﾄﾞﾝ長), computed
inline constexpr int Anchor = 4; // ｱﾝｶｰ長 = column 6 + column 7 (formula)
inline constexpr int Free = 5;   // 自由長 = anchor length - La, computed
inline constexpr int Thick = 6;  // 反力体等厚さ, 1 decimal, 0..9.9
inline constexpr int Drill = 7;  // 削孔長 = columns 8..12 (formula)
inline constexpr int Soil1 = 8;  // 粘性土・砂質土 ... 硬岩: columns 8..12, 1 decimal, 0..999.9
inline constexpr int Soil5 = 12;
inline constexpr int Grout = 13;   // グラウト (m3/本), computed
inline constexpr int Remarks = 14; // 備考, text up to 60 characters
inline constexpr int Last = 14;
} // namespace grid_col

// The most anchor types of the grid the row commands make.
inline constexpr int kMaxAncTypes = 100;

// The anchor-type grid: rows 1..RowCount, columns 1..14 as the cells'
// texts. Columns 4 and 7 are formula cells: their text follows the cells
// they sum at once (empty while every one of them is empty).
class AncGrid {
public:
    int RowCount() const noexcept { return static_cast<int>(rows_.size()); }
    // New rows are empty; rows past `count` go.
    void SetRowCount(int count);
    // The cell's text; formula columns computed. Outside the grid: error 9.
    std::string Text(int row, int col) const;
    // A formula column ignores what is written to it.
    void SetText(int row, int col, std::string text);
    // Every cell of every row emptied.
    void ClearCells();

    // The active cell and the selected block (rows).
    int ActiveRow = 1;
    int ActiveCol = 1;
    int BlockFirstRow = 1;
    int BlockLastRow = 1;
    // The block selection cleared: the block is the active row again.
    void ClearSelection() noexcept
    {
        BlockFirstRow = ActiveRow;
        BlockLastRow = ActiveRow;
    }

private:
    std::vector<std::array<std::string, grid_col::Last + 1>> rows_;
};

// The form's record.
struct ConditionsForm {
    // The conditions being edited: a copy of the caller's, handed back only
    // when Accepted is set at the close.
    std::shared_ptr<casedata::CDataSuuryouJyouken> Working = std::make_shared<casedata::CDataSuuryouJyouken>();
    bool Loading = false;  // set while the form loads: the pick lists' handlers stay quiet
    bool Accepted = false; // set by OK and by a build of the lists

    // The tendon chosen in the pick lists (catalogue codes, -1 none).
    std::int16_t SteelCode = -1;     // MT_CODE
    std::int16_t MethodCode = -1;    // MT_MECODE
    std::int16_t SpecIndex = -1;     // 0-based specification; -1 none or a single one
    std::int16_t DesignationNo = -1; // TD_NUM

    // Which method-specific entry is on the form and required.
    bool ExtensionKitOption = false; // steel 1, method 7
    bool CorePlugOption = false;     // steel 1, method 15 or 16
    bool BodyKindOption = false;     // steel 1, method 6 or 8
    bool RestraintOption = false;    // steel 1, method 19

    // The form's copies of the print-together flag and the overview header
    // type while it is open.
    std::int16_t PrintSoukatu = -1;
    std::int16_t IchiranHeaderType = 1;

    // ---- アンカー材料
    PickList Kouzai;             // 鋼材種別
    PickList KouhouName;         // 工法名
    PickList Kikaku;             // 規格名
    PickList Yobina;             // 呼び名
    std::string Td;              // 設計荷重 (kN)
    std::string Yotyou;          // 緊張余長 (m)
    std::string La;              // アンカー体長 (m)
    std::string Sakukoukei;      // 削孔径 (mm)
    std::string PlateH;          // プレート辺長 (mm)
    std::string PlateThick;      // プレート厚さ (mm)
    bool Bousyoku = false;       // 防食
    std::string BousyokuCaption; // "簡易防食", "二重防食" or empty
    bool CorrosionLabelEnabled = false;
    int SEEE = 0;                // 定着体の設定: 0 標準タイプ, 1 長尺タイプ
    std::string Extenshion;      // エキステンションキット (本)
    std::string Heisokutyou;     // 芯抜き閉塞長 (m)
    std::string KusabiKousokugu; // アンカー体拘束具長 (m)
    int HanryokuType = -1; // 反力体種別: 0 PCフレーム, 1 スーパーメタルフレーム, 2 その他の反力体
    int InjectionPipe = -1; // 注入孔タイプ: 0 Aタイプ（100cm), 1 Bタイプ（50cm)
    bool PlateInputsEnabled = true;

    // ---- 施工条件 (list positions, -1 nothing chosen)
    int SakukouType = -1; // 削孔方式: 0 単管, 1 二重管
    int Kumitate = -1;    // 組立加工: 0 現場組立加工, 1 工場組立加工
    int Teityaku = -1;    // 定着方式: 0 くさび定着, 1 くさびナット定着
    int KakudoDaiza = -1; // 角度調整台座: 0 使用する, 1 使用しない
    std::string Loss;     // ロス率
    bool IsetuChecked = false;
    std::string Isetu; // ボーリングマシン移設 (回/式)
    bool RelocationEnabled = false;
    bool AshibaChecked = false;
    std::string Ashiba; // 足場工 (空m3/式)
    bool ScaffoldEnabled = false;

    // ---- アンカー数量
    AncGrid Grid;
    int AncTypeCount = 1;         // always the grid's row count
    std::string TotalCountText;   // LblSouHonsuu: the total number of anchors, empty for 0
    std::string AncTypeCountText; // LblAncCount
};

// Texts of the fixed lists.
std::string SakukouTypeText(int index); // 単管, 二重管
std::string KumitateText(int index);    // 現場組立加工, 工場組立加工

// What the form's catalogue half does for the rules here. Every member has
// a default that does nothing, so a test overrides only what it looks at.
class ConditionsFormParts {
public:
    virtual ~ConditionsFormParts() = default;
    // The pick lists from the catalogues; each leaves nothing chosen and
    // its current code -1 (FillSteelList the steel code, and so on).
    virtual void FillSteelList(ConditionsForm&) {}
    virtual void FillMethodList(ConditionsForm&, std::int16_t /*steel*/) {}
    virtual void FillSpecList(ConditionsForm&, std::int16_t /*steel*/, std::int16_t /*method*/) {}
    virtual void FillDesignationList(ConditionsForm&, std::int16_t /*steel*/, std::int16_t /*method*/,
                                     std::int16_t /*spec*/)
    {
    }
    // A pick list's choice was set by the fill (its click handler).
    virtual void PickSelected(ConditionsForm&, PickList&) {}
    // The option frames and the four option flags of the current codes.
    virtual void ShowMethodOptions(ConditionsForm&) {}
    // The 反力体種別 choice changed (the plate inputs follow it).
    virtual void HanryokuTypeSelected(ConditionsForm&) {}
    // The cell settings of a grid row (height, kinds, limits).
    virtual void SetupAncRow(ConditionsForm&, int /*row*/) {}

    // The tendon's part lengths as the catalogue holds them (mm): main,
    // fixing and ring length (read only for SEEE tendons), RSI, SSL and
    // wedge-tip values. Results the catalogue does not give stay as passed.
    struct TendonDetails {
        float Main = 0.0f;
        float Fixing = 0.0f;
        float Ring = 0.0f;
        float RsiMansyon = 0.0f;
        float SslShiatutai = 0.0f;
        float KusabiSentanLen = 0.0f;
    };
    virtual void ReadTendonDetails(std::int16_t /*steel*/, std::int16_t /*method*/, std::int16_t /*spec*/,
                                   std::int16_t /*designation*/, std::int16_t /*bindType*/, TendonDetails&)
    {
    }
};

// The corrosion-kind caption of the current codes ("簡易防食", "二重防食",
// empty) and the enabling of the plate inputs (false only with the
// body-kind option on and PCフレーム or スーパーメタルフレーム chosen).
void ShowCorrosionKind(ConditionsForm& form);
bool PlateInputNeeded(const ConditionsForm& form);
// "アンカータイプ数 ：  " + the grid's row count.
void ShowAncTypeCount(ConditionsForm& form);

} // namespace tarvek::quantity
