#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "support/state_reset.h"

namespace vorda {
namespace {

class OneBoxPerActionTest : public testing::FreshStateWithBoxes {};

TEST_F(OneBoxPerActionTest, MessagesOfOneActionAreOneBoxOfTheGravestKind) {
  {
    const OneBoxPerAction action;
    Messages().Show("a", MessageKind::Information);
    Messages().Show("b", MessageKind::Error);
    Messages().Show("a", MessageKind::Warning);  // the same text once
    EXPECT_TRUE(boxes.shown.empty());
  }
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "a\r\rb");
  EXPECT_EQ(boxes.shown[0].kind, MessageKind::Error);
}

// Nested actions: by the event-loop level of the inner one (1 is the
// window's own loop, 2 a modal loop inside it).
TEST_F(OneBoxPerActionTest, AnActionInsideAModalLoopGathersOnItsOwn) {
  const struct {
    int outer_level, inner_level;
    std::vector<std::string> after_inner, after_outer;
  } cases[] = {
      // A call of the action itself, at its level or from plain code: one box.
      {1, 1, {}, {"kulso\r\rbelso"}},
      {1, 0, {}, {"kulso\r\rbelso"}},
      // An event inside the action's modal loop: its box at once.
      {1, 2, {"belso"}, {"belso", "kulso"}},
      {0, 3, {"belso"}, {"belso", "kulso"}},
  };
  for (const auto& c : cases) {
    boxes.shown.clear();
    {
      const OneBoxPerAction outer(c.outer_level);
      Messages().Show("kulso", MessageKind::Information);
      {
        const OneBoxPerAction inner(c.inner_level);
        Messages().Show("belso", MessageKind::Information);
        {
          const OneBoxPerAction called(c.inner_level);  // a call inside the inner one joins it
        }
        EXPECT_TRUE(boxes.shown.empty()) << c.outer_level << " " << c.inner_level;
      }
      EXPECT_EQ(Texts(), c.after_inner) << c.outer_level << " " << c.inner_level;
    }
    EXPECT_EQ(Texts(), c.after_outer) << c.outer_level << " " << c.inner_level;
  }
}

// After the inner gathering ends, the outer one gathers again.
TEST_F(OneBoxPerActionTest, TheOuterActionGoesOnGatheringAfterTheInnerOne) {
  {
    const OneBoxPerAction outer(1);
    { const OneBoxPerAction inner(2); }
    Messages().Show("a", MessageKind::Information);
    Messages().Show("b", MessageKind::Warning);
    EXPECT_TRUE(boxes.shown.empty());
  }
  EXPECT_EQ(Texts(), std::vector<std::string>{"a\r\rb"});
  // And nothing is left open: a message now is shown at once.
  Messages().Show("c", MessageKind::Information);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a\r\rb", "c"}));
}

// A question shows what was gathered first, then asks in a box of its own; what
// comes after it is gathered again.
TEST_F(OneBoxPerActionTest, AQuestionShowsTheGatheredMessagesFirst) {
  boxes.choice = 1;
  {
    const OneBoxPerAction action(1);
    Messages().Show("a", MessageKind::Warning);
    EXPECT_EQ(Messages().Ask("kerdes", {"&Igen", "&Nem"}, MessageKind::Information), 1u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "kerdes"}));
    Messages().Show("b", MessageKind::Information);
    EXPECT_EQ(boxes.shown.size(), 2u);
  }
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "kerdes", "b"}));
}

}  // namespace
}  // namespace vorda
