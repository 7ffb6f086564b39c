#pragma once
// The slope-area command's windows as the program shows them: the dialog
// "のり面求積表の入力" with the windows it opens (settings, new site, block
// name), installed on the library by the program.
//
// And what the slope-area dialogs share on the forms side: the box that tells
// the user a value is out of range or a name cannot be kept (one hook per
// dialog, so tests read the text instead of a modal box), the range text,
// and the name check every name field makes.

#include "cad/slopecommands/engine/slopearea/Com100.h"
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {

class CT_Edit;

// Shows a message over the dialog; the default is a warning box.
using SlopeAreaMessage = std::function<void(QWidget* parent, const QString& text)>;
SlopeAreaMessage DefaultSlopeAreaMessage();

// "lo から hi までの値を入力してください。", numbers written as the field shows
// them (no trailing zeros).
QString SlopeAreaRangeText(double lo, double hi);

// The message for a name the block text file (CP932) cannot hold.
inline constexpr const char* kSlopeAreaNameNotKept = "この名前には保存できない文字が含まれています。";

// A name as typed, trimmed of blanks at both ends (blanks inside are kept).
QString SlopeAreaTrimmedName(const QString& typed);
// True when CP932 holds every character of the name.
bool SlopeAreaNameKept(const QString& name);

// A number field's value within lo .. hi: true, or false after the message
// (the range text) with the focus put back on the field.
bool SlopeAreaCheckRange(CT_Edit& field, double lo, double hi, const SlopeAreaMessage& message, QWidget* parent);

// The windows the slope-area dialog opens: "設 定", "新規の現場" and the
// block-name dialog, and the host's table-modified notice.
class SlopeAreaPartnerWindows : public SlopeAreaDialogPartners {
public:
    // The host must outlive this (one dialog run).
    explicit SlopeAreaPartnerWindows(HostView& host) : host_(host) {}
    bool RunSettings(QWidget* parent, CBlockArray& array) override;
    std::optional<SlopeNewSiteChoice> RunNewSite(QWidget* parent, const CBlockArray& array) override;
    std::optional<std::string> RunBlockName(QWidget* parent, const QString& caption) override;
    int LineTypeCount(const CBlockArray& array) override;
    void TableModified(int wParam) override;

private:
    HostView& host_;
};

// The command's dialog over the library: its check boxes start from and
// return to the library's, the file it reads and writes is the library's.
class SlopeAreaDialogWindows final : public SlopeAreaWindows {
public:
    // The dialog opens over `parent` (which may go first: then over none).
    explicit SlopeAreaDialogWindows(QWidget* parent = nullptr) : parent_(parent) {}
    SlopeAreaDialogClose RunSlopeAreaDialog(SlopeAreaLibrary& library, HostView& host) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace tarvek::cad::slope
