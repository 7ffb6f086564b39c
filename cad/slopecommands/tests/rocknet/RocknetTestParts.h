#pragma once
// For the rockfall net's tests: a headless host that reads parts files from
// disk as the CAD program does, a user data folder holding the factory
// parts as the program's start installs them, and a canvas that draws
// nothing for the presses and moves the commands are driven with.

#include "cad/slopecommands/engine/rocknet/RocknetParts.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadhost/engine/PartsFile.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tarvek::cad::slope::rocknet_test {

class RocknetFileHost : public HeadlessHost {
public:
    explicit RocknetFileHost(const CommandRegistry& registry) : HeadlessHost(registry) {}
    PartsData ReadPartsFile(const std::string& path) override
    {
        ++reads;
        return ::tarvek::cad::ReadPartsFile(path, CoreSettings());
    }
    int reads = 0;
};

class RocknetNullCanvas : public Canvas {
public:
    void SetMode(DrawMode) override {}
    void SetPen(const CanvasPen&) override {}
    void Polyline(std::span<const CDPoint>) override {}
    void Arc(const CDPoint&, double, double, double) override {}
    void FillPolygon(std::span<const CDPoint>, std::uint32_t) override {}
    void Text(const CDPoint&, std::string_view, std::string_view, double, double, double) override {}
    void Image(std::span<const std::uint8_t>, const CDPoint&, const CDPoint&) override {}
};

// Copies the built factory parts into `dataFolder`'s parts folder (made when
// missing) and points the library at it; how many were copied.
inline int InstallFactoryRocknetParts(const std::filesystem::path& dataFolder, RocknetLibrary& library)
{
    const std::filesystem::path factory = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DROVA5" / "RocknetParts";
    const std::filesystem::path folder = dataFolder / "DROVA5" / "RocknetParts";
    std::filesystem::create_directories(folder);
    int copied = 0;
    for (const auto& entry : std::filesystem::directory_iterator(factory)) {
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        ++copied;
    }
    library.dataFolder = [dataFolder] { return dataFolder; };
    return copied;
}

} // namespace tarvek::cad::slope::rocknet_test
