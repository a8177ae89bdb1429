// Each reader of outside data refuses a file just over its cap before reading
// it, and says so.
#include <gtest/gtest.h>

#include <string>

#include "data/game_tables.h"
#include "data/map_grid.h"
#include "data/turn_report.h"
#include "platform/file_caps.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/win1250.h"
#include "support/state_reset.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace vorda {
namespace {

class SizeCapsTest : public testing::FreshStateWithBoxes {
 protected:
  std::string Over(const std::string& name, std::uintmax_t cap) {
    const std::string path = dir.path() + "/" + name;
    testing::MakeSparseFile(path, cap + 1);
    return path;
  }
  static std::string Refused(const std::string& name, std::uintmax_t cap) {
    return "A(z) "_w + name + " túl nagy ("_w + std::to_string(cap + 1) + " bájt; legfeljebb "_w +
           std::to_string(cap) + " bájt lehet), ezért a program nem olvasta be."_w;
  }
  testing::TempDir dir;
};

// The game tables are read at every sheet load: each file over its cap is
// said once a run, and its table stays empty.
TEST_F(SizeCapsTest, GameTablesOverTheirCapAreSaidOnceAndLeftEmpty) {
  const char* names[] = {"ITEM.TXT", "KARAVAN.TXT", "RECEPT.TXT", "KARAKTER.TXT", "MONSTER.TXT", "SPELL.TXT"};
  for (const char* name : names) Over(name, kGameTableCap);
  LoadGameDataFiles(dir.path());
  std::vector<std::string> said;
  for (const auto& box : boxes.shown) said.push_back(box.text);
  std::vector<std::string> expected;
  for (const char* name : names) expected.push_back(Refused(name, kGameTableCap));
  EXPECT_EQ(said, expected);
  const auto& t = Tables();
  EXPECT_EQ(t.ItemCount + t.CaravanCount + t.RecipeCount + t.CharacterCount + t.MonsterCount + t.SpellCount, 0);
  boxes.shown.clear();
  LoadGameDataFiles(dir.path());
  EXPECT_TRUE(boxes.shown.empty());
  // At the cap a table is read.
  const std::string line = "17 1 120 30 0 0 Ij\r\n";
  dir.Write("ITEM.TXT", line + std::string(kGameTableCap - line.size(), ' '));
  LoadGameDataFiles(dir.path());
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_GT(Tables().ItemCount, 0);
  EXPECT_EQ(Tables().ItemTable[1].Id, 17);
}

TEST_F(SizeCapsTest, NameListsOverTheirCapAreNotRead) {
  for (const auto& [name, kind] : {std::pair{"MAP.LST", MapListKind::MapLst}, std::pair{"SF_MAP.LST", MapListKind::SfMapLst}}) {
    std::string error;
    EXPECT_FALSE(LoadMapNameList(Over(name, kMapNameListCap), kind, error)) << name;
    EXPECT_EQ(error, Refused(name, kMapNameListCap)) << name;
  }
}

TEST_F(SizeCapsTest, ATurnReportOverItsCapIsNotRead) {
  ItemCounts now{}, start{};
  now.fill(5);
  std::string refusal;
  EXPECT_FALSE(ReadReportItems(Over("1234-0012.htm", kTurnReportCap), now, start, &refusal));
  EXPECT_EQ(refusal, Refused("1234-0012.htm", kTurnReportCap));
  EXPECT_EQ(now[1], 0);
}

}  // namespace
}  // namespace vorda
