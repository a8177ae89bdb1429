/*
 * Tests the editor's start and close. At start the ini file is read into Program().Options and the
 * recent-sheet list, and ShutDown writes it back. When files cannot be saved, one close box lists
 * every one of them and lets the user stay or quit. Other cases cover the close request by editor
 * mode, the cursor-cell check, the first activation that opens the sheet the ini names, map files
 * held until they are needed, and the recent-sheet menu. Files that could not be read at start
 * must stay byte for byte. Each test sets the shared Program(), Editor(), SheetModel() and
 * Windows() hooks before a call and checks them after, with boxes recording every message and
 * MemoryIniStorage or FileIniStorage holding the ini bytes.
 */
#include "editor/start_up.h"

#include <gtest/gtest.h>

#include "data/char_settings.h"
#include "editor/menu_fixture.h"
#include "editor/sheet_files.h"
#include "platform/win1250.h"
#include "support/write_faults.h"

#include <cerrno>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <sys/stat.h>

#include "platform/file_caps.h"
#include "support/temp_dir.h"
#include "support/map_fixture.h"
#include "data/map_grid.h"
#include "support/other_user.h"
#include "editor/notebook.h"
#include "editor/window_links.h"

namespace vorda {
namespace {

// Adds to the menu fixture one helper that puts a real sheet file on disk for the tests that load
// one.
class StartUpTest : public testing::MenuFixture {
 protected:
  // Writes the sheet of character ksz, turn 0012, into the program folder.
  void WriteSheetOf(const std::string& ksz, const std::string& code) {
    // Saves the whole model so the test's own sheet is back unchanged once the file is written
    // (restored at the end of the helper).
    const auto saved = SheetModel();
    ResetSheetModel();
    SheetModel().Header.KSZ = ksz;
    SheetModel().Header.FORD = "0012";
    SetLine(1, code, 1);
    ASSERT_TRUE(WriteSheetForm(dir.path()));
    SheetModel() = saved;
    // Empties every recent-sheet slot, so the tests start from an empty list whatever the write
    // left there.
    for (auto& slot : Program().RecentSheets) slot.clear();
  }
};

TEST_F(StartUpTest, TheIniFileIsTheDefaultOrTheOneArgument) {
  // No argument gives vorda40.ini. Exactly one argument names the file. Two arguments fall back to
  // the default. Either way the name is joined to the folder as given.
  EXPECT_EQ(IniPathFor("/p/", {}), "/p/vorda40.ini");
  EXPECT_EQ(IniPathFor("/p/", {"other.ini"}), "/p/other.ini");
  EXPECT_EQ(IniPathFor("/p/", {"a.ini", "b.ini"}), "/p/vorda40.ini");
}

TEST_F(StartUpTest, AFileWrittenByHandInTheWindowsLayoutIsRead) {
  MemoryIniStorage ini;
  // Section and key names come in mixed case ("ul form options", "POSTOP", "last2"), so the reader
  // must match them whatever the case. SMTP is 40 characters long and Password 256.
  ini.bytes = "[ul form options]\r\nposleft=120\r\nPOSTOP=-30\r\n"
              "[UL Map Options]\r\nShowMap=5\r\n"
              "[UL Options]\r\nCurrentUL=1234-0012b-long\r\nActive=203\r\nMap=/maps/\r\n"
              "[UL Send Options]\r\nSMTP=" + std::string(40, 's') + "\r\nPassword=" + std::string(256, 'A') +
              "\r\n[Fordulok]\r\nLast1=a.ul\r\nLast3=b.ul\r\nlast2=a.ul\r\n";
  EXPECT_TRUE(ReadIniAtStart(ini));
  const auto& o = Program().Options;
  EXPECT_EQ(o.FormLeft, 120);
  EXPECT_EQ(o.FormTop, -30);
  // ShowMap=5 reads as true, not only 1.
  EXPECT_TRUE(o.ShowMap);
  EXPECT_FALSE(o.ShowNotes);
  // CurrentUL is cut to ten characters: "1234-0012b-long" becomes "1234-0012b".
  EXPECT_EQ(o.CurrentUL, "1234-0012b");
  EXPECT_EQ(o.Active, 203);
  EXPECT_EQ(o.Color, 1);  // defaults of keys that are missing
  EXPECT_EQ(o.SMTPPort, 25);
  EXPECT_EQ(o.Map, "/maps/");
  // SMTP keeps 35 of its 40 characters, while Password keeps all 256.
  EXPECT_EQ(o.SMTP, std::string(35, 's'));
  EXPECT_EQ(o.Password.size(), 256u);
  const auto& r = Program().RecentSheets;
  // Slots follow the key numbers, not the order of the lines (Last3 comes before last2). The same
  // file in two slots is kept in both.
  EXPECT_EQ(r[1], "a.ul");
  EXPECT_EQ(r[2], "a.ul");
  EXPECT_EQ(r[3], "b.ul");
}

TEST_F(StartUpTest, WithoutAnIniFileTheValuesAreZeroAndTheMailPortIsTwentyFive) {
  MemoryIniStorage ini;
  Program().RecentSheets[1] = "old.ul";
  Program().Options.FormLeft = 7;
  // Empty storage makes the read fail. The FormLeft and RecentSheets[1] set just before are reset
  // to defaults, not kept.
  EXPECT_FALSE(ReadIniAtStart(ini));
  EXPECT_FALSE(Program().IniFound);
  const auto& o = Program().Options;
  EXPECT_EQ(o.FormLeft, 0);
  EXPECT_EQ(o.Active, 0);
  EXPECT_EQ(o.SMTPPort, 25);
  EXPECT_EQ(Program().RecentSheets[1], "");
  // The sheet header is reset too: KSZ to four zeros, SZLA to five.
  EXPECT_EQ(SheetModel().Header.KSZ, "0000");
  EXPECT_EQ(SheetModel().Header.SZLA, "00000");

  // Even with no file read, ShutDown writes one, and the default port goes into it.
  ASSERT_TRUE(ShutDown(ini));
  // bytes holds a value only once something has been written (compare the test where nothing is
  // written).
  ASSERT_TRUE(ini.bytes);
  EXPECT_NE(ini.bytes->find("SMTPPort=25\r\n"), std::string::npos);
}

TEST_F(StartUpTest, ShutDownWritesEveryKeyInOrderAndReadsBackTheSame) {
  auto& o = Program().Options;
  o.FormLeft = 10;
  o.FormTop = 20;
  o.MapLeft = -5;
  o.NotesWidth = 300;
  o.ShowNotes = true;
  o.Lexor = "/lex/";
  o.SenderEmail = "a@b.hu";
  o.SMTPPort = 587;
  o.Password = std::string(256, 'F');
  Program().RecentSheets[1] = "1234-0012b.ul";
  Program().RecentSheets[2] = "0001-0001.ul";
  auto& h = SheetModel().Header;
  h.KSZ = "1234";
  h.FORD = "0012";
  h.SendFlags[BEALL] = true;
  // The cursor cell is written as the Active key (Active=312).
  Editor().CursorCell = 312;
  Editor().ResourceView = true;

  MemoryIniStorage ini;
  // A stale Last9 from the old file: the [Fordulok] section is rebuilt from RecentSheets, so it
  // must vanish.
  ini.bytes = "[Fordulok]\r\nLast9=stale.ul\r\n";
  ASSERT_TRUE(ShutDown(ini));
  // Sections come in a fixed order, each closed by a blank line. Every key is written even when
  // empty or zero, e.g. Map= and ShowMap=0.
  const std::string expected_head =
      "[UL Form Options]\r\nPosLeft=10\r\nPosTop=20\r\n\r\n"
      "[UL Map Options]\r\nPosLeft=-5\r\nPosTop=0\r\nShowMap=0\r\n\r\n"
      "[UL Notes Options]\r\nPosLeft=0\r\nPosTop=0\r\nWidth=300\r\nHeight=0\r\nShowNotes=1\r\n\r\n"
      "[UL Options]\r\nCurrentUL=1234-0012b\r\nActive=312\r\nDescription=1\r\nColor=1\r\nReplacer=0\r\n"
      "Lexor=/lex/\r\nMap=\r\nFordulo=\r\n\r\n"
      "[UL Send Options]\r\nSenderEmail=a@b.hu\r\nSendCC=\r\nSMTP=\r\nSMTPPort=587\r\nUsername=\r\nPassword=";
  // Only the part up to Password= is compared, since the 256-character password follows. The tail
  // from [Fordulok] is compared whole, so that section is last and holds only the filled slots.
  EXPECT_EQ(ini.bytes->substr(0, expected_head.size()), expected_head);
  EXPECT_EQ(ini.bytes->substr(ini.bytes->find("[Fordulok]")),
            "[Fordulok]\r\nLast1=1234-0012b.ul\r\nLast2=0001-0001.ul\r\n");

  // Keeps what was written. The options are then cleared, so the values read back can only come
  // from the file.
  const TOptions written = o;
  Program().Options = TOptions{};
  ASSERT_TRUE(ReadIniAtStart(ini));
  EXPECT_EQ(o.FormLeft, 10);
  EXPECT_EQ(o.MapLeft, -5);
  EXPECT_EQ(o.NotesWidth, 300);
  EXPECT_TRUE(o.ShowNotes);
  EXPECT_EQ(o.CurrentUL, written.CurrentUL);
  EXPECT_EQ(o.Active, 312);
  EXPECT_EQ(o.Password, written.Password);
  EXPECT_EQ(o.SMTPPort, 587);
  EXPECT_EQ(Program().RecentSheets[2], "0001-0001.ul");
  // Slot 9 stays empty: the stale Last9 did not survive the rewrite.
  EXPECT_EQ(Program().RecentSheets[9], "");
}

// The folder cannot be written (a full disk): every file of the close is tried,
// one box lists them all, and its two answers keep the window or close it.
TEST_F(StartUpTest, AFailedCloseAsksOnceListingEveryFileAndBothAnswersWork) {
  // The box names the ini file by this path's file name.
  Program().IniPath = dir.path() + "/vorda40.ini";
  MemoryIniStorage ini;
  ini.bytes = "[UL Options]\r\nActive=11\r\n";
  // The memory storage now fails its write with ENOSPC, as a full disk would.
  ini.fail_error = ENOSPC;
  // The new account and settings make SZAMLAK.CFG and beallit.cfg due at close. The old
  // SZAMLAK.CFG written next shows whether it gets replaced.
  AddAccount("1234", "12345", "pw");
  AddSettings("1234", 12);
  dir.Write("SZAMLAK.CFG", "old accounts");
  int dropped = 0;
  // The notebook hook reports one unsaved file with its name, description and reason. The box
  // lists it after the program's own three files.
  Windows().OnNotebookSaveAtClose = [] {
    return std::optional<UnsavedFile>({"notesz/1234.not", "a(z) 1234 karakter jegyzetei"_w, "nincs elég hely a lemezen"_w});
  };
  // Adds 1 when the notebook is told to give up and 100 when it is not, so any call without giving
  // up breaks the check on dropped.
  Windows().OnNotebookProgramEnds = [&dropped](bool give_up) { dropped += give_up ? 1 : 100; };
  // The box has a heading, then one "name (what): reason" line per file, in the order ini,
  // accounts, settings, notebook. After a blank line come the two answers' explanations. Lines are
  // split by a lone \r.
  const std::string box =
      "A program bezárásakor ezeket a fájlokat nem sikerült elmenteni:\r"
      "\rvorda40.ini (a program beállításai): nincs elég hely a lemezen"
      "\rSZAMLAK.CFG (a számlák): nincs elég hely a lemezen"
      "\rbeallit.cfg (a karakterek beállításai): nincs elég hely a lemezen"
      "\rnotesz/1234.not (a(z) 1234 karakter jegyzetei): nincs elég hely a lemezen"
      "\r\rVissza: a program nyitva marad, és semmi sem vész el. Ha helyet szabadítottál fel, vagy elhárítottad a "
      "hibát, újra bezárhatod.\r"
      "Kilépés mentés nélkül: a program most bezárul, ezek a fájlok úgy maradnak a lemezen, ahogy most vannak."_w;

  // Answer 0 is "Vissza" and 1 is "Kilépés mentés nélkül", the order of the buttons checked below.
  for (const std::size_t answer : {std::size_t{0}, std::size_t{1}}) {
    boxes.shown.clear();
    boxes.asked.clear();
    boxes.choice = answer;
    // Every file write step fails with ENOSPC until this loop pass ends.
    const testing::ScopedWriteFault full(WriteStep::Write, ENOSPC);
    // ShutDown returns whether the program closes.
    EXPECT_EQ(ShutDown(ini), answer == 1);  // "Vissza": the window stays; "Kilépés...": it closes
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, box);
    EXPECT_EQ(boxes.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.asked[0], (std::vector<std::string>{"&Vissza"_w, "&Kilépés mentés nélkül"_w}));
    EXPECT_EQ(dropped, answer == 1 ? 1 : 0);  // given up only by "Kilépés..."
    // Nothing on disk changed.
    EXPECT_EQ(*ini.bytes, "[UL Options]\r\nActive=11\r\n");
    EXPECT_EQ(dir.Read("SZAMLAK.CFG"), "old accounts");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/beallit.cfg"));
    EXPECT_TRUE(testing::TempFilesIn(dir.path()).empty());
  }
  // Space freed: the next close writes everything and asks nothing.
  boxes.shown.clear();
  // Both fault sources are gone: the scoped write fault ended with the loop, and the storage error
  // is cleared here.
  ini.fail_error = 0;
  Windows().OnNotebookSaveAtClose = nullptr;
  EXPECT_TRUE(ShutDown(ini));
  EXPECT_TRUE(boxes.shown.empty());
  // This time SZAMLAK.CFG is replaced.
  EXPECT_NE(dir.Read("SZAMLAK.CFG"), "old accounts");
}

// The map window's and the notebook's places come from the windows as they
// stand at close, not from what the options held before.
TEST_F(StartUpTest, ShutDownTakesThePlacesOfTheMapAndTheNotebookFromTheWindows) {
  auto& o = Program().Options;
  o.MapLeft = 698;
  o.MapTop = 8;
  o.NotesLeft = o.NotesTop = o.NotesWidth = o.NotesHeight = 1;
  // Each hook returns the window's left, top, width and height, and these must override the
  // options set above. The map section has only PosLeft and PosTop, so the map's size is not
  // checked.
  Windows().OnMapPlace = [] { return WindowPlace{700, 10, 520, 434}; };
  Windows().OnNotebookPlace = [] { return WindowPlace{-20, 480, 435, 300}; };
  MemoryIniStorage ini;
  ASSERT_TRUE(ShutDown(ini));
  // The written text is parsed back rather than compared as a string, so only these six values
  // matter.
  const IniProfile written = IniProfile::Parse(*ini.bytes);
  EXPECT_EQ(written.ReadInteger("UL Map Options", "PosLeft", 0), 700);
  EXPECT_EQ(written.ReadInteger("UL Map Options", "PosTop", 0), 10);
  EXPECT_EQ(written.ReadInteger("UL Notes Options", "PosLeft", 0), -20);
  EXPECT_EQ(written.ReadInteger("UL Notes Options", "PosTop", 0), 480);
  EXPECT_EQ(written.ReadInteger("UL Notes Options", "Width", 0), 435);
  EXPECT_EQ(written.ReadInteger("UL Notes Options", "Height", 0), 300);
}

// The exit prompt's "K" gives up the sheet's changes only for a close that is
// carried out: kept by "Vissza", they are asked about at the next close.
TEST_F(StartUpTest, VisszaAfterTheExitPromptsKKeepsTheSheetUnsaved) {
  MemoryIniStorage ini;
  // With EROFS every ShutDown here fails, so the close box is shown each time and its answer
  // decides.
  ini.fail_error = EROFS;
  for (const std::size_t answer : {std::size_t{0}, std::size_t{1}}) {
    Editor().SheetModified = true;
    ShowExitPrompt();
    // "K" on the exit prompt asks for a close. calls["close"] grows by one per pass: 1, then 2.
    Key('K');
    EXPECT_EQ(calls["close"], static_cast<int>(answer) + 1);
    boxes.choice = answer;
    EXPECT_EQ(ShutDown(ini), answer == 1);
    // After "Vissza" (0) the sheet is still marked modified. Only the close carried out by answer
    // 1 clears it.
    EXPECT_EQ(Editor().SheetModified, answer == 0);
  }
}

// What the files cannot carry is named in the same box; the rest is written.
TEST_F(StartUpTest, ValuesTheFilesCannotCarryAreListedInTheCloseBox) {
  // The box names the ini by this file name, masik.ini.
  Program().IniPath = dir.path() + "/masik.ini";
  // 36 characters, one more than the 35 the reader keeps.
  Program().Options.SMTP = std::string(36, 's');
  // The account's character "12345" has five characters, one over the four SZAMLAK.CFG holds.
  AddAccount("12345", "1", "pw");
  AddSettings("1234", 12);
  MemoryIniStorage ini;
  boxes.choice = 0;
  EXPECT_FALSE(ShutDown(ini));
  // Nothing reaches the ini at all: one value it cannot carry stops the whole file, not just that
  // key.
  EXPECT_FALSE(ini.bytes);
  ASSERT_EQ(boxes.shown.size(), 1u);
  const std::string& text = boxes.shown[0].text;
  EXPECT_NE(text.find("\rmasik.ini (a program beállításai): a(z) [UL Send Options] SMTP értéke ("_w + std::string(36, 's') +
                      ") hosszabb 35 karakternél, nem fér el a fájlban\r"_w),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\rSZAMLAK.CFG (a számlák): a(z) 1. számla KARAKTER értéke (12345) hosszabb 4 karakternél, "
                      "nem fér el a fájlban\r"_w),
            std::string::npos)
      << text;
  // beallit.cfg has nothing wrong, so it is written and not listed. The refused SZAMLAK.CFG is
  // never created.
  EXPECT_EQ(text.find("beallit.cfg"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/SZAMLAK.CFG"));
  EXPECT_FALSE(dir.Read("beallit.cfg").empty());
}

// A text the ini file's reader would cut, or whose line break would end its
// line, is refused; the sheet's name is cut to its ten characters as written.
TEST_F(StartUpTest, OptionsTheIniFileCannotCarryAreRefused) {
  // Each case sets one option on fresh defaults with the refusal text expected, where an empty
  // text means accepted. A Username over 255 characters is quoted in the text, while a Password
  // over 256 is not. SendCC at 35 passes. A long CurrentUL passes because it is cut to ten
  // characters when written.
  const struct Case {
    void (*set)(TOptions&);
    std::string why;
  } cases[] = {
      {[](TOptions& o) { o.Lexor = "/lex\r\n[UL Options]"; }, "a(z) [UL Options] Lexor értéke sortörést tartalmaz"},
      {[](TOptions& o) { o.Username = std::string(256, 'u'); },
       "a(z) [UL Send Options] Username értéke (" + std::string(256, 'u') +
           ") hosszabb 255 karakternél, nem fér el a fájlban"},
      {[](TOptions& o) { o.Password = std::string(257, 'F'); },
       "a(z) [UL Send Options] Password értéke hosszabb 256 karakternél, nem fér el a fájlban"},
      {[](TOptions& o) { o.SendCC = std::string(35, 'c'); }, ""},
      {[](TOptions& o) { o.CurrentUL = "1234-0012b-extra"; }, ""},
  };
  for (const Case& c : cases) {
    Program().Options = TOptions{};
    c.set(Program().Options);
    // The expected text is converted with Utf8ToWin1250 before the comparison.
    EXPECT_EQ(OptionsRefusal(), Utf8ToWin1250(c.why));
  }
  Program().Options = TOptions{};
  // Recent-sheet names are checked for line breaks as well, including a lone \n.
  Program().RecentSheets[3] = "uj\nsor.ul";
  EXPECT_EQ(OptionsRefusal(), "a(z) [Fordulok] Last3 értéke sortörést tartalmaz"_w);
}

TEST_F(StartUpTest, ClosingIsRefusedBehindAPopupAndAskedWithUnsavedChanges) {
  // Modes 1 and 4 close when unmodified. Modes 1 and 5 with changes open the exit prompt (mode 3).
  // Every other row is refused and keeps its mode, including 3 itself, 33 (the recent prompt) and
  // 2. No row shows a box.
  const struct Case {
    std::uint8_t mode;
    bool modified;
    CloseAnswer answer;
    std::uint8_t mode_after;
  } cases[] = {
      {1, false, CloseAnswer::Proceed, 1},  {4, false, CloseAnswer::Proceed, 4},
      {1, true, CloseAnswer::Prompted, 3},  {5, true, CloseAnswer::Prompted, 3},
      {2, false, CloseAnswer::Refused, 2},  {3, true, CloseAnswer::Refused, 3},
      {33, true, CloseAnswer::Refused, 33}, {6, false, CloseAnswer::Refused, 6},
      {7, true, CloseAnswer::Refused, 7},   {8, false, CloseAnswer::Refused, 8},
  };
  for (const Case& c : cases) {
    Editor().EditorMode = c.mode;
    Editor().SheetModified = c.modified;
    EXPECT_EQ(AskToClose(), c.answer) << int(c.mode);
    EXPECT_EQ(Editor().EditorMode, c.mode_after) << int(c.mode);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartUpTest, ClosingIsRefusedSilentlyWhileAMailIsBeingSent) {
  // While a mail is being sent the close is refused even from mode 1 with nothing modified, and
  // without a box.
  Windows().OnSendRunning = [] { return true; };
  for (const bool modified : {false, true}) {
    Editor().EditorMode = 1;
    Editor().SheetModified = modified;
    EXPECT_EQ(AskToClose(), CloseAnswer::Refused) << modified;
    EXPECT_EQ(Editor().EditorMode, 1) << modified;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartUpTest, OnlyAValidCellReachesTheCursor) {
  const struct Case {
    std::int32_t active;
    std::uint16_t cell;
  } cases[] = {{10, 10}, {403, 403}, {213, 213}, {215, 10}, {0, 10}, {9, 10}, {404, 10}, {410, 10}, {-10, 10}, {99999, 10}};
  for (const Case& c : cases) EXPECT_EQ(ValidCursorCell(c.active), c.cell) << c.active;
}

TEST_F(StartUpTest, FirstActivationOpensTheSheetTheIniFileNames) {
  // The sheet and settings go to disk, and the accounts are then cleared from memory, so
  // FirstActivation must load them itself.
  WriteSheetOf("1234", "KA");
  AddSettings("1234", 17);
  ASSERT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  ResetAccounts();
  MemoryIniStorage ini;
  // 999 is no valid cell, so the cursor falls back to 10.
  ini.bytes = "[UL Options]\r\nCurrentUL=1234-0012\r\nActive=999\r\n";
  ReadIniAtStart(ini);
  Editor().EditorReady = false;
  FirstActivation();
  EXPECT_TRUE(Editor().EditorReady);
  EXPECT_EQ(Editor().EditorMode, 1);
  EXPECT_EQ(Code(1), "KA");
  EXPECT_EQ(SheetModel().Header.KSZ, "1234");
  EXPECT_EQ(CharSettings().CharMozg, 17);
  EXPECT_EQ(Editor().CursorCell, 10);  // 999 is no cell
  EXPECT_FALSE(Editor().SheetModified);
  // The fixture's order log holds a single L step for character 1234.
  EXPECT_EQ(order, "L1234");
  EXPECT_FALSE(Program().FirstActivation);
  FirstActivation();  // later activations do nothing
  EXPECT_EQ(order, "L1234");
}

TEST_F(StartUpTest, TheMapFilesAreReadOnceTheSheetIsShownOrASquareIsAskedFor) {
  ASSERT_TRUE(testing::WriteInventedMapFiles(dir.path()));
  // The list file is renamed to lower case, and it must still be found.
  std::filesystem::rename(dir.path() + "/MAP.LST", dir.path() + "/map.lst");  // found in any case
  std::vector<bool> refreshes;
  Windows().OnRefreshMap = [&](bool force) { refreshes.push_back(force); };

  // LoadMapAtStart only marks the files as due and records the list's path. Feature names stay
  // empty until LoadDueMapFiles.
  LoadMapAtStart();
  EXPECT_TRUE(MapDatIsDue());
  EXPECT_EQ(Program().MapNamesDue, dir.path() + "/map.lst");
  EXPECT_EQ(FeatureName(1, 1), "");
  LoadDueMapFiles();
  EXPECT_FALSE(MapDatIsDue());
  EXPECT_EQ(MapModel().MapGrid->Cells[105][45].Terrain, 6);
  EXPECT_EQ(FeatureName(1, 1), "Kőhalom"_w);
  EXPECT_EQ(LandscapeName(3), "Szürke-hegyek"_w);
  EXPECT_EQ(MapModel().LandscapeCount, 3);
  // The map window was left as it was while they were due.
  EXPECT_EQ(refreshes, std::vector<bool>{true});
  EXPECT_TRUE(Program().MapNamesDue.empty());

  // Once: files read are not read again.
  ASSERT_TRUE(WriteFileAtomically(dir.path() + "/map.lst", "1 1 Más\r\n"_w));
  LoadDueMapFiles();
  EXPECT_EQ(FeatureName(1, 1), "Kőhalom"_w);
  EXPECT_EQ(refreshes.size(), 1u);
  EXPECT_TRUE(Texts().empty());

  // A square the sheet's moves ask for before then reads the map at once.
  ResetMapState();
  LoadMapAtStart();
  // Asking for a square reads MAP.DAT at once and clears its due mark. The names stay due and are
  // read later, now giving "Más".
  EXPECT_EQ(MapCellAt(105, 45)->Terrain, 6);
  EXPECT_FALSE(MapDatIsDue());
  EXPECT_EQ(FeatureName(1, 1), "");
  LoadDueMapFiles();
  EXPECT_EQ(FeatureName(1, 1), "Más"_w);

  // Files that cannot be read are said when their turn comes, in their order,
  // even when a square read the map before.
  for (const bool asked_before : {false, true}) {
    ResetMapState();
    boxes.shown.clear();
    // MAP.DAT is cut short and map.lst is made one byte over its cap. Both errors wait for
    // LoadDueMapFiles and are said there, MAP.DAT first. An early square read returns terrain 0
    // without a message.
    std::filesystem::resize_file(dir.path() + "/MAP.DAT", 100);
    std::filesystem::resize_file(dir.path() + "/map.lst", kMapNameListCap + 1);
    LoadMapAtStart();
    if (asked_before) {
      EXPECT_EQ(MapCellAt(105, 45)->Terrain, 0);
    }
    EXPECT_TRUE(Texts().empty());
    LoadDueMapFiles();
    ASSERT_EQ(Texts().size(), 2u) << asked_before;
    EXPECT_EQ(Texts()[0], "Hibás MAP.DAT: 100 bájt hosszú, 9461760 bájtnak kell lennie. A térkép nem változott."_w);
    EXPECT_NE(Texts()[1].find("A(z) map.lst túl nagy"_w), std::string::npos) << Win1250ToUtf8(Texts()[1]);
    EXPECT_EQ(FeatureName(1, 1), "");
  }

  // No files: nothing is due, nothing is said.
  ResetMapState();
  boxes.shown.clear();
  std::filesystem::remove(dir.path() + "/map.lst");
  std::filesystem::remove(dir.path() + "/MAP.DAT");
  LoadMapAtStart();
  EXPECT_FALSE(MapDatIsDue());
  EXPECT_TRUE(Program().MapNamesDue.empty());
  LoadDueMapFiles();
  EXPECT_TRUE(Texts().empty());
}

TEST_F(StartUpTest, RecentItemsCarryTheirFileAndLoadIt) {
  WriteSheetOf("2222", "KA");
  auto& r = Program().RecentSheets;
  r[1] = "2222-0012.ul";
  r[2] = "a&b.ul";
  // One item per filled slot. The first sits at menu position 8 and is named UL1. The file name
  // keeps its "&" as given.
  const auto items = RecentMenuItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].position, 8);
  EXPECT_EQ(items[0].name, "UL1");
  EXPECT_EQ(items[1].file, "a&b.ul");

  // A missing file is reported and the sheet stays.
  SetLine(1, "M", 1);
  RunRecentItem(items[1].position, items[1].file);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Nem létezik ilyen file!"_w}));
  EXPECT_EQ(Code(1), "M");

  // With unsaved changes the prompt asks first; "T" loads.
  Editor().SheetModified = true;
  // With unsaved changes the click opens the recent prompt (mode 33) and stores position 8 as
  // pending, loading nothing yet.
  RunRecentItem(items[0].position, items[0].file);
  EXPECT_EQ(Editor().EditorMode, 33);
  EXPECT_EQ(Program().PendingMenuIndex, 8);
  EXPECT_EQ(Code(1), "M");
  RunRecentItem(items[0].position, items[0].file);  // not behind the prompt
  // "T" loads the pending sheet: its code KA replaces M and the sheet is no longer modified.
  Key('T');
  EXPECT_EQ(Editor().EditorMode, 1);
  EXPECT_EQ(Code(1), "KA");
  EXPECT_FALSE(Editor().SheetModified);
  // The S step before L2222 shows the notes of the sheet left were saved first.
  EXPECT_EQ(order, "SL2222");  // the notes of the sheet left are kept
}

TEST_F(StartUpTest, SavingBehindTheRecentPromptLoadsNothing) {
  WriteSheetOf("2222", "KA");
  SetLine(1, "M", 1);
  Editor().SheetModified = true;
  RecentSheetClick(8, "2222-0012.ul");
  // "M" on the recent prompt goes to mode 2, and Return saves the current sheet and returns to
  // mode 1 without loading the clicked one.
  Key('M');
  EXPECT_EQ(Editor().EditorMode, 2);
  Key(vk::Return);
  EXPECT_EQ(Editor().EditorMode, 1);
  EXPECT_EQ(Code(1), "M");
  EXPECT_FALSE(Editor().SheetModified);
  // The saved file takes the header's zero name, 0000-0000.ul.
  EXPECT_FALSE(dir.Read("0000-0000.ul").empty());
}

}  // namespace
// The ini file is there but cannot be read: said at start, the defaults
// taken, and the file never written over. The folders and mail settings the
// user changed are listed in the close box; the windows' places, the sheet
// and the recent list change in every run and are not.
TEST_F(StartUpTest, AnIniFileThatCannotBeReadIsSaidAndNeverWrittenOver) {
  namespace fs = std::filesystem;
  const std::string old_ini = "[UL Send Options]\r\nSMTP=mail.example.hu\r\nPassword=ABCD\r\n";
  // Each case has a builder for what stands at the ini path, a check that it is unchanged after
  // close, and the reason expected both in the start message and in IniUnreadable.
  const struct {
    const char* label;
    std::function<void(const std::string& path)> make;
    std::function<bool(const std::string& path)> unchanged;
    std::string reason;
  } cases[] = {
      {"no permission",
       [&](const std::string& path) { testing::TempDir::WriteAt(path, old_ini); },
       [&](const std::string&) { return dir.Read("vorda40.ini") == old_ini; }, "nincs olvasási jogosultság"_w},
      {"a folder", [](const std::string& path) { fs::create_directory(path); },
       [](const std::string& path) { return fs::is_directory(path) && fs::is_empty(path); },
       "egy mappa áll a fájl helyén"_w},
      {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
       [](const std::string& path) { return fs::is_fifo(path); }, "nem közönséges fájl"_w},
      {"too large", [](const std::string& path) { testing::MakeSparseFile(path, kIniFileCap + 1); },
       [](const std::string& path) { return fs::file_size(path) == kIniFileCap + 1; },
       TooLargeText(kIniFileCap + 1, kIniFileCap)},
  };
  for (const auto& c : cases) {
    for (const bool changed : {false, true}) {
      const std::string label = std::string(c.label) + (changed ? " changed" : "");
      const std::string path = dir.path() + "/vorda40.ini";
      // remove_all clears whatever the previous pass left at the path, file or folder.
      fs::remove_all(path);
      c.make(path);
      Program().IniPath = path;
      boxes.shown.clear();
      // Any close box in this test is answered with "Kilépés mentés nélkül".
      boxes.choice = 1;  // "Kilépés mentés nélkül"
      FileIniStorage ini(path);
      {
        // Opening vorda40.ini fails with EACCES. For every other case the hook is cleared, so the
        // real folder, FIFO or size gives the reason.
        const testing::ScopedReadFault refused(ReadStep::Open, EACCES, "vorda40.ini");
        if (std::string(c.label) != "no permission") FileReadFaults().Hook = nullptr;
        EXPECT_FALSE(ReadIniAtStart(ini)) << label;
      }
      ASSERT_EQ(Texts(), std::vector<std::string>{"A(z) vorda40.ini nem olvasható ("_w + c.reason +
                                                  "). A program ebben a futásban nem írja felül: úgy marad, "
                                                  "ahogy most van."_w})
          << label;
      // The defaults were taken: the port is 25.
      EXPECT_EQ(Program().Options.SMTPPort, 25) << label;
      EXPECT_EQ(Program().IniUnreadable, c.reason) << label;

      // Every run changes these.
      Program().Options.FormLeft = 40;
      Program().RecentSheets[1] = "1234-0012.ul";
      Editor().CursorCell = 21;
      // A changed mail server is a user setting, so it must be listed as lost at close.
      if (changed) Program().Options.SMTP = "smtp.uj.hu";
      boxes.shown.clear();
      // Close succeeds either way: with no box, or with the box answered 1.
      EXPECT_TRUE(ShutDown(ini)) << label;
      if (changed) {
        ASSERT_EQ(boxes.shown.size(), 1u) << label;
        EXPECT_NE(boxes.shown[0].text.find("\rvorda40.ini (a program beállításai): induláskor nem volt olvasható, "
                                           "ezért nem lett felülírva\r"_w),
                  std::string::npos)
            << label;
      } else {
        EXPECT_TRUE(boxes.shown.empty()) << label;
      }
      EXPECT_TRUE(c.unchanged(path)) << label;
      EXPECT_TRUE(testing::TempFilesIn(dir.path()).empty()) << label;
      // Clears all program state between passes and points the program folder back at dir.
      ResetProgramState();
      Program().ProgramDir = dir.path() + "/";
    }
  }
}

// As the user nobody, with the ini, account, settings and notebook files
// root's alone (mode 0600) in folders anyone may write: the start says each
// once, the user's changes are listed at close, and every file stays byte for
// byte, though the folder would have let the program replace them.
TEST_F(StartUpTest, FilesOnlyAnotherUserMayReadAreKeptByteForByte) {
  namespace fs = std::filesystem;
  const std::string ini = "[UL Send Options]\r\nSMTP=mail.example.hu\r\nPassword=ABCD\r\n";
  const std::string accounts = "; a\r\n; b\r\nKARAKTER= 1234\r\n";
  const std::string settings = "x\r\n#\r\n1234   12   10      0      0     0    0           0\r\n";
  const std::string notes = "titkos\r\n";
  fs::create_directory(dir.path() + "/notesz");
  const struct {
    const char* name;
    const std::string& bytes;
  } files[] = {{"vorda40.ini", ini}, {"SZAMLAK.CFG", accounts}, {"beallit.cfg", settings}, {"notesz/1234.not", notes}};
  // Each file gets mode 0600 in folders opened to everyone, so another user can replace the files
  // but not read them.
  for (const auto& f : files) {
    dir.Write(f.name, f.bytes);
    ASSERT_EQ(::chmod((dir.path() + "/" + f.name).c_str(), 0600), 0);
  }
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod((dir.path() + "/notesz").c_str(), 0777), 0);

  // Runs the disabled test below as another user on dir. skipped is non-empty when that cannot be
  // done.
  const testing::OtherUserRun run =
      testing::RunTestAsOtherUser("StartUpTest.DISABLED_FilesOnlyAnotherUserMayReadOtherSide", dir.path());
  // The folder mode is restored before a possible skip returns.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0700), 0);
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  EXPECT_EQ(run.exit_code, 0) << run.output;
  for (const auto& f : files) {
    EXPECT_EQ(dir.Read(f.name), f.bytes) << f.name;
    // Each file keeps its bytes and its 0600 mode.
    EXPECT_EQ(fs::status(dir.path() + "/" + f.name).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << f.name;
  }
  EXPECT_TRUE(testing::TempFilesIn(dir.path()).empty());
}

TEST_F(StartUpTest, DISABLED_FilesOnlyAnotherUserMayReadOtherSide) {
  const char* other_dir = std::getenv(testing::kOtherUserDirVariable);
  ASSERT_NE(other_dir, nullptr);
  // The other side must not be root, because root could read the 0600 files.
  ASSERT_NE(::geteuid(), 0u);
  auto& p = Program();
  p.ProgramDir = std::string(other_dir) + "/";
  p.IniPath = p.ProgramDir + "vorda40.ini";
  FileIniStorage ini(p.IniPath);
  EXPECT_FALSE(ReadIniAtStart(ini));
  LoadAccountsAndSettingsAtStart(p.ProgramDir);
  LinkNotebook(nullptr);
  // With the notebook shown and character 1234 set, NotebookLoad tries notesz/1234.not.
  Notebook().Shown = true;
  SheetModel().Header.KSZ = "1234";
  Windows().NotebookLoad();
  const std::string kept = "). A program ebben a futásban nem írja felül: úgy marad, ahogy most van."_w;
  // Four texts in order: ini, accounts, settings, then the notebook, which refuses writing while
  // its file stays unreadable.
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "A(z) vorda40.ini nem olvasható (nincs olvasási jogosultság"_w + kept,
                         "A(z) SZAMLAK.CFG nem olvasható (nincs olvasási jogosultság"_w + kept,
                         "A(z) beallit.cfg nem olvasható (nincs olvasási jogosultság"_w + kept,
                         "A(z) 1234 karakter noteszét nem sikerült beolvasni (nincs olvasási jogosultság). A fájl "
                         "úgy marad, ahogy van, és amíg nem olvasható, a noteszbe nem lehet írni."_w}));
  // The user sets a mail server, saves an e-mail order (an account) and
  // changes a character's settings; the close lists what cannot be kept.
  p.Options.SMTP = "smtp.uj.hu";
  AddAccount("1234", "12345", "pw");
  AddSettings("1234", 12);
  boxes.shown.clear();
  boxes.choice = 1;
  EXPECT_TRUE(ShutDown(ini));
  ASSERT_EQ(boxes.shown.size(), 1u);
  const std::string lost = ": induláskor nem volt olvasható, ezért nem lett felülírva"_w;
  // Only the list part up to the answers is compared. The three files touched by the user's
  // changes are listed, and the notebook, never written to, is not.
  EXPECT_EQ(boxes.shown[0].text.substr(0, boxes.shown[0].text.find("\r\rVissza")),
            "A program bezárásakor ezeket a fájlokat nem sikerült elmenteni:\r"_w + "\rvorda40.ini (a program beállításai)"_w +
                lost + "\rSZAMLAK.CFG (a számlák)"_w + lost + "\rbeallit.cfg (a karakterek beállításai)"_w + lost);
}

}  // namespace vorda
