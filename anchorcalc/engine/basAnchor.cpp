/*
 * Checks an anchor calculation record before use, converts its forces and stresses between two
 * unit sets held at index 0 and 1, and supplies loose number conversions, aligned number text and
 * trigonometry in degrees. CheckAncInput runs RecordCheck, which stops at the first broken rule
 * and leaves its text in the caller's lastInputMessage, from which one message box is built.
 * Converted values are formatted to a fixed number of decimals and read back, so a stored value
 * equals its displayed text. Nothing is kept between calls here; messages, limits and coefficients
 * all come from the caller.
 */
#include "anchorcalc/engine/basAnchor.h"

#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <cmath>
#include <limits>

namespace tarvek::anchor::basAnchor {

namespace {

constexpr char kCR[] = "\r";
constexpr char kCheckCaption[] = "入力条件エラー";

// Raised by entry() in place of an out-of-bounds array access, so a unit flag that does not fit
// the pair ends as a runtime error.
[[noreturn]] void subscriptError()
{
    throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
}

[[noreturn]] void overflowError()
{
    throw VbError(VbError::kOverflow, "Overflow");
}

// Entry `index` of a unit pair (or any fixed array), as the runtime checks it.
template <class A> auto& entry(A& arr, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= arr.size())
        subscriptError();
    return arr[static_cast<std::size_t>(index)];
}

// Strips spaces at the end only; leading spaces and tabs stay. The result is a view into the
// caller's text and must not outlive it.
std::string_view dropTrailingBlanks(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// A Single result of Single arithmetic; the runtime stops on overflow
// instead of carrying an infinity into Format.
float checkedSingle(float v)
{
    // NaN fails this test as well as infinity, so both a non-zero value and zero divided by a zero
    // coefficient end as an overflow error.
    if (!std::isfinite(v))
        overflowError();
    return v;
}

double checkedDouble(double v)
{
    if (!std::isfinite(v))
        overflowError();
    return v;
}

// A formatted number read back into a Single field.
float readBack(const std::string& text)
{
    return vb::CSng(vb::CDbl(text));
}

std::string rangeMessage(std::string_view itemName, float minimum, float maximum, std::string_view format)
{
    std::string m(itemName);
    m += "に範囲外の数値が入力されました。";
    m += kCR;
    m += "入力範囲：";
    m += vb::Format(minimum, format);
    m += " ～ ";
    m += vb::Format(maximum, format);
    return m;
}

std::string notNumericMessage(std::string_view itemName)
{
    std::string m(itemName);
    m += "に数値以外の文字が入力されました。";
    m += kCR;
    m += "数値を入力してください。";
    return m;
}

// The text is stored even when show is not 1, so a caller can suppress the box and display the
// message later. The status is handed straight back to let callers report and return in one
// statement.
std::int16_t reportInputFailure(std::int16_t result, std::string message, std::int16_t show,
                                std::string& lastInputMessage, MessageSink& sink)
{
    lastInputMessage = std::move(message);
    if (show == 1)
        sink.show(Message{lastInputMessage, "入力エラー", MessageIcon::Exclamation});
    return result;
}

// The range check of a number already known to be numeric.
std::int16_t checkNumber(std::string_view itemName, double number, float minimum, float maximum, std::int16_t show,
                         std::string_view format, std::string& lastInputMessage, MessageSink& sink)
{
    bool inside = false;
    // Must come before the cast, because converting a double beyond the float range is undefined.
    // NaN, infinity and such large numbers are reported as out of range and raise no overflow
    // error.
    if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
        // The comparison is made in Single so that a typed limit equals the limit itself. 9.99f is
        // about 9.98999977, so a Double 9.99 would exceed it, while the same number narrowed to
        // Single passes.
        const float v = static_cast<float>(number);
        inside = v >= minimum && v <= maximum;
    }
    if (inside)
        return kInputValid;
    return reportInputFailure(kInputOutOfRange, rangeMessage(itemName, minimum, maximum, format), show,
                              lastInputMessage, sink);
}

std::string inclinationLimitMessage(std::string_view text, const typM0ls& lim)
{
    std::string m(text);
    m += kCR;
    m += "入力範囲：  ";
    m += vb::Format(lim.sngLow, "0.0");
    m += "°～ ";
    m += vb::Format(lim.sngUpp, "0.0");
    m += "° ";
    m += kCR;
    m += kCR;
    m += "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。";
    return m;
}

// The method code counts only together with intCode; the same intMeCode under another intCode does
// not match.
bool isMethod(const typTENINF& t, std::int16_t code, std::initializer_list<std::int16_t> meCodes)
{
    if (t.intCode != code)
        return false;
    for (std::int16_t m : meCodes)
        if (t.intMeCode == m)
            return true;
    return false;
}

// The record check without its final message box. Returns the status; a
// failing rule leaves its text in lastInputMessage.
class RecordCheck {
public:
    RecordCheck(const typANCINF& rec, const std::array<typM0ls, 2>& limits, std::int16_t unitFlag,
                std::string& lastInputMessage, MessageSink& sink)
        : rec_(rec), limits_(limits), unit_(unitFlag), msg_(lastInputMessage), sink_(sink)
    {
    }

    // The rules for the chosen bytExtType come first, then the tendon and bond rules common to all
    // records. A bytExtType other than 0 or 1 goes directly to the common rules.
    std::int16_t run()
    {
        if (rec_.bytExtType == 0) {
            if (!landslide())
                return kAncInputError;
        } else if (rec_.bytExtType == 1) {
            if (!horizontalForce())
                return kAncInputError;
        }
        return tendonsAndBond();
    }

private:
    // Returns false so that a rule can store its text and fail in one statement. tendonsAndBond
    // ignores the result because it returns a status code instead.
    bool fail(std::string message)
    {
        msg_ = std::move(message);
        return false;
    }

    // Passes 0 for show, so a failure only stores its text in msg_; CheckAncInput opens the box
    // once the whole check has ended.
    bool value(std::string_view name, double v, float minimum, float maximum, std::string_view format)
    {
        return CheckInputValue(name, v, minimum, maximum, 0, format, msg_, sink_) == kInputValid;
    }

    bool landslide()
    {
        if (rec_.bytCalType != 0 && rec_.bytCalType != 1)
            return fail("計算式の選択に誤りがあります。");
        // The planned safety factor is required only for calculation type 0, so whatever is left
        // in the field for type 1 does not block the record.
        if (rec_.bytCalType == 0 && !value("計画安全率", rec_.sngPSafetyFac, 0.01f, 9.99f, "0.00"))
            return false;
        if (rec_.bytEffPul != 0 && rec_.bytEffPul != 1)
            return fail("引き止め効果の選択に誤りがあります。");
        if (rec_.bytEffClamp != 0 && rec_.bytEffClamp != 1)
            return fail("締め付け効果の選択に誤りがあります。");
        if (rec_.bytEffClamp == 1) {
            // bytAngType changes only the name in the message; the limits are the same for both.
            const char* name = rec_.bytAngType == 0 ? "tanφ" : "φ";
            if (!value(name, rec_.sngAngFri, 0.00001f, 9.99999f, "0.00000"))
                return false;
        }
        return true;
    }

    bool horizontalForce()
    {
        const typM0ls& lim = limits_[1];
        // Tested before the limits, so that an empty angle is reported as missing and not as
        // outside the permitted range.
        if (isNotEntered(rec_.sngIncLow) || isNotEntered(rec_.sngIncUpp))
            return fail("アンカー傾角が入力されていません。");
        if (rec_.sngIncLow < lim.sngLow || rec_.sngIncLow > lim.sngUpp)
            return fail(inclinationLimitMessage("アンカー傾角の開始角が制限範囲を超えています。 ", lim));
        if (rec_.sngIncUpp < lim.sngLow || rec_.sngIncUpp > lim.sngUpp)
            return fail(inclinationLimitMessage("アンカー傾角の終了角が制限範囲を超えています。 ", lim));
        // Equal start and end angles pass, which allows a single inclination.
        if (rec_.sngIncLow > rec_.sngIncUpp) {
            std::string m = "傾角の指定に誤りがあります。";
            m += kCR;
            m += "開始角度≦終了角度の値を指定してください。";
            return fail(std::move(m));
        }
        if (isNotEntered(rec_.sngIncInt))
            return fail("アンカー傾角(ピッチ)が入力されていません。");
        if (!value("アンカー傾角(ピッチ)", rec_.sngIncInt, 0.1f, 45.0f, "0.0"))
            return false;
        // Affects only how the limits are printed in the message: 0.10 to 9999.90 for unit 0, 0.1
        // to 9999.9 otherwise. The limits themselves do not change.
        const char* forceFormat = unit_ == 0 ? "0.00" : "0.0";
        if (!value("必要水平力", entry(rec_.usrHor, unit_).sngHori, 0.1f, 9999.9f, forceFormat))
            return false;
        // The unit choice is read from entry 0 whichever unit set is active; the horizontal
        // spacing is needed only when that choice is 0.
        if (rec_.usrHor[0].bytHorUnit == 0 && !value("水平間隔", rec_.sngHInterval, 0.01f, 9.99f, "0.00"))
            return false;
        if (rec_.intHSakukouType == 1 && !value("削孔径", rec_.intHSakukou, 1.0f, 999.0f, "0"))
            return false;
        return true;
    }

    // Unit 0 uses limits ten times those of the other unit set, and the number of decimals in the
    // message follows the limits.
    bool stress(std::string_view name, float v)
    {
        if (unit_ == 0)
            return value(name, v, 0.1f, 99.9f, "0.0");
        return value(name, v, 0.01f, 9.99f, "0.00");
    }

    std::int16_t tendonsAndBond()
    {
        if (rec_.intTendonNum <= 0) {
            std::string m = "テンドン選択がされていません。";
            m += kCR;
            m += "[アンカー設定]より、テンドンをひとつ以上選択してください。";
            fail(std::move(m));
            return kAncInputError;
        }
        const int used = UsedTendonCount(rec_);
        for (int i = 0; i < used; ++i) {
            const typTENINF& t = rec_.usrTENDON[static_cast<std::size_t>(i)];
            // Methods 6, 9 and 19 of code 1 are exempt from the bond stress rule. The exemption is
            // tested first, so their stress field is not even read.
            if (!isMethod(t, 1, {6, 9, 19}) && !stress("許容付着応力度", entry(t.sngStrsAdh, unit_)))
                return kAncInputError;
            // This status is returned without storing a text; CheckAncInput recognises it and
            // supplies the general message about the detail settings.
            if (isMethod(t, 1, {7, 15, 16, 17, 20}) &&
                !IsDetailComplete(1, t.intMeCode, rec_.usrTENDONDetail[static_cast<std::size_t>(i)]))
                return kAncDetailIncomplete;
        }
        if (rec_.bytAssType == 0) {
            if (rec_.bytTensType > 2) {
                std::string m = "許容引張力の選択に誤りがあります。";
                m += kCR;
                m += "仮設、永久(常時)、または永久(地震時)のいずれかを選択してください。";
                fail(std::move(m));
                return kAncInputError;
            }
            if (!stress("周面摩擦抵抗", entry(rec_.usrCond, unit_).sngResFri))
                return kAncInputError;
            // The design safety factor has no unit, and is read from entry 0 for both unit sets.
            if (!value("設計安全率", rec_.usrCond[0].sngDSafetyFac, 1.0f, 9.9f, "0.0"))
                return kAncInputError;
        } else if (rec_.bytAssType == 1) {
            if (!stress("許容摩擦応力度", entry(rec_.usrCond, unit_).sngStrsFri))
                return kAncInputError;
        } else {
            // Only two design bases exist; the rounding unit below is kept per basis.
            fail("設計基準の選択に誤りがあります。");
            return kAncInputError;
        }
        // Here bytAssType is the index, not the unit flag. The branches above have already turned
        // away values other than 0 and 1.
        if (!value("丸め単位", rec_.usrCond[rec_.bytAssType].sngRndUnit, 0.1f, 5.0f, "0.0"))
            return kAncInputError;
        return kAncInputOk;
    }

    // The record, limits, message and sink are the caller's own objects, so a RecordCheck must not
    // outlive them. CheckAncInput uses it as a temporary within one statement.
    const typANCINF& rec_;
    const std::array<typM0ls, 2>& limits_;
    int unit_;
    std::string& msg_;
    MessageSink& sink_;
};

// Lines up numbers on the decimal point by padding both sides with blanks. With widths 4 and 3,
// "12.5" becomes two blanks, "12.5" and two blanks, eight characters in all. Text longer than its
// width is kept whole, and widths are counted in bytes.
std::string alignText(const std::string& s, int integerWidth, int decimalWidth)
{
    auto padLeft = [](const std::string& t, int width) {
        const auto w = static_cast<std::size_t>(width > 0 ? width : 0);
        return t.size() >= w ? t : std::string(w - t.size(), ' ') + t;
    };
    auto padRight = [](const std::string& t, int width) {
        const auto w = static_cast<std::size_t>(width > 0 ? width : 0);
        return t.size() >= w ? t : t + std::string(w - t.size(), ' ');
    };
    const auto dot = s.find('.');
    if (dot != std::string::npos)
        return padLeft(s.substr(0, dot), integerWidth) + "." + padRight(s.substr(dot + 1), decimalWidth);
    // Without a point, one extra blank stands in for it: "12" with widths 4 and 3 also fills eight
    // characters. A decimal width of -1 or less adds nothing on the right.
    return padLeft(s, integerWidth) +
           std::string(static_cast<std::size_t>(decimalWidth > -1 ? decimalWidth + 1 : 0), ' ');
}

} // namespace

// ---- CheckInputValue ---------------------------------------------------------

std::int16_t CheckInputValue(std::string_view itemName, std::string_view value, float minimum, float maximum,
                             std::int16_t show, std::string_view format, std::string& lastInputMessage,
                             MessageSink& sink)
{
    // An empty or all-blank field counts as valid, so required fields need a test of their own. A
    // valid result leaves lastInputMessage as it was and does not clear it.
    const std::string_view text = dropTrailingBlanks(value);
    if (text.empty())
        return kInputValid;
    if (!vb::IsNumeric(text))
        return reportInputFailure(kInputNotNumeric, notNumericMessage(itemName), show, lastInputMessage, sink);
    return checkNumber(itemName, vb::CDbl(text), minimum, maximum, show, format, lastInputMessage, sink);
}

std::int16_t CheckInputValue(std::string_view itemName, double value, float minimum, float maximum, std::int16_t show,
                             std::string_view format, std::string& lastInputMessage, MessageSink& sink)
{
    return checkNumber(itemName, value, minimum, maximum, show, format, lastInputMessage, sink);
}

// ---- CheckAncInput / CheckKentikuMethods -------------------------------------------

std::int16_t CheckAncInput(const typANCINF& rec, const std::array<typM0ls, 2>& inclinationLimits, std::int16_t unitFlag,
                           std::string& lastInputMessage, MessageSink& sink)
{
    // Has to be emptied before the run, since a non-empty text afterwards is the sign that a rule
    // failed with its own message.
    lastInputMessage.clear();
    const std::int16_t status = RecordCheck(rec, inclinationLimits, unitFlag, lastInputMessage, sink).run();
    if (!lastInputMessage.empty()) {
        sink.show(Message{lastInputMessage, kCheckCaption, MessageIcon::Exclamation});
        return status;
    }
    // Reached only when no rule left a text. The general message is shown but not stored in
    // lastInputMessage.
    if (status == kAncDetailIncomplete) {
        std::string m = "詳細設定内の入力条件が不十分です。";
        m += kCR;
        m += "再度条件を確認してください。";
        sink.show(Message{m, kCheckCaption, MessageIcon::Exclamation});
    }
    return status;
}

// Applies to design basis 1 only, where a single tendon using one of the listed methods is enough
// to return false; other bases pass unchecked.
bool CheckKentikuMethods(const typANCINF& rec)
{
    if (rec.bytAssType != 1)
        return true;
    const int used = UsedTendonCount(rec);
    for (int i = 0; i < used; ++i)
        if (isMethod(rec.usrTENDON[static_cast<std::size_t>(i)], 1, {7, 15, 16, 17, 19, 20}))
            return false;
    return true;
}

// ---- Unit conversion ---------------------------------------------------------------

namespace {

// The unit argument names the target. With a coefficient of 9.8, 12.5 becomes 122.5 for unit 1,
// kept to one decimal, and 122.5 goes back to 12.50 for unit 0, kept to two.
float convertForce(std::int16_t unit, float source, float coef)
{
    if (unit == 1)
        return readBack(vb::Format(checkedSingle(source * coef), "0.0"));
    return readBack(vb::Format(checkedSingle(source / coef), "0.00"));
}

// Fills pair[unit] from the other entry through `convert`.
template <class Convert> void fillPair(float& target, float source, std::int16_t mode, Convert convert)
{
    // Mode 1 fills only entries that are still zero and so preserves values already present; in
    // other modes the target is overwritten.
    if (mode == 1 && target != 0.0f)
        return;
    target = convert(source);
}

} // namespace

void ConvertRecordUnits(std::int16_t unit, float coef, std::int16_t mode, typANCINF& rec)
{
    // Both the unit and 1 - unit are used as indexes below, so another value leaves the record
    // untouched.
    if (unit != 0 && unit != 1)
        return;
    const int other = 1 - unit;
    const int used = UsedTendonCount(rec);
    auto force = [&](float s) { return convertForce(unit, s, coef); };
    auto stress = [&](float s) { return ConvertUnitValue(unit, s, coef); };

    fillPair(rec.sngGRest[unit], rec.sngGRest[other], mode, force);
    fillPair(rec.usrHor[unit].sngHori, rec.usrHor[other].sngHori, mode, force);
    for (int i = 0; i < used; ++i) {
        auto& adh = rec.usrTENDON[static_cast<std::size_t>(i)].sngStrsAdh;
        fillPair(adh[unit], adh[other], mode, stress);
    }
    // Only the friction value belonging to the record's design basis is converted; the one for the
    // other basis keeps its old content.
    if (rec.bytAssType == 0)
        fillPair(rec.usrCond[unit].sngResFri, rec.usrCond[other].sngResFri, mode, stress);
    else if (rec.bytAssType == 1)
        fillPair(rec.usrCond[unit].sngStrsFri, rec.usrCond[other].sngStrsFri, mode, stress);
}

// Converts a stress into the given target unit. With a coefficient of 9.8, 10 becomes 98, then
// 0.98 for unit 1; for unit 0, 0.98 becomes 0.1, then 10.0. Another unit yields 0.
float ConvertUnitValue(std::int16_t unit, float value, float coef)
{
    // Single times Single stays Single; the Double constant 0.01 widens the
    // product, while "* 100" keeps the quotient a Single. The two formats then
    // see different digit counts, which the stored values depend on.
    if (unit == 1)
        return readBack(vb::Format(checkedDouble(static_cast<double>(checkedSingle(value * coef)) * 0.01), "0.00"));
    if (unit == 0)
        return readBack(vb::Format(checkedSingle(checkedSingle(value / coef) * 100.0f), "0.0"));
    return 0.0f;
}

// ---- Loose conversions ---------------------------------------------------------------

float ToSingle(std::string_view value)
{
    const std::string_view text = dropTrailingBlanks(value);
    // Blank text gives 0 without reaching vb::CDbl. There is no numeric test here, unlike
    // CheckInputValue, so other text is left to vb::CDbl to accept or refuse.
    return text.empty() ? 0.0f : vb::CSng(vb::CDbl(text));
}
float ToSingle(double value)
{
    return vb::CSng(value);
}
// Lets a missing value be passed explicitly and count as zero, as blank text does.
float ToSingle(std::nullopt_t)
{
    return 0.0f;
}

std::int16_t ToInteger(std::string_view value)
{
    const std::string_view text = dropTrailingBlanks(value);
    return text.empty() ? std::int16_t{0} : vb::CInt(vb::CDbl(text));
}
std::int16_t ToInteger(double value)
{
    return vb::CInt(value);
}
std::int16_t ToInteger(std::nullopt_t)
{
    return 0;
}

std::int32_t ToLong(std::string_view value)
{
    const std::string_view text = dropTrailingBlanks(value);
    return text.empty() ? 0 : vb::CLng(vb::CDbl(text));
}
std::int32_t ToLong(double value)
{
    return vb::CLng(value);
}
std::int32_t ToLong(std::nullopt_t)
{
    return 0;
}

// ---- FormatAligned -------------------------------------------------------------------

std::string FormatAligned(double value, std::string_view format, int integerWidth, int decimalWidth)
{
    // The check comes before formatting, so infinity or NaN raises an overflow error and does not
    // end up as text in a column.
    return alignText(vb::Format(checkedDouble(value), format), integerWidth, decimalWidth);
}

std::string FormatAligned(float value, std::string_view format, int integerWidth, int decimalWidth)
{
    return alignText(vb::Format(checkedSingle(value), format), integerWidth, decimalWidth);
}

std::string FormatAligned(int value, std::string_view format, int integerWidth, int decimalWidth)
{
    return alignText(vb::Format(value, format), integerWidth, decimalWidth);
}

std::string FormatAligned(std::string_view value, std::string_view format, int integerWidth, int decimalWidth)
{
    // Numeric text is formatted like a number; other text is aligned unchanged and the format is
    // ignored.
    if (vb::IsNumeric(value))
        return FormatAligned(vb::CDbl(value), format, integerWidth, decimalWidth);
    return alignText(std::string(value), integerWidth, decimalWidth);
}

// ---- Trigonometry ----------------------------------------------------------------------

double SinDeg(double angle)
{
    return std::sin(kPi / 180.0 * angle);
}
double CosDeg(double angle)
{
    return std::cos(kPi / 180.0 * angle);
}
// Near 90 degrees the result is a very large number and not an error, because the angle in radians
// is only approximately a right angle.
double TanDeg(double angle)
{
    return std::tan(kPi / 180.0 * angle);
}
// Inverse of TanDeg between -90 and 90 degrees; an argument of 1 gives about 45.
double AtnDeg(double x)
{
    return std::atan(x) * (180.0 / kPi);
}

// ---- Detail settings -------------------------------------------------------------------

bool IsDetailComplete(std::int16_t mode, std::int16_t code, const TypDetailItemInf& d)
{
    // Only mode 1 has detail rules; RecordCheck passes 1 after matching the tendon's intCode
    // against 1.
    if (mode != 1)
        return true;
    switch (code) {
    case 7:
    case 20:
        // Zero stands for a value not filled in, here and in the next two cases.
        return d.sngSigmaca != 0.0f;
    case 15:
    case 16:
        // The maximum load is demanded only when IntGenbaHikinuki is 1; the other three values are
        // needed in either case.
        return !(d.IntGenbaHikinuki == 1 && d.sngMaxKajyuu == 0.0f) && d.sngqu != 0.0f && d.sngPoason != 0.0f &&
               d.sngFai != 0.0f;
    case 17:
        return d.RSI_TauR != 0.0f && d.RSI_TauTa != 0.0f;
    case 19:
        // This value is tested with isNotEntered and not against zero, and only when KUSABI_k_type
        // is 1.
        return !(d.KUSABI_k_type == 1 && isNotEntered(d.KUSABI_k));
    default:
        return true;
    }
}

// ---- Fatal error ---------------------------------------------------------------------------

void FatalErrorExit(MessageSink& sink, const std::function<void()>& unloadAllForms)
{
    // The message is shown before the forms are unloaded. An empty callback is skipped, and
    // control returns to the caller, as nothing here ends the process.
    sink.show(Message{"致命的なエラーです。", "", MessageIcon::Critical});
    if (unloadAllForms)
        unloadAllForms();
}

} // namespace tarvek::anchor::basAnchor
