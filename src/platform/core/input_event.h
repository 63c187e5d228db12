#pragma once
// One scripted input event of a headless run, and the parser of input files.
#include <optional>
#include <string>
#include <vector>

namespace rd {

struct InputEvent {
  enum class Kind { Down, Move, Up, RightDown, RightUp, Key, Button, Click, Quit };
  double time = 0;  // unscaled seconds since the run began
  Kind kind = Kind::Down;
  float x = 0, y = 0;  // pixels from the window's top-left
  int finger = -1;     // down/move/up: a finger id (0 and up) for a touch, -1 for the mouse
  std::string name;    // key, virtual button, or UI path for a click
  bool pressed = false;  // key and button: down (true) or up
};

// Parses an input file; on a malformed line sets `error` ("input.txt:3: ...") and returns nothing.
std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, const std::string& file,
                                                        std::string& error);

// Key names the input file and the game use.
const std::vector<std::string>& inputKeyNames();

}  // namespace rd
