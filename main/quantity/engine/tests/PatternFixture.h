#pragma once
// Search results as the layout search stores them, for the cost bridge's
// tests and benchmark: every pattern an SSL-CE anchor (product 5, standard
// 2-4 "CE6-5") in `rows` rows 2.5 m apart, drilled 8.0 m in clay and sand and
// 1.5 m in soft rock behind a 0.5 m head, with site-cast crib frames in three
// body steps covering the rows.

#include "main/data/SearchTables.h"

#include <algorithm>
#include <array>

namespace tarvek::quantity::test_fixture {

inline anchor::typ_Anc SslAnchor(std::int16_t rows)
{
    anchor::typ_Anc a{};
    a.TDCODENUM = 1;
    a.TDMECODENUM = 7;
    a.TDSTCODE = 1;
    a.Int_Stdd1 = 2;
    a.Int_Stdd2 = 4;
    a.Int_StepNumAnc = rows;
    a.Sgl_HorzSpace = 2.5f;
    a.Byt_SI = 1;
    a.Sgl_Td = {30.0f, 300.0f};
    a.Int_DigFAI = 135;
    a.Sgl_RestL = 1000.0f;
    a.Sgl_FixL = 4.0f;
    a.Sgl_PlateThick = 30.0f;
    a.intTdPltLeg = 250;
    return a;
}

// `patterns` results of `rows` anchor rows each (rows split 3, 3, rest over
// the body steps).
inline void FillPatterns(layout::LayoutSearchTables& t, int patterns, std::int16_t rows)
{
    t.StartSearch(patterns);
    const std::array<std::int16_t, 3> stepRows{3, 3, static_cast<std::int16_t>(std::max(0, rows - 6))};
    for (int k = 0; k < patterns; ++k) {
        const auto i = static_cast<std::size_t>(k);
        t.PatternAnchorRows[i] = SslAnchor(rows);
        t.PatternResults[i].Kettei_La = 4.0f;
        t.PatternResults[i].AshibaArea = 50.0;
        t.PatternResults[i].Kankaku = 2.5f;
        for (int r = 0; r < rows; ++r) {
            t.StrataLengths(k).Length(r, 2) = 8.0;
            t.StrataLengths(k).Length(r, 8) = 1.5;
            t.StrataLengths(k).HeadOffset[static_cast<std::size_t>(r)] = 0.5;
            t.FreeLengths(k)[static_cast<std::size_t>(r)] = 6.0;
        }
        layout::RangeBodyTable& bodies = t.RangeBodies(k);
        bodies[0].RangeCount = 3;
        for (int s = 0; s < 3; ++s) {
            layout::typRangeBody& b = bodies[static_cast<std::size_t>(s)];
            b.HorzSpanCount = 4;
            b.Spacings = {2.5, 2.5};
            b.Length1 = 0.5;
            b.Length2 = 0.5;
            b.LeftOverhang = 0.5;
            b.RightOverhang = 0.5;
            b.BodyWidth = 300.0f;
            b.BodyHeight = 300.0f;
            t.RangeRowCount(k, s) = stepRows[static_cast<std::size_t>(s)];
        }
        t.ResultCounter = static_cast<std::int16_t>(k + 1);
    }
    t.FinishSearch();
}

} // namespace tarvek::quantity::test_fixture
