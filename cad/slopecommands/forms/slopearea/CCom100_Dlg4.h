#pragma once
// "ﾌﾞﾛｯｸ追加": asks for a block name, when the slope-area dialog adds a
// block and, titled "ﾌﾞﾛｯｸ名の変更", when the settings dialog renames one.
// The name is taken as typed, trimmed of blanks at its ends; the empty name
// is accepted, one the block text file cannot hold (a character CP932
// lacks) is refused and the dialog stays open.

#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarvek::cad::slope {

inline constexpr const char* kCom100Dlg4Caption = "ﾌﾞﾛｯｸ追加";
inline constexpr const char* kCom100RenameCaption = "ﾌﾞﾛｯｸ名の変更";

class CCom100_Dlg4 : public QDialog {
    Q_OBJECT
public:
    explicit CCom100_Dlg4(QWidget* parent = nullptr);
    ~CCom100_Dlg4() override;

    // Before the dialog runs: a caption instead of "ﾌﾞﾛｯｸ追加" (empty keeps
    // it) and the name shown.
    void SetCaption(const QString& caption);
    void SetBlockName(const QString& name);
    // After OK: the name entered.
    QString GetBlockName() const { return name_; }

    void accept() override;
    void SetMessage(SlopeAreaMessage message) { message_ = std::move(message); }

    QLineEdit* NameField() const { return field_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QString name_;
    QLineEdit* field_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    SlopeAreaMessage message_ = DefaultSlopeAreaMessage();
};

} // namespace tarvek::cad::slope
