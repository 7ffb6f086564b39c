#pragma once
// The guide texts the commands show on the status line, by their string
// numbers (33000 to 33155 and 61447 to 61461). The host holds one table;
// each command library puts its texts in when it registers its commands.

#include <map>
#include <string>

namespace tarvek::cad {

class HostStrings {
public:
    static bool IsGuideNumber(int id) noexcept { return (id >= 33000 && id <= 33155) || (id >= 61447 && id <= 61461); }
    // A number outside the guide ranges is CadError (InvalidArgument).
    void Set(int id, std::string text);
    // The text of the number; empty for a number without one.
    std::string Get(int id) const;

private:
    std::map<int, std::string> texts_;
};

// The host's profile (remembered settings the commands read and write by
// section and key, as the old profile calls did); the host keeps it between
// sessions.
class AppProfile {
public:
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const;
    void WriteProfileInt(const std::string& section, const std::string& key, int value);
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const;
    void WriteProfileString(const std::string& section, const std::string& key, std::string value);

    // Every value, for the host to store: section, key, text.
    const std::map<std::pair<std::string, std::string>, std::string>& Values() const noexcept { return values_; }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

} // namespace tarvek::cad
