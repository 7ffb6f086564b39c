#include "common/forms/OpenWithShell.h"

#include "common/forms/WebLink.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <system_error>

namespace tarvek::forms {

namespace {

ShellOpener& opener()
{
    static ShellOpener current;
    return current;
}

bool LooksLikeWebAddress(const QString& text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// `file` (already canonical) lies inside `folder` after its links are
// followed; an empty or missing folder holds nothing.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    if (folder.empty())
        return false;
    std::error_code ec;
    const auto root = std::filesystem::canonical(folder, ec);
    if (ec)
        return false;
    auto f = file.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f) {
        if (f == file.end() || *f != *r)
            return false;
    }
    return f != file.end();
}

} // namespace

std::optional<QUrl> OpenableTarget(const QString& target, const AppPaths& paths)
{
    const QString text = target.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (LooksLikeWebAddress(text)) {
        if (!WebLink::IsOpenableAddress(text))
            return std::nullopt;
        return QUrl(text, QUrl::StrictMode);
    }

    const std::filesystem::path given(text.toStdU16String());
    if (!given.is_absolute())
        return std::nullopt; // the working folder is no place of ours
    std::error_code ec;
    const auto file = std::filesystem::canonical(given, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    if (!IsInside(file, paths.programDir()) && !IsInside(file, paths.factoryDataDir()) &&
        !IsInside(file, paths.userDataDir()))
        return std::nullopt;
    const QString local = QString::fromStdU16String(file.u16string());
    if (QFileInfo(local).isExecutable())
        return std::nullopt; // a document, never a program or a script
    // Only the kinds of document the windows open (help and manuals, the
    // reports and lists the program writes): a launcher or archive the
    // desktop would run is refused even without its executable bit.
    static const QStringList documents{QStringLiteral("pdf"),  QStringLiteral("htm"), QStringLiteral("html"),
                                       QStringLiteral("txt"),  QStringLiteral("csv"), QStringLiteral("doc"),
                                       QStringLiteral("docx"), QStringLiteral("xls"), QStringLiteral("xlsx"),
                                       QStringLiteral("rtf"),  QStringLiteral("dxf")};
    if (!documents.contains(QFileInfo(local).suffix().toLower()))
        return std::nullopt;
    return QUrl::fromLocalFile(local);
}

bool OpenWithShell(const QString& target, const AppPaths& paths)
{
    const auto url = OpenableTarget(target, paths);
    if (!url)
        return false;
    return opener() ? opener()(*url) : QDesktopServices::openUrl(*url);
}

void SetShellOpener(ShellOpener replacement)
{
    opener() = std::move(replacement);
}

} // namespace tarvek::forms
