#pragma once
// The four safety-factor sets of SeinouAnzen.ini, one at a time. In its
// editing mode (the main menu) every set can be changed and OK saves all
// four; in its bulk-assignment mode (the settings dialog's "参考値") nothing
// can be changed and "一括代入" copies the shown set into the caller's
// factors.

#include "reaction/engine/SafetyFactorDialog.h"
#include "reaction/engine/basIniFile.h"

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <string>

class QComboBox;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::reaction {
class CDataGammaKeisuu;
}

namespace tarvek::reaction::forms {

class DlgAnzenKeisuu : public QDialog {
    Q_OBJECT
public:
    // Mode -1 edits; any other value assigns into `gamma` (which the editing
    // mode never touches). -1 after OK or "一括代入", 0 otherwise. A file
    // that exists but cannot be read is told and the dialog not opened.
    static std::int16_t ShowForm(QWidget* parent, const std::filesystem::path& dataFolder, MessageSink& sink,
                                 std::int16_t mode, const std::string& frameMaterial, CDataGammaKeisuu* gamma);

    // Reads the sets (creating a missing file); VbError for an unreadable one.
    DlgAnzenKeisuu(const std::filesystem::path& dataFolder, MessageSink& sink, std::int16_t mode,
                   const std::string& frameMaterial, CDataGammaKeisuu* gamma, QWidget* parent = nullptr);

    std::int16_t Result() const noexcept { return result_; }

private:
    void CmbSyutten_Click(int index);
    void OKButton_Click();
    void SprdAnzenKeisuu_Change(int col, int row);
    void SprdAnzenKeisuu_KeyDown(int key);
    void showSet(const anzenkeisuu::ShownSet& shown);
    anzenkeisuu::CellValues screen() const;
    void lockGrid();

    basIniFile file_;
    MessageSink& sink_;
    anzenkeisuu::DlgAnzenKeisuuModel model_;
    std::string frameMaterial_;
    CDataGammaKeisuu* gamma_;
    std::int16_t result_ = 0;
    bool loading_ = true;

    QComboBox* source_ = nullptr;
    widgets::SpreadGrid* grid_ = nullptr;
    widgets::TextBox* comment_ = nullptr;
};

} // namespace tarvek::reaction::forms
