#include "main/results/forms/WorkbookOutput.h"

#include "common/MessageSink.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace tarvek::results {

WorkbookOutput WithDefaults(WorkbookOutput output, MessageSink& sink)
{
    if (!output.chooseFile) {
        output.chooseFile = [](QWidget* owner, const QString& proposed) {
            return QFileDialog::getSaveFileName(owner, QString(), QDir::home().filePath(proposed),
                                                QStringLiteral("Excel ブック (*.xlsx)"));
        };
    }
    if (output.scratchFolder.empty()) {
        output.scratchFolder = QDir::tempPath().toStdString();
    }
    if (!output.openFile) {
        // The book is saved by now; a desktop without a program for it must
        // not leave the user thinking nothing happened.
        output.openFile = [&sink](const QString& file) {
            if (QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
                return;
            Message m;
            m.text = "ブックを保存しましたが、開けませんでした。\r" + file.toStdString();
            m.icon = MessageIcon::Information;
            sink.show(m);
        };
    }
    return output;
}

QString WithWorkbookSuffix(QString file)
{
    if (!file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        file += QStringLiteral(".xlsx");
    }
    return file;
}

} // namespace tarvek::results
