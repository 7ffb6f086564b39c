// Build step: turns one folder of catalogue table files into the catalogue
// database the program ships.
//
//     build_catalog <output.sqlite> <source folder>
//
// The folder's name picks the catalogue (dbTMST, dbTENDON, dbNAME,
// dbAncKensaku); see CatalogLoader.h for the file format. On any fault the
// message names the file and line, the exit status is 1 and an existing
// output is left as it was, so the build stops instead of shipping a
// half-made catalogue.

#include <exception>
#include <filesystem>
#include <iostream>

#include "anchorcalc/engine/CatalogLoader.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: build_catalog <output.sqlite> <source folder>\n";
        return 2;
    }
    try {
        tarvek::anchor::CatalogLoader::BuildCatalog(std::filesystem::path(argv[1]), std::filesystem::path(argv[2]));
    } catch (const std::exception& e) {
        std::cerr << "build_catalog: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
