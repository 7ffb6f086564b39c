#include "main/shell/forms/frmSplash.h"

#include "common/forms/QtText.h"
#include "main/shell/engine/VersionTexts.h"
#include "main/shell/forms/ProgramTitle.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace tarvek::shell {

namespace {

// 7500 x 6000 twips.
constexpr int kWidth = 500;
constexpr int kHeight = 400;

QPixmap SplashPicture()
{
    QPixmap picture(kWidth, kHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(24, 62, 112));
    sky.setColorAt(1.0, QColor(118, 168, 214));
    painter.fillRect(picture.rect(), sky);

    // A slope with its row of anchors, the program's subject.
    QPolygon slope;
    slope << QPoint(0, kHeight) << QPoint(0, 250) << QPoint(kWidth, 330) << QPoint(kWidth, kHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 120, 72));
    painter.drawPolygon(slope);
    painter.setPen(QPen(QColor(230, 230, 230), 3));
    for (int x = 60; x < kWidth; x += 90) {
        const int y = 250 + (x * 80) / kWidth;
        painter.drawLine(x, y, x + 30, y + 50);
        painter.fillRect(x - 6, y - 6, 12, 12, QColor(230, 230, 230));
    }

    painter.setPen(Qt::white);
    QFont name = QApplication::font();
    name.setPointSize(26);
    name.setBold(true);
    painter.setFont(name);
    painter.drawText(QRect(0, 70, kWidth, 60), Qt::AlignCenter, ProgramTitle());
    QFont version = QApplication::font();
    version.setPointSize(13);
    painter.setFont(version);
    painter.drawText(QRect(0, 140, kWidth, 30), Qt::AlignCenter, forms::qs(VersionLabel(BuildVersion())));
    return picture;
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(kWidth, kHeight);
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(0, 0, kWidth, kHeight);
    image1_->setPixmap(SplashPicture());
}

void frmSplash::ShowWhileStarting()
{
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    QApplication::processEvents();
}

} // namespace tarvek::shell
