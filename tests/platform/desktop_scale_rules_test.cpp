/*
 * Checks three pure functions that decide how the program starts under Qt. ChooseDesktopScale
 * takes the user's scale variables and the desktop's dots per inch, and returns a whole Factor, a
 * LargeFonts choice and the variables to set or clear. XftDpiFromResources reads the dots per inch
 * from X resource text. PlatformName picks the platform Qt will start on. Each test walks a table
 * of cases, and the failure message names the case.
 */
#include "platform/desktop_scale_rules.h"

#include <gtest/gtest.h>

namespace vorda {
namespace {

using Vars = std::map<std::string, std::optional<std::string>>;
// In an expected map, this value marks a variable the choice clears rather than sets.
constexpr auto kUnset = std::nullopt;

// The user's environment from its variables' names and values.
ScaleEnvironment Users(std::initializer_list<std::pair<std::string_view, const char*>> vars) {
  ScaleEnvironment env;
  for (const auto& [name, value] : vars) {
    // Any name not listed above lands in EnableScaling, so the table's "QT_ENABLE_HIGHDPI_SCALING"
    // is stored there.
    auto& slot = name == "QT_SCALE_FACTOR"                   ? env.ScaleFactor
                 : name == "QT_SCREEN_SCALE_FACTORS"         ? env.ScreenScaleFactors
                 : name == "QT_FONT_DPI"                     ? env.FontDpi
                 : name == "QT_SCALE_FACTOR_ROUNDING_POLICY" ? env.RoundingPolicy
                 : name == "QT_USE_PHYSICAL_DPI"             ? env.UsePhysicalDpi
                                                             : env.EnableScaling;
    slot = value;
  }
  return env;
}

// What the desktop asks for, and what Qt is asked for in turn: a whole factor,
// and the dots per inch of the look (96, or 120 when more is left).
TEST(DesktopScaleRules, TheWholeFactorScalesAndWhatIsLeftChoosesTheLook) {
  // The factor is dpi / 96 rounded down, at least 1. Any remainder asks for the 120 look: 144
  // gives 1.5, so factor 1 and large; 240 gives 2.5, so factor 2 and large. 192 gives exactly 2,
  // so not large. 72 is below 96, so factor 1 and not large.
  const struct Case {
    int dpi;
    int factor;
    bool large;
  } cases[] = {
      {96, 1, false}, {120, 1, true}, {144, 1, true}, {168, 1, true}, {192, 2, false},
      {240, 2, true}, {288, 3, false}, {336, 3, true}, {384, 4, false}, {480, 5, false}, {72, 1, false},
  };
  for (const Case& k : cases) {
    const ScaleChoice c = ChooseDesktopScale({}, k.dpi);
    EXPECT_EQ(c.Factor, k.factor) << k.dpi;
    EXPECT_EQ(c.LargeFonts, k.large) << k.dpi;
    // QT_FONT_DPI is always set, and QT_SCALE_FACTOR only when the factor is not 1.
    Vars expected{{"QT_FONT_DPI", k.large ? "120" : "96"}};
    if (k.factor != 1) expected["QT_SCALE_FACTOR"] = std::to_string(k.factor);
    EXPECT_EQ(c.Environment, expected) << k.dpi;
  }
}

// The user's own factors: a fraction is never left for Qt to stretch the sheet
// by; it goes into the look as the desktop's dots per inch would.
TEST(DesktopScaleRules, TheUsersFactorsAreMadeWholeAndTheirFractionsChooseTheLook) {
  // The user's factor multiplies the desktop's. "1.5 at 144" gives 1.5 x 1.5 = 2.25, so factor 2
  // and large. In "screens times global", 2 x 1 and 2 x 1.25 both round down to 2, QT_SCALE_FACTOR
  // is folded into the per-screen list and cleared, and the fraction left makes the look large. A
  // font dpi of 192 stands in for the desktop's 96, so factor 2 and back to 96. At dpi 0 no look
  // is chosen, and no variable is written when the factor is already whole. A huge factor is held
  // at 64. With scaling turned off the factor is 1 and nothing is written.
  const struct Case {
    const char* what;
    ScaleEnvironment env;
    int dpi;
    int factor;
    bool large;
    Vars expected;
  } cases[] = {
      {"1.5 at 96", Users({{"QT_SCALE_FACTOR", "1.5"}}), 96, 1, true, {{"QT_SCALE_FACTOR", "1"}, {"QT_FONT_DPI", "120"}}},
      {"2 at 96", Users({{"QT_SCALE_FACTOR", "2"}}), 96, 2, false, {{"QT_SCALE_FACTOR", "2"}, {"QT_FONT_DPI", "96"}}},
      {"2.5 at 96", Users({{"QT_SCALE_FACTOR", " 2.5 "}}), 96, 2, true, {{"QT_SCALE_FACTOR", "2"}, {"QT_FONT_DPI", "120"}}},
      {"1.5 at 144", Users({{"QT_SCALE_FACTOR", "1.5"}}), 144, 2, true, {{"QT_SCALE_FACTOR", "2"}, {"QT_FONT_DPI", "120"}}},
      {"not a number", Users({{"QT_SCALE_FACTOR", "big"}}), 144, 1, true, {{"QT_SCALE_FACTOR", "1"}, {"QT_FONT_DPI", "120"}}},
      {"screens 1.5", Users({{"QT_SCREEN_SCALE_FACTORS", "1.5"}}), 96, 1, true,
       {{"QT_SCREEN_SCALE_FACTORS", "1"}, {"QT_SCALE_FACTOR", kUnset}, {"QT_FONT_DPI", "120"}}},
      {"named screens", Users({{"QT_SCREEN_SCALE_FACTORS", "eDP-1=2.5;HDMI-1=1;"}}), 240, 2, true,
       {{"QT_SCREEN_SCALE_FACTORS", "eDP-1=2;HDMI-1=1"}, {"QT_SCALE_FACTOR", kUnset}, {"QT_FONT_DPI", "120"}}},
      {"screens times global", Users({{"QT_SCALE_FACTOR", "2"}, {"QT_SCREEN_SCALE_FACTORS", "1;1.25"}}), 96, 2, true,
       {{"QT_SCREEN_SCALE_FACTORS", "2;2"}, {"QT_SCALE_FACTOR", kUnset}, {"QT_FONT_DPI", "120"}}},
      {"font dpi replaces the desktop's", Users({{"QT_FONT_DPI", "192"}}), 96, 2, false,
       {{"QT_SCALE_FACTOR", "2"}, {"QT_FONT_DPI", "96"}}},
      {"rounding undone", Users({{"QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough"}, {"QT_USE_PHYSICAL_DPI", "1"}}), 144, 1, true,
       {{"QT_FONT_DPI", "120"}, {"QT_SCALE_FACTOR_ROUNDING_POLICY", kUnset}, {"QT_USE_PHYSICAL_DPI", kUnset}}},
      {"desktop unknown", Users({{"QT_SCALE_FACTOR", "1.75"}}), 0, 1, false, {{"QT_SCALE_FACTOR", "1"}}},
      {"desktop unknown, whole", Users({{"QT_SCALE_FACTOR", "3"}}), 0, 3, false, {}},
      {"absurdly large", Users({{"QT_SCREEN_SCALE_FACTORS", "DP=8990342055"}}), 96, 64, true,
       {{"QT_SCREEN_SCALE_FACTORS", "DP=64"}, {"QT_SCALE_FACTOR", kUnset}, {"QT_FONT_DPI", "120"}}},
      {"scaling off", Users({{"QT_SCALE_FACTOR", "1.5"}, {"QT_ENABLE_HIGHDPI_SCALING", "0"}}), 144, 1, false, {}},
  };
  for (const Case& k : cases) {
    const ScaleChoice c = ChooseDesktopScale(k.env, k.dpi);
    EXPECT_EQ(c.Factor, k.factor) << k.what;
    EXPECT_EQ(c.LargeFonts, k.large) << k.what;
    EXPECT_EQ(c.Environment, k.expected) << k.what;
  }
}

// When Xft.dpi appears twice, the last value wins. A fractional value, or a name with a leading
// wildcard, gives 0, as does empty text. A trailing carriage return is accepted.
TEST(DesktopScaleRules, XftDpiIsReadFromTheResourcesAsQtReadsIt) {
  const struct {
    std::string_view resources;
    int dpi;
  } cases[] = {
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"Xft.dpi:\t240", 240},
      {"Xft.dpi: 120\r\n", 120},
      {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192},
      {"Xft.dpi:\t144.5\n", 0},
      {"*Xft.dpi:\t144\nXcursor.size:\t24\n", 0},
      {"", 0},
  };
  for (const auto& k : cases) EXPECT_EQ(XftDpiFromResources(k.resources), k.dpi) << k.resources;
}

// The explicit argument wins over the variable. The variable's options after ':' are dropped. In a
// ';' list the first entry is chosen. With no choice given, a wayland display and session pick
// wayland, and a display alone picks xcb. With nothing at all the name is empty.
TEST(DesktopScaleRules, ThePlatformIsTheOneQtWillStartOn) {
  const struct {
    std::string_view argument, qpa, display, wayland, session;
    std::string name;
  } cases[] = {
      {"", "", ":0", "", "x11", "xcb"},
      {"", "offscreen:configfile=/x.json", ":0", "", "", "offscreen"},
      {"", "wayland;xcb", ":0", "wayland-0", "wayland", "wayland"},
      {"xcb", "offscreen", "", "", "", "xcb"},
      {"", "", ":0", "wayland-0", "wayland", "wayland"},
      {"", "", "", "", "", ""},
  };
  for (const auto& k : cases)
    EXPECT_EQ(PlatformName(k.argument, k.qpa, k.display, k.wayland, k.session), k.name) << k.argument << k.qpa;
}

}  // namespace
}  // namespace vorda
