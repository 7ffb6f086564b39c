#pragma once
// A crib-frame report run on the recording page-form driver, with the common
// pages recorded in the same log ("common <page> <position>").

#include "reaction/engine/reports/PrnNori.h"
#include "reaction/tests/RecordingReportDrivers.h"

#include <string>

namespace tarvek::reaction::bodyreports::cribtest {

class RecordingCommonPages : public CribCommonPages {
public:
    explicit RecordingCommonPages(recording::Log& log) : log_(log) {}
    void WriteTitlePage(const std::string& title, const std::string& frameText) override
    {
        log_.push_back("common title " + title + " " + frameText);
    }
    // Each page 1000 high, so the running position shows.
    void WriteF100_2(long& position) override { Page("F100_2", position); }
    void WriteF100_3(long& position) override { Page("F100_3", position); }
    void WriteF100_4(long& position) override { Page("F100_4", position); }

private:
    // Logs the position as it was on entry and adds 1000 afterwards: two pages from 0 leave 0 and
    // 1000 in the log, and the caller goes on from 2000.
    void Page(const char* name, long& position)
    {
        log_.push_back(std::string("common ") + name + " " + std::to_string(position));
        position += 1000;
    }
    recording::Log& log_;
};

// Each chapter leaves "chapter <name>[(args)] <ChapterNo>" in the log.
class RecordingChapters : public CribChapters {
public:
    explicit RecordingChapters(recording::Log& log) : log_(log) {}
    void WriteN15S(CribRun& run) override { Mark(run, "WriteN15S"); }
    void Write111(CribRun& run) override { Mark(run, "Write111"); }
    void Write121(CribRun& run) override { Mark(run, "Write121"); }
    void Write123(CribRun& run) override { Mark(run, "Write123"); }
    void Write124(CribRun& run) override { Mark(run, "Write124"); }
    void Write131(CribRun& run) override { Mark(run, "Write131"); }
    void Write141(CribRun& run) override { Mark(run, "Write141"); }
    void WriteNS141(CribRun& run) override { Mark(run, "WriteNS141"); }
    void Write142_1(CribRun& run) override { Mark(run, "Write142_1"); }
    void Write142_3(CribRun& run) override { Mark(run, "Write142_3"); }
    // The int argument is not logged, so a test cannot see which value was passed.
    void WriteN142_5(CribRun& run, int) override { Mark(run, "WriteN142_5"); }
    void WriteNS142(CribRun& run, std::int16_t slot, std::int16_t subSection) override
    {
        Mark(run, "WriteNS142(" + std::to_string(slot) + "," + std::to_string(subSection) + ")");
    }
    void WriteNS143(CribRun& run, std::int16_t slot) override { Mark(run, "WriteNS143(" + std::to_string(slot) + ")"); }
    void Write152(CribRun& run, std::int16_t slot, std::int16_t commonSection) override
    {
        Mark(run, "Write152(" + std::to_string(slot) + "," + std::to_string(commonSection) + ")");
    }
    void Write171(CribRun& run) override { Mark(run, "Write171"); }
    void Write191(CribRun& run) override { Mark(run, "Write191"); }
    void WriteTugite(CribRun& run) override { Mark(run, "WriteTugite"); }

private:
    // Reads ChapterNo at the moment of the call, so the log shows whether the caller had already
    // counted the chapter up.
    void Mark(const CribRun& run, const std::string& what)
    {
        log_.push_back("chapter " + what + " " + std::to_string(run.State.ChapterNo));
    }
    recording::Log& log_;
};

// Members are built in the order they stand: log comes first because the recorders keep a
// reference to it, and run last because it is built from the others. A copied fixture would still
// log into the first one.
struct CribFixture {
    recording::Log log;
    recording::RecordingPrnRtn out{log};
    RecordingCommonPages common{log};
    RecordingChapters chapters{log};
    ReportState state;
    ResultReportData data;
    CribRun run{out, state, data, {}, &common, "コンクリート", {}, {}, &chapters};

    CribFixture() { state.FormPath = "/f/"; }
};

} // namespace tarvek::reaction::bodyreports::cribtest
