#include "platform/render/drawable.h"

namespace rd {
namespace {

std::vector<Drawable*>& live() {
  static std::vector<Drawable*> list;
  return list;
}

std::uint64_t nextSequence() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace

Drawable::Drawable() : sequence_(nextSequence()), slot_(live().size()) { live().push_back(this); }

Drawable::~Drawable() {
  // Swap-and-pop keeps removal cheap when a whole scene goes.
  auto& list = live();
  Drawable* last = list.back();
  list[slot_] = last;
  last->slot_ = slot_;
  list.pop_back();
}

const std::vector<Drawable*>& Drawable::all() { return live(); }

}  // namespace rd
