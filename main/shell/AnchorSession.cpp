#include "main/shell/AnchorSession.h"

#include "main/shell/forms/ProgramTitle.h"

#include "common/ErrorReport.h"
#include "common/vb.h"

#include <algorithm>
#include <exception>

namespace tarvek::shell {

AnchorSession::AnchorSession(const AppPaths& paths, casedata::DesignCase* designCase)
    : sink_(nullptr, ProgramTitle()), library_(sink_), windows_(library_),
      ownCase_(designCase == nullptr ? std::make_unique<casedata::DesignCase>() : nullptr),
      case_(designCase == nullptr ? ownCase_.get() : designCase)
{
    library_.MainEXEPath(paths.userDataDir());
    library_.DataPath(paths.resolve("DividoDova"));
    library_.DatabaseFolder("AncDB00");
    library_.SetWindows(&windows_);
    library_.SetSteelUseQuery(this);
}

AnchorSession::~AnchorSession()
{
    library_.SetSteelUseQuery(nullptr);
}

bool AnchorSession::IsTendonTypeInUse(std::int16_t code, std::int16_t meCode, std::int16_t type) const
{
    const anchor::MethodTableState& methods = library_.State().Methods;
    bool wholeMethod = false;
    for (std::int16_t i = 0; i < methods.MethodTableCount && static_cast<std::size_t>(i) < methods.MethodTable.size();
         ++i) {
        const anchor::typMethodTableRow& row = methods.MethodTable[static_cast<std::size_t>(i)];
        if (row.intCode == code && row.intMeCode == meCode) {
            wholeMethod = vb::Val(row.strIntFlg) == 1;
            break;
        }
    }
    // The count as the case keeps it, within the entries it has.
    const anchor::typANCINF& design = case_->AnchorDesign;
    const int used = std::clamp<int>(design.intTendonNum, 0, static_cast<int>(design.usrTENDON.size()));
    for (int e = 0; e < used; ++e) {
        const anchor::typTENINF& entry = design.usrTENDON[static_cast<std::size_t>(e)];
        if (entry.intCode == code && entry.intMeCode == meCode && (wholeMethod || entry.intStaNo == type)) {
            return true;
        }
    }
    return false;
}

bool AnchorSession::Start()
{
    if (!library_.DataInit_LoadAnchorMDB()) {
        return false;
    }
    library_.DataInit_DefaultData(case_->AnchorDesign);
    library_.DataInit_DefaultData(case_->RetainingDesign);
    return true;
}

void AnchorSession::SetOwnerWindow(QWidget* window)
{
    sink_.setParent(window);
    windows_.setParent(window);
}

void AnchorSession::EditConditions()
{
    bool ok = false;
    casedata::DesignCase& c = *case_;
    const anchor::typANCINF edited = library_.DataSetting(c.AnchorDesign, c.AncSelectNumType, c.AncSelectType,
                                                          c.DesignDataCheck, quantities_, 0, 0, 0, &ok);
    if (ok) {
        c.AnchorDesign = edited;
        c.DesignChanged = -1;
    }
}

} // namespace tarvek::shell
