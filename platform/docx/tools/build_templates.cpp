// Builds the template documents of the factory data from their readable
// sources: build_templates OUTPUT_FOLDER SOURCE.xml... writes each source's
// document as OUTPUT_FOLDER/<source name>.docx. A source that cannot be
// built stops the build with its file and line.

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "platform/docx/TemplateSource.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: build_templates OUTPUT_FOLDER SOURCE.xml...\n";
        return 2;
    }
    const std::filesystem::path output(argv[1]);
    try {
        std::filesystem::create_directories(output);
        for (int i = 2; i < argc; ++i) {
            const std::filesystem::path source(argv[i]);
            const std::string document =
                tarvek::docx::BuildTemplate(tarvek::readFileBytes(source), source.string(), source.parent_path());
            tarvek::AtomicFile::write(output / (source.stem().string() + ".docx"), document);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
