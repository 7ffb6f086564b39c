/*
 * Turns calls that set field values and draw forms into a document of sheets, and sends each
 * finished sheet to a canvas, a print job or an image store. A run goes from Start to End: values
 * are checked and held in pending_, DrawForm places the current form part with them on the open
 * sheet, and NewPage or End closes that sheet. Start must come before values are set and drawing
 * is done, and AbortDoc ends a run early. Lengths are hundredths of a millimetre unless a sheet or
 * paper size is meant, which is in tenths.
 */
#include "platform/reports/engine/ReportControl.h"

#include "common/AppPaths.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportFonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace tarvek::reports {

namespace {

// Rounds to the nearest integer, halves away from zero: 105 at 0.5 is 52.5 and gives 53. At scale
// 1 an integer comes back unchanged.
int Scaled(double value, double scale)
{
    return static_cast<int>(std::lround(value * scale));
}

// Scales the box but not the offset: with left 500, an edge at 1000 lands on 1000 at scale 0.5 and
// on 1500 at scale 1.
Box Place(const Box& box, int left, int top, double scale)
{
    // Each edge is rounded from its own coordinate, not from a scaled width, so two boxes sharing
    // an edge in the form still share it after scaling.
    return Box{left + Scaled(box.left, scale), top + Scaled(box.top, scale), left + Scaled(box.right, scale),
               top + Scaled(box.bottom, scale)};
}

// Works on a copy, since the items of a cached form are placed again for each sheet. Fonts change
// here too: form font names go in, the names to draw with come out.
SheetItem PlaceItem(const SheetItem& item, int left, int top, double scale)
{
    return std::visit(
        [&](const auto& v) -> SheetItem {
            using T = std::decay_t<decltype(v)>;
            T placed = v;
            // A line has no box, so its ends are moved one by one; the other kinds of item all
            // need a box member.
            if constexpr (std::is_same_v<T, LineItem>) {
                placed.x1 = left + Scaled(v.x1, scale);
                placed.y1 = top + Scaled(v.y1, scale);
                placed.x2 = left + Scaled(v.x2, scale);
                placed.y2 = top + Scaled(v.y2, scale);
                placed.width = Scaled(v.width, scale);
            } else {
                placed.box = Place(v.box, left, top, scale);
                if constexpr (std::is_same_v<T, TextItem>) {
                    // Held at 1 or more, so that a small preview scale cannot round a text down to
                    // size zero.
                    placed.sizeTenthPt = std::max(1, Scaled(v.sizeTenthPt, scale));
                    // Both lookups need the form's font name, so they read v.font and not the
                    // copy, whose font is being replaced.
                    placed.text = ReportFonts::DrawnText(v.font, v.text);
                    placed.font = std::string(ReportFonts::Drawing(v.font).name);
                } else if constexpr (std::is_same_v<T, RectItem>) {
                    placed.width = Scaled(v.width, scale);
                }
            }
            return placed;
        },
        item);
}

// Bytes taken by the character that starts with this byte: 0x41 gives 1, 0xE3 (kana) gives 3.
// BreakLines caps the result at the end of the text, so a character cut short there is not read
// past.
std::size_t Utf8Length(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Characters a line may not begin with: they stay at the end of the line
// before, which is then printed a little narrower.
bool StaysWithLineBefore(std::string_view c)
{
    for (const std::string_view mark : {"、", "。", "，", "．", "）", "」", "』", "・", ")", ",", "."})
        if (c == mark)
            return true;
    return false;
}

// A character of a symbol or a number written in ASCII ("L2", "2.50").
bool InAsciiWord(char c)
{
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // Japanese text are where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.';
}

// The lines of a field of `maxLines` lines: as many characters on a line as
// its width takes; what the last line cannot take stays on it (condensed).
std::vector<std::string> BreakLines(std::string_view text, int sizeTenthPt, int width, int maxLines)
{
    // Greedy: characters are added until the next one no longer fits, then the line is closed, and
    // its tail may move on to the next. The result has at least one line and at most maxLines, for
    // maxLines of 1 or more.
    std::vector<std::string> lines;
    std::string line;
    const bool sentence = text.find("。") != std::string_view::npos;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view c = text.substr(i, n);
        // The last line takes all that remains without a width check, which keeps the count within
        // maxLines.
        const bool last = static_cast<int>(lines.size()) == maxLines - 1;
        // The test for an empty line lets a character wider than the box stand alone; without it
        // an empty line would be pushed before that character.
        if (!last && !line.empty() && !StaysWithLineBefore(c) &&
            !ReportFonts::Fits(line + std::string(c), sizeTenthPt, width)) {
            // A list of items set apart by blanks breaks after its last blank
            // rather than inside the item that follows it ("…加工 , " /
            // "削孔長…", not "…加工 , 削" / "孔長…"), unless that leaves the
            // line less than half full; a sentence ("…。") breaks anywhere.
            const std::size_t blank = line.rfind(' ');
            // Points just after the blank, so the blank stays on the upper line. With no blank it
            // is npos, which fails the test against line.size() below.
            const std::size_t cut = blank == std::string::npos ? std::string::npos : blank + 1;
            std::string rest;
            // Half full is counted in bytes, not in width. In a line of 20 bytes a cut at 12 is
            // taken (24 >= 20) and 8 bytes move down; a cut at 8 is not (16 < 20).
            if (!sentence && cut < line.size() && 2 * cut >= line.size()) {
                rest = line.substr(cut);
                line.resize(cut);
            } else if (n == 1 && InAsciiWord(c[0]) && InAsciiWord(line.back())) {
                // A symbol or a number is not split over two lines ("L" /
                // "2 は"): it goes on to the next whole, unless that leaves
                // the line less than half full.
                std::size_t start = line.size();
                // Walks back to the start of the word. A word filling the whole line gives start
                // 0, which fails the next test, so the word is split after all.
                while (start > 0 && InAsciiWord(line[start - 1]))
                    --start;
                if (2 * start >= line.size()) {
                    rest = line.substr(start);
                    line.resize(start);
                }
            }
            lines.push_back(std::move(line));
            line = std::move(rest);
        }
        line += c;
        i += n;
    }
    // An empty text gives one empty line, so callers may use lines.back() without a check.
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
}

// Whether `text` fits the field: on one line, or broken into its lines.
bool FitsField(const FormField& f, std::string_view text)
{
    // Only the last line is tested, because that is where BreakLines leaves the overflow. An
    // earlier line made too wide by a closing mark is condensed in DrawForm without a problem
    // being noted.
    if (f.lines <= 1)
        return ReportFonts::Fits(text, f.sizeTenthPt, f.box.width());
    const std::vector<std::string> lines = BreakLines(text, f.sizeTenthPt, f.box.width(), f.lines);
    return ReportFonts::Fits(lines.back(), f.sizeTenthPt, f.box.width());
}

// "X_12" -> "X"; a name without a numbered suffix stays.
std::string_view BaseName(std::string_view name)
{
    // Only the last suffix goes: "節_1_1" gives "節_1". "X_" and "X_a" stay whole, as digits alone
    // must follow the underscore.
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 == name.size()) {
        return name;
    }
    for (std::size_t i = underscore + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return name;
        }
    }
    return name.substr(0, underscore);
}

} // namespace

// A document exists from the beginning, so NoteProblem has somewhere to write even before the
// first Start.
ReportControl::ReportControl(ReportImageStore& store)
    : store_(store), forms_(std::make_unique<PageFormCache>()), document_(std::make_shared<ReportDocument>())
{
}

// Defined here because destroying the unique_ptr needs the complete PageFormCache, which
// PageForm.h supplies.
ReportControl::~ReportControl() = default;

void ReportControl::OutDevice(int device)
{
    outDevice_ = device;
}

// Reads "orientation,paper code,length,width"; "2,9" is A4 landscape. Members are assigned only
// after every check has passed, so a refused text leaves the earlier setting in force.
void ReportControl::PrinterDevMode(std::string_view text)
{
    std::vector<std::string> fields;
    std::string current;
    for (char c : text) {
        if (c == ',') {
            fields.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    fields.push_back(current);
    // A missing or empty field counts as 0. Digits only and at most six of them, so stoi can
    // neither fail nor overflow; a blank or a sign is refused.
    const auto number = [&](std::size_t i) -> int {
        if (i >= fields.size() || fields[i].empty()) {
            return 0;
        }
        const std::string& f = fields[i];
        if (!std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; }) || f.size() > 6) {
            throw ReportError(ReportError::kFormError,
                              "プリンタ設定 \"" + std::string(text) + "\" が正しくありません。");
        }
        return std::stoi(f);
    };
    // An empty text lifts the override: sheets take their paper from the form again.
    if (text.empty()) {
        printerDevMode_.clear();
        devPaper_.reset();
        devOrientation_ = Orientation::Portrait;
        return;
    }
    const int orientation = number(0);
    const int paperCode = number(1);
    const int length = number(2);
    const int width = number(3);
    PaperSize paper;
    if (paperCode == 8) {
        paper = kPaperA3;
    } else if (paperCode == 9) {
        paper = kPaperA4;
    } else if (paperCode == 12) {
        // For other codes the measures decide, in tenths of a millimetre. The text has length
        // first but PaperSize takes width first: "1,0,2970,2100" gives 2100 wide and 2970 high.
        paper = kPaperB4;
    } else if (length >= 100 && width >= 100) {
        paper = PaperSize{width, length};
    } else {
        throw ReportError(ReportError::kFormError, "プリンタ設定 \"" + std::string(text) + "\" の用紙が分かりません。");
    }
    if (orientation != 0 && orientation != 1 && orientation != 2) {
        throw ReportError(ReportError::kFormError, "プリンタ設定 \"" + std::string(text) + "\" の向きが分かりません。");
    }
    printerDevMode_ = text;
    devPaper_ = paper;
    devOrientation_ = orientation == 2 ? Orientation::Landscape : Orientation::Portrait;
}

// Returns to page 1 and drops values not yet drawn, even when the same name is set again. Fields
// must therefore be set after FormName and before DrawForm.
void ReportControl::FormName(std::string_view name)
{
    formName_ = name;
    pageNo_ = 1;
    formPageNo_ = 1;
    formPageName_.clear();
    selectByName_ = false;
    pending_.clear();
    unmatched_.clear();
}

void ReportControl::PageNo(int number) noexcept
{
    pageNo_ = number;
    selectByName_ = false;
}

// The name is looked up only when the part is needed, so an unknown one raises its error there and
// not here.
void ReportControl::FormPageName(std::string_view name)
{
    formPageName_ = name;
    selectByName_ = true;
}

// A positive number selects by number; zero or less hands the choice back to the name held in
// formPageName_.
void ReportControl::FormPageNo(int number) noexcept
{
    formPageNo_ = number;
    if (number > 0) {
        pageNo_ = number;
        selectByName_ = false;
    } else {
        selectByName_ = true;
    }
}

// The file name without its folder, for messages: "a\b.jfm" gives "b.jfm".
std::string ReportControl::FormLabel() const
{
    std::string name = formName_;
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void ReportControl::RequireRun(std::string_view member) const
{
    if (!running_) {
        throw ReportError(ReportError::kOutOfOrder, std::string(member) + " は Start と End の間で使います。");
    }
}

// The form is looked up at each call, and the reference belongs to the cache. Start clears that
// cache, so no reference may be kept across it.
const PageForm& ReportControl::CurrentForm() const
{
    if (formName_.empty()) {
        throw ReportError(ReportError::kOutOfOrder, "FormName が設定されていません。");
    }
    return forms_->Get(formPath_, formName_);
}

const FormPage& ReportControl::CurrentPart() const
{
    const PageForm& form = CurrentForm();
    const FormPage* part = selectByName_ ? form.PageByName(formPageName_) : form.PageByNumber(pageNo_);
    if (part == nullptr) {
        const std::string which = selectByName_ ? "\"" + formPageName_ + "\"" : std::to_string(pageNo_);
        throw ReportError(ReportError::kFormError,
                          "ページフォーム \"" + FormLabel() + "\" にページ " + which + " がありません。");
    }
    return *part;
}

// Measured from the form's origin at full size, with collapsing fields counted even when they are
// empty.
int ReportControl::FormExtent() const
{
    return CurrentForm().Extent(CurrentPart());
}

const FormField& ReportControl::FindField(std::string_view field)
{
    const FormPage& part = CurrentPart();
    const FormField* found = part.Find(field);
    if (found == nullptr) {
        // Counted before the throw, so that a caller who swallows the error still gets the name
        // reported by DrawForm.
        ++unmatched_[std::string(field)];
        throw ReportError(ReportError::kFieldMissing, "ページフォーム \"" + FormLabel() + "\" にフィールド \"" +
                                                          std::string(field) + "\" がありません。");
    }
    return *found;
}

void ReportControl::NoteProblem(std::string text)
{
    // Between sheets a problem belongs to the sheet the next form opens.
    const int sheet = sheetOpen_ ? document_->PageCount() : running_ ? document_->PageCount() + 1 : 0;
    // With two sheets made, the number is 2 while the second is open, 3 after NewPage, and 0
    // outside a run.
    document_->problems.push_back(Problem{sheet, std::move(text)});
}

// The output for the device is checked before anything is changed, so a refused Start leaves the
// previous document in place.
void ReportControl::Start()
{
    if (running_) {
        throw ReportError(ReportError::kOutOfOrder, "Start が End の前にもう一度呼ばれました。");
    }
    switch (outDevice_) {
    case 1:
        if (canvas_ == nullptr) {
            throw ReportError(ReportError::kOutOfOrder, "出力先 1 に描画先 (WinHdc) がありません。");
        }
        break;
    case 2:
        if (jobs_ == nullptr) {
            throw ReportError(ReportError::kOutOfOrder, "出力先 2 に印刷先がありません。");
        }
        break;
    case 5:
        if (imageFileName_.empty()) {
            throw ReportError(ReportError::kOutOfOrder, "出力先 5 にイメージファイル名 (ImageFileName) がありません。");
        }
        break;
    default:
        throw ReportError(ReportError::kOutOfOrder, "出力先 " + std::to_string(outDevice_) + " は使えません。");
    }
    // A new object rather than a cleared one: the old document may be shared with the image store
    // since End.
    document_ = std::make_shared<ReportDocument>();
    forms_->Clear();
    pending_.clear();
    unmatched_.clear();
    sheetOpen_ = false;
    if (outDevice_ == 2) {
        PrintJobs::Range range{minPage_, maxPage_, fromPage_, toPage_};
        if (!jobs_->Begin(range)) {
            throw ReportError(ReportError::kCancelled, "印刷が取り消されました。");
        }
        // Begin may have narrowed the range, so the pages to print are read back from it.
        fromPage_ = range.fromPage;
        toPage_ = range.toPage;
    }
    // Set last: when Begin is cancelled the control is not running, and Start may be called again.
    running_ = true;
}

// Only the canvas is zoomed, formScale_ 50 giving 0.5; print and image output stay at full size.
double ReportControl::Scale() const noexcept
{
    return outDevice_ == 1 ? formScale_ / 100.0 : 1.0;
}

// Gives the open sheet or starts one. Paper is settled at that moment, the printer setting before
// the form's, so a second form drawn on the same sheet does not change it.
Sheet& ReportControl::OpenSheet(const PageForm* form)
{
    if (!sheetOpen_) {
        Sheet sheet;
        if (devPaper_) {
            sheet.paper = *devPaper_;
            sheet.orientation = devOrientation_;
        } else if (form != nullptr) {
            sheet.paper = form->paper;
            sheet.orientation = form->orientation;
        }
        document_->sheets.push_back(std::move(sheet));
        sheetOpen_ = true;
    }
    return document_->sheets.back();
}

// Does nothing when no sheet is open. For device 5 the sheet just stays in the document, which End
// stores whole.
void ReportControl::FinishSheet()
{
    if (!sheetOpen_) {
        return;
    }
    // Cleared before the output call, so that if that call throws, a later End does not send the
    // same sheet twice.
    sheetOpen_ = false;
    const Sheet& sheet = document_->sheets.back();
    if (outDevice_ == 1 && canvas_ != nullptr) {
        canvas_->DrawSheet(sheet);
    } else if (outDevice_ == 2 && jobs_ != nullptr) {
        jobs_->PrintSheet(sheet);
    }
}

const FormField& ReportControl::TextField(std::string_view member, std::string_view field)
{
    RequireRun(member);
    const FormField& f = FindField(field);
    if (f.picture) {
        throw ReportError(ReportError::kFormError, "ページフォーム \"" + FormLabel() + "\" のフィールド \"" + f.name +
                                                       "\" は画像のフィールドです。");
    }
    return f;
}

long ReportControl::StoreText(const FormField& f, std::string text)
{
    const bool fits = FitsField(f, text);
    // Stored before the width is reported, so a caller who catches the error below still gets the
    // text printed, condensed. Setting a field again replaces its value.
    pending_[f.name] = PendingValue{text, false, nullptr};
    if (!fits) {
        NoteProblem("\"" + FormLabel() + "\" の \"" + f.name + "\" は幅に入りきらないため縮めて印刷します: " + text);
        if (charOverFlow_ == 1) {
            throw ReportError(ReportError::kTextTooWide, "ページフォーム \"" + FormLabel() + "\" のフィールド \"" +
                                                             f.name + "\" に文字が入りきりません。");
        }
    }
    return 0;
}

long ReportControl::SetFieldText(std::string_view field, std::string_view text)
{
    return StoreText(TextField("SetFieldText", field), std::string(text));
}

// The field's own format applies if it has one: 1234567 with "#,##0" becomes "1,234,567". The
// width check then sees the formatted text.
long ReportControl::SetFieldText(std::string_view field, int number)
{
    const FormField& f = TextField("SetFieldText", field);
    return StoreText(f, f.format.empty() ? std::to_string(number) : vb::Format(number, f.format));
}

long ReportControl::SetFieldText(std::string_view field, double number)
{
    const FormField& f = TextField("SetFieldText", field);
    return StoreText(f, f.format.empty() ? vb::CStr(number) : vb::Format(number, f.format));
}

// The picture's bytes are read now, so DrawForm does not need the file. On failure a value set
// earlier for the field stays pending.
long ReportControl::SetFieldImage(std::string_view field, std::string_view file)
{
    RequireRun("SetFieldImage");
    const FormField& f = FindField(field);
    if (!f.picture) {
        throw ReportError(ReportError::kFormError, "ページフォーム \"" + FormLabel() + "\" のフィールド \"" + f.name +
                                                       "\" は画像のフィールドではありません。");
    }
    std::string name(file);
    std::replace(name.begin(), name.end(), '\\', '/');
    fs::path path(name);
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Our pictures are PNG, JPEG or BMP; a Windows metafile ships as the PNG
    // of the same name, and a figure drawn as vectors beside as an SVG.
    if (const fs::path vector = PrintedPicture(path); !vector.empty()) {
        path = vector;
    } else {
        if (extension == ".emf") {
            path.replace_extension(".png");
        }
        path = AppPaths::matchCase(path);
    }
    std::error_code ec;
    std::shared_ptr<const std::string> bytes;
    // The error_code form keeps a file system failure from throwing; it ends as a missing picture,
    // like an empty name.
    if (!name.empty() && fs::is_regular_file(path, ec)) {
        bytes = ReadPictureBytes(path.string());
    }
    if (bytes == nullptr) {
        NoteProblem("\"" + FormLabel() + "\" の \"" + f.name + "\" の画像 \"" + std::string(file) +
                    "\" がありません。");
        throw ReportError(ReportError::kPictureError, "画像 \"" + std::string(file) + "\" がありません。");
    }
    pending_[f.name] = PendingValue{path.string(), true, std::move(bytes)};
    return 0;
}

// Adds the part's fixed items, then its fields that have a value, at the current margins. The
// sheet stays open, so further forms can be stacked on it by moving the top margin.
void ReportControl::DrawForm()
{
    RequireRun("DrawForm");
    const PageForm& form = CurrentForm();
    const FormPage& part = CurrentPart();
    Sheet& sheet = OpenSheet(&form);
    const double scale = Scale();
    for (const SheetItem& item : part.items) {
        sheet.items.push_back(PlaceItem(item, leftMargin_, topMargin_, scale));
    }
    for (const FormField& field : part.fields) {
        const auto it = pending_.find(field.name);
        if (it == pending_.end()) {
            continue;
        }
        if (it->second.picture) {
            sheet.items.emplace_back(
                PictureItem{Place(field.box, leftMargin_, topMargin_, scale), it->second.text, it->second.bytes});
            continue;
        }
        // A field of several lines is as many rows of its box, filled from
        // the top like a paragraph.
        std::vector<std::string> lines = {it->second.text};
        // Broken at the form's size and width, before scaling, so the preview breaks lines where
        // the print does.
        if (field.lines > 1)
            lines = BreakLines(it->second.text, field.sizeTenthPt, field.box.width(), field.lines);
        const int rows = field.lines;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            TextItem text;
            text.box = field.box;
            if (rows > 1) {
                // Multiplying before dividing leaves no gaps: a height of 1000 in 3 rows splits at
                // 333 and 666, and the last row ends exactly at the box's bottom.
                text.box.top = field.box.top + field.box.height() * static_cast<int>(k) / rows;
                text.box.bottom = field.box.top + field.box.height() * static_cast<int>(k + 1) / rows;
            }
            text.text = std::move(lines[k]);
            text.font = field.font;
            text.sizeTenthPt = field.sizeTenthPt;
            text.bold = field.bold;
            text.italic = field.italic;
            text.align = field.align;
            text.valign = field.valign;
            if (!ReportFonts::Fits(text.text, text.sizeTenthPt, text.box.width())) {
                const double need = ReportFonts::TextWidth(text.text, text.sizeTenthPt);
                // A width of 3000 for a text needing 4000 gives 0.75. The floor of 0.05 keeps very
                // long texts from shrinking to nothing.
                text.condense = need > 0 ? std::max(0.05, text.box.width() / need) : 1.0;
            }
            sheet.items.push_back(PlaceItem(text, leftMargin_, topMargin_, scale));
        }
    }
    // Must run while pending_ still holds the values, since they decide which collapsing fields
    // count as empty. The result is unscaled and excludes the margin.
    drawnExtent_ = form.Extent(part, [&](const FormField& field) {
        const auto it = pending_.find(field.name);
        return it != pending_.end() && (it->second.picture || !it->second.text.empty());
    });
    const int foot = sheet.heightTenthMm() * 10;
    // The foot is scaled like the form, the margin is not: A4 portrait is 29700, or 14850 at 50
    // percent. Passing it is only noted; everything is still drawn.
    if (topMargin_ + Scaled(form.Extent(part), scale) > Scaled(foot, scale)) {
        NoteProblem("\"" + FormLabel() + "\" が用紙の下端を越えています (位置 " + std::to_string(topMargin_) + ")。");
    }
    // A caller may probe copies past the last one: "X_15" is not reported when the part has
    // "X_14", as both have the base "X". A name whose base matches no field lost its value and is
    // noted.
    for (const auto& [name, count] : unmatched_) {
        const std::string_view base = BaseName(name);
        // A field whose own name ends in a copy number ("節_1") is written by
        // that name, so looking for its copies ("節_1_1") reaches it too.
        const bool reached = std::any_of(part.fields.begin(), part.fields.end(), [&](const FormField& f) {
            return BaseName(f.name) == base || f.name == base;
        });
        if (!reached) {
            NoteProblem("\"" + FormLabel() + "\" に \"" + name + "\" のフィールドがないため値が印刷されません。");
        }
    }
    // Values serve one drawing only; the next DrawForm starts with empty fields.
    pending_.clear();
    unmatched_.clear();
}

// Only closes the sheet; the next DrawForm or DrawText opens another. Two calls in a row therefore
// make no blank sheet.
void ReportControl::NewPage()
{
    RequireRun("NewPage");
    FinishSheet();
}

// The last sheet goes out before the job is finished. running_ is cleared ahead of the final call,
// so that if it throws, a new Start is still possible.
void ReportControl::End()
{
    RequireRun("End");
    FinishSheet();
    running_ = false;
    pending_.clear();
    unmatched_.clear();
    if (outDevice_ == 2 && jobs_ != nullptr) {
        jobs_->Finish();
    } else if (outDevice_ == 5) {
        store_.Put(imageFileName_, document_);
    }
}

// Harmless outside a run. The open sheet is dropped without being sent, and nothing is put into
// the image store.
void ReportControl::AbortDoc()
{
    if (!running_) {
        return;
    }
    running_ = false;
    sheetOpen_ = false;
    pending_.clear();
    unmatched_.clear();
    if (outDevice_ == 2 && jobs_ != nullptr) {
        jobs_->Abort();
    }
}

// Works outside a run as well. The box is computed as DrawForm would place it, so margins and
// scale must be set first.
void ReportControl::fieldname(std::string_view field)
{
    const FormField& f = FindField(field);
    selectedField_ = f.name;
    fieldBox_ = Place(f.box, leftMargin_, topMargin_, Scale());
}

void ReportControl::FontName(std::string_view name)
{
    if (!ReportFonts::Has(name)) {
        throw ReportError(ReportError::kFormError, "フォント \"" + std::string(name) + "\" は使用できません。");
    }
    fontName_ = name;
}

void ReportControl::DrawText(double x1, double y1, double x2, double y2, int, int, int alignment, int, int, int, int,
                             std::string_view text)
{
    RequireRun("DrawText");
    // Text may be drawn with no form named; the sheet then takes the printer setting or the
    // default paper.
    const PageForm* form = formName_.empty() ? nullptr : &CurrentForm();
    Sheet& sheet = OpenSheet(form);
    TextItem item;
    // Corners may come in any order. Neither margins nor scale are applied, unlike for form items,
    // so the coordinates must already be those of the scaled sheet, as PageNumberBox gives them.
    item.box = Box{static_cast<int>(std::lround(std::min(x1, x2))), static_cast<int>(std::lround(std::min(y1, y2))),
                   static_cast<int>(std::lround(std::max(x1, x2))), static_cast<int>(std::lround(std::max(y1, y2)))};
    item.text = ReportFonts::DrawnText(fontName_, text);
    item.font = std::string(ReportFonts::Drawing(fontName_).name);
    item.sizeTenthPt = std::max(1, Scaled(fontSize_, Scale()));
    item.italic = fontItalic_ != 0;
    // 2 centres and 1 aligns right; every other value aligns left.
    item.align = alignment == 2 ? HAlign::Center : alignment == 1 ? HAlign::Right : HAlign::Left;
    item.valign = VAlign::Middle;
    sheet.items.emplace_back(std::move(item));
}

// On A4 portrait at full size: left 9000, top 28200, right 12000, bottom 28800. The result is
// already scaled and can go straight to DrawText.
Box ReportControl::PageNumberBox() const
{
    const double scale = Scale();
    const int width = SheetWidth() * 10;
    const int height = SheetHeight() * 10;
    // 30 mm wide, 6 mm high, its foot 9 mm above the sheet's.
    const Box box{width / 2 - 1500, height - 1500, width / 2 + 1500, height - 900};
    return Box{Scaled(box.left, scale), Scaled(box.top, scale), Scaled(box.right, scale), Scaled(box.bottom, scale)};
}

// Before a sheet is open, answers with the size OpenSheet would give it: printer setting, then the
// form, then the default. The order must match OpenSheet's, or positions computed early would miss
// the real sheet.
int ReportControl::SheetWidth() const
{
    if (sheetOpen_) {
        return document_->sheets.back().widthTenthMm();
    }
    Sheet sheet;
    if (devPaper_) {
        sheet.paper = *devPaper_;
        sheet.orientation = devOrientation_;
    } else if (!formName_.empty()) {
        return CurrentForm().widthTenthMm();
    }
    return sheet.widthTenthMm();
}

// Chooses its source as SheetWidth does; the two must agree, since PageNumberBox combines them.
int ReportControl::SheetHeight() const
{
    if (sheetOpen_) {
        return document_->sheets.back().heightTenthMm();
    }
    Sheet sheet;
    if (devPaper_) {
        sheet.paper = *devPaper_;
        sheet.orientation = devOrientation_;
    } else if (!formName_.empty()) {
        return CurrentForm().heightTenthMm();
    }
    return sheet.heightTenthMm();
}

} // namespace tarvek::reports
