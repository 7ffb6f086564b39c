#pragma once
// The program's file dialogs: Qt's own dialog (the same on every desktop),
// whose file list speaks Japanese as a Japanese desktop's does. Qt's list
// writes sizes and dates in the system locale ("29.30 KiB", "18 Dec 2026"
// under a C locale) and a file kind it does not know as "unknown"; here a
// size reads "30 KB", a date "2026/12/18 05:08", a folder
// "ファイル フォルダー" and a file of unknown kind by its ending
// ("TW14 ファイル").

#include <QString>
#include <QStringList>

#include <QtGlobal>

class QDateTime;
class QFileDialog;
class QFileInfo;
class QWidget;

namespace tarvek::forms {

// Qt's dialog instead of the desktop's, the Japanese file list, and a side
// bar wide enough for its places ("コンピュータ" was cut to "コン…").
void PrepareFileDialog(QFileDialog& dialog);

// QFileDialog's getOpenFileName and getSaveFileName on a prepared dialog:
// the chosen file, or an empty text for a cancel. A save dialog asks before
// it overwrites.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter);
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter);
// The same with several kinds: `selectedFilter` names the kind the dialog
// starts on and receives the one the user left it on.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter);
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter);
// Several existing files, or none for a cancel.
QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& start, const QString& filter);
// An existing folder, or an empty text for a cancel.
QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& start);

// The chosen name with ".xlsx" when it has another ending: every window
// that saves a workbook writes the file its save dialog named, ending and all.
QString WithWorkbookSuffix(QString file);

// What the list shows.
QString FileSizeText(qint64 bytes); // kilobytes rounded up, "0 KB" only when empty
QString FileKindText(const QFileInfo& file, const QString& qtKind);
QString FileDateText(const QDateTime& modified);

} // namespace tarvek::forms
