#pragma once
// The outputs of what the automatic-calculation window shows: the simple
// report (簡易報告書) of the shown result pattern as a preview, a direct
// print or a Word document, the coordinate tables of the section as a
// preview or a Word document, and the section picture copied to the
// clipboard or saved to a file.
//
// The report pages and the Word document belong to the report modules,
// reached through SectionReportOutput; until they exist the stand-in
// (UnavailableSectionReports) says "帳票出力はまだ使用できません。". The
// section picture of the simple report (preview, print and Word alike) is an
// SVG with a PNG of the same stem (the report reads the PNG), written into
// the program's private temporary folder and removed after the output, also
// after a cancel or a failure; nothing is written beside the program.

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "main/section/engine/SearchProgress.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::section {

inline constexpr std::string_view kNoResultShown = "表示するデータがありません。自動計算を行って下さい。";
inline constexpr std::string_view kPictureCopied = "地形をクリップボードにコピーしました。";
inline constexpr std::string_view kPictureFileFilter = "地形図ファイル (*.wfm)|*.wfm|";
inline constexpr std::string_view kPictureFileProposedName = "地形図";
// The stem of the simple report's picture in the private temporary folder.
inline constexpr std::string_view kWordPictureStem = "tikeizu";

// The values of the shown pattern the simple report takes (what the window
// displays, in this order; the vertical spacing is not among them).
struct SimpleReportValues {
    double HorizontalSpacing = 0.0; // 水平間隔 (m)
    double Rows = 0.0;              // 施工段数
    double Inclination = 0.0;       // ｱﾝｶｰ傾角 (°)
    double BodyLength = 0.0;        // ｱﾝｶｰ体長 (m)
    int Pattern = 0;                // the shown pattern, 1-based
    double DesignForce = 0.0;       // 設計ｱﾝｶｰ力 (kN per anchor)
    std::string AnchorKind;         // ｱﾝｶｰ種別
    std::string Tendon;             // ﾃﾝﾄﾞﾝ規格
    // The row list and the totals grid under the figures, as drawing the
    // pattern filled them (the report's row table, its sums and θ).
    std::vector<PatternRow> AnchorRows;
    PatternTotals Totals;

    bool operator==(const SimpleReportValues&) const = default;
};

enum class WordOutcome { Done, Cancelled };

// The report modules.
class SectionReportOutput {
public:
    virtual ~SectionReportOutput() = default;
    // The print preview of the simple report (portrait, report kind 0) of
    // the shown values with the picture `picturePng`, which is removed as
    // soon as the call returns.
    virtual void PreviewSimpleReport(const SimpleReportValues& values, const std::filesystem::path& picturePng) = 0;
    // Builds and prints the simple report without a window; as above.
    virtual void PrintSimpleReport(const SimpleReportValues& values, const std::filesystem::path& picturePng) = 0;
    // Deletes the report-settings file (DedezoVovi\ANC_SET.rdf) when it exists.
    virtual void DeleteReportSettingsFile() = 0;
    // Writes the simple report into Word with the picture `picturePng`;
    // the wait window's cancel ends it as Cancelled.
    virtual WordOutcome WordSimpleReport(const SimpleReportValues& values, const std::filesystem::path& picturePng) = 0;
    // The print preview of the coordinate tables (portrait, report kind 3,
    // number 0, header type 0).
    virtual void PreviewCoordinateTables() = 0;
    // Writes the coordinate tables into Word; the wait window's cancel ends
    // it as Cancelled.
    virtual WordOutcome WordCoordinateTables() = 0;
};

// Until the report modules exist every output says so.
class UnavailableSectionReports : public SectionReportOutput {
public:
    explicit UnavailableSectionReports(MessageSink& messages) : messages_(messages) {}
    void PreviewSimpleReport(const SimpleReportValues& values, const std::filesystem::path& picturePng) override;
    void PrintSimpleReport(const SimpleReportValues& values, const std::filesystem::path& picturePng) override;
    void DeleteReportSettingsFile() override {}
    WordOutcome WordSimpleReport(const SimpleReportValues& values, const std::filesystem::path& picturePng) override;
    void PreviewCoordinateTables() override;
    WordOutcome WordCoordinateTables() override;

private:
    void say();
    MessageSink& messages_;
};

// What the commands need of the automatic-calculation window.
class SectionReportHost {
public:
    virtual ~SectionReportHost() = default;
    // The 1-based number of the shown result pattern; 0 when none is shown.
    virtual int ShownPattern() const = 0;
    // The shown pattern's figures (AnchorRows and Totals left empty).
    virtual SimpleReportValues ShownValues() const = 0;
    // The row list and the totals grid of the shown pattern; empty when the
    // grids are empty.
    virtual std::vector<PatternRow> ShownRows() const = 0;
    virtual PatternTotals ShownTotals() const = 0;
    // The busy switch: -1 (true) disables the window's panes and shows the
    // hourglass; the window refuses to close meanwhile.
    virtual void SetBusy(bool busy) = 0;
    // The whole window disabled around a direct print.
    virtual void SetWindowEnabled(bool enabled) = 0;
    // The section view's picture: SVG to `path`, PNG of the same stem beside
    // it (VbError on failure); and to the clipboard.
    virtual void SavePicture(const std::filesystem::path& path) = 0;
    virtual void CopyPicture() = 0;
    // The save dialog of the picture file (filter and proposed name above);
    // nullopt when cancelled.
    virtual std::optional<std::filesystem::path> AskPictureFile() = 0;
    virtual std::filesystem::path TemporaryFolder() const = 0;
    // After a Word output: the window to the front after a cancel, else Word.
    virtual void BringToFront(WordOutcome outcome) = 0;
    virtual SectionReportOutput& Reports() = 0;
    virtual MessageSink& Messages() = 0;
};

// "印刷プレビュー" (index 0) and "簡易報告書印刷" (index 1) of the shown
// values, rows and totals with the section picture; other indexes do nothing.
void PrintSimpleReport(SectionReportHost& host, int index);
// The simple report in Word, with the same values and picture.
void WordSimpleReport(SectionReportHost& host);
// The two report buttons of the ground-surface tab: the coordinate tables'
// preview, and their Word output (the window busy meanwhile). They need no
// search result.
void PreviewCoordinateTables(SectionReportHost& host);
void WordCoordinateTables(SectionReportHost& host);
// "地形図ファイル出力": a cancelled dialog is silent; a failed save says why.
void SavePictureFile(SectionReportHost& host);
// "コピー" / "地形図コピー".
void CopyPicture(SectionReportHost& host);

} // namespace tarvek::section
