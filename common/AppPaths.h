#pragma once
// Where the program's files live.
//
//   program folder     where the executable is; read-only once installed.
//   factory data       <program folder>/../share/tarvek14, or
//                      $TARVEK14_FACTORY_DATA: the data as shipped.
//   user data          $TARVEK14_DATA_HOME, else $XDG_DATA_HOME/tarvek14,
//                      else ~/.local/share/tarvek14: the copies the program
//                      reads and edits (criteria, catalogues, rate files).
//   private temporary  a folder of our own (mode 0700) under $TMPDIR or
//                      /tmp, for hand-off and scratch files; removed with
//                      everything in it when the AppPaths that made it goes.
//
// The data files are named by Windows-style relative paths ("DividoDova\",
// "DirOrov\Tanka.t140", sometimes spelled "Dirorov\"): resolve() maps them
// into the user data folder with either separator and ignoring the case of
// each component, the way the Windows file system did.

#include <filesystem>
#include <string_view>
#include <vector>

namespace tarvek {

class AppPaths {
public:
    // Folders from the environment. `exePath` is argv[0] or the
    // executable's path; without a usable one /proc/self/exe is asked.
    static AppPaths fromEnvironment(std::string_view exePath = {});

    // Explicit folders (tests, portable use). The private temporary folder
    // is made under `temporaryParent`, or under $TMPDIR or /tmp when empty.
    AppPaths(std::filesystem::path programDir, std::filesystem::path factoryDataDir, std::filesystem::path userDataDir,
             std::filesystem::path temporaryParent = {});
    ~AppPaths();

    AppPaths(AppPaths&& other) noexcept;
    AppPaths& operator=(AppPaths&& other) noexcept;
    AppPaths(const AppPaths&) = delete;
    AppPaths& operator=(const AppPaths&) = delete;

    const std::filesystem::path& programDir() const noexcept { return programDir_; }
    const std::filesystem::path& factoryDataDir() const noexcept { return factoryDataDir_; }
    const std::filesystem::path& userDataDir() const noexcept { return userDataDir_; }
    const std::filesystem::path& temporaryDir() const noexcept { return temporaryDir_; }

    // A relative data path ("DividoDova\AncDB00\dbTMST.mdb", "HanData/")
    // inside the user data folder. Each component takes the spelling found
    // on disk (an exact match first, else one that differs only in ASCII
    // case); components that do not exist keep the given spelling, so the
    // result also names a file still to be made. Absolute paths, drive
    // letters and ".." are refused with VbError(52): a name from a user or
    // a peer program must not leave the data folder.
    std::filesystem::path resolve(std::string_view relative) const;

    // Symbolic links are followed and the real place is returned (under the
    // data folder as spelled); a link that leads out of the data folder is
    // refused with VbError(52) too.
    //
    // A bare file name inside `folder`, matched ignoring case as resolve()
    // does. Refuses (VbError 52) an empty name, ".", ".." and any name with
    // a separator, and a name that is a link leading out of `folder`.
    static std::filesystem::path resolveIn(const std::filesystem::path& folder, std::string_view bareName);

    // `path` with every existing component in its on-disk spelling, found
    // as resolve() finds them; the rest is kept as given.
    static std::filesystem::path matchCase(const std::filesystem::path& path);

    // Copies every factory file that the user data folder lacks, keeping
    // sub-folders; a user's file is never overwritten, not even one made
    // while the copy runs. Run at every start, so files added by a newer
    // version arrive too. The copies are made durable together (see
    // AtomicFile::Batch): a start killed midway leaves each file absent or
    // whole, and temporary files that the next start removes. Returns the
    // files copied. Throws VbError naming each file that could not be copied
    // (after trying all of them).
    std::vector<std::filesystem::path> ensureUserData() const;

private:
    std::filesystem::path programDir_;
    std::filesystem::path factoryDataDir_;
    std::filesystem::path userDataDir_;
    std::filesystem::path temporaryDir_;
};

} // namespace tarvek
