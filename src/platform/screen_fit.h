#pragma once
// Where a window opens: wholly inside the available area of a screen (the area
// without the desktop's panels), moved no more than that needs.
#include <span>

namespace vorda {

struct ScreenRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Contains(int x, int y) const { return x >= Left && y >= Top && x < Left + Width && y < Top + Height; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenAreas {
  ScreenRect Geometry;   // the whole screen
  ScreenRect Available;  // what windows may cover
};

// The window manager's frame around a window's own area.
struct FrameMargins {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct WindowSpot {
  int Left = 0, Top = 0;  // the frame's top-left corner
  friend bool operator==(const WindowSpot&, const WindowSpot&) = default;
};

// Where a window whose frame's top-left corner is wanted at `wanted` opens:
// its screen is the one that holds that corner (the nearest one when none
// does, the first of equals); the frame, `width` x `height` inside `frame`, is
// moved just enough to lie inside that screen's available area. A window
// larger than the area in a direction starts at the area's start there, so
// that its top-left corner (and its caption) stays on the screen. Without
// screens the wanted place stands.
WindowSpot FitOnScreen(WindowSpot wanted, int width, int height, FrameMargins frame,
                       std::span<const ScreenAreas> screens);

}  // namespace vorda
