#pragma once
// "地質設定": after a slope-stability section was imported, the user gives
// each of the file's strata (stratum and soil name as the file names them,
// with its colour) the drilling soil class that the cost estimate uses.

#include "main/section/engine/QuelstabImport.h"

#include <QDialog>

#include <cstdint>
#include <vector>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::section {

class frmQuelstabRead : public QDialog {
    Q_OBJECT
public:
    // At most 20 rows are shown.
    explicit frmQuelstabRead(const std::vector<QuelstabGeologyRow>& rows, QWidget* parent = nullptr);

    // Shows the dialog modally: -1 after OK, else 0.
    int ShowForm();

    // The soil class (0 "未設定" .. 10) chosen in each row, read on OK.
    const std::vector<std::int16_t>& ChosenClasses() const { return chosen_; }

    widgets::SpreadGrid* Grid() const { return grid_; }

private:
    void onOk();

    widgets::SpreadGrid* grid_;
    int rowCount_;
    std::vector<std::int16_t> chosen_;
    int okFlag_ = 0;
};

} // namespace tarvek::section
