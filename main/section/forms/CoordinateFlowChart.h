#pragma once
// The flow chart of the automatic-calculation window: the four flow buttons
// under "<<自動計算開始>>", "データ互換", "地層認識", "データの保存" and the
// three buttons back to the settings. The window decides what each means;
// the chart only says which was pressed.

#include <QWidget>

#include <vector>

namespace tarvek::section {

class CoordinateFlowChart : public QWidget {
    Q_OBJECT
public:
    explicit CoordinateFlowChart(QWidget* parent);

    // The buttons the window's lock switches.
    const std::vector<QWidget*>& Commands() const { return commands_; }

signals:
    void flowClicked(int index);
    void exchangeRequested();
    void strataRequested();
    void saveRequested();
    // Back to the anchor (1), reaction-body (2) or cost (3) settings.
    void returnRequested(int kind);

private:
    std::vector<QWidget*> commands_;
};

} // namespace tarvek::section
