// A save killed at any moment: the sheet's file on disk is always whole, the
// old sheet or the new one, never a mixture or a cut-off file.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "data/order_sheet.h"
#include "editor/editor_fixture.h"
#include "editor/sheet_files.h"
#include "platform/message_box.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace vorda {
namespace {

// A full 40-line sheet of character 1234, turn 12; `k` tells the two apart in
// every line.
void BuildSheet(int k) {
  ResetSheetModel();
  auto& s = SheetModel();
  s.Header.KSZ = "1234";
  s.Header.FORD = "0012";
  for (std::size_t i = 1; i <= kSheetLines; ++i) {
    s.Lines.SheetCodes[i] = i % 2 ? "M" : "VE";
    s.Lines.SheetParams[i] = {static_cast<std::int32_t>(i * k), k, 99999 - static_cast<std::int32_t>(i)};
    s.Lines.SheetTvp[i] = static_cast<std::int32_t>(i) + k;
    s.Lines.SheetTvpManual[i] = k;
  }
}

int WhichSheet() {
  const auto& s = SheetModel();
  for (const int k : {1, 7}) {
    bool same = s.Sheet40Lines;
    for (std::size_t i = 1; i <= kSheetLines; ++i) {
      const std::string code = s.Lines.SheetCodes[i].substr(0, s.Lines.SheetCodes[i].find(' '));
      same = same && code == (i % 2 ? "M" : "VE") &&
             s.Lines.SheetParams[i] ==
                 std::array<std::int32_t, 3>{static_cast<std::int32_t>(i * k), k, 99999 - static_cast<std::int32_t>(i)} &&
             s.Lines.SheetTvpManual[i] == k;
    }
    if (same) return k;
  }
  return 0;
}

class SheetCrashTest : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    InstallMessageBoxes(&boxes);
  }
  void TearDown() override {
    InstallMessageBoxes(nullptr);
    EditorFixture::TearDown();
  }
  RecordingMessageBoxes boxes;
  testing::TempDir dir;
};

// Kills the child and reaps it when the test leaves before it has.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // Kills it; its status.
  int Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, 0);
    pid_ = reaped == pid_ ? 0 : pid_;
    return status;
  }
  bool Reaped() const { return pid_ == 0; }

 private:
  pid_t pid_;
};

// Up to `size` bytes from `fd`: fewer only at its end or on an error.
std::size_t ReadUpTo(int fd, char* out, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, out + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// The child saves sheet 7 and then sheet 1, saying through a pipe when each of
// these first saves is done, and goes on saving the two in turn. Only then,
// at a random moment, is it killed: whatever the disk's speed, each round
// kills it after both sheets were whole on the disk, somewhere in the saves
// that follow.
TEST_F(SheetCrashTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewSheet) {
  BuildSheet(1);
  ASSERT_TRUE(WriteSheetForm(dir.path()));
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> moment(0, 4000);
  for (int round = 0; round < 150; ++round) {
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(saved[0]);
      for (int k = 7, saves = 0;; k = k == 7 ? 1 : 7, ++saves) {
        BuildSheet(k);
        if (!WriteSheetForm(dir.path())) ::_exit(1);
        const char done = static_cast<char>(k);
        if (saves < 2 && ::write(saved[1], &done, 1) != 1) ::_exit(1);
      }
    }
    Child child(pid);
    ::close(saved[1]);
    char done[2] = {};
    const std::size_t told = ReadUpTo(saved[0], done, sizeof done);
    ::close(saved[0]);
    ASSERT_EQ(told, 2u) << "round " << round << ": the child's first saves failed";
    ASSERT_EQ(done[0], 7);
    ASSERT_EQ(done[1], 1);

    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    const int status = child.Kill();
    ASSERT_TRUE(child.Reaped());
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    ResetSheetModel();
    ASSERT_TRUE(LoadSheet(dir.path(), "1234-0012.ul")) << "round " << round << ": " << boxes.shown.back().text;
    ASSERT_NE(WhichSheet(), 0) << "round " << round;
    // The next save removes what the killed one left.
    ASSERT_TRUE(WriteSheetForm(dir.path()));
    EXPECT_TRUE(testing::TempFilesIn(dir.path()).empty()) << "round " << round;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace vorda
