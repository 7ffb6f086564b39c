#include "main/section/engine/StrataRecognition.h"

#include "common/vb.h"
#include "main/data/SectionData.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace tarvek::section {

namespace {

Message information(std::string text)
{
    return Message{std::move(text), "", MessageIcon::Information};
}

} // namespace

StrataRecognition RecogniseStrata(const SlopeSection& section, double bottom)
{
    StrataRecognition r;
    if (section.SectionLineCounts[kGroundSurfaceLine] < 2) {
        r.Notice = information("地表線が入力されていません。");
        r.SwitchToTab = kGroundTableTab;
        return r;
    }
    r.MouseInputOff = true;
    r.BuiltCount = BuildStrataPolygons(section, bottom, r.Polygons);
    r.DrawnPolygonCount = std::min(r.BuiltCount, kMaxStrata);
    return r;
}

StrataCheck CheckStrata(const SlopeSection& section, double bottom, bool checkSoilClasses)
{
    StrataCheck c;
    c.Recognition = RecogniseStrata(section, bottom);
    c.Notice = c.Recognition.Notice;
    c.SwitchToTab = c.Recognition.SwitchToTab;
    const int n = c.Recognition.BuiltCount;
    c.StrataRowCount = std::min(n, kMaxStrata);
    if (n == 0)
        return c;
    if (n > kMaxStrata) {
        c.Notice = information(vb::CStr(n) + " 層の地層が作成されました。" + vb::CStr(kMaxStrata) +
                               "層以下になるよう地層線を変更してください。");
        c.SwitchToTab = kStrataLinesTableTab;
        return c;
    }
    if (checkSoilClasses)
        for (int i = 0; i < n; ++i)
            if (section.StrataSettings.SoilClass[static_cast<std::size_t>(i)] == 0) {
                c.Notice = information("未設定の地質があります。地質の設定を行ってください。");
                c.SwitchToTab = kGeologyTableTab;
                return c;
            }
    c.Usable = true;
    return c;
}

DisplayList DrawStrataPolygons(const StrataPolygonSet& polygons, int drawnCount, const StrataSettingsTable& settings)
{
    const int count = std::clamp(drawnCount, 0, std::min(polygons.PolygonCount(), kStrataEntryCount));
    DisplayList list;
    for (int i = 0; i < count; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        if (settings.SoilClass[entry] < 0)
            continue;
        DrawPolygon fill;
        fill.vertices = polygons.Vertices[entry];
        fill.pen = DrawPen{0, 0.0, PenStyle::Solid};
        fill.brush = DrawBrush{static_cast<std::uint32_t>(settings.Colour[entry]), 0};
        list.add(std::move(fill));
    }
    for (int i = 0; i < count; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        if (settings.SoilClass[entry] < 0 || settings.Name[entry].empty())
            continue;
        DrawText name;
        name.at = polygons.Inner[entry];
        name.text = settings.Name[entry];
        name.colour = 0;
        name.alignment = 1;
        list.add(std::move(name));
    }
    return list;
}

DisplayList DrawSectionStrata(const SlopeSection& section)
{
    const StrataRecognition r = RecogniseStrata(section, StrataBottom(section.SectionDrawRange));
    return DrawStrataPolygons(r.Polygons, r.DrawnPolygonCount, section.StrataSettings);
}

} // namespace tarvek::section
