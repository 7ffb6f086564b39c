#pragma once
// The explanation windows of the estimate forms: small modal windows of
// fixed text, some with a drawing or a read-only table, that a "解説" button
// beside a setting opens and "閉じる" closes. Their texts are the pop-ups of
// the explanations folder (common/forms/ExplanationContent.h); this file
// holds what the folder cannot: captions, placement, the coloured cells of
// the tables, and the drawings. The windows, by form name:
//
//   DlgKumitateType, DlgSakukouType (placed beside their button),
//   DlgTeityaku (centred on the screen), DlgAshibaHaba, DlgIsetu,
//   DlgAshibaArea, DlgKaisestuSakukou, DlgKaisetuKTB (kind 0 or 1),
//   DlgUragomeTanka (centred on their owner), DlgRSIHosei,
//   DlgRSIRepeatPour (centred on the screen).

#include <QPoint>
#include <QString>

#include <filesystem>
#include <memory>
#include <string_view>

class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class ExplanationWindow;
}

namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::estimate::forms::EstimateExplanations {

// The caption of a window (DlgKaisetuKTB by its kind); empty for a name
// that is none.
QString CaptionOf(std::string_view form, int kind = 0);

// The window, filled and not shown. A content file that cannot be read
// shows why in place of the content; a name that is none gives an empty
// window.
std::unique_ptr<widgets::ExplanationWindow> Build(QWidget* parent, const std::filesystem::path& folder,
                                                  std::string_view form, int kind = 0);

// Builds the window and shows it modally where the window belongs.
void Show(QWidget* parent, const std::filesystem::path& folder, std::string_view form, int kind = 0);
// The same, its top-left corner at a point of the screen.
void ShowAt(QWidget* parent, const std::filesystem::path& folder, std::string_view form, QPoint topLeft);
// Beside the button that opened it: 800 twips below and 100 twips right of
// the button's top-left corner.
void ShowBeside(QWidget& button, const std::filesystem::path& folder, std::string_view form);

// The explanations folder of the library's data folder.
std::filesystem::path FolderOf(const RodoState& state);

} // namespace tarvek::estimate::forms::EstimateExplanations

namespace tarvek::estimate::forms {

// "KTB・荷重分散型永久アンカー　解説" (kind 1) or "KTB・引張型SCアンカー　解説" (0).
namespace DlgKaisetuKTB {
void ShowForm(QWidget* parent, const RodoState& state, int kind);
}

// "繰り返し注入工の補正係数": the correction factors of repeated injection by
// working condition (the RSI rate editor's "解説").
namespace DlgRSIHosei {
void ShowForm(QWidget* parent, const RodoState& state);
}

// "注入工の設定について": the injection-hole types of RSI anchors and examples
// of the planned number of injections.
namespace DlgRSIRepeatPour {
void ShowForm(QWidget* parent, const RodoState& state);
}

// "登録単価について", with the contact sheet of the back-fill product's
// supplier (links.json "backFillContact"); a click on its URL row opens the
// address through WebLink, reporting to `sink`.
namespace DlgUragomeTanka {
std::unique_ptr<widgets::ExplanationWindow> Build(QWidget* parent, const std::filesystem::path& folder,
                                                  MessageSink& sink);
void ShowForm(QWidget* parent, const RodoState& state, MessageSink& sink);
} // namespace DlgUragomeTanka

} // namespace tarvek::estimate::forms
