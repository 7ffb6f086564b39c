// The precast product selection report in Word: the KTB plate's catalogue
// pages or another product's, the selection page, the ground bearing block
// and the verdict. A failing page stops the report with the page's name, so
// the driver saves nothing.

#include "common/AppPaths.h"
#include "common/VbError.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/reports/basSec.h"

#include <filesystem>
#include <system_error>

namespace tarvek::reaction::bodyreports::basSecDoc {

namespace bassecdoc_detail {

bool EndsWithEmf(const std::string& file)
{
    if (file.size() < 4)
        return false;
    std::string tail = file.substr(file.size() - 4);
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return tail == ".emf";
}

bool Present(const std::filesystem::path& path)
{
    std::error_code ec;
    try {
        if (std::filesystem::is_regular_file(AppPaths::matchCase(path), ec))
            return true;
    } catch (const VbError&) {
        return false;
    }
    return std::filesystem::is_regular_file(path, ec);
}

// As the document writer reads a picture: a ".emf" drawing may be
// installed as the ".png" of its stem.
bool PictureInstalled(const std::string& file)
{
    const std::filesystem::path path(file);
    if (Present(path))
        return true;
    return EndsWithEmf(file) && Present(std::filesystem::path(path).replace_extension(".png"));
}

// Runs one page's writing; an error names the page it stopped on.
template <class Write> void OnPage(std::string_view page, Write&& write)
{
    try {
        write();
    } catch (const std::exception& e) {
        const int number = [&] {
            if (const auto* vb = dynamic_cast<const VbError*>(&e))
                return vb->number();
            return 5;
        }();
        throw VbError(number, "報告書の " + std::string(page) + " を作成できませんでした。\r\n" + e.what());
    }
}

// The picture of a number whose precision follows the unit system: the
// template's SI picture, and in gravitational units the printed page's, so
// that a force of 29.42 tf or a pressure of 37.1 tf/m2 is not printed
// rounded to the SI picture's places ("29.4", "37"), which would no longer
// be the value checked.
std::string_view Picture(const SelectionReportValues& v, std::string_view si, std::string_view gravitational)
{
    return v.Gravitational ? gravitational : si;
}

// The units beside the numbers: the record's own, so that a
// gravitational case is not printed under SI units.
void WriteForceUnits(PrnRtnDoc& out, const SelectionReportValues& v)
{
    out.SetWordFieldAll("力単位", v.Gravitational ? "tf/本" : "kN/本");
}
void WritePressureUnits(PrnRtnDoc& out, const SelectionReportValues& v)
{
    out.SetWordFieldAll("面圧単位", v.Gravitational ? "tf/m" : "kN/m");
}

} // namespace bassecdoc_detail

namespace bassecdoc_d = bassecdoc_detail;

std::string MissingPictureText(const std::string& file)
{
    return "（図 " + std::filesystem::path(file).filename().string() + " がありません）";
}

void WriteProductPages(PrnRtnDoc& out, const SelectionReportValues& v)
{
    const std::string_view code = ProductCode(v.BodyType);
    if (code.empty())
        return;
    const std::string page = "RNiji_" + std::string(code) + ".doc";
    bassecdoc_d::OnPage(page, [&] {
        out.InsertWordTemplate(page);
        if (v.BodyType == 12) {
            const std::string second = KtbSecondPicture(v.KtbSubType);
            if (!second.empty()) {
                const std::string file = v.DataFolder + "BMP/Report/" + second;
                // A picture that is not installed is left out and named in
                // its place; the rest of the report still goes out.
                if (bassecdoc_d::PictureInstalled(file))
                    out.SetWordPicture("Image", file, 0, 0);
                else
                    out.SetWordField("Image", MissingPictureText(file));
            } else {
                out.SetWordField("Image", "");
            }
        }
        out.NewPage();
    });
}

void WriteSelectionPage(PrnRtnDoc& out, const SelectionReportValues& v)
{
    const bool cls = v.BodyType == 9;
    const std::string page = v.Corrected ? "Niji'.doc" : "Niji.doc";
    bassecdoc_d::OnPage(page, [&] {
        out.InsertWordTemplate(page);
        out.SetWordField("地区名", v.Chikumei);
        out.SetWordField("側線名", v.Sokusenmei);
        out.SetWordField("備考", v.Bikou);
        out.SetWordField("タイトル", v.ProductTitle + "の設計計算報告書");
        out.SetWordNumAll("Td", v.Td, bassecdoc_d::Picture(v, "###0.0", "##0.00"));
        out.SetWordNumAll("qa", v.Qa, bassecdoc_d::Picture(v, "###0", "##0.0"));
        out.SetWordField("タイプ", v.TypeText.empty() ? "-" : v.TypeText);
        out.SetWordField("規格", v.SizeText);
        out.SetWordNumAll("Ta", PrintedTa(v), bassecdoc_d::Picture(v, "###0.0", "##0.00"));
        out.SetWordNumAll("A", v.A, "##0.000");
        out.SetWordNum("W", v.W * 1000, v.BodyType == 16 ? "###0" : "###0.0");
        out.SetWordNumAll("q", v.Q, bassecdoc_d::Picture(v, "###0", "##0.0"));
        out.SetWordField("長さ", DimensionsText(v));
        out.SetWordField("縦", cls ? "B" : "縦");
        out.SetWordField("横", cls ? "B" : "横");
        out.SetWordField("寸法厚", "×厚さ)");
        out.SetWordField("One", cls ? "2" : "");
        out.SetWordField("Two", cls ? "1" : "");
        out.SetWordField("スラブ", "");
        out.SetWordField("t", "");
        if (v.Corrected) {
            out.SetWordNumAll("Tddash", v.TdDash, bassecdoc_d::Picture(v, "###0.0", "##0.00"));
            out.SetWordNumAll("ζ", v.Zeta, "#0.0");
            out.SetWordNumAll("φ", v.Phi, "#0.0");
        }
        bassecdoc_d::WriteForceUnits(out, v);
        bassecdoc_d::WritePressureUnits(out, v);
        const bool force = ForceAccepted(v);
        out.SetWordField("比較1", force ? "≦" : "＞");
        out.SetWordField("OK1", force ? "OK" : "OUT");
        // With the bearing block the verdict follows that block; the
        // selection page's own line stays blank.
        out.SetWordField("注記", v.Bearing ? std::string() : RepresentativeNote(v));
        out.SetWordField("結果", v.Bearing ? std::string() : VerdictText(v));
    });
    if (!v.Bearing)
        return;
    bassecdoc_d::OnPage("NijiJiban.doc", [&] {
        out.InsertWordTemplate("NijiJiban.doc");
        out.SetWordField("TdKigou", v.Corrected ? "Td'" : "Td");
        out.SetWordNum("Td", SelectionForce(v), bassecdoc_d::Picture(v, "###0.0", "##0.00"));
        out.SetWordNum("A", v.A, "##0.000");
        out.SetWordNum("q", v.Q, bassecdoc_d::Picture(v, "###0", "##0.0"));
        out.SetWordNum("qa", v.Qa, bassecdoc_d::Picture(v, "###0", "##0.0"));
        // The block's one line gives its comparison the unit of both sides.
        bassecdoc_d::WritePressureUnits(out, v);
        const bool bearing = BearingAccepted(v);
        out.SetWordField("比較2", bearing ? "≦" : "＞");
        out.SetWordField("OK2", bearing ? "OK" : "OUT");
        out.SetWordField("注記", RepresentativeNote(v));
        out.SetWordField("結果", VerdictText(v));
    });
}

void PrintSelectionReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink&)
{
    SelectionReportValues v = SelectionReportValuesOf(lib);
    v.Gravitational = state.Gravitational();
    if (v.ProductPages)
        WriteProductPages(out, v);
    WriteSelectionPage(out, v);
    if (state.PrintPageNo == -1 || lib.IsPrintPageNo)
        out.SetPageNumbers(1, 0);
}

} // namespace tarvek::reaction::bodyreports::basSecDoc
