#pragma once
// How the desktop's scale becomes the program's, worked out before the
// application exists (plain rules; platform/qt/desktop_scale applies them).
//
// The sheet and the map are drawn pixel by pixel, so Qt may scale the windows
// by whole factors only. The desktop's dots per inch D (Xft.dpi as the desktop
// sets it, times a QT_SCALE_FACTOR) is split into a whole factor f = floor(D /
// 96), at least 1, and what is left, r = D / f. Every window then looks as it
// does at 96 dots per inch when r is 96 (or less), and as it does at 120 (the
// smaller sheet font of large-font screens) when r is above 96, every pixel
// made f by f: 144 and 168 look as 120 does, 240 as 120 doubled, 192 as 96
// doubled.
//
// Qt is asked for exactly that through its environment, which it reads while
// the application is made: QT_SCALE_FACTOR = f (or per screen in
// QT_SCREEN_SCALE_FACTORS when the user gave that list), QT_FONT_DPI = 96 or 120
// (the dots per inch Qt's fonts and styles are sized by; its own factor of 1 or
// 1.25 floors to 1), and no rounding policy or physical dots per inch of the
// user's that would undo the floor. The user's own values go back into the
// environment once the application is made, so that programs started from ours
// (the help file's viewer) get them.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorda {

// Qt's scaling variables as the user's environment holds them (nullopt: not set).
struct ScaleEnvironment {
  std::optional<std::string> ScaleFactor;         // QT_SCALE_FACTOR
  std::optional<std::string> ScreenScaleFactors;  // QT_SCREEN_SCALE_FACTORS
  std::optional<std::string> FontDpi;             // QT_FONT_DPI
  std::optional<std::string> RoundingPolicy;      // QT_SCALE_FACTOR_ROUNDING_POLICY
  std::optional<std::string> UsePhysicalDpi;      // QT_USE_PHYSICAL_DPI
  std::optional<std::string> EnableScaling;       // QT_ENABLE_HIGHDPI_SCALING
};

struct ScaleChoice {
  int Factor = 1;           // the whole factor of the first screen
  bool LargeFonts = false;  // what is left is above 96: the 120 look
  // The variables to set for the application (nullopt: to remove); empty when
  // the environment is left as it is.
  std::map<std::string, std::optional<std::string>> Environment;
};

// `desktop_dpi`: the dots per inch the platform will report for its screens
// (Xft.dpi under X), 0 when it can't be known before the application exists;
// then only the user's factors are made whole.
ScaleChoice ChooseDesktopScale(const ScaleEnvironment& env, int desktop_dpi);

// Xft.dpi from the X resources (the root window's RESOURCE_MANAGER text), read
// as Qt reads it: a whole number on a line "Xft.dpi:" followed by blanks; 0
// when there is none.
int XftDpiFromResources(std::string_view resources);

// The name of the platform Qt will start on, whose way of reading the desktop's
// dots per inch is then followed: "-platform" on the command line, else
// QT_QPA_PLATFORM (its first name, without options), else "wayland" in a Wayland
// session, else "xcb" where an X display is named, else empty.
std::string PlatformName(std::string_view argument_platform, std::string_view qt_qpa_platform,
                         std::string_view display, std::string_view wayland_display,
                         std::string_view session_type);

}  // namespace vorda
