#pragma once
// The right pane of the automatic-calculation window: the section view with
// its layers, the copy button and the mouse-input hint above it, and the
// bottom bar (scaffold toggle, zoom, display range, read-out, progress,
// stop, close). It draws the section it is given and keeps the zoom of the
// mouse; what a button means for the window it says by signal.

#include "main/section/engine/MouseInput.h"
#include "main/section/engine/SectionRedraw.h"
#include "main/section/forms/SectionView.h"

#include <QWidget>

#include <filesystem>
#include <string_view>
#include <vector>

class QAbstractButton;
class QToolButton;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tarvek::section {

class SectionViewPane : public QWidget {
    Q_OBJECT
public:
    // `pictureFolder` holds the bar's button pictures (G+, G-, Ashiba1/2);
    // empty, or a picture missing: the button shows its caption instead.
    SectionViewPane(const SlopeSection& section, SectionDrawingParts drawing, QWidget* parent,
                    std::filesystem::path pictureFolder = {});

    SectionView& View() { return *view_; }
    SectionLayers& Layers() { return layers_; }
    const SectionLayers& Layers() const { return layers_; }

    // Every layer handed to the view again.
    void Refresh();
    // The whole section, `currentLine` in red.
    void RedrawAll(int currentLine);
    // One line drawn again in red over the rest.
    void RedrawLine(int line);
    // The marker on the table's point (section coordinates).
    void MarkPoint(double x, double y);
    // The pattern the search just drew, as the result layer.
    void ShowSearchPattern(const DisplayList& pattern);
    void SetShiftHintVisible(bool visible);
    // Back to the whole range, the zoom disarmed.
    void ResetZoom();
    // A release of the mouse on the view, the rest of `context` being the
    // window's: a zoom drag is applied here; a click or the pop-up is returned.
    MouseUpAction Release(MouseUpContext context, const SectionMouseEvent& event, int currentLine);

    // The bar and stop shown in place of the read-out, or the other way round.
    void SetProgressVisible(bool visible);
    void SetProgressRange(int maximum);
    void SetProgressValue(int value);
    // The scaffold toggle: shown only where the case draws scaffolds.
    void ShowScaffoldToggle(bool shown);
    bool DrawScaffold() const;

    // The buttons the window's lock switches.
    const std::vector<QWidget*>& Commands() const { return commands_; }

    // The picture `file` of the picture folder on `button`, its caption kept;
    // where there is no such picture, the caption `text` without a picture.
    void SetButtonPicture(QAbstractButton* button, std::string_view file, const QString& text);
    // Picture 1 (on) or 2 (off) of the scaffold toggle's pair.
    void SetScaffoldButtonPicture(bool on);

signals:
    void copyRequested();
    void scaffoldClicked();
    void rangeRequested();
    void stopRequested();
    void closeRequested();
    // "拡" armed the zoom: the mouse input is off meanwhile.
    void zoomArmed();
    void released(const SectionMouseEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBottomBar();
    void zoomPressed();
    void zoomReset();

    const SlopeSection& section_;
    SectionDrawingParts drawing_;
    SectionLayers layers_;
    SectionMouse mouse_;

    QLabel* shiftHint_ = nullptr;
    SectionView* view_ = nullptr;
    QToolButton* scaffold_ = nullptr;
    QPushButton* zoom_ = nullptr;
    QPushButton* zoomBack_ = nullptr;
    QPushButton* range_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* readOut_ = nullptr;
    QPushButton* close_ = nullptr;
    std::vector<QWidget*> commands_;
    std::filesystem::path pictureFolder_;
};

} // namespace tarvek::section
