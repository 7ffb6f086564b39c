#include "reaction/forms/settings/ProductOverviewPanel.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/ProductTable.h"

#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

QString overviewText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

QString ProductLinks::AddressOf(const std::string& key) const
{
    if (key.empty())
        return {};
    const auto it = Pages.find(key);
    return it == Pages.end() ? QString() : it->second;
}

ProductLinks ReadProductLinks(const std::filesystem::path& explanationsFolder)
{
    ProductLinks links;
    QFile file(QString::fromStdString((explanationsFolder / "links.json").string()));
    if (!file.open(QIODevice::ReadOnly))
        return links;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return links;
    const QJsonObject root = doc.object();
    links.ServiceName = root.value(QStringLiteral("portalServiceName")).toString();
    const QJsonObject pages = root.value(QStringLiteral("productPages")).toObject();
    for (auto it = pages.begin(); it != pages.end(); ++it)
        links.Pages[it.key().toStdString()] = it.value().toString().trimmed();
    return links;
}

ProductOverviewPanel::ProductOverviewPanel(std::filesystem::path pictureFolder, ProductLinks links, QWidget* parent)
    : QGroupBox(parent), pictureFolder_(std::move(pictureFolder)), links_(std::move(links))
{
    setObjectName(QStringLiteral("NijiFrame"));
    auto* layout = new QGridLayout(this);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("PicFrame"));
    picture_->setFixedSize(200, 150);
    picture_->setScaledContents(true);
    picture_->setFrameShape(QFrame::Box);
    layout->addWidget(picture_, 0, 0, 2, 1);

    table_ = new widgets::SpreadGrid(this);
    table_->setObjectName(QStringLiteral("SprdTypeTable"));
    table_->setMaxCols(3);
    table_->setMaxRows(4);
    widgets::CommonControl::SetSpreadStyle(*table_);
    table_->setText(1, 0, QStringLiteral("設計荷重(kN)"));
    table_->setText(2, 0, QStringLiteral("製品厚さ(mm)"));
    table_->setText(3, 0, QStringLiteral("参考重量(kg)"));
    table_->setProtect(true);
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 4; ++r)
            table_->setLocked(c, r, true);
    }
    table_->setMinimumHeight(120);
    layout->addWidget(table_, 0, 1);

    auto* featureBox = new QVBoxLayout;
    featureBox->addWidget(new QLabel(QStringLiteral("- 特長 -"), this));
    for (int i = 0; i < 5; ++i) {
        features_[i] = new QLabel(this);
        features_[i]->setObjectName(QStringLiteral("LblTokutyou%1").arg(i + 1));
        featureBox->addWidget(features_[i]);
    }
    layout->addLayout(featureBox, 1, 1);

    linkFrame_ = new QFrame(this);
    linkFrame_->setObjectName(QStringLiteral("FrameHpAddress"));
    auto* linkLayout = new QVBoxLayout(linkFrame_);
    linkLabel_ = new QLabel(links_.ServiceName, linkFrame_);
    linkLabel_->setObjectName(QStringLiteral("LblHpAddress"));
    linkLabel_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    linkLine_ = new QFrame(linkFrame_);
    linkLine_->setObjectName(QStringLiteral("LineHpAddress"));
    linkLine_->setFrameShape(QFrame::HLine);
    linkLine_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    linkLine_->hide();
    linkLayout->addWidget(linkLabel_);
    linkLayout->addWidget(linkLine_);
    linkLabel_->setCursor(Qt::PointingHandCursor);
    linkLabel_->installEventFilter(this);
    linkFrame_->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    auto* kikaku = new QPushButton(QStringLiteral("規格一覧"), this);
    kikaku->setObjectName(QStringLiteral("CmdKikaku"));
    auto* contact = new QPushButton(QStringLiteral("連絡先"), this);
    contact->setObjectName(QStringLiteral("CmdContact"));
    buttons->addWidget(linkFrame_);
    buttons->addStretch();
    buttons->addWidget(kikaku);
    buttons->addWidget(contact);
    layout->addLayout(buttons, 2, 0, 1, 2);
    connect(kikaku, &QPushButton::clicked, this, &ProductOverviewPanel::catalogueClicked);
    connect(contact, &QPushButton::clicked, this, &ProductOverviewPanel::contactClicked);
}

void ProductOverviewPanel::SetLinkCursor(const QCursor& cursor)
{
    linkLabel_->setCursor(cursor);
}

void ProductOverviewPanel::Refresh(std::int16_t hanType, std::int16_t subType, const QString& optionCaption)
{
    setTitle(QStringLiteral("概要 (") + optionCaption + QStringLiteral(")"));
    static const char* const kDefaultHeads[] = {"クロス", "セミスクエア", "スクエア", "-"};
    for (int r = 1; r <= 4; ++r) {
        table_->setText(0, r, QString::fromUtf8(kDefaultHeads[r - 1]));
        if (r == 4) {
            for (int c = 1; c <= 3; ++c)
                table_->setText(c, r, QStringLiteral("-"));
        }
    }
    const ProductDescription& p = ProductDescriptionOf(hanType);
    for (std::size_t i = 0; i < p.Ranges.size() && i < 4; ++i) {
        const int r = static_cast<int>(i) + 1;
        table_->setText(0, r, overviewText(p.Ranges[i].Heading));
        table_->setText(1, r, overviewText(p.Ranges[i].Load));
        table_->setText(2, r, overviewText(p.Ranges[i].Thickness));
        table_->setText(3, r, overviewText(p.Ranges[i].Weight));
    }
    // The ranges differ by product: the columns follow their texts.
    table_->fitColumnsToTexts();
    for (int i = 0; i < 4; ++i)
        features_[i]->setText(overviewText(p.Features[static_cast<std::size_t>(i)]));
    features_[4]->setText(overviewText(p.Note));
    ShowPicture(hanType, subType);
    address_ = links_.AddressOf(p.LinkKey);
    // A product without a page, or one whose address is not set up, offers no link.
    linkFrame_->setVisible(!address_.isEmpty());
}

void ProductOverviewPanel::ShowPicture(std::int16_t hanType, std::int16_t subType)
{
    const std::string file = ProductPictureFile(hanType, subType);
    pictureFile_ = overviewText(file);
    QPixmap pixmap;
    if (!file.empty())
        pixmap.load(QString::fromStdString((pictureFolder_ / std::filesystem::u8path(file)).string()));
    // A missing file leaves the box empty.
    if (pixmap.isNull())
        picture_->clear();
    else
        picture_->setPixmap(pixmap);
}

bool ProductOverviewPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == linkLabel_) {
        if (event->type() == QEvent::Enter) {
            linkLine_->show();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            emit linkClicked();
            return true;
        }
    } else if (watched == linkFrame_ && event->type() == QEvent::Leave) {
        linkLine_->hide();
    } else if (watched == linkFrame_ && event->type() == QEvent::Enter && !linkLabel_->underMouse()) {
        linkLine_->hide();
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace tarvek::reaction::forms
