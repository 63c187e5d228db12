/*
 * Keeps contraptions and their thumbnails as files in one folder. Every slot path is built by
 * pathOf, which refuses a bad name before any file is touched. Writes make the folder first and
 * then replace the file atomically. Reading a contraption tells an empty slot from a broken one,
 * while reading a thumbnail answers any failure with an empty image.
 */
#include "sandbox/contraption/contraption_slots.h"

#include <filesystem>
#include <system_error>

#include "platform/services/file_io.h"
#include "platform/services/picture.h"
#include "platform/services/pref_folder.h"

namespace rd {

namespace {
constexpr std::size_t kMaxNameLength = 32;
}

ContraptionSlots::ContraptionSlots(std::string folder) : folder_(std::move(folder)) {
  // An empty folder stays empty, so paths remain relative; adding the slash would point them at
  // the root.
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

std::string ContraptionSlots::defaultFolder() { return prefFolder() + "contraptions/"; }

bool ContraptionSlots::validName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char c : name) {
    // Dots and slashes are left out, so "../x" fails at its first character and a name can neither
    // leave the folder nor alter the extension.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> ContraptionSlots::pathOf(std::string_view name, const char* extension) const {
  if (!validName(name)) return std::nullopt;
  return folder_ + std::string(name) + extension;
}

std::optional<std::string> ContraptionSlots::thumbnailPath(std::string_view name) const { return pathOf(name, ".png"); }

bool ContraptionSlots::makeFolder(std::string& error) const {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) error = "cannot make the folder " + folder_ + ": " + ec.message();
  // A folder that already exists is no error, so this can run before every write.
  return !ec;
}

bool ContraptionSlots::save(std::string_view name, const Contraption& contraption, std::string& error) const {
  const auto path = pathOf(name, ".json");
  if (!path) {
    error = "no slot may be named \"" + std::string(name.substr(0, 40)) + "\"";
    return false;
  }
  // If the folder cannot be made, the write is skipped and the error keeps the folder's message.
  return makeFolder(error) && writeFileAtomically(*path, toJson(contraption).dump(1), error);
}

ContraptionSlots::Loaded ContraptionSlots::load(std::string_view name) const {
  Loaded out;
  const auto path = pathOf(name, ".json");
  if (!path) {
    out.status = Status::BadName;
    out.error = "no slot may be named \"" + std::string(name.substr(0, 40)) + "\"";
    return out;
  }
  std::string text;
  // A missing file means an unused slot, but one that is there and cannot be read counts as
  // broken.
  switch (readWholeFile(*path, kMaxSlotBytes, text, out.error)) {
    case ReadResult::Missing:
      out.status = Status::Empty;
      return out;
    case ReadResult::Failed:
      out.status = Status::Broken;
      return out;
    case ReadResult::Ok:
      break;
  }
  // The false turns exceptions off: bad text yields a discarded value, tested next, instead of
  // throwing.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    out.status = Status::Broken;
    out.error = "not JSON (cut short or damaged)";
    return out;
  }
  // Valid JSON can still be refused here, with the reason left in the error.
  auto contraption = contraptionFromJson(document, out.error);
  if (!contraption) {
    out.status = Status::Broken;
    return out;
  }
  out.status = Status::Ok;
  out.contraption = std::move(*contraption);
  return out;
}

// Only the contraption file counts, so a lone thumbnail does not make a slot saved. A failing
// lookup gives false instead of throwing.
bool ContraptionSlots::has(std::string_view name) const {
  const auto path = pathOf(name, ".json");
  std::error_code ec;
  return path && std::filesystem::exists(*path, ec);
}

bool ContraptionSlots::saveThumbnail(std::string_view name, const Image& picture, std::string& error) const {
  const auto path = thumbnailPath(name);
  if (!path) {
    error = "no slot may be named \"" + std::string(name.substr(0, 40)) + "\"";
    return false;
  }
  const std::string png = encodePng({picture.width, picture.height, picture.rgba, false});
  if (png.empty()) {
    error = "the thumbnail cannot be encoded";
    return false;
  }
  return makeFolder(error) && writeFileAtomically(*path, png, error);
}

Image ContraptionSlots::thumbnail(std::string_view name) const {
  const auto path = thumbnailPath(name);
  if (!path) return {};
  std::string bytes, error;
  if (readWholeFile(*path, kMaxThumbnailBytes, bytes, error) != ReadResult::Ok) return {};
  const Picture p = decodePicture(bytes, error);
  // A placeholder means the bytes could not be decoded; it is not passed on as the slot's picture.
  if (p.placeholder) return {};
  Image image(p.width, p.height);
  image.rgba = p.rgba;
  return image;
}

}  // namespace rd
