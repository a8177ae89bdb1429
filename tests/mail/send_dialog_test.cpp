/*
 * Tests the send dialog's logic without widgets. Free functions create and show the form, list
 * files, take each field's change and press Send, and the shared state they change is read back
 * through SendDialog() and Program().Options. SetUp resets that state, installs a recording mail
 * transport and a message box recorder, sets an SMTP host and writes one small .emv file. Each
 * test then checks the envelope and server settings the transport received and the boxes that were
 * shown. The helpers that join files into a body, build the header, read a refusal, pick
 * encryption by port and filter a pasted address are checked directly against tables of cases.
 */
#include "mail/send_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "data/scrambler.h"
#include "editor/program_state.h"
#include "platform/mail_transport.h"
#include "platform/message_box.h"
#include "platform/win1250.h"
#include "support/state_reset.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"
#include "platform/file_caps.h"

namespace vorda {
namespace {

class SendDialogTest : public testing::FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    InstallMessageBoxes(&boxes);
    InstallMailTransport(&mailer);
    Program().Options.SMTP = "smtp.pelda.hu";
    // Each test has one readable file to list, and with the recording transport a send of it goes
    // through.
    file = dir.Write("1234_0012.emv", "VERSION=1.1&\r\nPost=P\r\n");
  }
  void TearDown() override {
    InstallMailTransport(nullptr);
    InstallMessageBoxes(nullptr);
    FreshState::TearDown();
  }

  RecordingMessageBoxes boxes;
  RecordingMailTransport mailer;
  testing::TempDir dir;
  std::string file;
};

TEST_F(SendDialogTest, SenderRecipientsTlsAndLoginFollowTheSettings) {
  struct Case {
    const char* from;
    const char* cc;
    const char* port;
    const char* user;
    const char* password;  // typed into the password edit
    std::string sender;
    std::vector<std::string> recipients;
    std::uint16_t used_port;
    MailSecurity security;
    std::string login, secret;
  };
  const std::string order(kOrderAddress);
  // Read across the table: a sender without "@" gives the default sender, and a copy without "@"
  // gives no copy. The sender's leading space is kept, while the user and password are trimmed.
  // Port 25 uses STARTTLS if the server offers it, 587 requires it, and the other ports here go
  // implicit. A user without a password gives no login, and a port that is no number falls back to
  // 25.
  const Case cases[] = {
      {"", "", "25", "", "", std::string(kDefaultSender), {order}, 25, MailSecurity::StartTlsIfOffered, "", ""},
      // No "@": the default sender, and no copy.
      {"en", "masolat", "25", "", "", std::string(kDefaultSender), {order}, 25, MailSecurity::StartTlsIfOffered, "", ""},
      {" en@pelda.hu", "m@pelda.hu", "465", "", "", " en@pelda.hu", {order, "m@pelda.hu"}, 465, MailSecurity::Implicit,
       "", ""},
      // Several copy addresses, split at the commas.
      {"", "a@pelda.hu,b@pelda.hu", "25", "", "", std::string(kDefaultSender), {order, "a@pelda.hu", "b@pelda.hu"}, 25,
       MailSecurity::StartTlsIfOffered, "", ""},
      {"", "", "587", " vorda ", " titok ", std::string(kDefaultSender), {order}, 587, MailSecurity::StartTls, "vorda",
       "titok"},
      {"", "", "2525", "vorda", "titok", std::string(kDefaultSender), {order}, 2525, MailSecurity::Implicit, "vorda",
       "titok"},
      // A user name without a password, and a port that is no number.
      {"", "", "abc", "vorda", "", std::string(kDefaultSender), {order}, 25, MailSecurity::StartTlsIfOffered, "", ""},
  };
  // Each case recreates the form and lists the file before its own field values go in.
  for (const auto& c : cases) {
    SendFormCreate();
    AddListedFile(file);
    TMailFromChange(c.from);
    TMailCCChange(c.cc);
    TSMTPPortChange(c.port);
    TSMTPUsernameChange(c.user);
    TSMTPPasswordChange(c.password);
    // Cleared after the handlers, so only what the send itself records is checked.
    mailer.sent.clear();
    boxes.shown.clear();
    SendButtonClick();
    ASSERT_EQ(mailer.sent.size(), 1u) << c.from;
    const auto& sent = mailer.sent[0];
    EXPECT_EQ(sent.mail.from, c.sender);
    EXPECT_EQ(sent.mail.recipients, c.recipients);
    EXPECT_EQ(sent.server.host, "smtp.pelda.hu");
    EXPECT_EQ(sent.server.port, c.used_port);
    EXPECT_EQ(sent.server.security, c.security) << c.port;
    EXPECT_EQ(sent.server.user, c.login);
    EXPECT_EQ(sent.server.password, c.secret);
    // Each send here shows exactly one box.
    EXPECT_EQ(boxes.shown.size(), 1u);
    SendFormShow();
  }
}

TEST_F(SendDialogTest, NothingIsSentWithoutServerPortOrFiles) {
  struct Case {
    const char* host;
    int port;
    bool list;
    std::string message;
  };
  // Ports 0 and 65536 fall just outside 1..65535 and are named in the box. The last case expects
  // the empty-list message although earlier cases listed the file, so the list does not carry over
  // between iterations.
  const Case cases[] = {
      {"", 25, true, "Nem állítottál be SMTP szervert!\rEnélkül nem fog menni az UL küldés!"_w},
      {"h", 0, true, "Hibás SMTP port: 0 (1 és 65535 közötti szám lehet)!\rEnélkül nem fog menni az UL küldés!"_w},
      {"h", 65536, true, "Hibás SMTP port: 65536 (1 és 65535 közötti szám lehet)!\rEnélkül nem fog menni az UL küldés!"_w},
      {"h", 25, false, "Üres az EMV file-lista, így nem tudsz küldeni levelet!"_w},
  };
  for (const auto& c : cases) {
    Program().Options.SMTP = c.host;
    Program().Options.SMTPPort = c.port;
    SendFormShow();
    if (c.list) AddListedFile(file);
    boxes.shown.clear();
    SendButtonClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, c.message);
    // mailer.sent is never cleared in this test, so it stays empty across every case.
    EXPECT_TRUE(mailer.sent.empty());
  }
  // A listed file that cannot be read stops before any connection.
  Program().Options.SMTP = "h";
  Program().Options.SMTPPort = 25;
  AddListedFile(dir.path() + "/nincs.emv");
  boxes.shown.clear();
  SendButtonClick();
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(mailer.sent.empty());
  // The status still shows the file-reading stage, so the send stopped there, before the transport
  // was called.
  EXPECT_EQ(SendDialog().Status, "Levél létrehozása (EMV fileok beolvasása)"_w);
}

// An ".emv" file far longer than an order form is not read: nothing is sent.
TEST_F(SendDialogTest, AnEmvFileOverItsCapIsNotRead) {
  Program().Options.SMTPPort = 25;
  const std::string huge = dir.path() + "/9999_0001.emv";
  // A sparse file reaches one byte over the cap without writing its bytes; the box names the base
  // name, the size and the cap.
  testing::MakeSparseFile(huge, kEmvFileCap + 1);
  SendFormShow();
  AddListedFile(huge);
  boxes.shown.clear();
  SendButtonClick();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A(z) 9999_0001.emv túl nagy ("_w + std::to_string(kEmvFileCap + 1) +
                                     " bájt; legfeljebb "_w + std::to_string(kEmvFileCap) +
                                     " bájt lehet), ezért a program nem olvasta be."_w);
  EXPECT_TRUE(mailer.sent.empty());
}

TEST_F(SendDialogTest, BodyJoinsTheFilesInListOrder) {
  auto lines = [](int n, const std::string& tag) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += tag + std::to_string(i) + "\r\n";
    return out;
  };
  const std::string body = JoinOrderFiles({lines(42, "a"), lines(22, "b")});
  // Each file's lines end in CRLF, and a blank CRLF line follows each file: 42 + 1 + 22 + 1 line
  // breaks.
  EXPECT_EQ(body, lines(42, "a") + "\r\n" + lines(22, "b") + "\r\n");
  EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 42 + 1 + 22 + 1);
  // Lines end at LF or a lone CR too; a last line without its break counts.
  EXPECT_EQ(JoinOrderFiles({"x\ny\rz"}), "x\r\ny\r\nz\r\n\r\n");
}

TEST_F(SendDialogTest, MailHeaderNamesSenderCopyAndAgent) {
  // The last argument 0 gives the epoch date and keeps the text fixed; the To address and the
  // windows-1250 8bit body type come from the function, not from the arguments.
  EXPECT_EQ(ComposeOrderMail("en@pelda.hu", "m@pelda.hu", "BODY\r\n", 0),
            "Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n"
            "From: en@pelda.hu\r\n"
            "To: ul@drovanek.hu\r\n"
            "Cc: m@pelda.hu\r\n"
            "Subject: Vorda40\r\n"
            "X-Mailer: Vorda40\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=windows-1250\r\n"
            "Content-Transfer-Encoding: 8bit\r\n"
            "\r\n"
            "BODY\r\n");
}

TEST_F(SendDialogTest, PasswordEditStoresOnlyWhatWasTyped) {
  auto& o = Program().Options;
  SendFormCreate();
  // The placeholder is separate state; the stored password starts empty.
  EXPECT_EQ(SendDialog().PasswordPlaceholder, "*******");
  EXPECT_EQ(o.Password, "");
  TSMTPPasswordChange("titok");
  EXPECT_EQ(UnscrambleString(o.Password), "titok");
  // A second create keeps the stored scrambled password and does not write the placeholder into
  // it.
  SendFormCreate();
  EXPECT_EQ(SendDialog().PasswordPlaceholder, "*******");  // shown, never stored
  EXPECT_EQ(UnscrambleString(o.Password), "titok");
  TSMTPPasswordChange("");
  // An empty entry clears the option to an empty string rather than storing a scrambled empty
  // value.
  EXPECT_EQ(o.Password, "");
}

TEST_F(SendDialogTest, FailureShowsTheServersWordsAndKeepsTheList) {
  mailer.result.fault = MailFault::RecipientRefused;
  mailer.result.step = MailStep::Rcpt;
  mailer.result.code = 550;
  mailer.result.reply = "550 5.1.1 No such user here";
  SendFormCreate();
  AddListedFile(file);
  SendButtonClick();
  // On failure the box adds the server's reply line to the readable reason, the status turns to
  // the error text, and the listed file stays for another try.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "Hiba történt a levél küldése közben!\r\n\r\nAz SMTP szerver visszautasította a címzettet."
            "\r\nA szerver válasza: 550 5.1.1 No such user here"_w);
  EXPECT_EQ(boxes.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(SendDialog().Status, "Hiba a küldés közben!"_w);
  EXPECT_EQ(SendDialog().List.size(), 1u);
}

// The server's refusal read by the step it answered and its code, as the box
// then shows it.
TEST_F(SendDialogTest, RefusalsReadByStepAndCode) {
  struct Case {
    MailStep step;
    int code;
    bool login;
    std::string text;
  };
  const std::string later = " (átmeneti hiba, később érdemes újra próbálni)"_w;
  const std::string login = "Az SMTP szerver bejelentkezést (vagy titkosított kapcsolatot) kér."_w;
  const std::string bad_login = "Az SMTP szerver nem fogadta el a felhasználónevet vagy a jelszót."_w;
  const std::string sender = "Az SMTP szerver visszautasította a feladót."_w;
  const std::string recipient = "Az SMTP szerver visszautasította a címzettet."_w;
  const std::string message = "Az SMTP szerver nem fogadta el a levelet."_w;
  // Without a login, a 530 reads as the server asking for a login whatever the step, and so does a
  // 538 on AUTH. With a login, a 530 on MAIL is the sender's refusal, and 535, 534 or 504 on AUTH
  // is a bad login. Any 4xx code adds the try-later note, and for 5xx codes the step picks the
  // subject.
  const Case cases[] = {
      {MailStep::Mail, 530, false, login},
      {MailStep::Auth, 538, false, login},
      {MailStep::Rcpt, 530, false, login},
      // With a login set, a 530 on MAIL is the sender's refusal.
      {MailStep::Mail, 530, true, sender},
      {MailStep::Auth, 535, true, bad_login},
      {MailStep::Auth, 534, true, bad_login},
      {MailStep::Auth, 504, true, bad_login},
      {MailStep::Mail, 553, false, sender},
      {MailStep::Rcpt, 550, false, recipient},
      {MailStep::Data, 554, false, message},
      {MailStep::Message, 552, false, message},
      {MailStep::Mail, 421, false, sender + later},
      {MailStep::Rcpt, 450, false, recipient + later},
      {MailStep::Rcpt, 451, true, recipient + later},
      {MailStep::Data, 451, false, message + later},
      {MailStep::Message, 452, false, message + later},
      {MailStep::Greeting, 554, false, "Nem sikerült kapcsolódni az SMTP szerverhez."_w},
      {MailStep::Hello, 421, false, "Nem sikerült kapcsolódni az SMTP szerverhez."_w + later},
      {MailStep::StartTls, 454, false, "A titkosított (TLS) kapcsolat nem jött létre."_w + later},
      // An answer no server should give counts as the step's refusal.
      {MailStep::Data, 250, false, message},
  };
  for (const auto& c : cases) {
    MailResult r;
    r.fault = FaultOfReply(c.step, c.code, c.login);
    r.step = c.step;
    r.code = c.code;
    r.reply = std::to_string(c.code) + " szoveg";
    // Each reason is followed by a CRLF and a line with the server's reply exactly as given.
    EXPECT_EQ(SendFailureText(r), c.text + "\r\nA szerver válasza: "_w + r.reply) << c.code;
  }
  // Without a reply the transport's reason stands in brackets; the faults
  // that say all themselves stand alone.
  MailResult timeout;
  timeout.fault = MailFault::Timeout;
  timeout.detail = "15 másodperc alatt sem jött létre a kapcsolat"_w;
  EXPECT_EQ(SendFailureText(timeout),
            "Az SMTP szerver nem válaszolt időben.\r\n(15 másodperc alatt sem jött létre a kapcsolat)"_w);
  MailResult no_starttls;
  no_starttls.fault = MailFault::NoStartTls;
  EXPECT_EQ(SendFailureText(no_starttls),
            "Az SMTP szerver nem kínál titkosított kapcsolatot (STARTTLS), ezért a levél nem lett elküldve!"_w);
  MailResult clear;
  clear.fault = MailFault::CleartextLogin;
  EXPECT_EQ(SendFailureText(clear),
            "A szerver nem kínál titkosított kapcsolatot, a jelszó titkosítatlanul nem küldhető el. A levél nem lett "
            "elküldve! (Bejelentkezést nem kérő szerverhez hagyd üresen a felhasználónevet és a jelszót.)"_w);
}

TEST_F(SendDialogTest, PortChoosesTheEncryption) {
  // Only 25 and 587 are special; the other ports tried, 26 and 2525 included, mean implicit TLS.
  EXPECT_EQ(SecurityOfPort(25), MailSecurity::StartTlsIfOffered);
  EXPECT_EQ(SecurityOfPort(587), MailSecurity::StartTls);
  for (int port : {465, 26, 2525, 1, 65535}) EXPECT_EQ(SecurityOfPort(port), MailSecurity::Implicit) << port;
}

// The transport runs on a thread of its own while the caller waits; a click
// meanwhile starts nothing, and the program may not close.
TEST_F(SendDialogTest, SendRunsOnAWorkerAndASecondClickDoesNothing) {
  // Notes which thread Send runs on, then records the mail as the base transport does.
  struct ThreadOfSend : RecordingMailTransport {
    MailResult Send(const MailServer& server, const MailEnvelope& mail) override {
      thread = std::this_thread::get_id();
      return RecordingMailTransport::Send(server, mail);
    }
    std::thread::id thread;
  } worker_mailer;
  InstallMailTransport(&worker_mailer);
  SendFormCreate();
  AddListedFile(file);
  int waits = 0;
  // The second argument replaces the normal wait and receives a predicate that turns true when the
  // worker is done; here it clicks again mid-send and spins until then.
  SendButtonClick({}, [&](const std::function<bool()>& finished) {
    ++waits;
    EXPECT_TRUE(SendRunning());
    EXPECT_EQ(SendDialog().Status, "Levél küldésének kezdete..."_w);
    SendButtonClick();  // the second click
    while (!finished()) std::this_thread::yield();
  });
  EXPECT_EQ(waits, 1);
  EXPECT_FALSE(SendRunning());
  ASSERT_EQ(worker_mailer.sent.size(), 1u);
  // A different thread id shows that Send ran off the calling thread; one mail and one box show
  // that the second click started nothing.
  EXPECT_NE(worker_mailer.thread, std::this_thread::get_id());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A levél sikeresen elküldve!"_w);
}

TEST_F(SendDialogTest, PastedAddressKeepsItsAddressCharactersOnly) {
  struct Case {
    std::string text;
    std::size_t room;
    std::string kept;
  };
  // Letters, digits and @ , . - are kept. Spaces, angle brackets, semicolons, underscores, CR, LF,
  // NUL, DEL and accented bytes are dropped, so Kovács gives Kovcs. The room caps the characters
  // kept, not the ones scanned: #a#b#c#d with room 2 gives ab.
  const Case cases[] = {
      {"en@pelda.hu", 35, "en@pelda.hu"},
      {" Kovács Béla <bela@pelda.hu>; x_y@z.hu\r\n", 35, "KovcsBlabela@pelda.huxy@z.hu"},
      {"a,b-c.d@0Z", 35, "a,b-c.d@0Z"},
      {std::string(40, 'a'), 35, std::string(35, 'a')},
      {"#a#b#c#d", 2, "ab"},
      {"abc", 0, ""},
      {std::string("a\0b\x7F\xE1" "c", 6), 35, "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressText(c.text, c.room), c.kept) << c.text;
}

}  // namespace
}  // namespace vorda
