#pragma once
// The infinite mode's score label: shows the stored infinite-mode score when the screen opens.
#include "platform/core/registry.h"

namespace rd {

class UiText;

class Stats : public Behaviour {
public:
  static void describe(TypeBuilder<Stats>& t);

  Ref<UiText> InfiniteScore;

  void start() override;
};

}  // namespace rd
