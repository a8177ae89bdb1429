#include "platform/screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace vorda {

namespace {

// The squared distance from a point to the nearest pixel of a rectangle.
std::int64_t DistanceSquared(const ScreenRect& r, int x, int y) {
  const auto outside = [](std::int64_t v, std::int64_t from, std::int64_t to) -> std::int64_t {
    if (v < from) return from - v;
    if (v > to) return v - to;
    return 0;
  };
  const std::int64_t dx = outside(x, r.Left, std::int64_t{r.Left} + std::max(r.Width, 1) - 1);
  const std::int64_t dy = outside(y, r.Top, std::int64_t{r.Top} + std::max(r.Height, 1) - 1);
  return dx * dx + dy * dy;
}

// The start of a span of `size` inside [from, from + room): moved just enough,
// and at `from` when it does not fit.
int Fit(int start, int size, int from, int room) {
  const std::int64_t last = std::int64_t{from} + room - size;
  return static_cast<int>(std::max<std::int64_t>(from, std::min<std::int64_t>(start, last)));
}

}  // namespace

WindowSpot FitOnScreen(WindowSpot wanted, int width, int height, FrameMargins frame,
                       std::span<const ScreenAreas> screens) {
  if (screens.empty()) return wanted;
  const ScreenAreas* chosen = &screens.front();
  std::int64_t best = -1;
  for (const ScreenAreas& s : screens) {
    const std::int64_t d = DistanceSquared(s.Geometry, wanted.Left, wanted.Top);
    if (best < 0 || d < best) {
      best = d;
      chosen = &s;
    }
  }
  const ScreenRect& area = chosen->Available;
  const int frame_width = width + frame.Left + frame.Right;
  const int frame_height = height + frame.Top + frame.Bottom;
  return {Fit(wanted.Left, frame_width, area.Left, area.Width), Fit(wanted.Top, frame_height, area.Top, area.Height)};
}

}  // namespace vorda
