#pragma once
// "削孔種名設定": the names of the five drilling types of the method the
// drilling-diameter master shows, four lines each. The dialog edits a copy;
// OK hands it to the drilling session, which stores it and gives the new
// headings back for the master to show. Cancel changes nothing.

#include "anchorcalc/engine/DrillingMasterSession.h"

#include <QDialog>

#include <optional>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class cdlgS20 : public QDialog {
    Q_OBJECT
public:
    cdlgS20(QWidget* parent, clsAnchor& lib, DrillingMasterSession& session);

    // Shows the dialog modally: the new headings after a saved OK, none
    // after Cancel.
    static std::optional<SakuHeadersModel> ShowForm(QWidget* parent, clsAnchor& lib, DrillingMasterSession& session);

    const std::optional<SakuHeadersModel>& savedHeadings() const { return saved_; }

private:
    void OKButton_Click();

    clsAnchor& lib_;
    DrillingMasterSession& session_;
    widgets::SpreadGrid* grid_ = nullptr;
    std::optional<SakuHeadersModel> saved_;
};

} // namespace tarvek::anchor::forms
