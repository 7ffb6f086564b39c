#pragma once
// The print-preview window the report windows share ("印刷プレビュー"): a
// zoom list, the page text "P.n/m", previous and next page, print and
// close, over a ReportView. The windows differ only in their zoom list and
// the fit rule (paper and limits), given as PreviewOptions; each keeps its
// own name and entry points and builds its document before showing it here.
//
// Printing prints every page at 100 % and leaves the window open; an empty
// document is not printed ("印刷するページがありません。").

#include "platform/reports/engine/PreviewZoom.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/engine/ReportImageStore.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace tarvek::reports {

class ReportView;

struct PreviewOptions {
    std::vector<ZoomChoice> zoomChoices = StandardZoomChoices();
    PreviewFit fit;         // paper 0 x 0: the document's first sheet
    int initialChoice = -1; // -1: the last (whole page)
};

class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreviewWindow(PreviewOptions options = {}, QWidget* parent = nullptr);
    ~ReportPreviewWindow() override;

    // Shows `document` from page 1 with the initial zoom choice.
    void SetDocument(std::shared_ptr<const ReportDocument> document);
    const ReportDocument* Document() const;
    // Shows the document a builder left under `imageFile` (output device
    // 5); an empty one when there is none. True when one was found.
    bool LoadImageFile(std::string_view imageFile, ReportImageStore& store = ReportImageStore::Process());

    int CurrentPage() const;
    int PageCount() const;
    QString PageLabelText() const; // "P.n/m"
    int Zoom() const;
    // Applies the zoom list's entry (a fit follows the viewer's size).
    void SelectZoomChoice(int index);
    int ZoomChoiceIndex() const;
    // The fit of the given kind for the viewer's present size.
    int FitZoom(ZoomChoice::Kind kind) const;

    // The print button: every page at 100 % through the print dialog (or
    // the chooser), the zoom restored after. False when cancelled or empty.
    bool PrintPages();
    // Direct printing on the default printer, never shown.
    bool PrintWithoutShowing();
    void SetPrinterChooser(std::function<bool(QPrinter&)> chooser);

    ReportView* View() const noexcept { return view_; }
    QComboBox* ScaleBox() const noexcept { return scale_; }
    QPushButton* PreviousButton() const noexcept { return previous_; }
    QPushButton* NextButton() const noexcept { return next_; }
    QPushButton* PrintButton() const noexcept { return print_; }
    QPushButton* CloseButton() const noexcept { return close_; }
    QLabel* PageLabel() const noexcept { return pageLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdatePage();
    PreviewFit EffectiveFit() const;

    PreviewOptions options_;
    ReportView* view_ = nullptr;
    QComboBox* scale_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

} // namespace tarvek::reports
