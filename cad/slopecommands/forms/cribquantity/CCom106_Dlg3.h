#pragma once
// "フレームの数量表": the quantity conditions of a shotcrete crib frame and the
// item groups its quantity table shows. The dialog edits working copies of
// the caller's two records; OK reads every control into the conditions,
// checks them and builds the item rows (QuantityRows.h), then writes both
// copies back; a failed check says "値が正しくないか、入力されていません。" and
// the dialog stays open. Cancel writes nothing.
//
// Which fields are on, the total that follows La and Lb, the slope angle of
// n and the unit mass of a chosen rebar diameter are the engine's rules
// (QuantityDialogRules.h); the window shows them. The four "参考値" open the
// reference tables, "解説" the explanation of the deducted length.
//
// Enter moves the focus on from every field and list; on a push button or
// a check box it keeps its dialog meaning (a "参考値" opens, OK accepts).

#include "cad/slopecommands/engine/cribquantity/QuantityDialogRules.h"

#include "common/MessageSink.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tarvek::cad::slope {

class CColorTextButton;
class CT_Edit;

// Shows the refusal of OK over the dialog; the default is a warning box with
// the application's name as its caption. Tests read the text instead.
using CribQuantityMessage = std::function<void(QWidget* parent, const QString& text)>;
CribQuantityMessage DefaultCribQuantityMessage();

// Runs a window the dialog opens (reference values, explanation) and gives
// its result; the default runs it modally. Tests answer for the user.
using CribQuantityRunner = std::function<int(QDialog& window)>;

class CCom106_Dlg3 : public QDialog {
    Q_OBJECT
public:
    // The working copies start with the records' defaults.
    explicit CCom106_Dlg3(QWidget* parent = nullptr);
    ~CCom106_Dlg3() override;

    // The caller's records: kept (they must outlive the dialog) and copied
    // into the working copies. Written back on OK only.
    void SetHyouData(CWakuSuuryouHyouData* data);
    void SetInputData(WAKU_INPUTDATA* data);

    // The opening: the row catalogue into the working table, the working
    // conditions into the controls, the slope angle and the enabling. exec
    // runs it first; a test that never runs the dialog calls it.
    void OnInitDialog();
    int exec() override;

    void accept() override;

    void SetMessage(CribQuantityMessage message) { message_ = std::move(message); }
    // Where a number field says that its entry is out of its range ("lo から
    // hi までの値を入力してください。"); the default is a warning box. Not
    // owned; null puts the box back.
    void SetFieldMessageSink(MessageSink* sink);
    void SetRunner(CribQuantityRunner runner) { runner_ = std::move(runner); }

    // The working copies as the controls last left them.
    const QuantityDialogWork& Work() const { return work_; }

    // The controls.
    CT_Edit* Field(QuantityInput input) const { return fields_[static_cast<std::size_t>(input)]; }
    CT_Edit* MortarSpecField() const { return mortarSpec_; }
    CT_Edit* ConcreteSpecField() const { return concreteSpec_; }
    QCheckBox* SeparateBox() const { return separate_; }
    QCheckBox* ShotcreteBox() const { return shotcrete_; }
    QCheckBox* CorrectionBox() const { return correction_; }
    QCheckBox* AnchorsBox() const { return anchors_; }
    QCheckBox* InnerAreaBox() const { return innerArea_; }
    QCheckBox* DrainCutBox() const { return drainCut_; }
    QComboBox* RebarDiameterBox() const { return rebarDiameter_; }
    QComboBox* MainAnchorDiameterBox() const { return mainAnchorDiameter_; }
    QComboBox* SubAnchorDiameterBox() const { return subAnchorDiameter_; }
    QPushButton* MortarReferenceButton() const { return mortarReference_; }
    QPushButton* FactorReferenceButton() const { return factorReference_; }
    QPushButton* AnchorReferenceButton() const { return anchorReference_; }
    QPushButton* ConcreteReferenceButton() const { return concreteReference_; }
    CColorTextButton* ExplanationButton() const { return explanation_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The buttons' actions (the buttons call them).
    void OnAnchorReference();
    void OnFactorReference();
    void OnSpecReference(int mode);
    void OnExplanation();

private:
    QuantityChecks ChecksFromControls() const;
    void SetControlsFromData();
    void GetDataFromControls();
    void ApplyEnabling();
    void LengthsRule();
    void SlopeAngleRule();
    void RebarDiameterChosen();
    int Run(QDialog& window);

    WAKU_INPUTDATA* input_ = nullptr;
    CWakuSuuryouHyouData* table_ = nullptr;
    QuantityDialogWork work_;

    std::array<CT_Edit*, kQuantityInputCount> fields_{};
    CT_Edit* mortarSpec_ = nullptr;
    CT_Edit* concreteSpec_ = nullptr;
    QCheckBox* separate_ = nullptr;
    QCheckBox* shotcrete_ = nullptr;
    QCheckBox* correction_ = nullptr;
    QCheckBox* anchors_ = nullptr;
    QCheckBox* innerArea_ = nullptr;
    QCheckBox* drainCut_ = nullptr;
    QComboBox* rebarDiameter_ = nullptr;
    QComboBox* mainAnchorDiameter_ = nullptr;
    QComboBox* subAnchorDiameter_ = nullptr;
    QPushButton* mortarReference_ = nullptr;
    QPushButton* factorReference_ = nullptr;
    QPushButton* anchorReference_ = nullptr;
    QPushButton* concreteReference_ = nullptr;
    CColorTextButton* explanation_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CribQuantityMessage message_ = DefaultCribQuantityMessage();
    CribQuantityRunner runner_;
    std::unique_ptr<MessageSink> fieldBox_;
    // While the controls are filled from the working copies, the rules that
    // read controls back wait (a half-filled form would overwrite the copy).
    bool filling_ = false;
};

} // namespace tarvek::cad::slope
