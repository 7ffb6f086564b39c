#include "main/section/forms/CoordinateFlowChart.h"

#include "platform/widgets/FlatButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvek::section {

namespace {

constexpr const char* kFlowCaptions[4] = {"座標入力", "のり面指定", "自動計算 (配置条件)", "概算工事費結果一覧"};
constexpr const char* kReturnCaptions[3] = {"アンカー設定に戻ります", "反力体設定に戻ります",
                                            "概算工事費設定に戻ります"};

} // namespace

CoordinateFlowChart::CoordinateFlowChart(QWidget* parent) : QWidget(parent)
{
    using widgets::FlatButton;
    auto* grid = new QGridLayout(this);
    auto* start = new QLabel(QStringLiteral("<<自動計算開始>>"), this);
    grid->addWidget(start, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* b = new FlatButton(QString::fromUtf8(kFlowCaptions[i]), this);
        b->setObjectName(QStringLiteral("TvFBFlow%1").arg(i));
        b->setBorderColor(QColor(0, 0, 128));
        b->setMinimumHeight(30);
        connect(b, &QAbstractButton::clicked, this, [this, i] { emit flowClicked(i); });
        grid->addWidget(b, i + 1, 0);
        commands_.push_back(b);
    }
    auto* tavikFile = new FlatButton(QStringLiteral("データ互換"), this);
    tavikFile->setObjectName("TvFBTavikFile");
    connect(tavikFile, &QAbstractButton::clicked, this, &CoordinateFlowChart::exchangeRequested);
    auto* strataButton = new FlatButton(QStringLiteral("地層認識"), this);
    strataButton->setObjectName("TvFBTisouNinshiki");
    connect(strataButton, &QAbstractButton::clicked, this, &CoordinateFlowChart::strataRequested);
    auto* dataSave = new QPushButton(QStringLiteral("データの保存"), this);
    dataSave->setObjectName("CmdDataSave");
    connect(dataSave, &QPushButton::clicked, this, &CoordinateFlowChart::saveRequested);
    grid->addWidget(tavikFile, 1, 1);
    grid->addWidget(strataButton, 2, 1);
    grid->addWidget(dataSave, 3, 1);
    commands_.insert(commands_.end(), {tavikFile, strataButton, dataSave});
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(QString::fromUtf8(kReturnCaptions[k]), this);
        b->setObjectName(QStringLiteral("Command%1").arg(23 + k));
        connect(b, &QPushButton::clicked, this, [this, k] { emit returnRequested(k + 1); });
        grid->addWidget(b, 5 + k, 0, 1, 2);
        commands_.push_back(b);
    }
}

} // namespace tarvek::section
