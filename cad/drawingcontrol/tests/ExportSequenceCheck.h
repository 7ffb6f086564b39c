#pragma once
// Reads the export's section drawing back from a control through its query
// members and compares it with what FeedExportSequence entered (whose
// counts a test of its own holds against the hand-worked ones): every
// layer's export name and entity count, every line's points and every arc
// in the unit the control is set to, in the order they were entered.

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"
#include "cad/drawingcontrol/tests/ExportSequence.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::cad::export_sequence {

// Far below the 1e-4 m that matters on a section, far above what the
// conversions to the sheet and back and the DXF digits lose.
inline constexpr double kExportSequenceTolerance = 1e-9;

enum class ExportSequenceLayerNumbers {
    // The layers keep their numbers (the same control, a .dvx file).
    Kept,
    // The layers are found by export name (a DXF file names its layers by
    // them, and a layer without entities is not written).
    ByExportName,
};

// The layer of the control with that export name, or -1.
inline std::int16_t ExportSequenceLayerOf(Dt_dr5gen6& control, const std::string& exportName)
{
    for (std::int16_t i = 0; i < 256; ++i) {
        if (control.GetLayerInfo(i, nullptr) == exportName) {
            return i;
        }
    }
    return -1;
}

inline void ExpectExportSequenceReadBack(Dt_dr5gen6& control, const ExportSequenceFed& fed,
                                         ExportSequenceLayerNumbers numbers)
{
    QueryRecord record;
    EXPECT_EQ(control.PreQueryShape(&record, 0, ""), fed.total);

    for (const ExportSequenceLayer& layer : ExportSequenceLayers()) {
        SCOPED_TRACE(layer.exportName);
        const std::int32_t expectedCount = fed.counts[static_cast<std::size_t>(layer.number)];
        std::int16_t n = layer.number;
        if (numbers == ExportSequenceLayerNumbers::ByExportName) {
            n = ExportSequenceLayerOf(control, layer.exportName);
            if (expectedCount == 0) {
                if (n >= 0) {
                    std::int32_t count = -1;
                    control.GetLayerInfo(n, &count);
                    EXPECT_EQ(count, 0);
                }
                continue;
            }
            ASSERT_GE(n, 0);
        }
        std::int32_t count = -1;
        EXPECT_EQ(control.GetLayerInfo(n, &count), layer.exportName);
        EXPECT_EQ(count, expectedCount);

        std::vector<const ExportSequenceLine*> lines;
        for (const ExportSequenceLine& line : fed.lines) {
            if (line.layer == layer.number) {
                lines.push_back(&line);
            }
        }
        ASSERT_EQ(control.PreQueryShape(&record, 1, layer.exportName), static_cast<std::int32_t>(lines.size()));
        for (std::size_t k = 0; k < lines.size(); ++k) {
            SCOPED_TRACE(k);
            const ExportSequenceLine& line = *lines[k];
            ASSERT_EQ(control.QueryShape(static_cast<std::int32_t>(k), &record), 1);
            EXPECT_EQ(record.layer, n);
            EXPECT_EQ(record.scale, kExportSequenceScale);
            if (numbers == ExportSequenceLayerNumbers::Kept) {
                EXPECT_EQ(record.lineType, line.lineType);
            }
            ASSERT_EQ(record.pointCount, static_cast<std::int32_t>(line.points.size()));
            ASSERT_EQ(record.x.size(), line.points.size());
            ASSERT_EQ(record.y.size(), line.points.size());
            for (std::size_t i = 0; i < line.points.size(); ++i) {
                EXPECT_NEAR(record.x[i], line.points[i].x, kExportSequenceTolerance) << "point " << i;
                EXPECT_NEAR(record.y[i], line.points[i].y, kExportSequenceTolerance) << "point " << i;
            }
        }
        control.EndQueryShape(&record);
    }

    const std::int16_t ground =
        numbers == ExportSequenceLayerNumbers::Kept ? std::int16_t{0} : ExportSequenceLayerOf(control, "Tikeisen");
    ASSERT_EQ(control.PreQueryShape(&record, 2, "Tikeisen"), static_cast<std::int32_t>(fed.arcs.size()));
    for (std::size_t k = 0; k < fed.arcs.size(); ++k) {
        SCOPED_TRACE(k);
        const ExportSequenceArc& arc = fed.arcs[k];
        ASSERT_EQ(control.QueryShape(static_cast<std::int32_t>(k), &record), 2);
        EXPECT_EQ(record.layer, ground);
        EXPECT_EQ(record.pointCount, 0);
        EXPECT_NEAR(record.centreX, arc.cx, kExportSequenceTolerance);
        EXPECT_NEAR(record.centreY, arc.cy, kExportSequenceTolerance);
        EXPECT_NEAR(record.radius, arc.r, kExportSequenceTolerance);
        EXPECT_NEAR(record.startAngle, arc.start, kExportSequenceTolerance);
        EXPECT_NEAR(record.endAngle, arc.end, kExportSequenceTolerance);
    }
    control.EndQueryShape(&record);
}

} // namespace tarvek::cad::export_sequence
