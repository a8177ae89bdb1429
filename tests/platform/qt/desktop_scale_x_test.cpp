// Xft.dpi read from a real X server's resources, as a desktop sets them (xrdb
// writes the root window's RESOURCE_MANAGER). Runs under a virtual X server
// of its own (an entry of the test list); skipped without one.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <xcb/xcb.h>

#include "platform/qt/desktop_scale.h"

namespace vorda {
namespace {

class DesktopScaleX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || std::string(std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "") != "xcb")
      GTEST_SKIP() << "no X server";
    connection_ = xcb_connect(nullptr, &screen_number_);
    ASSERT_EQ(xcb_connection_has_error(connection_), 0);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen_number_; ++i) xcb_screen_next(&it);
    root_ = it.data->root;
  }
  void TearDown() override {
    if (!connection_) return;
    xcb_delete_property(connection_, root_, XCB_ATOM_RESOURCE_MANAGER);
    xcb_aux_sync();
    xcb_disconnect(connection_);
  }
  void SetResources(const std::string& text) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
    xcb_aux_sync();
  }
  // Waits until the server has done what was sent.
  void xcb_aux_sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  xcb_connection_t* connection_ = nullptr;
  int screen_number_ = 0;
  xcb_window_t root_ = 0;
};

TEST_F(DesktopScaleX, XftDpiIsReadFromTheRootWindowsResources) {
  SetResources("Xft.antialias:\t1\nXft.dpi:\t144\nXft.rgba:\trgb\n");
  EXPECT_EQ(XftDpiOfDisplay(""), 144);
  SetResources("Xft.dpi:\t240\n");
  EXPECT_EQ(XftDpiOfDisplay(std::getenv("DISPLAY")), 240);
  SetResources("Xcursor.size:\t24\n");
  EXPECT_EQ(XftDpiOfDisplay(""), 0);
  EXPECT_EQ(XftDpiOfDisplay(":9999"), 0);  // no such server
}

}  // namespace
}  // namespace vorda
