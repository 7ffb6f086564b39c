#include "cad/slopecommands/forms/anchorplan/PlanExplanations.h"

#include "common/forms/ExplanationContent.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadhost/engine/ProgramServices.h"
#include "platform/widgets/ExplanationWindow.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::forms::ExplanationBlock;
using ::tarvek::forms::ExplanationContent;

using Kind = ExplanationBlock::Kind;

QLabel* planExplanationText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("explanationText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    return label;
}

// The picture of a block; nullptr when its file is missing (pictures are
// installation resources: the texts still explain).
QLabel* planExplanationPicture(const ExplanationContent& content, const ExplanationBlock& block, QWidget* parent)
{
    const QPixmap picture(QString::fromStdString(content.PicturePath(block.text).string()));
    if (picture.isNull()) {
        return nullptr;
    }
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("explanationFigure"));
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

bool planExplanationShaped(const QList<ExplanationBlock>& blocks, std::initializer_list<Kind> kinds)
{
    if (blocks.size() != static_cast<qsizetype>(kinds.size())) {
        return false;
    }
    qsizetype i = 0;
    for (const Kind kind : kinds) {
        if (blocks[i++].kind != kind) {
            return false;
        }
    }
    return true;
}

// 規格一覧表: the introduction, the four formulas beside their figure, the
// rest of the steps.
void planExplanationItiran(widgets::ExplanationWindow& window, const ExplanationContent& content,
                           const QList<ExplanationBlock>& blocks)
{
    window.addText(blocks[0].text)->setObjectName(QStringLiteral("explanationText"));
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* formulas = planExplanationText(blocks[1].text, row);
    formulas->setIndent(24);
    layout->addWidget(formulas, 0, Qt::AlignVCenter);
    if (QLabel* figure = planExplanationPicture(content, blocks[2], row)) {
        layout->addWidget(figure);
    }
    layout->addStretch(1);
    window.addWidget(row);
    window.addText(blocks[3].text)->setObjectName(QStringLiteral("explanationText"));
}

// 補間方法について: the steps on the left, the layout plan with its caption
// on the right.
void planExplanationHokan(widgets::ExplanationWindow& window, const ExplanationContent& content,
                          const QList<ExplanationBlock>& blocks)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(planExplanationText(blocks[0].text, row), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    if (QLabel* figure = planExplanationPicture(content, blocks[1], row)) {
        right->addWidget(figure);
    }
    auto* caption = new QLabel(blocks[2].text, row);
    caption->setObjectName(QStringLiteral("figureCaption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignCenter);
    QFont font = caption->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Normal);
    caption->setFont(font);
    right->addWidget(caption);
    right->addStretch(1);
    layout->addLayout(right);
    window.addWidget(row);
}

} // namespace

QString PlanExplanationCaption(PlanExplanation which)
{
    return which == PlanExplanation::Hokan ? QStringLiteral("補間方法について") : QStringLiteral("操作方法");
}

QString PlanExplanationId(PlanExplanation which)
{
    switch (which) {
    case PlanExplanation::Haichi:
        return QStringLiteral("CCom120_KaisetuHaitiDlg");
    case PlanExplanation::Itiran:
        return QStringLiteral("CCom120_KaisetuItiranDlg");
    case PlanExplanation::Hokan:
        break;
    }
    return QStringLiteral("CCom120_KaisetuHokanDlg");
}

std::filesystem::path PlanExplanationFolder()
{
    try {
        return ExplanationContent::FolderOf(_GetSystemFilePath());
    } catch (const CadError&) {
        return {};
    }
}

std::unique_ptr<widgets::ExplanationWindow> BuildPlanExplanation(PlanExplanation which,
                                                                 const std::filesystem::path& folder, QWidget* parent)
{
    auto window = std::make_unique<widgets::ExplanationWindow>(PlanExplanationCaption(which), parent);
    const QString id = PlanExplanationId(which);
    window->setObjectName(id);
    const ExplanationContent content(folder);
    QString error;
    const auto blocks = content.Popup(id, error);
    if (!blocks) {
        window->addText(error);
        return window;
    }
    if (which == PlanExplanation::Itiran &&
        planExplanationShaped(*blocks, {Kind::Text, Kind::Text, Kind::Picture, Kind::Text})) {
        planExplanationItiran(*window, content, *blocks);
    } else if (which == PlanExplanation::Hokan &&
               planExplanationShaped(*blocks, {Kind::Text, Kind::Picture, Kind::Text})) {
        planExplanationHokan(*window, content, *blocks);
    } else {
        // A corrected file of another shape is shown block under block.
        window->addPopup(content, id, [](QLabel& label) { label.setObjectName(QStringLiteral("explanationText")); });
    }
    return window;
}

void ShowPlanExplanation(PlanExplanation which, QWidget* parent)
{
    BuildPlanExplanation(which, PlanExplanationFolder(), parent)->exec();
}

} // namespace tarvek::cad::slope
