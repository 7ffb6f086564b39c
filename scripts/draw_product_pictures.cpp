// Draws the product pictures of the comparison workbook into data/HanData/BMP
// (our own schematic drawings, named as the comparison looks them up): a
// plan of the bearing body with the anchor head in its middle and the
// body's name under it. 8-bit bitmaps, 240 x 170 pixels.
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_product_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o
//   /tmp/draw_product_pictures && QT_QPA_PLATFORM=offscreen /tmp/draw_product_pictures data/HanData/BMP

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

const QColor kConcrete(200, 200, 200);
const QColor kEdge(60, 60, 60);
// An accent colour for the GRASP bars, the AS edge strips and the letters of mark; bodies are
// filled with kConcrete.
const QColor kSteel(90, 120, 170);
const QColor kHead(40, 40, 40);

// The centre shared by bodies, lines and head. It sits above the middle of the 170 pixel height to
// leave room for the caption, whose box starts at y = 145, so a body may reach less than 70 pixels
// down from here. The largest reach in the table is 62, which ends at y = 137.
constexpr double kCx = 120.0;
constexpr double kCy = 75.0;

using Shape = std::function<void(QPainter&)>;

// Leaves its pen and brush set on the painter, so whatever is drawn after it must choose its own.
// The 2 pixel pen is centred on the outline and adds 1 pixel outside the given size.
void body(QPainter& p, const QPainterPath& outline, const QColor& fill = kConcrete)
{
    p.setPen(QPen(kEdge, 2));
    p.setBrush(fill);
    p.drawPath(outline);
}

// Called by save after the picture's own drawing, so that its 26 pixel square, x 107 to 133 and y
// 62 to 88, covers the ribs and diagonals that cross the centre.
void head(QPainter& p)
{
    p.setPen(QPen(kHead, 1.5));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(kCx - 13, kCy - 13, 26, 26));
    p.setBrush(kHead);
    p.drawEllipse(QPointF(kCx, kCy), 6, 6);
}

// `arm` is measured from the centre to the tip, `width` is the full width of an arm: cross(60, 34)
// joins the rectangles 120 x 34 at (60, 58) and 34 x 120 at (103, 15).
QPainterPath cross(double arm, double width)
{
    QPainterPath path;
    path.addRect(QRectF(kCx - arm, kCy - width / 2, 2 * arm, width));
    path.addRect(QRectF(kCx - width / 2, kCy - arm, width, 2 * arm));
    // Merges the two rectangles into one outline. Without it the overlap would count twice under
    // the path's odd-even fill and stay empty, and the inner edges would be drawn.
    return path.simplified();
}

QPainterPath square(double half)
{
    QPainterPath path;
    path.addRect(QRectF(kCx - half, kCy - half, 2 * half, 2 * half));
    return path;
}

// A square whose corners are cut back: between a square and a cross.
QPainterPath semiSquare(double half, double cut)
{
    // Twelve points clockwise from the top edge, with a square notch of side `cut` at each corner.
    // With half 55 and cut 18 the top edge is 2 * (55 - 18) = 74 long. `cut` must stay between 0
    // and `half`, or the outline crosses itself.
    QPolygonF poly;
    poly << QPointF(kCx - half + cut, kCy - half) << QPointF(kCx + half - cut, kCy - half)
         << QPointF(kCx + half - cut, kCy - half + cut) << QPointF(kCx + half, kCy - half + cut)
         << QPointF(kCx + half, kCy + half - cut) << QPointF(kCx + half - cut, kCy + half - cut)
         << QPointF(kCx + half - cut, kCy + half) << QPointF(kCx - half + cut, kCy + half)
         << QPointF(kCx - half + cut, kCy + half - cut) << QPointF(kCx - half, kCy + half - cut)
         << QPointF(kCx - half, kCy - half + cut) << QPointF(kCx - half + cut, kCy - half + cut);
    QPainterPath path;
    path.addPolygon(poly);
    // addPolygon leaves the path open; closing it gives the last edge its pen line too.
    path.closeSubpath();
    return path;
}

// A regular polygon, or a star when `inner` is above 0: the points are then doubled and the odd
// ones lie on the inner radius. regular(4, 62, 0.0, 28) gives 8 points 45 degrees apart, with tips
// at the top, right, bottom and left.
QPainterPath regular(int sides, double radius, double turn = 0.0, double inner = 0.0)
{
    QPolygonF poly;
    const int points = inner > 0.0 ? 2 * sides : sides;
    for (int i = 0; i < points; ++i) {
        const double r = (inner > 0.0 && i % 2 == 1) ? inner : radius;
        // In radians. Subtracting pi / 2 puts the first point at the top, and since y grows
        // downwards the points run clockwise. The octagon's turn of pi / 8 is half a step, which
        // brings a flat side to the top instead of a corner.
        const double a = turn + 2.0 * std::numbers::pi * i / points - std::numbers::pi / 2;
        poly << QPointF(kCx + r * std::cos(a), kCy + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// Nothing is clipped to the body, so `half` has to match the body's own half size for the lines to
// end at its edge.
void ribs(QPainter& p, double half)
{
    p.setPen(QPen(kEdge, 1, Qt::DashLine));
    p.drawLine(QPointF(kCx - half, kCy), QPointF(kCx + half, kCy));
    p.drawLine(QPointF(kCx, kCy - half), QPointF(kCx, kCy + half));
}

// Runs to the corners of a square of the same `half`; on a cross the lines would leave the body.
void diagonals(QPainter& p, double half)
{
    p.setPen(QPen(kEdge, 1, Qt::DashLine));
    p.drawLine(QPointF(kCx - half, kCy - half), QPointF(kCx + half, kCy + half));
    p.drawLine(QPointF(kCx - half, kCy + half), QPointF(kCx + half, kCy - half));
}

// The text box starts at (140, 95), just clear of the head's lower right corner. The bold font
// stays set on the painter.
void mark(QPainter& p, const QString& text)
{
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kSteel);
    p.drawText(QRectF(kCx + 20, kCy + 20, 40, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
}

bool save(const QString& folder, const QString& name, const QString& caption, const Shape& draw)
{
    // Painted in 32-bit colour because QPainter cannot draw on an indexed image; the reduction to
    // 8 bits follows below.
    QImage image(240, 170, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is converted.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        head(p);
        QFont f = p.font();
        f.setPixelSize(13);
        // Undoes the bold that mark may have left, so that captions look alike.
        f.setBold(false);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 145, 240, 22), Qt::AlignCenter, caption);
    }
    // Threshold mode takes the nearest colour instead of scattering dots, which keeps the flat
    // fills even.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QString path = folder + QLatin1Char('/') + name;
    // The folder must exist already, as saving does not create it.
    if (!indexed.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before text is drawn, since Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_product_pictures FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // These factories return closures that copy the sizes, because the parameters are gone by the
    // time save runs the drawing.
    const auto crossBody = [](double arm, double width) { return [=](QPainter& p) { body(p, cross(arm, width)); }; };
    const auto squareBody = [](double half) {
        return [=](QPainter& p) {
            body(p, square(half));
            diagonals(p, half);
        };
    };
    const auto semiBody = [](double half, double cut) { return [=](QPainter& p) { body(p, semiSquare(half, cut)); }; };
    // Both strings are UTF-8 and are decoded in the loop below. `file` includes the extension and
    // must be unique, or a later picture would overwrite an earlier one.
    struct Picture {
        const char* file;
        const char* caption;
        Shape draw;
    };
    const Picture pictures[] = {
        {"GRASP.bmp", "GRASP 受圧板",
         [](QPainter& p) {
             body(p, square(55));
             p.setPen(QPen(kSteel, 3));
             for (double d : {-35.0, 35.0}) {
                 p.drawLine(QPointF(kCx + d, kCy - 55), QPointF(kCx + d, kCy + 55));
                 p.drawLine(QPointF(kCx - 55, kCy + d), QPointF(kCx + 55, kCy + d));
             }
         }},
        {"PCクロス.bmp", "PC クロス型", crossBody(60, 34)},
        {"PCセミスクエア.bmp", "PC セミスクエア型", semiBody(55, 18)},
        {"PCスクエア.bmp", "PC スクエア型", squareBody(55)},
        {"PUCクロス.bmp", "PUC クロス型", crossBody(58, 30)},
        {"PUCセミスクエア.bmp", "PUC セミスクエア型", semiBody(52, 16)},
        {"PUCスクエア.bmp", "PUC スクエア型", squareBody(52)},
        {"FITN型.bmp", "FIT N型",
         [](QPainter& p) {
             body(p, square(52));
             ribs(p, 52);
         }},
        {"FITWEB型.bmp", "FIT WEB型",
         [](QPainter& p) {
             body(p, square(52));
             ribs(p, 52);
             diagonals(p, 52);
         }},
        {"FFUクロス.bmp", "FFU クロス型", crossBody(60, 32)},
        {"FFUスクエア.bmp", "FFU スクエア型", squareBody(54)},
        {"FFUスクエアRF.bmp", "FFU スクエア型 RF",
         [](QPainter& p) {
             body(p, square(54));
             diagonals(p, 54);
             mark(p, QStringLiteral("RF"));
         }},
        {"FFUスクエアFRC.bmp", "FFU スクエア型 FRC",
         [](QPainter& p) {
             body(p, square(54));
             diagonals(p, 54);
             mark(p, QStringLiteral("FRC"));
         }},
        {"KTBクロス.bmp", "KTB クロス型", crossBody(60, 28)},
        {"KTBセミスクエア.bmp", "KTB セミスクエア型", semiBody(54, 20)},
        {"KTBスクエア.bmp", "KTB スクエア型", squareBody(54)},
        {"KTBオクト.bmp", "KTB オクト型", [](QPainter& p) { body(p, regular(8, 60, std::numbers::pi / 8)); }},
        {"ACRクロス.bmp", "ACR クロス型", crossBody(58, 36)},
        {"ACRセミスクエア.bmp", "ACR セミスクエア型", semiBody(54, 14)},
        {"GETポリゴン.bmp", "GET ポリゴン型", [](QPainter& p) { body(p, regular(6, 60)); }},
        {"GETスター.bmp", "GET スター型", [](QPainter& p) { body(p, regular(4, 62, 0.0, 28)); }},
        {"KALクロス.bmp", "KAL クロス型", crossBody(60, 30)},
        {"KALクロス組立.bmp", "KAL クロス型（組立）",
         [](QPainter& p) {
             body(p, cross(60, 30));
             p.setPen(QPen(kEdge, 2));
             // The joints lie at half the arm width, 30 / 2 = 15, where the side arms meet the
             // upright. The merged outline of cross has no edge there, so they are drawn
             // separately, 2 pixels clear of the head.
             p.drawLine(QPointF(kCx - 15, kCy - 15), QPointF(kCx - 15, kCy + 15));
             p.drawLine(QPointF(kCx + 15, kCy - 15), QPointF(kCx + 15, kCy + 15));
         }},
        {"KALセミスクエア.bmp", "KAL セミスクエア型", semiBody(54, 18)},
        {"RCCクロス.bmp", "RCC クロス型", crossBody(60, 26)},
        {"RCCスクエア.bmp", "RCC スクエア型", squareBody(53)},
        {"KITクロス.bmp", "KIT クロス型", crossBody(58, 34)},
        {"KITセミスクエア.bmp", "KIT セミスクエア型", semiBody(53, 15)},
        {"DSCD.bmp", "DSC D型",
         [](QPainter& p) {
             QPainterPath disc;
             disc.addEllipse(QPointF(kCx, kCy), 58, 58);
             body(p, disc);
         }},
        {"DSCDS.bmp", "DSC DS型",
         [](QPainter& p) {
             QPainterPath disc;
             disc.addEllipse(QPointF(kCx, kCy), 58, 58);
             body(p, disc);
             p.setPen(QPen(kEdge, 1, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             // The corners are 38 * sqrt 2, about 53.7, from the centre and so stay inside the
             // disc of radius 58.
             p.drawRect(QRectF(kCx - 38, kCy - 38, 76, 76));
         }},
        {"アンカーパネル.bmp", "アンカーパネル",
         [](QPainter& p) {
             QPainterPath panel;
             panel.addRect(QRectF(kCx - 90, kCy - 48, 180, 96));
             body(p, panel);
             p.setPen(QPen(kEdge, 1, Qt::DashLine));
             p.drawLine(QPointF(kCx - 90, kCy), QPointF(kCx + 90, kCy));
         }},
        {"AS.bmp", "AS 受圧板",
         [](QPainter& p) {
             body(p, square(50));
             p.setPen(QPen(kSteel, 4));
             p.drawLine(QPointF(kCx - 50, kCy - 50), QPointF(kCx + 50, kCy - 50));
             p.drawLine(QPointF(kCx - 50, kCy + 50), QPointF(kCx + 50, kCy + 50));
         }},
        {"ASRCクロス.bmp", "ASRC クロス型", crossBody(60, 32)},
        {"ASRCスクエア.bmp", "ASRC スクエア型", squareBody(54)},
        {"ESCONクロス.bmp", "ESCON クロス型", crossBody(58, 30)},
        {"ESCONセミスクエア.bmp", "ESCON セミスクエア型", semiBody(53, 17)},
        // hollow bodies: the dashed lines are the webs of the hollow
        {"クロースビーム.bmp", "クロースビーム",
         [=](QPainter& p) {
             // Builds the closure and runs it at once, so the body is down before the ribs go over
             // it.
             crossBody(60, 30)(p);
             ribs(p, 60);
         }},
        {"KKE.bmp", "KKE スクエア型",
         [=](QPainter& p) {
             squareBody(56)(p);
             ribs(p, 56);
         }},
        {"DCRクロス.bmp", "DCR クロス型", crossBody(60, 30)},
        {"DCRセミスクエア.bmp", "DCR セミスクエア型", semiBody(54, 18)},
        {"DCRスクエア.bmp", "DCR スクエア型", squareBody(54)},
        {"DCRスクエアミニ.bmp", "DCR スクエアミニ型", squareBody(40)},
    };
    // A failed picture does not stop the rest; one failure is enough for exit code 1, while 2 is
    // kept for wrong arguments.
    int failed = 0;
    for (const Picture& picture : pictures) {
        if (!save(out, QString::fromUtf8(picture.file), QString::fromUtf8(picture.caption), picture.draw)) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
