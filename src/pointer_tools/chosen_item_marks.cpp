/*
 * Shows or hides each mark on every update, pairing it by position with one of the spawner's four
 * flags. Marks past the fourth are hidden; without a spawner all stay as they were.
 */
#include "pointer_tools/chosen_item_marks.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "pointer_tools/spawn_stuff.h"

namespace rd::pointer_tools {

void ChosenItemMarks::describe(TypeBuilder<ChosenItemMarks>& t) {
  t.field("spawner", &ChosenItemMarks::spawner);
  t.field("marks", &ChosenItemMarks::marks);
}

void ChosenItemMarks::update() {
  const SpawnStuff* s = spawner.get();
  if (!s) return;
  const bool chosen[] = {s->bricks, s->concrete, s->gun, s->ak};
  for (size_t i = 0; i < marks.size(); ++i) setShown(marks[i].get(), i < 4 && chosen[i]);
}

}  // namespace rd::pointer_tools
