#pragma once
// The run every Word report of the main program goes through: begin the
// document, check that it could start, let the report's driver fill it
// from the templates, end it on every path.
//
// A run ends one of three ways:
//  - complete: the document is delivered (the save dialog, then the
//    desktop's program), Done;
//  - stopped: the wait window's cancel, asked between templates, or a
//    cancelled save, Cancelled; nothing is delivered and nothing is said;
//  - failed: the output cannot start, a template or picture is missing, a
//    driver throws: nothing is delivered and RunWordReport throws VbError
//    with the text to show. A partial document is never handed over.

#include "platform/docx/WordOutput.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarvek::mainreports {

// The text of a run whose template or picture is not installed; the
// missing file's name follows it on a line of its own.
inline constexpr std::string_view kWordFilesMissingText =
    "Word出力に必要なファイルがありません。\r\nアプリケーションの再インストールを行ってください。";

struct WordSettings {
    // The main program's templates: the factory data's DedezoVovi/Form.
    std::filesystem::path templateFolder;
    // The anchor report's templates the simple report shares: DividoDova/Form.
    std::filesystem::path anchorTemplateFolder;
    // PrintPageNoSetting: page numbers after the last content.
    bool pageNumbers = true;
};

// Page set-up of a report, millimetres: six margins, then width and height.
struct PageSetup {
    double margins[6];
    double width;
    double height;
};
inline constexpr PageSetup kLandscapeA4Setup{{10, 10, 10, 10, 10, 10}, 297, 210};      // cost list
inline constexpr PageSetup kPortraitA4Setup{{20, 20, 15, 15, 10, 10}, 210, 297};       // selection, simple report
inline constexpr PageSetup kCoordinateTablesSetup{{20, 20, 15, 15, 10, 10}, 297, 210}; // coordinate tables
// The placement-range sheet's own page: A4 across as its printed sheet, its
// 271 mm table between 13 mm margins.
inline constexpr PageSetup kPlacementRangeSetup{{10, 10, 13, 13, 10, 10}, 297, 210};

enum class WordRunOutcome { Done, Cancelled };

// What one run works with.
class WordRun {
public:
    WordRun(docx::WordOutput& out, WordSettings settings, std::function<bool()> stopRequested = {},
            std::function<void()> pumpEvents = {});

    docx::WordOutput& Out() noexcept { return out_; }
    const WordSettings& Settings() const noexcept { return settings_; }

    // Lets the window's pending events run (the wait window's cancel), turns
    // a stop request into status 2, then appends the template. False when
    // the output no longer writes (stopped or failed).
    bool InsertTemplate(std::string_view file);

    // True while the output still writes (status 0).
    bool Writing() const noexcept;

    // After the last content: page numbers when the setting asks for them,
    // then the page set-up, in this order.
    void FinishPages(const PageSetup& setup);

    void PumpEvents() const;

private:
    docx::WordOutput& out_;
    WordSettings settings_;
    std::function<bool()> stopRequested_;
    std::function<void()> pumpEvents_;
};

// Runs `driver` as one Word document named `documentName` (a bare name,
// ".docx" added). The template folder is the settings' templateFolder when
// the driver starts. Throws VbError for a failed run (see above).
WordRunOutcome RunWordReport(WordRun& run, std::string_view documentName, const std::function<void(WordRun&)>& driver);

} // namespace tarvek::mainreports
