#pragma once
// A shown pattern for the simple report's tests: a KTB-like result row,
// an anchor record in SI with a tendon entry per method, the figures and
// rows of the section window, and the section picture in a scratch folder.
// Values are chosen so that each printed number can be worked by hand
// (halves that are exact in binary, so "half to even" is visible).

#include "main/reports/engine/SimpleReportPages.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ZipParts.h"

#include <string>

namespace tarvek::mainreports::simple_fixture {

inline section::PatternRow Row(double freeLength, double anchorLength, double slip)
{
    section::PatternRow r;
    r.FreeLength = freeLength;
    r.AnchorLength = anchorLength;
    r.SlipAngle = slip;
    return r;
}

// n rows: row i (0-based) has free length 5 + i, anchor length 11 + i and
// slip-surface gradient 20 + i / 100, so row i + 1 reads "<5+i>.00".
inline std::vector<section::PatternRow> Rows(int n)
{
    std::vector<section::PatternRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(Row(5.0 + i, 11.0 + i, 20.0 + i / 100.0));
    return rows;
}

struct Fixture {
    test_support::ScratchDir scratch;
    SimpleReportData data;

    Fixture()
    {
        data.picture = scratch.put("tikeizu.png", test_support::PngPicture());
        anchor::TypKekka& r = data.result;
        r.Dansuu = 3;
        r.Kankaku = 2.5f;
        r.Anckeikaku = 30.0f;
        r.Tei_lsa = 2.125f;
        r.Tei_la = 3.75f;
        r.Kettei_La = 4.5f;
        r.sngL2 = 1.5f;
        r.mikakekei = 45.5;
        r.sakukoukei = 135.0;
        r.strAncSyubetu = "Eタイプ";
        r.intKekkaType = 0;
        r.strKasetuEikyu = "ランクA(常時)";
        r.strKouka = "締め付け効果";
        r.sngTd = 350.25f;
        r.strKekkaTendon = "F70TA";
        r.intTaikataiNum = 2;
        r.snghr = 0.5f;
        r.sngShiatutai = 1.25f;
        r.Tei_lsaDash = 0.75f;
        r.theta = 27.5;

        anchor::typANCINF& a = data.anchor;
        a.strDistName = "北山地区";
        a.strLineName = "No.3測線";
        a.strNote = "簡易報告書の試験";
        a.bytAssType = 0;
        a.sngGRest = {12.5f, 125.5f}; // gravitational, SI
        a.bytCalType = 0;
        a.sngPSafetyFac = 1.2f;
        a.bytEffClamp = 0;
        a.sngAngFri = 0.5f;
        // entry 0 gravitational, entry 1 SI: the SI values tell which entry
        // was read
        a.usrCond[0] = {5.0f, 6.0f, 2.5f, 0.5f};
        a.usrCond[1] = {0.5f, 0.75f, 9.5f, 0.5f};
        for (std::size_t i = 0; i < a.usrTENDON.size(); ++i) {
            a.usrTENDON[i].sngStrsAdh = {10.0f + i, 1.0f + i / 4.0f};
            a.usrTENDONDetail[i].RSI_TauR = 1.5f + i;
            a.usrTENDONDetail[i].RSI_TauTa = 0.25f + i;
        }
        data.resultCount = 3;

        section::SimpleReportValues& v = data.shown;
        v.HorizontalSpacing = 2.5;
        v.Rows = 3;
        v.Inclination = 30.0;
        v.BodyLength = 6.25;
        v.Pattern = 1;
        v.DesignForce = 350.25;
        v.AnchorKind = "Eタイプ";
        v.Tendon = "F70TA";
        SetRows(Rows(3));
        v.Totals.Theta = 26.5;
        v.Totals.ThetaModeName = "作図平均";
    }

    void SetRows(std::vector<section::PatternRow> rows) { data.shown.AnchorRows = std::move(rows); }
};

inline std::filesystem::path Factory(const char* folder)
{
    return std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / folder / "Form";
}

// The shipped forms of the main program in a scratch folder, with a page
// number form of its own when the factory has none yet.
class FormFolder {
public:
    FormFolder()
    {
        for (const auto& entry : std::filesystem::directory_iterator(Factory("DedezoVovi")))
            if (entry.path().extension() == ".jfm")
                std::filesystem::copy_file(entry.path(), dir_.path() / entry.path().filename());
        if (!std::filesystem::exists(dir_.path() / "PageNo.jfm"))
            dir_.put("PageNo.jfm", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<pageform version=\"1\" paper=\"A4\" orientation=\"portrait\">\n"
                                   "  <page number=\"1\">\n"
                                   "    <field name=\"Page\" box=\"17000 200 19500 700\" font=\"ＭＳ 明朝\" "
                                   "size=\"100\" align=\"right\"/>\n"
                                   "  </page>\n</pageform>\n");
    }
    const std::filesystem::path& path() const { return dir_.path(); }
    void Remove(const char* form) const { std::filesystem::remove(dir_.path() / std::filesystem::u8path(form)); }

private:
    test_support::ScratchDir dir_;
};

} // namespace tarvek::mainreports::simple_fixture
