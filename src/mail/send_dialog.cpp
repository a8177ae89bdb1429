/*
 * Keeps the sending dialog's state in one file-wide SendDialogState and carries out what its
 * controls ask for. The change handlers store each edit's text in that state and copy it into the
 * program options, cut to 35 characters for the sender, copy and server fields; the password is
 * stored only in scrambled form. SendButtonClick checks the options and the file list, reads every
 * listed EMV file, joins them into one plain-text mail and sends it on a worker thread while the
 * caller's wait callback runs. The Sending flag is set only during that send, makes further clicks
 * return at once, and is what SendRunning reports.
 */
#include "mail/send_dialog.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>

#include "data/field_reader.h"
#include "data/scrambler.h"
#include "editor/program_state.h"
#include "platform/file_caps.h"
#include "platform/files.h"
#include "platform/mail_transport.h"
#include "platform/message_box.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

SendDialogState g_dialog;

constexpr std::size_t kFieldLength = 35;

std::string Cut(std::string_view s, std::size_t width) { return std::string(s.substr(0, width)); }

bool HasAt(std::string_view s) { return s.find('@') != std::string_view::npos; }

std::string Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// An integer as typed (an optional sign, then digits, within 32 bits).
std::optional<std::int64_t> WholeNumber(std::string_view s) {
  // One leading sign is allowed. No digits, or more than ten after the sign, is refused before the
  // loop. Example: "+587" gives 587, while "-" and "" give nothing, and "3000000000" is past
  // INT32_MAX and gives nothing.
  std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  if (i == s.size() || s.size() - i > 10) return std::nullopt;
  std::int64_t v = 0;
  for (std::size_t k = i; k < s.size(); ++k) {
    if (s[k] < '0' || s[k] > '9') return std::nullopt;
    v = v * 10 + (s[k] - '0');
  }
  if (s[0] == '-') v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return v;
}

// The clear password lives only as long as one attempt.
struct ClearPassword {
  std::string& text;
  // Wipes the text at scope end, so every early return also clears it.
  ~ClearPassword() { WipeSecret(text); }
};

std::string FaultText(MailFault fault) {
  switch (fault) {
    case MailFault::Unavailable:
      return "A levélküldő modul nem tölthető be, ezért a levél nem lett elküldve!"_w;
    case MailFault::Connect: return "Nem sikerült kapcsolódni az SMTP szerverhez."_w;
    case MailFault::Certificate:
      return "Az SMTP szerver tanúsítványa nem ellenőrizhető: nem megbízható kiadótól származik, lejárt, "
             "vagy nem ehhez a szervernévhez szól. A levél nem lett elküldve!"_w;
    case MailFault::Tls: return "A titkosított (TLS) kapcsolat nem jött létre."_w;
    case MailFault::NoStartTls:
      return "Az SMTP szerver nem kínál titkosított kapcsolatot (STARTTLS), ezért a levél nem lett elküldve!"_w;
    case MailFault::CleartextLogin:
      return "A szerver nem kínál titkosított kapcsolatot, a jelszó titkosítatlanul nem küldhető el. A levél nem "
             "lett elküldve! (Bejelentkezést nem kérő szerverhez hagyd üresen a felhasználónevet és a jelszót.)"_w;
    case MailFault::LoginRequired: return "Az SMTP szerver bejelentkezést (vagy titkosított kapcsolatot) kér."_w;
    case MailFault::Auth: return "Az SMTP szerver nem fogadta el a felhasználónevet vagy a jelszót."_w;
    case MailFault::SenderRefused: return "Az SMTP szerver visszautasította a feladót."_w;
    case MailFault::RecipientRefused: return "Az SMTP szerver visszautasította a címzettet."_w;
    case MailFault::Rejected: return "Az SMTP szerver nem fogadta el a levelet."_w;
    case MailFault::Dropped: return "Megszakadt a kapcsolat az SMTP szerverrel."_w;
    case MailFault::Timeout: return "Az SMTP szerver nem válaszolt időben."_w;
    case MailFault::None:
    case MailFault::Other: break;
  }
  return "Ismeretlen hiba."_w;
}

void SetStatus(const std::string& text, const std::function<void()>& repaint) {
  g_dialog.Status = text;
  if (repaint) repaint();
}

}  // namespace

SendDialogState& SendDialog() { return g_dialog; }
void ResetSendDialog() { g_dialog = SendDialogState{}; }

void SendFormCreate() {
  auto& d = g_dialog;
  const auto& o = Program().Options;
  d.TMailFrom = o.SenderEmail;
  d.TMailCC = o.SendCC;
  d.TSMTPServer = o.SMTP;
  d.TSMTPPort = std::to_string(o.SMTPPort);
  d.TSMTPUsername = o.Username;
  d.PasswordPlaceholder = "*******";
  d.Label2 = "Ha nem adsz meg E-mail címet, akkor az UL-OK a "_w + std::string(kDefaultSender) +
             " címre megy\r(kivéve ha az E-mail UL mentésnél beállítottál E-mail címet, mert akkor oda)"_w;
  d.Label5 = "Küldendő EMV file-ok listája\r(Az UL-ek a listában szereplő sorrendben lesznek betáplálva)"_w;
}

void SendFormShow() { g_dialog.List.clear(); }

void TMailFromChange(const std::string& text) {
  g_dialog.TMailFrom = text;
  // The state keeps the text as typed; the options get at most 35 characters.
  Program().Options.SenderEmail = Cut(text, kFieldLength);
}
void TMailCCChange(const std::string& text) {
  g_dialog.TMailCC = text;
  Program().Options.SendCC = Cut(text, kFieldLength);
}
void TSMTPServerChange(const std::string& text) {
  g_dialog.TSMTPServer = text;
  Program().Options.SMTP = Cut(text, kFieldLength);
}
void TSMTPPortChange(const std::string& text) {
  g_dialog.TSMTPPort = text;
  const auto n = WholeNumber(text);
  // Text that is not a whole number sets port 25. An out-of-range number such as 0 is kept and
  // only refused when sending.
  Program().Options.SMTPPort = n ? static_cast<std::int32_t>(*n) : 25;
}
void TSMTPUsernameChange(const std::string& text) {
  g_dialog.TSMTPUsername = text;
  Program().Options.Username = text;
}

void TSMTPPasswordChange(std::string text) {
  // The parameter is a copy, and it is wiped when the function ends.
  ClearPassword wipe{text};
  auto& o = Program().Options;
  if (text.empty()) {
    // An empty edit clears the stored password.
    o.Password.clear();
    return;
  }
  // The edit is limited to what the scramble block holds.
  if (auto scrambled = ScrambleString(text)) o.Password = std::move(*scrambled);
}

bool AddressCharacter(char c) {
  return c == ',' || c == '-' || c == '.' || c == '@' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

bool AddressKeyPress(char key, bool& enter) {
  // Key 13 is Enter: it sets enter and is not taken. Backspace (8), Tab (9) and address characters
  // are taken.
  enter = key == 13;
  if (enter) return false;
  return key == 8 || key == 9 || AddressCharacter(key);
}

std::string AddressText(std::string_view text, std::size_t room) {
  std::string kept;
  for (const char c : text) {
    // Stops once room characters are kept, and dropped characters do not count toward it. Example:
    // "a b@c" with room 10 gives "ab@c".
    if (kept.size() == room) break;
    if (AddressCharacter(c)) kept += c;
  }
  return kept;
}

void Button1Click() { g_dialog.List.clear(); }
void AddListedFile(const std::string& path) { g_dialog.List.push_back(path); }

std::string JoinOrderFiles(const std::vector<std::string>& contents) {
  std::string body;
  for (const auto& file : contents) {
    FieldReader in(file);
    // Each line that ReadRestOfLine gives is followed by CRLF, and an empty line ends every file,
    // so the files stay apart in the body in list order.
    for (; !in.Eof(); in.SkipLine()) body += in.ReadRestOfLine() + "\r\n";
    body += "\r\n";
  }
  return body;
}

std::string ComposeOrderMail(std::string_view sender, std::string_view cc, std::string_view body, std::time_t now) {
  char date[64] = {};
  std::tm tm{};
  gmtime_r(&now, &tm);
  // Fixed English names keep the Date header independent of the locale, and the time is UTC, hence
  // +0000.
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::snprintf(date, sizeof date, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[tm.tm_wday], tm.tm_mday,
                kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  std::string mail;
  mail += std::string("Date: ") + date + "\r\n";
  mail += "From: " + std::string(sender) + "\r\n";
  mail += "To: " + std::string(kOrderAddress) + "\r\n";
  // The Cc header is left out when no copy address is given.
  if (!cc.empty()) mail += "Cc: " + std::string(cc) + "\r\n";
  mail += "Subject: Vorda40\r\n";
  mail += "X-Mailer: Vorda40\r\n";
  mail += "MIME-Version: 1.0\r\n";
  // The body goes out as the files' own bytes, declared as 8-bit Windows-1250 text.
  mail += "Content-Type: text/plain; charset=windows-1250\r\n";
  mail += "Content-Transfer-Encoding: 8bit\r\n";
  mail += "\r\n";
  mail += body;
  return mail;
}

MailSecurity SecurityOfPort(int port) {
  // Port 25 uses STARTTLS when the server offers it, port 587 demands it, and every other port,
  // such as 465, starts with TLS.
  if (port == 25) return MailSecurity::StartTlsIfOffered;
  if (port == 587) return MailSecurity::StartTls;
  return MailSecurity::Implicit;
}

std::string SendFailureText(const MailResult& result) {
  std::string text = FaultText(result.fault);
  // The server's reply is preferred over the transport's own detail; at most one of the two is
  // appended.
  if (result.Transient()) text += " (átmeneti hiba, később érdemes újra próbálni)"_w;
  if (!result.reply.empty())
    text += "\r\nA szerver válasza: "_w + result.reply;
  else if (!result.detail.empty())
    text += "\r\n(" + result.detail + ")";
  return text;
}

bool SendRunning() { return g_dialog.Sending; }

void SendButtonClick(const std::function<void()>& repaint, const SendWait& wait) {
  auto& d = g_dialog;
  // A click while a send is on its way (the window waits in its own loop).
  if (d.Sending) return;
  const auto& o = Program().Options;

  // Without an '@' the sender falls back to kDefaultSender; a copy field without an '@' is
  // dropped.
  const std::string sender = HasAt(d.TMailFrom) ? d.TMailFrom : std::string(kDefaultSender);
  const std::string cc = (!d.TMailCC.empty() && HasAt(d.TMailCC)) ? d.TMailCC : std::string();
  MailEnvelope mail;
  mail.from = sender;
  mail.recipients.emplace_back(kOrderAddress);
  // The copy field may name several addresses, split at the commas.
  for (std::size_t from = 0; !cc.empty() && from <= cc.size();) {
    // Empty pieces are skipped. Example: "a@x,,b@y" gives a@x at the comma at index 3, nothing at
    // index 4, then b@y up to the end; a trailing comma adds nothing.
    const std::size_t comma = std::min(cc.find(',', from), cc.size());
    if (comma > from) mail.recipients.push_back(cc.substr(from, comma - from));
    from = comma + 1;
  }

  MailServer server;
  // Declared before the password is filled, so the clear password is wiped on every return below.
  ClearPassword wipe{server.password};
  server.host = o.SMTP;
  server.security = SecurityOfPort(o.SMTPPort);
  // The password is used only together with a user name; otherwise both stay empty.
  if (!o.Username.empty() && !o.Password.empty()) {
    server.user = Trim(o.Username);
    std::string clear = UnscrambleString(o.Password);
    ClearPassword wipe_clear{clear};
    // Trimmed straight into place: no other copy of the clear text is made.
    const std::size_t first = clear.find_first_not_of(' ');
    // A password made only of blanks leaves server.password empty.
    if (first != std::string::npos) server.password.assign(clear, first, clear.find_last_not_of(' ') - first + 1);
  }

  if (server.host.empty()) {
    Messages().Show("Nem állítottál be SMTP szervert!\rEnélkül nem fog menni az UL küldés!"_w, MessageKind::Error);
    return;
  }
  // The port is checked here, after the handler's fallback, so the cast below stays within
  // uint16_t.
  if (o.SMTPPort < 1 || o.SMTPPort > 65535) {
    Messages().Show("Hibás SMTP port: "_w + std::to_string(o.SMTPPort) + " (1 és 65535 közötti szám lehet)!\r"_w +
                        "Enélkül nem fog menni az UL küldés!"_w,
                    MessageKind::Error);
    return;
  }
  server.port = static_cast<std::uint16_t>(o.SMTPPort);
  if (d.List.empty()) {
    Messages().Show("Üres az EMV file-lista, így nem tudsz küldeni levelet!"_w, MessageKind::Error);
    return;
  }

  SetStatus("Levél létrehozása (EMV fileok beolvasása)"_w, repaint);
  std::vector<std::string> contents;
  for (const auto& path : d.List) {
    // Each file is capped at kEmvFileCap, and the first unreadable or oversized file ends the send
    // before any mail goes out.
    FileRead read = ReadFileAt(path, kEmvFileCap);
    if (!read.ok()) {
      Messages().Show(read.too_large ? TooLargeMessage(read) : "A fájl nem olvasható: "_w + path, MessageKind::Error);
      return;
    }
    contents.push_back(std::move(read.bytes));
  }
  mail.message = ComposeOrderMail(sender, cc, JoinOrderFiles(contents), std::time(nullptr));

  SetStatus("Levél küldésének kezdete..."_w, repaint);
  // Chosen here, on the window's thread; the first send loads the module.
  MailTransport& transport = Mailer();
  MailResult result;
  {
    // The worker sees only this call's own server, mail and result, which
    // outlive it: the thread is joined before they go.
    struct Running {
      bool& flag;
      explicit Running(bool& f) : flag(f) { flag = true; }
      ~Running() { flag = false; }
    } running(d.Sending);
    std::atomic<bool> finished = false;
    std::jthread worker([&] {
      try {
        result = transport.Send(server, mail);
      } catch (...) {
        result = MailResult{};
        result.fault = MailFault::Other;
      }
      finished.store(true, std::memory_order_release);
    });
    // Without a wait callback, the join below simply blocks until the send ends.
    if (wait) wait([&] { return finished.load(std::memory_order_acquire); });
    worker.join();
  }
  // result is read only after the join, so the worker's write to it is complete.
  if (result.Ok()) {
    SetStatus("Levél küldés vége!"_w, repaint);
    Messages().Show("A levél sikeresen elküldve!"_w, MessageKind::Information);
    return;
  }
  SetStatus("Hiba a küldés közben!"_w, repaint);
  Messages().Show("Hiba történt a levél küldése közben!\r\n\r\n"_w + SendFailureText(result), MessageKind::Error);
}

}  // namespace vorda
