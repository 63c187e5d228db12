#pragma once
// Generation-checked handles: a Ref to an object or component reads as missing once the thing
// it names has been destroyed, so nothing keeps a dangling pointer across frames.
#include <cstdint>
#include <vector>

namespace rd {

class Handled;

class HandleTable {
public:
  static uint32_t acquire(Handled* owner);
  static void release(uint32_t index);
  static Handled* lookup(uint32_t index, uint32_t generation);
  static uint32_t generation(uint32_t index);

private:
  struct Slot {
    Handled* ptr = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& freeList();
};

// Base of everything a Ref can point at.
class Handled {
public:
  Handled() : index_(HandleTable::acquire(this)), generation_(HandleTable::generation(index_)) {}
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  virtual ~Handled() { HandleTable::release(index_); }
  uint32_t handleIndex() const { return index_; }
  uint32_t handleGeneration() const { return generation_; }

private:
  uint32_t index_;
  uint32_t generation_;
};

template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {  // NOLINT: implicit by design, a Ref is how a pointer is kept
    if (p) {
      index_ = p->handleIndex();
      generation_ = p->handleGeneration();
    }
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (!index_) return nullptr;
    return static_cast<T*>(HandleTable::lookup(index_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { index_ = generation_ = 0; }

private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace rd
