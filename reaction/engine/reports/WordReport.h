#pragma once
// The Word report driver as the report writers see it: templates appended
// one after the other, their "#" placeholders replaced by numbers, texts and
// pictures, and the few document operations the writers call themselves.
// The driver implements it on the document platform's WordOutput; tests
// record the calls.
//
// The callers pass bare field names ("Td", "節"); the driver builds the
// placeholder: "#" + name + "#" for a field a page holds once, "#" + name +
// "_*#" for its numbered copies ("#節_1#", "#節_2#", ...). Numbers are
// formatted by the picture given. A failing call throws (tarvek::VbError),
// so a writer's error trap or the dispatcher sees it.

#include <string>
#include <string_view>

namespace tarvek::reaction::bodyreports {

class PrnRtnDoc {
public:
    virtual ~PrnRtnDoc() = default;

    // Appends the template `file` ("G100.doc") of the form folder. False
    // when the library reports an error afterwards; the writers go on.
    virtual bool InsertWordTemplate(std::string_view file) = 0;
    // The first remaining single placeholder of the name.
    virtual void SetWordNum(std::string_view name, double value, std::string_view picture) = 0;
    // Every remaining numbered placeholder of the name.
    virtual void SetWordNumAll(std::string_view name, double value, std::string_view picture) = 0;
    // First as SetWordNum, then as SetWordNumAll with the same text.
    virtual void SetWordNumBoth(std::string_view name, double value, std::string_view picture) = 0;
    // The same effect as SetWordNumAll.
    virtual void SetWordNumAllRound(std::string_view name, double value, std::string_view picture) = 0;
    virtual void SetWordField(std::string_view name, std::string_view text) = 0;
    virtual void SetWordFieldAll(std::string_view name, std::string_view text) = 0;
    // First as SetWordField, then as SetWordFieldAll with the same text.
    virtual void SetWordFieldBoth(std::string_view name, std::string_view text)
    {
        SetWordField(name, text);
        SetWordFieldAll(name, text);
    }
    // The picture in place of the first single placeholder of the name,
    // fitted into size1 x size2 (0 and 0: its own size).
    virtual void SetWordPicture(std::string_view name, const std::string& pictureFile, double size1, double size2) = 0;
    // A label text in place of a whole placeholder ("#Td名_1#").
    virtual void ReplaceLabel(std::string_view placeholder, std::string_view text) = 0;

    // The next template starts on a new page.
    virtual void NewPage() = 0;
    // Called after the page break, before the template of a page that goes
    // on a chapter begun before it (never one that begins a chapter): the
    // page follows on the sheet when all of it fits there, else it starts
    // the next one. A writer that cannot tell keeps the break.
    virtual void ContinueWhenFits() {}
    // As ContinueWhenFits, for the last page of a chapter, which belongs with
    // the page before it: the two stay on one page, so where it does not fit
    // under the other both start the next (else it stood alone on a page
    // nearly empty before the next chapter's).
    virtual void ContinueWithPrevious() { ContinueWhenFits(); }
    // Closes the block just filled (mode 1), so the next template follows it.
    virtual void CloseBlock(int mode) = 0;
    // Page numbers on every page of the document (the writers pass 1, 0).
    virtual void SetPageNumbers(int first, int mode) = 0;
};

} // namespace tarvek::reaction::bodyreports
