#pragma once
// The small dialogs of the tendon specification editor that edit one
// method's extra values of every named tendon (cdlgS1_SSLCE, cdlgS1_SSLMP,
// cdlgS1_RSI, cdlgS1_Kusabi): one grid, a row per tendon slot, the columns
// of the method's table. The dialog edits a copy of the tendon rows; OK hands
// the copy back with the method's values of every named slot, Cancel hands
// back nothing.

#include "anchorcalc/engine/TendonMethodData.h"

#include <QDialog>

#include <optional>
#include <vector>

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

class TendonValueDialog : public QDialog {
    Q_OBJECT
public:
    TendonValueDialog(QWidget* parent, clsAnchor& lib, TendonMethodDialog dialog, const TendonRowArray& rows);
    ~TendonValueDialog() override;

    // Shows the dialog modally: the rows OK hands back, none after Cancel.
    static std::optional<TendonRowArray> ShowForm(QWidget* parent, clsAnchor& lib, TendonMethodDialog dialog,
                                                  const TendonRowArray& rows);

    // The rows OK handed back; none before OK and after Cancel.
    const std::optional<TendonRowArray>& editedRows() const { return result_; }
    widgets::SpreadGrid& grid() { return *grid_; }

private:
    void onOk();
    const TendonValueColumn* columnAt(int col, int row) const;

    clsAnchor& lib_;
    TendonMethodDialog dialog_;
    const TendonMethodTable& table_;
    TendonRowArray original_;
    TendonRowArray rows_;
    std::optional<TendonRowArray> result_;
    std::vector<CriteriaDialogKit::EntryRule> rules_; // one per value column
    widgets::SpreadGrid* grid_ = nullptr;
    tarvek::forms::EntryChecks* checks_ = nullptr;
    CriteriaDialogKit::CheckedCells* cells_ = nullptr;
};

} // namespace tarvek::anchor::forms
