#pragma once
// "独立板の配置": the plate chosen in the host's part dialog (its name, read
// only) and the two pitches of the plate grid, mm at full size. It opens on
// the pitches kept in the settings and stores both back only on OK.
//
// A pitch must be a number above 0: at 0 the grid would never end and a
// negative one lays nothing; an empty or non-positive pitch gets a message
// once and the dialog stays open with that field in focus.

#include "cad/slopecommands/engine/cribframe/Com107.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <string_view>

class QLineEdit;
class QPushButton;

namespace tarvek::cad::slope {

class CT_Edit;

class CCom107_Dlg : public QDialog {
    Q_OBJECT
public:
    using Message = std::function<void(QWidget* parent, const QString& text)>;

    // The pitches from `settings`, which must outlive the dialog.
    explicit CCom107_Dlg(PlateLayoutSettings& settings, QWidget* parent = nullptr);
    ~CCom107_Dlg() override;

    // The plate's name: the path's last element, after "/" or "\".
    void SetPartName(std::string_view path);
    QString PartName() const;

    void accept() override;
    // Where refusals are shown (a warning box unless set).
    void SetMessage(Message message) { message_ = std::move(message); }

    QLineEdit* PartNameField() const { return name_; }
    CT_Edit* PitchHField() const { return pitchH_; }
    CT_Edit* PitchVField() const { return pitchV_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    bool CheckPitch(CT_Edit& field);

    PlateLayoutSettings& settings_;
    QLineEdit* name_ = nullptr;
    CT_Edit* pitchH_ = nullptr;
    CT_Edit* pitchV_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    Message message_;
};

// The plate dialog the command opens, over `parent` (which may go first:
// then over none).
class CCom107DialogWindows final : public PlateWindows {
public:
    explicit CCom107DialogWindows(QWidget* parent = nullptr) : parent_(parent) {}
    bool RunPlateDialog(PlateLayoutSettings& settings, const std::string& partPath) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace tarvek::cad::slope
