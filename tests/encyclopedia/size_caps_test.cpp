// The encyclopedia's files: an index over its cap is refused once a run, the
// unpacking tables over theirs too, and the packing check of TEXT.DTA reads
// only the start of the file, however long it is.
#include <gtest/gtest.h>

#include "encyclopedia/encyclopedia_lookup.h"
#include "encyclopedia/encyclopedia_state.h"
#include "encyclopedia/text_unpack.h"
#include "encyclopedia_fixture.h"
#include "platform/file_caps.h"
#include "platform/win1250.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace vorda {
namespace {

using EncyclopediaSizeCapsTest = testing::EncyclopediaTest;

TEST_F(EncyclopediaSizeCapsTest, AnIndexOverItsCapIsSaidOnceAndNothingIsShown) {
  testing::TempDir dir;
  dir.Write("TEXT.DTA", "#T1\r\nszöveg\r\n"_w);
  testing::MakeSparseFile(dir.path() + "/TEXT.IDX", kEncyclopediaIndexCap + 1);
  EXPECT_FALSE(FindEncyclopediaKey(dir.path(), "T1"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A(z) TEXT.IDX túl nagy ("_w + std::to_string(kEncyclopediaIndexCap + 1) +
                                     " bájt; legfeljebb "_w + std::to_string(kEncyclopediaIndexCap) +
                                     " bájt lehet), ezért a program nem olvasta be."_w);
  EXPECT_EQ(Encyclopedia().EncyclopediaText, "");
  EXPECT_FALSE(FindEncyclopediaKey(dir.path(), "T1"));
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(EncyclopediaSizeCapsTest, UnpackingTablesOverTheirCapAreNotRead) {
  testing::TempDir dir;
  testing::MakeSparseFile(dir.path() + "/lexor_tables.txt", kPackingTablesCap + 1);
  EXPECT_EQ(LoadEncyclopediaPacking(dir.path()),
            "A lexor_tables.txt túl nagy ("_w + std::to_string(kPackingTablesCap + 1) + " bájt; legfeljebb "_w +
                std::to_string(kPackingTablesCap) + " bájt lehet), ezért csak tömörítetlen enciklopédia olvasható."_w);
  EXPECT_FALSE(Encyclopedia().Packing.Method1Known);
}

// A damaged TEXT.DTA of 64 GiB without a line end: read whole, the check
// would take that much memory; it reads one line's worth.
TEST_F(EncyclopediaSizeCapsTest, ThePackingCheckReadsOneLinesWorth) {
  testing::TempDir dir;
  testing::MakeSparseFile(dir.path() + "/TEXT.DTA", std::uintmax_t{64} << 30);
  EXPECT_EQ(DetectEncyclopediaTextMode(dir.path()), 0);
  dir.Write("TEXT.DTA", "#T1\r\n");
  EXPECT_EQ(DetectEncyclopediaTextMode(dir.path()), 0);
  EXPECT_EQ(TextModeOfFirstLine("#T1"), 0);
}

}  // namespace
}  // namespace vorda
