#include "platform/desktop_scale_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace vorda {

namespace {

constexpr int kBaseDpi = 96;
constexpr int kLargeFontDpi = 120;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A positive finite number, the whole text of it.
std::optional<double> PositiveNumber(std::string_view s) {
  s = Trim(s);
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value) || value <= 0)
    return std::nullopt;
  return value;
}

std::optional<int> PositiveWhole(std::string_view s) {
  s = Trim(s);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || value <= 0) return std::nullopt;
  return value;
}

// A scale of D / 96 split into the whole factor and the look of what is left.
// A hair below a whole number (1.9999 from a rounded list) counts as it; no
// screen is scaled by more than kMaxFactor, whatever a variable says.
constexpr double kMaxFactor = 64;
int WholeFactor(double scale) { return static_cast<int>(std::clamp(std::floor(scale + 1e-6), 1.0, kMaxFactor)); }
bool LeftIsLarge(double scale, int factor) { return scale / factor > 1.0 + 1e-6; }

struct ScreenFactor {
  std::string name;  // empty: by the screens' order
  double value = 1;
};

// "1.5;2" or "eDP-1=1.5;HDMI-1=1" as Qt reads the list; nullopt when an entry
// is not a positive number.
std::optional<std::vector<ScreenFactor>> ScreenFactors(std::string_view list) {
  std::vector<ScreenFactor> out;
  while (!list.empty()) {
    const auto semi = list.find(';');
    const std::string_view entry = Trim(list.substr(0, semi));
    list = semi == std::string_view::npos ? std::string_view() : list.substr(semi + 1);
    if (entry.empty()) continue;
    ScreenFactor f;
    std::string_view number = entry;
    if (const auto eq = entry.find('='); eq != std::string_view::npos) {
      f.name = std::string(Trim(entry.substr(0, eq)));
      number = entry.substr(eq + 1);
    }
    const auto value = PositiveNumber(number);
    if (!value) return std::nullopt;
    f.value = *value;
    out.push_back(std::move(f));
  }
  return out;
}

std::string FirstName(std::string_view platforms) {
  const auto end = platforms.find_first_of(";:");
  return std::string(Trim(platforms.substr(0, end)));
}

}  // namespace

ScaleChoice ChooseDesktopScale(const ScaleEnvironment& env, int desktop_dpi) {
  ScaleChoice choice;
  // Scaling switched off by the user: nothing is multiplied, nothing to make whole.
  if (env.EnableScaling && Trim(*env.EnableScaling) == "0") return choice;

  const std::optional<double> global = env.ScaleFactor ? PositiveNumber(*env.ScaleFactor) : std::nullopt;
  const double g = global.value_or(1.0);
  const std::optional<int> font_dpi = env.FontDpi ? PositiveWhole(*env.FontDpi) : std::nullopt;
  const int dpi = font_dpi.value_or(desktop_dpi);
  auto& out = choice.Environment;

  const auto screens = env.ScreenScaleFactors ? ScreenFactors(*env.ScreenScaleFactors) : std::nullopt;
  if (screens && !screens->empty()) {
    // A factor given per screen replaces what the dots per inch would give
    // (as in Qt); the global factor multiplies it. Each screen gets its whole
    // part; the look is the larger one when any screen has more left.
    std::string list;
    for (const ScreenFactor& s : *screens) {
      const double scale = g * s.value;
      const int f = WholeFactor(scale);
      choice.LargeFonts = choice.LargeFonts || LeftIsLarge(scale, f);
      if (&s == &screens->front()) choice.Factor = f;
      if (!list.empty()) list += ';';
      if (!s.name.empty()) list += s.name + '=';
      list += std::to_string(f);
    }
    out["QT_SCREEN_SCALE_FACTORS"] = list;
    out["QT_SCALE_FACTOR"] = std::nullopt;
  } else {
    if (dpi <= 0) {
      // The desktop's dots per inch are not known before the application:
      // only the user's own factor is made whole.
      choice.Factor = WholeFactor(g);
      if (global && static_cast<double>(choice.Factor) != *global)
        out["QT_SCALE_FACTOR"] = std::to_string(choice.Factor);
      return choice;
    }
    const double scale = g * dpi / kBaseDpi;
    choice.Factor = WholeFactor(scale);
    choice.LargeFonts = LeftIsLarge(scale, choice.Factor);
    if (choice.Factor != 1 || env.ScaleFactor) out["QT_SCALE_FACTOR"] = std::to_string(choice.Factor);
  }
  out["QT_FONT_DPI"] = std::to_string(choice.LargeFonts ? kLargeFontDpi : kBaseDpi);
  if (env.RoundingPolicy) out["QT_SCALE_FACTOR_ROUNDING_POLICY"] = std::nullopt;
  if (env.UsePhysicalDpi) out["QT_USE_PHYSICAL_DPI"] = std::nullopt;
  return choice;
}

int XftDpiFromResources(std::string_view resources) {
  constexpr std::string_view kKey = "Xft.dpi:";
  int dpi = 0;
  while (!resources.empty()) {
    const auto nl = resources.find('\n');
    const std::string_view line = resources.substr(0, nl);
    resources = nl == std::string_view::npos ? std::string_view() : resources.substr(nl + 1);
    if (line.substr(0, kKey.size()) != kKey) continue;
    // The last line of the name wins, as the resource manager merges them.
    dpi = PositiveWhole(line.substr(kKey.size())).value_or(0);
  }
  return dpi;
}

std::string PlatformName(std::string_view argument_platform, std::string_view qt_qpa_platform,
                         std::string_view display, std::string_view wayland_display,
                         std::string_view session_type) {
  if (!Trim(argument_platform).empty()) return FirstName(argument_platform);
  if (!Trim(qt_qpa_platform).empty()) return FirstName(qt_qpa_platform);
  if (session_type == "wayland" && !wayland_display.empty()) return "wayland";
  if (!display.empty()) return "xcb";
  return {};
}

}  // namespace vorda
