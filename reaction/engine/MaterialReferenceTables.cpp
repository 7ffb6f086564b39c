/*
 * Two constant tables of display text serve both the picker and the numeric lookups, so a changed
 * cell changes what is shown and what is returned. A lookup takes a row number counted from 1,
 * checks it against the table size and converts the cell text of that row to Single values.
 */
#include "reaction/engine/MaterialReferenceTables.h"

#include "common/vb.h"

namespace tarvek::reaction::materialref {

namespace {

constexpr std::string_view kSource = "出典：のり枠工の設計・施工指針（改訂版第3版)";

float numberOf(std::string_view text)
{
    return vb::CSng(vb::CDbl(text));
}

} // namespace

const ReferenceTable& RebarStrengthTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ReferenceTable table{
        "DlgTekkinKeisuu",
        "鉄筋の強度",
        {"鉄筋の材質", "引張降伏強度の特性値 (N/mm2)"},
        {{"SD295A", "295"}, {"SD345", "345"}},
        {-1, 0},
        {{{0.0, 0.0}, {1.0, 999.0}}},
        2,
        "鉄筋の弾性係数（ヤング係数）は、",
        "200",
        "kN/mm2",
        "としてよい。",
        "imTEs",
        {kSource, "（一社）全国特定法面保護協会　平成25年10月 P59"},
    };
    return table;
}

const ReferenceTable& FrameStrengthTable()
{
    static const ReferenceTable table{
        "DlgWakuKeisuu",
        "モルタル・コンクリートの強度",
        {"設計基準強度 f'ck\n(N/mm2)", "ヤング係数 Ec\n(kN/mm2)"},
        {{"18", "22.0"}, {"21", "23.5"}, {"24", "25.0"}, {"30", "28.0"}},
        {0, 1},
        {{{1.0, 99.0}, {1.0, 99999.0}}},
        1,
        "吹付けモルタルの設計基準強度 f'ckは、",
        "18",
        "N/mm2",
        "を標準とする。",
        "imText1",
        {kSource, "（一社）全国特定法面保護協会　平成25年10月 P57"},
    };
    return table;
}

std::optional<RebarValues> RebarRow(int row)
{
    const ReferenceTable& t = RebarStrengthTable();
    if (row < 1 || row > static_cast<int>(t.Rows.size()))
        return std::nullopt;
    const auto& cells = t.Rows[static_cast<std::size_t>(row - 1)];
    // The modulus is not a column of this table but the note's value, so both grades share it: row
    // 2 gives SD345, 345 and 200.
    return RebarValues{std::string(cells[0]), numberOf(cells[1]), numberOf(t.NoteValue)};
}

std::optional<FrameValues> FrameRow(int row)
{
    const ReferenceTable& t = FrameStrengthTable();
    if (row < 1 || row > static_cast<int>(t.Rows.size()))
        return std::nullopt;
    const auto& cells = t.Rows[static_cast<std::size_t>(row - 1)];
    return FrameValues{numberOf(cells[0]), numberOf(cells[1])};
}

} // namespace tarvek::reaction::materialref
