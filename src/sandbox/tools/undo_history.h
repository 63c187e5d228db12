#pragma once
// The item tools' list of what the player did, newest last, for the undo button: spawns, deletes,
// pins and unpins, at most `depth` of them. A step whose item has gone meanwhile (a car that blew
// up) is passed over.
#include <cstddef>
#include <deque>
#include <optional>

#include "platform/core/handle.h"

namespace rd {

class Object;

struct ToolStep {
  enum class Kind { Spawn, Delete, Freeze, Unfreeze };
  Kind kind = Kind::Spawn;
  Ref<Object> item;
  int index = -1;  // Delete: where the item stood in the manager's list of spawned things; -1: not in it
};

class UndoHistory {
public:
  explicit UndoHistory(std::size_t depth) : depth_(depth > 0 ? depth : 1) {}

  // Adds the newest step; returns the oldest one when it falls off the end.
  std::optional<ToolStep> push(ToolStep step);
  // Takes the newest step whose item is still there; nothing when none is.
  std::optional<ToolStep> pop();
  // Whether an undo would find a step.
  bool canUndo() const;
  std::size_t depth() const { return depth_; }

private:
  std::size_t depth_;
  std::deque<ToolStep> steps_;
};

}  // namespace rd
