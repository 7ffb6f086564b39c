#pragma once
// The accessory page ("付属品"): the nine accessory kinds of a rockfall net,
// each with a specification list, a direction list and a size list, in one
// of two modes (AccessoryPageRules.h):
// - placement mode (the default; the accessory command's dialog): a radio
//   button chooses the kind; only its three lists take input; every change
//   asks the owner to rebuild the element to place.
// - settings mode (the net drawing's accessory settings): a check box per
//   kind says whether it is drawn; the direction lists are hidden; the page
//   shows and stores the owner's pattern in the tables it was given.
//
// The owner makes the page, sets the mode (and in settings mode the pattern
// source and the tables), then calls OnInitDialog; it calls SaveSettings
// when its dialog closes or is confirmed: the page never saves by itself.

#include "cad/slopecommands/engine/rocknet/AccessoryPageRules.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QButtonGroup;

namespace tarvek::cad::slope {

class CCom130Setting;

class CCom131PageDlg2 : public QWidget {
    Q_OBJECT
public:
    // `library` must outlive the page.
    explicit CCom131PageDlg2(RocknetLibrary& library, QWidget* parent = nullptr);
    ~CCom131PageDlg2() override;

    // kAccessoryPagePlacementMode (default) or kAccessoryPageSettingsMode;
    // before OnInitDialog.
    void SetMode(int mode);
    int Mode() const noexcept { return session_.Mode(); }
    // The owning dialog and what rebuilds its element (placement mode; the
    // handler is called by NotifyOwner). Not owned.
    using RebuildHandler = std::function<void()>;
    void SetOwner(QWidget* owner, RebuildHandler rebuild = {});
    QWidget* Owner() const noexcept { return owner_; }
    // Settings mode: the settings whose pattern is shown (null: none), and
    // the tables shown and stored (null: the library's; the accessory
    // settings dialog gives its working copy). Neither is owned.
    void SetPatternSource(const CCom130Setting* setting) noexcept { patternSource_ = setting; }
    void SetTables(RocknetTables* tables) noexcept { session_.SetTables(tables); }

    // ShowByMode, LoadLists, EnableByKind.
    void OnInitDialog();

    // The chosen kind's part (placement mode).
    int GetKind();
    void GetSpecName(std::string& out);
    // The list position of the chosen kind's specification (-1: none): the
    // part is chosen by it, never by rebuilding a file name from the text.
    int GetSpecIndex();
    double GetAngle();
    double GetSizeFactor();
    // The pattern number from the pattern source, -1 without one.
    int GetPatternNo() const;

    // Refreshes the parts lists and shows the remembered (placement) or
    // stored (settings) selections.
    void LoadLists();
    // Placement: the remembered choices; settings: the pattern's entries of
    // the tables.
    void SaveSettings();
    // Radios, direction lists and their heading in placement mode; check
    // boxes in settings mode.
    void ShowByMode();
    // Placement mode: only the chosen kind's lists on; then NotifyOwner.
    void EnableByKind();
    // Placement mode: the owner rebuilds its element.
    void NotifyOwner();

    AccessoryPageSession& Session() noexcept { return session_; }
    QRadioButton* KindRadio(int kind) const;
    QCheckBox* KindCheck(int kind) const;
    QComboBox* SpecBox(int kind) const;
    QComboBox* DirectionBox(int kind) const;
    QComboBox* SizeBox(int kind) const;
    QLabel* DirectionHeading() const noexcept { return directionHeading_; }

private:
    void ShowRows();
    void OnRadio(int kind);
    void OnCheck(int kind, bool on);
    void OnSpec(int kind, int index);
    void OnDirection(int kind, int index);
    void OnSize(int kind, int index);

    AccessoryPageSession session_;
    const CCom130Setting* patternSource_ = nullptr;
    QWidget* owner_ = nullptr;
    RebuildHandler rebuild_;
    bool showing_ = false; // the controls are being set from the session
    QButtonGroup* radios_ = nullptr;
    std::array<QRadioButton*, kRocknetPartKinds> radio_{};
    std::array<QCheckBox*, kRocknetPartKinds> check_{};
    std::array<QComboBox*, kRocknetPartKinds> spec_{};
    std::array<QComboBox*, kRocknetPartKinds> direction_{};
    std::array<QComboBox*, kRocknetPartKinds> size_{};
    QLabel* directionHeading_ = nullptr;
};

} // namespace tarvek::cad::slope
