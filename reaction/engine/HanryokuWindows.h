#pragma once
// The windows that members of the reaction-body library open. The engine has
// no windows of its own: the forms library implements this interface and the
// program hands it to clsHanryoku. A member whose window is not available (no
// implementation given) reports that through the message sink instead of
// silently doing nothing. Every window is modal: a call returns when the user
// has closed it. The dialogs read the case through clsHanryoku::State() and
// hand their edits back through its named operations (BeginSettingDialog,
// BeginCalcDialog, StoreFromDialog).

#include <cstdint>
#include <optional>
#include <string>

namespace tarvek::reaction {

class clsHanryoku;
struct BracketWaleMember;

// The calculation dialog of a body family, by Type_Han.
enum class CalcDialog {
    CribFrame,       // frmCalc1: Type_Han 0 and 1
    FlatPlateBlock,  // frmCalc2: 2
    CrossBlock,      // frmCalc3: 3
    ContinuousPlate, // frmCalc4: 4
    Grasp,           // frmCalcGRASP: 5
    PrecastProduct,  // frmCalc6: 6 to 23
};

// The steel table editors of the menus.
enum class SteelTableEditor {
    Rebar,        // frmKozai1: KoIkei.dat
    HSection,     // frmKozai2: KoH.dat
    Channel,      // frmKozai3: KoMizo.dat
    EqualAngle,   // frmKozai4: KoTohen.dat
    UnequalAngle, // frmKozai5: KoHuto.dat
};

class HanryokuWindows {
public:
    virtual ~HanryokuWindows() = default;

    // frmSetting: true when the user left it through "OK", "反力体計算へ" or
    // "自動計算へ" (after which it has stored its edits), false on "キャンセル".
    virtual bool ShowSettingDialog(clsHanryoku& lib) = 0;
    // frmCalc1 ... frmCalc6, frmCalcGRASP.
    virtual void ShowCalcDialog(clsHanryoku& lib, CalcDialog dialog) = 0;
    // frmCalc5, the steel-wale dialog: true when the user confirmed.
    virtual bool ShowSteelWaleDialog(clsHanryoku& lib) = 0;
    // frmBR1, the bracket conditions of the steel wale with the chosen wale
    // member (its brackets, weld, pedestal and bearing plate are reached
    // from there). Without a window it says that the window is not there.
    virtual void ShowBracketConditions(clsHanryoku& lib, const BracketWaleMember& member);

    // Result windows; callingMode 1 from a calculation dialog, 0 for a pattern
    // of the automatic design.
    virtual void ShowAllowableStressResult(clsHanryoku& lib, std::int16_t callingMode) = 0; // frmRes1
    virtual void ShowLimitStateResult(clsHanryoku& lib, std::int16_t callingMode) = 0;      // frmResSeinou
    virtual void ShowGraspResult(clsHanryoku& lib) = 0;                                     // frmGRRes3
    virtual void ShowProductResult(clsHanryoku& lib) = 0;                                   // frmResSec

    // Table and catalogue editors of the menus.
    virtual void ShowSteelTableEditor(clsHanryoku& lib, SteelTableEditor editor) = 0;
    // DlgAnzenKeisuu in its editing mode for the frame material, without a
    // factor object.
    virtual void ShowSafetyFactorEditor(clsHanryoku& lib, const std::string& frameMaterial) = 0;
    virtual void ShowConcreteAllowableEditor(clsHanryoku& lib) = 0; // frmKyoyoCon, body type 0
    virtual void ShowSteelAllowableEditor(clsHanryoku& lib) = 0;    // frmKyoyoKo
    virtual void ShowGroundBearingEditor(clsHanryoku& lib) = 0;     // frmKyoyoJi
    // The catalogue editor of the precast product of body type index (5: the
    // GRASP lower base-plate editor), editable or read only. subType is the
    // case's sub-type of a product that has sub-types (the editor opens on it
    // when read only and never writes it back); the library asks only for the
    // body types that have an editor.
    virtual void ShowProductCatalogueEditor(clsHanryoku& lib, std::int16_t index, bool editable,
                                            std::optional<std::int16_t> subType) = 0;
    // frmHakonuki: with change true the box-out table editor, else the
    // reference list whose chosen diameter comes back in diameter. The
    // dialog's OK flag.
    virtual bool ShowBoxOutDialog(clsHanryoku& lib, float& diameter, bool change) = 0;
    // frmHosokuHTML, the explanation pages of the steel wale and the
    // allowable-stress tables: 1 the correction of τca (the concrete table's
    // "解説"), 0 the number of brackets.
    virtual void ShowHtmlExplanation(clsHanryoku& lib, std::int16_t index) = 0;
    // DlgWakuDanmen on the standard frames, without a section or rules object.
    virtual bool ShowStandardFrameSections(clsHanryoku& lib, std::int16_t hanType, bool edit, bool singleSelect,
                                           bool hasExplanation) = 0;
};

} // namespace tarvek::reaction
