/*
 * Checks AddRecentFile against a table of cases. Each case starts from a fresh program state,
 * writes its starting names into RecentSheets from slot 1 on, adds one name, and compares every
 * slot after 0 with the expected names. The cases show how the list is kept: a new or repeated
 * name goes to the front, folders (with '/' or '\') are stripped, names are compared exactly as
 * written, at most ten are kept, duplicates and empty gaps are dropped, and an empty name changes
 * nothing.
 */
#include "editor/recent_sheets.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/program_state.h"
#include "support/state_reset.h"

namespace vorda {
namespace {

class RecentSheetsTest : public testing::FreshState {
 protected:

  static void Set(const std::vector<std::string>& names) {
    // Slot 0 is left alone; List also skips it, so the first name goes to slot 1.
    for (std::size_t i = 0; i < names.size(); ++i) Program().RecentSheets[i + 1] = names[i];
  }
  static std::vector<std::string> List() {
    const auto& s = Program().RecentSheets;
    return std::vector<std::string>(s.begin() + 1, s.end());
  }
  static std::vector<std::string> Padded(std::vector<std::string> names) {
    // List returns every slot after 0, so the expected names are padded with empty strings to ten;
    // {"b.ul", "a.ul"} becomes those two followed by eight empty names.
    names.resize(10);
    return names;
  }
};

TEST_F(RecentSheetsTest, ListLogic) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::string added;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"into an empty list", {}, "1234-0007.ul", {"1234-0007.ul"}},
      {"the second of three moves to the front", {"a.ul", "b.ul", "c.ul"}, "b.ul", {"b.ul", "a.ul", "c.ul"}},
      {"the first stays first", {"a.ul", "b.ul"}, "a.ul", {"a.ul", "b.ul"}},
      {"the folder is removed", {"a.ul"}, "/home/jatekos/ul/b.ul", {"b.ul", "a.ul"}},
      {"a Windows folder too", {}, "C:\\UL\\c.ul", {"c.ul"}},
      {"names are compared as they are", {"a.ul"}, "A.UL", {"A.UL", "a.ul"}},
      {"an eleventh name drops the oldest",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       "new",
       {"new", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"a full list keeps a name already in it",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       "10",
       {"10", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"duplicates and gaps from a hand-edited ini file go",
       {"x", "", "y", "x", "", "y", "z"},
       "n",
       {"n", "x", "y", "z"}},
      {"an empty name changes nothing", {"a.ul", "b.ul"}, "", {"a.ul", "b.ul"}},
  };
  for (const auto& c : cases) {
    // Without this reset, the names from one case would carry over into the next.
    ResetProgramState();
    Set(c.before);
    AddRecentFile(c.added);
    EXPECT_EQ(List(), Padded(c.after)) << c.what;
  }
}

}  // namespace
}  // namespace vorda
