/*
 * Puts Qt widgets in front of the host's long operations, its choice of a part and its settings
 * for external programs. Progress calls drive a dialog on the same thread as the work, so
 * cancelling is noticed when the operation polls for it. The part dialog keeps folder, selection
 * and scale in a chooser object that it refers to but does not own; picking a row reads the part
 * through the host and gives it to the preview, which fits and draws it at paint time. The path
 * dialogs share one base, which checks the entered program before it lets the dialog close.
 */
#include "platform/cadhost/forms/HostDialogs.h"
#include "common/forms/FileDialogs.h"

#include "platform/cadhost/forms/ViewCanvas.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/ViewInfo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace tarvek::cad {

// --- QtProgressDlg --------------------------------------------------------------

QtProgressDlg::QtProgressDlg(QWidget* parent)
    : dialog_(std::make_unique<QProgressDialog>(QString(), QStringLiteral("キャンセル"), 0, 100, parent))
{
    dialog_->setWindowTitle(QStringLiteral("DROVA5"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    // Without these two, reaching the maximum would hide and reset the dialog, though the
    // operation may go on to another range.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { cancelled_ = true; });
}

QtProgressDlg::~QtProgressDlg() = default;

// The dialog has to be painted before the operation takes the thread, hence the event pass
// straight after showing it. The result is 1 in every case.
int QtProgressDlg::Create()
{
    dialog_->show();
    QApplication::processEvents();
    return 1;
}

void QtProgressDlg::SetRange(int lower, int upper)
{
    // An upper end below the lower one is raised to it: 10 and 5 give the range 10 to 10.
    dialog_->setRange(lower, std::max(lower, upper));
}

void QtProgressDlg::SetStep(int step)
{
    step_ = step;
}

void QtProgressDlg::SetPos(int pos)
{
    // The bar ignores values outside its range, so they are pulled to the nearer end: 120 in a
    // range of 0 to 100 shows as 100.
    dialog_->setValue(std::clamp(pos, dialog_->minimum(), dialog_->maximum()));
}

void QtProgressDlg::SetStatus(const std::string& status)
{
    dialog_->setLabelText(QString::fromStdString(status));
}

int QtProgressDlg::CheckCancelButton()
{
    // The operations run on the window's thread: the press reaches us only
    // when its events are handled here.
    QApplication::processEvents();
    // The press is latched in cancelled_, so later polls go on answering 1 even if the dialog's
    // own flag is reset.
    if (dialog_->wasCanceled())
        cancelled_ = true;
    return cancelled_ ? 1 : 0;
}

// --- PartPreview ----------------------------------------------------------------

PartPreview::PartPreview(QWidget* parent) : QWidget(parent)
{
    // Keeps the area positive when paintEvent takes ten pixels off each dimension.
    setMinimumSize(240, 180);
}

// Takes over the part but keeps the line types by pointer: they must outlive every paint of this
// part.
void PartPreview::SetPart(PartsData part, const CLTypeArray* lineTypes)
{
    part_ = std::move(part);
    lineTypes_ = lineTypes;
    message_.clear();
    update();
}

void PartPreview::SetMessage(const QString& message)
{
    // Dropping the part is what makes paintEvent choose the message.
    part_ = PartsData{};
    message_ = message;
    update();
}

void PartPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A part without strokes also ends here; after SetPart the message is empty, so the preview is
    // plain black.
    if (!part_.strokes || part_.strokes->IsEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    CViewInfo view;
    view.SetClientSize(width() - 10, height() - 10);
    // A margin of five pixels round the part: fitted into the smaller area,
    // drawn into the whole one about the same centre.
    if (const auto box = part_.strokes->GetMinMax())
        view.ZoomModelArea(box->start, box->end);
    // Must follow the fit. In a 240 by 180 widget the part is fitted to 230 by 170, and widening
    // the view afterwards leaves the margin on each side.
    view.SetClientSize(width(), height());
    // The program's own view canvas maps the part's paper points through
    // the fitted view, as the drawing window does.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        // The canvas draws into the image, so it is flushed and gone before the image is painted
        // onto the widget.
        ViewCanvas canvas(image, view, lineTypes_, nullptr);
        part_.strokes->Draw(canvas, view, CDPoint(), 0, 1);
        canvas.Flush();
    }
    painter.drawImage(0, 0, image);
}

// --- LoadPartDialog -------------------------------------------------------------

LoadPartDialog::LoadPartDialog(CLoadPart& chooser, HostView& host, QWidget* parent)
    : QDialog(parent), chooser_(chooser), host_(host)
{
    setWindowTitle(chooser.GetTitle().empty() ? QStringLiteral("部品の読み込み")
                                              : QString::fromStdString(chooser.GetTitle()));
    files_ = new QListWidget(this);
    preview_ = new PartPreview(this);
    scale_ = new QDoubleSpinBox(this);
    // Decimals, range and value go in this order: at the default two decimals 0.001 would round to
    // 0, and within the default range a scale of 250 would be cut to 99.99.
    scale_->setDecimals(3);
    scale_->setRange(0.001, 1000.0);
    scale_->setValue(chooser.GetScale());
    folder_ = new QLabel(this);
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* otherFolder = new QPushButton(QStringLiteral("フォルダの変更..."), this);
    connect(otherFolder, &QPushButton::clicked, this, [this] {
        const QString chosen = tarvek::forms::GetExistingDirectory(this, QStringLiteral("部品のフォルダ"),
                                                                   QString::fromStdString(chooser_.GetFolder()));
        // An empty answer means the folder choice was cancelled; the chooser and the list stay as
        // they are.
        if (chosen.isEmpty())
            return;
        chooser_.SetFolder(chosen.toStdString());
        ListFiles();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoadPartDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LoadPartDialog::reject);
    connect(files_, &QListWidget::currentRowChanged, this, &LoadPartDialog::Select);
    connect(files_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    auto* side = new QFormLayout;
    side->addRow(QStringLiteral("倍率"), scale_);
    auto* right = new QVBoxLayout;
    right->addWidget(preview_, 1);
    right->addLayout(side);
    auto* body = new QHBoxLayout;
    body->addWidget(files_);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(folder_, 1);
    top->addWidget(otherFolder);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    // Comes last because it uses the label, list and preview, and relies on the row signal being
    // connected to show a part already selected.
    ListFiles();
}

void LoadPartDialog::ListFiles()
{
    const int selected = chooser_.GetCurSel();
    folder_->setText(QString::fromStdString(chooser_.GetFolder()));
    {
        // Clearing the list changes its current row, which would call Select and overwrite the
        // chooser's selection. The block ends before setCurrentRow below, whose signal is needed
        // to load the preview.
        const QSignalBlocker block(files_);
        files_->clear();
        for (const std::string& name : chooser_.GetFiles())
            files_->addItem(QString::fromStdString(name));
    }
    if (selected >= 0) {
        files_->setCurrentRow(selected);
        return;
    }
    preview_->SetMessage(chooser_.GetFiles().empty() ? QStringLiteral("部品ファイルがありません。")
                                                     : QStringLiteral("部品を選んでください。"));
}

// Stores the row in the chooser first, since ListFiles, Result and accept all read the selection
// from there. The row is -1 when the list has no current item.
void LoadPartDialog::Select(int row)
{
    chooser_.SetCurSel(row);
    const std::string path = chooser_.GetSelectFilePath(-1);
    if (path.empty()) {
        preview_->SetMessage(QStringLiteral("部品を選んでください。"));
        return;
    }
    // An exception must not leave a slot called by Qt, so a failed read becomes the preview's
    // message.
    try {
        preview_->SetPart(host_.ReadPartsFile(path), host_.GetLineTypes());
    } catch (const std::exception& e) {
        preview_->SetMessage(QString::fromUtf8(e.what()));
    }
}

// An accepted dialog still counts as cancelled if the chooser holds no selection.
int LoadPartDialog::Result() const
{
    return result() == QDialog::Accepted && chooser_.GetCurSel() >= 0 ? CLoadPart::kOk : CLoadPart::kCancel;
}

// Without a selection the dialog stays open. The scale reaches the chooser here, so cancelling
// leaves it unchanged, whereas folder and row are written as they are chosen.
void LoadPartDialog::accept()
{
    if (chooser_.GetCurSel() < 0)
        return;
    chooser_.SetScale(scale_->value());
    QDialog::accept();
}

// --- ProgramPathDialog ----------------------------------------------------------

ProgramPathDialog::ProgramPathDialog(const Texts& texts, const QString& path, std::function<void(const QString&)> tell,
                                     QWidget* parent)
    : QDialog(parent), notThere_(texts.notThere), tell_(std::move(tell))
{
    setWindowTitle(texts.title);
    path_ = new QLineEdit(path, this);
    path_->setMinimumWidth(360);
    auto* browse = new QPushButton(QStringLiteral("参照..."), this);
    // The caption is copied because texts is a reference, possibly to a temporary that is gone by
    // the time the button is pressed.
    connect(browse, &QPushButton::clicked, this, [this, caption = texts.browse] {
        const QString chosen = tarvek::forms::GetOpenFileName(this, caption, path_->text(), QString());
        if (!chosen.isEmpty())
            path_->setText(chosen);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(path_, 1);
    row->addWidget(browse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this connection runs the override below with its check of the path.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts.label, this));
    layout->addLayout(row);
    if (!texts.note.isEmpty()) {
        auto* note = new QLabel(texts.note, this);
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addWidget(buttons);
}

// An empty path is accepted unchecked and stands for no program set. Anything else must be
// absolute, a file and executable: bin/tool is refused even if it exists relative to the working
// folder. On refusal the dialog stays open with the text selected for retyping.
void ProgramPathDialog::accept()
{
    const QString path = path_->text().trimmed();
    path_->setText(path);
    if (!path.isEmpty()) {
        const QFileInfo program(path);
        if (!program.isAbsolute() || !program.isFile() || !program.isExecutable()) {
            // The callback is optional; calling an empty std::function would throw.
            if (tell_)
                tell_(notThere_);
            path_->setFocus();
            path_->selectAll();
            return;
        }
    }
    QDialog::accept();
}

QString ProgramPathDialog::Path() const
{
    // Trimmed here too, since the field may be read without accept having tidied it.
    return path_->text().trimmed();
}

// --- LinkSettingDialog ----------------------------------------------------------

LinkSettingDialog::LinkSettingDialog(const QString& path, std::function<void(const QString&)> tell, QWidget* parent)
    : ProgramPathDialog({QStringLiteral("TARVEKプログラムのリンク設定"),
                         QStringLiteral("TARVEK14 のプログラム:"),
                         QStringLiteral("TARVEKプログラムの場所"),
                         QStringLiteral("指定されたパスにTARVEKがありません。\nリンク設定をしなおしてください。"),
                         {}},
                        path, std::move(tell), parent)
{
}

// --- DwgConverterSettingDialog ---------------------------------------------------

DwgConverterSettingDialog::DwgConverterSettingDialog(const QString& path, std::function<void(const QString&)> tell,
                                                     QWidget* parent)
    : ProgramPathDialog(
          {QStringLiteral("DWG変換プログラムの設定"), QStringLiteral("DWG変換プログラム:"),
           QStringLiteral("DWG変換プログラムの場所"),
           QStringLiteral("指定されたパスにDWG変換プログラムがありません。\n設定をしなおしてください。"),
           QStringLiteral("ODA File Converter (ODAFileConverter)、または LibreDWG の dwg2dxf か dxf2dwg を指定します"
                          "（LibreDWG のもう一方は同じフォルダーから探します）。空欄のときは PATH から探します。"
                          "DWG 2000 形式（AC1015）のファイルは変換プログラムなしで開けます。")},
          path, std::move(tell), parent)
{
}

} // namespace tarvek::cad
