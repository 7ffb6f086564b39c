#include "platform/widgets/NumberText.h"

#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvek::widgets::NumberText {

QString toHalfWidth(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        if (u >= u'０' && u <= u'９') {
            ch = QChar(u'0' + (u - u'０'));
        } else if (u == u'．') {
            ch = QLatin1Char('.');
        } else if (u == u'－' || u == u'−') {
            ch = QLatin1Char('-');
        } else if (u == u'＋') {
            ch = QLatin1Char('+');
        } else if (u == u'，') {
            ch = QLatin1Char(',');
        }
    }
    return out;
}

std::optional<double> parse(const QString& text)
{
    const QString t = toHalfWidth(text).trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit() && t[i].unicode() < 128) {
            ++digits;
        } else if (t[i] == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

QString fixed(double value, int decimals)
{
    std::string picture = "0";
    if (decimals > 0) {
        picture += '.';
        picture.append(static_cast<std::size_t>(decimals), '0');
    }
    return QString::fromStdString(vb::Format(value, picture));
}

double fromSingle(float value)
{
    if (!std::isfinite(value)) {
        return value;
    }
    return parse(QString::fromStdString(vb::CStr(value))).value_or(static_cast<double>(value));
}

double rounded(double value, int decimals)
{
    return parse(fixed(value, decimals)).value_or(value);
}

int wholeDigits(double minimum, double maximum)
{
    const double largest = std::max(std::fabs(minimum), std::fabs(maximum));
    int digits = 1;
    for (double limit = 10.0; largest >= limit && digits < 15; limit *= 10.0) {
        ++digits;
    }
    return digits;
}

PictureDigits pictureDigits(const QString& picture)
{
    PictureDigits d;
    bool afterPoint = false;
    for (const QChar ch : picture) {
        if (ch == QLatin1Char(';')) {
            break;
        }
        if (ch == QLatin1Char('.')) {
            afterPoint = true;
        } else if (ch == QLatin1Char('#') || ch == QLatin1Char('0')) {
            ++(afterPoint ? d.decimals : d.whole);
        }
    }
    return d;
}

} // namespace tarvek::widgets::NumberText
