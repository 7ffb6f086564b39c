#pragma once
// Page forms: the ".jfm" files the reports are drawn from. Our own XML:
//
//   <pageform version="1" paper="A4" orientation="portrait">
//     <page number="1" name="ヘッダー">
//       <text box="1000 500 19000 1200" font="ＭＳ 明朝" size="140" style="bold" align="center">総括表</text>
//       <line from="1000 1300" to="19000 1300" width="20"/>
//       <box box="1000 1400 19000 2100" width="10"/>
//       <field name="TITLE" box="1000 1400 9000 2100" font="ＭＳ ゴシック" size="105"
//              style="bold" align="left" valign="middle" format="#,##0"/>
//       <image box="..." file="logo.png"/>
//       <imagefield name="IMAGE" box="..."/>
//       <repeat count="14" dx="1200" dy="0">
//         <field name="Suuryou{i}" box="..."/>
//       </repeat>
//     </page>
//   </pageform>
//
// Boxes are "left top right bottom" in hundredths of a millimetre from the
// form's origin (the control's left and top margins); paper is A4, A3, B4 or
// width="2100" height="2970" in tenths of a millimetre; sizes are tenths of
// a point; style is any of "bold", "italic" separated by blanks; align
// left|center|right, valign top|middle|bottom. lines="N" (1 to 20) makes
// the box N rows filled from the top: a text too wide for a row breaks at
// the box's width (a line never begins with a closing mark); what the last
// row cannot take is printed condensed. Inside a repeat, "{i}" in a
// name becomes 1 .. count and copy i moves by (i - 1) x (dx, dy).
//
// The reader is strict: an unknown element or attribute, a font outside the
// fonts table, a field name twice in one page, a box off the paper, a bad
// number: ReportError 1040 naming the file and the line.

#include "platform/reports/engine/ReportDocument.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::reports {

struct FormField {
    std::string name;
    Box box;
    std::string font = "ＭＳ 明朝";
    int sizeTenthPt = 105;
    bool bold = false;
    bool italic = false;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Middle;
    std::string format;   // number format for numbers set into the field
    int lines = 1;        // lines a text too wide for one is broken into
    bool picture = false; // an image field
    // A field left empty takes no room at the form's foot: what is stacked
    // under the form goes on under what was printed (a closing sentence
    // printed only for some cases leaves no blank rows when it is not).
    bool collapse = false;
    int line = 0; // line in the form file
};

struct FormPage {
    int number = 1;
    std::string name;
    std::vector<SheetItem> items; // fixed drawing, relative to the form origin
    std::vector<FormField> fields;
    std::map<std::string, std::size_t, std::less<>> fieldIndex;

    const FormField* Find(std::string_view fieldName) const;
};

class PageForm {
public:
    std::string file; // as named, for messages
    int version = 1;
    PaperSize paper = kPaperA4;
    Orientation orientation = Orientation::Portrait;
    std::vector<FormPage> pages;

    // By number (1-based) or by name; nullptr when absent.
    const FormPage* PageByNumber(int number) const;
    const FormPage* PageByName(std::string_view name) const;
    // Bottom of the lowest thing on a part (hundredths of a mm).
    int Extent(const FormPage& page) const;
    // The extent without the collapsing fields that `filled` says are empty.
    int Extent(const FormPage& page, const std::function<bool(const FormField&)>& filled) const;

    // Sheet dimensions as the form lies, tenths of a millimetre.
    int widthTenthMm() const noexcept;
    int heightTenthMm() const noexcept;
};

// Parses form text; `fileName` names it in errors. `folder` resolves the
// relative files of image elements.
PageForm ParsePageForm(std::string_view bytes, std::string_view fileName, const std::filesystem::path& folder = {});
// Reads a form file. A missing file is error 1040 naming it.
PageForm LoadPageForm(const std::filesystem::path& file);

// Forms read once per run of a control, by resolved path.
class PageFormCache {
public:
    // A bare `name` inside `folder` (a path only when there is no folder);
    // letter case ignored. A name leaving the folder is a ReportError.
    const PageForm& Get(std::string_view folder, std::string_view name);
    static std::filesystem::path Resolve(std::string_view folder, std::string_view name);
    void Clear() { forms_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const PageForm>, std::less<>> forms_;
    std::map<std::string, std::filesystem::path, std::less<>> resolved_;
};

} // namespace tarvek::reports
