#pragma once
// The overview of a precast product on the body-type page: picture, the
// ranges of design load, thickness and weight of its sub-types, four feature
// lines and a note, the link to the product's page and the buttons
// "規格一覧" and "連絡先". Everything shown comes from the product table.

#include <QGroupBox>
#include <QString>

#include <filesystem>
#include <map>
#include <string>

class QLabel;
class QFrame;
class QPushButton;
class QCursor;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

// The product page addresses of the link label (links.json "productPages",
// one key per product, shared by the pairs that open one page) and the name
// of the web service the label shows.
struct ProductLinks {
    QString ServiceName;
    std::map<std::string, QString> Pages;
    // The address of a product's key; empty when none is set up.
    QString AddressOf(const std::string& key) const;
};
// Reads links.json of the explanations folder; a missing or damaged file
// gives no addresses (every link panel stays hidden).
ProductLinks ReadProductLinks(const std::filesystem::path& explanationsFolder);

class ProductOverviewPanel : public QGroupBox {
    Q_OBJECT
public:
    // pictureFolder: the BMP folder of the library's data folder.
    ProductOverviewPanel(std::filesystem::path pictureFolder, ProductLinks links, QWidget* parent = nullptr);

    // The pointer over the link label (the program's hand icon when it has one).
    void SetLinkCursor(const QCursor& cursor);

    // Rebuilds the panel for a product (5..23) with its stored sub-type
    // (-1 none); the option caption names it in the frame caption.
    void Refresh(std::int16_t hanType, std::int16_t subType, const QString& optionCaption);
    // Only the picture, for a sub-type choice.
    void ShowPicture(std::int16_t hanType, std::int16_t subType);

    // The address the link label opens (empty: the panel is hidden).
    const QString& PageAddress() const { return address_; }
    // The picture file on show (empty: the box is cleared).
    const QString& PictureFile() const { return pictureFile_; }

signals:
    void linkClicked();
    void catalogueClicked();
    void contactClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::filesystem::path pictureFolder_;
    ProductLinks links_;
    QString address_;
    QString pictureFile_;
    QLabel* picture_;
    widgets::SpreadGrid* table_;
    QLabel* features_[5];
    QFrame* linkFrame_;
    QLabel* linkLabel_;
    QFrame* linkLine_;
};

} // namespace tarvek::reaction::forms
