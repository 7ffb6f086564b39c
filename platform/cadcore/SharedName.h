#pragma once
// A name many entities hold alike: the font and the text style of every
// text of a drawing, an entity's name. Held once for all the entities that
// carry the same name, rather than once in each of them, which a drawing of
// a hundred thousand texts feels; the entity holds one pointer's worth and
// an empty name costs nothing. The text lives as long as one entity holds it.

#include <memory>
#include <string>
#include <string_view>

namespace tarvek::cad {

class SharedName {
public:
    SharedName() = default;
    // The one copy of `text` every holder of it shares (made when none holds it).
    explicit SharedName(std::string_view text);

    const std::string& str() const noexcept { return text_ ? *text_ : Empty(); }
    bool empty() const noexcept { return !text_; }
    friend bool operator==(const SharedName& a, const SharedName& b) noexcept
    {
        return a.text_ == b.text_ || a.str() == b.str();
    }

private:
    static const std::string& Empty() noexcept;

    std::shared_ptr<const std::string> text_;
};

} // namespace tarvek::cad
