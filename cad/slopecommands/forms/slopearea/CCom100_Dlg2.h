#pragma once
// "新規の現場": the name of a new site and, when the user browses to one, an
// existing slope block file whose blocks the opener then reads; browsing
// also fills in the site name the file holds. The site name is taken as
// typed, trimmed; one the block file cannot hold (a character CP932 lacks)
// is refused and the dialog stays open.

#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace tarvek::cad::slope {

// The filter of the browse box.
inline constexpr const char* kSlopeBlockFileFilter = "法面ﾌｧｲﾙ (*.txn);;ﾃｷｽﾄﾌｧｲﾙ (*.txt);;全てのﾌｧｲﾙ (*)";

class CCom100_Dlg2 : public QDialog {
    Q_OBJECT
public:
    // The file-open box: the chosen full path, empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    explicit CCom100_Dlg2(QWidget* parent = nullptr);
    ~CCom100_Dlg2() override;

    // After OK. An empty path: a new, empty set of blocks.
    QString GetFilePath() const { return filePath_; }
    QString GetFileName() const { return fileName_; }
    QString GetSiteName() const { return siteName_; }

    // The site name of a slope block file: the rest of its first line whose
    // first word is exactly "GBNAME", trimmed (a name with blanks is read
    // whole). Nothing when no such line is there or the file cannot be read.
    static std::optional<QString> ReadSiteName(const QString& path);

    void accept() override;
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    void SetMessage(SlopeAreaMessage message) { message_ = std::move(message); }

    QLineEdit* SiteField() const { return site_; }
    QLineEdit* PathField() const { return path_; }
    QPushButton* BrowseButton() const { return browse_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void Browse();

    QString filePath_;
    QString fileName_;
    QString siteName_;
    QLineEdit* site_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    FileChooser chooser_;
    SlopeAreaMessage message_ = DefaultSlopeAreaMessage();
};

} // namespace tarvek::cad::slope
