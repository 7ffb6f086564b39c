#pragma once
// "印刷設定": whether the reports carry page numbers. The dialog edits only
// the flag it is given; the main window keeps it, hands it to the libraries
// and stores it in PrintSet.ini.

#include <QDialog>

#include <cstdint>

class QCheckBox;

namespace tarvek::mainreports::forms {

class DlgPrintSet : public QDialog {
    Q_OBJECT
public:
    explicit DlgPrintSet(QWidget* parent = nullptr);

    // Shows the dialog modally on `pageNumbers` (-1 on, 0 off). -1 after OK,
    // which writes the flag back; 0 after キャンセル or the close box, the
    // flag as it was passed.
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& pageNumbers);

    // The dialog's state, for ShowForm and the tests that drive it without
    // a modal loop.
    void Load(std::int16_t pageNumbers);
    std::int16_t PageNumbers() const { return pageNumbers_; }
    std::int16_t OkFlag() const { return ok_; }

private:
    void OKButton_Click();

    QCheckBox* chkPageNo_;
    std::int16_t pageNumbers_ = 0;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::mainreports::forms
