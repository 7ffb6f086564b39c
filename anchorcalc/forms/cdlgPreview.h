#pragma once
// The print preview of the anchor-works calculation list (kind 0) and of the
// design report of one row (kind 1) ("印刷プレビュー"). It keeps no pages:
// every page shown is composed anew by one run of the list or the report
// for that page, drawn by the report control on a picture at the zoom. It
// pages, zooms (the list, a typed percent, a click on the page toggling
// 100 %), scrolls and prints (every page at 100 %, the print dialog asking
// the range) and stays open until closed.
//
// The runs come through PreviewPageSource, so the dialog does not depend
// on the report writers.

#include <QDialog>
#include <QImage>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::reports {
class ImageCanvas;
class PrintJobs;
class ReportControl;
} // namespace tarvek::reports

namespace tarvek::anchor::forms {

// The runs that compose the pages the dialog shows.
class PreviewPageSource {
public:
    virtual ~PreviewPageSource() = default;
    // The pages of the list (kind 0) or of the report (kind 1).
    virtual int PageCount(reports::ReportControl& control, int kind) = 0;
    // One run of the list or the report on `control`, whose output device
    // and form scale the dialog has set, with the frame's output mode and
    // zoom. startPage: the one page drawn; 0 prints every page the print
    // dialog asks for. Errors of the run are the run's to show.
    virtual void Run(reports::ReportControl& control, int kind, int startPage, int outputMode, int zoom) = 0;
};

class cdlgPreview : public QDialog {
    Q_OBJECT
public:
    // A4 in twips, each side of 210 x 297 mm rounded.
    static constexpr int kPageWidthTwips = 11906;
    static constexpr int kPageHeightTwips = 16838;

    // `jobs`: the print jobs of the print button (null: the print dialog
    // over this window). Everything named must outlive the dialog.
    cdlgPreview(PreviewPageSource& pages, int kind, MessageSink& sink, QWidget* parent = nullptr,
                reports::PrintJobs* jobs = nullptr);
    ~cdlgPreview() override;

    // Modal over `parent`.
    static void ShowForm(QWidget* parent, PreviewPageSource& pages, int kind, MessageSink& sink);

    // The zoom for the viewport's size: 0 page width, 1 page height (both
    // unlimited), 2 whole page (10 to 200).
    int FitZoom(int kind) const;
    // The zoom list's entry 0 to 8.
    void SelectZoomChoice(int choice);
    // A click on the page.
    void ClickPage();

    int Page() const noexcept { return page_; }
    int Pages() const noexcept { return pages_; }
    int Zoom() const noexcept { return zoom_; }
    int LastZoom() const noexcept { return lastZoom_; }
    int ZoomChoice() const noexcept { return zoomChoice_; }
    const QImage& PageImage() const;

    QComboBox* ZoomBox() const { return cboScale_; }
    QLabel* PageLabel() const { return lblPage_; }
    QPushButton* PreviousButton() const { return cmdPre_; }
    QPushButton* NextButton() const { return cmdNext_; }
    QPushButton* PrintButton() const { return cmdPrt_; }
    QPushButton* CloseButton() const { return cmdClose_; }
    QScrollBar* HorizontalBar() const { return hScroll_; }
    QScrollBar* VerticalBar() const { return vScroll_; }
    QWidget* Viewport() const { return picArea_; }
    QLabel* DrawingBox() const { return picDraw_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom();
    void drawPage();
    // 0 horizontal, 1 vertical, 2 both.
    void setScrollBars(int which);
    void zoomTyped();
    void showZoom();
    void printPages();
    void layoutControls();

    PreviewPageSource& source_;
    int kind_;
    MessageSink& sink_;
    reports::PrintJobs* jobs_;
    std::unique_ptr<reports::ReportControl> control_;
    std::unique_ptr<reports::ImageCanvas> canvas_;

    int page_ = 1;
    int pages_ = 0;
    int zoom_ = 100;
    int lastZoom_ = 100;
    int zoomChoice_ = 8;
    int outputMode_ = 0;
    bool applyingChoice_ = false;
    bool drawn_ = false;

    QComboBox* cboScale_ = nullptr;
    QWidget* picArea_ = nullptr;
    QLabel* picDraw_ = nullptr;
    QPushButton* cmdPre_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdPrt_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QLabel* lblPage_ = nullptr;
};

} // namespace tarvek::anchor::forms
