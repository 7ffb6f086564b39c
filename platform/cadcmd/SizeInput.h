#pragma once
// The value-input window a command opens for typed numbers: a small modeless
// window beside the drawing with a number box and a unit list, which the host
// makes (HostView::CreateSizeInput) and the command owns until it ends. A
// number the user types and confirms reaches the command as OnInputParam
// through the driver, already in the unit chosen (GetTanni tells which, for
// ConvertCoordinate).

#include <string>

namespace tarvek::cad {

class CSizeInput1 {
public:
    virtual ~CSizeInput1() = default;

    // The caption in front of the number box ("半径", "長さ", ...).
    virtual void SetValCaption(const std::string& caption) = 0;
    // 1 lets the user pick the unit (ConvertCoordinate's 0 "原寸 mm" to 3
    // "図上 M"); 0 greys the list out, for angles.
    virtual void EnableCombo(int enable) = 0;
    // 0: the window stays open after a value is confirmed (the command hides
    // it when it is done); 1: confirming a value also hides it.
    virtual void ReaveClose(int close) = 0;
    // Puts the value into the box, selected, and the keyboard focus on it.
    virtual void SetFocusValue(double value) = 0;
    // The value shown first, the entity's scale its lengths are read at, and
    // the unit to select (-1 keeps the one selected).
    virtual void SetDefault(double value, double scale, int unit) = 0;
    virtual double GetValue() const = 0;
    // The unit selected, 0 to 3.
    virtual int GetTanni() const = 0;
    // 1153: shows a value while the mouse moves (a length at the drawing
    // scale, or an angle in degrees with scale 0).
    virtual void ShowValue(double value, double scale) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // Destroys the window; the command deletes the object afterwards (its
    // destructor does both).
    virtual void Close() = 0;
};

} // namespace tarvek::cad
