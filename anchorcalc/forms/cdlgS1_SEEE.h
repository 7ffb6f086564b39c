#pragma once
// The SEEE anchor body minimum length of every named tendon: the parts
// a (mansion), b (anchorage body) and c (bearing ring part) in mm, one set
// per restraint type on the tabs, and l = a + b + c beside them. For the
// first two tendon types only the mansion length of the first set is
// edited. The dialog edits a copy of the tendon rows; OK hands it back,
// Cancel hands back nothing.

#include "anchorcalc/engine/TendonMethodData.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QTabBar;

namespace tarvek::forms {
class EntryChecks;
}
namespace tarvek::widgets {
class SpreadGrid;
}
namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

namespace CriteriaDialogKit {
struct EntryRule;
class CheckedCells;
} // namespace CriteriaDialogKit

class cdlgS1_SEEE : public QDialog {
    Q_OBJECT
public:
    // selectedTendonType: the editor's tendon type (0 or 1: the mansion
    // length alone).
    cdlgS1_SEEE(QWidget* parent, clsAnchor& lib, const TendonRowArray& rows, std::int16_t selectedTendonType);
    ~cdlgS1_SEEE() override;

    static std::optional<TendonRowArray> ShowForm(QWidget* parent, clsAnchor& lib, const TendonRowArray& rows,
                                                  std::int16_t selectedTendonType);

    // The rows OK handed back; none before OK and after Cancel.
    const std::optional<TendonRowArray>& editedRows() const { return result_; }
    bool mansionOnly() const { return mansionOnly_; }
    int currentTab() const { return tab_; }

private:
    void showTab(int tab);
    void onOk();
    const SeeeColumn* columnAt(int col, int row) const;

    clsAnchor& lib_;
    bool mansionOnly_;
    int tab_ = 0;
    TendonRowArray original_;
    TendonRowArray rows_;
    std::optional<TendonRowArray> result_;
    std::vector<CriteriaDialogKit::EntryRule> rules_;
    widgets::SpreadGrid* grid_ = nullptr;
    QTabBar* tabs_ = nullptr;
    tarvek::forms::EntryChecks* checks_ = nullptr;
    CriteriaDialogKit::CheckedCells* cells_ = nullptr;
};

} // namespace tarvek::anchor::forms
