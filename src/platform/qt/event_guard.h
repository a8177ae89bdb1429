#pragma once
// The one wrapper around every Qt event entry of our windows: an exception that
// the work of an event raises (an input/output error the code does not test, a
// failed allocation) stops that work and is shown in a message box; it never
// crosses into Qt. Each event shows at most one box: what its work says, and
// the error that stopped it, together.
#include <exception>
#include <utility>

#include "platform/message_box.h"

namespace vorda {

// Shows the error of an event that failed; never throws.
void ShowEventError(const char* what) noexcept;

// How deep in event loops the current event is delivered: 1 in the
// application's own loop, one more inside each modal dialog, box or wait.
int EventLoopLevel() noexcept;

template <typename Work>
void GuardEvent(Work&& work) noexcept {
  // Outside the try, so that the error of a failed event joins its box.
  const OneBoxPerAction one_box(EventLoopLevel());
  try {
    std::forward<Work>(work)();
  } catch (const std::exception& e) {
    ShowEventError(e.what());
  } catch (...) {
    ShowEventError(nullptr);
  }
}

}  // namespace vorda
