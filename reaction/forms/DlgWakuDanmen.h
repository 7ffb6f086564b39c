#pragma once
// "標準断面": the library's five standard frames in the section-list control.
// In edit mode the user switches between the frames, edits them and saves
// them all with OK; in pick mode the frame of the caller's body type is
// fixed and OK hands back the chosen section with the frame's common rules
// ("代入") or assigns the list as a whole ("一括代入").
//
// The dialog works on the session's deep copy of the standard frames; the
// library's list and the database change only through the store, and only
// when every frame is complete.

#include "reaction/engine/StandardFrameSession.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QComboBox;
class QPushButton;

namespace tarvek {
class MessageSink;
}
namespace tarvek::sectionlist {
class UCtrlDanmenList;
}

namespace tarvek::reaction {
class CDataDanmen;
class CDataDanmenCommon;
} // namespace tarvek::reaction

namespace tarvek::reaction::forms {

class DlgWakuDanmen : public QDialog {
    Q_OBJECT
public:
    // Opens the frame of HanType (0..4; run-time error 5 otherwise). `sink`
    // shows the dialog's messages; none: message boxes over the dialog.
    DlgWakuDanmen(QWidget* parent, StandardFrameStore& store, std::int16_t HanType, std::int16_t IsEdit,
                  std::int16_t IsSingleSelect, std::int16_t HasKaisetu, MessageSink* sink = nullptr);
    ~DlgWakuDanmen() override;

    // Shows the dialog modally. Returns -1 after a successful OK, with the
    // chosen section and its frame's common rules (objects of the dialog's
    // copy) in Danmen and DanmenCommon; 0 otherwise, the two left as passed.
    static std::int16_t ShowForm(QWidget* parent, StandardFrameStore& store, std::int16_t HanType, std::int16_t IsEdit,
                                 std::int16_t IsSingleSelect, std::int16_t HasKaisetu,
                                 std::shared_ptr<CDataDanmen>& Danmen,
                                 std::shared_ptr<CDataDanmenCommon>& DanmenCommon);

    std::int16_t result16() const { return result_; }
    const std::shared_ptr<CDataDanmen>& danmen() const { return danmen_; }
    const std::shared_ptr<CDataDanmenCommon>& danmenCommon() const { return danmenCommon_; }

    // The list entry shown (0..4).
    int currentEntry() const { return current_; }
    QComboBox& frameCombo() { return *cmbFrameType_; }
    sectionlist::UCtrlDanmenList& danmenTable() { return *table_; }
    QPushButton& okButton() { return *okButton_; }
    const StandardFrameSession& session() const { return *session_; }

    // The OK button's action (also reached by clicking it).
    void OKButton_Click();

private:
    void CmbFrameType_Click(int entry);
    void ShowFrameData();

    StandardFrameStore& store_;
    std::unique_ptr<MessageSink> ownSink_;
    MessageSink* sink_;
    std::unique_ptr<StandardFrameSession> session_;
    std::int16_t hanType_;
    std::int16_t isEdit_;
    std::int16_t isSingleSelect_;
    std::int16_t hasKaisetu_;
    std::int16_t result_ = 0;
    int current_ = 0;
    std::shared_ptr<CDataDanmen> danmen_;
    std::shared_ptr<CDataDanmenCommon> danmenCommon_;
    QComboBox* cmbFrameType_ = nullptr;
    sectionlist::UCtrlDanmenList* table_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace tarvek::reaction::forms
