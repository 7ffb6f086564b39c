/*
 * Builds the explanation windows of the quantity calculation by form name and shows them modally.
 * The name selects the caption and the popup text; one form also gets a figure drawn here, another
 * a web link with the steps to follow, and the other two have nothing beyond the popup. Building
 * is separate from showing, so a window can be filled without entering its event loop.
 */
#include "main/quantity/forms/QuantityExplanations.h"

#include "common/forms/ExplanationContent.h"
#include "common/forms/QtMessageSink.h"
#include "common/forms/WebLink.h"
#include "platform/widgets/ExplanationWindow.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <utility>

namespace tarvek::quantity::forms {

namespace {

// The names serve three purposes: looking up the caption, naming the window object and choosing
// the popup text. Changing one here alone breaks the match with the comparisons in
// BuildQuantityExplanation.
constexpr std::array<std::pair<std::string_view, const char*>, 4> kCaptions{{
    {"DlgSuuryouInfo", "アンカー数量について"},
    {"DlgSuuryouIsetu", "移設工および足場工について"},
    {"DlgSuuryouLoss", "ロス率について"},
    {"DlgSuuryouReport", "計算書作成について"},
}};

// One anchor through the reaction body into the ground, with its lengths.
QPixmap AnchorFigure()
{
    // All coordinates are fixed pixels of this picture. The shapes and the dimension lines share
    // their x positions: 30 tendon end, 70 to 90 reaction body, 90 to 480 drilled hole, 330 start
    // of the bond part. Moving a shape means moving its dimensions as well.
    QPixmap picture(520, 230);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int y = 95;
    // ground and reaction body
    p.fillRect(QRect(70, 40, 20, 110), QColor(200, 200, 200));
    p.drawRect(QRect(70, 40, 20, 110));
    p.setPen(QPen(QColor(120, 90, 40), 2));
    p.drawLine(90, 20, 90, 170);
    // drilled hole, free part and bond part
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(90, y - 8, 390, 16));
    // The grey bond part is filled over the hole first and the thick tendon line is drawn after
    // it, otherwise the fill would cover the line.
    p.fillRect(QRect(330, y - 8, 150, 16), QColor(170, 170, 170));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(30, y, 480, y);
    p.setPen(QPen(Qt::black, 1));
    // Draws a dimension line at height at with a tick at both ends and its caption in a 16 pixel
    // box above. For at = 30 the box starts at y = 12; a value below 18 would start it above the
    // picture.
    const auto dim = [&p](int x1, int x2, int at, const QString& text) {
        p.drawLine(x1, at, x2, at);
        p.drawLine(x1, at - 4, x1, at + 4);
        p.drawLine(x2, at - 4, x2, at + 4);
        // A caption wider than its dimension (緊張余長) is centred on it and
        // drawn whole.
        p.drawText(QRect(x1, at - 18, x2 - x1, 16), Qt::AlignCenter | Qt::TextDontClip, text);
    };
    dim(30, 480, 30, QStringLiteral("全長（テンドン長）"));
    dim(30, 70, 130, QStringLiteral("緊張余長"));
    dim(70, 480, 150, QStringLiteral("アンカー長"));
    dim(70, 90, 175, QStringLiteral("厚さ"));
    dim(90, 480, 195, QStringLiteral("削孔長（削孔土質の合計）"));
    dim(70, 330, 220, QStringLiteral("自由長"));
    dim(330, 480, 220, QStringLiteral("アンカー体長"));
    return picture;
}

// The link label: blue, red under the mouse, opens the address.
class LinkLabel : public QLabel {
public:
    // The placeholder for an empty address is display text only; address_ stays empty and is what
    // a click passes on.
    LinkLabel(const QString& address, QWidget* parent) : QLabel(parent), address_(address)
    {
        setObjectName(QStringLiteral("LblHpAddress"));
        setText(address.isEmpty() ? QStringLiteral("（アドレス未設定）") : address);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        paint(Qt::blue);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent*) override { paint(Qt::red); }
    void leaveEvent(QEvent*) override { paint(Qt::blue); }
    // The sink is tied to the explanation window and its title, so messages from opening the link
    // belong to that window. The colour goes back to blue here without waiting for the mouse to
    // leave.
    void mouseReleaseEvent(QMouseEvent*) override
    {
        tarvek::forms::QtMessageSink sink(window(), window()->windowTitle());
        tarvek::forms::WebLink::Open(address_, sink);
        paint(Qt::blue);
    }

private:
    void paint(const QColor& colour)
    {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, colour);
        setPalette(pal);
    }
    QString address_;
};

} // namespace

QString QuantityExplanationCaption(std::string_view form)
{
    for (const auto& [name, caption] : kCaptions)
        if (name == form)
            return QString::fromUtf8(caption);
    return {};
}

std::unique_ptr<widgets::ExplanationWindow>
BuildQuantityExplanation(QWidget* parent, const std::filesystem::path& folder, std::string_view form)
{
    auto window = std::make_unique<widgets::ExplanationWindow>(QuantityExplanationCaption(form), parent);
    // A string_view need not end in a null character, so its length is passed along. The object
    // name must be set before addPopup, which takes it as the key.
    window->setObjectName(QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size())));
    const tarvek::forms::ExplanationContent content(folder);
    window->addPopup(content, window->objectName());
    if (form == "DlgSuuryouInfo") {
        window->addPicture(AnchorFigure());
    } else if (form == "DlgSuuryouReport") {
        QString error;
        const QString address = content.Links(error).quantityFormatUrl;
        // A non-empty error ends the window here: it keeps its popup text and the reason, and the
        // numbered steps, which depend on the link, are left out.
        if (!error.isEmpty()) {
            // The window says why its link is missing rather than pointing nowhere.
            window->addText(error);
            return window;
        }
        auto* link = new LinkLabel(address, window.get());
        window->addText(QStringLiteral("1."));
        // The link stands as its own line, then what it leads to.
        QLabel* place = window->addText(QString());
        if (QLayout* layout = place->parentWidget()->layout()) {
            // The empty label only marks the place in the layout. replaceWidget puts the link
            // there and hands back the old layout item, which the caller must delete; the label
            // itself is not deleted by the swap, so it goes separately.
            delete layout->replaceWidget(place, link);
            delete place;
        }
        window->addText(QStringLiteral(
            "　にアクセス\n（国土交通省　国土技術政策総合研究所　総合技術政策研究センター　建設システム課　HP）"));
        window->addText(QStringLiteral(
            "2.  「４　数量集計表様式（案）」およびその先の「17：斜面対策」を選択し、Excelファイルをダウンロード\n"
            "　　（Excelファイルは圧縮されているので、解凍が必要）"));
        window->addText(QStringLiteral("3.  "
                                       "Excelファイルの「法面工」シートを選択し、レベル3(種別)の「アンカー工("
                                       "プレキャストコンクリート板)」を参照"));
    }
    return window;
}

void ShowQuantityExplanation(QWidget* parent, const std::filesystem::path& folder, std::string_view form)
{
    // The pointer owns the window, which is destroyed when exec has returned and the function
    // ends.
    auto window = BuildQuantityExplanation(parent, folder, form);
    window->exec();
}

} // namespace tarvek::quantity::forms
