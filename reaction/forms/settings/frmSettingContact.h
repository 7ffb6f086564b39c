#pragma once
// "連絡先": whom to contact about a precast product (product, supplier or
// association, address, telephone, fax, web page, e-mail), read only.

#include <QDialog>

#include <cstdint>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

class frmSettingContact : public QDialog {
    Q_OBJECT
public:
    static void ShowForm(QWidget* parent, std::int16_t hanType);

    frmSettingContact(std::int16_t hanType, QWidget* parent = nullptr);
    widgets::SpreadGrid& Table() { return *table_; }

private:
    widgets::SpreadGrid* table_;
};

} // namespace tarvek::reaction::forms
