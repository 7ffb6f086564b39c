/*
 * Stands between the main window's close event and the window itself. The event filter calls
 * MayClose, which hands the plan's library to AnchorPlanSession::ConfirmDropPlan with this object
 * as the view that answers its questions. The answers come from message boxes and a file dialog
 * behind virtual methods. If the session refuses, the event is swallowed and the window never sees
 * it.
 */
#include "cad/slopecommands/forms/anchorplan/AnchorPlanExitGuard.h"

#include "cad/slopecommands/forms/anchorplan/CCom120_Dlg.h"

#include "common/forms/FileDialogs.h"

#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>

namespace tarvek::cad::slope::forms {
namespace {

QString planExitText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

AnchorPlanExitGuard::AnchorPlanExitGuard(QWidget* window, HostView& host, LibraryLookup library)
    : QObject(window), window_(window), host_(host), library_(std::move(library))
{
    if (window)
        window->installEventFilter(this);
}

bool AnchorPlanExitGuard::MayClose()
{
    // Without a lookup or a library there is no plan to lose, so the window may close.
    AnchorPlanLibrary* library = library_ ? library_() : nullptr;
    if (!library)
        return true;
    std::vector<std::string> messages;
    const bool may = AnchorPlanSession::ConfirmDropPlan(*library, host_, *this, messages);
    // Messages are gathered during the call and shown even when closing is allowed.
    for (const std::string& message : messages)
        ShowMessage(planExitText(message));
    return may;
}

bool AnchorPlanExitGuard::eventFilter(QObject* watched, QEvent* event)
{
    // The order matters: MayClose can open boxes, so it runs only for this window's close event.
    if (watched == window_ && event->type() == QEvent::Close && !MayClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Shows no box and counts as a refusal, as does AskYesNo.
bool AnchorPlanExitGuard::AskOkCancel(const std::string&)
{
    return false;
}

bool AnchorPlanExitGuard::AskYesNo(const std::string&, const std::string&)
{
    return false;
}

PlanAnswer AnchorPlanExitGuard::AskYesNoCancel(const std::string& text)
{
    return AskUnsaved(planExitText(text));
}

std::optional<std::string> AnchorPlanExitGuard::ChooseSaveFile(const std::string& defaultName)
{
    const QString path = ChooseSavePath(planExitText(defaultName));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray bytes = path.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

PlanAnswer AnchorPlanExitGuard::AskUnsaved(const QString& text)
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(window_, QString(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return PlanAnswer::Yes;
    if (answer == QMessageBox::No)
        return PlanAnswer::No;
    // Closing the box without a choice also lands here and keeps the program open.
    return PlanAnswer::Cancel;
}

QString AnchorPlanExitGuard::ChooseSavePath(const QString& defaultName)
{
    QString path = tarvek::forms::GetSaveFileName(window_, QStringLiteral("名前を付けて保存"), defaultName,
                                                  CCom120_Dlg::DakFilter());
    // Adds the extension only where none was typed: "plan" becomes "plan.dak", while "plan.txt"
    // stays.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".dak");
    return path;
}

void AnchorPlanExitGuard::ShowMessage(const QString& text)
{
    QMessageBox::warning(window_, QString(), text);
}

} // namespace tarvek::cad::slope::forms
