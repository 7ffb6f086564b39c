#include "main/section/forms/DlgTisouColor.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "main/data/ShellSettingsFiles.h"
#include "platform/widgets/VbColor.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::section {

DlgTisouColor::DlgTisouColor(shell::ShellSettingsFiles& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), edit_(settings.Values().AnchorColors)
{
    setObjectName(QStringLiteral("DlgTisouColor"));
    setWindowTitle(QStringLiteral("地層の配色設定"));
    setFont(tarvek::forms::DialogFont());
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("色の部分をダブルクリックすると色の変更ができます。"), this));

    auto* frame = new QGroupBox(QStringLiteral("配色"), this);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < kSoilClassColourCount; ++i) {
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QStringLiteral("picColor_%1").arg(i));
        swatch->setFixedSize(40, 20);
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        swatch->installEventFilter(this);
        swatches_[static_cast<std::size_t>(i)] = swatch;
        const int column = i < 5 ? 0 : 2;
        const int row = i < 5 ? i : i - 5;
        grid->addWidget(swatch, row, column);
        grid->addWidget(new QLabel(tarvek::forms::qs(kSoilClassColourCaptions[static_cast<std::size_t>(i)]), this), row,
                        column + 1);
    }
    layout->addWidget(frame);

    auto buttons = tarvek::forms::MakeOkCancelRow(this);
    auto* defaults = new QPushButton(QStringLiteral("初期値に戻す"), this);
    defaults->setObjectName(QStringLiteral("cmdDefault"));
    buttons.row->insertWidget(0, defaults);
    layout->addLayout(buttons.row);
    connect(defaults, &QPushButton::clicked, this, [this] {
        edit_.SetDefaultColors(shell::kDefaultAnchorColors);
        paintSwatches();
    });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { onOk(); });
    layout->setSizeConstraint(QLayout::SetFixedSize);
    paintSwatches();
}

void DlgTisouColor::paintSwatches()
{
    for (int i = 0; i < kSoilClassColourCount; ++i) {
        QLabel* swatch = swatches_[static_cast<std::size_t>(i)];
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, widgets::fromVbColor(static_cast<std::uint32_t>(edit_.Swatch(i))));
        swatch->setPalette(p);
    }
}

void DlgTisouColor::EditSwatch(int index)
{
    chooser_.setColor(edit_.Swatch(index));
    chooser_.setCustomColor(0, edit_.Swatch(index));
    if (chooser_.Show(this, TvColorDialog::kRgbInit | TvColorDialog::kFullOpen)) {
        edit_.SetSwatch(index, chooser_.Color());
        paintSwatches();
    }
}

bool DlgTisouColor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < kSoilClassColourCount; ++i) {
            if (watched == swatches_[static_cast<std::size_t>(i)]) {
                EditSwatch(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DlgTisouColor::onOk()
{
    settings_.Values().AnchorColors = edit_.Colours();
    settings_.WriteColorIni();
    okFlag_ = -1;
    accept();
}

int DlgTisouColor::ShowForm()
{
    okFlag_ = 0;
    exec();
    return okFlag_;
}

} // namespace tarvek::section
