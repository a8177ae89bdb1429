// The editor's readers of files the user picks refuse one far over its format.
#include <gtest/gtest.h>

#include "data/order_sheet.h"
#include "editor/editor_fixture.h"
#include "editor/sheet_files.h"
#include "editor/turn_comparison.h"
#include "platform/file_caps.h"
#include "platform/message_box.h"
#include "platform/win1250.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace vorda {
namespace {

class EditorSizeCapsTest : public testing::EditorFixture {
 protected:
  // Runs the editor fixture's own setup first, then installs the recording boxes, so every message
  // a reader shows lands in boxes.shown instead of a real dialog.
  void SetUp() override {
    EditorFixture::SetUp();
    InstallMessageBoxes(&boxes);
  }
  void TearDown() override {
    // Removes the hook before the base fixture tears down, so nothing shown later writes into this
    // fixture's boxes.
    InstallMessageBoxes(nullptr);
    EditorFixture::TearDown();
  }
  RecordingMessageBoxes boxes;
  testing::TempDir dir;
};

TEST_F(EditorSizeCapsTest, ASheetOverItsCapIsNotLoaded) {
  // Makes a sparse file one byte past kSheetFileCap without writing its bytes, so only the size
  // can cause the refusal.
  testing::MakeSparseFile(dir.path() + "/1234-0012.ul", kSheetFileCap + 1);
  // Marks the header currently held, so the last check can show that the refused load left the
  // model as it was.
  SheetModel().Header.KSZ = "5678";
  EXPECT_FALSE(LoadSheet(dir.path(), "1234-0012.ul"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  // The box names the file, its size and the cap. For a cap of N the size part reads "(N+1 bájt;
  // legfeljebb N bájt lehet)".
  EXPECT_EQ(boxes.shown[0].text, "A(z) 1234-0012.ul túl nagy ("_w + std::to_string(kSheetFileCap + 1) +
                                     " bájt; legfeljebb "_w + std::to_string(kSheetFileCap) +
                                     " bájt lehet), ezért a program nem olvasta be."_w);
  EXPECT_EQ(SheetModel().Header.KSZ, "5678");
}

TEST_F(EditorSizeCapsTest, ATurnReportOverItsCapIsSaidSo) {
  const std::string path = dir.path() + "/1234-0012.htm";
  testing::MakeSparseFile(path, kTurnReportCap + 1);
  EXPECT_FALSE(LoadTurnReport(1, path));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A(z) 1234-0012.htm túl nagy ("_w + std::to_string(kTurnReportCap + 1) +
                                     " bájt; legfeljebb "_w + std::to_string(kTurnReportCap) +
                                     " bájt lehet), ezért a program nem olvasta be."_w);
  // The refused report is not taken as turn 1's file, so Turn1File stays empty.
  EXPECT_EQ(TurnComparison().Turn1File, "");
}

}  // namespace
}  // namespace vorda
