// The undo history: newest first, at most its depth, the oldest step handed back as it falls off,
// and steps whose item has gone passed over.
#include "../interaction/play_fixture.h"
#include "sandbox/tools/undo_history.h"

namespace rd::test {
namespace {

using UndoHistoryTest = PlayTest;

TEST_F(UndoHistoryTest, StepsComeBackNewestFirstAndTheOldestFallOffBeyondTheDepth) {
  std::vector<Object*> items;
  for (int i = 0; i < 7; ++i) items.push_back(make("Item" + std::to_string(i), {0, 0, 0}));
  UndoHistory history(5);
  std::vector<Object*> fellOff;
  for (Object* item : items)
    if (std::optional<ToolStep> old = history.push({ToolStep::Kind::Spawn, item})) fellOff.push_back(old->item.get());
  EXPECT_EQ(fellOff, (std::vector<Object*>{items[0], items[1]}));
  std::vector<Object*> undone;
  while (std::optional<ToolStep> step = history.pop()) undone.push_back(step->item.get());
  EXPECT_EQ(undone, (std::vector<Object*>{items[6], items[5], items[4], items[3], items[2]}));
  EXPECT_FALSE(history.canUndo());
}

TEST_F(UndoHistoryTest, AStepWhoseItemHasGoneIsPassedOver) {
  Object* kept = make("Kept", {0, 0, 0});
  Object* gone = make("Gone", {0, 0, 0});
  UndoHistory history(5);
  history.push({ToolStep::Kind::Freeze, kept});
  history.push({ToolStep::Kind::Delete, gone, 3});
  engine.scene().destroy(gone);
  frame();
  EXPECT_TRUE(history.canUndo());
  std::optional<ToolStep> step = history.pop();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->item.get(), kept);
  EXPECT_EQ(step->kind, ToolStep::Kind::Freeze);
  EXPECT_FALSE(history.pop());
}

}  // namespace
}  // namespace rd::test
