/*
 * Builds the preview dialog and ties its buttons and zoom list to a ReportView, which holds the
 * document, the page and the zoom. The window keeps no copy of these: it reads them back from the
 * view, and UpdatePage must follow a page change to bring label and buttons in line.
 * SelectZoomChoice turns a list entry into a zoom for the list itself, for SetDocument and for
 * resize and show events, so a fitted zoom follows the size of the window.
 */
#include "platform/reports/forms/ReportPreviewWindow.h"

#include "platform/reports/forms/ReportView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tarvek::reports {

ReportPreviewWindow::ReportPreviewWindow(PreviewOptions options, QWidget* parent)
    : QDialog(parent), options_(std::move(options))
{
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    // 519 x 591 pixels, the size the window takes when it leaves the maximized state.
    resize(7785 / 15, 8865 / 15);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // The widgets are children of the window, which deletes them; the members only point to them.
    pageLabel_ = new QLabel(QStringLiteral("page"), this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setMinimumWidth(735 / 15);
    previous_ = new QPushButton(QStringLiteral("◀ 前頁"), this);
    previous_->setObjectName(QStringLiteral("cmdPrev"));
    next_ = new QPushButton(QStringLiteral("次頁 ▶"), this);
    next_->setObjectName(QStringLiteral("cmdNext"));
    scale_ = new QComboBox(this);
    scale_->setObjectName(QStringLiteral("cboScale"));
    for (const ZoomChoice& choice : options_.zoomChoices) {
        scale_->addItem(QString::fromStdString(choice.text));
    }
    print_ = new QPushButton(QStringLiteral("印刷"), this);
    print_->setObjectName(QStringLiteral("cmdPrint"));
    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    close_->setObjectName(QStringLiteral("cmdClose"));
    bar->addWidget(pageLabel_);
    bar->addWidget(previous_);
    bar->addWidget(next_);
    bar->addWidget(scale_);
    bar->addWidget(print_);
    bar->addWidget(close_);
    bar->addStretch(1);
    layout->addLayout(bar);
    view_ = new ReportView(this);
    layout->addWidget(view_, 1);

    connect(previous_, &QPushButton::clicked, this, [this] {
        view_->PreviousPage();
        UpdatePage();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        view_->NextPage();
        UpdatePage();
    });
    // Qt sends activated only for a choice made by the user, so setting the index in code does not
    // come back here.
    connect(scale_, &QComboBox::activated, this, [this](int index) { SelectZoomChoice(index); });
    connect(print_, &QPushButton::clicked, this, [this] { PrintPages(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    // With an empty zoom list this gives -1, which selects nothing.
    const int initial =
        options_.initialChoice >= 0 ? options_.initialChoice : static_cast<int>(options_.zoomChoices.size()) - 1;
    {
        // Only the entry is marked here. The zoom itself is applied by SetDocument or the first
        // show.
        const QSignalBlocker block(scale_);
        scale_->setCurrentIndex(initial);
    }
    UpdatePage();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::SetDocument(std::shared_ptr<const ReportDocument> document)
{
    view_->SetDocument(std::move(document));
    const int initial =
        options_.initialChoice >= 0 ? options_.initialChoice : static_cast<int>(options_.zoomChoices.size()) - 1;
    // Must come after the view has the document, because a fit may take its paper from the first
    // sheet.
    SelectZoomChoice(initial);
    UpdatePage();
}

bool ReportPreviewWindow::LoadImageFile(std::string_view imageFile, ReportImageStore& store)
{
    std::shared_ptr<const ReportDocument> document = store.Find(imageFile);
    const bool found = document != nullptr;
    SetDocument(found ? std::move(document) : std::make_shared<const ReportDocument>());
    return found;
}

const ReportDocument* ReportPreviewWindow::Document() const
{
    return view_->Document();
}

int ReportPreviewWindow::CurrentPage() const
{
    return view_->Page();
}

int ReportPreviewWindow::PageCount() const
{
    return view_->PageCount();
}

QString ReportPreviewWindow::PageLabelText() const
{
    return pageLabel_->text();
}

int ReportPreviewWindow::Zoom() const
{
    return view_->Zoom();
}

int ReportPreviewWindow::ZoomChoiceIndex() const
{
    return scale_->currentIndex();
}

PreviewFit ReportPreviewWindow::EffectiveFit() const
{
    PreviewFit fit = options_.fit;
    // Paper given in the options counts only when both sides are positive. Otherwise the first
    // sheet's size serves for the whole document: when an A4 sheet comes first, a later A3 one is
    // shown at the zoom that fits A4. Without pages the values stay as given.
    if ((fit.paperWidthTwips <= 0 || fit.paperHeightTwips <= 0) && view_->PageCount() > 0) {
        const Sheet& first = view_->Document()->Page(1);
        fit.paperWidthTwips = first.widthTwips();
        fit.paperHeightTwips = first.heightTwips();
    }
    return fit;
}

int ReportPreviewWindow::FitZoom(ZoomChoice::Kind kind) const
{
    // Qualified because this member hides the free function of the same name.
    return reports::FitZoom(view_->ViewportWidthTwips(), view_->ViewportHeightTwips(), EffectiveFit(), kind);
}

void ReportPreviewWindow::SelectZoomChoice(int index)
{
    // Also catches the -1 of an empty list; the zoom then stays as it is.
    if (index < 0 || index >= static_cast<int>(options_.zoomChoices.size())) {
        return;
    }
    {
        const QSignalBlocker block(scale_);
        scale_->setCurrentIndex(index);
    }
    const ZoomChoice& choice = options_.zoomChoices[static_cast<std::size_t>(index)];
    view_->Zoom(choice.kind == ZoomChoice::Kind::Percent ? choice.percent : FitZoom(choice.kind));
}

void ReportPreviewWindow::UpdatePage()
{
    pageLabel_->setText(QString::fromStdString(PageText(std::max(1, view_->Page()), view_->PageCount())));
    previous_->setEnabled(view_->Page() > 1);
    next_->setEnabled(view_->Page() < view_->PageCount());
}

bool ReportPreviewWindow::PrintPages()
{
    // The number is kept, not the list entry, so a zoom set directly on the view comes back too.
    const int kept = view_->Zoom();
    view_->Zoom(100);
    const bool printed = view_->PrintDialog();
    view_->Zoom(kept);
    return printed;
}

bool ReportPreviewWindow::PrintWithoutShowing()
{
    return view_->PrintDefault();
}

void ReportPreviewWindow::SetPrinterChooser(std::function<bool(QPrinter&)> chooser)
{
    view_->SetPrinterChooser(std::move(chooser));
}

void ReportPreviewWindow::resizeEvent(QResizeEvent* event)
{
    // Qt holds back the resize events of a hidden window until it is shown, so the constructor's
    // own resize does not arrive here before scale_ exists.
    QDialog::resizeEvent(event);
    SelectZoomChoice(scale_->currentIndex());
}

void ReportPreviewWindow::showEvent(QShowEvent* event)
{
    // A fit worked out before the window was shown measured the viewer as it was then, so it is
    // worked out again.
    QDialog::showEvent(event);
    SelectZoomChoice(scale_->currentIndex());
}

} // namespace tarvek::reports
