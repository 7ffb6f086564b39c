#pragma once
// "テンドン選択": the DDE client's tendon chooser. Four drop-down lists in
// cascade (鋼材種別, 工法名, 規格名, 呼び名) with the chosen tendon's extra
// length and drilling diameter; OK hands the reply text back, キャンセル and
// the close box the empty text. The rules are TendonSelectRules'; this
// window shows their lists and hands the user's choices to them.
//
// The main program shows no window of its own in the DDE mode, so the dialog
// stays above the client: transient for the client's window when the client
// named an X11 window, else on top of every window.

#include "main/cadlink/server/DdeServices.h"
#include "main/cadlink/server/TendonSelectRules.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek::cadlink::forms {

class frmDDETendonSelect : public QDialog {
    Q_OBJECT
public:
    // `clientWindow`: the client's X11 window id (0: none).
    frmDDETendonSelect(const quantity::CatalogueFiles& files, MessageSink& sink, const TendonPreset& preset,
                       quintptr clientWindow, QWidget* parent = nullptr);
    ~frmDDETendonSelect() override;

    // True after OK; the reply text then.
    bool Result() const { return result_; }
    const std::string& ResultText() const { return resultText_; }
    // The catalogues could not be read: the dialog closes as cancelled.
    bool Failed() const { return rules_.Failed(); }

    // Shows the dialog modally on `text` (the client's preset) and puts the
    // reply into it (empty unless OK); the result flag.
    static bool ShowForm(std::string& text, const quantity::CatalogueFiles& files, MessageSink& sink,
                         quintptr clientWindow, QWidget* parent = nullptr);

private:
    void Refresh();
    void OnOk();
    void StayAboveTheClient(quintptr clientWindow);

    TendonSelectRules rules_;
    MessageSink* sink_;
    QComboBox* steels_ = nullptr;
    QComboBox* methods_ = nullptr;
    QComboBox* specs_ = nullptr;
    QComboBox* nominals_ = nullptr;
    QLineEdit* remain_ = nullptr;
    QLineEdit* drilling_ = nullptr;
    bool result_ = false;
    std::string resultText_;
};

// The server's tendon chooser on this dialog.
class DdeTendonChooser final : public TendonChooser {
public:
    // `clientWindow` is read at each showing (0: none).
    DdeTendonChooser(quantity::CatalogueFiles files, MessageSink& sink, std::function<quintptr()> clientWindow);
    std::string ShowForm(const std::string& preset) override;

private:
    quantity::CatalogueFiles files_;
    MessageSink* sink_;
    std::function<quintptr()> clientWindow_;
};

} // namespace tarvek::cadlink::forms
