#include "cad/zelwin/ZelWinProfile.h"

#include "common/IniFile.h"

namespace tarvek::cad {

void ReadZelWinProfile(const std::filesystem::path& file, AppProfile& profile)
{
    const IniFile ini(file);
    for (const std::string& section : ini.sectionNames())
        for (const auto& [key, value] : ini.readSection(section))
            profile.WriteProfileString(section, key, value);
}

void WriteZelWinProfile(const std::filesystem::path& file, const AppProfile& profile)
{
    if (!file.parent_path().empty())
        std::filesystem::create_directories(file.parent_path());
    IniFile ini(file);
    for (const auto& [name, value] : profile.Values())
        ini.write(name.first, name.second, value);
    if (ini.modified() || !ini.existed())
        ini.save();
}

} // namespace tarvek::cad
