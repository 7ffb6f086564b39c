#pragma once
// The quantity list window "数量計算結果" without its widgets: the four
// lists it shows (summary, calculation per anchor type, tally, overview),
// what each of its four grids holds, paging through the anchor types, the
// overview's header kind, which output commands a page offers, the print
// selection and the clipboard text.
//
// The window reads the lists and never changes them; the only thing it
// writes into them is the print flag of the groups (SetPrintFlags).

#include "estimate/engine/SuuryouList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::quantity {

// The four lists the list builder made. The window and the workbooks read
// them; SetPrintFlags writes their print flags.
struct QuantityLists {
    estimate::clsSuuryouCollect* Soukatu = nullptr; // 総括表
    estimate::clsSuuryouList* Keisan = nullptr;     // 計算書: one group per anchor type
    estimate::clsSuuryouCollect* Syuukei = nullptr; // 集計表(参考)
    estimate::clsSuuryouList* Ichiran = nullptr;    // 一覧表: one group per anchor type
};

enum class CellAlign { Left, Centre, Right };

// A grid cell as the window writes it: text, and its alignment.
struct ListCell {
    std::string Text;
    CellAlign Align = CellAlign::Left;
    bool operator==(const ListCell&) const = default;
};

// One grid: the column headings (1..C) and the rows (1..R) of C cells.
struct ListGrid {
    std::vector<std::string> Headings;
    std::vector<std::vector<ListCell>> Rows;
};

// A quantity text right-aligned when it is a number, centred otherwise
// (a dash "－").
CellAlign QuantityAlign(const std::string& quantityText);

// The five-column grid of one group (pages 0 to 2).
ListGrid FillListGrid(const estimate::clsSuuryouCollect& group);

// The overview grid: item, specification, unit, one column per anchor type
// headed "No.i" LF length LF count, "合計" and "備考".
ListGrid FillIchiranGrid(const QuantityLists& lists, std::int16_t headerKind);

inline constexpr int kPageSoukatu = 0;
inline constexpr int kPageKeisan = 1;
inline constexpr int kPageSyuukei = 2;
inline constexpr int kPageIchiran = 3;

// One opening of the list window.
class QuantityListSession {
public:
    // `bulk`: print, preview and the calculation export cover the three
    // lists together; `headerKind`: 0 anchor length, 1 total length. The
    // lists must hold at least one anchor type.
    QuantityListSession(QuantityLists lists, bool bulk, std::int16_t headerKind);

    const QuantityLists& Lists() const { return lists_; }
    bool Bulk() const { return bulk_; }
    void SetBulk(bool bulk) { bulk_ = bulk; }
    std::int16_t HeaderKind() const { return headerKind_; }
    void SetHeaderKind(std::int16_t kind) { headerKind_ = kind; }
    int Page() const { return page_; }
    void SetPage(int page) { page_ = page; }

    // ---- the calculation page
    std::int16_t CurrentAnchor() const { return current_; }
    std::int16_t AnchorCount() const { return count_; }
    // "<<" (index 0) and ">>" (index 1).
    void Next(int index);
    std::string AnchorNameLabel() const; // "　アンカータイプ ： " + title
    std::string PositionText() const;    // "2 / 5"
    bool PreviousEnabled() const { return current_ > 1; }
    bool NextEnabled() const { return current_ < count_; }
    ListGrid KeisanGrid() const;

    // ---- which output commands the page offers
    struct OutputButtons {
        bool Bulk = false;            // ChkIkkatu
        bool ListCommands = false;    // CmdExcel, CmdPreview, CmdPrinter
        bool IchiranCommands = false; // CmdExcelIchiran, CmdPreviewIchiran, CmdPrinterIchiran
    };
    OutputButtons EnabledOutputs() const;

    // The grid shown on a page.
    ListGrid GridOfPage(int page) const;

    // The print flags before a list command: all three lists with the bulk
    // flag; otherwise only the list of the current page (page 1: every
    // anchor type).
    void SetPrintFlags();

    // The current page as tab-separated text, each line ended by a carriage
    // return alone.
    std::string ClipboardText() const;

private:
    QuantityLists lists_;
    bool bulk_;
    std::int16_t headerKind_;
    int page_ = kPageSoukatu;
    std::int16_t current_ = 1;
    std::int16_t count_ = 0;
};

} // namespace tarvek::quantity
