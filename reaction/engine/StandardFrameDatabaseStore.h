#pragma once
// The standard-section dialog's store on the library's own standard-frame
// list and the reaction-body database: OK stores the edited frames in the
// database first and takes them into the list only when that committed, so
// after a refused store the list and the database are both as they were.

#include "reaction/engine/StandardFrameSession.h"

#include "common/MessageSink.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tarvek::reaction {

class StandardFrameDatabaseStore : public StandardFrameStore {
public:
    // `list` is the library's standard-frame list (the object itself, which
    // a successful save fills); `dataFolder` holds dbHanryoku.sqlite;
    // `tekkinNames` the rebar names separated by tab characters; `sink`
    // shows the database's messages.
    StandardFrameDatabaseStore(std::shared_ptr<CDataGenbaFrameList> list, std::filesystem::path dataFolder,
                               std::string tekkinNames, std::string applicationTitle, MessageSink& sink);

    const CDataGenbaFrameList& StandardFrameList() const override;
    std::string TekkinNameList() const override { return tekkinNames_; }
    std::string ApplicationTitle() const override { return applicationTitle_; }
    bool SaveStandardFrameList(const CDataGenbaFrameList& edited) override;

private:
    std::shared_ptr<CDataGenbaFrameList> list_;
    std::filesystem::path dataFolder_;
    std::string tekkinNames_;
    std::string applicationTitle_;
    MessageSink& sink_;
};

} // namespace tarvek::reaction
