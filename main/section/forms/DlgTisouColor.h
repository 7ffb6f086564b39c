#pragma once
// "地層の配色設定": the fill colour of each soil class. A double click on a
// swatch opens the colour chooser; "初期値に戻す" puts the factory colours
// into the swatches; OK stores the scheme in AnchorColors and AnchorColor.ini.

#include "main/section/engine/StrataColours.h"
#include "main/section/forms/TvColorDialog.h"

#include <QDialog>

#include <array>

class QLabel;

namespace tarvek::shell {
class ShellSettingsFiles;
}

namespace tarvek::section {

class DlgTisouColor : public QDialog {
    Q_OBJECT
public:
    // Edits the colours of `settings` (AnchorColors) and writes its
    // AnchorColor.ini on OK.
    explicit DlgTisouColor(shell::ShellSettingsFiles& settings, QWidget* parent = nullptr);

    // Shows the dialog modally: -1 after OK, else 0.
    int ShowForm();

    // Swatch i (soil class i) and what a double click on it does.
    QLabel* Swatch(int index) const { return swatches_[static_cast<std::size_t>(index)]; }
    void EditSwatch(int index);
    const SoilClassColourEdit& Edit() const { return edit_; }

    // The chooser the swatches share (made on first use).
    TvColorDialog& Chooser() { return chooser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintSwatches();
    void onOk();

    shell::ShellSettingsFiles& settings_;
    SoilClassColourEdit edit_;
    TvColorDialog chooser_;
    std::array<QLabel*, kSoilClassColourCount> swatches_{};
    int okFlag_ = 0;
};

} // namespace tarvek::section
