#pragma once
// The crib-frame quantity tables carried with a drawing. The drawing keeps
// them and writes them back unchanged; the crib-frame commands read and edit
// them. Held by value, compared field by field.

#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::cad {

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
