/*
 * Drives SmtpWaitWatch through scripted sends and checks which wait it reports as overdue or timed
 * out. Each case replays its events in order. A line that went out or came in is given to an
 * SmtpExchange, and then the watch is told through Heard. A tick calls Overdue with the
 * connection's TCP and TLS state at that moment, and only the last tick's answer is compared. The
 * second test checks that TimedOut names a timer by how far the exchange has got, and that LimitMs
 * gives each wait's limit.
 */
#include "platform/smtp_waits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vorda {
namespace {

// One moment of a send: a line that went out ("> ...") or came in ("< ..."),
// or a tick with the connection as it stands.
struct Event {
  // The moment in milliseconds, passed as given to Heard or Overdue, so events must be listed in
  // the order the watch is meant to see them.
  long at_ms;
  std::string line;  // empty for a tick
  // tcp and tls are read only for ticks, as the connection state passed to Overdue.
  bool tcp = false;
  bool tls = false;
};

struct Case {
  const char* what;
  bool implicit_tls;
  std::vector<Event> events;
  std::optional<MailWait> overdue;  // what the last tick reports
};

// connect_ms (15000) bounds both the connection and a TLS handshake. reply_s is in seconds (60 is
// 60000 ms) and bounds the greeting and each reply. total_ms bounds the whole send.
constexpr MailWaitLimits kLimits{.connect_ms = 15000, .reply_s = 60, .total_ms = 120000};

TEST(SmtpWaitWatch, TheConnectionAndItsHandshakeHaveTheirOwnLimit) {
  // Each limit is reached at its own value. With connect_ms 15000, a tick at 14999 is in time and
  // one at 15000 reports Connect. The STARTTLS handshake, timed from the 220 that answers STARTTLS
  // at 51000, is in time at 65999 and overdue at 66000.
  const Case cases[] = {
      {"no connection yet", false, {{14999, ""}}, std::nullopt},
      {"no connection in time", false, {{15000, ""}}, MailWait::Connect},
      {"connected late, still in time", false, {{14000, "", true}, {16000, ""}}, std::nullopt},
      // The greeting is the reply limit's, not the connection's.
      {"slow greeting", false, {{10, "", true}, {50000, ""}}, std::nullopt},
      {"TLS handshake too long", true, {{10, "", true}, {15000, "", true}}, MailWait::TlsHandshake},
      {"TLS from the first byte made", true, {{10, "", true}, {300, "", true, true}, {90000, ""}}, std::nullopt},
      {"a greeting over TLS means the handshake was made", true, {{10, "", true}, {20, "< 220 hi\r\n"}, {90000, ""}},
       std::nullopt},
      // STARTTLS's handshake runs from the server's yes to it.
      {"STARTTLS handshake in time",
       false,
       {{10, "", true}, {20, "< 220 hi\r\n"}, {30, "> EHLO x\r\n"}, {40, "< 250 STARTTLS\r\n"},
        {50000, "> STARTTLS\r\n"}, {51000, "< 220 go ahead\r\n"}, {65999, ""}},
       std::nullopt},
      {"STARTTLS handshake too long",
       false,
       {{10, "", true}, {20, "< 220 hi\r\n"}, {30, "> EHLO x\r\n"}, {40, "< 250 STARTTLS\r\n"},
        {50000, "> STARTTLS\r\n"}, {51000, "< 220 go ahead\r\n"}, {66000, ""}},
       MailWait::TlsHandshake},
      {"STARTTLS refused: no handshake to wait for",
       false,
       {{10, "", true}, {20, "< 220 hi\r\n"}, {30, "> STARTTLS\r\n"}, {40, "< 454 not now\r\n"}, {90000, ""}},
       std::nullopt},
      {"after the STARTTLS handshake the next command goes out",
       false,
       {{10, "", true}, {20, "< 220 hi\r\n"}, {30, "> STARTTLS\r\n"}, {40, "< 220 go ahead\r\n"},
        {900, "> EHLO x\r\n"}, {90000, ""}},
       std::nullopt},
  };
  // A fresh watch and exchange for each case, so no case sees another case's lines.
  for (const auto& c : cases) {
    SmtpWaitWatch watch(kLimits, c.implicit_tls);
    SmtpExchange exchange;
    std::optional<MailWait> last;
    for (const auto& e : c.events) {
      // An empty line is a tick, and its answer replaces `last`, so only the final tick counts.
      if (e.line.empty()) {
        last = watch.Overdue(e.at_ms, e.tcp, e.tls);
        continue;
      }
      // substr(2) drops the "> " or "< " marker and keeps the SMTP line with its CRLF.
      if (e.line[0] == '>') exchange.Sent(e.line.substr(2));
      if (e.line[0] == '<') exchange.Received(e.line.substr(2));
      // Heard comes after the exchange has taken the line, so the watch judges the new state, such
      // as a 220 that follows STARTTLS.
      watch.Heard(e.at_ms, exchange);
    }
    EXPECT_EQ(last, c.overdue) << c.what;
  }
}

TEST(SmtpWaitWatch, ATimerThatWentOffIsNamedWithItsLimit) {
  SmtpWaitWatch watch(kLimits, false);
  SmtpExchange exchange;
  // Before any greeting, a 60000 ms timer is the greeting's wait and a 120000 ms timer is the
  // total's.
  EXPECT_EQ(watch.TimedOut(60000, exchange), MailWait::Greeting);
  EXPECT_EQ(watch.TimedOut(120000, exchange), MailWait::Total);
  exchange.Received("220 hi\r\n");
  exchange.Sent("EHLO x\r\n");
  // Once a greeting has come and a command has gone out, the same 60000 ms timer is named Reply.
  EXPECT_EQ(watch.TimedOut(60000, exchange), MailWait::Reply);
  EXPECT_EQ(watch.TimedOut(120001, exchange), MailWait::Total);
  const std::pair<MailWait, long> limits[] = {{MailWait::Connect, 15000},  {MailWait::TlsHandshake, 15000},
                                              {MailWait::Greeting, 60000}, {MailWait::Reply, 60000},
                                              {MailWait::Total, 120000}};
  // Connect and TlsHandshake share connect_ms; Greeting and Reply share reply_s turned into
  // milliseconds.
  for (const auto& [wait, ms] : limits) EXPECT_EQ(watch.LimitMs(wait), ms);
}

}  // namespace
}  // namespace vorda
