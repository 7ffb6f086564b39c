#pragma once
// The library's progress window ("集計中"): a bar, the share done and an
// estimate of the time left (ProgressEstimate). Modeless; the work that
// shows it runs on and lets it repaint when it processes events. Escape
// closes it and sets the cancelled flag, which the work may read.
//
// Order of use: construct, SetShowRest, Start, SetPos after every step with
// the number of steps done, DestroyWindow. A window opens where the last
// one of the library was closed (kept in the shared estimate state).

#include "cad/slopecommands/engine/common/ProgressEstimate.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tarvek::cad::slope {

class CCalcProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCalcProgressDlg(ProgressEstimateShared& shared,
                              ProgressEstimate::Clock clock = &ProgressEstimate::SystemSeconds,
                              QWidget* parent = nullptr);
    ~CCalcProgressDlg() override;

    void SetShowRest(bool show);
    // Shows the window, runs SetMax(total) and, with pump 1, lets pending
    // events run once so that it is painted before the work starts.
    void Start(int total, int pump);
    // The bar runs from 0 to total (the whole int range); the count starts.
    void SetMax(int total);
    void SetPos(int pos);
    // Keeps the window's place for the next one and closes it.
    void DestroyWindow();

    bool cancelled() const { return cancelled_; }
    QString restText() const;
    QString percentText() const;
    QProgressBar* progressBar() const { return bar_; }

protected:
    void reject() override;

private:
    void keepPlace();

    ProgressEstimateShared& shared_;
    ProgressEstimate estimate_;
    QLabel* rest_;
    QProgressBar* bar_;
    QLabel* percent_;
    QPushButton* cancel_;
    bool cancelled_ = false;
};

} // namespace tarvek::cad::slope
