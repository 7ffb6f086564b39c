/*
 * Builds the load-sharing group and the uniform-load formulas for one of two frame sets, and shows
 * the working record in them. A click on a beam-length option writes the record and calls Show,
 * because the figure depends on that choice; a click on a formula only writes, as nothing else on
 * the page follows from it. The beam-length frames and buttons are created for set 1 alone and
 * stay null otherwise, so code that uses them must test the set first.
 */
#include "reaction/forms/settings/SettingLoadPage.h"

#include "platform/widgets/FlatButton.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/settings/SettingFigures.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

// The constructor leaves the options unchecked and the figure without a picture; Show has to be
// called afterwards to bring in the record. Any set other than 1 gets the fixed length texts.
SettingLoadPage::SettingLoadPage(SettingSession& session, SettingPartners& partners, int set, QWidget* parent)
    : QWidget(parent), session_(session), set_(set)
{
    auto* layout = new QVBoxLayout(this);
    auto* share = new QGroupBox(QStringLiteral("アンカー１本あたりの荷重分担"), this);
    auto* shareLayout = new QGridLayout(share);
    figure_ = new LoadSharingFigure(share);
    figure_->setObjectName(QStringLiteral("PicLoadSharing%1").arg(set));
    if (set == 1) {
        const char* const lhCaptions[] = {"縦梁の全長で均等配分", "スパンで均等配分"};
        const char* const lwCaptions[] = {"横梁の全長で均等配分", "スパンで均等配分"};
        // Qt makes radio buttons exclusive among those with the same parent. Separate frames for
        // lh and lw therefore keep the two choices independent; in one common frame, picking a
        // length for lh would clear the one for lw.
        lhFrame_ = new QGroupBox(QStringLiteral("縦梁長さ"), share);
        lwFrame_ = new QGroupBox(QStringLiteral("横梁長さ"), share);
        auto* lhLayout = new QGridLayout(lhFrame_);
        auto* lwLayout = new QGridLayout(lwFrame_);
        for (int i = 0; i < 2; ++i) {
            lh_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(lhCaptions[i]), lhFrame_);
            lh_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optTypeLh%1").arg(i));
            lw_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(lwCaptions[i]), lwFrame_);
            lw_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optTypeLw%1").arg(i));
            lhLayout->addWidget(lh_[static_cast<std::size_t>(i)], i, 0);
            lwLayout->addWidget(lw_[static_cast<std::size_t>(i)], i, 0);
            // The index is the stored value: 0 divides the whole beam length by the number of
            // anchors, 1 takes the anchor span. Calling Show from here cannot loop, because
            // setChecked does not emit clicked.
            connect(lh_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
                session_.Rec.Type_lh = static_cast<std::int16_t>(i);
                Show();
            });
            connect(lw_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
                session_.Rec.Type_lw = static_cast<std::int16_t>(i);
                Show();
            });
        }
        lhLayout->addWidget(new QLabel(QStringLiteral("lh ＝ 縦梁の全長 / アンカー数 (張出し長を考慮)"), lhFrame_), 0,
                            1);
        lhLayout->addWidget(new QLabel(QStringLiteral("lh ＝ アンカーの縦スパン長"), lhFrame_), 1, 1);
        lwLayout->addWidget(new QLabel(QStringLiteral("lw ＝ 横梁の全長 / アンカー数 (張出し長を考慮)"), lwFrame_), 0,
                            1);
        lwLayout->addWidget(new QLabel(QStringLiteral("lw ＝ アンカーの横スパン長"), lwFrame_), 1, 1);
        shareLayout->addWidget(lhFrame_, 0, 0);
        shareLayout->addWidget(lwFrame_, 1, 0);
    } else {
        shareLayout->addWidget(new QLabel(QStringLiteral("縦梁長さ　：　lh ＝ 反力体の縦長"), share), 0, 0);
        shareLayout->addWidget(new QLabel(QStringLiteral("横梁長さ　：　lw ＝ 反力体の横長"), share), 1, 0);
    }
    shareLayout->addWidget(figure_, 0, 1, 2, 1);
    layout->addWidget(share);

    auto* formulaFrame = new QGroupBox(QStringLiteral("等分布荷重の算出式"), this);
    auto* formulaLayout = new QGridLayout(formulaFrame);
    for (int i = 0; i < 4; ++i) {
        // The position in the option table is the value kept in Type_w, so reordering the table
        // would change the meaning of stored records.
        auto* option = new QRadioButton(QString::fromUtf8(settings::kUniformLoadOptions[static_cast<std::size_t>(i)]),
                                        formulaFrame);
        option->setObjectName(QStringLiteral("optSayouKajuu%1_%2").arg(set).arg(i));
        formulas_[static_cast<std::size_t>(i)] = option;
        auto* text =
            new QLabel(QString::fromUtf8(settings::kUniformLoadFormulas[static_cast<std::size_t>(i)]), formulaFrame);
        formulaTexts_[static_cast<std::size_t>(i)] = text;
        // Options 0 and 1 on the left, 2 and 3 on the right.
        const int column = i < 2 ? 0 : 2;
        // Each option has its formula text in the row below. Option 1 lands in rows 2 and 3 of
        // column 0, option 2 in rows 0 and 1 of column 2, and option 3 in rows 2 and 3 of column
        // 2.
        formulaLayout->addWidget(option, (i % 2) * 2, column);
        formulaLayout->addWidget(text, (i % 2) * 2 + 1, column);
        connect(option, &QRadioButton::clicked, this,
                [this, i] { session_.Rec.Type_w = static_cast<std::int16_t>(i); });
    }
    auto* explanation = new widgets::FlatButton(QStringLiteral("解説"), formulaFrame);
    // This name counts from 0 while the figure's name counts from 1: set 1 has TvFlatBtnToubunpu0
    // beside PicLoadSharing1.
    explanation->setObjectName(QStringLiteral("TvFlatBtnToubunpu%1").arg(set - 1));
    formulaLayout->addWidget(explanation, 0, 3);
    connect(explanation, &widgets::FlatButton::clicked, this,
            [this, &partners] { partners.ShowExplanation(window(), SettingExplanation::UniformLoad); });
    layout->addWidget(formulaFrame);
    layout->addStretch();
}

// Safe to repeat after each change: it reads the record and touches only widgets.
void SettingLoadPage::Show()
{
    const typHanInf& rec = session_.Rec;
    const settings::BeamLengthEnabling e = settings::BeamLengthEnablingFor(rec.Buntan);
    if (set_ == 1) {
        lhFrame_->setEnabled(e.Vertical);
        lwFrame_->setEnabled(e.Horizontal);
        // Values other than 0 and 1 leave the buttons as they are and never reach the array index.
        if (rec.Type_lh == 0 || rec.Type_lh == 1)
            lh_[static_cast<std::size_t>(rec.Type_lh)]->setChecked(true);
        if (rec.Type_lw == 0 || rec.Type_lw == 1)
            lw_[static_cast<std::size_t>(rec.Type_lw)]->setChecked(true);
    }
    if (rec.Type_w >= 0 && rec.Type_w <= 3)
        formulas_[static_cast<std::size_t>(rec.Type_w)]->setChecked(true);
    // Formula 2 is left out, so it stays selectable even when Buntan rules out the others. Only
    // the enabling changes here, not Type_w.
    for (int i : {0, 1, 3}) {
        formulas_[static_cast<std::size_t>(i)]->setEnabled(e.AllFormulas);
        formulaTexts_[static_cast<std::size_t>(i)]->setEnabled(e.AllFormulas);
    }
    // The lookup may yield no picture, or one that belongs to the other set. In both cases the
    // figure keeps what it had.
    if (const auto picture = settings::LoadSharingPictureFor(rec.Type_Han, rec.Type_lh, rec.Type_lw);
        picture && picture->List == set_) {
        figure_->setPicture(picture->Picture);
        // Outside set 1 the choice is always 1 and 1, so the lengths stored for the crib frames do
        // not affect the figure of the blocks.
        figure_->setChoice(set_ == 1 ? rec.Type_lh : 1, set_ == 1 ? rec.Type_lw : 1);
    }
}

} // namespace tarvek::reaction::forms
