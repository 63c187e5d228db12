#pragma once
// The contraption slots in the user folder: "<folder>/<name>.json" with the contraption and
// "<name>.png" with its thumbnail, both replaced atomically. A slot's name comes from outside
// (scene data, a button), so only short names of letters, digits, '-' and '_' are taken; nothing
// else ever becomes part of a path.
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/image.h"
#include "sandbox/contraption/contraption.h"

namespace rd {

class ContraptionSlots {
public:
  // Slot files past this size are refused unread.
  static constexpr std::size_t kMaxSlotBytes = 4u << 20, kMaxThumbnailBytes = 1u << 20;

  // `folder` ends in '/'; by default the "contraptions" folder of the preference folder.
  explicit ContraptionSlots(std::string folder = defaultFolder());
  static std::string defaultFolder();
  const std::string& folder() const { return folder_; }

  // 1 to 32 letters, digits, '-' or '_'.
  static bool validName(std::string_view name);

  enum class Status { Ok, Empty, Broken, BadName };
  struct Loaded {
    Status status = Status::Empty;
    Contraption contraption;
    std::string error;  // why a broken slot is broken
  };

  // Writes the slot; false with `error` set when the name is refused or the file cannot be written
  // (the slot keeps what it held).
  bool save(std::string_view name, const Contraption& contraption, std::string& error) const;
  Loaded load(std::string_view name) const;
  // True when something was saved under the name (even if it cannot be read).
  bool has(std::string_view name) const;
  bool saveThumbnail(std::string_view name, const Image& picture, std::string& error) const;
  // The slot's thumbnail; empty when it has none or it cannot be read.
  Image thumbnail(std::string_view name) const;
  // Where the slot's thumbnail goes; nothing for a refused name.
  std::optional<std::string> thumbnailPath(std::string_view name) const;

private:
  std::optional<std::string> pathOf(std::string_view name, const char* extension) const;
  bool makeFolder(std::string& error) const;

  std::string folder_;
};

}  // namespace rd
