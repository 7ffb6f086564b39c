#pragma once
// The data-exchange chooser "データ互換": read or save the common terrain
// file, import a slope-stability section, or export the drawing to CAD. It
// only answers which; the command (section/engine/TerrainExchange) runs it.

#include <QDialog>

class QPushButton;

namespace tarvek::section {

class DlgXML : public QDialog {
    Q_OBJECT
public:
    explicit DlgXML(QWidget* parent = nullptr);

    // Shows the dialog modally with its top-left corner at (left, top) twips
    // and returns the choice: 0 read, 1 save, 2 Quelstab, 3 CAD, -1 closed.
    int ShowForm(double left, double top);

    // The choice of the last showing (-1 until a button was pressed).
    int Choice() const { return choice_; }

    QPushButton* CmdQuelstab() const { return cmdQuelstab_; }
    QPushButton* CmdDROVA5() const { return cmdDrova5_; }
    QPushButton* CmdXML(int index) const { return index == 0 ? cmdRead_ : cmdSave_; }
    QPushButton* CmdClose() const { return cmdClose_; }

private:
    void choose(int choice);

    int choice_ = -1;
    QPushButton* cmdQuelstab_;
    QPushButton* cmdDrova5_;
    QPushButton* cmdRead_;
    QPushButton* cmdSave_;
    QPushButton* cmdClose_;
};

} // namespace tarvek::section
