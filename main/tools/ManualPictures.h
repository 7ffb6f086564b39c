#pragma once
// The manuals' pictures of the program's windows: one PNG for each window
// title, named after the title's hash, so that a chapter finds its picture
// from the caption it describes and the file names stay plain ASCII. The
// picture program writes them, the manual renderer places them, the manual
// test holds every window to its picture.

#include <QCryptographicHash>
#include <QString>

namespace tarvek::manuals {

// The folder of the pictures beside the rendered manuals, and its index
// (program, clicks deep, title, file, window kind, the clicks that led there).
inline constexpr const char* kPictureFolder = "pictures";
inline constexpr const char* kPictureIndex = "pictures.tsv";

inline QString PictureFileName(const QString& title)
{
    const QByteArray hash = QCryptographicHash::hash(title.trimmed().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("w-") + QString::fromLatin1(hash.left(12)) + QStringLiteral(".png");
}

} // namespace tarvek::manuals
