#pragma once
// "防護網数量集計": the rockfall net's quantity totals in an editable grid of
// 20 rows by 5 columns (部材, 規格, 合計数量, 単位, 備考; quantities with one
// decimal for lengths and areas, whole for pieces; units centred; rows the
// user changed in red) beside the six quantity settings and the buttons.
// The rules are the session's (Com132.h): the dialog shows its model and
// forwards every action.
//
// Enter in a field moves to the next control; only on a button does it
// press that button ("図面に追加" is the default button and is pressed by
// Enter only when it has the focus).

#include "cad/slopecommands/engine/rocknet/Com132.h"

#include "common/MessageSink.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class NetQuantitySettingsPanel;

class CCom132Dlg : public QDialog {
    Q_OBJECT
public:
    // The session is opened (the question asked, the totals made) already.
    explicit CCom132Dlg(NetQuantityTotalsSession& session, QWidget* parent = nullptr);
    ~CCom132Dlg() override;

    // How the dialog closed (Closed until a button ended it otherwise).
    RocknetTotalsClose Result() const noexcept { return result_; }

    widgets::SpreadGrid* Grid() const { return grid_; }
    NetQuantitySettingsPanel* SettingsPanel() const { return settings_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* SelectButton() const { return select_; }
    QPushButton* RecalcButton() const { return recalc_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* PasteButton() const { return paste_; }
    QPushButton* CloseButton() const { return close_; }
    // Where the settings fields' refusals go (null: a message box).
    void SetFieldMessageSink(MessageSink* sink);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupGrid();
    void FillGrid();
    void ColourRow(int i);
    // The fields' checks, then the settings into the session; false when a
    // field refused.
    bool TakeSettings();
    void Finish(RocknetTotalsClose result);

    NetQuantityTotalsSession& session_;
    widgets::SpreadGrid* grid_ = nullptr;
    NetQuantitySettingsPanel* settings_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* recalc_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* paste_ = nullptr;
    QPushButton* close_ = nullptr;
    RocknetTotalsClose result_ = RocknetTotalsClose::Closed;
    bool filling_ = false;
};

// The totals dialog run modally over `parent` on the shared list: the
// session opened (its question and notices as boxes over `parent`, or into
// `messages` when given), the dialog shown; how it closed.
RocknetTotalsClose RunNetTotalsDialog(NetQuantityLibrary& quantities, const CMyObList& selection, QWidget* parent,
                                      MessageSink* messages = nullptr);

} // namespace tarvek::cad::slope
