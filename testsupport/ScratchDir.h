#pragma once
// A private folder for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvek::test_support {

class ScratchDir {
public:
    ScratchDir()
    {
        // A program whose output shows the folders (the manuals' pictures of
        // windows that show a path) numbers them instead, in a temporary
        // folder of its own, so that each run shows the same names.
        if (std::getenv("TARVEK_SCRATCH_NUMBERED") != nullptr) {
            static int made = 0;
            path_ = std::filesystem::temp_directory_path() / ("tarvek-test-" + std::to_string(++made));
            if (!std::filesystem::create_directory(path_))
                throw std::runtime_error("cannot make a scratch folder: " + path_.string() + " is there");
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        path_ = pattern;
    }
    ~ScratchDir()
    {
        // A test may have taken the write bits away to provoke a failure.
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }

    // Writes `bytes` to `relative`, making its folders.
    std::filesystem::path put(const std::filesystem::path& relative, std::string_view bytes) const
    {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

// One scratch folder for the whole test program, removed as it ends: for
// what Qt looks up once a process (the folder of its own settings file,
// which its file dialogs write), so that no test writes into a folder
// another test has already removed.
inline const ScratchDir& ProcessScratchDir()
{
    static const ScratchDir dir;
    return dir;
}

} // namespace tarvek::test_support
