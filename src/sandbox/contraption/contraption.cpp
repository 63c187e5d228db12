/*
 * Converts a contraption to JSON and back. Writing copies the fields out; reading checks each
 * value for presence, type and bounds before it enters the structures. The reading helpers pass
 * down a "where" text that names the place, and throw Refused at the first problem.
 * contraptionFromJson() catches that and gives an error line instead of a result, so callers see
 * no Refused exception.
 */
#include "sandbox/contraption/contraption.h"

#include <cmath>
#include <stdexcept>

namespace rd {

using nlohmann::json;

namespace {

// Thrown inside the reader only; the caller turns it into its one line.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// number_float stands here for a number of either kind, so both 3 and 3.5 pass; other types must
// match exactly. The returned reference points into the document and lives only as long as it
// does.
const json& member(const json& object, const char* key, json::value_t type, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) throw Refused(where + " has no \"" + key + "\"");
  const bool number = type == json::value_t::number_float;
  if (number ? !it->is_number() : it->type() != type) throw Refused(where + ": \"" + key + "\" has the wrong type");
  return *it;
}

float number(const json& object, const char* key, const std::string& where) {
  const float v = member(object, key, json::value_t::number_float, where).get<float>();
  // NaN compares false with any bound and would slip past the second test, hence isfinite().
  if (!std::isfinite(v) || std::fabs(v) > Contraption::kMaxCoordinate)
    throw Refused(where + ": \"" + key + "\" is out of range");
  return v;
}

int integer(const json& object, const char* key, const std::string& where) {
  const json& v = member(object, key, json::value_t::number_float, where);
  // The stored kind decides, not the value: 3 passes, while 3.0 is read as a float and refused.
  if (!v.is_number_integer()) throw Refused(where + ": \"" + key + "\" is not a whole number");
  const auto i = v.get<long long>();
  // -1 must stay allowed, as it is the default of skin, letter and vehicleHealth.
  if (i < -1 || i > 1000) throw Refused(where + ": \"" + key + "\" is out of range");
  return static_cast<int>(i);
}

template <class V>
V vector(const json& object, const char* key, const std::string& where) {
  const json& a = member(object, key, json::value_t::array, where);
  V v{0.0f};
  // length() is 2 for a Vec2 and 3 for a Vec3, so [1, 2] is refused as an item's position. The
  // test also keeps a[i] below inside the array.
  if (a.size() != static_cast<std::size_t>(v.length())) throw Refused(where + ": \"" + key + "\" has the wrong size");
  for (int i = 0; i < v.length(); ++i) {
    if (!a[i].is_number()) throw Refused(where + ": \"" + key + "\" holds a non-number");
    v[i] = a[i].get<float>();
    if (!std::isfinite(v[i]) || std::fabs(v[i]) > Contraption::kMaxCoordinate)
      throw Refused(where + ": \"" + key + "\" is out of range");
  }
  return v;
}

std::string text(const json& object, const char* key, const std::string& where) {
  const std::string s = member(object, key, json::value_t::string, where).get<std::string>();
  if (s.size() > 200) throw Refused(where + ": \"" + key + "\" is too long");
  return s;
}

// The inverse of vector(): a Vec2 of 1 and 2 becomes [1, 2].
template <class V>
json array(const V& v) {
  json a = json::array();
  for (int i = 0; i < v.length(); ++i) a.push_back(v[i]);
  return a;
}

std::vector<std::string> paths(const json& object, const char* key, const std::string& where) {
  const json& list = member(object, key, json::value_t::array, where);
  // The count is tested before anything is copied, so an oversized list costs no memory here.
  if (list.size() > Contraption::kMaxPartsPerItem) throw Refused(where + ": \"" + key + "\" is too long");
  std::vector<std::string> out;
  for (const json& path : list) {
    // is_string() has to come first, since get_ref() throws the library's own exception on another
    // type.
    if (!path.is_string() || path.get_ref<const std::string&>().size() > 200)
      throw Refused(where + ": \"" + key + "\" holds a bad path");
    out.push_back(path.get<std::string>());
  }
  return out;
}

// A fault is reported with its full place, as in: item 2 body 0 has no "spin".
SavedBody readBody(const json& b, const std::string& where) {
  if (!b.is_object()) throw Refused(where + " is not an object");
  SavedBody body;
  body.path = text(b, "path", where);
  body.type = text(b, "type", where);
  if (body.type != "Dynamic" && body.type != "Kinematic" && body.type != "Static")
    throw Refused(where + ": no body type \"" + body.type + "\"");
  body.position = vector<Vec2>(b, "position", where);
  body.rotation = number(b, "rotation", where);
  body.velocity = vector<Vec2>(b, "velocity", where);
  body.spin = number(b, "spin", where);
  return body;
}

// Every field is required, even one that means nothing for the item, such as the letter of a
// ragdoll. The defaults in SavedItem never fill a gap in a document.
SavedItem readItem(const json& j, const std::string& where) {
  if (!j.is_object()) throw Refused(where + " is not an object");
  SavedItem item;
  item.templateName = text(j, "template", where);
  item.position = vector<Vec3>(j, "position", where);
  item.rotation = number(j, "rotation", where);
  item.skin = integer(j, "skin", where);
  item.normalSkin = member(j, "normalSkin", json::value_t::boolean, where).get<bool>();
  item.letter = integer(j, "letter", where);
  item.ground = text(j, "ground", where);
  item.size = number(j, "size", where);
  item.pinned = member(j, "pinned", json::value_t::boolean, where).get<bool>();
  item.vehicleHealth = integer(j, "vehicleHealth", where);
  // number() lets zero and negatives through, but a scale must be positive. Items that are not
  // ground pieces pass with the default of 1.
  if (!(item.size > 0)) throw Refused(where + ": \"size\" is out of range");
  // Equal answers mean both are empty or both are given; exactly one must name what the item is
  // made from.
  if (item.templateName.empty() == item.ground.empty())
    throw Refused(where + " needs either a template or a ground sprite");
  const json& bodies = member(j, "bodies", json::value_t::array, where);
  if (bodies.size() > Contraption::kMaxBodiesPerItem) throw Refused(where + " has too many bodies");
  for (std::size_t i = 0; i < bodies.size(); ++i)
    item.bodies.push_back(readBody(bodies[i], where + " body " + std::to_string(i)));
  item.parts = paths(j, "parts", where);
  item.hidden = paths(j, "hidden", where);
  return item;
}

}  // namespace

// Writes every field of every item, defaults included, because the reader refuses a missing one.
// The bounds are checked on reading only, so a contraption must keep them to be loadable again.
json toJson(const Contraption& contraption) {
  json items = json::array();
  for (const SavedItem& item : contraption.items) {
    json bodies = json::array();
    for (const SavedBody& b : item.bodies)
      bodies.push_back({{"path", b.path},
                        {"type", b.type},
                        {"position", array(b.position)},
                        {"rotation", b.rotation},
                        {"velocity", array(b.velocity)},
                        {"spin", b.spin}});
    items.push_back({{"template", item.templateName},
                     {"position", array(item.position)},
                     {"rotation", item.rotation},
                     {"skin", item.skin},
                     {"normalSkin", item.normalSkin},
                     {"letter", item.letter},
                     {"ground", item.ground},
                     {"size", item.size},
                     {"pinned", item.pinned},
                     {"vehicleHealth", item.vehicleHealth},
                     {"bodies", bodies},
                     {"parts", item.parts},
                     {"hidden", item.hidden}});
  }
  return {{"version", Contraption::kVersion}, {"items", items}};
}

// `error` is written only on failure and keeps its old content on success.
std::optional<Contraption> contraptionFromJson(const json& document, std::string& error) {
  try {
    if (!document.is_object()) throw Refused("not a contraption");
    auto version = document.find("version");
    // The version is settled before the items are touched, so a document of another version is
    // reported as such and not as a missing or mistyped field.
    if (version == document.end() || !version->is_number_integer())
      throw Refused("no format version (an old or foreign file)");
    if (version->get<long long>() != Contraption::kVersion)
      throw Refused("format version " + version->dump() + ", this game reads " +
                    std::to_string(Contraption::kVersion));
    const json& items = member(document, "items", json::value_t::array, "the contraption");
    if (items.size() > Contraption::kMaxItems) throw Refused("too many items");
    // Filled locally and returned only once every item has been read: a fault in item 7 discards
    // items 0 to 6 as well.
    Contraption contraption;
    for (std::size_t i = 0; i < items.size(); ++i)
      contraption.items.push_back(readItem(items[i], "item " + std::to_string(i)));
    return contraption;
  } catch (const Refused& e) {
    error = e.what();
  } catch (const json::exception& e) {
    // Catches what the JSON library itself throws during a conversion; exceptions of other kinds
    // pass on to the caller.
    error = std::string("unreadable value: ") + e.what();
  }
  return std::nullopt;
}

}  // namespace rd
