/*
 * Builds one page of model and beam choices and keeps it in step with the session's record. A
 * click on a radio button or its picture goes to chooseModel, which changes the record through the
 * session and emits modelChanged; the page does not redraw itself after a change but relies on the
 * listener to call Show. The buttons are wired to clicked, which setChecked does not emit, so
 * showing the record starts no new edit.
 */
#include "reaction/forms/settings/SettingModelPage.h"

#include "reaction/engine/SettingSession.h"
#include "reaction/forms/settings/SettingFigures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

SettingModelPage::SettingModelPage(SettingSession& session, int set, QWidget* parent)
    : QWidget(parent), session_(session), set_(set)
{
    auto* layout = new QVBoxLayout(this);
    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("FrameKouzou%1").arg(set));
    auto* grid = new QGridLayout(frame_);
    const char* const captions[] = {"アンカー打設位置を支点とする方法", "弾性床上の梁とする方法"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(captions[i]), frame_);
        option->setObjectName(QStringLiteral("optKouzou%1_%2").arg(set).arg(i));
        models_[static_cast<std::size_t>(i)] = option;
        auto* figure =
            new ModelFigure(i == 0 ? ModelFigure::Kind::Supports : ModelFigure::Kind::ElasticFoundation, frame_);
        // The picture numbers run on across the two sets: set 1 gives PicKouzou0 and PicKouzou1,
        // set 2 gives PicKouzou2 and PicKouzou3.
        figure->setObjectName(QStringLiteral("PicKouzou%1").arg((set - 1) * 2 + i));
        figures_[static_cast<std::size_t>(i)] = figure;
        grid->addWidget(option, 0, i);
        grid->addWidget(figure, 1, i);
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseModel(i); });
        connect(figure, &ModelFigure::clicked, this, [this, i] { chooseModel(i); });
    }
    // Radio buttons exclude one another among siblings of one parent, so this inner box keeps the
    // beam choice independent of the model choice in frame_.
    beamsFrame_ = new QGroupBox(QStringLiteral("計算する梁"), frame_);
    beamsFrame_->setObjectName(QStringLiteral("FrameBuntan%1").arg(set));
    auto* beamsLayout = new QHBoxLayout(beamsFrame_);
    const char* const beamCaptions[] = {"縦・横", "縦のみ", "横のみ"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(beamCaptions[i]), beamsFrame_);
        option->setObjectName(QStringLiteral("optKajuuBuntan%1_%2").arg(set).arg(i));
        beams_[static_cast<std::size_t>(i)] = option;
        beamsLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            settings::ChooseBeamsToCompute(session_.Rec, static_cast<std::int16_t>(i));
            emit modelChanged();
        });
    }
    grid->addWidget(beamsFrame_, 2, 0, 1, 2);
    layout->addWidget(frame_);
    layout->addStretch();
}

void SettingModelPage::chooseModel(int kouzou)
{
    // Choosing the current model again just redraws this page from the record; the session's rule
    // does not run a second time and no signal goes out.
    if (kouzou == session_.Rec.Kouzou) {
        Show();
        return;
    }
    session_.ChooseStructuralModel(static_cast<std::int16_t>(kouzou));
    emit modelChanged();
}

void SettingModelPage::Show()
{
    const typHanInf& rec = session_.Rec;
    frame_->setTitle(QString::fromStdString(settings::StructuralModelCaption(rec.Type_Han)));
    // The range test guards the array index: with any other stored value the buttons keep the
    // state they had.
    if (rec.Kouzou == 0 || rec.Kouzou == 1) {
        QSignalBlocker block(models_[static_cast<std::size_t>(rec.Kouzou)]);
        models_[static_cast<std::size_t>(rec.Kouzou)]->setChecked(true);
    }
    // The pictures of the chosen model show unchanged, the other ones faded.
    figures_[0]->setFaded(rec.Kouzou != 0);
    figures_[1]->setFaded(rec.Kouzou == 0);
    beamsFrame_->setVisible(rec.Kouzou != 1);
    if (rec.Buntan >= 0 && rec.Buntan <= 2)
        beams_[static_cast<std::size_t>(rec.Buntan)]->setChecked(true);
}

} // namespace tarvek::reaction::forms
