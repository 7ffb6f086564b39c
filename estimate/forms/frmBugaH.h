#pragma once
// The reaction-body rate editor ("歩掛設定―反力体工") and its back-fill view
// ("ざぶとんわく裏込め工の登録歩掛 閲覧"): the editors' frame on the
// reaction-body description (ReactionBodyRates.h), with the back-fill page's
// own controls: the plate-type options OptZabuton and the grid sprZabuton,
// laid out from the file's counts, one thickness column shown in every
// block, the shown type's size limits in row 2.

// RateEditorFrame.h declares the sink, the grid and the state.
#include "estimate/forms/RateEditorFrame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QRadioButton;
class QWidget;

namespace tarvek::estimate::forms {

// What the reaction-body editor adds to the frame.
class BugaHHooks : public RateEditorHooks {
public:
    // `backFillOnly`: the view of `formType` (-1 any, 0 cross, 1 semi-square,
    // 2 square); it never saves.
    explicit BugaHHooks(bool backFillOnly = false, int formType = -1);

    QWidget* createHook(RateEditorFrame& frame, const std::string& name, QWidget* parent) override;
    void afterBuild(RateEditorFrame& frame) override;
    void afterDisplay(RateEditorFrame& frame) override;
    void afterClear(RateEditorFrame& frame) override;
    void pageShown(RateEditorFrame& frame, int page) override;

    // The plate type whose block the back-fill grid shows (0 after load;
    // it survives a change of file).
    int shownType() const { return shownType_; }
    bool backFillOnly() const { return backFillOnly_; }
    // What a click on the option of `type` does.
    void chooseType(RateEditorFrame& frame, int type);
    widgets::SpreadGrid* backFillGrid() const { return grid_; }
    QRadioButton* option(int type) const { return options_[static_cast<std::size_t>(type)]; }

private:
    void fillGrid(RateEditorFrame& frame);
    void showBlock(RateEditorFrame& frame);
    void enterCell(RateEditorFrame& frame, int col, int row);
    void enterText(RateEditorFrame& frame, int col, int row, const std::string& text);

    bool backFillOnly_;
    int formType_;
    int shownType_ = 0;
    bool filling_ = false;
    widgets::SpreadGrid* grid_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
};

// The window of the editor (full editing) or of the back-fill view, built
// and on its file but not shown.
std::unique_ptr<RateEditorFrame> MakeBugaHForm(QWidget* parent, RodoState& state, MessageSink& sink,
                                               const std::string& fileName, BugaHHooks& hooks,
                                               AskEditorFileName ask = {});

class frmBugaH {
public:
    // Full editing of `fileName` (a bare name of DirOrov), modal; true when
    // the user saved.
    static bool ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName);
    // The back-fill view of `formType`: -1 when `fileName` is not one of the
    // listed rate files (decided before any window shows), otherwise 0 after
    // the window closed.
    static std::int16_t ShowFormUragomeOnly(QWidget* parent, RodoState& state, MessageSink& sink,
                                            const std::string& fileName, std::int16_t formType);
};

} // namespace tarvek::estimate::forms
