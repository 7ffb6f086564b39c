#pragma once
// The search-condition table: which search marks each permanent method in
// use carries, one row per method, one column per mark ("○" where it
// carries it). In edit mode a click toggles a mark; "初期設定に戻す" puts the
// factory marks into the table; OK saves after asking.
//
// Saving replaces, in one transaction, the marks of exactly the methods
// listed; the marks of every other method stay as they are. A failed save
// (shown by the store) changes nothing and keeps the dialog open with the
// edits.

#include "anchorcalc/engine/IdConvertor.h"
#include "anchorcalc/engine/basSelectAnc.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;

namespace tarvek::catalogdb {
class CatalogDatabase;
}

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class DlgAncKensaku : public QDialog {
    Q_OBJECT
public:
    // Reads the rows and current marks at once (a database failure is shown
    // and leaves the table empty).
    DlgAncKensaku(QWidget* parent, clsAnchor& lib, catalogdb::CatalogDatabase& connection);

    // Shows the table modally on the open connection (left open). -1 when
    // the marks were written, 0 otherwise.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, catalogdb::CatalogDatabase& connection);

    std::int16_t savedFlag() const { return saved_ ? -1 : 0; }
    bool changed() const { return changed_; }
    widgets::SpreadGrid* grid() const { return SprdList_; }
    // The method number of a grid row (through the row map).
    std::int16_t methodOfRow(int row) const { return rowMap_.ToOldId(row); }

    // What the "説明" button of a row does: the method explanation unless replaced.
    using Explainer = std::function<void(std::int16_t number, const std::string& name)>;
    void setExplainer(Explainer explainer) { explain_ = std::move(explainer); }

    void SprdList_Click(int col, int row);
    void CmdOK_Click();
    void CmdDefault_Click();

private:
    void FillRows(const std::vector<basSelectAnc::SearchConditionRow>& rows);
    void AddGridRow(int row);
    std::vector<basSelectAnc::SearchConditionRow> RowsOfGrid() const;

    clsAnchor& lib_;
    catalogdb::CatalogDatabase& connection_;
    widgets::SpreadGrid* SprdList_;
    QCheckBox* ChkInput_;
    IdConvertor rowMap_;
    std::vector<std::int16_t> numbers_; // by row; entry 0 unused
    std::vector<std::string> names_;    // by row; entry 0 unused
    Explainer explain_;
    bool saved_ = false;
    bool changed_ = false;
};

} // namespace tarvek::anchor::forms
