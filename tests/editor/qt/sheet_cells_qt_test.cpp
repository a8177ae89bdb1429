// Every character the sheet shows keeps its ink inside its cell: inside the
// rows of its line that no other line's drawing reaches (a neighbouring cell's
// rectangle, line 40's band above the status line, the key bar's background)
// and inside its own advance. At both looks of the sheet: 96 dots per inch, and
// 120, which every screen of more is drawn as.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/qt/qt_canvas.h"
#include "platform/win1250.h"

namespace vorda {
namespace {

struct Look {
  int ppi, points, offset;  // offset: the large-font offset of the grid's texts
};
constexpr Look kLooks[] = {{96, 8, 0}, {120, 7, -1}};

struct Ink {
  int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
};

// Draws `ch` alone at (x, y), white on black, and returns where its ink went.
Ink InkOf(QtCanvas& c, int x, int y, char ch) {
  c.SetBrushColor(colors::Black);
  c.FillRect(0, 0, c.Image().width(), c.Image().height());
  c.SetFontColor(colors::White);
  c.TextOut(x, y, std::string(1, ch));
  Ink ink;
  for (int row = 0; row < c.Image().height(); ++row)
    for (int col = 0; col < c.Image().width(); ++col)
      if (QtCanvas::FromRgb(c.Image().pixel(col, row)) == colors::White) {
        ink.top = std::min(ink.top, row);
        ink.bottom = std::max(ink.bottom, row);
        ink.left = std::min(ink.left, col);
        ink.right = std::max(ink.right, col);
      }
  return ink;
}

TEST(SheetCells, EveryCharacterOfTheSheetStaysInsideItsCell) {
  constexpr int L = 20;  // a line with lines above and below
  const std::string key_bar = " F1 F2 Alt+F2 F3 F5 ESC Help "_w + "Mentés E-MAIL UL Betöltés Beállítás Kilépés"_w;
  const std::string status = "Ell: Mozg: Karsz: Ford: . / -0123456789";
  for (const Look& look : kLooks) {
    QtCanvas c(680, 545);
    c.SetPixelsPerInch(look.ppi);
    c.SetFontSize(look.points);
    c.SetFontName("Courier New");
    c.SetFontBold(true);
    const int off = look.offset;
    const int height = c.TextCellHeight();
    const struct Kind {
      const char* what;
      int x, y;
      int first_row, end_row;  // the rows the cell owns
      std::string characters;
    } kinds[] = {
        // A cell's rectangle runs from 12L - 2 + off to 12L + 12 - off; its
        // neighbours' rectangles cover the rest.
        {"grid cell", 70, 12 * L - 2 + off, 12 * (L - 1) + 12 - off, 12 * (L + 1) - 2 + off,
         "ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789*-"},
        // The line numbers and the resource columns: their neighbours' texts.
        {"line number", 5, 12 * L - 2, 12 * (L - 1) - 2 + height, 12 * (L + 1) - 2, "0123456789.- "},
        // Line 40's description band ends at row 501, the key bar starts at 514.
        {"status line", 4, 498 + off, 501, 514, status},
        {"key bar", 0, 514, 514, 545, key_bar},
    };
    for (const Kind& k : kinds)
      for (const char ch : k.characters) {
        const Ink ink = InkOf(c, k.x, k.y, ch);
        if (ink.bottom < 0) continue;  // a blank
        const int advance = c.TextWidth(std::string(1, ch));
        const std::string what = std::string(k.what) + " at " + std::to_string(look.ppi) + ": '" + ch + "'";
        EXPECT_GE(ink.top, k.first_row) << what;
        EXPECT_LT(ink.bottom, k.end_row) << what;
        // On the text's own background (the key bar's white), inside its advance.
        EXPECT_GE(ink.top, k.y + c.TextCellTop()) << what;
        EXPECT_LT(ink.bottom, k.y + c.TextCellTop() + c.TextCellHeight()) << what;
        // Liberation Mono's bold Y is a pixel wider than the 7 the columns step
        // by: its left arm reaches into the character before it (no code of
        // the game begins with a Y).
        EXPECT_GE(ink.left, k.x - (ch == 'Y' ? 1 : 0)) << what;
        EXPECT_LT(ink.right, k.x + advance) << what;
      }
  }
}

}  // namespace
}  // namespace vorda
