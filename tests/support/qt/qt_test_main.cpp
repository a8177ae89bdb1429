// The one main of every Qt test program: an application on the offscreen
// platform (unless one is set), scaled as the program is, kept alive while the
// tests close windows.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/desktop_scale.h"
#include "platform/qt/window_placement.h"

namespace {

// The Qt layer's own remembered state, reset before each test as the plain
// state is by ResetAllState: no test sees what an earlier one left.
class QtStateReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { vorda::ResetWindowPlacement(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vorda::DesktopScale scale(argc, argv);  // as the program does
  QApplication app(argc, argv);
  scale.ApplicationMade();
  QApplication::setQuitOnLastWindowClosed(false);  // the tests close windows
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new QtStateReset);
  return RUN_ALL_TESTS();
}
