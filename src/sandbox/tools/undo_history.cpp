/*
 * Keeps the steps in a deque with the oldest at the front; canUndo applies the same live-item test
 * as pop but removes nothing, so the two agree.
 */
#include "sandbox/tools/undo_history.h"

#include <algorithm>

#include "platform/core/object.h"

namespace rd {

std::optional<ToolStep> UndoHistory::push(ToolStep step) {
  steps_.push_back(std::move(step));
  // With a depth of 2, the third push hands back the first step.
  if (steps_.size() <= depth_) return std::nullopt;
  ToolStep oldest = std::move(steps_.front());
  steps_.pop_front();
  return oldest;
}

std::optional<ToolStep> UndoHistory::pop() {
  while (!steps_.empty()) {
    ToolStep newest = std::move(steps_.back());
    steps_.pop_back();
    if (newest.item) return newest;
  }
  return std::nullopt;
}

bool UndoHistory::canUndo() const {
  return std::any_of(steps_.begin(), steps_.end(), [](const ToolStep& s) { return bool(s.item); });
}

}  // namespace rd
