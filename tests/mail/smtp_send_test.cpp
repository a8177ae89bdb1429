// Sending for real: the SMTP module and the sending dialog against the
// loopback SMTP server.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "data/order_sheet.h"
#include "data/scrambler.h"
#include "editor/editor_state.h"
#include "editor/program_state.h"
#include "editor/sheet_files.h"
#include "editor/sheet_totals.h"
#include "mail/email_dialog.h"
#include "mail/send_dialog.h"
#include "platform/mail_transport.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/win1250.h"
#include "support/loopback_smtp.h"
#include "support/state_reset.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

using testing::LoopbackSmtp;

// Short aliases keep each case row on one line. The cases show the difference: kIfOffered sends
// without encryption to "plain" and upgrades on "starttls", kStartTls fails where STARTTLS is not
// offered, and kImplicit speaks TLS from the first byte.
constexpr MailSecurity kImplicit = MailSecurity::Implicit;
constexpr MailSecurity kStartTls = MailSecurity::StartTls;
constexpr MailSecurity kIfOffered = MailSecurity::StartTlsIfOffered;

// The loopback server is shared by every test of the suite, so the messages and wire logs of a
// listener pile up from test to test. The tests therefore compare counts with a snapshot taken
// before sending, not with zero. Message boxes are recorded fresh for each test.
class SmtpTest : public testing::FreshState {
 protected:
  // Started once for the suite, because its listeners are slow to set up. Reset only after the
  // last test, so its state is shared.
  static void SetUpTestSuite() { server = std::make_unique<LoopbackSmtp>(); }
  static void TearDownTestSuite() { server.reset(); }

  // The program state is reset first; only then are the recording boxes installed, so nothing from
  // the previous test is recorded.
  void SetUp() override {
    FreshState::SetUp();
    InstallMessageBoxes(&boxes);
  }
  // The transport is uninstalled before the fixture dies with `installed`. Otherwise the next test
  // would start with a pointer to a freed transport still installed.
  void TearDown() override {
    InstallMailTransport(nullptr);
    InstallMessageBoxes(nullptr);
    FreshState::TearDown();
  }

  // Trusts the loopback server's own certificate through ca_file. The limits are short: 2 s to
  // connect, 5 s per reply, 5 s for the whole send. A case that hangs fails within seconds instead
  // of stalling the suite.
  static SmtpSettings Trusting() {
    SmtpSettings s;
    s.ca_file = server->CertFile();
    s.limits = {.connect_ms = 2000, .reply_s = 5, .total_ms = 5000};
    return s;
  }

  static MailServer At(const std::string& listener, MailSecurity security, std::string user = "",
                       std::string password = "") {
    return {"127.0.0.1", static_cast<std::uint16_t>(server->Port(listener)), security, std::move(user),
            std::move(password)};
  }

  // Two recipients, so both RCPT commands are checked. The body has a line starting with a dot,
  // which must survive SMTP's dot handling, and bytes above 0x7F. Together they let the tests
  // demand the body arrive byte for byte.
  static MailEnvelope Letter() {
    return {"en@pelda.hu", {"ul@drovanek.hu", "masolat@pelda.hu"},
            "Subject: Vorda40\r\n\r\nVERSION=1.1&\r\n.pont\r\n\xE1rv\xEDzt\xFBr\xF5\r\n"};
  }

  // The password and the two Base64 forms in which AUTH sends it.
  static bool HoldsTheSecret(const std::string& bytes) {
    // Three forms are searched: the raw password, its Base64, and the Base64 of the PLAIN login
    // string NUL, user, NUL, password. That string is 1+5+1+5 = 12 bytes. The length must be
    // passed because the literal holds NULs, where a plain C-string constructor would stop.
    for (const std::string& s : {std::string("titok"), Base64("titok"), Base64(std::string("\0vorda\0titok", 12))})
      if (bytes.find(s) != std::string::npos) return true;
    return false;
  }

  // Installs a transport whose ports 25 and 587 lead to `listener`.
  void InstallTransportTo(const std::string& listener) {
    auto settings = Trusting();
    const std::string to = ":127.0.0.1:" + std::to_string(server->Port(listener));
    settings.connect_to = {"127.0.0.1:25" + to, "127.0.0.1:587" + to};
    // The transport is kept in the fixture so it lives as long as the raw pointer handed to
    // InstallMailTransport. A later call in the same test replaces it.
    installed = LoadSmtpTransport(settings);
    InstallMailTransport(installed.get());
  }

  // An inline static member needs no definition outside the class. It is created once for the
  // suite.
  static inline std::unique_ptr<LoopbackSmtp> server;
  RecordingMessageBoxes boxes;
  std::unique_ptr<MailTransport> installed;
};

TEST_F(SmtpTest, DeliversOverEachKindOfEncryption) {
  // login is the name the server records, empty when no login took place. tls says whether the
  // session ended up encrypted.
  struct Case {
    const char* listener;
    MailSecurity security;
    const char* user;
    const char* password;
    const char* login;
    bool tls;
  };
  // The fourth row gives a user name with an empty password; the server must record no login at
  // all.
  const Case cases[] = {
      {"plain", kIfOffered, "", "", "", false},
      {"tls", kImplicit, "", "", "", true},
      {"tls_auth", kImplicit, "vorda", "titok", "vorda", true},
      // A user name without a password logs in as nobody.
      {"tls", kImplicit, "vorda", "", "", true},
      // STARTTLS, required or taken as offered, before the login.
      {"starttls", kStartTls, "vorda", "titok", "vorda", true},
      {"starttls", kIfOffered, "", "", "", true},
      {"starttls", kIfOffered, "vorda", "titok", "vorda", true},
  };
  // One transport serves every case, so a finished send must leave it ready for the next one.
  auto transport = LoadSmtpTransport(Trusting());
  for (const auto& c : cases) {
    const std::string what = std::string(c.listener) + " " + c.user;
    // The snapshot is needed because the listener may already hold messages from earlier tests of
    // the shared server.
    const std::size_t before = server->Messages(c.listener).size();
    const MailResult r = transport->Send(At(c.listener, c.security, c.user, c.password), Letter());
    ASSERT_TRUE(r.Ok()) << what << ": " << r.detail << r.reply;
    const auto got = server->Messages(c.listener);
    ASSERT_EQ(got.size(), before + 1) << what;
    EXPECT_EQ(got.back().from, "en@pelda.hu");
    EXPECT_EQ(got.back().recipients, (std::vector<std::string>{"ul@drovanek.hu", "masolat@pelda.hu"}));
    EXPECT_EQ(got.back().login, c.login) << what;
    EXPECT_EQ(got.back().tls, c.tls) << what;
    // A login must only ever happen inside an encrypted session, so every case that logs in also
    // checks login_tls.
    if (*c.login) {
      EXPECT_TRUE(got.back().login_tls) << what;
    }
    // Byte for byte, the line that starts with a dot included.
    EXPECT_EQ(got.back().content, Letter().message) << what;
  }
  // Two cases logged in on the "starttls" listener, yet its wire log must hold no form of the
  // password. The login therefore travelled only inside TLS.
  EXPECT_FALSE(HoldsTheSecret(server->Wire("starttls")));
}

TEST_F(SmtpTest, EveryFailureIsAFaultNeverSuccess) {
  // Each case expects a fault kind plus one of two things: either the server's reply, in which
  // case the failed step and numeric code are also checked, or the transport's own reason.
  struct Case {
    const char* what;
    MailServer at;
    MailFault fault;
    SmtpSettings settings;
    std::string reply;   // the server's line as shown, when it is what failed
    std::string detail;  // else the transport's reason
    MailStep step = MailStep::Connect;
  };
  // With ca_file cleared, verification falls back to the system's store, which does not hold the
  // test certificate.
  auto untrusting = Trusting();
  untrusting.ca_file.clear();  // the system's store does not know our certificate
  auto wrong_name = Trusting();
  const int tls_port = server->Port("tls");
  // Maps another host name on the TLS port to the loopback. The TCP connection reaches the server,
  // but the handshake is checked against a name that its certificate does not cover.
  wrong_name.connect_to = {"mail.pelda.hu:" + std::to_string(tls_port) + ":127.0.0.1:" + std::to_string(tls_port)};
  const std::string self_signed = "a tanúsítványt saját magának állította ki a szerver, és ez a gép nem bízik benne"_w;

  // "recipient put off" gets a 451 temporary reply but still counts as RecipientRefused; the
  // dialog test shows the hint added for it. The cleartext and no-STARTTLS cases fail before any
  // reply is shown, so both reply and detail stay empty.
  const Case cases[] = {
      {"no server", {"127.0.0.1", static_cast<std::uint16_t>(testing::ClosedPort()), kIfOffered, "", ""},
       MailFault::Connect, Trusting(), "", "a szerver nem fogad kapcsolatot ezen a porton"_w},
      {"refused recipient", At("refuse", kIfOffered), MailFault::RecipientRefused, Trusting(),
       "550 5.1.1 No such user here", "", MailStep::Rcpt},
      {"recipient put off", At("tempfail", kIfOffered), MailFault::RecipientRefused, Trusting(),
       "451 4.3.0 Mailbox busy, try again later", "", MailStep::Rcpt},
      {"DATA refused", At("refuse_data", kIfOffered), MailFault::Rejected, Trusting(),
       "554 5.5.1 Error: no valid recipients", "", MailStep::Data},
      {"message rejected", At("reject", kIfOffered), MailFault::Rejected, Trusting(),
       "554 5.7.1 Message rejected: looks like spam", "", MailStep::Message},
      {"dropped line", At("drop", kIfOffered), MailFault::Dropped, Trusting(), "",
       "a szerver bontotta a kapcsolatot"_w},
      {"dropped in the middle of a line", At("drop_midline", kIfOffered), MailFault::Dropped, Trusting(), "",
       "a szerver bontotta a kapcsolatot"_w},
      // libcurl refuses the line with the code of a dropped one; the server
      // still holds the line open.
      {"a reply line of a megabyte", At("long_line", kIfOffered), MailFault::Other, Trusting(), "",
       "a szerver válasza nem értelmezhető"_w},
      {"wrong password", At("tls_auth", kImplicit, "vorda", "rossz"), MailFault::Auth, Trusting(),
       "535 5.7.8 Authentication credentials invalid", "", MailStep::Auth},
      {"login required", At("plain_auth", kIfOffered), MailFault::LoginRequired, Trusting(),
       "530 5.7.0 Authentication required", "", MailStep::Mail},
      // A password is never sent in clear: a server without STARTTLS gets
      // nothing more than EHLO.
      {"login without STARTTLS", At("plain_auth", kIfOffered, "vorda", "titok"), MailFault::CleartextLogin,
       Trusting(), "", ""},
      {"STARTTLS required, not offered", At("plain_auth", kStartTls, "vorda", "titok"), MailFault::NoStartTls,
       Trusting(), "", ""},
      {"STARTTLS required, not offered, no login", At("plain", kStartTls), MailFault::NoStartTls, Trusting(), "",
       ""},
      {"untrusted certificate", At("tls", kImplicit, "vorda", "titok"), MailFault::Certificate, untrusting, "",
       self_signed},
      {"untrusted certificate after STARTTLS", At("starttls_untrusted", kIfOffered, "vorda", "titok"),
       MailFault::Certificate, Trusting(), "", self_signed},
      {"untrusted certificate after STARTTLS, no login", At("starttls_untrusted", kIfOffered),
       MailFault::Certificate, Trusting(), "", self_signed},
      {"certificate for another name", {"mail.pelda.hu", static_cast<std::uint16_t>(tls_port), kImplicit, "", ""},
       MailFault::Certificate, wrong_name, "", "a tanúsítvány nem erre a szervernévre szól"_w},
      {"TLS to a plain server", At("plain", kImplicit), MailFault::Tls, Trusting(), "",
       "a TLS kézfogás nem sikerült"_w},
  };
  // Snapshots are taken only for listeners that no case here should deliver to; each case's own
  // target is checked through its fault instead.
  std::map<std::string, std::size_t> before;
  for (const char* l : {"tls", "plain", "plain_auth", "starttls_untrusted"}) before[l] = server->Messages(l).size();
  for (const auto& c : cases) {
    // A new transport is made for each case, because the settings differ: the trusting store, the
    // system store, or the host-name mapping.
    auto transport = LoadSmtpTransport(c.settings);
    const MailResult r = transport->Send(c.at, Letter());
    EXPECT_EQ(r.fault, c.fault) << c.what << ": " << r.detail << r.reply;
    EXPECT_EQ(r.reply, c.reply) << c.what;
    EXPECT_EQ(r.detail, c.detail) << c.what;
    // Step and code mean something only when a server reply caused the failure. The code is the
    // number that leads the reply, so "550 5.1.1 No such user here" gives 550.
    if (!c.reply.empty()) {
      EXPECT_EQ(r.step, c.step) << c.what;
      EXPECT_EQ(r.code, std::stoi(c.reply)) << c.what;
    }
  }
  // Nothing reached the mailbox of the listeners that failed, and nothing of
  // the password went over a plain line.
  for (const auto& [listener, count] : before) EXPECT_EQ(server->Messages(listener).size(), count) << listener;
  // These three listeners offer no usable encryption. Not only must no form of the password appear
  // in their logs, the client must not even have begun an AUTH command.
  for (const char* l : {"plain_auth", "plain", "starttls_untrusted"}) {
    EXPECT_FALSE(HoldsTheSecret(server->Wire(l))) << l;
    EXPECT_EQ(server->Wire(l).find("AUTH"), std::string::npos) << l;
  }
  // Once the certificate after STARTTLS is refused, the client stops. It never reaches the
  // envelope.
  EXPECT_EQ(server->Wire("starttls_untrusted").find("MAIL FROM"), std::string::npos);
}

// Each wait has its own limit, and a timeout names the one that ran out with
// its length. The limits are far apart, so that which one runs out never
// depends on the machine's speed: the silent servers never answer, and the
// limits that must not run out are many times what the wait takes.
TEST_F(SmtpTest, EachWaitSaysWhichRanOutAndHowLong) {
  // Every case must end in a Timeout whose detail names the limit that ran out. None carries a
  // server reply.
  struct Case {
    const char* what;
    MailServer at;
    MailWaitLimits limits;
    std::string detail;
  };
  // Each set has one limit that matters: the 1 s reply limit, the 300 ms connect limit, or the 800
  // ms total limit. The detail writes milliseconds as seconds with a decimal comma, so 800 becomes
  // "0,8" and 300 becomes "0,3". The 300 ms connect limit is also present in the other sets, but a
  // loopback TCP connect finishes well within it.
  const MailWaitLimits short_reply{.connect_ms = 300, .reply_s = 1, .total_ms = 60000};
  const MailWaitLimits short_connect{.connect_ms = 300, .reply_s = 30, .total_ms = 60000};
  const MailWaitLimits short_total{.connect_ms = 300, .reply_s = 30, .total_ms = 800};
  const Case cases[] = {
      {"silent server", At("silent", kIfOffered), short_reply,
       "a kapcsolat létrejött, de a szerver 1 másodperc alatt sem szólalt meg"_w},
      // A plain client waits for a greeting that a TLS server never sends.
      {"plain to a TLS server", At("tls", kIfOffered), short_reply,
       "a kapcsolat létrejött, de a szerver 1 másodperc alatt sem szólalt meg"_w},
      {"silent after EHLO", At("mute", kIfOffered), short_reply, "a szerver 1 másodperc alatt sem válaszolt"_w},
      {"silent server, the whole send", At("silent", kIfOffered), short_total,
       "a küldés 0,8 másodperc alatt sem ért véget"_w},
      // The TCP connection is made at once; the server never answers the
      // client's first TLS message.
      {"TLS to a silent server", At("silent", kImplicit), short_connect,
       "a kapcsolat létrejött, de a titkosítás (TLS kézfogás) 0,3 másodperc alatt sem jött létre"_w},
      {"no handshake after STARTTLS", At("starttls_stall", kStartTls), short_connect,
       "a kapcsolat létrejött, de a titkosítás (TLS kézfogás) 0,3 másodperc alatt sem jött létre"_w},
  };
  // The transport is built from settings with this case's limits, so every case gets its own
  // transport.
  for (const auto& c : cases) {
    auto settings = Trusting();
    settings.limits = c.limits;
    const MailResult r = LoadSmtpTransport(settings)->Send(c.at, Letter());
    EXPECT_EQ(r.fault, MailFault::Timeout) << c.what << ": " << r.detail;
    EXPECT_EQ(r.detail, c.detail) << c.what;
    EXPECT_EQ(r.reply, "") << c.what;
  }
  // The "mute" listener accepts the connection but stops answering after EHLO, so no message may
  // ever have been stored there.
  EXPECT_TRUE(server->Messages("mute").empty());
}

// A server that greets slowly but keeps talking is waited for: the limit of
// the connection does not cover the greeting.
TEST_F(SmtpTest, SlowGreetingStillDelivers) {
  // The 300 ms connect limit would fail this send if it covered the greeting; the 30 s reply limit
  // is what applies.
  auto settings = Trusting();
  // The greeting takes over a second; the connection's limit is a fraction of
  // that, the reply's many times it.
  settings.limits = {.connect_ms = 300, .reply_s = 30, .total_ms = 60000};
  const MailResult r = LoadSmtpTransport(settings)->Send(At("slow_greeting", kIfOffered), Letter());
  ASSERT_TRUE(r.Ok()) << r.detail << r.reply;
  const auto got = server->Messages("slow_greeting");
  // No snapshot is taken here, because no other test sends to "slow_greeting"; the count must be
  // exactly one.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.back().content, Letter().message);
}

// A server may repeat what it was sent: the password, plain or in Base64,
// never reaches what is shown, nor is anything printed.
TEST_F(SmtpTest, PasswordNeverReachesAMessageOrTheLog) {
  // First the transport alone, then the send dialog. Both must keep every form of the password out
  // of what they show or print.
  auto transport = LoadSmtpTransport(Trusting());
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  // "echo_auth" repeats the credentials in its 535 reply. The reply kept in the result still holds
  // the user name, but the parts that echoed the secret are replaced by runs of asterisks.
  const MailResult r = transport->Send(At("echo_auth", kImplicit, "vorda", "titok"), Letter());
  const std::string printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.fault, MailFault::Auth);
  EXPECT_EQ(r.reply, "535 5.7.8 Bad login vorda/***** *****");
  EXPECT_EQ(printed, "");

  // The dialog needs an SMTP host set and one listed file before SendButtonClick will send.
  Program().Options.SMTP = "127.0.0.1";
  testing::TempDir dir;
  SendFormCreate();
  AddListedFile(dir.Write("1234_0012.emv", "VERSION=1.1&\r\nPost=P\r\n"));
  TSMTPUsernameChange("vorda");
  TSMTPPasswordChange("titok");
  struct Case {
    const char* listener;
    int port;
  };
  // The first path fails at the server's AUTH reply, which echoes the secret. The two "plain_auth"
  // paths are refused before any AUTH: cleartext on 25, and STARTTLS required on 587. Each path
  // must show exactly one box, with no trace of the password.
  for (const Case c : {Case{"echo_auth", server->Port("echo_auth")}, Case{"plain_auth", 25}, Case{"plain_auth", 587}}) {
    InstallTransportTo(c.listener);
    TSMTPPortChange(std::to_string(c.port));
    // The boxes are cleared so that index 0 is the box from this click.
    boxes.shown.clear();
    ::testing::internal::CaptureStderr();
    SendButtonClick();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(HoldsTheSecret(boxes.shown[0].text)) << boxes.shown[0].text;
  }
}

// The system's store may be named by OpenSSL's environment variables; without
// them our self-made certificate is trusted by nobody.
TEST_F(SmtpTest, SystemStoreFollowsOpenSslsEnvironment) {
  // The variable is saved and restored, because the loop changes it for the whole process.
  const char* old_file = std::getenv("SSL_CERT_FILE");
  const std::string saved = old_file ? old_file : "";
  struct Case {
    bool named;
    MailFault fault;
  };
  // When the variable names the server's certificate, SystemStore picks it up and the send
  // succeeds. Without the variable, ca_file is empty, and the self-signed certificate fails
  // verification.
  for (const Case c : {Case{true, MailFault::None}, Case{false, MailFault::Certificate}}) {
    if (c.named)
      ::setenv("SSL_CERT_FILE", server->CertFile().c_str(), 1);
    else
      ::unsetenv("SSL_CERT_FILE");
    // SystemStore is called after each setenv or unsetenv, because it reads the variable at that
    // moment.
    auto settings = SmtpSettings::SystemStore();
    EXPECT_EQ(settings.ca_file, c.named ? server->CertFile() : "");
    settings.limits = {.connect_ms = 2000, .reply_s = 5, .total_ms = 5000};
    auto transport = LoadSmtpTransport(settings);
    const MailResult r = transport->Send(At("tls", kImplicit), Letter());
    EXPECT_EQ(r.fault, c.fault) << r.detail;
  }
  // Restored only if it was set before. If it was unset, the loop's last pass has already left it
  // unset.
  if (old_file) ::setenv("SSL_CERT_FILE", saved.c_str(), 1);
}

// The program's transport is the module beside the program, loaded at the
// first send; a module that cannot be loaded fails the send with its reason.
TEST_F(SmtpTest, TransportModuleIsLoadedFromTheProgramsFolder) {
  // The program's own transport is loaded from the module beside the program. It must deliver
  // before the broken folders are tried.
  const std::size_t before = server->Messages("plain").size();
  ASSERT_TRUE(Mailer().Send(At("plain", kIfOffered), Letter()).Ok());
  EXPECT_EQ(server->Messages("plain").size(), before + 1);

  testing::TempDir empty;
  testing::TempDir broken;
  // A file with the module's name that holds text, not a loadable library, so the loader must call
  // it faulty rather than missing.
  broken.Write(kSmtpModuleName, "no ELF here");
  struct Case {
    const testing::TempDir& folder;
    std::string reason;
  };
  // Both reasons end with the full path of the module that was looked for.
  const Case cases[] = {
      {empty, "nincs meg a fájl: "_w + empty.path() + "/" + kSmtpModuleName},
      {broken, "a fájl hibás vagy nem ehhez a programhoz készült: "_w + broken.path() + "/" + kSmtpModuleName},
  };
  // The order file only needs to exist somewhere; the broken folder already does.
  const std::string path = broken.Write("1234_0012.emv", "VERSION=1.1&\r\nPost=P\r\n");
  Program().Options.SMTP = "127.0.0.1";
  SendFormCreate();
  AddListedFile(path);
  for (const auto& c : cases) {
    // Loading returns a transport even when the module cannot be loaded. The failure appears only
    // at Send, as Unavailable with the reason in detail.
    auto missing = LoadSmtpTransport(Trusting(), c.folder.path());
    const MailResult r = missing->Send(At("plain", kIfOffered), Letter());
    EXPECT_EQ(r.fault, MailFault::Unavailable);
    EXPECT_EQ(r.detail, c.reason);
    // Installed so that the dialog uses the unusable transport. The box must wrap the same reason
    // in parentheses after the fixed text.
    InstallMailTransport(missing.get());
    boxes.shown.clear();
    SendButtonClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Hiba történt a levél küldése közben!\r\n\r\nA levélküldő modul nem tölthető be, "
                                   "ezért a levél nem lett elküldve!\r\n("_w +
                                       c.reason + ")");
    EXPECT_EQ(boxes.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(SendDialog().Status, "Hiba a küldés közben!"_w);
  }
  // Only the first send in this test reached the listener.
  EXPECT_EQ(server->Messages("plain").size(), before + 1);
}

// A module is run only when nobody but the user (or root) could have changed
// it or the folders it comes from, and only when it comes from this very
// build; the refusal says why.
TEST_F(SmtpTest, AModuleOthersCouldHaveChangedOrFromAnotherBuildIsRefused) {
  namespace fs = std::filesystem;
  // The module that belongs to this build, which the cases copy into temporary folders.
  const std::string ours = JoinPath(ProgramFolder(), kSmtpModuleName);
  // Cases that change ownership are skipped unless the test runs as root, because only root can
  // give a file away.
  const bool root = ::geteuid() == 0;
  constexpr unsigned kNobody = 65534;  // a user and a group that are not root's
  struct Case {
    const char* what;
    bool needs_root;  // only root can give a file away
    std::function<void(const std::string& folder, const std::string& module)> make;
    std::function<std::string(const std::string& folder, const std::string& module)> reason;  // empty: loaded
  };
  // The exact mode is set after copying, so the umask never decides which permission bits the test
  // checks.
  auto copy = [](const std::string& from, const std::string& to, unsigned mode) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms(mode));
  };
  // The refusal reason ends with the path that failed the check: the module's path for file
  // checks, the folder's path for folder checks.
  auto file_reason = [](std::string text) {
    return [text](const std::string&, const std::string& module) { return text + module; };
  };
  auto folder_reason = [](std::string text) {
    return [text](const std::string& folder, const std::string&) { return text + folder; };
  };
  const std::string others_write_file = "a fájlt más felhasználók is módosíthatják: "_w;
  const std::string others_write_folder = "a mappát más felhasználók is módosíthatják: "_w;
  // The link case expects the reason to name the folder of the link's target. The loader follows
  // the link and checks where the module really lives. Mode 0775 is accepted when the group is
  // root's own (gid 0) and refused for a group of others.
  const Case cases[] = {
      {"this build's module", false, [&](auto&, auto& m) { copy(ours, m, 0755); }, nullptr},
      {"another build's module", false,
       [&](auto&, auto& m) { copy(VORDA_FOREIGN_SMTP_MODULE, m, 0755); },
       file_reason("a fájl nem ehhez a programhoz készült: "_w)},
      {"writable by others", false, [&](auto&, auto& m) { copy(ours, m, 0757); },
       file_reason(others_write_file)},
      {"in a folder writable by others", false,
       [&](auto& f, auto& m) {
         copy(ours, m, 0755);
         fs::permissions(f, fs::perms(0777));
       },
       folder_reason(others_write_folder)},
      {"a link to a module in a folder writable by others", false,
       [&](auto& f, auto& m) {
         const std::string open = f + "/open";
         fs::create_directory(open);
         copy(ours, open + "/module.so", 0755);
         fs::permissions(open, fs::perms(0777));
         fs::create_symlink(open + "/module.so", m);
       },
       [&](const std::string& f, const std::string&) { return others_write_folder + f + "/open"; }},
      {"group-writable, the group its owner's own", true,
       [&](auto&, auto& m) {
         copy(ours, m, 0775);
         ASSERT_EQ(::chown(m.c_str(), 0, 0), 0);
       },
       nullptr},
      {"group-writable, a group of others", true,
       [&](auto&, auto& m) {
         copy(ours, m, 0775);
         ASSERT_EQ(::chown(m.c_str(), 0, kNobody), 0);
       },
       file_reason(others_write_file)},
      {"another user's module", true,
       [&](auto&, auto& m) {
         copy(ours, m, 0755);
         ASSERT_EQ(::chown(m.c_str(), kNobody, kNobody), 0);
       },
       file_reason("a fájl nem a felhasználóé és nem a rendszergazdáé: "_w)},
      {"another user's folder", true,
       [&](auto& f, auto& m) {
         copy(ours, m, 0755);
         ASSERT_EQ(::chown(f.c_str(), kNobody, kNobody), 0);
       },
       folder_reason("a mappa nem a felhasználóé és nem a rendszergazdáé: "_w)},
  };
  // Each case gets a fresh folder set to 0755, so no case inherits another's permissions or
  // ownership.
  for (const auto& c : cases) {
    if (c.needs_root && !root) continue;
    testing::TempDir dir;
    const std::string folder = dir.path() + "/program";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms(0755));
    const std::string module = JoinPath(folder, kSmtpModuleName);
    c.make(folder, module);
    // The checks happen when the transport sends. A refused module shows up as an Unavailable
    // fault, not as a failed load call.
    auto transport = LoadSmtpTransport(Trusting(), folder);
    const MailResult r = transport->Send(At("plain", kIfOffered), Letter());
    if (!c.reason) {
      EXPECT_TRUE(r.Ok()) << c.what << ": " << r.detail;
      continue;
    }
    EXPECT_EQ(r.fault, MailFault::Unavailable) << c.what;
    EXPECT_EQ(r.detail, c.reason(folder, module)) << c.what;
    fs::permissions(folder, fs::perms(0755));  // for the clean-up, as the user
  }
}

// A saved e-mail order file, read back, then mailed with the file's bytes as
// the body: on port 25 (redirected to the loopback listener) plain, on 25 to
// a server offering STARTTLS upgraded, on 587 over STARTTLS with a login, and
// on the implicit TLS port with a login.
TEST_F(SmtpTest, SavedSheetIsMailedOnEachPort) {
  // A sheet is built, saved, cleared and loaded back. The bytes of the saved file are then what
  // every send must carry as its body.
  testing::TempDir dir;
  auto& h = SheetModel().Header;
  h.KSZ = "1234";
  h.FORD = "12";
  h.SZLA = "12345";
  h.PSW = "Titok12";
  SheetModel().Lines.SheetCodes[1] = "M";
  SheetModel().Lines.SheetParams[1] = {5, 3, 0};
  // The file name comes from KSZ and FORD, FORD padded to four digits: "1234" and "12" give
  // 1234_0012.emv.
  ASSERT_TRUE(Ments1Click(dir.path()));
  // The model is cleared, so finding "M" again after LoadSheet proves it came from the file.
  ResetSheetModel();
  ASSERT_TRUE(LoadSheet(dir.path(), "1234_0012.emv"));
  ASSERT_EQ(SheetModel().Lines.SheetCodes[1], "M");
  const std::string file = dir.Read("1234_0012.emv");

  auto& o = Program().Options;
  o.SMTP = "127.0.0.1";
  SendFormCreate();
  SendFormShow();
  AddListedFile(dir.path() + "/1234_0012.emv");
  // The copy address is added to the recipients, after the first recipient.
  TMailCCChange("masolat@pelda.hu");

  struct Case {
    const char* listener;
    int port;
    const char* user;
    const char* password;
    bool tls;
  };
  // The dialog picks the security by port. Port 25 takes STARTTLS if offered, 587 requires it, and
  // any other port uses TLS from the first byte, as the failure texts in the next test also show.
  // The spaces around the user name are dropped, since the server records "vorda".
  const Case cases[] = {
      {"plain", 25, "", "", false},
      {"starttls", 25, "", "", true},
      {"starttls", 587, " vorda ", "titok ", true},
      {"tls_auth", server->Port("tls_auth"), " vorda ", "titok ", true},
  };
  for (const auto& c : cases) {
    const std::size_t before = server->Messages(c.listener).size();
    InstallTransportTo(c.listener);
    TSMTPPortChange(std::to_string(c.port));
    TSMTPUsernameChange(c.user);
    TSMTPPasswordChange(c.password);
    boxes.shown.clear();

    SendButtonClick();
    ASSERT_EQ(boxes.shown.size(), 1u) << c.listener;
    EXPECT_EQ(boxes.shown[0].text, "A levél sikeresen elküldve!"_w) << c.listener << ": " << boxes.shown[0].text;
    EXPECT_EQ(SendDialog().Status, "Levél küldés vége!"_w);
    const auto got = server->Messages(c.listener);
    ASSERT_EQ(got.size(), before + 1) << c.listener;
    EXPECT_EQ(got.back().from, kDefaultSender);
    EXPECT_EQ(got.back().recipients, (std::vector<std::string>{"ul@drovanek.hu", "masolat@pelda.hu"}));
    EXPECT_EQ(got.back().login, std::string(c.user).empty() ? "" : "vorda");
    EXPECT_EQ(got.back().tls, c.tls) << c.listener << " " << c.port;
    if (*c.user) {
      EXPECT_TRUE(got.back().login_tls);
    }
    // The headers end at the first blank line. The body after it must equal the file with one CRLF
    // added.
    const std::string& mail = got.back().content;
    const std::size_t body = mail.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(mail.substr(body + 4), file + "\r\n") << c.listener;
    EXPECT_NE(mail.find("\r\nSubject: Vorda40\r\n"), std::string::npos);
    EXPECT_NE(mail.find("\r\nX-Mailer: Vorda40\r\n"), std::string::npos);
  }
  // The list still holds its one file after four successful sends.
  EXPECT_EQ(SendDialog().List.size(), 1u);
}

// What the user reads for each way a server fails, word for word.
TEST_F(SmtpTest, FailedSendingShowsTheErrorBoxAndKeepsTheList) {
  testing::TempDir dir;
  // The same file is listed twice, to show that a failed send keeps both entries, duplicate
  // included.
  const std::string path = dir.Write("1234_0012.emv", "VERSION=1.1&KSZ=1234&\r\nPost=P\r\n");
  Program().Options.SMTP = "127.0.0.1";
  SendFormCreate();
  AddListedFile(path);
  AddListedFile(path);

  struct Case {
    const char* listener;
    int port;  // 25 and 587 are redirected to the listener; 0: the listener's own port (TLS from the first byte)
    const char* user;
    std::string text;
  };
  // Every error box starts with this line and an empty line. Only the part after it differs per
  // case.
  const std::string head = "Hiba történt a levél küldése közben!\r\n\r\n"_w;
  const Case cases[] = {
      {"plain_auth", 25, "",
       "Az SMTP szerver bejelentkezést (vagy titkosított kapcsolatot) kér.\r\n"
       "A szerver válasza: 530 5.7.0 Authentication required"_w},
      {"refuse", 25, "",
       "Az SMTP szerver visszautasította a címzettet.\r\nA szerver válasza: 550 5.1.1 No such user here"_w},
      {"tempfail", 25, "",
       "Az SMTP szerver visszautasította a címzettet. (átmeneti hiba, később érdemes újra próbálni)\r\n"
       "A szerver válasza: 451 4.3.0 Mailbox busy, try again later"_w},
      {"refuse_data", 25, "",
       "Az SMTP szerver nem fogadta el a levelet.\r\nA szerver válasza: 554 5.5.1 Error: no valid recipients"_w},
      {"reject", 25, "",
       "Az SMTP szerver nem fogadta el a levelet.\r\n"
       "A szerver válasza: 554 5.7.1 Message rejected: looks like spam"_w},
      {"drop", 25, "", "Megszakadt a kapcsolat az SMTP szerverrel.\r\n(a szerver bontotta a kapcsolatot)"_w},
      {"long_line", 25, "", "Ismeretlen hiba.\r\n(a szerver válasza nem értelmezhető)"_w},
      {"plain_auth", 25, "vorda",
       "A szerver nem kínál titkosított kapcsolatot, a jelszó titkosítatlanul nem küldhető el. A levél nem lett "
       "elküldve! (Bejelentkezést nem kérő szerverhez hagyd üresen a felhasználónevet és a jelszót.)"_w},
      {"plain_auth", 587, "vorda",
       "Az SMTP szerver nem kínál titkosított kapcsolatot (STARTTLS), ezért a levél nem lett elküldve!"_w},
      {"plain", 587, "",
       "Az SMTP szerver nem kínál titkosított kapcsolatot (STARTTLS), ezért a levél nem lett elküldve!"_w},
      {"starttls_untrusted", 25, "",
       "Az SMTP szerver tanúsítványa nem ellenőrizhető: nem megbízható kiadótól származik, lejárt, vagy nem ehhez "
       "a szervernévhez szól. A levél nem lett elküldve!\r\n(a tanúsítványt saját magának állította ki a szerver, "
       "és ez a gép nem bízik benne)"_w},
      {"tls_auth", 0, "vorda", "Az SMTP szerver nem fogadta el a felhasználónevet vagy a jelszót.\r\n"
                               "A szerver válasza: 535 5.7.8 Authentication credentials invalid"_w},
      {"plain", 0, "", "A titkosított (TLS) kapcsolat nem jött létre.\r\n(a TLS kézfogás nem sikerült)"_w},
  };
  // Each case installs a transport aimed at its listener and sets the dialog's fields. Then it
  // expects exactly one error box, the error status, an unchanged list and no new message.
  for (const auto& c : cases) {
    const std::string what = std::string(c.listener) + " " + std::to_string(c.port) + " " + c.user;
    InstallTransportTo(c.listener);
    // Port 0 in the table means the listener's own port, which is neither 25 nor 587. The dialog
    // therefore uses TLS from the first byte.
    TSMTPPortChange(std::to_string(c.port ? c.port : server->Port(c.listener)));
    TSMTPUsernameChange(c.user);
    // Any user gets the wrong password "rossz". On "tls_auth" this draws the 535 reply, while the
    // other listeners fail before a login is tried.
    TSMTPPasswordChange(*c.user ? "rossz" : "");
    const std::size_t before = server->Messages(c.listener).size();
    boxes.shown.clear();
    SendButtonClick();
    ASSERT_EQ(boxes.shown.size(), 1u) << what;
    EXPECT_EQ(boxes.shown[0].text, head + c.text) << what;
    EXPECT_EQ(boxes.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(SendDialog().Status, "Hiba a küldés közben!"_w);
    EXPECT_EQ(SendDialog().List, (std::vector<std::string>{path, path}));
    EXPECT_EQ(server->Messages(c.listener).size(), before) << what;
  }
}

}  // namespace
}  // namespace vorda
