/*
 * Turns report output into lines of text, so that a writer can be tested without a form, a Word
 * document or a real section check. The recorders append to a Log they hold by reference; giving
 * the same one to a driver and to the section check keeps their lines interleaved in call order,
 * and that log must outlive them. Values pass through NumberText and stand beside their pictures
 * unformatted. The recorders do not check the order of calls: an end without a start is simply
 * another line.
 */
#pragma once
// Recording fakes of the report drivers and of the shared section-check
// chapter: every call is one line of text in one log, in the order made, so
// a test compares a writer's whole output with the pages it expects.
//
//   page forms: "init", "start <path> <page>", "end", "break", "field <name>=<text>",
//               "num <name>=<value> [pic]",
//               "unit <name>=<value> [gravity|si]", "text <name>=<text>",
//               "label <name>", "ell <name>", "image <name>=<file>"
//   Word:       "template <file>", "wnum <name>=<value> [pic]", "wnumall ...",
//               "wfield <name>=<text>", "wfieldall ...", "wnumboth ...", "wfieldboth ...",
//               "picture <name>=<file>",
//               "label <placeholder>=<text>", "newpage", "block <mode>",
//               "pagenumbers <first> <mode>"
//   chapter:    "section chapter=<ChapterNo> haikin=<> buntan=<> danmen=<> width=<mm>"

#include "common/VbError.h"
#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/SectionCheckChapter.h"
#include "reaction/engine/reports/WordReport.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::reaction::bodyreports::recording {

using Log = std::vector<std::string>;

// The stream's default format keeps six significant digits: 40.0 becomes "40", 4.0536 stays as it
// is and 1234567 becomes "1.23457e+06". Values that differ only beyond the sixth digit therefore
// give the same log line.
inline std::string NumberText(double value)
{
    std::ostringstream s;
    s << value;
    return s.str();
}

class RecordingPrnRtn : public PrnRtn {
public:
    explicit RecordingPrnRtn(Log& log) : log_(log) {}
    // The continuation and the offset are written only when one of them is not zero. A plain page
    // ends after the form page name, while a page stacked at 4000 gets " -1 4000" added. With an
    // empty form page name the space before it remains, and an expected line must contain it.
    void StartPage(const std::string& formPath, const std::string& formPage, int continued, long topOffset) override
    {
        log_.push_back("start " + formPath + " " + formPage);
        if (continued != 0 || topOffset != 0)
            log_.back() += " " + std::to_string(continued) + " " + std::to_string(topOffset);
    }
    void EndPage(int continued) override { log_.push_back(continued == 0 ? "end" : "end continued"); }
    // The Word recorder writes the same word for its own new page, so a log shared by both does
    // not show which one was asked.
    void NewPage() override { log_.push_back("newpage"); }
    void PageBreak() override { log_.push_back("break"); }
    void InitReportWork() override { log_.push_back("init"); }
    bool SetField(std::string_view name, std::string_view text) override
    {
        log_.push_back("field " + std::string(name) + "=" + std::string(text));
        return false;
    }
    void SetNumField(std::string_view name, double value, std::string_view picture) override
    {
        log_.push_back("num " + std::string(name) + "=" + NumberText(value) + " [" + std::string(picture) + "]");
    }
    void SetUnitNumField(std::string_view name, double value, std::string_view gravity, std::string_view si) override
    {
        log_.push_back("unit " + std::string(name) + "=" + NumberText(value) + " [" + std::string(gravity) + "|" +
                       std::string(si) + "]");
    }
    // The reference is left as it came, so a writer that goes on calculating with the value uses
    // the unrounded number here. The page form driver writes the rounded one back, for example
    // 12.4 for 12.36 with the picture "0.0". The line also reads "unit", like that of the call
    // without rounding.
    void SetUnitNumFieldRound(std::string_view name, double& value, std::string_view gravity,
                              std::string_view si) override
    {
        SetUnitNumField(name, value, gravity, si);
    }
    void SetTextField(std::string_view name, std::string_view text) override
    {
        log_.push_back("text " + std::string(name) + "=" + std::string(text));
    }
    void SetUnitLabelField(std::string_view name) override { log_.push_back("label " + std::string(name)); }
    void SetEllField(std::string_view name) override { log_.push_back("ell " + std::string(name)); }
    bool SetImageField(std::string_view name, const std::string& pictureFile) override
    {
        log_.push_back("image " + std::string(name) + "=" + pictureFile);
        // False tells the writer that the picture caused no failure; the file is not looked for. A
        // writer's path for a picture that cannot be set is thus not reached with this recorder.
        return false;
    }

private:
    Log& log_;
};

class RecordingPrnRtnDoc : public PrnRtnDoc {
public:
    explicit RecordingPrnRtnDoc(Log& log) : log_(log) {}
    // The template whose insertion fails (throws VbError 5), empty for none.
    std::string failingTemplate;

    bool InsertWordTemplate(std::string_view file) override
    {
        // The throw comes before the log line, so the log ends with the call made before the
        // failing template. Without the check for an empty setting, a request with an empty file
        // name would match it and throw.
        if (!failingTemplate.empty() && file == failingTemplate)
            throw VbError(5, "テンプレート " + std::string(file) + " がありません。");
        log_.push_back("template " + std::string(file));
        return true;
    }
    void SetWordNum(std::string_view name, double value, std::string_view picture) override
    {
        Number("wnum", name, value, picture);
    }
    void SetWordNumAll(std::string_view name, double value, std::string_view picture) override
    {
        Number("wnumall", name, value, picture);
    }
    void SetWordNumBoth(std::string_view name, double value, std::string_view picture) override
    {
        Number("wnumboth", name, value, picture);
    }
    // Logged under the same word as SetWordNumAll, so the log does not show which of the two the
    // writer called.
    void SetWordNumAllRound(std::string_view name, double value, std::string_view picture) override
    {
        Number("wnumall", name, value, picture);
    }
    void SetWordField(std::string_view name, std::string_view text) override
    {
        log_.push_back("wfield " + std::string(name) + "=" + std::string(text));
    }
    void SetWordFieldAll(std::string_view name, std::string_view text) override
    {
        log_.push_back("wfieldall " + std::string(name) + "=" + std::string(text));
    }
    void SetWordFieldBoth(std::string_view name, std::string_view text) override
    {
        log_.push_back("wfieldboth " + std::string(name) + "=" + std::string(text));
    }
    // The two numbers after the file are neither named nor logged, so a change in them leaves the
    // expected text as it is.
    void SetWordPicture(std::string_view name, const std::string& pictureFile, double, double) override
    {
        log_.push_back("picture " + std::string(name) + "=" + pictureFile);
    }
    void ReplaceLabel(std::string_view placeholder, std::string_view text) override
    {
        log_.push_back("label " + std::string(placeholder) + "=" + std::string(text));
    }
    void NewPage() override { log_.push_back("newpage"); }
    void CloseBlock(int mode) override { log_.push_back("block " + std::to_string(mode)); }
    void SetPageNumbers(int first, int mode) override
    {
        log_.push_back("pagenumbers " + std::to_string(first) + " " + std::to_string(mode));
    }

private:
    // Gives the number calls one layout, with `op` as the leading word: 1.5 with the picture "0.0"
    // for a field A becomes "wnum A=1.5 [0.0]".
    void Number(const char* op, std::string_view name, double value, std::string_view picture)
    {
        log_.push_back(std::string(op) + " " + std::string(name) + "=" + NumberText(value) + " [" +
                       std::string(picture) + "]");
    }
    Log& log_;
};

// Both targets' chapter: records what it reads when it is called.
class RecordingSectionCheck : public PrnNori, public PrnNoriDoc {
public:
    // State and settings are kept by reference, not copied, so changes a writer makes between
    // construction and the chapter call appear in the line. Both objects must live as long as this
    // one.
    RecordingSectionCheck(Log& log, const ReportState& state, const SectionCheckSettings& settings)
        : log_(log), state_(state), settings_(settings)
    {
    }
    void WriteSectionCheck() override
    {
        log_.push_back(
            "section chapter=" + std::to_string(state_.ChapterNo) + " haikin=" + std::to_string(settings_.Type_Haikin) +
            " buntan=" + std::to_string(settings_.Buntan) + " danmen=" + std::to_string(settings_.Type_Danmen) +
            " width=" + NumberText(settings_.LoadSharingWidthMm));
    }

private:
    Log& log_;
    const ReportState& state_;
    const SectionCheckSettings& settings_;
};

} // namespace tarvek::reaction::bodyreports::recording
