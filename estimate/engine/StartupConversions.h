#pragma once
// At every start of the program the cost-data files of the DirOrov folder are
// brought up to the current version, before anything reads them: every
// .t140 unit-price file of an earlier content of version 14 in place, then
// every .b140 labour-rate file of the earlier content in place. Version 13
// unit-price files (.t130) are not touched and get no .t140 twin. Current
// files are left alone, so a second start changes nothing.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek {
class MessageSink;
}

namespace tarvek::estimate {

struct RodoState;

// What the start-up conversions did: the files written and, one line each,
// the files that could not be converted and why. Those stay as they were.
struct StartupConversionReport {
    std::vector<std::filesystem::path> Converted;
    std::vector<std::string> Failures;
};

// Runs the two folder conversions on the library's DirOrov folder. The
// converters work on the state's data, which then hold the last file
// converted; `sink` shows a failed save's box. An older rate file takes the
// sections it lacks from the shipped one (FactoryDirOrov). Never throws for
// one file: a file that fails is in the report and the next one is
// converted.
StartupConversionReport RunStartupConversions(RodoState& state, MessageSink& sink);

} // namespace tarvek::estimate
