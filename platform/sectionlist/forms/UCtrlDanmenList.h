#pragma once
// The section-list control: one grid row per section of the shown frame
// (selected, b, h, d, placement length, centre cover, the main-rebar range,
// the stirrup range) and, beneath it, the frame's three common values.
// Every entry of the user goes straight into the shown frame data object, so
// the caller reads the edits back from the objects it handed in.
//
// Rebar and stirrup sizes are 1-based rows of the rebar table and are
// chosen from its names; a value not entered shows as an empty cell and
// stays as it was until the user enters one.

#include "platform/sectionlist/DanmenListData.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::sectionlist {

class UCtrlDanmenList : public QWidget {
    Q_OBJECT
public:
    // Columns of the section grid.
    enum Column : int {
        kColSelect = 1,
        kColB,
        kColH,
        kColD,
        kColHaitiLen,
        kColShinKaburi,
        kColTekkinMin,
        kColTekkinMax,
        kColTekkinMaxNum,
        kColStirrup,
        kColStirrupIndex,
        kColStirrupNum,
        kColStirrupMinLen,
        kColStirrupMaxLen,
        kColumnCount = kColStirrupMaxLen
    };
    // Columns of the common-values grid (one row).
    enum CommonColumn : int { kColMinKaburi = 1, kColSuiheiAki, kColStirrupMarume };

    explicit UCtrlDanmenList(QWidget* parent = nullptr);
    ~UCtrlDanmenList() override;

    // The number of the row the user has selected (1-based), 0 for none.
    int SelectedRow() const;
    void SetSelectedRow(int row);

    // -1: both the placement length and the centre cover are open; 0: the
    // placement length is entered directly (centre cover locked); 1: it comes
    // from the centre cover (placement length locked).
    void SetHaitiLenType(std::int16_t type);
    std::int16_t HaitiLenType() const { return haitiLenType_; }
    // True: the sections are beams (headers 梁幅, 梁高); false: plates.
    void SetIsBeam(bool beam);
    bool IsBeam() const { return beam_; }
    // Shows the explanation of the placement length under the grid.
    void SetHasKaisetu(bool on);
    bool HasKaisetu() const { return kaisetu_; }
    // In pick mode: whole rows are selected, one at a time.
    void SetIsSingleSelect(bool on);
    bool IsSingleSelect() const { return singleSelect_; }
    // False: nothing can be changed, only a row chosen.
    void SetIsEdit(bool on);
    bool IsEdit() const { return edit_; }

    // The names of the rebar table separated by tab characters.
    void SetTekkinNameList(const std::string& tabSeparatedUtf8);

    // Shows `frame`; without one, shows the current frame again.
    void ShowFrame(std::shared_ptr<CDanmenFrameData> frame = nullptr);
    const std::shared_ptr<CDanmenFrameData>& ShownFrame() const { return frame_; }
    void SetShownFrame(std::shared_ptr<CDanmenFrameData> frame) { ShowFrame(std::move(frame)); }

    widgets::SpreadGrid& sectionGrid() { return *grid_; }
    widgets::SpreadGrid& commonGrid() { return *common_; }

private:
    void layoutGrid();
    void applyLocks();
    void fillRow(int row, const CDanmenRowData& data);
    void sectionChanged(int col, int row);
    void commonChanged(int col, int row);
    // The Delete key empties the selected cells that are open to entry.
    void clearOnDelete(widgets::SpreadGrid& grid, int key, void (UCtrlDanmenList::*takeCell)(int, int));

    widgets::SpreadGrid* grid_ = nullptr;
    widgets::SpreadGrid* common_ = nullptr;
    QLabel* explanation_ = nullptr;
    std::shared_ptr<CDanmenFrameData> frame_;
    QStringList tekkinNames_;
    std::int16_t haitiLenType_ = -1;
    bool beam_ = true;
    bool kaisetu_ = false;
    bool singleSelect_ = false;
    bool edit_ = true;
};

} // namespace tarvek::sectionlist
