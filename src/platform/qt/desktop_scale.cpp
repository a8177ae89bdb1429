#include "platform/qt/desktop_scale.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace vorda {

namespace {

std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

std::string EnvText(const char* name) { return Env(name).value_or(std::string()); }

// "-platform name" (or "-platform=name") among the arguments.
std::string ArgumentPlatform(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i] ? argv[i] : "";
    if ((a == "-platform" || a == "--platform") && i + 1 < argc && argv[i + 1]) return argv[i + 1];
    for (const std::string_view prefix : {"-platform=", "--platform="})
      if (a.substr(0, prefix.size()) == prefix) return std::string(a.substr(prefix.size()));
  }
  return {};
}

}  // namespace

// One short connection, one property.
int XftDpiOfDisplay(const std::string& display) {
  int screen_number = 0;
  xcb_connection_t* raw = xcb_connect(display.empty() ? nullptr : display.c_str(), &screen_number);
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(raw, xcb_disconnect);
  if (!raw || xcb_connection_has_error(raw)) return 0;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(raw));
  for (int i = 0; i < screen_number && it.rem; ++i) xcb_screen_next(&it);
  if (!it.rem) return 0;
  const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(
      xcb_get_property_reply(raw,
                             xcb_get_property_unchecked(raw, false, it.data->root, XCB_ATOM_RESOURCE_MANAGER,
                                                        XCB_ATOM_STRING, 0, 1 << 20),
                             nullptr),
      std::free);
  if (!reply || reply->format != 8) return 0;
  const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return XftDpiFromResources(std::string_view(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))));
}

namespace {

// The offscreen platform's screens come from the "configfile" option of its
// name: the first screen's logical dots per inch, 96 without one.
int OffscreenDpi(const std::string& platform_setting) {
  constexpr std::string_view kOption = "configfile=";
  const std::string_view setting = platform_setting;
  std::size_t at = setting.find(kOption);
  if (at == std::string_view::npos) return 96;
  std::string_view path = setting.substr(at + kOption.size());
  path = path.substr(0, path.find_first_of(":;"));
  QFile file(QString::fromStdString(std::string(path)));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QJsonArray screens = QJsonDocument::fromJson(file.readAll()).object().value("screens").toArray();
  if (screens.isEmpty()) return 96;
  return screens.first().toObject().value("logicalDpi").toInt(96);
}

void Apply(const std::string& name, const std::optional<std::string>& value) {
  if (value)
    setenv(name.c_str(), value->c_str(), 1);
  else
    unsetenv(name.c_str());
}

}  // namespace

DesktopScale::DesktopScale(int argc, char** argv) {
  // Floor: what the environment asks for is whole already; a factor Qt works
  // out itself (1.25 from 120 dots per inch) must not round up.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);

  const std::string argument = ArgumentPlatform(argc, argv);
  const std::string qpa = EnvText("QT_QPA_PLATFORM");
  const std::string platform = PlatformName(argument, qpa, EnvText("DISPLAY"), EnvText("WAYLAND_DISPLAY"),
                                            EnvText("XDG_SESSION_TYPE"));
  int dpi = 0;
  if (platform == "xcb")
    dpi = XftDpiOfDisplay(EnvText("DISPLAY"));
  else if (platform == "offscreen")
    dpi = OffscreenDpi(argument.empty() ? qpa : argument);
  // Under X without Xft.dpi, Qt takes 96.
  if (platform == "xcb" && dpi == 0) dpi = 96;

  ScaleEnvironment env;
  env.ScaleFactor = Env("QT_SCALE_FACTOR");
  env.ScreenScaleFactors = Env("QT_SCREEN_SCALE_FACTORS");
  env.FontDpi = Env("QT_FONT_DPI");
  env.RoundingPolicy = Env("QT_SCALE_FACTOR_ROUNDING_POLICY");
  env.UsePhysicalDpi = Env("QT_USE_PHYSICAL_DPI");
  env.EnableScaling = Env("QT_ENABLE_HIGHDPI_SCALING");
  choice_ = ChooseDesktopScale(env, dpi);
  for (const auto& [name, value] : choice_.Environment) {
    users_[name] = Env(name.c_str());
    Apply(name, value);
  }
}

void DesktopScale::ApplicationMade() {
  if (given_back_) return;
  given_back_ = true;
  if (QGuiApplication::instance()) {
    // Qt reads its font dots per inch when it first works out a screen's; make
    // sure that has happened for every screen before the value goes.
    for (QScreen* screen : QGuiApplication::screens()) (void)screen->logicalDotsPerInch();
  }
  for (const auto& [name, value] : users_) Apply(name, value);
}

}  // namespace vorda
