#pragma once
// Strata recognition (地層認識): the strata boundary lines turned into strata
// polygons, the check that the automatic design can use them (at most 20
// strata, each with a soil class), and their drawing: each polygon filled in
// its stratum's colour with a black outline and its name inside.
//
// The strata settings stay attached to the polygon index: recognition never
// changes them. The polygon library's stable order (surface down, then left
// to right) keeps an edit of one line from handing a setting to a stratum
// elsewhere in the section.

#include "common/MessageSink.h"
#include "main/geometry/DisplayList.h"
#include "main/section/engine/StrataPolygons.h"

#include <optional>

namespace tarvek::section {

struct SlopeSection;
struct StrataSettingsTable;

// The most strata a section holds and the table lists.
inline constexpr int kMaxStrata = 20;

// Tabs of the automatic-calculation window's table set that recognition and
// its check switch to.
inline constexpr int kGroundTableTab = 0;      // "地表面"
inline constexpr int kStrataLinesTableTab = 1; // "地層線"
inline constexpr int kGeologyTableTab = 4;     // "地質"

struct StrataRecognition {
    // polygons the library built (not limited; 0 without a ground surface)
    int BuiltCount = 0;
    // polygons shown and listed: BuiltCount, at most kMaxStrata
    int DrawnPolygonCount = 0;
    StrataPolygonSet Polygons;
    // a ground surface existed: mouse input of points is switched off
    bool MouseInputOff = false;
    // "地表線が入力されていません。" (information box) when the ground surface has
    // fewer than two points, with the tab to show; else none and -1
    std::optional<Message> Notice;
    int SwitchToTab = -1;
};

// Recognises the strata of the section, the polygons closed at bottom (the
// lower y bound of the display range, StrataBottom).
StrataRecognition RecogniseStrata(const SlopeSection& section, double bottom);

struct StrataCheck {
    StrataRecognition Recognition;
    // the strata can be used by the automatic design
    bool Usable = false;
    // rows of the strata table: the built count, at most kMaxStrata
    int StrataRowCount = 0;
    // the one information box to show (recognition's or the check's), and
    // the tab to switch to (-1 stays)
    std::optional<Message> Notice;
    int SwitchToTab = -1;
};

// Recognition and the check of the flow buttons (checkSoilClasses true: every
// stratum must have a soil class) and of the tab change (false). More than 20
// polygons: "<n> 層の地層が作成されました。20層以下になるよう地層線を変更してください。"
// and the strata-lines tab; a stratum without class: "未設定の地質があります。地質の
// 設定を行ってください。" and the geology tab; no polygon: unusable without a
// message of its own.
StrataCheck CheckStrata(const SlopeSection& section, double bottom, bool checkSoilClasses);

// The strata layer: polygons 0 .. drawnCount - 1 whose soil class is not
// negative, filled with the stratum's colour and outlined black; then, over
// all fills, each stratum's name (when it has one) centred on its inner point.
DisplayList DrawStrataPolygons(const StrataPolygonSet& polygons, int drawnCount, const StrataSettingsTable& settings);

// The strata layer of a section as its window fills it, for a picture drawn
// apart from the window: the strata recognised down to the lower bound of the
// display range, then DrawStrataPolygons. Nothing for a section without a
// ground surface.
DisplayList DrawSectionStrata(const SlopeSection& section);

} // namespace tarvek::section
