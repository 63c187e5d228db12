#pragma once
// The cross-promotion service: keeps the promoted game's name, store link, promotion picture (with
// its file name) and icon across runs in a folder, and holds the "show the promotion" request that
// the UI turns into its popup. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/picture.h"

namespace rd {

// The cross-promotion file: {"gameName": s, "storeLink": s, "IconLink": s, "imageUrls": [s, ...]}.
struct PromoFile {
  std::string gameName;
  std::string storeLink;
  std::string iconLink;
  std::vector<std::string> imageUrls;
};

// Nothing unless the text is a JSON object whose known members, where present, have those types.
// Absent members read as empty.
std::optional<PromoFile> parsePromoFile(std::string_view text);

class PromoService {
public:
  // Files kept in `folder` ('/'-terminated or not): "promo.json", "promo_picture.png",
  // "promo_icon.png". What an earlier run stored is loaded now; unusable files are ignored (logged).
  explicit PromoService(std::string folder);

  void setGameName(std::string_view name);
  const std::string& gameName() const { return gameName_; }
  void setStoreLink(std::string_view link);
  const std::string& storeLink() const { return storeLink_; }
  void setPicture(Picture picture, std::string_view fileName);
  const std::optional<Picture>& picture() const { return picture_; }
  const std::string& pictureFileName() const { return pictureFileName_; }
  void setIcon(Picture icon);
  const std::optional<Picture>& icon() const { return icon_; }

  // The popup: requested by the game, drawn by the UI, dismissed by its close button.
  void showPromotion() { promotionRequested_ = true; }
  bool promotionRequested() const { return promotionRequested_; }
  void dismissPromotion() { promotionRequested_ = false; }

private:
  std::string file(std::string_view name) const { return folder_ + std::string(name); }
  void loadText();
  void saveText() const;
  void savePicture(const Picture& picture, std::string_view name) const;
  std::optional<Picture> loadPicture(std::string_view name) const;

  std::string folder_;
  std::string gameName_;
  std::string storeLink_;
  std::string pictureFileName_;
  std::optional<Picture> picture_;
  std::optional<Picture> icon_;
  bool promotionRequested_ = false;
};

// The process's service, kept in prefFolder().
PromoService& promoService();

}  // namespace rd
