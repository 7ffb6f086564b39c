#include "reaction/forms/lookup/frmHakonuki.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/QtText.h"
#include "common/vb.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SheetGrid.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/BoxOutTable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

// The figure beside the table: a pipe set into the body around the anchor,
// its outer diameter marked D1.
QPixmap boxOutFigure()
{
    QPixmap picture(180, 150);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(10, 40, 160, 80); // the body
    p.setBrush(Qt::white);
    p.drawRect(65, 40, 50, 80); // the box-out pipe
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(90, 34, 90, 140); // the anchor
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(65, 28, 115, 28);
    p.drawLine(65, 22, 65, 40);
    p.drawLine(115, 22, 115, 40);
    p.drawText(QRect(65, 4, 50, 18), Qt::AlignCenter, QStringLiteral("D1"));
    return picture;
}

} // namespace

bool frmHakonuki::ShowForm(QWidget* parent, const std::filesystem::path& dataFolder, MessageSink& sink, float& D1,
                           bool isChange)
{
    frmHakonuki dialog(dataFolder, sink, isChange, parent);
    dialog.exec();
    if (dialog.Confirmed())
        D1 = dialog.Diameter();
    return dialog.Confirmed();
}

frmHakonuki::frmHakonuki(const std::filesystem::path& dataFolder, MessageSink& sink, bool isChange, QWidget* parent)
    : QDialog(parent), dataFolder_(dataFolder), sink_(sink), isChange_(isChange)
{
    setObjectName(QStringLiteral("frmHakonuki"));
    setWindowTitle(isChange ? QStringLiteral("アンカー箱抜径の設定") : QStringLiteral("アンカー箱抜径の参考"));
    auto* top = new QVBoxLayout(this);

    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("CmbType"));
    for (const BoxOutPipeType& t : kBoxOutPipeTypes)
        type_->addItem(tarvek::forms::qs(std::string(t.Name)));
    top->addWidget(type_);

    auto* middle = new QHBoxLayout;
    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("SpdTable"));
    middle->addWidget(grid_, 1);
    auto* figure = new QLabel(this);
    figure->setObjectName(QStringLiteral("Picture1"));
    figure->setPixmap(boxOutFigure());
    figure->setAlignment(Qt::AlignTop);
    middle->addWidget(figure);
    top->addLayout(middle);

    frameText_ = new QWidget(this);
    frameText_->setObjectName(QStringLiteral("FrameText"));
    auto* d1Row = new QHBoxLayout(frameText_);
    d1Row->setContentsMargins(0, 0, 0, 0);
    d1Row->addWidget(new QLabel(QStringLiteral("アンカー箱抜径　D1 ＝"), frameText_));
    d1_ = new QLineEdit(frameText_);
    d1_->setObjectName(QStringLiteral("imTD1"));
    d1_->setAlignment(Qt::AlignRight);
    d1Row->addWidget(d1_);
    d1Row->addWidget(new QLabel(QStringLiteral("(mm)"), frameText_));
    d1Row->addStretch();
    top->addWidget(frameText_);

    const tarvek::forms::OkCancelRow buttons =
        tarvek::forms::MakeOkCancelRow(this, isChange ? QStringLiteral("OK") : QStringLiteral("代入"));
    connect(buttons.ok, &QPushButton::clicked, this, &frmHakonuki::OKButton_Click);
    top->addLayout(buttons.row);

    // A table that cannot be read is told here and shows empty.
    table_ = LoadBoxOutTable(dataFolder_, sink_);
    widgets::ShowSheet(*grid_, table_);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    grid_->setBlockSelection(false);
    grid_->fitColumnsToTexts();
    if (isChange) {
        grid_->setProtect(false);
        frameText_->hide();
    } else {
        grid_->setLocked(-1, -1, true);
        grid_->setProtect(true);
    }

    connect(grid_, &widgets::SpreadGrid::leaveCell, this,
            [this](int, int, int, int newRow, bool*) { offerRow(newRow); });
    connect(grid_, &widgets::SpreadGrid::clicked, this, [this](int, int row) { offerRow(row); });
    connect(type_, &QComboBox::currentIndexChanged, this, &frmHakonuki::CmbType_Click);
    CmbType_Click(0);
    grid_->setMinimumWidth(grid_->fullWidth());
}

void frmHakonuki::CmbType_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(kBoxOutPipeTypes.size()))
        return;
    const BoxOutPipeType& t = kBoxOutPipeTypes[static_cast<std::size_t>(index)];
    const int last = t.FirstRow + t.RowCount - 1;
    for (int r = 1; r <= grid_->maxRows(); ++r)
        grid_->setRowHidden(r, r < t.FirstRow || r > last);
    QCoreApplication::processEvents();
    grid_->setActiveCell(kBoxOutDiameterColumn, t.FirstRow);
    offerRow(t.FirstRow);
    grid_->setMinimumHeight(grid_->fullHeight());
}

void frmHakonuki::offerRow(int row)
{
    if (row <= 0)
        return;
    d1_->setText(tarvek::forms::qs(vb::CStr(grid_->number(kBoxOutDiameterColumn, row).value_or(0.0))));
}

void frmHakonuki::OKButton_Click()
{
    grid_->commitEntry();
    const BoxOutEntry entry = CheckBoxOutEntry(d1_->text().toStdString());
    if (entry.Empty || (!isChange_ && !entry.Diameter)) {
        Message m;
        m.text = entry.Message;
        m.icon = MessageIcon::Information;
        sink_.show(m);
        d1_->setFocus();
        return;
    }
    if (!isChange_) {
        diameter_ = *entry.Diameter;
        confirmed_ = true;
        accept();
        return;
    }
    Message question;
    question.text = "現在の設定値を保存していいですか？";
    question.caption = "保存確認";
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNoCancel;
    question.defaultAnswer = MessageAnswer::Yes;
    const MessageAnswer answer = sink_.show(question);
    if (answer == MessageAnswer::Cancel)
        return;
    if (answer == MessageAnswer::Yes) {
        widgets::ReadSheet(*grid_, table_);
        try {
            SaveBoxOutTable(dataFolder_, table_);
        } catch (const VbError& e) {
            // The edits stay in the window so that nothing typed is lost.
            Message failed;
            failed.text = std::string(kBoxOutFileName) + " を保存できませんでした。\n" + e.what();
            failed.icon = MessageIcon::Exclamation;
            sink_.show(failed);
            return;
        }
    }
    accept();
}

} // namespace tarvek::reaction::forms
