#pragma once
// The rules of the three leader text windows (引出の文字, 複数の矢印線の文字,
// 引出（バルーン線）の文字), kept apart from the windows so that they are
// tested without a display: what a window edits (a copy of the leader's
// texts, written into the leader on OK only), the ranges and messages of its
// fields, the steps of its up-down buttons, which font entry it shows for a
// text's face, and the three OK writes. Also the texts the leader commands
// keep between their uses while the host runs (not saved).

#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {
class CoreSettings;
class CText;
class CPulloutLine;
class CPulloutIron;
class CPulloutBalloon;
} // namespace tarvek::cad

namespace tarvek::cad::draw {

// The text the leader and arrow-line commands propose until the user typed
// another one.
inline constexpr const char* kPulloutDefaultText = "ここに文字を入力します";
// The face of entry 0 of the font list, and the face new texts start with.
inline constexpr const char* kPulloutDefaultFace = "ＭＳ ゴシック";

// A font list entry, or the face and character set of a text: -1 marks the
// list's default entry 0.
struct PulloutFont {
    std::string face;
    int charSet = -1;
    bool operator==(const PulloutFont&) const = default;
};

// The entry a window shows selected for a text whose face is `face`: entry
// 0 for an empty face; else the entry named exactly so (letter case aside),
// else the first whose name begins with it searched from entry 1 to the end
// and then entry 0; entry 0 when none does (or the list is empty).
int PulloutFontChoice(const std::vector<PulloutFont>& list, std::string_view face);

// A new leader's text without a size (the leaders start at 0) takes the
// drawing's text size (its dimension texts', 2.5 mm without settings), so
// that it shows and its window opens on values it accepts.
void PulloutStartSize(CText& text, const CoreSettings* settings);

// --- what the windows edit -------------------------------------------------------
// 引出の文字 on a plain leader: its text, size and font; the separation field
// (はなれ, mm) only when shown (測線追加), which the caller reads back itself.
struct PulloutTextEdit {
    std::string text;
    double width = 0.0;
    double height = 0.0;
    double spacing = 0.0;
    PulloutFont font;
    bool showSeparation = false;
    double separation = 0.0;
    // Replaces the window's own caption when not empty.
    std::string caption;
    bool operator==(const PulloutTextEdit&) const = default;
};
// 複数の矢印線の文字: the main text with its size and font, and the rebar
// mark's two texts (large and small), two characters each at most.
struct PulloutIronEdit {
    std::string text;
    std::string largeMark;
    std::string smallMark;
    double width = 0.0;
    double height = 0.0;
    double spacing = 0.0;
    PulloutFont font;
    bool operator==(const PulloutIronEdit&) const = default;
};
// 引出（バルーン線）の文字: the text on the line, the balloon's text, their
// size and font, and the balloon's shape (0 "○", 1 "□", 2 "△").
struct PulloutBalloonEdit {
    std::string lineText;
    std::string balloonText;
    double width = 0.0;
    double height = 0.0;
    double spacing = 0.0;
    PulloutFont font;
    int shape = 0;
    bool operator==(const PulloutBalloonEdit&) const = default;
};

// The copies a window opens on.
PulloutTextEdit PulloutTextEditOf(const CPulloutLine& leader);
PulloutIronEdit PulloutIronEditOf(const CPulloutIron& leader);
PulloutBalloonEdit PulloutBalloonEditOf(const CPulloutBalloon& leader);

// The OK writes, the font being the chosen entry's:
// - plain leader: the line text's size, font and text, re-placed at the
//   leader's text angle (the separation is not the leader's);
// - arrow line: the main text as the plain one; both marks take the size
//   (the small one half of it), spacing 0 and the entry's character set,
//   and the entry's face except for entry 0 (-1), which leaves their face
//   empty;
// - balloon: both texts the size (the balloon's spacing 0) and the font,
//   and the shape.
void ApplyPulloutText(const PulloutTextEdit& edit, CPulloutLine& leader);
void ApplyPulloutIronText(const PulloutIronEdit& edit, CPulloutIron& leader);
void ApplyPulloutBalloonText(const PulloutBalloonEdit& edit, CPulloutBalloon& leader);

// --- fields ----------------------------------------------------------------------
enum class PulloutField { kWidth, kHeight, kSpacing, kSeparation };
// The field's range: width and height 0.1 to 9999, spacing 0 to 9999,
// separation 0 to 1000.
double PulloutFieldMin(PulloutField field);
double PulloutFieldMax(PulloutField field);
// Reads a typed value (blanks around it allowed, no locale): an empty
// message and `value` set when it is a number in the field's range, else the
// field's one message and `value` untouched.
std::string PulloutReadField(PulloutField field, std::string_view text, double& value);
// The text a field shows for a value (the shortest that reads back as it).
std::string PulloutFieldText(double value);
// The characters of a text (UTF-8 code points) and the marks' limit.
inline constexpr int kPulloutMarkMaxChars = 2;
int PulloutCharCount(std::string_view text);

// The first problem of a whole edit before it is written (every field in
// range, the marks within their limit), or empty.
std::string PulloutCheck(const PulloutTextEdit& edit);
std::string PulloutCheck(const PulloutIronEdit& edit);
std::string PulloutCheck(const PulloutBalloonEdit& edit);

// --- up-down buttons (direction +1 up, -1 down) ------------------------------------
// 引出の文字 and the balloon's: width and height by 0.5, never below 0.5
// going down (a result not above 0.5 is 0.5); spacing by 0.1, never below 0
// going down.
double PulloutSizeStep(double value, int direction);
double PulloutSpacingStep(double value, int direction);
// The arrow line's: whole numbers, from the whole-number part of the value
// by 1, held within 1 (0 for the spacing) and 9999.
double PulloutWholeStep(double value, int direction, PulloutField field);

// --- what the leader commands keep for the host's run ---------------------------
struct PulloutLineKept {
    std::string text = kPulloutDefaultText;
};
struct PulloutIronKept {
    std::string text = kPulloutDefaultText;
    std::string largeMark;
    std::string smallMark;
};
struct PulloutBalloonKept {
    std::string lineText;
    std::string balloonText;
    double width = 2.0;
    double height = 2.0;
    double spacing = 0.0;
    PulloutFont font{kPulloutDefaultFace, -1};
    int shape = 0;
};
// The survey line label's: the gap `hanare` beyond the second point, the
// label's length, its text, size and font.
struct SurveyLabelKept {
    double hanare = 5.0;
    double length = 25.0;
    std::string text = "NO.0 +0.00";
    double width = 5.0;
    double height = 5.0;
    double spacing = 0.0;
    PulloutFont font{kPulloutDefaultFace, -1};
};

} // namespace tarvek::cad::draw
