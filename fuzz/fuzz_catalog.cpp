// A catalogue file: any bytes opened as the catalogue database and read
// through the three catalogue classes (method master, tendons, plate and nut
// names). Every failure comes back as a flag after the "ＤＢエラー" box.
#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/basDB_NAME.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "common/MessageSink.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace tarvek;
using namespace tarvek::anchor;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The three catalogue names are links to one file, rewritten in place.
    static const fs::path folder = [] {
        const fs::path f = fuzz::scratchFolder() / "AncDB00";
        fs::create_directories(f);
        fuzz::writeFile(f / kTmstFileName, "");
        fs::create_hard_link(f / kTmstFileName, f / kTendonFileName);
        fs::create_hard_link(f / kTmstFileName, f / kNameFileName);
        return f;
    }();
    for (std::string_view name : {kTmstFileName, kTendonFileName, kNameFileName}) {
        fs::remove(folder / (std::string(name) + "-journal"));
        fs::remove(folder / (std::string(name) + "-wal"));
    }
    fuzz::writeFile(folder / kTmstFileName, std::string_view(reinterpret_cast<const char*>(data), size));
    RecordingMessageSink sink;

    fuzz::expectingVbErrors([&] {
        basDB_TMST::TmstDb tmst(folder, sink);
        std::vector<typTMSTINF> rows;
        if (tmst.ReadAllTmst(rows) && !rows.empty()) {
            std::int16_t plate = 0;
            std::string method;
            std::string type;
            (void)tmst.GetTmstPlateNo(rows.front().intCode, rows.front().intMeCode, 0, plate, method, type);
        }
        if (tmst.OpenTmstDB()) {
            typTMSTINF rec;
            if (tmst.SelectTmst({0, 0}, {32767, 32767}) > 0) {
                for (int i = 0; i < 64 && tmst.ReadNextTmst(rec) == kReadDone; ++i) {
                }
            }
            tmst.CloseTmstDB();
        }
    });
    fuzz::expectingVbErrors([&] {
        basDB_TENDON::TendonDb tendons(folder, sink);
        std::vector<typTENDONINF> rows;
        (void)tendons.ReadAllTendons(rows);
        if (tendons.OpenTendonDB()) {
            typTENDONINF rec;
            if (tendons.SelectTendons({}, {32767, 32767, 32767, 32767}) > 0) {
                for (int i = 0; i < 64 && tendons.ReadNextTendon(rec) == kReadDone; ++i) {
                }
                for (int i = 0; i < 8 && tendons.ReadPrevTendon(rec) == kReadDone; ++i) {
                }
            }
            tendons.CloseTendonDB();
        }
    });
    fuzz::expectingVbErrors([&] {
        basDB_NAME::NameDb names(folder, sink);
        std::string name;
        (void)names.GetPlateName(1, 1, 0, name);
        (void)names.GetNutName(1, 1, 0, name);
        if (names.OpenNameDB()) {
            typNAMEINF rec;
            if (names.SelectNames({0, 0}, {32767, 32767}) > 0) {
                for (int i = 0; i < 64 && names.ReadNextName(rec) == kReadDone; ++i) {
                }
            }
            names.CloseNameDB();
        }
    });
    return 0;
}
