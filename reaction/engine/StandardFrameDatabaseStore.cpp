/*
 * Gives the dialog the shared frame list and saves edits to the database before the list.
 */
#include "reaction/engine/StandardFrameDatabaseStore.h"

#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/StandardFrames.h"

#include "common/VbError.h"

#include <utility>

namespace tarvek::reaction {

StandardFrameDatabaseStore::StandardFrameDatabaseStore(std::shared_ptr<CDataGenbaFrameList> list,
                                                       std::filesystem::path dataFolder, std::string tekkinNames,
                                                       std::string applicationTitle, MessageSink& sink)
    : list_(std::move(list)), dataFolder_(std::move(dataFolder)), tekkinNames_(std::move(tekkinNames)),
      applicationTitle_(std::move(applicationTitle)), sink_(sink)
{
    // Checked once here because the other methods dereference the list without testing it.
    if (!list_)
        throw VbError(VbError::kInvalidArgument, "The standard-frame list must be an object");
}

const CDataGenbaFrameList& StandardFrameDatabaseStore::StandardFrameList() const
{
    return *list_;
}

bool StandardFrameDatabaseStore::SaveStandardFrameList(const CDataGenbaFrameList& edited)
{
    // The qualifier selects the free function; unqualified, the name would find this method
    // itself.
    if (!reaction::SaveStandardFrameList(dataFolder_, edited, sink_))
        return false;
    // Copying into the existing object lets every other holder of the list see the saved frames.
    list_->Copy(edited);
    return true;
}

} // namespace tarvek::reaction
