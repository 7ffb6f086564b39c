#pragma once
// A note of the tendon editor: where the plate dimensions and the head/nut
// diameters are used and where their first values come from. Read-only; its
// only button closes it.

#include <QDialog>

namespace tarvek::anchor::forms {

class DlgPlateNutComment : public QDialog {
    Q_OBJECT
public:
    explicit DlgPlateNutComment(QWidget* parent);

    static void ShowForm(QWidget* parent);
};

} // namespace tarvek::anchor::forms
