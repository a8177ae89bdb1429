/*
 * Tests the start-up checks on the program folder. SweepBrokenSaves should remove the temporary
 * files that interrupted saves left beside the program's own files and report each such file once.
 * BrokenSavesText should turn that report into a message, and MayRunOnFolder should let only the
 * copy holding the folder lock run. The sweep tests write temporary files named with this
 * process's pid and with the pid of a child that has already exited. They then compare the
 * folder's sorted file list with what should remain.
 */
#include "editor/folder_start.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder_lock.h"
#include "platform/message_box.h"
#include "platform/win1250.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The child exits at once and is reaped here, so the returned pid names a process that has ended,
// as a crashed earlier run would.
pid_t DeadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Only regular files, as paths relative to the folder, sorted so the comparison does not depend on
// directory order; the subfolders themselves are left out.
std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// Holds the three BrokenSave fields the tests check, with a defaulted == so whole lists compare in
// one expectation.
struct Told {
  std::string file;
  bool kept;
  bool mail;
  bool operator==(const Told&) const = default;
};

std::vector<Told> Telling(const std::vector<BrokenSave>& broken) {
  std::vector<Told> out;
  for (const BrokenSave& b : broken) out.push_back({b.file, b.kept, b.mail});
  return out;
}

// Lets googletest print a Told in failure messages, for example "5678-0003.EMV new mail".
void PrintTo(const Told& t, std::ostream* os) { *os << t.file << (t.kept ? " kept" : " new") << (t.mail ? " mail" : ""); }

class SweepTest : public ::testing::Test {
 protected:
  // Five targets get earlier content. Their reports read kept, while SZAMLAK.CFG and
  // 5678-0003.EMV, never written, read new.
  void SetUp() override {
    fs::create_directories(dir.path() + "/notesz");
    fs::create_directories(dir.path() + "/alt");
    for (const char* file : {"vorda40.ini", "beallit.cfg", "1234-0012.ul", "1234-0012.emv", "notesz/1234.not"})
      dir.Write(file, "earlier");
  }
  // A temporary file of process `pid` beside `name`.
  void Temp(const std::string& name, pid_t pid) { dir.Write(name + ".tmp" + std::to_string(pid), "new"); }

  TempDir dir;
  const pid_t live = ::getpid();
  const pid_t dead = DeadPid();
};

TEST_F(SweepTest, OnlyTheProgramsOwnTemporaryFilesAreRemovedAndTold) {
  struct Case {
    std::string name;  // the temporary file's target, from the program's folder
    bool ours;
  };
  // ours marks names the sweep must treat as the program's own: the ini file, the two .cfg files,
  // sheets named digits-digits with .ul or .emv in any case, and .not files in notesz only.
  const std::vector<Case> cases = {
      {"vorda40.ini", true},     {"SZAMLAK.CFG", true},     {"beallit.cfg", true},
      {"1234-0012.ul", true},    {"1234-0012.emv", true},   {"5678-0003.EMV", true},
      {"notesz/1234.not", true}, {"x", false},              {"jegyzet.txt", false},
      {"masik.ini", false},      {"1234.not", false},       {"notesz/1234.txt", false},
      {"alt/1234-0012.ul", false}, {"notesz/.not", false},  {".ul", false},
  };
  // Both passes share one folder, so each pass snapshots the files present before it and clears
  // temporary files at its end.
  for (const bool lock_held : {true, false}) {
    SCOPED_TRACE(lock_held ? "lock held" : "no lock");
    std::vector<std::string> kept_files = Files(dir.path());
    std::vector<std::string> left;
    for (const Case& c : cases) {
      // Each target gets a live and a dead temporary file. With the lock held the sweep removes
      // both, since no other copy can be writing in the folder.
      Temp(c.name, live);
      Temp(c.name, dead);
      const std::string live_temp = c.name + ".tmp" + std::to_string(live);
      const std::string dead_temp = c.name + ".tmp" + std::to_string(dead);
      // Without the lock a live process may still be writing its file.
      if (!c.ours || !lock_held) left.push_back(live_temp);
      if (!c.ours) left.push_back(dead_temp);
    }
    // Names no save gives its temporary file.
    dir.Write("1234-0012.ul.tmp0123", "a user's");
    dir.Write("1234-0012.ul.tmpx", "a user's");
    left.push_back("1234-0012.ul.tmp0123");
    left.push_back("1234-0012.ul.tmpx");
    left.insert(left.end(), kept_files.begin(), kept_files.end());
    std::sort(left.begin(), left.end());

    // Expected order: the ini file first, then the rest by byte order of name, so digits and
    // capitals come before lower case. Files ending in .emv, in any case, carry mail.
    const auto broken = SweepBrokenSaves(dir.path(), dir.path() + "/vorda40.ini", lock_held);
    EXPECT_EQ(Files(dir.path()), left);
    // Each file once, however many of its saves were broken off; the ini file first.
    EXPECT_EQ(Telling(broken), (std::vector<Told>{{"vorda40.ini", true, false},
                                                  {"1234-0012.emv", true, true},
                                                  {"1234-0012.ul", true, false},
                                                  {"5678-0003.EMV", false, true},
                                                  {"SZAMLAK.CFG", false, false},
                                                  {"beallit.cfg", true, false},
                                                  {"notesz/1234.not", true, false}}));
    // Removes what the pass left, so the next pass's snapshot holds only the targets.
    for (const std::string& name : Files(dir.path()))
      if (name.find(".tmp") != std::string::npos) fs::remove(dir.path() + "/" + name);
  }
}

TEST_F(SweepTest, TheIniFileNamedOnTheCommandLineIsTheOneSwept) {
  fs::create_directories(dir.path() + "/beall");
  // Only this folder's temporary file is swept when beall/sajat.ini is the ini file. The file
  // itself was never written, so it is reported as new.
  Temp("beall/sajat.ini", dead);
  Temp("vorda40.ini", dead);  // not this copy's ini file
  // A link: the save wrote beside the file it points to.
  dir.Write("alt/valodi.ini", "earlier");
  // The temporary file sits beside the link's target, yet the report names the link as given.
  fs::create_symlink("alt/valodi.ini", dir.path() + "/link.ini");
  Temp("alt/valodi.ini", dead);

  EXPECT_EQ(Telling(SweepBrokenSaves(dir.path(), dir.path() + "/beall/sajat.ini", true)),
            (std::vector<Told>{{"beall/sajat.ini", false, false}}));
  EXPECT_FALSE(fs::exists(dir.path() + "/beall/sajat.ini.tmp" + std::to_string(dead)));
  EXPECT_TRUE(fs::exists(dir.path() + "/vorda40.ini.tmp" + std::to_string(dead)));

  EXPECT_EQ(Telling(SweepBrokenSaves(dir.path(), dir.path() + "/link.ini", true)),
            (std::vector<Told>{{"link.ini", true, false}}));
  EXPECT_FALSE(fs::exists(dir.path() + "/alt/valodi.ini.tmp" + std::to_string(dead)));
  // vorda40.ini's dead temporary file was skipped by the first two sweeps, so this sweep reports
  // it. The next sweep finds nothing left.
  EXPECT_EQ(SweepBrokenSaves(dir.path(), dir.path() + "/vorda40.ini", true).size(), 1u);
  EXPECT_TRUE(SweepBrokenSaves(dir.path(), dir.path() + "/vorda40.ini", true).empty());
}

TEST(BrokenSavesTextTest, NamesEachFileWithWhatBecameOfIt) {
  // An empty report gives an empty text, so nothing is shown.
  EXPECT_EQ(BrokenSavesText({}), "");
  EXPECT_EQ(BrokenSavesText({{"vorda40.ini", true, false},
                             {"1234-0012.emv", true, true},
                             {"5678-0003.emv", false, true},
                             {"notesz/1234.not", false, false}}),
            "A program egy korábbi futásakor ezeknek a fájloknak a mentése félbeszakadt:\r"
            "\rvorda40.ini: a fájl a korábbi tartalmával maradt meg."
            "\r1234-0012.emv: a fájl a korábbi tartalmával maradt meg. Küldés előtt írd ki újra Alt+F2-vel!"
            "\r5678-0003.emv: a fájl nem lett elmentve. Küldés előtt írd ki újra Alt+F2-vel!"
            "\rnotesz/1234.not: a fájl nem lett elmentve."
            "\r\rA félbemaradt mentések ideiglenes fájljait a program törölte."_w);
}

class MayRunTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallMessageBoxes(&boxes); }
  void TearDown() override { InstallMessageBoxes(nullptr); }
  RecordingMessageBoxes boxes;
  TempDir dir;
};

TEST_F(MayRunTest, ASecondCopySaysSoOnItsErrorOutputAndInABox) {
  // The first lock on the folder is held, so that copy may run without any message.
  const FolderLock first(dir.path());
  ASSERT_TRUE(first.Held());
  EXPECT_TRUE(MayRunOnFolder(first, dir.path()));
  EXPECT_TRUE(boxes.shown.empty());

  // A second lock on the same folder is not held, so that copy must refuse and say why.
  const FolderLock second(dir.path());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(MayRunOnFolder(second, dir.path()));
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string text = AlreadyRunningText(dir.path());
  EXPECT_EQ(text, "A Vorda40 UL tervező program már fut ebből a mappából:\r"_w + dir.path() +
                      "\r\rEgy mappából egyszerre csak egy példány futhat, különben a két példány felülírná egymás "
                      "beállításait, számláit és noteszeit. Ez a példány nem indul el: használd a már futót, vagy "
                      "zárd be, és indítsd újra."_w);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, text);
  // The error output gives the box text converted to UTF-8, with each \r turned into \n, after a
  // "vorda40: " prefix.
  std::string line = Win1250ToUtf8(text);
  std::replace(line.begin(), line.end(), '\r', '\n');
  EXPECT_EQ(said, "vorda40: " + line + "\n");

  // Where no lock can be had the program runs as it always has.
  boxes.shown.clear();
  // No lock can be taken in a folder that does not exist, and the copy runs anyway with no box.
  EXPECT_TRUE(MayRunOnFolder(FolderLock(dir.path() + "/missing"), dir.path() + "/missing"));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace vorda
