#pragma once
// The explanation windows of the settings dialog's crack, moment and load
// pages: the coefficients of the bending-crack check (DlgMageHibi), the
// allowable crack width (DlgHibiwareHaba), shear cracks (DlgSendanHibi), the
// correction of the largest bending moment (frmAboutMmax) and the uniformly
// distributed load of three guidelines (DlgToubunpu). They hold nothing of
// the case and change nothing; "閉じる" or the close box closes them.
//
// Their texts are the pop-ups of the same names in the explanations folder
// (common/forms/ExplanationContent.h), line by line as shown. What the
// folder cannot hold is here: the small sub- and superscripts beside the
// lines, the two header rows of the crack-width table, the fractions of the
// moment formulas (written "{numerator|denominator}" inside a line) and the
// three guideline pages, which are drawn.

#include "platform/widgets/ExplanationWindow.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <vector>

class QComboBox;

namespace tarvek::reaction::forms {

enum class SettingExplanation;

// A text line with small sub- or superscripts drawn right after a piece of
// it (the line keeps spaces where they go).
class ScriptedLine : public QLabel {
    Q_OBJECT
public:
    enum class Kind { Sub, Super };
    struct Script {
        QString after; // the script follows the first occurrence of this text
        QString text;
        Kind kind;
    };

    explicit ScriptedLine(const QString& text, QWidget* parent = nullptr);
    void addScript(const Script& script) { scripts_.push_back(script); }
    const std::vector<Script>& scripts() const { return scripts_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Script> scripts_;
};

// A formula line whose "{numerator|denominator}" pieces are drawn as
// fractions; the rest is plain text.
class FractionLine : public QWidget {
    Q_OBJECT
public:
    struct Piece {
        QString text;        // plain text, or the numerator of a fraction
        QString denominator; // empty: plain text
    };

    explicit FractionLine(const QString& line, QWidget* parent = nullptr);
    const std::vector<Piece>& pieces() const { return pieces_; }
    // The line as read aloud: fractions as "numerator/denominator".
    QString plainText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static std::vector<Piece> Parse(const QString& line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Piece> pieces_;
};

// "等分布荷重について": one page per guideline, chosen in CmbBunken; it
// opens on the association's guideline.
class DlgToubunpu : public widgets::ExplanationWindow {
    Q_OBJECT
public:
    DlgToubunpu(const std::filesystem::path& folder, QWidget* parent = nullptr);
    void CmbBunken_Click(int index);

    // Page index (0 to 2) of the guideline; the drawing shown in PicArea.
    static QPixmap Page(int index);
    int shownPage() const { return shownPage_; }

private:
    QComboBox* cmbBunken_ = nullptr;
    QLabel* picArea_ = nullptr;
    QLabel* lblBunken_ = nullptr;
    QStringList sources_;
    int shownPage_ = -1;
};

namespace SettingExplanations {

// The window's caption and form name (the explanations folder's pop-up).
QString CaptionOf(SettingExplanation which);
const char* FormOf(SettingExplanation which);

// The window, filled and not shown; a pop-up that cannot be read shows why.
// None for the registered prices, which are the cost estimate's.
std::unique_ptr<widgets::ExplanationWindow> Build(QWidget* owner, const std::filesystem::path& folder,
                                                  SettingExplanation which);

// Shows the window modally: the moment correction on its owner, the others
// alone in the middle of the screen.
void Show(QWidget* owner, const std::filesystem::path& folder, SettingExplanation which);

} // namespace SettingExplanations

} // namespace tarvek::reaction::forms
