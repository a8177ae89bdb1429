/*
 * Tests the e-mail order dialog, mostly through Ments1Click. On success, Ments1Click writes a
 * ".emv" order file and a ".ul" file into a temporary folder, upper-cases the sheet's codes,
 * clears SheetModified and stores the account. On failure it shows a single message and leaves the
 * folder and sheet as they were. Join and EmptyLines build the expected file text with CRLF line
 * ends. Expected messages are compared with boxes.shown, the recorded message boxes. Other tests
 * call EmvRefusal, EmvFileText, KodText and the dialog's key, checkbox and lookup handlers
 * directly. ResetSheetModel makes a new sheet, so references taken before it must not be used
 * after it.
 */
#include "mail/email_dialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "data/accounts_settings.h"
#include "data/order_sheet.h"
#include "editor/editor_state.h"
#include "editor/program_state.h"
#include "editor/sheet_files.h"
#include "editor/sheet_totals.h"
#include "mail/emv_file.h"
#include "platform/message_box.h"
#include "platform/recording_canvas.h"
#include "platform/win1250.h"
#include "support/state_reset.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace vorda {
namespace {

// Every line gets "\r\n" after it, the last one too: Join({"a", "b"}) is "a\r\nb\r\n", and an
// empty list gives "".
std::string Join(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Builds the file text of empty sheet lines from `from` to `to` inclusive. EmptyLines(5, 6) gives
// "C5=&P51=0&P52=0&P53=0&\r\nC6=&P61=0&P62=0&P63=0&\r\n", and from > to gives "".
std::string EmptyLines(int from, int to) {
  std::string out;
  for (int n = from; n <= to; ++n) {
    const std::string i = std::to_string(n);
    out += "C" + i + "=&P" + i + "1=0&P" + i + "2=0&P" + i + "3=0&\r\n";
  }
  return out;
}

// Each test starts from fresh state and gets its own temporary folder, which Ments1Click writes
// into.
class EmailDialogTest : public testing::FreshStateWithBoxes {
 protected:

  // l is used as the index as it stands; the tests pass sheet line numbers 1 to 40, never 0.
  static void SetLine(int l, std::string code, std::int32_t p1, std::int32_t p2, std::int32_t p3) {
    SheetModel().Lines.SheetCodes[static_cast<std::size_t>(l)] = std::move(code);
    SheetModel().Lines.SheetParams[static_cast<std::size_t>(l)] = {p1, p2, p3};
  }

  // A sheet that passes every check.
  static void ValidHeader() {
    // With this header the order file is named "1234_0012.emv": FORD "12" comes out padded to four
    // digits in the name.
    auto& h = SheetModel().Header;
    h.KSZ = "1234";
    h.FORD = "12";
    h.SZLA = "12345";
    h.PSW = "Titok12";
  }

  // Flattens the recorded boxes into their texts, so the whole sequence of messages can be
  // compared in one EXPECT_EQ.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& m : boxes.shown) out.push_back(m.text);
    return out;
  }

  // Looks only inside this test's own folder.
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.path() + "/" + name); }

  testing::TempDir dir;
};

TEST_F(EmailDialogTest, Writes20LineFileByteForByte) {
  auto& sheet = SheetModel();
  auto& h = sheet.Header;
  ValidHeader();
  h.SZLA = "01234";
  // As the expected text shows, each set flag appears in the file as its key with "=OFF".
  // ELVESZETT and BEALL go into the header line, UL and SZL into the last line, and UUE becomes
  // "KOD=UUE&".
  for (int f : {ELVESZETT, UL, SZL, UUE, BEALL}) h.SendFlags[static_cast<std::size_t>(f)] = true;
  SetLine(1, "M", 5, 3, 0);
  SetLine(2, "", 7, 0, 0);  // counts in the check number, not written
  // A negative parameter is written with its sign, as "P33=-1".
  SetLine(3, "AB", 1, 0, -1);
  SetLine(4, " Q", 2, 0, 0);  // a code that starts with a blank is no code
  // Set first, so the test can see that a successful save clears it.
  Editor().SheetModified = true;

  // This flag set gives the older 1.1 form, and the name gets "b" after the turn; SZLA "01234" is
  // written as "1234".
  ASSERT_TRUE(Ments1Click(dir.path()));
  EXPECT_EQ(dir.Read("1234_0012b.emv"),
            Join({"VERSION=1.1&ELVESZETT=OFF&KSZ=1234&SZLA=1234&FORD=12&BEALL=OFF&PSW=Titok12&",
                  "C1=m&P11=5&P12=3&P13=0&", "C2=&P21=0&P22=0&P23=0&", "C3=ab&P31=1&P32=0&P33=-1&",
                  "C4=&P41=0&P42=0&P43=0&"}) +
                EmptyLines(5, 20) + Join({"UL=OFF&SZL=OFF&ELLSZ=18&KOD=UUE&Post=P"}));
  // The ".ul" name uses a hyphen where the order file uses an underscore.
  EXPECT_TRUE(Exists("1234-0012b.ul"));
  EXPECT_TRUE(boxes.shown.empty());
  // The old form's account number stays four digits; upper-case codes stay so.
  EXPECT_EQ(h.SZLA, "1234");
  // The save leaves FORD in its four-digit form on the sheet, not as typed.
  EXPECT_EQ(h.FORD, "0012");
  EXPECT_EQ(h.KOD, "KOD=UUE&");
  EXPECT_EQ(sheet.Lines.SheetCodes[1], "M");
  EXPECT_EQ(sheet.Lines.SheetCodes[3], "AB");
  // The blank-led code is cleared on the sheet too, not only left out of the file.
  EXPECT_EQ(sheet.Lines.SheetCodes[4], "");
  EXPECT_FALSE(Editor().SheetModified);
}

TEST_F(EmailDialogTest, Writes40LineFileByteForByteAndReadsItBack) {
  auto& sheet = SheetModel();
  auto& h = sheet.Header;
  h.KSZ = "2345";
  h.FORD = "0003";
  h.SZLA = "01234";
  h.PSW = "pw";
  h.EMAIL = "en@pelda.hu";
  h.NEWEMAIL = "uj@pelda.hu";
  h.PREKAR = "1234";
  h.PREFORD = "0045";
  for (int f : {JL, EXT, B64}) h.SendFlags[static_cast<std::size_t>(f)] = true;
  SetLine(21, "VAR", 12345, 0, -3);
  SetLine(40, "EF", 4, 0, 0);

  ASSERT_TRUE(Ments1Click(dir.path()));
  EXPECT_EQ(dir.Read("2345_0003.emv"),
            Join({"VERSION=2.0&", "email=en@pelda.hu&", "KSZ=2345&SZLA=01234&FORD=3&PSW=pw&"}) + EmptyLines(1, 20) +
                Join({"C21=var&P211=12345&P212=0&P213=-3&"}) + EmptyLines(22, 39) +
                Join({"C40=ef&P401=4&P402=0&P403=0&",
                      "JL=OFF&EXT=OFF&ELLSZ=4&KOD=B64&NEWEMAIL=uj@pelda.hu&PREKAR=1234&PREFORD=0045&Post=P"}));

  // The copy is taken before the reset, because sheet and h still refer to the old object.
  const SheetState saved = sheet;
  ResetSheetModel();  // a new sheet object: the references above are gone
  ASSERT_TRUE(LoadSheet(dir.path(), "2345_0003.emv"));
  const auto& loaded = SheetModel();
  // A file with 40 lines reads back as a 40-line sheet.
  EXPECT_TRUE(loaded.Sheet40Lines);
  EXPECT_EQ(loaded.Lines.SheetCodes, saved.Lines.SheetCodes);
  EXPECT_EQ(loaded.Lines.SheetParams, saved.Lines.SheetParams);
  // The pointer-to-member loop compares each header field that the file carries with the saved
  // copy.
  for (auto field : {&SheetHeader::KSZ, &SheetHeader::SZLA, &SheetHeader::FORD, &SheetHeader::PSW,
                     &SheetHeader::NEWEMAIL, &SheetHeader::PREKAR, &SheetHeader::PREFORD})
    EXPECT_EQ(loaded.Header.*field, saved.Header.*field);
  EXPECT_EQ(loaded.Header.SendFlags, saved.Header.SendFlags);
}

// Each case sets one flag on a valid header and compares the whole 20-line file. Flag -1 sets none
// and gives the baseline.
TEST_F(EmailDialogTest, EachFlagWritesItsKey) {
  struct Case {
    int flag;
    std::string header, options;
  };
  const std::string plain_header = "VERSION=1.1&KSZ=1234&SZLA=12345&FORD=12&PSW=Titok12&";
  // Only ELVESZETT and BEALL change the header line; the rest add keys to the last line. B64P and
  // UUEP give the same KOD as B64 and UUE, plus PRINT=OFF.
  const Case cases[] = {
      {-1, plain_header, "ELLSZ=0&Post=P"},
      {ELVESZETT, "VERSION=1.1&ELVESZETT=OFF&KSZ=1234&SZLA=12345&FORD=12&PSW=Titok12&", "ELLSZ=0&Post=P"},
      {UL, plain_header, "UL=OFF&ELLSZ=0&Post=P"},
      {JL, plain_header, "JL=OFF&ELLSZ=0&Post=P"},
      {EXT, plain_header, "EXT=OFF&ELLSZ=0&Post=P"},
      {SZL, plain_header, "SZL=OFF&ELLSZ=0&Post=P"},
      {B64, plain_header, "ELLSZ=0&KOD=B64&Post=P"},
      {B64P, plain_header, "ELLSZ=0&KOD=B64&PRINT=OFF&Post=P"},
      {UUE, plain_header, "ELLSZ=0&KOD=UUE&Post=P"},
      {UUEP, plain_header, "ELLSZ=0&KOD=UUE&PRINT=OFF&Post=P"},
      {POSTA, plain_header, "ELLSZ=0&KOD=POSTA&Post=P"},
      {BEALL, "VERSION=1.1&KSZ=1234&SZLA=12345&FORD=12&BEALL=OFF&PSW=Titok12&", "ELLSZ=0&Post=P"},
  };
  for (const auto& c : cases) {
    // Reset on every pass, so a flag set by an earlier case cannot leak into the next one.
    ResetSheetModel();
    ValidHeader();
    if (c.flag >= 0) SheetModel().Header.SendFlags[static_cast<std::size_t>(c.flag)] = true;
    // PrepareEmvSheet runs before EmvFileText, in the same order the saving path uses them here.
    PrepareEmvSheet(SheetModel());
    EXPECT_EQ(EmvFileText(SheetModel(), 0, false), c.header + "\r\n" + EmptyLines(1, 20) + c.options + "\r\n")
        << c.flag;
  }
  // The post-only choice wins over any encoding.
  std::array<bool, kSendFlagCount> both{};
  both[B64] = both[POSTA] = true;
  // KodText takes the flag array alone and returns the key with its trailing "&".
  EXPECT_EQ(KodText(both), "KOD=POSTA&");
}

// The checks go FORD, KSZ, PSW, SZLA, then the "&"/"=" check of values, and only the first failure
// is shown. "0000" counts as no turn, and a KSZ that is empty fails like "999". The sheet is not
// reset between cases: every case sets all five fields, so earlier values cannot matter.
TEST_F(EmailDialogTest, ChecksRunInOrderAndTheFirstFailureSavesNothing) {
  struct Case {
    const char* ford;
    const char* ksz;
    const char* psw;
    const char* szla;
    const char* newemail;
    std::string message;
  };
  const std::string not_saved = "\rAz UL nem lett elmentve!!!"_w;
  const std::string ford_msg = "E-mail UL mentésnél KÖTELEZÖ\rfordulószámot megadni!"_w + not_saved;
  const std::string ksz_msg = "A karakterszám 1000-nél kisebb!"_w + not_saved;
  const std::string psw_msg = "Nincs megadva táplálási jelszó"_w + not_saved;
  const std::string szla_msg = "A számlaszám nem lehet 1000-nél kisebb"_w + not_saved;
  const Case cases[] = {
      // Everything wrong: the turn is named first.
      {"", "", "", "", "a=b", ford_msg},
      {"0000", "999", "", "", "", ford_msg},
      {"1", "999", "", "", "", ksz_msg},
      {"1", "", "", "", "", ksz_msg},
      {"1", "1000", "", "", "", psw_msg},
      {"1", "1000", "x", "0999", "", szla_msg},
      // An account number that is no number fails its check.
      {"1", "1000", "x", "12a45", "", szla_msg},
      {"1", "1000", "x", "", "", szla_msg},
      // A value that would break the file's layout.
      {"1", "1000", "x", "1000", "uj=cim", "Az e-mail UL-ben egy érték nem tartalmazhat & vagy = jelet (hibás: NEWEMAIL)."_w + not_saved},
  };
  for (const auto& c : cases) {
    auto& h = SheetModel().Header;
    h.FORD = c.ford;
    h.KSZ = c.ksz;
    h.PSW = c.psw;
    h.SZLA = c.szla;
    h.NEWEMAIL = c.newemail;
    // Cleared per case, so only this case's message is compared.
    boxes.shown.clear();
    EXPECT_FALSE(Ments1Click(dir.path())) << c.message;
    EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
    // The folder stays empty, so not even the ".ul" was written.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  }
  SheetModel().Header.NEWEMAIL.clear();
  SheetModel().Lines.SheetCodes[2] = "A&";
  boxes.shown.clear();
  EXPECT_FALSE(Ments1Click(dir.path()));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Az e-mail UL-ben egy érték nem tartalmazhat & vagy = jelet (hibás: C2)."_w +
                                              not_saved});
}

// A queue part that fails its check gives the warning, but the save still succeeds without PREKAR
// and PREFORD. A PREKAR of "0000" means no queue: no warning, and nothing is written.
TEST_F(EmailDialogTest, QueueWarningDropsTheQueuePiece) {
  struct Case {
    const char* prekar;
    const char* preford;
    bool warned, written;
  };
  const Case cases[] = {
      {"0123", "0045", true, false},
      {"1234", "0045", false, true},
      {"1234", "0000", true, false},
      {"0000", "0045", false, false},
  };
  const std::string warning = "A sorbanálló rész hibás!\rAz UL nem sorbanállósként lesz elmentve!"_w;
  for (const auto& c : cases) {
    // Reset each pass, so the queue values of one case do not carry over.
    ResetSheetModel();
    ValidHeader();
    SheetModel().Header.PREKAR = c.prekar;
    SheetModel().Header.PREFORD = c.preford;
    boxes.shown.clear();
    ASSERT_TRUE(Ments1Click(dir.path()));
    EXPECT_EQ(Texts(), c.warned ? std::vector<std::string>{warning} : std::vector<std::string>{}) << c.prekar;
    const std::string file = dir.Read("1234_0012.emv");
    EXPECT_EQ(file.find("PREKAR=") != std::string::npos, c.written) << c.prekar << c.preford;
    if (c.written) {
      // When written, the two queue keys come together at the end of the last line, just before
      // "Post=P".
      EXPECT_NE(file.find("PREKAR=1234&PREFORD=0045&Post=P\r\n"), std::string::npos);
    }
  }
}

TEST_F(EmailDialogTest, AFailedWriteKeepsTheOldFileAndTheDialogOpen) {
  ValidHeader();
  // A folder in place of the file makes the write fail: the save returns false with one message,
  // and no account is stored.
  std::filesystem::create_directory(dir.path() + "/1234_0012.emv");
  EXPECT_FALSE(Ments1Click(dir.path()));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Az e-mail UL fájl nem írható: 1234_0012.emv (egy mappa áll a fájl helyén)."_w});
  EXPECT_EQ(Accounts().AccountCount, 0);
}

// The order file holds the account's password in clear: its owner's alone,
// a new one and an older one kept more loosely alike.
TEST_F(EmailDialogTest, TheOrderFileIsReadableByItsOwnerOnly) {
  ValidHeader();
  const auto path = std::filesystem::path(dir.path()) / "1234_0012.emv";
  // -1 means no old file. 0644 and 0666 are looser old modes that the new file must not inherit.
  for (const int old_mode : {-1, 0644, 0666}) {
    // Removes the last pass's file; for the -1 case the save then creates a new one.
    std::filesystem::remove(path);
    if (old_mode >= 0) {
      dir.Write("1234_0012.emv", "VERSION=1.1&old\r\n");
      std::filesystem::permissions(path, std::filesystem::perms(old_mode));
    }
    ASSERT_TRUE(Ments1Click(dir.path())) << old_mode;
    // Each time the result is mode 0600, whatever the old file's mode was.
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600)) << old_mode;
    EXPECT_NE(dir.Read("1234_0012.emv").find("PSW=Titok12&"), std::string::npos);
  }
}

// A fault at any step of writing the ".emv": one message, the old file byte
// for byte, the sheet as it was (its codes not cut) and still unsaved, no
// account stored, no temporary file.
TEST_F(EmailDialogTest, AFaultWhileWritingTheOrderFileKeepsTheOldOneAndTheSheet) {
  ValidHeader();
  // A code with a blank inside, to show that a failed save does not cut it.
  SetLine(1, "M X", 5, 3, 0);
  const std::string old_bytes = dir.Write("1234_0012.emv", "VERSION=1.1&old\r\n");
  // Each entry gives a write step and an errno. The fault applies only to paths ending in ".emv",
  // so the ".ul" is not hit.
  for (const auto& fault : testing::kWriterFaults) {
    const std::string name = testing::FaultName(fault);
    boxes.shown.clear();
    // Set again on every pass, so the check that it stays set has meaning.
    Editor().SheetModified = true;
    // Set again each time, since a save that got further would leave it shortened on the sheet.
    SheetModel().Header.SZLA = "01234";  // the older form's writer would shorten it
    {
      // The fault lives only in this block, so the checks below read the files without it.
      const testing::ScopedWriteFault injected(fault.step, fault.error, ".emv");
      EXPECT_FALSE(Ments1Click(dir.path())) << name;
    }
    ASSERT_EQ(boxes.shown.size(), 1u) << name;
    EXPECT_TRUE(Editor().SheetModified) << name;
    EXPECT_EQ(SheetModel().Lines.SheetCodes[1], "M X") << name;
    EXPECT_EQ(SheetModel().Header.SZLA, "01234") << name;
    EXPECT_EQ(Accounts().AccountCount, 0) << name;
    EXPECT_TRUE(testing::TempFilesIn(dir.path()).empty()) << name;
    // A FolderFlush fault comes after the new bytes are in place, so the content is not checked.
    // The old bytes are written back, so the next fault starts from the same file.
    if (fault.step != WriteStep::FolderFlush) {
      EXPECT_EQ(dir.Read("1234_0012.emv"), "VERSION=1.1&old\r\n") << name;
    } else {
      dir.Write("1234_0012.emv", "VERSION=1.1&old\r\n");
    }
    // For a rename that fails with no space, the message also says the earlier file is unchanged.
    if (fault.step == WriteStep::Rename && fault.error == ENOSPC) {
      EXPECT_EQ(boxes.shown[0].text, "Az e-mail UL fájl nem írható: 1234_0012.emv (nincs elég hely a lemezen; a korábbi "
                                     "fájl változatlan maradt)."_w);
    }
  }
}

// Nothing is written, not even the ".UL", when either file cannot carry the
// sheet: the reader would read other values back.
TEST_F(EmailDialogTest, WhatTheOrderFileCannotCarryIsRefusedBeforeEitherFileIsWritten) {
  // Messages are in UTF-8 and converted with Utf8ToWin1250 before comparison. A P1 too large for
  // the file gives a differently worded message from the header checks.
  const struct Case {
    std::string field, value;
    std::int32_t p1;
    std::string message;
  } cases[] = {
      {"SZLA", "123456", 5,
       "A számlaszám (123456) hosszabb 5 karakternél, nem fér el az e-mail UL-ben.\rAz UL nem lett elmentve!!!"},
      {"PSW", "Titok1234", 5, "A táplálási jelszó hosszabb 8 karakternél, nem fér el az e-mail UL-ben.\rAz UL nem lett "
                              "elmentve!!!"},
      {"PREFORD", "00123", 5,
       "A sorbanálló fordulószám (00123) hosszabb 4 karakternél, nem fér el az e-mail UL-ben.\rAz UL nem lett "
       "elmentve!!!"},
      {"", "", 123456, "A(z) 1. sor P1 értéke (123456) nem fér el a fájlban, a lap nem lett mentve."},
  };
  for (const Case& c : cases) {
    ResetSheetModel();
    ValidHeader();
    auto& h = SheetModel().Header;
    // SZLA fails at six characters and PSW at nine, one past the limits named in the messages.
    if (c.field == "SZLA") h.SZLA = c.value;
    if (c.field == "PSW") h.PSW = c.value;
    // PREKAR is set to a valid value, so the queue is in use and PREFORD is checked.
    if (c.field == "PREFORD") {
      h.PREKAR = "1500";
      h.PREFORD = c.value;
    }
    SetLine(1, "M", c.p1, 0, 0);
    Editor().SheetModified = true;
    boxes.shown.clear();
    EXPECT_FALSE(Ments1Click(dir.path())) << c.field;
    EXPECT_EQ(Texts(), std::vector<std::string>{Utf8ToWin1250(c.message)}) << c.field;
    EXPECT_TRUE(Editor().SheetModified);
    // Neither file exists afterwards: the refusal comes before the ".ul" is written.
    EXPECT_FALSE(Exists("1234-0012.ul")) << c.field;
    EXPECT_FALSE(Exists("1234_0012.emv")) << c.field;
  }
  // None of the refused saves stored an account.
  EXPECT_EQ(Accounts().AccountCount, 0);
}

// The file takes the codes in lower case; the sheet has them in upper case
// afterwards in every line, a code typed in lower case too, and shows them so at
// once. A write that fails changes no code and draws nothing.
// Each value the order file cannot carry is named, with what it holds when
// that can be shown, and the first one found is the one said.
TEST_F(EmailDialogTest, TheOrderFileNamesTheFirstValueThatDoesNotFit) {
  // Calls EmvRefusal on a local sheet, without Ments1Click. It returns "" when the sheet can be
  // written, else the first refusal. with_queue decides whether PREKAR and PREFORD are checked:
  // "12345" passes without it and is refused with it.
  const struct Case {
    void (*set)(SheetState&);
    bool with_queue;
    const char* refusal;  // UTF-8; empty: written
  } cases[] = {
      {[](SheetState& s) { s.Header.KSZ = "12\r4"; }, false, "A karakterszám sortörést tartalmaz."},
      {[](SheetState& s) { s.Header.EMAIL = "a@b\nc"; }, false, "Az e-mail cím sortörést tartalmaz."},
      {[](SheetState& s) { s.Header.EMAIL = std::string(300, 'e'); }, false, ""},  // any length
      {[](SheetState& s) { s.Header.KSZ = "1\t345"; }, false,
       "A karakterszám (1?345) hosszabb 4 karakternél, nem fér el az e-mail UL-ben."},
      {[](SheetState& s) { s.Header.PREKAR = "12345"; }, false, ""},  // no queue: not written
      {[](SheetState& s) { s.Header.PREKAR = "12345"; }, true,
       "A sorbanálló karakterszám (12345) hosszabb 4 karakternél, nem fér el az e-mail UL-ben."},
      {[](SheetState& s) { s.Header.FORD = "10000"; }, false, "A fordulószám (10000) nem fér el az e-mail UL-ben."},
      {[](SheetState& s) { s.Header.FORD = "-1"; }, false, "A fordulószám (-1) nem fér el az e-mail UL-ben."},
      {[](SheetState& s) { s.Lines.SheetCodes[2] = "ABCDE"; }, false,
       "A(z) 2. sor kódja (ABCDE) nem fér el az e-mail UL-ben."},
      {[](SheetState& s) { s.Lines.SheetCodes[3] = "M\r"; }, false, "A(z) 3. sor kódja sortörést tartalmaz."},
      {[](SheetState& s) { s.Lines.SheetParams[4] = {0, 0, -10000}; }, false,
       "A(z) 4. sor P3 értéke (-10000) nem fér el az e-mail UL-ben."},
      {[](SheetState& s) { s.Lines.SheetParams[5] = {100000, 0, 0}; }, false,
       "A(z) 5. sor P1 értéke (100000) nem fér el az e-mail UL-ben."},
      {[](SheetState& s) {
         s.Lines.SheetCodes[6] = "";  // an empty line's parameters are written as 0
         s.Lines.SheetParams[6] = {100000, 0, 0};
       },
       false, ""},
      {[](SheetState& s) {
         s.Lines.SheetCodes[2] = "ABCDE";
         s.Lines.SheetCodes[1] = "M\n";
       },
       false, "A(z) 1. sor kódja sortörést tartalmaz."},
  };
  // The index labels a failing case in the output.
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SheetState sheet;
    sheet.Header.KSZ = "1234";
    sheet.Header.FORD = "0012";
    sheet.Header.SZLA = "12345";
    sheet.Header.PSW = "Titok12";
    sheet.Header.PREKAR = "1500";
    sheet.Header.PREFORD = "0011";
    for (std::size_t i = 1; i <= 20; ++i) sheet.Lines.SheetCodes[i] = "M";
    c.set(sheet);
    EXPECT_EQ(EmvRefusal(sheet, c.with_queue), Utf8ToWin1250(c.refusal)) << n;
  }
}

TEST_F(EmailDialogTest, AfterTheWriteEveryCodeIsUpperCaseAndDrawnSo) {
  RecordingCanvas canvas;
  // Records what the sheet draws; uninstalled at the end because the canvas is local to this test.
  InstallSheetCanvas(&canvas);
  ValidHeader();
  SetLine(1, "m", 2, 0, 0);
  SetLine(2, "Ve", 163, 1, 0);
  SetLine(3, "\xe9q", 1, 0, 0);  // bytes past "z" keep their case
  SetLine(21, "ab", 1, 0, 0);
  Editor().CursorCell = 21;
  // Stays valid through both saves, since the sheet is never reset here.
  const auto& codes = SheetModel().Lines.SheetCodes;

  // First a failing save: codes keep their case and no "M" is drawn.
  std::filesystem::create_directory(dir.path() + "/1234_0012.emv");
  ASSERT_FALSE(Ments1Click(dir.path()));
  EXPECT_EQ(codes[1], "m");
  EXPECT_EQ(codes[2], "Ve");
  EXPECT_EQ(codes[21], "ab");
  for (const auto& e : canvas.Texts()) EXPECT_NE(e.text, "M");
  // The blocking folder is removed so the second save can write.
  std::filesystem::remove(dir.path() + "/1234_0012.emv");
  boxes.shown.clear();

  canvas.Clear();
  ASSERT_TRUE(Ments1Click(dir.path()));
  const std::string file = dir.Read("1234_0012.emv");
  // The file gets the codes in lower case, and the sheet gets them upper-cased afterwards.
  EXPECT_NE(file.find("C1=m&P11=2&"), std::string::npos);
  EXPECT_NE(file.find("C2=ve&"), std::string::npos);
  EXPECT_NE(file.find("C21=ab&"), std::string::npos);
  EXPECT_EQ(codes[1], "M");
  EXPECT_EQ(codes[2], "VE");
  EXPECT_EQ(codes[3], "\xe9Q");
  EXPECT_EQ(codes[21], "AB");
  EXPECT_TRUE(boxes.shown.empty());

  // Drawn again: the codes as they are now, the line's description that of a
  // move, the cursor back on its cell (drawn last, highlighted).
  const auto drawn_at = [&](int x, int y) {
    // Keeps the last text drawn at the point, so a redraw wins over earlier draws; "" if nothing
    // was drawn there.
    std::string last;
    for (const auto& e : canvas.Texts())
      if (e.x1 == x && e.y1 == y) last = e.text;
    return last;
  };
  EXPECT_EQ(drawn_at(30, 10), "M");
  EXPECT_EQ(drawn_at(30, 22), "VE");
  EXPECT_EQ(drawn_at(30, 250), "AB");
  EXPECT_NE(SheetModel().Lines.SheetTexts[1].find("keletre"), std::string::npos) << SheetModel().Lines.SheetTexts[1];
  EXPECT_EQ(Editor().CursorCell, 21);
  const auto texts = canvas.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().y1, 498);  // the status line comes last, in full
  InstallSheetCanvas(nullptr);
}

TEST_F(EmailDialogTest, AccountLookUpFillsAndClears) {
  // The stored KOD is longer than eight characters; the lookup puts only its first eight into PSW.
  TAccountRecord r;
  r.KSZ = "1234";
  r.SZLA = "5678";
  r.KOD = "abcdefghijklmnop";
  r.Flags[UL] = r.Flags[UUE] = true;
  r.EMAIL = "en@pelda.hu";
  AppendAccount(r);
  auto& h = SheetModel().Header;
  auto& d = EmailDialog();
  h.SendFlags[BEALL] = true;
  h.SendFlags[B64] = true;

  // The B64 flag already set on the sheet shows as box 6 when the form opens, and the editor is
  // not ready while the form is open.
  EmailFormActivate();
  EXPECT_TRUE(d.CheckBox[6]);
  EXPECT_FALSE(Editor().EditorReady);
  Edit1Enter();
  // A matching KSZ fills the form: SZLA padded to five digits ("5678" becomes "05678"), the
  // account's flags in place of the sheet's (box 2 for UL, box 8 for UUE, B64 cleared), and the
  // e-mail address.
  Edit1KeyUp("1234");
  EXPECT_EQ(h.SZLA, "05678");
  EXPECT_EQ(d.Edit[3], "05678");
  EXPECT_EQ(h.PSW, "abcdefgh");
  EXPECT_EQ(d.Edit[7], "en@pelda.hu");
  EXPECT_TRUE(d.CheckBox[2] && d.CheckBox[8] && h.SendFlags[UL] && h.SendFlags[UUE]);
  EXPECT_FALSE(d.CheckBox[6] || h.SendFlags[B64]);
  EXPECT_TRUE(h.SendFlags[BEALL] && d.CheckBox[11]);  // the sheet's own flag

  // The same number again looks nothing up: typed changes stay.
  h.PSW = "changed";
  // Same number as the last lookup, so the changed PSW stays.
  Edit1KeyUp("1234");
  EXPECT_EQ(h.PSW, "changed");

  // An unknown number keeps the typed KSZ, sets SZLA to "00000" and clears PSW, e-mail and the
  // account's flags.
  Edit1KeyUp("999");
  EXPECT_EQ(h.KSZ, "999");
  EXPECT_EQ(h.SZLA, "00000");
  EXPECT_EQ(h.PSW, "");
  EXPECT_EQ(h.EMAIL, "");
  EXPECT_FALSE(d.CheckBox[2] || d.CheckBox[8] || h.SendFlags[UL]);

  // Closing gives the editor back, in mode 1.
  EmailFormClose();
  EXPECT_TRUE(Editor().EditorReady);
  EXPECT_EQ(Editor().EditorMode, 1);
}

TEST_F(EmailDialogTest, EncodingBoxesExcludeEachOther) {
  auto& d = EmailDialog();
  auto& f = SheetModel().Header.SendFlags;
  // The box is set first and then its click handler runs, as a click would do. Box 8 then clears
  // box 6 and its B64 flag.
  d.CheckBox[6] = true;
  EmailCheckBoxClick(6);
  d.CheckBox[8] = true;
  EmailCheckBoxClick(8);
  EXPECT_FALSE(d.CheckBox[6] || f[B64]);
  EXPECT_TRUE(d.CheckBox[8] && f[UUE]);
  d.CheckBox[2] = true;
  EmailCheckBoxClick(2);
  EXPECT_TRUE(d.CheckBox[8]);  // only 6..10 exclude each other
  // Set from code to the state it has: no click, so the flag is not touched.
  f[UUE] = false;
  // SetEmailCheckBox with the box's current state does not run the click handler.
  SetEmailCheckBox(8, true);
  EXPECT_FALSE(f[UUE]);
}

TEST_F(EmailDialogTest, SavingStoresTheAccount) {
  ValidHeader();
  auto& h = SheetModel().Header;
  h.SendFlags[EXT] = true;
  h.SendFlags[BEALL] = true;
  h.EMAIL = "en@pelda.hu";
  // The first save appends the account at index 1 of the table. PSW goes into KOD, and BEALL is
  // not stored among the account's flags.
  ASSERT_TRUE(Ments1Click(dir.path()));
  auto& t = Accounts();
  ASSERT_EQ(t.AccountCount, 1);
  EXPECT_EQ(t.AccountTable[1].KSZ, "1234");
  EXPECT_EQ(t.AccountTable[1].SZLA, "12345");
  EXPECT_EQ(t.AccountTable[1].KOD, "Titok12");
  EXPECT_TRUE(t.AccountTable[1].Flags[EXT]);
  EXPECT_FALSE(t.AccountTable[1].Flags[BEALL]);
  EXPECT_EQ(t.AccountTable[1].EMAIL, "en@pelda.hu");

  // Saved again: the record is updated, and a longer stored password whose
  // first eight characters are the feeding password is kept.
  t.AccountTable[1].KOD = "Titok12xLONGER";
  h.PSW = "Titok12x";
  h.SendFlags[EXT] = false;
  ASSERT_TRUE(Ments1Click(dir.path()));
  EXPECT_EQ(t.AccountCount, 1);
  EXPECT_EQ(t.AccountTable[1].KOD, "Titok12xLONGER");
  EXPECT_FALSE(t.AccountTable[1].Flags[EXT]);
  // A PSW that is not the start of the stored KOD replaces it.
  h.PSW = "masik";
  ASSERT_TRUE(Ments1Click(dir.path()));
  EXPECT_EQ(t.AccountTable[1].KOD, "masik");
}

TEST_F(EmailDialogTest, AFullAccountTableNeverGrows) {
  // Fills the table to capacity with KSZ 5001 and up, none equal to the sheet's 1234.
  for (int i = 1; i <= kAccountCapacity; ++i) {
    TAccountRecord r;
    r.KSZ = std::to_string(5000 + i);
    AppendAccount(r);
  }
  ValidHeader();
  EXPECT_TRUE(Ments1Click(dir.path()));  // the files are written all the same
  EXPECT_EQ(Accounts().AccountCount, kAccountCapacity);
  // The one message is the only trace of the full table; the count stays at capacity.
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(EmailDialogTest, EditsTakeTheirKeysOnly) {
  struct Case {
    int edit;
    char key;
    bool taken;
    EmailFocus focus;
  };
  // Edit 1 takes digits, backspace (8) and tab (9) but not letters. Edit 4 takes letters of either
  // case but not "-". Edit 7 refuses "&" and "=". Enter (13) is never taken and moves the focus:
  // 1→2, 2→3, 3→4, 4→CheckBox1, 5→6, and 6 or 7 back to 1.
  const Case cases[] = {
      {1, '7', true, EmailFocus::None},  {1, 'a', false, EmailFocus::None},  {1, 8, true, EmailFocus::None},
      {1, 9, true, EmailFocus::None},    {4, 'q', true, EmailFocus::None},   {4, 'Q', true, EmailFocus::None},
      {4, '-', false, EmailFocus::None}, {7, '@', true, EmailFocus::None},   {7, ',', true, EmailFocus::None},
      {7, '&', false, EmailFocus::None}, {7, '=', false, EmailFocus::None},  {3, '\xE1', false, EmailFocus::None},
      {1, 13, false, EmailFocus::Edit2}, {2, 13, false, EmailFocus::Edit3},  {3, 13, false, EmailFocus::Edit4},
      {4, 13, false, EmailFocus::CheckBox1}, {5, 13, false, EmailFocus::Edit6}, {6, 13, false, EmailFocus::Edit1},
      {7, 13, false, EmailFocus::Edit1},
  };
  for (const auto& c : cases) {
    // Starts at Edit7, so a result of None shows that the call sets the focus even when a key does
    // not move it.
    EmailFocus focus = EmailFocus::Edit7;
    EXPECT_EQ(EmailEditKeyPress(c.edit, c.key, focus), c.taken) << c.edit << " " << int(c.key);
    EXPECT_EQ(focus, c.focus) << c.edit << " " << int(c.key);
  }
}

TEST_F(EmailDialogTest, QueueLabelNamesTheQueuedCharacter) {
  auto& d = EmailDialog();
  // With no queue turn typed yet, the label shows turn 0 after the character number.
  EmailEditKeyUp(5, "1234");
  EXPECT_EQ(d.Label8, "#1234\r0. fordulója után lesz táplálva"_w);
  EmailEditKeyUp(6, "0045");
  EXPECT_EQ(SheetModel().Header.PREFORD, "0045");
  // PREFORD is stored as typed, "0045", but the label shows the turn as 45.
  EXPECT_EQ(d.Label8, "#1234\r45. fordulója után lesz táplálva"_w);
  EmailEditKeyUp(5, "");
  EmailEditKeyUp(6, "");
  // An empty PREKAR is stored as "0000", and the label is then cleared.
  EXPECT_EQ(SheetModel().Header.PREKAR, "0000");
  EXPECT_EQ(d.Label8, "");
}

}  // namespace
}  // namespace vorda
