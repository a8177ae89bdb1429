#pragma once
// Where the program's windows stand when they are shown: at the place their
// own rules give (centred on the main window, or from the ini file), moved just
// enough to lie wholly inside the available area of their screen, the window
// manager's frame counted (platform/screen_fit.h).
#include <QPoint>

class QWidget;

namespace vorda {

// Moves `window` (a top-level window) so that its frame's top-left corner is at
// `wanted`, or as near as it can be while the window lies on a screen. The frame
// counted is the window's own once the window manager has put one around it,
// before that the last one seen around a window of the program (none for a
// frameless window). When the window is next shown and the window manager has
// framed it, it is fitted once more with its real frame.
void PlaceOnScreen(QWidget& window, QPoint wanted);

// Centres `self` on `main`: main's top plus half the difference of the two
// heights, likewise with the widths (both measured with their frames); then
// keeps it on the screen as PlaceOnScreen does. Does nothing without a main
// window.
void CentreOnMainWindow(QWidget* self, const QWidget* main);

// Shows `window` over the others and gives it the keys: what a command that
// opens a dialog does.
void ShowInFront(QWidget& window);

// Forgets the last frame seen (for tests: each starts as the program does).
void ResetWindowPlacement();

}  // namespace vorda
