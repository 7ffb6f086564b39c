#include "platform/cadcmd/HostStrings.h"

#include "platform/cadcore/CadError.h"

#include <charconv>

namespace tarvek::cad {

void HostStrings::Set(int id, std::string text)
{
    if (!IsGuideNumber(id))
        throw CadError(CadError::Kind::InvalidArgument,
                       "HostStrings: " + std::to_string(id) + " is not a guide text's number");
    texts_[id] = std::move(text);
}

std::string HostStrings::Get(int id) const
{
    const auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
}

int AppProfile::GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const
{
    const auto it = values_.find({section, key});
    if (it == values_.end())
        return defaultValue;
    // A value that is not a whole number reads as the default, as a damaged
    // profile entry must not stop a command.
    int value = 0;
    const std::string& text = it->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

void AppProfile::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    values_[{section, key}] = std::to_string(value);
}

std::string AppProfile::GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue) const
{
    const auto it = values_.find({section, key});
    return it == values_.end() ? defaultValue : it->second;
}

void AppProfile::WriteProfileString(const std::string& section, const std::string& key, std::string value)
{
    values_[{section, key}] = std::move(value);
}

} // namespace tarvek::cad
