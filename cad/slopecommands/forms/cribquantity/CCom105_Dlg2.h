#pragma once
// "ﾌﾚｰﾑの数量集計": the frame-length tables of the drawing (a selector of
// named tables, the current table's frames in one grid, the grid-point and
// anchor counts in another, the length total). The window shows the
// session's model of its controls and forwards every user action to the
// session's operation of the same name; the session's rules decide, and
// tell the window when to close.

#include <QDialog>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class FrameQuantitySession;
enum class FrameDialogStep;

class CCom105_Dlg2 : public QDialog {
    Q_OBJECT
public:
    // The session must outlive the dialog; it is opened already.
    explicit CCom105_Dlg2(FrameQuantitySession& session, QWidget* parent = nullptr);
    ~CCom105_Dlg2() override;

    // The close box and Esc: "閉じる".
    void reject() override;

    // Paints the session's model.
    void Refresh();

    // The controls by their template ids (1352 the selector, 1353 to 1360 and
    // 1, 1141 to 1143 the buttons, 1133 to 1135 and 1139 the radio buttons,
    // 1144 to 1146 the check boxes, 1136 and 1137 the grids, 1084 and 1138
    // the texts).
    QComboBox* Selector() const { return selector_; }
    QPushButton* Button(int id) const;
    QRadioButton* Radio(int kind) const { return radios_[static_cast<std::size_t>(kind)]; }
    QCheckBox* BracketBox() const { return bracket_; }
    QCheckBox* AddTableBox() const { return addTable_; }
    QCheckBox* MarkedNumberBox() const { return markedNumber_; }
    widgets::SpreadGrid* ListGrid() const { return list_; }
    widgets::SpreadGrid* CountsGrid() const { return counts_; }
    QLabel* Summary() const { return summary_; }
    QLabel* SelectionMessage() const { return message_; }

private:
    QPushButton* AddButton(int id, const char* text);
    void Act(void (FrameQuantitySession::*action)());
    void Finish(FrameDialogStep step);
    void CopyToClipboard();
    void ListChanged(int col, int row);
    void CountsChanged(int col, int row);

    FrameQuantitySession& session_;
    QComboBox* selector_ = nullptr;
    std::map<int, QPushButton*> buttons_;
    std::array<QRadioButton*, 4> radios_{};
    QCheckBox* bracket_ = nullptr;
    QCheckBox* addTable_ = nullptr;
    QCheckBox* markedNumber_ = nullptr;
    widgets::SpreadGrid* list_ = nullptr;
    widgets::SpreadGrid* counts_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* message_ = nullptr;
    bool refreshing_ = false;
};

} // namespace tarvek::cad::slope
