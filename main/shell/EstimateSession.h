#pragma once
// The cost-estimate library as the main program holds it for the whole run:
// the library's one state object (the loaded rate and price data, the data
// folders, the file lists), shared by every object of the library the
// program makes, and its windows. The estimate conditions of the case, the
// driver and the summary objects join it with the later parts of the
// library.

#include "common/AppPaths.h"
#include "common/forms/QtMessageSink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/settings/clsFrmOut.h"
#include "estimate/engine/settings/clsFrmSet.h"
#include "estimate/forms/EstimateForms.h"
#include "main/shell/engine/ShellPartners.h"
#include "reaction/engine/GaisanLink.h"

#include <memory>

class QWidget;

namespace tarvek::shell {

class EstimateSession {
public:
    explicit EstimateSession(const AppPaths& paths);
    EstimateSession(const EstimateSession&) = delete;
    EstimateSession& operator=(const EstimateSession&) = delete;

    // Points the library at the user's data folder and brings the cost-data
    // files of its DirOrov folder up to the current version (older .t140
    // and .b140 files in place; .t130 files are left alone). A file that
    // cannot be converted has shown its box and stays as it was: the
    // program runs on.
    bool Start();

    // The windows of the library belong to the main window once it exists.
    void SetOwnerWindow(QWidget* window);
    // Where the library's windows show their messages from now on (the
    // main window's, so that they go where its commands' go); null: the
    // session's own boxes.
    void SetMessages(MessageSink* messages) { messages_.target = messages != nullptr ? messages : &sink_; }

    // "歩掛・単価ファイルの変換".
    void ShowConvertFileDialog() { windows_.ShowConvertFileDialog(state_); }

    estimate::RodoState& State() { return state_; }
    estimate::EstimateWindows& Windows() { return windows_; }
    // The estimate settings the main window's commands reach.
    EstimateSettings& Settings() { return settings_; }
    // The program's one summary object: the reaction-body library's cost
    // hand-off and the estimate conditions of the main window reach it.
    estimate::clsFrmOut& FrmOut() { return frmOut_; }
    // What the reaction-body library calls for its cost estimate.
    std::shared_ptr<reaction::GaisanLink> CostEstimateLink();

private:
    // The commands' estimate settings answered by the library's clsFrmSet.
    class SettingsPartner : public EstimateSettings {
    public:
        explicit SettingsPartner(EstimateSession& session)
            : frmSet_(session.state_, session.windows_), frmOut_(session.frmOut_)
        {
        }
        void SetCondChoice(const estimate::typCOND_CHOICE& choice) override { frmSet_.SetCondChoice(choice); }
        estimate::typCOND_CHOICE GetCondChoice() const override { return frmSet_.GetCondChoice(); }
        std::uint8_t MTFileListExist() override { return frmSet_.MTFileListExist(); }
        std::uint8_t BugaFileListExist() override { return frmSet_.BugaFileListExist(); }
        void SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                            const std::vector<estimate::typCOND_ANCLIST>& retaining) override
        {
            frmSet_.SetCondAnclist(slope, retaining);
        }
        estimate::typCOND_ANCLIST GetCondAnclist(std::int16_t n) const override { return frmSet_.GetCondAnclist(n); }
        estimate::typCOND_ANCLIST GetCondAncdodomelist(std::int16_t n) const override
        {
            return frmSet_.GetCondAncdodomelist(n);
        }
        std::int16_t Jouken_Show() override { return frmSet_.Jouken_Show(); }
        void BugaA1_Show() override { frmSet_.BugaA1_Show(); }
        void BugaA3_Show() override { frmSet_.BugaA3_Show(); }
        void BugaA5_Show() override { frmSet_.BugaA5_Show(); }
        void BugaH_Syow() override { frmSet_.BugaH_Syow(); }
        void BugaIjikanri_Show() override { frmSet_.BugaIjikanri_Show(); }
        void BugaRSI_Show() override { frmSet_.BugaRSI_Show(); }
        void Buzai_Show() override { frmSet_.Buzai_Show(); }
        void Tanka_Show(std::int16_t dispindex) override { frmSet_.Tanka_Show(dispindex); }
        void ConvertRodoFileDlg_Show() override { frmSet_.ConvertRodoFileDlg_Show(); }
        void DlgRSIRepeatPour_Show() override { frmSet_.DlgRSIRepeatPour_Show(); }
        void SetFrmOutChoice(const estimate::typCOND_CHOICE& choice) override { frmOut_.SetChoice(choice); }

    private:
        estimate::clsFrmSet frmSet_;
        estimate::clsFrmOut& frmOut_;
    };

    struct ForwardingSink : MessageSink {
        MessageSink* target = nullptr;
        MessageAnswer show(const Message& m) override { return target->show(m); }
    };

    forms::QtMessageSink sink_;
    ForwardingSink messages_;
    estimate::RodoState state_;
    estimate::forms::EstimateForms windows_;
    estimate::clsFrmOut frmOut_{state_, windows_, messages_};
    SettingsPartner settings_{*this};
};

} // namespace tarvek::shell
