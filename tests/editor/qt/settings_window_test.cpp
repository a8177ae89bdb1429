/*
 * Tests the settings window, which Windows().ShowSettings() shows with the character's values in
 * seven spin boxes. Its OK handler, Button2Click, hides it and stores the values into the
 * accounts' settings table, and the sheet's cost follows at once. A window whose controls come at
 * its first show must look and store exactly like one made whole. The tests also check that Enter
 * walks the values in order and that typed values are held to each box's range.
 */
#include "editor/qt/settings_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QImage>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "data/accounts_settings.h"
#include "data/char_settings.h"
#include "data/order_sheet.h"
#include "editor/editor_fixture.h"
#include "editor/program_state.h"
#include "editor/sheet_screen.h"
#include "editor/window_links.h"

namespace vorda {
namespace {

class SettingsWindowTest : public testing::EditorFixture {};

TEST_F(SettingsWindowTest, ShowsTheCharactersValuesAndOkStoresThem) {
  CharSettings().CharMozg = 12;
  CharSettings().CharTu = -7;
  SheetModel().Header.KSZ = "1234";
  SheetModel().Lines.SheetCodes[1] = "M";
  SheetModel().Lines.SheetParams[1] = {1, 0, 0};
  Program().Options.Map = "/jatek/Terkep/";
  Program().Options.Lexor = "lexor";  // no path: cleared when shown
  {
    TForm6 form;
    Windows().ShowSettings();
    ASSERT_TRUE(form.isVisible());
    // Box 0 holds CharMozg and box 6 CharTu, so they show the 12 and -7 set above.
    EXPECT_EQ(form.SpinEdit(0)->value(), 12);
    EXPECT_EQ(form.SpinEdit(6)->value(), -7);
    EXPECT_EQ(Program().Options.Lexor, "");
    EXPECT_TRUE(form.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("settings.png")));
    // No label runs into a value or a button beside it.
    for (const QLabel* label : form.findChildren<QLabel*>())
      for (const QWidget* control : form.findChildren<QAbstractButton*>())
        EXPECT_FALSE(label->geometry().intersects(control->geometry())) << label->text().toStdString();
    // Spin boxes are checked apart from buttons because QAbstractSpinBox is not a QAbstractButton.
    for (const QLabel* label : form.findChildren<QLabel*>())
      for (const QWidget* control : form.findChildren<QAbstractSpinBox*>())
        EXPECT_FALSE(label->geometry().intersects(control->geometry())) << label->text().toStdString();

    form.SpinEdit(0)->setValue(6);
    // Storing one character's values fills a single table entry, index 1, so SettingsCount is 1
    // and MOZG is 6.
    form.Button2Click();
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(Accounts().SettingsCount, 1);
  EXPECT_EQ(Accounts().SettingsTable[1].MOZG, 6);
  EXPECT_EQ(SheetModel().Lines.SheetTvp[1], 6);  // the cost follows at once
  // Checked after the block ends, once the form is destroyed.
  EXPECT_FALSE(Windows().OnShowSettings);
}

// As the program makes it: its controls come with its first show, and the
// window shows and takes its values just as one made whole at once.
TEST_F(SettingsWindowTest, ControlsMadeAtTheFirstShowLookAndWorkTheSame) {
  CharSettings().CharMozg = 12;
  SheetModel().Header.KSZ = "1234";
  Program().Options.Map = "/jatek/Terkep/";
  QImage whole;
  {
    TForm6 form;
    Windows().ShowSettings();
    whole = form.grab().toImage();
  }
  TForm6 form(nullptr, ControlsMade::AtFirstShow);
  EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());  // nothing made before it is shown
  Windows().ShowSettings();
  ASSERT_TRUE(form.isVisible());
  // Equal images mean the same pixels at the same size as the window made whole in the block
  // above.
  EXPECT_EQ(form.grab().toImage(), whole);
  EXPECT_EQ(form.SpinEdit(0)->value(), 12);
  form.SpinEdit(0)->setValue(6);
  form.Button2Click();
  EXPECT_EQ(Accounts().SettingsTable[1].MOZG, 6);
}

TEST_F(SettingsWindowTest, EnterMovesFromValueToValueAndOnToTheMapFolderButton) {
  TForm6 form;
  Windows().ShowSettings();
  QApplication::setActiveWindow(&form);
  for (int i = 0; i < 7; ++i) {
    form.SpinEdit(i)->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form.SpinEdit(i), &enter);
    // Boxes 0 to 5 hand focus to the next box; box 6 hands it to the first push button, the map
    // folder search.
    const QWidget* next = i < 6 ? static_cast<QWidget*>(form.SpinEdit(i + 1)) : form.findChildren<QPushButton*>()[0];
    EXPECT_TRUE(next->hasFocus()) << i;
  }
  EXPECT_EQ(form.findChildren<QPushButton*>()[0]->text().toStdString(), "Keresés...");
}

TEST_F(SettingsWindowTest, ATypedValueOutsideItsRangeIsBroughtToTheNearestBound) {
  struct Case {
    int index;
    const char* typed;
    int kept;
  };
  // Worked example: box 0 typed as "99" keeps 15 and as "3" keeps 5, its bounds. Box 5 typed as
  // "12a" keeps 12 because the letter is not taken.
  const Case cases[] = {
      {0, "99", 15}, {0, "3", 5}, {1, "13", 12}, {2, "21", 20}, {3, "9999", 3000}, {3, "-3000", -300},
      {4, "-25000", -2500}, {6, "999", 100}, {6, "-50", -50}, {5, "12a", 12},
  };
  TForm6 form;
  Windows().ShowSettings();
  for (const auto& c : cases) {
    QSpinBox* spin = form.SpinEdit(c.index);
    spin->selectAll();
    // Deleting the selection empties the box, so the typed characters replace the old value rather
    // than add to it.
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(spin, &erase);
    for (const char ch : std::string(c.typed)) {
      // Key code 0 with only text makes the spin box take the character as typed input.
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(ch)));
      QApplication::sendEvent(spin, &key);
    }
    // Commits the typed text, which is where an out-of-range value is brought to its bound.
    spin->interpretText();
    EXPECT_EQ(spin->value(), c.kept) << c.index << " " << c.typed;
  }
  // A value longer than may be typed, set from the character's settings, stays.
  for (const int i : {3, 4}) {
    // The minimum is set directly, bypassing typing, so a value with more characters than may be
    // typed must still be kept.
    form.SpinEdit(i)->setValue(form.SpinEdit(i)->minimum());
    form.SpinEdit(i)->interpretText();
    EXPECT_EQ(form.SpinEdit(i)->value(), form.SpinEdit(i)->minimum());
  }
}

}  // namespace
}  // namespace vorda
