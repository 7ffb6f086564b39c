#include "main/shell/ReactionSession.h"

#include "main/shell/forms/ProgramTitle.h"

namespace tarvek::shell {

ReactionSession::ReactionSession(const AppPaths& paths, casedata::DesignCase* designCase)
    : userDataDir_(paths.userDataDir()), hanDataDir_(paths.resolve("HanData")), sink_(nullptr, ProgramTitle()),
      library_(sink_), windows_(), plateNut_(paths.resolve("DividoDova") / "AncDB00"),
      ownCase_(designCase == nullptr ? std::make_unique<casedata::DesignCase>(casedata::NewDesignCase(nullptr))
                                     : nullptr),
      case_(designCase == nullptr ? ownCase_.get() : designCase)
{
    library_.SetWindows(&windows_);
    library_.SetPlateNutCatalogues(&plateNut_);
    library_.TemporaryPath(paths.temporaryDir());
    library_.FactoryDataPath(paths.factoryDataDir() / "HanData");
    reports_ = std::make_unique<reaction::forms::BodyReports>(library_, reaction::forms::ReactionReportEntries());
    reaction::forms::SetResultReports(reports_.get());
}

ReactionSession::~ReactionSession()
{
    reaction::forms::SetResultReports(nullptr);
}

bool ReactionSession::Start()
{
    // The cost-estimate object comes before DataInit, which takes it; the
    // estimate library provides one later.
    library_.MainEXEPath(userDataDir_);
    library_.DataPath(hanDataDir_);
    library_.DataInit(case_->HanDesign, case_->HanDesign2);
    library_.SIunit(true);
    return true;
}

void ReactionSession::SetOwnerWindow(QWidget* window)
{
    sink_.setParent(window);
    windows_.setParent(window);
}

} // namespace tarvek::shell
