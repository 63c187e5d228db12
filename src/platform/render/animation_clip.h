#pragma once
// Animation clips: keyframed tracks over objects below the animator, and events that call methods
// by name at given times. Scene data of a clip:
//   {"length": 1, "loop": true,
//    "tracks": [{"path": "Arm", "property": "rotation", "keys": [[0, 10], [0.5, -10], [1, 10]]}],
//    "events": [{"time": 1, "method": "OnAwake"}]}
// Keys are [time, value...]: position [t, x, y] or [t, x, y, z], rotation [t, degrees about the
// view axis], scale [t, x, y] or [t, x, y, z], color [t, r, g, b, a] or [t, "#RRGGBB(AA)"],
// sprite [t, "sprites/a.svg"], active [t, true]. Numbers are interpolated linearly between keys;
// sprites and active flags hold until the next key.
#include "platform/core/registry.h"
#include "platform/render/sprite.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace rd {

class Object;

enum class TrackProperty { Position, Rotation, Scale, Color, Sprite, Active };

template <>
struct EnumNames<TrackProperty> {
  static const std::vector<std::string>& names() {
    static const std::vector<std::string> n{"position", "rotation", "scale", "color", "sprite", "active"};
    return n;
  }
};

struct AnimationTrack {
  std::string path;  // the target below the animator's object ("" is that object itself)
  TrackProperty property = TrackProperty::Position;
  std::vector<float> times;        // ascending, seconds
  std::vector<glm::vec4> values;   // numbers of each key (unused components 0)
  std::vector<SpritePtr> sprites;  // sprite tracks only
  bool keepZ = true;               // position keys gave x and y only

  // Writes the track's value at `time` into `target`.
  void apply(Object& target, float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string method;  // a registered method of a behaviour on the animator's object
  MethodArg arg;       // its one argument, if it takes one
};

struct AnimationClip {
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  static void describe(RecordBuilder<AnimationClip>& r);
};

template <>
struct Codec<AnimationTrack> {
  static void read(const Json& j, AnimationTrack& v, LoadContext& ctx);
  static Json write(const AnimationTrack& v, const WriteContext& w);
};

template <>
struct Codec<AnimationEvent> {
  static void read(const Json& j, AnimationEvent& v, LoadContext& ctx);
  static Json write(const AnimationEvent& v, const WriteContext& w);
};

}  // namespace rd
