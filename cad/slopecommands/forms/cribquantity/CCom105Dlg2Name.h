#pragma once
// "名称変更": the name of a frame-length table. The caller sets the name
// before the run and reads it after OK.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarvek::cad::slope {

class CCom105Dlg2Name : public QDialog {
    Q_OBJECT
public:
    explicit CCom105Dlg2Name(QWidget* parent = nullptr);
    ~CCom105Dlg2Name() override;

    void SetName(const QString& name);
    QString Name() const;

    QLineEdit* NameField() const { return name_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QLineEdit* name_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tarvek::cad::slope
