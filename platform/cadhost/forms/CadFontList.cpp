#include "platform/cadhost/forms/CadFontList.h"

#include <QFontDatabase>

namespace tarvek::cad {

std::vector<CadFontEntry> CadFontListOf(const std::vector<CadFontFamily>& families, std::size_t limit)
{
    std::vector<CadFontEntry> list;
    if (limit == 0)
        return list;
    const QString first = QString::fromUtf8(kCadDefaultFontFace);
    list.push_back({first, -1});
    for (const CadFontFamily& family : families) {
        if (list.size() >= limit)
            break;
        if (!family.scalable || family.name == first)
            continue;
        list.push_back({family.name, family.japanese ? kCadJapaneseCharSet : 0});
    }
    return list;
}

std::vector<CadFontEntry> CadFontList(std::size_t limit)
{
    std::vector<CadFontFamily> families;
    for (const QString& name : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(name))
            continue;
        families.push_back({name, QFontDatabase::isScalable(name),
                            QFontDatabase::writingSystems(name).contains(QFontDatabase::Japanese)});
    }
    return CadFontListOf(families, limit);
}

int FindCadFont(const std::vector<CadFontEntry>& list, const QString& font)
{
    const int n = static_cast<int>(list.size());
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        if (list[static_cast<std::size_t>(i)].face.startsWith(font, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace tarvek::cad
