#pragma once
// What the check pages of the calculation dialogs share: each works on its
// own copies of the body records (handed in with SetHanInf, taken back with
// GetHanInf), shows the check's view with its own change handling held off,
// and opens the "参考値" windows through the lookups.

#include "reaction/engine/CheckPageViews.h"
#include "reaction/engine/HanRecords.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class CheckPageLookups;

class CheckPageBase : public QWidget {
    Q_OBJECT
public:
    ~CheckPageBase() override;

    // Copies of the holder's two records become the page's; nothing shows yet.
    void SetHanInf(const CHanInf& holder);
    // A new holder with copies of the page's two records.
    std::shared_ptr<CHanInf> GetHanInf() const;

    // The "参考値" windows (the library's by default); the page does not own it.
    void SetLookups(CheckPageLookups& lookups) { lookups_ = &lookups; }

protected:
    CheckPageBase(clsHanryoku& lib, const QString& objectName, QWidget* parent);

    // Shows view; typing is the box the user is typing in, left as it is.
    void showView(const checkpages::PageView& view, const QWidget* typing = nullptr);

    struct PlateNutPick {
        double u = 0;
        double t = 0;
        double c = 0;
        double d2 = 0;
        std::int16_t setType = 0;
    };
    // The plate-and-nut lookup for the page's anchor; nullopt when the user
    // took no row.
    std::optional<PlateNutPick> pickPlateNut(std::int16_t openType);

    clsHanryoku& lib_;
    std::unique_ptr<CheckPageLookups> ownLookups_;
    CheckPageLookups* lookups_;
    typHanInf rec_;
    typHan2Inf rec2_;
    // True while the page sets its own controls: their change handlers
    // then leave the records alone.
    bool filling_ = false;
};

} // namespace tarvek::reaction::forms
