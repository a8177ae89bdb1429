/*
 * Tests the file readers and the messages they produce. ReadFileNoCase finds a name in a folder
 * whatever its letter case. It returns a FileRead whose status tells Ok, Missing and Unreadable
 * apart. A reason text, the bytes and a too_large flag come with it, all kept under a byte cap.
 * ScopedReadFault makes one chosen step fail with a given errno, so each failure's reason can be
 * checked. The permission test reruns a disabled test as another user against a folder prepared
 * here.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/win1250.h"
#include "support/other_user.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using Status = FileRead::Status;
using testing::ScopedReadFault;
using testing::TempDir;

// Binding leaves a socket file at the path even after the descriptor is closed. The length check
// keeps room for the terminating zero that strcpy writes.
void MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

// Each thing that can stand where a file is looked for, and what a reader
// that also writes the file is told of it.
TEST(ReadFileNoCase, MissingIsToldApartFromThereButUnreadable) {
  // A file of exactly 100 bytes is read whole; 101 bytes is refused, and the reason names both
  // sizes. Sparse files keep the cases cheap.
  constexpr std::uintmax_t kCap = 100;
  const std::string folder_text = "egy mappa áll a fájl helyén"_w;
  const std::string not_a_file = "nem közönséges fájl"_w;
  struct Case {
    const char* what;
    void (*make)(const std::string& dir);
    Status status;
    std::string reason;
    std::string bytes;
  };
  // A link to /dev/null is followed to a device, which counts as not a regular file. A link to
  // nothing reads as Missing, just as no entry at all does.
  const Case cases[] = {
      {"nothing", [](const std::string&) {}, Status::Missing, "", ""},
      {"the file", [](const std::string& d) { TempDir::WriteAt(d + "/SZAMLAK.CFG", "abc"); }, Status::Ok, "", "abc"},
      {"the file in another case", [](const std::string& d) { TempDir::WriteAt(d + "/szamlak.cfg", "x"); }, Status::Ok,
       "", "x"},
      {"a file as long as the cap",
       [](const std::string& d) { testing::MakeSparseFile(d + "/SZAMLAK.CFG", 100); }, Status::Ok, "",
       std::string(100, '\0')},
      {"a file one byte over the cap",
       [](const std::string& d) { testing::MakeSparseFile(d + "/SZAMLAK.CFG", 101); }, Status::Unreadable,
       "túl nagy (101 bájt; legfeljebb 100 bájt lehet)"_w, ""},
      {"a folder", [](const std::string& d) { fs::create_directory(d + "/SZAMLAK.CFG"); }, Status::Unreadable,
       folder_text, ""},
      {"a folder in another case", [](const std::string& d) { fs::create_directory(d + "/Szamlak.cfg"); },
       Status::Unreadable, folder_text, ""},
      {"a FIFO", [](const std::string& d) { ::mkfifo((d + "/SZAMLAK.CFG").c_str(), 0600); }, Status::Unreadable,
       not_a_file, ""},
      {"a socket", [](const std::string& d) { MakeSocket(d + "/SZAMLAK.CFG"); }, Status::Unreadable, not_a_file, ""},
      {"a device", [](const std::string& d) { fs::create_symlink("/dev/null", d + "/SZAMLAK.CFG"); },
       Status::Unreadable, not_a_file, ""},
      {"a link to nothing", [](const std::string& d) { fs::create_symlink(d + "/sehol", d + "/SZAMLAK.CFG"); },
       Status::Missing, "", ""},
  };
  // Each case gets its own fresh folder, so no case sees another's file.
  for (const Case& c : cases) {
    TempDir dir;
    c.make(dir.path());
    const FileRead read = ReadFileNoCase(dir.path(), "SZAMLAK.CFG", kCap);
    EXPECT_EQ(read.status, c.status) << c.what;
    EXPECT_EQ(read.reason, c.reason) << c.what;
    EXPECT_EQ(read.bytes, c.bytes) << c.what;
    // too_large is expected exactly when the reason starts as the over-cap reason does.
    EXPECT_EQ(read.too_large, c.reason.starts_with("túl"_w)) << c.what;
  }
}

// The read seam: each step can fail, and each says its reason.
TEST(ReadFileNoCase, EveryStepThatFailsSaysWhy) {
  struct Case {
    ReadStep step;
    int error;
    std::string reason;
  };
  // Failures at Find carry the folder prefix. EACCES and EPERM at Open share one permission
  // reason. EISDIR at Read gives the same reason as a folder found in place of the file.
  const Case cases[] = {
      {ReadStep::Find, EACCES, "a mappája nem olvasható: nincs olvasási jogosultság"_w},
      {ReadStep::Find, EIO, "a mappája nem olvasható: "_w + WriteErrorText(EIO)},
      {ReadStep::Open, EACCES, "nincs olvasási jogosultság"_w},
      {ReadStep::Open, EPERM, "nincs olvasási jogosultság"_w},
      {ReadStep::Open, EIO, WriteErrorText(EIO)},
      {ReadStep::Read, EIO, WriteErrorText(EIO)},
      {ReadStep::Read, EISDIR, "egy mappa áll a fájl helyén"_w},
  };
  TempDir dir;
  dir.Write("beallit.cfg", "régi"_w);
  for (const Case& c : cases) {
    // The fault lives for one iteration only. hits() equal to 1 shows that the read reached the
    // chosen step once.
    const ScopedReadFault fault(c.step, c.error);
    const FileRead read = ReadFileNoCase(dir.path(), "beallit.cfg", 1000);
    EXPECT_EQ(read.status, Status::Unreadable) << int(c.step) << " " << c.error;
    EXPECT_EQ(read.reason, c.reason) << int(c.step) << " " << c.error;
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_EQ(fault.hits(), 1);
  }
  // With all faults gone, the same file reads normally again.
  EXPECT_EQ(ReadFileNoCase(dir.path(), "beallit.cfg", 1000).bytes, "régi"_w);
  // A missing file stays missing whatever its folder's lookup would say.
  EXPECT_EQ(ReadFileAt(dir.path() + "/nincs.cfg", 1000).status, Status::Missing);
}

TEST(ReadFileStart, ReadsAtMostWhatIsAskedOfAHugeFile) {
  TempDir dir;
  const std::string huge = dir.path() + "/TEXT.DTA";
  // 1 << 33 bytes is 8 GiB. Only the first 1024 are read, so the size alone never refuses the
  // file.
  testing::MakeSparseFile(huge, std::uintmax_t{1} << 33);  // 8 GiB of zeros, no line end
  const FileRead start = ReadFileStart(huge, 1024);
  ASSERT_EQ(start.status, Status::Ok);
  EXPECT_EQ(start.bytes.size(), 1024u);
  EXPECT_EQ(ReadFileStart(dir.Write("small", "#T1\r\nx"), 1024).bytes, "#T1\r\nx");
  EXPECT_EQ(ReadFileStart(dir.path(), 1024).reason, "egy mappa áll a fájl helyén"_w);
  EXPECT_EQ(ReadFileStart(dir.path() + "/nincs", 1024).status, Status::Missing);
}

// TooLargeMessage always builds the text. The Once form gives it only the first time for each
// file, until ResetReadReports. SizeCapMessage is empty when the file fits: 11 bytes against a cap
// of 11.
TEST(TooLargeMessage, IsSaidOncePerRunAndFile) {
  TempDir dir;
  testing::MakeSparseFile(dir.path() + "/ITEM.TXT", 11);
  testing::MakeSparseFile(dir.path() + "/SPELL.TXT", 11);
  const FileRead item = ReadFileNoCase(dir.path(), "ITEM.TXT", 10);
  const FileRead spell = ReadFileNoCase(dir.path(), "SPELL.TXT", 10);
  const std::string said = "A(z) ITEM.TXT túl nagy (11 bájt; legfeljebb 10 bájt lehet), ezért a program nem olvasta be."_w;
  EXPECT_EQ(TooLargeMessage(item), said);
  EXPECT_EQ(TooLargeMessageOnce(item), said);
  EXPECT_EQ(TooLargeMessageOnce(item), "");
  EXPECT_NE(TooLargeMessageOnce(spell), "");
  EXPECT_EQ(SizeCapMessage(item.path, 10), said);
  EXPECT_EQ(SizeCapMessage(item.path, 11), "");
  ResetReadReports();
  EXPECT_EQ(TooLargeMessageOnce(item), said);
  ResetReadReports();
  EXPECT_EQ(TooLargeMessage(ReadFileNoCase(dir.path(), "ITEM.TXT", 11)), "");
}

// Real permissions, tried by the user nobody: a file only root may read, a
// folder nobody may not enter, and a folder nobody may enter but not list.
TEST(ReadFileAsAnotherUser, NoPermissionIsUnreadableNotMissing) {
  // Folder 0755 and file 0600 keep SZAMLAK.CFG from others. closed is 0700, so others cannot enter
  // it. unlisted is 0711, so others can enter it but not list it.
  TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  dir.Write("SZAMLAK.CFG", "root only");
  ASSERT_EQ(::chmod((dir.path() + "/SZAMLAK.CFG").c_str(), 0600), 0);
  dir.Write("beallit.cfg", "for all");
  ASSERT_EQ(::chmod((dir.path() + "/beallit.cfg").c_str(), 0644), 0);
  fs::create_directory(dir.path() + "/closed");
  TempDir::WriteAt(dir.path() + "/closed/1234.not", "x");
  ASSERT_EQ(::chmod((dir.path() + "/closed").c_str(), 0700), 0);
  fs::create_directory(dir.path() + "/unlisted");
  TempDir::WriteAt(dir.path() + "/unlisted/1234.NOT", "y");
  ASSERT_EQ(::chmod((dir.path() + "/unlisted/1234.NOT").c_str(), 0644), 0);
  ASSERT_EQ(::chmod((dir.path() + "/unlisted").c_str(), 0711), 0);

  // The other side runs in another process, with the folder's path passed through the environment.
  // The test is skipped when no such run is possible.
  const testing::OtherUserRun run =
      testing::RunTestAsOtherUser("ReadFileAsAnotherUser.DISABLED_OtherSide", dir.path());
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  EXPECT_EQ(run.exit_code, 0) << run.output;
}

// The DISABLED_ prefix keeps gtest from running this by default; only the run above starts it. It
// refuses to run as root, where every permission passes.
TEST(ReadFileAsAnotherUser, DISABLED_OtherSide) {
  const char* dir = std::getenv(testing::kOtherUserDirVariable);
  ASSERT_NE(dir, nullptr);
  ASSERT_NE(::geteuid(), 0u);
  const std::string d = dir;
  EXPECT_EQ(ReadFileNoCase(d, "SZAMLAK.CFG", 1000).reason, "nincs olvasási jogosultság"_w);
  EXPECT_EQ(ReadFileNoCase(d, "beallit.cfg", 1000).bytes, "for all");
  EXPECT_EQ(ReadFileNoCase(d, "nincs.cfg", 1000).status, Status::Missing);
  EXPECT_EQ(ReadFileNoCase(d + "/closed", "1234.not", 1000).reason,
            "a mappája nem olvasható: nincs olvasási jogosultság"_w);
  // Entered but not listed: the exact name is found, another case cannot be.
  EXPECT_EQ(ReadFileNoCase(d + "/unlisted", "1234.NOT", 1000).bytes, "y");
  // Finding another case of the name needs a listing, which 0711 denies, so the folder's reason is
  // given.
  EXPECT_EQ(ReadFileNoCase(d + "/unlisted", "1234.not", 1000).reason,
            "a mappája nem olvasható: nincs olvasási jogosultság"_w);
}

}  // namespace
}  // namespace vorda
