// The precast product selection report on page forms, and what both of its
// targets share: the values, the catalogue pictures of each product, the
// dimensions text and the verdict.

#include "reaction/engine/reports/basSec.h"

#include "common/AppPaths.h"
#include "common/VbError.h"
#include "common/vbformat.h"
#include "platform/reports/engine/ReportError.h"
#include "reaction/engine/HanTables.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/ProductResult.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace tarvek::reaction::bodyreports {

namespace bassec_detail {

constexpr int kFirstProduct = 6;
constexpr int kLastProduct = 23;

constexpr std::array<std::string_view, 18> kCodes = {"PC",  "PUC", "FIT", "CLS", "KKE", "FFU", "KTB", "DCR",  "ACR",
                                                     "GET", "KAL", "RCC", "KIT", "DSC", "APL", "AS",  "ASRC", "ESCON"};

constexpr int kCls = 9;
constexpr int kKtb = 12;
constexpr int kKal = 16;
constexpr int kKit = 18;

bool IsProduct(int bodyType)
{
    return bodyType >= kFirstProduct && bodyType <= kLastProduct;
}

std::string TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The third dimension's picture: to the millimetre for the plates given in
// mm thickness, finer still for the KIT plate.
std::string_view ThirdDimensionPicture(int bodyType)
{
    switch (bodyType) {
    case kKtb:
    case 14:
    case 15:
    case kKal:
    case 17:
    case 20:
    case 21:
        return "0.000";
    case kKit:
        return "0.0000";
    default:
        return "0.00";
    }
}

// The library's unit flag of the record's values: 1 SI, 0 gravitational.
std::int16_t UnitTypeOf(const SelectionReportValues& v)
{
    return v.Gravitational ? 0 : 1;
}

std::string WithSeparator(std::string path)
{
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    return path;
}

} // namespace bassec_detail

namespace bassec_d = bassec_detail;

std::string_view ProductCode(int bodyType)
{
    if (!bassec_d::IsProduct(bodyType))
        return {};
    return bassec_d::kCodes[static_cast<std::size_t>(bodyType - bassec_d::kFirstProduct)];
}

std::string KtbSecondPicture(int ktbSubType)
{
    switch (ktbSubType) {
    case 0:
    case 1:
        return "KTB2.bmp";
    case 2:
        return "KTB2スクエア.bmp";
    case 3:
        return "KTB2オクト.bmp";
    default:
        return {};
    }
}

std::vector<std::vector<ProductPicture>> ProductPagePictures(int bodyType, int ktbSubType)
{
    using Pages = std::vector<std::vector<ProductPicture>>;
    switch (bodyType) {
    case 6:
        return Pages{{{"PC1.bmp", "PC1"}}, {{"PC2.emf", "PC2"}}};
    case 7:
        return Pages{{{"PUC1.emf", "PUC1"}}, {{"PUC2.emf", "PUC2"}}};
    case 8:
        return Pages{{{"FIT11.bmp", "FIT1"}, {"FIT12.bmp", "FIT2"}}, {{"FIT2.emf", "Kikaku"}}};
    case 9:
        return Pages{{{"CLS1.emf", "CLS1"}}, {{"CLS2.emf", "CLS2"}}};
    case 10:
        return Pages{{{"KKE1.emf", "KKE1"}}, {{"KKE2.emf", "KKE2"}}};
    case 11:
        return Pages{{{"FFU1.bmp", "FFU1"}}, {{"FFU2.emf", "FFU2"}}};
    case 12: {
        Pages pages{{{"KTB1.bmp", "KTB1"}}, {}};
        const std::string second = KtbSecondPicture(ktbSubType);
        if (!second.empty())
            pages[1].push_back({second, "KTB2"});
        return pages;
    }
    case 13:
        return Pages{{{"DCR1.bmp", "DCR1"}},
                     {{"DCR21.emf", "DCR21"}, {"DCR22.emf", "DCR22"}, {"DCR23.emf", "DCR23"}, {"DCR24.emf", "DCR24"}}};
    case 14:
        return Pages{{{"ACR11.bmp", "ACR11"}, {"ACR12.bmp", "ACR12"}, {"ACR13.bmp", "ACR13"}}, {{"ACR2.bmp", "ACR2"}}};
    case 15:
        return Pages{{{"GET1.emf", "GET1"}}, {{"GET2.bmp", "GET2"}}};
    case 16:
        return Pages{{{"KAL1.emf", "KAL1"}}, {{"KAL2.emf", "KAL2"}}};
    case 17:
        return Pages{{{"RCC1.bmp", "RCC1"}}, {{"RCC2.bmp", "RCC2"}}};
    case 18:
        return Pages{{{"KIT1.bmp", "KIT1"}}, {{"KIT2.bmp", "KIT2"}}, {{"KIT3.bmp", "KIT3"}}};
    case 19:
        return Pages{{{"DSC1.bmp", "DSC1"}, {"DSC2.bmp", "DSC2"}}, {{"DSC3.bmp", "DSC3"}}};
    case 20:
        return Pages{{{"APL1.bmp", "APL1"}, {"APL2.bmp", "APL2"}}, {{"APL3.emf", "APL3"}}};
    case 21:
        return Pages{{{"AS1_1.bmp", "AS1"}, {"AS1_2.bmp", "AS2"}}, {{"AS2.emf", "AS3"}}};
    case 22:
        return Pages{{{"ASRC1.bmp", "ASRC1"}, {"ASRC2.bmp", "ASRC2"}},
                     {{"ASRC3.emf", "ASRC3"}, {"ASRC4.emf", "ASRC4"}}};
    case 23:
        return Pages{{{"ESCON1.bmp", "ESCON1"}}, {{"ESCON2.emf", "ESCON2"}}};
    default:
        return {};
    }
}

SelectionReportValues SelectionReportValuesOf(const HanryokuState& lib)
{
    const ResultReportData& rd = lib.ReportData;
    const productresult::SelectedProductBlock& p = rd.SelectedProduct;
    SelectionReportValues v;
    v.BodyType = lib.HanInf.Type_Han;
    v.ProductPages = p.SelectionSheet;
    v.Chikumei = rd.rdChikumei;
    v.Sokusenmei = rd.rdSokusenmei;
    v.Bikou = rd.rdBikou;
    v.ProductTitle = rd.rdProductTitle;
    v.TypeText = p.SubTypeText;
    v.SizeText = p.ProductName;
    v.Representative = p.Representative;
    v.Td = rd.rdTd;
    v.TdDash = rd.rdTdDash;
    v.Corrected = rd.rdHoseiCode == 2;
    v.Zeta = rd.rdHoseiH;
    v.Phi = rd.rdHoseiV;
    v.Ta = p.Ta;
    v.A = p.A;
    v.W = p.W;
    v.Dim1 = p.Col2;
    v.Dim2 = p.Col3;
    v.Dim3 = p.Col5;
    v.Q = rd.rdQ;
    v.Qa = rd.rdSiji;
    v.Bearing = rd.rdIsSiji != 0;
    v.KtbSubType = lib.HanInf.Type_KTB;
    v.Gravitational = lib.UnitType != 1;
    v.DataFolder = bassec_d::WithSeparator(lib.DataPath.string());
    return v;
}

double SelectionForce(const SelectionReportValues& v)
{
    return v.Corrected ? v.TdDash : v.Td;
}

double PrintedTa(const SelectionReportValues& v)
{
    return CatalogueForceInCaseUnits(v.Ta, bassec_d::UnitTypeOf(v));
}

bool ForceAccepted(const SelectionReportValues& v)
{
    // As Singles, the way the result window and the automatic choice take
    // them: the force was entered as one, and 294.2 kN held as a Single is
    // a hair above the catalogue's 294.2, which must still carry it.
    const auto force = static_cast<float>(ForceInKilonewtons(SelectionForce(v), bassec_d::UnitTypeOf(v)));
    return !(force > static_cast<float>(v.Ta));
}

bool BearingAccepted(const SelectionReportValues& v)
{
    return !(v.Q > v.Qa);
}

std::string DimensionsText(const SelectionReportValues& v)
{
    const std::string times = " × ";
    if (v.BodyType == bassec_d::kCls)
        return vb::Format(v.Dim2 / 100, "0.00") + times + vb::Format(v.Dim1 / 100, "0.00") + times +
               vb::Format(v.Dim3 / 100, "0.00");
    return vb::Format(v.Dim1 / 100, "0.00") + times + vb::Format(v.Dim2 / 100, "0.00") + times +
           vb::Format(v.Dim3 / 100, bassec_d::ThirdDimensionPicture(v.BodyType));
}

std::string VerdictText(const SelectionReportValues& v)
{
    const bool adopted = ForceAccepted(v) && (!v.Bearing || BearingAccepted(v));
    return "したがって、" + v.ProductTitle + " " + v.TypeText + " " + bassec_d::TrimSpaces(v.SizeText) + " " +
           (adopted ? "を採用する。" : "は使用できない。");
}

std::string RepresentativeNote(const SelectionReportValues& v)
{
    return v.Representative ? productresult::kRepresentativeSelectionNote : "";
}

namespace basSec {

namespace bassec_page_detail {

std::string ProductForm(const ReportState& state, std::string_view code)
{
    return state.FormPath + "RNiji_" + std::string(code) + ".jfm";
}

// As the report control finds a form: its name in any case.
bool FormInstalled(const std::string& path)
{
    std::error_code ec;
    try {
        if (std::filesystem::is_regular_file(AppPaths::matchCase(std::filesystem::path(path)), ec))
            return true;
    } catch (const VbError&) {
        return false;
    }
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

} // namespace bassec_page_detail

void WriteProductPages(PrnRtn& out, const ReportState& state, const SelectionReportValues& v)
{
    const std::string_view code = ProductCode(v.BodyType);
    if (code.empty())
        return;
    const std::string form = bassec_page_detail::ProductForm(state, code);
    const auto pages = ProductPagePictures(v.BodyType, v.KtbSubType);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The form's pages are drawn a sheet each; a page after the first
        // goes on below the one before it when it fits there whole.
        if (page > 0)
            out.ContinueWhenFits();
        out.StartPage(form, std::to_string(page + 1), 0, 0);
        // A picture that is not installed leaves its field empty; the
        // document's problem list names it.
        for (const ProductPicture& picture : pages[page])
            out.SetImageField(picture.Field, v.DataFolder + "BMP/Report/" + picture.File);
        out.EndPage(0);
        out.PageBreak();
    }
}

void WriteSelectionPage(PrnRtn& out, const ReportState& state, const SelectionReportValues& v)
{
    const bool cls = v.BodyType == bassec_d::kCls;
    out.StartPage(state.FormPath + (v.Corrected ? "Niji'.jfm" : "Niji.jfm"), "", 0, 0);
    out.SetTextField("地区名", v.Chikumei);
    out.SetTextField("側線名", v.Sokusenmei);
    out.SetTextField("備考", v.Bikou);
    out.SetTextField("タイトル", v.ProductTitle + "の設計計算報告書");
    out.SetUnitNumField("Td", v.Td, "##0.00", "###0.0 ");
    out.SetUnitNumField("qa", v.Qa, "##0.0 ", "###0   ");
    out.SetTextField("タイプ", v.TypeText.empty() ? "―" : v.TypeText);
    out.SetTextField("規格", v.SizeText);
    out.SetUnitNumField("Ta", PrintedTa(v), "##0.00 ", "###0.0  ");
    out.SetNumField("A", v.A, "##0.000");
    out.SetNumField("W", v.W * 1000, v.BodyType == bassec_d::kKal ? "###0    " : "###0.0  ");
    out.SetUnitNumField("q", v.Q, "##0.0  ", "###0   ");
    out.SetTextField("長さ", DimensionsText(v));
    out.SetTextField("縦", cls ? "Ｂ" : "縦");
    out.SetTextField("横", cls ? "Ｂ" : "横");
    out.SetTextField("寸法厚", "×厚さ)");
    out.SetTextField("One", cls ? "２" : "");
    out.SetTextField("Two", cls ? "１" : "");
    out.SetTextField("スラブ", "");
    out.SetTextField("t", "");
    if (v.Corrected) {
        out.SetUnitNumField("Tddash", v.TdDash, "##0.00 ", "###0.0 ");
        out.SetNumField("ζ", v.Zeta, "#0.0");
        out.SetNumField("φ", v.Phi, "#0.0");
    }
    const bool force = ForceAccepted(v);
    out.SetTextField("比較1", force ? "≦" : "＞");
    out.SetTextField("OK1", force ? "OK" : "OUT");
    for (const char* label : {"tf／m", "（tf／m", "tf／本", "（tf／本）"})
        out.SetUnitLabelField(label);

    if (v.Bearing) {
        out.EndPage(0);
        out.StartPage(state.FormPath + "NijiJiban.jfm", "", -1, v.Corrected ? 23000 : 18000);
        out.SetTextField("TdKigou", v.Corrected ? "Td'" : "Td");
        out.SetUnitNumField("Td", SelectionForce(v), "##0.00", "###0.0 ");
        out.SetNumField("A", v.A, "##0.000");
        out.SetUnitNumField("q", v.Q, "##0.0  ", "###0   ");
        out.SetUnitNumField("qa", v.Qa, "##0.0 ", "###0   ");
        const bool bearing = BearingAccepted(v);
        out.SetTextField("比較2", bearing ? "≦" : "＞");
        out.SetTextField("OK2", bearing ? "OK" : "OUT");
        // The block's one line gives its comparison the unit of both sides.
        out.SetUnitLabelField("（tf／m");
    }
    out.SetTextField("注記", RepresentativeNote(v));
    out.SetTextField("結果", VerdictText(v));
    out.EndPage(v.Bearing ? -1 : 0);
    out.PageBreak();
}

void PrintSelectionReport(PrnRtn& out, HanryokuState& lib)
{
    const SelectionReportValues v = SelectionReportValuesOf(lib);
    const ReportState& state = lib.Report;
    if (v.ProductPages) {
        const std::string_view code = ProductCode(v.BodyType);
        // A product without its installed page form stops here, before any
        // page is drawn, naming the form.
        if (!code.empty()) {
            const std::string form = bassec_page_detail::ProductForm(state, code);
            if (!bassec_page_detail::FormInstalled(form))
                throw reports::ReportError(reports::ReportError::kFormError,
                                           "帳票 " + std::filesystem::path(form).filename().string() +
                                               " がありません。");
        }
        WriteProductPages(out, state, v);
    }
    WriteSelectionPage(out, state, v);
}

} // namespace basSec

} // namespace tarvek::reaction::bodyreports
