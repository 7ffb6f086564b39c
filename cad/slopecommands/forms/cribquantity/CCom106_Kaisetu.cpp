/*
 * Builds an explanation window from fixed lines of text followed by one picture, handing each in
 * turn to the base window, which does the showing.
 */
#include "cad/slopecommands/forms/cribquantity/CCom106_Kaisetu.h"

#include "cad/slopecommands/forms/anchorplan/PlanExplanations.h"

#include <QLabel>
#include <QPixmap>

namespace tarvek::cad::slope {

QStringList Com106KaisetuLines()
{
    return {
        QStringLiteral("水切りコンクリート(体積)は、水切りコンクリート断面積×水切りコンクリート延長で算出します。"),
        QStringLiteral(
            "ここで、水切りコンクリートの延長は、横のり枠長(縦枠幅を含めない内々長さ)の総延長として算出するため、"),
        QStringLiteral("下図のように最上段の横枠には施工しない場合は、控除延長を入力して下さい。"),
        QStringLiteral("(下図の場合は控除延長①～⑤の合計値となります)"),
    };
}

CCom106_Kaisetu::CCom106_Kaisetu(const std::filesystem::path& folder, QWidget* parent)
    : widgets::ExplanationWindow(QString::fromUtf8(kCom106KaisetuCaption), parent)
{
    setObjectName(QStringLiteral("CCom106_Kaisetu"));
    for (const QString& line : Com106KaisetuLines())
        addText(line)->setObjectName(QStringLiteral("explanationText"));
    // QPixmap reports a file it cannot load by being null, not by an error, so the test below is
    // what leaves the picture out and figure_ null.
    const QPixmap picture(QString::fromStdString((folder / kCom106KaisetuPicture).string()));
    if (!picture.isNull())
        figure_ = addPicture(picture);
}

CCom106_Kaisetu::CCom106_Kaisetu(QWidget* parent) : CCom106_Kaisetu(PlanExplanationFolder(), parent) {}

} // namespace tarvek::cad::slope
