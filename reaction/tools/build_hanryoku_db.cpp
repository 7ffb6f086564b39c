// Build step: turns the table files of the reaction-body database into the
// dbHanryoku.sqlite the program ships.
//
//     build_hanryoku_db <output.sqlite> <source folder>
//
// See platform/catalogdb/TsvLoader.h for the file format. On any fault the
// message names the file and line, the exit status is 1 and an existing
// output is left as it was.

#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/catalogdb/TsvLoader.h"
#include "reaction/engine/dbHanryokuSchemas.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: build_hanryoku_db <output.sqlite> <source folder>\n";
        return 2;
    }
    try {
        tarvek::catalogdb::TsvLoader::BuildDatabase(std::filesystem::path(argv[1]), std::filesystem::path(argv[2]),
                                                    tarvek::reaction::dbHanryoku::Layout(), "dbHanryoku");
    } catch (const std::exception& e) {
        std::cerr << "build_hanryoku_db: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
