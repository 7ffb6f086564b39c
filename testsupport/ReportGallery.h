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
// every stress (σ, τ) value followed by its unit. Each fault names the
// file, the page and the line.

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
};

// Every fault of the pages of `file` (the texts of PageTexts). The summary
// page a report opens with ("設計概要") is a document of its own: the
// numbering starts again on the page after it. A formula whose result stands
// on the next lines, each opening with its equals sign, is read as one
// statement with them.
std::vector<Fault> CheckPages(const std::filesystem::path& file, const std::vector<std::string>& pages,
                              const CheckOptions& options = {});

// Every fault of the pages of `pdf`.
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

} // namespace tarvek::test_support::gallery
