#pragma once
// Where a workbook of the results windows goes: the name chosen in a save
// dialog (empty: cancelled), the private temporary folder the writer builds
// it in, and the desktop's program that opens the finished file. Left
// empty, the save dialog, the system's temporary folder and the desktop are
// used.

#include <QString>

#include <filesystem>
#include <functional>

class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::results {

struct WorkbookOutput {
    std::function<QString(QWidget* parent, const QString& proposedName)> chooseFile;
    std::filesystem::path scratchFolder;
    std::function<void(const QString& file)> openFile;
};

// `output` with every empty part filled by its default: the save dialog for
// .xlsx files, the system's temporary folder, the desktop's program (a
// file it cannot open is said through `sink`).
WorkbookOutput WithDefaults(WorkbookOutput output, MessageSink& sink);

} // namespace tarvek::results
