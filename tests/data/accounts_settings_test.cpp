/*
 * Checks how the accounts file and the characters' settings file are read and written: golden
 * texts written byte for byte and read back field by field, values cut to their widths, flag
 * parsing, resets on load, last-match lookups, dropped damaged entries, the 100-record cap, write
 * and read failures, and the accounts file's permissions. Each test starts from the fixture's
 * fresh state with its own temporary folder, fills the tables through AppendAccount and
 * AppendSettingsEntry or by loading files, then calls SaveAccountsAndSettings, whose returned list
 * of unsaved files is empty on success. Every message box the code would show is recorded in
 * `boxes.shown` and checked.
 */
#include "data/accounts_settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include "data/char_settings.h"
#include "data/order_sheet.h"
#include "platform/win1250.h"
#include "platform/file_caps.h"
#include "platform/message_box.h"
#include "support/state_reset.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace vorda {
namespace {

using testing::TempDir;

// Hand-written from the layout: two comment lines, then 16-line blocks with an
// address and 15-line blocks without, each line a 10-character label and the
// value, CR LF everywhere.
const std::string kAccountsGolden =
    "; Ha lehet, ebbe a file-ba ne piszkálj bele...\r\n"
    "; Bár minden átírható kézzel is, de biztonságosabb programból:)\r\n"
    "KARAKTER= 1234\r\n"
    "SZAMLA  = 01234\r\n"
    "KOD     = titkosjelszo123\r\n"
    "EMAIL   = jatekos@example.hu\r\n"
    "ELV     = ON\r\n"
    "UL      = OFF\r\n"
    "JL      = ON\r\n"
    "EXT     = OFF\r\n"
    "LSZ     = OFF\r\n"
    "B64     = ON\r\n"
    "B64P    = OFF\r\n"
    "UU      = OFF\r\n"
    "UUP     = OFF\r\n"
    "POSTA   = OFF\r\n"
    "BEALL   = OFF\r\n"
    "\r\n"
    "KARAKTER= 5678\r\n"
    "SZAMLA  = 55555\r\n"
    "KOD     = masik\r\n"
    "ELV     = ON\r\n"
    "UL      = ON\r\n"
    "JL      = OFF\r\n"
    "EXT     = OFF\r\n"
    "LSZ     = ON\r\n"
    "B64     = OFF\r\n"
    "B64P    = OFF\r\n"
    "UU      = OFF\r\n"
    "UUP     = ON\r\n"
    "POSTA   = ON\r\n"
    "BEALL   = OFF\r\n"
    "\r\n"_w;

// KSZ in 4 columns, then 5, 5, 7, 7, 6, 5 and 12; a number as wide as its
// column or wider keeps one blank in front and pushes the rest right.
const std::string kSettingsGolden =
    "Az alábbi sorok a karakterekre vonatkozó információk\r\n"
    "#KSZ MOZG FELT    TVP     VP    PP   TU   TERFOKUSZ\r\n"
    "1234   12    7    150     20     5   -5           3\r\n"
    "5678   10   10 -1234567 1234567     0    0          20\r\n"_w;

// Builds an account record with only the flags named in `on` switched on; every other flag keeps
// what a default-made record has, and repeating a flag in `on` changes nothing.
TAccountRecord Account(std::string ksz, std::string szla, std::string kod, std::string email,
                       std::initializer_list<SendFlag> on) {
  TAccountRecord r;
  r.KSZ = std::move(ksz);
  r.SZLA = std::move(szla);
  r.KOD = std::move(kod);
  r.EMAIL = std::move(email);
  for (const SendFlag f : on) r.Flags[f] = true;
  return r;
}

// The arguments come in a different order from the file's columns: `terfokusz` is third here but
// last on a line. The casts keep each field's width, so a `tu` of -5 stays -5 and a `mozg` of 300
// would become 44.
TSettingsEntry Settings(std::string ksz, int mozg, int felt, int terfokusz, int tvp, int vp, int pp, int tu) {
  TSettingsEntry e;
  e.KSZ = std::move(ksz);
  e.MOZG = static_cast<std::uint8_t>(mozg);
  e.FELT = static_cast<std::uint8_t>(felt);
  e.TERFOKUSZ = static_cast<std::uint8_t>(terfokusz);
  e.TVP = tvp;
  e.VP = vp;
  e.PP = pp;
  e.TU = static_cast<std::int8_t>(tu);
  return e;
}

// `dir` is the folder the two files live in for one test; `boxes` comes from the base fixture and
// collects what would have been shown.
class AccountsSettingsTest : public testing::FreshStateWithBoxes {
 protected:
  TempDir dir;
};

TEST_F(AccountsSettingsTest, WritesBothFilesByteForByte) {
  // BEALL on in memory is still written off.
  AppendAccount(Account("1234", "01234", "titkosjelszo123", "jatekos@example.hu", {ELVESZETT, JL, B64, BEALL}));
  // No e-mail, so this account's block is the 15-line form without an EMAIL line. In the golden
  // text ELVESZETT, UL, SZL, UUEP and POSTA come out as the ELV, UL, LSZ, UUP and POSTA lines.
  AppendAccount(Account("5678", "55555", "masik", "", {ELVESZETT, UL, SZL, UUEP, POSTA}));
  // 150 takes its 7-wide TVP column as "    150". In the next entry -1234567 is 8 characters, one
  // wider than its column, so it gets one blank in front and pushes the rest of the line right.
  AppendSettingsEntry(Settings("1234", 12, 7, 3, 150, 20, 5, -5));
  AppendSettingsEntry(Settings("5678", 10, 10, 20, -1234567, 1234567, 0, 0));

  // An empty list means both files were written.
  ASSERT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  // The names are written in exactly this case: upper-case SZAMLAK.CFG and lower-case beallit.cfg.
  EXPECT_EQ(dir.Read("SZAMLAK.CFG"), kAccountsGolden);
  EXPECT_EQ(dir.Read("beallit.cfg"), kSettingsGolden);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AccountsSettingsTest, ReadsGoldenFilesFieldByFieldAndWritesThemBackUnchanged) {
  dir.Write("SZAMLAK.CFG", kAccountsGolden);
  dir.Write("beallit.cfg", kSettingsGolden);
  LoadAccountsAndSettings(dir.path());

  const auto& st = Accounts();
  ASSERT_EQ(st.AccountCount, 2);
  // Both tables count from 1: the file's first block is at index 1.
  const auto& a = st.AccountTable[1];
  EXPECT_EQ(a.KSZ, "1234");
  EXPECT_EQ(a.SZLA, "01234");
  EXPECT_EQ(a.KOD, "titkosjelszo123");
  EXPECT_EQ(a.EMAIL, "jatekos@example.hu");
  // The array follows the file's line order, ELV through BEALL, so the first block's ELV, JL and
  // B64 lines turn on indexes 0, 2 and 5.
  const std::array<bool, kSendFlagCount> a_flags = {true, false, true, false, false, true,
                                                    false, false, false, false, false};
  EXPECT_EQ(a.Flags, a_flags);
  const auto& b = st.AccountTable[2];
  EXPECT_EQ(b.KSZ, "5678");
  // A block without an EMAIL line reads as an empty address.
  EXPECT_EQ(b.EMAIL, "");
  const std::array<bool, kSendFlagCount> b_flags = {true, true, false, false, true, false,
                                                    false, false, true, true, false};
  EXPECT_EQ(b.Flags, b_flags);

  ASSERT_EQ(st.SettingsCount, 2);
  const auto& s = st.SettingsTable[1];
  EXPECT_EQ(s.KSZ, "1234");
  EXPECT_EQ(s.MOZG, 12);
  EXPECT_EQ(s.FELT, 7);
  EXPECT_EQ(s.TVP, 150);
  EXPECT_EQ(s.VP, 20);
  EXPECT_EQ(s.PP, 5);
  EXPECT_EQ(s.TU, -5);
  EXPECT_EQ(s.TERFOKUSZ, 3);
  // Numbers are read as blank-separated values, not by column, so the 8-character TVP that
  // overflowed its column still reads back whole.
  EXPECT_EQ(st.SettingsTable[2].TVP, -1234567);
  EXPECT_EQ(st.SettingsTable[2].VP, 1234567);
  EXPECT_EQ(st.SettingsTable[2].TERFOKUSZ, 20);

  // Removing the files first makes the comparison check freshly written bytes, not the old ones
  // left in place.
  std::filesystem::remove(dir.path() + "/SZAMLAK.CFG");
  std::filesystem::remove(dir.path() + "/beallit.cfg");
  ASSERT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  EXPECT_EQ(dir.Read("SZAMLAK.CFG"), kAccountsGolden);
  EXPECT_EQ(dir.Read("beallit.cfg"), kSettingsGolden);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AccountsSettingsTest, ValuesAreCutToTheirFieldsAndOnlyOnIsOn) {
  // Labels are not examined (except for EMAIL), values are cut to 4, 5, 18, 35
  // and 3 characters, and a flag is on only for exactly "ON"; a BEALL stored on
  // by hand is read on.
  dir.Write("szamlak.cfg",
            "x\r\ny\r\n"
            "??????????123456\r\n"
            "SZAMLA  = 1234567\r\n"
            "KOD     = 0123456789abcdefghijk\r\n"
            "EMAIL   = " + std::string(40, 'e') + "\r\n"
            "ELV     = ONX\r\n"
            "UL      = on\r\nJL      = OFF\r\nEXT     = ON\r\nLSZ     = \r\nB64     = O\r\n"
            "B64P    = ON \r\nUU      = ON\r\nUUP     = OFF\r\nPOSTA   = OFF\r\nBEALL   = ON\r\n\r\n");
  LoadAccountsAndSettings(dir.path());
  ASSERT_EQ(Accounts().AccountCount, 1);
  const auto& r = Accounts().AccountTable[1];
  EXPECT_EQ(r.KSZ, "1234");
  EXPECT_EQ(r.SZLA, "12345");
  EXPECT_EQ(r.KOD, "0123456789abcdefgh");
  EXPECT_EQ(r.EMAIL, std::string(35, 'e'));
  // "ONX" and "ON " are not "ON".
  const std::array<bool, kSendFlagCount> flags = {false, false, false, true, false, false,
                                                  false, true, false, false, true};
  EXPECT_EQ(r.Flags, flags);
}

// Loading starts by resetting the sheet header, the sheet's manual TVP lines and the current
// character's settings, even when there is nothing to read.
TEST_F(AccountsSettingsTest, ResetsHeaderAndCharacterWhetherOrNotTheFilesExist) {
  auto& sheet = SheetModel();
  sheet.Header.KSZ = "1111";
  sheet.Header.FORD = "0042";
  sheet.Header.SZLA = "99999";
  sheet.Header.PREKAR = "2222";
  sheet.Header.PREFORD = "0003";
  sheet.Lines.SheetTvpManual[1] = 5;
  sheet.Lines.SheetTvpManual[40] = -7;
  CharSettings().CharMozg = 3;
  CharSettings().CharFelt = 4;
  CharSettings().CharTerfokusz = 9;
  CharSettings().CharTvp = 77;

  LoadAccountsAndSettings(dir.path());  // neither file exists

  // The zero texts match the fields' widths in the file: four characters for the character and
  // order numbers, five for the account number.
  EXPECT_EQ(sheet.Header.KSZ, "0000");
  EXPECT_EQ(sheet.Header.FORD, "0000");
  EXPECT_EQ(sheet.Header.SZLA, "00000");
  EXPECT_EQ(sheet.Header.PREKAR, "0000");
  EXPECT_EQ(sheet.Header.PREFORD, "0000");
  EXPECT_EQ(sheet.Lines.SheetTvpManual[1], 0);
  EXPECT_EQ(sheet.Lines.SheetTvpManual[40], 0);
  // Movement and the other value reset to 10, the others to 0; the default entries appended in
  // later tests use the same values.
  EXPECT_EQ(CharSettings().CharMozg, 10);
  EXPECT_EQ(CharSettings().CharFelt, 10);
  EXPECT_EQ(CharSettings().CharTerfokusz, 0);
  EXPECT_EQ(CharSettings().CharTvp, 0);
  EXPECT_EQ(Accounts().AccountCount, 0);
  EXPECT_EQ(Accounts().SettingsCount, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

// With both tables empty the save writes neither file and still reports nothing unsaved.
TEST_F(AccountsSettingsTest, EmptyTablesLeaveTheirFilesUntouched) {
  dir.Write("SZAMLAK.CFG", "old accounts");
  dir.Write("beallit.cfg", "old settings");
  EXPECT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  EXPECT_EQ(dir.Read("SZAMLAK.CFG"), "old accounts");
  EXPECT_EQ(dir.Read("beallit.cfg"), "old settings");

  // Only the table that has entries rewrites its file.
  AppendSettingsEntry(Settings("1234", 10, 10, 0, 0, 0, 0, 0));
  EXPECT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  EXPECT_EQ(dir.Read("SZAMLAK.CFG"), "old accounts");
  EXPECT_NE(dir.Read("beallit.cfg"), "old settings");
}

// A file that exists under another case is read, and the save writes to that same name instead of
// creating a second, upper-case file.
TEST_F(AccountsSettingsTest, FilesInAnotherCaseAreReadAndOverwritten) {
  dir.Write("Szamlak.Cfg", kAccountsGolden);
  LoadAccountsAndSettings(dir.path());
  ASSERT_EQ(Accounts().AccountCount, 2);
  // The changed password shows that the write went into Szamlak.Cfg.
  Accounts().AccountTable[2].KOD = "uj";
  ASSERT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/SZAMLAK.CFG"));
  EXPECT_NE(dir.Read("Szamlak.Cfg").find("KOD     = uj\r\n"), std::string::npos);
}

// FindAccount returns the 1-based index of the last record whose KSZ is exactly equal, and 0 when
// there is none.
TEST_F(AccountsSettingsTest, LookUpsTakeTheLastMatch) {
  AppendAccount(Account("1234", "11111", "a", "", {}));
  AppendAccount(Account("5678", "22222", "b", "", {}));
  AppendAccount(Account("1234", "33333", "c", "", {}));
  EXPECT_EQ(FindAccount("1234"), 3);
  EXPECT_EQ(FindAccount("5678"), 2);
  EXPECT_EQ(FindAccount("0123"), 0);
  EXPECT_EQ(FindAccount("123"), 0);  // whole, exact text

  // FindSheetSettings looks up the sheet header's KSZ. "0042" sits at indexes 1 and 2, so the
  // answer is 2; "0044" matches nothing and gives 0.
  AppendSettingsEntry(Settings("0042", 10, 10, 0, 0, 0, 0, 0));
  AppendSettingsEntry(Settings("0042", 11, 10, 0, 0, 0, 0, 0));
  AppendSettingsEntry(Settings("0043", 12, 10, 0, 0, 0, 0, 0));
  SheetModel().Header.KSZ = "0042";
  EXPECT_EQ(FindSheetSettings(), 2);
  SheetModel().Header.KSZ = "0044";
  EXPECT_EQ(FindSheetSettings(), 0);

  // Both duplicates are written back.
  ASSERT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  const std::string text = dir.Read("SZAMLAK.CFG");
  EXPECT_NE(text.find("SZAMLA  = 11111"), std::string::npos);
  EXPECT_NE(text.find("SZAMLA  = 33333"), std::string::npos);
}

// The 2222 entry fails on its "1x" and the 4444 entry ends after four of its eight values. Both
// are dropped, and one box reports how many were dropped.
TEST_F(AccountsSettingsTest, DamagedSettingsEntriesAreDroppedAndReadingGoesOn) {
  dir.Write("beallit.cfg",
            "head\r\nhead\r\n"
            "1111   10   10      0      0     0    0           1\r\n"
            "2222   10   1x      0      0     0    0           2\r\n"  // not a number
            "3333   10   10      0      0     0    0           3\r\n"
            "4444   12   10     30\r\n");  // cut off inside the entry
  LoadAccountsAndSettings(dir.path());
  const auto& st = Accounts();
  ASSERT_EQ(st.SettingsCount, 2);
  EXPECT_EQ(st.SettingsTable[1].KSZ, "1111");
  EXPECT_EQ(st.SettingsTable[2].KSZ, "3333");
  // The entry after the damaged one is read intact, down to its last column, so a bad entry does
  // not shift the values of the entries that follow it.
  EXPECT_EQ(st.SettingsTable[2].TERFOKUSZ, 3);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A beallit.cfg 2 hibás vagy csonka bejegyzését a program kihagyta."_w);

  // Nothing half-read is written back.
  ASSERT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  EXPECT_EQ(dir.Read("beallit.cfg").find("2222"), std::string::npos);
  EXPECT_EQ(dir.Read("beallit.cfg").find("4444"), std::string::npos);
}

// A blank line read as an entry would give KSZ "" and take the next line's
// number as MOZG, and the save would lose that character for good.
TEST_F(AccountsSettingsTest, BlankLinesBetweenSettingsEntriesAreSkipped) {
  dir.Write("beallit.cfg", "h\r\nh\r\n1234 10 10 0 0 0 0 0\r\n\r\n5678 7 8 100 20 30 1 0\r\n  \r\n");
  LoadAccountsAndSettings(dir.path());
  // The empty line and the blanks-only line become no entries, and they raise no message either.
  ASSERT_EQ(Accounts().SettingsCount, 2);
  const auto& e = Accounts().SettingsTable[2];
  EXPECT_EQ(e.KSZ, "5678");
  EXPECT_EQ(e.MOZG, 7);
  EXPECT_EQ(e.FELT, 8);
  EXPECT_EQ(e.TVP, 100);
  // Reading "5678 7 8 100 20 30 1 0" in column order gives MOZG 7, FELT 8, TVP 100, VP 20, PP 30,
  // TU 1 and TERFOKUSZ 0.
  EXPECT_EQ(e.TU, 1);
  EXPECT_TRUE(boxes.shown.empty());
}

// A character number is kept, written and compared right-aligned in its four
// columns, so a short one still finds its entry after a save and a restart.
TEST_F(AccountsSettingsTest, ShortCharacterNumbersKeepOneForm) {
  // "12" is saved right-aligned. ResetAccounts empties the tables, so after the reload the only
  // entry is the one read from the file, with KSZ "  12".
  AppendSettingsEntry(Settings("12", 11, 10, 0, 0, 0, 0, 0));
  ASSERT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  ResetAccounts();
  LoadAccountsAndSettings(dir.path());
  ASSERT_EQ(Accounts().SettingsCount, 1);
  EXPECT_EQ(Accounts().SettingsTable[1].KSZ, "  12");
  for (const char* ksz : {"12", "  12"}) {
    SheetModel().Header.KSZ = ksz;
    EXPECT_EQ(FindSheetSettings(), 1) << ksz;
  }
}

// The values are stored in their fields' widths: MOZG 266 wraps to 266-256 = 10, FELT -1 to 255,
// TU 200 to 200-256 = -56 and TERFOKUSZ 300 to 44. The two 32-bit extremes are kept as they are.
TEST_F(AccountsSettingsTest, NumbersAreStoredInTheirFieldsWidths) {
  // MOZG, FELT and TERFOKUSZ are bytes and TU a signed byte; numbers may run
  // onto the next line.
  dir.Write("beallit.cfg", "h\r\nh\r\n1234  266  -1 2147483647 -2147483648 7\r\n 200 300\r\n");
  LoadAccountsAndSettings(dir.path());
  ASSERT_EQ(Accounts().SettingsCount, 1);
  const auto& e = Accounts().SettingsTable[1];
  EXPECT_EQ(e.MOZG, 10);
  EXPECT_EQ(e.FELT, 255);
  EXPECT_EQ(e.TVP, 2147483647);
  EXPECT_EQ(e.VP, -2147483648);
  EXPECT_EQ(e.PP, 7);
  EXPECT_EQ(e.TU, -56);
  EXPECT_EQ(e.TERFOKUSZ, 44);
}

// The cut falls before the second block's ELV line (the first block's ELV line is followed by UL
// OFF, not UL ON), so that record keeps its number and password and has every flag off.
TEST_F(AccountsSettingsTest, AccountFileCutInsideABlockKeepsWhatWasThereAndDropsEmptyRecords) {
  // The second block stops after its password line; blank lines follow the
  // cut-off one and an empty third record must not appear.
  const std::string cut = kAccountsGolden.substr(0, kAccountsGolden.find("ELV     = ON\r\nUL      = ON"));
  dir.Write("SZAMLAK.CFG", cut);
  LoadAccountsAndSettings(dir.path());
  ASSERT_EQ(Accounts().AccountCount, 2);
  const auto& r = Accounts().AccountTable[2];
  EXPECT_EQ(r.KSZ, "5678");
  EXPECT_EQ(r.KOD, "masik");
  EXPECT_EQ(r.Flags, (std::array<bool, kSendFlagCount>{}));

  ResetAccounts();
  // Trailing blank lines after the last block add no empty records.
  dir.Write("SZAMLAK.CFG", kAccountsGolden + "\r\n\r\n\r\n");
  LoadAccountsAndSettings(dir.path());
  EXPECT_EQ(Accounts().AccountCount, 2);
  EXPECT_TRUE(boxes.shown.empty());
}

// Each file gets 101 records, numbered 1001 to 1101.
TEST_F(AccountsSettingsTest, RecordsBeyondAHundredAreRefusedWithAMessage) {
  std::string accounts = "a\r\nb\r\n";
  std::string settings = "a\r\nb\r\n";
  for (int i = 1; i <= 101; ++i) {
    const std::string ksz = std::to_string(1000 + i);
    accounts += "KARAKTER= " + ksz + "\r\nSZAMLA  = 1\r\nKOD     = k\r\n";
    for (const char* label : {"ELV     = ", "UL      = ", "JL      = ", "EXT     = ", "LSZ     = ", "B64     = ",
                              "B64P    = ", "UU      = ", "UUP     = ", "POSTA   = ", "BEALL   = "})
      accounts += std::string(label) + "OFF\r\n";
    accounts += "\r\n";
    settings += ksz + "   10   10      0      0     0    0           0\r\n";
  }
  dir.Write("SZAMLAK.CFG", accounts);
  dir.Write("beallit.cfg", settings);
  LoadAccountsAndSettings(dir.path());
  EXPECT_EQ(Accounts().AccountCount, 100);
  // Only the first 100 are kept: the last one kept is 1000 + 100. The box count of 2 means one box
  // for each file.
  EXPECT_EQ(Accounts().AccountTable[100].KSZ, "1100");
  EXPECT_EQ(Accounts().SettingsCount, 100);
  EXPECT_EQ(Accounts().SettingsTable[100].KSZ, "1100");
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text,
            "A SZAMLAK.CFG 100-nál több számlát tartalmaz: a program csak az első 100-at olvasta be."_w);

  // Full tables take no more appends.
  boxes.shown.clear();
  // A full table refuses an append, returns 0 and shows no further box.
  EXPECT_EQ(AppendSettingsEntry(Settings("9999", 10, 10, 0, 0, 0, 0, 0)), 0);
  EXPECT_EQ(AppendAccount(Account("9999", "1", "k", "", {})), 0);
  EXPECT_EQ(Accounts().SettingsCount, 100);
  EXPECT_EQ(Accounts().AccountCount, 100);
  EXPECT_EQ(boxes.shown.size(), 2u);
}

// Two kinds of folder that cannot be written into: one that does not exist, and a path taken by a
// regular file (dir.Write returns the path it wrote).
TEST_F(AccountsSettingsTest, AFailedWriteIsReturnedWithWhyAndKeepsTheOldFile) {
  AppendAccount(Account("1234", "1", "k", "", {}));
  AppendSettingsEntry(Settings("1234", 10, 10, 0, 0, 0, 0, 0));
  // A folder that does not exist, and one whose name is a regular file.
  const struct {
    std::string folder, reason;
  } cases[] = {{dir.path() + "/nincs", "a fájl mappája nem létezik"_w},
               {dir.Write("fajl", "old bytes"), "egy fájl áll a mappa helyén"_w}};
  for (const auto& c : cases) {
    const auto unsaved = SaveAccountsAndSettings(c.folder);
    // Both files are reported, the accounts file first, each with the same reason.
    ASSERT_EQ(unsaved.size(), 2u) << c.folder;
    EXPECT_EQ(unsaved[0].file, "SZAMLAK.CFG");
    EXPECT_EQ(unsaved[0].what, "a számlák"_w);
    EXPECT_EQ(unsaved[0].reason, c.reason);
    EXPECT_EQ(unsaved[1].file, "beallit.cfg");
    EXPECT_EQ(unsaved[1].reason, c.reason);
  }
  // The file standing where the folder should be keeps its bytes.
  EXPECT_EQ(dir.Read("fajl"), "old bytes");
  EXPECT_TRUE(boxes.shown.empty());  // the close shows them, in its one box
}

// A fault at any step: each file not written comes back with why, the old
// files stay byte for byte, the tables as they were, no temporary file.
TEST_F(AccountsSettingsTest, AFaultAtAnyStepKeepsBothOldFilesAndTheTables) {
  dir.Write("SZAMLAK.CFG", kAccountsGolden);
  dir.Write("beallit.cfg", kSettingsGolden);
  LoadAccountsAndSettings(dir.path());
  Accounts().AccountTable[1].KOD = "ujjelszo";
  Accounts().SettingsTable[1].MOZG = 15;
  // The copy taken before the loop is what the tables are compared with after each failed save.
  const AccountsState before = Accounts();
  for (const auto& fault : testing::kWriterFaults) {
    const std::string name = testing::FaultName(fault);
    for (const char* file : {"SZAMLAK", "beallit"}) {
      // The fault hits only the file whose name starts with `file`, so each save should report
      // exactly that one file.
      const testing::ScopedWriteFault injected(fault.step, fault.error, file);
      const auto unsaved = SaveAccountsAndSettings(dir.path());
      ASSERT_EQ(unsaved.size(), 1u) << name << " " << file;
      EXPECT_EQ(unsaved[0].file.substr(0, 7), file);
      // The reason starts with the injected error's text.
      EXPECT_EQ(unsaved[0].reason.find(WriteErrorText(fault.error)), 0u) << name;
      EXPECT_TRUE(testing::TempFilesIn(dir.path()).empty()) << name;
      EXPECT_EQ(Accounts().AccountTable[1].KOD, before.AccountTable[1].KOD);
      EXPECT_EQ(Accounts().SettingsTable[1].MOZG, 15);
      // For a fault at the folder flush the check of the old bytes is skipped; the other checks
      // hold for every step.
      if (fault.step == WriteStep::FolderFlush) continue;
      EXPECT_EQ(dir.Read(std::string(file) == "SZAMLAK" ? "SZAMLAK.CFG" : "beallit.cfg"),
                std::string(file) == "SZAMLAK" ? kAccountsGolden : kSettingsGolden)
          << name;
      // The other file was written.
      dir.Write(std::string(file) == "SZAMLAK" ? "beallit.cfg" : "SZAMLAK.CFG",
                std::string(file) == "SZAMLAK" ? kSettingsGolden : kAccountsGolden);
    }
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// What the files cannot carry is refused before that file is written: the
// reader would keep only the first characters of a value, or lose its lines.
TEST_F(AccountsSettingsTest, ValuesLongerThanTheirFieldsAreRefusedBeforeWriting) {
  // Each case puts one over-long value into a fresh table, over an old accounts file. The
  // password's reason leaves its value out, unlike the others.
  const struct Case {
    TAccountRecord account;
    std::string reason;
  } cases[] = {
      {Account("12345", "1", "k", "", {}), "a(z) 1. számla KARAKTER értéke (12345) hosszabb 4 karakternél, nem fér el a fájlban"},
      {Account("1234", "123456", "k", "", {}), "a(z) 1. számla SZAMLA értéke (123456) hosszabb 5 karakternél, nem fér el a fájlban"},
      {Account("1234", "1", std::string(19, 'k'), "", {}), "a(z) 1. számla KOD értéke hosszabb 18 karakternél, nem fér el a fájlban"},
      {Account("1234", "1", "k", std::string(36, 'e'), {}),
       "a(z) 1. számla EMAIL értéke (" + std::string(36, 'e') + ") hosszabb 35 karakternél, nem fér el a fájlban"},
      {Account("1234", "1", "k\r\nEMAIL   = x", "", {}), "a(z) 1. számla KOD értéke sortörést tartalmaz"},
      {Account("1234", "1", std::string(18, 'k'), std::string(35, 'e'), {}), ""},  // the widest that fit
  };
  for (const Case& c : cases) {
    ResetAccounts();
    dir.Write("SZAMLAK.CFG", "old accounts");
    AppendAccount(c.account);
    const auto unsaved = SaveAccountsAndSettings(dir.path());
    // The empty reason marks the widest values that fit: they must survive a save and a reload
    // unchanged.
    if (c.reason.empty()) {
      EXPECT_TRUE(unsaved.empty());
      LoadAccountsAndSettings(dir.path());
      EXPECT_EQ(Accounts().AccountTable[1].KOD, c.account.KOD);
      EXPECT_EQ(Accounts().AccountTable[1].EMAIL, c.account.EMAIL);
      continue;
    }
    ASSERT_EQ(unsaved.size(), 1u) << c.reason;
    EXPECT_EQ(unsaved[0].reason, Utf8ToWin1250(c.reason));
    // A refused table leaves its old file as it was.
    EXPECT_EQ(dir.Read("SZAMLAK.CFG"), "old accounts");
  }
  // The over-long entry is the second one, so the reasons name entry 2. The tab is shown as "?"
  // and counts as a character, which makes "12\t45" five characters long.
  const struct {
    const char* ksz;
    const char* reason;  // UTF-8
  } settings[] = {
      {"12345", "a(z) 2. karakter KSZ értéke (12345) hosszabb 4 karakternél, nem fér el a fájlban"},
      {"1\r\n2", "a(z) 2. karakter KSZ értéke sortörést tartalmaz"},
      {"12\t45", "a(z) 2. karakter KSZ értéke (12?45) hosszabb 4 karakternél, nem fér el a fájlban"},
  };
  for (const auto& s : settings) {
    ResetAccounts();
    AppendSettingsEntry(Settings("1234", 10, 10, 0, 0, 0, 0, 0));
    AppendSettingsEntry(Settings(s.ksz, 10, 10, 0, 0, 0, 0, 0));
    const auto unsaved = SaveAccountsAndSettings(dir.path());
    ASSERT_EQ(unsaved.size(), 1u);
    EXPECT_EQ(unsaved[0].reason, Utf8ToWin1250(s.reason));
    // A refused settings table does not create the file at all.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/beallit.cfg"));
  }
}

// The accounts' passwords are their owner's alone; the settings file keeps
// what it had.
TEST_F(AccountsSettingsTest, TheAccountFileIsReadableByItsOwnerOnly) {
  // The account file starts at 0644 and must end at 0600; the settings file keeps its 0664.
  const std::string accounts = dir.Write("SZAMLAK.CFG", "old");
  const std::string settings = dir.Write("beallit.cfg", "old");
  std::filesystem::permissions(accounts, std::filesystem::perms(0644));
  std::filesystem::permissions(settings, std::filesystem::perms(0664));
  AppendAccount(Account("1234", "1", "k", "", {}));
  AppendSettingsEntry(Settings("1234", 10, 10, 0, 0, 0, 0, 0));
  ASSERT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  EXPECT_EQ(std::filesystem::status(accounts).permissions(), std::filesystem::perms(0600));
  EXPECT_EQ(std::filesystem::status(settings).permissions(), std::filesystem::perms(0664));
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

// A file that is there but cannot be read: said at once, never written over,
// and what the run added to it listed for the close box.
TEST_F(AccountsSettingsTest, AFileThatCannotBeReadIsSaidAndNeverWrittenOver) {
  namespace fs = std::filesystem;
  // Five ways a file can exist and still fail to load: open refused, read fails, a folder in its
  // place, a FIFO, or one byte over its size cap. Each is tried with and without changes made by
  // the user during the run.
  enum class Way { OpenRefused, ReadFails, Folder, Fifo, TooLarge };
  struct Case {
    const char* name;
    std::uintmax_t cap;
    std::string what;
  };
  const Case files[] = {{"SZAMLAK.CFG", kAccountFileCap, "a számlák"_w},
                        {"beallit.cfg", kSettingsFileCap, "a karakterek beállításai"_w}};
  const struct {
    Way way;
    const char* label;
  } ways[] = {{Way::OpenRefused, "no permission"}, {Way::ReadFails, "I/O error"}, {Way::Folder, "folder"},
              {Way::Fifo, "FIFO"}, {Way::TooLarge, "too large"}};
  for (const Case& file : files) {
    for (const auto& w : ways) {
      for (const bool changed : {false, true}) {
        const std::string label = std::string(file.name) + " " + w.label + (changed ? " changed" : "");
        TempDir folder;
        const std::string path = folder.path() + "/" + file.name;
        const std::string old_bytes = std::string(file.name) == "SZAMLAK.CFG" ? kAccountsGolden : kSettingsGolden;
        std::string reason;
        switch (w.way) {
          case Way::OpenRefused:
          case Way::ReadFails:
            folder.Write(file.name, old_bytes);
            reason = w.way == Way::OpenRefused ? "nincs olvasási jogosultság"_w : WriteErrorText(EIO);
            break;
          case Way::Folder:
            fs::create_directory(path);
            reason = "egy mappa áll a fájl helyén"_w;
            break;
          case Way::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            reason = "nem közönséges fájl"_w;
            break;
          case Way::TooLarge:
            // A sparse file one byte over the cap trips the size limit without writing that many
            // bytes.
            testing::MakeSparseFile(path, file.cap + 1);
            reason = TooLargeText(file.cap + 1, file.cap);
            break;
        }
        boxes.shown.clear();
        ResetAccounts();
        {
          // An open refused is injected as EACCES at open and a failed read as EIO at read. For
          // the other ways the hook is cleared so that the real folder, FIFO or size causes the
          // failure.
          const testing::ScopedReadFault fault(w.way == Way::ReadFails ? ReadStep::Read : ReadStep::Open,
                                               w.way == Way::ReadFails ? EIO : EACCES, file.name);
          if (w.way != Way::OpenRefused && w.way != Way::ReadFails) FileReadFaults().Hook = nullptr;
          LoadAccountsAndSettings(folder.path());
        }
        // Exactly one error box, and both tables stay empty.
        ASSERT_EQ(boxes.shown.size(), 1u) << label;
        EXPECT_EQ(boxes.shown[0].text,
                  "A(z) "_w + file.name + " nem olvasható ("_w + reason +
                      "). A program ebben a futásban nem írja felül: úgy marad, ahogy most van."_w)
            << label;
        EXPECT_EQ(boxes.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(Accounts().AccountCount, 0) << label;
        EXPECT_EQ(Accounts().SettingsCount, 0) << label;

        // What the start adds by itself (a character's default settings) is
        // no change of the user's; an account, or settings of their own, are.
        AppendSettingsEntry(Settings("1234", 10, 10, 0, 0, 0, 0, 0));
        // The account and the second settings entry are the user's changes; the default entry
        // appended before them is not.
        if (changed) {
          TAccountRecord a;
          a.KSZ = "1234";
          AppendAccount(a);
          AppendSettingsEntry(Settings("5678", 12, 10, 0, 0, 0, 0, 0));
        }
        const auto unsaved = SaveAccountsAndSettings(folder.path());
        std::vector<std::string> listed;
        for (const UnsavedFile& u : unsaved) listed.push_back(u.file + " (" + u.what + "): " + u.reason);
        const std::string expected =
            std::string(file.name) + " (" + file.what + "): induláskor nem volt olvasható, ezért nem lett felülírva"_w;
        // The unreadable file is listed for the close only when something was changed; otherwise
        // nothing is reported.
        EXPECT_EQ(listed, changed ? std::vector<std::string>{expected} : std::vector<std::string>{}) << label;
        // The file on disk is as it was; the readable other one is written.
        switch (w.way) {
          case Way::OpenRefused:
          case Way::ReadFails:
            EXPECT_EQ(folder.Read(file.name), old_bytes) << label;
            break;
          case Way::Folder:
            EXPECT_TRUE(fs::is_directory(path)) << label;
            break;
          case Way::Fifo:
            EXPECT_TRUE(fs::is_fifo(path)) << label;
            break;
          case Way::TooLarge:
            EXPECT_EQ(fs::file_size(path), file.cap + 1) << label;
            break;
        }
        const std::string other = std::string(file.name) == "SZAMLAK.CFG" ? "beallit.cfg" : "SZAMLAK.CFG";
        // The other file is written only if its table has entries. Settings always has the default
        // entry, while accounts has one only when `changed`, so SZAMLAK.CFG exists only then.
        EXPECT_EQ(fs::exists(folder.path() + "/" + other), changed || other == "beallit.cfg") << label;
        EXPECT_TRUE(testing::TempFilesIn(folder.path()).empty()) << label;
      }
    }
  }
}

// A missing file stays what it was: no message, and written at close.
TEST_F(AccountsSettingsTest, AMissingFileIsNoMessageAndIsWrittenAtClose) {
  // A file that is simply missing is not an unreadable one: no box, and nothing is recorded
  // against it.
  LoadAccountsAndSettings(dir.path());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(Accounts().AccountFileUnreadable.empty());
  AppendSettingsEntry(Settings("1234", 10, 10, 0, 0, 0, 0, 0));
  EXPECT_TRUE(SaveAccountsAndSettings(dir.path()).empty());
  // Because the missing file was never marked unreadable, the save creates it.
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/beallit.cfg"));
}

}  // namespace
}  // namespace vorda
