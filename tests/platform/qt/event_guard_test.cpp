#include "platform/qt/event_guard.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/message_box.h"
#include "platform/win1250.h"
#include "support/qt/modal_dialog.h"
#include "support/state_reset.h"

namespace vorda {
namespace {

class EventGuardTest : public testing::FreshStateWithBoxes {};

// The error that stops an event is shown in the same box as what the event
// said before it.
TEST_F(EventGuardTest, TheErrorOfAFailedEventJoinsItsBox) {
  GuardEvent([] {
    Messages().Show("A sorbanálló rész hibás!"_w, MessageKind::Warning);
    throw std::runtime_error("the disk is gone");
  });
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "A sorbanálló rész hibás!\r\rthe disk is gone"_w);
  EXPECT_EQ(boxes.shown[0].kind, MessageKind::Error);
}

// An event that the work itself sets off (a control changed from code) is part
// of it: one box at the end.
TEST_F(EventGuardTest, AnEventRaisedByTheWorkItselfAddsToItsBox) {
  GuardEvent([this] {
    Messages().Show("elso", MessageKind::Information);
    GuardEvent([] { Messages().Show("masodik", MessageKind::Error); });
    EXPECT_TRUE(boxes.shown.empty());
  });
  EXPECT_EQ(Texts(), std::vector<std::string>{"elso\r\rmasodik"});
}

// An event delivered while the work waits in a modal dialog shows its own box
// at once, not when the outer work ends; the outer one still gets its own.
TEST_F(EventGuardTest, AnEventInsideAModalDialogShowsItsOwnBox) {
  std::vector<std::string> while_up;
  testing::WhenModalIsUp<QDialog>([&](QDialog& dialog) {
    GuardEvent([] { Messages().Show("belso", MessageKind::Error); });
    while_up = Texts();
    dialog.reject();
  });
  GuardEvent([] {
    Messages().Show("kulso", MessageKind::Information);
    QDialog dialog;
    dialog.exec();
    Messages().Show("kulso utana", MessageKind::Information);
  });
  EXPECT_EQ(while_up, std::vector<std::string>{"belso"});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"belso", "kulso\r\rkulso utana"}));
}

}  // namespace
}  // namespace vorda
