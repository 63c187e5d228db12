/*
 * Downloads the promo file, then its icon and one random picture, and hands the results to the
 * promo service. The work runs as one routine started on the first frame, which waits a frame at a
 * time until each request is done. Its exits go through finish, which reports the outcome and
 * destroys the object. The request handles are members so that onDestroy can cancel whatever is
 * still running.
 */
#include "shell/cross_promo_loader.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/services/log_text.h"
#include "platform/services/promo_service.h"
#include "shell/item_change.h"
#include "shell/keys.h"

namespace rd {

namespace {
std::string fileNameOf(const std::string& url) {
  // Keeps what follows the last slash: "a/b/pic.png" gives "pic.png", and a text without a slash
  // is returned whole.
  const auto slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}
}  // namespace

void CrossPromoLoader::start() {
  // The downloads span many frames, so the object has to outlive a scene change.
  scene().dontDestroyOnLoad(&object());
  startRoutine(Load(keys::kCrossPromoUrl.read()));
}

void CrossPromoLoader::onDestroy() {
  for (const WebHandle& r : {file_, picture_, icon_})
    if (r) r->cancel();
}

Routine CrossPromoLoader::Load(std::string url) {
  error.clear();
  if (url.empty()) {
    error = "External file url is null or empty";
    co_return finish();
  }
  file_ = web().get(url);
  while (!file_->done()) co_await nextFrame();
  // Copied, not referenced, because the handle is released on the next line while the body is
  // still needed for parsing.
  const WebResult file = file_->result();
  file_.reset();
  if (!file.received) {
    error = "Could not download cross promo file " + file.error;
    co_return finish();
  }

  std::string iconLink, chosen;
  if (auto promo = parsePromoFile(file.body)) {
    promoService().setGameName(promo->gameName);
    promoService().setStoreLink(promo->storeLink);
    iconLink = promo->iconLink;
    if (promo->imageUrls.empty()) warn(*this, "the cross promo file lists no pictures");
    else chosen = promo->imageUrls[static_cast<std::size_t>(Random::range(0, static_cast<int>(promo->imageUrls.size())))];
  } else {
    error = "Could not parse config file";
  }

  // The icon request starts before the wait for the picture, so the two downloads overlap.
  if (iconLink.empty()) warn(*this, "the cross promo file names no icon");
  else icon_ = web().getPicture(iconLink);
  // Raised before the icon has arrived, and even if parsing failed; IconShow therefore checks for
  // a stored icon as well.
  if (ItemChange* carrier = ItemChange::Instance.get()) carrier->NewGameIconLoad = true;

  if (!chosen.empty()) {
    picture_ = web().getPicture(chosen);
    while (!picture_->done()) co_await nextFrame();
    const WebResult& picture = picture_->result();
    if (!picture.received) error = "Could not download cross promo image " + picture.error;
    else if (picture.picture.placeholder) error = "Texture is null";
    else promoService().setPicture(picture.picture, fileNameOf(chosen));
    picture_.reset();
  }
  if (icon_) {
    while (!icon_->done()) co_await nextFrame();
    const WebResult& icon = icon_->result();
    // A missing icon is only logged; it leaves `error` as it was, so the load can still count as a
    // success.
    if (icon.received && !icon.picture.placeholder) promoService().setIcon(icon.picture);
    else warn(*this, "no icon: " + printableForLog(icon.error));
    icon_.reset();
  }
  finish();
}

// The callback runs before the object is destroyed and receives the final `error`.
void CrossPromoLoader::finish() {
  if (onDone) onDone(error);
  else if (!error.empty()) warn(*this, printableForLog(error));
  scene().destroy(&object());
}

}  // namespace rd
