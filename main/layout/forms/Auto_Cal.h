#pragma once
// "配置条件": the conditions of the automatic layout search, on nine pages
// (anchor placement, standard sections, the shape of each reaction-body
// family, anchor-length adjustment, other settings). The dialog edits a
// working copy (main/layout/engine/LayoutConditionsSet.h); "計算開始" runs
// the search's conditions check and, when it passes, stores the copy into
// the case; キャンセル and the close box store nothing.
//
// The dialog assembles three page groups, each building its pages and
// moving the copy in and out of them: AutoCalPlacementPages (pages 0 and 1),
// AutoCalShapePages (pages 2 to 6) and AutoCalOtherPages (pages 7 and 8), on
// the AutoCalPageKit they share.

#include "main/layout/forms/AutoCalPageKit.h"

#include <QDialog>

#include <array>
#include <memory>

class QTabWidget;

namespace tarvek::layout {

class AutoCalOtherPages;
class AutoCalPlacementPages;
class AutoCalShapePages;

class Auto_Cal : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally; true when the user started the search and
    // the conditions are stored into the case.
    static bool ShowForm(QWidget* parent, AutoCalContext& context);

    Auto_Cal(AutoCalContext& context, QWidget* parent = nullptr);
    ~Auto_Cal() override;

    const AutoCalWorkingCopy& WorkingCopy() const { return copy_; }
    bool Started() const { return started_; }
    // "計算開始": the check, then the store and accept.
    void CmdCalc_Click();

private:
    void load();
    void activateTabFrame(int page);
    AutoCalControlValues controlValues() const;

    AutoCalContext& context_;
    AutoCalWorkingCopy copy_;
    AutoCalPageKit kit_;
    std::unique_ptr<AutoCalPlacementPages> placement_;
    std::unique_ptr<AutoCalShapePages> shapes_;
    std::unique_ptr<AutoCalOtherPages> other_;
    bool started_ = false;

    QTabWidget* tabs_ = nullptr;
    std::array<QWidget*, 9> frames_{};
};

} // namespace tarvek::layout
