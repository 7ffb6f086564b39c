#include "platform/cadcore/SharedName.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace tarvek::cad {

namespace {

// The names held now, each by the texts that share it. An entry whose last
// holder is gone is swept out once the table has doubled since the last
// sweep, so that names come and go (a balloon's own name, a drawing closed)
// without the table keeping them all.
struct SharedNameTable {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<const std::string>> names;
    std::size_t sweepAt = 64;
};

SharedNameTable& Table()
{
    static SharedNameTable* table = new SharedNameTable;
    return *table;
}

} // namespace

SharedName::SharedName(std::string_view text)
{
    if (text.empty())
        return;
    SharedNameTable& t = Table();
    const std::lock_guard<std::mutex> lock(t.mutex);
    auto [it, fresh] = t.names.try_emplace(std::string(text));
    if (!fresh) {
        text_ = it->second.lock();
        if (text_)
            return;
    }
    text_ = std::make_shared<const std::string>(text);
    it->second = text_;
    if (t.names.size() >= t.sweepAt) {
        std::erase_if(t.names, [](const auto& entry) { return entry.second.expired(); });
        t.sweepAt = std::max<std::size_t>(64, t.names.size() * 2);
    }
}

const std::string& SharedName::Empty() noexcept
{
    static const std::string empty;
    return empty;
}

} // namespace tarvek::cad
