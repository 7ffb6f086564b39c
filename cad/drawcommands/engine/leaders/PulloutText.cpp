#include "cad/drawcommands/engine/leaders/PulloutText.h"

#include "cad/drawcommands/engine/common/FieldNumbers.h"

#include "platform/cadcore/CoreSettings.h"
#include "platform/cadcore/Pullout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvek::cad::draw {

namespace {

char pulloutLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letter case aside for the Latin letters; other characters as they are.
bool pulloutSameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (pulloutLower(a[i]) != pulloutLower(b[i]))
            return false;
    return true;
}

bool pulloutBeginsWith(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && pulloutSameText(text.substr(0, start.size()), start);
}

const char* pulloutFieldMessage(PulloutField field)
{
    switch (field) {
    case PulloutField::kWidth:
        return "幅には 0.1 から 9999 までの数値を入力してください。";
    case PulloutField::kHeight:
        return "高さには 0.1 から 9999 までの数値を入力してください。";
    case PulloutField::kSpacing:
        return "間隔には 0 から 9999 までの数値を入力してください。";
    case PulloutField::kSeparation:
        break;
    }
    return "はなれには 0 から 1000 までの数値を入力してください。";
}

constexpr const char* kPulloutMarkMessage = "鉄筋記号は 2 文字以内で入力してください。";

std::string pulloutCheckValue(PulloutField field, double value)
{
    if (!std::isfinite(value) || value < PulloutFieldMin(field) || value > PulloutFieldMax(field))
        return pulloutFieldMessage(field);
    return {};
}

std::string pulloutCheckSizes(double width, double height, double spacing)
{
    for (const auto& [field, value] : {std::pair{PulloutField::kWidth, width}, std::pair{PulloutField::kHeight, height},
                                       std::pair{PulloutField::kSpacing, spacing}}) {
        std::string problem = pulloutCheckValue(field, value);
        if (!problem.empty())
            return problem;
    }
    return {};
}

void pulloutStyle(CText& text, double width, double height, double spacing, const PulloutFont& font)
{
    text.SetSize(width, height, spacing);
    text.addStyle(font.face, font.charSet);
}

PulloutFont pulloutFontOf(const CText& text)
{
    return {text.GetFontName(), text.GetCharSet()};
}

} // namespace

int PulloutFontChoice(const std::vector<PulloutFont>& list, std::string_view face)
{
    const int n = static_cast<int>(list.size());
    if (face.empty() || n == 0)
        return 0;
    // An exact name first, so that a face is never shown as a longer one it
    // begins (nor as entry 1 when it is entry 0's own).
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        if (pulloutSameText(list[static_cast<std::size_t>(i)].face, face))
            return i;
    }
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        if (pulloutBeginsWith(list[static_cast<std::size_t>(i)].face, face))
            return i;
    }
    return 0;
}

void PulloutStartSize(CText& text, const CoreSettings* settings)
{
    if (text.GetWidth() > 0.0 && text.GetHeight() > 0.0)
        return;
    const DimensionDefaults defaults = settings ? settings->dimensions : DimensionDefaults{};
    text.SetSize(defaults.defTextXSize, defaults.defTextYSize, defaults.defTextBlank);
}

PulloutTextEdit PulloutTextEditOf(const CPulloutLine& leader)
{
    const CText& text = leader.GetLineText();
    PulloutTextEdit edit;
    edit.text = text.GetString();
    edit.width = text.GetWidth();
    edit.height = text.GetHeight();
    edit.spacing = text.GetSpacing();
    edit.font = pulloutFontOf(text);
    return edit;
}

PulloutIronEdit PulloutIronEditOf(const CPulloutIron& leader)
{
    const CText& text = leader.GetLineText();
    PulloutIronEdit edit;
    edit.text = text.GetString();
    edit.largeMark = leader.GetLargeMark().GetString();
    edit.smallMark = leader.GetSmallMark().GetString();
    edit.width = text.GetWidth();
    edit.height = text.GetHeight();
    edit.spacing = text.GetSpacing();
    edit.font = pulloutFontOf(text);
    return edit;
}

PulloutBalloonEdit PulloutBalloonEditOf(const CPulloutBalloon& leader)
{
    const CText& text = leader.GetLineText();
    PulloutBalloonEdit edit;
    edit.lineText = text.GetString();
    edit.balloonText = leader.GetBalloonText().GetString();
    edit.width = text.GetWidth();
    edit.height = text.GetHeight();
    edit.spacing = text.GetSpacing();
    edit.font = pulloutFontOf(text);
    edit.shape = leader.GetBalloonType();
    return edit;
}

void ApplyPulloutText(const PulloutTextEdit& edit, CPulloutLine& leader)
{
    pulloutStyle(leader.GetLineText(), edit.width, edit.height, edit.spacing, edit.font);
    leader.SetPulloutStr(edit.text);
    leader.SetPulloutTextPosAngle(leader.GetPulloutTextPosAngle());
}

void ApplyPulloutIronText(const PulloutIronEdit& edit, CPulloutIron& leader)
{
    pulloutStyle(leader.GetLineText(), edit.width, edit.height, edit.spacing, edit.font);
    // The marks draw entry 0 with the host's own default face.
    const PulloutFont markFont{edit.font.charSet == -1 ? std::string() : edit.font.face, edit.font.charSet};
    pulloutStyle(leader.GetLargeMark(), edit.width, edit.height, 0.0, markFont);
    pulloutStyle(leader.GetSmallMark(), edit.width / 2.0, edit.height / 2.0, 0.0, markFont);
    leader.GetLargeMark().SetString(edit.largeMark);
    leader.GetSmallMark().SetString(edit.smallMark);
    // Last: it places the marks after the main text as well.
    leader.SetPulloutStr(edit.text);
}

void ApplyPulloutBalloonText(const PulloutBalloonEdit& edit, CPulloutBalloon& leader)
{
    pulloutStyle(leader.GetLineText(), edit.width, edit.height, edit.spacing, edit.font);
    pulloutStyle(leader.GetBalloonText(), edit.width, edit.height, 0.0, edit.font);
    leader.SetBalloonType(edit.shape);
    // Re-placed: the balloon's circle follows its text's new size.
    leader.SetPulloutStr(edit.lineText, edit.balloonText, 1);
}

double PulloutFieldMin(PulloutField field)
{
    return field == PulloutField::kWidth || field == PulloutField::kHeight ? 0.1 : 0.0;
}

double PulloutFieldMax(PulloutField field)
{
    return field == PulloutField::kSeparation ? 1000.0 : 9999.0;
}

std::string PulloutReadField(PulloutField field, std::string_view text, double& value)
{
    if (!ReadFieldNumber(text, PulloutFieldMin(field), PulloutFieldMax(field), value))
        return pulloutFieldMessage(field);
    return {};
}

std::string PulloutFieldText(double value)
{
    return FieldNumberText(value);
}

int PulloutCharCount(std::string_view text)
{
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U)
            ++count;
    return count;
}

std::string PulloutCheck(const PulloutTextEdit& edit)
{
    std::string problem = pulloutCheckSizes(edit.width, edit.height, edit.spacing);
    if (problem.empty() && edit.showSeparation)
        problem = pulloutCheckValue(PulloutField::kSeparation, edit.separation);
    return problem;
}

std::string PulloutCheck(const PulloutIronEdit& edit)
{
    if (PulloutCharCount(edit.largeMark) > kPulloutMarkMaxChars ||
        PulloutCharCount(edit.smallMark) > kPulloutMarkMaxChars)
        return kPulloutMarkMessage;
    return pulloutCheckSizes(edit.width, edit.height, edit.spacing);
}

std::string PulloutCheck(const PulloutBalloonEdit& edit)
{
    std::string problem = pulloutCheckSizes(edit.width, edit.height, edit.spacing);
    if (problem.empty() && (edit.shape < 0 || edit.shape > 2))
        return "バルーンの形状を選択してください。";
    return problem;
}

double PulloutSizeStep(double value, int direction)
{
    if (direction > 0)
        return value + 0.5;
    const double next = value - 0.5;
    return next <= 0.5 ? 0.5 : next;
}

double PulloutSpacingStep(double value, int direction)
{
    if (direction > 0)
        return value + 0.1;
    const double next = value - 0.1;
    return next <= 0.0 ? 0.0 : next;
}

double PulloutWholeStep(double value, int direction, PulloutField field)
{
    const double lowest = field == PulloutField::kSpacing ? 0.0 : 1.0;
    const double whole = std::isfinite(value) ? std::trunc(value) : lowest;
    return std::clamp(whole + (direction > 0 ? 1.0 : -1.0), lowest, 9999.0);
}

} // namespace tarvek::cad::draw
