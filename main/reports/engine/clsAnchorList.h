#pragma once
// One row of a Word table the main program fills from a template: a row of
// the cost list (one result pattern) or of the simple report's anchor-row
// table (layout 3). The writer's FillTable asks it for its cells through
// Colums and Values; SetFieldText stores a value under the template's
// placeholder, formatted as that cell prints it. The object calculates
// nothing.

#include "platform/docx/WordOutput.h"

#include <string>
#include <string_view>

namespace tarvek::mainreports {

class clsAnchorList : public docx::TableRow {
public:
    // Layouts: 1 site-cast bodies, 2 precast products, 3 simple report, 4
    // GRASP, 5 to 7 the same three cost-list families with construction
    // days. Any other value is stored and keeps the layout chosen before (a
    // row never given one answers as layout 1).
    void UseFileFlg(long layout);
    long UseFileFlg() const noexcept { return useFileFlg_; }
    // The first position of the chosen layout in the one table of all
    // layouts (0, 22, 42, 47, 65, 84 or 101).
    int ColumnBase() const noexcept;

    // Whether the estimate includes maintenance works; without them the
    // maintenance cell of every layout answers "-99999" (the template's
    // cell stays as it is).
    void IsIjikanri(bool included) noexcept { maintenance_ = included; }
    bool IsIjikanri() const noexcept { return maintenance_; }

    // Stores the value under the property the placeholder names (whole
    // name, letter case counting), formatted with that placeholder's
    // picture when it has one. A text that reads as a number is formatted as
    // that number, any other text is kept. An unknown placeholder changes
    // nothing.
    void SetFieldText(std::string_view placeholder, std::string_view value);
    void SetFieldText(std::string_view placeholder, const char* value)
    {
        SetFieldText(placeholder, std::string_view(value));
    }
    void SetFieldText(std::string_view placeholder, const std::string& value)
    {
        SetFieldText(placeholder, std::string_view(value));
    }
    void SetFieldText(std::string_view placeholder, double value);
    void SetFieldText(std::string_view placeholder, int value) { SetFieldText(placeholder, double(value)); }

    // The text SetFieldText stores for a text value under a placeholder: the
    // value formatted with the placeholder's picture when it reads as a
    // number, else the value unchanged (also under a placeholder the row does
    // not know). The printed cost list prints its cells with it, so that
    // both lists show a value alike.
    static std::string StoredText(std::string_view placeholder, std::string_view value);

    // The table column (1-based) of a value position of the layout; 0 past
    // its last value.
    long Colums(long index) const override;
    // The text at a value position; "-99999" outside the layout and in the
    // maintenance cell when maintenance works are not included.
    std::string Values(long index) const override;

    // The values, as stored (texts, get and let as they stand).
    std::string No, Dan, Sui, Kaku, Td, Anchor1, Anchor8, DanKettei, DanJiyuu, DanTeityaku, DanAnchorr, DanHonsuu,
        AnAnchor, AnKingaku, HanKikaku, HanTate, HanYoko, HanAtusa, HanSuu, HanKingaku, IjiKingaku, goukei, HanKikakuRC,
        HanKikakuBP, AncDay, HanDay, TotalDay, Dansu, Jiyuutyou, teityakutyou, Anctyou, suberimen, Kigou1, Kigou2;

private:
    long useFileFlg_ = 0;
    int layout_ = 0; // index of the chosen layout, 0 = layout 1
    bool maintenance_ = false;
};

} // namespace tarvek::mainreports
