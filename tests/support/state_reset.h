#pragma once
// Puts every subsystem's shared state back to program start, for a test fixture.
// What a test installs in place of a platform service (message boxes, desktop,
// mail transport, canvas, picture store, rich-text view) it takes back itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace vorda::testing {

// Every state struct of the program, of every subsystem: a state struct added
// anywhere gets its Reset call here.
void ResetAllState();

// A fixture that starts every test from a fresh program state.
class FreshState : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
};

// The same, with the message boxes recorded in `boxes` instead of shown.
class FreshStateWithBoxes : public FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    InstallMessageBoxes(&boxes);
  }
  void TearDown() override {
    InstallMessageBoxes(nullptr);
    FreshState::TearDown();
  }
  // The texts of the boxes shown so far, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes.shown) out.push_back(b.text);
    return out;
  }
  RecordingMessageBoxes boxes;
};

}  // namespace vorda::testing
