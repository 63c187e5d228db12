/*
 * Keeps one promotion record and its two pictures in memory and mirrors each change to disk at
 * once. The constructor settles the folder, then reads the text file and both PNGs. After that
 * each setter updates its member first and writes the file from it, so a failed write is logged
 * while the new value stays in use. Stored text and parsePromoFile's input both go through
 * parseShallow and readString, which refuse a wrong type rather than convert it; parsePromoFile
 * touches no service state.
 */
#include "platform/services/promo_service.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/file_io.h"
#include "platform/services/pref_folder.h"

namespace rd {
namespace {

using nlohmann::json;

constexpr std::string_view kTextFile = "promo.json";
constexpr std::string_view kPictureFile = "promo_picture.png";
constexpr std::string_view kIconFile = "promo_icon.png";
constexpr std::size_t kMaxTextBytes = 1u << 20;
constexpr std::size_t kMaxPictureFileBytes = 64u << 20;  // our own PNG of a 4096 x 4096 picture

// Copies member `name` into `out` when it is a string; false when present with another type.
bool readString(const json& doc, const char* name, std::string& out) {
  auto it = doc.find(name);
  // An absent member counts as success and leaves `out` as it was, so a caller that passes an
  // empty string gets an empty value.
  if (it == doc.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Parses a document that is at most an object of arrays; anything nested deeper is refused without
// being built, so a hostile file cannot make a huge document.
json parseShallow(std::string_view text) {
  bool tooDeep = false;
  json doc = json::parse(
      text.begin(), text.end(),
      [&tooDeep](int depth, json::parse_event_t event, json&) {
        bool opens = event == json::parse_event_t::object_start ||
                     event == json::parse_event_t::array_start;
        // The top value opens at depth 0 and a member's array at depth 1, so {"imageUrls":
        // [["a"]]} trips this at the inner array, depth 2. From then on every event is refused.
        if (opens && depth >= 2) tooDeep = true;
        return !tooDeep;
      },
      /*allow_exceptions=*/false);
  // A refusal by the callback is not a syntax error to the parser, so the result is replaced by a
  // discarded value, which fails the callers' is_object() test.
  return tooDeep ? json(json::value_t::discarded) : doc;
}

}  // namespace

std::optional<PromoFile> parsePromoFile(std::string_view text) {
  json doc = parseShallow(text);
  if (doc.is_discarded() || !doc.is_object()) return {};
  PromoFile promo;
  if (!readString(doc, "gameName", promo.gameName) || !readString(doc, "storeLink", promo.storeLink) ||
      !readString(doc, "IconLink", promo.iconLink)) {
    return {};
  }
  if (auto it = doc.find("imageUrls"); it != doc.end()) {
    if (!it->is_array()) return {};
    for (const auto& url : *it) {
      // One wrong element refuses the whole text: ["a", 5] gives nothing, not a list of one.
      if (!url.is_string()) return {};
      promo.imageUrls.push_back(url.get<std::string>());
    }
  }
  return promo;
}

PromoService::PromoService(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_.push_back('/');
  loadText();
  picture_ = loadPicture(kPictureFile);
  icon_ = loadPicture(kIconFile);
}

void PromoService::loadText() {
  std::string text, error;
  ReadResult read = readWholeFile(file(kTextFile), kMaxTextBytes, text, error);
  if (read == ReadResult::Missing) return;
  if (read == ReadResult::Ok) {
    json doc = parseShallow(text);
    // Read into locals first, so the three members change together or not at all: a number in
    // "pictureFileName" leaves gameName_ untouched too.
    std::string name, link, pictureName;
    if (doc.is_object() && readString(doc, "gameName", name) && readString(doc, "storeLink", link) &&
        readString(doc, "pictureFileName", pictureName)) {
      gameName_ = std::move(name);
      storeLink_ = std::move(link);
      pictureFileName_ = std::move(pictureName);
      return;
    }
    error = "not a promotion record";
  }
  logLine("Promotion file \"" + file(kTextFile) + "\" is unusable (" + error + "); ignoring it");
}

void PromoService::setGameName(std::string_view name) {
  gameName_ = name;
  saveText();
}

void PromoService::setStoreLink(std::string_view link) {
  storeLink_ = link;
  saveText();
}

void PromoService::setPicture(Picture picture, std::string_view fileName) {
  picture_ = std::move(picture);
  pictureFileName_ = fileName;
  savePicture(*picture_, kPictureFile);
  saveText();
}

void PromoService::setIcon(Picture icon) {
  icon_ = std::move(icon);
  savePicture(*icon_, kIconFile);
}

void PromoService::saveText() const {
  json doc = {{"gameName", gameName_}, {"storeLink", storeLink_}, {"pictureFileName", pictureFileName_}};
  std::string error;
  // With the replace handler, bytes that are not UTF-8 are written as U+FFFD; the default handler
  // would throw out of the setter.
  if (!writeFileAtomically(file(kTextFile), doc.dump(1, '\t', false, json::error_handler_t::replace),
                           error)) {
    logLine("Promotion not saved: " + error);
  }
}

void PromoService::savePicture(const Picture& picture, std::string_view name) const {
  std::string png = encodePng(picture);
  // Preset for the encoding failure, because an empty `png` skips the write that would otherwise
  // report its own error.
  std::string error = "cannot encode the picture";
  if (png.empty() || !writeFileAtomically(file(name), png, error)) {
    logLine("Promotion picture not saved: " + error);
  }
}

std::optional<Picture> PromoService::loadPicture(std::string_view name) const {
  std::string bytes, error;
  ReadResult read = readWholeFile(file(name), kMaxPictureFileBytes, bytes, error);
  if (read == ReadResult::Missing) return {};
  if (read == ReadResult::Ok) {
    Picture picture = decodePicture(bytes, error);
    // A placeholder means the bytes did not decode. It is turned into "no picture" here, so
    // picture() and icon() stay empty after a bad file.
    if (!picture.placeholder) return picture;
  }
  logLine("Promotion picture \"" + file(name) + "\" is unusable (" + error + "); ignoring it");
  return {};
}

PromoService& promoService() {
  // Built on the first call with the folder of that moment; a later setPrefFolder does not move
  // it.
  static PromoService service(prefFolder());
  return service;
}

}  // namespace rd
