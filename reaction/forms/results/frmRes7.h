#pragma once
// "鉄筋の変更": the size and count of the tension bars and, with double
// reinforcement, of the compression bars of one ticked result row. A count
// of 0 lets the arrangement find the count again.

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

class frmRes7 : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally on the four values and writes the dialog's
    // values back in every case; -1 after OK, 0 otherwise.
    static std::int16_t ShowForm(QWidget* parent, const std::vector<std::string>& rebarNames, bool doubleKind,
                                 std::int16_t& tensionSize, std::int16_t& tensionCount, std::int16_t& compressionSize,
                                 std::int16_t& compressionCount);

    frmRes7(const std::vector<std::string>& rebarNames, bool doubleKind, QWidget* parent = nullptr);
    void setValues(std::int16_t tensionSize, std::int16_t tensionCount, std::int16_t compressionSize,
                   std::int16_t compressionCount);

    std::int16_t TensionSize() const { return sizes_[0]; }
    std::int16_t CompressionSize() const { return sizes_[1]; }
    std::int16_t TensionCount() const { return counts_[0]; }
    std::int16_t CompressionCount() const { return counts_[1]; }
    std::int16_t OkFlag() const { return ok_; }

private:
    void spdChanged(int col, int row);

    widgets::SpreadGrid* spd1_;
    std::int16_t sizes_[2]{};
    std::int16_t counts_[2]{};
    std::int16_t ok_ = 0;
};

} // namespace tarvek::reaction::forms
