#pragma once
// The design report and list on the real report control over the shipped
// forms of the factory folder, drawn to a document (OutDevice 5) whose sheets
// the tests read.

#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"

#include "platform/reports/engine/ReportImageStore.h"
#include "testsupport/RecordingReportDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::anchor::basReport::test_fixture {

using reports::ReportControl;
using reports::ReportError;
using reports::Sheet;
using reports::TextItem;
using test_support::RecordingJobs;

inline std::vector<std::string> TextsOf(const Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const auto& item : sheet.items)
        if (const auto* text = std::get_if<TextItem>(&item))
            texts.push_back(text->text);
    return texts;
}

// Whether the sheet holds `text` as the lines of one field broken into
// rows: texts one after the other that together read it.
inline bool HasParagraph(const Sheet& sheet, const std::string& text)
{
    const auto texts = TextsOf(sheet);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string joined;
        for (std::size_t j = i; j < texts.size() && joined.size() < text.size(); ++j) {
            joined += texts[j];
            if (joined == text)
                return true;
        }
    }
    return false;
}

inline bool Has(const Sheet& sheet, const std::string& text)
{
    const auto texts = TextsOf(sheet);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A calculation of `rows` rows over one method and one tendon entry, row i
// with Td = i + 1 so that a list row shows its own position; the shipped
// forms of the factory folder.
class AnchorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova";
        state.UnitFlag = 0;
        state.PrintPageNumbers = true;
        state.PreviewZoom = 100;
        typTMSTINF head;
        head.strMeName = "ＳＴＫ  ";
        typTMSTINF method;
        method.strMeName = "ＳＴＫ－１ ";
        method.intStaNum = 2;
        method.usrSta[1].strStaName = "ストランド  ";
        method.usrSta[1].strSakuF = "2";
        state.TmstCache = {head, method};
        typTENDONINF tendon;
        tendon.strName = "ＳＴＫ－Ｆ２３０";
        tendon.sngDiameter = 12.7f;
        tendon.sngSyutyou = 79.8f;
        tendon.intSaku = {90, 115, 135, 0, 0};
        state.TendonCache = {tendon};
        state.IncAngles = {45.0f};
        rpt.OutDevice(5);
        rpt.ImageFileName("ANCHOR.RDF");
        rpt.UsePrintJobs(&jobs);
    }

    void MakeRows(int count)
    {
        state.CalcRows.clear();
        for (int i = 0; i < count; ++i) {
            typCALRES r;
            r.intTmstHead = 0;
            r.intTmstMethod = 1;
            r.usrTendon.intStaNo = 1;
            r.usrTendon.strAncName = "ＳＴＫ";
            r.intMethodKind = 0;
            r.sngTd = static_cast<float>(i + 1);
            r.sngLsa = 2.5f;
            r.sngLa = 4.0f;
            r.sngLaDes = 4.5f;
            state.CalcRows.push_back(r);
        }
        state.CalcRowCount = static_cast<std::int16_t>(count);
    }

    // Prints the list on the recording print job, whose dialog answers the
    // range from..to (0: the whole list).
    void PrintListPages(int from, int to)
    {
        state.DialogMode = kModePrint;
        rpt.OutDevice(2);
        jobs.fromPage = from;
        jobs.toPage = to;
        std::int16_t start = 0;
        PrintList(state, rpt, sink, start);
    }

    AnchorState state;
    reports::ReportImageStore store;
    ReportControl rpt{store};
    RecordingJobs jobs;
    RecordingMessageSink sink;
};

} // namespace tarvek::anchor::basReport::test_fixture
