#pragma once
// The plan dialog "アンカー管理図": a window over one AnchorPlanSession. The
// session keeps the working data and decides every action; the window only
// shows what a step says (messages, the tab, the title and row fields) and
// answers the session's questions. The four tab pages show the session's
// working data and store what the user types into them.
//
// What needs the user (messages, questions, file dialogs) goes through
// virtual members, so tests answer them without a screen.

#include "cad/slopecommands/engine/anchorplan/AnchorPlanSession.h"
#include "cad/slopecommands/engine/anchorplan/AnchorPlanWindows.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanPage.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {

class AnchorPlanPartners;
class CT_Edit;
struct AnchorPlanLibrary;

class CCom120_Dlg : public QDialog, public AnchorPlanView, public AnchorPlanPageHost {
    Q_OBJECT
public:
    // `clock` times the type rebuild's progress window (tests give their own).
    CCom120_Dlg(AnchorPlanLibrary& library, HostView& host, AnchorPlanPartners& partners, QWidget* parent = nullptr,
                ProgressEstimate::Clock clock = &ProgressEstimate::SystemSeconds);
    ~CCom120_Dlg() override;

    AnchorPlanSession& Session() noexcept { return session_; }
    // How the dialog ended: OK and the tab that was showing.
    AnchorPlanDialogResult Result() const;

    // How many type rebuilds showed the progress window.
    int ProgressShown() const noexcept { return progressShown_; }

    // The controls, for the program's tests.
    QTabWidget* Tabs() const { return tabs_; }
    AnchorPlanPage* Page(int tab) const { return pages_.at(static_cast<std::size_t>(tab)); }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* LoadButton() const { return load_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* TarvekButton() const { return tarvek_; }
    QPushButton* CheckSheetButton() const { return checkSheet_; }
    QPushButton* OutputSettingsButton() const { return settei_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CloseButton() const { return close_; }
    QGroupBox* OutputGroup() const { return outputGroup_; }
    QCheckBox* AllRowsBox() const { return allRows_; }
    CT_Edit* FirstRowField() const { return firstRow_; }
    CT_Edit* LastRowField() const { return lastRow_; }

    // AnchorPlanView
    void CollectPage() override;
    bool AskOkCancel(const std::string& text) override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    PlanAnswer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> ChooseSaveFile(const std::string& defaultName) override;
    std::optional<std::string> ChooseOpenFile() override;

    // AnchorPlanPageHost
    void ShowPageMessage(const std::string& text, const std::string& title = {},
                         PageMessageIcon icon = PageMessageIcon::Information) override;
    bool AskPageOkCancel(const std::string& text, const std::string& title = {}) override;
    bool AskPageYesNo(const std::string& text, const std::string& title = {}) override;
    void ChangePlanTab(int tab) override;

    // The .dak filter of both file dialogs.
    static QString DakFilter();

public slots:
    void reject() override;

protected:
    // The message boxes and file dialogs; tests override them.
    virtual void ShowMessage(const QString& text, const QString& title = QString());
    virtual int Ask(const QString& text, const QString& title, int buttons);
    // An empty text for a cancel.
    virtual QString ChooseFile(bool save, const QString& defaultName);

    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void apply(const AnchorPlanStep& step);
    void showTab(int tab);
    void refresh();
    void showPage();
    void onTabChanged(int index);
    void onOk();
    void onCheckSheet();

    AnchorPlanLibrary& library_;
    AnchorPlanPartners& partners_;
    ProgressEstimate::Clock clock_;
    int progressShown_ = 0;
    AnchorPlanSession session_;
    bool ended_ = false;
    // The icon of the box ShowMessage shows next (a page's question or
    // warning); information otherwise.
    PageMessageIcon messageIcon_ = PageMessageIcon::Information;
    bool endedOk_ = false;

    QTabWidget* tabs_ = nullptr;
    std::array<AnchorPlanPage*, 4> pages_{};
    QPushButton* save_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* tarvek_ = nullptr;
    QPushButton* checkSheet_ = nullptr;
    QPushButton* settei_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* close_ = nullptr;
    QGroupBox* outputGroup_ = nullptr;
    QCheckBox* allRows_ = nullptr;
    CT_Edit* firstRow_ = nullptr;
    CT_Edit* lastRow_ = nullptr;
};

} // namespace tarvek::cad::slope
