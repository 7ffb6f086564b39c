#pragma once
// The report control: fills named fields of page forms (".jfm") and draws
// the forms, stacked down the sheet, into a document. The builders of the
// printed reports call it member by member as they called the report
// library they were written for; a member keeps that library's name.
//
// Units: positions, margins and field boxes in hundredths of a millimetre
// from the sheet's top-left corner; font sizes in tenths of a point; sheet
// width and height in tenths of a millimetre.
//
// Output devices (OutDevice):
//   1  the window: every finished sheet goes to the PageCanvas given as
//      WinHdc, the forms' own positions and fonts multiplied by
//      FormScale / 100 (the caller scales the margins it sets itself);
//   2  the printer: the sheets go to a PrintJobs; Start asks it for the
//      range (a cancel is error 1120);
//   5  the image file: End keeps the finished document in a
//      ReportImageStore under ImageFileName. Documents there are zoom-free:
//      FormScale is not applied.
// Document() holds the sheets of the last run in every mode.
//
// Errors are thrown as ReportError (see there). A field value set for a
// form is printed at the next DrawForm of that form and then forgotten; a
// new FormName forgets unprinted values too.

#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/engine/ReportError.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "platform/reports/engine/ReportOutput.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::reports {

class PageForm;
class PageFormCache;
struct FormPage;
struct FormField;

class ReportControl {
public:
    explicit ReportControl(ReportImageStore& store = ReportImageStore::Process());
    ~ReportControl();
    ReportControl(const ReportControl&) = delete;
    ReportControl& operator=(const ReportControl&) = delete;

    // --- Page range (printing) ---------------------------------------------
    // 0 or less read back means unset. Begin of the print job may change
    // FromPage and ToPage.
    int MinPage() const noexcept { return minPage_; }
    void MinPage(int value) noexcept { minPage_ = value; }
    int MaxPage() const noexcept { return maxPage_; }
    void MaxPage(int value) noexcept { maxPage_ = value; }
    int FromPage() const noexcept { return fromPage_; }
    void FromPage(int value) noexcept { fromPage_ = value; }
    int ToPage() const noexcept { return toPage_; }
    void ToPage(int value) noexcept { toPage_ = value; }

    // --- Output set-up -----------------------------------------------------
    int OutDevice() const noexcept { return outDevice_; }
    void OutDevice(int device); // 1, 2 or 5; any other is error 1041 at Start
    PageCanvas* WinHdc() const noexcept { return canvas_; }
    void WinHdc(PageCanvas* canvas) noexcept { canvas_ = canvas; }
    void UsePrintJobs(PrintJobs* jobs) noexcept { jobs_ = jobs; }
    int FormScale() const noexcept { return formScale_; }
    void FormScale(int percent) noexcept { formScale_ = percent; }
    const std::string& ImageFileName() const noexcept { return imageFileName_; }
    void ImageFileName(std::string_view file) { imageFileName_ = file; }
    const std::string& ImagePath() const noexcept { return imagePath_; }
    void ImagePath(std::string_view folder) { imagePath_ = folder; }
    int ImageWidth() const noexcept { return imageWidth_; }
    void ImageWidth(int value) noexcept { imageWidth_ = value; }
    int ImageHeight() const noexcept { return imageHeight_; }
    void ImageHeight(int value) noexcept { imageHeight_ = value; }
    // Kept for the callers; the sheets' paper comes from the forms or from
    // PrinterDevMode.
    int SetPrinter() const noexcept { return setPrinter_; }
    void SetPrinter(int value) noexcept { setPrinter_ = value; }
    int PrintMode() const noexcept { return printMode_; }
    void PrintMode(int value) noexcept { printMode_ = value; }
    // A printer-mode text "orientation,paper,length,width,...": orientation
    // 1 portrait, 2 landscape; paper 8 A3, 9 A4, 12 B4, else length and
    // width in tenths of a millimetre. It holds for every sheet of the run
    // from Start on; an empty text lets each sheet take its first form's
    // paper. A malformed text is error 1040.
    const std::string& PrinterDevMode() const noexcept { return printerDevMode_; }
    void PrinterDevMode(std::string_view text);
    // 1: a text wider than its field raises 1042 (it is still printed,
    // condensed to fit). 0: it is condensed silently.
    int CharOverFlow() const noexcept { return charOverFlow_; }
    void CharOverFlow(int value) noexcept { charOverFlow_ = value; }

    // --- Forms ---------------------------------------------------------------
    // FormName is a file name inside FormPath or a full path; "\" and "/"
    // both separate, letter case is ignored (".JFM" is ".jfm").
    const std::string& FormPath() const noexcept { return formPath_; }
    void FormPath(std::string_view folder) { formPath_ = folder; }
    const std::string& FormName() const noexcept { return formName_; }
    void FormName(std::string_view name);
    // The part of a multi-part form to draw: by number (PageNo, 1 the
    // first) or, when FormPageNo is 0, by name (FormPageName). Setting
    // FormName goes back to part 1.
    int PageNo() const noexcept { return pageNo_; }
    void PageNo(int number) noexcept;
    const std::string& FormPageName() const noexcept { return formPageName_; }
    void FormPageName(std::string_view name);
    int FormPageNo() const noexcept { return formPageNo_; }
    void FormPageNo(int number) noexcept;

    // How far down the current form part reaches from its own top (its
    // lowest item or field box); a missing form throws as DrawForm does.
    int FormExtent() const;
    // How far down the form last drawn reaches as printed: a collapsing
    // field left empty takes no room.
    int DrawnExtent() const noexcept { return drawnExtent_; }

    // Where the next form is drawn; read back the value last set.
    int TopMargin() const noexcept { return topMargin_; }
    void TopMargin(int value) noexcept { topMargin_ = value; }
    int LeftMargin() const noexcept { return leftMargin_; }
    void LeftMargin(int value) noexcept { leftMargin_ = value; }

    // --- The run -------------------------------------------------------------
    void Start();
    // Sets a field of the current form part for its next DrawForm. Returns
    // 0 when set. Throws 1043 when the part has no such field (nothing set),
    // 1042 under CharOverFlow 1 when the text is too wide (set, condensed).
    // A number is printed with the field's number format (plain digits when
    // it has none).
    long SetFieldText(std::string_view field, std::string_view text);
    long SetFieldText(std::string_view field, const char* text) { return SetFieldText(field, std::string_view(text)); }
    long SetFieldText(std::string_view field, const std::string& text)
    {
        return SetFieldText(field, std::string_view(text));
    }
    long SetFieldText(std::string_view field, int number);
    long SetFieldText(std::string_view field, double number);
    long SetFieldText(std::string_view field, long number) { return SetFieldText(field, static_cast<double>(number)); }
    // The picture fills the image field (".emf" reads the ".png" of the same
    // name). A missing picture is error 1044 and a problem of the document.
    long SetFieldImage(std::string_view field, std::string_view file);
    void DrawForm();
    void NewPage();
    void End();
    // Cancels the run: nothing is kept or printed.
    void AbortDoc();

    // --- Field boxes and free text -----------------------------------------
    // Select a field of the current form part; its box on the sheet at the
    // current margins (1043 when missing).
    const std::string& fieldname() const noexcept { return selectedField_; }
    void fieldname(std::string_view field);
    double FieldSx() const noexcept { return fieldBox_.left; }
    double FieldSy() const noexcept { return fieldBox_.top; }
    double FieldEx() const noexcept { return fieldBox_.right; }
    double FieldEy() const noexcept { return fieldBox_.bottom; }
    // Font of DrawText: a name of the fonts table (unknown: error 1040).
    const std::string& FontName() const noexcept { return fontName_; }
    void FontName(std::string_view name);
    int FontItalic() const noexcept { return fontItalic_; }
    void FontItalic(int value) noexcept { fontItalic_ = value; }
    int FontSize() const noexcept { return fontSize_; }
    void FontSize(int tenthPt) noexcept { fontSize_ = tenthPt; }
    // Draws `text` into the sheet box (x1, y1)-(x2, y2); alignment 2 centres
    // it, 1 right-aligns, anything else left-aligns. The other arguments are
    // kept for the callers and have no effect.
    void DrawText(double x1, double y1, double x2, double y2, int a5, int a6, int alignment, int a8, int a9, int a10,
                  int a11, std::string_view text);

    // The box of the page number at the foot of the current sheet, centred,
    // for DrawText.
    Box PageNumberBox() const;

    // The sheet as it lies (tenths of a millimetre), known after Start: the
    // printer mode's paper, else the paper of FormName's form.
    int SheetWidth() const;
    int SheetHeight() const;

    // --- What the run made ----------------------------------------------------
    // The sheets finished so far (device 1 scaled by FormScale), and the
    // problems. Valid until the next Start.
    const ReportDocument& Document() const noexcept { return *document_; }
    bool Running() const noexcept { return running_; }

private:
    struct PendingValue {
        std::string text; // the text, or the picture's file
        bool picture = false;
        std::shared_ptr<const std::string> bytes; // the picture's contents
    };

    const PageForm& CurrentForm() const;
    const FormPage& CurrentPart() const;
    const FormField& FindField(std::string_view field);
    Sheet& OpenSheet(const PageForm* form);
    void FinishSheet();
    void RequireRun(std::string_view member) const;
    const FormField& TextField(std::string_view member, std::string_view field);
    long StoreText(const FormField& field, std::string text);
    void NoteProblem(std::string text);
    std::string FormLabel() const;
    double Scale() const noexcept;

    ReportImageStore& store_;
    std::unique_ptr<PageFormCache> forms_;
    std::shared_ptr<ReportDocument> document_;

    int minPage_ = 0;
    int maxPage_ = 0;
    int fromPage_ = 0;
    int toPage_ = 0;
    int outDevice_ = 5;
    PageCanvas* canvas_ = nullptr;
    PrintJobs* jobs_ = nullptr;
    int formScale_ = 100;
    std::string imageFileName_;
    std::string imagePath_;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    int setPrinter_ = 0;
    int printMode_ = 0;
    std::string printerDevMode_;
    std::optional<PaperSize> devPaper_;
    Orientation devOrientation_ = Orientation::Portrait;
    int charOverFlow_ = 0;

    std::string formPath_;
    std::string formName_;
    int pageNo_ = 1;
    std::string formPageName_;
    int formPageNo_ = 1;
    bool selectByName_ = false;
    int topMargin_ = 0;
    int leftMargin_ = 0;

    std::string selectedField_;
    Box fieldBox_;
    std::string fontName_ = "ＭＳ 明朝";
    int fontItalic_ = 0;
    int fontSize_ = 105;

    bool running_ = false;
    bool sheetOpen_ = false;
    std::map<std::string, PendingValue, std::less<>> pending_;
    int drawnExtent_ = 0;
    std::map<std::string, int, std::less<>> unmatched_; // names set that the form lacks, for the problem list
};

} // namespace tarvek::reports
