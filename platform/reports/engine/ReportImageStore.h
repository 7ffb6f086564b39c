#pragma once
// Where finished documents of output device 5 live: in memory, under the
// name of the image file the builder gave ("DIROROV.RDF", "ANC_SET.rdf",
// "jfmWork.rdf"). No file is written; the windows that "load the image
// file" look the name up here, and "deleting the work file" drops the
// document. Names compare as the Windows file system did: separators "\"
// and "/" alike, letter case ignored.

#include "platform/reports/engine/ReportDocument.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace tarvek::reports {

class ReportImageStore {
public:
    // The program's one store, shared by the builders and the preview windows.
    static ReportImageStore& Process();

    void Put(std::string_view imageFile, std::shared_ptr<const ReportDocument> document);
    // Nullptr when no document is kept under that name.
    std::shared_ptr<const ReportDocument> Find(std::string_view imageFile) const;
    bool Exists(std::string_view imageFile) const { return Find(imageFile) != nullptr; }
    // True when a document was dropped.
    bool Remove(std::string_view imageFile);
    void Clear();

    // The key a name is kept under (exposed for tests).
    static std::string Key(std::string_view imageFile);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const ReportDocument>> documents_;
};

} // namespace tarvek::reports
