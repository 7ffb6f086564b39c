#pragma once
// The GRASP standard members: the standard RC plate and steel plate sizes
// (fixed texts) and the lower base plates of the database, one row per
// drilling class. OK writes the lower base plates' names and sides back
// through the library; opened read only it has no OK and writes nothing.

#include <QDialog>

class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class frmNijiGRASP2 : public QDialog {
    Q_OBJECT
public:
    // Modal; true when OK saved the lower base plates.
    static bool ShowForm(QWidget* parent, clsHanryoku& lib, bool isChange);

    frmNijiGRASP2(clsHanryoku& lib, bool isChange, QWidget* parent = nullptr);

private:
    void fill();
    void ok();

    clsHanryoku& lib_;
    QWidget* frame_;
    widgets::SpreadGrid* standard_;
    widgets::SpreadGrid* lower_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace tarvek::reaction::forms
