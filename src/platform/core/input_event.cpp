/*
 * Turns an input script into a list of events in time order. Each line loses its comment, is split
 * into words and must then match the form its verb asks for. The first malformed line fills
 * `error` and ends the parse, so a caller gets the full list or nothing. Key names are checked
 * against the same list that inputKeyNames hands out.
 */
#include "platform/core/input_event.h"

#include "platform/services/log_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace rd {

const std::vector<std::string>& inputKeyNames() {
  static const std::vector<std::string> names = {"A", "D", "E", "F", "G", "S", "W", "R", "Space", "Escape",
                                                 "Left", "Right", "Up", "Down", "LeftControl", "Return"};
  return names;
}

std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, const std::string& file,
                                                        std::string& error) {
  std::vector<InputEvent> events;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  // Returns nullopt so that a check can end the parse with `return bad(...)`. It captures lineNo
  // by reference, so the message carries the current line, counted from 1.
  auto bad = [&](const std::string& why) {
    // The line's words come from the file: shown escaped, never as raw bytes.
    error = file + ":" + std::to_string(lineNo) + ": " + printableForLog(why);
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // '#' opens a comment at the start of a word; "Panel#2" in a path is a name.
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
        line.resize(i);
        break;
      }
    std::istringstream ls(line);
    std::string timeWord, verb;
    if (!(ls >> timeWord)) continue;  // blank or comment
    InputEvent e;
    try {
      // stod stops at the first character it cannot use, so "1.5s" gives 1.5 with 3 of 4
      // characters used and is refused. It accepts "inf" and "nan", hence isfinite, and throws
      // when there is no number or it is out of range.
      size_t used = 0;
      e.time = std::stod(timeWord, &used);
      if (used != timeWord.size() || !std::isfinite(e.time) || e.time < 0) return bad("bad time '" + timeWord + "'");
    } catch (...) {
      return bad("bad time '" + timeWord + "'");
    }
    if (!(ls >> verb)) return bad("missing event after the time");
    auto readXY = [&]() { return static_cast<bool>(ls >> e.x >> e.y) && std::isfinite(e.x) && std::isfinite(e.y); };
    if (verb == "down" || verb == "move" || verb == "up" || verb == "rdown" || verb == "rup") {
      e.kind = verb == "down" ? InputEvent::Kind::Down
               : verb == "move" ? InputEvent::Kind::Move
               : verb == "up" ? InputEvent::Kind::Up
               : verb == "rdown" ? InputEvent::Kind::RightDown
                                 : InputEvent::Kind::RightUp;
      if (!readXY()) return bad(verb + " needs X Y in pixels");
      // An optional finger id makes it a touch: "2.0 down 100 200 1" is the second finger.
      const bool touchVerb = verb == "down" || verb == "move" || verb == "up";
      // Without an id this read fails and leaves the stream failed, so the check for extra words
      // below finds nothing either. For rdown and rup no id is read, and a third word is refused
      // there.
      if (std::string id; touchVerb && ls >> id) {
        try {
          size_t used = 0;
          const int finger = std::stoi(id, &used);
          if (used != id.size() || finger < 0 || finger > 9) return bad("finger id '" + id + "' is not 0 to 9");
          e.finger = finger;
        } catch (...) {
          return bad("finger id '" + id + "' is not 0 to 9");
        }
      }
    } else if (verb == "key" || verb == "button") {
      std::string state;
      e.kind = verb == "key" ? InputEvent::Kind::Key : InputEvent::Kind::Button;
      if (!(ls >> e.name >> state) || (state != "down" && state != "up"))
        return bad(verb + " needs NAME down|up");
      // Only keys have a fixed list; a button passes with whatever name it has.
      if (e.kind == InputEvent::Kind::Key) {
        const auto& keys = inputKeyNames();
        if (std::find(keys.begin(), keys.end(), e.name) == keys.end()) return bad("unknown key '" + e.name + "'");
      }
      e.pressed = state == "down";
    } else if (verb == "click") {
      e.kind = InputEvent::Kind::Click;
      if (!(ls >> e.name)) return bad("click needs a UI object path");
    } else if (verb == "quit") {
      e.kind = InputEvent::Kind::Quit;
    } else {
      return bad("unknown event '" + verb + "'");
    }
    std::string extra;
    if (ls >> extra) return bad("unexpected '" + extra + "'");
    events.push_back(e);
  }
  // Lines may stand in any time order. The sort must be stable: a down and an up both at 2.0 keep
  // their file order.
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return events;
}

}  // namespace rd
