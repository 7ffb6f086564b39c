#pragma once
// The "操作方法" and "補間方法について" windows of the plan dialog's pages:
// texts and figures that explain how a page is worked. Their content is read
// from the CAD program's system folder, so a correction needs no new program.

#include <QString>

#include <filesystem>
#include <memory>

class QWidget;

namespace tarvek::widgets {
class ExplanationWindow;
}

namespace tarvek::cad::slope {

enum class PlanExplanation {
    Haichi, // 配置設定's 操作方法
    Itiran, // 規格一覧表's 操作方法
    Hokan,  // 補間詳細情報's 補間方法について
};

// The window's caption and the pop-up it reads (its form name).
QString PlanExplanationCaption(PlanExplanation which);
QString PlanExplanationId(PlanExplanation which);

// The explanations of the CAD program: the "Explanations" folder of its
// system folder; empty when the program has no system folder (the window
// then says it cannot read its file).
std::filesystem::path PlanExplanationFolder();

// The window filled from `folder`, not shown.
std::unique_ptr<widgets::ExplanationWindow> BuildPlanExplanation(PlanExplanation which,
                                                                 const std::filesystem::path& folder, QWidget* parent);

// Runs the window modally over `parent`.
void ShowPlanExplanation(PlanExplanation which, QWidget* parent);

} // namespace tarvek::cad::slope
