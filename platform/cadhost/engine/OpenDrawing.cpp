/*
 * Joins the drawing's data, the driver that runs commands on it, and the window that shows it.
 * Commands call back into this object: entities go to the data's manager, and Changed then marks
 * the drawing modified and asks for a redraw. Requests for the view, dialogs or keyboard pass on
 * to the window, or get a fixed answer or a CadError when there is none. The driver is tied to the
 * data, so it must end before the data is replaced or freed.
 */
#include "platform/cadhost/engine/OpenDrawing.h"

#include "platform/cadcore/CadError.h"

namespace tarvek::cad {

OpenDrawing::OpenDrawing(const CommandRegistry& registry, HostWindow* window)
    : registry_(registry), window_(window), data_(std::make_unique<DrawingData>()),
      driver_(std::make_unique<CommandDriver>(registry_, this))
{
}

OpenDrawing::~OpenDrawing()
{
    // The command may still hold entities of the drawing: it ends first.
    driver_.reset();
}

void OpenDrawing::Replace(std::unique_ptr<DrawingData> data, std::string path)
{
    // Checked before anything is touched, so a null leaves the open drawing and its command as
    // they were.
    if (!data)
        throw CadError(CadError::Kind::InvalidArgument, "OpenDrawing::Replace: no drawing");
    // The running command ends while the old data still exists, and the new driver is made only
    // after the new data is in place.
    driver_->End();
    driver_.reset();
    data_ = std::move(data);
    driver_ = std::make_unique<CommandDriver>(registry_, this);
    path_ = std::move(path);
    modified_ = false;
    reference_ = CDPoint();
    if (window_)
        window_->Invalidate();
}

void OpenDrawing::SetProperty(int n, int value)
{
    if (n < 0 || n >= static_cast<int>(properties_.size()))
        throw CadError(CadError::Kind::InvalidArgument, "OpenDrawing::SetProperty: property " + std::to_string(n));
    // Only the scale is held to a minimum: 0 or -5 is stored as 1, while other properties keep the
    // value given.
    properties_[static_cast<std::size_t>(n)] = n == stroke_property::kScale && value < 1 ? 1 : value;
}

int OpenDrawing::TakeRefusedCount() noexcept
{
    // Reading clears the count, so each refusal is reported once.
    const int n = refused_;
    refused_ = 0;
    return n;
}

void OpenDrawing::Changed()
{
    modified_ = true;
    if (window_)
        window_->Invalidate();
}

void OpenDrawing::RequestEndCommand()
{
    driver_->RequestEnd();
}

CanvasPen OpenDrawing::GetRubberPen()
{
    return window_ ? window_->RubberPen() : CanvasPen{};
}

CViewInfo* OpenDrawing::GetViewInfo()
{
    return window_ ? window_->View() : nullptr;
}

int OpenDrawing::GetCurrentProperty(int n)
{
    // Unlike SetProperty, an index out of range does not throw here but reads as 0.
    if (n < 0 || n >= static_cast<int>(properties_.size()))
        return 0;
    return properties_[static_cast<std::size_t>(n)];
}

void OpenDrawing::AddEntity(std::unique_ptr<CStroke> stroke)
{
    if (!stroke)
        return;
    try {
        data_->Manage().AddTail(std::move(stroke));
    } catch (const CadError&) {
        // A refused entity is counted, not reported to the command, and the drawing is still
        // marked as changed.
        ++refused_;
    }
    Changed();
}

void OpenDrawing::AddEntities(CMyObList& list)
{
    try {
        data_->Manage().AddTailList(list);
    } catch (const CadError&) {
        // The manager takes a list whole or not at all: take what it can
        // one by one, so that one bad entity does not lose the others.
        while (!list.IsEmpty()) {
            // Taking from the front keeps the list's order. Of three entities with a bad second
            // one, the first and third are added and the count rises by one. The entity leaves the
            // list before it is tried, so the loop ends even if all are refused.
            try {
                data_->Manage().AddTail(list.RemoveAt(0));
            } catch (const CadError&) {
                ++refused_;
            }
        }
    }
    Changed();
}

int OpenDrawing::GetPickMode()
{
    return window_ ? window_->PickMode() : pickMode_;
}

void OpenDrawing::NotifyCut(int wParam, int lParam)
{
    if (window_)
        window_->NotifyCut(wParam, lParam);
}

void OpenDrawing::ShowGuideText(const std::string& text)
{
    if (window_)
        window_->ShowGuide(text);
}

int OpenDrawing::ConfirmSave(int)
{
    // The negation covers only the window test: with no window the result is 1 and the save goes
    // ahead.
    return !window_ || window_->ConfirmSave() ? 1 : 0;
}

void OpenDrawing::SetEntityFileVersion(const std::string& version)
{
    data_->settings.SetEntityVersionText(version);
}

void OpenDrawing::TableModified(int flag)
{
    // Marks the drawing modified without a redraw; other flag values change nothing.
    if (flag == 1)
        modified_ = true;
}

void OpenDrawing::AnchorDataModified(int flag)
{
    if (flag == 1)
        modified_ = true;
}

void OpenDrawing::EntitiesImported()
{
    if (window_)
        window_->EntitiesImported();
    Changed();
}

void OpenDrawing::EntryCommand()
{
    driver_->Entry();
}

void OpenDrawing::Command32855()
{
    if (window_)
        window_->Command32855();
}

void OpenDrawing::PaperOriginMoved(CPaperSpec& paper, const CDPoint& before)
{
    // The step is recorded with the position from before the move, which the paper itself may no
    // longer hold.
    driver_->Steps().RecordPaperOrigin(paper, before);
    Changed();
}

void OpenDrawing::RepaintView()
{
    if (window_)
        window_->Invalidate();
}

void OpenDrawing::AfterEntry()
{
    if (window_)
        window_->AfterEntry();
    Changed();
}

void OpenDrawing::Paste()
{
    if (window_)
        window_->Paste();
}

bool OpenDrawing::IsShiftDown()
{
    return window_ && window_->IsShiftDown();
}

bool OpenDrawing::IsMenuEnabled(int commandId)
{
    // Only entry and back depend on the driver's state; any other id gets false.
    if (commandId == kEntryCommandId)
        return driver_->CanEntry();
    if (commandId == kBackCommandId)
        return driver_->CanBack();
    return false;
}

std::unique_ptr<CSizeInput1> OpenDrawing::CreateSizeInput(const std::string& caption)
{
    if (!window_)
        throw CadError(CadError::Kind::InvalidArgument, "数値入力の画面がありません: " + caption);
    return window_->CreateSizeInput(caption);
}

std::unique_ptr<CProgressDlg> OpenDrawing::CreateProgressDlg()
{
    if (!window_)
        throw CadError(CadError::Kind::InvalidArgument, "進行状況の画面がありません。");
    return window_->CreateProgressDlg();
}

int OpenDrawing::RunLoadPart(CLoadPart& chooser)
{
    // With no window the chooser is never run and the command sees a cancel.
    return window_ ? window_->RunLoadPart(chooser) : CLoadPart::kCancel;
}

PartsData OpenDrawing::ReadPartsFile(const std::string& path)
{
    // The reader is a replaceable function and may be unset; it is given the open drawing's
    // settings along with the path.
    if (!partsReader_)
        throw CadError(CadError::Kind::InvalidArgument, "部品ファイルを読み込めません: " + path);
    return partsReader_(path, data_->settings);
}

} // namespace tarvek::cad
