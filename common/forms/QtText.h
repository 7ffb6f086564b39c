#pragma once
// The one crossing between Qt's texts and the engines' UTF-8 std::string.

#include <QString>

#include <string>
#include <string_view>

namespace tarvek::forms {

inline QString qs(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString qs(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

inline QString qs(const std::string& utf8)
{
    return qs(std::string_view(utf8));
}

inline std::string u8(const QString& text)
{
    return text.toStdString(); // Qt 6 converts to UTF-8
}

} // namespace tarvek::forms
