#pragma once
// The "操作方法" and "補間方法について" windows of the plan dialog's pages:
// texts and figures that explain how a page is worked. Their content is read
// from the CAD program's system folder, so a correction needs no new program.

class QWidget;

namespace tarvek::cad::slope {

enum class PlanExplanation {
    Haichi, // 配置設定's 操作方法
    Itiran, // 規格一覧表's 操作方法
    Hokan,  // 補間詳細情報's 補間方法について
};

// Runs the window modally over `parent`.
void ShowPlanExplanation(PlanExplanation which, QWidget* parent);

} // namespace tarvek::cad::slope
