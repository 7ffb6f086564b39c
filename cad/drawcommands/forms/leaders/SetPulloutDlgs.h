#pragma once
// The leader text windows: 引出の文字 (the leader, and the survey label
// with its separation field), 複数の矢印線の文字 (the arrow lines' text and
// rebar mark) and 引出（バルーン線）の文字 (the balloon leader). Each works on
// a copy of the leader's texts (PulloutText.h) and hands it back after OK
// only; the rules (ranges, steps, the font entry shown, the OK writes) are
// the engine's. The size fields' up-down buttons are plain buttons doing
// the engine's steps; a refused entry says so once and shows the field's
// previous value again.

#include "cad/drawcommands/engine/leaders/PulloutText.h"

#include "common/MessageSink.h"

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace tarvek::forms {
class EntryChecks;
}
namespace tarvek::widgets {
class TextBox;
}

namespace tarvek::cad::draw {

// The font list the windows offer: the CAD font list of the installed
// faces (entry 0 "ＭＳ ゴシック", -1), as the engine names them.
std::vector<PulloutFont> PulloutInstalledFonts();

// What the three windows share: the size fields with their buttons, the
// font list, the checks and the messages.
class PulloutDialogBase : public QDialog {
public:
    // The font list shown (entry 0 first).
    const std::vector<PulloutFont>& Fonts() const noexcept { return fonts_; }

protected:
    // `fonts` empty: the installed ones.
    PulloutDialogBase(QWidget* parent, MessageSink& messages, std::vector<PulloutFont> fonts, const QString& name,
                      const QString& caption);

    // A size field in `grid`'s row: its caption, the box and its two
    // buttons; `whole` steps whole numbers (the arrow lines' window).
    void AddMeasure(QGridLayout& grid, int row, PulloutField field, const QString& caption, double value, bool whole);
    // The font list, with the entry for `current` selected.
    QComboBox* MakeFontList(const PulloutFont& current);
    double Measure(PulloutField field) const;
    PulloutFont ChosenFont() const;
    // Whether OK may go on: every box accepted, then `problem` (the whole
    // edit's check) empty, said when it is not.
    bool ReadyForOk();
    bool Refuse(const std::string& problem);
    QWidget* MeasureBox(PulloutField field) const;
    void AddButtons(QBoxLayout& layout);
    virtual void OnOk() = 0;

    forms::EntryChecks* checks_ = nullptr;

private:
    struct MeasureField {
        widgets::TextBox* box = nullptr;
        double accepted = 0.0;
        bool whole = false;
    };
    MeasureField& Field(PulloutField field) { return fields_[static_cast<std::size_t>(field)]; }
    const MeasureField& Field(PulloutField field) const { return fields_[static_cast<std::size_t>(field)]; }
    bool Check(PulloutField field);
    void Step(PulloutField field, int direction);

    MessageSink& messages_;
    std::vector<PulloutFont> fonts_;
    QComboBox* font_ = nullptr;
    std::array<MeasureField, 4> fields_{};
};

class CSetPulloutTextDlg : public PulloutDialogBase {
public:
    CSetPulloutTextDlg(const PulloutTextEdit& edit, MessageSink& messages, QWidget* parent = nullptr,
                       std::vector<PulloutFont> fonts = {});
    // The values confirmed by OK (the font the chosen entry's).
    const PulloutTextEdit& Edit() const noexcept { return edit_; }

private:
    void OnOk() override;

    PulloutTextEdit edit_;
    QPlainTextEdit* text_ = nullptr;
};

class CSetPulloutIronText : public PulloutDialogBase {
public:
    CSetPulloutIronText(const PulloutIronEdit& edit, MessageSink& messages, QWidget* parent = nullptr,
                        std::vector<PulloutFont> fonts = {});
    const PulloutIronEdit& Edit() const noexcept { return edit_; }

private:
    void OnOk() override;

    PulloutIronEdit edit_;
    QPlainTextEdit* text_ = nullptr;
    QLineEdit* large_ = nullptr;
    QLineEdit* small_ = nullptr;
};

class CSetPulloutBalloonTextDlg : public PulloutDialogBase {
public:
    CSetPulloutBalloonTextDlg(const PulloutBalloonEdit& edit, MessageSink& messages, QWidget* parent = nullptr,
                              std::vector<PulloutFont> fonts = {});
    const PulloutBalloonEdit& Edit() const noexcept { return edit_; }

private:
    void OnOk() override;

    PulloutBalloonEdit edit_;
    QPlainTextEdit* text_ = nullptr;
    QLineEdit* balloon_ = nullptr;
    QComboBox* shape_ = nullptr;
};

} // namespace tarvek::cad::draw
