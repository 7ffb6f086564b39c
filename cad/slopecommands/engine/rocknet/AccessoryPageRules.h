#pragma once
// The accessory page ("付属品"): the nine accessory kinds of a rockfall net,
// each with a specification list (the kind's parts files), a direction list
// and a size list. Two modes:
// - placement (the accessory command's dialog): one kind is chosen; the page
//   answers the part to place (kind, list position of the specification,
//   angle, size factor); its choices are remembered for the library's life.
// - settings (the net drawing's accessory settings): a check box per kind;
//   the page shows and stores, for one net pattern, whether the kind is
//   drawn, which parts file and which size it uses, in a table set the
//   owner gives it (the dialog's working copy: only its OK writes the
//   library's tables).
//
// The page's window paints the values below and forwards each user action
// to the session; the rules live here.
//
// No selection (a list whose remembered or stored position lies beyond it,
// after the parts folder changed) answers the first entry for angle and
// size, and saving leaves the remembered or stored value as it was rather
// than writing "none".

#include "cad/slopecommands/engine/rocknet/Com131.h"
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

inline constexpr int kAccessoryPageSettingsMode = 0;
inline constexpr int kAccessoryPagePlacementMode = 1;

// The labels of the nine kinds (radio buttons and check boxes alike).
inline constexpr std::array<const char*, kRocknetPartKinds> kAccessoryKindLabels = {"クロスクリップ （主）",
                                                                                    "クロスクリップ （補助）",
                                                                                    "クロスクリップ （端部）",
                                                                                    "グリップ（主・吊）",
                                                                                    "グリップ（補助）",
                                                                                    "アンカー",
                                                                                    "結合コイル",
                                                                                    "支柱",
                                                                                    "ターンバックル"};
inline constexpr std::array<const char*, 3> kAccessoryDirectionTexts = {"↑", "→", "←"};
inline constexpr std::array<const char*, 3> kAccessorySizeTexts = {"大", "中", "小"};
inline constexpr std::array<const char*, 4> kAccessoryPageHeadings = {"付属品種別", "規格名", "サイズ", "向き"};

// The rotation of a direction selection (0 "↑" 0, 1 "→" 3π/2, 2 "←" π/2
// radians); no selection or one outside the list is the first.
double AccessoryDirectionAngle(int selection);
// The size factor of a size selection (0 "大" 1.5, 1 "中" 1.0, 2 "小" 0.5);
// no selection or one outside the list is the first.
double AccessorySizeFactor(int selection);

// The specification entries of kind `kind`: field 1 of each of the kind's
// parts file names in list order, "-" for a name without one. Empty for a
// kind outside 0..8.
std::vector<std::string> AccessorySpecEntries(const RocknetLibrary& library, int kind);

// What the library remembers of the accessory command's dialog: its tab,
// the accessory page's placement choices and the rope page's settings.
struct RocknetAccessoryMemory {
    int tab = 0; // 0 "ロープ", 1 "付属品"
    int kind = 0;
    std::array<int, kRocknetPartKinds> spec{};
    std::array<int, kRocknetPartKinds> direction{};
    std::array<int, kRocknetPartKinds> size{1, 1, 1, 1, 1, 1, 1, 1, 0};
    int ropeKind = 0;
    std::array<double, 5> ropeLength{10.0, 10.0, 10.0, 10.0, 10.0};
    std::array<int, 5> ropeSpec{};
    double ropeOrigin = 0.0;
};
// The library's memory (made at the first use, kept for its life).
RocknetAccessoryMemory& AccessoryMemoryOf(RocknetLibrary& library);

// One kind's row: its check box (settings mode) and the three list
// selections (-1 none).
struct AccessoryPageRow {
    int on = 0;
    int spec = -1;
    int direction = -1;
    int size = -1;
    bool operator==(const AccessoryPageRow&) const = default;
};

class AccessoryPageSession {
public:
    explicit AccessoryPageSession(RocknetLibrary& library, int mode = kAccessoryPagePlacementMode);

    int Mode() const noexcept { return mode_; }
    // Before Load; a mode other than 0 is placement.
    void SetMode(int mode) noexcept { mode_ = mode == kAccessoryPageSettingsMode ? mode : kAccessoryPagePlacementMode; }
    // Settings mode: the pattern shown (-1: none, nothing is shown or
    // stored) and the tables edited (null: the library's).
    void SetPattern(int pattern) noexcept { pattern_ = pattern; }
    int GetPatternNo() const noexcept;
    void SetTables(RocknetTables* tables) noexcept { tables_ = tables; }

    // Refreshes the parts lists from the folder, fills the lists and selects
    // the remembered (placement) or stored (settings) entries.
    void Load();
    // Placement: the remembered choices; settings: the pattern's entries of
    // the tables. Nothing in settings mode without a pattern.
    void Save();

    const std::vector<std::string>& SpecEntries(int kind) const;
    const AccessoryPageRow& Row(int kind) const;
    int Kind() const noexcept { return kind_; }

    // The user's actions; a kind outside 0..8 or a selection outside its
    // list is ignored. true when something changed.
    bool ChooseKind(int kind);
    bool SetOn(int kind, int on);
    bool SelectSpec(int kind, int index);
    bool SelectDirection(int kind, int index);
    bool SelectSize(int kind, int index);

    // Whether the three lists of `kind` take input: placement mode, only
    // the chosen kind's; settings mode, all.
    bool ListsEnabled(int kind) const;
    // Whether the direction lists (and their heading) and the radios show:
    // placement mode; the check boxes show in settings mode.
    bool ShowsDirections() const noexcept { return mode_ == kAccessoryPagePlacementMode; }

    // The chosen kind's part: list position of its specification (-1
    // none), the specification's text ("" none), angle (radians) and size
    // factor.
    int SpecIndex() const;
    std::string SpecName() const;
    double Angle() const;
    double SizeFactor() const;

private:
    RocknetTables& Tables() noexcept;
    bool Valid(int kind) const noexcept { return kind >= 0 && kind < kRocknetPartKinds; }

    RocknetLibrary& library_;
    int mode_;
    int pattern_ = -1;
    RocknetTables* tables_ = nullptr;
    int kind_ = 0;
    std::array<std::vector<std::string>, kRocknetPartKinds> specs_;
    std::array<AccessoryPageRow, kRocknetPartKinds> rows_{};
};

// The accessory command's rope page ("ロープ"): one rope kind chosen, with
// a length and a specification per kind and the origin of the horizontal
// main rope; only the chosen kind's length and specification take input,
// the origin only for the horizontal main rope. Its settings are
// remembered for the library's life.
inline constexpr std::array<const char*, 3> kRopePageHeadings = {"ロープ種別", "長さ (m)", "規格名"};
inline constexpr const char* kRopePageOriginLabel = "原点　左端から";

class RopePageSession {
public:
    explicit RopePageSession(RocknetLibrary& library) : library_(library) {}

    // The remembered settings; the remembered settings.
    void Load();
    void Save();

    int Kind() const noexcept { return choice_.kind; }
    double Length(int kind) const;
    int Spec(int kind) const;
    double Origin() const noexcept { return choice_.origin; }

    // The user's actions; a kind outside 0..4, a specification outside the
    // four names or a value that is no number is ignored. true when
    // something changed.
    bool ChooseKind(int kind);
    bool SetLength(int kind, double metres);
    bool SelectSpec(int kind, int index);
    bool SetOrigin(double metres);

    bool KindEnabled(int kind) const noexcept { return kind == choice_.kind; }
    bool OriginEnabled() const noexcept { return choice_.kind == 1; }
    // The rope to place: the chosen kind with its length and specification.
    Com131RopeChoice Choice() const;

private:
    RocknetLibrary& library_;
    Com131RopeChoice choice_;
    std::array<double, kCom131RopeKinds> lengths_{10.0, 10.0, 10.0, 10.0, 10.0};
    std::array<int, kCom131RopeKinds> specs_{};
};

} // namespace tarvek::cad::slope
