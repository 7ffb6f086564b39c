#pragma once
// "防護網展開図": the rockfall net's main dialog. The user picks the net type
// and size, the main rope counts and spacings and the extensions, sees the
// net's schematic picture, opens "付属品の設定" and "数量設定", chooses
// whether the development drawing and the quantity table are added, and
// sets the scale. The dialog edits the drawing command's settings through
// its session (MainDialogRules.h): leaving a count, spacing or extension
// field, or clicking an extension box or a net type, applies the values
// (width and height follow); "図面に追加" applies them and closes; "閉じる"
// keeps what was applied. An entry the drawing cannot use is refused with
// its range and the field takes the focus back. Enter moves the focus on,
// except on a button.

#include "cad/slopecommands/engine/rocknet/MainDialogRules.h"

#include "common/MessageSink.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QKeyEvent;
class QPushButton;
class QRadioButton;

namespace tarvek::cad::slope {

class CT_Edit;

// The kit's Enter rule for the net's dialogs: Enter on anything but a push
// button (which presses it itself) moves the focus to the next control and
// never presses the default button. true when the key was taken.
bool RocknetEnterMovesOn(QDialog& dialog, QKeyEvent& event);

// The preview frame: paints the settings' picture (NetPreview.h) on its
// client area at every paint.
class RocknetPreviewFrame;

class CCom130_MainDlg : public QDialog {
    Q_OBJECT
public:
    // The library's settings object (must outlive the dialog); the tables
    // are read again from the profile strings.
    explicit CCom130_MainDlg(CCom130Setting& setting, QWidget* parent = nullptr);
    ~CCom130_MainDlg() override;

    // What "付属品の設定" and "数量設定" run (true on their OK); none: the
    // buttons do nothing.
    using Opener = std::function<bool()>;
    void SetAccessorySettingsOpener(Opener open) { openAccessory_ = std::move(open); }
    void SetQuantitySettingsOpener(Opener open) { openQuantity_ = std::move(open); }
    // Where refusals go; null: boxes over the dialog.
    void SetMessageSink(MessageSink* sink);

    // After "図面に追加": the two output boxes.
    const RocknetMainDialogChoice& Choice() const noexcept { return choice_; }

    void accept() override;
    void OnAccessorySettings();
    void OnQuantitySettings();

    RocknetMainDialogSession& Session() noexcept { return session_; }
    CT_Edit* Field(RocknetMainField field) const { return fields_[static_cast<std::size_t>(field)]; }
    CT_Edit* WidthField() const { return width_; }
    CT_Edit* HeightField() const { return height_; }
    QRadioButton* NetTypeButton(int type) const { return netType_[static_cast<std::size_t>(type)]; }
    QRadioButton* SizeButton(int size) const { return size_[static_cast<std::size_t>(size)]; }
    QCheckBox* ExtVBox() const { return extVOn_; }
    QCheckBox* ExtHBox() const { return extHOn_; }
    QCheckBox* ExtTopBox() const { return extTopOn_; }
    QCheckBox* AddDrawingBox() const { return addDrawing_; }
    QCheckBox* AddTableBox() const { return addTable_; }
    QWidget* Preview() const;
    QPushButton* AccessoryButton() const { return accessory_; }
    QPushButton* QuantityButton() const { return quantity_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MessageSink& Sink();
    RocknetMainDialogValues ReadValues() const;
    void ShowValues();
    void ApplyEnabling();
    // Shows a refusal and gives its field the focus; true when there was one.
    bool Refused(const std::optional<RocknetMainRefusal>& refusal);
    bool OnFieldLeft();
    void OnClicked();

    RocknetMainDialogSession session_;
    RocknetMainDialogChoice choice_;
    Opener openAccessory_;
    Opener openQuantity_;
    MessageSink* sink_ = nullptr;
    std::unique_ptr<MessageSink> box_;
    bool showing_ = false; // the fields are being set from the session

    std::array<CT_Edit*, kRocknetMainFieldCount> fields_{};
    CT_Edit* width_ = nullptr;
    CT_Edit* height_ = nullptr;
    QButtonGroup* netTypeGroup_ = nullptr;
    QButtonGroup* sizeGroup_ = nullptr;
    std::array<QRadioButton*, 2> netType_{};
    std::array<QRadioButton*, 3> size_{};
    QCheckBox* extVOn_ = nullptr;
    QCheckBox* extHOn_ = nullptr;
    QCheckBox* extTopOn_ = nullptr;
    QCheckBox* addDrawing_ = nullptr;
    QCheckBox* addTable_ = nullptr;
    RocknetPreviewFrame* preview_ = nullptr;
    QPushButton* accessory_ = nullptr;
    QPushButton* quantity_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace tarvek::cad::slope
