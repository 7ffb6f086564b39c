#pragma once
// The four explanation windows of the quantity calculation, filled from the
// explanations folder (popups.json) like the program's other explanation
// windows: DlgSuuryouInfo (アンカー数量について, with its figure drawn
// here), DlgSuuryouIsetu, DlgSuuryouLoss and DlgSuuryouReport (計算書作成
// について, with the link to the public page of the quantity-tally formats).
// The two web addresses are settings of links.json (ExplanationContent::Links).

#include <QString>

#include <filesystem>
#include <memory>
#include <string_view>

class QWidget;

namespace tarvek::widgets {
class ExplanationWindow;
}

namespace tarvek::quantity::forms {

// The caption of a window; empty for a name that is none.
QString QuantityExplanationCaption(std::string_view form);

// The window, filled and not shown.
std::unique_ptr<widgets::ExplanationWindow>
BuildQuantityExplanation(QWidget* parent, const std::filesystem::path& folder, std::string_view form);
// Shown modally.
void ShowQuantityExplanation(QWidget* parent, const std::filesystem::path& folder, std::string_view form);

} // namespace tarvek::quantity::forms
