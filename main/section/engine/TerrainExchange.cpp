#include "main/section/engine/TerrainExchange.h"

#include "common/VbError.h"
#include "main/section/engine/StrataPolygons.h"

#include <utility>

namespace tarvek::section {

cadlink::TerrainXmlExtras TerrainSaveExtras(const SlopeSection& section, const cadlink::TerrainSiteTexts& site,
                                            const std::array<std::int32_t, 11>& soilClassColours, int versionMajor,
                                            int versionMinor)
{
    cadlink::TerrainXmlExtras extras;
    extras.Site = site;
    for (std::size_t i = 0; i < soilClassColours.size(); ++i)
        extras.SoilClassColours[i] = static_cast<std::uint32_t>(soilClassColours[i]);
    extras.VersionMajor = versionMajor;
    extras.VersionMinor = versionMinor;
    StrataPolygonSet polygons;
    BuildStrataPolygons(section, StrataBottom(section.SectionDrawRange), polygons);
    extras.StrataPolygons = std::move(polygons.Vertices);
    return extras;
}

void ReadTerrainFile(TerrainExchangeHost& host)
{
    host.UncheckMouseInput();
    const auto path = host.AskOpenTerrainFile();
    if (!path)
        return;
    cadlink::TerrainXmlData data;
    data.Section = host.ClearedSection();
    const cadlink::TerrainReadResult result = cadlink::ReadTerrainXml(*path, data);
    if (!result.Ok) {
        host.Messages().show(result.Failure);
        return;
    }
    host.TakeReadSection(std::move(data));
}

void SaveTerrainFile(TerrainExchangeHost& host)
{
    host.UncheckMouseInput();
    const auto path = host.AskSaveTerrainFile();
    if (!path)
        return;
    try {
        cadlink::WriteTerrainXml(*path, host.CurrentSection(), host.SaveExtras());
    } catch (const VbError& e) {
        Message m;
        m.text = e.what();
        m.icon = MessageIcon::Exclamation;
        host.Messages().show(m);
    }
}

void RunTerrainExchange(TerrainExchangeHost& host)
{
    switch (host.ShowChooser()) {
    case exchange_choice::kReadXml:
        ReadTerrainFile(host);
        return;
    case exchange_choice::kSaveXml:
        SaveTerrainFile(host);
        return;
    case exchange_choice::kQuelstab:
        host.ImportStabilitySection();
        return;
    case exchange_choice::kCad:
        host.OpenCadExport();
        return;
    default:
        return;
    }
}

} // namespace tarvek::section
