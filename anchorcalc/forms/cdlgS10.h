#pragma once
// "テンドン名変更": the steels of the user-registered tendon kind. The user
// picks "(新規登録)" or a steel, types its name and up to seven tendon-type
// names, and OK registers, renames or (with an empty name, after a
// question) deletes it. The dialog paints what the library's steel
// registration shows and hands OK to it; a refused or failed OK keeps the
// dialog open with what the user typed. Cancel changes nothing.

#include "anchorcalc/engine/SteelRegistrationSession.h"

#include <QDialog>

#include <cstdint>

class QComboBox;

namespace tarvek::widgets {
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class cdlgS10 : public QDialog {
    Q_OBJECT
public:
    cdlgS10(QWidget* owner, clsAnchor& lib);

    // Shows the dialog modally, owned by `owner` (the tendon specification
    // editor). True when a steel was registered, renamed or deleted; the
    // caller then refills its steel list with basS1::FillTendonCombo,
    // starting from *editorIndex when given.
    static bool ShowForm(QWidget* owner, clsAnchor& lib, std::int16_t* editorIndex = nullptr);

    bool changed() const { return changed_; }
    std::int16_t editorIndex() const { return editorIndex_; }

private:
    void paintEntry(const SteelEntryView& view);
    void entryChosen(int index);
    void OKButton_Click();

    clsAnchor& lib_;
    SteelRegistrationSession session_;
    QComboBox* cboTendon_ = nullptr;
    widgets::TextBox* imTxtTen_ = nullptr;
    widgets::SpreadGrid* sprType_ = nullptr;
    bool painting_ = false; // selections made by the dialog itself run no handler
    bool changed_ = false;
    std::int16_t editorIndex_ = 0;
};

} // namespace tarvek::anchor::forms
