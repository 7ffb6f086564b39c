#pragma once
// "概算工事費設定": the estimate conditions of a case (drilling, assembly,
// anchorage, base, the rate and price files, construction days,
// maintenance, relocation and scaffolding) with the case's anchors in two
// lists. The window shows a JoukenSession and forwards to it; an estimate
// asked for over the CAD link gets the reduced form.

#include "estimate/engine/settings/JoukenSession.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::estimate::forms {

class frmJouken : public QDialog {
    Q_OBJECT
public:
    frmJouken(QWidget* parent, RodoState& state, JoukenSession& session, MessageSink& sink);

    // Shows the form modally on copies of the record and lists: 1 after OK,
    // which alone writes the record and both lists back; 0 after キャンセル
    // or the close box.
    static std::int16_t ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, typCOND_CHOICE& condchoice,
                                 std::vector<typCOND_ANCLIST>& slope, std::vector<typCOND_ANCLIST>& retaining);

    std::int16_t Result() const { return result_; }

private:
    void buildControls();
    void load();
    void showList();
    void enableIsetuAshiba();
    void CmdOK_Click();
    void CmdIjikanri_Click();

    RodoState& state_;
    JoukenSession& session_;
    MessageSink& sink_;
    std::int16_t result_ = 0;

    QRadioButton* optDigPipe_[2] = {};
    QRadioButton* opAssemble_[2] = {};
    QRadioButton* optTeityaku_[2] = {};
    QRadioButton* optDaiza_[2] = {};
    QComboBox* cboChoice_[2] = {};
    QLabel* lblNothing_[2] = {};
    QGroupBox* frameBugaTanka_ = nullptr;
    QGroupBox* frameDay_ = nullptr;
    QGroupBox* frameIjikanri_ = nullptr;
    QGroupBox* frameIsetuAshiba_ = nullptr;
    QCheckBox* chkDayConstruct_ = nullptr;
    QPushButton* cmdDayConstruct_ = nullptr;
    QCheckBox* chkIjikanri_ = nullptr;
    QPushButton* cmdIjikanri_ = nullptr;
    QCheckBox* chkIsetu_ = nullptr;
    QCheckBox* chkAshiba_ = nullptr;
    QLabel* lblIsetu_[2] = {};
    QLabel* lblAshiba_[4] = {};
    widgets::NumberBox* imNIsetuEntyou_ = nullptr;
    widgets::NumberBox* imNAshibaHaba_ = nullptr;
    widgets::NumberBox* imNAshibaHikou_ = nullptr;
    QPushButton* optDispList_[2] = {};
    widgets::SpreadGrid* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace tarvek::estimate::forms
