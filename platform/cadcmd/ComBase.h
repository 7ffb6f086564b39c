#pragma once
// The command base every drawing command derives from. The host constructs a
// command, drives it through the virtual operations below (in this slot
// order, which the command libraries were built against) and destroys it;
// the command keeps the state of its current input cycle here.
//
// Coordinates: world forms take paper millimetres (the host converts the
// cursor when the pre-conversion flag is 1), device forms take window pixels.

#include "platform/cadcmd/SizeInput.h"
#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Stroke.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad {

class HostView;
class CObjManage;

// A cursor position in window pixels.
struct DevicePoint {
    int x = 0;
    int y = 0;
    bool operator==(const DevicePoint&) const = default;
};

class CComBase {
public:
    CComBase() = default;
    // Closes the value-input window the command still holds.
    virtual ~CComBase();
    CComBase(const CComBase&) = delete;
    CComBase& operator=(const CComBase&) = delete;

    // --- the input cycle's state ------------------------------------------------
    int GetCT() const noexcept { return counter_; }
    void SetCT(int n) noexcept { counter_ = n; }
    void AddCT() noexcept { ++counter_; }
    // Never below 0.
    void DecCT() noexcept
    {
        if (counter_ > 0)
            --counter_;
    }
    int GetEnough() const noexcept { return enough_; }
    void SetEnough() noexcept { enough_ = 1; }
    void ReSetEnough() noexcept { enough_ = 0; }
    // 0 nothing of the rubber band on screen, 1 drawn, 2 erase only.
    int GetMoveStat() const noexcept { return moveStat_; }
    void SetMoveStat(int n) noexcept { moveStat_ = n; }
    int IsEnAutoSet() const noexcept { return autoSet_; }
    int IsEnPreConv() const noexcept { return preConv_; }
    int MemorizePoint() const noexcept { return memorize_; }
    // 1: the host runs its selection mode and calls SetSelectEnter on the
    // user's confirmation.
    int GetSelectRequest() const noexcept { return selectRequest_; }
    int GetSelectEntered() const noexcept { return selectEntered_; }

    // --- the virtual operations, in slot order ------------------------------------
    virtual unsigned long OnLButtonDown(Canvas& dc, const DevicePoint& p);
    virtual unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p);
    virtual void OnMouseMove(Canvas& dc, const DevicePoint& p);
    virtual void OnMouseMove(Canvas& dc, const CDPoint& p);
    virtual void OnLButtonUp(Canvas& dc, const DevicePoint& p);
    virtual void OnLButtonUp(Canvas& dc, const CDPoint& p);
    // The right-button menu; the base shows none.
    virtual void OnContextMenu(const DevicePoint& p);
    // The entry step: the base, the first step of every command's entry,
    // sets the counter back to 0 and returns null; a command that entered a
    // figure ends with OnEntryStrokeAfter and returns the entity.
    virtual CStroke* OnEntryStroke();
    // The back step: the base withdraws the last point (DecCT).
    virtual void OnBackPoint();
    // Draws the temporary figure again; the base has none.
    virtual void DrawTemp(Canvas& dc);
    // Chosen: the base starts a fresh cycle.
    virtual void OnCommandChoice();
    virtual void OnCommandEnd();
    virtual int IsSetCounter() const;
    virtual int GetSnapClassType() const;
    virtual void OnInputParam(double value);
    virtual int GetEnBack() const;
    virtual void SetSelectEnter();
    // The guide text of the current stage: the text of the counter's number
    // among the ten (the last one past them).
    virtual void GetGuideString(std::string& text) const;
    virtual int IsEntryQuiq() const;
    virtual std::string GetComCaption() const;
    virtual int IsEndTrue() const;

    // Once after the command handed its entities over: ends the cycle (the
    // counter, the enough flag, the rubber band) and tells the host a step
    // of the drawing is complete.
    void OnEntryStrokeAfter();
    // How many entry cycles ended since the command was chosen.
    int EntryCount() const noexcept { return entries_; }

    // --- the host (defined in ComBaseHost.cpp) -------------------------------------
    // The drawing view, or null when no drawing is open; the driver sets it
    // before OnCommandChoice and keeps it while the command runs.
    HostView* GetHostTargetWnd() const noexcept { return host_; }
    void SetHostTargetWnd(HostView* host) noexcept { host_ = host; }
    // The active document's manager; CadError (InvalidArgument) without a
    // view, which the driver never lets happen while the command runs.
    CObjManage& GetManage() const;
    // The cursor the host shows for this command; stored only.
    int GetMouseType() const noexcept { return mouseType_; }
    // The point the host constrains the cursor to when Shift is down.
    const CDPoint& GetShiftOrign() const noexcept { return shiftOrigin_; }
    // A length typed in `unit` as paper millimetres: 0 "原寸 mm" (÷ scale),
    // 1 "原寸 M" (× 1000 ÷ scale), 2 "図上 mm", 3 "図上 M" (× 1000). Scale 0
    // takes the view's drawing scale (property 2; 1 without a view). Another
    // unit, or a negative or non-finite scale, is CadError (InvalidArgument).
    double ConvertCoordinate(double value, int unit, double scale) const;
    // Shows the text as the guide text at once (request 1158); nothing
    // without a view.
    void DispGuideString(const std::string& text) const;
    // The document's selection filter for stroke types 0 to 9, 1 =
    // selectable (the manager keeps the types above 9 as they are). Without a
    // view: all 1, and setting changes nothing.
    std::array<int, 10> GetSnapFilter() const;
    void SetSnapFilter(const std::array<int, 10>& filter) const;
    // A two-point line; the caller owns it.
    static std::unique_ptr<CLine> CreateOneLine(double x1, double y1, double x2, double y2);

protected:
    void SetAutoSet(int flag) noexcept { autoSet_ = flag; }
    void SetPreConv(int flag) noexcept { preConv_ = flag; }
    void SetMemorize(int flag) noexcept { memorize_ = flag; }
    void SetSelectRequest(int flag) noexcept { selectRequest_ = flag; }
    void SetSelectEntered(int flag) noexcept { selectEntered_ = flag; }
    void SetGuide(std::size_t stage, std::string text);
    void SetMouseType(int type) noexcept { mouseType_ = type; }
    void MoveShiftOrign(const CDPoint& p) noexcept { shiftOrigin_ = p; }

    CDPoint lastPoint_;
    // The entity a drawing command is building; the command owns it until
    // it hands it over.
    std::unique_ptr<CStroke> building_;
    // The value-input window, made by the host when the command asks
    // (HostView::CreateSizeInput); closed and freed with the command.
    std::unique_ptr<CSizeInput1> sizeInput_;
    int guideStage_ = 0;
    int auxiliary_ = 0;

private:
    std::array<std::string, 10> guides_{};
    int autoSet_ = 1;
    int preConv_ = 1;
    int memorize_ = 0;
    int counter_ = 0;
    int moveStat_ = 0;
    int enough_ = 0;
    int selectRequest_ = 0;
    int selectEntered_ = 0;
    int entries_ = 0;
    HostView* host_ = nullptr;
    int mouseType_ = 0;
    CDPoint shiftOrigin_;
};

} // namespace tarvek::cad
