#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include <algorithm>

namespace tarvek::cad::slope {

double RocknetSizeFactor(int sizeClass)
{
    switch (sizeClass) {
    case 0:
        return 1.5;
    case 2:
        return 0.5;
    default:
        return 1.0;
    }
}

int RocknetDrawnLineType(int value, int hostLineTypeCount)
{
    return value >= 0 && value < hostLineTypeCount ? value : 0;
}

CCom130Setting::CCom130Setting(RocknetLibrary& library) : library_(library) {}

CCom130Setting::~CCom130Setting()
{
    ClearPartsSource();
}

void CCom130Setting::RecalcArea()
{
    m_width = std::max(m_countV - 1, 0) * m_spanV;
    m_height = std::max(m_countH - 1, 0) * m_spanH;
}

std::string CCom130Setting::KikakuName(int kind) const
{
    if (kind < 0 || kind >= kRocknetRopeKinds)
        return {};
    const int p = std::clamp(m_patternId, 0, kRocknetPatternCount - 1);
    int index = library_.tables.kikakuId1[p][kind];
    if (index < 0 || index > 3)
        index = 0;
    return kind == 5 ? kNetKikaku[index] : kRopeKikaku[index];
}

int CCom130Setting::LinetypeSel(int kind) const
{
    if (kind < 0 || kind >= kRocknetRopeKinds)
        return 0;
    const int p = std::clamp(m_patternId, 0, kRocknetPatternCount - 1);
    return library_.tables.ltype[p][kind];
}

int CCom130Setting::GetProfValue(const RocknetLibrary& library, int table, int pattern, int index)
{
    return RocknetTableValue(library.tables, table, pattern, index);
}

void CCom130Setting::SetProfValue(RocknetLibrary& library, int table, int pattern, int index, int value)
{
    SetRocknetTableValue(library.tables, table, pattern, index, value);
}

void CCom130Setting::ParseProfString(RocknetLibrary& library)
{
    for (int t = 0; t < kRocknetTableCount; ++t)
        ParseRocknetTableText(library.profileStrings[t], t, library.tables);
}

void CCom130Setting::MakeProfString(RocknetLibrary& library)
{
    for (int t = 0; t < kRocknetTableCount; ++t)
        library.profileStrings[t] = MakeRocknetTableText(library.tables, t);
}

void CCom130Setting::ResetTables(RocknetLibrary& library)
{
    library.tables = RocknetDefaultTables();
}

} // namespace tarvek::cad::slope
