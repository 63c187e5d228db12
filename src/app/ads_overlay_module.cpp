/*
 * Asks the ads service on every render what is showing and paints it through the render module's
 * renderer, keeping no state of its own. The banner goes first, so a full-screen ad covers it, and
 * that ad's text and cross go on last. Rectangles are asked for with the current renderer size, so
 * they follow a resized window.
 */
#include "app/ads_overlay_module.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/render_module.h"
#include "platform/services/ads_service.h"

namespace rd {

namespace {

Rect toRect(const AdsRect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// The strokes stay 30 % of the box's width away from its edges: in a 40 by 40 box they run from 12
// to 28 on both axes.
void drawCloseButton(Renderer& r, const Rect& box) {
  r.fillRect(box, {0.1f, 0.1f, 0.12f, 0.9f});
  float inset = box.w * 0.3f;
  Color white{1, 1, 1, 1};
  r.drawLine({box.x + inset, box.y + inset}, {box.x + box.w - inset, box.y + box.h - inset}, 4, white);
  r.drawLine({box.x + box.w - inset, box.y + inset}, {box.x + inset, box.y + box.h - inset}, 4, white);
}

}  // namespace

void AdsOverlayModule::render(Engine& engine) {
  auto* module = engine.module<RenderModule>();
  if (!module) return;
  Renderer& r = module->renderer();
  glm::ivec2 size = r.size();
  AdsService& service = ads();
  if (service.bannerOnScreen()) {
    Rect banner = toRect(service.bannerRect(size.x, size.y));
    r.fillRect(banner, {0.16f, 0.18f, 0.24f, 0.95f});
    TextStyle style{18, true, {1, 0.85f, 0.3f, 1}, HAlign::Center, VAlign::Middle, false};
    r.drawText("AD  -  Play more ragdoll games!", banner, style);
  }
  AdsOverlay overlay = service.overlay();
  // From here on the whole screen is covered, so a banner alone must leave before this point.
  if (overlay.kind == AdsOverlayKind::None) return;
  Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  r.fillRect(screen, {0.05f, 0.06f, 0.1f, 0.96f});
  bool rewarded = overlay.kind == AdsOverlayKind::Rewarded;
  TextStyle title{48, true, {1, 1, 1, 1}, HAlign::Center, VAlign::Middle, false};
  Rect middle{0, size.y * 0.35f, static_cast<float>(size.x), size.y * 0.15f};
  r.drawText(rewarded ? "Rewarded video" : "Advertisement", middle, title);
  TextStyle note{28, false, {0.8f, 0.85f, 0.95f, 1}, HAlign::Center, VAlign::Middle, false};
  Rect below{0, size.y * 0.52f, static_cast<float>(size.x), size.y * 0.1f};
  // The seconds are rounded up, so 4.2 reads "5 s" and 0.1 still reads "1 s"; the reward text
  // appears only once nothing is left.
  std::string line = !rewarded ? "Tap the cross to go back to the game"
                     : overlay.secondsLeft > 0
                         ? "Reward in " + std::to_string(static_cast<int>(std::ceil(overlay.secondsLeft))) + " s"
                         : "Reward earned! Tap the cross";
  r.drawText(line, below, note);
  drawCloseButton(r, toRect(AdsService::closeButtonRect(size.x, size.y)));
}

}  // namespace rd
