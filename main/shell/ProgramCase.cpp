#include "main/shell/ProgramCase.h"

#include "main/shell/AnchorSession.h"
#include "main/shell/ReactionSession.h"
#include "main/shell/engine/ProgramNelvoData.h"

#include <memory>

namespace tarvek::shell {

ProgramCase::ProgramCase() : case_(casedata::NewDesignCase(nullptr))
{
    run_.DesignNelvoData = std::make_shared<ProgramNelvoData>();
}

void ProgramCase::SetLibraries(AnchorSession* anchors, ReactionSession* reactions)
{
    anchors_ = anchors;
    reactions_ = reactions;
}

casedata::DesignCase ProgramCase::MakeNewCase()
{
    // A new case is designed with a copy of the library's standard frames.
    const std::shared_ptr<reaction::CDataGenbaFrameList> frames =
        reactions_ != nullptr ? reactions_->Library().GetGenbaFrameListClone() : nullptr;
    casedata::DesignCase fresh = casedata::NewDesignCase(frames.get());
    if (anchors_ != nullptr) {
        anchors_->Library().DataInit_DefaultData(fresh.AnchorDesign);
        anchors_->Library().DataInit_DefaultData(fresh.RetainingDesign);
    }
    if (reactions_ != nullptr)
        reactions_->Library().DataInit(fresh.HanDesign, fresh.HanDesign2);
    return fresh;
}

void ProgramCase::CaseReplaced(const casedata::DesignCase& c)
{
    // No value of the previous case reaches the next one, the drawing
    // program's hand-over object included.
    ResetRunState(run_, std::make_shared<ProgramNelvoData>());
    if (anchors_ != nullptr)
        anchors_->Library().Set_pintUnit(c.AnchorUnitSystem);
    if (reactions_ != nullptr) {
        reactions_->Library().SIunit(c.UnitSystem != 0);
        reactions_->Library().HanData(c.HanDesign);
    }
}

reaction::typHanInf ProgramCase::LibraryHanData(const casedata::DesignCase& c)
{
    return reactions_ != nullptr ? reactions_->Library().HanData() : c.HanDesign;
}

} // namespace tarvek::shell
