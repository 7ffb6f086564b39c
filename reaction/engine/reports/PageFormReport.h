#pragma once
// The page-form report driver as the report writers see it: the page
// operations and the field setters every writer of a reaction-body report
// (the bodies' reports, the GRASP report, the steel-wale report) fills its
// page forms through. The driver implements it on the report platform's
// ReportControl; tests record the calls.
//
// The setters write a value into the named field of the current page form
// and then into its numbered copies (name + "_1", "_2", ...) until the form
// has no further copy; a field the form lacks is passed over. Numbers are
// formatted by the number picture given (the old runtime's Format).

#include <string>
#include <string_view>
#include <vector>

namespace tarvek::reaction::bodyreports {

class PrnRtn {
public:
    virtual ~PrnRtn() = default;

    // Begins the page form `formPath` (the full path, FormPath + page +
    // ".jfm"). `formPage` selects a page of the form by its number ("2"),
    // empty for page 1. continued 0 starts a new sheet (the page counter
    // goes up), -1 stacks the form below the previous one on the sheet;
    // a top offset not 0 places the form there (hundredths of a millimetre).
    virtual void StartPage(const std::string& formPath, const std::string& formPage, int continued, long topOffset) = 0;
    // Draws the form with the fields set since StartPage; with continued 0
    // it also prints the page number when the report asks for them.
    virtual void EndPage(int continued) = 0;
    // Top offset back to the head of the sheet, then a new sheet.
    virtual void NewPage() = 0;
    // The report object's new sheet alone, as most writers call it after a
    // page or a chapter.
    virtual void PageBreak() = 0;
    // Called before the StartPage of a page that goes on a chapter begun
    // before it (not one that begins a chapter): when the page break before
    // it leaves room enough on the sheet for the whole page, the page goes
    // on that sheet below what is drawn there. A driver that cannot tell
    // keeps the break.
    virtual void ContinueWhenFits() {}
    // As ContinueWhenFits, for a page with further forms placed below it on
    // its sheet: a driver of fixed sheets keeps the break (the forms below
    // have their places on that sheet), one whose pages flow lets the whole
    // group follow when it fits.
    virtual void ContinueGroupWhenFits() {}
    // A form placed below the next page on its sheet: its form path and
    // page as StartPage takes them, and its top offset (0: where the page
    // above it stands).
    struct FormBelow {
        std::string formPath;
        std::string formPage;
        long topOffset = 0;
    };
    // As ContinueGroupWhenFits for a driver that can measure the forms: the
    // page and the forms below it follow on the sheet when all of them fit
    // there, each keeping its place relative to the page.
    virtual void ContinueWhenGroupFits(const std::vector<FormBelow>&) { ContinueGroupWhenFits(); }

    // A fresh work file and page counter; the steel-wale report calls it
    // between its parts.
    virtual void InitReportWork() = 0;

    // The named field alone: false when it was set (also when the text is
    // printed condensed), true when the form has no such field or the
    // library refused it.
    virtual bool SetField(std::string_view name, std::string_view text) = 0;
    virtual void SetNumField(std::string_view name, double value, std::string_view picture) = 0;
    // The picture of the run's unit system: gravity when PrintUnit is 1,
    // else si.
    virtual void SetUnitNumField(std::string_view name, double value, std::string_view gravity,
                                 std::string_view si) = 0;
    // As SetUnitNumField, then `value` becomes the number printed (the
    // steel-wale report goes on with the rounded value).
    virtual void SetUnitNumFieldRound(std::string_view name, double& value, std::string_view gravity,
                                      std::string_view si) = 0;
    virtual void SetTextField(std::string_view name, std::string_view text) = 0;
    // The unit label of the run's unit system for the key `name` (the
    // gravitational unit, such as "（tf／m）"), which is also the field.
    virtual void SetUnitLabelField(std::string_view name) = 0;
    // The script length symbol l.
    virtual void SetEllField(std::string_view name) = 0;
    // The picture file into an image field. True when the picture could not
    // be set for a reason other than a missing field; the writers go on.
    virtual bool SetImageField(std::string_view name, const std::string& pictureFile) = 0;
};

} // namespace tarvek::reaction::bodyreports
