#include "platform/message_box.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vorda {

namespace {

RecordingMessageBoxes g_default;
MessageBoxes* g_boxes = nullptr;

MessageBoxes& Installed() { return g_boxes ? *g_boxes : g_default; }

// Stands in front of the installed boxes while an action runs.
class Gathering : public MessageBoxes {
 public:
  void Show(std::string_view text, MessageKind kind) override {
    if (std::find(texts_.begin(), texts_.end(), text) == texts_.end()) texts_.emplace_back(text);
    kind_ = std::max(kind_, kind);
  }
  bool AskYesNo(std::string_view text) override {
    Flush();
    return Installed().AskYesNo(text);
  }
  std::size_t Ask(std::string_view text, const std::vector<std::string>& answers, MessageKind kind) override {
    Flush();
    return Installed().Ask(text, answers, kind);
  }
  void Flush() {
    if (texts_.empty()) return;
    std::string text;
    for (const std::string& t : texts_) text += (text.empty() ? "" : "\r\r") + t;
    const MessageKind kind = kind_;
    Clear();
    Installed().Show(text, kind);
  }
  void Clear() {
    texts_.clear();
    kind_ = MessageKind::Information;
  }
  int level = 0;  // the event-loop level of the action that opened it
  int depth = 0;  // how many OneBoxPerAction stand on it

 private:
  std::vector<std::string> texts_;
  MessageKind kind_ = MessageKind::Information;
};

// The open gatherings, innermost last: one per modal loop an action runs
// inside, so a handful at most. Fixed, so that opening one never allocates
// (an event's guard opens one before anything could be caught).
std::array<Gathering, 8> g_gatherings;
std::size_t g_open = 0;

}  // namespace

MessageBoxes& Messages() { return g_open > 0 ? static_cast<MessageBoxes&>(g_gatherings[g_open - 1]) : Installed(); }

void InstallMessageBoxes(MessageBoxes* boxes) { g_boxes = boxes; }

OneBoxPerAction::OneBoxPerAction(int loop_level) noexcept {
  if (g_open == 0 || (loop_level > g_gatherings[g_open - 1].level && g_open < g_gatherings.size())) {
    Gathering& opened = g_gatherings[g_open++];
    opened.level = loop_level;
    opened.depth = 1;
  } else {
    ++g_gatherings[g_open - 1].depth;
  }
}

OneBoxPerAction::~OneBoxPerAction() {
  Gathering& top = g_gatherings[g_open - 1];
  if (--top.depth > 0) return;
  // Closed before its box is shown: an event while the box is up belongs to
  // no action of this gathering.
  --g_open;
  try {
    top.Flush();
  } catch (...) {
    top.Clear();
    std::fputs("vorda40: a message could not be shown\n", stderr);
  }
}

}  // namespace vorda
