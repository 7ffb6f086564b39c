#include "common/forms/SavedFileNotice.h"

#include <QDir>

namespace tarvek::forms {

Message SavedButNotOpened(const QString& file)
{
    Message m;
    m.text = "ファイルを保存しました。\r" + QDir::toNativeSeparators(file).toStdString() +
             "\r\rこのファイルを開くプログラムが見つからないため、表示できませんでした。";
    m.icon = MessageIcon::Information;
    return m;
}

} // namespace tarvek::forms
