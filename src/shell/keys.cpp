/*
 * Implements the typed keys on top of the settings store. Overloads of get and put choose the
 * store call from the value's type, so the Key templates need no branches of their own.
 */
#include "shell/keys.h"

#include "platform/services/settings_store.h"

namespace rd::keys {
namespace {

int get(std::string_view key, int fallback) { return settings().getInt(key, fallback); }
float get(std::string_view key, float fallback) { return settings().getFloat(key, fallback); }
std::string get(std::string_view key, const std::string& fallback) {
  return settings().getString(key, fallback);
}

void put(std::string_view key, int value) { settings().setInt(key, value); }
void put(std::string_view key, float value) { settings().setFloat(key, value); }
void put(std::string_view key, const std::string& value) { settings().setString(key, value); }

}  // namespace

template <class T>
T Key<T>::read() const {
  return get(name, fallback);
}

template <class T>
void Key<T>::write(const T& value) const {
  put(name, value);
}

template <class T>
bool Key<T>::present() const {
  return settings().hasKey(name);
}

// Presence decides, not the value: a stored 0 wins over a `kept` of 1.
template <class T>
T Key<T>::readOr(const T& kept) const {
  return present() ? get(name, kept) : kept;
}

template <class T>
T Key<T>::readSeeded() const {
  // Written before the read, so an absent "sliderCam" is stored as 17 and later calls find it
  // present.
  if (!present()) write(fallback);
  return read();
}

// The template bodies are visible only here, so another value type needs its own get and put, a
// line here and an extern line in the header.
template struct Key<int>;
template struct Key<float>;
template struct Key<std::string>;

}  // namespace rd::keys
