#include "main/results/forms/WorkbookOutput.h"

#include "common/MessageSink.h"
#include "common/forms/FileDialogs.h"
#include "common/forms/SavedFileNotice.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace tarvek::results {

WorkbookOutput WithDefaults(WorkbookOutput output, MessageSink& sink)
{
    if (!output.chooseFile) {
        // The dialog adds the ending itself, so the file it asks about
        // overwriting is the one that is written.
        output.chooseFile = [](QWidget* owner, const QString& proposed) {
            QFileDialog dialog(owner, QString(), QDir::home().filePath(proposed),
                               QStringLiteral("Excel ブック (*.xlsx)"));
            dialog.setObjectName(QStringLiteral("WorkbookSaveDialog"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("xlsx"));
            forms::PrepareFileDialog(dialog);
            dialog.selectFile(QDir::home().filePath(proposed));
            if (dialog.exec() != QDialog::Accepted)
                return QString();
            return dialog.selectedFiles().value(0);
        };
    }
    if (output.scratchFolder.empty()) {
        output.scratchFolder = QDir::tempPath().toStdString();
    }
    if (!output.openFile) {
        // The book is saved by now; a desktop without a program for it must
        // not leave the user thinking nothing happened.
        output.openFile = [&sink](const QString& file) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
                sink.show(forms::SavedButNotOpened(file));
        };
    }
    return output;
}

} // namespace tarvek::results
