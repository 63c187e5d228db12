#pragma once
// The small start menu: play the sandbox, rate this app, visit our video channel.
#include "platform/core/registry.h"

namespace rd {

class NewMain : public Behaviour {
public:
  static void describe(TypeBuilder<NewMain>& t);
  void Play();
  void Rate();
  void More();
};

}  // namespace rd
