#pragma once
// The rebar and stirrup range page of the calculation dialogs' section
// frame: the range of main-bar sizes and the largest bar count a side, the
// minimum cover and horizontal clear spacing, and the stirrups (size,
// number, spacing range and rounding). It edits the dialog's three section
// objects in place (set through DanmenCommon, TekkinRange and StirrupRange);
// every edit is stored at once. Of the body record it keeps a copy (SetHanInf
// / GetHanInf) for the stirrup caption and the section figure. The rules are
// rebarpage's.

#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"
#include "reaction/engine/HanRecords.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;

namespace tarvek::widgets {
class FlatButton;
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class FigureBox;

class UserCtrlTekkin : public QWidget {
    Q_OBJECT
public:
    // The bar names are the library's rebar table as it stands now; a table
    // that cannot give them is reported and leaves the lists empty.
    explicit UserCtrlTekkin(clsHanryoku& lib, QWidget* parent = nullptr);
    ~UserCtrlTekkin() override;

    // The holder's body record becomes the page's copy; the holder is not changed.
    void SetHanInf(const CHanInf& holder);
    // A new holder with the page's record; its second record is a new one.
    std::shared_ptr<CHanInf> GetHanInf() const;

    // The dialog's objects, shared, not copied.
    std::shared_ptr<CDataDanmenCommon> DanmenCommon() const { return common_; }
    void DanmenCommon(std::shared_ptr<CDataDanmenCommon> common) { common_ = std::move(common); }
    std::shared_ptr<CDataTekkinRange> TekkinRange() const { return range_; }
    void TekkinRange(std::shared_ptr<CDataTekkinRange> range) { range_ = std::move(range); }
    std::shared_ptr<CDataStirrupRange> StirrupRange() const { return stirrup_; }
    void StirrupRange(std::shared_ptr<CDataStirrupRange> stirrup) { stirrup_ = std::move(stirrup); }

    // Shows the three objects and the section figure.
    void SetDataUserCtrlTekkin();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void SprdTekkin_Change(int col, int row);
    void SprdStirrup_Change(int col, int row);
    void SprdTekkin_KeyDown(int key);
    void ChkStirrup_Click(bool ticked);
    void enableStirrupGrid(bool ticked);
    void chooseFigure();
    // VbError 91 when the dialog has not set the objects.
    CDataDanmenCommon& common() const;
    CDataTekkinRange& range() const;
    CDataStirrupRange& stirrup() const;

    typHanInf rec_;
    std::shared_ptr<CDataDanmenCommon> common_;
    std::shared_ptr<CDataTekkinRange> range_;
    std::shared_ptr<CDataStirrupRange> stirrup_;
    QStringList barNames_;
    bool filling_ = false;

    widgets::SpreadGrid* sprdTekkin_ = nullptr;
    widgets::SpreadGrid* sprdStirrup_ = nullptr;
    widgets::NumberBox* imNKaburi_ = nullptr;
    widgets::NumberBox* imNAki_ = nullptr;
    QCheckBox* chkStirrup_ = nullptr;
    FigureBox* picArea_ = nullptr;
    widgets::FlatButton* tvFlatBtnStirrup_ = nullptr;
};

} // namespace tarvek::reaction::forms
