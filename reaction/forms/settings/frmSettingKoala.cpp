#include "reaction/forms/settings/frmSettingKoala.h"

#include "common/MessageSink.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"
#include "reaction/engine/SettingRules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

settings::KoalaFactorTable readKoalaTable(const widgets::SpreadGrid& grid)
{
    settings::KoalaFactorTable t;
    for (int c = 1; c <= 3; ++c) {
        if (!t.Ticked && grid.isChecked(c, 1))
            t.Ticked = c;
        if (const auto v = grid.number(c, 2))
            t.Factors[static_cast<std::size_t>(c - 1)] = static_cast<float>(*v);
    }
    return t;
}

} // namespace

std::int16_t frmSettingKoala::ShowForm(QWidget* parent, MessageSink& sink, typHanInf& rec)
{
    frmSettingKoala dialog(sink, rec, parent);
    dialog.exec();
    rec = dialog.Record();
    return dialog.Result();
}

frmSettingKoala::frmSettingKoala(MessageSink& sink, const typHanInf& rec, QWidget* parent)
    : QDialog(parent), sink_(sink), rec_(rec)
{
    setObjectName(QStringLiteral("frmSettingKoala"));
    setWindowTitle(QStringLiteral("詳細設定(コアラ受圧板)"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(new QLabel(
        QStringLiteral("クロス[組立型]は、受圧板設置の施工能力を横持ち運搬距離と斜面の勾配で補正します。"), frame));
    const char* const titles[] = {"横持ち運搬距離の補正係数　（クロス[組立型]）",
                                  "勾配による補正係数　（クロス[組立型]）"};
    const char* const names[] = {"spdUnpan", "spdKoubai"};
    const char* const heads[2][3] = {{"20m未満", "20m以上40m未満", "40m以上"},
                                     {"1 ： 1より緩い", "1 ： 1～0.8", "1 ： 0.8～"}};
    const bool assembled = rec_.Type_KAL[0] == 1;
    for (int t = 0; t < 2; ++t) {
        auto* box = new QGroupBox(QString::fromUtf8(titles[t]), frame);
        auto* boxLayout = new QVBoxLayout(box);
        auto* grid = new widgets::SpreadGrid(box);
        grid->setObjectName(QString::fromUtf8(names[t]));
        tables_[static_cast<std::size_t>(t)] = grid;
        grid->setMaxCols(3);
        grid->setMaxRows(2);
        widgets::CommonControl::SetSpreadStyle(*grid);
        grid->setText(0, 1, QStringLiteral("選択"));
        grid->setText(0, 2, QStringLiteral("補正係数"));
        for (int c = 1; c <= 3; ++c) {
            grid->setText(c, 0, QString::fromUtf8(heads[t][c - 1]));
            grid->setCellType(c, 1, widgets::CellType::CheckBox);
            grid->setNumberFormat(c, 2, 1, 0.1, 9.9);
        }
        grid->setMinimumHeight(80);
        boxLayout->addWidget(grid);
        frameLayout->addWidget(box);
        // One tick per table: a click ticks its column and clears the others.
        connect(grid, &widgets::SpreadGrid::buttonClicked, this, [grid](int col, int row) {
            if (row != 1)
                return;
            grid->setRedraw(false);
            for (int c = 1; c <= 3; ++c)
                grid->setChecked(c, 1, c == col);
            grid->setRedraw(true);
        });
        const int ticked = t == 0 ? rec_.intKoalaUnpanCheck : rec_.intKoalaKoubaiCheck;
        if (ticked >= 1 && ticked <= 3)
            grid->setChecked(ticked, 1, true);
        for (int c = 1; c <= 3; ++c)
            grid->setNumber(c, 2, t == 0 ? rec_.sngKoalaUnpan[c] : rec_.sngKoalaKoubai[c]);
        // The factors concern the assembled cross type only.
        if (!assembled) {
            widgets::CommonControl::SetInputEnabled(false, *grid);
            grid->setEnabled(false);
        }
    }
    layout->addWidget(frame);

    auto* groundFrame = new QGroupBox(QStringLiteral("受圧板設置面の土質"), this);
    auto* groundLayout = new QHBoxLayout(groundFrame);
    const char* const grounds[] = {"礫質土、砂および砂質土、粘性土", "軟岩Ⅰ・Ⅱ"};
    for (int i = 0; i < 2; ++i) {
        ground_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(grounds[i]), groundFrame);
        ground_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OpnDoshitu%1").arg(i));
        groundLayout->addWidget(ground_[static_cast<std::size_t>(i)]);
    }
    ground_[rec_.intKoalaDoshitu == 1 ? 1 : 0]->setChecked(true);
    layout->addWidget(groundFrame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmSettingKoala::PressOk);
    connect(cancel, &QPushButton::clicked, this, [this] {
        result_ = 0;
        reject();
    });
}

void frmSettingKoala::PressOk()
{
    const settings::KoalaFactorTable carrying = readKoalaTable(*tables_[0]);
    const settings::KoalaFactorTable gradient = readKoalaTable(*tables_[1]);
    if (const auto failure = settings::CheckKoalaSettings(carrying, gradient)) {
        Message message;
        message.text = *failure;
        message.icon = MessageIcon::Information;
        sink_.show(message);
        return;
    }
    settings::StoreKoalaSettings(rec_, carrying, gradient, ground_[0]->isChecked() ? 0 : 1);
    result_ = -1;
    accept();
}

} // namespace tarvek::reaction::forms
