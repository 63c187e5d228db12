/*
 * Turns a queue of device changes into the state that a frame's queries read. beginFrame advances
 * frame_, applies queued changes through apply and then moves the smoothed axes. A press or
 * release stamps its Switch with frame_, so "went down this frame" is a comparison of numbers and
 * needs no clearing. Channels claimed in changedThisFrame_ limit queued changes to one per button,
 * key or finger in a frame, and setButton bypasses both the queue and that limit.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/input_event.h"
#include "platform/core/log.h"

namespace rd {

namespace {

constexpr std::string_view kHorizontal = "Horizontal";
constexpr std::string_view kVertical = "Vertical";

bool isKeyName(std::string_view key) {
  const auto& names = inputKeyNames();
  return std::find(names.begin(), names.end(), key) != names.end();
}

// The prefixes keep pointer 0, finger 0 and the keys apart in the one list of claimed channels.
std::string pointerChannel(int button) { return "pointer" + std::to_string(button); }
std::string fingerChannel(int id) { return "finger" + std::to_string(id); }

}  // namespace

// Stamps start at -1 and frame_ at 0, so an untouched button does not read as pressed. The range
// check comes first and keeps a bad index out of the array.
bool Input::pointerDown(int button) const {
  return button >= 0 && button < kPointerButtons && pointers_[button].downFrame == frame_;
}
bool Input::pointerHeld(int button) const { return button >= 0 && button < kPointerButtons && pointers_[button].held; }
bool Input::pointerUp(int button) const {
  return button >= 0 && button < kPointerButtons && pointers_[button].upFrame == frame_;
}

// The result is not null: an unknown name, or a key not pressed so far, gives a shared idle
// switch. Queries therefore add nothing to keys_.
const Input::Switch* Input::knownKey(std::string_view key) const {
  static const Switch idle;
  if (!isKeyName(key)) {
    warnOnce("unknown key '" + std::string(key) + "'");
    return &idle;
  }
  auto it = keys_.find(key);
  return it == keys_.end() ? &idle : &it->second;
}

bool Input::keyDown(std::string_view key) const { return knownKey(key)->downFrame == frame_; }
bool Input::keyHeld(std::string_view key) const { return knownKey(key)->held; }
bool Input::keyUp(std::string_view key) const { return knownKey(key)->upFrame == frame_; }

float Input::axisRaw(std::string_view axis) const {
  // Two keys for one direction count once, and opposite directions cancel: D and Right with A give
  // 1 - 1 = 0.
  auto either = [this](std::string_view a, std::string_view b) { return keyHeld(a) || keyHeld(b); };
  if (axis == kHorizontal) return (either("D", "Right") ? 1.0f : 0.0f) - (either("A", "Left") ? 1.0f : 0.0f);
  if (axis == kVertical) return (either("W", "Up") ? 1.0f : 0.0f) - (either("S", "Down") ? 1.0f : 0.0f);
  warnOnce("unknown axis '" + std::string(axis) + "'");
  return 0;
}

float Input::axis(std::string_view axis) const {
  if (axis == kHorizontal) return horizontal_;
  if (axis == kVertical) return vertical_;
  warnOnce("unknown axis '" + std::string(axis) + "'");
  return 0;
}

// Virtual buttons have no fixed list of names, so one that was not pressed yet reads as up without
// a warning.
bool Input::buttonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.downFrame == frame_;
}
bool Input::buttonHeld(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}
bool Input::buttonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.upFrame == frame_;
}

void Input::queue(InputChange change) { queue_.push_back(std::move(change)); }

void Input::queue(const InputEvent& e) {
  using K = InputEvent::Kind;
  InputChange c;
  c.position = {e.x, e.y};
  switch (e.kind) {
    case K::Down:
      // A negative finger marks the mouse: finger -1 becomes PointerDown with index 0, finger 2
      // becomes FingerDown with index 2.
      c = {e.finger < 0 ? InputChange::Kind::PointerDown : InputChange::Kind::FingerDown, std::max(e.finger, 0), c.position};
      break;
    case K::Up:
      c = {e.finger < 0 ? InputChange::Kind::PointerUp : InputChange::Kind::FingerUp, std::max(e.finger, 0), c.position};
      break;
    case K::Move:
      c = {e.finger < 0 ? InputChange::Kind::PointerMove : InputChange::Kind::FingerMove, std::max(e.finger, 0), c.position};
      break;
    case K::RightDown: c = {InputChange::Kind::PointerDown, 1, c.position}; break;
    case K::RightUp: c = {InputChange::Kind::PointerUp, 1, c.position}; break;
    case K::Key: c = {InputChange::Kind::Key, 0, {}, e.name, e.pressed}; break;
    case K::Button: c = {InputChange::Kind::Button, 0, {}, e.name, e.pressed}; break;
    case K::Click:
    case K::Quit: return;
  }
  queue(std::move(c));
}

void Input::beginFrame(float unscaledDt) {
  // The number moves on before changes are applied, so that their stamps match the queries made
  // during this frame.
  ++frame_;
  changedThisFrame_.clear();
  // Saved before the queue is applied, so pointerDelta covers the moves that arrive with this
  // frame.
  pointerAtFrameStart_ = pointer_;
  scroll_ = {0, 0};
  // A lifted finger stays listed as Ended for one whole frame and is removed here at the start of
  // the next.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  // Applying stops at the first refused change and what follows waits too, which keeps the order.
  // With D down, D up, A down queued, this frame takes D down and the next takes the other two.
  size_t applied = 0;
  while (applied < queue_.size() && apply(queue_[applied])) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
  // The axes come after the changes, so a key that went down just now already moves them.
  stepAxis(horizontal_, axisRaw(kHorizontal), unscaledDt);
  stepAxis(vertical_, axisRaw(kVertical), unscaledDt);
}

bool Input::taken(const std::string& channel) const {
  return std::find(changedThisFrame_.begin(), changedThisFrame_.end(), channel) != changedThisFrame_.end();
}

// All or nothing: the channels are checked before the first is recorded, so a refused change
// leaves no claim behind.
bool Input::claim(std::initializer_list<std::string> channels) {
  for (const std::string& c : channels)
    if (taken(c)) return false;
  changedThisFrame_.insert(changedThisFrame_.end(), channels.begin(), channels.end());
  return true;
}

// Returns false just for a change whose channel is taken. Moves and wheel turns claim nothing, so
// several of them can add up within a frame.
bool Input::apply(const InputChange& c) {
  using K = InputChange::Kind;
  switch (c.kind) {
    case K::PointerMove:
      pointer_ = c.position;
      return true;
    case K::PointerDown:
    case K::PointerUp:
      if (c.index < 0 || c.index >= kPointerButtons) return true;  // other mouse buttons mean nothing here
      if (!claim({pointerChannel(c.index)})) return false;
      pointer_ = c.position;
      pointerButton(c.index, c.kind == K::PointerDown, c.position);
      return true;
    case K::Key:
      if (!claim({"key " + c.name})) return false;
      press(keys_[c.name], c.pressed);
      return true;
    case K::Button:
      if (!claim({"button " + c.name})) return false;
      press(buttons_[c.name], c.pressed);
      return true;
    case K::FingerDown:
      // A finger may drive the primary pointer, so it claims that channel as well. Two fingers
      // landing together therefore appear in successive frames.
      if (!claim({fingerChannel(c.index), pointerChannel(0)})) return false;
      fingerDown(c.index, c.position);
      return true;
    case K::FingerMove:
      fingerMove(c.index, c.position);
      return true;
    case K::FingerUp:
      if (!claim({fingerChannel(c.index), pointerChannel(0)})) return false;
      fingerUp(c.index, c.position);
      return true;
    case K::Wheel:
      scroll_ += c.position;
      return true;
  }
  return true;
}

void Input::press(Switch& s, bool held) {
  // Repeating the present state must not renew the stamp, or a held key would read as newly
  // pressed.
  if (s.held == held) return;
  s.held = held;
  (held ? s.downFrame : s.upFrame) = frame_;
}

// A press taken by the filter leaves the switch untouched and sets filteredPress_, which makes the
// matching release vanish too. Without the flag, later code could not tell that the primary
// pointer is in use.
void Input::pointerButton(int button, bool held, Vec2 at) {
  if (button == 0 && held && pressFilter_ && pressFilter_(at)) {
    filteredPress_ = true;
    return;
  }
  if (button == 0 && !held && filteredPress_) {
    filteredPress_ = false;
    return;
  }
  press(pointers_[button], held);
}

// The pointer leads into touches_ and is good until that vector grows or loses an element.
Touch* Input::findTouch(int id) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::fingerDown(int id, Vec2 at) {
  if (findTouch(id)) return;
  Touch t{id, TouchPhase::Began, at, {0, 0}, false};
  // The first finger on the glass is the primary pointer until it lifts; a held mouse keeps it.
  bool primaryTaken = std::any_of(touches_.begin(), touches_.end(), [](const Touch& x) { return x.primary; });
  // A filtered press does not show in held, so it needs its own test. Fingers already down do not
  // inherit the primary role when the primary one lifts.
  if (!primaryTaken && !pointers_[0].held && !filteredPress_) {
    t.primary = true;
    pointer_ = at;
    pointerButton(0, true, at);
  }
  touches_.push_back(t);
}

void Input::fingerMove(int id, Vec2 at) {
  Touch* t = findTouch(id);
  if (!t) return;
  // Moves within a frame add up: from x 10 to 14 and then 20 gives 4 + 6 = 10.
  t->deltaPosition += at - t->position;
  t->position = at;
  // A finger that lands and moves in the same frame still reads as Began, so its start is not
  // missed.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  if (t->primary) pointer_ = at;
}

void Input::fingerUp(int id, Vec2 at) {
  Touch* t = findTouch(id);
  if (!t) return;
  // Brings position and delta up to the lifting point first; the phase it sets is then overwritten
  // with Ended.
  fingerMove(id, at);
  t->phase = TouchPhase::Ended;
  if (!t->primary) return;
  pointer_ = at;
  pointerButton(0, false, at);
}

// Takes effect at once with the current frame's stamp. Pressing and releasing within one frame
// leaves both buttonDown and buttonUp true.
void Input::setButton(std::string_view name, bool held) {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Switch{}).first;
  press(it->second, held);
}

// The releases go through the queue, so readers see ordinary up events from the next beginFrame
// on. Fingers share the primary channel and so lift one per frame.
void Input::releaseAll() {
  using K = InputChange::Kind;
  bool fingerHoldsPrimary = false;
  for (const Touch& t : touches_) {
    queue({K::FingerUp, t.fingerId, t.position});
    fingerHoldsPrimary = fingerHoldsPrimary || t.primary;
  }
  for (int b = 0; b < kPointerButtons; ++b) {
    // A filtered press counts as held here, so that its release clears filteredPress_. If a finger
    // holds the primary pointer, its own FingerUp already lets go of it.
    bool held = pointers_[b].held || (b == 0 && filteredPress_);
    if (held && !(b == 0 && fingerHoldsPrimary)) queue({K::PointerUp, b, pointer_});
  }
  for (auto& [name, s] : keys_)
    if (s.held) queue({K::Key, 0, {}, name, false});
  for (auto& [name, s] : buttons_)
    if (s.held) queue({K::Button, 0, {}, name, false});
}

void Input::stepAxis(float& value, float raw, float dt) const {
  // Reversing drops through zero at once, as players expect of a keyboard axis.
  if (raw != 0 && value != 0 && (raw > 0) != (value > 0)) value = 0;
  // At 1/60 s the step is 0.05. From 0.6 with raw -1, the value falls to 0 and then moves to -0.05
  // in the same call. A negative dt gives no movement.
  float step = kAxisSpeed * std::max(dt, 0.0f);
  // The tolerance absorbs rounding: twenty steps of 1/60 s at 3 units per second make exactly 1.
  if (std::abs(raw - value) <= step + 1e-5f) value = raw;
  else value += raw > value ? step : -step;
}

void Input::warnOnce(const std::string& what) const {
  // insert reports true just for a new text, so a query repeated each frame logs a single line.
  if (warned_.insert(what).second) logLine("Input: " + what);
}

}  // namespace rd
