#pragma once
// The drawing commands' windows in the CAD program: the boxes go over the
// main window; each window the commands open is built here over the
// engine's interface as it comes (one not built yet still says so).

#include "cad/drawcommands/engine/DrawCommands.h"
#include "common/forms/QtMessageSink.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

namespace tarvek::cad::draw {

class CCom140Dlg;

class DrawCommandDialogWindows final : public DrawCommandDialogs {
public:
    // `parent` owns the windows and boxes; `title` captions the boxes.
    DrawCommandDialogWindows(QWidget* parent, const QString& title);

    MessageSink& Messages() override { return messages_; }
    // "基盤地図情報（GetXML) 読込み設定", modal over the parent.
    bool RunCom142(Com142Dialog& dialog) override;
    QWidget* Parent() const { return parent_; }

    bool OpenContourSettings(ContourSettingsPanel& panel) override;
    void CloseContourSettings() override;
    // The contour settings window while it is open; null otherwise.
    CCom140Dlg* ContourSettingsWindow() const;
    bool RunCom05Dialog(const std::string& caption, CCom05Settings& settings) override;
    // "複数の直交線", modal over the parent.
    bool RunCom54Dialog(CCom54DialogData& data) override;
    // The leader text windows, modal over the parent.
    bool RunSetPulloutTextDlg(PulloutTextEdit& edit) override;
    bool RunSetPulloutIronText(PulloutIronEdit& edit) override;
    bool RunSetPulloutBalloonTextDlg(PulloutBalloonEdit& edit) override;
    // "拡大率", modal over the parent.
    bool RunCom51Dialog(Com51Ratios& ratios) override;
    // The CSV polyline import's file window, Qt's own (common/forms
    // FileDialogs), with the CSV, text and all-files filters.
    bool RunCom61FileDialog(std::string& path) override;

private:
    QPoint BesideTheDrawing(const QSize& size) const;

    QPointer<QWidget> parent_;
    QPointer<CCom140Dlg> contour_;
    // Where the contour window stood when it last closed, for this run.
    std::optional<QPoint> contourPlace_;
    forms::QtMessageSink messages_;
};

} // namespace tarvek::cad::draw
