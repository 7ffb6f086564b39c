#include "common/forms/WebLink.h"

#include <QDesktopServices>
#include <QUrl>

namespace tarvek::forms::WebLink {
namespace {

Opener& opener()
{
    static Opener current;
    return current;
}

} // namespace

bool IsOpenableAddress(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar ch : text) {
        if (ch.isSpace() || ch.category() == QChar::Other_Control) {
            return false;
        }
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool Open(const QString& address, MessageSink& sink)
{
    const QString text = address.trimmed();
    if (text.isEmpty()) {
        sink.show(Message{"リンク先のアドレスが設定されていません。", "", MessageIcon::Information});
        return false;
    }
    if (!IsOpenableAddress(text)) {
        sink.show(Message{"リンク先のアドレスが正しくないため、開けません。\r" + text.toStdString(), "",
                          MessageIcon::Exclamation});
        return false;
    }
    const QUrl url(text, QUrl::StrictMode);
    const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        sink.show(Message{"ブラウザを起動できませんでした。\r" + text.toStdString(), "", MessageIcon::Exclamation});
    }
    return opened;
}

void SetOpener(Opener replacement)
{
    opener() = std::move(replacement);
}

} // namespace tarvek::forms::WebLink
