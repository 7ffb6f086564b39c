#pragma once
// The running labels of the library: numbers, capital letters or kana in the
// i-ro-ha order, each counted from a start the user chooses. The hole numbers
// of the anchor plan and the frame-length balloons are labelled by it.
//
// Letter labels run A … Z, AA … ZZ, AAA … (each letter a digit from A to Z,
// no zero). The letter start holds a whole label ("AC" starts at AC), so that
// advancing a start past Z carries on where it stopped instead of returning to
// A. Kana are held as UTF-8; positions in the kana orders count characters.

#include <string>

namespace tarvek::cad::slope {

class CLabelSequence {
public:
    // The orders (nMode).
    static constexpr int kNumbers = 1;
    static constexpr int kLetters = 2;
    static constexpr int kIroha = 3;
    // Characters in each i-ro-ha order.
    static constexpr int kIrohaLength = 48;

    // Reset flags.
    static constexpr int kResetStarts = 1;     // every start to its default
    static constexpr int kResetMode = 2;       // numbers, options off
    static constexpr int kResetModeStart = 4;  // the start of the order in force
    static constexpr int kResetModeOption = 8; // the option of the order in force
    static constexpr int kResetAll = -1;       // starts and mode, not 4 or 8

    CLabelSequence();

    // Runs the steps the flags ask for (see the constants above); the kana
    // orders are always set again.
    void Reset(int flags);
    // Repairs the settings in place: an unknown order becomes numbers; the
    // letter start is upper-cased and keeps its leading letters (none: "A");
    // a kana start found in neither order of its kind goes back to the
    // default.
    void Normalize();
    // The label of place n counted from the start of the order in force; n < 0
    // gives "*", as does a start that is no letter or kana of its order.
    // applyOptions lets the lower-case and katakana options act.
    std::string GetLabel(int n, int applyOptions) const;
    // Moves the start of the order in force n places on; n <= 0 only
    // normalises.
    void Advance(int n);
    // 1 when the text (trimmed) is a label of the order in force: digits;
    // one to three letters (or "*", the label of no place); a text found in
    // an i-ro-ha order. An unknown order is first repaired to numbers.
    int IsValidLabel(std::string text);
    // The trimmed text becomes the start of the order in force (numbers: its
    // leading value, when above 0); then, with `advance`, one place on; then
    // normalised.
    void SetStartFrom(std::string text, int advance);

    // The place of a letter label counted from "A" (0), or -1 when the text
    // holds anything but capital letters.
    static long LetterPlace(const std::string& upperLetters);
    // The letter label of place p (0 gives "A"); p < 0 gives "*".
    static std::string LetterLabel(long p);

    bool operator==(const CLabelSequence&) const = default;

    int nStartNumber = 1;
    std::string strStartLetter = "A";
    std::string strStartIroha = "い";
    std::string strStartAiueo = "あ";
    int nMode = kNumbers;
    int bLowerCase = 0;
    int bKatakana = 0;
    int nReserved = 0;
    std::string strIrohaHiragana;
    std::string strIrohaKatakana;
    std::string strAiueoHiragana;
    std::string strAiueoKatakana;
};

} // namespace tarvek::cad::slope
