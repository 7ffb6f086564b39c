#pragma once
// The drawing control's own 100,000-entity drawing that its file benches
// save and load, entered through the control's create members as the CAD
// export enters them: real-scale metres at 1:100 on an A1 sheet, eleven
// layers, a 40 x 30 m section tiled so that every entity has its own place.
// `kinds` 5 gives the five kinds the DXF bench has always measured in turn
// (polylines, arcs, texts, dimension lines, leaders); 10 gives the mix of a
// section drawing: those five and lines, circles, cross hatches, more texts
// and, for one entity in a hundred, a pile block (two lines and a circle of
// one definition, placed at its foot).

#include "cad/drawingcontrol/engine/ControlSurface.h"
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "cad/drawingcontrol/engine/ZelWinDoc.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Stroke.h"

#include <malloc.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace tarvek::cad::bench_support {

inline constexpr int kControlBenchEntities = 100000;

// A private scratch folder for a bench's files.
inline std::filesystem::path ControlBenchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

// A save or load the control refused stops the bench with its reason.
inline void ControlBenchCheck(std::int16_t result, const Ct_dr5gen6Ctrl& c)
{
    if (result != 1)
        throw std::runtime_error("the control failed: " + c.LastFailure());
}

// A pile of 0.3 m by 1 m below its foot (x, y), as a block at the foot.
inline void ControlBenchPile(Ct_dr5gen6Ctrl& c, double x, double y)
{
    CZelWinDoc& doc = c.Document();
    auto block = std::make_unique<CBlock>("杭");
    block->SetBasePoint(doc.ToPaper(x, y));
    for (const double side : {-0.015, 0.015}) {
        auto line = std::make_unique<CLine>();
        line->AddPt(doc.ToPaper(x + side, y));
        line->AddPt(doc.ToPaper(x + side, y - 0.1));
        block->AddTail(std::move(line));
    }
    auto head = std::make_unique<CArc>(doc.ToPaper(x, y), doc.LengthToPaper(0.015), 0, 0.0, 6.283185307179586);
    head->Calc3Points();
    block->AddTail(std::move(head));
    block->SetProperty(stroke_property::kLineType, doc.PropLineType());
    block->SetProperty(stroke_property::kLayer, doc.PropLayer());
    block->SetProperty(stroke_property::kScale, doc.PropScale());
    doc.Data().Manage().AddTail(std::move(block));
}

inline void ControlBenchFeed(Ct_dr5gen6Ctrl& c, int kinds = 5, int count = kControlBenchEntities)
{
    c.SetDefaultLineType();
    c.SetPaperInfo(1, 1, 10.0, 0.0, 0.0);
    c.SetCoordSpacifyRealscale(1, 420.5, 297.0, 20.0, 15.0);
    c.SetPropScale(100);
    for (int layer = 0; layer < 11; ++layer) {
        c.SetLayerName(static_cast<std::int16_t>(layer), "画層" + std::to_string(layer),
                       "Layer" + std::to_string(layer));
        c.SetDependLinetypeId(static_cast<std::int16_t>(layer), 1);
    }
    c.SetPropLineType(-1);
    for (int i = 0; i < count; ++i) {
        const double x = (i % 400) * 0.1;
        const double y = ((i / 400) % 300) * 0.1;
        if (i % 1000 == 0) {
            c.SetPropLayer(static_cast<std::int16_t>((i / 1000) % 11));
        }
        switch (i % kinds) {
        case 0:
            c.CreateLine();
            c.AddPoint(x, y);
            c.AddPoint(x + 0.05, y + 0.02);
            c.AddPoint(x + 0.08, y + 0.07);
            break;
        case 1:
            c.CreateArc(x, y, 0.04, 0.0, 2.0);
            break;
        case 2:
        case 8:
            c.CreateText("第" + std::to_string(i % 10) + "段", x, y, 0.5, 0.5, 0.0, (i % 2) ? 1.57 : 0.0, 18);
            break;
        case 3:
            c.CreateSizeLine2(x, y + 0.02, x + 0.08, y + 0.02, x, y, x + 0.08, y, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, 0.3);
            break;
        case 4:
            c.CreateArrow("アンカー", 0.3, 0.3, 0.0);
            c.AddPoint(x, y);
            c.AddPoint(x + 0.03, y + 0.05);
            c.AddPoint(x + 0.06, y + 0.05);
            break;
        case 5:
            c.CreateLine();
            c.AddPoint(x, y);
            c.AddPoint(x + 0.09, y);
            break;
        case 6:
            c.CreateCircle(x + 0.05, y + 0.05, 0.03);
            break;
        case 7:
            // spacing 0.2 mm at 45 degrees over a 0.8 mm square of paper
            c.CreateCrossHatch(0, 0.2, 0.0, 45.0);
            c.AddPoint(x, y);
            c.AddPoint(x + 0.08, y);
            c.AddPoint(x + 0.08, y + 0.08);
            c.AddPoint(x, y + 0.08);
            break;
        default:
            if ((i / kinds) % 10 == 0) {
                ControlBenchPile(c, x + 0.05, y + 0.09);
                continue;
            }
            c.CreateLine();
            c.AddPoint(x, y + 0.09);
            c.AddPoint(x + 0.09, y + 0.09);
            break;
        }
        c.EntryShape();
    }
}

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 where there
// is none.
inline double ControlBenchStatus(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    std::string word;
    while (in >> word) {
        if (word == key + ":") {
            double kb = 0.0;
            in >> kb;
            return kb * 1024.0;
        }
    }
    return 0.0;
}

// Before a step whose own peak is measured: the memory freed before it
// given back to the system, the high-water mark set down to what the
// process holds (5 into clear_refs); what it holds. The step's peak is then
// ControlBenchStatus("VmHWM") over this.
inline double ControlBenchPeakStart()
{
    ::malloc_trim(0);
    const double before = ControlBenchStatus("VmRSS");
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
    return before;
}

// The drawing of `kinds` saved through the control as `name` in the folder
// (a DXF, .sfc or .p21 file by its ending), for a bench that reads it; its
// path.
inline std::string ControlBenchSaved(const std::filesystem::path& folder, const std::string& name, int kinds = 5)
{
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl writer;
    writer.SetMessageSink(&quiet);
    ControlBenchFeed(writer, kinds);
    const std::string path = (folder / name).string();
    ControlBenchCheck(writer.SaveFile(path), writer);
    return path;
}

} // namespace tarvek::cad::bench_support
