#include "platform/screen_fit.h"

#include <gtest/gtest.h>
#include <vector>

namespace vorda {
namespace {

// One screen of 1600 x 1000 with a panel of 30 along its bottom, one of 800 x
// 500 (a 1600 x 1000 screen at a factor of 2), and two side by side: 1920 x
// 1080 and, to its right, 1280 x 1024 with a panel of 24 along its top.
const std::vector<ScreenAreas> kWide = {{{0, 0, 1600, 1000}, {0, 0, 1600, 970}}};
const std::vector<ScreenAreas> kSmall = {{{0, 0, 800, 500}, {0, 0, 800, 500}}};
const std::vector<ScreenAreas> kTwo = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
                                       {{1920, 0, 1280, 1024}, {1920, 24, 1280, 1000}}};

constexpr FrameMargins kNoFrame{};
constexpr FrameMargins kFrame{1, 20, 1, 5};  // a caption above, a thin border around

// Screens x the place the ini file or the centring gives x the window's size x
// the frame: where the frame's top-left corner comes to stand.
TEST(ScreenFit, AWindowOpensWhollyOnItsScreenMovedJustEnough) {
  const struct Case {
    const char* what;
    const std::vector<ScreenAreas>* screens;
    WindowSpot wanted;
    int width, height;
    FrameMargins frame;
    WindowSpot expected;
  } cases[] = {
      {"inside stays", &kWide, {100, 100}, 680, 565, kFrame, {100, 100}},
      {"at the origin", &kWide, {0, 0}, 520, 434, kNoFrame, {0, 0}},
      {"off the right edge", &kWide, {1482, 10}, 520, 434, kNoFrame, {1080, 10}},
      {"off the right edge, framed", &kWide, {1482, 10}, 520, 434, kFrame, {1078, 10}},
      {"into the panel", &kWide, {10, 900}, 435, 300, kFrame, {10, 645}},
      {"above the top", &kWide, {300, -99}, 400, 700, kFrame, {300, 0}},
      {"left of the left", &kWide, {-40, 50}, 300, 200, kFrame, {0, 50}},
      {"far off, nearest screen", &kWide, {5000, 5000}, 300, 200, kNoFrame, {1300, 770}},
      {"saved at 96, opened at a factor of 2", &kSmall, {740, 0}, 520, 434, kNoFrame, {280, 0}},
      {"taller than the area keeps its top", &kSmall, {50, 40}, 680, 565, kFrame, {50, 0}},
      {"wider and taller keeps its top-left", &kSmall, {200, 200}, 900, 600, kFrame, {0, 0}},
      {"exactly the area", &kSmall, {0, 0}, 798, 475, kFrame, {0, 0}},
      {"one pixel too wide", &kSmall, {0, 0}, 799, 475, kFrame, {0, 0}},
      {"on the second screen", &kTwo, {2000, 100}, 520, 434, kFrame, {2000, 100}},
      {"under the second screen's panel", &kTwo, {2000, 0}, 520, 434, kFrame, {2000, 24}},
      {"off the second screen's right", &kTwo, {3100, 500}, 520, 434, kFrame, {2678, 500}},
      {"below the second, nearest is the second", &kTwo, {2500, 1050}, 300, 200, kNoFrame, {2500, 824}},
      {"between the two stays on the first", &kTwo, {1800, 100}, 520, 434, kNoFrame, {1400, 100}},
      {"no screens: as wanted", nullptr, {-500, 7000}, 100, 100, kFrame, {-500, 7000}},
  };
  for (const Case& k : cases) {
    const std::span<const ScreenAreas> screens =
        k.screens ? std::span<const ScreenAreas>(*k.screens) : std::span<const ScreenAreas>();
    EXPECT_EQ(FitOnScreen(k.wanted, k.width, k.height, k.frame, screens), k.expected) << k.what;
  }
}

}  // namespace
}  // namespace vorda
