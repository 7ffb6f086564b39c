#pragma once
// The parts-file chooser's state: which folder and kind of parts file it
// lists, which file is chosen and at what magnification, and making the
// chosen part. The host's dialog (HostView::RunLoadPart) shows and edits this
// state; the command reads the result after the dialog closed.
//
// Files are listed from one folder only and named relative to it, so a name
// typed or remembered can never lead outside the folder the chooser shows.

#include "platform/cadcmd/HostView.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {

class CLoadPart {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    // parent: the view whose window runs the dialog (null: the dialog
    // cannot open, DoModal answers cancel). kind: the extension without its
    // dot ("dcp"), matched without regard to case. path: the file chosen last
    // time, or a folder; its folder is listed, and the file, when listed, is
    // selected.
    CLoadPart(HostView* parent, std::string title, std::string kind, const std::string& path);

    const std::string& GetTitle() const noexcept { return title_; }
    const std::string& GetKind() const noexcept { return kind_; }
    const std::string& GetFolder() const noexcept { return folder_; }
    // Lists another folder (the dialog's folder choice); the selection is
    // cleared. A folder that cannot be read lists nothing.
    void SetFolder(const std::string& folder);
    // The file names of the folder with the kind's extension, in name order.
    const std::vector<std::string>& GetFiles() const noexcept { return files_; }

    // -1: none.
    int GetCurSel() const noexcept { return selected_; }
    // An index outside the list selects nothing.
    void SetCurSel(int index);
    // The selected file's name ("" when none): what the dialog shows, and
    // what names the part.
    std::string GetSelectionText() const;
    // The full path of file n of the list, or of the selected file for -1;
    // "" when there is none.
    std::string GetSelectFilePath(int n) const;

    // The magnification the part is made at; starts at 1. CadError unless
    // finite and above 0.
    void SetScale(double scale);
    double GetScale() const noexcept { return scale_; }

    // Runs the host's dialog: kOk only when the user confirmed a selected
    // file.
    int DoModal();

    // The selected part read through `window`, moved so that its base point
    // lies at (0, 0), magnified about it and put on the window's current
    // layer (property 1); the caller owns it. Null when no file is selected
    // or the file holds no entity. A file that cannot be read is the
    // reader's CadError.
    std::unique_ptr<CMyObList> CreateParts(HostView& window) const;

private:
    void List();

    HostView* parent_;
    std::string title_;
    std::string kind_;
    std::string folder_;
    std::vector<std::string> files_;
    int selected_ = -1;
    double scale_ = 1.0;
};

} // namespace tarvek::cad
