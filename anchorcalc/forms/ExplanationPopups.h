#pragma once
// The fixed explanation pop-ups of the anchor library: one explanation
// window filled from the pop-up's blocks in the explanations folder (see
// ExplanationContent), under the pop-up's caption. Every one is modal and
// closed by "閉じる". The pop-ups are named by their form names:
//
//   frmHosokuAncSelect, frmHosokuAncSelect1, frmHosokuAncSelect2,
//   frmHosokuAncSelect3, frmHosokuAncSelect5, frmHosokuKouka, frmHosokuPFs,
//   frmHosokuPFsDlg, frmHosokuDodomeAlpha, frmHosokuComment, DlgRSIComment,
//   DlgRSIComment2

#include <QString>

#include <filesystem>
#include <memory>
#include <string_view>

class QWidget;

namespace tarvek::widgets {
class ExplanationWindow;
}

namespace tarvek::anchor::forms {

namespace ExplanationPopups {

// The caption of a pop-up; empty for a name that is none.
QString CaptionOf(std::string_view form);

// The window of a pop-up, filled and not shown (a name that is none gives
// an empty window without caption).
std::unique_ptr<widgets::ExplanationWindow> Build(QWidget* parent, const std::filesystem::path& folder,
                                                  std::string_view form);

// Builds the pop-up and shows it modally.
void Show(QWidget* parent, const std::filesystem::path& folder, std::string_view form);

} // namespace ExplanationPopups

// The pop-ups whose openers hand a position (twips). Only the comment of
// the report dialog, a borderless window, takes it: its top-left corner goes
// there.
namespace frmHosokuComment {
void ShowForm(QWidget* parent, const std::filesystem::path& folder, float& top, float& left);
}
namespace frmHosokuAncSelect {
void ShowForm(QWidget* parent, const std::filesystem::path& folder, float& top, float& left);
}
namespace frmHosokuPFsDlg {
void ShowForm(QWidget* parent, const std::filesystem::path& folder, float& top, float& left);
}

} // namespace tarvek::anchor::forms
