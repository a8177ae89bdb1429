#include "editor/qt/turn_comparison_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/turn_comparison.h"
#include "editor/window_links.h"
#include "platform/qt/qt_text.h"
#include "platform/win1250.h"
#include "support/state_reset.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

std::string DemoReport(const char* name) {
  const char* source = std::getenv("VORDA_SOURCE_DIR");
  const std::filesystem::path root =
      source ? std::filesystem::path(source) : std::filesystem::path(__FILE__).parent_path() / "../../..";
  return (root / "demo" / name).string();
}

TEST(TurnComparisonWindow, ShowsTheFourListsAndGivesTheKeysBackOnClose) {
  testing::ResetAllState();
  ResetWindowLinks();
  ResetEditorState();
  {
    TForm8 form;
    ASSERT_TRUE(Windows().OnShowComparison);
    Windows().ShowComparison();
    ASSERT_TRUE(LoadTurnReport(1, DemoReport("1234-0011.htm")));
    ASSERT_TRUE(LoadTurnReport(2, DemoReport("1234-0012.htm")));
    form.Button3Click();
    const auto lists = form.findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 4);
    EXPECT_EQ(lists[0]->count(), 4);  // the count changes
    EXPECT_EQ(lists[0]->item(1)->text(), ToQString("1200 arany (#50)                  -> 1050 arany (#50)                  =   -150"));
    EXPECT_TRUE(form.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("turn_comparison.png")));

    Editor().EditorReady = false;
    Editor().EditorMode = 8;
    form.close();
    EXPECT_TRUE(Editor().EditorReady);
    EXPECT_EQ(Editor().EditorMode, 1);
  }
  EXPECT_FALSE(Windows().OnShowComparison);
  ResetTurnComparison();
  testing::ResetAllState();
}

// As the program makes it: its controls come with its first show, and the
// window shows and fills its lists just as one made whole at once.
TEST(TurnComparisonWindow, ControlsMadeAtTheFirstShowLookAndWorkTheSame) {
  testing::ResetAllState();
  ResetWindowLinks();
  ResetEditorState();
  QImage whole;
  {
    TForm8 form;
    Windows().ShowComparison();
    whole = form.grab().toImage();
  }
  {
    TForm8 form(nullptr, ControlsMade::AtFirstShow);
    EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());  // nothing made before it is shown
    Windows().ShowComparison();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.grab().toImage(), whole);
    ASSERT_TRUE(LoadTurnReport(1, DemoReport("1234-0011.htm")));
    ASSERT_TRUE(LoadTurnReport(2, DemoReport("1234-0012.htm")));
    form.Button3Click();
    EXPECT_EQ(form.findChildren<QListWidget*>()[0]->count(), 4);
  }
  ResetTurnComparison();
  testing::ResetAllState();
}

// A report of the items `counts` gives (code, count), each named `name(code)`.
std::string InventedReport(const std::vector<std::pair<int, int>>& counts, std::string (*name)(int)) {
  std::string out = "<html><body>\n<h3>NÁLAD LÉVŐ TÁRGYAK (*-gal jelöltek bekészítve)</h3>\n<table BORDER=0>\n"_w;
  for (const auto& [code, count] : counts)
    out += "<tr>\n<td CLASS=tdb>" + std::to_string(count) + "</td>\n<td><A HREF=\"x.htm#" + std::to_string(code) +
           "\">" + name(code) + "</A> ($" + std::to_string(code) + ")</td>\n<td>&nbsp;</td>\n</tr>\n";
  return out + "</table>\n</body></html>\n";
}

// The lists are filled at once and size their rows as one, and still draw
// every pixel as lists that take their rows one by one and measure each: the
// rows, the scroll bars, and what shows when scrolled to the far end; also
// when the widest row stands in the middle and runs past the list's width.
TEST(TurnComparisonWindow, ListsFilledAtOnceDrawAsListsFilledRowByRow) {
  testing::ResetAllState();
  ResetWindowLinks();
  ResetEditorState();
  testing::TempDir dir;
  const auto name = [](int code) -> std::string {
    if (code == 150) return "Nagyon hosszú nevű tárgy ABCDE"_w;  // 30 characters, the widest row
    return "Tárgy "_w + std::string(static_cast<std::size_t>(code % 7), 'x');
  };
  std::vector<std::pair<int, int>> first, second;
  for (int code = 1; code <= 400; ++code) {
    first.push_back({code, code == 150 ? 123456789 : 1 + code % 5});
    if (code < 100 || code > 200) second.push_back({code, 1 + code % 3});
  }
  second.push_back({401, 7});  // only in the second turn: a list of one row
  {
    TForm8 form;
    ASSERT_TRUE(LoadTurnReport(1, dir.Write("a.htm", InventedReport(first, name))));
    ASSERT_TRUE(LoadTurnReport(2, dir.Write("b.htm", InventedReport(second, name))));
    form.show();
    form.Button3Click();
    QApplication::processEvents();
    const auto lists = form.findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 4);
    // Each list as drawn, at the start and scrolled to the far end, then the
    // same list filled again row by row with each row measured.
    const auto pictures = [](QListWidget* list) {
      std::vector<QImage> shots;
      for (const bool far_end : {false, true}) {
        for (QScrollBar* bar : {list->horizontalScrollBar(), list->verticalScrollBar()})
          bar->setValue(far_end ? bar->maximum() : 0);
        QApplication::processEvents();
        shots.push_back(list->grab().toImage());
      }
      return std::pair{shots, std::pair{list->horizontalScrollBar()->maximum(), list->verticalScrollBar()->maximum()}};
    };
    for (QListWidget* list : lists) {
      ASSERT_GT(list->count(), 0);
      EXPECT_TRUE(list->uniformItemSizes());
      const auto filled_at_once = pictures(list);
      QStringList rows;
      for (int row = 0; row < list->count(); ++row) rows.append(list->item(row)->text());
      list->clear();
      list->setUniformItemSizes(false);
      for (const QString& row : rows) list->addItem(row);
      const auto row_by_row = pictures(list);
      EXPECT_EQ(filled_at_once.second, row_by_row.second) << rows.size();
      EXPECT_TRUE(filled_at_once.first == row_by_row.first) << rows.size();
    }
    // The widest row in the middle of the first turn's list runs past its width.
    EXPECT_GT(lists[1]->horizontalScrollBar()->maximum(), 0);
  }
  ResetTurnComparison();
  testing::ResetAllState();
}

}  // namespace
}  // namespace vorda
