// The desktop's scale from any X resources and any scaling variables of the
// user's.
// Input, in parts separated by 1Eh: the X resources (RESOURCE_MANAGER's text),
// then QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI and
// QT_SCALE_FACTOR_ROUNDING_POLICY (an empty part: not set).
// Xft.dpi is a whole number, 0 when there is none; what Qt is asked for is
// never a fraction: a whole factor of at least 1 (per screen too) and font dots
// per inch of 96 or 120; the rounding policy is taken away whenever the
// environment is changed.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/desktop_scale_rules.h"

namespace {

bool WholeAtLeastOne(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size() && v >= 1;
}

std::optional<std::string> Part(std::string_view p) {
  return p.empty() ? std::nullopt : std::optional<std::string>(std::string(p));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorda;
  const auto parts = fuzz::SplitParts(std::string_view(reinterpret_cast<const char*>(data), size), 5);
  const int dpi = XftDpiFromResources(parts[0]);
  FUZZ_CHECK(dpi >= 0);

  ScaleEnvironment env;
  env.ScaleFactor = Part(parts[1]);
  env.ScreenScaleFactors = Part(parts[2]);
  env.FontDpi = Part(parts[3]);
  env.RoundingPolicy = Part(parts[4]);
  const ScaleChoice choice = ChooseDesktopScale(env, dpi);
  FUZZ_CHECK(choice.Factor >= 1);
  for (const auto& [name, value] : choice.Environment) {
    if (name == "QT_SCALE_FACTOR" && value) FUZZ_CHECK(WholeAtLeastOne(*value));
    if (name == "QT_FONT_DPI") FUZZ_CHECK(value && (*value == "96" || *value == "120"));
    if (name == "QT_FONT_DPI") FUZZ_CHECK(*value == (choice.LargeFonts ? "120" : "96"));
    if (name == "QT_SCREEN_SCALE_FACTORS") {
      FUZZ_CHECK(value.has_value());
      std::string_view list = *value;
      while (!list.empty()) {
        const auto semi = list.find(';');
        std::string_view entry = list.substr(0, semi);
        list = semi == std::string_view::npos ? std::string_view() : list.substr(semi + 1);
        if (const auto eq = entry.rfind('='); eq != std::string_view::npos) entry = entry.substr(eq + 1);
        FUZZ_CHECK(WholeAtLeastOne(entry));
      }
    }
  }
  if (env.RoundingPolicy && choice.Environment.count("QT_FONT_DPI"))
    FUZZ_CHECK(choice.Environment.at("QT_SCALE_FACTOR_ROUNDING_POLICY") == std::nullopt);
  return 0;
}
