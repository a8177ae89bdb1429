#pragma once
// The waits of one SMTP send and their limits: which wait is running, whether
// it has run out, and which one it was when the send was cut short. Times are
// milliseconds since the send began, given by the caller, so the rules can be
// held against a table without a clock.
//
// - Connect: the TCP connection, and for TLS from the first byte the TLS
//   handshake too, within `connect_ms` of the start.
// - TlsHandshake: the TLS handshake, within `connect_ms` of the TCP connection
//   (TLS from the first byte, the same budget as the connection's) or of the
//   server's 220 to STARTTLS.
// - Greeting: the server's first line, within `reply_s` of the connection.
// - Reply: each later reply, within `reply_s` of its command.
// - Total: the whole send, within `total_ms`.
#include <optional>

#include "platform/smtp_reply.h"

namespace vorda {

enum class MailWait { Connect, TlsHandshake, Greeting, Reply, Total };

struct MailWaitLimits {
  long connect_ms = 15000;
  long reply_s = 60;
  long total_ms = 120000;
};

class SmtpWaitWatch {
 public:
  SmtpWaitWatch(MailWaitLimits limits, bool implicit_tls) : limits_(limits), implicit_tls_(implicit_tls) {}

  // After every line that went out or came in.
  void Heard(long now_ms, const SmtpExchange& exchange);
  // On every tick while the send runs: the wait that has run out and is the
  // watch's own to enforce (Connect or TlsHandshake), or none. `tcp_connected`
  // and `tls_done` as the connection stands now.
  std::optional<MailWait> Overdue(long now_ms, bool tcp_connected, bool tls_done);
  // The send's own timer went off (the reply limit or the total one): which
  // wait it was.
  MailWait TimedOut(long now_ms, const SmtpExchange& exchange) const;
  // The limit of `wait`, in milliseconds.
  long LimitMs(MailWait wait) const;

 private:
  MailWaitLimits limits_;
  bool implicit_tls_;
  bool tcp_connected_ = false;
  bool tls_done_ = false;
  std::optional<long> starttls_from_;  // when the server said 220 to STARTTLS
};

}  // namespace vorda
