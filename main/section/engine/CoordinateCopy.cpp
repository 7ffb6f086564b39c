#include "main/section/engine/CoordinateCopy.h"

#include "main/data/SectionData.h"

namespace tarvek::section {

std::vector<std::string> CopyLineItems()
{
    std::vector<std::string> items;
    for (int line = 0; line <= kLastStrataLine; ++line)
        items.push_back(SectionLineName(line));
    return items;
}

int CopyDestinationLine(int tab, int strataChoice)
{
    switch (tab) {
    case 0:
        return kGroundSurfaceLine;
    case 1:
        return strataChoice + kFirstStrataLine;
    default:
        return tab - 1;
    }
}

Message CopyNoChoiceMessage()
{
    Message m;
    m.text = "データが入ってないので指定を変更してください。";
    m.icon = MessageIcon::Exclamation;
    return m;
}

} // namespace tarvek::section
