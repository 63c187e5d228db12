/*
 * Ties each concrete widget component to the name the registry knows it by.
 */
#include "platform/ui/register.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/upright_layout.h"
#include "platform/ui/virtual_button.h"

namespace rd {

// The name is a string of its own, so renaming a class leaves it as it was, while editing the
// string changes what the type is registered as. UiGraphic is abstract and is not added; the
// classes derived from it are.
void registerUiTypes(Registry& registry) {
  registry.add<Canvas>("Canvas");
  registry.add<RectTransform>("RectTransform");
  registry.add<RectMask>("RectMask");
  registry.add<UiImage>("UiImage");
  registry.add<UiText>("UiText");
  registry.add<Button>("Button");
  registry.add<Slider>("Slider");
  registry.add<ScrollView>("ScrollView");
  registry.add<GridLayout>("GridLayout");
  registry.add<PointerEvents>("PointerEvents");
  registry.add<VirtualButton>("VirtualButton");
  registry.add<UprightLayout>("UprightLayout");
}

}  // namespace rd
