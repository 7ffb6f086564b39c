/*
 * Holds one document and one view of it, and turns the host's calls into work on the two. Drawing
 * members pass through a guard to the document; mouse and scroll members change the view, bring
 * the scroll bars into line and ask the surface for a paint. Loading reads a file into separate
 * data and swaps it into the document only when the read succeeds, while saving picks a writer by
 * extension. Failures take two ways: file errors go through Fail() to the last-failure text and
 * the message sink, and exceptions caught by the guards are noted in refusals_. Surface and sink
 * may both be absent.
 */
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"

#include "cad/drawingcontrol/engine/DrawingDwg.h"
#include "cad/drawingcontrol/engine/DrawingDxf.h"
#include "cad/drawingcontrol/engine/DrawingSxf.h"

#include "platform/cadhost/engine/DvxFile.h"

#include "common/AtomicFile.h"
#include "common/TvFileUtil.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

namespace tarvek::cad {

namespace {

// Stands in for the reason when what was thrown is not a std::exception and so has no what() to
// quote.
constexpr const char* ctrlUnknownError = "原因不明のエラー";

// The members never throw: what an entity or the view refuses leaves the
// drawing as it was and the host's call returns, as the control's hosts
// expect; the refusal is counted and its text kept, so that a host can tell
// its user that the drawing it built is not whole.
template <class F> void ctrlGuard(ControlRefusals& refusals, F&& f) noexcept
{
    try {
        f();
    } catch (const std::exception& e) {
        // Note() must not throw here: the function is noexcept, so an exception leaving a handler
        // would end the process.
        refusals.Note(e.what());
    } catch (...) {
        refusals.Note(ctrlUnknownError);
    }
}

// The guard for members that answer a value: f's result, or fallback once f has thrown. Callers
// name R themselves, because a plain 0 or -1 would otherwise make it int.
template <class R, class F> R ctrlGuardValue(ControlRefusals& refusals, R fallback, F&& f) noexcept
{
    try {
        return f();
    } catch (const std::exception& e) {
        refusals.Note(e.what());
    } catch (...) {
        refusals.Note(ctrlUnknownError);
    }
    return fallback;
}

// The file-name part of a path (either separator).
std::string ctrlFileName(const std::string& path)
{
    // The last of either separator counts, so "a\b/c.dxf" gives "c.dxf". A path ending in a
    // separator gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The extension of the file-name part, lower case, without the dot; "" when
// the name has no dot.
std::string ctrlExtension(const std::string& path)
{
    // The folders are cut off first, so that a dot in a folder name, as in "a.b/plan", is not
    // taken for the start of an extension.
    std::string ext = TvFileUtil::GetFileExt(ctrlFileName(path));
    // Only the letters A to Z are changed, whatever the locale, so "DXF" and "Dxf" both become
    // "dxf".
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ext;
}

// The refusal of a kind this control does not read or write; empty for the
// kinds it does.
std::string ctrlRefusal(const std::string& ext, const std::string& path)
{
    // The comparison needs the lower-case form that ctrlExtension() returns. The list must agree
    // with the branches of LoadChecked() and SaveChecked(): their last else treats whatever is
    // left as DXF, so a kind added only here would be read and written as DXF.
    if (ext == "dvx" || ext == "dxf" || ext == "dwg" || ext == "sfc" || ext == "p21") {
        return {};
    }
    return "対応していないファイル形式です: " + ctrlFileName(path);
}

} // namespace

// Both pointers are filled here, and the members below only replace them with new objects, so
// Document() and View() dereference them without a test.
Ct_dr5gen6Ctrl::Ct_dr5gen6Ctrl() : document_(std::make_unique<CZelWinDoc>()), view_(std::make_unique<CViewInfo>())
{
    // A window not yet shown has no client area: the view starts at zoom 1
    // on the sheet's centre, and the first paint gives it its size.
    view_->SetClientSize(0, 0);
    view_->InitZoom();
}

Ct_dr5gen6Ctrl::~Ct_dr5gen6Ctrl() = default;

// Null is accepted, since each use below tests surface_ first. The pointer is kept as given, so
// the surface must outlive its use here or be replaced by null before it goes.
void Ct_dr5gen6Ctrl::SetSurface(ControlSurface* surface) noexcept
{
    surface_ = surface;
}

void Ct_dr5gen6Ctrl::SetMessageSink(MessageSink* sink) noexcept
{
    sink_ = sink;
}

void Ct_dr5gen6Ctrl::SetDwgExchange(DwgExchange exchange)
{
    dwgExchange_ = std::move(exchange);
}

// Returns a reference to the member itself, so the text changes under the caller at the next
// Fail(); copy it to keep it.
const std::string& Ct_dr5gen6Ctrl::LastFailure() const noexcept
{
    return lastFailure_;
}

// The reference ends when DeleteAll() or Initialize() puts a new document in place, so fetch it
// again after those. A file load keeps the document object and replaces only the data inside it.
CZelWinDoc& Ct_dr5gen6Ctrl::Document() noexcept
{
    return *document_;
}

const CZelWinDoc& Ct_dr5gen6Ctrl::Document() const noexcept
{
    return *document_;
}

CViewInfo& Ct_dr5gen6Ctrl::View() noexcept
{
    return *view_;
}

const CViewInfo& Ct_dr5gen6Ctrl::View() const noexcept
{
    return *view_;
}

bool Ct_dr5gen6Ctrl::ClientBorder() const noexcept
{
    return clientBorder_;
}

void Ct_dr5gen6Ctrl::SetClientBorder(bool on) noexcept
{
    clientBorder_ = on;
}

bool Ct_dr5gen6Ctrl::StaticBorder() const noexcept
{
    return staticBorder_;
}

void Ct_dr5gen6Ctrl::SetStaticBorder(bool on) noexcept
{
    staticBorder_ = on;
}

std::uint32_t Ct_dr5gen6Ctrl::BackColor() const noexcept
{
    return backColor_;
}

void Ct_dr5gen6Ctrl::SetBackColor(std::uint32_t colour) noexcept
{
    backColor_ = colour;
}

int Ct_dr5gen6Ctrl::ColorType() const noexcept
{
    return colorType_;
}

int Ct_dr5gen6Ctrl::MouseWheelMode() const noexcept
{
    return mouseWheel_;
}

bool Ct_dr5gen6Ctrl::IsPanning() const noexcept
{
    return panning_;
}

int Ct_dr5gen6Ctrl::ScrollX() const noexcept
{
    return scrollX_;
}

int Ct_dr5gen6Ctrl::ScrollY() const noexcept
{
    return scrollY_;
}

// Finds a pen for whatever number an entity carries. A negative number counts as 0, so -3 asks for
// entry 0; a number without an entry falls back to entry 0 as well. Colour type 1 picks the print
// pen, other values the display pen.
LinePen Ct_dr5gen6Ctrl::PenOf(int lineType) const
{
    const CLTypeArray& table = document_->Data().lineTypes;
    const CLineType2* type = table.GetLtype(lineType < 0 ? 0 : lineType);
    if (type == nullptr) {
        type = table.GetLtype(0);
    }
    // The table has no entry 0 either, so a default-made line type supplies the pen and the caller
    // still gets one.
    if (type == nullptr) {
        const CLineType2 fresh;
        return colorType_ == 1 ? fresh.GetPrintPen() : fresh.GetDispPen();
    }
    return colorType_ == 1 ? type->GetPrintPen() : type->GetDispPen();
}

// --- the view ------------------------------------------------------------------

void Ct_dr5gen6Ctrl::Invalidate(bool erase)
{
    if (surface_ != nullptr) {
        surface_->Invalidate(erase);
    }
}

// Brings the view up to date with the paper and the window. Mode 3 also zooms to the figures; the
// other value used here, 0, does no zooming, which is why painting and scrolling pass it.
void Ct_dr5gen6Ctrl::SizeView(int mode)
{
    // Set again at each call, because SetPaperInfo(), a file load or a new document may have
    // changed the paper since the last one.
    view_->SetPaper(document_->CurrentPaper());
    if (surface_ != nullptr) {
        view_->SetClientSize(surface_->ClientWidth(), surface_->ClientHeight());
    } else {
        view_->SetClientSize(0, 0);
    }
    if (mode == 3) {
        // With no bounding box to fit, the zoom stays as it is.
        if (const auto box = document_->Data().Manage().GetStrokeList().GetMinMax()) {
            view_->ZoomModelArea(box->start, box->end);
        }
    }
    scrollRanges_ = view_->GetScrollRanges();
}

// Carries the view's state to the scroll bars, never the other way: the position is read back from
// the view, stored, shown as thumbs, and a paint without erasing follows. Call it after the origin
// has been changed.
void Ct_dr5gen6Ctrl::SyncScroll()
{
    SizeView(0);
    const ScrollPosition position = view_->GetScrollPosition();
    scrollX_ = position.x;
    scrollY_ = position.y;
    if (surface_ != nullptr) {
        surface_->SetScrollPositions(scrollX_, scrollY_, true);
    }
    Invalidate(false);
}

// Run ahead of a paint so that the view has the window's present size; this is also where a view
// made without a client area first gets one.
void Ct_dr5gen6Ctrl::PrepareViewForPaint()
{
    ctrlGuard(refusals_, [&] {
        SizeView(0);
        view_->SetDcType(0);
    });
}

void Ct_dr5gen6Ctrl::OnMouseWheel(int delta, int x, int y)
{
    if (mouseWheel_ == 0) {
        return;
    }
    ctrlGuard(refusals_, [&] {
        // The factor grows with the wheel movement: a delta of 120 gives 0.12 + 1.008 = 1.128 and
        // enlarges, -120 gives 0.888 and shrinks. The two are not exact inverses; one of each
        // leaves about 1.0017 times the former zoom.
        const double factor = delta * 0.001 + 1.008;
        view_->Zoom(factor, CDPoint(x + 4.0, y + 4.0));
        Invalidate(false);
    });
}

// Mode 0 of the mouse wheel switches the scroll bars off too. Line codes move by a quarter of the
// view's range and page codes by half of it, while thumb codes set a position directly. It may
// throw; OnHScroll() and OnVScroll() supply the guard.
void Ct_dr5gen6Ctrl::Scroll(bool horizontal, ScrollCode code, int position)
{
    if (mouseWheel_ == 0) {
        return;
    }
    const CDPoint ranges = view_->GetScrollRanges();
    const double range = horizontal ? ranges.x : ranges.y;
    double step = 0.0;
    switch (code) {
    case ScrollCode::LineUp:
        step = -range / 4.0;
        break;
    case ScrollCode::LineDown:
        step = range / 4.0;
        break;
    case ScrollCode::PageUp:
        step = -range / 2.0;
        break;
    case ScrollCode::PageDown:
        step = range / 2.0;
        break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
        // Only the dragged axis gets the position; kKeepScroll is passed for the other. No paint
        // is asked for during the drag: that comes with EndScroll, through SyncScroll().
        if (horizontal) {
            view_->SetScrollPosition(position, CViewInfo::kKeepScroll);
        } else {
            view_->SetScrollPosition(CViewInfo::kKeepScroll, position);
        }
        return;
    case ScrollCode::EndScroll:
        SyncScroll();
        return;
    case ScrollCode::Top:
    case ScrollCode::Bottom:
        return;
    }
    // Only the line and page steps get this far; the other codes have returned above.
    if (surface_ != nullptr) {
        surface_->ReleaseMouseCapture();
    }
    CDPoint origin = view_->GetOrigin();
    // Up on the vertical bar shows more of the top: the paper's y grows
    // upwards.
    if (horizontal) {
        // With a range of 40, LineUp makes step -10: the horizontal bar lowers origin.x by 10, the
        // vertical one raises origin.y by 10.
        origin.x += step;
    } else {
        origin.y -= step;
    }
    view_->SetOrigin(origin);
    SyncScroll();
}

void Ct_dr5gen6Ctrl::OnHScroll(ScrollCode code, int position)
{
    ctrlGuard(refusals_, [&] { Scroll(true, code, position); });
}

void Ct_dr5gen6Ctrl::OnVScroll(ScrollCode code, int position)
{
    ctrlGuard(refusals_, [&] { Scroll(false, code, position); });
}

// Starts a pan by keeping the pressed pixel and the origin of that moment, which OnMouseMove()
// needs unchanged until the button is released. Panning does not look at the wheel mode, so it
// works in mode 0 too.
void Ct_dr5gen6Ctrl::OnMiddleButtonDown(int x, int y)
{
    panning_ = true;
    panStartX_ = x;
    panStartY_ = y;
    panStartOrigin_ = view_->GetOrigin();
}

void Ct_dr5gen6Ctrl::OnMouseMove(int x, int y)
{
    if (!panning_) {
        return;
    }
    ctrlGuard(refusals_, [&] {
        // The pressed pixel is converted afresh at each move, through the same view as the current
        // one, so that both points are measured alike.
        const CDPoint start = view_->ViewToPap(CDPoint(panStartX_, panStartY_));
        const CDPoint now = view_->ViewToPap(CDPoint(x, y));
        // The shift is added to the origin kept at the press, not to the present one, which would
        // count earlier moves again. If the press lies at paper x 50 and the cursor at 47, the
        // origin goes 3 to the right of where it was at the press.
        view_->SetOrigin(panStartOrigin_ + (start - now));
        SyncScroll();
    });
}

void Ct_dr5gen6Ctrl::OnMiddleButtonUp()
{
    // Cleared before the surface is called, so that the pan is over even if releasing the capture
    // throws.
    panning_ = false;
    if (surface_ != nullptr) {
        ctrlGuard(refusals_, [&] { surface_->ReleaseMouseCapture(); });
    }
}

// Fits the view to the figures and puts both thumbs at 0, whatever position the view itself would
// report; the next SyncScroll() replaces them with the view's own.
void Ct_dr5gen6Ctrl::ResetView()
{
    ctrlGuard(refusals_, [&] {
        SizeView(3);
        scrollX_ = 0;
        scrollY_ = 0;
        if (surface_ != nullptr) {
            surface_->SetScrollPositions(0, 0, true);
        }
        Invalidate(false);
    });
}

// The same fit as ResetView(), but the scroll positions are left alone and the paint erases the
// background first.
void Ct_dr5gen6Ctrl::ZoomSizeInit()
{
    ctrlGuard(refusals_, [&] {
        SizeView(3);
        Invalidate(true);
    });
}

void Ct_dr5gen6Ctrl::UpdateView()
{
    ctrlGuard(refusals_, [&] { Invalidate(true); });
}

// 0 turns off wheel zoom and scroll bars, and other values turn them on. Only 1 also sets up the
// bars, with 0 in the middle of their range, and only on the surface present now, so SetSurface()
// has to come first.
void Ct_dr5gen6Ctrl::SetMouseWheel(std::int32_t mode)
{
    mouseWheel_ = mode;
    if (mode == 1 && surface_ != nullptr) {
        ctrlGuard(refusals_, [&] {
            surface_->SetScrollRanges(-1000, 1000);
            surface_->SetScrollPositions(0, 0, true);
        });
    }
}

// Read by PenOf() at each call, so it takes effect with the next paint; none is asked for here.
void Ct_dr5gen6Ctrl::SetUseColorType(std::int16_t type)
{
    colorType_ = type;
}

void Ct_dr5gen6Ctrl::AboutBox()
{
    if (surface_ != nullptr) {
        ctrlGuard(refusals_, [&] { surface_->ShowAboutBox(); });
    }
}

void Ct_dr5gen6Ctrl::Print(std::int16_t, std::int16_t) {}

std::int16_t Ct_dr5gen6Ctrl::FileOpen(const std::string&)
{
    return 0;
}

// Replaces the document and the view, then fits the new view to the window. Surface, sink,
// borders, colours and wheel mode keep their values. ResetView() stands outside the guard because
// it has its own, and so runs even when making the new objects failed.
void Ct_dr5gen6Ctrl::Initialize()
{
    ctrlGuard(refusals_, [&] {
        document_ = std::make_unique<CZelWinDoc>();
        view_ = std::make_unique<CViewInfo>();
        view_->SetClientSize(0, 0);
        view_->InitZoom();
    });
    ResetView();
}

// The whole document object is replaced, so layer names, line types and other settings the host
// made in it go along with the figures. The new one is built before the old is dropped, so a
// failure keeps the old. The view keeps its zoom, and UpdateView() is needed to show the change.
void Ct_dr5gen6Ctrl::DeleteAll()
{
    ctrlGuard(refusals_, [&] { document_ = std::make_unique<CZelWinDoc>(); });
}

// --- files -----------------------------------------------------------------------

void Ct_dr5gen6Ctrl::Fail(std::string text)
{
    // Stored before it is told, so that a sink which asks for LastFailure() already finds the new
    // text.
    lastFailure_ = std::move(text);
    Tell(lastFailure_);
}

// An exception from the sink is dropped here; otherwise it would reach the guard in LoadFile() or
// SaveFile() and turn a finished load or save into the answer 0. Without a sink, text given to
// Tell() alone is lost, while Fail() has kept its own.
void Ct_dr5gen6Ctrl::Tell(const std::string& text)
{
    if (sink_ != nullptr) {
        try {
            sink_->Tell(text);
        } catch (...) {
        }
    }
}

// Answers 1 for a file read and 0 for a failure already reported through Fail(), except for the
// SXF kinds, which LoadSxf() answers in its own way. The kind is checked first, so a refused
// extension leaves the disk and the drawing untouched.
std::int16_t Ct_dr5gen6Ctrl::LoadChecked(const std::string& path)
{
    const std::string ext = ctrlExtension(path);
    if (std::string refusal = ctrlRefusal(ext, path); !refusal.empty()) {
        Fail(std::move(refusal));
        return 0;
    }
    // A save killed in this folder leaves a hidden file (a large .p21's is
    // as large as the drawing) that only a save would otherwise remove; a
    // host that only ever opens would keep it for ever.
    AtomicFile::removeAbandonedBeside(path);
    if (ext == "sfc" || ext == "p21") {
        return LoadSxf(path);
    }
    // The new drawing is built apart from the open one, which the DWG and DXF readers are also
    // given, so the open one must stay whole until ReplaceData().
    std::unique_ptr<DrawingData> loaded;
    int refused = 0;
    try {
        if (ext == "dvx") {
            loaded = ReadDvxFile(path);
        } else if (ext == "dwg") {
            loaded = LoadDrawingDwg(path, document_->Data(), static_cast<double>(document_->PropScale()), dwgExchange_,
                                    nullptr, &refused);
        } else {
            loaded =
                LoadDrawingDxf(path, document_->Data(), static_cast<double>(document_->PropScale()), nullptr, &refused);
        }
    } catch (const std::exception& e) {
        Fail(std::string("ファイルを読み込めませんでした: ") + e.what());
        return 0;
    } catch (...) {
        Fail(std::string("ファイルを読み込めませんでした: ") + ctrlUnknownError);
        return 0;
    }
    // A reader may also come back with nothing and without throwing; that counts as a failure, so
    // that ReplaceData() is not handed a null here.
    if (!loaded) {
        Fail(std::string("ファイルを読み込めませんでした: ") + path);
        return 0;
    }
    document_->ReplaceData(std::move(loaded));
    Succeed();
    // Goes through Tell() and not Fail(), so lastFailure_ is not set by it. The count comes from
    // the DWG and DXF readers; for .dvx it stays 0.
    if (refused > 0) {
        // Read, but not whole: the user is told, and the file counts as read.
        Tell(ctrlFileName(path) + " の図形 " + std::to_string(refused) + " 個は読み込めませんでした。");
    }
    return 1;
}

std::int16_t Ct_dr5gen6Ctrl::LoadSxf(const std::string& path)
{
    // An SXF read answers 1 whether it read the file or not, as the hosts
    // of the control expect; a file that does not read is told with the
    // reader's place and reason, and the drawing open before stays.
    constexpr const char* kSxfReadFailure = "ファイルを読み込めませんでした。(-1)";
    std::unique_ptr<DrawingData> loaded;
    try {
        loaded = LoadDrawingSxf(path, document_->Data(), document_->PropScale());
    } catch (const std::exception& e) {
        // Fail() is the sign of an unread file here, as the return value does not show it.
        Fail(std::string(kSxfReadFailure) + "\n" + e.what());
        return 1;
    } catch (...) {
        Fail(std::string(kSxfReadFailure) + "\n" + ctrlFileName(path) + ": " + ctrlUnknownError);
        return 1;
    }
    document_->ReplaceData(std::move(loaded));
    Succeed();
    return 1;
}

std::int16_t Ct_dr5gen6Ctrl::LoadFile(const std::string& path)
{
    // Catches what LoadChecked() throws outside its own try blocks, for instance from
    // ReplaceData(). The answer is then 0, even for SXF, and the reason is in refusals_, not in
    // lastFailure_.
    const std::int16_t result = ctrlGuardValue<std::int16_t>(refusals_, 0, [&] { return LoadChecked(path); });
    // Asked for after a failed load as well. The zoom is not fitted to the new drawing;
    // ResetView() or ZoomSizeInit() does that.
    ctrlGuard(refusals_, [&] { Invalidate(true); });
    return result;
}

std::int16_t Ct_dr5gen6Ctrl::SaveChecked(const std::string& path)
{
    const std::string ext = ctrlExtension(path);
    if (std::string refusal = ctrlRefusal(ext, path); !refusal.empty()) {
        Fail(std::move(refusal));
        return 0;
    }
    // Filled only by the SXF and DWG writers, and empty when they have nothing to add.
    std::string notice;
    try {
        if (ext == "dvx") {
            WriteDvxFile(document_->Data(), path);
        } else if (ext == "sfc" || ext == "p21") {
            notice = SaveDrawingSxf(document_->Data(), path);
        } else if (ext == "dwg") {
            // The release of output kind 1 (2007), as for every .dwg.
            notice =
                SaveDrawingDwg(document_->Data(), static_cast<double>(document_->PropScale()), 1, path, dwgExchange_);
        } else {
            // Only "dxf" can arrive here, because ctrlRefusal() has turned away the kinds without
            // a branch.
            SaveDrawingDxf(document_->Data(), static_cast<double>(document_->PropScale()), 5, path);
        }
    } catch (const std::exception& e) {
        Fail(std::string("保存に失敗しました: ") + e.what());
        return 0;
    } catch (...) {
        Fail(std::string("保存に失敗しました: ") + ctrlUnknownError);
        return 0;
    }
    Succeed();
    if (!notice.empty()) {
        // Saved, but its pictures did not all go beside it, or the DWG is of
        // another release than asked: the user is told, and the file counts
        // as saved.
        Tell(notice);
    }
    return 1;
}

// Exceptions that escape SaveChecked() become 0. Unlike LoadFile(), it asks for no paint.
std::int16_t Ct_dr5gen6Ctrl::SaveFile(const std::string& path)
{
    return ctrlGuardValue<std::int16_t>(refusals_, 0, [&] { return SaveChecked(path); });
}

// --- members the document answers ------------------------------------------------

void Ct_dr5gen6Ctrl::AddPoint(double x, double y)
{
    // This and the members below hand their work to the document and ask for no paint, so a host
    // calls UpdateView() when it has finished drawing. Where nothing is returned, a refusal shows
    // only in refusals_.
    ctrlGuard(refusals_, [&] { document_->AddPoint(x, y); });
}

void Ct_dr5gen6Ctrl::EntryShape()
{
    ctrlGuard(refusals_, [&] { document_->EntryShape(); });
}

void Ct_dr5gen6Ctrl::CreateLine()
{
    ctrlGuard(refusals_, [&] { document_->CreateLine(); });
}

void Ct_dr5gen6Ctrl::SetPaperInfo(std::int16_t size, std::int16_t byTable, double third, double width, double height)
{
    ctrlGuard(refusals_, [&] { document_->SetPaperInfo(size, byTable, third, width, height); });
}

void Ct_dr5gen6Ctrl::SetDefaultLineType()
{
    ctrlGuard(refusals_, [&] { document_->SetDefaultLineType(); });
}

void Ct_dr5gen6Ctrl::InitLineType()
{
    ctrlGuard(refusals_, [&] { document_->InitLineType(); });
}

void Ct_dr5gen6Ctrl::SetLayerName(std::int16_t layer, const std::string& name, const std::string& exportName)
{
    ctrlGuard(refusals_, [&] { document_->SetLayerName(layer, name, exportName); });
}

void Ct_dr5gen6Ctrl::SetPropScale(std::int16_t scale)
{
    // Passed on without a guard, so the document's setter must not throw; the same goes for the
    // other SetProp members. The scale is later handed to the DXF and DWG readers and writers and
    // to the SXF reader.
    document_->SetPropScale(scale);
}

void Ct_dr5gen6Ctrl::SetPropLineType(std::int16_t lineType)
{
    document_->SetPropLineType(lineType);
}

void Ct_dr5gen6Ctrl::SetPropLayer(std::int16_t layer)
{
    document_->SetPropLayer(layer);
}

void Ct_dr5gen6Ctrl::SetPropGroup(std::int16_t group)
{
    document_->SetPropGroup(group);
}

void Ct_dr5gen6Ctrl::CreateCircle(double cx, double cy, double r)
{
    ctrlGuard(refusals_, [&] { document_->CreateCircle(cx, cy, r); });
}

void Ct_dr5gen6Ctrl::CreateArc(double cx, double cy, double r, double start, double end)
{
    ctrlGuard(refusals_, [&] { document_->CreateArc(cx, cy, r, start, end); });
}

void Ct_dr5gen6Ctrl::CreateEllipseCs(double cx, double cy, double rotation, double radius1, double radius2)
{
    ctrlGuard(refusals_, [&] { document_->CreateEllipseCs(cx, cy, rotation, radius1, radius2); });
}

void Ct_dr5gen6Ctrl::CreateEllipseOp(double cx, double cy, double rotation, double start, double end, double radius1,
                                     double radius2)
{
    ctrlGuard(refusals_, [&] { document_->CreateEllipseOp(cx, cy, rotation, start, end, radius1, radius2); });
}

void Ct_dr5gen6Ctrl::CreateSplineSc()
{
    ctrlGuard(refusals_, [&] { document_->CreateSplineSc(); });
}

void Ct_dr5gen6Ctrl::CreateSplineOp()
{
    ctrlGuard(refusals_, [&] { document_->CreateSplineOp(); });
}

void Ct_dr5gen6Ctrl::CreateCrossHatch(std::int16_t kind, double first, double second, double third)
{
    ctrlGuard(refusals_, [&] { document_->CreateCrossHatch(kind, first, second, third); });
}

void Ct_dr5gen6Ctrl::CreatePatternHatch(const std::string& pattern)
{
    ctrlGuard(refusals_, [&] { document_->CreatePatternHatch(pattern); });
}

void Ct_dr5gen6Ctrl::CreateArrow(const std::string& text, double m1, double m2, double m3)
{
    ctrlGuard(refusals_, [&] { document_->CreateArrow(text, m1, m2, m3); });
}

void Ct_dr5gen6Ctrl::CreateSizeLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                    double y4, std::int16_t a, std::int16_t b)
{
    ctrlGuard(refusals_, [&] { document_->CreateSizeLine(x1, y1, x2, y2, x3, y3, x4, y4, a, b); });
}

void Ct_dr5gen6Ctrl::SetCoordSpacifyOnthePaper()
{
    document_->SetCoordSpacifyOnthePaper();
}

void Ct_dr5gen6Ctrl::SetCoordSpacifyRealscale(std::int16_t inMetres, double paperX, double paperY, double realX,
                                              double realY)
{
    ctrlGuard(refusals_, [&] { document_->SetCoordSpacifyRealscale(inMetres, paperX, paperY, realX, realY); });
}

std::int16_t Ct_dr5gen6Ctrl::AddLineType(const std::string& name, std::int16_t pattern, std::int16_t width,
                                         std::int32_t printColour, std::int32_t displayColour)
{
    // The fallback is -1 because 0 is a line type number in its own right, the one PenOf() falls
    // back to. The document's number must fit in 16 bits to survive the cast.
    return ctrlGuardValue<std::int16_t>(refusals_, -1, [&] {
        return static_cast<std::int16_t>(document_->AddLineType(name, pattern, width, printColour, displayColour));
    });
}

void Ct_dr5gen6Ctrl::CreateText(const std::string& text, double x, double y, double height, double width, double third,
                                double angle, std::int16_t code)
{
    ctrlGuard(refusals_, [&] { document_->CreateText(text, x, y, height, width, third, angle, code); });
}

std::int16_t Ct_dr5gen6Ctrl::QueryShape(std::int32_t index, QueryRecord* record)
{
    // An exception also answers 0, so a host can tell it from the document's own 0 only by
    // refusals_.
    return ctrlGuardValue<std::int16_t>(
        refusals_, 0, [&] { return static_cast<std::int16_t>(document_->QueryShape(index, record)); });
}

void Ct_dr5gen6Ctrl::EndQueryShape(QueryRecord* record)
{
    ctrlGuard(refusals_, [&] { document_->EndQueryShape(record); });
}

std::int32_t Ct_dr5gen6Ctrl::PreQueryShape(QueryRecord* record, std::int16_t type, const std::string& layerName)
{
    return ctrlGuardValue<std::int32_t>(refusals_, 0,
                                        [&] { return document_->PreQueryShape(record, type, layerName); });
}

std::string Ct_dr5gen6Ctrl::GetLayerInfo(std::int16_t layer, std::int32_t* count)
{
    // Has its own handler because a failure must also set the caller's count to 0, so that no
    // stale number is read beside the empty text. Unlike the guards, it leaves no note in
    // refusals_.
    try {
        return document_->GetLayerInfo(layer, count);
    } catch (...) {
        if (count != nullptr) {
            *count = 0;
        }
        return {};
    }
}

void Ct_dr5gen6Ctrl::SetSizeLineExt(std::int16_t style, std::int16_t automaticText, const std::string& text,
                                    std::int16_t automaticPosition, double x, std::int16_t y)
{
    ctrlGuard(refusals_, [&] { document_->SetSizeLineExt(style, automaticText, text, automaticPosition, x, y); });
}

void Ct_dr5gen6Ctrl::SetDependLinetypeId(std::int16_t layer, std::int16_t lineType)
{
    ctrlGuard(refusals_, [&] { document_->SetDependLinetypeId(layer, lineType); });
}

void Ct_dr5gen6Ctrl::CreateSizeLine2(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                     double y4, std::int16_t a, std::int16_t b, std::int16_t flags, double extensionA,
                                     double extensionB, double markSize, double storedValue, double textHeight)
{
    ctrlGuard(refusals_, [&] {
        document_->CreateSizeLine2(x1, y1, x2, y2, x3, y3, x4, y4, a, b, flags, extensionA, extensionB, markSize,
                                   storedValue, textHeight);
    });
}

void Ct_dr5gen6Ctrl::CreateArrow2(const std::string& text, double m1, double m2, double m3, double m4)
{
    ctrlGuard(refusals_, [&] { document_->CreateArrow2(text, m1, m2, m3, m4); });
}

double Ct_dr5gen6Ctrl::GetFieldOrignX()
{
    // Unguarded like the SetProp members, so the document's getter must not throw.
    return document_->GetFieldOrignX();
}

double Ct_dr5gen6Ctrl::GetFieldOrignY()
{
    return document_->GetFieldOrignY();
}

void Ct_dr5gen6Ctrl::SetFillColor(std::int32_t colour)
{
    document_->SetFillColor(colour);
}

void Ct_dr5gen6Ctrl::CreateImageObj(const std::string& file)
{
    ctrlGuard(refusals_, [&] { document_->CreateImageObj(file); });
}

void Ct_dr5gen6Ctrl::CreateImageObj2(const std::string& file, double left, double right, double bottom, double top)
{
    ctrlGuard(refusals_, [&] { document_->CreateImageObj2(file, left, right, bottom, top); });
}

void Ct_dr5gen6Ctrl::SetSenSyakudo(double a, double b, double c, double d)
{
    ctrlGuard(refusals_, [&] { document_->SetSenSyakudo(a, b, c, d); });
}

void Ct_dr5gen6Ctrl::SetDXFColorKind(std::int16_t kind)
{
    ctrlGuard(refusals_, [&] { document_->SetDXFColorKind(kind); });
}

void Ct_dr5gen6Ctrl::CreateArrow3(const std::string& text, double m1, double m2, double m3, double m4,
                                  std::int16_t kind, std::int16_t, double)
{
    ctrlGuard(refusals_, [&] { document_->CreateArrow3(text, m1, m2, m3, m4, kind); });
}

std::int16_t Ct_dr5gen6Ctrl::AddLineType2(const std::string& name, std::int16_t pattern, std::int16_t width,
                                          double widthMm, std::int32_t printColour, std::int32_t displayColour,
                                          std::int16_t count, const double* segments)
{
    // Fails with -1 as AddLineType() does. The caller must make count and segments agree: the
    // guard catches exceptions, not a read past the end of the array.
    return ctrlGuardValue<std::int16_t>(refusals_, -1, [&] {
        return static_cast<std::int16_t>(
            document_->AddLineType2(name, pattern, width, widthMm, printColour, displayColour, count, segments));
    });
}

void Ct_dr5gen6Ctrl::CreateSizeAngle(double cx, double cy, double x1, double y1, double x2, double y2, double ax,
                                     double ay, double bx, double by, std::int16_t, std::int16_t b)
{
    ctrlGuard(refusals_, [&] { document_->CreateSizeAngle(cx, cy, x1, y1, x2, y2, ax, ay, bx, by, b); });
}

void Ct_dr5gen6Ctrl::CreateSizeAngle2(double cx, double cy, double x1, double y1, double x2, double y2, double ax,
                                      double ay, double bx, double by, std::int16_t, std::int16_t b,
                                      std::int16_t automaticText, const std::string& text, double textSize)
{
    ctrlGuard(refusals_, [&] {
        document_->CreateSizeAngle2(cx, cy, x1, y1, x2, y2, ax, ay, bx, by, b, automaticText, text, textSize);
    });
}

} // namespace tarvek::cad
