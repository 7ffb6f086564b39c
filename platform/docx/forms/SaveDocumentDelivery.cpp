#include "platform/docx/forms/SaveDocumentDelivery.h"

#include "common/AtomicFile.h"
#include "common/VbError.h"
#include "common/forms/FileDialogs.h"
#include "common/forms/SavedFileNotice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tarvek::docx::forms {

namespace {

// The file we have just written, and only as a .docx that is no program:
// what the desktop is asked to open is never anything else.
bool OpenSavedDocument(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.isExecutable() || info.suffix().compare(QLatin1String("docx"), Qt::CaseInsensitive) != 0)
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace

SaveDocumentDelivery::SaveDocumentDelivery(QWidget* owner, MessageSink& sink, Desktop desktop)
    : owner_(owner), sink_(&sink), desktop_(std::move(desktop)), folder_(QDir::homePath())
{
    if (!desktop_.chooseFile) {
        desktop_.chooseFile = [](QWidget* parent, const QString& proposed) {
            return tarvek::forms::GetSaveFileName(parent, QStringLiteral("文書の保存"), proposed,
                                                  QStringLiteral("Word 文書 (*.docx)"));
        };
    }
    if (!desktop_.openFile)
        desktop_.openFile = OpenSavedDocument;
}

bool SaveDocumentDelivery::CanDeliver() const
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

std::string SaveDocumentDelivery::UnavailableText() const
{
    return "画面がないため文書を保存できません。";
}

DocumentDelivery::Result SaveDocumentDelivery::Deliver(std::string_view package, const std::string& suggestedName)
{
    const QString proposed = QDir(folder_).filePath(QString::fromStdString(suggestedName));
    QString file = desktop_.chooseFile(owner_, proposed);
    if (file.isEmpty())
        return {Outcome::Cancelled, {}};
    if (QFileInfo(file).suffix().compare(QLatin1String("docx"), Qt::CaseInsensitive) != 0)
        file += QStringLiteral(".docx");
    const std::string path = file.toStdString();
    try {
        AtomicFile::write(std::filesystem::path(path), package);
    } catch (const VbError& e) {
        // The caller says it, with what it was writing.
        return {Outcome::Failed, std::string("文書を保存できませんでした。\r") + e.what()};
    }
    folder_ = QFileInfo(file).absolutePath();
    // The document is saved by now; a desktop without a program for it
    // must not leave the user thinking nothing happened.
    if (!desktop_.openFile(file))
        sink_->show(tarvek::forms::SavedButNotOpened(file));
    return {Outcome::Delivered, {}};
}

} // namespace tarvek::docx::forms
