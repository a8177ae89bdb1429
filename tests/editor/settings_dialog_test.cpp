/*
 * Tests the settings dialog's logic: typed values brought to each field's bounds, the folder taken
 * from a chosen file's path, map, report and encyclopedia folders being chosen, and the values
 * stored on OK. SettingsDialogTest adds recorded message boxes to the screen fixture, so each test
 * can check which boxes were shown. Storing values writes or updates the current character's entry
 * in the accounts table, recomputes each line's cost and the totals, and holds back the sheet's
 * redraw while a popup is open, drawing it once the popup closes.
 */
#include "editor/settings_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/accounts_settings.h"
#include "data/char_settings.h"
#include "data/map_grid.h"
#include "data/order_sheet.h"
#include "editor/program_state.h"
#include "editor/screen_fixture.h"
#include "editor/start_up.h"
#include "editor/sheet_totals.h"
#include "platform/message_box.h"
#include "platform/win1250.h"
#include "support/map_fixture.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;

class SettingsDialogTest : public testing::ScreenFixture {
 protected:
  // The boxes are installed after the fixture's setup and removed before its teardown, so nothing
  // shown in between escapes the recording.
  void SetUp() override {
    ScreenFixture::SetUp();
    InstallMessageBoxes(&boxes);
  }
  void TearDown() override {
    InstallMessageBoxes(nullptr);
    ScreenFixture::TearDown();
  }
  RecordingMessageBoxes boxes;
};

// Each case is (field index, typed, kept); a value out of range goes to the nearer bound. For
// example, field 0 raises 3 to 5 and lowers 99 to 15, and INT64_MIN in field 4 becomes -20000.
TEST(SettingsValues, TypedValuesAreBroughtToTheNearestBound) {
  struct Case {
    int index;
    std::int64_t typed, kept;
  };
  const Case cases[] = {
      {0, 3, 5},          {0, 99, 15},        {0, 9, 9},          {1, 13, 12},      {2, -1, 0},
      {2, 21, 20},        {3, -3001, -3000},  {4, 20001, 20000},  {5, -5000, -3000}, {6, 101, 100},
      {6, -101, -100},    {4, INT64_MIN, -20000},
  };
  for (const auto& c : cases) EXPECT_EQ(ClampSettingsValue(c.index, c.typed), c.kept) << c.index << " " << c.typed;
}

// The folder is everything up to and including the last '/', with its case left as given; a name
// with no slash gives an empty folder.
TEST(SettingsFolders, KeptAsChosenUpToTheLastSlash) {
  struct Case {
    const char* file;
    const char* folder;
  };
  const Case cases[] = {
      {"/home/Jatekos/Terkep/MAP.DAT", "/home/Jatekos/Terkep/"},  // never lower-cased
      {"/data/map.dat/Map.Dat", "/data/map.dat/"},                // a folder named map.dat stays whole
      {"/MAP.DAT", "/"},
      {"MAP.DAT", ""},
      {"/jatek/fordulok/1234-0011.htm", "/jatek/fordulok/"},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderOfChosenFile(c.file), c.folder) << c.file;

  // A value without a slash, like "terkep", is emptied and rejected; a value with slashes is kept
  // as it is.
  std::string no_path = "terkep";
  EXPECT_FALSE(KeepFolderSetting(no_path));
  EXPECT_EQ(no_path, "");
  std::string path = "/jatek/Terkep/";
  EXPECT_TRUE(KeepFolderSetting(path));
  EXPECT_EQ(path, "/jatek/Terkep/");
}

TEST_F(SettingsDialogTest, ANewMapFolderLoadsItsMapOnce) {
  testing::TempDir dir;
  fs::create_directory(dir.path() + "/map.dat");
  const std::string folder = dir.path() + "/map.dat/";
  ASSERT_TRUE(testing::WriteInventedMapFiles(folder));
  // The map file is renamed to lower case, so the load has to find it whatever its case.
  fs::rename(folder + "MAP.DAT", folder + "map.dat");  // found in any case

  ChooseMapFolder(folder + "map.dat");
  EXPECT_EQ(Program().Options.Map, folder);
  EXPECT_EQ(MapCellAt(105, 45)->Terrain, 6);
  EXPECT_EQ(FeatureName(1, 1), "Kőhalom romjai"_w);  // SF_MAP.LST read after the map

  // With the map state cleared, choosing the same folder again still leaves terrain 0, so the map
  // is loaded only when the folder changes.
  ResetMapState();
  ChooseMapFolder(folder + "map.dat");  // the same again: nothing loaded
  EXPECT_EQ(MapCellAt(105, 45)->Terrain, 0);
  EXPECT_TRUE(boxes.shown.empty());

  ChooseReportFolder(dir.path() + "/fordulok/1234-0011.htm");
  EXPECT_EQ(Program().Options.Fordulo, dir.path() + "/fordulok/");
  // A new encyclopedia folder is handed to the encyclopedia, which tests its
  // packing; the same folder again is not.
  std::vector<std::string> tested;
  // The callback records each folder it is handed. The second choice differs only in the file
  // name's case and falls in the same folder, so exactly one call is expected.
  Windows().OnEncyclopediaFolderChanged = [&](const std::string& folder) { tested.push_back(folder); };
  ChooseEncyclopediaFolder(dir.path() + "/Lexor/TEXT.DTA");
  EXPECT_EQ(Program().Options.Lexor, dir.path() + "/Lexor/");
  ChooseEncyclopediaFolder(dir.path() + "/Lexor/text.dta");
  EXPECT_EQ(tested, std::vector<std::string>{dir.path() + "/Lexor/"});
  // Clearing the window links removes the callback, so the next new folder can only be stored.
  ResetWindowLinks();
  ChooseEncyclopediaFolder(dir.path() + "/Masik/TEXT.DTA");  // no encyclopedia window: only stored
  EXPECT_EQ(Program().Options.Lexor, dir.path() + "/Masik/");
}

TEST_F(SettingsDialogTest, TheStartsNamesStillDueComeBeforeTheNewFoldersList) {
  testing::TempDir dir;
  ASSERT_TRUE(testing::WriteInventedMapFiles(dir.path()));
  fs::create_directory(dir.path() + "/uj");
  ASSERT_TRUE(testing::WriteInventedMapFiles(dir.path() + "/uj"));
  Program().ProgramDir = dir.path() + "/";
  LoadMapAtStart();
  ASSERT_FALSE(Program().MapNamesDue.empty());

  // The start leaves names still due. After the new folder is chosen, nothing is due, and the
  // names come from the lists in the new folder, with SF_MAP.LST taking precedence over MAP.LST
  // where both name a feature.
  ChooseMapFolder(dir.path() + "/uj/MAP.DAT");
  EXPECT_TRUE(Program().MapNamesDue.empty());
  EXPECT_EQ(FeatureName(1, 1), "Kőhalom romjai"_w);  // SF_MAP.LST over MAP.LST
  EXPECT_EQ(FeatureName(5, 7), "Ezüstforrás"_w);     // MAP.LST alone names it
  EXPECT_EQ(LandscapeName(2), "Ködláp-mocsár"_w);
  EXPECT_EQ(LandscapeName(3), "Szürke-hegyek"_w);
}

TEST_F(SettingsDialogTest, OkStoresTheValuesAndRefreshesEveryLine) {
  SheetModel().Header.KSZ = "1234";
  SetLine(1, "M", 2, 2, 0);
  SetLine(2, "F");
  SheetModel().Lines.SheetTexts[40] = "régi leírás"_w;
  // The seven values come in field order; 99 typed in field 1 is stored as 12, the bound the clamp
  // cases show for that field.
  StoreSettingsValues({7, 99, 3, 100, -5, 2, -4});

  ASSERT_EQ(Accounts().SettingsCount, 1);
  const TSettingsEntry& e = Accounts().SettingsTable[1];
  EXPECT_EQ(e.KSZ, "1234");
  EXPECT_EQ(e.MOZG, 7);
  EXPECT_EQ(e.FELT, 12);  // brought to the bound
  EXPECT_EQ(e.TERFOKUSZ, 3);
  EXPECT_EQ(e.TVP, 100);
  EXPECT_EQ(e.TU, -4);
  EXPECT_EQ(CharSettings().CharFelt, 12);
  EXPECT_EQ(SheetModel().Lines.SheetTvp[1], 14);  // two steps of 7
  EXPECT_EQ(SheetModel().Lines.SheetTvp[2], 12);
  EXPECT_EQ(SheetModel().Lines.SheetTexts[40], "");  // every description made again
  // The total adds the two lines' costs, 14 and 12, to the stored TVP of 100.
  EXPECT_EQ(Status().TotalTvp, 14 + 12 + 100);

  StoreSettingsValues({10, 10, 0, 0, 0, 0, 0});  // the same character: the same entry
  EXPECT_EQ(Accounts().SettingsCount, 1);
  EXPECT_EQ(Accounts().SettingsTable[1].MOZG, 10);
  EXPECT_EQ(SheetModel().Lines.SheetTvp[1], 20);
}

TEST_F(SettingsDialogTest, OkBehindAnOpenPopupKeepsThePopupAndDrawsTheSheetOnceItCloses) {
  SheetModel().Header.KSZ = "1234";
  SetLine(1, "M", 2, 2, 0);
  RedrawSheet();
  MoveCursor(11);
  // With the cursor on cell 11, Divide opens the parameter entry box and switches to mode 8.
  Press(vk::Divide);  // the parameter entry box, (210, 210)-(430, 260)
  ASSERT_EQ(Editor().EditorMode, 8);
  canvas.Clear();
  StoreSettingsValues({7, 10, 0, 0, 0, 0, 0});
  EXPECT_EQ(SheetModel().Lines.SheetTvp[1], 14);  // the costs follow at once
  // Every recorded drawing is checked against the box's rectangle; any overlap would mean the
  // sheet was drawn over the open popup.
  for (const auto& e : canvas.Entries())
    EXPECT_FALSE(e.x1 < 430 && std::max(e.x1, e.x2) > 210 && e.y1 < 260 && std::max(e.y1, e.y2) >= 210)
        << "drawn over the box at " << e.x1 << "," << e.y1;
  EXPECT_EQ(Editor().EditorMode, 8);

  canvas.Clear();
  Press('9');
  Press(vk::Return);  // the box closes: the sheet is drawn for the new costs
  EXPECT_EQ(Editor().EditorMode, 1);
  EXPECT_EQ(Editor().CursorCell, 11);
  EXPECT_EQ(SheetModel().Lines.SheetParams[1][0], 29);
  bool sum_drawn = false;
  for (const auto& e : canvas.Entries())
    sum_drawn = sum_drawn || (e.op == RecordingCanvas::Op::Text && e.x1 == 195 && e.y1 == 12 * 20 - 2);
  EXPECT_TRUE(sum_drawn);  // line 20's sum, under the box, drawn again
}

TEST_F(SettingsDialogTest, AFullTableTakesNoHundredAndFirstEntry) {
  // Distinct KSZ values 1001 upward fill every slot, so the next character has no room.
  for (int i = 1; i <= kSettingsCapacity; ++i) {
    TSettingsEntry entry;
    entry.KSZ = std::to_string(1000 + i);
    AppendSettingsEntry(entry);
  }
  SheetModel().Header.KSZ = "5555";
  // The new character is not added and a single box is shown, yet its values still apply for this
  // run.
  StoreSettingsValues({8, 8, 0, 0, 0, 0, 0});
  EXPECT_EQ(Accounts().SettingsCount, kSettingsCapacity);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(CharSettings().CharMozg, 8);  // the values still count for this run
}

}  // namespace
}  // namespace vorda
