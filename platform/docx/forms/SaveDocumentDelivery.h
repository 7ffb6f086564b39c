#pragma once
// How a finished document reaches the user on the desktop: a save dialog
// asks for the file (a cancelled dialog is a cancel of the whole output),
// the document is saved atomically (a failed save leaves any earlier file as
// it was and is handed back with its reason for the caller to say), and the saved file is opened with
// the desktop's program for .docx files.

#include "common/MessageSink.h"
#include "platform/docx/WordOutput.h"

#include <QString>

#include <functional>

class QWidget;

namespace tarvek::docx::forms {

class SaveDocumentDelivery : public DocumentDelivery {
public:
    // What reaches the desktop; tests replace both so that no dialog shows
    // and nothing starts.
    struct Desktop {
        // The chosen file, or an empty text for a cancel. Default: the save
        // dialog, starting at `proposed`.
        std::function<QString(QWidget* owner, const QString& proposed)> chooseFile;
        // True when the desktop opened the file. Default: the desktop's
        // program for the file's kind.
        std::function<bool(const QString& file)> openFile;
    };

    SaveDocumentDelivery(QWidget* owner, MessageSink& sink, Desktop desktop = {});

    bool CanDeliver() const override;
    std::string UnavailableText() const override;
    Result Deliver(std::string_view package, const std::string& suggestedName) override;

    // The folder the dialog starts in; afterwards the folder last saved to.
    void SetFolder(const QString& folder) { folder_ = folder; }
    const QString& Folder() const { return folder_; }

private:
    QWidget* owner_;
    MessageSink* sink_;
    Desktop desktop_;
    QString folder_;
};

} // namespace tarvek::docx::forms
