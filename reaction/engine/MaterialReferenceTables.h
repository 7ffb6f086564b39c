#pragma once
// The two reference tables of the limit-state materials that the settings
// dialog's "参考値" buttons offer: rebar grades with their yield strength
// (and the rebar modulus), and the design strengths of the frame's mortar
// or concrete with their modulus. Both quote the association's slope-frame
// guideline; they are fixed content, no file.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::reaction::materialref {

// One table as the picker shows it.
struct ReferenceTable {
    std::string_view ObjectName; // the dialog's name
    std::string_view Caption;
    std::array<std::string_view, 2> Headers; // "\n" breaks a header line
    std::vector<std::array<std::string_view, 2>> Rows;
    std::array<int, 2> Decimals;                     // how each column shows its numbers (-1: text)
    std::array<std::pair<double, double>, 2> Limits; // of the number columns
    int CursorRow = 1;                               // preselected row (1-based)
    // The note under the table: text before the value box, the box, the unit
    // (its "2" raised) and the text after it.
    std::string_view NoteBefore;
    std::string_view NoteValue;
    std::string_view NoteUnit;
    std::string_view NoteAfter;
    std::string_view NoteBoxName;
    std::array<std::string_view, 2> SourceLines;
};

const ReferenceTable& RebarStrengthTable(); // DlgTekkinKeisuu
const ReferenceTable& FrameStrengthTable(); // DlgWakuKeisuu

struct RebarValues {
    std::string Name;
    float Fyk = 0.0f; // N/mm2
    float Es = 0.0f;  // kN/mm2
};
struct FrameValues {
    float Fck = 0.0f; // N/mm2
    float Ec = 0.0f;  // kN/mm2
};

// The values "代入" takes from a row (1-based); none outside the table.
std::optional<RebarValues> RebarRow(int row);
std::optional<FrameValues> FrameRow(int row);

} // namespace tarvek::reaction::materialref
