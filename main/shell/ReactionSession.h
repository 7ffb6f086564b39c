#pragma once
// The reaction-body library as the main program holds it for the whole run:
// the library object and its windows, working on the body records of the
// program's case (HanDesign, HanDesign2 and the standard frames it was
// designed with), so that what a hand-over or a dialog writes there is what
// the project file saves.

#include "common/AppPaths.h"
#include "common/forms/QtMessageSink.h"
#include "main/data/DesignCase.h"
#include "main/shell/engine/AnchorPlateNutCatalogue.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/reports/BodyReports.h"

#include <filesystem>
#include <memory>

class QWidget;

namespace tarvek::shell {

class ReactionSession {
public:
    // `designCase` is the program's case; without one the session keeps a
    // case of its own.
    explicit ReactionSession(const AppPaths& paths, casedata::DesignCase* designCase = nullptr);
    ReactionSession(const ReactionSession&) = delete;
    ReactionSession& operator=(const ReactionSession&) = delete;
    ~ReactionSession();

    // Points the library at the user's data folder, loads its tables and
    // prepares the body records of a new case; the program works in SI. A
    // table or database that cannot be read has shown its box and stays
    // empty: the program runs on, and what needs that table says so.
    bool Start();
    // The cost estimate the library hands its bodies to ("概算工事費" of the
    // result windows); given before Start, which takes it into the library.
    void SetCostEstimate(std::shared_ptr<reaction::GaisanLink> link) { library_.clsGaisan(std::move(link)); }

    // The windows of the library belong to the main window once it exists.
    void SetOwnerWindow(QWidget* window);

    reaction::clsHanryoku& Library() { return library_; }
    reaction::typHanInf& Case() { return case_->HanDesign; }
    reaction::typHan2Inf& Case2() { return case_->HanDesign2; }
    // The standard frames the case was designed with (none until the user
    // confirmed the standard sections).
    const std::shared_ptr<reaction::CDataGenbaFrameList>& DesignGenbaFrameList() const
    {
        return case_->DesignGenbaFrameList;
    }

private:
    std::filesystem::path userDataDir_;
    std::filesystem::path hanDataDir_;
    forms::QtMessageSink sink_;
    reaction::clsHanryoku library_;
    reaction::forms::HanryokuForms windows_;
    // What the result windows' report buttons reach while the session runs.
    std::unique_ptr<reaction::forms::BodyReports> reports_;
    AnchorPlateNutCatalogue plateNut_;
    std::unique_ptr<casedata::DesignCase> ownCase_;
    casedata::DesignCase* case_;
};

} // namespace tarvek::shell
