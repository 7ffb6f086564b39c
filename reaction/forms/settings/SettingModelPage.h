#pragma once
// The pages "構造ﾓﾃﾞﾙ" (frame set 1 for crib frames and the continuous plate,
// set 2 for the blocks): the structural model and the beams to compute. The
// two sets edit the same fields; after every choice the dialog shows the
// record again on both (Show).

#include <QWidget>

#include <array>

class QGroupBox;
class QRadioButton;

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class ModelFigure;

class SettingModelPage : public QWidget {
    Q_OBJECT
public:
    // set: 1 or 2.
    SettingModelPage(SettingSession& session, int set, QWidget* parent = nullptr);

    // Shows the record's model and beams, the frame caption of the body type
    // and the pictures of the chosen model.
    void Show();

signals:
    // The model or the beams changed: the other pages and the tabs follow.
    void modelChanged();

private:
    void chooseModel(int kouzou);

    SettingSession& session_;
    int set_;
    QGroupBox* frame_;
    std::array<QRadioButton*, 2> models_{};
    std::array<ModelFigure*, 2> figures_{};
    QGroupBox* beamsFrame_;
    std::array<QRadioButton*, 3> beams_{};
};

} // namespace tarvek::reaction::forms
