#pragma once
// The accessory command's rope page ("ロープ"): a radio button per rope kind
// with its length (m) and specification list, and the origin of the
// horizontal main rope ("原点　左端から", m). Only the chosen kind's length
// and list take input, the origin only for "主ロープ　（横）". Leaving a
// length or choosing a specification asks the owner to rebuild its element.
// Enter moves on to the next control; Escape does nothing.

#include "cad/slopecommands/engine/rocknet/AccessoryPageRules.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QRadioButton;

namespace tarvek::cad::slope {

class CT_Edit;

class CCom131PageDlg1 : public QWidget {
    Q_OBJECT
public:
    // `library` must outlive the page.
    explicit CCom131PageDlg1(RocknetLibrary& library, QWidget* parent = nullptr);
    ~CCom131PageDlg1() override;

    // The owning dialog and what rebuilds its element. Not owned.
    using RebuildHandler = std::function<void()>;
    void SetOwner(QWidget* owner, RebuildHandler rebuild = {});

    // LoadSettings (the remembered settings into the controls), EnableByKind.
    void OnInitDialog();

    int GetRopeKind();
    // The chosen kind's length; 0 when no kind is chosen.
    double GetRopeLength();
    double GetOrigin();
    // The rope to place as the controls have it.
    Com131RopeChoice GetChoice();

    void EnableByKind();
    void LoadSettings();
    // The controls into the remembered settings, then NotifyOwner.
    void SaveSettings();
    void NotifyOwner();
    // Where the fields' refusals go (null: a message box).
    void SetMessageSink(MessageSink* sink);

    RopePageSession& Session() noexcept { return session_; }
    QRadioButton* KindRadio(int kind) const;
    CT_Edit* LengthEdit(int kind) const;
    QComboBox* SpecBox(int kind) const;
    CT_Edit* OriginEdit() const noexcept { return origin_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The fields' values into the session (a refused or empty entry leaves
    // the session's value).
    void ReadControls();
    void ShowControls();

    RopePageSession session_;
    QWidget* owner_ = nullptr;
    RebuildHandler rebuild_;
    bool showing_ = false;
    std::array<QRadioButton*, kCom131RopeKinds> radio_{};
    std::array<CT_Edit*, kCom131RopeKinds> length_{};
    std::array<QComboBox*, kCom131RopeKinds> spec_{};
    CT_Edit* origin_ = nullptr;
    std::unique_ptr<MessageSink> box_;
};

} // namespace tarvek::cad::slope
