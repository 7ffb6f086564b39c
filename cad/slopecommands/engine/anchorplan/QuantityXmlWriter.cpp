#include "cad/slopecommands/engine/anchorplan/QuantityXmlWriter.h"

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/common/Unset.h"

#include <charconv>
#include <exception>

namespace tarvek::cad::slope {
namespace {

// Fixed decimals without the process's locale, which may write a comma.
std::string quantityXmlFixed(double value, int decimals)
{
    if (IsUnset(value))
        return {};
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    return std::string(buffer, end);
}

std::string quantityXmlInt(int value)
{
    return IsUnset(value) ? std::string() : std::to_string(value);
}

} // namespace

void WriteXmlHead(CXmlNode& root)
{
    root.SetTag("DROVA5_TO_TARVEK_DATA", 1);
    root.AddNodeData("FILE_VERSION", quantityXmlFixed(1.0, 2));
}

void WriteXmlApp(CXmlNode& root)
{
    CXmlNode* app = root.AddNodeTag("APPLICATION");
    app->AddNodeData("APP_NAME", "DROVA5");
    app->AddNodeData("APP_VER", quantityXmlFixed(5.0, 2));
}

void WriteXmlInfo(CXmlNode& root, const CAncArray& anchors)
{
    CXmlNode* info = root.AddNodeTag("ANCINFO");
    info->AddNodeData("YOTYOU", quantityXmlFixed(anchors.m_dYotyou, 3));
    info->AddNodeData("ANCTAITYOU", quantityXmlFixed(anchors.m_dAncTaityou, 1));
    info->AddNodeData("KAJYUU", quantityXmlFixed(anchors.m_dKajyuu, 1));
    info->AddNodeData("SAKUKOUKEI", quantityXmlInt(anchors.m_nSakukoukei));
    info->AddNodeData("KOUZAI", anchors.m_strKouzai);
    info->AddNodeData("KOUHOU", anchors.m_strKouhou);
    info->AddNodeData("KIKAKU", anchors.m_strKikaku);
    info->AddNodeData("YOBINA", anchors.m_strYobina);
}

void WriteXmlSuryou(CXmlNode& root, const CAncTypeArray& types)
{
    static const char* const soils[kSoilCount] = {"NENSEIDO_SASHITUDO", "REKISHITUDO", "TAMAISHI", "NANGAN", "KOUGAN"};
    for (int i = 0; i < types.GetSize(); ++i) {
        const CAncType& t = types.GetType(i);
        CXmlNode* row = root.AddNodeTag("SURYOU_LIST");
        row->AddNodeData("ANCTYPE", t.m_strTypeName);
        // The count is always a number, also when it was never set.
        row->AddNodeData("ANCNUM", std::to_string(t.m_nHonsu));
        row->AddNodeData("HANRYOKUATUSA", quantityXmlFixed(t.m_dHanAtusa, 1));
        for (int s = 0; s < kSoilCount; ++s)
            row->AddNodeData(soils[s], quantityXmlFixed(t.m_dSoil[static_cast<std::size_t>(s)], 1));
    }
}

namespace {

void quantityXmlBuild(CXmlNode& root, const CAncArray& anchors, const CAncTypeArray& types)
{
    WriteXmlHead(root);
    WriteXmlApp(root);
    WriteXmlInfo(root, anchors);
    WriteXmlSuryou(root, types);
}

} // namespace

std::string QuantityXmlBytes(const CAncArray& anchors, const CAncTypeArray& types)
{
    CXmlNode root;
    quantityXmlBuild(root, anchors, types);
    return root.ToBytes();
}

std::string WriteXmlAnc(const std::string& path, const CAncArray& anchors, const CAncTypeArray& types)
{
    CXmlNode root;
    try {
        quantityXmlBuild(root, anchors, types);
    } catch (const std::exception& e) {
        // A text no XML file can carry (a control character): no file at
        // all rather than one TARVEK14 cannot read.
        return e.what();
    }
    if (root.FileSave(path) == 1)
        return {};
    return root.GetLastError().empty() ? std::string("書き込めませんでした") : root.GetLastError();
}

} // namespace tarvek::cad::slope
