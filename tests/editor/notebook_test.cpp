/*
 * Tests the per-character notebook: its text is stored as notesz/<character number>.not under the
 * program folder, with every line ending in CR LF. The fixture sets the sheet's character number,
 * fills Notebook().Text as typing would, then drives the Windows() hooks (load, save,
 * save-if-kept, clear, save-at-close) or SaveNotebook. It then checks the files on disk, the text
 * and status line kept in memory, and the message boxes recorded. BeginNotebookCommand marks the
 * start of a command, which appears to be the unit within which a failure is reported only once.
 */
#include "editor/notebook.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include "data/game_tables.h"
#include "data/order_sheet.h"
#include "editor/program_state.h"
#include "editor/window_links.h"
#include "platform/file_caps.h"
#include "platform/message_box.h"
#include "platform/win1250.h"
#include "support/state_reset.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;

class NotebookTest : public testing::FreshState {
 protected:
  // The program folder is the temporary directory, so every notes file lands inside it. The link
  // callback only counts refreshes, and the notebook starts shown because a hidden notebook
  // follows none of the hooks.
  void SetUp() override {
    FreshState::SetUp();
    InstallMessageBoxes(&boxes);
    Program().ProgramDir = dir.path() + "/";
    LoadCharacterTable("1234 Gorbul\r\n1500 Fekete\r\n");
    LinkNotebook([this] { ++refreshed; });
    Notebook().Shown = true;
  }
  void TearDown() override {
    InstallMessageBoxes(nullptr);
    FreshState::TearDown();
  }
  static void Sheet(const std::string& ksz) { SheetModel().Header.KSZ = ksz; }
  // Setting Modified matters: saves write only notes marked as changed, so plain assignment to
  // Text would be skipped.
  static void Type(const std::string& text) {
    Notebook().Text = text;
    Notebook().Modified = true;
  }
  std::string File(const std::string& name) const { return dir.path() + "/notesz/" + name; }

  testing::TempDir dir;
  RecordingMessageBoxes boxes;
  // Incremented by the callback passed to LinkNotebook; stays 0 while the notebook is hidden.
  int refreshed = 0;
};

// The last line gets CR LF too, so a trailing newline in the text becomes an empty last line:
// "a\n" gives "a\r\n\r\n". Empty text gives an empty file, and reading drops the final CR LF, so
// the pairs round-trip.
TEST(NotebookFile, LinesEndInCrLfAndReadBack) {
  struct Case {
    std::string text, bytes;
  };
  const Case cases[] = {{"", ""}, {"a", "a\r\n"}, {"a\nb", "a\r\nb\r\n"}, {"a\n", "a\r\n\r\n"}, {"\n", "\r\n\r\n"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NotebookFileBytes(c.text), c.bytes) << c.text;
    EXPECT_EQ(NotebookTextOfFile(c.bytes), c.text) << c.text;
  }
  // A file with bare line feeds is also accepted: "x\ny\n" reads as "x\ny".
  EXPECT_EQ(NotebookTextOfFile("x\ny\n"), "x\ny");  // a file with bare line feeds
}

TEST_F(NotebookTest, AccentedNotesSurviveAChangeOfCharacterAndAFreshStart) {
  const std::string notes = "Első sor: árvíztűrő tükörfúrógép\nŐRZŐK a keleti kapunál"_w;
  Sheet("1234");
  Windows().NotebookLoad();
  EXPECT_EQ(Notebook().Status, "NOTESZ: 1234 Gorbul");
  Type(notes);

  // Another sheet by the open dialog: save and clear, the sheet changes, load.
  Windows().NotebookSave();
  Windows().NotebookClear();
  Sheet("1500");
  Windows().NotebookLoad();
  EXPECT_EQ(Notebook().Text, "");
  EXPECT_EQ(Notebook().Status, "NOTESZ: 1500 Fekete");
  EXPECT_EQ(dir.Read("notesz/1234.not"), "Első sor: árvíztűrő tükörfúrógép\r\nŐRZŐK a keleti kapunál\r\n"_w);

  // Resetting the notebook and linking it again drops everything held in memory. The text seen
  // afterwards can only come from the file.
  ResetNotebook();  // a restart
  LinkNotebook(nullptr);
  Notebook().Shown = true;
  Sheet("1234");
  Windows().NotebookLoad();
  EXPECT_EQ(Notebook().Text, notes);
  EXPECT_TRUE(boxes.shown.empty());
}

// A load for another character first writes the changed notes under the old number (1234). The new
// number (1500) gets no file.
TEST_F(NotebookTest, ChangingSheetWithoutASaveFirstStillKeepsTheNotes) {
  // The recent-sheet list only loads: the changed notes go to their own
  // character, never to the new one.
  Sheet("1234");
  Windows().NotebookLoad();
  Type("titkos");
  Sheet("1500");
  Windows().NotebookLoad();
  EXPECT_EQ(dir.Read("notesz/1234.not"), "titkos\r\n");
  EXPECT_FALSE(fs::exists(File("1500.not")));
  EXPECT_EQ(Notebook().Text, "");
}

// The sheet keeps the character number FreshState leaves it with, so the status shows 0000 with an
// empty name and the file is 0000.not.
TEST_F(NotebookTest, SheetWithoutCharacterIsStoredAsZeroes) {
  Windows().NotebookLoad();
  EXPECT_EQ(Notebook().Status, "NOTESZ: 0000  ");
  Type("x");
  Windows().NotebookSave();
  EXPECT_EQ(dir.Read("notesz/0000.not"), "x\r\n");
}

TEST_F(NotebookTest, TheSavePromptKeepsNotesEvenWithoutTheFolder) {
  // A fresh installation: no notesz folder yet, notes typed for 1234.
  Sheet("1234");
  Windows().NotebookLoad();
  Type("első"_w);
  // The notesz folder does not exist yet, and this save creates it.
  Windows().NotebookSaveIfKept();
  Windows().NotebookClear();
  EXPECT_EQ(dir.Read("notesz/1234.not"), "első\r\n"_w);
  // Nothing to keep: no file is made for a number typed on the way.
  Sheet("12");
  Windows().NotebookLoad();
  Windows().NotebookSaveIfKept();
  Windows().NotebookClear();
  EXPECT_FALSE(fs::exists(File("12.not")));
}

// While hidden, no hook creates the folder, touches the text or calls the refresh callback.
TEST_F(NotebookTest, HiddenNotebookFollowsNothing) {
  Notebook().Shown = false;
  Sheet("1234");
  Type("x");
  Windows().NotebookSave();
  Windows().NotebookSaveIfKept();
  Windows().NotebookClear();
  Windows().NotebookLoad();
  EXPECT_FALSE(fs::exists(dir.path() + "/notesz"));
  EXPECT_EQ(Notebook().Text, "x");
  EXPECT_EQ(refreshed, 0);
}

TEST_F(NotebookTest, NumberThatIsNoFileNameIsRefused) {
  // Each number is a path part, empty, too long or not all digits. Each gives exactly one box, and
  // the text survives Clear. Nothing is written, neither in notesz nor beside it as x.not.
  for (const std::string ksz : {"../x", "1/2", "..", "", "12345", "12a"}) {
    boxes.shown.clear();
    ResetNotebook();
    Notebook().Shown = true;
    Sheet(ksz);
    Type("jegyzet");
    Windows().NotebookSave();
    EXPECT_EQ(boxes.shown.size(), 1u) << ksz;
    Windows().NotebookClear();
    EXPECT_EQ(Notebook().Text, "jegyzet") << ksz;  // kept, not cleared
  }
  EXPECT_FALSE(fs::exists(dir.path() + "/notesz"));
  EXPECT_FALSE(fs::exists(dir.path() + "/x.not"));
}

TEST_F(NotebookTest, FailedSaveKeepsTheTextAndTheOldFile) {
  Sheet("1234");
  Windows().NotebookLoad();
  Type("régi"_w);
  Windows().NotebookSave();
  Sheet("1500");
  Windows().NotebookLoad();
  // The folder is made after the load, so the failure comes at save time and not at load time.
  fs::create_directories(File("1500.not"));  // a folder where the file should go, made after the load
  Type("új"_w);
  Windows().NotebookSave();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A(z) 1500 karakter noteszét nem sikerült menteni (egy mappa áll a fájl helyén)."_w);
  Sheet("1234");
  // The load retries saving the 1500 notes, which fails again, so the typed text stays in place of
  // the 1234 notes.
  Windows().NotebookLoad();  // the unsaved text is not replaced
  EXPECT_EQ(Notebook().Text, "új"_w);
  EXPECT_EQ(dir.Read("notesz/1234.not"), "régi\r\n"_w);
  for (const auto& entry : fs::directory_iterator(dir.path() + "/notesz"))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);  // no temporary left
}

// The first save leaves "régi" on disk as the file that every fault must leave whole.
TEST_F(NotebookTest, AFaultAtAnyStepKeepsTheNotesTheirStatusAndTheOldFile) {
  Sheet("1234");
  Windows().NotebookLoad();
  Type("régi"_w);
  ASSERT_TRUE(SaveNotebook());
  Type("új"_w);
  for (const auto& fault : testing::kWriterFaults) {
    const std::string name = testing::FaultName(fault);
    boxes.shown.clear();
    // Each iteration starts a new command, so its first failure gets a box of its own.
    BeginNotebookCommand();
    {
      const testing::ScopedWriteFault injected(fault.step, fault.error);
      EXPECT_FALSE(SaveNotebook()) << name;
      Sheet("1500");
      // The fault is still in place, so this load's retry fails as well. It adds no second box,
      // and the status still names 1234.
      Windows().NotebookLoad();  // tries again, silently, and keeps the notes
      Sheet("1234");
    }
    EXPECT_EQ(boxes.shown.size(), 1u) << name;
    EXPECT_EQ(Notebook().Text, "új"_w) << name;
    EXPECT_EQ(Notebook().Status, "NOTESZ: 1234 Gorbul") << name;
    EXPECT_TRUE(Notebook().Modified) << name;
    EXPECT_TRUE(testing::TempFilesIn(dir.path()).empty()) << name;
    if (fault.step != WriteStep::FolderFlush) {
      EXPECT_EQ(dir.Read("notesz/1234.not"), "régi\r\n"_w) << name;
    }
  }
}

// "ketto\rharom" is the second line, counted from 1. The refusal comes before any file is created.
TEST_F(NotebookTest, ALoneCarriageReturnIsRefusedBeforeWriting) {
  Sheet("1234");
  Windows().NotebookLoad();
  Type("egy\nketto\rharom"_w);
  EXPECT_FALSE(SaveNotebook());
  EXPECT_EQ(boxes.shown.at(0).text,
            "A(z) 1234 karakter noteszét nem sikerült menteni (a(z) 2. sora kocsivissza-jelet tartalmaz, ami nem fér "
            "el a fájlban)."_w);
  EXPECT_FALSE(fs::exists(File("1234.not")));
}

// Each moment the notebook may be saved at, with the notes changed or not:
// the file is written exactly when they were changed.
TEST_F(NotebookTest, NotesAreWrittenExactlyWhenTheyWereChanged) {
  // Each moment runs once with unchanged notes and once with changed notes. The counter expects
  // one write of 1234.not exactly when the notes were changed, and no box either way.
  const struct {
    const char* moment;
    void (*run)();
  } moments[] = {
      {"close", [] { Windows().NotebookSaveAtClose(); }},
      {"another character", [] { Sheet("1500"); Windows().NotebookLoad(); }},
      {"F3", [] { Windows().NotebookSave(); Windows().NotebookClear(); }},
      {"Ctrl+F3", [] { Windows().NotebookClear(); }},
      {"F2 prompt key",
       [] {
         Windows().NotebookSaveIfKept();
         Windows().NotebookClear();
         Windows().NotebookLoad();
       }},
      {"recent sheet", [] { Windows().NotebookSave(); Windows().NotebookLoad(); }},
      {"hiding the window", [] { BeginNotebookCommand(); SaveNotebook(); }},
  };
  for (const auto& m : moments) {
    for (const bool modified : {false, true}) {
      const std::string label = std::string(m.moment) + (modified ? " modified" : "");
      ResetNotebook();
      Notebook().Shown = true;
      // The file is rewritten as "régi" every round, since a changed round replaced it with "új".
      fs::create_directories(dir.path() + "/notesz");
      dir.Write("notesz/1234.not", "régi\r\n"_w);
      Sheet("1234");
      Windows().NotebookLoad();
      ASSERT_EQ(Notebook().Text, "régi"_w) << label;
      if (modified) Type("új"_w);
      {
        const testing::ScopedWriteCounter counter("1234.not");
        m.run();
        EXPECT_EQ(counter.saves(), modified ? 1 : 0) << label;
      }
      EXPECT_EQ(dir.Read("notesz/1234.not"), modified ? "új\r\n"_w : "régi\r\n"_w) << label;
      EXPECT_TRUE(boxes.shown.empty()) << label;
    }
  }
}

// Notes that are there but cannot be read: said once, in a box and in the
// status line; they take no typing and no save writes their file, until a
// load succeeds.
TEST_F(NotebookTest, NotesThatCannotBeReadTakeNoTypingAndAreNeverWrittenOver) {
  // Each case gives the read step where the fault is injected and the reason text expected in both
  // the box and the status line.
  const struct {
    const char* label;
    void (*make)(const std::string& notes);
    ReadStep step;
    std::string reason;
  } cases[] = {
      {"no permission", [](const std::string&) {}, ReadStep::Open, "nincs olvasási jogosultság"_w},
      {"an I/O error", [](const std::string&) {}, ReadStep::Read, WriteErrorText(EIO)},
      {"a folder unlisted", [](const std::string&) {}, ReadStep::Find,
       "a mappája nem olvasható: nincs olvasási jogosultság"_w},
      {"a folder", [](const std::string& notes) { fs::create_directory(notes + "/1234.not"); }, ReadStep::Open,
       "egy mappa áll a fájl helyén"_w},
      {"a FIFO", [](const std::string& notes) { ::mkfifo((notes + "/1234.not").c_str(), 0600); }, ReadStep::Open,
       "nem közönséges fájl"_w},
      {"too large", [](const std::string& notes) { testing::MakeSparseFile(notes + "/1234.not", kNotebookCap + 1); },
       ReadStep::Open, TooLargeText(kNotebookCap + 1, kNotebookCap)},
  };
  for (const auto& c : cases) {
    const std::string label = c.label;
    ResetNotebook();
    Notebook().Shown = true;
    boxes.shown.clear();
    const std::string notes = dir.path() + "/notesz";
    fs::remove_all(notes);
    fs::create_directories(notes);
    // In the seam cases only the injected fault causes the failure, so a readable file is put
    // there first. In the others a real folder, FIFO or oversized file blocks the read, and the
    // hook is cleared.
    const bool seam = c.reason == "nincs olvasási jogosultság"_w || c.step != ReadStep::Open;
    if (seam) dir.Write("notesz/1234.not", "régi\r\n"_w);
    c.make(notes);
    Sheet("1234");
    {
      // A fault at Read fails with EIO, the others with EACCES. A fault at Find targets the notesz
      // folder and not the file.
      const testing::ScopedReadFault fault(c.step, c.step == ReadStep::Read ? EIO : EACCES,
                                           c.step == ReadStep::Find ? "notesz" : "1234.not");
      if (!seam) FileReadFaults().Hook = nullptr;
      Windows().NotebookLoad();
    }
    ASSERT_EQ(boxes.shown.size(), 1u) << label;
    EXPECT_EQ(boxes.shown[0].text, "A(z) 1234 karakter noteszét nem sikerült beolvasni ("_w + c.reason +
                                       "). A fájl úgy marad, ahogy van, és amíg nem olvasható, a noteszbe nem "
                                       "lehet írni."_w)
        << label;
    EXPECT_EQ(Notebook().Status,
              "NOTESZ: 1234 Gorbul - nem sikerült beolvasni ("_w + c.reason + "), ezért nem írható"_w)
        << label;
    EXPECT_EQ(Notebook().Unreadable, c.reason) << label;
    EXPECT_EQ(Notebook().Text, "") << label;
    {
      // While the notes are unreadable, none of the save paths may write their file.
      const testing::ScopedWriteCounter counter("1234.not");
      Windows().NotebookSave();
      Windows().NotebookSaveIfKept();
      Windows().NotebookSaveAtClose();
      BeginNotebookCommand();
      SaveNotebook();
      Windows().NotebookLoad();
      EXPECT_EQ(counter.saves(), 0) << label;
    }
    // Only in the seam cases can the fault be removed. The file is then intact, and a plain load
    // reads it, clears Unreadable and restores the short status.
    if (seam) {
      EXPECT_EQ(dir.Read("notesz/1234.not"), "régi\r\n"_w) << label;
      // The fault gone, the next load reads the notes and they take typing.
      boxes.shown.clear();
      Windows().NotebookLoad();
      EXPECT_EQ(Notebook().Text, "régi"_w) << label;
      EXPECT_EQ(Notebook().Unreadable, "") << label;
      EXPECT_EQ(Notebook().Status, "NOTESZ: 1234 Gorbul") << label;
      EXPECT_TRUE(boxes.shown.empty()) << label;
    }
  }
}

}  // namespace
}  // namespace vorda
