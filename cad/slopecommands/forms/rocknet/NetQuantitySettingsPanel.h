#pragma once
// The six quantity settings of the rockfall net as one widget piece: the
// quantity totals dialog shows it beside its grid, and the drawing command's
// quantity settings dialog shows it alone. Three group boxes:
// "ロープ端部折り返し長" (the check box "折り返し長を考慮する" and "1本あたり
// 片側" m), "金網" ("重ねしろ" m, "上部折り返し長" m) and "グリップ　１箇所
// 当り個数" ("主・吊" 個, "補助" 個). Each field is its caption's buddy.
//
// "1本あたり片側" is enabled exactly while the check box is on. An entry
// outside its range is refused when the field is left (or the dialog
// commits) with "…には a から b までの数値を入力してください。".

#include "cad/slopecommands/engine/rocknet/CCom132Table.h"

#include "common/MessageSink.h"

#include <QWidget>

#include <memory>

class QCheckBox;

namespace tarvek::cad::slope {

class CT_Edit;

class NetQuantitySettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit NetQuantitySettingsPanel(QWidget* parent = nullptr);
    ~NetQuantitySettingsPanel() override;

    // Shows the values (the fold-back field enabled by the flag).
    void setSettings(const NetQuantitySettings& settings);
    // The values as the fields hold them now (an empty field gives the
    // lower end of its range).
    NetQuantitySettings settings() const;
    // Runs every field's leave check, as accepting a dialog does: false when
    // one refused (it then has the focus and the message was shown).
    bool commitEntries();

    // Where refusals go; null: a message box over the panel.
    void setMessageSink(MessageSink* sink);

    QCheckBox* foldOnBox() const { return foldOn_; }
    CT_Edit* ropeFoldEdit() const { return ropeFold_; }
    CT_Edit* overlapEdit() const { return overlap_; }
    CT_Edit* topFoldEdit() const { return topFold_; }
    CT_Edit* gripsMainEdit() const { return gripsMain_; }
    CT_Edit* gripsSubEdit() const { return gripsSub_; }

signals:
    // The check box was clicked (the fold-back field has followed it).
    void foldOnClicked();

private:
    void enableFoldEdit();

    QCheckBox* foldOn_ = nullptr;
    CT_Edit* ropeFold_ = nullptr;
    CT_Edit* overlap_ = nullptr;
    CT_Edit* topFold_ = nullptr;
    CT_Edit* gripsMain_ = nullptr;
    CT_Edit* gripsSub_ = nullptr;
    std::unique_ptr<MessageSink> box_;
};

} // namespace tarvek::cad::slope
