/*
 * Keeps the settings of one dialog opening and redraws the whole drawing after a change. The
 * constructor fills in defaults, recognises the strata and reserves a temporary file; the setters
 * then store one value and call compose, which hands everything to ComposeDrawing and reports its
 * notices. EditTitle only stores, so a typed title reaches the drawing with the next composition.
 * The target, section, state, flag and message sink are references to the caller's objects and
 * must outlive the session.
 */
#include "main/cadlink/export/CadExportSession.h"

#include "main/cadlink/export/CadExportSettings.h"
#include "main/section/engine/StrataRecognition.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tarvek::cadlink {

std::filesystem::path MakeCadTemporaryDrawing(const std::filesystem::path& folder)
{
    if (folder.empty())
        return {};
    // The 4 passed to mkstemps below is the length of ".dvx"; the two must change together,
    // because the X's have to stand directly before that suffix.
    std::string pattern = (folder / "tmpdr5-XXXXXX.dvx").string();
    // mkstemps writes the generated name into its argument, so it needs a writable buffer that
    // ends in a null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0)
        return {};
    ::close(fd);
    // Closing leaves the empty file on disk, which keeps the name taken until the session's
    // destructor removes it.
    return std::filesystem::path(name.data());
}

CadExportSession::CadExportSession(CadExportSessionInput in) : in_(std::move(in))
{
    settings_.PaperIndex = kCadDefaultPaperIndex;
    settings_.ScaleIndex = kCadDefaultScaleIndex;
    settings_.LayerChecks = DefaultCadLayerOutput();
    in_.State.CadLayerOutput = settings_.LayerChecks;
    settings_.Title = in_.State.CadExportTitle;
    settings_.DatumLevel = GetLowestElevation(in_.Section);
    settings_.SoilTableRight = false;
    // The strata the window shows, for a composition with the ground layer
    // off.
    section::StrataRecognition strata =
        section::RecogniseStrata(in_.Section, section::StrataBottom(in_.Section.SectionDrawRange));
    // With a notice strata_ stays empty and its count 0.
    if (!strata.Notice) {
        strata_.Polygons = std::move(strata.Polygons);
        strata_.Count = strata.DrawnPolygonCount;
    }
    temporaryFile_ = MakeCadTemporaryDrawing(in_.TemporaryFolder);
}

CadExportSession::~CadExportSession()
{
    if (!temporaryFile_.empty()) {
        // The overload with an error code reports a failed removal there instead of throwing,
        // which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove(temporaryFile_, ignored);
    }
}

void CadExportSession::sayOnce(const Message& message)
{
    // The text alone is the key: insert answers true only the first time that text comes.
    if (said_.insert(message.text).second)
        in_.Messages.show(message);
}

void CadExportSession::compose(bool initialise, bool zoom)
{
    settings_.Initialise = initialise;
    settings_.Zoom = zoom;
    settings_.Title = in_.State.CadExportTitle;
    CadComposeInput input{in_.Target,        temporaryFile_.empty() ? nullptr : in_.Preview,
                          in_.Section,       strata_,
                          in_.State,         in_.CadExportActive,
                          in_.RequiredForce, in_.RedrawResult,
                          temporaryFile_};
    // ComposeDrawing gets no preview in this case, so the old picture is cleared here.
    if (temporaryFile_.empty() && in_.Preview != nullptr) {
        // No temporary drawing: the preview cannot be given the new drawing.
        if (initialise)
            in_.Preview->Initialize();
        else
            in_.Preview->DeleteAll();
    }
    const CadComposeOutcome outcome = ComposeDrawing(input, settings_);
    if (outcome.StrataNotice)
        sayOnce(*outcome.StrataNotice);
    if (outcome.PreviewFailed || (temporaryFile_.empty() && in_.Preview != nullptr))
        sayOnce(Message{std::string(kCadPreviewFailed), "", MessageIcon::Exclamation});
}

void CadExportSession::Open()
{
    compose(true, true);
}

void CadExportSession::SetPaper(int index)
{
    if (index < 0 || index >= kCadPaperCount)
        return;
    settings_.PaperIndex = index;
    compose(false, true);
}

void CadExportSession::SetScale(int index)
{
    if (index < 0 || index >= kCadScaleCount)
        return;
    settings_.ScaleIndex = index;
    compose(false, true);
}

void CadExportSession::EditTitle(const std::string& title)
{
    in_.State.CadExportTitle = title;
}

void CadExportSession::TitleDone()
{
    compose(false, false);
}

void CadExportSession::SetDatum(double value)
{
    settings_.DatumLevel = value;
    compose(false, false);
}

void CadExportSession::SetAutoDatum(bool on)
{
    autoDatum_ = on;
    // Switching off keeps the current level; only switching on computes it again.
    if (on)
        settings_.DatumLevel = GetLowestElevation(in_.Section);
    compose(false, false);
}

void CadExportSession::SetSoilTableRight(bool right)
{
    settings_.SoilTableRight = right;
    compose(false, false);
}

void CadExportSession::SetLayerCheck(int layer, bool on)
{
    if (layer < 0 || layer >= kCadLayerCount)
        return;
    settings_.LayerChecks[static_cast<std::size_t>(layer)] = on ? 1 : 0;
    compose(false, false);
}

void CadExportSession::SetAllLayerChecks(bool on)
{
    settings_.LayerChecks.fill(on ? 1 : 0);
    compose(false, false);
}

std::string CadExportSession::Save(const std::string& chosen, int kindIndex)
{
    // Picks up a title that was edited but not yet composed, so the file holds the current
    // settings.
    compose(false, false);
    const std::string file = CadSaveFileName(chosen, kindIndex);
    // SaveFile answers non-zero for success.
    if (in_.Target.SaveFile(file) != 0) {
        in_.Messages.show(Message{std::string(kCadSaveDone), "", MessageIcon::Information});
        return file;
    }
    std::string text(kCadSaveFailed);
    // An empty std::function throws when called, hence the test first.
    const std::string reason = in_.TargetFailure ? in_.TargetFailure() : std::string();
    if (!reason.empty())
        text += "\n" + reason;
    in_.Messages.show(Message{text, "", MessageIcon::Exclamation});
    return {};
}

} // namespace tarvek::cadlink
