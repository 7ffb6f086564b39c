#pragma once
// The parts the steel wale report's page makers share between their files,
// private to them: the field makers, the substituted formulas, the five
// checks of the wale member and the checks of the bracket and pedestal
// chapters, and each chapter's maker.
//
// Where each part lives: basPrnHaraWale.cpp the wale chapter (summary,
// candidate list, load model, conditions, section, moments, shears and
// stresses); basPrnHaraChecks.cpp the checks of the bracket and pedestal
// chapters and the summary's list of them; basPrnHaraBracket.cpp the
// bracket chapter; basPrnHaraPedestal.cpp the pedestal chapter;
// basPrnHaraPages.cpp the order of the chapters (SteelWaleReportPages).
// basPrnHara.cpp holds the two writers, which take the pages through
// basPrnHara.h alone, so it does not include this header.

#include "reaction/engine/reports/basPrnHara.h"

#include "common/vb.h"
#include "common/vbformat.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::reaction::bodyreports {

// The page makers in a namespace of their own: the unity build puts the
// GRASP report's makers of the same names beside them.
namespace steelwalereport {

using Field = SteelWaleField;
using Fields = std::vector<SteelWaleField>;
using W = WordSetterKind;

// The wale chapter's sections (its pages number them 1 to 7: the design
// approach … the summary); the bracket and pedestal chapters go on from it.
inline constexpr int kWaleSections = 7;

// ---- field makers

inline Field Num(std::string name, double value, std::string picture, W word = W::Num, std::string wordPicture = {})
{
    Field f;
    f.WordName = name;
    f.Name = std::move(name);
    f.Number = value;
    f.GravityPicture = picture;
    f.SiPicture = picture;
    f.WordPicture = wordPicture.empty() ? std::move(picture) : std::move(wordPicture);
    f.Form = FormSetter::Num;
    f.Word = word;
    return f;
}

inline Field Unit(std::string name, double value, std::string gravity, std::string si, W word, std::string wordPicture)
{
    Field f;
    f.WordName = name;
    f.Name = std::move(name);
    f.Number = value;
    f.GravityPicture = std::move(gravity);
    f.SiPicture = std::move(si);
    f.WordPicture = std::move(wordPicture);
    f.Form = FormSetter::Unit;
    f.Word = word;
    return f;
}

inline Field Text(std::string name, std::string formText, std::string wordText, W word = W::Field)
{
    Field f;
    f.WordName = name;
    f.Name = std::move(name);
    f.FormText = std::move(formText);
    f.WordText = std::move(wordText);
    f.Form = FormSetter::Text;
    f.Word = word;
    return f;
}

inline Field Text(std::string name, const std::string& text, W word = W::Field)
{
    return Text(std::move(name), text, text, word);
}

inline Field Named(Field f, std::string wordName)
{
    f.WordName = std::move(wordName);
    return f;
}

inline Field WordOnly(Field f)
{
    f.Form = FormSetter::None;
    return f;
}

inline Field Label(std::string key)
{
    Field f;
    f.Name = std::move(key);
    f.Form = FormSetter::Label;
    f.Word = W::None;
    return f;
}

inline Field Ell(std::string name = "エル")
{
    Field f;
    f.Name = std::move(name);
    f.Form = FormSetter::Ell;
    f.Word = W::None;
    return f;
}

inline Field Image(std::string formName, std::string file, std::string wordName, double size1, double size2)
{
    Field f;
    f.Name = std::move(formName);
    f.WordName = std::move(wordName);
    f.FormText = std::move(file);
    f.WordText = f.FormText;
    f.Form = FormSetter::Image;
    f.Word = W::Picture;
    f.PictureSize1 = size1;
    f.PictureSize2 = size2;
    return f;
}

// The section number: full-width on the page forms, plain in Word.
inline Field Section(std::string name, int number, W word)
{
    return Text(std::move(name), FullWidthDigits(number), std::to_string(number), word);
}

inline std::string Figure(const std::string& dataPath, const std::string& file)
{
    return (std::filesystem::path(dataPath) / "Form" / file).string();
}

// The value's own text, as a Single prints it.
inline std::string Plain(double value)
{
    return vb::CStr(static_cast<float>(value));
}

inline SteelWalePage Page(std::string name, Fields fields = {})
{
    SteelWalePage page;
    page.Name = std::move(name);
    page.Fields = std::move(fields);
    return page;
}

// A page drawn on the sheet of the page before it.
inline SteelWalePage Following(SteelWalePage page, long topOffset = 0)
{
    page.Continued = -1;
    page.TopOffset = topOffset;
    return page;
}

// ---- substituted formulas

// A value as a formula prints it: the picture's digits without its blanks.
inline std::string Fmt(double value, std::string_view picture)
{
    std::string s = vb::Format(value, picture);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

inline std::string Times(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : " × ") + p;
    return out;
}

inline std::string Verdict(bool ok)
{
    return ok ? "OK" : "OUT";
}

// A stress against its allowable as computed: equal is OUT.
inline bool Verdict(Fields& f, int index, double stress, double allowable)
{
    const bool ok = stress < allowable;
    const std::string n = std::to_string(index);
    f.push_back(ok ? Text("比較_" + n, "＜", "<") : Text("比較_" + n, "≧"));
    f.push_back(Text("OK_" + n, ok ? "OK" : "OUT"));
    return ok;
}

inline double Greater(double first, double second)
{
    return first > second ? first : second;
}

// ---- the wale member

// The five checks of the wale member, as its pages judge them (a stress
// equal to its allowable is OUT).
struct WaleChecks {
    bool upperBending, upperShear, lowerBending, lowerShearX, lowerShearY;
    bool All() const { return upperBending && upperShear && lowerBending && lowerShearX && lowerShearY; }
};

inline WaleChecks ChecksOf(const WaleMemberValues& k)
{
    return {k.Sigma1 < k.SigmaSa, k.Tau1 < k.TauSa, k.Sigma2 < k.SigmaSa, k.TauX2 < k.TauSa, k.TauY2 < k.TauSa};
}

// ---- the checks of the bracket and pedestal chapters

// One check as the summary lists it and the chapters judge it.
struct CheckRow {
    std::string part, item, value, limit;
    bool ok = true;
    bool judged = true; // false: nothing to check (a plate without force)
};

std::string BracketSize(const typHanInf& r, const BracketReportValues& b, std::size_t i);
bool WeldOk(const typHanInf& r, const BracketReportValues& b);
std::vector<CheckRow> BracketChecks(const typHanInf& r, const BracketReportValues& b);
double RequiredSide(const PedestalReportValues& p);
double RequiredThickness(const PedestalReportValues& p);
std::vector<CheckRow> PedestalChecks(const typHanInf& r, const PedestalReportValues& p);
bool AllOk(const std::vector<CheckRow>& rows);

// The summary's list of the bracket (and pedestal) checks, on the sheet
// of the summary page, and the verdict of the whole design.
SteelWalePage Results(const SteelWaleReportValues& values);

// ---- the chapters, each appending its pages

void WaleChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values, const ReportState& state,
                 const std::string& dataPath);
void BracketChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values,
                    const std::string& dataPath);
void PedestalChapter(std::vector<SteelWalePage>& pages, const SteelWaleReportValues& values,
                     const std::string& dataPath);

void EndOfReport(std::vector<SteelWalePage>& pages);

} // namespace steelwalereport
} // namespace tarvek::reaction::bodyreports
