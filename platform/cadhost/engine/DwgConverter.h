#pragma once
// DWG of any release, and DWG written, through a converter the user
// installs, as desktop CAD programs on Linux do it: the ODA File Converter
// (one program both ways, folder to folder) or LibreDWG's dwg2dxf and
// dxf2dwg. The converter is the one the setting names, else the first found
// on the search path. It runs as an argument list, never through a shell,
// with a time limit, in a work folder of its own (mode 0700) in the private
// temporary folder, which goes when the conversion ends.
//
// Every failure (no converter, one that cannot be started, fails, runs past
// the limit or writes no file) is CadFileError with the text the user is
// shown, naming what to install or which program failed.

#include "platform/cadhost/engine/CadFileError.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvek::cad {

enum class DwgConverterKind { OdaFileConverter, LibreDwg };

struct DwgConverter {
    DwgConverterKind kind = DwgConverterKind::OdaFileConverter;
    // The program that reads DWG (ODAFileConverter or dwg2dxf) and the one
    // that writes it (ODAFileConverter or dxf2dwg); empty when missing.
    std::filesystem::path reader;
    std::filesystem::path writer;
};

// What a conversion needs to know: the setting, where to look, where to work
// and how long to wait.
struct DwgExchange {
    // The converter's path as the user named it (ODAFileConverter, dwg2dxf
    // or dxf2dwg; LibreDWG's other half is looked for beside the one named);
    // empty: looked for on the search path.
    std::string converterSetting;
    // The search path (PATH's form, folders by ':'); nullopt: the
    // process's PATH.
    std::optional<std::string> searchPath;
    // The parent of the work folders: the private temporary folder; empty:
    // the system's temporary folder.
    std::filesystem::path temporaryFolder;
    std::chrono::milliseconds timeLimit = std::chrono::minutes(2);
};

// The program names looked for.
inline constexpr const char* kOdaFileConverterName = "ODAFileConverter";
inline constexpr const char* kDwg2DxfName = "dwg2dxf";
inline constexpr const char* kDxf2DwgName = "dxf2dwg";

// The converter the setting names or the search path holds: the setting
// when it is not empty (its file name tells the kind: one starting
// "ODAFileConverter", else LibreDWG), else ODAFileConverter on the search
// path, else dwg2dxf and dxf2dwg there. nullopt when there is none.
std::optional<DwgConverter> FindDwgConverter(const DwgExchange& exchange);

// The releases DWG is written in (the writer's output kinds 1 to 4).
enum class DwgRelease { R2007, R2004, R2000, R13 };
// "ACAD2007", ... as the ODA File Converter names them.
const char* DwgReleaseOdaName(DwgRelease release);
// "AC1021", ... as a DWG file's first six bytes name them.
const char* DwgReleaseCode(DwgRelease release);

// A folder of its own for one conversion, removed with its files when the
// object goes.
class DwgWorkFolder {
public:
    // Throws CadFileError when it cannot be made.
    explicit DwgWorkFolder(const std::filesystem::path& parent);
    ~DwgWorkFolder();
    DwgWorkFolder(const DwgWorkFolder&) = delete;
    DwgWorkFolder& operator=(const DwgWorkFolder&) = delete;
    const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

// The DWG file converted into a DXF file at dxfOut (in `work`). `dwgPath`
// is not changed.
void ConvertDwgToDxf(const DwgExchange& exchange, const std::string& dwgPath, const DwgWorkFolder& work,
                     const std::filesystem::path& dxfOut);
// The DXF file (in `work`) converted into a DWG file of the release: its
// path, in `work`. Throws before anything runs when there is no converter
// that writes DWG. LibreDWG's dxf2dwg is asked for 2000 and R13 (--as) and
// writes its own default, release 2000, for the others; the caller tells
// the user when the file is not of the release asked.
std::filesystem::path ConvertDxfToDwg(const DwgExchange& exchange, const std::filesystem::path& dxfIn,
                                      DwgRelease release, const DwgWorkFolder& work);

// The messages, also for callers that check before they write: what to
// install, or, when the setting names a program that is not there, that the
// setting is to be mended.
std::string DwgNoReaderMessage(const DwgExchange& exchange, const std::string& release);
std::string DwgNoWriterMessage(const DwgExchange& exchange);

} // namespace tarvek::cad
