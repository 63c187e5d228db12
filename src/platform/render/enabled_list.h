#pragma once
// The components of one type that are enabled, in the order they were enabled (the cameras and
// full-screen images the render module looks for every frame, without walking the scene).
#include <algorithm>
#include <vector>

namespace rd {

template <class T>
class EnabledList {
public:
  void add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void remove(T* item) { std::erase(items_, item); }
  const std::vector<T*>& items() const { return items_; }

private:
  std::vector<T*> items_;
};

}  // namespace rd
