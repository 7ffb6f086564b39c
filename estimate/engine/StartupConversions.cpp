#include "estimate/engine/StartupConversions.h"

#include "common/AppPaths.h"
#include "common/MessageSink.h"
#include "estimate/engine/BugaConversions.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceConversions.h"
#include "estimate/engine/RodoState.h"

#include <exception>

namespace tarvek::estimate {
namespace fs = std::filesystem;

namespace {

void takeFolderConversion(StartupConversionReport& report, FolderConversion done)
{
    report.Converted.insert(report.Converted.end(), done.converted.begin(), done.converted.end());
    report.Failures.insert(report.Failures.end(), done.failures.begin(), done.failures.end());
}

} // namespace

StartupConversionReport RunStartupConversions(RodoState& state, MessageSink& sink)
{
    StartupConversionReport report;
    fs::path dirOrov;
    try {
        dirOrov = state.DirOrov();
    } catch (const std::exception& e) {
        report.Failures.push_back(std::string("DirOrov: ") + e.what());
        return report;
    }
    // Version 13 files (.t130) are left as they are: a start makes no .t140
    // twin of them (ConvertLoadTankaVer13 stays for a caller that asks).
    try {
        takeFolderConversion(report, ConvertLoadTankaVer14(dirOrov, state.PriceInfo, state.PriceHistory, sink));
    } catch (const std::exception& e) {
        report.Failures.push_back(std::string("*.t140: ") + e.what());
    }

    BugaConversionContext context;
    context.dirOrov = dirOrov;
    context.messages = &sink;
    try {
        context.factoryFile = AppPaths::resolveIn(state.FactoryDirOrov, "Bugakari.b140");
    } catch (const std::exception& e) {
        report.Failures.push_back(std::string("Bugakari.b140: ") + e.what());
        return report;
    }
    takeFolderConversion(report, ConvertLoadBugakariVer14(context, state.BugaData, state.BugaHistory));
    return report;
}

} // namespace tarvek::estimate
