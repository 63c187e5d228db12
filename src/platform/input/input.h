#pragma once
// The input of one frame: the primary and secondary pointer, touches, keys by name, the keyboard
// axes "Horizontal" and "Vertical", and virtual buttons that on-screen controls and the headless
// input file press by name. The input module fills it at the start of every frame; behaviours read
// it through input(). Positions are pixels from the top-left of the screen, y down.
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace rd {

struct InputEvent;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};       // pixels
  Vec2 deltaPosition{0, 0};  // pixels moved since the last frame
  bool primary = false;      // this finger drives the primary pointer
};

// One change of a device, in the order it happened (an SDL event or a line of an input file).
struct InputChange {
  enum class Kind { PointerDown, PointerUp, PointerMove, Key, Button, FingerDown, FingerMove, FingerUp, Wheel };
  InputChange() = default;
  InputChange(Kind k, int i, Vec2 at, std::string n = {}, bool down = false)
      : kind(k), index(i), position(at), name(std::move(n)), pressed(down) {}

  Kind kind = Kind::PointerMove;
  int index = 0;        // pointer button (0 primary, 1 secondary) or finger id
  Vec2 position{0, 0};  // pixels; for Wheel the notches turned (y > 0: away from the player)
  std::string name;     // key or virtual button
  bool pressed = false;
};

class Input {
public:
  static constexpr float kAxisSpeed = 3.0f;  // units per second the smoothed axes move
  static constexpr int kPointerButtons = 2;  // 0 primary, 1 secondary

  // --- pointers: 0 = left mouse button or the first finger, 1 = right mouse button ---
  bool pointerDown(int button = 0) const;  // went down this frame
  bool pointerHeld(int button = 0) const;
  bool pointerUp(int button = 0) const;  // went up this frame
  Vec2 pointerPosition() const { return pointer_; }
  Vec2 pointerDelta() const { return pointer_ - pointerAtFrameStart_; }
  Vec2 scrollDelta() const { return scroll_; }  // wheel notches this frame

  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }

  // --- keys by name: A D E F G S W R Space Escape (the device's back key) Left Right Up Down
  // LeftControl Return ---
  bool keyDown(std::string_view key) const;
  bool keyHeld(std::string_view key) const;
  bool keyUp(std::string_view key) const;

  // --- "Horizontal" (A D, Left Right) and "Vertical" (S W, Down Up) ---
  float axisRaw(std::string_view axis) const;  // -1, 0 or 1
  // Moves toward the raw value at kAxisSpeed per second; drops to 0 at once when reversed.
  float axis(std::string_view axis) const;

  // --- virtual buttons by any name ("Jump", "Brake", "Boom", "Turn", "Fire1") ---
  bool buttonDown(std::string_view name) const;
  bool buttonHeld(std::string_view name) const;
  bool buttonUp(std::string_view name) const;

  // --- feeding ---
  // Applied at the next beginFrame, in order.
  void queue(InputChange change);
  // A scripted event of an input file (pointer, key or button; clicks and quits are not input).
  void queue(const InputEvent& event);
  // Starts a frame: applies the queued changes, then moves the smoothed axes by `unscaledDt`.
  // A pointer button, key, virtual button or finger changes at most once per frame; a second
  // change waits for the next frame, so a press and release that arrive together are both seen.
  void beginFrame(float unscaledDt);
  // Presses or releases a virtual button now (on-screen controls, during the frame).
  void setButton(std::string_view name, bool held);
  // Queues the release of every pointer, finger, key and virtual button held (the app left the
  // foreground).
  void releaseAll();
  // A primary press that `filter` takes (an ad overlay's) reaches nothing else, nor does its release.
  void setPressFilter(std::function<bool(Vec2 pixels)> filter) { pressFilter_ = std::move(filter); }

  long frame() const { return frame_; }

private:
  struct Switch {
    bool held = false;
    long downFrame = -1, upFrame = -1;
  };
  using Switches = std::map<std::string, Switch, std::less<>>;

  // False when the change must wait for the next frame.
  bool apply(const InputChange& c);
  // Marks the channels (a button, key or finger) as changed this frame; false when one already was.
  bool claim(std::initializer_list<std::string> channels);
  bool taken(const std::string& channel) const;
  void press(Switch& s, bool held);
  void pointerButton(int button, bool held, Vec2 at);
  void fingerDown(int id, Vec2 at);
  void fingerMove(int id, Vec2 at);
  void fingerUp(int id, Vec2 at);
  Touch* findTouch(int id);
  void stepAxis(float& value, float raw, float dt) const;
  const Switch* knownKey(std::string_view key) const;
  void warnOnce(const std::string& what) const;

  long frame_ = 0;
  std::vector<InputChange> queue_;
  std::vector<std::string> changedThisFrame_;
  Switch pointers_[kPointerButtons];
  bool filteredPress_ = false;  // the held primary press belongs to the press filter
  Vec2 pointer_{0, 0}, pointerAtFrameStart_{0, 0}, scroll_{0, 0};
  std::vector<Touch> touches_;
  Switches keys_;
  Switches buttons_;
  float horizontal_ = 0, vertical_ = 0;
  std::function<bool(Vec2)> pressFilter_;
  mutable std::set<std::string> warned_;
};

}  // namespace rd
