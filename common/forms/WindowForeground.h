#pragma once
// Bringing one of our own windows to the front with the focus (after a
// report has been written, when a client program asks for the window).
// The desktop does not let a program raise another program's windows
// (focus-stealing prevention), so only ours are raised.

class QWidget;

namespace tarvek::forms {

// The top window of `window`: shown again when minimised, raised and
// activated.
void ForceForeground(QWidget& window);

} // namespace tarvek::forms
