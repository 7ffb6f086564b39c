// Draws the figure of the crib-frame report's bending-capacity sheet (our own
// schematic drawing, with the symbols the sheet's text uses):
//   HanData/BMP/Report  RptN15S.bmp: the beam section b with its tension bars
//                       As at the depth d, the strains over the depth (ε'cu at
//                       the top, εs at the bars, the neutral axis at x) and
//                       the equivalent stress block k1･f'cd over β･x, whose
//                       force C' stands k2･x below the top, d－k2･x above the
//                       bars' force T ＝ As･fyd.
// 800 x 400 pixels, 8-bit run-length compressed bitmap, and the SVG beside
// it ("RptN15S.bmp.svg") that the printed report draws as vectors.
//
// Run once by hand when the drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_crib_bending_figure.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_crib_bending_figure && QT_QPA_PLATFORM=offscreen /tmp/draw_crib_bending_figure data/HanData

#include "report_figure_drawing.h"

#include <QDir>
#include <QGuiApplication>

namespace {

using figures::text;

constexpr int kWidth = 800;
constexpr int kHeight = 400;

const QColor kConcrete(215, 215, 215);
const QColor kBlock(185, 185, 185);
const QColor kEdge(40, 40, 40);

// The heights of the drawing: the top fibre, the neutral axis at x, the
// bars at d and the foot of the section; the stress block is β･x deep
// (β = 0.8 drawn) and its force stands at half its depth (k2･x).
constexpr double kTop = 60;
constexpr double kAxis = 150;
constexpr double kBars = 300;
constexpr double kFoot = 340;
constexpr double kBlockFoot = kTop + 0.8 * (kAxis - kTop);
constexpr double kForce = (kTop + kBlockFoot) / 2;

void arrowHead(QPainter& p, QPointF tip, double dir)
{
    QPolygonF head;
    head << tip << QPointF(tip.x() - dir * 12, tip.y() - 5) << QPointF(tip.x() - dir * 12, tip.y() + 5);
    p.setPen(QPen(kEdge, 1.2));
    p.setBrush(kEdge);
    p.drawPolygon(head);
}

// A vertical dimension line with its label on the left of it.
void dimensionLeft(QPainter& p, double x, double y1, double y2, const QString& label)
{
    figures::dimension(p, QPointF(x, y1), QPointF(x, y2), QString(), {0, 0});
    text(p, QRectF(x - 70, (y1 + y2) / 2 - 12, 64, 24), label, 18, Qt::AlignRight | Qt::AlignVCenter);
}

void bending(QPainter& p)
{
    // The section b with its bars As at d.
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(70, kTop, 130, kFoot - kTop));
    p.setBrush(kEdge);
    for (const double x : {100.0, 135.0, 170.0})
        p.drawEllipse(QPointF(x, kBars), 8, 8);
    figures::dimension(p, QPointF(70, 36), QPointF(200, 36), QStringLiteral("b"), {30, 0, true});
    dimensionLeft(p, 48, kTop, kBars, QStringLiteral("d"));
    text(p, QRectF(105, kBars + 12, 60, 24), QStringLiteral("As"));

    // The neutral axis at x under the top, across the three parts.
    p.setPen(QPen(kEdge, 1, Qt::DashLine));
    p.drawLine(QPointF(40, kAxis), QPointF(790, kAxis));
    text(p, QRectF(715, kAxis - 28, 70, 24), QStringLiteral("中立軸"));

    // The strains, straight over the depth: ε'cu at the top, zero at the
    // axis, εs at the bars.
    const double strainAt = 360;
    const double topStrain = 60;
    const double barStrain = strainAt - topStrain * (kBars - kAxis) / (kAxis - kTop);
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(strainAt, kTop - 10), QPointF(strainAt, kFoot));
    p.drawLine(QPointF(strainAt, kTop), QPointF(strainAt + topStrain, kTop));
    p.drawLine(QPointF(strainAt + topStrain, kTop), QPointF(barStrain, kBars));
    p.drawLine(QPointF(barStrain, kBars), QPointF(strainAt, kBars));
    text(p, QRectF(strainAt + topStrain - 40, kTop - 34, 80, 24), QStringLiteral("ε'cu"));
    text(p, QRectF(barStrain - 40, kBars + 6, 80, 24), QStringLiteral("εs"));
    figures::dimension(p, QPointF(448, kTop), QPointF(448, kAxis), QStringLiteral("x"), {0, 30});

    // The stress block k1･f'cd over β･x and the forces C' and T with the
    // arm d－k2･x between them.
    const double stressAt = 540;
    const double block = 90;
    p.setPen(QPen(kEdge, 1.5));
    p.drawLine(QPointF(stressAt, kTop - 10), QPointF(stressAt, kFoot));
    p.setBrush(kBlock);
    p.drawRect(QRectF(stressAt, kTop, block, kBlockFoot - kTop));
    text(p, QRectF(stressAt - 10, kTop - 34, block + 20, 24), QStringLiteral("k1･f'cd"));
    dimensionLeft(p, stressAt - 10, kTop, kBlockFoot, QStringLiteral("β･x"));
    const double arm = 700;
    p.setPen(QPen(kEdge, 1.5));
    p.drawLine(QPointF(arm, kForce), QPointF(stressAt + block + 4, kForce));
    arrowHead(p, QPointF(stressAt + block + 4, kForce), -1);
    text(p, QRectF(stressAt + block + 10, kForce - 28, 60, 24), QStringLiteral("C'"));
    p.setPen(QPen(kEdge, 1.5));
    p.drawLine(QPointF(stressAt, kBars), QPointF(arm - 4, kBars));
    arrowHead(p, QPointF(arm - 4, kBars), 1);
    text(p, QRectF(stressAt, kBars + 6, 150, 24), QStringLiteral("T ＝ As･fyd"));
    p.setPen(QPen(kEdge, 1, Qt::DotLine));
    p.drawLine(QPointF(arm, kForce), QPointF(arm + 10, kForce));
    figures::dimension(p, QPointF(arm + 10, kForce), QPointF(arm + 10, kBars), QStringLiteral("d－k2･x"), {0, 80});

    text(p, QRectF(70, 368, 130, 26), QStringLiteral("断面"), 18);
    text(p, QRectF(strainAt - 80, 368, 160, 26), QStringLiteral("ひずみ"), 18);
    text(p, QRectF(stressAt - 40, 368, 200, 26), QStringLiteral("応力"), 18);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <HanData folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/BMP/Report");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/RptN15S.bmp");
    const QImage indexed = figures::render(kWidth, kHeight, bending);
    if (!figures::saveBitmap(path, indexed) || !figures::saveVector(path, kWidth, kHeight, bending))
        return 1;
    return 0;
}
