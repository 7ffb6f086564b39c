#include "common/forms/FileDialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace tarvek::forms {

namespace {

// The columns of Qt's file list.
constexpr int kSizeColumn = 1;
constexpr int kKindColumn = 2;
constexpr int kDateColumn = 3;

class JapaneseFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn: {
            const QFileInfo info = files->fileInfo(source);
            return info.isDir() ? QString() : FileSizeText(info.size());
        }
        case kKindColumn:
            return FileKindText(files->fileInfo(source), QIdentityProxyModel::data(index, role).toString());
        case kDateColumn:
            return FileDateText(files->lastModified(source));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

QString Choose(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
               QFileDialog::AcceptMode mode, QString* selectedFilter = nullptr)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    PrepareFileDialog(dialog);
    if (selectedFilter != nullptr && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (selectedFilter != nullptr)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

// The width the dialog may take: its screen's, less its frame (before the
// dialog is shown the frame is not known yet: a window manager's border is
// allowed for).
int ScreenWidth(const QWidget& dialog)
{
    const QScreen* screen = dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QWIDGETSIZE_MAX;
    constexpr int kUnknownFrame = 16;
    const int measured = dialog.frameGeometry().width() - dialog.geometry().width();
    return std::max(1, screen->availableGeometry().width() - (measured > 0 ? measured : kUnknownFrame));
}

// The side bar lists the places with their icons; Qt gives it a fixed share
// of the dialog whatever its texts are.
void WidenSideBar(QFileDialog& dialog)
{
    auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (sideBar == nullptr || splitter == nullptr || splitter->count() < 2 || sideBar->model() == nullptr)
        return;
    const QFontMetrics metrics(sideBar->font());
    int widest = 0;
    for (int r = 0; r < sideBar->model()->rowCount(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(sideBar->model()->index(r, 0).data().toString()));
    const int icon = sideBar->iconSize().width() > 0 ? sideBar->iconSize().width()
                                                     : sideBar->style()->pixelMetric(QStyle::PM_ListViewIconSize);
    const int needed = widest + icon + metrics.horizontalAdvance(QStringLiteral("MMMM")) + sideBar->frameWidth() * 2 +
                       sideBar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QList<int> sizes = splitter->sizes();
    const int shortBy = needed - sizes.value(0);
    if (shortBy <= 0)
        return;
    // The dialog grows by what the side bar lacks, the file list keeping its
    // width, but never beyond the screen: there the list gives way.
    sizes[0] = needed;
    dialog.resize(std::min(dialog.width() + shortBy, ScreenWidth(dialog)), dialog.height());
    splitter->setSizes(sizes);
}

} // namespace

void PrepareFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setProxyModel(new JapaneseFileList(&dialog));
    // Qt's column widths fit its own short texts; the Japanese kind and the
    // full date would be cut to "フ…ー" and "2026/1…".
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QFontMetrics metrics(list->font());
        const int margin = metrics.horizontalAdvance(QStringLiteral("MM"));
        QHeaderView* header = list->header();
        header->resizeSection(kSizeColumn, metrics.horizontalAdvance(QStringLiteral("999,999 KB")) + margin);
        header->resizeSection(kKindColumn, metrics.horizontalAdvance(QStringLiteral("ファイル フォルダー")) + margin);
        header->resizeSection(kDateColumn, metrics.horizontalAdvance(QStringLiteral("2026/12/31 23:59")) + margin);
        header->resizeSection(0, std::max(header->sectionSize(0), metrics.horizontalAdvance(QStringLiteral("M")) * 24));
        dialog.resize(std::min(std::max(dialog.width(), header->length() + 160), ScreenWidth(dialog)), dialog.height());
    }
    WidenSideBar(dialog);
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return Choose(parent, caption, start, filter, QFileDialog::AcceptOpen);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return Choose(parent, caption, start, filter, QFileDialog::AcceptSave);
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter)
{
    return Choose(parent, caption, start, filter, QFileDialog::AcceptOpen, selectedFilter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter)
{
    return Choose(parent, caption, start, filter, QFileDialog::AcceptSave, selectedFilter);
}

QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& start)
{
    QFileDialog dialog(parent, caption, start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString FileSizeText(qint64 bytes)
{
    const qint64 kilobytes = bytes <= 0 ? 0 : (bytes + 1023) / 1024;
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(kilobytes) + QStringLiteral(" KB");
}

QString FileKindText(const QFileInfo& file, const QString& qtKind)
{
    if (file.isDir())
        return QStringLiteral("ファイル フォルダー");
    // Qt names a kind it does not know "unknown" (the comment of the
    // default kind) or by its bare type; a Japanese desktop names it by the
    // file's ending.
    const QString unknown = QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream")).comment();
    if (qtKind.isEmpty() || qtKind == unknown || qtKind.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0 ||
        qtKind.contains(QLatin1Char('/'))) {
        const QString ending = file.suffix().toUpper();
        return ending.isEmpty() ? QStringLiteral("ファイル") : ending + QStringLiteral(" ファイル");
    }
    return qtKind;
}

QString FileDateText(const QDateTime& modified)
{
    return modified.isValid() ? modified.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm")) : QString();
}

QString WithWorkbookSuffix(QString file)
{
    if (!file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        file += QStringLiteral(".xlsx");
    }
    return file;
}

} // namespace tarvek::forms
