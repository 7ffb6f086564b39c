// The common pages of the body reports in both targets.

#include "reaction/engine/reports/PrnCommon.h"

#include "reaction/engine/reports/WordUnits.h"

#include <initializer_list>
#include <string_view>

namespace tarvek::reaction::bodyreports {

namespace prnCommon_detail {

// Type stays at its default, Text, so both writers send the string out as it is. wordAll has an
// effect in WriteWord alone; WriteForm does not look at it.
CommonField Text(std::string name, std::string text, bool wordAll = false)
{
    CommonField f;
    f.Name = std::move(name);
    f.Text = std::move(text);
    f.WordAll = wordAll;
    return f;
}

// Nothing is formatted here. The raw value travels with both pictures, and the target chooses
// later: WriteForm hands over the two pictures together, while WriteWord asks WordPicture for one
// of them.
CommonField Number(std::string name, double value, std::string gravity, std::string si)
{
    CommonField f;
    f.Name = std::move(name);
    f.Type = CommonField::Kind::Number;
    f.Value = value;
    f.Gravity = std::move(gravity);
    f.Si = std::move(si);
    return f;
}

// A stirrup row without a stirrup: a dash for the bar and for the spacing,
// which has no unit then, in both targets (Word's row stood with its bar
// and spacing empty, "スターラップ ctc").
void NoStirrup(std::vector<CommonField>& out, const std::string& prefix)
{
    out.push_back(Text(prefix + "ス鉄筋径", "－"));
    out.push_back(Text(prefix + "ス間隔", "－"));
    out.push_back(Text(prefix + "ス間隔単位", ""));
}

// Appends trailing blanks to a picture: Blanks("##0", 5) is "##0" followed by five spaces. count
// must not be negative, because the cast to size_t would turn it into an enormous length.
std::string Blanks(const char* picture, int count)
{
    return std::string(picture) + std::string(static_cast<std::size_t>(count), ' ');
}

// Cuts ASCII blanks from both ends and nothing else; tabs and ideographic spaces stay. For "  ab "
// first is 2 and the last non-blank is 3, so two characters from index 2 are returned.
std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    // A string of blanks alone, or an empty one, has no first character to start from, and substr
    // with npos as its start would throw.
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

const char* Verdict(bool ok)
{
    return ok ? "OK" : "OUT";
}

// The stress and rebar rows of one slot; `prefix` "縦", "横" or "".
void SlotStresses(std::vector<CommonField>& out, const std::string& prefix, const CommonSlotValues& s, bool dbl)
{
    out.push_back(Number(prefix + "σs", s.SigmaS, "###0.0", "##0.0"));
    out.push_back(Number(prefix + "σc", s.SigmaC, "#0.0", "0.00"));
    out.push_back(Number(prefix + "τc", s.TauC, "#0.00", "0.000"));
    out.push_back(Number(prefix + "τo", s.TauO, "#0.00", "0.000"));
    // The two reinforcement kinds use different field names. A single row has plain 鉄筋径, 本数 and
    // 鉄筋量, a double row has a 引張 and a 圧縮 set plus σsdash. The names must match those on the page
    // StressesPage picks from the same selector.
    if (!dbl) {
        out.push_back(Text(prefix + "鉄筋径", s.TensionName));
        out.push_back(Text(prefix + "本数", std::to_string(s.TensionCount)));
        out.push_back(Number(prefix + "鉄筋量", s.TensionArea, "##0.00", "####0.0"));
    } else {
        out.push_back(Text(prefix + "引張鉄筋径", s.TensionName));
        out.push_back(Number(prefix + "引張本数", s.TensionCount, "#0", "#0"));
        out.push_back(Number(prefix + "引張鉄筋量", s.TensionArea, "##0.00", "####0.0"));
        out.push_back(Text(prefix + "圧縮鉄筋径", s.CompressionName));
        out.push_back(Number(prefix + "圧縮本数", s.CompressionCount, "#0", "#0"));
        out.push_back(Number(prefix + "圧縮鉄筋量", s.CompressionArea, "##0.00", "####0.0"));
        out.push_back(Number(prefix + "σsdash", s.SigmaSdash, "###0.0", "##0.00"));
    }
}

// The spacing, the note mark and the note of a slot with a stirrup.
// The note stands once on a page however many rows carry its mark.
void StirrupSpacing(std::vector<CommonField>& out, const std::string& spacingName, const std::string& markName,
                    const CommonSlotValues& s, bool& noted)
{
    // The spacing in mm in both unit systems; "不可" has no unit.
    const std::string unitName = spacingName + "単位";
    // Zero means that no spacing works, and the row then says so in words with its unit cleared.
    // The unit field is set on both paths, so it follows the kind of value printed.
    if (s.StirrupResult != 0) {
        out.push_back(Number(spacingName, s.StirrupSpacing, "###0", "###0"));
        out.push_back(Text(unitName, "mm"));
        if (s.StirrupNote) {
            out.push_back(Text(markName, "※"));
            // noted belongs to the caller and is shared by its calls for one page. With both
            // directions marked, the first call writes 米印_縦 and the note, the second only 米印_横.
            // The caller has to start it at false.
            if (!noted)
                out.push_back(Text("コメント", kStirrupNoteText));
            noted = true;
        }
    } else {
        out.push_back(Text(spacingName, "不可"));
        out.push_back(Text(unitName, ""));
    }
}

const CommonSlotValues& LoadedSlot(const CommonPagesValues& v)
{
    // Maps the load-sharing selector to a slot: 1 gives Slots[0], 2 gives Slots[1], 3 gives
    // Slots[2]. A value outside 1 to 3 is taken as 1, so the index stays inside the array. The
    // reference returned points into v.
    const int selector = v.Buntan >= 1 && v.Buntan <= 3 ? v.Buntan : 1;
    return v.Slots[static_cast<std::size_t>(selector - 1)];
}

} // namespace prnCommon_detail

std::string CommonField::WordPicture(bool si) const
{
    // The blanks are there to place the number on the page form; inside Word text they would print
    // as stray spaces. "##0     " becomes "##0".
    return prnCommon_detail::Trimmed(si ? Si : Gravity);
}

bool BothDirectionLayout(const CommonPagesValues& v)
{
    // Two sections alone are not enough: when one direction carries the load by itself (Buntan 2
    // or 3), the unprefixed single-slot fields are written instead.
    return v.Danmen == 2 && v.Buntan == 1;
}

std::string SectionForcesPage(const CommonPagesValues& v)
{
    // Single reinforcement has pages without the compression bars' As'
    // (it would stand as a unit without a value).
    if (v.Haikin != 2)
        return v.Danmen == 2 ? "F100_3_3" : "F100_3_4";
    return v.Danmen == 2 ? "F100_3_1" : "F100_3_2";
}

std::string StressesPage(const CommonPagesValues& v)
{
    // Only the value 2 counts as double; any other Haikin takes the single pages. SlotStresses
    // gets its dbl flag from the same test, which keeps page and field names together.
    const bool dbl = v.Haikin == 2;
    if (!dbl)
        return v.Danmen == 2 ? "F100_4_1" : "F100_4_2";
    return v.Danmen == 2 ? "F100_4_3" : "F100_4_4";
}

std::vector<CommonField> TitleFields(const std::string& title, const std::string& frame, const CommonPagesValues& v)
{
    using namespace prnCommon_detail;
    // The frame text is the one field with wordAll set, so in Word it goes through SetWordFieldAll
    // and reaches every numbered placeholder.
    return {Text("タイトル", title), Text("枠", frame, true), Text("地区名", v.Chikumei), Text("測線名", v.Sokusenmei),
            Text("備考", v.Bikou)};
}

std::vector<CommonField> MaterialsFields(const CommonPagesValues& v)
{
    using namespace prnCommon_detail;
    // Decimals and blanks together make five characters after the units digit in each picture
    // here: "##0" has 0 + 5, "#0.0" has 2 + 3, "#0.00" has 3 + 2, "0.000" has 4 + 1. Change the
    // decimals and the blank count has to change with them, or the column no longer lines up.
    return {Text("Wakuzai", v.WakuzaiName),
            Number("σck", v.SigmaCk, Blanks("##0", 5), Blanks("#0.0", 3)),
            Number("σca", v.SigmaCa, Blanks("##0", 5), Blanks("#0.0", 3)),
            Number("τca", v.TauCa, Blanks("#0.00", 2), Blanks("0.000", 1)),
            Number("τoa", v.TauOa, Blanks("#0.0", 3), Blanks("0.00", 2)),
            Number("σsa", v.SigmaSa, Blanks("###0", 5), Blanks("##0.0", 3))};
}

std::vector<CommonField> SectionForcesFields(const CommonPagesValues& v)
{
    using namespace prnCommon_detail;
    // This gravitational picture also serves the required rebar areas below, not the forces alone.
    // Its ".000" and one blank take five characters after the units digit, as ".00" and two blanks
    // do in the SI picture.
    const std::string force = Blanks("##0.000", 1);
    const bool dbl = v.Haikin == 2;
    std::vector<CommonField> out;
    // Slots[1] and Slots[2] are read directly in this layout; Slots[0] matters only to LoadedSlot
    // in the other branch.
    if (BothDirectionLayout(v)) {
        const CommonSlotValues& d1 = v.Slots[1];
        const CommonSlotValues& d2 = v.Slots[2];
        out.push_back(Number("縦Mmax", d1.Mmax, force, Blanks("###0.00", 2)));
        out.push_back(Number("横Mmax", d2.Mmax, force, Blanks("###0.00", 2)));
        out.push_back(Number("縦Smax", d1.Smax, force, Blanks("###0.00", 2)));
        out.push_back(Number("横Smax", d2.Smax, force, Blanks("###0.00", 2)));
        out.push_back(Number("縦Asbar", d1.As1, force, Blanks("###0.0", 3)));
        out.push_back(Number("横Asbar", d2.As1, force, Blanks("###0.0", 3)));
        if (dbl) {
            out.push_back(Number("縦Asdashbar", d1.As2, force, Blanks("###0.0", 2)));
            out.push_back(Number("横Asdashbar", d2.As2, force, Blanks("###0.0", 2)));
        }
    } else {
        const CommonSlotValues& s = LoadedSlot(v);
        out.push_back(Number("Mmax", s.Mmax, force, Blanks("###0.00", 2)));
        out.push_back(Number("Smax", s.Smax, force, Blanks("###0.00", 2)));
        out.push_back(Number("Asbar", s.As1, force, Blanks("###0.0", 3)));
        if (dbl)
            out.push_back(Number("Asdashbar", s.As2, force, Blanks("###0.0", 3)));
    }
    return out;
}

std::vector<CommonField> StressesFields(const CommonPagesValues& v, const ReportState& state)
{
    using namespace prnCommon_detail;
    const bool dbl = v.Haikin == 2;
    const bool stirrups = state.PrintStirrup == 1;
    std::vector<CommonField> out;
    // Has to live outside the loop over the directions, so that the second direction knows whether
    // the note is already on the page.
    bool noted = false;
    if (BothDirectionLayout(v)) {
        const char* prefixes[2] = {"縦", "横"};
        for (int d = 0; d < 2; ++d)
            SlotStresses(out, prefixes[d], v.Slots[static_cast<std::size_t>(d + 1)], dbl);
        for (int d = 0; d < 2; ++d) {
            const std::string p = prefixes[d];
            const CommonSlotValues& s = v.Slots[static_cast<std::size_t>(d + 1)];
            // Each direction decides for itself: one may show its stirrup while the other, with a
            // blank name, gets dashes. With the switch off both get dashes, whatever their names
            // hold.
            if (stirrups && !Trimmed(s.StirrupName).empty()) {
                out.push_back(Text(p + "ス鉄筋径", s.StirrupName));
                StirrupSpacing(out, p + "ス間隔", "米印_" + p, s, noted);
            } else {
                NoStirrup(out, p);
            }
        }
        out.push_back(Text("判定縦", Verdict(v.Slots[1].SectionOk)));
        out.push_back(Text("判定横", Verdict(v.Slots[2].SectionOk)));
    } else {
        const CommonSlotValues& s = LoadedSlot(v);
        SlotStresses(out, "", s, dbl);
        // With one slot the switch alone decides, and the name is printed as stored.
        if (stirrups) {
            out.push_back(Text("ス鉄筋径", s.StirrupName));
            StirrupSpacing(out, "ス間隔", "米印", s, noted);
        } else {
            NoStirrup(out, "");
        }
        out.push_back(Text("判定", Verdict(s.SectionOk)));
    }
    return out;
}

namespace prnCommon_detail {

// Hands both pictures of a number to the page form. WordAll and FormOnly play no part here.
void WriteForm(PrnRtn& out, const std::vector<CommonField>& fields)
{
    for (const CommonField& f : fields) {
        if (f.Type == CommonField::Kind::Number)
            out.SetUnitNumField(f.Name, f.Value, f.Gravity, f.Si);
        else
            out.SetTextField(f.Name, f.Text);
    }
}

// si selects the picture of each number. The title page relies on the default, which changes
// nothing there because TitleFields holds only texts.
void WriteWord(PrnRtnDoc& out, const std::vector<CommonField>& fields, bool si = true)
{
    for (const CommonField& f : fields) {
        if (f.FormOnly)
            continue;
        if (f.Type == CommonField::Kind::Number)
            out.SetWordNum(f.Name, f.Value, f.WordPicture(si));
        else if (f.WordAll)
            out.SetWordFieldAll(f.Name, f.Text);
        else
            out.SetWordField(f.Name, f.Text);
    }
}

// A block stacked on the current sheet at `position`.
void FormBlock(PrnRtn& out, const ReportState& state, const std::string& page, long position,
               const std::vector<CommonField>& fields, std::initializer_list<const char*> unitLabels)
{
    // The fields and unit labels belong to the page form opened here, so they have to be set
    // before EndPage closes it.
    out.StartPage(state.FormPath + page + ".jfm", "", -1, position);
    WriteForm(out, fields);
    for (const char* label : unitLabels)
        out.SetUnitLabelField(label);
    out.EndPage(0);
}

} // namespace prnCommon_detail

namespace PrnCommon {

long WriteTitlePage(PrnRtn& out, const ReportState& state, const CommonPagesValues& v, const std::string& title,
                    const std::string& frame)
{
    out.StartPage(state.FormPath + "Title.jfm", "", 0, 0);
    prnCommon_detail::WriteForm(out, TitleFields(title, frame, v));
    out.EndPage(0);
    // The title starts at 0, so its height is also the position of the next block.
    return 4800;
}

long WriteF100_2(PrnRtn& out, const ReportState& state, const CommonPagesValues& v, long position)
{
    prnCommon_detail::FormBlock(out, state, "F100_2", position, MaterialsFields(v), {"（kgf／cm"});
    // Positions add up from block to block: a materials block at 4800 returns 8600, and a
    // sectional-forces block placed there returns 11800.
    return position + 3800;
}

long WriteF100_3(PrnRtn& out, const ReportState& state, const CommonPagesValues& v, long position)
{
    prnCommon_detail::FormBlock(out, state, SectionForcesPage(v), position, SectionForcesFields(v),
                                {"（tf・m）", "（tf）", "（cm"});
    return position + 3200;
}

void WriteF100_4(PrnRtn& out, const ReportState& state, const CommonPagesValues& v, long position)
{
    // The stresses belong to the design report alone.
    if (state.PrintKind != 1)
        return;
    prnCommon_detail::FormBlock(out, state, StressesPage(v), position, StressesFields(v, state), {"（kgf／cm", "（cm"});
}

} // namespace PrnCommon

namespace PrnCommonDoc {

void WriteTitlePage(PrnRtnDoc& out, const CommonPagesValues& v, const std::string& title, const std::string& frame)
{
    // The template goes in before its fields are written, since the placeholders to be filled come
    // with it.
    out.InsertWordTemplate("Title.doc");
    prnCommon_detail::WriteWord(out, TitleFields(title, frame, v));
    out.InsertWordTemplate("TableHeader.doc");
    out.CloseBlock(1);
}

void WriteF100_2(PrnRtnDoc& out, const ReportState& state, const CommonPagesValues& v)
{
    using basHeiDoc::WordUnit;
    out.InsertWordTemplate("F100_2.doc");
    // PrintUnit 2 selects the SI pictures. SetWordUnits reads the same state, so the number format
    // and the unit label follow one setting.
    prnCommon_detail::WriteWord(out, MaterialsFields(v), state.PrintUnit == 2);
    basHeiDoc::SetWordUnits(out, state, {WordUnit::Stress});
}

void WriteF100_3(PrnRtnDoc& out, const ReportState& state, const CommonPagesValues& v)
{
    using basHeiDoc::WordUnit;
    out.InsertWordTemplate(SectionForcesPage(v) + ".doc");
    prnCommon_detail::WriteWord(out, SectionForcesFields(v), state.PrintUnit == 2);
    basHeiDoc::SetWordUnits(out, state, {WordUnit::BareMoment, WordUnit::Force, WordUnit::Length});
}

void WriteF100_4(PrnRtnDoc& out, const ReportState& state, const CommonPagesValues& v)
{
    // Tested before the template is inserted; otherwise a report of another kind would keep a
    // stresses page with unfilled placeholders.
    if (state.PrintKind != 1)
        return;
    using basHeiDoc::WordUnit;
    out.InsertWordTemplate(StressesPage(v) + ".doc");
    prnCommon_detail::WriteWord(out, StressesFields(v, state), state.PrintUnit == 2);
    basHeiDoc::SetWordUnits(out, state, {WordUnit::Stress, WordUnit::Length});
}

} // namespace PrnCommonDoc

} // namespace tarvek::reaction::bodyreports
