/*
 * Checks CompareTurns against the shared TurnComparison state, filled either directly or through
 * LoadTurnReport from the demo reports, and checks what a failed load leaves behind. The fixture
 * starts each test from fresh state and records message boxes in boxes, so an empty boxes.shown
 * means no message was shown.
 */
#include "editor/turn_comparison.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/message_box.h"
#include "platform/win1250.h"
#include "support/state_reset.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

// The demo folder comes from VORDA_SOURCE_DIR when that variable is set. Otherwise it is two
// folders above this source file's own folder, so the reports are found wherever the binary runs.
std::string DemoReport(const char* name) {
  const char* source = std::getenv("VORDA_SOURCE_DIR");
  const std::filesystem::path root =
      source ? std::filesystem::path(source) : std::filesystem::path(__FILE__).parent_path() / "../..";
  return (root / "demo" / name).string();
}

class TurnComparisonTest : public testing::FreshStateWithBoxes {};

TEST_F(TurnComparisonTest, NothingLoadedGivesTheTwoNoItemLines) {
  const ComparisonLists lists = CompareTurns();
  EXPECT_EQ(lists.NLKar1, std::vector<std::string>{" -= NINCS ILYEN TÁRGY =-"_w});
  EXPECT_EQ(lists.NLKar2, std::vector<std::string>{" -= NINCS ILYEN TÁRGY =-"_w});
  EXPECT_TRUE(lists.VDB.empty());
  EXPECT_TRUE(lists.VTDB.empty());
}

// Code 2500 is set only in turn 2, so it goes to NLKar2; with no name loaded, its line is the
// count, two spaces and the code. Code 2501 appears in neither NLKar2 nor VTDB.
TEST_F(TurnComparisonTest, OnlyTheCodesUpTo2500AreCompared) {
  auto& s = TurnComparison();
  s.Turn2Now[2500] = 1;
  s.Turn2Now[2501] = 1;
  s.Turn2Start[2501] = 1;
  const ComparisonLists lists = CompareTurns();
  EXPECT_EQ(lists.NLKar2, std::vector<std::string>{"1  (#2500)"});
  EXPECT_TRUE(lists.VTDB.empty());
}

// VDB holds the items present in both turns whose count changed, in code order, as old line, new
// line and difference right-aligned in seven characters. For example, #50 going from 1200 to 1050
// gives -150. NLKar1 and NLKar2 hold the items found in only one turn.
TEST_F(TurnComparisonTest, TheTwoDemoReportsItemByItem) {
  ASSERT_TRUE(LoadTurnReport(1, DemoReport("1234-0011.htm")));
  ASSERT_TRUE(LoadTurnReport(2, DemoReport("1234-0012.htm")));
  const ComparisonLists lists = CompareTurns();
  const std::vector<std::string> changed = {
      "2 Hosszú íj (#11)                 -> 1 Hosszú íj (#11)                 =     -1"_w,
      "1200 arany (#50)                  -> 1050 arany (#50)                  =   -150",
      "30 Mérgezett nyíl (#116)          -> 12 Mérgezett nyíl (#116)          =    -18"_w,
      "5 Kenyér (#242)                   -> 7 Kenyér (#242)                   =      2"_w,
  };
  EXPECT_EQ(lists.VDB, changed);
  EXPECT_EQ(lists.NLKar1, std::vector<std::string>{"3 Gyógyító főzet (#34)"_w});
  EXPECT_EQ(lists.NLKar2, (std::vector<std::string>{"1 Varázsköpeny (#81)"_w, "4 Farkasfog (#367)",
                                                    "3 Éjfekete bor (#431)"_w}));
  // VTDB keeps VDB's lines and adds lines for #34 and #431, still in code order; #431, missing
  // from the first report, counts as 0 there.
  const std::vector<std::string> camped = {
      changed[0],
      "3 Gyógyító főzet (#34)            -> 1 Gyógyító főzet (#34)            =     -2"_w,
      changed[1],
      changed[2],
      changed[3],
      "0 Éjfekete bor (#431)             -> 3 Éjfekete bor (#431)             =      3"_w,
  };
  EXPECT_EQ(lists.VTDB, camped);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TurnComparisonTest, AReportThatFailsUnloadsItsTurnAndSaysSo) {
  testing::TempDir dir;
  ASSERT_TRUE(LoadTurnReport(1, DemoReport("1234-0011.htm")));
  // nincs.htm is never written, so this load fails after turn 1 had loaded; the turn is emptied
  // and one message ending with the path is shown.
  EXPECT_FALSE(LoadTurnReport(1, dir.path() + "/nincs.htm"));
  EXPECT_EQ(TurnComparison().Turn1File, "");
  EXPECT_EQ(TurnComparison().Turn1Now, ItemCounts{});
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A forduló nem olvasható be: "_w + dir.path() + "/nincs.htm");
  // The names read stay for the next comparison.
  EXPECT_EQ(Reports().ItemNameTable[11], "Hosszú íj"_w);
}

}  // namespace
}  // namespace vorda
