#pragma once
// The desktop's scale, as the program takes it (the rules: platform/
// desktop_scale_rules.h). Before the application is made, the desktop's dots
// per inch are read the way the platform will read them (Xft.dpi from the X
// resources, or the offscreen platform's configuration), and Qt's scaling
// variables are set so that Qt scales by a whole factor and sizes fonts and
// styles for 96 or 120 dots per inch. Once the application is made, the
// user's own variables go back into the environment.
#include <map>
#include <optional>
#include <string>

#include "platform/desktop_scale_rules.h"

namespace vorda {

// Xft.dpi from the resources of the X server `display` names (empty: DISPLAY),
// as Qt's X platform reads it when it starts; 0 without a server or a value.
int XftDpiOfDisplay(const std::string& display);

class DesktopScale {
 public:
  // Before the application is made; `argc`, `argv` as main has them.
  DesktopScale(int argc, char** argv);
  // Once the application is made: Qt has taken the scale, the environment gets
  // the user's own values back.
  void ApplicationMade();
  ~DesktopScale() { ApplicationMade(); }

  DesktopScale(const DesktopScale&) = delete;
  DesktopScale& operator=(const DesktopScale&) = delete;

  const ScaleChoice& Choice() const { return choice_; }

 private:
  ScaleChoice choice_;
  std::map<std::string, std::optional<std::string>> users_;  // what the variables held
  bool given_back_ = false;
};

}  // namespace vorda
