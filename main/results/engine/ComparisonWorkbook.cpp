/*
 * Fills the comparison template with up to twelve proposals, three to a sheet, and saves the
 * result. WriteComparisonWorkbook opens the template, lets FillComparisonSheet do the work and
 * writes the file. FillComparisonSheet first copies the untouched sheet as often as needed, then
 * collects every estimate to learn how many cost rows to add, and only then writes the proposals
 * one by one. Texts and pictures are placed through named marks with the slot number at the end,
 * while cost lines go to calculated rows and columns.
 */
#include "main/results/engine/ComparisonWorkbook.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/clsAmountCol.h"
#include "main/results/engine/PatternCosts.h"
#include "platform/xlsx/ExcelModule.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxWriter.h"

#include <algorithm>
#include <system_error>

namespace tarvek::results {

namespace {

// Both values must match the defaults of typProposal, since a field that was never filled is
// recognised by them alone.
constexpr double kNoProposalValue = -1E+308;
constexpr std::int16_t kNoProposalInteger = -32768;

bool HasValue(double v)
{
    return v != kNoProposalValue;
}

// Builds the mark of one slot: "La" and slot 2 give "La2".
std::string Mark(const char* name, int slot)
{
    return std::string(name) + std::to_string(slot);
}

// The general code of the last line of an estimate; nothing when the
// source gives no estimate. An estimate without any line cannot be written
// and says so.
struct ProposalLines {
    std::optional<estimate::clsAmountCol> lines;
    // Stays 0 when there is no estimate, so such a proposal does not raise the maximum taken in
    // FillComparisonSheet.
    int largestCode = 0;
};

ProposalLines LinesOf(PatternCostSource& costs, const typProposal& p)
{
    ProposalLines out;
    // PatternIndex counts from 0, the cost source from 1.
    out.lines = costs.CostLines(p.PatternIndex + 1);
    if (!out.lines) {
        return out;
    }
    const estimate::clsAmountCol::Line last = out.lines->LastItem();
    if (!last) {
        throw VbError(VbError::kObjectNotSet, "パターン " + std::to_string(p.PatternIndex + 1) +
                                                  " の概算工事費に明細がないため、比較表に出力できません。");
    }
    out.largestCode = last->intGeneralCode;
    return out;
}

// The cost lines, the reaction-body line two rows below the last of them
// (row 20 when there is none), and the maintenance line below that.
void WriteCostLines(xlsx::Sheet& sheet, int slot, const ProposalLines& lines, const typProposal& p,
                    const ComparisonCase& c)
{
    const int nameCol = CostNameColumn(slot);
    const int specCol = nameCol + 2;
    const int amountCol = nameCol + 4;
    const int daysCol = nameCol + 5;
    // Starts one row above the cost area, so that without any line the body line still lands two
    // rows further down, on the area's second row.
    int lastRow = kCostFirstRow - 1;
    if (lines.lines) {
        // The last line's own code is left out: with a last code of 8, codes 1 to 7 are written to
        // the first seven cost rows. The first code not found ends the list, and the body line
        // follows the last row written.
        for (int g = 1; g <= lines.largestCode - 1; ++g) {
            const estimate::clsAmountCol::Line line =
                lines.lines->SearchItemDown(0, static_cast<std::int16_t>(g), 0, 0);
            if (!line) {
                break;
            }
            const int row = kCostFirstRow - 1 + g;
            xlsx::ExcelModule::PutCellText(sheet, row, nameCol, line->strName);
            xlsx::ExcelModule::PutCellText(sheet, row, specCol, line->strKikaku);
            if (!estimate::isNoYen(line->lngKingaku)) {
                sheet.setNumber(row, amountCol, static_cast<double>(line->lngKingaku));
            }
            if (c.days) {
                // sglConstruct decides between a dash, a blank and a number, but the number
                // written is sglCalendar.
                if (line->sglConstruct == estimate::kDaysNotApplicable) {
                    xlsx::ExcelModule::PutCellText(sheet, row, daysCol, "-  ");
                } else if (estimate::isNoSingle(line->sglConstruct)) {
                    xlsx::ExcelModule::PutCellText(sheet, row, daysCol, "");
                } else {
                    sheet.setNumber(row, daysCol, static_cast<double>(line->sglCalendar));
                }
            }
            lastRow = row;
        }
    }
    const int bodyRow = lastRow + 2;
    xlsx::ExcelModule::PutCellText(sheet, bodyRow, nameCol, p.HanryokuName);
    xlsx::ExcelModule::PutCellText(sheet, bodyRow, specCol, p.HanryokuYobina);
    if (HasValue(p.HanMoney)) {
        sheet.setNumber(bodyRow, amountCol, p.HanMoney);
    }
    if (HasValue(p.HanDay) && c.days) {
        sheet.setNumber(bodyRow, daysCol, p.HanDay);
    }
    if (c.maintenance) {
        const int row = bodyRow + 1;
        xlsx::ExcelModule::PutCellText(sheet, row, nameCol, "維持管理工");
        xlsx::ExcelModule::PutCellText(sheet, row, specCol, "一式");
        if (HasValue(p.Iji)) {
            sheet.setNumber(row, amountCol, p.Iji);
        }
        if (c.days) {
            xlsx::ExcelModule::PutCellText(sheet, row, daysCol, "-  ");
        }
    }
}

// `p` is taken by value because the anchor lengths are replaced below; the caller's proposal set
// stays as it was.
void WriteProposal(xlsx::Sheet& sheet, int slot, int position, const std::string& title, typProposal p,
                   const ProposalLines& lines, const ComparisonCase& c, ComparisonPictures& pictures)
{
    using xlsx::ExcelModule::PutTextAtMark;
    // The title belongs to the sheet, not to a proposal, so the first slot of each sheet writes
    // it.
    if (slot == 1) {
        PutTextAtMark(sheet, "Title", title);
    }
    // The running number goes on across sheets: the fourth proposal sits in slot 1 of sheet 2 and
    // reads "第4案".
    PutTextAtMark(sheet, Mark("ItemNo", slot), "第" + std::to_string(position) + "案");
    const std::optional<ProposalDrawing> drawing = pictures.DrawProposal(p.PatternIndex);
    if (!c.bodyBitmapName.empty()) {
        // A body without a picture of ours only loses its picture.
        const std::optional<std::filesystem::path> picture = pictures.ProductPicture(c.bodyBitmapName);
        xlsx::ExcelModule::PutPictureAtMark(sheet, Mark("HanImg", slot), picture ? *picture : std::filesystem::path(),
                                            100);
    }
    if (drawing) {
        xlsx::ExcelModule::PutPictureAtMark(sheet, Mark("Image", slot), drawing->picture, 50);
    } else {
        // the mark is required whether or not a drawing could be made
        PutTextAtMark(sheet, Mark("Image", slot), "");
    }
    PutTextAtMark(sheet, Mark("Pr", slot), "必要抑止力 : " + vb::Format(c.requiredForce, "0.0") + " (kN/m)");
    PutTextAtMark(sheet, Mark("AncName", slot), p.AncMethod);
    PutTextAtMark(sheet, Mark("HanryokuName", slot), p.HanryokuName + "(" + p.HanryokuYobina + ")");
    // Lengths measured for the drawing take precedence over those stored in the proposal, and have
    // to be in place before the text below is made.
    if (drawing) {
        p.AncL1 = drawing->shortest;
        p.AncL2 = drawing->longest;
    }
    std::string length;
    // Both ends must be known, otherwise the text is empty. 12 and 15.5 give "12.0～15.5", two
    // equal lengths a single number.
    if (HasValue(p.AncL1) && HasValue(p.AncL2)) {
        length = vb::Format(p.AncL1, "0.0");
        if (p.AncL1 != p.AncL2) {
            length += "～" + vb::Format(p.AncL2, "0.0");
        }
    }
    PutTextAtMark(sheet, Mark("AncLen", slot), length);
    // An unset value writes nothing at all, so its mark is still on the sheet until clearMarks.
    const auto put = [&](const char* name, double v, const char* picture) {
        if (HasValue(v)) {
            PutTextAtMark(sheet, Mark(name, slot), vb::Format(v, picture));
        }
    };
    put("d", p.Sakukoukei, "0.00");
    if (p.Dan != kNoProposalInteger) {
        PutTextAtMark(sheet, Mark("Dansu", slot), std::to_string(p.Dan));
    }
    put("Td", p.Td, "0.0");
    put("TateKankaku", p.TateKankaku, "0.00");
    put("SuiheiKankaku", p.SuiheiKankaku, "0.00");
    put("Kakudo", p.Kakudo, "0.00");
    put("La", p.La, "0.00");
    WriteCostLines(sheet, slot, lines, p, c);
}

} // namespace

int CostNameColumn(int slot)
{
    // Each slot's block is eight columns wide: slots 1, 2 and 3 start at columns 4, 12 and 20.
    return 8 * slot - 4;
}

int CostRowsNeeded(int largestGeneralCode, bool maintenance)
{
    // Mirrors the layout of WriteCostLines and must change with it. A largest code of 8 means
    // seven lines, one blank row and the body line, nine rows in all; the maintenance line makes
    // it ten.
    return largestGeneralCode + (maintenance ? 2 : 1);
}

bool FillComparisonSheet(xlsx::Workbook& workbook, const ProposalSet& set, const ComparisonCase& c,
                         PatternCostSource& costs, ComparisonPictures& pictures, const xlsx::ExcelOutputState& state,
                         const std::function<void()>& afterProposal)
{
    if (workbook.sheetCount() == 0) {
        throw VbError(VbError::kObjectNotSet, "比較表のひな形にシートがありません。");
    }
    const int count = std::min(static_cast<int>(set.proposals.size()), kMaxProposals);
    // Rounds up, with at least one sheet: 0 to 3 proposals need one, 4 need two, 12 need four.
    const int sheets = std::max(1, (count + kProposalsPerSheet - 1) / kProposalsPerSheet);
    workbook.renameSheet(0, "1");
    for (int s = 2; s <= sheets; ++s) {
        // Copied before anything is written, so that each further sheet starts with all its marks
        // and no contents of the first.
        workbook.copySheet(0, std::to_string(s), static_cast<std::size_t>(s - 1));
    }

    // First pass: every estimate, for the rows the longest one needs.
    std::vector<ProposalLines> lines;
    int largest = 0;
    for (int k = 0; k < count; ++k) {
        // An estimate without lines throws here, before any proposal has been written.
        lines.push_back(LinesOf(costs, set.proposals[static_cast<std::size_t>(k)]));
        largest = std::max(largest, lines.back().largestCode);
    }
    const int needed = CostRowsNeeded(largest, c.maintenance);
    if (needed > kCostRows) {
        // Every sheet is lengthened by the same amount, taken from the longest estimate, and
        // before writing, because WriteCostLines expects its rows to exist already.
        for (std::size_t s = 0; s < workbook.sheetCount(); ++s) {
            xlsx::ExcelModule::RepeatRow(workbook.sheet(s), kCostFirstRow, needed - kCostRows);
        }
    }

    for (int k = 1; k <= count; ++k) {
        const std::size_t sheetIndex = static_cast<std::size_t>((k - 1) / kProposalsPerSheet);
        const int slot = (k - 1) % kProposalsPerSheet + 1;
        xlsx::Sheet& sheet = workbook.sheet(sheetIndex);
        WriteProposal(sheet, slot, k, set.title, set.proposals[static_cast<std::size_t>(k - 1)],
                      lines[static_cast<std::size_t>(k - 1)], c, pictures);
        // Only after the sheet's last proposal, as the slots still to come need their marks. The
        // test on `count` covers a last sheet that is not full.
        if (slot == kProposalsPerSheet || k == count) {
            sheet.clearMarks();
        }
        if (afterProposal) {
            afterProposal();
        }
        // Asked after the callback, so a cancel made during it takes effect at once. The current
        // proposal is always complete, and a cancel after the last one also gives false.
        if (state.cancelled()) {
            return false;
        }
    }
    // Without proposals the loop never ran, and the single sheet would keep its marks.
    if (count == 0) {
        workbook.sheet(0).clearMarks();
    }
    workbook.setActiveSheet(0);
    return true;
}

bool WriteComparisonWorkbook(const std::filesystem::path& layoutFile, const std::filesystem::path& target,
                             const std::filesystem::path& scratchFolder, const ProposalSet& set,
                             const ComparisonCase& c, PatternCostSource& costs, ComparisonPictures& pictures,
                             const xlsx::ExcelOutputState& state, const std::function<void()>& afterProposal)
{
    // With the error code the check does not throw by itself; a path that cannot be examined ends
    // in the same message as a missing template.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(layoutFile, ec)) {
        throw VbError(VbError::kFileNotFound, "比較表のひな形が見つかりません。\r" + layoutFile.string());
    }
    xlsx::Workbook book;
    xlsx::ExcelModule::OpenWorkbook(book, layoutFile);
    const bool finished = FillComparisonSheet(book, set, c, costs, pictures, state, afterProposal);
    // Saves after a cancel too, with the proposals written so far; the return value tells the
    // caller that it is partial. An exception from the filling skips the save.
    xlsx::SaveWorkbook(book, target, scratchFolder);
    return finished;
}

} // namespace tarvek::results
