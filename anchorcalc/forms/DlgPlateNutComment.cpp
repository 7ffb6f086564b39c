/*
 * Builds a small note window: the texts of one constant table become a column of labels in a boxed
 * frame, with a close button below. Nothing is read from or handed back to the caller; the static
 * entry point runs the dialog modally and drops its result, so closing by button or by Escape
 * comes to the same.
 */
#include "anchorcalc/forms/DlgPlateNutComment.h"

#include "common/forms/FormKit.h"
#include "common/forms/WindowGeometry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

namespace {

// One entry becomes one label. The position counts as well as the text, because the constructor
// puts the paragraph gap by index; a line added to the first paragraph has to move that test too.
const char* const kLines[] = {
    "　プレート寸法（u,t,C）およびヘッド・ナット径（D2）は、現場打ち反力体の支圧応力度や",
    "プレート計算で使用します。（平板ブロック、連続板は、仮想梁幅の設定でも使用）",
    "　初期登録の寸法は、アンカーメーカーのカタログ値になります。",
    "　カタログの寸法は、標準削孔径による箱抜き径および所定のコンクリート（モルタル）",
    "強度から定められております。",
};

} // namespace

DlgPlateNutComment::DlgPlateNutComment(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgPlateNutComment"));
    setWindowTitle(QStringLiteral("プレート寸法、ヘッド・ナット径について"));
    setFont(tarvek::forms::DialogFont());

    auto* layout = new QVBoxLayout(this);
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    auto* lines = new QVBoxLayout(shape);
    int i = 0;
    for (const char* text : kLines) {
        auto* label = new QLabel(QString::fromUtf8(text), shape);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i++));
        lines->addWidget(label);
        // The first paragraph ends after the second line.
        if (i == 2) {
            lines->addSpacing(label->sizeHint().height() / 2);
        }
    }
    layout->addWidget(shape);

    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("OKButton"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, objectName());
}

void DlgPlateNutComment::ShowForm(QWidget* parent)
{
    DlgPlateNutComment dialog(parent);
    dialog.exec();
}

} // namespace tarvek::anchor::forms
