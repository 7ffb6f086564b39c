#pragma once
// The explanation windows of the steel wale, bracket and pedestal dialogs:
// small modal windows of fixed texts, references and our own figures, closed
// by "閉じる" (or the close box). They take nothing from the case and change
// nothing. Their texts are the pop-ups of the explanations folder
// (common/forms/ExplanationContent.h), one pop-up per framed part, named
// "<form>.<n>" (or the form name for a window without frames); the first
// line of a framed pop-up is its frame heading. A table block whose headers
// are empty is a row of texts side by side (the pieces of one line, or a
// reference and its source).
//
//   frmHosokuKajyuu     "作用荷重について"                    centre of the screen
//   DlgBracketSyousa    "ブラケット計算の応力度照査方法について" centre of the screen
//   frmHosokuKyakutyou  "脚長について"                        at the caller's twips
//   frmHosokuPlateAtu   "板厚について"                        at the caller's twips
//   frmHosokuFutanritu  "アンカー荷重の負担率について"          centre of the screen
//   frmTauRitu          "見込み許容せん断応力度の参考"          centre of the screen
//   DlgDaizaPlate       "プレート検討式の解説"                  centre of the screen
//
// frmHosokuHTML shows one of our help pages in a browser: 0 the number of
// brackets, 1 the correction of the concrete's allowable shear stress τca.
//
// "会検情報" is a web address of the explanations folder's links.json
// ("auditInfoUrl"); its button stays hidden while none is set up.

#include "platform/widgets/ExplanationWindow.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

class QAbstractButton;
class QTextBrowser;

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

// The formula line of the leg length, with the root sign drawn over the
// first term ("2・t2").
class RootFormulaLine : public QWidget {
    Q_OBJECT
public:
    RootFormulaLine(const QString& line, const QString& radicand, QWidget* parent = nullptr);
    const QString& text() const { return line_; }
    const QString& radicand() const { return radicand_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString line_;
    QString radicand_;
};

namespace SteelWaleExplanations {

// The explanations folder of the library's program folder.
std::filesystem::path FolderOf(const clsHanryoku& lib);

// The caption of a window; empty for a name that is none.
QString CaptionOf(std::string_view form);

// The window without arguments (every one but frmHosokuKyakutyou), filled
// and not shown. A pop-up that cannot be read shows why in its place; a
// name that is none gives an empty window.
std::unique_ptr<widgets::ExplanationWindow> Build(QWidget* parent, const std::filesystem::path& folder,
                                                  std::string_view form);

// Builds the window and shows it modally in the middle of the screen.
void Show(QWidget* parent, const std::filesystem::path& folder, std::string_view form);

// The address "会検情報" opens; empty when none is set up or links.json
// cannot be read.
QString AuditInfoAddress(const std::filesystem::path& folder);

// Sets up the "会検情報" button: hidden without an address, else a click
// opens the address in the browser (a refused address is reported through
// the sink).
void SetUpAuditInfoButton(QAbstractButton& button, const std::filesystem::path& folder, MessageSink& sink);

} // namespace SteelWaleExplanations

// The windows as their callers open them, all modally.
namespace frmHosokuKajyuu {
void ShowForm(QWidget* parent, const clsHanryoku& lib);
}
namespace DlgBracketSyousa {
void ShowForm(QWidget* parent, const clsHanryoku& lib);
}
namespace frmHosokuFutanritu {
void ShowForm(QWidget* parent, const clsHanryoku& lib);
}
namespace frmTauRitu {
void ShowForm(QWidget* parent, const clsHanryoku& lib);
}
namespace DlgDaizaPlate {
void ShowForm(QWidget* parent, const clsHanryoku& lib);
}

// "脚長について" with its top-left corner at (left, top) in screen twips: the
// range line reads `range` + " とする。", and the two labels name the thinner
// and the thicker base metal.
namespace frmHosokuKyakutyou {
std::unique_ptr<widgets::ExplanationWindow> Build(QWidget* parent, const std::filesystem::path& folder, float top,
                                                  float left, const QString& range, const QString& thinner,
                                                  const QString& thicker);
void ShowForm(QWidget* parent, const clsHanryoku& lib, float top, float left, const QString& range,
              const QString& thinner, const QString& thicker);
} // namespace frmHosokuKyakutyou

// "板厚について" with its top-left corner at (left, top) in screen twips.
namespace frmHosokuPlateAtu {
std::unique_ptr<widgets::ExplanationWindow> Build(QWidget* parent, const std::filesystem::path& folder, float top,
                                                  float left);
void ShowForm(QWidget* parent, const clsHanryoku& lib, float top, float left);
} // namespace frmHosokuPlateAtu

// A help page of the program folder in a browser, in the middle of the
// screen: page 0 "ブラケット枚数について" (Help/braket/braketsuu.html), page 1
// "許容せん断応力度(τca)の補正" (Help/Tauca.html). Any other page number
// shows an empty browser under the window's own caption.
class frmHosokuHTML : public QDialog {
    Q_OBJECT
public:
    frmHosokuHTML(const std::filesystem::path& programFolder, int page, QWidget* parent = nullptr);

    static void ShowForm(QWidget* parent, const std::filesystem::path& programFolder, std::int16_t page);

    // The page's file in the program folder; empty for a page that is none.
    static std::filesystem::path PageFile(const std::filesystem::path& programFolder, int page);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace tarvek::reaction::forms
