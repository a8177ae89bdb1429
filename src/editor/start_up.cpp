/*
 * Reads the ini file into Program().Options and the recent-sheet slots at start, opens the last
 * session's sheet on the first activation, holds the map files back until the sheet is on the
 * screen, and writes options, account and settings files and the notebook back at shut-down.
 * ReadIniAtStart must run first: it sets IniFound, IniUnreadable and the OptionsAtStart snapshot
 * that FirstActivation and ShutDown rely on. LoadMapAtStart only marks the map files as due, and
 * LoadDueMapFiles reads them once. ShutDown writes OptionsProfile only when OptionsRefusal finds
 * nothing, and collects every failure into the one box built by CloseBoxText and CloseBoxAnswers.
 */
#include "editor/start_up.h"

#include <utility>

#include "data/accounts_settings.h"
#include "data/char_settings.h"
#include "data/field_fit.h"
#include "data/game_tables.h"
#include "data/map_grid.h"
#include "data/order_sheet.h"
#include "data/text.h"
#include "editor/editor_state.h"
#include "editor/menu_commands.h"
#include "editor/notebook.h"
#include "editor/program_state.h"
#include "editor/sheet_files.h"
#include "editor/sheet_screen.h"
#include "editor/window_links.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/timing_marks.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

// Section names shared by ReadOptions, OptionsProfile and OptionsRefusal, so every key is read
// back from the section it was written to.
constexpr std::string_view kForm = "UL Form Options";
constexpr std::string_view kMap = "UL Map Options";
constexpr std::string_view kNotes = "UL Notes Options";
constexpr std::string_view kUl = "UL Options";
constexpr std::string_view kSend = "UL Send Options";
constexpr std::string_view kRecent = "Fordulok";
// The loops use indices 1 to 10, so RecentSheets needs at least 11 entries, and index 0 is never
// read or written as a slot.
constexpr int kRecentSlots = 10;

// The most characters ReadString keeps for each text; OptionsRefusal checks against the same caps,
// so a value it accepts reads back unchanged.
constexpr std::size_t kSheetNameLength = 10;
constexpr std::size_t kFolderLength = 255;
constexpr std::size_t kMailLength = 35;
constexpr std::size_t kPasswordLength = 256;  // the scrambled block: 256 hex digits

// For example, slot 3 gives the key "Last3".
std::string RecentKey(int slot) { return "Last" + std::to_string(slot); }

// The ini file's name as the user knows it.
std::string IniFileName() {
  const std::string& path = Program().IniPath;
  // With no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is returned;
  // "/a/b/x.ini" gives "x.ini".
  return path.empty() ? std::string(kIniName) : path.substr(path.find_last_of('/') + 1);
}

// Whether the user changed what the ini file keeps for them: the folders and
// the mail settings. The windows' places, the sheet and the recent list change
// in every run and are not counted.
bool UserOptionsChanged() {
  // OptionsAtStart is the snapshot from ReadIniAtStart; ShutDown asks this only when the file
  // could not be read, to decide whether the loss is listed.
  const auto& now = Program().Options;
  const auto& start = Program().OptionsAtStart;
  return now.Lexor != start.Lexor || now.Map != start.Map || now.Fordulo != start.Fordulo ||
         now.SenderEmail != start.SenderEmail || now.SendCC != start.SendCC || now.SMTP != start.SMTP ||
         now.SMTPPort != start.SMTPPort || now.Username != start.Username || now.Password != start.Password;
}

// The editor modes in which AskToClose refuses to close.
bool IsPopupMode(std::uint8_t mode) {
  return mode == 2 || mode == 3 || mode == 33 || mode == 6 || mode == 7 || mode == 8;
}

// The map folder as a path: Options.Map, which the settings window stores with
// its separator at the end; empty or relative means the program's folder.
std::string MapFolder() {
  const auto& p = Program();
  const std::string& map = p.Options.Map;
  if (map.empty()) return p.ProgramDir;
  if (map.front() == '/') return map;
  return JoinPath(p.ProgramDir, map);
}

// The character's values from its settings entry; a character without one gets
// an entry of MOZG 10, FELT 10 and all else 0.
void TakeCharacterSettingsAtStart() {
  auto& c = CharSettings();
  // An index of 0 means no entry. When AppendSettingsEntry also gives 0, the defaults set in c
  // stay and the table is not read.
  std::uint8_t index = FindSheetSettings();
  if (index == 0) {
    TSettingsEntry entry;
    entry.KSZ = SheetModel().Header.KSZ;
    entry.MOZG = 10;
    entry.FELT = 10;
    index = AppendSettingsEntry(entry);
    // Resetting c zeroes the other values; when the append succeeds, the copy below overwrites
    // them from the new entry anyway.
    c = TCharSettings{};
    c.CharMozg = 10;
    c.CharFelt = 10;
    if (index == 0) return;
  }
  const TSettingsEntry& e = Accounts().SettingsTable[index];
  c.CharMozg = e.MOZG;
  c.CharFelt = e.FELT;
  c.CharTerfokusz = e.TERFOKUSZ;
  c.CharTvp = e.TVP;
  c.CharVp = e.VP;
  c.CharPp = e.PP;
  c.CharTu = e.TU;
}

}  // namespace

std::string IniPathFor(const std::string& program_dir, const std::vector<std::string>& arguments) {
  // Only exactly one argument replaces the name: {"other.ini"} gives program_dir joined with
  // "other.ini", while none or two arguments give kIniName.
  return JoinPath(program_dir, arguments.size() == 1 ? arguments[0] : std::string(kIniName));
}

// A missing key takes the default given: Active 10, Color 1, SMTPPort 25, and 0 or empty for the
// rest. The last argument of ReadString caps the kept length.
void ReadOptions(const IniProfile& ini) {
  auto& o = Program().Options;
  o.FormLeft = ini.ReadInteger(kForm, "PosLeft", 0);
  o.FormTop = ini.ReadInteger(kForm, "PosTop", 0);
  o.MapLeft = ini.ReadInteger(kMap, "PosLeft", 0);
  o.MapTop = ini.ReadInteger(kMap, "PosTop", 0);
  o.ShowMap = ini.ReadInteger(kMap, "ShowMap", 0) != 0;
  o.NotesLeft = ini.ReadInteger(kNotes, "PosLeft", 0);
  o.NotesTop = ini.ReadInteger(kNotes, "PosTop", 0);
  o.NotesWidth = ini.ReadInteger(kNotes, "Width", 0);
  o.NotesHeight = ini.ReadInteger(kNotes, "Height", 0);
  o.ShowNotes = ini.ReadInteger(kNotes, "ShowNotes", 0) != 0;
  o.CurrentUL = ini.ReadString(kUl, "CurrentUL", "", kSheetNameLength);
  // FirstActivation passes this through ValidCursorCell, so an out-of-range value here still
  // yields cell 10.
  o.Active = ini.ReadInteger(kUl, "Active", 10);
  o.Description = ini.ReadInteger(kUl, "Description", 0);
  o.Color = ini.ReadInteger(kUl, "Color", 1);
  o.Replacer = ini.ReadInteger(kUl, "Replacer", 0);
  o.Lexor = ini.ReadString(kUl, "Lexor", "", kFolderLength);
  o.Map = ini.ReadString(kUl, "Map", "", kFolderLength);
  o.Fordulo = ini.ReadString(kUl, "Fordulo", "", kFolderLength);
  o.SenderEmail = ini.ReadString(kSend, "SenderEmail", "", kMailLength);
  o.SendCC = ini.ReadString(kSend, "SendCC", "", kMailLength);
  o.SMTP = ini.ReadString(kSend, "SMTP", "", kMailLength);
  o.SMTPPort = ini.ReadInteger(kSend, "SMTPPort", 25);
  o.Username = ini.ReadString(kSend, "Username", "", kFolderLength);
  o.Password = ini.ReadString(kSend, "Password", "", kPasswordLength);
  // A slot without a key reads as empty, so slots left over from before are cleared.
  auto& recent = Program().RecentSheets;
  for (int i = 1; i <= kRecentSlots; ++i)
    recent[static_cast<std::size_t>(i)] = ini.ReadString(kRecent, RecentKey(i), "", kFolderLength);
}

// Builds a fresh profile, so any key the old file had that is not listed here is dropped once
// ShutDown writes it.
IniProfile OptionsProfile() {
  const auto& o = Program().Options;
  IniProfile ini;
  ini.WriteInteger(kForm, "PosLeft", o.FormLeft);
  ini.WriteInteger(kForm, "PosTop", o.FormTop);
  ini.WriteInteger(kMap, "PosLeft", o.MapLeft);
  ini.WriteInteger(kMap, "PosTop", o.MapTop);
  ini.WriteInteger(kMap, "ShowMap", o.ShowMap ? 1 : 0);
  ini.WriteInteger(kNotes, "PosLeft", o.NotesLeft);
  ini.WriteInteger(kNotes, "PosTop", o.NotesTop);
  ini.WriteInteger(kNotes, "Width", o.NotesWidth);
  ini.WriteInteger(kNotes, "Height", o.NotesHeight);
  ini.WriteInteger(kNotes, "ShowNotes", o.ShowNotes ? 1 : 0);
  // Cut here to the 10 characters the reader keeps, which is why OptionsRefusal checks CurrentUL
  // with npos instead of a width.
  ini.WriteString(kUl, "CurrentUL", o.CurrentUL.substr(0, kSheetNameLength));
  ini.WriteInteger(kUl, "Active", o.Active);
  ini.WriteInteger(kUl, "Description", o.Description);
  ini.WriteInteger(kUl, "Color", o.Color);
  ini.WriteInteger(kUl, "Replacer", o.Replacer);
  ini.WriteString(kUl, "Lexor", o.Lexor);
  ini.WriteString(kUl, "Map", o.Map);
  ini.WriteString(kUl, "Fordulo", o.Fordulo);
  ini.WriteString(kSend, "SenderEmail", o.SenderEmail);
  ini.WriteString(kSend, "SendCC", o.SendCC);
  ini.WriteString(kSend, "SMTP", o.SMTP);
  ini.WriteInteger(kSend, "SMTPPort", o.SMTPPort);
  ini.WriteString(kSend, "Username", o.Username);
  ini.WriteString(kSend, "Password", o.Password);
  const auto& recent = Program().RecentSheets;
  // Empty slots are left out; ReadOptions reads a missing key as empty, so the list reads back the
  // same.
  for (int i = 1; i <= kRecentSlots; ++i)
    if (!recent[static_cast<std::size_t>(i)].empty())
      ini.WriteString(kRecent, RecentKey(i), recent[static_cast<std::size_t>(i)]);
  return ini;
}

// Each text is checked by FieldRefusal against the width the reader keeps, in the listed order,
// and the first non-empty answer is returned.
std::string OptionsRefusal() {
  const auto& o = Program().Options;
  struct Text {
    std::string_view section;
    std::string key;
    // References into Options and RecentSheets, which outlive this local vector.
    const std::string& value;
    std::size_t kept;  // what the reader keeps of it
    // Passed as show_value; only Password is false.
    bool quote;
  };
  // CurrentUL is cut to its ten characters as it is written.
  std::vector<Text> texts = {
      {kUl, "CurrentUL", o.CurrentUL, std::string::npos, true},
      {kUl, "Lexor", o.Lexor, kFolderLength, true},
      {kUl, "Map", o.Map, kFolderLength, true},
      {kUl, "Fordulo", o.Fordulo, kFolderLength, true},
      {kSend, "SenderEmail", o.SenderEmail, kMailLength, true},
      {kSend, "SendCC", o.SendCC, kMailLength, true},
      {kSend, "SMTP", o.SMTP, kMailLength, true},
      {kSend, "Username", o.Username, kFolderLength, true},
      {kSend, "Password", o.Password, kPasswordLength, false},
  };
  const auto& recent = Program().RecentSheets;
  for (int i = 1; i <= kRecentSlots; ++i)
    texts.push_back({kRecent, RecentKey(i), recent[static_cast<std::size_t>(i)], kFolderLength, true});
  // The same words are used for every text checked.
  const RefusalWords in_file = {"nem fér el a fájlban"_w, ""};
  for (const Text& t : texts)
    if (std::string why = FieldRefusal({.subject = "a(z) ["_w + std::string(t.section) + "] " + t.key + " értéke"_w,
                                        .value = t.value,
                                        .width = t.kept,
                                        .show_value = t.quote},
                                       in_file);
        !why.empty())
      return why;
  return {};
}

// The recent slots and the header's KSZ and SZLA are reset before reading, so a missing file
// leaves nothing stale; FirstActivation later treats KSZ "0000" as no character.
bool ReadIniAtStart(const IniStorage& ini) {
  auto& p = Program();
  for (auto& slot : p.RecentSheets) slot.clear();
  SheetModel().Header.KSZ = "0000";
  SheetModel().Header.SZLA = "00000";

  const FileRead read = ini.Read();
  // A missing file and an unreadable one both take the defaults, but only the Unreadable status
  // records a reason and shows a message; ShutDown then never overwrites that file.
  p.IniFound = read.ok();
  p.IniUnreadable.clear();
  if (p.IniFound) {
    ReadOptions(IniProfile::Parse(read.bytes));
  } else {
    // No file: the zero values; the mail port is the standard one, so that the
    // first close does not write a port no server listens on.
    p.Options = TOptions{};
    // Set to 0 here, unlike ReadOptions, whose defaults for missing keys are 10 and 1.
    p.Options.Active = 0;
    p.Options.Color = 0;
    if (read.status == FileRead::Status::Unreadable) {
      p.IniUnreadable = read.reason;
      Messages().Show(UnreadableFileMessage(IniFileName(), read.reason), MessageKind::Error);
    }
  }
  // Taken after either branch, so UserOptionsChanged compares against exactly what this start
  // produced.
  p.OptionsAtStart = p.Options;
  return p.IniFound;
}

void LoadMapAtStart() {
  const std::string folder = MapFolder();
  // The sheet needs a square of the map only now and then, and only the map
  // window shows the names; a full game's files take longer to read than the
  // rest of the start. So both are read once the sheet is on the screen
  // (LoadDueMapFiles); a square asked for before that reads the map at once.
  auto& p = Program();
  // MAP.DAT is noted only when it is found. MAP.LST's path is stored even when empty, and
  // LoadDueMapFiles skips an empty one.
  if (!FindFileNoCase(folder, "MAP.DAT").empty()) NoteMapDatDue(folder);
  p.MapNamesDue = FindFileNoCase(folder, "MAP.LST");
  // Set in every case, so LoadDueMapFiles runs once and refreshes the map even when neither file
  // exists.
  p.MapFilesDue = true;
  TimingMark("map");
}

void LoadDueMapFiles() {
  auto& p = Program();
  // The flag is cleared before the reads, so only the first call after LoadMapAtStart reads
  // anything.
  if (!p.MapFilesDue) return;
  p.MapFilesDue = false;
  ReadDueMapDat();
  if (const std::string error = TakeDueMapDatError(); !error.empty()) Messages().Show(error, MessageKind::Error);
  // The exchange empties MapNamesDue, so the name list is read at most once.
  if (const std::string list = std::exchange(p.MapNamesDue, std::string()); !list.empty()) {
    std::string error;
    if (!LoadMapNameList(list, MapListKind::MapLst, error)) Messages().Show(error, MessageKind::Error);
  }
  TimingMark("map-files");
  // The map's view was left as it was while its squares and names were due.
  Windows().RefreshMap(true);
}

// Reads anything still due first; after that, MAP.DAT is read again only when the map folder has
// one, and the map is redrawn only when it is visible.
void mapdatbeolvass1Click() {
  LoadDueMapFiles();
  const std::string folder = MapFolder();
  std::string error;
  if (FindFileNoCase(folder, "MAP.DAT").empty()) return;
  if (!LoadMapDat(folder, error)) Messages().Show(error, MessageKind::Error);
  if (Windows().MapVisible()) Windows().RefreshMap(true);
}

std::uint16_t ValidCursorCell(std::int32_t active) {
  const std::int32_t line = active / 10;
  const std::int32_t column = active % 10;
  if (active < 0 || line < 1 || line > kSheetLines || column > 3) return 10;
  return static_cast<std::uint16_t>(active);
}

// Runs once, because the flag is cleared on entry. The account and settings files are loaded
// before TakeCharacterSettingsAtStart, which reads Accounts().SettingsTable.
void FirstActivation() {
  auto& p = Program();
  if (!p.FirstActivation) return;
  p.FirstActivation = false;
  LoadAccountsAndSettingsAtStart(p.ProgramDir);
  TimingMark("accounts");

  auto& ed = Editor();
  ed.EditorReady = true;
  ed.EditorMode = 1;
  ed.ColorMarkup = true;
  ed.CursorCell = 10;
  ed.SheetModified = false;

  // With an ini file, the sheet named CurrentUL + ".ul" is loaded when it exists in the program's
  // folder. If KSZ is still the "0000" from ReadIniAtStart, no character settings are taken.
  // Without the file, the cursor goes to cell 10.
  if (p.IniFound) {
    if (!p.Options.CurrentUL.empty()) {
      const std::string sheet = p.Options.CurrentUL + ".ul";
      if (!FindFileNoCase(p.ProgramDir, sheet).empty()) LoadSheet(p.ProgramDir, sheet);
    }
    if (SheetModel().Header.KSZ != "0000") TakeCharacterSettingsAtStart();
    TimingMark("sheet-file");
    LoadGameDataFiles(p.ProgramDir);
    TimingMark("tables");
    DrawSheetFrame();
    RedrawSheet();
    MoveCursor(ValidCursorCell(p.Options.Active));
    UpdateStatusLine(1);
  } else {
    LoadGameDataFiles(p.ProgramDir);
    TimingMark("tables");
    DrawSheetFrame();
    RedrawSheet();
    UpdateStatusLine(1);
    MoveCursor(10);
  }
  TimingMark("sheet");
  Windows().RefreshMap(true);
  Windows().NotebookLoad();
  TimingMark("activated");
}

// Positions are consecutive over non-empty slots only, while names keep the slot number: with
// slots 2 and 5 filled, the items are position 8 "UL2" and position 9 "UL5".
std::vector<RecentMenuItem> RecentMenuItems() {
  std::vector<RecentMenuItem> items;
  const auto& recent = Program().RecentSheets;
  int position = kFirstRecentPosition;
  for (int i = 1; i <= kRecentSlots; ++i)
    if (!recent[static_cast<std::size_t>(i)].empty())
      items.push_back({position++, "UL" + std::to_string(i), recent[static_cast<std::size_t>(i)]});
  return items;
}

// With unsaved changes, only the prompt is shown and the load is left to it. The notebook is saved
// before LoadSheet, so its notes stay with the sheet being left; if LoadSheet fails, the rest of
// the screen is not redrawn.
void RecentSheetClick(int position, const std::string& file) {
  if (Editor().SheetModified) {
    ShowPendingPrompt(PendingAction::RecentSheet, position, file);
    return;
  }
  const auto& p = Program();
  if (FindFileNoCase(p.ProgramDir, file).empty()) {
    Messages().Show("Nem létezik ilyen file!"_w, MessageKind::Error);
    return;
  }
  BeginNotebookCommand();
  Windows().NotebookSave();
  if (!LoadSheet(p.ProgramDir, file)) return;
  LoadGameDataFiles(p.ProgramDir);
  DrawSheetFrame();
  RedrawSheet();
  MoveCursor(10);
  TakeAccountData();
  UpdateStatusLine(1);
  if (Windows().MapVisible()) Windows().RefreshMap(false);
  Windows().NotebookLoad();
}

// Refused is checked before Prompted, so an open popup or a running send wins over unsaved
// changes.
CloseAnswer AskToClose() {
  const auto& ed = Editor();
  if (IsPopupMode(ed.EditorMode) || Windows().SendRunning()) return CloseAnswer::Refused;
  if (ed.SheetModified) {
    ShowExitPrompt();
    return CloseAnswer::Prompted;
  }
  return CloseAnswer::Proceed;
}

// Options are first filled from the window links and the editor state, then every file is tried in
// turn, and each failure is collected into unsaved.
bool ShutDown(IniStorage& ini) {
  auto& p = Program();
  auto& o = p.Options;
  const auto& ed = Editor();
  const auto& h = SheetModel().Header;
  // An unset link leaves the option as it was read at start.
  if (Windows().OnMapVisible) o.ShowMap = Windows().MapVisible();
  if (const auto& map = Windows().OnMapPlace) {
    const WindowPlace at = map();
    o.MapLeft = at.Left;
    o.MapTop = at.Top;
  }
  if (const auto& notes = Windows().OnNotebookPlace) {
    const WindowPlace at = notes();
    o.NotesLeft = at.Left;
    o.NotesTop = at.Top;
    o.NotesWidth = at.Width;
    o.NotesHeight = at.Height;
  }
  // KSZ "1234" and FORD "05" give "1234-05", or "1234-05b" with the BEALL flag set, cut to 10;
  // FirstActivation reopens it as CurrentUL + ".ul".
  o.CurrentUL = (h.KSZ + "-" + h.FORD + (h.SendFlags[BEALL] ? "b" : "")).substr(0, kSheetNameLength);
  o.Active = ed.CursorCell;
  o.Description = ed.ResourceView ? 1 : 0;
  o.Color = ed.ColorMarkup ? 1 : 0;
  o.Replacer = 0;  // typing over a line is never switched on

  std::vector<UnsavedFile> unsaved;
  const std::string ini_name = IniFileName();
  const std::string ini_what = "a program beállításai"_w;
  // The ini file takes one of three paths: if it was unreadable at start it is never written and
  // is listed only when the user's options changed; a refusal lists it with its reason; otherwise
  // the write is tried and a failure is listed.
  if (!p.IniUnreadable.empty()) {
    if (UserOptionsChanged()) unsaved.push_back({ini_name, ini_what, NotOverwrittenReason()});
  } else if (const std::string why = OptionsRefusal(); !why.empty()) {
    unsaved.push_back({ini_name, ini_what, why});
  } else if (const FileWriteResult written = ini.Write(OptionsProfile().Serialize()); !written) {
    unsaved.push_back({ini_name, ini_what, WriteFailureReason(written)});
  }
  // The account and settings files are tried whatever happened to the ini file.
  for (UnsavedFile& file : SaveAccountsAndSettings(p.ProgramDir)) unsaved.push_back(std::move(file));
  if (auto notes = Windows().NotebookSaveAtClose()) unsaved.push_back(std::move(*notes));
  // Answer 1 is the second entry of CloseBoxAnswers; any other answer keeps the window open.
  const bool give_up =
      !unsaved.empty() && Messages().Ask(CloseBoxText(unsaved), CloseBoxAnswers(), MessageKind::Error) == 1;
  // The exchange clears the flag in both outcomes; when the window stays open, the sheet's
  // modified mark is restored.
  const bool sheet_given_up = std::exchange(p.SheetGivenUpForClose, false);
  if (!unsaved.empty() && !give_up) {
    // The window stays with everything as it was, the sheet's changes too.
    if (sheet_given_up) Editor().SheetModified = true;
    return false;
  }
  // Nothing is to save the notes on the way out: they are saved, or given up.
  Windows().NotebookProgramEnds(give_up);
  return true;
}

// Lines are separated by "\r", one line per file in the form "file (what): reason".
std::string CloseBoxText(const std::vector<UnsavedFile>& unsaved) {
  std::string text = "A program bezárásakor ezeket a fájlokat nem sikerült elmenteni:\r"_w;
  for (const UnsavedFile& f : unsaved) text += "\r" + f.file + " (" + f.what + "): " + f.reason;
  text +=
      "\r\rVissza: a program nyitva marad, és semmi sem vész el. Ha helyet szabadítottál fel, vagy "
      "elhárítottad a hibát, újra bezárhatod.\r"
      "Kilépés mentés nélkül: a program most bezárul, ezek a fájlok úgy maradnak a lemezen, ahogy most vannak."_w;
  return text;
}

// Built once; the order matters, because ShutDown treats answer index 1 as giving up.
const std::vector<std::string>& CloseBoxAnswers() {
  static const std::vector<std::string> answers = {"&Vissza"_w, "&Kilépés mentés nélkül"_w};
  return answers;
}

}  // namespace vorda
