#pragma once
// A progress window that records what an operation shows on it and presses
// cancel at a chosen check, standing in for the host's window.

#include "platform/cadcore/ProgressDlg.h"

#include <string>
#include <vector>

namespace tarvek::cad::test_support {

class RecordingProgress : public CProgressDlg {
public:
    // cancelAtCheck 0 never cancels; k > 0 answers 1 from the k-th check on.
    explicit RecordingProgress(int cancelAtCheck = 0) : cancelAtCheck_(cancelAtCheck) {}

    int Create() override
    {
        ++created;
        return 1;
    }
    void SetRange(int lower, int upper) override
    {
        rangeLower = lower;
        rangeUpper = upper;
    }
    void SetStep(int s) override { step = s; }
    void SetPos(int pos) override { positions.push_back(pos); }
    void SetStatus(const std::string& status) override { statuses.push_back(status); }
    int CheckCancelButton() override
    {
        ++checks;
        return cancelAtCheck_ > 0 && checks >= cancelAtCheck_ ? 1 : 0;
    }

    int created = 0;
    int rangeLower = 0;
    int rangeUpper = 0;
    int step = 0;
    int checks = 0;
    std::vector<int> positions;
    std::vector<std::string> statuses;

private:
    int cancelAtCheck_;
};

} // namespace tarvek::cad::test_support
