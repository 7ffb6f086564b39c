// Builds the factory parts (plates, rockfall-net accessories) from their readable sources:
// build_plate_parts OUTPUT_FOLDER SOURCE.tsv... writes each source as
// OUTPUT_FOLDER/<source name>.dcp through the host's parts-file writer (no
// preview picture). A source that cannot be read stops the build with its
// file and line.

#include "cad/slopecommands/tools/PlatePartSource.h"

#include "common/FileError.h"
#include "platform/cadhost/engine/PartsFile.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: build_plate_parts OUTPUT_FOLDER SOURCE.tsv...\n";
        return 2;
    }
    const std::filesystem::path output(argv[1]);
    try {
        std::filesystem::create_directories(output);
        for (int i = 2; i < argc; ++i) {
            const std::filesystem::path source(argv[i]);
            const auto part = tarvek::cad::slope::ReadPlatePartSource(tarvek::readFileBytes(source), source.string());
            tarvek::cad::WritePartsFile((output / (source.stem().string() + ".dcp")).string(), {}, *part.strokes,
                                        part.basePoint);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
