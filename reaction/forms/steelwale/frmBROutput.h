#pragma once
// The output choice of the steel wale's bracket and pedestal windows
// ("報告書の出力"): one dialog with two option tables, that of the bracket
// results (frmBR4) and that of the pedestal (frmBR5).

#include <QDialog>

#include <cstdint>
#include <functional>

class QButtonGroup;

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

enum class OutputChoiceTable {
    Bracket,  // frmBR4: "鋼製腹起こし　＋　ブラケット", "ブラケットのみ"
    Pedestal, // frmBR5: "鋼製腹起こし　＋　ブラケット　＋　鋼製台座", "鋼製台座のみ"
};

class frmBROutput : public QDialog {
    Q_OBJECT
public:
    // kind: the output button, 0 print, 1 preview, 2 Word; on return the
    // chosen option (0 or 1). -1 when the first button closed it, 0 for
    // "キャンセル" or the close box.
    static std::int16_t ShowForm(QWidget* parent, OutputChoiceTable table, std::int16_t& kind);

    frmBROutput(OutputChoiceTable table, std::int16_t kind, QWidget* parent = nullptr);

    std::int16_t okFlag() const { return ok_; }
    std::int16_t option() const;

private:
    QButtonGroup* options_ = nullptr;
    std::int16_t ok_ = 0;
};

// An output button of the bracket or the pedestal window (index 0 print,
// 1 preview, 2 Word): the choice of `table` first, then the report or the
// Word document; setBusy marks the window while Word writes.
void RunBracketOutput(QWidget* window, clsHanryoku& lib, OutputChoiceTable table, int index,
                      const std::function<void(bool)>& setBusy);

} // namespace tarvek::reaction::forms
