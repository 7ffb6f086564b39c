#pragma once
// Readable names for the cases of a parametrised test, made from the case's
// own description, so that a failure and ctest's list say which case it is.

#include <cctype>
#include <string>
#include <string_view>

namespace tarvek::test_support {

// Every run of ASCII letters and digits becomes a word with a capital first
// letter; everything else (blanks, punctuation, Japanese text) only separates
// words: "a cut-off line" gives "ACutOffLine", "SK_05.ini" gives "SK05Ini".
// A description without any such character gives "Case".
inline std::string CaseName(std::string_view description)
{
    std::string name;
    bool wordStart = true;
    for (const char ch : description) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80 && std::isalnum(c)) {
            name += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name.empty() ? std::string("Case") : name;
}

} // namespace tarvek::test_support
