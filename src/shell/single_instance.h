#pragma once
// The rule of the game's long-lived objects (the carrier, the ads facade): the first one created
// becomes the instance and survives every scene load; a later copy, authored into another scene,
// removes its object at once.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace rd {

// Called from awake. Returns false when `self` is a copy and its object is on its way out.
template <class T>
bool claimSingleInstance(T& self, Ref<T>& instance) {
  if (instance && instance.get() != &self) {
    self.scene().destroy(&self.object());
    return false;
  }
  instance = &self;
  self.scene().dontDestroyOnLoad(&self.object());
  return true;
}

}  // namespace rd
