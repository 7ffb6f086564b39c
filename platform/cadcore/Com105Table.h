#pragma once
// The crib-frame quantity tables carried with a drawing. The drawing keeps
// them and writes them back unchanged; the crib-frame commands read and edit
// them. Held by value, compared field by field.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {

// The number at the start of a text, as every reader of frame lengths, cell
// texts and balloon numbers takes it: blanks skipped, an optional sign,
// digits with at most one point (at least one digit), an optional exponent;
// the reading stops at the first character that cannot continue the number.
// No number reads 0, and so does anything a C reader would take beyond
// finite decimals: "inf", "nan", hexadecimal ("0x1A" reads its 0), and a
// number too large for a double. Independent of the process's locale.
double ReadLeadingNumber(std::string_view text) noexcept;

// The whole number at the start of a text: blanks skipped, an optional sign,
// digits; no digit, or a number outside a 32-bit int, reads 0.
int ReadLeadingInt(std::string_view text) noexcept;

// One frame of a table.
struct Com105length {
    std::string strNo;
    std::string strLength;
    std::string strKakkoLength;
    // Every producer sets it; a frame made without one is counted, as the
    // frames read from a drawing are.
    int bUse = 1;
    std::string strEntName;

    bool operator==(const Com105length&) const = default;
};

// One named table of frames.
struct CCom105data {
    std::string strName;
    std::vector<Com105length> lengths;
    // Set when a table is stored or loaded; until then no kind chosen.
    int nKind = -1;
    int nKoushiten = 0;
    int nMainAnc = 0;
    int nSubAnc = 0;

    unsigned GetLenSize() const { return static_cast<unsigned>(lengths.size()); }

    // The sum over every frame, counted or not, of its length (bKakko 0) or
    // of its bracketed length (otherwise), each read by ReadLeadingNumber; a
    // bracketed text that starts with "(" loses its first and last
    // character before it is read.
    double GetTotalLength(int bKakko) const noexcept;
    // 1 when some frame has a bracketed length, else 0.
    int IsUseKakko() const noexcept;

    bool operator==(const CCom105data&) const = default;
};

// The tables of one drawing and the selected one. A new list holds one
// table, 法枠延長 1, selected.
struct CCom105table {
    std::vector<CCom105data> datas;
    // Not stored in files.
    int nCurSel = 0;

    CCom105table() { nCurSel = AddData() - 1; }

    // Appends a table named after its position counted from 1 (so after
    // removals the number follows the count, not the highest number used)
    // and returns the new number of tables. The selection stays.
    int AddData()
    {
        CCom105data data;
        data.strName = "法枠延長 " + std::to_string(datas.size() + 1);
        datas.push_back(std::move(data));
        return static_cast<int>(datas.size());
    }

    // Removes every table and leaves one new one, 法枠延長 1, selected.
    void Init()
    {
        datas.clear();
        PrepareOneData();
    }

    // An empty list gets one new table, selected; otherwise nothing.
    void PrepareOneData()
    {
        if (datas.empty())
            nCurSel = AddData() - 1;
    }

    // Removes the table at index when there is one; the selection stays
    // (its user moves it).
    void RemoveData(unsigned index)
    {
        if (index < datas.size())
            datas.erase(datas.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // The selected table, inside the list (valid until tables are added or
    // removed). std::out_of_range when the selection is no index of the
    // list, a negative one too; the list stays as it is.
    CCom105data* GetCurDataPtr()
    {
        CheckCurrentSel();
        return &datas[static_cast<std::size_t>(nCurSel)];
    }
    const CCom105data* GetCurDataPtr() const
    {
        CheckCurrentSel();
        return &datas[static_cast<std::size_t>(nCurSel)];
    }
    // Any number: the next GetCurDataPtr checks it.
    void SetCurrentSel(int index) noexcept { nCurSel = index; }

    bool operator==(const CCom105table&) const = default;

private:
    void CheckCurrentSel() const
    {
        if (static_cast<unsigned>(nCurSel) >= datas.size()) {
            throw std::out_of_range("法枠延長の選択が範囲外です: " + std::to_string(nCurSel));
        }
    }
};

} // namespace tarvek::cad
