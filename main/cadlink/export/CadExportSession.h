#pragma once
// One opening of the CAD export dialog "CADへ書出し": its settings, the
// composition after each change, the save under a chosen name and the
// temporary drawing the preview is loaded from. The window shows what this
// holds and hands every user action to it.
//
// A composition's notices (the strata rebuild's "地表線が入力されていません。",
// a preview that could not take the drawing) are said once per opening, not
// after every change of a setting.

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"
#include "common/MessageSink.h"
#include "main/cadlink/export/CadExportDrawing.h"
#include "main/cadlink/export/CadExportSettings.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace tarvek::cadlink {

struct CadExportSessionInput {
    cad::Dt_dr5gen6& Target;
    cad::Dt_dr5gen6* Preview = nullptr;
    const section::SlopeSection& Section;
    std::int16_t& CadExportActive; // the case's flag
    float RequiredForce = 0.0f;
    CadExportState& State;
    MessageSink& Messages;
    // The program's private temporary folder.
    std::filesystem::path TemporaryFolder;
    std::function<void(layout::CadOutput&, layout::CadAnnotations&)> RedrawResult;
    // The reason the target gave for its last failed save (the control's
    // LastFailure); empty: none known.
    std::function<std::string()> TargetFailure;
};

class CadExportSession {
public:
    // Makes the opening's settings (defaults; the layer checks and
    // CadLayerOutput reset, the title kept) and the temporary drawing's
    // name; composes nothing yet.
    explicit CadExportSession(CadExportSessionInput in);
    // The temporary drawing goes with the opening.
    ~CadExportSession();
    CadExportSession(const CadExportSession&) = delete;
    CadExportSession& operator=(const CadExportSession&) = delete;

    const CadComposeSettings& Settings() const { return settings_; }
    bool AutoDatum() const { return autoDatum_; }
    bool SoilNoteShown() const { return settings_.LayerChecks[kCadSoilTableLayer] == 1; }
    const std::filesystem::path& TemporaryFile() const { return temporaryFile_; }

    // The first composition (controls initialised, zoomed).
    void Open();
    void SetPaper(int index);
    void SetScale(int index);
    // Every edit of the title; kept for the program's run, no composition.
    void EditTitle(const std::string& title);
    // The title field left.
    void TitleDone();
    void SetDatum(double value);
    // "自動設定": on puts the automatic DL back; either way recomposes.
    void SetAutoDatum(bool on);
    void SetSoilTableRight(bool right);
    void SetLayerCheck(int layer, bool on);
    void SetAllLayerChecks(bool on);

    // "出力" with the name the user chose and the kind of the save dialog:
    // recomposed, then saved under the name with its kind's extension. The
    // outcome is said: "CAD出力が完了しました。" or the failure with the
    // control's reason. Returns the file written, empty when none was.
    std::string Save(const std::string& chosen, int kindIndex);

private:
    void compose(bool initialise, bool zoom);
    void sayOnce(const Message& message);

    CadExportSessionInput in_;
    CadComposeSettings settings_;
    CadStrataPolygons strata_;
    bool autoDatum_ = true;
    std::filesystem::path temporaryFile_;
    std::set<std::string> said_;
};

// A new file of a name no other has in `folder` ("tmpdr5-XXXXXX.dvx"),
// created empty and private; empty path when it cannot be made.
std::filesystem::path MakeCadTemporaryDrawing(const std::filesystem::path& folder);

} // namespace tarvek::cadlink
