#pragma once
// The anchor plan command's own choices that are not anchor data: hole-number
// labels, type naming and batch merging, the columns the two tables draw and
// one option of the check sheet. The command re-reads them from the CAD
// program's profile (section "Anc_Settei") at every start and writes them
// back when the plan dialog ends with OK; the dialogs edit copies.
//
// Every field with its profile key and default is one row of a single table
// in the .cpp: construction, InitData, LoadSettei and WriteSettei all walk
// it, so a field can never be defaulted, read and written under different
// keys.

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad {
class AppProfile;
class CXmlNode;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class CAncSettei {
public:
    // The profile section the settings live in.
    static constexpr const char* kSection = "Anc_Settei";
    // The file WriteXmlAnc writes into the system files' folder.
    static constexpr const char* kXmlFileName = "ancsystem.xml";
    static constexpr int kAncCadOutCount = 20;
    static constexpr int kTypeCadOutCount = 10;

    CAncSettei();
    CAncSettei(const CAncSettei&) = default;
    CAncSettei& operator=(const CAncSettei&) = default;
    virtual ~CAncSettei();

    // Every field to its default.
    virtual void InitData();
    // The specification table's 20 column switches to their defaults (the
    // output settings' "初期状態にする").
    void InitAncCadOut();
    // The type table's 10 column switches to their defaults.
    void InitAncTypeCadOut();

    // A new record with every field copied; the caller owns it.
    std::unique_ptr<CAncSettei> Copy() const;
    // Every field of `other` into this one.
    void Copy(const CAncSettei& other);

    // Every field from the profile; a missing key gives the field's default.
    // A stored value outside the documented range is kept as it is.
    void LoadSettei(const AppProfile& profile);
    // Every field into the profile, in the same order.
    void WriteSettei(AppProfile& profile) const;

    // The label settings as "ancsystem.xml" in the system files' folder of
    // the installed ProgramServices: 1 when written, 0 when the file could
    // not be (the old file then stays as it was). Nothing in the program
    // calls it and nothing reads the file.
    int WriteXmlAnc() const;
    // The parts of the tree: the root with its FILE_VERSION, the label
    // settings under ANCSYSTEM_INFO, and the output part (which writes
    // nothing).
    void WriteXmlHead(CXmlNode& root) const;
    void WriteXmlInfo(CXmlNode& root) const;
    void WriteXmlSuturyoku(CXmlNode& root) const;

    bool operator==(const CAncSettei&) const = default;

    int m_nKouKind;                                  // hole labels: 1 numbers, 2 letters, 3 kana (i-ro-ha)
    int m_nKouStart;                                 // first number of numeric labels
    std::string m_strKouAlpha;                       // first letter of letter labels
    std::string m_strKouKana;                        // first kana of kana labels
    int m_bKouLower;                                 // letter labels in lower case
    int m_bKouKatakana;                              // kana labels in katakana
    int m_nYobinaBase;                               // type names from 0 the total length, 1 the anchor length
    std::string m_strYobinaSuffix;                   // after the length and "m" in type names
    int m_bYobinaEda;                                // branch numbers on equal type names
    int m_bTogoHanAtusa;                             // batch merging keeps thicknesses apart
    int m_bTogoSoil;                                 // batch merging keeps soil make-ups apart
    std::array<int, kAncCadOutCount> m_bAncCadOut;   // specification table columns
    std::array<int, kTypeCadOutCount> m_bTypeCadOut; // type table columns
    int m_bZissoku;                                  // check sheet: design values into the measured cells
};

} // namespace tarvek::cad::slope
