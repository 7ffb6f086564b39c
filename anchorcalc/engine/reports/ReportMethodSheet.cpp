/*
 * Holds a fixed table of sheets and draws the one that fits a result row. WriteMethodSheet is the
 * entry: it reads the row through SheetOfRow, which looks the sheet up with Find, then fills and
 * draws each page and ends it with BreakPage. File names from the table pass through PicturePath
 * before they reach the report control. The table is constant, so the pointers and spans handed
 * out stay valid for the whole run.
 */
#include "anchorcalc/engine/reports/ReportMethodSheet.h"

#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "platform/reports/engine/ReportError.h"

#include <string>

// The method description sheet that opens the design report: two pages of
// pictures, chosen by the row's method kind (SEEE also by its tendon type).

namespace tarvek::anchor::basReport {

namespace MethodSheets {

namespace {

using P = Picture;

// SSL-M and SSL-P share the drawing of their first page.
constexpr std::array<Sheet, 18> kSheets{{
    {2, 2, "R_SEEETA.jfm", {{{P{"IMAGE_P1", "SEEETAP1.bmp"}}, {P{"IMAGE_P2", "SEEETAP2.bmp"}}}}},
    {2, 3, "R_SEEEUA.jfm", {{{P{"IMAGE_P1", "SEEEUAP1.bmp"}}, {P{"IMAGE_P2", "SEEEUAP2.bmp"}}}}},
    {3, kAnySubType, "R_KTB.jfm", {{{P{"IMAGE_P1", "KTBP1.emf"}}, {P{"IMAGE_P2", "KTBP2.emf"}}}}},
    {4,
     kAnySubType,
     "R_SSLCE.jfm",
     {{{P{"IMAGE_P11", "SSLCEP1.bmp"}, P{"IMAGE_P12", "SSLCEP1.emf"}}, {P{"IMAGE_P2", "SSLCEP2.emf"}}}}},
    {5,
     kAnySubType,
     "R_NM.jfm",
     {{{P{"IMAGE_P11", "NMP1_1.bmp"}, P{"IMAGE_P12", "NMP1_2.bmp"}, P{"IMAGE_P13", "NMP1_3.bmp"}},
       {P{"IMAGE_P2", "NMP2.emf"}}}}},
    {7, kAnySubType, "R_KTBSC.jfm", {{{P{"IMAGE_P1", "KTBSCP1.emf"}}, {P{"IMAGE_P2", "KTBSCP2.emf"}}}}},
    {8, kAnySubType, "R_SUPERMC.jfm", {{{P{"IMAGE_P1", "SUPERMCP1.emf"}}, {P{"IMAGE_P2", "SUPERMCP2.emf"}}}}},
    {10, kAnySubType, "R_EHD.jfm", {{{P{"IMAGE_P1", "EHDP1.emf"}}, {P{"IMAGE_P2", "EHDP2.emf"}}}}},
    {13, kAnySubType, "R_OPS.jfm", {{{P{"IMAGE_P1", "OPSP1.emf"}}, {P{"IMAGE_P2", "OPSP2.emf"}}}}},
    {14, kAnySubType, "R_VSL.jfm", {{{P{"IMAGE_P1", "VSLP1.bmp"}}, {P{"IMAGE_P2", "VSLP2.emf"}}}}},
    {15, kAnySubType, "R_SHS.jfm", {{{P{"IMAGE_P1", "SHSP1.bmp"}}, {P{"IMAGE_P2", "SHSP2.emf"}}}}},
    {16, kAnySubType, "R_SFL.jfm", {{{P{"IMAGE_P1", "SFLP1.emf"}}, {P{"IMAGE_P2", "SFLP2.emf"}}}}},
    {17, kAnySubType, "R_SSLM.jfm", {{{P{"IMAGE_P1", "SSLMPP1.emf"}}, {P{"IMAGE_P2", "SSLMP2.emf"}}}}},
    {18, kAnySubType, "R_SSLP.jfm", {{{P{"IMAGE_P1", "SSLMPP1.emf"}}, {P{"IMAGE_P2", "SSLPP2.emf"}}}}},
    {20,
     kAnySubType,
     "R_RSI.jfm",
     {{{P{"IMAGE_P1", "RSI_1.bmp"}}, {P{"IMAGE_P2", "RSI_2.bmp"}, P{"IMAGE_P3", "RSI_3.bmp"}}}}},
    {21, kAnySubType, "R_KPANC.jfm", {{{P{"IMAGE_P1", "KPANCP1.emf"}}, {P{"IMAGE_P2", "KPANCP2.emf"}}}}},
    {22,
     kAnySubType,
     "R_Kusabi.jfm",
     {{{P{"IMAGE_P1", "KusabiP1.emf"}}, {P{"IMAGE_P21", "KusabiP21.jpg"}, P{"IMAGE_P22", "KusabiP22.jpg"}}}}},
    {23,
     kAnySubType,
     "R_QSA.jfm",
     {{{P{"IMAGE_P11", "QSA11.emf"}, P{"IMAGE_P12", "QSA12.emf"}}, {P{"IMAGE_P2", "QSA2.emf"}}}}},
}};

} // namespace

std::span<const Sheet> All()
{
    return kSheets;
}

// The first match in table order wins, so an entry with kAnySubType placed before a specific one
// of the same method would hide it. Method 5 with sub-type 7 finds the NM sheet, while method 2
// with sub-type 1 passes both SEEE entries and gives nullptr.
const Sheet* Find(std::int16_t method, std::int16_t subType)
{
    for (const Sheet& sheet : kSheets)
        if (sheet.method == method && (sheet.subType == kAnySubType || sheet.subType == subType))
            return &sheet;
    return nullptr;
}

std::filesystem::path PicturePath(const std::filesystem::path& dataPath, std::string_view file)
{
    // This test has to come before the join: appending an absolute path with operator/ would
    // discard dataPath. The colon is refused because it can mark a drive, and "." and ".." need
    // their own tests as they contain no separator.
    if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\:") != std::string_view::npos)
        throw reports::ReportError(reports::ReportError::kPictureError,
                                   "画像 \"" + std::string(file) + "\" は図のフォルダのファイル名ではありません。");
    return dataPath / kPictureFolder / std::filesystem::path(std::string(file));
}

} // namespace MethodSheets

namespace {

// Which sheet the row's method has. The row was read by the frame before;
// should it not read, the sheet is left out without a word, as a method
// without one.
const MethodSheets::Sheet* SheetOfRow(const AnchorState& state, std::int16_t row)
{
    try {
        const typCALRES& res = ReportRows::Row(state, row);
        // The tendon's number is passed for every method kind, but only kind 2 has entries that
        // compare it.
        return MethodSheets::Find(res.intMethodKind, res.usrTendon.intStaNo);
    } catch (const VbError&) {
        return nullptr;
    }
}

} // namespace

// Without a sheet it returns 0 before any BreakPage, so the row takes up no page here. The row
// number is only read, never changed.
std::int16_t WriteMethodSheet(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const MethodSheets::Sheet* sheet = SheetOfRow(state, row);
    if (sheet == nullptr)
        return 0;
    std::int16_t result = 0;
    for (int k = 1; k <= MethodSheets::kPages; ++k) {
        // Asked anew for each page, since BreakPage works on the same state between them.
        const std::int16_t drawn = ReportPages::Drawing(state) ? 1 : 0;
        if (drawn == 1) {
            // The sheet covers the whole page, header place included.
            rpt.TopMargin(0);
            rpt.FormName(sheet->form);
            rpt.PageNo(k);
            // Places left unused have an empty file name too, which PicturePath would reject with
            // an error, so they must be skipped first. KTB, for example, fills one of the three
            // places on each page.
            for (const MethodSheets::Picture& picture : sheet->pages[static_cast<std::size_t>(k - 1)])
                if (!picture.field.empty())
                    rpt.SetFieldImage(picture.field, MethodSheets::PicturePath(state.DataPath, picture.file).string());
            rpt.DrawForm();
        }
        // Called for a page that is not drawn as well, with 0 in place of 1.
        result = BreakPage(state, rpt, drawn);
        // A stop after the first page leaves the second one out and hands that page's result to
        // the caller.
        if (ReportPages::Stop(state, rpt, result))
            return result;
    }
    return result;
}

} // namespace tarvek::anchor::basReport
