/*
 * Keeps shared documents in a map guarded by one mutex, under names that Key has folded. Put, Find
 * and Remove fold the name first, so "A\B.RDF" and "a/b.rdf" reach the same entry, and a second
 * Put replaces the first. Find hands out a shared pointer, so a document outlives its removal for
 * as long as a caller holds it.
 */
#include "platform/reports/engine/ReportImageStore.h"

namespace tarvek::reports {

ReportImageStore& ReportImageStore::Process()
{
    static ReportImageStore store;
    return store;
}

std::string ReportImageStore::Key(std::string_view imageFile)
{
    std::string key;
    key.reserve(imageFile.size());
    for (char c : imageFile) {
        if (c == '\\') {
            c = '/';
        } else if (c >= 'A' && c <= 'Z') {
            // Only ASCII letters are folded; the bytes of Japanese characters pass unchanged.
            c = static_cast<char>(c - 'A' + 'a');
        }
        // A doubled separator ("DedezoVovi\\ANC_SET.rdf" after a folder
        // ending in one) names the same file.
        if (c == '/' && !key.empty() && key.back() == '/') {
            continue;
        }
        key.push_back(c);
    }
    return key;
}

void ReportImageStore::Put(std::string_view imageFile, std::shared_ptr<const ReportDocument> document)
{
    std::lock_guard lock(mutex_);
    documents_[Key(imageFile)] = std::move(document);
}

std::shared_ptr<const ReportDocument> ReportImageStore::Find(std::string_view imageFile) const
{
    std::lock_guard lock(mutex_);
    const auto it = documents_.find(Key(imageFile));
    return it == documents_.end() ? nullptr : it->second;
}

bool ReportImageStore::Remove(std::string_view imageFile)
{
    std::lock_guard lock(mutex_);
    return documents_.erase(Key(imageFile)) > 0;
}

void ReportImageStore::Clear()
{
    std::lock_guard lock(mutex_);
    documents_.clear();
}

} // namespace tarvek::reports
