/*
 * Provides the main menu of the sheet editor and the prompts that some of its commands open.
 * BuildMainMenu gives a fixed table of items, each with a key, shift state, condition and command.
 * InstallMenuCommands binds every item that has a key to its own runner, which checks the item's
 * condition when it fires, and registers the key handlers for editor modes 2, 3 and 33. Those
 * modes are the save prompt, the exit box and the box shown before a new, opened or recent sheet
 * replaces unsaved changes. ClosePrompt returns to mode 1 and restores screen rectangle 1, which
 * each box saved before drawing. g_menu holds the waiting action and its file from
 * ShowPendingPrompt until a key answers the box.
 */
#include "editor/menu_commands.h"

#include <array>
#include <filesystem>
#include <utility>

#include "data/accounts_settings.h"
#include "data/char_settings.h"
#include "data/game_tables.h"
#include "data/order_sheet.h"
#include "editor/editor_modes.h"
#include "editor/editor_state.h"
#include "editor/line_operations.h"
#include "editor/line_refresh.h"
#include "editor/notebook.h"
#include "editor/program_state.h"
#include "editor/screen_slots.h"
#include "editor/sheet_files.h"
#include "editor/sheet_screen.h"
#include "editor/start_up.h"
#include "editor/window_links.h"
#include "orders/orders_state.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/timing_marks.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

// The grey is used both as the prompt background and, in DrawOverwriteWarning, as the text colour
// that hides the warning.
constexpr Color kPromptGrey = 0xAAAAAA;
constexpr Color kPromptText = 0xFF2200;
constexpr Color kActiveField = 0x55FF11;
// Screen positions of the KSZ and FORD fields inside the save prompt; both sit on the row of the
// prompt's first text line.
constexpr int kKszX = 282, kFordX = 317, kFieldY = 222;

// The action waiting behind the mode-33 box, with the file it needs for an open or recent sheet.
struct MenuState {
  PendingAction pending = PendingAction::None;
  std::string pending_file;
};
MenuState g_menu;
// Links supplied from outside; Enabled and Resize may be empty, and every use checks them before
// calling.
MainWindowLinks g_main_window;

// Uses the error_code overload, so an unreadable path counts as no file instead of throwing.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The editor modes that count as a popup for MenuCondition::NoPopup; 2, 3 and 33 are this file's
// own prompts.
bool IsPopupMode(std::uint8_t mode) {
  return mode == 2 || mode == 3 || mode == 33 || mode == 6 || mode == 7 || mode == 8;
}

// Blanks become zeros first, then the string is left-padded to four: " 12" gives "012", then
// "0012". Longer strings are not cut here.
std::string Pad4(std::string s) {
  for (char& c : s)
    if (c == ' ') c = '0';
  if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

// Reads only the leading digits and stops at the first non-digit: "0042" gives 42, and "" or "x1"
// give 0.
std::int32_t FieldNumber(const std::string& field) {
  std::int32_t n = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The "b" suffix marks a sheet saved while the BEALL send flag is set.
std::string SuffixOfSettings() { return SheetModel().Header.SendFlags[BEALL] ? "b" : ""; }

// The sheet file the writer would write for the header as it stands.
bool SheetFileExists() {
  const auto& h = SheetModel().Header;
  // For example, KSZ "1234" and FORD "56" give "1234-0056.ul", or "1234-0056b.ul" with BEALL; the
  // name is searched in the program folder in any case.
  return !FindFileNoCase(Program().ProgramDir, h.KSZ + "-" + Pad4(h.FORD) + SuffixOfSettings() + ".ul").empty();
}

// PromptIndex 1 makes the KSZ field green and 2 makes FORD green; the other field stays grey.
void DrawPromptFields() {
  const auto& h = SheetModel().Header;
  Canvas& c = SheetCanvas();
  c.SetFontColor(colors::Black);
  c.SetBrushColor(Modes().PromptIndex == 1 ? kActiveField : kPromptGrey);
  c.TextOut(kKszX, kFieldY, h.KSZ);
  c.SetBrushColor(Modes().PromptIndex == 2 ? kActiveField : kPromptGrey);
  c.TextOut(kFordX, kFieldY, h.FORD);
}

// When no such file exists, the warning is drawn grey on grey, which hides a warning left from an
// earlier key.
void DrawOverwriteWarning() {
  Canvas& c = SheetCanvas();
  if (SheetFileExists()) {
    c.SetBrushColor(colors::Red);
    c.SetFontColor(colors::Yellow);
  } else {
    c.SetBrushColor(kPromptGrey);
    c.SetFontColor(kPromptGrey);
  }
  c.TextOut(356, 252, "Módosít!"_w);
}

// The character's settings as the save prompt takes them: from its record, or
// MOZG and FELT 10 and the rest 0; the teleport focus count stays.
void CharacterSettingsIn() {
  auto& c = CharSettings();
  // FindSheetSettings gives 0 when the sheet's character has no settings record.
  if (const std::uint8_t i = FindSheetSettings(); i != 0) {
    const auto& e = Accounts().SettingsTable[i];
    c.CharMozg = e.MOZG;
    c.CharFelt = e.FELT;
    c.CharTvp = e.TVP;
    c.CharVp = e.VP;
    c.CharPp = e.PP;
    c.CharTu = e.TU;
  } else {
    c.CharMozg = 10;
    c.CharFelt = 10;
    c.CharTvp = c.CharVp = c.CharPp = 0;
    c.CharTu = 0;
  }
}

// Enter in the save prompt. False when the sheet could not be written (the
// writer has said why).
bool SaveFromPrompt() {
  // When writing fails, nothing else changes: the account data and the settings table stay as they
  // were.
  if (!WriteSheetForm(Program().ProgramDir)) return false;
  // The header's account fields are refreshed for the KSZ just saved.
  TakeAccountData();
  const auto& c = CharSettings();
  const auto& h = SheetModel().Header;
  if (const std::uint8_t i = FindSheetSettings(); i != 0) {
    auto& e = Accounts().SettingsTable[i];
    e.MOZG = c.CharMozg;
    e.FELT = c.CharFelt;
    e.TVP = c.CharTvp;
    e.VP = c.CharVp;
    e.PP = c.CharPp;
    e.TU = c.CharTu;
  } else if (h.KSZ != "0000") {
    TSettingsEntry e;
    e.KSZ = h.KSZ;
    e.MOZG = c.CharMozg;
    e.FELT = c.CharFelt;
    e.TVP = c.CharTvp;
    e.VP = c.CharVp;
    e.PP = c.CharPp;
    e.TU = c.CharTu;
    AppendSettingsEntry(e);
  }
  // Mode 3 means the prompt was opened from the exit box's M key; a successful save then closes
  // the main window.
  if (Modes().SavedEditorMode == 3) Windows().CloseMain();
  return true;
}

// Saves the area into slot 1 before drawing, so that ClosePrompt can restore it. Black letters are
// then drawn over V, M and the last word's key letter to mark them as keys.
void DrawYesNoBox(const std::string& last_word, char last_key) {
  SaveScreenRect(130, 200, 510, 280, 1);
  Canvas& c = SheetCanvas();
  c.SetBrushColor(colors::Red);
  c.SetPenColor(colors::Aqua);
  c.Rectangle(130, 200, 510, 280);
  c.SetFontColor(colors::Yellow);
  c.TextOut(132, 215, "   Az UL módosítva lett, de nem lett mentve!"_w);
  c.TextOut(132, 250, "        Vissza    Mentés és....  "_w + last_word);
  c.SetFontColor(colors::Black);
  c.TextOut(188, 250, "V");
  c.TextOut(258, 250, "M");
  c.TextOut(363, 250, std::string(1, last_key));
}

// Always goes back to edit mode 1, whatever prompt was open.
void ClosePrompt() {
  Editor().EditorMode = 1;
  RestoreScreenRect(1);
}

// The new sheet itself (the question about unsaved changes comes before).
void NewSheet() {
  // Starts a new notebook command, so one failed notebook save shows at most one box. The notes
  // are saved before they are cleared.
  BeginNotebookCommand();
  Windows().NotebookSave();
  Windows().NotebookClear();
  auto& sheet = SheetModel();
  sheet.Header.SendFlags[BEALL] = false;
  ClearSheetLines();
  sheet.Header.KSZ = "0000";
  sheet.Header.FORD = "0000";

  auto& orders = Orders();
  orders.StartCoords = TStartCoords{};
  orders.MapFields = TMapCoordFields{};
  orders.TeleportReturnChecked = false;

  // The game data is reloaded before the frame and lines are drawn, so the redrawn sheet uses it.
  LoadGameDataFiles(Program().ProgramDir);
  DrawSheetFrame();
  RedrawSheet();
  UpdateStatusLine(1);
  MoveCursor(10);
  if (Windows().MapVisible()) Windows().RefreshMap(false);

  // The settings are reset to their defaults before the save prompt opens, so the blank sheet is
  // numbered at once.
  CharSettings() = TCharSettings{};
  CharSettings().CharMozg = 10;
  CharSettings().CharFelt = 10;
  ShowSavePrompt();
}

// Opens the chosen file (the question about unsaved changes comes before).
// True when the sheet was replaced.
bool OpenChosenSheet(const std::string& path) {
  // Splits the path at the last '/': "/x/1234-0005.ul" gives the folder "/x/" and the name
  // "1234-0005.ul", while a path with no slash is looked for in the program folder.
  const std::string& program_dir = Program().ProgramDir;
  bool replaced = false;
  BeginNotebookCommand();
  if (IsFile(path)) {
    Windows().NotebookSave();
    Windows().NotebookClear();
    const std::size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? program_dir : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    replaced = LoadSheet(dir, name);
    if (replaced) {
      LoadGameDataFiles(program_dir);
      DrawSheetFrame();
      RedrawSheet();
      MoveCursor(10);
    }
  } else {
    Messages().Show("Nem létezik ilyen file!"_w, MessageKind::Error);
  }
  // The account data, status line, map and notebook are refreshed even when the file was missing
  // or failed to load.
  TakeAccountData();
  UpdateStatusLine(1);
  if (Windows().MapVisible()) Windows().RefreshMap(false);
  Windows().NotebookLoad();
  return replaced;
}

// Runs what waited behind the prompt; true when the sheet was replaced.
bool RunPendingAction() {
  // The action is cleared before it runs, so a prompt that it opens starts with nothing pending.
  const PendingAction action = std::exchange(g_menu.pending, PendingAction::None);
  switch (action) {
    case PendingAction::RecentSheet: {
      const std::string& file = g_menu.pending_file;
      // A recent file that has vanished shows an error and gives false, so the caller marks the
      // sheet as modified again.
      if (FindFileNoCase(Program().ProgramDir, file).empty()) {
        Messages().Show("Nem létezik ilyen file!"_w, MessageKind::Error);
        break;
      }
      RecentSheetClick(Program().PendingMenuIndex, file);
      return true;
    }
    case PendingAction::NewSheet:
      NewSheet();
      return true;
    case PendingAction::OpenSheet:
      return OpenChosenSheet(g_menu.pending_file);
    case PendingAction::None:
      break;
  }
  return false;
}

// Each shortcut runs its table item, condition first.
template <std::size_t I>
void RunItem() {
  RunMenuItem(MainMenu1()[I]);
}
template <std::size_t... I>
constexpr std::array<void (*)(), sizeof...(I)> ItemRunners(std::index_sequence<I...>) {
  return {&RunItem<I>...};
}
constexpr std::size_t kMaxItems = 32;
// Runners exist for indices 0 to 31, but InstallMenuCommands binds only those below the table's
// size.
constexpr auto kRunners = ItemRunners(std::make_index_sequence<kMaxItems>{});

// A runner finds its item by position, so order matters. Items with key 0 get no shortcut, and the
// "-" separator has no command.
std::vector<MenuItemDef> BuildMainMenu() {
  using enum MenuCondition;
  const ShiftState none = shift::None;
  return {
      {"Rejt01", "Rejtett1", "Sor másolása"_w, '7', shift::Shift, EnabledReady, &Rejt01Click},
      {"Rejt02", "Rejtett1", "Sor törlése"_w, 0, none, EnabledReady, &Rejt02Click},
      {"Rejt03", "Rejtett1", "Kilepés tiltása"_w, vk::F4, shift::Alt, NoPopup, &Rejt03Click},
      {"Rejt04", "Rejtett1", "Sor beszúrása"_w, vk::Insert, none, EnabledReady, &Rejt04Click},
      {"Rejt05", "Rejtett1", "Mozgáskeresés"_w, vk::F8, none, EnabledReady, &Rejt05Click},
      {"Erforrsok1", "Rejtett1", "Erőforrások"_w, vk::Tab, shift::Ctrl, ReadyMode1Or5, &Erforrsok1Click},
      {"Segtsg1", "Rejtett1", "Segítség"_w, vk::F1, none, Always, &Segtsg1Click},
      {"Sormozgatas", "Rejtett1", "Sormozgatás"_w, vk::F4, none, Mode1Or4, &SormozgatasClick},
      {"FormNoveles", "Rejtett1", "Növelés"_w, vk::F1, shift::Ctrl, Always, &FormNovelesClick},
      {"FormCsokkentes", "Rejtett1", "Csökkentés"_w, vk::F1, shift::Alt, Always, &FormCsokkentesClick},
      {"resUL1", "File1", "Üres UL"_w, vk::F3, shift::Ctrl, Ready, &resUL1Click},
      {"ULbetlts1", "File1", "UL betöltés"_w, vk::F3, none, NoPopup, &ULbetlts1Click},
      {"ULmentse1", "File1", "UL mentése"_w, vk::F2, none, Ready, &ULmentse1Click},
      {"EmailULments1", "File1", "E-mail UL mentés"_w, vk::F2, shift::Alt, Ready, &EmailULments1Click},
      {"N2fordulsszehasonltsa1", "File1", "2 forduló összehasonlítása"_w, vk::F3, shift::Alt, Ready,
       &N2fordulsszehasonltsa1Click},
      {"N1", "File1", "-", 0, none, Always, nullptr},
      {"Kilps1", "File1", "&Kilépés"_w, 'X', shift::Alt, NoPopup, &Kilps1Click},
      {"Vltslerserforrsokkztt1", "ULtbla1", "Váltás leírás/erőforrások között"_w, vk::F6, none, Ready,
       &Vltslerserforrsokkztt1Click},
      {"Belltsok1", "ULtbla1", "&Beállítások"_w, vk::F5, none, Always, &Belltsok1Click},
      {"Trkp1", "ULtbla1", "&Térkép"_w, 0, none, Always, &Trkp1Click},
      {"Noteszakarakterhez1", "ULtbla1", "&Notesz a karakterhez"_w, vk::F5, shift::Ctrl, Always,
       &Noteszakarakterhez1Click},
      {"ULkldse1", "ULtbla1", "UL &küldése"_w, vk::F9, none, Ready, &ULkldse1Click},
      // The encyclopedia entry of the parameter under the cursor; the look-up
      // reads the cursor line, so it waits for edit mode like the line commands.
      {"Lexor1", "ULtbla1", "&Enciklopédia"_w, vk::F11, none, Ready, &Lexor1Click},
  };
}

}  // namespace

const std::vector<MenuItemDef>& MainMenu1() {
  // Built once, on the first call, and shared by every caller after that.
  static const std::vector<MenuItemDef> items = BuildMainMenu();
  return items;
}

bool MenuConditionHolds(MenuCondition condition) {
  const auto& ed = Editor();
  // "Ready" means the editor is ready and in edit mode 1.
  const bool ready = ed.EditorReady && ed.EditorMode == 1;
  switch (condition) {
    case MenuCondition::Always: return true;
    case MenuCondition::Ready: return ready;
    // An empty Enabled link counts as enabled.
    case MenuCondition::EnabledReady: return ready && (!g_main_window.Enabled || g_main_window.Enabled());
    case MenuCondition::ReadyMode1Or5: return ed.EditorReady && (ed.EditorMode == 1 || ed.EditorMode == 5);
    case MenuCondition::Mode1Or4: return ed.EditorMode == 1 || ed.EditorMode == 4;
    case MenuCondition::NoPopup: return !IsPopupMode(ed.EditorMode);
  }
  // Reached only for a value outside the listed conditions.
  return false;
}

void RunMenuItem(const MenuItemDef& item) {
  // The guard is held while the command runs.
  const OneBoxPerAction one_box;
  // The condition is checked when the key fires, so a shortcut pressed in the wrong mode does
  // nothing, and a null command is never called.
  if (item.command && MenuConditionHolds(item.condition)) item.command();
}

void RunRecentItem(int position, const std::string& file) {
  const OneBoxPerAction one_box;
  // Recent sheets open only when no popup is showing.
  if (MenuConditionHolds(MenuCondition::NoPopup)) RecentSheetClick(position, file);
}

MainWindowLinks& MainWindow() { return g_main_window; }

void InstallMenuCommands() {
  SetModeKeyHandler(2, &SavePromptKey);
  SetModeKeyHandler(3, &ExitPromptKey);
  SetModeKeyHandler(33, &PendingActionPromptKey);
  const auto& items = MainMenu1();
  static_assert(kMaxItems >= 22);
  // Bounded both by the table's size and by the number of runners.
  for (std::size_t i = 0; i < items.size() && i < kMaxItems; ++i)
    if (items[i].key != 0) SetMenuShortcut(items[i].key, items[i].shift, kRunners[i]);
}

void ResetMenuCommands() {
  g_menu = MenuState{};
  g_main_window = MainWindowLinks{};
}

// ---------------------------------------------------------------- prompts

void ShowSavePrompt() {
  // The mode before the prompt is kept for SaveFromPrompt; the KSZ field starts as the active one.
  auto& ed = Editor();
  auto& m = Modes();
  m.SavedEditorMode = ed.EditorMode;
  ed.EditorMode = 2;
  m.PromptIndex = 1;

  // Uses slot 1, the same slot as the yes/no box; the M keys restore the box's area before this
  // prompt saves its own.
  SaveScreenRect(200, 200, 440, 280, 1);
  Canvas& c = SheetCanvas();
  c.SetBrushColor(kPromptGrey);
  c.SetPenColor(colors::Aqua);
  c.Rectangle(200, 200, 440, 280);
  c.SetFontColor(kPromptText);
  c.TextOut(212, 222, "Fordulód: 0000-0000.UL néven"_w);
  c.TextOut(212, 252, "kívánod elmenteni!"_w);
  if (SheetFileExists()) DrawOverwriteWarning();

  auto& h = SheetModel().Header;
  // The digits shift through four places: both fields are kept four long.
  h.KSZ = Pad4(h.KSZ.substr(0, 4));
  h.FORD = Pad4(h.FORD.substr(0, 4));
  DrawPromptFields();
}

void SavePromptKey(std::uint16_t key) {
  auto& m = Modes();
  auto& h = SheetModel().Header;
  // The notes are saved and cleared before the key is handled, and reloaded for the possibly new
  // KSZ at the end.
  Windows().NotebookSaveIfKept();
  Windows().NotebookClear();

  const std::string character_before = h.KSZ;
  std::string& field = m.PromptIndex == 2 ? h.FORD : h.KSZ;
  const bool digit = (key >= vk::Digit0 && key <= vk::Digit9) || (key >= vk::Numpad0 && key <= vk::Numpad9);
  if (digit) {
    const char d = static_cast<char>('0' + (key >= vk::Numpad0 ? key - vk::Numpad0 : key - vk::Digit0));
    // A digit shifts in from the right and drops the leftmost one: "0123" then 4 gives "1234". An
    // empty field becomes just the digit.
    field = field.substr(field.empty() ? 0 : 1) + d;
    DrawPromptFields();
  } else if (key == vk::Back) {
    // Backspace shifts right and brings in a 0 on the left: "1234" gives "0123".
    field = "0" + field.substr(0, field.empty() ? 0 : field.size() - 1);
    DrawPromptFields();
  } else if (key == vk::Add || key == vk::Subtract) {
    // Plus and minus step the number within 0 to 9999: "9999" plus stays at "9999", and "0000"
    // minus stays at "0000".
    std::int32_t n = FieldNumber(field);
    if (key == vk::Add && n < 9999) ++n;
    if (key == vk::Subtract && n > 0) --n;
    field = Pad4(std::to_string(n));
    DrawPromptFields();
  } else if (key == vk::Space || key == vk::Left || key == vk::Right) {
    // Space toggles between the fields, since 3 − 1 = 2 and 3 − 2 = 1; Left picks KSZ and Right
    // picks FORD.
    m.PromptIndex = key == vk::Space ? 3 - m.PromptIndex : key == vk::Left ? 1 : 2;
    DrawPromptFields();
  } else if (key == vk::Return) {
    // A sheet that could not be written keeps the prompt, so that another
    // number can be tried or the cause mended.
    if (!SaveFromPrompt()) m.KeepSavePrompt = true;
  }

  // Runs after every key, even an ignored one, so the warning and the settings always match the
  // current number.
  DrawOverwriteWarning();
  CharacterSettingsIn();
  if (h.KSZ != character_before) RefreshAllLinesAroundPopup();  // the costs follow the character
  Windows().NotebookLoad();
  UpdateStatusLine(1);
}

// The box is drawn first, then mode 3 routes keys to ExitPromptKey.
void ShowExitPrompt() {
  DrawYesNoBox("Kilépés"_w, 'K');
  Editor().EditorMode = 3;
}

void ExitPromptKey(std::uint16_t key) {
  switch (key) {
    // V or Escape leaves the sheet and the editor as they were.
    case vk::Escape:
    case 'V':
      ClosePrompt();
      break;
    case 'K':
      // Closing is carried out once the key is done; the editor is back in
      // edit mode by then, so the close is not refused as one behind a popup.
      Editor().SheetModified = false;
      Program().SheetGivenUpForClose = true;
      ClosePrompt();
      Windows().CloseMain();
      break;
    // ShowSavePrompt keeps mode 3 as the saved mode, so a successful save then closes the main
    // window.
    case 'M':
      RestoreScreenRect(1);
      BeginNotebookCommand();
      ShowSavePrompt();
      break;
    default:
      break;
  }
}

// menu_position goes to PendingMenuIndex for RecentSheetClick.
void ShowPendingPrompt(PendingAction action, int menu_position, const std::string& file) {
  g_menu.pending = action;
  g_menu.pending_file = file;
  Program().PendingMenuIndex = menu_position;
  DrawYesNoBox("Tovább"_w, 'T');
  Editor().EditorMode = 33;
}

void PendingActionPromptKey(std::uint16_t key) {
  switch (key) {
    case vk::Escape:
    case 'V':
      g_menu.pending = PendingAction::None;
      ClosePrompt();
      break;
    // The waiting action is dropped: after this save, the new, open or recent sheet does not
    // follow.
    case 'M':
      g_menu.pending = PendingAction::None;
      RestoreScreenRect(1);
      BeginNotebookCommand();
      ShowSavePrompt();
      break;
    case 'T': {
      ClosePrompt();
      // The changes are given up only when something takes the sheet's place.
      auto& ed = Editor();
      // The flag is cleared before the action runs. When nothing replaces the sheet, such as a
      // missing file or a failed load, the flag is set again.
      ed.SheetModified = false;
      if (!RunPendingAction()) ed.SheetModified = true;
      break;
    }
    default:
      break;
  }
}

// FindAccount gives 0 for no account. Only the listed flags are copied or cleared, so BEALL keeps
// its value.
void TakeAccountData() {
  auto& h = SheetModel().Header;
  constexpr SendFlag kAccountFlags[] = {ELVESZETT, UL, JL, EXT, SZL, B64, B64P, UUE, UUEP, POSTA};
  if (const std::uint8_t i = FindAccount(h.KSZ); i != 0) {
    const auto& a = Accounts().AccountTable[i];
    // A four-digit account number gets a leading zero: "1234" becomes "01234".
    h.SZLA = a.SZLA.size() == 4 ? "0" + a.SZLA : a.SZLA;
    h.PSW = a.KOD.substr(0, 8);
    for (const SendFlag f : kAccountFlags) h.SendFlags[f] = a.Flags[f];
  } else {
    h.SZLA = "00000";
    h.PSW.clear();
    for (const SendFlag f : kAccountFlags) h.SendFlags[f] = false;
  }
}

// ---------------------------------------------------------------- commands

void Segtsg1Click() {
  // The help file is looked up in any case, within the program folder.
  const std::string help = FindFileNoCase(Program().ProgramDir, "vorda40.hlp");
  if (help.empty()) {
    Messages().Show("Nincs meg a VORDA40.HLP file!", MessageKind::Information);
    return;
  }
  if (!DesktopServices().OpenDocument(help))
    Messages().Show("A súgó nem nyitható meg: "_w + help, MessageKind::Error);
}

void FormNovelesClick() {
  // Grows the window by 50 in each direction; without a linked Resize, nothing happens.
  if (g_main_window.Resize) g_main_window.Resize(50, 50);
}

void FormCsokkentesClick() {
  if (g_main_window.Resize) g_main_window.Resize(-50, -50);
}

// With unsaved changes, the yes/no box comes first, and the new sheet waits as the pending action.
void resUL1Click() {
  if (Editor().SheetModified)
    ShowPendingPrompt(PendingAction::NewSheet);
  else
    NewSheet();
}

void ULbetlts1Click() {
  const auto chosen = DesktopServices().OpenFile(
      Program().ProgramDir, {{"UL file", {"*.ul", "*.UL"}}, {"E-mail UL file", {"*.emv", "*.EMV"}}});
  if (!chosen) return;
  // A chosen path that is no file skips the question, and OpenChosenSheet reports it.
  if (Editor().SheetModified && IsFile(*chosen))
    ShowPendingPrompt(PendingAction::OpenSheet, 0, *chosen);
  else
    OpenChosenSheet(*chosen);
}

void ULmentse1Click() {
  // From here to the prompt's Enter or Esc the notebook says at most once
  // that it could not be saved (a new sheet's prompt goes on with the new
  // sheet's command).
  BeginNotebookCommand();
  ShowSavePrompt();
}
void EmailULments1Click() { Windows().ShowEmailDialog(); }
void N2fordulsszehasonltsa1Click() { Windows().ShowComparison(); }
void Belltsok1Click() { Windows().ShowSettings(); }
void Trkp1Click() { Windows().ShowMap(); }
void Noteszakarakterhez1Click() { Windows().ShowNotebook(); }
void ULkldse1Click() { Windows().ShowSendDialog(); }
void Lexor1Click() {
  // The look-up reads the cell under the cursor; the line and column follow
  // it, as the status line's TVP up to the cursor counts to that line.
  auto& ed = Editor();
  ed.CurLine = static_cast<std::uint8_t>(ed.CursorCell / 10);
  ed.CurColumn = static_cast<std::uint8_t>(ed.CursorCell % 10);
  // Timing marks bracket the encyclopedia look-up.
  TimingMark("lookup-asked");
  Windows().LookupEncyclopedia();
  TimingMark("lookup-done");
}

}  // namespace vorda
