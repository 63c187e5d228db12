/*
 * Claims the static Instance on awake; the feed itself lives in plain public fields.
 */
#include "shell/item_container.h"

#include "shell/single_instance.h"

namespace rd {

Ref<ItemContainer> ItemContainer::Instance;

void ItemContainer::awake() { claimSingleInstance(*this, Instance); }

}  // namespace rd
