/*
 * Fills, loads and saves the settings record by walking one table whose rows tie a key and a
 * default to a member pointer or an array entry. The row builders set only what their kind uses,
 * and SetteiIntOf turns a row back into the address of its integer, so the walks need only tell
 * text from integers. Construction goes through the same walk; the members have no initialisers,
 * so an integer field without a row would start with an indeterminate value. The XML writers stand
 * apart from the table and name their keys and fields themselves.
 */
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"

#include "platform/cadcmd/HostStrings.h"
#include "platform/cadhost/engine/ProgramServices.h"
#include "platform/cadhost/engine/XmlNode.h"

#include <cstdio>

namespace tarvek::cad::slope {

namespace {

// Int and Text rows reach their field through a member pointer, AncCad and TypeCad rows through an
// index into one of the two switch arrays. The kind also serves as a group: the partial resets
// pick their rows by it.
enum class SetteiKind { Int, Text, AncCad, TypeCad };

// The kind decides which of intField, textField and index counts. The unused pointers are null and
// must not be followed.
struct SetteiRow {
    const char* key;
    SetteiKind kind;
    int CAncSettei::*intField;          // Int
    std::string CAncSettei::*textField; // Text
    // 0 to 19 for AncCad and 0 to 9 for TypeCad. The array access does not check it, so a new row
    // must stay within the array's size.
    int index;                          // AncCad, TypeCad: the entry
    int defaultInt;
    const char* defaultText;
};

constexpr SetteiRow SetteiInt(const char* key, int CAncSettei::*field, int defaultValue)
{
    return {key, SetteiKind::Int, field, nullptr, 0, defaultValue, nullptr};
}
constexpr SetteiRow SetteiText(const char* key, std::string CAncSettei::*field, const char* defaultValue)
{
    return {key, SetteiKind::Text, nullptr, field, 0, 0, defaultValue};
}
// The index is given by hand and not derived from the key: "ancCad2_1" is entry 7 because seven
// switches come before it.
constexpr SetteiRow SetteiAnc(const char* key, int index, int defaultValue)
{
    return {key, SetteiKind::AncCad, nullptr, nullptr, index, defaultValue, nullptr};
}
constexpr SetteiRow SetteiType(const char* key, int index, int defaultValue)
{
    return {key, SetteiKind::TypeCad, nullptr, nullptr, index, defaultValue, nullptr};
}

// Every field, in the order the profile is read and written.
constexpr SetteiRow kSetteiRows[] = {
    SetteiInt("useKind", &CAncSettei::m_nKouKind, 2),
    SetteiInt("start_Num", &CAncSettei::m_nKouStart, 1),
    SetteiText("start_alpha", &CAncSettei::m_strKouAlpha, "A"),
    SetteiText("start_iroha", &CAncSettei::m_strKouKana, "い"),
    SetteiInt("small", &CAncSettei::m_bKouLower, 0),
    SetteiInt("katakana", &CAncSettei::m_bKouKatakana, 0),
    SetteiInt("ancName", &CAncSettei::m_nYobinaBase, 0),
    SetteiText("yobina", &CAncSettei::m_strYobinaSuffix, " タイプ"),
    SetteiInt("eda", &CAncSettei::m_bYobinaEda, 1),
    SetteiInt("hanTogo", &CAncSettei::m_bTogoHanAtusa, 1),
    SetteiInt("sakuTogo", &CAncSettei::m_bTogoSoil, 1),
    // The specification table: method and specification name (title),
    // designation, design load, angle, drilling diameter, remarks.
    SetteiAnc("ancCad1_1", 0, 1),
    SetteiAnc("ancCad1_2", 1, 1),
    SetteiAnc("ancCad1_3", 2, 1),
    SetteiAnc("ancCad1_4", 3, 1),
    SetteiAnc("ancCad1_5", 4, 0),
    SetteiAnc("ancCad1_6", 5, 0),
    SetteiAnc("ancCad1_7", 6, 1),
    // Total, extra, anchor, free and body length, thickness, drilling length.
    SetteiAnc("ancCad2_1", 7, 1),
    SetteiAnc("ancCad2_2", 8, 1),
    SetteiAnc("ancCad2_3", 9, 1),
    SetteiAnc("ancCad2_4", 10, 1),
    SetteiAnc("ancCad2_5", 11, 1),
    SetteiAnc("ancCad2_6", 12, 0),
    SetteiAnc("ancCad2_7", 13, 1),
    // Only the soil classes that occur, then the five classes.
    SetteiAnc("ancCad3_1", 14, 1),
    SetteiAnc("ancCad3_2", 15, 1),
    SetteiAnc("ancCad3_3", 16, 1),
    SetteiAnc("ancCad3_4", 17, 1),
    SetteiAnc("ancCad3_5", 18, 1),
    SetteiAnc("ancCad3_6", 19, 1),
    // The type table: total length, anchor length, thickness, drilling
    // length, only the soil classes that occur, the five classes.
    SetteiType("TypeCad1_1", 0, 1),
    SetteiType("TypeCad1_2", 1, 0),
    SetteiType("TypeCad1_3", 2, 0),
    SetteiType("TypeCad1_4", 3, 1),
    SetteiType("TypeCad2_1", 4, 1),
    SetteiType("TypeCad2_2", 5, 1),
    SetteiType("TypeCad2_3", 6, 1),
    SetteiType("TypeCad2_4", 7, 1),
    SetteiType("TypeCad2_5", 8, 1),
    SetteiType("TypeCad2_6", 9, 1),
    SetteiInt("zissoku", &CAncSettei::m_bZissoku, 0),
};

// The integer a row stands for, const or not.
template <class Settei> auto* SetteiIntOf(Settei& s, const SetteiRow& row)
{
    // The result is int* for a changeable record and const int* for a const one, which lets
    // WriteSettei share this lookup. A Text row would fall into the default case with a null
    // intField, so callers must branch on Text first.
    switch (row.kind) {
    case SetteiKind::AncCad:
        return &s.m_bAncCadOut[static_cast<std::size_t>(row.index)];
    case SetteiKind::TypeCad:
        return &s.m_bTypeCadOut[static_cast<std::size_t>(row.index)];
    default:
        return &(s.*row.intField);
    }
}

// Asks `which` about the kind of each row; fields of a refused kind keep their present value.
template <class Reset> void SetteiDefaults(CAncSettei& s, Reset&& which)
{
    for (const SetteiRow& row : kSetteiRows) {
        if (!which(row.kind))
            continue;
        // defaultText is null in every row that is not Text, and a std::string must not be
        // assigned a null pointer, so the kind is tested before either default is used.
        if (row.kind == SetteiKind::Text)
            s.*row.textField = row.defaultText;
        else
            *SetteiIntOf(s, row) = row.defaultInt;
    }
}

} // namespace

CAncSettei::CAncSettei()
{
    // InitData is virtual, but during construction this class's version runs in any case; an
    // override in a derived class takes no part here.
    CAncSettei::InitData();
}

CAncSettei::~CAncSettei() = default;

void CAncSettei::InitData()
{
    SetteiDefaults(*this, [](SetteiKind) { return true; });
}

void CAncSettei::InitAncCadOut()
{
    // Label, naming and merging settings and the type table's switches keep their values.
    SetteiDefaults(*this, [](SetteiKind kind) { return kind == SetteiKind::AncCad; });
}

void CAncSettei::InitAncTypeCadOut()
{
    SetteiDefaults(*this, [](SetteiKind kind) { return kind == SetteiKind::TypeCad; });
}

std::unique_ptr<CAncSettei> CAncSettei::Copy() const
{
    return std::make_unique<CAncSettei>(*this);
}

void CAncSettei::Copy(const CAncSettei& other)
{
    *this = other;
}

void CAncSettei::LoadSettei(const AppProfile& profile)
{
    // Each field is assigned whatever it held before, so a record can be loaded again without
    // InitData first.
    for (const SetteiRow& row : kSetteiRows) {
        if (row.kind == SetteiKind::Text)
            this->*row.textField = profile.GetProfileString(kSection, row.key, row.defaultText);
        else
            *SetteiIntOf(*this, row) = profile.GetProfileInt(kSection, row.key, row.defaultInt);
    }
}

void CAncSettei::WriteSettei(AppProfile& profile) const
{
    // Values equal to their default are written too, so changing a default in the table later does
    // not reach a profile that already holds the key.
    for (const SetteiRow& row : kSetteiRows) {
        if (row.kind == SetteiKind::Text)
            profile.WriteProfileString(kSection, row.key, this->*row.textField);
        else
            profile.WriteProfileInt(kSection, row.key, *SetteiIntOf(*this, row));
    }
}

int CAncSettei::WriteXmlAnc() const
{
    // The tree is built in memory, the root's tag first, and reaches the disk only in FileSave,
    // whose result is handed on. The file name is appended to the folder path without adding a
    // separator.
    CXmlNode root;
    WriteXmlHead(root);
    WriteXmlInfo(root);
    WriteXmlSuturyoku(root);
    return root.FileSave(_GetSystemFilePath() + kXmlFileName);
}

void CAncSettei::WriteXmlHead(CXmlNode& root) const
{
    root.SetTag("DROVA5_TO_TARVEK_SYSTEMDATA", 1);
    char version[16];
    // Two fixed decimals give the text "1.00".
    std::snprintf(version, sizeof version, "%.2f", 1.0);
    root.AddNodeData("FILE_VERSION", version);
}

void CAncSettei::WriteXmlInfo(CXmlNode& root) const
{
    // The keys repeat those of the profile table by hand, so renaming one there does not rename it
    // here. The name suffix, the branch numbers, the merging options and the column switches are
    // not part of this node.
    CXmlNode* info = root.AddNodeTag("ANCSYSTEM_INFO");
    info->AddNodeData("useKind", std::to_string(m_nKouKind));
    info->AddNodeData("start_Num", std::to_string(m_nKouStart));
    info->AddNodeData("start_alpha", m_strKouAlpha);
    info->AddNodeData("start_iroha", m_strKouKana);
    info->AddNodeData("small", std::to_string(m_bKouLower));
    info->AddNodeData("katakana", std::to_string(m_bKouKatakana));
    info->AddNodeData("ancName", std::to_string(m_nYobinaBase));
}

void CAncSettei::WriteXmlSuturyoku(CXmlNode&) const
{
    // The output part of the file holds nothing.
}

} // namespace tarvek::cad::slope
