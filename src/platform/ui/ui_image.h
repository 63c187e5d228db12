#pragma once
// A picture or a plain coloured panel: its sprite stretched over its rectangle (or fitted, keeping
// the sprite's proportions), tinted by `color`; without a sprite, a rectangle of `color`. A fill
// method shows only part of it, as a gauge does.
#include "platform/render/sprite.h"
#include "platform/ui/image_fill.h"
#include "platform/ui/ui_graphic.h"

namespace rd {

template <>
struct EnumNames<FillMethod> {
  static const std::vector<std::string>& names();
};

class UiImage : public UiGraphic {
public:
  static void describe(TypeBuilder<UiImage>& t);

  SpritePtr sprite;          // none: a plain rectangle
  Color color{1, 1, 1, 1};   // tint; its alpha is the opacity
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::None;

  // 0..1 of the image shown by the fill method; kept within 0..1.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  void draw(Renderer& renderer, const UiNode& node) const override;

private:
  float fillAmount_ = 1;
};

}  // namespace rd
