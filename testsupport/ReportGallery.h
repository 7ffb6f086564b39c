#pragma once
// The report gallery: every report family of the reference cases written as
// the client gets it (the printed PDF, the .docx or .xlsx converted by
// LibreOffice) into one folder that the tests never delete, so that anyone
// can open the pages, and each page's text checked as a checker reads it.
//
//   <build folder>/report-gallery/<family>/   (or $TARVEK_REPORT_GALLERY/<family>/)
//
// The checks, on every page: no template field ("#Td#"), no empty page,
// headings numbered in sequence without a gap or a repeat, every Td and
// every stress (σ, τ) value followed by its unit, no word missing before a
// particle, no value that is a unit alone, no heading printed again at the
// top of the next page; over the document, no summary that says the design
// satisfies while a check is OUT; as the page looks (its pixels), no page
// mostly empty in the middle of a chapter, no empty block inside a page, no
// picture without a drawing in it. Each fault names the file, the page and
// the line. Every page of a checked PDF is also kept as a picture
// ("<folder>/pages/<name>-<page>.png") for a person to leaf through.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::test_support::gallery {

// The folder of `family`, made if missing. Whatever was written there by an
// earlier run is left; the tests overwrite their own files.
std::filesystem::path Folder(const std::string& family);

// Writes `bytes` (a .docx, an .xlsx) to `file`, replacing it; returns `file`.
std::filesystem::path Write(const std::filesystem::path& file, std::string_view bytes);

// The text of each page of `pdf` (pdftotext -layout), in order; empty when
// the file is no PDF.
std::vector<std::string> PageTexts(const std::filesystem::path& pdf);

// A numbered heading: "１．" or "第１" is {1}, "１．４" and "1.4" are {1, 4},
// "１．５．３" is {1, 5, 3}; full-width and half-width digits alike.
struct Heading {
    std::vector<int> number;
    std::string title; // what follows the number, blanks trimmed
};

// The heading `line` begins with, or nothing when it is no heading (a value
// such as "1.5 × 0.80", a table row, a formula).
std::optional<Heading> ParseHeading(std::string_view line);

// Why heading `next` cannot follow `previous` (nothing for the first heading
// of a report), or empty when it is in sequence: the next child (1 → 1.1),
// the next sibling (1.1 → 1.2) or the next at a level above (1.2.3 → 1.3,
// 1.3 → 2).
std::string SequenceFault(const std::optional<Heading>& previous, const Heading& next);

// Why `line` prints a Td or a stress without its unit ("Td ＝ 200.0"), or
// empty when every such value has one.
std::string UnitFault(std::string_view line);

// Why `line` goes on with a particle after blanks where a word is missing
// ("本計算は、のり枠         をアンカー位置で", "平板ブロック は、"), or empty.
std::string MissingWordFault(std::string_view line);

// Why `line` gives a value that is a unit alone ("As' ＝ (mm²)", "dA ＝ mm")
// or a dash with a unit ("τb ＝ － N/mm²"), or empty.
std::string MissingValueFault(std::string_view line);

struct Fault {
    std::string file;
    int page = 0; // 1-based
    int line = 0; // 1-based, in the page's text; 0 for the page as a whole
    std::string text;
    std::string what;
};

struct CheckOptions {
    bool headings = true; // documents without numbered headings (a table alone) say false
    bool units = true;
    bool looks = true; // the checks of the pages' pixels (CheckPdf)
};

// Every fault of the pages of `file` (the texts of PageTexts). The summary
// page a report opens with ("設計概要") is a document of its own: the
// numbering starts again on the page after it. A formula whose result stands
// on the next lines, each opening with its equals sign, is read as one
// statement with them.
std::vector<Fault> CheckPages(const std::filesystem::path& file, const std::vector<std::string>& pages,
                              const CheckOptions& options = {});

// What a page looks like, from its pixels (GalleryRaster.h).
struct PageLook {
    double writtenShare = 1;      // share of its height that holds something
    double largestEmptyBlock = 0; // tallest empty band inside its body, share of its height
    int picturesWithoutDrawing = 0;
};

// The faults of how the pages of `file` look: a page written on less than a
// fifth of its height while its chapter goes on over the page (the next page
// does not open with a chapter's heading), an empty block of more than 15 %
// of a page's height between what is written on it (the place of a missing
// figure or a page break left in the flow), a picture that holds no drawing
// (a grey box or a gradient standing where the figure belongs). `pages` are
// the texts, `looks` the same pages as they look.
std::vector<Fault> CheckLooks(const std::filesystem::path& file, const std::vector<std::string>& pages,
                              const std::vector<PageLook>& looks);

// Every fault of the pages of `pdf`, by their text and by their look; the
// pages are kept as pictures beside it.
std::vector<Fault> CheckPdf(const std::filesystem::path& pdf, const CheckOptions& options = {});

// The faults, one a line, for a test's failure message.
std::string Describe(const std::vector<Fault>& faults);

// The faults a family's pages still show while their mends are pending: a
// list file beside the gallery test, one "<family>/<file><tab><fault>" a
// line ('#' lines are remarks). The page is left out of a fault's key and
// blanks are run together, as LibreOffice may lay a page out a little
// differently elsewhere.
std::string FaultKey(const std::string& file, const std::string& what);
std::multiset<std::string> ReadFaultsLeft(const std::filesystem::path& list);

// The pages of `pdf` against the faults `left` lists for it: the faults not
// listed, and the listed ones the pages no longer show (a mend takes its line
// off the list). The faults found are written beside the file, in the list's
// form ("<name>.faults.txt"), so that a list can be put together again from
// the gallery after a mend.
struct FaultsLeftCheck {
    std::vector<Fault> fresh;
    std::vector<std::string> gone;
};
FaultsLeftCheck CheckAgainstFaultsLeft(const std::filesystem::path& pdf, const std::multiset<std::string>& left,
                                       const CheckOptions& options = {});

// What a gallery test reports for `pdf` against the faults-left list file
// `list`: each fault found that the list does not name, and each listed
// fault the pages no longer show (take it off the list); empty when the
// pages show the listed faults and no other.
std::string FaultsLeftFailure(const std::filesystem::path& pdf, const std::filesystem::path& list,
                              const CheckOptions& options = {});

} // namespace tarvek::test_support::gallery
