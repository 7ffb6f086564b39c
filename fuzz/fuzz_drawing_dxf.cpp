// A DXF file as the drawing control reads it: any bytes through the host's
// strict reader, then the walk that builds a drawing from the database. A
// damaged file is a CadFileError; the walk itself raises nothing, sets the
// divisor of the unit the file names (1, 10 or 1000) and gives the header's
// defaults back. Read with the entities handed over as they come (as a load
// reads), the file gives the same entities in the same order, and the same
// blocks but for the dimension pictures, which such a read does not keep
// unless it read the file again. A drawing read is written again, and what
// we write reads.
#include "cad/drawingcontrol/engine/DrawingDxf.h"
#include "fuzz/FuzzSupport.h"
#include "platform/cadhost/engine/DxfReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace tarvek::cad;

namespace {

class FuzzDxfTaken : public DxfEntitySink {
public:
    std::vector<DxfEntity> taken;
    void Take(const DxfEntity& e, const DxfDatabase&) override { taken.push_back(e); }
    void Drop() override
    {
        taken.clear();
        dropped = true;
    }
    bool dropped = false;
};

bool FuzzDxfIsPicture(const DxfBlock& b)
{
    return (b.flags & 1) != 0 && b.name.size() > 2 && DxfNameEqual(std::string_view(b.name).substr(0, 2), "*D");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<DxfDatabase> db;
    try {
        db = ReadDxfText(bytes, "fuzz.dxf");
    } catch (const CadFileError&) {
        return 0;
    }
    FuzzDxfTaken sink;
    const std::unique_ptr<DxfDatabase> streamed = ReadDxfText(bytes, "fuzz.dxf", nullptr, &sink);
    sink.taken.insert(sink.taken.end(), streamed->entities.begin(), streamed->entities.end());
    FUZZ_CHECK(sink.taken == db->entities);
    std::vector<DxfBlock> blocks = db->blocks;
    if (!sink.dropped) {
        for (DxfBlock& b : blocks) {
            if (FuzzDxfIsPicture(b)) {
                b.entities.clear();
            }
        }
    }
    FUZZ_CHECK(streamed->blocks == blocks);
    FUZZ_CHECK(streamed->header == db->header);
    const DrawingData current;
    const std::unique_ptr<DrawingData> d = DrawingFromDxf(*db, current, 1000.0, {});
    const double divisor = d->settings.dxf_mm_m();
    FUZZ_CHECK(divisor == 1.0 || divisor == 10.0 || divisor == 1000.0);
    FUZZ_CHECK(d->settings.marks == current.settings.marks);
    FUZZ_CHECK(d->settings.dimensions == current.settings.dimensions);
    std::string again;
    try {
        again = FormatDxf(*DrawingToDxf(*d, 1000.0), DxfVersion::AC1021);
    } catch (const CadFileError&) {
        // An entity far out, read at a small scale, may not map back to
        // finite numbers; that is said, not written.
        return 0;
    }
    const std::unique_ptr<DxfDatabase> back = ReadDxfText(again, "again.dxf");
    const std::unique_ptr<DrawingData> d2 = DrawingFromDxf(*back, current, 1000.0, {});
    FUZZ_CHECK(d2->layers.GetCount() == d->layers.GetCount());
    return 0;
}
