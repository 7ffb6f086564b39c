#pragma once
// "プレート名称変更" / "ナット名称変更": the ten plate (or nut) names of the
// steel the tendon specification editor shows. The dialog edits a copy; OK
// hands it to the library, which writes the name row and refills the
// editor's list; after a refusal or a database failure the dialog stays open
// with the entries. Cancel changes nothing.

#include "anchorcalc/engine/PlateNutNames.h"

#include <QDialog>

#include <optional>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class cdlgS12 : public QDialog {
    Q_OBJECT
public:
    cdlgS12(QWidget* parent, clsAnchor& lib, NameKind kind);

    // Shows the dialog modally. The refilled plate (or nut) list after a
    // saved OK, for the opener to show; nullopt after Cancel.
    static std::optional<NameListModel> ShowForm(QWidget* parent, clsAnchor& lib, NameKind kind);

    const std::optional<NameListModel>& savedList() const { return savedList_; }

private:
    void OKButton_Click();

    clsAnchor& lib_;
    NameKind kind_;
    widgets::SpreadGrid* sprName_;
    std::optional<NameListModel> savedList_;
};

} // namespace tarvek::anchor::forms
