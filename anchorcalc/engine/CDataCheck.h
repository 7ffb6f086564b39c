#pragma once
// The method filter marks of one design case: five groups of method
// properties, each with a flag (does the group take part in the search) and
// its marks (which properties the user asks for). The method search offers
// the methods whose search marks satisfy them.
//
// The main program stores the object with the case, through these accessors
// only: per group in Group order the flag (16-bit), the mark count (32-bit)
// and each mark (16-bit -1/0); reading back it sets the flag and hands the
// read marks to the marks setter.
//
// Marks collections are std::vector<bool>; element 0 is mark 1 of the group.

#include <array>
#include <cstdint>
#include <vector>

namespace tarvek::anchor {

class CDataCheck {
public:
    // In slot and storage order.
    enum class Group { Zairyou, Kata, Teityakugu, Kakou, Syoumeisyo };
    static constexpr int kGroupCount = 5;
    static constexpr int kMarkCount = 14;
    static constexpr std::array<Group, kGroupCount> kGroups{Group::Zairyou, Group::Kata, Group::Teityakugu,
                                                            Group::Kakou, Group::Syoumeisyo};

    // Marks per group: 3, 4, 3, 2, 2.
    static int MarkCount(Group g);
    // The mark numbers (1..14) of a group are MarkOffset(g) + 1 .. MarkOffset(g) + MarkCount(g).
    static int MarkOffset(Group g);

    // A new object is initialised (InitData).
    CDataCheck();

    // Every flag True (-1), every mark False.
    void InitData();
    // Flags and marks taken over from source.
    void Copy(const CDataCheck& source);
    // True when any flag or any mark differs from other's.
    bool CheckModify(const CDataCheck& other) const;

    // Group flag as stored: the setter keeps any 16-bit value, but only -1
    // counts as True.
    std::int16_t Flag(Group g) const;
    void SetFlag(Group g, std::int16_t value);

    // A copy of the group's marks; changing it does not change the object.
    std::vector<bool> Marks(Group g) const;
    // Stores item i into mark i for the items given; marks beyond the count
    // keep their values. More items than the group has marks: the marks are
    // stored, then VbError::kSubscriptOutOfRange is raised.
    void SetMarks(Group g, const std::vector<bool>& marks);

    // Mark by its number 1..14 (VbError::kSubscriptOutOfRange outside).
    bool Mark(int number) const;

    // Whether the group restricts the search: flag True and at least one mark True.
    bool IsGroupActive(Group g) const;

    // The members under their published names.
    std::int16_t Zairyou() const { return Flag(Group::Zairyou); }
    void setZairyou(std::int16_t v) { SetFlag(Group::Zairyou, v); }
    std::vector<bool> ZairyouType() const { return Marks(Group::Zairyou); }
    void setZairyouType(const std::vector<bool>& m) { SetMarks(Group::Zairyou, m); }

    std::int16_t Kata() const { return Flag(Group::Kata); }
    void setKata(std::int16_t v) { SetFlag(Group::Kata, v); }
    std::vector<bool> KataType() const { return Marks(Group::Kata); }
    void setKataType(const std::vector<bool>& m) { SetMarks(Group::Kata, m); }

    std::int16_t Teityakugu() const { return Flag(Group::Teityakugu); }
    void setTeityakugu(std::int16_t v) { SetFlag(Group::Teityakugu, v); }
    std::vector<bool> TeityakuguType() const { return Marks(Group::Teityakugu); }
    void setTeityakuguType(const std::vector<bool>& m) { SetMarks(Group::Teityakugu, m); }

    std::int16_t Kakou() const { return Flag(Group::Kakou); }
    void setKakou(std::int16_t v) { SetFlag(Group::Kakou, v); }
    std::vector<bool> KakouType() const { return Marks(Group::Kakou); }
    void setKakouType(const std::vector<bool>& m) { SetMarks(Group::Kakou, m); }

    std::int16_t Syoumeisyo() const { return Flag(Group::Syoumeisyo); }
    void setSyoumeisyo(std::int16_t v) { SetFlag(Group::Syoumeisyo, v); }
    std::vector<bool> SyoumeisyoType() const { return Marks(Group::Syoumeisyo); }
    void setSyoumeisyoType(const std::vector<bool>& m) { SetMarks(Group::Syoumeisyo, m); }

private:
    std::array<std::int16_t, kGroupCount> flags_{};
    std::array<bool, kMarkCount> marks_{}; // by mark number - 1
};

} // namespace tarvek::anchor
