/*
 * Reads and writes a clip's keyframed tracks and timed events as JSON, and puts a track's value at
 * a given time onto an object. Reading a track turns each key into one entry of parallel arrays,
 * which apply later searches by time and indexes directly. The property has to be read before the
 * keys, since it decides how their values are parsed. Writing works from the same arrays and may
 * give a key in a longer form than it was read in.
 */
#include "platform/render/animation_clip.h"

#include "platform/core/object.h"
#include "platform/render/sprite_codec.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace rd {
namespace {

// How many numbers follow the time in a key of each property (alternatives allowed).
bool numberCountFits(TrackProperty property, size_t count) {
  switch (property) {
    case TrackProperty::Position:
    case TrackProperty::Scale: return count == 2 || count == 3;
    case TrackProperty::Rotation: return count == 1;
    case TrackProperty::Color: return count == 3 || count == 4;
    case TrackProperty::Sprite:
    case TrackProperty::Active: return false;
  }
  return false;
}

// Appends one key to the track. Each accepted key adds one entry to both times and values, and a
// sprite key adds one to sprites as well, so an index found in times is valid in the others.
void readKey(const Json& key, AnimationTrack& v, LoadContext& ctx) {
  if (!key.is_array() || key.size() < 2 || !key[0].is_number()) ctx.fail("a key is [time, value...]");
  float time = key[0].get<float>();
  // An equal time is accepted and makes a jump: with keys at 0, 0.5, 0.5 and 1, time 0.5 already
  // takes the second of the pair.
  if (time < 0 || (!v.times.empty() && time < v.times.back())) ctx.fail("key times must rise from 0");
  v.times.push_back(time);
  Json rest(key.begin() + 1, key.end());
  glm::vec4 value{0, 0, 0, 0};
  if (v.property == TrackProperty::Sprite) {
    if (rest.size() != 1) ctx.fail("a sprite key is [time, \"sprites/name.svg\"]");
    SpritePtr sprite;
    Codec<SpritePtr>::read(rest[0], sprite, ctx);
    v.sprites.push_back(sprite);
  } else if (v.property == TrackProperty::Active) {
    if (rest.size() != 1 || !rest[0].is_boolean()) ctx.fail("an active key is [time, true or false]");
    value.x = rest[0].get<bool>() ? 1.0f : 0.0f;
  } else if (v.property == TrackProperty::Color && rest.size() == 1) {
    Color c;
    Codec<Color>::read(rest[0], c, ctx);
    value = {c.r, c.g, c.b, c.a};
  } else {
    if (!numberCountFits(v.property, rest.size()) ||
        !std::all_of(rest.begin(), rest.end(), [](const Json& n) { return n.is_number(); }))
      ctx.fail("wrong values for a " + Codec<TrackProperty>::write(v.property, {}).get<std::string>() + " key");
    for (size_t i = 0; i < rest.size(); ++i) value[static_cast<int>(i)] = rest[i].get<float>();
    // value starts as zeros, so without these defaults a three-number colour would be fully
    // transparent and a two-number scale would flatten z.
    if (v.property == TrackProperty::Color && rest.size() == 3) value.w = 1;
    if (v.property == TrackProperty::Scale && rest.size() == 2) value.z = 1;
    // This key's time is already stored, so a size above 1 means an earlier key has set keepZ. If
    // the first key was [0, 1, 2], keepZ is true; a later [1, 1, 2, 3] makes hasZ true as well and
    // is rejected.
    if (v.property == TrackProperty::Position) {
      bool hasZ = rest.size() == 3;
      if (v.times.size() > 1 && hasZ == v.keepZ) ctx.fail("position keys give either x, y or x, y, z throughout");
      v.keepZ = !hasZ;
    }
  }
  v.values.push_back(value);
}

}  // namespace

void AnimationClip::describe(RecordBuilder<AnimationClip>& r) {
  r.field("length", &AnimationClip::length);
  r.field("loop", &AnimationClip::loop);
  r.field("tracks", &AnimationClip::tracks);
  r.field("events", &AnimationClip::events);
}

// Holds the first value before the first key and the last value after the last one. For rotation
// keys [0, 10] and [0.5, -10] at time 0.25, next is 1, at is 0 and the fraction is 0.5, which
// gives 10 + (-20) * 0.5 = 0 degrees.
void AnimationTrack::apply(Object& target, float time) const {
  if (times.empty()) return;
  // The last key at or before `time`, and how far towards the next one it is.
  size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  size_t at = next == 0 ? 0 : next - 1;
  glm::vec4 value = values[at];
  if (next > 0 && next < times.size() && times[next] > times[at])
    value += (values[next] - values[at]) * ((time - times[at]) / (times[next] - times[at]));

  switch (property) {
    case TrackProperty::Position: {
      float z = keepZ ? target.localPosition().z : value.z;
      target.setLocalPosition({value.x, value.y, z});
      break;
    }
    // Only the z angle is replaced. It was interpolated as a plain number, so keys of 350 and 10
    // pass through 180 instead of taking the short way round.
    case TrackProperty::Rotation: {
      Vec3 euler = eulerDegrees(target.localRotation());
      euler.z = value.x;
      target.setLocalRotation(fromEulerDegrees(euler));
      break;
    }
    case TrackProperty::Scale: target.setLocalScale({value.x, value.y, value.z}); break;
    case TrackProperty::Color:
      if (auto* sr = target.getComponent<SpriteRenderer>()) sr->color = {value.x, value.y, value.z, value.w};
      break;
    case TrackProperty::Sprite:
      if (auto* sr = target.getComponent<SpriteRenderer>()) sr->sprite = sprites[at];
      break;
    // Tests the key's own value, because the interpolated one would switch from false to true
    // halfway to the next key.
    case TrackProperty::Active: target.setActive(values[at].x > 0.5f); break;
  }
}

void Codec<AnimationTrack>::read(const Json& j, AnimationTrack& v, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("property") || !j.contains("keys"))
    ctx.fail("expected a track {\"path\", \"property\", \"keys\"}");
  v = {};
  std::string outer = ctx.fieldName;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "path" && it.key() != "property" && it.key() != "keys") {
      ctx.fieldName = outer + "." + it.key();
      ctx.fail("unknown field");
    }
  ctx.fieldName = outer + ".path";
  if (j.contains("path")) Codec<std::string>::read(j["path"], v.path, ctx);
  ctx.fieldName = outer + ".property";
  Codec<TrackProperty>::read(j["property"], v.property, ctx);
  ctx.fieldName = outer + ".keys";
  if (!j["keys"].is_array() || j["keys"].empty()) ctx.fail("expected at least one key");
  for (const Json& key : j["keys"]) readKey(key, v, ctx);
  ctx.fieldName = outer;
}

// Scale gets three numbers and color four, whatever form was read, so the scale key [0, 2, 2]
// comes back as [0, 2, 2, 1]. Position follows keepZ, so a track without z still leaves the
// target's z alone when it is read again.
Json Codec<AnimationTrack>::write(const AnimationTrack& v, const WriteContext& w) {
  Json keys = Json::array();
  for (size_t i = 0; i < v.times.size(); ++i) {
    Json key = Json::array({Codec<float>::write(v.times[i], w)});
    const glm::vec4& value = v.values[i];
    switch (v.property) {
      case TrackProperty::Position:
        for (int c = 0; c < (v.keepZ ? 2 : 3); ++c) key.push_back(Codec<float>::write(value[c], w));
        break;
      case TrackProperty::Rotation: key.push_back(Codec<float>::write(value.x, w)); break;
      case TrackProperty::Scale:
        for (int c = 0; c < 3; ++c) key.push_back(Codec<float>::write(value[c], w));
        break;
      case TrackProperty::Color:
        for (int c = 0; c < 4; ++c) key.push_back(Codec<float>::write(value[c], w));
        break;
      case TrackProperty::Sprite: key.push_back(Codec<SpritePtr>::write(v.sprites[i], w)); break;
      case TrackProperty::Active: key.push_back(value.x > 0.5f); break;
    }
    keys.push_back(key);
  }
  return {{"path", v.path}, {"property", Codec<TrackProperty>::write(v.property, w)}, {"keys", keys}};
}

void Codec<AnimationEvent>::read(const Json& j, AnimationEvent& v, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("time") || !j.contains("method"))
    ctx.fail("expected an event {\"time\", \"method\", \"arg\"}");
  v = {};
  std::string outer = ctx.fieldName;
  for (auto it = j.begin(); it != j.end(); ++it) {
    ctx.fieldName = outer + "." + it.key();
    const Json& value = it.value();
    // For the argument, integers are tested before numbers in general, since is_number is true for
    // both: 2 becomes an int and 2.5 a float.
    if (it.key() == "time") Codec<float>::read(value, v.time, ctx);
    else if (it.key() == "method") Codec<std::string>::read(value, v.method, ctx);
    else if (it.key() != "arg") ctx.fail("unknown field");
    else if (value.is_boolean()) v.arg = value.get<bool>();
    else if (value.is_number_integer()) v.arg = value.get<int>();
    else if (value.is_number()) v.arg = value.get<float>();
    else if (value.is_string()) v.arg = value.get<std::string>();
    else ctx.fail("an event's argument is a number, a string or true/false");
  }
  ctx.fieldName = outer;
}

// An argument that holds none of the four types is left out, and reading the event back leaves arg
// at its default.
Json Codec<AnimationEvent>::write(const AnimationEvent& v, const WriteContext& w) {
  Json out{{"time", Codec<float>::write(v.time, w)}, {"method", v.method}};
  if (auto* i = std::get_if<int>(&v.arg)) out["arg"] = *i;
  if (auto* f = std::get_if<float>(&v.arg)) out["arg"] = Codec<float>::write(*f, w);
  if (auto* s = std::get_if<std::string>(&v.arg)) out["arg"] = *s;
  if (auto* b = std::get_if<bool>(&v.arg)) out["arg"] = *b;
  return out;
}

}  // namespace rd
