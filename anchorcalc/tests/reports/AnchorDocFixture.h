#pragma once
// The Word report and list on the real document writer over the templates
// built into the factory folder, the finished .docx kept by the delivery and
// read back as a word processor reads it.

#include "anchorcalc/engine/reports/basReportDoc.h"

#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc::test_fixture {

using test_support::KeepingDelivery;
using test_support::ReadBack;

// Whether some paragraph of the document reads `text` exactly.
inline bool HasParagraph(const ReadBack& doc, const std::string& text)
{
    const auto paragraphs = doc.Paragraphs();
    return std::find(paragraphs.begin(), paragraphs.end(), text) != paragraphs.end();
}

// Whether some paragraph of the document holds `text`.
inline bool Contains(const ReadBack& doc, const std::string& text)
{
    for (const auto& p : doc.Paragraphs())
        if (p.find(text) != std::string::npos)
            return true;
    return false;
}

// The whole text of the document, one paragraph a line.
inline std::string AllText(const ReadBack& doc)
{
    std::string out;
    for (const auto& p : doc.Paragraphs())
        out += p + "\n";
    return out;
}

// A calculation of one method and one tendon entry, the factory folder's
// templates. A section test writes its section between Begin() and Finish()
// and reads the document back; a driver test runs OutputReportDoc or
// OutputListDoc with `run`.
class AnchorDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova";
        state.UnitFlag = 0;
        state.PrintPageNumbers = true;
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

    // Starts a document for one section: the frame's state as the report
    // sets it before its sections (texts of `row`, page 1, writing).
    void Begin(std::int16_t row = 0)
    {
        wd.BeginDocument();
        wd.SetTemplateFolder(state.DataPath / "Form");
        state.ReportDoc = {};
        PrepareReportTexts(state, row);
    }

    // Ends the document and reads it back (fails the test when nothing was
    // handed over).
    ReadBack Finish()
    {
        wd.EndDocument();
        EXPECT_EQ(wd.Status(), 0) << wd.ErrorText();
        EXPECT_FALSE(delivery.bytes.empty());
        return ReadBack(delivery.bytes);
    }

    AnchorState state;
    KeepingDelivery delivery;
    WordOutput wd{&delivery};
    RecordingMessageSink sink;
    DocRun run{wd, sink, {}};
};

} // namespace tarvek::anchor::basReportDoc::test_fixture
