/*
 * Turns a place counted from a chosen start into a number, a letter label or a kana, and moves
 * that start on as labels are used up. GetLabel reads the start of the order in force and leaves
 * the object unchanged; Advance stores the label it gets from GetLabel as the new letter or kana
 * start. Advance and SetStartFrom end in Normalize, so a start they could not use falls back to a
 * default. Letter arithmetic goes through LetterPlace and its inverse LetterLabel, kana arithmetic
 * through character positions in the UTF-8 order strings.
 */
#include "cad/slopecommands/engine/common/CLabelSequence.h"

#include "common/TextTrim.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace tarvek::cad::slope {

namespace {

constexpr const char* kLabelSeqIrohaHiragana =
    "いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせすん";
constexpr const char* kLabelSeqIrohaKatakana =
    "イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセスン";
constexpr const char* kLabelSeqAiueoHiragana =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";
constexpr const char* kLabelSeqAiueoKatakana =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン";

// The blanks a typed label may carry around it.
constexpr std::string_view kLabelSeqBlanks = " \t\r\n\v\f";

std::string labelSeqTrim(const std::string& text)
{
    return std::string(text::TrimAny(text, kLabelSeqBlanks));
}

// Works on ASCII letters alone and without the locale; the bytes of a UTF-8 kana lie outside a to
// z and pass through unchanged.
std::string labelSeqUpper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string labelSeqLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The capital letters the text starts with.
std::string labelSeqLeadingLetters(const std::string& upper)
{
    std::size_t n = 0;
    while (n < upper.size() && upper[n] >= 'A' && upper[n] <= 'Z') {
        ++n;
    }
    return upper.substr(0, n);
}

// UTF-8 bytes of the form 10xxxxxx continue a character; every other byte starts one, so counting
// those counts characters.
bool labelSeqIsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Position in characters of `part` within `order`, or -1. An empty text is
// found nowhere: it is no kana.
int labelSeqKanaPosition(const std::string& order, const std::string& part)
{
    if (part.empty()) {
        return -1;
    }
    const std::size_t at = order.find(part);
    // A part beginning inside a character could match bytes in the middle of a kana, so it is
    // refused. For "は" in the hiragana i-ro-ha order the match is at byte 6, and two characters
    // start before it: position 2.
    if (at == std::string::npos || labelSeqIsContinuation(part.front())) {
        return -1;
    }
    int chars = 0;
    for (std::size_t i = 0; i < at; ++i) {
        if (!labelSeqIsContinuation(order[i])) {
            ++chars;
        }
    }
    return chars;
}

// The character at position q of the order.
std::string labelSeqKanaAt(const std::string& order, int q)
{
    int chars = -1;
    std::size_t start = std::string::npos;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (labelSeqIsContinuation(order[i])) {
            continue;
        }
        ++chars;
        if (chars == q) {
            // The character ends where the next one starts, so the loop runs on to position q + 1
            // before it cuts.
            start = i;
        } else if (chars == q + 1) {
            return order.substr(start, i - start);
        }
    }
    // The last character has no successor to end it and takes the rest of the string; a q past the
    // end gives an empty text.
    return start == std::string::npos ? std::string() : order.substr(start);
}

} // namespace

CLabelSequence::CLabelSequence()
{
    Reset(kResetAll);
}

void CLabelSequence::Reset(int flags)
{
    strIrohaHiragana = kLabelSeqIrohaHiragana;
    strIrohaKatakana = kLabelSeqIrohaKatakana;
    strAiueoHiragana = kLabelSeqAiueoHiragana;
    strAiueoKatakana = kLabelSeqAiueoKatakana;
    if (flags & kResetStarts) {
        nStartNumber = 1;
        strStartLetter = "A";
        strStartAiueo = "あ";
        strStartIroha = "い";
    }
    // kResetAll is -1 and so has every bit set, which is why it is excluded by name here and at
    // the option step. This step must come before the mode is reset: with kResetMode and
    // kResetModeStart together, the start cleared is that of the order in force until now.
    if (flags != kResetAll && (flags & kResetModeStart)) {
        if (nMode == kNumbers) {
            nStartNumber = 1;
        } else if (nMode == kLetters) {
            strStartLetter = "A";
        } else if (nMode == kIroha) {
            strStartIroha = "い";
        }
    }
    if (flags & kResetMode) {
        nMode = kNumbers;
        bLowerCase = 0;
        nReserved = 0;
        bKatakana = 0;
    }
    if (flags != kResetAll && (flags & kResetModeOption)) {
        if (nMode == kLetters) {
            bLowerCase = 0;
        } else if (nMode == kIroha) {
            bKatakana = 0;
        }
    }
}

void CLabelSequence::Normalize()
{
    if (nMode < kNumbers || nMode > kIroha) {
        nMode = kNumbers;
    }
    // The whole leading run of letters is the start: a start advanced to
    // "AC" stays there.
    strStartLetter = labelSeqLeadingLetters(labelSeqUpper(strStartLetter));
    if (strStartLetter.empty()) {
        strStartLetter = "A";
    }
    // A start in either script is accepted, since both strings hold the same kana at the same
    // positions.
    if (labelSeqKanaPosition(strAiueoHiragana, strStartAiueo) < 0 &&
        labelSeqKanaPosition(strAiueoKatakana, strStartAiueo) < 0) {
        strStartAiueo = "あ";
    }
    if (labelSeqKanaPosition(strIrohaHiragana, strStartIroha) < 0 &&
        labelSeqKanaPosition(strIrohaKatakana, strStartIroha) < 0) {
        strStartIroha = "い";
    }
}

long CLabelSequence::LetterPlace(const std::string& upperLetters)
{
    // Six letters at most keep the sum within a 32-bit long: "ZZZZZZ" comes to 321272406, while
    // seven letters could pass 2147483647.
    if (upperLetters.empty() || upperLetters.size() > 6) {
        return -1;
    }
    long place = 0;
    for (char c : upperLetters) {
        if (c < 'A' || c > 'Z') {
            return -1;
        }
        // "AC" runs 1, then 1 * 26 + 3 = 29, and returns 28.
        place = place * 26 + (c - 'A' + 1);
    }
    return place - 1;
}

std::string CLabelSequence::LetterLabel(long p)
{
    if (p < 0) {
        return "*";
    }
    // Bijective base 26: A … Z are the digits 1 … 26.
    std::string label;
    long v = p + 1;
    while (v > 0) {
        // Taking 1 off before the division makes up for the missing zero digit. Place 28: v = 29
        // gives digit 2, "C", and leaves v = 1, which gives "A" in front: "AC".
        const long digit = (v - 1) % 26;
        label.insert(label.begin(), static_cast<char>('A' + digit));
        v = (v - 1) / 26;
    }
    return label;
}

std::string CLabelSequence::GetLabel(int n, int applyOptions) const
{
    if (n < 0) {
        return "*";
    }
    switch (nMode) {
    case kNumbers:
        return std::to_string(static_cast<long>(nStartNumber) + n);
    case kLetters: {
        const long start = LetterPlace(labelSeqLeadingLetters(labelSeqUpper(strStartLetter)));
        if (start < 0) {
            return "*";
        }
        std::string label = LetterLabel(start + n);
        if (bLowerCase && applyOptions) {
            label = labelSeqLower(label);
        }
        return label;
    }
    case kIroha: {
        int p = labelSeqKanaPosition(strIrohaHiragana, strStartIroha);
        if (p < 0) {
            p = labelSeqKanaPosition(strIrohaKatakana, strStartIroha);
        }
        if (p < 0) {
            return "*";
        }
        // Kana wrap round where letters grow longer: from "ん" at position 47, n = 1 gives 48 % 48
        // = 0, "い" again. The script of the result follows bKatakana, not the script of the start.
        const int q = static_cast<int>((static_cast<long>(p) + n) % kIrohaLength);
        return labelSeqKanaAt(bKatakana && applyOptions ? strIrohaKatakana : strIrohaHiragana, q);
    }
    default:
        return {};
    }
}

void CLabelSequence::Advance(int n)
{
    if (n > 0) {
        // Options are off, so the stored start is in capitals or hiragana whatever the display
        // options say. A "*" from a start that cannot be read is replaced by the default in
        // Normalize.
        const std::string t = GetLabel(n, 0);
        if (nMode == kNumbers) {
            nStartNumber += n;
        } else if (nMode == kLetters) {
            strStartLetter = t;
        } else if (nMode == kIroha) {
            strStartIroha = t;
        }
    }
    Normalize();
}

int CLabelSequence::IsValidLabel(std::string text)
{
    if (nMode < kNumbers || nMode > kIroha) {
        nMode = kNumbers;
    }
    text = labelSeqTrim(text);
    if (text.empty()) {
        return 0;
    }
    if (nMode == kNumbers) {
        for (char c : text) {
            if (c < '0' || c > '9') {
                return 0;
            }
        }
        return 1;
    }
    if (nMode == kLetters) {
        if (text == "*") {
            return 1;
        }
        const std::string upper = labelSeqUpper(text);
        // Lower case passes too, since the check runs on the upper-cased copy; one character that
        // is no letter shortens the leading run and fails the comparison.
        return upper.size() <= 3 && labelSeqLeadingLetters(upper) == upper ? 1 : 0;
    }
    return strIrohaHiragana.find(text) != std::string::npos || strIrohaKatakana.find(text) != std::string::npos ? 1 : 0;
}

void CLabelSequence::SetStartFrom(std::string text, int advance)
{
    text = labelSeqTrim(text);
    if (nMode == kNumbers) {
        // strtol stops at the first character that is no digit, so "12a" gives 12. "abc", "0" and
        // "-3" leave the old start standing, and the upper bound keeps the cast to int exact.
        const long value = std::strtol(text.c_str(), nullptr, 10);
        if (value > 0 && value <= 2147483647L) {
            nStartNumber = static_cast<int>(value);
        }
    } else if (nMode == kLetters) {
        strStartLetter = text;
    } else if (nMode == kIroha) {
        strStartIroha = text;
    }
    if (advance) {
        // "az" is place 51, so one place on stores "BA". A "*" has no place and ends as "A", not
        // "B".
        Advance(1);
    }
    Normalize();
}

} // namespace tarvek::cad::slope
