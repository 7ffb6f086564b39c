#pragma once
// One tab page of the plan dialog. The dialog hands every page the working
// data of its session and asks the page on top to show them (0) or to store
// its controls into them (1); between those moments a page keeps the data
// up to date cell by cell itself. What a page needs of the dialog beyond the
// data (its message boxes, a change of tab) goes through AnchorPlanPageHost,
// so tests answer the boxes without a screen.
//
// Filling a page's controls from code raises their change signals; a page
// runs its change handlers only while it is not filling (FillGuard), so a
// handler never stores the previous plan's values into a newly loaded one.

#include <QWidget>

#include <string>

namespace tarvek::cad::slope {

class CAncArray;
class CAncTypeArray;
class CAncSettei;

enum class PageMessageIcon { Information, Question, Warning };

class AnchorPlanPageHost {
public:
    virtual ~AnchorPlanPageHost() = default;
    // A message box with an OK button, the CAD program's name as title
    // unless one is given.
    virtual void ShowPageMessage(const std::string& text, const std::string& title = {},
                                 PageMessageIcon icon = PageMessageIcon::Information) = 0;
    // OK / Cancel: true for OK.
    virtual bool AskPageOkCancel(const std::string& text, const std::string& title = {}) = 0;
    // Yes / No: true for Yes.
    virtual bool AskPageYesNo(const std::string& text, const std::string& title = {}) = 0;
    // Selects the tab as the tab control's change would (the page left is
    // stored first).
    virtual void ChangePlanTab(int tab) = 0;
};

class AnchorPlanPage : public QWidget {
public:
    AnchorPlanPage(AnchorPlanPageHost& host, QWidget* parent) : QWidget(parent), host_(host) {}

    // The session's working data; they outlive the page's use of them.
    virtual void SetAncData(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings) = 0;
    // 1: store the controls into the data; 0: show the data.
    virtual void ExchangeAncData(int collect) = 0;

protected:
    AnchorPlanPageHost& PageHost() const noexcept { return host_; }
    bool Filling() const noexcept { return filling_ > 0; }

    class FillGuard {
    public:
        explicit FillGuard(AnchorPlanPage& page) : page_(page) { ++page_.filling_; }
        ~FillGuard() { --page_.filling_; }
        FillGuard(const FillGuard&) = delete;
        FillGuard& operator=(const FillGuard&) = delete;

    private:
        AnchorPlanPage& page_;
    };

private:
    AnchorPlanPageHost& host_;
    int filling_ = 0;
};

// The four pages, in the order of the tabs. Each is made by its own file.
AnchorPlanPage* MakeCommonSettingsPage(AnchorPlanPageHost& host, QWidget* parent); // 共通設定
AnchorPlanPage* MakePlacementPage(AnchorPlanPageHost& host, QWidget* parent);      // 配置設定
AnchorPlanPage* MakeSpecListPage(AnchorPlanPageHost& host, QWidget* parent);       // 規格一覧表
AnchorPlanPage* MakeTypePage(AnchorPlanPageHost& host, QWidget* parent);           // タイプ別集計表

} // namespace tarvek::cad::slope
