/*
 * Sets the starting values of the settings, passes them to and from the block array, and keeps
 * each line type's table number in step with its profile string. A number means something only in
 * one table, while the string lets the type be found or added again in another; -1 pairs with
 * kLayerBasicLineType.
 */
#include "cad/slopecommands/engine/slopearea/Com100Settings.h"

#include "platform/cadcore/LineType.h"

namespace tarvek::cad::slope {

CCom100Settings::CCom100Settings()
{
    keta1 = {3, 2, 2, 2};
    keta2 = {2, 2, 2, 2};
    marume = {0, 0, 0, 0};
    tan5 = {0, 0, 0, 0};
    bangouSize = 3.5;
    kakkoOn1 = 1;
    kakkoDisp1 = 1;
    zuTextW = 2.5;
    zuTextH = 2.5;
    kakkoPos = 0;
    cellH = 6.0;
    cellW = 20.0;
    strH = 2.5;
    kakkoOn2 = 1;
    kakkoDisp2 = 1;
    kakkoDisp3 = 0;
    cellTytle = 0;
    hyouTytleOn = 1;
    strW = 2.5;
    font = "ＭＳ ゴシック";
    // The font interface's default character set.
    charSet = 1;
    lType = {11, 2, 11, 2, 4, 2};
    layerNum = {2, 3, 4, 5, 6, 7, 8};
    // Must stay within 1 to 500, or MakeAreaTables refuses to build.
    maxRow = 20;
    copyCtoA = 1;
}

void LoadCom100Settings(CBlockArray& blocks, const CCom100Settings& settings, const CLTypeArray* table)
{
    blocks.LoadDefaults(settings, table);
}

void StoreCom100Settings(const CBlockArray& blocks, CCom100Settings& settings)
{
    // Assigns through the shared base, so only that part is copied and other members of the
    // settings keep their values.
    static_cast<SlopeAreaSettings&>(settings) = static_cast<const SlopeAreaSettings&>(blocks);
}

void SetCom100Linetypes(CCom100Settings& settings, CLTypeArray& table)
{
    // Copied first: the loop renews nothing, but the strings must describe
    // what the host set, whatever the table does on the way.
    const std::array<std::string, 6> profiles = settings.lTypeStr;
    for (std::size_t k = 0; k < profiles.size(); ++k) {
        if (profiles[k] == kLayerBasicLineType) {
            settings.lType[k] = -1;
            continue;
        }
        CLineType2 type(profiles[k]);
        // Searched before adding, so a type the table already has is reused rather than entered
        // twice.
        const int found = table.SerchIndex(type, 0, 1, 1);
        settings.lType[k] = found >= 0 ? found : table.AddLineType(std::move(type));
    }
    SetCom100LinetypeProfileStr(settings, table);
}

void FitCom100LinetypesToTable(CCom100Settings& settings, CLTypeArray& table)
{
    for (std::size_t k = 0; k < settings.lType.size(); ++k) {
        int& number = settings.lType[k];
        // A number in range is kept without consulting its string: with 12 types, 11 stays and 12
        // is looked up again.
        if (number >= -1 && number < table.GetSize())
            continue;
        const std::string& profile = settings.lTypeStr[k];
        // With no profile to rebuild from, an out-of-range number falls back to the layer's line
        // type.
        if (profile.empty() || profile == kLayerBasicLineType) {
            number = -1;
            continue;
        }
        CLineType2 type(profile);
        const int found = table.SerchIndex(type, 0, 1, 1);
        number = found >= 0 ? found : table.AddLineType(std::move(type));
    }
    SetCom100LinetypeProfileStr(settings, table);
}

void SetCom100LinetypeProfileStr(CCom100Settings& settings, const CLTypeArray& table)
{
    for (std::size_t k = 0; k < settings.lType.size(); ++k) {
        if (settings.lType[k] == -1) {
            settings.lTypeStr[k] = kLayerBasicLineType;
            continue;
        }
        // When the table gives no type for the number, the old string stays and can still serve a
        // later fit.
        if (const CLineType2* type = table.GetLtype(settings.lType[k]))
            settings.lTypeStr[k] = type->MakeProfileString();
    }
}

} // namespace tarvek::cad::slope
