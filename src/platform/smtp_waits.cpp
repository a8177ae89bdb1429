#include "platform/smtp_waits.h"

namespace vorda {

void SmtpWaitWatch::Heard(long now_ms, const SmtpExchange& exchange) {
  // Whatever the server said came over a connection that stands, and over TLS
  // from the first byte only once the handshake was made.
  if (exchange.AnyReply()) {
    tcp_connected_ = true;
    if (implicit_tls_) tls_done_ = true;
  }
  if (exchange.AwaitingTls()) {
    if (!starttls_from_) starttls_from_ = now_ms;
  } else if (starttls_from_) {
    // The next command goes out over the encrypted line.
    tls_done_ = true;
  }
}

std::optional<MailWait> SmtpWaitWatch::Overdue(long now_ms, bool tcp_connected, bool tls_done) {
  if (tcp_connected) tcp_connected_ = true;
  if (tls_done) tls_done_ = true;
  if (!tcp_connected_) return now_ms >= limits_.connect_ms ? std::optional(MailWait::Connect) : std::nullopt;
  if (tls_done_) return std::nullopt;
  if (implicit_tls_)
    return now_ms >= limits_.connect_ms ? std::optional(MailWait::TlsHandshake) : std::nullopt;
  if (starttls_from_ && now_ms - *starttls_from_ >= limits_.connect_ms) return MailWait::TlsHandshake;
  return std::nullopt;
}

MailWait SmtpWaitWatch::TimedOut(long now_ms, const SmtpExchange& exchange) const {
  // The send's timer started after ours: when it says the total ran out, ours
  // has reached it too. Short of that only a reply's limit can have run out.
  if (now_ms >= limits_.total_ms) return MailWait::Total;
  return exchange.AnyReply() ? MailWait::Reply : MailWait::Greeting;
}

long SmtpWaitWatch::LimitMs(MailWait wait) const {
  switch (wait) {
    case MailWait::Connect:
    case MailWait::TlsHandshake:
      return limits_.connect_ms;
    case MailWait::Greeting:
    case MailWait::Reply:
      return limits_.reply_s * 1000;
    case MailWait::Total:
      break;
  }
  return limits_.total_ms;
}

}  // namespace vorda
