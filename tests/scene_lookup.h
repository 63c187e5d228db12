#pragma once
// Finding what a test needs in the live scene, failing the test (by exception) when it is missing.
#include <stdexcept>
#include <string>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace rd::test {

inline Object& objectAt(Scene& scene, const std::string& path) {
  Object* o = scene.find(path);
  if (!o) throw std::runtime_error("no object at " + path);
  return *o;
}

template <class T>
T& componentAt(Scene& scene, const std::string& path) {
  T* c = objectAt(scene, path).getComponent<T>();
  if (!c) throw std::runtime_error("no such component on " + path);
  return *c;
}

}  // namespace rd::test
